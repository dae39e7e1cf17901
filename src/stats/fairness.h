#pragma once

#include "stats/statistic.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace primitiva {

// What a fair draw would give for each diagram that counts draws, and whether the history
// departs from it: the expected value and the central 95 % range of every bar, and a
// chi-square goodness-of-fit verdict over the whole diagram. A fair draw takes six different
// numbers of 1..49 and a complementario among the other 43, all equally likely, and a
// reintegro digit 0..9, all equally likely.

// Under this many taken draws no verdict is given.
inline constexpr int kFewestDrawsForVerdict = 30;
// A p-value below this makes the verdict "unusual".
inline constexpr double kUnusualBelow = 0.01;

enum class Verdict { Fair, Unusual, TooFew };

// One bar of a diagram against a fair draw.
struct FairnessRow {
    int key = 0;
    // Counting diagrams: the bar's count. Overdue diagrams: the gap c, the taken draws since
    // the key last appeared (0 when it is in the latest, all of them when it never appeared).
    int observed = 0;
    // The expected count (the expected gap for overdue diagrams).
    double expected = 0;
    // The central 95 % range: the 2.5 % and 97.5 % quantiles of the bar's binomial count, each
    // the smallest k with P(X <= k) >= q. Overdue diagrams: 0 and the smallest gap whose
    // chance is below 2.5 %.
    int low = 0;
    int high = 0;
    // Overdue diagrams: the chance that a key stays away at least `observed` draws.
    double chance = 1;
    friend bool operator==(const FairnessRow&, const FairnessRow&) = default;
};

struct Fairness {
    StatisticKind kind = StatisticKind::NumberFrequency;
    int draws = 0; // draws the diagram takes
    // In the order of the diagram's bars (the keys `stats` prints).
    std::vector<FairnessRow> rows;
    // The statistic compared with the chi-square distribution and its degrees of freedom;
    // none for the overdue diagrams and with too few draws.
    std::optional<double> chi2;
    std::optional<int> degreesOfFreedom;
    // The p-value; none with too few draws.
    std::optional<double> p;
    Verdict verdict = Verdict::TooFew;
};

// Whether a diagram shows gaps (number overdue, reintegro overdue) rather than counts.
// Throws nothing.
bool isOverdueKind(StatisticKind kind);

// Whether a fairness figure exists for the diagram: every diagram that counts draws (all
// but the tip distribution). Throws nothing.
bool hasFairness(StatisticKind kind);

// The fairness figures of a statistic computed over `draws` with the same window and
// switches (the overdue gaps are taken from the draws the statistic takes). The frequency
// verdict multiplies the chi-square statistic by 48/42 (seven numbers drawn without
// replacement) and uses 48 degrees of freedom; reintegro 9; runs pool consecutive keys to an
// expected count of at least 5, divide by the pool's exact variance and use as many degrees
// of freedom as pools (an approximation: neighbouring pools share numbers); the distributions
// pool every possible class from the lowest up to an expected count of at least 5, with
// pools - 1 degrees of freedom; overdue: p = min(1, K x the smallest chance), K = 49 or 10.
// Throws std::invalid_argument for the tip distribution.
Fairness assessFairness(const Statistic& statistic, const DrawSnapshot& draws, DateWindow window,
                        WeekdaySwitches switches);

// Computes the statistic and its fairness figures. Throws as assessFairness.
Fairness computeFairness(StatisticKind kind, const DrawSnapshot& draws, DateWindow window,
                         WeekdaySwitches switches);

// Fairness figures of counting diagrams from their counts alone (no overdue kinds): for a
// statistic computed elsewhere, or a simulated one. Throws std::invalid_argument for the
// overdue kinds and the tip distribution.
Fairness assessCounts(const Statistic& statistic);

// The exact chances of a fair draw, each from counting.
// The chance that a draw's row sum (six numbers, no complementario) is s, for s = 0..279.
const std::array<double, 280>& rowSumChances();
// How many of the C(49,6) draws of six numbers have row sum s, s = 0..279.
const std::array<long long, 280>& rowSumCounts();
// The chance that exactly k of the six numbers are primes (odd, even), k = 0..6.
std::array<double, 7> classCountChances(StatisticKind kind);
// The chance that a run of `length` consecutive numbers (2, 3 or 4) starting at a given
// number lies among the six numbers of a draw (0 where it would reach above 49).
double runChance(int length, int lowest);

// The chance under a fair draw that a key stays away c draws: (42/49)^c for numbers (the
// complementario counts), (9/10)^c for reintegro digits.
double overdueChance(StatisticKind kind, int gap);

// The binomial central 95 % range of a count of n draws with chance p per draw: the 2.5 %
// and 97.5 % quantiles, each the smallest k with P(X <= k) >= q. Throws nothing.
std::pair<int, int> binomialRange(int n, double p);

// The p-value of a chi-square statistic with `degreesOfFreedom`; 1 without any. Throws nothing.
double chiSquarePValue(double statistic, int degreesOfFreedom);

// The value on the diagram's value axis that stands for a fairness row's figure: overdue
// diagrams show the gap plus one, counting diagrams the count. Throws nothing.
double diagramValue(StatisticKind kind, double figure);

} // namespace primitiva
