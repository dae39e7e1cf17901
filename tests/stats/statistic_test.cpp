/*
 * Checks the statistics behind the draw diagrams: the weekday rules, the date window, each
 * statistic kind on small hand-built histories, damaged stored values, the tip sheet reading and
 * the diagram styling. A second part reads a real draw history named by PRIMITIVA_HISTORY_CSV once
 * per process and compares the statistics with counts made directly from the CSV fields. The
 * helpers in the anonymous namespaces read a Statistic back as plain vectors and sums. `takes`
 * turns a one-draw result into a yes or no, so one table of cases can cover all draw kinds.
 * StatisticOnHistory fails each of its tests when the history cannot be read.
 */
#include "draws/csvimport.h"
#include "stats/drawkinds.h"
#include "stats/statistic.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <sstream>

using namespace primitiva;
using namespace primitiva::test;

namespace {

// The first switch is Saturday and the second Thursday: the weekday cases below expect a Saturday
// draw to be taken with {true, false} and a Thursday draw with {false, true}.
constexpr WeekdaySwitches bothOn{true, true}, saturdayOnly{true, false}, thursdayOnly{false, true},
    bothOff{false, false};

// Dates are plain day numbers held as doubles, so a fraction such as s + 0.5 stands for a time of
// day after midnight of that day.
double day(int y, int m, int d)
{
    return dayNumber(y, m, d);
}

// A window wide enough for every fixture that does not test the bounds.
constexpr DateWindow everything{0.0, 100000.0};

// Values in the order the statistic stores its keys, so vector comparisons below also check that
// order.
std::vector<int> valuesOf(const Statistic& s)
{
    std::vector<int> v;
    for (const auto& e : s.values)
        v.push_back(e.value);
    return v;
}

// Keys in stored order; compared with `range` to show that every key is present and none is
// missing or added.
std::vector<int> keysOf(const Statistic& s)
{
    std::vector<int> k;
    for (const auto& e : s.values)
        k.push_back(e.key);
    return k;
}

// For number frequency this is seven per taken draw, because the complementario counts as well as
// the six numbers.
int total(const Statistic& s)
{
    int sum = 0;
    for (const auto& e : s.values)
        sum += e.value;
    return sum;
}

// Both ends are included: range(1, 49) has 49 entries and range(0, 6) has seven.
std::vector<int> range(int first, int last)
{
    std::vector<int> r(last - first + 1);
    std::iota(r.begin(), r.end(), first);
    return r;
}

// Whether a statistic took the only record of a one-draw history, read off its result the
// way a user reads the diagram.
bool takes(StatisticKind kind, const DrawRecord& record, DateWindow window, WeekdaySwitches switches)
{
    // A history of just this record, so whether it was taken shows directly in the result.
    const Statistic s = computeStatistic(kind, {record}, window, switches);
    switch (kind) {
    // A taken draw leaves its seven numbers at 1 and every other number at 2 (gap plus one). With
    // nothing taken, every number shows 1, as NoDrawTaken expects, so only a maximum of 2 proves
    // the draw was taken.
    case StatisticKind::NumberOverdue:
        return s.max == 2; // the numbers not drawn in the one taken draw
    // The single reintegro digit adds exactly one count when taken and nothing otherwise.
    case StatisticKind::ReintegroFrequency:
        return total(s) == 1;
    // With one draw taken, every digit shows 1: the drawn digit as seen in the latest draw, the
    // others as never seen in N = 1 draws. With nothing taken, all digits show 0.
    case StatisticKind::ReintegroOverdue:
        return s.max == 1; // every gap starts at 0
    default:
        return s.drawsTaken == 1;
    }
}

} // namespace

TEST(Statistic, WeekdayRules)
{
    // In July 2022 the 11th is a Monday, the 13th a Wednesday, the 14th a Thursday, the 16th a
    // Saturday and the 17th a Sunday.
    const double monday = day(2022, 7, 11), wednesday = day(2022, 7, 13), thursday = day(2022, 7, 14),
                 saturday = day(2022, 7, 16), sunday = day(2022, 7, 17);
    // Rule A also takes other weekdays when both switches are on and counts Sunday as a weekend
    // day under the Saturday switch. Rule B takes only Thursdays and Saturdays whose own switch is
    // on. A NaN date passes rule A only with both switches on and never passes rule B.
    struct Case {
        const char* name;
        double date;
        WeekdaySwitches switches;
        bool ruleA;
        bool ruleB;
    } cases[] = {
        {"Thursday, both on", thursday, bothOn, true, true},
        {"Thursday, Saturday only", thursday, saturdayOnly, false, false},
        {"Thursday, Thursday only", thursday, thursdayOnly, true, true},
        {"Saturday, both on", saturday, bothOn, true, true},
        {"Saturday, Saturday only", saturday, saturdayOnly, true, true},
        {"Saturday, Thursday only", saturday, thursdayOnly, false, false},
        {"Sunday, Saturday only: A takes it as a weekend draw", sunday, saturdayOnly, true, false},
        {"Sunday, both on", sunday, bothOn, true, false},
        {"Monday, both on: only A takes other weekdays", monday, bothOn, true, false},
        {"Monday, Saturday only", monday, saturdayOnly, false, false},
        {"Monday, Thursday only", monday, thursdayOnly, false, false},
        {"Wednesday, both on", wednesday, bothOn, true, false},
        {"Thursday, both off", thursday, bothOff, false, false},
        {"Saturday, both off", saturday, bothOff, false, false},
        {"Monday, both off", monday, bothOff, false, false},
        {"damaged date, both on", std::nan(""), bothOn, true, false},
        {"damaged date, Saturday only", std::nan(""), saturdayOnly, false, false},
    };
    // The case name goes with each failure, so a wrong rule points straight to its row.
    for (const auto& c : cases) {
        EXPECT_EQ(weekdayRuleA(c.date, c.switches), c.ruleA) << c.name;
        EXPECT_EQ(weekdayRuleB(c.date, c.switches), c.ruleB) << c.name;
    }
}

TEST(Statistic, DateWindowAndWeekdayRulePerStatistic)
{
    using K = StatisticKind;
    // Both bounds fall on Thursdays, so with both switches on the weekday rules pass at the bounds
    // and only the window decides.
    const double s = day(2022, 7, 7), e = day(2022, 7, 21); // both Thursdays
    const DateWindow window{s, e};
    // Which statistics take a draw: frequency and reintegro frequency start at S inclusive,
    // all others after S; all end at E inclusive; reintegro frequency alone uses rule B.
    const std::vector<K> inclusiveStart = {K::NumberFrequency, K::ReintegroFrequency};
    // Every draw kind; TipDistribution is absent because it reads a sheet, not draws.
    const std::vector<K> all(std::begin(kDrawKinds), std::end(kDrawKinds));
    // Every kind but ReintegroFrequency follows rule A and so also takes Monday and Sunday draws.
    std::vector<K> ruleA;
    std::copy_if(all.begin(), all.end(), std::back_inserter(ruleA),
                 [](K k) { return k != K::ReintegroFrequency; });
    struct Case {
        const char* name;
        double date;
        WeekdaySwitches switches;
        std::vector<K> taking;
    } cases[] = {
        {"a draw dated exactly S", s, bothOn, inclusiveStart},
        {"a draw on day S with a time of day lies after S", s + 0.5, bothOn, all},
        {"two days before S", s - 2, bothOn, {}},
        {"a draw inside the window", day(2022, 7, 14), bothOn, all},
        {"a draw dated exactly E", e, bothOn, all},
        {"a draw on day E with a time of day lies after E", e + 0.5, bothOn, {}},
        {"a Monday draw, both switches on", day(2022, 7, 11), bothOn, ruleA},
        {"a Monday draw, Thursday only", day(2022, 7, 11), thursdayOnly, {}},
        {"a Sunday draw, Saturday only", day(2022, 7, 17), saturdayOnly, ruleA},
        {"a Saturday draw, Saturday only", day(2022, 7, 16), saturdayOnly, all},
        {"a Saturday draw, Thursday only", day(2022, 7, 16), thursdayOnly, {}},
        {"a Thursday draw, both off", day(2022, 7, 14), bothOff, {}},
    };
    for (const auto& c : cases) {
        // The draw has complementario 20 and reintegro 5, and its date is replaced per case. Any
        // date in the cases lies after the reintegro cut-off, so the reintegro kinds can take it.
        const auto record = draw(2000, 1, 1, {3, 4, 5, 6, 7, 8}, 20, 5);
        auto dated = record;
        dated.date = c.date;
        for (K k : all) {
            // A kind is expected to take the draw exactly when the case lists it.
            const bool expected = std::find(c.taking.begin(), c.taking.end(), k) != c.taking.end();
            EXPECT_EQ(takes(k, dated, window, c.switches), expected)
                << c.name << ", statistic " << static_cast<int>(k);
        }
    }
}

TEST(Statistic, ReintegroStartsOnTwentiethJune1991)
{
    // The reintegro cut-off is the day number of 20 June 1991.
    EXPECT_EQ(kReintegroStartDay, day(1991, 6, 20));
    // Three draws, one before the cut-off, one on it and one after, with reintegros 3, 4 and 5 so
    // that each digit shows which draw was taken.
    const auto saturdayBefore = draw(1991, 6, 15, {1, 2, 3, 4, 5, 6}, 7, 3);
    const auto cutOffThursday = draw(1991, 6, 20, {1, 2, 3, 4, 5, 6}, 7, 4);
    const auto saturdayAfter = draw(1991, 6, 22, {1, 2, 3, 4, 5, 6}, 7, 5);
    const DrawSnapshot history = {saturdayBefore, cutOffThursday, saturdayAfter};

    // Number statistics do take the earlier draw; the reintegro ones never do.
    EXPECT_EQ(numberFrequency(history, {day(1991, 6, 1), 40000}, bothOn).drawsTaken, 3);
    // Exactly on the cut-off day: counted by the frequency, not by the overdue statistic.
    const auto frequency = reintegroFrequency(history, {day(1991, 6, 1), 40000}, bothOn);
    // Digits 4 and 5 are counted: the cut-off Thursday is taken because frequency starts
    // inclusively, while the earlier Saturday is never taken.
    EXPECT_EQ(valuesOf(frequency), (std::vector<int>{0, 0, 0, 0, 1, 1, 0, 0, 0, 0}));
    const auto overdue = reintegroOverdue(history, {day(1991, 6, 1), 40000}, bothOn);
    // Only the Saturday after the cut-off is taken (N = 1). Digit 5, drawn in it, shows 1, and
    // every other digit, never seen, shows N = 1.
    EXPECT_EQ(valuesOf(overdue), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));

    // Any start before the cut-off gives what a start on the cut-off gives.
    for (double start : {0.0, kFirstDrawDay, day(1991, 6, 19)}) {
        EXPECT_EQ(reintegroFrequency(history, {start, 40000}, bothOn).values, frequency.values);
        EXPECT_EQ(reintegroOverdue(history, {start, 40000}, bothOn).values, overdue.values);
    }
    // A later start wins over the cut-off.
    EXPECT_EQ(total(reintegroFrequency(history, {day(1991, 6, 21), 40000}, bothOn)), 1);
}

TEST(Statistic, NumberFrequency)
{
    const DrawSnapshot history = {
        draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}, 7),
        draw(2020, 1, 4, {6, 1, 10, 20, 30, 40}, 49),
        draw(2020, 1, 9, {1, 2, 3, 4, 5, 6}, 7),
    };
    const auto s = numberFrequency(history, everything, bothOn);
    EXPECT_EQ(keysOf(s), range(1, 49));
    // 1 and 6 appear in all three draws; 6 is also in the second draw, stored out of order.
    EXPECT_EQ(s.value(1), 3);
    EXPECT_EQ(s.value(6), 3);
    EXPECT_EQ(s.value(7), 2) << "the complementario counts as drawn";
    EXPECT_EQ(s.value(49), 1);
    EXPECT_EQ(s.value(48), 0);
    EXPECT_EQ(s.min, 0);
    EXPECT_EQ(s.max, 3);
    EXPECT_EQ(total(s), 3 * 7);
    EXPECT_EQ(s.drawsTaken, 3);
    // The second draw's row sum is 6 + 1 + 10 + 20 + 30 + 40 = 107, and 149 / 3 = 49.67 rounds to
    // 50.
    EXPECT_EQ(s.meanRowSum, 50) << "(21 + 107 + 21) / 3, without the complementario";

    // Every number drawn equally often: min equals max.
    const DrawSnapshot flat = {draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}, 7)};
    // One draw lifts its seven numbers to 1 and leaves the other 42 at 0.
    const auto one = numberFrequency(flat, everything, bothOn);
    EXPECT_EQ(one.max, 1);
    EXPECT_EQ(one.min, 0);
}

TEST(Statistic, MeanRowSumRoundsHalvesToEven)
{
    struct Case {
        // The second draw replaces its 6 with 6 + secondRowSum − 21, so its row sum is exactly
        // secondRowSum.
        int secondRowSum; // the first draw has row sum 21
        std::optional<int> mean;
    } cases[] = {
        {21, 21}, {22, 22}, // 21.5 -> 22
        {24, 22},           // 22.5 -> 22, not 23
        {26, 24},           // 23.5 -> 24, not 23
        {25, 23},           // exact
    };
    for (const auto& c : cases) {
        const DrawSnapshot history = {
            draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}, 7),
            draw(2020, 1, 4, {1, 2, 3, 4, 5, std::uint8_t(6 + c.secondRowSum - 21)}, 7),
        };
        // Number frequency and row-sum distribution must round the same mean the same way.
        EXPECT_EQ(numberFrequency(history, everything, bothOn).meanRowSum, c.mean) << c.secondRowSum;
        EXPECT_EQ(rowSumDistribution(history, everything, bothOn).meanRowSum, c.mean) << c.secondRowSum;
    }
}

TEST(Statistic, NumberOverdue)
{
    const DrawSnapshot history = {
        draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}, 7),
        draw(2020, 1, 4, {10, 11, 12, 13, 14, 15}, 16),
        draw(2020, 1, 9, {20, 21, 22, 23, 24, 25}, 1),
    };
    // 2 and 4 January 2020 are a Thursday and a Saturday, 9 January a Thursday.
    const auto s = numberOverdue(history, everything, bothOn);
    EXPECT_EQ(keysOf(s), range(1, 49));
    EXPECT_EQ(s.value(20), 1) << "drawn in the last draw";
    EXPECT_EQ(s.value(1), 1) << "the complementario of the last draw";
    EXPECT_EQ(s.value(10), 2);
    EXPECT_EQ(s.value(16), 2) << "a complementario one draw before the last";
    EXPECT_EQ(s.value(2), 3);
    // Numbers never drawn show N + 1, one more than the oldest possible gap.
    EXPECT_EQ(s.value(49), 4) << "never seen in 3 draws: 3 + 1";
    EXPECT_EQ(s.min, 1);
    EXPECT_EQ(s.max, 4);

    // Draws that are not taken do not age the numbers.
    const auto thursdays = numberOverdue(history, everything, thursdayOnly);
    EXPECT_EQ(thursdays.value(20), 1);
    EXPECT_EQ(thursdays.value(2), 2);
    EXPECT_EQ(thursdays.value(10), 3);
}

TEST(Statistic, ReintegroFrequencyAndOverdue)
{
    const DrawSnapshot history = {
        draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}, 7, 3),
        draw(2020, 1, 4, {1, 2, 3, 4, 5, 6}, 7, 3),
        draw(2020, 1, 9, {1, 2, 3, 4, 5, 6}, 7, 0),
        draw(2020, 1, 11, {1, 2, 3, 4, 5, 6}, 7, 9),
    };
    const auto frequency = reintegroFrequency(history, everything, bothOn);
    EXPECT_EQ(keysOf(frequency), range(0, 9));
    // Digit 3 appears twice, 0 and 9 once each; all four draws fall on Thursdays and Saturdays.
    EXPECT_EQ(valuesOf(frequency), (std::vector<int>{1, 0, 0, 2, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(frequency.min, 0);
    EXPECT_EQ(frequency.max, 2);

    const auto overdue = reintegroOverdue(history, everything, bothOn);
    EXPECT_EQ(keysOf(overdue), range(0, 9));
    // 9 in the last draw, 0 one before it, 3 two before; the others never: N = 4, not N + 1.
    EXPECT_EQ(valuesOf(overdue), (std::vector<int>{2, 4, 4, 3, 4, 4, 4, 4, 4, 1}));
    // Each digit's smallest possible value is 1 (drawn in the latest draw), and the largest is N.
    EXPECT_EQ(overdue.min, 1);
    EXPECT_EQ(overdue.max, 4);
}

TEST(Statistic, RunsOfConsecutiveNumbers)
{
    struct Case {
        const char* name;
        std::array<std::uint8_t, 6> numbers;
        std::uint8_t complementario;
        // A run is keyed by its lowest number, and one draw counts each key at most once. Six in a
        // row gives five pairs, four triples and three quadruples, because overlapping runs each
        // count.
        std::vector<int> pairs, triples, quadruples; // keys that count once
    } cases[] = {
        {"six in a row, stored out of order",
         {15, 10, 12, 11, 14, 13},
         40,
         {10, 11, 12, 13, 14},
         {10, 11, 12, 13},
         {10, 11, 12}},
        {"overlapping groups", {3, 4, 5, 20, 30, 40}, 41, {3, 4}, {3}, {}},
        {"the highest pair", {1, 10, 20, 30, 48, 49}, 47, {48}, {}, {}},
        {"the highest triple and quadruple", {1, 10, 46, 47, 48, 49}, 2, {46, 47, 48}, {46, 47}, {46}},
        {"the complementario completes no run", {7, 8, 20, 30, 40, 45}, 9, {7}, {}, {}},
        {"no run", {1, 3, 5, 7, 9, 11}, 2, {}, {}, {}},
    };
    for (const auto& c : cases) {
        const DrawSnapshot history = {draw(2020, 1, 2, c.numbers, c.complementario)};
        const struct {
            Statistic s;
            const std::vector<int>& expected;
            // Pair keys end at 48 and triple keys at 47, the highest possible starts; the
            // quadruple keys are expected to run on to 49.
            int lastKey;
        } results[] = {
            {pairStatistic(history, everything, bothOn), c.pairs, 48},
            {tripleStatistic(history, everything, bothOn), c.triples, 47},
            {quadrupleStatistic(history, everything, bothOn), c.quadruples, 49},
        };
        // In a single draw each run key can only be 0 or 1, so the keys with 1 are exactly the
        // runs found.
        for (const auto& r : results) {
            EXPECT_EQ(keysOf(r.s), range(1, r.lastKey)) << c.name;
            std::vector<int> counted;
            for (const auto& v : r.s.values) {
                if (v.value == 1)
                    counted.push_back(v.key);
                EXPECT_LE(v.value, 1) << c.name;
            }
            EXPECT_EQ(counted, r.expected) << c.name << ", last key " << r.lastKey;
            // groupsTotal counts the runs over all taken draws; here it matches the expected keys.
            EXPECT_EQ(r.s.groupsTotal, int(r.expected.size())) << c.name;
            EXPECT_EQ(r.s.drawsTaken, 1) << c.name;
        }
    }
}

TEST(Statistic, RunRangesAndTotals)
{
    const DrawSnapshot history = {
        draw(2020, 1, 2, {10, 11, 12, 13, 14, 15}, 40),
        draw(2020, 1, 4, {10, 11, 12, 13, 30, 31}, 40),
        draw(2020, 1, 9, {1, 11, 12, 20, 30, 40}, 2),
    };
    const auto pairs = pairStatistic(history, everything, bothOn);
    // 11–12 is a pair in all three draws; 10–11 only in the first two, since the third draw lacks
    // 10.
    EXPECT_EQ(pairs.value(11), 3);
    EXPECT_EQ(pairs.value(10), 2);
    EXPECT_EQ(pairs.min, 0);
    EXPECT_EQ(pairs.max, 3);
    // The first draw 10..15 gives five pairs, the second 10..13 gives three plus 30–31, and the
    // third gives 11–12.
    EXPECT_EQ(pairs.groupsTotal, 5 + 4 + 1);
    EXPECT_EQ(pairs.drawsTaken, 3);

    const auto quads = quadrupleStatistic(history, everything, bothOn);
    EXPECT_EQ(quads.value(10), 2);
    EXPECT_EQ(quads.min, 0);
    EXPECT_EQ(quads.max, 2);
    // 10..15 holds three quadruples (keys 10, 11 and 12) and 10..13 holds one.
    EXPECT_EQ(quads.groupsTotal, 3 + 1);
}

TEST(Statistic, RowSumDistribution)
{
    const DrawSnapshot single = {draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}, 49)};
    const auto one = rowSumDistribution(single, everything, bothOn);
    // Row-sum keys run only from the smallest to the largest sum met, so a single draw gives a
    // single bar.
    EXPECT_EQ(one.values, (std::vector<StatisticValue>{{21, 1}}));
    EXPECT_EQ(one.meanRowSum, 21);

    const DrawSnapshot history = {
        draw(2020, 1, 2, {1, 2, 3, 4, 5, 9}, 49),       // 24
        draw(2020, 1, 4, {1, 2, 3, 4, 5, 6}, 49),       // 21
        draw(2020, 1, 9, {6, 5, 4, 3, 2, 1}, 49),       // 21
        draw(2020, 1, 11, {44, 45, 46, 47, 48, 49}, 1), // 279
    };
    const auto s = rowSumDistribution(history, everything, bothOn);
    ASSERT_EQ(keysOf(s), range(21, 279)) << "every sum between the smallest and largest met";
    EXPECT_EQ(s.value(21), 2);
    EXPECT_EQ(s.value(22), 0);
    EXPECT_EQ(s.value(24), 1);
    EXPECT_EQ(s.value(279), 1);
    EXPECT_EQ(total(s), 4);
    EXPECT_EQ(s.min, 0);
    EXPECT_EQ(s.max, 2);
    EXPECT_EQ(s.drawsTaken, 4);
    // 24 + 21 + 21 + 279 = 345.
    EXPECT_EQ(s.meanRowSum, 86); // 345 / 4 = 86.25
}

TEST(Statistic, PrimeOddEvenDistributions)
{
    // The complementario 47 (prime, odd) never counts.
    const DrawSnapshot single = {draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}, 47)};
    // All three functions share one signature, so one loop covers them through function pointers.
    for (auto* f : {primeDistribution, oddDistribution, evenDistribution}) {
        const auto s = f(single, everything, bothOn);
        EXPECT_EQ(keysOf(s), range(0, 6));
        // {1..6} holds three primes (2, 3, 5), three odd and three even numbers, so each
        // distribution puts its one draw on key 3.
        EXPECT_EQ(valuesOf(s), (std::vector<int>{0, 0, 0, 1, 0, 0, 0}));
        EXPECT_EQ(s.min, 0);
        EXPECT_EQ(s.max, 1);
        EXPECT_EQ(s.drawsTaken, 1);
        EXPECT_EQ(s.percent, 50);
    }

    const DrawSnapshot history = {
        draw(2020, 1, 2, {1, 9, 15, 21, 25, 27}, 2),    // 0 primes, 6 odd
        draw(2020, 1, 4, {2, 4, 6, 8, 10, 12}, 3),      // 1 prime, 0 odd
        draw(2020, 1, 9, {2, 3, 5, 7, 11, 13}, 17),     // 6 primes, 5 odd
        draw(2020, 1, 11, {41, 43, 47, 48, 49, 46}, 1), // 3 primes, 4 odd
    };
    const auto primes = primeDistribution(history, everything, bothOn);
    // The four draws give 0, 1, 6 and 3 primes, one draw on each of those keys.
    EXPECT_EQ(valuesOf(primes), (std::vector<int>{1, 1, 0, 1, 0, 0, 1}));
    // Percent of all drawn numbers: (0 + 1 + 6 + 3) / 24 = 41.67 %. A draw without primes
    // adds nothing to it.
    EXPECT_EQ(primes.percent, 42);
    const auto odd = oddDistribution(history, everything, bothOn);
    EXPECT_EQ(valuesOf(odd), (std::vector<int>{1, 0, 0, 0, 1, 1, 1}));
    // Odd numbers: 6 + 0 + 5 + 4 = 15 of 24.
    EXPECT_EQ(odd.percent, 62);                                           // 15 / 24 = 62.5 %, halves to even
    EXPECT_EQ(evenDistribution(history, everything, bothOn).percent, 38); // 37.5 %
}

TEST(Statistic, NoDrawTaken)
{
    const DrawSnapshot history = {
        draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}, 7, 3),
        draw(2020, 1, 4, {10, 11, 12, 13, 14, 15}, 16, 4),
    };
    for (StatisticKind kind : kDrawKinds) {
        // Nothing is taken either because both switches are off or because the history is empty;
        // both must give the same empty result.
        for (const auto& [input, switches] :
             {std::pair{history, bothOff}, std::pair{DrawSnapshot{}, bothOn}}) {
            const auto s = computeStatistic(kind, input, everything, switches);
            // Number overdue shows N + 1 = 1 for every number even with no draw; every other kind
            // shows 0, reintegro overdue included, since its never-seen value is N = 0.
            const int expected = kind == StatisticKind::NumberOverdue ? 1 : 0;
            for (const auto& v : s.values)
                EXPECT_EQ(v.value, expected) << static_cast<int>(kind);
            EXPECT_EQ(s.min, expected) << static_cast<int>(kind);
            EXPECT_EQ(s.max, expected) << static_cast<int>(kind);
            EXPECT_EQ(s.drawsTaken, 0);
            EXPECT_FALSE(s.meanRowSum.has_value());
            EXPECT_FALSE(s.percent.has_value());
            EXPECT_EQ(s.groupsTotal, 0);
        }
    }
    // With nothing taken, the row-sum distribution has no keys at all, so the value loop above
    // checks nothing for it.
    EXPECT_TRUE(rowSumDistribution(history, everything, bothOff).values.empty());
}

TEST(Statistic, DamagedValuesAreNotCounted)
{
    // The first draw holds three real numbers (46, 47, 48), the second four (46..49), and both
    // reintegros 10 and 255 are out of range. The third draw is clean, and the fourth gets a NaN
    // date below.
    DrawSnapshot history = {
        draw(2020, 1, 2, {0, 50, 255, 46, 47, 48}, 200, 10),
        draw(2020, 1, 4, {49, 48, 47, 46, 50, 51}, 0, 255),
        draw(2020, 1, 9, {1, 2, 3, 4, 5, 6}, 7, 2),
    };
    history.push_back(draw(2020, 1, 11, {1, 2, 3, 4, 5, 6}, 7, 2));
    history.back().date = std::nan("");

    for (StatisticKind kind : kDrawKinds) {
        const auto s = computeStatistic(kind, history, everything, bothOn);
        // Damaged draws must not leave any kind without keys.
        EXPECT_FALSE(s.values.empty()) << static_cast<int>(kind);
    }
    const auto frequency = numberFrequency(history, everything, bothOn);
    EXPECT_EQ(frequency.drawsTaken, 3) << "a draw without a date is never in the window";
    EXPECT_EQ(total(frequency), 3 + 4 + 7) << "only values 1..49 count";
    // 48 is the one number in both damaged draws.
    EXPECT_EQ(frequency.value(48), 2);

    const auto quads = quadrupleStatistic(history, everything, bothOn);
    // 46..49 in the second draw is the only complete quadruple among the damaged values.
    EXPECT_EQ(quads.value(46), 1);
    EXPECT_EQ(quads.value(47), 0) << "a stored 50 does not complete 47-48-49-50";
    EXPECT_EQ(quads.value(48), 0);

    EXPECT_EQ(total(reintegroFrequency(history, everything, bothOn)), 1);
    // The three dated draws are taken (N = 3). Only digit 2 is readable, in the newest of them, so
    // it shows 1 and every other digit shows N = 3: the damaged draws still age the digits.
    EXPECT_EQ(valuesOf(reintegroOverdue(history, everything, bothOn)),
              (std::vector<int>{3, 3, 1, 3, 3, 3, 3, 3, 3, 3}));

    // Sums outside 21..279 have no bar, but the draws still count as taken.
    const auto rowSums = rowSumDistribution(history, everything, bothOn);
    // Only the clean draw's sum 21 falls inside 21..279.
    EXPECT_EQ(rowSums.values, (std::vector<StatisticValue>{{21, 1}}));
    EXPECT_EQ(rowSums.drawsTaken, 3);

    const auto even = evenDistribution(history, everything, bothOn);
    EXPECT_EQ(valuesOf(even), (std::vector<int>{0, 0, 2, 1, 0, 0, 0}))
        << "0, 50 and 255 are no numbers, so the damaged draws hold two even numbers each";
}

TEST(Statistic, TipDistribution)
{
    // Six fields make one row. The sheet holds 72 fields, and only the first three rows are
    // filled, so reading stops at field 19, where row 4 starts empty.
    std::vector<std::string> sheet(72);
    const std::array<const char*, 18> firstRows = {"1",  "2",  "3",  "4", "5",  "7",  "7",  "8",  "9",
                                                   "10", "11", "12", "7", "20", "30", "40", "49", "48"};
    std::copy(firstRows.begin(), firstRows.end(), sheet.begin());

    // 7 appears once in each of the three rows: 1..5 and 7, then 7..12, then 7, 20, 30, 40, 49,
    // 48.
    auto s = tipDistribution(sheet);
    EXPECT_EQ(keysOf(s), range(1, 49));
    EXPECT_EQ(s.value(7), 3) << "a number in three rows";
    EXPECT_EQ(s.value(1), 1);
    EXPECT_EQ(s.value(6), 0);
    EXPECT_EQ(total(s), 18);
    EXPECT_EQ(s.min, 0);
    EXPECT_EQ(s.max, 3);

    struct Case {
        const char* name;
        std::vector<std::string> fields;
        // Number of fields that count. An empty field at a row start, a field that is no integer
        // and a value too large for an integer all end the reading; values outside 1..49 are only
        // skipped.
        int counted;
    } cases[] = {
        {"row 2 starts empty: only row 1", {"1", "2", "3", "4", "5", "6", "", "8", "9"}, 6},
        {"the first field that is no integer ends the reading", {"1", "2", "x", "4"}, 2},
        {"values outside 1..49 are passed over", {"0", "50", "-3", "4", "5"}, 2},
        {"a value too large for an integer ends the reading", {"4", "99999999999", "5"}, 1},
        {"blanks around a number", {" 7", "8 "}, 2},
        {"an empty sheet", {}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(total(tipDistribution(c.fields)), c.counted) << c.name;
}

TEST(Statistic, DiagramStyle)
{
    std::vector<int> primes;
    // Starting at −1 also checks that −1, 0 and 1 are not taken as primes.
    for (int n = -1; n <= 60; ++n) {
        if (isPrime(n))
            primes.push_back(n);
    }
    EXPECT_EQ(primes, (std::vector<int>{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47}));
    EXPECT_TRUE(coloursPrimeBars(StatisticKind::TipDistribution));
    EXPECT_FALSE(coloursPrimeBars(StatisticKind::ReintegroFrequency));
    EXPECT_FALSE(fixesValueAxis(StatisticKind::Quadruples));
    EXPECT_TRUE(fixesValueAxis(StatisticKind::Triples));
}

namespace {

// The real history, read twice: through the program's importer (sorted by date, as the
// draw file holds it) and as plain CSV fields, so that the tests can count on their own.
struct History {
    // Draws as the importer reads them, put into ascending date order below.
    DrawSnapshot draws;
    // One CSV line read field by field, independent of the importer.
    struct Line {
        std::chrono::year_month_day date;
        std::array<int, 6> numbers;
        int complementario;
        int reintegro;
    };
    // Kept in file order; the tests below treat lines[0] as the newest draw and lines[1] as the
    // one before.
    std::vector<Line> lines;
};

const History* realHistory()
{
    // Built once on first call and kept for the rest of the process, so every test reads the file
    // only once.
    static const History history = [] {
        History h;
        const char* path = std::getenv("PRIMITIVA_HISTORY_CSV");
        if (!path)
            return h;
        const std::string content = readBytes(path);
        h.draws = parseResultsCsv(content);
        // Only the importer's records are sorted; `lines` keep the file's order.
        std::sort(h.draws.begin(), h.draws.end(),
                  [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; });
        std::istringstream in(content);
        std::string line;
        // The first line holds the column names and is skipped.
        std::getline(in, line); // header
        while (std::getline(in, line)) {
            int y, m, d;
            History::Line l;
            auto& n = l.numbers;
            // A line must start with a Y-M-D date followed by six numbers, the complementario and
            // the reintegro, all integers; a line that yields fewer than 11 values is skipped.
            if (std::sscanf(line.c_str(), "%d-%d-%d,%d,%d,%d,%d,%d,%d,%d,%d", &y, &m, &d, &n[0], &n[1], &n[2],
                            &n[3], &n[4], &n[5], &l.complementario, &l.reintegro) != 11)
                continue;
            l.date = std::chrono::year{y} / m / d;
            h.lines.push_back(l);
        }
        return h;
    }();
    // An empty import counts as unreadable, whether the variable was missing or the file held no
    // draws.
    return history.draws.empty() ? nullptr : &history;
}

unsigned weekdayOf(const History::Line& l)
{
    // c_encoding counts Sunday as 0, so Monday is 1, Thursday 4 and Saturday 6.
    return std::chrono::weekday(std::chrono::sys_days(l.date)).c_encoding();
}

} // namespace

class StatisticOnHistory : public ::testing::Test {
protected:
    void SetUp() override
    {
        h = realHistory();
        // FAIL is a fatal failure inside SetUp, so googletest skips the test body, which would
        // otherwise follow a null h.
        if (!h)
            FAIL() << "the real history (PRIMITIVA_HISTORY_CSV) could not be read";
        // Both readings must hold the same number of draws, otherwise the plain counts would cover
        // other draws than the statistic.
        ASSERT_EQ(h->lines.size(), h->draws.size());
    }
    const History* h = nullptr;
};

TEST_F(StatisticOnHistory, NumberFrequencyMatchesAPlainCount)
{
    const auto s = numberFrequency(h->draws, everything, bothOn);
    // Every draw of this history lies inside the window and passes rule A with both switches on.
    EXPECT_EQ(s.drawsTaken, 4176);
    EXPECT_EQ(total(s), 7 * 4176);

    // Sized 50 so that a number indexes its own slot; slot 0 stays unused and is left out of min
    // and max below.
    std::array<int, 50> counts{};
    long long rowSums = 0;
    for (const auto& l : h->lines) {
        for (int n : l.numbers) {
            ++counts[n];
            rowSums += n;
        }
        ++counts[l.complementario];
    }
    for (int n = 1; n <= 49; ++n)
        EXPECT_EQ(s.value(n), counts[n]) << n;
    EXPECT_EQ(s.min, *std::min_element(counts.begin() + 1, counts.end()));
    EXPECT_EQ(s.max, *std::max_element(counts.begin() + 1, counts.end()));
    // nearbyint rounds halves to even under the default rounding mode, as the statistic does.
    EXPECT_EQ(s.meanRowSum, int(std::nearbyint(double(rowSums) / 4176)));
    EXPECT_EQ(rowSumDistribution(h->draws, everything, bothOn).meanRowSum, s.meanRowSum);
}

TEST_F(StatisticOnHistory, WeekdaySwitchesSplitTheHistory)
{
    const int saturdays = numberFrequency(h->draws, everything, saturdayOnly).drawsTaken;
    const int thursdays = numberFrequency(h->draws, everything, thursdayOnly).drawsTaken;
    EXPECT_EQ(saturdays, 1841);
    EXPECT_EQ(thursdays, 2120);
    // The rest are the Monday draws, which only both switches together take.
    EXPECT_EQ(numberFrequency(h->draws, everything, bothOn).drawsTaken - saturdays - thursdays, 215);
    EXPECT_EQ(numberFrequency(h->draws, everything, bothOff).drawsTaken, 0);
}

TEST_F(StatisticOnHistory, ReintegroTakesNoMondayDrawsInItsFrequency)
{
    std::array<int, 10> counts{};
    // Digits count from the cut-off day inclusive, as in ReintegroStartsOnTwentiethJune1991.
    const auto cutOff = std::chrono::year{1991} / 6 / 20;
    for (const auto& l : h->lines) {
        const unsigned wd = weekdayOf(l);
        // Rule B: only Thursdays and Saturdays, and only from the cut-off on.
        if (l.date >= cutOff && (wd == 4 || wd == 6))
            ++counts[l.reintegro];
    }
    const auto s = reintegroFrequency(h->draws, everything, bothOn);
    EXPECT_EQ(valuesOf(s), std::vector<int>(counts.begin(), counts.end()));

    // The newest draws: Thursday 20 August 2026 (reintegro 9) after Monday 17 August
    // (reintegro 0). Only the overdue statistic takes the Monday draw.
    const auto overdue = reintegroOverdue(h->draws, everything, bothOn);
    EXPECT_EQ(overdue.value(9), 1);
    EXPECT_EQ(overdue.value(0), 2);
    const auto thursdays = reintegroOverdue(h->draws, everything, thursdayOnly);
    EXPECT_EQ(thursdays.value(9), 1);
    // Without the Monday draw, digit 0 was last seen further back, so it shows more than 1.
    EXPECT_GT(thursdays.value(0), 1);
}

TEST_F(StatisticOnHistory, OverdueOfTheNewestDraws)
{
    const auto s = numberOverdue(h->draws, everything, bothOn);
    const auto& last = h->lines[0];
    const auto& before = h->lines[1];
    for (int n : last.numbers)
        EXPECT_EQ(s.value(n), 1) << n;
    EXPECT_EQ(s.value(last.complementario), 1);
    for (int n : before.numbers) {
        const bool inLast = std::find(last.numbers.begin(), last.numbers.end(), n) != last.numbers.end() ||
                            n == last.complementario;
        // A number from the draw before the newest shows 1 if the newest draw repeats it,
        // otherwise 2.
        EXPECT_EQ(s.value(n), inLast ? 1 : 2) << n;
    }
    EXPECT_EQ(s.min, 1);
    // A number never drawn would show N + 1 = 4177, so this also shows that every number appears
    // somewhere in the history.
    EXPECT_LE(s.max, 4176);
}

TEST_F(StatisticOnHistory, RunsAndSharesMatchAPlainCount)
{
    int pairs = 0, triples = 0, quadruples = 0, primes = 0, odd = 0;
    for (const auto& l : h->lines) {
        // The file lists the numbers in ascending order.
        const auto& n = l.numbers;
        // With distinct numbers in ascending order, two neighbours one apart are a pair; likewise
        // a gap of 2 over three places is a triple, and a gap of 3 over four places a quadruple.
        // Overlapping runs each count, as in the statistic, and the complementario is left out.
        for (int i = 0; i + 1 < 6; ++i)
            pairs += n[i + 1] - n[i] == 1;
        for (int i = 0; i + 2 < 6; ++i)
            triples += n[i + 2] - n[i] == 2;
        for (int i = 0; i + 3 < 6; ++i)
            quadruples += n[i + 3] - n[i] == 3;
        for (int v : n) {
            odd += v % 2;
            // The primes up to 49, the same list as in DiagramStyle.
            primes += v == 2 || v == 3 || v == 5 || v == 7 || v == 11 || v == 13 || v == 17 || v == 19 ||
                      v == 23 || v == 29 || v == 31 || v == 37 || v == 41 || v == 43 || v == 47;
        }
    }
    const struct {
        Statistic s;
        int expected;
    } runs[] = {
        {pairStatistic(h->draws, everything, bothOn), pairs},
        {tripleStatistic(h->draws, everything, bothOn), triples},
        {quadrupleStatistic(h->draws, everything, bothOn), quadruples},
    };
    for (const auto& r : runs) {
        EXPECT_EQ(r.s.groupsTotal, r.expected);
        // Each run adds one to its key, so the values sum to groupsTotal.
        EXPECT_EQ(total(r.s), r.expected);
        EXPECT_EQ(r.s.drawsTaken, 4176);
    }

    const auto p = primeDistribution(h->draws, everything, bothOn);
    const auto o = oddDistribution(h->draws, everything, bothOn);
    const auto e = evenDistribution(h->draws, everything, bothOn);
    // Each draw adds one to exactly one prime-count key.
    EXPECT_EQ(total(p), 4176);
    // The share is taken over the six numbers of each draw, without the complementario.
    EXPECT_EQ(p.percent, int(std::nearbyint(100.0 * primes / (6 * 4176))));
    EXPECT_EQ(o.percent, int(std::nearbyint(100.0 * odd / (6 * 4176))));
    // The odd and even shares add to exactly 100 % before rounding. Half-to-even rounding keeps
    // that sum: 62.5 and 37.5 become 62 and 38.
    EXPECT_EQ(*o.percent + *e.percent, 100);
    // A draw with k odd numbers has 6 - k even ones.
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(o.value(k), e.value(6 - k)) << k;

    const auto rowSums = rowSumDistribution(h->draws, everything, bothOn);
    // Every draw's sum lies in 21..279, so each one adds a bar count.
    EXPECT_EQ(total(rowSums), 4176);
}
