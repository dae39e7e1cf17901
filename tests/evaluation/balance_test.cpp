#include "common/error.h"
#include "evaluation/balance.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace primitiva;
using namespace primitiva::test;

namespace {

TipRow row(std::array<const char*, 6> fields)
{
    TipRow r;
    for (std::size_t k = 0; k < 6; ++k)
        r[k] = fields[k];
    return r;
}

int day(int y, int m, int d)
{
    return dayNumber(y, m, d);
}

} // namespace

TEST(Balance, BetsAreSixDifferentNumbers)
{
    EXPECT_TRUE(betOf(row({"1", "9", "20", "22", "37", "45"})));
    EXPECT_TRUE(betOf(row({" 45", "1", "9", "20", "22", "37"})));
    EXPECT_FALSE(betOf(row({"1", "1", "20", "22", "37", "45"}))) << "a repeated number";
    EXPECT_FALSE(betOf(row({"1", "9", "20", "22", "37", ""}))) << "an empty field";
    EXPECT_FALSE(betOf(row({"0", "9", "20", "22", "37", "45"})));
    EXPECT_FALSE(betOf(row({"1", "9", "20", "22", "37", "50"})));
    EXPECT_FALSE(betOf(row({"1", "9", "20", "22", "37", "x"})));
}

TEST(Balance, CategoriesARowWins)
{
    const DrawRecord d = draw(2026, 8, 20, {1, 9, 20, 22, 37, 45}, 2, 9);
    const struct {
        std::array<int, 6> bet;
        const char* slip;
        const char* categories;
    } cases[] = {
        {{1, 9, 20, 22, 37, 45}, "1234569", "E1R"},
        {{1, 9, 20, 22, 37, 45}, "1234560", "1"},
        {{1, 9, 20, 22, 37, 2}, "", "2"},
        {{1, 9, 20, 22, 37, 3}, "123456x", "3"},
        {{1, 9, 20, 22, 2, 3}, "", "4"},
        {{1, 9, 20, 2, 3, 4}, "", "5"},
        {{1, 9, 2, 3, 4, 5}, "1234569", "R"},
        {{1, 9, 2, 3, 4, 5}, "123456", ""}, // a slip number too short for a reintegro
    };
    for (const auto& c : cases)
        EXPECT_EQ(winningCategories(c.bet, d, c.slip), c.categories) << c.slip;
    // No reintegro before 20 June 1991, whatever the slip number says.
    EXPECT_EQ(
        winningCategories({1, 9, 20, 22, 37, 45}, draw(1991, 6, 19, {1, 9, 20, 22, 37, 45}, 2, 9), "1234569"),
        "1");
    EXPECT_EQ(
        winningCategories({1, 9, 20, 22, 37, 45}, draw(1991, 6, 20, {1, 9, 20, 22, 37, 45}, 2, 9), "1234569"),
        "E1R");
}

TEST(Balance, BetPriceAsTyped)
{
    const struct {
        const char* text;
        std::optional<std::int64_t> cents;
    } cases[] = {
        {"1,00", 100},
        {"1.00", 100},
        {" 2 ", 200},
        {"1,50 \u20ac", 150},
        {"0,75EUR", 75},
        {"", std::nullopt},
        {"\u20ac", std::nullopt},
        {"1,005", std::nullopt},
        {"-1", std::nullopt},
        {"eins", std::nullopt},
        {"1 000", std::nullopt},
        {"1000,00", 100000},
        {"1000,01", std::nullopt},
        {"999999999999999,99", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseBetPrice(c.text), c.cents) << c.text;
    // The stored price says why it is refused.
    EXPECT_EQ(betPrice("2,50"), 250);
    for (const auto& [text, says] : {std::pair{"eins", "is not an amount"}, std::pair{"1000,01", "higher than 1,000.00"}}) {
        try {
            betPrice(text);
            ADD_FAILURE() << text;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
        }
    }
}

// Sums beyond 64 bits of cents are refused, never wrapped into a negative figure.
TEST(Balance, SumsTooLargeAreRefused)
{
    TipSheet sheet;
    sheet[0] = row({"1", "2", "3", "4", "5", "6"});
    const DrawSnapshot draws = {draw(2026, 8, 20, {1, 2, 3, 10, 11, 12}, 7, 9),
                                draw(2026, 8, 22, {1, 2, 3, 10, 11, 12}, 7, 9)};
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max() / 2 + 1;
    const PrizeTables prizes = {{day(2026, 8, 20), {{'5', {1, huge}}}}, {day(2026, 8, 22), {{'5', {1, huge}}}}};
    EXPECT_EQ(computeBalance(sheet, {draws[0]}, prizes, 0, day(2026, 12, 31), {true, true}, 100, "").won, huge);
    EXPECT_THROW(computeBalance(sheet, draws, prizes, 0, day(2026, 12, 31), {true, true}, 100, ""), Error);
}

// The prize beside each row at one draw: only bets, only categories the table holds.
TEST(Balance, PrizesOfTheSheetsRowsAtOneDraw)
{
    const DrawRecord d = draw(2026, 8, 20, {1, 9, 20, 22, 37, 45}, 2, 9);
    const PrizeTable table = {{'E', {1, 100000000}}, {'1', {1, 50000000}}, {'2', {2, 7526346}},
                              {'3', {141, 195721}},  {'5', {148435, 800}}, {'R', {807223, 100}}};
    TipSheet sheet;
    sheet[0] = row({"1", "9", "20", "22", "37", "45"});   // 6 hits: E 1 R
    sheet[1] = row({"1", "9", "20", "22", "37", "2"});    // 5 + complementario: 2 R
    sheet[2] = row({"1", "1", "20", "22", "37", "45"});   // a repeated number: no bet
    sheet[3] = row({"1", "9", "20", "22", "30", "31"});   // 4 hits: the table has no 4, only R
    sheet[4] = row({"1", "9", "20", "30", "31", "32"});   // 3 hits: 5 R
    sheet[5] = row({"1", "9", "20", "22", "37", ""});     // incomplete: no bet
    sheet[6] = row({"10", "11", "12", "13", "14", "15"}); // nothing but R
    const auto prizes = sheetPrizes(sheet, d, table, "1234569");
    EXPECT_EQ(prizes[0], (RowPrize{"E1R", 150000100}));
    EXPECT_EQ(prizes[1], (RowPrize{"2R", 7526446}));
    EXPECT_EQ(prizes[2], std::nullopt);
    EXPECT_EQ(prizes[3], (RowPrize{"R", 100}));
    EXPECT_EQ(prizes[4], (RowPrize{"5R", 900}));
    EXPECT_EQ(prizes[5], std::nullopt);
    EXPECT_EQ(prizes[6], (RowPrize{"R", 100}));
    EXPECT_EQ(prizes[7], std::nullopt); // an empty row

    // Without the slip's reintegro the 4-hit row wins nothing the table holds.
    const auto noReintegro = sheetPrizes(sheet, d, table, "1234560");
    EXPECT_EQ(noReintegro[3], std::nullopt);
    EXPECT_EQ(noReintegro[4], (RowPrize{"5", 800}));

    // The highest category by its hits, "+ R" beside any but 6+R, then the whole amount.
    const struct {
        const char* categories;
        std::int64_t cents;
        const char* text;
    } cases[] = {
        {"5", 800, "3 \u00b7 8,00 \u20ac"},
        {"5R", 900, "3 + R \u00b7 9,00 \u20ac"},
        {"4", 5000, "4 \u00b7 50,00 \u20ac"},
        {"3R", 195821, "5 + R \u00b7 1.958,21 \u20ac"},
        {"2", 10000000, "5+C \u00b7 100.000,00 \u20ac"},
        {"1", 150000000, "6 \u00b7 1.500.000,00 \u20ac"},
        {"E1R", 150000100, "6+R \u00b7 1.500.001,00 \u20ac"},
        {"R", 100, "R \u00b7 1,00 \u20ac"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowPrizeText({c.categories, c.cents}), c.text) << c.categories;
}

// A small sheet over a small history, worked out by hand.
TEST(Balance, SmallSheetWorkedOutByHand)
{
    TipSheet sheet;
    sheet[0] = row({"1", "9", "20", "22", "37", "45"});   // 6 + R at 20 August
    sheet[1] = row({"1", "9", "20", "22", "37", "2"});    // 5 + C at 20 August
    sheet[2] = row({"1", "1", "20", "22", "37", "45"});   // a repeated number: no bet
    sheet[3] = row({"10", "11", "12", "40", "41", "42"}); // 3 hits at 22 August (no table)
    sheet[5] = row({"1", "2", "3", "30", "31", "32"});    // 3 hits in 1990, 5 hits at 24 August
    const DrawSnapshot draws = {
        draw(1990, 6, 7, {1, 2, 3, 4, 5, 6}, 7, 9),         // before the reintegro existed
        draw(2026, 8, 20, {1, 9, 20, 22, 37, 45}, 2, 9),    // Thursday, full table
        draw(2026, 8, 22, {10, 11, 12, 13, 14, 15}, 16, 2), // Saturday, no table
        draw(2026, 8, 24, {1, 2, 3, 4, 30, 31}, 9, 9),      // Monday, a table without 3
    };
    const PrizeTables prizes = {
        {day(1990, 6, 7), {{'5', {1000, 1000}}, {'R', {1, 100}}}},
        {day(2026, 8, 20),
         {{'E', {1, 100000000}},
          {'1', {1, 50000000}},
          {'2', {2, 7526346}},
          {'3', {141, 195721}},
          {'4', {7602, 5280}},
          {'5', {148435, 800}},
          {'R', {807223, 100}}}},
        {day(2026, 8, 24), {{'4', {10, 4000}}, {'R', {9, 100}}}},
    };
    const Balance all =
        computeBalance(sheet, draws, prizes, day(1990, 1, 1), day(2026, 8, 31), {true, true}, 100, "1234569");
    const std::vector<Win> expected = {
        {day(1990, 6, 7), 6, '5', 1000},          {day(2026, 8, 20), 1, 'E', 100000000},
        {day(2026, 8, 20), 1, '1', 50000000},     {day(2026, 8, 20), 1, 'R', 100},
        {day(2026, 8, 20), 2, '2', 7526346},      {day(2026, 8, 20), 2, 'R', 100},
        {day(2026, 8, 20), 4, 'R', 100},          {day(2026, 8, 20), 6, 'R', 100},
        {day(2026, 8, 22), 4, '5', std::nullopt}, {day(2026, 8, 24), 1, 'R', 100},
        {day(2026, 8, 24), 2, 'R', 100},          {day(2026, 8, 24), 4, 'R', 100},
        {day(2026, 8, 24), 6, 'R', 100},
    };
    EXPECT_EQ(all.wins, expected);
    EXPECT_EQ(all.bets, 4);
    EXPECT_EQ(all.draws, 4);
    EXPECT_EQ(all.stake, 1600);    // 4 bets x 4 draws x 1.00
    EXPECT_EQ(all.won, 157528146); // 10.00 + 1,000,000 + 500,000 + 75,263.46 + 8 x 1.00
    EXPECT_EQ(all.net, 157526546);
    EXPECT_EQ(all.unknown, 1);
    EXPECT_EQ(all.wonByCategory[0], 100000000);
    EXPECT_EQ(all.countByCategory[6], 8);
    ASSERT_EQ(all.course.size(), 4u);
    EXPECT_EQ(all.course[0], (BalancePoint{day(1990, 6, 7), 1000 - 400}));
    EXPECT_EQ(all.course[2].net, all.course[1].net - 400);

    // Saturdays only, from 21 August: one draw, no table, a loss.
    const Balance saturdays = computeBalance(sheet, draws, prizes, day(2026, 8, 21), day(2026, 8, 31),
                                             {true, false}, 100, "1234569");
    EXPECT_EQ(saturdays.draws, 1);
    EXPECT_EQ(saturdays.stake, 400);
    EXPECT_EQ(saturdays.won, 0);
    EXPECT_EQ(saturdays.net, -400);
    EXPECT_EQ(saturdays.unknown, 1);
}
