/*
 * Judges whether lottery statistics look like fair random draws. computeFairness builds the
 * statistic and passes it to assessFairness, which sends overdue kinds to overdueFairness and all
 * others to assessCounts. assessCounts gives each bar an expected count and a binomial range. It
 * then gets a chi-square statistic and p-value from runVerdict, classVerdict or frequencyVerdict.
 * judge turns the p-value into a verdict, or clears it when there are too few draws. The row-sum
 * tables are built once, on first use, and kept in function-local statics.
 */
#include "stats/fairness.h"

#include <boost/math/special_functions/binomial.hpp>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

namespace primitiva {

namespace {

constexpr int kNumbers = 49;
constexpr int kDrawn = 6;
// This is 279, so the 280-entry row-sum arrays cover every sum from 0 to 279.
constexpr int kHighestRowSum = 44 + 45 + 46 + 47 + 48 + 49;
// A band ends where the chance of a gap falls below this, and a range leaves this much out on
// either side.
constexpr double kTail = 0.025;
// Pools of classes or keys are made at least this large in expected count.
constexpr double kSmallestPoolExpectation = 5.0;

// The discrete quantile as the smallest k with P(X <= k) >= q.
using RoundUp = boost::math::policies::policy<
    boost::math::policies::discrete_quantile<boost::math::policies::integer_round_up>>;
using Binomial = boost::math::binomial_distribution<double, RoundUp>;

// C(n, k), 0 outside 0 <= k <= n.
double binomialCoefficient(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    return boost::math::binomial_coefficient<double>(static_cast<unsigned>(n), static_cast<unsigned>(k));
}

// The chance that u given numbers are all among the six drawn: 6·5·…/(49·48·…), u factors.
double allAmongSix(int u)
{
    // The product for u = 2 is 6/49 · 5/48 ≈ 0.01276; the guard below returns 0 for u > 6.
    double chance = 1;
    for (int i = 0; i < u; ++i)
        chance *= static_cast<double>(kDrawn - i) / (kNumbers - i);
    return u > kDrawn ? 0.0 : chance;
}

int runLength(StatisticKind kind)
{
    switch (kind) {
    case StatisticKind::Pairs:
        return 2;
    case StatisticKind::Triples:
        return 3;
    // Quadruples and every other kind get 4, so callers only use this for run kinds.
    default:
        return 4;
    }
}

bool isRunKind(StatisticKind kind)
{
    return kind == StatisticKind::Pairs || kind == StatisticKind::Triples ||
           kind == StatisticKind::Quadruples;
}

bool isClassKind(StatisticKind kind)
{
    return kind == StatisticKind::RowSum || kind == StatisticKind::Primes || kind == StatisticKind::Odd ||
           kind == StatisticKind::Even;
}

// The chance per draw of the bar with this key.
double keyChance(StatisticKind kind, int key)
{
    // Keys outside a kind's range get chance 0, so they expect no count and their binomial range
    // is {0, 0}.
    switch (kind) {
    case StatisticKind::NumberFrequency:
        // Each draw counts seven of the 49 numbers, which is six plus the complementario.
        return 7.0 / kNumbers;
    case StatisticKind::ReintegroFrequency:
        return 0.1;
    case StatisticKind::Pairs:
    case StatisticKind::Triples:
    case StatisticKind::Quadruples:
        return runChance(runLength(kind), key);
    case StatisticKind::RowSum:
        return key >= 0 && key <= kHighestRowSum ? rowSumChances()[static_cast<std::size_t>(key)] : 0.0;
    case StatisticKind::Primes:
    case StatisticKind::Odd:
    case StatisticKind::Even:
        return key >= 0 && key <= kDrawn ? classCountChances(kind)[static_cast<std::size_t>(key)] : 0.0;
    default:
        return 0;
    }
}

// Consecutive items grouped until each group's expected count reaches the smallest pool
// expectation; a last group below it joins the one before.
std::vector<std::vector<int>> pools(const std::vector<int>& items, const std::vector<double>& expected)
{
    // With expected [2, 2, 2, 1, 1], the first three items reach 6 and close a pool. The leftover
    // [1, 1] joins it, giving one pool of five. If no group ever reaches 5, all items form a
    // single pool.
    std::vector<std::vector<int>> result;
    std::vector<int> current;
    double sum = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        current.push_back(items[i]);
        sum += expected[i];
        if (sum >= kSmallestPoolExpectation) {
            result.push_back(current);
            current.clear();
            sum = 0;
        }
    }
    if (!current.empty()) {
        if (result.empty())
            result.push_back(current);
        else
            result.back().insert(result.back().end(), current.begin(), current.end());
    }
    return result;
}

void judge(Fairness& f)
{
    // Beyond this point f.p must already be set; every caller sets it before calling judge.
    if (f.draws < kFewestDrawsForVerdict) {
        f.chi2.reset();
        f.degreesOfFreedom.reset();
        f.p.reset();
        f.verdict = Verdict::TooFew;
        return;
    }
    f.verdict = *f.p < kUnusualBelow ? Verdict::Unusual : Verdict::Fair;
}

// Runs: the variance of one draw's count of runs whose lowest numbers are `keys`, from the
// exact chance that two runs lie in the same draw (they share numbers when they are close).
double runPoolVariance(int length, const std::vector<int>& keys)
{
    // Two runs starting j and k apart cover length + min(distance, length) numbers; pairs at 10
    // and 11 cover 10, 11 and 12, so allAmongSix(3). At distance 0 the term is p − p², the
    // variance of one run.
    double variance = 0;
    for (const int j : keys) {
        for (const int k : keys) {
            const int distance = std::abs(j - k);
            const double both = allAmongSix(length + std::min(distance, length));
            variance += both - runChance(length, j) * runChance(length, k);
        }
    }
    return variance;
}

void runVerdict(Fairness& f, const Statistic& s)
{
    const int length = runLength(s.kind);
    std::vector<int> keys;
    std::vector<double> expected;
    // Runs that cannot occur, with chance 0, are left out, so pools and variance cover possible
    // runs only.
    for (const StatisticValue& v : s.values) {
        const double chance = runChance(length, v.key);
        if (chance > 0) {
            keys.push_back(v.key);
            expected.push_back(f.draws * chance);
        }
    }
    double statistic = 0;
    const auto grouped = pools(keys, expected);
    for (const auto& pool : grouped) {
        double observed = 0, mean = 0;
        for (const int key : pool) {
            observed += s.value(key);
            mean += f.draws * runChance(length, key);
        }
        // Draws are taken as independent, so one draw's variance is scaled by the number of draws.
        const double variance = f.draws * runPoolVariance(length, pool);
        if (variance > 0)
            statistic += (observed - mean) * (observed - mean) / variance;
    }
    // The statistic has one degree of freedom per pool, with none subtracted as classVerdict does.
    const int df = static_cast<int>(grouped.size());
    f.chi2 = statistic;
    f.degreesOfFreedom = df;
    f.p = chiSquarePValue(statistic, df);
}

void classVerdict(Fairness& f, const Statistic& s)
{
    std::vector<int> classes;
    std::vector<double> expected;
    // Row sums run from 21 to 279, and class counts from 0 to 6. Each draw falls in exactly one
    // class, so the counts add up to the draws.
    const int lowest = s.kind == StatisticKind::RowSum ? 1 + 2 + 3 + 4 + 5 + 6 : 0;
    const int highest = s.kind == StatisticKind::RowSum ? kHighestRowSum : kDrawn;
    for (int c = lowest; c <= highest; ++c) {
        classes.push_back(c);
        expected.push_back(f.draws * keyChance(s.kind, c));
    }
    double statistic = 0;
    const auto grouped = pools(classes, expected);
    for (const auto& pool : grouped) {
        double observed = 0, mean = 0;
        for (const int c : pool) {
            observed += s.value(c);
            mean += f.draws * keyChance(s.kind, c);
        }
        if (mean > 0)
            statistic += (observed - mean) * (observed - mean) / mean;
    }
    // A single pool gives df = 0, and chiSquarePValue then returns p = 1.
    const int df = static_cast<int>(grouped.size()) - 1;
    f.chi2 = statistic;
    f.degreesOfFreedom = df;
    f.p = chiSquarePValue(statistic, df);
}

void frequencyVerdict(Fairness& f)
{
    const bool numbers = f.kind == StatisticKind::NumberFrequency;
    double statistic = 0;
    for (const FairnessRow& row : f.rows)
        if (row.expected > 0)
            statistic += (row.observed - row.expected) * (row.observed - row.expected) / row.expected;
    // Each draw takes seven different numbers, so the counts are not independent: the sum
    // is scaled by (49 - 1) / (49 - 7) before it meets 48 degrees of freedom.
    if (numbers)
        statistic *= 48.0 / 42.0;
    // 48 is for the 49 numbers, and 9 is for the ten reintegro digits.
    const int df = numbers ? 48 : 9;
    f.chi2 = statistic;
    f.degreesOfFreedom = df;
    f.p = chiSquarePValue(statistic, df);
}

// The gaps of the keys: taken draws since each key last appeared.
std::vector<int> overdueGaps(StatisticKind kind, const DrawSnapshot& taken, const std::vector<int>& keys)
{
    // lastSeen holds the index of the last taken draw that contains the key, or −1 if none does.
    // For numbers, both the six numbers and the complementario count.
    const bool numbers = kind == StatisticKind::NumberOverdue;
    std::array<int, kNumbers + 1> lastSeen;
    lastSeen.fill(-1);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const DrawRecord& r = taken[i];
        if (numbers) {
            for (const int n : r.numbers)
                if (n >= 1 && n <= kNumbers)
                    lastSeen[static_cast<std::size_t>(n)] = static_cast<int>(i);
            if (r.complementario >= 1 && r.complementario <= kNumbers)
                lastSeen[r.complementario] = static_cast<int>(i);
        } else if (r.reintegro <= 9) {
            lastSeen[r.reintegro] = static_cast<int>(i);
        }
    }
    const int n = static_cast<int>(taken.size());
    std::vector<int> gaps;
    for (const int key : keys) {
        const int seen = key >= 0 && key <= kNumbers ? lastSeen[static_cast<std::size_t>(key)] : -1;
        // With 10 taken draws and a key last seen at index 7, the gap is 10 − 1 − 7 = 2. A key
        // never seen has a gap of 10.
        gaps.push_back(seen < 0 ? n : n - 1 - seen);
    }
    return gaps;
}

Fairness overdueFairness(const Statistic& s, const DrawSnapshot& taken)
{
    Fairness f;
    f.kind = s.kind;
    f.draws = static_cast<int>(taken.size());
    std::vector<int> keys;
    for (const StatisticValue& v : s.values)
        keys.push_back(v.key);
    const std::vector<int> gaps = overdueGaps(s.kind, taken, keys);
    // stay is the chance that a key misses one draw: 42/49 for numbers and 9/10 for reintegro
    // digits.
    const double stay = overdueChance(s.kind, 1);
    // The expected gap within the window: the sum of stay^k for k = 1..n.
    const double expected = stay * (1 - std::pow(stay, f.draws)) / (1 - stay);
    int bandEnd = 0;
    // bandEnd is the smallest gap whose chance falls below kTail. For the reintegro, 0.9^35 ≈
    // 0.02503 still passes, so bandEnd = 36; for numbers it is 24.
    while (overdueChance(s.kind, bandEnd) >= kTail)
        ++bandEnd;
    double smallest = 1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        FairnessRow row;
        row.key = keys[i];
        row.observed = gaps[i];
        row.expected = expected;
        row.low = 0;
        row.high = bandEnd;
        row.chance = overdueChance(s.kind, gaps[i]);
        smallest = std::min(smallest, row.chance);
        f.rows.push_back(row);
    }
    // How likely the longest absence is among all keys: the smallest chance times the keys.
    const double keyCount = s.kind == StatisticKind::NumberOverdue ? kNumbers : 10;
    // The smallest chance times 49 numbers or 10 digits is capped at 1.
    f.p = std::min(1.0, keyCount * smallest);
    judge(f);
    return f;
}

} // namespace

bool isOverdueKind(StatisticKind kind)
{
    return kind == StatisticKind::NumberOverdue || kind == StatisticKind::ReintegroOverdue;
}

bool hasFairness(StatisticKind kind)
{
    // Every kind except TipDistribution has a fairness test.
    return kind != StatisticKind::TipDistribution;
}

const std::array<long long, 280>& rowSumCounts()
{
    // Numbers are taken once each, with k and sum counted downwards, so every set uses a number at
    // most once. The counts add up to C(49, 6) = 13,983,816, and sums below 21 stay 0.
    static const std::array<long long, 280> counts = [] {
        // ways[k][s]: the sets of k different numbers among those seen so far with sum s.
        std::array<std::array<long long, 280>, kDrawn + 1> ways{};
        ways[0][0] = 1;
        for (int number = 1; number <= kNumbers; ++number)
            for (int k = kDrawn; k >= 1; --k)
                for (int sum = kHighestRowSum; sum >= number; --sum)
                    ways[static_cast<std::size_t>(k)][static_cast<std::size_t>(sum)] +=
                        ways[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(sum - number)];
        return ways[kDrawn];
    }();
    return counts;
}

const std::array<double, 280>& rowSumChances()
{
    static const std::array<double, 280> chances = [] {
        std::array<double, 280> c{};
        // Each chance is the count of six-number sets with that sum, divided by all C(49, 6) sets.
        const double all = binomialCoefficient(kNumbers, kDrawn);
        for (std::size_t s = 0; s < c.size(); ++s)
            c[s] = static_cast<double>(rowSumCounts()[s]) / all;
        return c;
    }();
    return chances;
}

std::array<double, 7> classCountChances(StatisticKind kind)
{
    // Of 1..49, 15 are primes, 25 odd and 24 even.
    const int members = kind == StatisticKind::Primes ? 15 : kind == StatisticKind::Odd ? 25 : 24;
    std::array<double, 7> chances{};
    const double all = binomialCoefficient(kNumbers, kDrawn);
    // The chances are hypergeometric: k of the members and 6 − k of the rest, over all sets.
    for (int k = 0; k <= kDrawn; ++k)
        chances[static_cast<std::size_t>(k)] =
            binomialCoefficient(members, k) * binomialCoefficient(kNumbers - members, kDrawn - k) / all;
    return chances;
}

double runChance(int length, int lowest)
{
    // The run's numbers must lie within 1..49, so a pair starting at 49 gives 0. Inside that
    // range, the chance does not depend on where the run starts.
    if (lowest < 1 || lowest + length - 1 > kNumbers)
        return 0;
    return allAmongSix(length);
}

double overdueChance(StatisticKind kind, int gap)
{
    const double stay = kind == StatisticKind::NumberOverdue ? 42.0 / 49.0 : 9.0 / 10.0;
    return std::pow(stay, gap);
}

std::pair<int, int> binomialRange(int n, double p)
{
    // Too few draws or a chance of 0 or less gives {0, 0}; a certain outcome gives {n, n}.
    if (n <= 0 || p <= 0)
        return {0, 0};
    if (p >= 1)
        return {n, n};
    const Binomial distribution(n, p);
    // With rounding up, low is the smallest k with P(X ≤ k) ≥ 0.025, and high is the smallest k
    // with P(X ≤ k) ≥ 0.975.
    return {static_cast<int>(quantile(distribution, kTail)),
            static_cast<int>(quantile(distribution, 1 - kTail))};
}

double chiSquarePValue(double statistic, int degreesOfFreedom)
{
    if (degreesOfFreedom < 1)
        return 1;
    const boost::math::chi_squared_distribution<double> distribution(degreesOfFreedom);
    // This is the upper tail; a negative statistic counts as 0 and gives p = 1.
    return cdf(complement(distribution, std::max(statistic, 0.0)));
}

double diagramValue(StatisticKind kind, double figure)
{
    return isOverdueKind(kind) ? figure + 1 : figure;
}

Fairness assessCounts(const Statistic& s)
{
    // Overdue kinds are judged on gaps by overdueFairness, not on counts.
    if (!hasFairness(s.kind) || isOverdueKind(s.kind))
        throw std::invalid_argument("no count fairness for this diagram");
    Fairness f;
    f.kind = s.kind;
    f.draws = s.drawsTaken;
    // Many keys share their chance (every number, every run): each range is found once.
    std::map<double, std::pair<int, int>> ranges;
    for (const StatisticValue& v : s.values) {
        FairnessRow row;
        row.key = v.key;
        row.observed = v.value;
        const double chance = keyChance(s.kind, v.key);
        row.expected = f.draws * chance;
        auto range = ranges.find(chance);
        if (range == ranges.end())
            range = ranges.emplace(chance, binomialRange(f.draws, chance)).first;
        std::tie(row.low, row.high) = range->second;
        f.rows.push_back(row);
    }
    if (isRunKind(s.kind))
        runVerdict(f, s);
    else if (isClassKind(s.kind))
        classVerdict(f, s);
    else
        frequencyVerdict(f);
    judge(f);
    return f;
}

Fairness assessFairness(const Statistic& statistic, const DrawSnapshot& draws, DateWindow window,
                        WeekdaySwitches switches)
{
    if (isOverdueKind(statistic.kind))
        return overdueFairness(statistic, takenDraws(statistic.kind, draws, window, switches));
    return assessCounts(statistic);
}

Fairness computeFairness(StatisticKind kind, const DrawSnapshot& draws, DateWindow window,
                         WeekdaySwitches switches)
{
    return assessFairness(computeStatistic(kind, draws, window, switches), draws, window, switches);
}

} // namespace primitiva
