/*
 * Checks testCandidate, which accepts a candidate tip row or returns the first step that rejects
 * it. Each case starts from allFiltersOff and switches filters on through its set function. It
 * then builds HistoryMasks and historyTests over the fixed history between S and E and compares
 * the returned CandidateStep. The tables cover the sheet-wide limits against rows already handled,
 * consecutive numbers and the row sum, and the numbers of the last three reference draws. They
 * also cover even, odd and prime counts, the history windows and the order in which the steps run;
 * primeCount is checked on its own.
 */
#include "generator/candidatetest.h"
#include "generatortestsupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

using namespace primitiva;
using namespace primitiva::test;

namespace {

constexpr WeekdaySwitches bothOn{true, true};

// End date E, a Saturday; the history tests count days back from it.
const double E = dayNumber(2020, 6, 27);
// Start of the date window; the history puts one draw exactly on S and one after E to show that
// neither is taken.
const double S = dayNumber(2019, 1, 5);

// Dates are day numbers, so E - days is the date that many days before E; fields not set keep
// DrawRecord's defaults.
DrawRecord daysBefore(int days, std::array<std::uint8_t, 6> numbers, std::uint8_t complementario)
{
    DrawRecord r;
    r.date = E - days;
    r.numbers = numbers;
    r.complementario = complementario;
    return r;
}

// A history around the windows' edges.
const DrawSnapshot& history()
{
    // Built once on first use; the reference returned below stays valid because the snapshot is a
    // function-local static.
    static const DrawSnapshot draws = [] {
        // With draws 3.5 days apart, 10 draws reach 35 days back and 11 draws reach 38.5. So a
        // draw 35 days back is outside 10 draws and 34 is inside, while 38 is inside 11 draws and
        // 39 is outside.
        DrawSnapshot d = {
            draw(2019, 1, 5, {14, 15, 16, 17, 18, 19}, 1),   // exactly on S: never taken
            draw(2019, 1, 10, {40, 41, 42, 43, 44, 45}, 46), // in the date window
            daysBefore(39, {1, 2, 3, 34, 35, 36}, 37),       // outside 11 draws (38.5 days)
            daysBefore(38, {20, 21, 22, 23, 24, 25}, 26),    // inside 11 draws, outside 10
            daysBefore(35, {20, 21, 22, 30, 31, 32}, 33),    // exactly 10 draws (35 days) back: outside
            daysBefore(34, {1, 2, 3, 10, 11, 12}, 13),       // inside 10 draws
            draw(2020, 6, 28, {24, 25, 26, 27, 28, 29}, 30), // after E
        };
        return d;
    }();
    return draws;
}

// The last three draws D0, D1 and D2 in that order; after the leading 0 come the six numbers, then
// the complementario, as listed above the last-three-draws test.
const ReferenceDraws reference = {
    DrawValues{0, 5, 12, 19, 33, 41, 47, 22, 6},
    DrawValues{0, 3, 8, 15, 27, 36, 44, 9, 1},
    DrawValues{0, 2, 14, 25, 30, 38, 49, 11, 0},
};

using Rows = std::vector<TipNumbers>;

// handled holds the rows already on the sheet; when it is left empty the candidate is the first
// row, and no sheet-wide step applies.
struct Case {
    const char* name;
    std::function<void(GeneratorParams&)> set;
    TipNumbers candidate;
    CandidateStep expected;
    Rows handled = {};
};

void check(const Case& c)
{
    // Starting from allFiltersOff means only the filters that set switches on can reject the
    // candidate.
    GeneratorParams p = allFiltersOff();
    c.set(p);
    const HistoryMasks masks(history());
    const HistoryTests tests = historyTests(masks, {S, E}, bothOn, p);
    // testCandidate takes the row sum as its own argument, so it is computed here from the
    // candidate, e.g. 10 + 20 + 25 + 30 + 31 + 34 = 150.
    const int sum = std::accumulate(c.candidate.begin(), c.candidate.end(), 0);
    // The case name goes into the failure message to tell apart the cases of one table.
    EXPECT_EQ(testCandidate(c.candidate, sum, p, c.handled, reference, tests), c.expected) << c.name;
}

// One handled row 1..6, giving the overlap and number-use limits something to compare against.
const Rows lowRow = {{1, 2, 3, 4, 5, 6}};

} // namespace

TEST(CandidateTest, SheetWideConditions)
{
    // Each limit needs its switch as well as its value: the box-off cases set only the value, and
    // they are accepted.
    const auto maxOverlap = [](int n) {
        return [n](GeneratorParams& p) {
            p.limitMaxOverlap = true;
            p.maxOverlap = n;
        };
    };
    const auto minOverlap = [](GeneratorParams& p) {
        p.limitMinOverlap = true;
        p.minOverlap = 1;
    };
    const auto numberUse = [](int n) {
        return [n](GeneratorParams& p) {
            p.limitNumberUse = true;
            p.maxNumberUse = n;
        };
    };
    // Overlap counts shared numbers: {1, 2, 3, 20, 30, 40} shares three with 1..6 and fails a
    // limit of 2. Number use counts the rows holding a number, the candidate included, so 7 in two
    // handled rows plus the candidate makes 3 > 2. A row holding 7 twice counts once, and the
    // all-zero row shares nothing with any candidate.
    const Case cases[] = {
        {"three shared, two allowed",
         maxOverlap(2),
         {1, 2, 3, 20, 30, 40},
         CandidateStep::MaxOverlap,
         lowRow},
        {"two shared, two allowed", maxOverlap(2), {1, 2, 20, 30, 40, 45}, CandidateStep::Accepted, lowRow},
        {"locked 1-6 with no overlap allowed",
         maxOverlap(0),
         {6, 20, 30, 40, 45, 48},
         CandidateStep::MaxOverlap,
         lowRow},
        {"max overlap box off",
         [](auto& p) { p.maxOverlap = 0; },
         {1, 2, 3, 4, 5, 6},
         CandidateStep::Accepted,
         lowRow},
        {"nothing shared with the second row",
         minOverlap,
         {1, 13, 20, 30, 40, 45},
         CandidateStep::MinOverlap,
         {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}},
        {"something shared with every row",
         minOverlap,
         {1, 7, 20, 30, 40, 45},
         CandidateStep::Accepted,
         {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}},
        {"empty handled row shares nothing",
         minOverlap,
         {1, 7, 20, 30, 40, 45},
         CandidateStep::MinOverlap,
         {{1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0}}},
        {"7 would stand in three rows",
         numberUse(2),
         {7, 20, 30, 40, 45, 48},
         CandidateStep::NumberUse,
         {{7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 7}}},
        {"7 in two rows, candidate without it",
         numberUse(2),
         {20, 30, 40, 45, 48, 49},
         CandidateStep::Accepted,
         {{7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 7}}},
        {"handled rows alone overuse 7",
         numberUse(1),
         {20, 30, 40, 45, 48, 49},
         CandidateStep::NumberUse,
         {{7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 7}}},
        {"a row holding 7 twice uses it once",
         numberUse(1),
         {20, 30, 40, 45, 48, 49},
         CandidateStep::Accepted,
         {{7, 7, 9, 10, 11, 12}}},
        {"no number may be used at all",
         numberUse(0),
         {20, 30, 40, 45, 48, 49},
         CandidateStep::NumberUse,
         lowRow},
        {"first row: no sheet-wide step", numberUse(0), {20, 30, 40, 45, 48, 49}, CandidateStep::Accepted},
    };
    for (const auto& c : cases)
        check(c);
}

TEST(CandidateTest, ConsecutiveNumbersAndRowSum)
{
    // forcePair asks for at least one pair of consecutive numbers, and noTriples forbids any run
    // of three or more; with both set, {1, 2, 4, 10, 20, 30} passes while 1, 2, 3 fails.
    const auto forcePair = [](GeneratorParams& p) { p.forcePair = true; };
    const auto noTriples = [](GeneratorParams& p) { p.noTriples = true; };
    const auto both = [](GeneratorParams& p) { p.forcePair = p.noTriples = true; };
    const auto sum150 = [](GeneratorParams& p) { p.sumMin = p.sumMax = 150; };
    // Sum bounds are inclusive: at 150..150 only the sum 150 passes. For 1..6 with sumMin 50 and
    // runs forbidden, the run step rejects it before its sum of 21 is looked at.
    const Case cases[] = {
        {"no pair", forcePair, {1, 3, 5, 7, 9, 11}, CandidateStep::ForcedPair},
        {"a pair at the end", forcePair, {1, 3, 5, 7, 10, 11}, CandidateStep::Accepted},
        {"run of three", noTriples, {1, 2, 3, 10, 20, 30}, CandidateStep::NoTriples},
        {"run of four at the end", noTriples, {1, 20, 30, 31, 32, 33}, CandidateStep::NoTriples},
        {"pairs but no run of three", noTriples, {1, 2, 4, 5, 7, 8}, CandidateStep::Accepted},
        {"pair and no triple wanted: pair only", both, {1, 2, 4, 10, 20, 30}, CandidateStep::Accepted},
        {"pair and no triple wanted: triple", both, {1, 2, 3, 10, 20, 30}, CandidateStep::NoTriples},
        {"pair and no triple wanted: no pair", both, {1, 3, 5, 10, 20, 30}, CandidateStep::ForcedPair},
        {"1-6 with runs forbidden",
         [](auto& p) {
             p.noTriples = true;
             p.sumMin = 50;
         },
         {1, 2, 3, 4, 5, 6},
         CandidateStep::NoTriples},
        {"1-6 with runs allowed: sum 21",
         [](auto& p) { p.sumMin = 50; },
         {1, 2, 3, 4, 5, 6},
         CandidateStep::RowSum},
        {"sum 150 of 150..150", sum150, {10, 20, 25, 30, 31, 34}, CandidateStep::Accepted},
        {"sum 149 of 150..150", sum150, {10, 20, 25, 30, 31, 33}, CandidateStep::RowSum},
        {"sum 151 of 150..150", sum150, {10, 20, 25, 30, 31, 35}, CandidateStep::RowSum},
        {"sum 250 of 50..250",
         [](auto& p) { p.sumMax = 250; },
         {35, 38, 40, 44, 46, 47},
         CandidateStep::Accepted},
        {"sum 251 of 50..250",
         [](auto& p) { p.sumMax = 250; },
         {35, 38, 40, 45, 46, 47},
         CandidateStep::RowSum},
    };
    for (const auto& c : cases)
        check(c);
}

// D0 5 12 19 33 41 47 + 22, D1 3 8 15 27 36 44 + 9, D2 2 14 25 30 38 49 + 11.
TEST(CandidateTest, NumbersOfTheLastThreeDraws)
{
    // With countComplementario the draw's complementario counts as a hit: {5, 22, ...} holds one
    // D0 number plus D0's complementario 22, two hits against a limit of 1.
    const auto last = [](int n, bool withComplementario = true) {
        return [=](GeneratorParams& p) {
            p.limitLastDraw = true;
            p.maxFromLastDraw = n;
            p.countComplementario = withComplementario;
        };
    };
    const auto secondLast = [](bool withComplementario) {
        return [=](GeneratorParams& p) {
            p.limitSecondLastDraw = true;
            p.maxFromSecondLastDraw = 1;
            p.countComplementario = withComplementario;
        };
    };
    // Sets no countComplementario; its candidates hold no 11, D2's complementario, so the flag
    // cannot change their result.
    const auto thirdLast = [](GeneratorParams& p) {
        p.limitThirdLastDraw = true;
        p.maxFromThirdLastDraw = 2;
    };
    // A limit of 0 is not checked in this step: the full D0 row 5 12 19 33 41 47 is accepted.
    const Case cases[] = {
        {"two of D0, one allowed", last(1), {5, 12, 20, 30, 40, 45}, CandidateStep::LastDraw},
        {"one of D0, one allowed", last(1), {5, 20, 30, 40, 44, 45}, CandidateStep::Accepted},
        {"D0 number and complementario counted", last(1), {5, 22, 30, 40, 44, 45}, CandidateStep::LastDraw},
        {"D0 complementario not counted", last(1, false), {5, 22, 30, 40, 44, 45}, CandidateStep::Accepted},
        {"limit 0 is left to the pool", last(0), {5, 12, 19, 33, 41, 47}, CandidateStep::Accepted},
        {"box off", [](auto& p) { p.maxFromLastDraw = 1; }, {5, 12, 19, 33, 41, 47}, CandidateStep::Accepted},
        {"D1 number and complementario counted",
         secondLast(true),
         {3, 9, 20, 30, 40, 45},
         CandidateStep::SecondLastDraw},
        {"D1 complementario not counted", secondLast(false), {3, 9, 20, 30, 40, 45}, CandidateStep::Accepted},
        {"three of D2, two allowed", thirdLast, {2, 14, 25, 31, 40, 45}, CandidateStep::ThirdLastDraw},
        {"two of D2, two allowed", thirdLast, {2, 14, 26, 31, 40, 45}, CandidateStep::Accepted},
    };
    for (const auto& c : cases)
        check(c);
}

TEST(CandidateTest, EvenOddAndPrimeCounts)
{
    const auto even = [](GeneratorParams& p) {
        p.minEvenOn = true;
        p.minEven = 3;
    };
    const auto odd = [](GeneratorParams& p) {
        p.minOddOn = true;
        p.minOdd = 4;
    };
    const auto primes = [](GeneratorParams& p) {
        p.minPrimesOn = true;
        p.minPrimes = 2;
    };
    // Even, odd and prime limits are minimums: {1, 2, 3, 4, 5, 7} has two even numbers against 3,
    // and 47 is the only prime of {1, 4, 6, 8, 9, 47}, one short of 2.
    const Case cases[] = {
        {"two even of three", even, {1, 2, 3, 4, 5, 7}, CandidateStep::Even},
        {"three even of three", even, {1, 2, 3, 4, 6, 7}, CandidateStep::Accepted},
        {"even box off", [](auto& p) { p.minEven = 6; }, {1, 3, 5, 7, 9, 11}, CandidateStep::Accepted},
        {"three odd of four", odd, {1, 2, 3, 4, 5, 6}, CandidateStep::Odd},
        {"four odd of four", odd, {1, 2, 3, 5, 7, 8}, CandidateStep::Accepted},
        {"no prime of two", primes, {1, 4, 6, 8, 9, 10}, CandidateStep::Primes},
        {"one prime (47) of two", primes, {1, 4, 6, 8, 9, 47}, CandidateStep::Primes},
        {"two primes of two", primes, {2, 3, 6, 8, 9, 49}, CandidateStep::Accepted},
    };
    for (const auto& c : cases)
        check(c);
}

TEST(CandidateTest, HistoryTestsReadTheirWindows)
{
    const auto recent1 = [](int draws, int hits) {
        return [=](GeneratorParams& p) {
            p.recentTest1On = true;
            p.recentTest1Draws = draws;
            p.recentTest1Hits = hits;
        };
    };
    const auto recent2 = [](int draws, int hits) {
        return [=](GeneratorParams& p) {
            p.recentTest2On = true;
            p.recentTest2Draws = draws;
            p.recentTest2Hits = hits;
        };
    };
    const auto neverWon = [](int hits, bool withComplementario) {
        return [=](GeneratorParams& p) {
            p.neverWonOn = true;
            p.neverWonHits = hits;
            p.countComplementario = withComplementario;
        };
    };
    // A history test rejects once the hits reach its limit. The draw 34 days back shares 1, 2, 3
    // with {1, 2, 3, 20, 40, 48}, three hits at a limit of 3, and 1, 2 plus its complementario 13
    // also make three. The draws on S and after E would each give six hits, yet neither is taken.
    const Case cases[] = {
        {"three hits 34 days back", recent1(10, 3), {1, 2, 3, 20, 40, 48}, CandidateStep::RecentTest1},
        {"two hits plus complementario", recent1(10, 3), {1, 2, 13, 20, 40, 48}, CandidateStep::RecentTest1},
        {"complementario not counted",
         [&](auto& p) {
             recent1(10, 3)(p);
             p.countComplementario = false;
         },
         {1, 2, 13, 20, 40, 48},
         CandidateStep::Accepted},
        {"draw 35 days back is outside 10 draws",
         recent1(10, 3),
         {20, 21, 22, 40, 44, 48},
         CandidateStep::Accepted},
        {"11 draws reach 38.5 days back",
         recent2(11, 3),
         {20, 21, 22, 40, 44, 48},
         CandidateStep::RecentTest2},
        {"39 days back is outside 11 draws",
         recent2(11, 3),
         {34, 35, 36, 37, 40, 48},
         CandidateStep::Accepted},
        {"hits below the limit", recent2(100, 4), {1, 2, 3, 20, 40, 48}, CandidateStep::Accepted},
        {"five plus complementario are six",
         neverWon(6, true),
         {40, 41, 42, 43, 44, 46},
         CandidateStep::NeverWon},
        {"five without complementario",
         neverWon(6, false),
         {40, 41, 42, 43, 44, 46},
         CandidateStep::Accepted},
        {"draw on the start date is not taken",
         neverWon(4, true),
         {14, 15, 16, 17, 18, 19},
         CandidateStep::Accepted},
        {"draw after the end date is not taken",
         neverWon(4, true),
         {24, 26, 27, 28, 29, 30},
         CandidateStep::Accepted},
    };
    for (const auto& c : cases)
        check(c);
}

TEST(CandidateTest, StopsAtTheFirstFailingStepInOrder)
{
    // Each case switches on two filters and expects the earlier one, giving this order pair by
    // pair: sheet-wide limits before the forced pair, forced pair before the history, and row sum
    // before the draw limits. It continues with odd before the recent-draw test, recent before
    // never won, and never won before primes.
    const Case cases[] = {
        {"sheet-wide before forced pair",
         [](auto& p) {
             p.limitMaxOverlap = true;
             p.maxOverlap = 0;
             p.forcePair = true;
         },
         {1, 3, 5, 7, 9, 11},
         CandidateStep::MaxOverlap,
         lowRow},
        // A candidate failing the forced pair is never looked up in the history.
        {"forced pair before the history",
         [](auto& p) {
             p.forcePair = true;
             p.neverWonOn = true;
             p.neverWonHits = 4;
         },
         {1, 40, 42, 44, 46, 48},
         CandidateStep::ForcedPair},
        {"row sum before the draw limits",
         [](auto& p) {
             p.sumMax = 100;
             p.limitLastDraw = true;
             p.maxFromLastDraw = 1;
         },
         {5, 12, 19, 33, 41, 47},
         CandidateStep::RowSum},
        {"odd before the recent draws",
         [](auto& p) {
             p.minOddOn = true;
             p.minOdd = 6;
             p.recentTest1On = true;
         },
         {1, 2, 3, 10, 11, 12},
         CandidateStep::Odd},
        {"recent draws before never won",
         [](auto& p) {
             p.recentTest1On = true;
             p.neverWonOn = true;
             p.neverWonHits = 4;
         },
         {1, 2, 3, 10, 11, 12},
         CandidateStep::RecentTest1},
        {"never won before primes",
         [](auto& p) {
             p.neverWonOn = true;
             p.neverWonHits = 4;
             p.minPrimesOn = true;
             p.minPrimes = 6;
         },
         {40, 41, 42, 43, 44, 45},
         CandidateStep::NeverWon},
    };
    for (const auto& c : cases)
        check(c);
}

TEST(CandidateTest, PrimzahlenCountsTheFifteenPrimes)
{
    EXPECT_EQ(primeCount({2, 3, 5, 7, 11, 13}), 6);
    EXPECT_EQ(primeCount({1, 4, 9, 25, 49, 0}), 0);
    EXPECT_EQ(primeCount({17, 19, 23, 29, 31, 37}), 6);
    // Only the fifteen primes up to 49 count: 53 is prime but beyond 49, and 39 and 51 are not
    // prime, so only 41, 43 and 47 are counted.
    EXPECT_EQ(primeCount({41, 43, 47, 39, 51, 53}), 3);
}
