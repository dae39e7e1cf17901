/*
 * Tests the tip text. tipDate picks the draw day a tip is for from the shown date and the two
 * weekday switches. tipText formats every row that has a first number under a heading that names
 * that day, and writeTipText saves the result as bytes.
 */
#include "common/error.h"
#include "common/dates.h"
#include "testsupport.h"
#include "tips/tiptext.h"

#include <gtest/gtest.h>

using namespace primitiva;
using namespace primitiva::test;

TEST(TipDate, FollowsTheDrawDaysOfTheWeekdaySwitches)
{
    struct Case {
        const char* name;
        double shownDate;
        bool saturday;
        bool thursday;
        double expected;
    };
    // Expected values are day offsets from this Thursday: +2 is the following Saturday and +7 the
    // following Thursday.
    const double thursday = dayNumber(2026, 8, 20);
    const Case cases[] = {
        {"Thursday, both days", thursday, true, true, thursday + 2},
        {"Thursday late in the day", thursday + 0.99, true, true, thursday + 2.99},
        {"Wednesday, both days", thursday - 1, true, true, thursday + 4},
        {"Friday, both days", thursday + 1, true, true, thursday + 6},
        {"Saturday, both days", thursday + 2, true, true, thursday + 7},
        {"Monday, both days", thursday - 3, true, true, thursday + 2},
        {"Thursday, Saturdays only", thursday, true, false, thursday + 7},
        {"Thursday, Thursdays only", thursday, false, true, thursday + 7},
        {"Saturday, no days", thursday + 2, false, false, thursday + 9},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(tipDate(c.shownDate, c.saturday, c.thursday), c.expected) << c.name;
}

TEST(TipText, ListsEveryRowWithAFirstNumber)
{
    TipSheet sheet;
    sheet[0] = {"1", "5", "12", "22", "33", "48"};
    sheet[2] = {"", "5", "12", "22", "33", "48"}; // skipped: the first field is empty
    sheet[9] = {"7", "8", "9", "10", "11", "12"};
    TipTextSetup setup;
    setup.tipDate = dayNumber(2026, 8, 22);
    setup.tipWord = "Tipp";
    setup.productPage = "https://example.org/primitiva";

    const std::string expected =
        "Korvanes Lotto https://example.org/primitiva Tipp f\xC3\xBCr Samstag 22.08.26\r\n"
        "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n"
        "\r\n"
        " 1. Tipp:  1    5   12   22   33   48\r\n"
        "10. Tipp:  7    8    9   10   11   12\r\n";
    // Tildes underline the heading and an empty line follows. Each row line starts with its
    // 1-based number, right-aligned to two characters, and every line ends in CR LF.
    EXPECT_EQ(tipText(sheet, setup), expected);

    TempDir dir;
    const std::string path = dir.file(kTipTextFileName);
    // writeTipText stores the text byte for byte.
    writeTipText(path, expected);
    EXPECT_EQ(readBytes(path), expected);
}

TEST(TipText, RefusesARowWithATextThatIsNoNumber)
{
    TipSheet sheet;
    sheet[4] = {"1", "5", "12", "x", "33", "48"};
    TipTextSetup setup;
    setup.tipDate = dayNumber(2026, 8, 22);
    try {
        tipText(sheet, setup);
        FAIL() << "no error";
    } catch (const FormatError& e) {
        // The error names the 1-based row, so sheet index 4 is reported as row 5.
        EXPECT_NE(std::string(e.what()).find("row 5"), std::string::npos) << e.what();
    }
}
