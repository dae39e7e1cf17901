/*
 * Tests the message tables: parsing a language file into numbered lines, the language list and the
 * file names built from its codes, placeholder filling, and how messageText falls back to built-in
 * English. setMessageLanguage installs one table for the whole process and throwIoError reads it
 * too, so the last test resets the language before and after itself to leave every other test on
 * the English defaults.
 */
#include "common/error.h"
#include "common/fileio.h"
#include "i18n/languages.h"
#include "common/messages.h"
#include "common/messagetable.h"
#include "common/messagetext.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace primitiva;

TEST(MessageTable, LineNIsMessageNWithItsBlanks)
{
    const auto table = MessageTable::parse(
        std::string("\xEF\xBB\xBF") + "Null\r\nTreffer vom \r\n\r\n  drei\r\nvier", "m.de");
    // The last line has no line end and still counts, giving five messages numbered 0 to 4.
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table.message(0), "Null");
    EXPECT_EQ(table.message(1), "Treffer vom ");
    EXPECT_EQ(table.message(2), "");
    EXPECT_EQ(table.message(3), "  drei");
    EXPECT_EQ(table.message(4), "vier");
}

TEST(MessageTable, MissingLineNamesFileAndLine)
{
    // Two lines, each ended by CR LF: the final line end adds no empty third line, so message 2
    // does not exist.
    const auto table = MessageTable::parse("a\r\nb\r\n", "meldungen.txt.de");
    try {
        // Asking past the last line throws a FormatError whose text names the file given to parse
        // and the missing line number.
        table.message(2);
        FAIL() << "no error";
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "meldungen.txt.de: no message line 2");
    }
    // A default-built table has no lines at all, so even message 0 throws; it is caught here
    // through the base Error type.
    EXPECT_THROW(MessageTable().message(0), Error);
}

TEST(Languages, MenuTableAndFileNames)
{
    // Each entry's index equals its position, and looking it up by index or by code returns that
    // same entry.
    for (std::size_t i = 0; i < languages.size(); ++i) {
        EXPECT_EQ(languages[i].index, static_cast<int>(i));
        EXPECT_EQ(languageForIndex(static_cast<int>(i)), &languages[i]);
        EXPECT_EQ(languageForCode(languages[i].code), &languages[i]);
    }
    // An index outside the table or an unknown code gives nullptr rather than throwing.
    EXPECT_EQ(languageForIndex(-1), nullptr);
    EXPECT_EQ(languageForIndex(10), nullptr);
    EXPECT_EQ(languageForCode("es"), nullptr);
    EXPECT_EQ(languageForIndex(7)->menuName, "schechisch1");
    EXPECT_EQ(translationFileName(languageForIndex(3)->code), "bezeich.txt.sp");
    EXPECT_EQ(messageFileName(languageForIndex(9)->code), "meldungen.txt.ca");
}

TEST(MessageText, PlaceholdersAreFilledInOnePass)
{
    const struct {
        const char* line;
        std::initializer_list<std::string_view> values;
        const char* expected;
    } cases[] = {
        {"Cannot open \"%1\": %2", {"a.csv", "No such file"}, "Cannot open \"a.csv\": No such file"},
        {"%2 vor %1", {"eins", "zwei"}, "zwei vor eins"},
        // A value is not read again: its own "%2" stays as it is.
        {"%1 und %2", {"50%2", "x"}, "50%2 und x"},
        // A % before anything but 1 to 9 is a percent sign; a missing value leaves nothing.
        {"10% %0 %% %3.", {"a"}, "10% %0 %% ."},
        {"ends with %", {}, "ends with %"},
    };
    // Each case fills the line in one left-to-right pass; the line is added to the failure output
    // so a broken case can be found.
    for (const auto& c : cases)
        EXPECT_EQ(fillPlaceholders(c.line, c.values), c.expected) << c.line;
}

TEST(MessageText, ComesFromTheInstalledTableElseFromTheBuiltInEnglish)
{
    resetMessageLanguage();
    // After the reset no table is installed, so the built-in English text is used, with %1
    // replaced by the quoted value.
    EXPECT_EQ(messageText(Msg::NotAnInteger, {"\"abc\""}), "\"abc\" is not a valid integer value.");

    // An older or damaged table: a line it lacks or leaves empty comes in English.
    std::vector<std::string> lines(Msg::CannotWrite + 1, "x");
    // The table covers indices up to CannotWrite only, each set to a non-empty "x" except these
    // three.
    lines[Msg::NotAnInteger] = "%1 ist keine gültige ganze Zahl.";
    lines[Msg::CannotWrite] = "\"%1\" kann nicht geschrieben werden: %2";
    lines[Msg::NumberN] = "";
    setMessageLanguage(MessageTable("meldungen.txt.de", lines));
    EXPECT_EQ(messageText(Msg::NotAnInteger, {"\"abc\""}), "\"abc\" ist keine gültige ganze Zahl.");
    // The installed line for NumberN is empty, so the English text is used instead of an empty
    // message.
    EXPECT_EQ(messageText(Msg::NumberN, {"3"}), "Number 3");
    // The result is English although every line of the table is non-empty, so CannotWriteFile lies
    // past the table's last index and falls back.
    EXPECT_EQ(messageText(Msg::CannotWriteFile, {"a"}), "Cannot write \"a\"");

    // What the core throws is written in the installed language.
    try {
        // The error text is built from the installed German CannotWrite line, with the path as %1
        // and the system's text for the error number as %2.
        throwIoError(Msg::CannotWrite, "/x/y", ENOSPC);
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "\"/x/y\" kann nicht geschrieben werden: " + std::string(std::strerror(ENOSPC)));
    }
    // Puts the English defaults back for the tests that run after this one.
    resetMessageLanguage();
}
