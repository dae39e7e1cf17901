/*
 * Tests the tip file, a text file of twelve comma-separated lines with six fields each.
 * tipFileText and writeTipFile produce it. splitTipLine and parseTipFile read it back into a
 * TipSheet with validated fields, and readTipFile adds file access and a size limit.
 * proposedTipFileName names a new file after a draw day.
 */
#include "common/error.h"
#include "common/dates.h"
#include "testsupport.h"
#include "tips/tipfile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace primitiva;
using namespace primitiva::test;

namespace {

// Row 2 has empty fields, which are written as nothing between two commas.
TipSheet twoRows()
{
    TipSheet sheet;
    sheet[0] = {"1", "5", "12", "22", "33", "48"};
    sheet[1] = {"3", "", "17", "9", "", "40"};
    return sheet;
}

// Each of the twelve rows gets a line ending in CR LF, and an empty row is five commas.
const std::string kTwoRowsText = "1,5,12,22,33,48\r\n"
                                 "3,,17,9,,40\r\n"
                                 ",,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n"
                                 ",,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n,,,,,\r\n";

} // namespace

TEST(TipFile, WritesTwelveLinesAndReadsThemBack)
{
    EXPECT_EQ(tipFileText(twoRows()), kTwoRowsText);

    TempDir dir;
    const std::string path = dir.file("20260822.kzt");
    writeTipFile(path, twoRows());
    EXPECT_EQ(readBytes(path), kTwoRowsText);
    EXPECT_EQ(readTipFile(path), twoRows());
    // No file with a trailing tilde is left beside the saved one.
    EXPECT_FALSE(std::filesystem::exists(path + "~"));

    // Saving again replaces the file whole.
    writeTipFile(path, TipSheet{});
    EXPECT_EQ(readTipFile(path), TipSheet{});
}

TEST(TipFile, RefusesAFieldItCouldNotReadBack)
{
    TipSheet sheet = twoRows();
    // A comma inside a field would split it in two on reading, so the write is refused before any
    // file is created.
    sheet[3][2] = "1,2";
    TempDir dir;
    const std::string path = dir.file("bad.kzt");
    EXPECT_THROW(writeTipFile(path, sheet), FormatError);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TipFile, SplitsALineAtCommasAndCutsTheLastFieldAtAColon)
{
    struct Case {
        const char* line;
        TipRow fields;
    };
    const Case cases[] = {
        {"1,2,3,4,5,6", {"1", "2", "3", "4", "5", "6"}},
        {"1,2,3,4,5,6:7,8 and more", {"1", "2", "3", "4", "5", "6"}},
        {"1,2,3", {"1", "2", "", "", "", "3"}},
        {"42", {"", "", "", "", "", "42"}},
        {"", {}},
        {",,,,,", {}},
        {"1:2,3,4,5,6,7", {"1:2", "3", "4", "5", "6", "7"}},
        {"1,2,3,4,5,6,7", {"1", "2", "3", "4", "5", "6,7"}},
    };
    // With fewer than six pieces, the pieces fill from the first field and the last piece goes to
    // the sixth. Past six pieces, the rest, commas included, stays in the sixth field. A colon
    // cuts only the sixth field.
    for (const auto& c : cases)
        EXPECT_EQ(splitTipLine(c.line), c.fields) << c.line;
}

TEST(TipFile, LoadsDamagedFilesIntoValidFields)
{
    const TipRow row1 = {"1", "5", "12", "22", "33", "48"};
    const TipRow row2 = {"3", "", "17", "9", "", "40"};
    struct Case {
        const char* name;
        std::string bytes;
        std::map<int, TipRow> rows; // all others empty
    };
    const Case cases[] = {
        {"empty file", "", {}},
        {"LF only", "1,5,12,22,33,48\n3,,17,9,,40\n", {{1, row1}, {2, row2}}},
        {"CR only", "1,5,12,22,33,48\r3,,17,9,,40\r", {{1, row1}, {2, row2}}},
        {"no final line end", "1,5,12,22,33,48\r\n3,,17,9,,40", {{1, row1}, {2, row2}}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "1,5,12,22,33,48\r\n",
         {{1, row1}}},
        {"colon after the sixth field", "1,5,12,22,33,48:Samstag\r\n", {{1, row1}}},
        {"fields out of range or no numbers", "0,50,x,07, 3,49\r\n", {{1, {"", "", "", "7", "", "49"}}}},
        {"binary", std::string("\0\xFF\x01,\x80\x90,,,,\x00\r\n", 13), {}},
        {"five lines", "1,5,12,22,33,48\n\n\n\n3,,17,9,,40\n", {{1, row1}, {5, row2}}},
        {"more than twelve lines", std::string(11, '\n') + "1,5,12,22,33,48\n3,,17,9,,40\n", {{12, row1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TipSheet expected;
        for (const auto& [row, fields] : c.rows)
            expected[row - 1] = fields;
        // Line ends may be CR, LF or CR LF, and a leading byte-order mark is skipped. Each field
        // passes the same validation as a typed one: 07 becomes 7, while 0, 50, x and " 3" become
        // empty. An empty line still takes a row, and lines past the twelfth are dropped.
        EXPECT_EQ(parseTipFile(c.bytes), expected);
    }
}

TEST(TipFile, ReportsFilesThatCannotBeRead)
{
    TempDir dir;
    try {
        readTipFile(dir.file("missing.kzt"));
        FAIL() << "no error";
    } catch (const IoError& e) {
        // The message carries the system's reason text.
        EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos) << e.what();
    }
    // A folder path cannot be read as a tip file.
    EXPECT_THROW(readTipFile(dir.path().string()), IoError);

    const std::string huge = dir.file("huge.kzt");
    // One byte more than kMaxTipFileBytes is refused as a format error.
    writeBytes(huge, std::string(kMaxTipFileBytes + 1, ','));
    EXPECT_THROW(readTipFile(huge), FormatError);

    EXPECT_THROW(writeTipFile(dir.file("no/such/folder.kzt"), twoRows()), IoError);
}

TEST(TipFile, ProposesANameAfterTheNextDrawDay)
{
    const double today = dayNumber(2026, 8, 20);
    struct Case {
        CivilDate endDate;
        const char* name;
    };
    const Case cases[] = {
        {{2026, 8, 18}, "20260820.kzt"},  // Tuesday: today
        {{2026, 8, 17}, "20260820.kzt"},  // Monday: today
        {{2026, 8, 13}, "20260815.kzt"},  // Thursday: the Saturday after
        {{2026, 8, 15}, "20260820.kzt"},  // Saturday: the Thursday after
        {{2026, 8, 16}, "20260820.kzt"},  // Sunday: the Thursday after
        {{2026, 12, 27}, "20261231.kzt"}, // Sunday, across the month
    };
    for (const auto& c : cases)
        EXPECT_EQ(proposedTipFileName(dayNumber(c.endDate), today), c.name) << c.name;
}
