/*
 * Tests turning results CSV text into draw records, file limits and merging imports into a stored
 * draw file. parseResultsCsv reads the text, and every rejected line throws a FormatError that
 * starts with its line number. When given a "today" day number, it also bounds the dates.
 * readResultsFile limits which files may be read at all. importResults and mergeDraws combine new
 * draws with a DrawFile by draw day: stored records stay as they are, new dates are inserted in
 * date order and damaged stored records go to the end.
 */
#include "common/error.h"
#include "draws/csvimport.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace primitiva;
using namespace primitiva::test;

TEST(CsvImport, ReadsBothDateFormsSeparatorsAndHeader)
{
    // One text covers a byte-order mark, CR LF, lone CR and LF endings, both separators, a blank
    // line, spaces around fields, an empty reintegro and a surplus field. All three draw lines
    // must come through, and the header line is dropped.
    const auto draws = parseResultsCsv("\xEF\xBB\xBF"
                                       "fecha,n1,n2,n3,n4,n5,n6,complementario,reintegro\r\n"
                                       "2026-08-20,1,9,20,22,37,45,2,9\r\n"
                                       "\r\n"
                                       "17/10/1985;3;11;13;15;34;35;27;;extra\r"
                                       "1/2/2003, 1, 2, 3, 4, 5, 6 ,7,8\n");
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0], draw(2026, 8, 20, {1, 9, 20, 22, 37, 45}, 2, 9));
    // An empty reintegro stores 0, marked as not published.
    DrawRecord unpublished = draw(1985, 10, 17, {3, 11, 13, 15, 34, 35}, 27, 0);
    unpublished.markReintegroUnpublished();
    EXPECT_EQ(draws[1], unpublished);
    EXPECT_EQ(draws[1].reintegro, 0);
    // "1/2/2003" becomes 1 February, so the slash form reads day, month, year, and a single-digit
    // day or month is accepted.
    EXPECT_EQ(draws[2], draw(2003, 2, 1, {1, 2, 3, 4, 5, 6}, 7, 8));
    // Empty text is no error for the parser. Only importResults refuses a text without draws.
    EXPECT_TRUE(parseResultsCsv("").empty());
}

TEST(CsvImport, MalformedLinesNameTheirLine)
{
    struct Case {
        const char* line;
        const char* says;
    } cases[] = {
        {"2026-02-30,1,2,3,4,5,6,7,8", "is not a date"},
        {"2026-08-20,0,2,3,4,5,6,7,8", "number \"0\""},
        {"2026-08-20,1,2,3,4,5,50,7,8", "number \"50\""},
        {"2026-08-20,1,2,3,4,5,x,7,8", "number \"x\""},
        {"2026-08-20,1,2,3,4,5,5,7,8", "occurs twice"},
        {"2026-08-20,1,2,3,4,5,6,6,8", "complementario 6 is one of"},
        {"2026-08-20,1,2,3,4,5,6,7,10", "reintegro \"10\""},
        {"2026-08-20,1,2,3,4,5,6", "expected date"},
        {"2026-08-17,1,2,3,4,5,6,7,8", "occurs already in line 2"},
        // New draws lie from the first draw to today.
        {"2026-12-14,1,2,3,4,5,6,7,8", "not a draw date from 1985-10-17 to today (2026-12-13)"},
        {"2030-01-05,1,2,3,4,5,6,7,8", "not a draw date"},
        {"9999-12-31,1,2,3,4,5,6,7,8", "not a draw date"},
        {"0001-01-01,1,2,3,4,5,6,7,8", "not a draw date"},
        {"1985-10-16,1,2,3,4,5,6,7,8", "not a draw date"},
        // Outside input is quoted short, with control characters escaped.
        {"2026-08-20,1,2,3,4,5,\x01\x1b[31m,7,8", "number \"\\x01\\x1b[31m\""},
    };
    for (const auto& c : cases) {
        const std::string content = std::string("header\n2026-08-17,1,2,3,4,5,6,7,8\n") + c.line + "\n";
        try {
            // A fixed today of 13 December makes the range check repeatable: the 14 December case
            // is one day past it.
            parseResultsCsv(content, dayNumber(2026, 12, 13));
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const FormatError& e) {
            const std::string text = e.what();
            // rfind with position 0 only matches at the start, so this checks the message begins
            // with the line number.
            EXPECT_EQ(text.rfind("line 3: ", 0), 0u) << text;
            EXPECT_NE(text.find(c.says), std::string::npos) << text;
        }
    }
}

// A first line is a header only when none of its fields is a date or a number; otherwise it
// is a draw line and held to the same rules.
TEST(CsvImport, FirstLineIsAHeaderOnlyWithoutDatesOrNumbers)
{
    const struct {
        const char* first;
        bool header;
    } cases[] = {
        {"fecha,n1,n2,n3,n4,n5,n6,complementario,reintegro", true},
        {"date;numbers", true},
        {"2026-02-30,1,2,3,4,5,6,7,1", false}, // an impossible date is no header
        {"fecha,1,2", false},
        {"31/2/2026,x", true}, // neither a real date nor a number
        {"2026-08-13,1,2,3,4,5,6,7,1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const std::string content = std::string(c.first) + "\n2026-08-20,1,9,20,22,37,45,2,9\n";
        if (c.header) {
            EXPECT_EQ(parseResultsCsv(content).size(), 1u);
            continue;
        }
        try {
            // Only the last case reaches this count. The impossible date and "fecha,1,2" throw and
            // land in the catch below.
            EXPECT_EQ(parseResultsCsv(content).size(), 2u); // a good draw line
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("line 1: ", 0), 0u) << e.what();
        }
    }
}

TEST(CsvImport, LongInputIsQuotedShort)
{
    // A ten-million-character field in the number position must still yield a message under 200
    // characters, because the quoted field is cut short.
    const std::string field(10'000'000, 'x');
    try {
        parseResultsCsv("2026-08-20,1,2,3,4,5," + field + ",7,8\n");
        FAIL() << "accepted";
    } catch (const FormatError& e) {
        EXPECT_LT(std::string(e.what()).size(), 200u);
    }
}

TEST(CsvImport, ResultsFilesAreRegularFilesOfAtMost16MiB)
{
    TempDir dir;
    const std::string big = dir.file("big.csv");
    // One newline byte over kMaxResultsFileBytes is refused as a format error, while a file of
    // exactly that size is read whole.
    writeBytes(big, std::string(kMaxResultsFileBytes + 1, '\n'));
    const std::string limit = dir.file("limit.csv");
    writeBytes(limit, std::string(kMaxResultsFileBytes, '\n'));
    EXPECT_THROW(readResultsFile(big), FormatError);
    EXPECT_EQ(readResultsFile(limit).size(), kMaxResultsFileBytes);
    // A file of nothing but line breaks parses to no draws.
    EXPECT_TRUE(parseResultsCsv(readResultsFile(limit)).empty());
    // A device is not a regular file and is refused as a format error. A missing path and a
    // directory are I/O errors instead.
    EXPECT_THROW(readResultsFile("/dev/zero"), FormatError);
    EXPECT_THROW(readResultsFile(dir.file("missing.csv")), IoError);
    EXPECT_THROW(readResultsFile(dir.path().string()), IoError);
}

// Damaged records survive an import, behind the draws, and are no reason to refuse it.
TEST(CsvImport, ImportKeepsDamagedRecordsAtTheEnd)
{
    TempDir dir;
    const DrawFile file(dir.file("primitiva.dat"));
    DrawRecord nan = draw(2026, 8, 13, {1, 2, 3, 4, 5, 6});
    nan.date = std::nan("");
    const DrawRecord stored = draw(2026, 8, 13, {1, 2, 3, 4, 5, 6});
    // The damaged NaN record is stored first and the good 13 August record second.
    file.append({nan, stored});
    const auto merged = importResults(
        file, "2026-08-20,1,9,20,22,37,45,2,9\n2026-08-13,7,8,9,10,11,12,13,1\n", dayNumber(2026, 12, 13));
    EXPECT_EQ(merged.added, 1);
    EXPECT_EQ(merged.kept, 1);
    const auto contents = file.readContents();
    EXPECT_EQ(contents.records, (DrawSnapshot{stored, draw(2026, 8, 20, {1, 9, 20, 22, 37, 45}, 2, 9)}));
    // After the import the file holds the stored draw, the new draw and then the damaged record,
    // which sits at file position 2.
    EXPECT_EQ(contents.damaged, std::vector<std::size_t>{2});
}

TEST(CsvImport, MergeKeepsStoredDrawsAndInsertsInDateOrder)
{
    auto stored = DrawSnapshot{draw(2026, 8, 13, {1, 2, 3, 4, 5, 6}), draw(2026, 8, 17, {1, 2, 3, 4, 5, 7})};
    // With a quarter day added, the stored 17 August still clashes with the incoming 17 August.
    stored[1].date += 0.25; // a stored time of day still names the same draw day
    const std::vector<DrawRecord> incoming = {
        draw(2026, 8, 20, {7, 8, 9, 10, 11, 12}), draw(2026, 8, 17, {40, 41, 42, 43, 44, 45}),
        draw(2026, 8, 10, {7, 8, 9, 10, 11, 13}), draw(2026, 8, 15, {7, 8, 9, 10, 11, 14})};
    // Incoming 17 August is dropped (kept 1). The other three are added and land in date order:
    // 10, 13, 15, 17 and 20 August.
    const auto merged = mergeDraws(stored, incoming);
    EXPECT_EQ(merged.added, 3);
    EXPECT_EQ(merged.kept, 1);
    ASSERT_EQ(merged.records.size(), 5u);
    EXPECT_EQ(merged.records[0], incoming[2]);
    EXPECT_EQ(merged.records[1], stored[0]);
    EXPECT_EQ(merged.records[2], incoming[3]);
    EXPECT_EQ(merged.records[3], stored[1]); // left as the file has it
    EXPECT_EQ(merged.records[4], incoming[0]);
}

// A file without a single draw is no results file: it neither creates an empty draw file nor
// touches a stored one.
TEST(CsvImport, AFileWithoutADrawIsRefused)
{
    TempDir dir;
    const DrawFile file(dir.file("primitiva.dat"));
    for (const char* text : {"", "\r\n\r\n\n", "fecha,n1,n2,n3,n4,n5,n6,c,r\n"})
        EXPECT_THROW(importResults(file, text, dayNumber(2026, 12, 13)), FormatError) << text;
    EXPECT_FALSE(file.exists());
    file.append({firstDrawRecord()});
    // Refusal leaves an existing draw file untouched: it still holds only the first record.
    EXPECT_THROW(importResults(file, "\n\n", dayNumber(2026, 12, 13)), FormatError);
    EXPECT_EQ(file.read(), DrawSnapshot{firstDrawRecord()});
}
