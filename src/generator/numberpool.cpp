/*
 * Builds the number pool that tip rows are drawn from. Group steps add runs of consecutive numbers
 * from the pair, triple and quadruple statistics. Number steps add numbers whose frequency or
 * overdue value lies in a band near the statistic's top or bottom, plus the neighbours of the last
 * draw and, unless preferredOnly, every number. Removal steps then mark entries with 0, and
 * removeEmpty compacts the pool. PoolBuilder holds the growing entry list and reports each step
 * with the pool length before that step's appends. The optional list window may accept the pool,
 * rebuild it from its weights, or cancel the build.
 */
#include "generator/numberpool.h"

#include "common/error.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <algorithm>
#include <cmath>

namespace primitiva {

namespace {

bool isNumber(int value)
{
    return value >= 1 && value <= 49;
}

struct Band {
    int lower;
    int upper;
};

// Halves go to the even neighbour: the program never leaves the default rounding mode.
int rounded(double value)
{
    // std::nearbyint follows the current rounding mode, so 16.5 becomes 16 and 17.5 becomes 18.
    return static_cast<int>(std::nearbyint(value));
}

// round(Max - share * (Max - Min)) .. Max, computed in doubles as written.
Band topBand(const Statistic& s, double share)
{
    const double max = s.max;
    const double min = s.min;
    // Example: max 20, min 10, share 0.3 gives round(20 - 3) = 17, so the band is 17..20.
    return {rounded(max - share * (max - min)), s.max};
}

// Min .. round(Min + share * (Max - Min)).
Band bottomBand(const Statistic& s, double share)
{
    const double max = s.max;
    const double min = s.min;
    // Example: min 10, max 20, share 0.3 gives the band 10..13.
    return {s.min, rounded(min + share * (max - min))};
}

class PoolBuilder {
public:
    // Keeps a reference to the callback, so the builder must not outlive it.
    PoolBuilder(const PoolStepCallback& report) : m_report(report) {}

    void append(int number, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            m_entries.push_back(number);
    }

    void report(PoolStep step, int pass, const Statistic* statistic, bool statisticRun, Band band) const
    {
        // Called before a step appends, so poolLength is the length the step starts from.
        if (m_report)
            m_report({step, pass, statistic, statisticRun, band.lower, band.upper,
                      static_cast<int>(m_entries.size())});
    }

    // Groups of `length` consecutive numbers, keys 1..lastKey, whose count lies in
    // lower < v <= upper: each of its numbers once.
    void groups(PoolStep step, const Statistic& s, bool statisticRun, Band band, int length, int lastKey)
    {
        report(step, 1, &s, statisticRun, band);
        for (int k = 1; k <= lastKey; ++k) {
            const int v = s.value(k);
            // The lower bound is exclusive: a top band of 17..20 takes counts 18..20, and the rare
            // band {0, upper} takes no group whose count is 0.
            if (band.lower < v && v <= band.upper)
                for (int i = 0; i < length; ++i)
                    append(k + i);
        }
    }

    // Numbers whose value lies in lower <= v <= upper, each `times` times.
    void numbers(PoolStep step, int pass, const Statistic& s, bool statisticRun, Band band, int times)
    {
        report(step, pass, &s, statisticRun, band);
        for (int n = 1; n <= 49; ++n) {
            const int v = s.value(n);
            // Both bounds are inclusive here, unlike in groups().
            if (band.lower <= v && v <= band.upper)
                append(n, times);
        }
    }

    void empty(const std::function<bool(int)>& which)
    {
        // 0 marks an entry for removal; every appended entry lies in 1..49, so a marked entry is
        // never taken for a number.
        for (int& entry : m_entries)
            if (entry != 0 && which(entry))
                entry = 0;
    }

    void emptyFirst(int number)
    {
        // Only one copy goes; a number missing from the pool is left alone.
        const auto it = std::find(m_entries.begin(), m_entries.end(), number);
        if (it != m_entries.end())
            *it = 0;
    }

    // Fills each gap from the end of the pool; the order of the survivors matters for
    // repeating a run from the same seed, so it is kept exactly.
    void removeEmpty()
    {
        std::size_t length = m_entries.size();
        for (std::size_t i = 0; i < length; ++i) {
            // A while, not an if, because the entry moved in from the end may itself be 0. Trace
            // [5,0,7,0,9]: 9 fills slot 1, slot 3 pulls in its own 0 and the length drops to 3,
            // giving [5,9,7].
            while (i < length && m_entries[i] == 0) {
                m_entries[i] = m_entries[length - 1];
                --length;
            }
        }
        m_entries.resize(length);
    }

    const std::vector<int>& entries() const { return m_entries; }

private:
    const PoolStepCallback& m_report;
    std::vector<int> m_entries;
};

void emptyNumbersOf(PoolBuilder& builder, const DrawValues& draw)
{
    builder.empty([&draw](int entry) {
        // Entries equal to any of the draw's values at indices 1..7 are emptied, with every copy.
        for (int j = 1; j <= 7; ++j)
            if (entry == draw[j])
                return true;
        return false;
    });
}

// Pairs, triples or quadruples with their rare counterpart. The rare step reuses the
// statistic of the frequent step when that one ran.
void groupSteps(PoolBuilder& builder, bool frequentOn, bool rareOn, PoolStep frequentStep, PoolStep rareStep,
                const std::function<Statistic()>& compute, int length, int lastKey)
{
    if (!frequentOn && !rareOn)
        return;
    // Computed once and shared by both steps. statisticRun tells the report whether this step ran
    // the statistic; the rare step says so only when the frequent step was off.
    const Statistic s = compute();
    if (frequentOn)
        builder.groups(frequentStep, s, true, topBand(s, 0.3), length, lastKey);
    if (rareOn)
        builder.groups(rareStep, s, !frequentOn, {0, bottomBand(s, 0.3).upper}, length, lastKey);
}

} // namespace

int NumberPool::count(int number) const
{
    // Linear count over all entries, copies included.
    return static_cast<int>(std::count(entries.begin(), entries.end(), number));
}

int NumberPool::distinctNumbers() const
{
    // Indexed by the byte value of an entry, so every possible entry has a slot.
    std::array<bool, 256> seen{};
    int distinct = 0;
    for (std::uint8_t entry : view())
        if (!seen[entry]) {
            seen[entry] = true;
            ++distinct;
        }
    return distinct;
}

NumberPool makePool(std::span<const int> entries)
{
    NumberPool pool;
    pool.entries.reserve(entries.size());
    for (int entry : entries) {
        // Checked before the narrowing cast, so the cast to uint8_t never changes a value.
        if (!isNumber(entry))
            throw Error("The number pool cannot hold " + std::to_string(entry) +
                        ": numbers run from 1 to 49");
        pool.entries.push_back(static_cast<std::uint8_t>(entry));
    }
    return pool;
}

std::string poolStepHintText(const PoolStepReport& report)
{
    if (report.step == PoolStep::Neighbours)
        return {};
    const bool oneBlank =
        report.step == PoolStep::RareQuadruples || (report.step == PoolStep::Overdue && report.pass == 1);
    return "Min: " + std::to_string(report.lower) + (oneBlank ? " Max: " : "  Max: ") +
           std::to_string(report.upper) + "  " + std::to_string(report.poolLength);
}

WeightList poolWeights(const NumberPool& pool)
{
    WeightList list;
    for (int n = 1; n <= 49; ++n) {
        const int c = pool.count(n);
        // A number absent from the pool is unchecked and gets the weight "0".
        list[n - 1].checked = c > 0;
        list[n - 1].weight = std::to_string(c);
    }
    return list;
}

NumberPool poolFromWeights(const WeightList& weights)
{
    // Counted before anything is appended, so a huge weight costs neither time nor memory.
    long long total = 0;
    std::array<int, 49> times{};
    for (int n = 1; n <= 49; ++n) {
        if (!weights[n - 1].checked)
            continue;
        // A checked number enters at least once, even when its weight counts as less than 1.
        times[n - 1] = std::max(weightValue(weights, n), 1);
        // The sum fits in a long long even when each of the 49 weights is as large as an int can
        // hold.
        total += times[n - 1];
    }
    if (total > kMaxWeightedPoolEntries)
        throw Error(messageText(Msg::PoolEntriesTooMany,
                                {std::to_string(total), std::to_string(kMaxWeightedPoolEntries)}));
    NumberPool pool;
    pool.entries.reserve(static_cast<std::size_t>(total));
    // The rebuilt pool runs in ascending number order, with each number repeated by its weight.
    for (int n = 1; n <= 49; ++n)
        pool.entries.insert(pool.entries.end(), static_cast<std::size_t>(times[n - 1]),
                            static_cast<std::uint8_t>(n));
    return pool;
}

std::optional<NumberPool> buildPool(const GeneratorParams& params, const DrawSnapshot& draws,
                                    DateWindow window, WeekdaySwitches switches,
                                    const ReferenceDraws& reference, const ListWindow& listWindow,
                                    const PoolStepCallback& report)
{
    PoolBuilder builder(report);

    // The pair and triple keys stop short of the highest group, the quadruple keys do not.
    groupSteps(
        builder, params.preferPairs, params.preferRarePairs, PoolStep::Pairs, PoolStep::RarePairs,
        [&] { return pairStatistic(draws, window, switches); }, 2, 47);
    groupSteps(
        builder, params.preferTriples, params.preferRareTriples, PoolStep::Triples, PoolStep::RareTriples,
        [&] { return tripleStatistic(draws, window, switches); }, 3, 45);
    groupSteps(
        builder, params.preferQuads, params.preferRareQuads, PoolStep::Quadruples, PoolStep::RareQuadruples,
        [&] { return quadrupleStatistic(draws, window, switches); }, 4, 46);

    if (params.preferFrequent || params.preferRare) {
        const Statistic s = numberFrequency(draws, window, switches);
        if (params.preferFrequent) {
            // The first pass adds each number in the band twice; the second pass halves the share
            // and adds each once. Example: max 30, min 10, 40 percent gives 22..30 twice, then
            // 26..30 once more, so 26..30 end with three copies each.
            builder.numbers(PoolStep::Frequent, 1, s, true, topBand(s, params.frequentPercent / 100.0), 2);
            builder.numbers(PoolStep::Frequent, 2, s, false, topBand(s, params.frequentPercent / 200.0), 1);
        }
        if (params.preferRare) {
            builder.numbers(PoolStep::Rare, 1, s, !params.preferFrequent,
                            bottomBand(s, params.rarePercent / 100.0), 2);
            builder.numbers(PoolStep::Rare, 2, s, false, bottomBand(s, params.rarePercent / 200.0), 1);
        }
    }
    if (params.preferOverdue) {
        const Statistic s = numberOverdue(draws, window, switches);
        builder.numbers(PoolStep::Overdue, 1, s, true, topBand(s, params.overduePercent / 100.0), 2);
        builder.numbers(PoolStep::Overdue, 2, s, false, topBand(s, params.overduePercent / 200.0), 1);
    }
    if (params.preferNeighbours) {
        builder.report(PoolStep::Neighbours, 1, nullptr, false, {0, 0});
        // Each neighbour enters four times. A value of 1 adds only 2 and a value of 49 only 48,
        // and a neighbour shared by two values enters eight times.
        for (int j = 1; j <= 7; ++j) {
            // A damaged value is no number and so has no neighbours; a pool entry outside
            // 1..49 could never stand in a row.
            const int value = reference[0][j];
            if (!isNumber(value))
                continue;
            if (value > 1)
                builder.append(value - 1, 4);
            if (value < 49)
                builder.append(value + 1, 4);
        }
    }
    if (!params.preferredOnly) {
        // Every number enters once, and 1 enters a second time.
        for (int n = 1; n <= 49; ++n)
            builder.append(n);
        builder.append(1);
    }

    // Only a limit of 0 empties numbers here, and it removes every copy, neighbours included.
    if (params.limitLastDraw && params.maxFromLastDraw == 0)
        emptyNumbersOf(builder, reference[0]);
    if (params.limitSecondLastDraw && params.maxFromSecondLastDraw == 0)
        emptyNumbersOf(builder, reference[1]);
    if (params.limitThirdLastDraw && params.maxFromThirdLastDraw == 0)
        emptyNumbersOf(builder, reference[2]);
    if (params.avoidLow12)
        builder.empty([](int entry) { return entry < 13; });
    // Runs after the other emptying steps, so it takes away a copy that is still present.
    if (params.reduceLow31)
        for (int v = 1; v <= 31; ++v)
            builder.emptyFirst(v);
    // Must come before makePool, which would throw on a 0 entry.
    builder.removeEmpty();

    NumberPool pool = makePool(builder.entries());
    // Without the option or a window, the pool is used exactly as built.
    if (!params.showList || !listWindow)
        return pool;
    const ListWindowAnswer answer = listWindow(pool);
    switch (answer.end) {
    case ListWindowEnd::Ok:
        return pool;
    case ListWindowEnd::Recompute:
        // May throw when the weights add up to more than kMaxWeightedPoolEntries.
        return poolFromWeights(answer.weights);
    case ListWindowEnd::Cancel:
        break;
    }
    // Reached on Cancel, and on any answer the switch does not name.
    return std::nullopt;
}

} // namespace primitiva
