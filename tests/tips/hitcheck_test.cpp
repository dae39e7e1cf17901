/*
 * Tests the hit check. checkRow compares one row of six texts or numbers with a draw's six
 * numbers, complementario and reintegro. reintegroHit compares a slip number with the reintegro.
 * checkSheet runs the row check over every sheet row, then sorts and sums each complete row and
 * writes it back into the sheet. It also labels each row and counts rows per hit count.
 * checkReportLines turns a SheetCheck into text lines, so a whole result can be compared at once.
 */
#include "tips/hitcheck.h"

#include <gtest/gtest.h>

using namespace primitiva;

namespace {

// 5 12 19 33 41 47, complementario 22, reintegro 6.
const DrawValues kDraw = {0, 5, 12, 19, 33, 41, 47, 22, 6};

// Takes 1-based row numbers; rows that are not named stay empty.
TipSheet sheetWith(std::initializer_list<std::pair<int, TipRow>> rows)
{
    TipSheet sheet;
    for (const auto& [row, texts] : rows)
        sheet[row - 1] = texts;
    return sheet;
}

} // namespace

TEST(checkRow, MarksDrawnNumbersAndTheComplementario)
{
    // marks has one slot per field at indexes 1 to 6, holding 1 for a drawn number and 2 for the
    // complementario. Here 5, 12 and 33 give 1s and 22 gives a 2.
    const RowCheck check = checkRow(TipRow{"1", "5", "12", "22", "33", "48"}, kDraw, "");
    EXPECT_EQ(check.hits, 3);
    EXPECT_TRUE(check.complementarioHit);
    EXPECT_FALSE(check.reintegroHit);
    EXPECT_TRUE(check.complete);
    EXPECT_EQ(check.marks, (std::array<int, 9>{0, 0, 1, 1, 2, 1, 0, 0, 0}));
}

TEST(checkRow, ARepeatedNumberCountsTwice)
{
    // Each field is matched on its own: 5 twice plus 12 gives three hits, and 22 twice marks two
    // fields as complementario.
    const RowCheck check = checkRow(std::array<int, 6>{5, 5, 12, 22, 22, 40}, kDraw, "");
    EXPECT_EQ(check.hits, 3);
    EXPECT_EQ(check.marks, (std::array<int, 9>{0, 1, 1, 1, 2, 2, 0, 0, 0}));
}

TEST(checkRow, StopsAtTheFirstTextThatIsNoInteger)
{
    struct Case {
        const char* name;
        TipRow texts;
        int gewinn;
        std::array<int, 9> treffer;
    };
    // The texts are compared with the first drawn number (5) before the bad one is met;
    // nothing else is looked at, not even the complementario 22.
    const Case cases[] = {
        {"empty first field", {"", "5", "12", "19", "22", "33"}, 0, {}},
        {"first drawn number before the bad text", {"5", "x", "12", "19", "22", "33"}, 1, {0, 1}},
        {"second drawn number is never reached", {"12", "5", "22", "", "19", "33"}, 1, {0, 0, 1}},
        {"bad last field", {"22", "12", "19", "33", "41", "50x"}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The seventh slip character matches the reintegro 6, yet no reintegro hit is reported
        // because the row is incomplete.
        const RowCheck check = checkRow(c.texts, kDraw, "1234566");
        EXPECT_FALSE(check.complete);
        EXPECT_EQ(check.hits, c.gewinn);
        EXPECT_EQ(check.marks, c.treffer);
        EXPECT_FALSE(check.complementarioHit);
        EXPECT_FALSE(check.reintegroHit);
    }
}

TEST(ReintegroHit, ComparesTheSeventhCharacterOfTheSlipNumber)
{
    struct Case {
        const char* slipNumber;
        int reintegro;
        bool hit;
    };
    const Case cases[] = {
        {"1234566", 6, true},
        {"1234567", 6, false},
        {"0000000", 0, true},
        {"123456", 6, false},
        {"", 0, false},
        {"123456x", 6, false},
        {"12345660", 6, true},  // only the seventh character counts
        {"1234 6 6", 6, false}, // the seventh character is a blank
        {"\xC3\xA4"
         "234567",
         7, true}, // "ä234567": counted in characters, not bytes
    };
    // The cases expect a hit only when the slip has a seventh character that is the reintegro's
    // digit. A shorter slip, or a letter or blank in that place, gives false.
    for (const auto& c : cases)
        EXPECT_EQ(reintegroHit(c.slipNumber, c.reintegro), c.hit)
            << '"' << c.slipNumber << "\" " << c.reintegro;
}

TEST(checkSheet, SortsSumsAndLabelsEachRow)
{
    TipSheet sheet =
        sheetWith({{1, {"1", "5", "12", "22", "33", "48"}}, {2, {"40", "3", "17", "9", "22", "1"}}});
    // The last argument switches the check on. Row 1 is already in order, while row 2 gets sorted
    // by value.
    const SheetCheck check = checkSheet(sheet, kDraw, "", true);

    ASSERT_TRUE(check.ran);
    const SheetRowCheck& first = check.rows[0];
    ASSERT_TRUE(first.checked);
    // Three drawn numbers plus the complementario 22. With an empty slip number, no " + S"
    // follows.
    EXPECT_EQ(first.label, "3 + Z");
    EXPECT_EQ(first.marks, (std::array<int, 6>{0, 1, 1, 2, 1, 0}));

    const SheetRowCheck& second = check.rows[1];
    ASSERT_TRUE(second.checked);
    EXPECT_EQ(second.values, (std::array<int, 6>{1, 3, 9, 17, 22, 40}));
    // 1 + 3 + 9 + 17 + 22 + 40 = 92. The sorted texts are written back into sheet, which
    // checkSheet takes by reference.
    EXPECT_EQ(second.sum, 92);
    EXPECT_EQ(sheet[1], (TipRow{"1", "3", "9", "17", "22", "40"}));
    EXPECT_EQ(second.label, "0 + Z");
    EXPECT_EQ(check.maximum, 3);
}

TEST(checkSheet, AddsTheReintegroMarkToEveryCheckedRow)
{
    const TipRow full = {"2", "4", "6", "8", "10", "12"};
    const TipRow partial = {"2", "4", "", "8", "10", "12"};
    struct Case {
        const char* slipNumber;
        bool super;
    };
    const Case cases[] = {{"7654326", true}, {"7654321", false}, {"765432", false}, {"765432a", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slipNumber);
        TipSheet sheet = sheetWith({{1, full}, {2, partial}, {12, full}});
        // The seventh slip character is 6 only in the first case; a six-character slip, or a
        // letter there, gives no S. Row 2 has an empty field, so it is skipped and keeps an empty
        // label.
        const SheetCheck check = checkSheet(sheet, kDraw, c.slipNumber, true);
        const std::string expected = c.super ? "1 + S" : "1";
        EXPECT_EQ(check.rows[0].label, expected);
        EXPECT_EQ(check.rows[11].label, expected);
        EXPECT_FALSE(check.rows[1].checked);
        EXPECT_EQ(check.rows[1].label, "");
    }
}

TEST(checkSheet, AnEmptySheetChecksNothing)
{
    TipSheet sheet;
    const SheetCheck check = checkSheet(sheet, kDraw, "1234566", true);
    // No row is complete, so nothing is sorted, counted or written back.
    EXPECT_EQ(check.maximum, 0);
    for (const HitPair& pair : check.hitCounts)
        EXPECT_EQ(pair, HitPair{});
    for (const SheetRowCheck& row : check.rows)
        EXPECT_FALSE(row.checked);
    EXPECT_EQ(sheet, TipSheet{});
}

TEST(checkSheet, DoesNothingButClearTheCountersWhenSwitchedOff)
{
    const TipRow unsorted = {"40", "3", "17", "9", "22", "1"};
    TipSheet sheet = sheetWith({{1, unsorted}});
    RowCheck before;
    before.hits = 4;
    before.complementarioHit = true;
    // before plays the RowCheck of an earlier check. Switched off, checkSheet hands it back
    // unchanged as last, clears maximum and leaves the sheet unsorted.
    const SheetCheck check = checkSheet(sheet, kDraw, "", false, before);
    EXPECT_FALSE(check.ran);
    EXPECT_EQ(check.maximum, 0);
    EXPECT_FALSE(check.rows[0].checked);
    EXPECT_EQ(sheet[0], unsorted);
    EXPECT_EQ(check.last, before);
}

TEST(checkSheet, CountsRowsByHitsAndComplementario)
{
    TipSheet sheet = sheetWith({
        {1, {"5", "12", "19", "33", "41", "47"}}, // 6
        {2, {"5", "12", "19", "22", "1", "2"}},   // 3 + Z
        {3, {"5", "12", "19", "1", "2", "3"}},    // 3
        {4, {"1", "2", "3", "4", "6", "7"}},      // 0
        {5, {"1", "2", "3", "4", "6", "x"}},      // skipped
    });
    // The slip ends in 6, so every checked row gets " + S". The statistik pairs run from 0 to 6
    // hits, each counting rows without and then with the complementario. Row 4 gives 1/0 at 0
    // hits, rows 3 and 2 give 1/1 at 3 hits, and row 1 gives 1/0 at 6 hits.
    const SheetCheck check = checkSheet(sheet, kDraw, "0000006", true);
    const std::vector<std::string> expected = {
        "1: 5 12 19 33 41 47 | 157 | 6 + S | 1 1 1 1 1 1",
        "2: 1 2 5 12 19 22 | 61 | 3 + Z + S | 0 0 1 1 1 2",
        "3: 1 2 3 5 12 19 | 42 | 3 + S | 0 0 0 1 1 1",
        "4: 1 2 3 4 6 7 | 23 | 0 + S | 0 0 0 0 0 0",
        "5: -",
        "6: -",
        "7: -",
        "8: -",
        "9: -",
        "10: -",
        "11: -",
        "12: -",
        "statistik 1/0 0/0 0/0 1/1 0/0 0/0 1/0",
        "max 6",
    };
    EXPECT_EQ(checkReportLines(check), expected);
}

TEST(checkSheet, AFailingRowElevenOrTwelveResetsTheLastHitsAndComplementario)
{
    const TipRow hit = {"1", "2", "5", "12", "19", "22"}; // 3 + Z + S, already sorted
    const TipRow broken = {"1", "", "3", "4", "6", "7"};
    // The row is complete, so this gives three hits, the complementario and the reintegro from the
    // slip.
    const RowCheck hitCheck = checkRow(hit, kDraw, "0000006");
    struct Case {
        const char* name;
        std::vector<int> failing;
        bool reset;
    };
    const Case cases[] = {{"row 11 fails, row 12 is checked after it", {11}, false},
                          {"row 12 fails", {12}, true},
                          {"both fail", {11, 12}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TipSheet sheet;
        sheet.fill(hit);
        for (const int r : c.failing)
            sheet[r - 1] = broken;
        // check.last follows the rows in order. If only row 11 fails, row 12 is checked after it
        // and last is a full hit. If row 12 fails, last is that hit with its hits and
        // complementario flag cleared.
        const SheetCheck check = checkSheet(sheet, kDraw, "0000006", true);
        RowCheck expected = hitCheck;
        if (c.reset) {
            // The marks and the reintegro flag of the last checked row stay.
            expected.hits = 0;
            expected.complementarioHit = false;
        }
        EXPECT_EQ(check.last, expected);
        EXPECT_EQ(check.maximum, 3);
    }
}

TEST(checkSheet, UnvalidatedTextsAreWrittenBackAsTheFieldsWouldHoldThem)
{
    // "+5" and "07" are integers but not field texts; 50 has no place in a field.
    TipSheet sheet = sheetWith({{1, {"50", "+5", "07", "12", "19", "33"}}});
    // Sorting uses the parsed integers 5, 7, 12, 19, 33 and 50. The texts written back are
    // validated, so 50 becomes an empty last field. The sum comes from the integers: 5 + 7 + 12 +
    // 19 + 33 + 50 = 126.
    const SheetCheck check = checkSheet(sheet, kDraw, "", true);
    EXPECT_EQ(sheet[0], (TipRow{"5", "7", "12", "19", "33", ""}));
    EXPECT_EQ(check.rows[0].sum, 126);
    // The emptied last field stops the row check in its first round: only 5 counts.
    EXPECT_EQ(check.rows[0].label, "1");
    EXPECT_EQ(check.hitCounts[1], (HitPair{1, 0}));
}

TEST(checkSheet, ADamagedDrawWithRepeatedNumbersNeverCountsPastTheCounters)
{
    const DrawValues damaged = {0, 7, 7, 7, 7, 7, 7, 7, 0};
    TipSheet sheet = sheetWith({{1, {"7", "7", "7", "7", "7", "7"}}});
    // Six fields of 7 against six drawn 7s match 6 × 6 = 36 times. hitCounts has no slot for 36,
    // so every pair stays zero, while maximum still reports 36.
    const SheetCheck check = checkSheet(sheet, damaged, "", true);
    EXPECT_EQ(check.rows[0].hits, 36);
    EXPECT_EQ(check.maximum, 36);
    for (const HitPair& pair : check.hitCounts)
        EXPECT_EQ(pair, HitPair{});
}
