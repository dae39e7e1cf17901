/*
 * Tests runGenerator end to end, along with the reference draw, sheet text and hint text helpers.
 * Small helpers build an input sheet with chosen locked rows, script the list window answer, and
 * read row outcomes back from the result. expectDefaultConditions rechecks every first-start
 * condition with plain code, independent of the generator. Tests pass callbacks that count polls,
 * parameter changes and pool steps, to pin down when the run relaxes limits, stops or ends its
 * budget.
 */
#include "common/error.h"
#include "generator/generatorrun.h"
#include "generatortestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace primitiva;
using namespace primitiva::test;

namespace {

// Both switches on make ruleA accept a draw on any weekday.
constexpr WeekdaySwitches bothOn{true, true};

// A few draws for runs whose rows do not depend on the history.
const DrawSnapshot& smallHistory()
{
    // Built once. The third draw is the latest, and its six numbers serve as the pool in the
    // end-date test.
    static const DrawSnapshot draws = {draw(2020, 1, 2, {2, 14, 25, 30, 38, 49}, 11),
                                       draw(2020, 1, 4, {3, 8, 15, 27, 36, 44}, 9),
                                       draw(2020, 1, 9, {5, 12, 19, 33, 41, 47}, 22)};
    return draws;
}
// Starts before the first draw and ends on the latest one.
const DateWindow smallWindow{double(dayNumber(2019, 12, 1)), double(dayNumber(2020, 1, 9))};

// The real history with the first-start start date and an end date after the latest draw.
const DateWindow realWindow{double(dayNumber(2005, 4, 2)), double(dayNumber(2026, 8, 22))};

// Row indices are 1-based. Unlocked rows get junk fields (a non-number, an empty field, 50), so a
// run that read them instead of clearing them would throw or differ.
SheetInput sheetWith(std::initializer_list<std::pair<int, std::array<std::string, 6>>> lockedRows)
{
    SheetInput sheet;
    // Unlocked rows are cleared by the run, whatever they hold.
    for (auto& row : sheet)
        row.fields = {"7", "x", "", "50", "1", "2"};
    for (const auto& [k, fields] : lockedRows)
        sheet[k - 1] = {fields, true};
    return sheet;
}

// The list window ended with "&Rechnen" on the given numbers, weight 1 each.
ListWindow rechnen(std::vector<int> numbers)
{
    // The pool shown to the window is ignored; the answer depends only on the given numbers.
    return [numbers](const NumberPool&) {
        ListWindowAnswer answer{ListWindowEnd::Recompute, {}};
        // Every box starts unticked, so only the listed numbers enter the pool.
        for (auto& box : answer.weights)
            box = {false, "1"};
        for (int n : numbers)
            answer.weights[n - 1] = {true, "1"};
        return answer;
    };
}

// odd(23) gives the twelve numbers 1, 3, …, 23 and odd(49) gives twenty-five; no two are
// consecutive.
std::vector<int> odd(int upTo)
{
    std::vector<int> v;
    for (int n = 1; n <= upTo; n += 2)
        v.push_back(n);
    return v;
}

// Returns the 1-based rows with that outcome, in ascending order.
std::vector<int> rowsWith(const GeneratorRunResult& result, RowOutcome outcome)
{
    std::vector<int> rows;
    for (int k = 1; k <= kSheetRows; ++k)
        if (result.rows[k - 1].outcome == outcome)
            rows.push_back(k);
    return rows;
}

// For each number of a, counts its occurrences in b; for rows of distinct numbers this is the
// count of shared numbers.
int overlap(const TipNumbers& a, const TipNumbers& b)
{
    int shared = 0;
    for (int x : a)
        shared += static_cast<int>(std::count(b.begin(), b.end(), x));
    return shared;
}

// A number equal to the complementario adds one more, so a row holding one drawn number and the
// complementario scores 2.
int sharedWithDraw(const TipNumbers& row, const DrawRecord& d)
{
    int shared = 0;
    for (int x : row)
        shared +=
            static_cast<int>(std::count(d.numbers.begin(), d.numbers.end(), x)) + (x == d.complementario);
    return shared;
}

// Every condition of the first-start parameters, checked on the finished sheet with plain
// code: computed rows against the rows before them, the last three draws and the history up
// to the end date the run worked with.
void expectDefaultConditions(const GeneratorRunResult& result, const DrawSnapshot& draws, DateWindow window)
{
    // Uses the end date the run settled on, since the run may move the given end to a draw date.
    window.end = result.endDate;
    // A value-initialised record holds the first-start limits being checked.
    const GeneratorParams p;
    // Needs at least three draws; d0 is the latest.
    const DrawRecord& d0 = draws[draws.size() - 1];
    const DrawRecord& d1 = draws[draws.size() - 2];
    const DrawRecord& d2 = draws[draws.size() - 3];
    // Indexed by number; index 0 stays unused.
    std::array<int, 50> use{};
    for (int k = 1; k <= kSheetRows; ++k) {
        const GeneratedRow& row = result.rows[k - 1];
        // Locked rows count toward number use below but are not held to the row conditions.
        if (row.outcome == RowOutcome::Empty)
            continue;
        // Counts each number once per row, even if a locked row repeats it.
        for (int n : std::set<int>(row.numbers.begin(), row.numbers.end()))
            EXPECT_LE(++use[n], p.maxNumberUse) << "number " << n << " in row " << k;
        if (row.outcome != RowOutcome::Computed)
            continue;
        const TipNumbers& r = row.numbers;
        SCOPED_TRACE("row " + std::to_string(k));
        EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
        EXPECT_EQ(std::set<int>(r.begin(), r.end()).size(), 6u);
        EXPECT_GE(r[0], 1);
        EXPECT_LE(r[5], 49);
        EXPECT_EQ(row.sum, r[0] + r[1] + r[2] + r[3] + r[4] + r[5]);
        EXPECT_GE(row.sum, p.sumMin);
        EXPECT_LE(row.sum, p.sumMax);
        // The row is sorted, so three consecutive numbers would sit in adjacent positions.
        for (int i = 0; i + 2 < 6; ++i)
            EXPECT_FALSE(r[i] + 1 == r[i + 1] && r[i + 1] + 1 == r[i + 2]);
        // No number of the latest draw, complementario included.
        EXPECT_EQ(sharedWithDraw(r, d0), 0);
        EXPECT_LE(sharedWithDraw(r, d1), p.maxFromSecondLastDraw);
        EXPECT_LE(sharedWithDraw(r, d2), p.maxFromThirdLastDraw);
        // The two recent tests look back 35 and 350 days from the end date; the never-won test
        // covers the whole window.
        EXPECT_TRUE(
            literalNeverReached(draws, r, p.recentTest1Hits, true, window.end - 35, window.end, bothOn));
        EXPECT_TRUE(
            literalNeverReached(draws, r, p.recentTest2Hits, true, window.end - 350, window.end, bothOn));
        EXPECT_TRUE(literalNeverReached(draws, r, p.neverWonHits, true, window.start, window.end, bothOn));
        // Earlier rows include locked ones, so a computed row must also keep its distance from
        // them.
        for (int j = 1; j < k; ++j) {
            if (result.rows[j - 1].outcome != RowOutcome::Empty) {
                EXPECT_LE(overlap(r, result.rows[j - 1].numbers), p.maxOverlap) << "with row " << j;
            }
        }
    }
}

// The relaxed limits as a parameter change shows them, with the run counter then.
struct Relaxed {
    int polls, neverWonHits, maxFromLastDraw, maxFromSecondLastDraw;
    friend bool operator==(const Relaxed&, const Relaxed&) = default;
    // Lets gtest print a mismatch readably.
    friend std::ostream& operator<<(std::ostream& out, const Relaxed& r)
    {
        return out << "{" << r.polls << ": " << r.neverWonHits << " " << r.maxFromLastDraw << " "
                   << r.maxFromSecondLastDraw << "}";
    }
};

} // namespace

TEST(GeneratorRun, DefaultsOnTheRealHistoryMeetEveryCondition)
{
    const DrawSnapshot& draws = realHistory();
    ASSERT_FALSE(draws.empty()) << "the real history data/primitiva-history.csv is missing";
    // A fixed seed makes the rows reproducible.
    RandomSource random(20260822);
    const GeneratorRunResult result =
        runGenerator(GeneratorParams{}, draws, realWindow, bothOn, sheetWith({}), random);

    // With the default tip count and no locked row, rows 1 to 8 are computed.
    EXPECT_EQ(rowsWith(result, RowOutcome::Computed), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(result.budgetExhausted);
    EXPECT_FALSE(result.stopped);
    // The budget is runsThousands times 1000.
    EXPECT_EQ(result.budget, 50000);
    // No limit was relaxed, so the first-start conditions hold for every row.
    EXPECT_LT(result.runCounter, 30000);
    EXPECT_EQ(result.params, GeneratorParams{});
    // The shown reference draw is the latest record.
    EXPECT_EQ(result.reference[0], draws.back().values());
    // The end date after the latest draw moved to it.
    EXPECT_EQ(result.endDate, draws.back().date);
    expectDefaultConditions(result, draws, realWindow);

    // The same lucky number repeats the run exactly; another one gives other rows.
    random.setSeed(20260822);
    const GeneratorRunResult again =
        runGenerator(GeneratorParams{}, draws, realWindow, bothOn, sheetWith({}), random);
    EXPECT_EQ(again.rows, result.rows);
    EXPECT_EQ(again.runCounter, result.runCounter);
    random.setSeed(20260823);
    EXPECT_NE(runGenerator(GeneratorParams{}, draws, realWindow, bothOn, sheetWith({}), random).rows,
              result.rows);
}

TEST(GeneratorRun, TipCountAndLockedRowsDecideWhichRowsAreComputed)
{
    const DrawSnapshot& draws = realHistory();
    ASSERT_FALSE(draws.empty()) << "the real history data/primitiva-history.csv is missing";
    // Unsorted on purpose: a locked row keeps its field order, and its sum 44+3+17+9+28+36 = 137.
    const std::array<std::string, 6> locked = {"44", "3", "17", "9", "28", "36"};
    struct Case {
        const char* name;
        int tipCount;
        std::vector<int> lockedRows;
        std::vector<int> computed;
    };
    // A locked row inside the tip count takes one of its slots, so row 2 locked with tip count 3
    // leaves rows 1 and 3. A locked row beyond the count takes no slot, and a single locked row
    // with tip count 1 leaves nothing to compute.
    const Case cases[] = {
        {"tip count 3", 3, {}, {1, 2, 3}},
        {"row 5 locked beyond the tip count", 3, {5}, {1, 2, 3}},
        {"row 2 locked within the tip count", 3, {2}, {1, 3}},
        {"row 1 locked, tip count 1", 1, {1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SheetInput sheet = sheetWith({});
        for (int k : c.lockedRows)
            sheet[k - 1] = {locked, true};
        GeneratorParams p;
        p.tipCount = c.tipCount;
        RandomSource random(99);
        const GeneratorRunResult result = runGenerator(p, draws, realWindow, bothOn, sheet, random);

        EXPECT_EQ(rowsWith(result, RowOutcome::Computed), c.computed);
        EXPECT_EQ(rowsWith(result, RowOutcome::Locked), c.lockedRows);
        for (int k : c.lockedRows) {
            EXPECT_EQ(result.rows[k - 1].numbers, (TipNumbers{44, 3, 17, 9, 28, 36}));
            EXPECT_EQ(result.rows[k - 1].sum, 137);
        }
        // Empty rows carry zeroed numbers and sum, not leftovers.
        for (int k : rowsWith(result, RowOutcome::Empty)) {
            EXPECT_EQ(result.rows[k - 1].numbers, TipNumbers{});
            EXPECT_EQ(result.rows[k - 1].sum, 0);
        }
        expectDefaultConditions(result, draws, realWindow);
    }
}

TEST(GeneratorRun, LockedRowKeepsLaterRowsAwayFromItsNumbers)
{
    const DrawSnapshot& draws = realHistory();
    ASSERT_FALSE(draws.empty()) << "the real history data/primitiva-history.csv is missing";
    GeneratorParams p;
    p.tipCount = 3;
    // Zero overlap makes rows 2 and 3 avoid the locked numbers 1 to 6 and each other.
    p.maxOverlap = 0;
    RandomSource random(7);
    const GeneratorRunResult result =
        runGenerator(p, draws, realWindow, bothOn, sheetWith({{1, {"6", "5", "4", "3", "2", "1"}}}), random);
    EXPECT_EQ(result.rows[0].numbers, (TipNumbers{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(rowsWith(result, RowOutcome::Computed), (std::vector<int>{2, 3}));
    for (int k : {2, 3})
        for (int n : result.rows[k - 1].numbers)
            EXPECT_GT(n, 6) << "row " << k;
    EXPECT_EQ(overlap(result.rows[1].numbers, result.rows[2].numbers), 0);
}

TEST(GeneratorRun, UnreadableLockedRowStopsTheRunBeforeAnything)
{
    // An empty field, a value above 49 and a non-number; each must be rejected.
    const std::array<std::string, 6> bad[] = {
        {"1", "2", "", "4", "5", "6"}, {"1", "2", "3", "4", "5", "50"}, {"1", "2", "3", "4", "5", "x"}};
    for (const auto& fields : bad) {
        RandomSource random(5);
        GeneratorRunCallbacks callbacks;
        int calls = 0;
        // Every callback bumps one counter; the comma operator still makes poll return false.
        callbacks.poll = [&] { return ++calls, false; };
        callbacks.rowHandled = [&](int, const GeneratedRow&) { ++calls; };
        callbacks.poolStep = [&](const PoolStepReport&) { ++calls; };
        try {
            runGenerator(GeneratorParams{}, smallHistory(), smallWindow, bothOn, sheetWith({{4, fields}}),
                         random, callbacks);
            ADD_FAILURE() << "no error for " << fields[2] << " " << fields[5];
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find("Row 4"), std::string::npos) << e.what();
        }
        // The row check runs before any callback and before the random source is used, so its seed
        // is still the starting one.
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(random.seed(), 5u);
    }
}

TEST(GeneratorRun, BudgetUsedUpLeavesEveryUnlockedRowEmpty)
{
    // Only 44..49 sums to 279, and it is a run of six.
    GeneratorParams p;
    // 1000 tries.
    p.runsThousands = 1;
    // The only sum-279 row is 44..49; the default no-triples rule rejects it, so no try can
    // succeed.
    p.sumMin = p.sumMax = 279;
    p.tipCount = 12;
    RandomSource random(1);
    const GeneratorRunResult result = runGenerator(
        p, smallHistory(), smallWindow, bothOn, sheetWith({{7, {"1", "9", "17", "25", "33", "41"}}}), random);
    EXPECT_EQ(rowsWith(result, RowOutcome::Computed), std::vector<int>{});
    EXPECT_EQ(rowsWith(result, RowOutcome::Locked), std::vector<int>{7});
    // The counter stops exactly at the budget.
    EXPECT_EQ(result.runCounter, 1000);
    EXPECT_EQ(result.budget, 1000);
    EXPECT_TRUE(result.budgetExhausted);
    EXPECT_FALSE(result.stopped);
}

TEST(GeneratorRun, SheetAfterTheRunHoldsTheComputedRowsTheLockedRowAndEmptyFields)
{
    GeneratorParams p;
    p.tipCount = 2;
    RandomSource random(5);
    const GeneratorRunResult result = runGenerator(
        p, smallHistory(), smallWindow, bothOn, sheetWith({{3, {"44", "3", "17", "9", "28", "36"}}}), random);
    ASSERT_EQ(rowsWith(result, RowOutcome::Computed), (std::vector<int>{1, 2}));

    // Computed rows become the decimal text of each number.
    const TipSheet sheet = generatedSheet(result);
    for (int k = 1; k <= 2; ++k) {
        TipRow expected;
        for (int i = 0; i < kRowFields; ++i)
            expected[i] = std::to_string(result.rows[k - 1].numbers[i]);
        EXPECT_EQ(sheet[k - 1], expected) << "row " << k;
    }
    // The locked row as its fields stood, not sorted; the rows left empty have empty fields, not 0.
    EXPECT_EQ(sheet[2], (TipRow{"44", "3", "17", "9", "28", "36"}));
    for (int k = 4; k <= kTipRows; ++k)
        EXPECT_EQ(sheet[k - 1], TipRow{}) << "row " << k;
    // The window writes each row as it comes with the same fields.
    for (int k = 1; k <= kTipRows; ++k)
        EXPECT_EQ(generatedRowFields(result.rows[k - 1]), sheet[k - 1]) << "row " << k;
}

TEST(GeneratorRun, RowAcceptedOnTheTryThatUsesUpTheBudgetIsEmptied)
{
    // Row 2 must be the six numbers row 1 left of twelve; with lucky number 791 it is found
    // on try 1000 of the run.
    GeneratorParams p = allFiltersOff();
    p.tipCount = 2;
    p.showList = true;
    p.limitMaxOverlap = true;
    p.maxOverlap = 0;
    GeneratorRunCallbacks callbacks;
    // Twelve odd numbers with zero overlap: row 2 can only be the six that row 1 left.
    callbacks.listWindow = rechnen(odd(23));

    p.runsThousands = 2;
    RandomSource random(791);
    // A 2000-try budget shows the unconstrained run: row 2 is found on try 1000.
    const GeneratorRunResult roomy =
        runGenerator(p, smallHistory(), smallWindow, bothOn, sheetWith({}), random, callbacks);
    ASSERT_EQ(roomy.runCounter, 1000);
    ASSERT_EQ(rowsWith(roomy, RowOutcome::Computed), (std::vector<int>{1, 2}));

    p.runsThousands = 1;
    random.setSeed(791);
    // The same seed with a 1000-try budget repeats row 1 exactly, but the row found on the last
    // allowed try is discarded.
    const GeneratorRunResult tight =
        runGenerator(p, smallHistory(), smallWindow, bothOn, sheetWith({}), random, callbacks);
    EXPECT_EQ(tight.runCounter, 1000);
    EXPECT_EQ(tight.rows[0], roomy.rows[0]);
    EXPECT_EQ(tight.rows[1], GeneratedRow{});
    EXPECT_TRUE(tight.budgetExhausted);
}

TEST(GeneratorRun, ForcedPairIsSwitchedOffAtHalfTheBudgetAndBackAtTheEnd)
{
    // A pool of odd numbers never holds two consecutive ones.
    GeneratorParams p = allFiltersOff();
    p.forcePair = true;
    p.runsThousands = 1;
    p.tipCount = 1;
    p.showList = true;
    int polls = 0;
    // Pairs of poll count and forcePair, one pair per parameter change.
    std::vector<std::pair<int, bool>> changes;
    GeneratorRunCallbacks callbacks;
    callbacks.listWindow = rechnen(odd(49));
    callbacks.poll = [&] { return ++polls, false; };
    callbacks.parametersChanged = [&](const GeneratorParams& now) {
        changes.emplace_back(polls, now.forcePair);
    };
    RandomSource random(3);
    const GeneratorRunResult result =
        runGenerator(p, smallHistory(), smallWindow, bothOn, sheetWith({}), random, callbacks);

    // Try 500 is the first without the forced pair, and it is accepted.
    EXPECT_EQ(result.runCounter, 500);
    EXPECT_EQ(rowsWith(result, RowOutcome::Computed), std::vector<int>{1});
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{500, false}, {500, true}}));
    EXPECT_TRUE(result.params.forcePair);
    EXPECT_FALSE(result.budgetExhausted);
}

// Rows 1 and 2 take six numbers each of a pool of twelve with no overlap allowed, so row 3
// can never be completed and the run goes to the end of its budget.
TEST(GeneratorRun, LimitsRelaxFromRowThreeAtTheirCounterValues)
{
    struct Case {
        const char* name;
        int thousands;
        std::vector<int> pool;
        std::vector<Relaxed> expected;
        std::vector<int> computed;
    };
    // With 50 thousand tries, limits loosen at 30000, 40000 and 45000, with never-won hits raised
    // to 6 at the first stage, and return to 5, 0, 1 at the end. With 20 thousand, the stages fall
    // at 10000 and 15000 and never-won stays at 5. No stage occurs with 5 thousand, or when the
    // budget runs out in row 2 because the six-number pool odd(11) cannot fill a second row.
    const Case cases[] = {
        {"budget 50 thousand",
         50,
         odd(23),
         {{30000, 6, 0, 1}, {40000, 6, 1, 2}, {45000, 6, 2, 3}, {50000, 5, 0, 1}},
         {1, 2}},
        {"budget 20 thousand: no never-won stage",
         20,
         odd(23),
         {{10000, 5, 1, 2}, {15000, 5, 2, 3}, {20000, 5, 0, 1}},
         {1, 2}},
        {"budget 5 thousand: no stage", 5, odd(23), {}, {1, 2}},
        {"budget used up in row 2: no stage", 20, odd(11), {}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorParams p = allFiltersOff();
        p.runsThousands = c.thousands;
        p.tipCount = 12;
        p.showList = true;
        p.limitMaxOverlap = true;
        p.maxOverlap = 0;
        int polls = 0;
        std::vector<Relaxed> changes;
        GeneratorRunCallbacks callbacks;
        callbacks.listWindow = rechnen(c.pool);
        callbacks.poll = [&] { return ++polls, false; };
        callbacks.parametersChanged = [&](const GeneratorParams& now) {
            changes.push_back({polls, now.neverWonHits, now.maxFromLastDraw, now.maxFromSecondLastDraw});
        };
        RandomSource random(11);
        const GeneratorRunResult result =
            runGenerator(p, smallHistory(), smallWindow, bothOn, sheetWith({}), random, callbacks);

        ASSERT_EQ(rowsWith(result, RowOutcome::Computed), c.computed);
        EXPECT_EQ(changes, c.expected);
        EXPECT_TRUE(result.budgetExhausted);
        EXPECT_EQ(result.runCounter, c.thousands * 1000);
        // The final parameters are the clamped input, so every relaxed limit has been restored.
        EXPECT_EQ(result.params, clampedToRanges(p));
    }
}

TEST(GeneratorRun, StopRequestDuringRowTwoEndsTheRun)
{
    // No number may stand in two rows: row 1 is accepted at once, row 2 never.
    GeneratorParams p = allFiltersOff();
    p.limitNumberUse = true;
    p.maxNumberUse = 0;
    p.tipCount = 5;
    int rowsHandled = 0, pollsInRow2 = 0, pollsAfterStop = 0, drawn = 0;
    GeneratorRunCallbacks callbacks;
    callbacks.rowHandled = [&](int, const GeneratedRow&) { ++rowsHandled; };
    callbacks.candidateDrawn = [&](const CandidateReport&) { ++drawn; };
    // Polls during row 1 return false. From the first handled row on, the tenth poll requests the
    // stop, and any later poll is counted as an error.
    callbacks.poll = [&] {
        if (rowsHandled == 0)
            return false;
        if (pollsInRow2 >= 10)
            ++pollsAfterStop;
        return ++pollsInRow2 >= 10;
    };
    RandomSource random(8);
    const GeneratorRunResult result =
        runGenerator(p, smallHistory(), smallWindow, bothOn, sheetWith({}), random, callbacks);

    EXPECT_EQ(rowsWith(result, RowOutcome::Computed), std::vector<int>{1});
    EXPECT_TRUE(result.stopped);
    EXPECT_FALSE(result.budgetExhausted);
    // The try during which the stop arrived still counts; none follows it.
    EXPECT_EQ(result.runCounter, 1 + 10);
    // Each try reports exactly one drawn candidate.
    EXPECT_EQ(drawn, result.runCounter);
    EXPECT_EQ(pollsAfterStop, 0);
    // Even after the stop, rowHandled reports each of the twelve sheet rows once.
    EXPECT_EQ(rowsHandled, 12);
}

TEST(GeneratorRun, CancelledListWindowComputesNoRow)
{
    GeneratorParams p;
    p.showList = true;
    int calls = 0;
    GeneratorRunCallbacks callbacks;
    // The window's Cancel answer ends the run before any try.
    callbacks.listWindow = [](const NumberPool&) { return ListWindowAnswer{ListWindowEnd::Cancel, {}}; };
    callbacks.poll = [&] { return ++calls, false; };
    callbacks.rowHandled = [&](int, const GeneratedRow&) { ++calls; };
    RandomSource random(2);
    const GeneratorRunResult result =
        runGenerator(p, smallHistory(), smallWindow, bothOn,
                     sheetWith({{3, {"1", "9", "17", "25", "33", "41"}}}), random, callbacks);
    // The locked row is still reported as locked, although nothing was computed and no callback
    // fired.
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(rowsWith(result, RowOutcome::Locked), std::vector<int>{3});
    EXPECT_EQ(rowsWith(result, RowOutcome::Computed), std::vector<int>{});
    EXPECT_EQ(result.runCounter, 0);
    EXPECT_EQ(calls, 0);
}

TEST(GeneratorRun, PoolThatCannotCompleteARowIsAnError)
{
    // Preferring only preferred numbers with every preference off leaves a pool of zero distinct
    // numbers.
    GeneratorParams nothingPreferred = allFiltersOff();
    nothingPreferred.preferredOnly = true;
    GeneratorParams fiveNumbers = allFiltersOff();
    fiveNumbers.showList = true;
    GeneratorRunCallbacks five;
    five.listWindow = rechnen({1, 2, 3, 4, 5});

    RandomSource random(4);
    int polls = 0;
    five.poll = [&] { return ++polls, false; };
    // Returns the pool size carried by PoolTooSmall, or -1 when no such error was thrown.
    const auto distinctNumbersReported = [&](const GeneratorParams& p,
                                             const GeneratorRunCallbacks& callbacks) {
        try {
            runGenerator(p, smallHistory(), smallWindow, bothOn, sheetWith({}), random, callbacks);
        } catch (const PoolTooSmall& e) {
            return e.distinctNumbers();
        }
        return -1;
    };
    EXPECT_EQ(distinctNumbersReported(nothingPreferred, {}), 0);
    EXPECT_EQ(distinctNumbersReported(fiveNumbers, five), 5);
    // The run ended before its candidate loop.
    EXPECT_EQ(polls, 0);
    EXPECT_EQ(random.seed(), 4u);
    // Still an error of the program, for callers that show its own text.
    EXPECT_THROW(runGenerator(fiveNumbers, smallHistory(), smallWindow, bothOn, sheetWith({}), random, five),
                 Error);

    // Nothing to compute: every row locked.
    SheetInput allLocked;
    for (auto& row : allLocked)
        row = {{"1", "2", "3", "4", "5", "6"}, true};
    const GeneratorRunResult result =
        runGenerator(nothingPreferred, smallHistory(), smallWindow, bothOn, allLocked, random);
    EXPECT_EQ(rowsWith(result, RowOutcome::Locked).size(), 12u);
    EXPECT_EQ(result.runCounter, 0);
}

// The pool is the six numbers of the latest draw (9 January), so every candidate is that
// draw; the never-won test at 6 hits rejects it exactly when the history reaches 9 January.
TEST(GeneratorRun, EndDateMovesToTheDrawShownForIt)
{
    struct Case {
        const char* name;
        CivilDate end;
        CivilDate runEnd;
        int drawsTaken;
        bool computed;
    };
    // An end date is moved to the first draw on or after it, or to the latest draw if it lies
    // beyond all draws. Ending on 3 January shows the 4 January draw, so the history holds two
    // draws, misses the pool draw, and the row is accepted.
    const Case cases[] = {
        {"end between two draws: the later one", {2020, 1, 5}, {2020, 1, 9}, 3, false},
        {"end on the latest draw", {2020, 1, 9}, {2020, 1, 9}, 3, false},
        {"end after the latest draw: the latest", {2020, 2, 1}, {2020, 1, 9}, 3, false},
        {"end before the latest draw: the history stops at the shown draw",
         {2020, 1, 3},
         {2020, 1, 4},
         2,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorParams p = allFiltersOff();
        p.preferFrequent = true;
        p.neverWonOn = true;
        p.neverWonHits = 6;
        p.showList = true;
        p.runsThousands = 1;
        p.tipCount = 1;
        std::vector<int> drawsTaken;
        GeneratorRunCallbacks callbacks;
        callbacks.listWindow = rechnen({5, 12, 19, 33, 41, 47});
        // Each pool step reports how many draws its statistic took; two steps are expected.
        callbacks.poolStep = [&](const PoolStepReport& r) { drawsTaken.push_back(r.statistic->drawsTaken); };
        RandomSource random(6);
        const DateWindow window{smallWindow.start, double(dayNumber(c.end))};
        const GeneratorRunResult result =
            runGenerator(p, smallHistory(), window, bothOn, sheetWith({}), random, callbacks);

        EXPECT_EQ(isoDate(result.endDate), isoDate(dayNumber(c.runEnd)));
        EXPECT_EQ(drawsTaken, (std::vector<int>{c.drawsTaken, c.drawsTaken}));
        EXPECT_EQ(result.rows[0].outcome, c.computed ? RowOutcome::Computed : RowOutcome::Empty);
        EXPECT_EQ(result.budgetExhausted, !c.computed);
        // Index 1 is the 4 January draw and index 2 the 9 January draw.
        EXPECT_EQ(result.reference[0], smallHistory()[c.computed ? 1 : 2].values());
    }

    // Without a draw to show, the end date stays as given.
    RandomSource random(6);
    // An empty history leaves the end date as given; with every filter off, row 1 is still
    // computed.
    const GeneratorRunResult none =
        runGenerator(allFiltersOff(), DrawSnapshot{}, smallWindow, bothOn, sheetWith({}), random);
    EXPECT_EQ(none.endDate, smallWindow.end);
    EXPECT_EQ(none.rows[0].outcome, RowOutcome::Computed);
}

TEST(GeneratorRun, ReferenceDrawsAreTheShownDrawAndTwoStepsBack)
{
    // First numbers 1..5 tell the draws apart: Thursday, Saturday, Thursday, Saturday, Thursday.
    const DrawSnapshot draws = {
        draw(2020, 1, 2, {1, 11, 21, 31, 41, 48}), draw(2020, 1, 4, {2, 12, 22, 32, 42, 48}),
        draw(2020, 1, 9, {3, 13, 23, 33, 43, 48}), draw(2020, 1, 11, {4, 14, 24, 34, 44, 48}),
        draw(2020, 1, 16, {5, 15, 25, 35, 45, 48})};
    struct Case {
        const char* name;
        DrawSnapshot draws;
        CivilDate end;
        WeekdaySwitches switches;
        std::array<int, 3> expected;
    };
    // In every case, slot 0 holds the shown draw. With the second switch off, the steps from the
    // 16 January draw skip the Thursday record 3 and land on 4, then 2. From record 2, stepping
    // back stays on it, and an empty history gives zeros.
    const Case cases[] = {
        {"end on the latest draw", draws, {2020, 1, 16}, bothOn, {5, 4, 3}},
        {"end between two draws", draws, {2020, 1, 10}, bothOn, {4, 3, 2}},
        {"end after the latest draw", draws, {2020, 2, 1}, bothOn, {5, 4, 3}},
        {"Thursday draws skipped by the steps", draws, {2020, 1, 16}, {true, false}, {5, 4, 2}},
        {"stepping back stops at the second record", draws, {2020, 1, 4}, bothOn, {2, 2, 2}},
        {"no draw", {}, {2020, 1, 16}, bothOn, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Index 1 of each reference holds the draw's first number, which is the 1 to 5 that tells
        // the draws apart.
        const ReferenceDraws reference = referenceDraws(c.draws, dayNumber(c.end), c.switches);
        EXPECT_EQ((std::array<int, 3>{reference[0][1], reference[1][1], reference[2][1]}), c.expected)
            << c.name;
    }
}

TEST(GeneratorRun, CandidateHintText)
{
    const TipNumbers row = {3, 9, 17, 28, 36, 44};
    // The spaces before "QS:" depend on the row number: two for rows 1 and 12, three for rows 2
    // and 4, four for row 3.
    EXPECT_EQ(candidateHintText(1, row, 137, "Tipp"), "1.Tipp:  3 9  17  28  36  44  QS: 137");
    EXPECT_EQ(candidateHintText(2, row, 137, "Tipp"), "2.Tipp:  3 9  17  28  36  44   QS: 137");
    EXPECT_EQ(candidateHintText(3, row, 137, "Tipp"), "3.Tipp:  3 9  17  28  36  44    QS: 137");
    EXPECT_EQ(candidateHintText(4, row, 137, "Tipp"), "4.Tipp:  3 9  17  28  36  44   QS: 137");
    EXPECT_EQ(candidateHintText(12, row, 137, "Tipp"), "12.Tipp:  3 9  17  28  36  44  QS: 137");
}
