/*
 * Tests the per-number weight list for the 49 numbers. weightRule turns a click into the box's
 * next check state and weight, weightFileText and writeWeightFile save one CRLF line per number,
 * and parseWeightFile or readWeightFile load it back, accepting any kind of line end. Malformed
 * files are refused with a short FormatError that names the line, and missing paths with an
 * IoError. weightValue hands the pool integer weights by number, counted from 1.
 */
#include "common/error.h"
#include "common/dates.h"
#include "generator/weightlist.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace primitiva;
using namespace primitiva::test;

namespace {

// 49 lines, line n given by the function, each ended by CR LF.
template <typename Line> std::string weightText(Line line)
{
    std::string text;
    for (int n = 1; n <= 49; ++n)
        text += line(n) + "\r\n";
    return text;
}

} // namespace

TEST(WeightRule, RaisesLowersAndUnchecks)
{
    // The box as the click left it, then as the rule leaves it.
    struct Case {
        const char* name;
        NumberWeight box;
        // True stands for the right button, which lowers the weight.
        bool Minus;
        NumberWeight expected;
    };
    // INT_MAX as text; a raising click on it leaves it unchanged instead of overflowing.
    const std::string largest = std::to_string(std::numeric_limits<int>::max());
    // For example, a left click that checks {true,"3"} gives "4", a right click gives "2", and a
    // right click on "1" unchecks it with "0".
    const Case cases[] = {
        {"first click on a fresh box unchecks it", {false, ""}, false, {false, "0"}},
        {"the next click checks it with weight 1", {true, "0"}, false, {true, "1"}},
        {"a click that checks raises the weight", {true, "3"}, false, {true, "4"}},
        {"a click that unchecks keeps the weight", {false, "3"}, false, {false, "3"}},
        {"right button lowers", {true, "3"}, true, {true, "2"}},
        {"right button on weight 1 unchecks", {true, "1"}, true, {false, "0"}},
        {"never below 0", {true, "0"}, true, {false, "0"}},
        {"a weight that is no integer", {true, "abc"}, false, {false, "0"}},
        {"stops at the largest integer", {true, largest}, false, {true, largest}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(weightRule(c.box, c.Minus), c.expected) << c.name;
}

TEST(WeightList, SavesCheckedWeightsAndEmptyLinesForTheOthers)
{
    WeightList list; // fresh: all checked, weights empty
    list[7 - 1] = {true, "3"};
    list[8 - 1] = {false, "0"};
    list[49 - 1] = {false, "5"};

    const std::string expected = weightText([](int n) {
        return n == 7 ? std::string("3") : n == 8 || n == 49 ? std::string() : std::string("1");
    });
    EXPECT_EQ(weightFileText(list), expected);
    // weightsAsSaved returns the list as saving leaves it: a checked empty weight becomes "1", and
    // an unchecked box keeps "0".
    EXPECT_EQ(weightsAsSaved(list)[1 - 1], (NumberWeight{true, "1"}));
    EXPECT_EQ(weightsAsSaved(list)[8 - 1], (NumberWeight{false, "0"}));

    TempDir dir;
    const std::string path = dir.file("20260820.kzw");
    writeWeightFile(path, list);
    EXPECT_EQ(readBytes(path), expected);

    WeightList loaded = weightsAsSaved(list);
    // An empty line loads as an unchecked box with weight "1", so number 8 ("0") and number 49
    // ("5") both come back as "1".
    loaded[8 - 1].weight = "1"; // an unchecked box loads with weight 1
    loaded[49 - 1].weight = "1";
    EXPECT_EQ(readWeightFile(path), loaded);
}

TEST(WeightList, LoadsLineEndsOfEveryKind)
{
    const auto line = [](int n) { return n == 7 ? std::string("3") : n == 8 ? std::string() : "12"; };
    std::string crOnly, lfOnly;
    for (int n = 1; n <= 49; ++n) {
        crOnly += line(n) + "\r";
        lfOnly += line(n) + "\n";
    }
    // CR-only, LF-only, a three-byte prefix and lines after the 49th all parse the same; lines
    // past 49 are ignored.
    for (const std::string& text : {crOnly, lfOnly, "\xEF\xBB\xBF" + lfOnly, lfOnly + "extra\nlines\n"}) {
        const WeightList list = parseWeightFile(text);
        EXPECT_EQ(list[7 - 1], (NumberWeight{true, "3"}));
        EXPECT_EQ(list[8 - 1], (NumberWeight{false, "1"}));
        EXPECT_EQ(list[49 - 1], (NumberWeight{true, "12"}));
    }
}

TEST(WeightList, RefusesFilesThatAreNoWeightList)
{
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // Each message must contain its fragment and stay under 200 characters; the 5000-byte line is
    // cut, ending in "...". In the "48 lines" case, substr(3) drops the first "1\r\n" of the 49.
    const Case cases[] = {
        {"empty", "", "this one has 0"},
        {"48 lines", weightText([](int) { return std::string("1"); }).substr(3), "has 48"},
        {"a tip file", "1,5,12,22,33,48\r\n" + std::string(48, '\n'), "Line 1 "},
        {"a word", weightText([](int n) { return n == 12 ? std::string("abc") : std::string(); }),
         "Line 12 "},
        {"negative", weightText([](int n) { return n == 3 ? std::string("-2") : std::string("1"); }),
         "\"-2\""},
        {"blanks", weightText([](int n) { return n == 49 ? std::string(" 4") : std::string("1"); }),
         "Line 49 "},
        {"long binary line", std::string(5000, '\x01') + std::string(49, '\n'), "...\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            parseWeightFile(c.text);
            ADD_FAILURE() << "no error";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_LT(std::string(e.what()).size(), 200u);
        }
    }

    TempDir dir;
    // Failures to open or create a file throw IoError, not FormatError.
    EXPECT_THROW(readWeightFile(dir.file("missing.kzw")), IoError);
    EXPECT_THROW(writeWeightFile(dir.file("no/such/folder.kzw"), WeightList{}), IoError);
}

TEST(WeightList, GivesThePoolIntegerWeightsOnly)
{
    // list[0] is number 1. "x" and an empty weight throw FormatError, while number 50 lies outside
    // 1..49 and throws Error.
    WeightList list;
    list[0].weight = "4";
    list[1].weight = "x";
    EXPECT_EQ(weightValue(list, 1), 4);
    EXPECT_THROW(weightValue(list, 2), FormatError);
    EXPECT_THROW(weightValue(list, 3), FormatError); // empty
    EXPECT_THROW(weightValue(list, 50), Error);
}

TEST(WeightList, ProposesTodaysDate)
{
    // The name is the date as yyyymmdd.kzw with zero padding, so 2027-01-03 gives 20270103.kzw.
    EXPECT_EQ(proposedWeightFileName(dayNumber(2026, 8, 20)), "20260820.kzw");
    EXPECT_EQ(proposedWeightFileName(dayNumber(2027, 1, 3)), "20270103.kzw");
    // In the installed language; the built-in English table here.
    EXPECT_EQ(weightStatusText(7, "3"), "Number 7 enters the computation with weight 3");
}
