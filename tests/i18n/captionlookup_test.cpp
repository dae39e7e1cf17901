#include "common/error.h"
#include "i18n/captionlookup.h"
#include "i18n/labellist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace primitiva;

namespace {

// A label list whose entry k names control "C<k>" of "Form1", caption "Text <k>", hint
// "Hint <k>", character set "0".
std::vector<LabelEntry> numberedLabels(int count)
{
    std::vector<LabelEntry> labels;
    for (int k = 0; k < count; ++k) {
        const auto n = std::to_string(k);
        labels.push_back({"Form1", "C" + n, "Text " + n, "Hint " + n, "0"});
    }
    return labels;
}

std::vector<TranslationEntry> numberedTranslation(int count)
{
    std::vector<TranslationEntry> translation;
    for (int k = 0; k < count; ++k)
        translation.push_back({"Caption " + std::to_string(k), "Tip " + std::to_string(k)});
    return translation;
}

// The captions the lookup gives, "-" for a control left as it is.
std::vector<std::string> captions(const std::vector<std::optional<ControlTexts>>& found)
{
    std::vector<std::string> out;
    for (const auto& texts : found)
        out.push_back(texts ? texts->caption : "-");
    return out;
}

std::vector<ControlName> controls(std::initializer_list<const char*> names)
{
    std::vector<ControlName> out;
    for (const char* name : names)
        out.push_back({"Form1", name});
    return out;
}

} // namespace

TEST(LabelList, ParsesFiveLinesPerEntryAndDropsAnIncompleteTail)
{
    const std::string text = "\xEF\xBB\xBF"
                             " Form1 \r\nButton5\r\n&Start  jetzt \r\n\r\n0\r\n"
                             "Form5\nLabel88\nQS\nHinweis\n204\n"
                             "Form5\rLabel89\rnur drei Zeilen\r";
    const auto labels = parseLabelList(text);
    ASSERT_EQ(labels.size(), 2u);
    // Names are kept as written (the lookup trims them); captions keep all their blanks.
    EXPECT_EQ(labels[0], (LabelEntry{" Form1 ", "Button5", "&Start  jetzt ", "", "0"}));
    EXPECT_EQ(labels[1], (LabelEntry{"Form5", "Label88", "QS", "Hinweis", "204"}));

    EXPECT_EQ(parseTranslation(std::string("\xEF\xBB\xBF") + "Start\r\n\r\nQS\r\nHint\r\nlone\r\n"),
              (std::vector<TranslationEntry>{{"Start", ""}, {"QS", "Hint"}}));
    EXPECT_TRUE(parseLabelList("").empty());
    EXPECT_TRUE(parseTranslation("only one line").empty());
}

TEST(CaptionLookup, SearchesElevenEntriesFromTheLastMatch)
{
    const auto labels = numberedLabels(30);
    // C13 and C12 lie twelve and eleven entries after the match C1: not found, P stays at 1, so
    // C11 (ten after) is found. C5 lies behind the last match and is not found again.
    const auto found =
        lookupCaptions(controls({"C1", "C13", "C12", "C11", "C5", "C21", "C0"}), labels, nullptr);
    EXPECT_EQ(captions(found),
              (std::vector<std::string>{"Text 1", "-", "-", "Text 11", "-", "Text 21", "-"}));

    CaptionLookup lookup(labels, nullptr);
    EXPECT_FALSE(lookup.next("Form1", "C11"));
    EXPECT_EQ(lookup.position(), 0u);
    EXPECT_TRUE(lookup.next("Form1", "C10"));
    EXPECT_EQ(lookup.position(), 10u);
    // The same entry matches again: the search starts at P itself.
    EXPECT_TRUE(lookup.next("Form1", "C10"));
    EXPECT_TRUE(lookup.next("Form1", "C20"));
    // The search window is cut off at the end of the list.
    EXPECT_FALSE(lookup.next("Form1", "C30"));
    EXPECT_EQ(lookup.position(), 20u);
}

TEST(CaptionLookup, PassesOverStaleEntriesAndComparesTheWindowToo)
{
    std::vector<LabelEntry> labels = {
        {"Form1", "Button1", "Eins", "", "0"},
        {"Form1", "Removed7", "alt", "", "0"}, // a control that no longer exists
        {"Form1", "Removed8", "alt", "", "0"},
        {"Form5", "Button2", "Zwei auf Form5", "", "0"},
        {"Form1", "Button2", "Zwei", "", "0"},
        {"\tForm1 ", "  Label3\t", "  Drei  mit Leerzeichen ", " Hinweis ", "0"},
    };
    const std::vector<ControlName> walk = {
        {"Form1", "Button1"}, {"Form1", "Button2"}, {"Form1", "Label3"}, {"Form5", "Button2"}};
    // Form5.Button2 lies behind the last match (entry 5) and is no longer reachable.
    EXPECT_EQ(captions(lookupCaptions(walk, labels, nullptr)),
              (std::vector<std::string>{"Eins", "Zwei", "  Drei  mit Leerzeichen ", "-"}));
    EXPECT_EQ(lookupCaptions(walk, labels, nullptr)[2]->hint, " Hinweis ");
}

TEST(CaptionLookup, TextsComeFromTheTranslationWhenOneIsPresent)
{
    const auto labels = numberedLabels(4);
    struct Case {
        const char* name;
        bool present;
        int translated; // entries in the translation
        std::optional<ControlTexts> expected;
    } cases[] = {
        {"no translation: label texts and character set", false, 0, ControlTexts{"Text 2", "Hint 2", "0"}},
        {"translation: its texts, character set untouched", true, 4, ControlTexts{"Caption 2", "Tip 2", {}}},
        {"translation too short for the entry: nothing", true, 2, std::nullopt},
        {"empty translation file: nothing", true, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto translation = numberedTranslation(c.translated);
        CaptionLookup lookup(labels, c.present ? &translation : nullptr);
        EXPECT_EQ(lookup.next("Form1", "C2"), c.expected) << c.name;
        // A match without texts still moves P.
        EXPECT_EQ(lookup.position(), 2u) << c.name;
    }
}

TEST(CaptionLookup, CharacterSetNumberIsReportedWhenBad)
{
    EXPECT_EQ(charsetNumber({"a", "b", "204"}), 204);
    EXPECT_EQ(charsetNumber({"a", "b", " 0 "}), 0);
    EXPECT_EQ(charsetNumber({"a", "b", std::nullopt}), std::nullopt);
    for (const char* bad : {"", "x", "12a", "0x10"}) {
        try {
            charsetNumber({"a", "b", bad});
            ADD_FAILURE() << "no error for \"" << bad << "\"";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + bad + "\""), std::string::npos)
                << e.what();
        }
    }
}
