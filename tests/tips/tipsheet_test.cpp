/*
 * Tests the sheet helpers. validateTipField reduces a typed text to a number from 1 to 49 or to an
 * empty text. clearUnlockedRows empties every row whose lock is off. rowSelection and
 * rowFromSelection convert between a row and the 49 number boxes of a selection.
 */
#include "tips/tipsheet.h"

#include <gtest/gtest.h>

using namespace primitiva;

TEST(ValidateTipField, KeepsOnlyNumbersFrom1To49)
{
    const std::pair<std::string, std::string> cases[] = {
        {"07", "7"},
        {"1", "1"},
        {"49", "49"},
        {"+12", "12"},
        {"50", ""},
        {"0", ""},
        {"-3", ""},
        {"x", ""},
        {"", ""},
        {" 7", ""},
        {"7a", ""},
        {"99999999999999999999", ""},
        {std::string(100000, '9'), ""},
        {std::string(1000, '0') + "23", "23"},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(validateTipField(typed), kept) << typed.substr(0, 30);
}

TEST(ClearUnlockedRows, LeavesLockedRowsAlone)
{
    TipSheet sheet;
    for (int r = 0; r < kTipRows; ++r)
        sheet[r] = {std::to_string(r + 1), "20", "21", "22", "23", "24"};
    const TipSheet before = sheet;
    RowLocks locks{};
    locks[1] = locks[4] = true;
    clearUnlockedRows(sheet, locks);
    for (int r = 0; r < kTipRows; ++r)
        EXPECT_EQ(sheet[r], locks[r] ? before[r] : TipRow{}) << "row " << r + 1;
}

TEST(RowSelection, MarksFieldsUpToTheFirstEmptyOrInvalidOne)
{
    struct Case {
        const char* name;
        TipRow row;
        std::vector<int> marked;
    };
    const Case cases[] = {
        {"full row", {"3", "9", "17", "22", "40", "49"}, {3, 9, 17, 22, 40, 49}},
        {"empty first field", {"", "9", "17", "22", "40", "49"}, {}},
        {"gap in the middle", {"3", "9", "", "22", "40", "49"}, {3, 9}},
        {"no box for 50", {"3", "50", "17", "22", "40", "49"}, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NumberBoxes expected{};
        for (const int n : c.marked)
            expected[n - 1] = true;
        // Reading stops at the first field with no box, so 50 in field 2 leaves only 3 marked.
        EXPECT_EQ(rowSelection(c.row), expected);
    }
}

TEST(RowFromSelection, WritesCheckedNumbersAscendingFromTheFirstField)
{
    const TipRow old = {"1", "2", "3", "4", "5", "6"};
    NumberBoxes checked{};
    checked[40 - 1] = checked[8 - 1] = checked[19 - 1] = true;
    // Three checked numbers replace the first three fields in ascending order, and the other three
    // fields keep their old texts.
    EXPECT_EQ(rowFromSelection(old, checked), (TipRow{"8", "19", "40", "4", "5", "6"}));

    for (const int n : {1, 2, 3, 30, 31, 49})
        checked[n - 1] = true;
    // Nine checked: the six lowest fill the row.
    EXPECT_EQ(rowFromSelection(old, checked), (TipRow{"1", "2", "3", "8", "19", "30"}));
    // With no box checked, the row comes back unchanged.
    EXPECT_EQ(rowFromSelection(old, NumberBoxes{}), old);
}
