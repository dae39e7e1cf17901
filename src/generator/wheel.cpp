#include "generator/wheel.h"

#include "common/error.h"
#include "common/popcountclones.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace primitiva {

namespace {

constexpr int kRowSize = 6;

// Binomial coefficients C(n, k) for n <= 49, k <= 6.
struct Binomials {
    std::array<std::array<std::uint64_t, kRowSize + 1>, 50> c{};
    constexpr Binomials()
    {
        for (int n = 0; n < 50; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= kRowSize; ++k)
                c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
    constexpr std::uint64_t operator()(int n, int k) const
    {
        return n < 0 || k < 0 || k > kRowSize || k > n ? 0 : c[n][k];
    }
};
constexpr Binomials binomial;

// The next larger mask with as many bits set (Gosper); 0 after the last one below `limit`.
inline std::uint32_t nextCombination(std::uint32_t mask)
{
    const std::uint32_t low = mask & (~mask + 1);
    const std::uint32_t ripple = mask + low;
    return ripple | (((mask ^ ripple) >> 2) / low);
}

// Calls f(mask) for every k-subset of the n elements (element i is bit elements[i]); k <= 6.
template <typename F> void forEachSubset(const std::uint32_t* elements, int n, int k, F&& f)
{
    if (k < 0 || k > n)
        return;
    if (k == 0) {
        f(std::uint32_t{0});
        return;
    }
    std::array<int, kRowSize> index{};
    std::array<std::uint32_t, kRowSize + 1> partial{}; // partial[i]: the bits of index[0..i-1]
    for (int i = 0; i < k; ++i) {
        index[i] = i;
        partial[i + 1] = partial[i] | elements[i];
    }
    for (;;) {
        f(partial[k]);
        int i = k - 1;
        while (i >= 0 && index[i] == n - k + i)
            --i;
        if (i < 0)
            return;
        ++index[i];
        partial[i + 1] = partial[i] | elements[index[i]];
        for (int j = i + 1; j < k; ++j) {
            index[j] = index[j - 1] + 1;
            partial[j + 1] = partial[j] | elements[index[j]];
        }
    }
}

// The single-bit masks of the bits of `mask`, lowest first; returns their count.
inline int bitsOf(std::uint32_t mask, std::uint32_t* out)
{
    int n = 0;
    while (mask) {
        out[n++] = mask & (~mask + 1);
        mask &= mask - 1;
    }
    return n;
}

// The rows among `rows` that meet `set` in the most elements; returns their count and writes
// their indexes to `best`, and the number of elements to `most`.
PRIMITIVA_POPCOUNT_CLONES
int rowsMeetingMost(const std::uint32_t* rows, int count, std::uint32_t set, int* best, int& most)
{
    int found = 0;
    most = -1;
    for (int r = 0; r < count; ++r) {
        const int meet = std::popcount(rows[r] & set);
        if (meet > most) {
            most = meet;
            found = 0;
        }
        if (meet == most)
            best[found++] = r;
    }
    return found;
}

// The annealing search on K index bits: a row is a mask of six bits, a case (an m-subset) a mask
// of m bits, numbered by its place in colexicographic order (the order of the masks' values).
class WheelSearch {
public:
    WheelSearch(int count, WheelGuarantee guarantee, int maxRows, const WheelSearchOptions& options)
        : m_k(count), m_t(guarantee.t), m_m(guarantee.m), m_maxRows(maxRows), m_options(options),
          m_random(options.seed), m_lowerBound(wheelLowerBound(count, guarantee))
    {
        const std::uint64_t cases = binomial(m_k, m_m);
        m_cases.reserve(cases);
        for (std::uint32_t set = (1u << m_m) - 1; set < (1u << m_k); set = nextCombination(set))
            m_cases.push_back(set);
        m_cover.assign(cases, 0);
        m_open.resize(cases);
        m_openAt.resize(cases);
        for (std::uint32_t i = 0; i < cases; ++i)
            m_open[i] = m_openAt[i] = i;
        m_openCount = static_cast<std::uint32_t>(cases);
        m_rows.reserve(static_cast<std::size_t>(maxRows));
        m_bestRows.reserve(static_cast<std::size_t>(maxRows));
        m_candidates.resize(static_cast<std::size_t>(maxRows));
        // A move changes the cases that hold the element taken out or the one put in, t - 1
        // of the row's five others and m - t of the K - 7 elements outside both.
        m_restSubsets.resize(binomial(m_k - 7, m_m - m_t));
        const std::size_t changed = binomial(5, m_t - 1) * m_restSubsets.size();
        m_lost.resize(changed);
        m_gained.resize(changed);
        m_full = (1u << m_k) - 1;
    }

    WheelSearchResult run();

private:
    std::uint32_t rank(std::uint32_t set) const
    {
        std::uint32_t r = 0;
        for (int i = 1; set; ++i) {
            r += static_cast<std::uint32_t>(binomial(std::countr_zero(set), i));
            set &= set - 1;
        }
        return r;
    }
    std::uint64_t randomBelow(std::uint64_t n) { return ((m_random() >> 32) * n) >> 32; }
    double randomUnit() { return static_cast<double>(m_random() >> 11) * 0x1.0p-53; }
    std::uint32_t randomBitOf(std::uint32_t mask)
    {
        std::uint32_t bits[32];
        const int n = bitsOf(mask, bits);
        return bits[randomBelow(static_cast<std::uint64_t>(n))];
    }

    void markCovered(std::uint32_t c)
    {
        if (m_cover[c]++ == 0) {
            const std::uint32_t at = m_openAt[c], last = m_open[--m_openCount];
            m_open[at] = last;
            m_openAt[last] = at;
            m_open[m_openCount] = c;
            m_openAt[c] = m_openCount;
        }
    }
    void markUncovered(std::uint32_t c)
    {
        if (--m_cover[c] == 0) {
            const std::uint32_t at = m_openAt[c], first = m_open[m_openCount];
            m_open[at] = first;
            m_openAt[first] = at;
            m_open[m_openCount] = c;
            m_openAt[c] = m_openCount++;
        }
    }
    // Calls f(rank) for every case the row meets in at least t elements.
    template <typename F> void forEachCaseOf(std::uint32_t row, F&& f) const
    {
        std::uint32_t inside[kRowSize], outside[32];
        bitsOf(row, inside);
        const int n = bitsOf(m_full & ~row, outside);
        for (int j = m_t; j <= std::min(m_m, kRowSize); ++j)
            forEachSubset(inside, kRowSize, j, [&](std::uint32_t part) {
                forEachSubset(outside, n, m_m - j, [&](std::uint32_t rest) { f(rank(part | rest)); });
            });
    }
    void addRow(std::uint32_t row)
    {
        m_rows.push_back(row);
        forEachCaseOf(row, [this](std::uint32_t c) { markCovered(c); });
    }
    void removeRow(int index)
    {
        forEachCaseOf(m_rows[index], [this](std::uint32_t c) { markUncovered(c); });
        m_rows[index] = m_rows.back();
        m_rows.pop_back();
    }
    std::uint64_t openCasesSettledBy(std::uint32_t row) const
    {
        std::uint64_t n = 0;
        forEachCaseOf(row, [&](std::uint32_t c) { n += m_cover[c] == 0; });
        return n;
    }

    void greedyStart();
    void dropRow();
    bool stopRequested();
    void report();
    void keepBest();

    const int m_k, m_t, m_m, m_maxRows;
    const WheelSearchOptions& m_options;
    std::mt19937_64 m_random;
    const int m_lowerBound;
    std::uint32_t m_full = 0;

    std::vector<std::uint32_t> m_cases;  // case number -> mask
    std::vector<std::uint16_t> m_cover;  // case number -> rows meeting it in at least t
    std::vector<std::uint32_t> m_open;   // case numbers, the open ones first
    std::vector<std::uint32_t> m_openAt; // case number -> its place in m_open
    std::uint32_t m_openCount = 0;
    std::vector<std::uint32_t> m_rows;

    std::vector<std::uint32_t> m_bestRows; // the smallest covering, or the best at the limit
    bool m_bestCovers = false;
    std::uint64_t m_bestOpen = std::numeric_limits<std::uint64_t>::max();

    // Buffers of a move, allocated once.
    std::vector<int> m_candidates;
    std::vector<std::uint32_t> m_restSubsets, m_lost, m_gained;

    std::uint64_t m_moves = 0;
    bool m_interrupted = false;
};

void WheelSearch::greedyStart()
{
    // The start always runs to its end, however early a stop is asked for: its work is bounded
    // (rows times a fixed amount of counting), and Stopp should leave a system to show.
    // Each row is the candidate that settles the most open cases (ties broken at random). For
    // small K every possible row is a candidate; otherwise rows through t elements of an open
    // case, the rest at random, as many as a fixed amount of counting work allows.
    std::uint64_t perRow = 0;
    for (int j = m_t; j <= std::min(m_m, kRowSize); ++j)
        perRow += binomial(kRowSize, j) * binomial(m_k - kRowSize, m_m - j);
    constexpr std::uint64_t kWorkPerRow = 1'000'000;
    const bool everyRow = binomial(m_k, kRowSize) * perRow <= kWorkPerRow;
    const std::uint64_t sampled = std::clamp<std::uint64_t>(kWorkPerRow / perRow, 4, 256);
    while (m_openCount > 0 && static_cast<int>(m_rows.size()) < m_maxRows) {
        std::uint32_t best = 0;
        std::uint64_t bestGain = 0, ties = 0;
        const auto consider = [&](std::uint32_t row) {
            const std::uint64_t gain = openCasesSettledBy(row);
            if (gain > bestGain) {
                bestGain = gain;
                best = row;
                ties = 1;
            } else if (gain == bestGain && gain > 0 && randomBelow(++ties) == 0) {
                best = row;
            }
        };
        if (everyRow) {
            for (std::uint32_t row = (1u << kRowSize) - 1; row <= m_full; row = nextCombination(row))
                consider(row);
        } else {
            for (std::uint64_t i = 0; i < sampled; ++i) {
                const std::uint32_t open = m_cases[m_open[randomBelow(m_openCount)]];
                std::uint32_t row = 0;
                for (int j = 0; j < m_t; ++j)
                    row |= randomBitOf(open & ~row);
                while (std::popcount(row) < kRowSize)
                    row |= randomBitOf(m_full & ~row);
                consider(row);
            }
        }
        addRow(best);
    }
}

void WheelSearch::dropRow()
{
    // Drop the row that alone settles the fewest cases.
    int drop = 0;
    std::uint64_t fewest = std::numeric_limits<std::uint64_t>::max(), ties = 0;
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        std::uint64_t alone = 0;
        forEachCaseOf(m_rows[r], [&](std::uint32_t c) { alone += m_cover[c] == 1; });
        if (alone < fewest) {
            fewest = alone;
            drop = r;
            ties = 1;
        } else if (alone == fewest && randomBelow(++ties) == 0) {
            drop = r;
        }
    }
    removeRow(drop);
}

bool WheelSearch::stopRequested()
{
    if ((m_options.cancel && m_options.cancel->load(std::memory_order_relaxed)) ||
        (m_options.deadline && std::chrono::steady_clock::now() >= *m_options.deadline)) {
        m_interrupted = true;
        return true;
    }
    return false;
}

void WheelSearch::report()
{
    if (m_options.progress)
        m_options.progress({m_moves, m_options.moveBudget, static_cast<int>(m_rows.size()),
                            m_bestCovers ? static_cast<int>(m_bestRows.size()) : 0, m_openCount});
}

void WheelSearch::keepBest()
{
    if (m_openCount == 0) {
        // Rows that came out equal count once.
        m_bestRows = m_rows;
        std::sort(m_bestRows.begin(), m_bestRows.end());
        m_bestRows.erase(std::unique(m_bestRows.begin(), m_bestRows.end()), m_bestRows.end());
        m_bestCovers = true;
        m_bestOpen = 0;
    } else if (!m_bestCovers && m_openCount < m_bestOpen) {
        m_bestRows = m_rows;
        m_bestOpen = m_openCount;
    }
}

WheelSearchResult WheelSearch::run()
{
    greedyStart();
    keepBest();

    // Annealing: the temperature falls by a constant factor every `level` moves and starts
    // again from the top when it has become too low to get out of a local minimum.
    constexpr double kHot = 1.0, kCold = 0.05, kCooling = 0.99;
    double temperature = kHot;
    std::uint64_t movesAtLevel = 0;
    const auto levelLength = [&] {
        return std::max<std::uint64_t>(100, m_rows.size() * static_cast<std::uint64_t>(m_k));
    };
    std::uint64_t level = levelLength();
    constexpr std::uint64_t kCheckEvery = 256, kReportEvery = 1u << 15;

    std::uint32_t restBits[32];
    std::uint32_t sameBits[5];
    while (true) {
        if (m_openCount == 0) {
            keepBest();
            report();
            if (static_cast<int>(m_bestRows.size()) <= m_lowerBound || m_bestRows.size() <= 1)
                break;
            // Go on with one row fewer than the smallest system found.
            while (m_rows.size() >= m_bestRows.size())
                dropRow();
            level = levelLength();
            continue;
        }
        if (m_moves >= m_options.moveBudget || m_rows.empty())
            break;
        if (m_moves % kCheckEvery == 0 && stopRequested())
            break;
        if (m_moves % kReportEvery == 0)
            report();
        ++m_moves;

        // The move: an open case, a row that meets it in the most elements, one of the row's
        // elements outside the case exchanged for one of the case's elements outside the row.
        const std::uint32_t open = m_cases[m_open[randomBelow(m_openCount)]];
        int most = 0;
        const int found =
            rowsMeetingMost(m_rows.data(), static_cast<int>(m_rows.size()), open, m_candidates.data(), most);
        const int r = m_candidates[randomBelow(static_cast<std::uint64_t>(found))];
        const std::uint32_t row = m_rows[r];
        const std::uint32_t out = randomBitOf(row & ~open);
        const std::uint32_t in = randomBitOf(open & ~row);

        // Cases that hold `out` but not `in` and t - 1 of the row's five others lose this row;
        // those that hold `in` but not `out` and t - 1 of them gain it.
        bitsOf(row & ~out, sameBits);
        const int restCount = bitsOf(m_full & ~row & ~in, restBits);
        std::size_t restSubsets = 0;
        forEachSubset(restBits, restCount, m_m - m_t,
                      [&](std::uint32_t rest) { m_restSubsets[restSubsets++] = rest; });
        std::size_t changed = 0;
        std::int64_t delta = 0;
        forEachSubset(sameBits, 5, m_t - 1, [&](std::uint32_t same) {
            for (std::size_t i = 0; i < restSubsets; ++i) {
                const std::uint32_t lost = rank(out | same | m_restSubsets[i]);
                const std::uint32_t gained = rank(in | same | m_restSubsets[i]);
                delta += (m_cover[lost] == 1) - (m_cover[gained] == 0);
                m_lost[changed] = lost;
                m_gained[changed] = gained;
                ++changed;
            }
        });

        if (delta <= 0 || randomUnit() < std::exp(-static_cast<double>(delta) / temperature)) {
            for (std::size_t i = 0; i < changed; ++i)
                markUncovered(m_lost[i]);
            for (std::size_t i = 0; i < changed; ++i)
                markCovered(m_gained[i]);
            m_rows[r] = (row & ~out) | in;
            if (!m_bestCovers && m_openCount < m_bestOpen)
                keepBest();
        }

        if (++movesAtLevel >= level) {
            movesAtLevel = 0;
            temperature *= kCooling;
            if (temperature < kCold)
                temperature = kHot;
        }
    }
    report();

    WheelSearchResult result;
    result.covering = m_bestCovers;
    result.atLowerBound = m_bestCovers && static_cast<int>(m_bestRows.size()) <= m_lowerBound;
    result.interrupted = m_interrupted;
    result.moves = m_moves;
    result.uncovered = m_bestCovers ? 0 : m_bestOpen;
    // Rows as index masks; the caller turns them into numbers.
    for (std::uint32_t mask : m_bestRows) {
        WheelRow row{};
        int k = 0;
        for (int i = 0; i < m_k; ++i)
            if (mask & (1u << i))
                row[k++] = i;
        result.rows.push_back(row);
    }
    return result;
}

// The chosen numbers as one 64-bit mask (bit n for number n); throws as checkWheelInput.
std::uint64_t numberMask(const std::vector<int>& numbers)
{
    const int count = static_cast<int>(numbers.size());
    if (count < kWheelMinNumbers || count > kWheelMaxNumbers)
        throw FormatError(messageText(Msg::WheelNumberCount, {std::to_string(count)}));
    std::uint64_t mask = 0;
    for (int n : numbers) {
        if (n < 1 || n > 49)
            throw FormatError(messageText(Msg::WheelNumberInvalid, {std::to_string(n)}));
        if (mask & (std::uint64_t{1} << n))
            throw FormatError(messageText(Msg::WheelNumberTwice, {std::to_string(n)}));
        mask |= std::uint64_t{1} << n;
    }
    return mask;
}

void checkGuarantee(WheelGuarantee guarantee)
{
    if (guarantee.t < 2 || guarantee.t > guarantee.m || guarantee.m > kRowSize)
        throw FormatError(messageText(Msg::WheelGuaranteeInvalid,
                                      {std::to_string(guarantee.t), std::to_string(guarantee.m)}));
}

// The subsets of `size` of the numbers as 64-bit number masks, walked depth first so that each
// step changes only the last levels. Its steps are forced inline: the loops that count bits
// call them and must stay one function for the popcount instruction.
class NumberSubsets {
public:
    NumberSubsets(const std::vector<int>& numbers, int size)
        : m_n(static_cast<int>(numbers.size())), m_size(size)
    {
        for (int i = 0; i < m_n; ++i)
            m_numberOf[i] = std::uint64_t{1} << numbers[static_cast<std::size_t>(i)];
        m_done = size > m_n || size < 0 || size > kRowSize;
        for (int i = 0; !m_done && i < size; ++i) {
            m_index[i] = i;
            m_partial[i + 1] = m_partial[i] | m_numberOf[i];
        }
    }
    [[gnu::always_inline]] bool done() const { return m_done; }
    [[gnu::always_inline]] std::uint64_t mask() const { return m_partial[m_size]; }
    [[gnu::always_inline]] void next()
    {
        int i = m_size - 1;
        while (i >= 0 && m_index[i] == m_n - m_size + i)
            --i;
        if (i < 0) {
            m_done = true;
            return;
        }
        ++m_index[i];
        m_partial[i + 1] = m_partial[i] | m_numberOf[m_index[i]];
        for (int j = i + 1; j < m_size; ++j) {
            m_index[j] = m_index[j - 1] + 1;
            m_partial[j + 1] = m_partial[j] | m_numberOf[m_index[j]];
        }
    }

private:
    std::array<std::uint64_t, kWheelMaxNumbers> m_numberOf{};
    std::array<int, kRowSize> m_index{};
    std::array<std::uint64_t, kRowSize + 1> m_partial{};
    int m_n, m_size;
    bool m_done;
};

std::vector<std::uint64_t> rowMasks(const std::vector<WheelRow>& rows)
{
    std::vector<std::uint64_t> masks;
    masks.reserve(rows.size());
    for (const WheelRow& row : rows) {
        std::uint64_t mask = 0;
        for (int n : row)
            if (n >= 1 && n <= 49)
                mask |= std::uint64_t{1} << n;
        masks.push_back(mask);
    }
    return masks;
}

// How many of the `size`-subsets of the numbers meet some row in at least 0, 1, ..., 6 numbers.
PRIMITIVA_POPCOUNT_CLONES
std::array<std::uint64_t, kRowSize + 1> bestMeetCounts(const std::vector<int>& numbers,
                                                       const std::vector<std::uint64_t>& rows, int size)
{
    std::array<std::uint64_t, kRowSize + 1> counts{};
    const int most = std::min(size, kRowSize);
    for (NumberSubsets subsets(numbers, size); !subsets.done(); subsets.next()) {
        const std::uint64_t set = subsets.mask();
        int best = 0;
        for (std::uint64_t row : rows) {
            best = std::max(best, std::popcount(set & row));
            if (best == most)
                break;
        }
        ++counts[static_cast<std::size_t>(best)];
    }
    for (int j = kRowSize - 1; j >= 0; --j)
        counts[static_cast<std::size_t>(j)] += counts[static_cast<std::size_t>(j) + 1];
    return counts;
}

PRIMITIVA_POPCOUNT_CLONES
std::uint64_t casesCovered(const std::vector<int>& numbers, const std::vector<std::uint64_t>& rows,
                           WheelGuarantee guarantee)
{
    std::uint64_t covered = 0;
    const std::size_t count = rows.size();
    // Cases next to each other in the walk share all but their last numbers: the row that
    // settled one case is tried first for the next.
    std::size_t last = 0;
    for (NumberSubsets subsets(numbers, guarantee.m); !subsets.done(); subsets.next()) {
        const std::uint64_t set = subsets.mask();
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t r = last + k < count ? last + k : last + k - count;
            if (std::popcount(set & rows[r]) >= guarantee.t) {
                ++covered;
                last = r;
                break;
            }
        }
    }
    return covered;
}

} // namespace

void checkWheelInput(const std::vector<int>& numbers, WheelGuarantee guarantee, int maxRows)
{
    numberMask(numbers);
    checkGuarantee(guarantee);
    if (maxRows < 1 || maxRows > kWheelMaxRows)
        throw FormatError(
            messageText(Msg::WheelRowLimit, {std::to_string(maxRows), std::to_string(kWheelMaxRows)}));
}

WheelSearchResult searchWheel(const std::vector<int>& numbers, WheelGuarantee guarantee, int maxRows,
                              const WheelSearchOptions& options)
{
    checkWheelInput(numbers, guarantee, maxRows);
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    WheelSearch search(static_cast<int>(sorted.size()), guarantee, maxRows, options);
    WheelSearchResult result = search.run();
    for (WheelRow& row : result.rows)
        for (int& n : row)
            n = sorted[static_cast<std::size_t>(n)];
    std::sort(result.rows.begin(), result.rows.end());
    return result;
}

WheelCheck proveWheel(const std::vector<int>& numbers, const std::vector<WheelRow>& rows,
                      WheelGuarantee guarantee)
{
    numberMask(numbers);
    checkGuarantee(guarantee);
    WheelCheck check;
    check.cases = binomial(static_cast<int>(numbers.size()), guarantee.m);
    check.covered = casesCovered(numbers, rowMasks(rows), guarantee);
    return check;
}

int wheelLowerBound(int count, WheelGuarantee guarantee)
{
    const int t = guarantee.t, m = guarantee.m;
    if (count < kRowSize || t < 1 || t > m || m > kRowSize || m > count)
        return 1;
    std::uint64_t bound = 1;
    if (t == m) {
        // Schönheim: C(v, k, t) >= ceil(v / k * C(v - 1, k - 1, t - 1)), down to C(v, k, 0) = 1.
        for (int i = t - 1; i >= 0; --i) {
            const std::uint64_t v = static_cast<std::uint64_t>(count - i);
            const std::uint64_t k = static_cast<std::uint64_t>(kRowSize - i);
            bound = (v * bound + k - 1) / k;
        }
    } else {
        std::uint64_t most = 0;
        for (int j = t; j <= std::min(m, kRowSize); ++j)
            most += binomial(kRowSize, j) * binomial(count - kRowSize, m - j);
        const std::uint64_t cases = binomial(count, m);
        bound = (cases + most - 1) / most;
    }
    return static_cast<int>(std::max<std::uint64_t>(bound, 1));
}

std::vector<WheelCoverage> wheelCoverage(const std::vector<int>& numbers, const std::vector<WheelRow>& rows)
{
    numberMask(numbers);
    const std::vector<std::uint64_t> masks = rowMasks(rows);
    const int count = static_cast<int>(numbers.size());
    std::vector<WheelCoverage> table;
    for (int m = 2; m <= std::min(kRowSize, count); ++m) {
        const auto counts = bestMeetCounts(numbers, masks, m);
        for (int t = 2; t <= m; ++t)
            table.push_back({m, t, counts[t], binomial(count, m)});
    }
    return table;
}

int wheelShareTenths(std::uint64_t covered, std::uint64_t cases)
{
    if (cases == 0)
        return 0;
    return static_cast<int>(std::min(covered, cases) * 1000 / cases);
}

std::string wheelShareText(std::uint64_t covered, std::uint64_t cases)
{
    const int tenths = wheelShareTenths(covered, cases);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::vector<int> wheelNumbersOfSheet(const TipSheet& sheet)
{
    std::array<bool, 50> present{};
    for (const TipRow& row : sheet)
        for (const std::string& field : row)
            if (const std::string valid = validateTipField(field); !valid.empty())
                present[static_cast<std::size_t>(std::stoi(valid))] = true;
    std::vector<int> numbers;
    for (int n = 1; n <= 49; ++n)
        if (present[static_cast<std::size_t>(n)])
            numbers.push_back(n);
    return numbers;
}

int unlockedRowCount(const RowLocks& locks)
{
    return static_cast<int>(std::count(locks.begin(), locks.end(), false));
}

TipSheet sheetWithWheel(const TipSheet& sheet, const RowLocks& locks, const std::vector<WheelRow>& rows)
{
    const int unlocked = unlockedRowCount(locks);
    if (static_cast<int>(rows.size()) > unlocked)
        throw FormatError(
            messageText(Msg::WheelRowLimit, {std::to_string(rows.size()), std::to_string(unlocked)}));
    TipSheet result = sheet;
    std::size_t next = 0;
    for (int r = 0; r < kTipRows; ++r) {
        if (locks[r])
            continue;
        for (int k = 0; k < kRowFields; ++k)
            result[r][k] = next < rows.size() ? std::to_string(rows[next][k]) : std::string();
        ++next;
    }
    return result;
}

} // namespace primitiva
