/*
 * Checks the sheet odds and the expected return against figures worked out by hand and against a
 * brute-force reference. Valid tip rows become bets, and computeSheetOdds or computeOdds gives the
 * chance of each prize category E, 1 to 5 and R, and of winning anything. oddsByTheBalanceRule
 * walks every draw of six numbers from 49 and applies winningCategories to every bet. It weights
 * each result by the complementario and reintegro chances, so computeOdds is held to the rule the
 * balance itself uses. The last test derives prize means from a year of prize tables and feeds
 * them to expectedReturn.
 */
#include "evaluation/balance.h"
#include "evaluation/sheetodds.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

using namespace primitiva;

namespace {

using Bet = std::array<int, 6>;

// Copies the given rows into the first rows of a value-initialized sheet; every later row keeps
// its initial value, so an empty vector gives a sheet without bets.
TipSheet sheetOf(const std::vector<TipRow>& rows)
{
    TipSheet sheet{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        sheet[i] = rows[i];
    return sheet;
}

// Turns a chance into the "1 in N" figure the assertions use; value() throws
// std::bad_optional_access on an empty optional, so a missing chance fails the test instead of
// being divided.
double oneIn(const std::optional<double>& chance)
{
    return 1 / chance.value();
}

// Sets bit n for each number n, and numbers 1 to 49 fit in 64 bits. The popcount of two masks
// ANDed together is the count of numbers they share.
std::uint64_t maskOf(const Bet& numbers)
{
    std::uint64_t mask = 0;
    for (const int n : numbers)
        mask |= std::uint64_t{1} << n;
    return mask;
}

// The chances per category E 1 2 3 4 5 R and "any" by the balance's own rule
// (winningCategories) at every draw of six numbers, with every complementario where a bet has
// five hits, and a matching and a non-matching reintegro.
std::array<long double, 8> oddsByTheBalanceRule(const std::vector<Bet>& bets, const std::string& slip,
                                                int slipDigit)
{
    // Slots 0 to 6 follow the letters of categories below, slot 7 is the chance of winning
    // anything.
    std::array<long double, 8> chances{};
    const std::string categories = "E12345R";
    std::vector<std::uint64_t> masks;
    for (const Bet& bet : bets)
        masks.push_back(maskOf(bet));
    // C(49,6) = 13,983,816 equally likely draws; each draw below spreads a total weight of 1/draws
    // over its reintegros and complementarios.
    const long double draws = 13983816.0L;
    Bet n{};
    // Each strictly increasing set of six numbers is reached exactly once: n[0] stops at 44 so
    // that n[5] can still reach 49.
    for (n[0] = 1; n[0] <= 44; ++n[0])
        for (n[1] = n[0] + 1; n[1] <= 45; ++n[1])
            for (n[2] = n[1] + 1; n[2] <= 46; ++n[2])
                for (n[3] = n[2] + 1; n[3] <= 47; ++n[3])
                    for (n[4] = n[3] + 1; n[4] <= 48; ++n[4])
                        for (n[5] = n[4] + 1; n[5] <= 49; ++n[5]) {
                            const std::uint64_t drawn = maskOf(n);
                            int best = 0;
                            bool five = false;
                            for (const std::uint64_t m : masks) {
                                // best decides whether anything beyond the reintegro is in reach;
                                // five decides whether every complementario must be tried.
                                best = std::max(best, std::popcount(m & drawn));
                                five = five || std::popcount(m & drawn) == 5;
                            }
                            // The complementario only matters to a bet with five hits.
                            std::vector<int> complementarios;
                            // With a five-hit bet the loop collects all 43 numbers not drawn.
                            // Otherwise it stops after the first one, which stands for all of them
                            // since the result cannot depend on it; for the draw 1 to 6 that is
                            // just 7.
                            for (int c = 1; c <= 49 && (five || complementarios.empty()); ++c)
                                if (!(drawn >> c & 1))
                                    complementarios.push_back(c);
                            // Below three hits only the reintegro can be won.
                            if (best < 3) {
                                // 0.1 is the chance that the drawn reintegro is the slip digit;
                                // with fewer than three hits no other reintegro wins anything, so
                                // categories E to 5 get nothing here.
                                chances[6] += 0.1L / draws;
                                chances[7] += 0.1L / draws;
                                continue;
                            }
                            // The slip digit, and (slipDigit + 1) % 10 standing for the nine other
                            // digits, which all give the same result: for slipDigit 3 that is 3
                            // with weight 0.1 and 4 with weight 0.9.
                            for (const int reintegro : {slipDigit, (slipDigit + 1) % 10}) {
                                // Splits the reintegro's share evenly over the complementarios
                                // tried: with a five-hit bet each of the 43 gets 1/43 of it,
                                // otherwise the single one gets all of it.
                                const long double weight = (reintegro == slipDigit ? 0.1L : 0.9L) / draws /
                                                           static_cast<long double>(complementarios.size());
                                for (const int c : complementarios) {
                                    // The record carries this complementario and reintegro; its
                                    // empty number list is replaced by the draw's six numbers just
                                    // below.
                                    DrawRecord record =
                                        test::draw(2020, 1, 2, {}, static_cast<std::uint8_t>(c),
                                                   static_cast<std::uint8_t>(reintegro));
                                    for (std::size_t k = 0; k < 6; ++k)
                                        record.numbers[k] = static_cast<std::uint8_t>(n[k]);
                                    std::string won;
                                    // The categories of all bets are concatenated, and the loop
                                    // below only asks whether a letter occurs. A category won by
                                    // two bets in the same draw, as by the repeated row, therefore
                                    // counts once: the result is the chance of winning it at all.
                                    for (const Bet& bet : bets)
                                        won += winningCategories(bet, record, slip);
                                    for (std::size_t i = 0; i < categories.size(); ++i)
                                        if (won.find(categories[i]) != std::string::npos)
                                            chances[i] += weight;
                                    // Any category, R alone included.
                                    if (!won.empty())
                                        chances[7] += weight;
                                }
                            }
                        }
    return chances;
}

} // namespace

TEST(SheetOdds, OneRowHasTheKnownSingleBetOdds)
{
    const auto odds = computeSheetOdds(sheetOf({{"3", "11", "17", "24", "38", "45"}}), "");
    ASSERT_TRUE(odds);
    EXPECT_EQ(odds->bets, 1);
    // 6 × 43 draws have five hits, and in each the complementario is the missed number with chance
    // 1/43: 6 in 13,983,816.
    EXPECT_DOUBLE_EQ(oneIn(odds->categories[1]), 13983816.0);
    EXPECT_DOUBLE_EQ(oneIn(odds->categories[2]), 2330636.0);
    // Five hits without the complementario: 6 × 43 − 6 = 252 draws.
    EXPECT_NEAR(oneIn(odds->categories[3]), 55491.3, 0.05);
    // Four hits: C(6,4) × C(43,2) = 15 × 903 = 13,545 draws.
    EXPECT_NEAR(oneIn(odds->categories[4]), 1032.4, 0.05);
    // Three hits: C(6,3) × C(43,3) = 20 × 12,341 = 246,820; with 1 + 6 + 252 + 13,545 that makes
    // the 260,624 draws of the "anything" check below.
    EXPECT_NEAR(oneIn(odds->categories[5]), 56.7, 0.05);
    // Without a reintegro digit in the slip number neither E nor R can be won.
    EXPECT_FALSE(odds->categories[0]);
    EXPECT_FALSE(odds->categories[6]);
    // Anything: three hits or more, 1 in 53.66.
    EXPECT_NEAR(oneIn(odds->any), 13983816.0 / 260624, 1e-9);

    // false goes with the empty slip number, which has no reintegro digit; categories 1 to 5 must
    // then equal the single-bet table exactly.
    const auto chances = singleBetChances(false);
    for (std::size_t i = 1; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(*odds->categories[i], chances[i]) << i;
}

// oneInFigure writes 1/chance with dots between thousands and one decimal after a comma, and drops
// a zero decimal: 0.1 gives 10, and 999.96 rounds to 1000.0 and so reads 1.000.
TEST(SheetOdds, FiguresAsTheWindowWritesThem)
{
    const struct {
        double chance;
        const char* figure;
    } cases[] = {{1 / 13983816.0, "13.983.816"},
                 {252 / 13983816.0, "55.491,3"},
                 {13545 / 13983816.0, "1.032,4"},
                 {0.1, "10"},
                 {1 / 3.52186, "3,5"},
                 {1 / 999.96, "1.000"}};
    for (const auto& c : cases)
        EXPECT_EQ(oneInFigure(c.chance), c.figure) << c.figure;
}

// By these cases the digit is the seventh character: "ABCDEF0XY" has 0 there and "123456X" an X.
// The umlaut case passes only if characters are counted rather than UTF-8 bytes, since each umlaut
// takes two bytes.
TEST(SheetOdds, TheReintegroDigitOfTheSlipNumber)
{
    const struct {
        const char* slip;
        bool digit;
    } cases[] = {{"1234567", true},  {"ABCDEF0XY", true}, {"123456", false},
                 {"123456X", false}, {"", false},         {"ÄÖÜäöü3", true}};
    for (const auto& c : cases)
        EXPECT_EQ(slipHasReintegroDigit(c.slip), c.digit) << c.slip;

    const auto odds = computeSheetOdds(sheetOf({{"1", "2", "3", "4", "5", "6"}}), "0000005");
    // The slip's digit 5 makes E reachable, six hits and the matching reintegro: 1 in 10 ×
    // 13,983,816.
    EXPECT_DOUBLE_EQ(oneIn(odds->categories[0]), 139838160.0);
    EXPECT_DOUBLE_EQ(*odds->categories[6], 0.1);
    // Nothing is won only if the reintegro misses (0.9) and the draw gives fewer than three hits.
    EXPECT_NEAR(*odds->any, 1 - 0.9 * (1 - 260624.0 / 13983816), 1e-15);
}

TEST(SheetOdds, RowsThatAreNoBetsAreLeftOutAndRepeatedRowsCountOnce)
{
    const TipRow row{"5", "12", "19", "26", "33", "40"};
    const auto one = computeSheetOdds(sheetOf({row}), "1234567");
    std::vector<TipRow> twelve(12, row);
    twelve[3] = {"5", "5", "19", "26", "33", "40"};  // a number twice: not played
    twelve[7] = {"5", "12", "", "26", "33", "40"};   // incomplete
    twelve[9] = {"5", "12", "19", "26", "33", "50"}; // beyond 49
    const auto same = computeSheetOdds(sheetOf(twelve), "1234567");
    // Twelve rows less the three faulty ones; the nine identical bets cover the same draws as one,
    // so the odds equal the single row's.
    EXPECT_EQ(same->bets, 9);
    EXPECT_EQ(same->categories, one->categories);
    EXPECT_EQ(same->any, one->any);

    const auto none = computeSheetOdds(sheetOf({}), "1234567");
    // An empty sheet gives no chances at all rather than zero chances.
    EXPECT_EQ(none->bets, 0);
    for (const auto& category : none->categories)
        EXPECT_FALSE(category);
    EXPECT_FALSE(none->any);
}

TEST(SheetOdds, OverlappingRowsAgreeWithTheBalanceRuleAtEveryDraw)
{
    // Two rows with five numbers in common (missing 6 and 7), one with four, one apart, and
    // one row twice.
    const std::vector<Bet> bets = {{1, 2, 3, 4, 5, 6},       {1, 2, 3, 4, 5, 7},
                                   {1, 2, 3, 4, 8, 9},       {10, 11, 12, 13, 14, 15},
                                   {10, 11, 12, 13, 14, 15}, {20, 30, 31, 40, 41, 49}};
    // true goes with the slip "9999993" handed to the reference below, whose seventh character is
    // the digit 3.
    const auto odds = computeOdds(bets, true);
    ASSERT_TRUE(odds);
    // The reference tries every bet in each of nearly fourteen million draws, so this test takes
    // far longer than the others.
    const auto expected = oddsByTheBalanceRule(bets, "9999993", 3);
    // The tolerance is relative, as the chances span several orders of magnitude from E to R.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(*odds->categories[i], static_cast<double>(expected[i]),
                    1e-12 * static_cast<double>(expected[i]))
            << "E12345R"[i];
    EXPECT_NEAR(*odds->any, static_cast<double>(expected[7]), 1e-12);
}

TEST(SheetOdds, ACancelledCountGivesNothing)
{
    // The flag is set before the call, so the count gives up and returns nothing.
    std::atomic<bool> cancel{true};
    EXPECT_FALSE(computeOdds({{1, 2, 3, 4, 5, 6}}, false, &cancel));
    // A bet with a repeated number, and thirteen bets, are rejected with std::invalid_argument
    // rather than counted.
    EXPECT_THROW(computeOdds({{1, 2, 3, 4, 5, 5}}, false), std::invalid_argument);
    EXPECT_THROW(computeOdds(std::vector<Bet>(13, Bet{1, 2, 3, 4, 5, 6}), false), std::invalid_argument);
}

TEST(ExpectedReturn, MeanAmountsOfTheLast365DaysWithWinners)
{
    const auto at = [](int y, int m, int d) { return dayNumber(y, m, d); };
    DrawSnapshot draws;
    for (const int day :
         {at(2024, 12, 30), at(2025, 1, 2), at(2025, 6, 5), at(2025, 12, 31), at(2026, 1, 3)}) {
        // All draws have the same numbers; only their dates matter for the period.
        DrawRecord r = test::draw(2020, 1, 1, {1, 2, 3, 4, 5, 6});
        r.date = day;
        draws.push_back(r);
    }
    PrizeTables tables;
    // Outside the period: more than 365 days before the latest draw with a table.
    tables[at(2024, 12, 30)] = {{'5', {1000, 99900}}, {'1', {1, 500000000}}};
    tables[at(2025, 1, 2)] = {{'5', {1000, 800}}, {'4', {50, 4000}}, {'R', {9000, 100}}, {'1', {0, 0}}};
    tables[at(2025, 6, 5)] = {
        {'5', {1200, 1000}}, {'4', {40, 6000}}, {'R', {9000, 100}}, {'2', {1, 9000000}}};
    tables[at(2025, 12, 31)] = {{'5', {900, 900}}, {'3', {0, 0}}, {'R', {9000, 100}}};
    // The latest draw (3 January 2026) has no table: the period ends on 31 December 2025.
    const auto means = recentPrizeMeans(tables, draws);
    ASSERT_TRUE(means);
    // The period runs back 365 days from 31 December 2025; that leaves out 30 December 2024 and
    // starts at the first table inside it.
    EXPECT_EQ(isoDate(means->firstDay), "2025-01-02");
    EXPECT_EQ(isoDate(means->lastDay), "2025-12-31");
    // In each pair the first value is the winner count and the second the amount in cents: E has
    // no entry in the period, 1 and 3 only entries without winners.
    EXPECT_EQ(means->withoutWinners, "E13");
    // Each mean is over the tables where the category had winners: 4 is (4000 + 6000) / 2 = 5000,
    // 5 is (800 + 1000 + 900) / 3 = 900, and 2 the single 9,000,000.
    const std::array<double, 7> mean = {0, 0, 9000000, 0, 5000, 900, 100};
    EXPECT_EQ(means->meanCents, mean);

    const auto chances = singleBetChances(true);
    double perBet = 0;
    for (std::size_t i = 0; i < 7; ++i)
        perBet += chances[i] * mean[i];
    // The expected cents one bet wins, divided by the bet price in cents.
    EXPECT_NEAR(*expectedReturn(1, true, *means, 100), perBet / 100, 1e-15);
    // Every sheet of valid rows returns the same per euro.
    EXPECT_DOUBLE_EQ(*expectedReturn(12, true, *means, 100), *expectedReturn(1, true, *means, 100));
    // Three bets at 200 cents return half of one bet at 100, so the bet count drops out; the
    // refund gap checked below is the R mean of 100 cents, won with chance 0.1, over a price of
    // 100.
    EXPECT_DOUBLE_EQ(*expectedReturn(3, true, *means, 200), *expectedReturn(1, true, *means, 100) / 2);
    // Without the slip's reintegro digit the refund is out of reach.
    EXPECT_NEAR(*expectedReturn(1, true, *means, 100) - *expectedReturn(1, false, *means, 100),
                0.1 * 100 / 100, 1e-15);
    // No bets give no return.
    EXPECT_FALSE(expectedReturn(0, true, *means, 100));

    // No tables or no draws leave no period to average over.
    EXPECT_FALSE(recentPrizeMeans({}, draws));
    EXPECT_FALSE(recentPrizeMeans(tables, {}));
}
