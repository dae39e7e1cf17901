/*
 * Computes the bar statistics of the draw history. Each statistic gets a Selection from its kind:
 * the date window, whether the start day counts, and a weekday rule. It walks the snapshot in file
 * order through forEachTaken and adds counts or gaps to a fixed array indexed by key. fromCounts
 * turns that array into ascending bars and fills min and max. computeStatistic dispatches by kind,
 * and only the tip distribution reads sheet fields instead of draws; takenDraws reuses the same
 * Selection, so it yields exactly the draws a statistic counted.
 */
#include "stats/statistic.h"

#include <cmath>

#include "common/text.h"
#include "common/dates.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace primitiva {

bool weekdayRuleA(double date, WeekdaySwitches switches)
{
    // With both switches on every draw passes, a Monday draw or a damaged date too, without
    // looking up the weekday.
    if (switches.saturday && switches.thursday)
        return true;
    const int day = weekday(date);
    // Day 6 and day 0 both fall under the Saturday switch, so Saturday and Sunday draws go
    // together; day 4 falls under the Thursday switch.
    return (switches.saturday && (day == 6 || day == 0)) || (switches.thursday && day == 4);
}

bool weekdayRuleB(double date, WeekdaySwitches switches)
{
    const int day = weekday(date);
    // Unlike rule A there is no both-switches shortcut and day 0 is not taken, so draws of other
    // days never pass.
    return (switches.saturday && day == 6) || (switches.thursday && day == 4);
}

bool isPrime(int number)
{
    // A value outside 1..49, negatives included, is never found and so is not prime.
    static constexpr std::array<int, 15> primes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    return std::find(primes.begin(), primes.end(), number) != primes.end();
}

int Statistic::value(int key) const
{
    // Keys are unique within a statistic, so the first match is the only one; a missing key reads
    // the same as a bar of 0.
    for (const auto& v : values) {
        if (v.key == key)
            return v.value;
    }
    return 0;
}

namespace {

constexpr int kLowestNumber = 1;
constexpr int kHighestNumber = 49;
// 21 and 279 are the smallest and largest sums of six different numbers; 279 + 1 sizes the row-sum
// array.
constexpr int kLowestRowSum = 1 + 2 + 3 + 4 + 5 + 6;
constexpr int kHighestRowSum = 44 + 45 + 46 + 47 + 48 + 49;

bool isNumber(int value)
{
    return value >= kLowestNumber && value <= kHighestNumber;
}
bool isDigit(int value)
{
    return value >= 0 && value <= 9;
}

enum class StartBound { Inclusive, Exclusive };
using WeekdayRule = bool (*)(double, WeekdaySwitches);

struct Selection {
    DateWindow window;
    StartBound startBound;
    WeekdayRule rule;
    WeekdaySwitches switches;

    // A NaN date fails every comparison and so is never taken.
    bool takes(double date) const
    {
        // With start 33409, a draw dated 33409.0 passes Inclusive but not Exclusive, while 33409.5
        // passes both.
        const bool afterStart =
            startBound == StartBound::Inclusive ? date >= window.start : date > window.start;
        return afterStart && date <= window.end && rule(date, switches);
    }
};

DateWindow fromReintegroStart(DateWindow window)
{
    // Only a start before the reintegro's first day is moved; a later start is kept and the end is
    // left alone.
    window.start = std::max(window.start, kReintegroStartDay);
    return window;
}

// The draws each statistic takes: its date window (with or without the start day, from the
// reintegro's first day on for the reintegro statistics) and its weekday rule.
Selection selectionFor(StatisticKind kind, DateWindow window, WeekdaySwitches switches)
{
    // Only the two frequency kinds include the start day, and only reintegro frequency uses rule
    // B. Every other kind, the tip distribution included, gets an exclusive start and rule A.
    switch (kind) {
    case StatisticKind::NumberFrequency:
        return {window, StartBound::Inclusive, weekdayRuleA, switches};
    case StatisticKind::ReintegroFrequency:
        return {fromReintegroStart(window), StartBound::Inclusive, weekdayRuleB, switches};
    case StatisticKind::ReintegroOverdue:
        return {fromReintegroStart(window), StartBound::Exclusive, weekdayRuleA, switches};
    default:
        return {window, StartBound::Exclusive, weekdayRuleA, switches};
    }
}

// Calls f for each taken draw in file order; returns how many were taken.
template <typename F> int forEachTaken(const DrawSnapshot& draws, const Selection& selection, F f)
{
    // Counts only draws that pass, which makes it the drawsTaken figure each statistic reports.
    int taken = 0;
    for (const auto& record : draws) {
        if (!selection.takes(record.date))
            continue;
        ++taken;
        f(record);
    }
    return taken;
}

// The drawn values a number statistic looks at: the six numbers and the complementario.
std::array<int, 7> sevenNumbers(const DrawRecord& record)
{
    // The complementario is the seventh entry; callers filter with isNumber, so an invalid value
    // adds nothing.
    return {record.numbers[0], record.numbers[1], record.numbers[2],    record.numbers[3],
            record.numbers[4], record.numbers[5], record.complementario};
}

// Bit n set for each of the six numbers n that is a valid number 1..49.
std::uint64_t numberMask(const DrawRecord& record)
{
    // Bits 1..49 fit the 64-bit word, and bit 0 is never set. A number repeated in a record sets
    // its bit once.
    std::uint64_t mask = 0;
    for (int n : record.numbers) {
        if (isNumber(n))
            mask |= std::uint64_t{1} << n;
    }
    return mask;
}

// Means and percentages are rounded to the nearest integer, halves to even, on doubles.
std::optional<int> roundedMean(long long total, int count)
{
    if (count == 0)
        return std::nullopt;
    // nearbyint in the default rounding mode rounds halves to even: a total of 2505 over 10 draws
    // is 250.5 and gives 250.
    return static_cast<int>(std::nearbyint(static_cast<double>(total) / count));
}

template <std::size_t N>
Statistic fromCounts(StatisticKind kind, const std::array<int, N>& counts, int firstKey, int lastKey)
{
    Statistic s;
    s.kind = kind;
    // counts is indexed by the key itself, so lastKey must be below N; for numbers, index 0 is
    // never read.
    for (int key = firstKey; key <= lastKey; ++key)
        s.values.push_back({key, counts[key]});
    // Seeds min and max with the first bar; every caller passes firstKey <= lastKey, so there is
    // always one.
    s.min = s.max = s.values.front().value;
    for (const auto& v : s.values) {
        s.min = std::min(s.min, v.value);
        s.max = std::max(s.max, v.value);
    }
    return s;
}

Statistic groupStatistic(StatisticKind kind, int runLength, int lastKey, const DrawSnapshot& draws,
                         DateWindow window, WeekdaySwitches switches)
{
    const Selection selection = selectionFor(kind, window, switches);
    std::array<int, kHighestNumber + 1> counts{};
    int groups = 0;
    // runLength low bits set: for 3 this is 0b111, which is shifted to bits k..k+2 for a run
    // starting at k.
    const std::uint64_t run = (std::uint64_t{1} << runLength) - 1;
    const int taken = forEachTaken(draws, selection, [&](const DrawRecord& record) {
        const std::uint64_t mask = numberMask(record);
        // Groups that would reach above 49 can never be complete: the mask holds no such bit.
        for (int k = kLowestNumber; k + runLength - 1 <= kHighestNumber; ++k) {
            const std::uint64_t group = run << k;
            // Every bit of the run must be present. A draw holding 4, 5 and 6 counts a triple at 4
            // and pairs at 4 and 5, because runs overlap.
            if ((mask & group) == group) {
                ++counts[k];
                ++groups;
            }
        }
    });
    // Keys past the last possible run start, 47..49 for quadruples, read counts that stay 0.
    Statistic s = fromCounts(kind, counts, kLowestNumber, lastKey);
    s.drawsTaken = taken;
    s.groupsTotal = groups;
    return s;
}

template <typename Predicate>
Statistic countDistribution(StatisticKind kind, Predicate counts, const DrawSnapshot& draws,
                            DateWindow window, WeekdaySwitches switches)
{
    const Selection selection = selectionFor(kind, window, switches);
    // perDraw[k] counts the draws with exactly k matching numbers; k is at most 6.
    std::array<int, 7> perDraw{};
    long long matching = 0;
    const int taken = forEachTaken(draws, selection, [&](const DrawRecord& record) {
        int k = 0;
        for (int n : record.numbers) {
            if (isNumber(n) && counts(n))
                ++k;
        }
        ++perDraw[k];
        matching += k;
    });
    Statistic s = fromCounts(kind, perDraw, 0, 6);
    s.drawsTaken = taken;
    // The share of such numbers among all numbers drawn: draws without any add nothing.
    s.percent = roundedMean(100 * matching, 6 * taken);
    return s;
}

} // namespace

DrawSnapshot takenDraws(StatisticKind kind, const DrawSnapshot& draws, DateWindow window,
                        WeekdaySwitches switches)
{
    DrawSnapshot taken;
    // The tip distribution reads no draws, so it returns an empty snapshot rather than the default
    // selection's draws.
    if (kind == StatisticKind::TipDistribution)
        return taken;
    forEachTaken(draws, selectionFor(kind, window, switches),
                 [&](const DrawRecord& record) { taken.push_back(record); });
    return taken;
}

Statistic numberFrequency(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches)
{
    const Selection selection = selectionFor(StatisticKind::NumberFrequency, window, switches);
    std::array<int, kHighestNumber + 1> counts{};
    long long rowSumTotal = 0;
    const int taken = forEachTaken(draws, selection, [&](const DrawRecord& record) {
        for (int n : sevenNumbers(record)) {
            if (isNumber(n))
                ++counts[n];
        }
        // The row sum covers the six numbers, while the counts above also include the
        // complementario.
        rowSumTotal += record.rowSum();
    });
    Statistic s = fromCounts(StatisticKind::NumberFrequency, counts, kLowestNumber, kHighestNumber);
    s.drawsTaken = taken;
    s.meanRowSum = roundedMean(rowSumTotal, taken);
    return s;
}

Statistic numberOverdue(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches)
{
    const Selection selection = selectionFor(StatisticKind::NumberOverdue, window, switches);
    std::array<int, kHighestNumber + 1> gaps;
    // Gaps start at 1: a number in the latest taken draw shows 1, and one never seen in N taken
    // draws shows N + 1.
    gaps.fill(1);
    const int taken = forEachTaken(draws, selection, [&](const DrawRecord& record) {
        // All gaps grow first, then the drawn numbers reset to 1. A number drawn in the
        // second-last taken draw is reset to 1 there and becomes 2 in the latest.
        for (int& gap : gaps)
            ++gap;
        for (int n : sevenNumbers(record)) {
            if (isNumber(n))
                gaps[n] = 1;
        }
    });
    Statistic s = fromCounts(StatisticKind::NumberOverdue, gaps, kLowestNumber, kHighestNumber);
    s.drawsTaken = taken;
    return s;
}

Statistic reintegroFrequency(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches)
{
    const Selection selection = selectionFor(StatisticKind::ReintegroFrequency, window, switches);
    std::array<int, 10> counts{};
    const int taken = forEachTaken(draws, selection, [&](const DrawRecord& record) {
        // A reintegro outside 0..9 is taken but counted under no digit, so the counts can sum to
        // less than drawsTaken.
        if (isDigit(record.reintegro))
            ++counts[record.reintegro];
    });
    Statistic s = fromCounts(StatisticKind::ReintegroFrequency, counts, 0, 9);
    s.drawsTaken = taken;
    return s;
}

Statistic reintegroOverdue(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches)
{
    const Selection selection = selectionFor(StatisticKind::ReintegroOverdue, window, switches);
    // Unlike the number gaps these start at 0, so a digit never drawn in N draws shows N.
    std::array<int, 10> gaps{};
    const int taken = forEachTaken(draws, selection, [&](const DrawRecord& record) {
        for (int& gap : gaps)
            ++gap;
        // A digit drawn in the third-last taken draw and never since goes 1, 2, 3 and shows 3.
        if (isDigit(record.reintegro))
            gaps[record.reintegro] = 1;
    });
    Statistic s = fromCounts(StatisticKind::ReintegroOverdue, gaps, 0, 9);
    s.drawsTaken = taken;
    return s;
}

Statistic pairStatistic(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches)
{
    // The last key is 48 because a pair starting at 49 would need 50.
    return groupStatistic(StatisticKind::Pairs, 2, 48, draws, window, switches);
}

Statistic tripleStatistic(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches)
{
    return groupStatistic(StatisticKind::Triples, 3, 47, draws, window, switches);
}

Statistic quadrupleStatistic(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches)
{
    // The diagram shows a bar for every number, although only 1..46 can start a quadruple.
    Statistic s = groupStatistic(StatisticKind::Quadruples, 4, kHighestNumber, draws, window, switches);
    // Its value axis scales itself from 0, so the range handed on is 0 to the largest count.
    s.min = 0;
    return s;
}

Statistic rowSumDistribution(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches)
{
    const Selection selection = selectionFor(StatisticKind::RowSum, window, switches);
    std::array<int, kHighestRowSum + 1> counts{};
    // Both start past each other, so the first counted sum sets both; when none is counted, lowest
    // stays above highest and no bars are made.
    int lowest = kHighestRowSum + 1;
    int highest = kLowestRowSum - 1;
    long long total = 0;
    const int taken = forEachTaken(draws, selection, [&](const DrawRecord& record) {
        const int sum = record.rowSum();
        // The mean includes sums that are out of range, although the bars leave them out.
        total += sum;
        // Only a damaged record can have a sum outside the keys; it is taken but not counted.
        if (sum < kLowestRowSum || sum > kHighestRowSum)
            return;
        ++counts[sum];
        lowest = std::min(lowest, sum);
        highest = std::max(highest, sum);
    });
    Statistic s;
    s.kind = StatisticKind::RowSum;
    for (int sum = lowest; sum <= highest; ++sum) {
        s.values.push_back({sum, counts[sum]});
        // min stays 0 because the row-sum axis scales from 0.
        s.max = std::max(s.max, counts[sum]);
    }
    s.drawsTaken = taken;
    s.meanRowSum = roundedMean(total, taken);
    return s;
}

Statistic primeDistribution(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches)
{
    return countDistribution(StatisticKind::Primes, isPrime, draws, window, switches);
}

Statistic oddDistribution(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches)
{
    return countDistribution(
        StatisticKind::Odd, [](int n) { return n % 2 != 0; }, draws, window, switches);
}

Statistic evenDistribution(const DrawSnapshot& draws, DateWindow window, WeekdaySwitches switches)
{
    return countDistribution(
        StatisticKind::Even, [](int n) { return n % 2 == 0; }, draws, window, switches);
}

Statistic tipDistribution(std::span<const std::string> fields)
{
    std::array<int, kHighestNumber + 1> counts{};
    for (const auto& field : fields) {
        const auto n = parseInt(trim(field));
        // The sheet is read like a text: it ends at its first gap.
        if (!n)
            break;
        // An integer outside 1..49 is skipped but does not end the reading.
        if (isNumber(*n))
            ++counts[*n];
    }
    // drawsTaken stays 0 because no draws are read.
    return fromCounts(StatisticKind::TipDistribution, counts, kLowestNumber, kHighestNumber);
}

Statistic computeStatistic(StatisticKind kind, const DrawSnapshot& draws, DateWindow window,
                           WeekdaySwitches switches, std::span<const std::string> fields)
{
    switch (kind) {
    case StatisticKind::NumberFrequency:
        return numberFrequency(draws, window, switches);
    case StatisticKind::NumberOverdue:
        return numberOverdue(draws, window, switches);
    case StatisticKind::ReintegroFrequency:
        return reintegroFrequency(draws, window, switches);
    case StatisticKind::ReintegroOverdue:
        return reintegroOverdue(draws, window, switches);
    case StatisticKind::Pairs:
        return pairStatistic(draws, window, switches);
    case StatisticKind::Triples:
        return tripleStatistic(draws, window, switches);
    case StatisticKind::Quadruples:
        return quadrupleStatistic(draws, window, switches);
    case StatisticKind::RowSum:
        return rowSumDistribution(draws, window, switches);
    case StatisticKind::Primes:
        return primeDistribution(draws, window, switches);
    case StatisticKind::Odd:
        return oddDistribution(draws, window, switches);
    case StatisticKind::Even:
        return evenDistribution(draws, window, switches);
    case StatisticKind::TipDistribution:
        return tipDistribution(fields);
    }
    // Reached only for a value outside the enumeration; gives a statistic with no bars.
    return {};
}

bool coloursPrimeBars(StatisticKind kind)
{
    return kind == StatisticKind::NumberFrequency || kind == StatisticKind::NumberOverdue ||
           kind == StatisticKind::TipDistribution;
}

bool fixesValueAxis(StatisticKind kind)
{
    // Quadruples and row sums set min to 0 so that their axes scale from zero instead.
    return kind != StatisticKind::Quadruples && kind != StatisticKind::RowSum;
}

} // namespace primitiva
