#pragma once

#include "draws/drawrecord.h"
#include "draws/drawview.h"
#include "generator/candidatetest.h"
#include "generator/generatorparams.h"
#include "generator/weightlist.h"
#include "stats/statistic.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace primitiva {

// The most entries a pool rebuilt from the list window's weights may hold. The weights are
// outside input (typed or loaded from a weight list), and their sum must not exhaust memory.
inline constexpr long long kMaxWeightedPoolEntries = 1'000'000;

// The number pool every number of a generated row is drawn from: a plain array of numbers
// 1..49 in which a number may stand several times; a draw picks an entry by a uniform index,
// so a number's weight is the count of its entries. The pool keeps every entry it is given;
// drawing does not change it.
struct NumberPool {
    std::vector<std::uint8_t> entries;

    int size() const { return static_cast<int>(entries.size()); }
    std::span<const std::uint8_t> view() const { return entries; }
    // How many entries hold the number. Throws nothing.
    int count(int number) const;
    // How many different numbers the pool holds. Throws nothing.
    int distinctNumbers() const;

    friend bool operator==(const NumberPool&, const NumberPool&) = default;
};

// The pool as a plain array. Throws Error when an entry is not a number 1..49.
NumberPool makePool(std::span<const int> entries);

// The steps of the pool build that read a statistic or the last draw.
enum class PoolStep {
    Pairs,
    RarePairs,
    Triples,
    RareTriples,
    Quadruples,
    RareQuadruples,
    Frequent,
    Rare,
    Overdue,
    Neighbours,
};

// What a step of the pool build reports once it knows its limits, before it appends: the
// window shows the statistic as a diagram and writes the hint line from it.
struct PoolStepReport {
    PoolStep step = PoolStep::Pairs;
    int pass = 1; // 1 or 2 for the frequent, rare and overdue steps; else 1
    // The statistic the step reads, valid while the callback runs; nullptr for the neighbours
    // step.
    const Statistic* statistic = nullptr;
    // The step computed the statistic: it was not taken over from the step before.
    bool statisticRun = false;
    int lower = 0; // the band limits; 0 for the neighbours step
    int upper = 0;
    int poolLength = 0; // entries appended so far
};

// The hint-line text of a step: "Min: " lower "  Max: " upper "  " pool length (one blank
// before "Max:" for the rare quadruples and the first overdue pass); empty for the
// neighbours step. Throws nothing but std::bad_alloc.
std::string poolStepHintText(const PoolStepReport& report);

// How the list window (the number-selection dialog over the pool) ended.
enum class ListWindowEnd {
    Cancel,    // the run ends without computing rows
    Ok,        // the pool stays as built
    Recompute, // the pool is rebuilt from the dialog's boxes and weights
};

struct ListWindowAnswer {
    ListWindowEnd end = ListWindowEnd::Ok;
    WeightList weights{}; // the dialog's boxes; read for Recompute only
};

// Shows the pool in the list window and tells how it ended.
using ListWindow = std::function<ListWindowAnswer(const NumberPool& pool)>;
using PoolStepCallback = std::function<void(const PoolStepReport&)>;

// The boxes the list window starts with: box n checked when n has entries, its weight the
// count of its entries (also "0"). Throws nothing but std::bad_alloc.
WeightList poolWeights(const NumberPool& pool);

// The pool rebuilt from the dialog ("&Rechnen"): for n = 1 to 49, a checked number as many
// times as its weight, at least once. Throws FormatError for a checked number whose weight
// is no integer, Error when the weights ask for more than kMaxWeightedPoolEntries entries.
NumberPool poolFromWeights(const WeightList& weights);

// The pool build from the statistics of the date window, the weekday switches, the
// parameters and the last draw D0 (neighbours) and the three reference draws (limits of 0):
// pairs, rare pairs, triples, rare triples, quadruples, rare quadruples, frequent, rare and
// overdue numbers, neighbours of D0, the uniform part, removal of the numbers of a reference
// draw whose limit is 0, of 1..12 and of one entry each of 1..31, removal of the empty
// entries, then the list window when showList is on. Without a list window callback the
// window counts as ended with OK. Returns nullopt when the list window was cancelled.
// A draw value of D0 outside 1..49 has no neighbours. The band limits are computed in
// doubles as written, e.g. round(Max - (P / 100.0) * (Max - Min)), and rounded to the nearest
// integer, halves to even. Throws Error and FormatError as poolFromWeights; whatever the
// callbacks throw.
std::optional<NumberPool> buildPool(const GeneratorParams& params, const DrawSnapshot& draws,
                                    DateWindow window, WeekdaySwitches switches,
                                    const ReferenceDraws& reference, const ListWindow& listWindow = {},
                                    const PoolStepCallback& report = {});

} // namespace primitiva
