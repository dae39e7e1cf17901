#include "common/error.h"
#include "draws/csvimport.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace primitiva;
using namespace primitiva::test;

TEST(CsvImport, ReadsBothDateFormsSeparatorsAndHeader)
{
    const auto draws = parseResultsCsv("\xEF\xBB\xBF" "fecha,n1,n2,n3,n4,n5,n6,complementario,reintegro\r\n"
                                       "2026-08-20,1,9,20,22,37,45,2,9\r\n"
                                       "\r\n"
                                       "17/10/1985;3;11;13;15;34;35;27;;extra\r"
                                       "1/2/2003, 1, 2, 3, 4, 5, 6 ,7,8\n");
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0], draw(2026, 8, 20, {1, 9, 20, 22, 37, 45}, 2, 9));
    EXPECT_EQ(draws[1], draw(1985, 10, 17, {3, 11, 13, 15, 34, 35}, 27, 0)); // empty reintegro: 0
    EXPECT_EQ(draws[2], draw(2003, 2, 1, {1, 2, 3, 4, 5, 6}, 7, 8));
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
    };
    for (const auto& c : cases) {
        const std::string content = std::string("header\n2026-08-17,1,2,3,4,5,6,7,8\n") + c.line + "\n";
        try {
            parseResultsCsv(content);
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const FormatError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.rfind("line 3: ", 0), 0u) << text;
            EXPECT_NE(text.find(c.says), std::string::npos) << text;
        }
    }
}

TEST(CsvImport, MergeKeepsStoredDrawsAndInsertsInDateOrder)
{
    auto stored = DrawSnapshot{draw(2026, 8, 13, {1, 2, 3, 4, 5, 6}), draw(2026, 8, 17, {1, 2, 3, 4, 5, 7})};
    stored[1].date += 0.25; // a stored time of day still names the same draw day
    const std::vector<DrawRecord> incoming = {
        draw(2026, 8, 20, {7, 8, 9, 10, 11, 12}), draw(2026, 8, 17, {40, 41, 42, 43, 44, 45}),
        draw(2026, 8, 10, {7, 8, 9, 10, 11, 13}), draw(2026, 8, 15, {7, 8, 9, 10, 11, 14})};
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
