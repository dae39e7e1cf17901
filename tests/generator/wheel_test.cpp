#include "common/error.h"
#include "generator/wheel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>

using namespace primitiva;

namespace {

std::vector<int> firstNumbers(int count, int from = 1)
{
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}

// K = 8, "3 if 3": the numbers in four pairs {1,2} {3,4} {5,6} {7,8}, each row the union of
// three of them. A triple touches at most three pairs, so the row without an untouched pair
// holds it.
const std::vector<WheelRow> kPairSystem = {
    {1, 2, 3, 4, 5, 6},
    {1, 2, 3, 4, 7, 8},
    {1, 2, 5, 6, 7, 8},
    {3, 4, 5, 6, 7, 8},
};

WheelSearchOptions budget(std::uint64_t moves, std::uint64_t seed = 1)
{
    WheelSearchOptions options;
    options.moveBudget = moves;
    options.seed = seed;
    return options;
}

} // namespace

// Cases whose smallest size is known by an argument or by an exhaustive search; the search
// must reach it with a modest move budget, and the proof must confirm it.
TEST(WheelSearch, ReachesTheKnownSmallestSizes)
{
    struct Case {
        const char* why;
        int count, t, m, smallest;
        bool atBound; // the lower bound proves it smallest: the search stops there
    };
    const Case cases[] = {
        {"every row leaves out one number, and each 6 of 7 needs its own row", 7, 6, 6, 7, true},
        {"the left-out numbers must meet every pair of the seven", 7, 5, 5, 6, true},
        {"three left-out numbers leave no pair uncovered, two leave one", 7, 2, 2, 3, true},
        {"any 6 of 7 meet any row in 5", 7, 2, 6, 1, true},
        {"four pairs, rows of three pairs", 8, 3, 3, 4, true},
        {"the left-out pairs must meet every 4 of 8: a graph of 7 edges (Turán)", 8, 4, 4, 7, true},
        {"two left-out pairs always fit into one 4-set; three disjoint ones do not", 8, 3, 4, 3, false},
        {"exhaustive search (integer program)", 9, 3, 3, 7, false},
        {"exhaustive search (integer program)", 9, 4, 4, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " numbers, " + std::to_string(c.t) + " if " +
                     std::to_string(c.m) + ": " + c.why);
        const std::vector<int> numbers = firstNumbers(c.count, 11);
        const WheelSearchResult result = searchWheel(numbers, {c.t, c.m}, 50, budget(300'000));
        EXPECT_TRUE(result.covering);
        EXPECT_EQ(static_cast<int>(result.rows.size()), c.smallest);
        EXPECT_EQ(result.atLowerBound, c.atBound);
        if (c.atBound) {
            EXPECT_LT(result.moves, 300'000u) << "stops at the lower bound";
        }
        const WheelCheck check = proveWheel(numbers, result.rows, {c.t, c.m});
        EXPECT_TRUE(check.proven());
        for (const WheelRow& row : result.rows) {
            EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
            for (int n : row)
                EXPECT_NE(std::find(numbers.begin(), numbers.end(), n), numbers.end()) << n;
        }
    }
}

TEST(WheelSearch, SameSeedAndBudgetGiveTheSameRows)
{
    const std::vector<int> numbers = {3, 7, 12, 19, 23, 28, 31, 36, 40, 44, 47, 49};
    const auto first = searchWheel(numbers, {3, 4}, 30, budget(40'000, 7));
    const auto again = searchWheel(numbers, {3, 4}, 30, budget(40'000, 7));
    EXPECT_EQ(first.rows, again.rows);
    EXPECT_EQ(first.moves, again.moves);
    // The order the numbers come in does not matter.
    std::vector<int> reversed(numbers.rbegin(), numbers.rend());
    EXPECT_EQ(searchWheel(reversed, {3, 4}, 30, budget(40'000, 7)).rows, first.rows);
}

TEST(WheelSearch, TooFewRowsGiveTheBestPartialSystemAndItsShare)
{
    // K = 9, "3 if 3" needs 7 rows; with 5 the search keeps the five that leave the fewest
    // triples open, and its own count agrees with the proof's.
    const std::vector<int> numbers = firstNumbers(9);
    const WheelSearchResult result = searchWheel(numbers, {3, 3}, 5, budget(50'000));
    EXPECT_FALSE(result.covering);
    EXPECT_FALSE(result.atLowerBound);
    ASSERT_EQ(result.rows.size(), 5u);
    const WheelCheck check = proveWheel(numbers, result.rows, {3, 3});
    EXPECT_FALSE(check.proven());
    EXPECT_EQ(check.cases, 84u);
    EXPECT_EQ(check.cases - check.covered, result.uncovered);
    EXPECT_GT(result.uncovered, 0u);
}

TEST(WheelSearch, LargeSystemCountsAgreeWithTheProof)
{
    // 30 numbers, "5 if 6", few rows and a small budget: the incremental counts of the search
    // must match the enumeration of all 593,775 cases.
    const std::vector<int> numbers = firstNumbers(30, 20);
    const WheelSearchResult result = searchWheel(numbers, {5, 6}, 20, budget(20'000));
    ASSERT_EQ(result.rows.size(), 20u);
    const WheelCheck check = proveWheel(numbers, result.rows, {5, 6});
    EXPECT_EQ(check.cases, 593'775u);
    EXPECT_EQ(check.cases - check.covered, result.uncovered);
    EXPECT_EQ(check.proven(), result.covering);
}

TEST(WheelSearch, CancellationAndDeadlineEndItWithTheBestSoFar)
{
    const std::vector<int> numbers = firstNumbers(12);
    std::atomic<bool> cancel{true};
    WheelSearchOptions cancelled = budget(1'000'000);
    cancelled.cancel = &cancel;
    const WheelSearchResult stopped = searchWheel(numbers, {4, 4}, 500, cancelled);
    EXPECT_TRUE(stopped.interrupted);
    EXPECT_LT(stopped.moves, 1'000u);
    // Cancelled before it began: the greedy start still runs, and covers every case here.
    EXPECT_EQ(stopped.moves, 0u);
    EXPECT_TRUE(stopped.covering);
    EXPECT_TRUE(proveWheel(numbers, stopped.rows, {4, 4}).proven());

    WheelSearchOptions late = budget(1'000'000);
    late.deadline = std::chrono::steady_clock::now();
    const WheelSearchResult timedOut = searchWheel(numbers, {4, 4}, 500, late);
    EXPECT_TRUE(timedOut.interrupted);
    EXPECT_EQ(timedOut.rows, stopped.rows);

    // Cancelled while the search runs: what it found so far is kept.
    std::atomic<bool> later{false};
    WheelSearchOptions watched = budget(1'000'000);
    watched.cancel = &later;
    watched.progress = [&](const WheelProgress& p) {
        if (p.moves > 0)
            later = true;
    };
    const WheelSearchResult partway = searchWheel(numbers, {4, 4}, 500, watched);
    EXPECT_TRUE(partway.interrupted);
    EXPECT_LT(partway.moves, 1'000'000u);
    EXPECT_TRUE(partway.covering);
    EXPECT_TRUE(proveWheel(numbers, partway.rows, {4, 4}).proven());
}

TEST(WheelSearch, ReportsProgress)
{
    std::vector<WheelProgress> reports;
    WheelSearchOptions options = budget(100'000);
    options.progress = [&](const WheelProgress& p) { reports.push_back(p); };
    const WheelSearchResult result = searchWheel(firstNumbers(12), {3, 3}, 40, options);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().bestRows, static_cast<int>(result.rows.size()));
    EXPECT_EQ(reports.back().moveBudget, 100'000u);
    for (std::size_t i = 1; i < reports.size(); ++i) {
        EXPECT_GE(reports[i].moves, reports[i - 1].moves);
        if (reports[i - 1].bestRows > 0) {
            EXPECT_LE(reports[i].bestRows, reports[i - 1].bestRows);
        }
    }
}

TEST(WheelInput, RefusesWhatIsNoSystem)
{
    struct Case {
        const char* what;
        std::vector<int> numbers;
        WheelGuarantee guarantee;
        int rows;
    };
    const std::vector<int> seven = firstNumbers(7);
    const Case cases[] = {
        {"six numbers", firstNumbers(6), {3, 3}, 12},
        {"31 numbers", firstNumbers(31), {3, 3}, 12},
        {"number 0", {0, 1, 2, 3, 4, 5, 6}, {3, 3}, 12},
        {"number 50", {1, 2, 3, 4, 5, 6, 50}, {3, 3}, 12},
        {"a number twice", {1, 2, 3, 4, 5, 6, 6, 7}, {3, 3}, 12},
        {"t = 1", seven, {1, 3}, 12},
        {"t above m", seven, {4, 3}, 12},
        {"m = 7", seven, {3, 7}, 12},
        {"no rows", seven, {3, 3}, 0},
        {"501 rows", seven, {3, 3}, 501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(checkWheelInput(c.numbers, c.guarantee, c.rows), FormatError);
        EXPECT_THROW(searchWheel(c.numbers, c.guarantee, c.rows, budget(10)), FormatError);
    }
    EXPECT_NO_THROW(checkWheelInput(firstNumbers(30, 20), {6, 6}, 500));
    EXPECT_NO_THROW(checkWheelInput(seven, {2, 2}, 1));
}

TEST(WheelProof, CatchesASystemWithOneRowRemoved)
{
    const std::vector<int> numbers = firstNumbers(8);
    const WheelCheck whole = proveWheel(numbers, kPairSystem, {3, 3});
    EXPECT_TRUE(whole.proven());
    EXPECT_EQ(whole.cases, 56u);
    for (std::size_t drop = 0; drop < kPairSystem.size(); ++drop) {
        SCOPED_TRACE(drop);
        std::vector<WheelRow> rows = kPairSystem;
        rows.erase(rows.begin() + static_cast<long>(drop));
        const WheelCheck check = proveWheel(numbers, rows, {3, 3});
        EXPECT_FALSE(check.proven());
        // Only the dropped row held the 2 × 2 × 2 triples with one number of each of its pairs.
        EXPECT_EQ(check.covered, 48u);
        EXPECT_EQ(wheelShareText(check.covered, check.cases), "85.7");
    }
    // Numbers that are not among the chosen ones never count.
    std::vector<WheelRow> foreign = kPairSystem;
    foreign[0] = {1, 2, 3, 4, 5, 49};
    EXPECT_FALSE(proveWheel(numbers, foreign, {3, 3}).proven());
}

TEST(WheelCoverage, KnownSystem)
{
    // Worked out by hand for the pair system: a row leaves out one pair, so an m'-set meets it
    // in m' minus what it holds of that pair.
    const auto table = wheelCoverage(firstNumbers(8), kPairSystem);
    struct Cell {
        int m, t;
        std::uint64_t covered, cases;
        const char* share;
    };
    const Cell expected[] = {
        {2, 2, 28, 28, "100.0"}, {3, 2, 56, 56, "100.0"}, {3, 3, 56, 56, "100.0"},
        {4, 2, 70, 70, "100.0"}, {4, 3, 70, 70, "100.0"}, {4, 4, 54, 70, "77.1"}, // 16 touch all pairs
        {5, 2, 56, 56, "100.0"}, {5, 3, 56, 56, "100.0"}, {5, 4, 56, 56, "100.0"},
        {5, 5, 24, 56, "42.8"}, // within three pairs: 4 × 6
        {6, 2, 28, 28, "100.0"}, {6, 3, 28, 28, "100.0"}, {6, 4, 28, 28, "100.0"},
        {6, 5, 28, 28, "100.0"}, {6, 6, 4, 28, "14.2"}, // the rows themselves
    };
    ASSERT_EQ(table.size(), std::size(expected));
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(std::to_string(expected[i].m) + " drawn, " + std::to_string(expected[i].t) + " hits");
        EXPECT_EQ(table[i].m, expected[i].m);
        EXPECT_EQ(table[i].t, expected[i].t);
        EXPECT_EQ(table[i].covered, expected[i].covered);
        EXPECT_EQ(table[i].cases, expected[i].cases);
        EXPECT_EQ(wheelShareText(table[i].covered, table[i].cases), expected[i].share);
    }
}

TEST(WheelLowerBound, SchoenheimForTEqualsMCountingOtherwise)
{
    struct Case {
        int count, t, m, bound;
    };
    const Case cases[] = {
        {7, 6, 6, 7},
        {7, 5, 5, 6},
        {8, 3, 3, 4},
        {9, 3, 3, 6},
        {9, 4, 4, 11},
        {10, 3, 3, 7},
        {12, 3, 3, 14},
        {16, 3, 3, 32},
        {8, 4, 4, 7},
        // counting: C(8,4) = 70 cases, a row settles C(6,3)·2 + C(6,4) = 55
        {8, 3, 4, 2},
        // counting: C(30,6) = 593,775 cases, a row settles 44,765
        {30, 3, 6, 14},
        {7, 2, 6, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wheelLowerBound(c.count, {c.t, c.m}), c.bound)
            << c.count << " numbers, " << c.t << " if " << c.m;
}

TEST(WheelShare, RoundsDownToOneDecimal)
{
    EXPECT_EQ(wheelShareText(0, 0), "0.0");
    EXPECT_EQ(wheelShareText(0, 10), "0.0");
    EXPECT_EQ(wheelShareText(1, 3), "33.3");
    EXPECT_EQ(wheelShareText(2, 3), "66.6");
    EXPECT_EQ(wheelShareText(999, 1000), "99.9");
    EXPECT_EQ(wheelShareText(593'774, 593'775), "99.9");
    EXPECT_EQ(wheelShareText(593'775, 593'775), "100.0");
    EXPECT_EQ(wheelShareTenths(5, 7), 714);
}

TEST(WheelSheet, FillsUnlockedRowsFromTheTopAndEmptiesTheRest)
{
    TipSheet sheet;
    for (int r = 0; r < kTipRows; ++r)
        sheet[r] = {"1", "2", "3", "4", "5", std::to_string(10 + r)};
    RowLocks locks{};
    locks[0] = locks[2] = locks[11] = true;
    ASSERT_EQ(unlockedRowCount(locks), 9);
    const std::vector<WheelRow> rows = {{7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18}};
    const TipSheet result = sheetWithWheel(sheet, locks, rows);
    EXPECT_EQ(result[0], sheet[0]);
    EXPECT_EQ(result[1], (TipRow{"7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(result[2], sheet[2]);
    EXPECT_EQ(result[3], (TipRow{"13", "14", "15", "16", "17", "18"}));
    for (int r = 4; r < 11; ++r)
        EXPECT_EQ(result[r], TipRow{}) << "row " << r + 1;
    EXPECT_EQ(result[11], sheet[11]);

    // The numbers of the filled rows, each once; what is no number 1 to 49 is passed over.
    TipSheet partly{};
    partly[1] = {"12", "3", "", "", "", ""};
    partly[7] = {"3", "49", "50", "x", "0", "7"};
    EXPECT_EQ(wheelNumbersOfSheet(partly), (std::vector<int>{3, 7, 12, 49}));

    // More rows than unlocked rows is refused, not cut.
    RowLocks tight{};
    tight.fill(true);
    tight[5] = false;
    EXPECT_THROW(sheetWithWheel(sheet, tight, rows), FormatError);
}
