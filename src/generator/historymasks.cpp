#include "generator/historymasks.h"

#include "common/popcountclones.h"

#include <bit>
#include <new>

namespace primitiva {

namespace {

bool isNumber(int value)
{
    return value >= 1 && value <= 49;
}

std::uint64_t bitOf(int value)
{
    return isNumber(value) ? std::uint64_t{1} << value : 0;
}

constexpr int kHighestNumber = 49;
constexpr std::uint64_t kNever = ~std::uint64_t{0};

// C(n, k) for n up to 49 and k up to 7.
constexpr auto kBinomial = [] {
    std::array<std::array<std::uint32_t, kHighestNumber + 1>, 8> c{};
    for (int n = 0; n <= kHighestNumber; ++n) {
        c[0][n] = 1;
        for (int k = 1; k <= 7 && k <= n; ++k)
            c[k][n] = c[k - 1][n - 1] + (k <= n - 1 ? c[k][n - 1] : 0);
    }
    return c;
}();

std::uint64_t binomial(int n, int k)
{
    return kBinomial[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)];
}

// Sets the bit of every subset of `hits` of the first `size` elements (numbers less one,
// ascending); `rank` is what the elements chosen so far add to the subset's index.
void markSubsets(std::vector<std::uint64_t>& bits, const std::array<int, 7>& elements, int size, int hits,
                 int from, int chosen, std::uint32_t rank)
{
    if (chosen == hits) {
        bits[rank / 64] |= std::uint64_t{1} << (rank % 64);
        return;
    }
    for (int j = from; j <= size - (hits - chosen); ++j)
        markSubsets(
            bits, elements, size, hits, j + 1, chosen + 1,
            rank + kBinomial[static_cast<std::size_t>(chosen + 1)][static_cast<std::size_t>(elements[j])]);
}

// Whether the row mask holds exactly six numbers 1..49 and no other bit, without a library
// call for the count.
bool holdsSixNumbers(std::uint64_t row)
{
    constexpr std::uint64_t numbers = ((std::uint64_t{1} << kHighestNumber) - 1) << 1;
    if (row & ~numbers)
        return false;
    for (int i = 0; i < 6; ++i) {
        if (!row)
            return false;
        row &= row - 1;
    }
    return row == 0;
}

// Whether a subset of `hits` of the six elements (numbers less one, ascending) is in the
// table: its elements are chosen from position `from` on, one level per element, and
// `rank` is what the elements chosen so far add to its index. The levels are unrolled.
template <int chosen, int hits>
bool holdsSubsetFrom(const std::uint64_t* bits, const std::array<int, 6>& elements, int from,
                     std::uint32_t rank)
{
    if constexpr (chosen == hits) {
        return (bits[rank / 64] >> (rank % 64)) & 1;
    } else {
        for (int p = from; p <= 6 - (hits - chosen); ++p)
            if (holdsSubsetFrom<chosen + 1, hits>(
                    bits, elements, p + 1,
                    rank + kBinomial[chosen + 1][static_cast<std::size_t>(elements[p])]))
                return true;
        return false;
    }
}

// Whether one of the subsets of `hits` numbers (1 to 6) of a row of six numbers is in the
// table.
bool holdsSubsetOf(const std::vector<std::uint64_t>& bits, std::uint64_t row, int hits)
{
    std::array<int, 6> elements{};
    int size = 0;
    for (std::uint64_t rest = row; rest; rest &= rest - 1)
        elements[static_cast<std::size_t>(size++)] = std::countr_zero(rest) - 1;
    const std::uint64_t* data = bits.data();
    switch (hits) {
    case 1:
        return holdsSubsetFrom<0, 1>(data, elements, 0, 0);
    case 2:
        return holdsSubsetFrom<0, 2>(data, elements, 0, 0);
    case 3:
        return holdsSubsetFrom<0, 3>(data, elements, 0, 0);
    case 4:
        return holdsSubsetFrom<0, 4>(data, elements, 0, 0);
    case 5:
        return holdsSubsetFrom<0, 5>(data, elements, 0, 0);
    default:
        return holdsSubsetFrom<0, 6>(data, elements, 0, 0);
    }
}

} // namespace

std::uint64_t numberMask(const TipNumbers& numbers)
{
    std::uint64_t mask = 0;
    for (int n : numbers)
        mask |= bitOf(n);
    return mask;
}

int drawHits(std::uint64_t row, const DrawMask& draw, bool countComplementario)
{
    int hits = 0;
    if (draw.repeated) {
        for (int value : draw.values)
            if (row & bitOf(value))
                ++hits;
    } else {
        hits = std::popcount(row & draw.numbers);
    }
    if (countComplementario && (row & draw.complementario))
        ++hits;
    return hits;
}

HistoryMasks::HistoryMasks(const DrawSnapshot& draws)
{
    m_draws.reserve(draws.size());
    for (const auto& record : draws) {
        DrawMask mask;
        mask.date = record.date;
        mask.values = record.numbers;
        for (int value : record.numbers) {
            const std::uint64_t bit = bitOf(value);
            if (mask.numbers & bit)
                mask.repeated = true;
            mask.numbers |= bit;
        }
        mask.complementario = bitOf(record.complementario);
        m_draws.push_back(mask);
    }
}

HistoryWindow::HistoryWindow(const HistoryMasks& history, double start, double end, WeekdaySwitches switches)
{
    for (const auto& draw : history.draws()) {
        if (!(draw.date > start && draw.date <= end && weekdayRuleA(draw.date, switches)))
            continue;
        if (draw.repeated || (draw.numbers & draw.complementario)) {
            m_irregular.push_back(draw);
        } else {
            m_numbers.push_back(draw.numbers);
            m_complementario.push_back(draw.complementario);
        }
    }
}

PRIMITIVA_POPCOUNT_CLONES
bool HistoryWindow::scanRegular(std::uint64_t row, int hits, bool countComplementario) const
{
    const std::size_t count = m_numbers.size();
    const std::uint64_t* numbers = m_numbers.data();
    if (countComplementario) {
        const std::uint64_t* complementario = m_complementario.data();
        for (std::size_t i = 0; i < count; ++i)
            if (std::popcount(row & numbers[i]) + std::popcount(row & complementario[i]) >= hits)
                return true;
    } else {
        for (std::size_t i = 0; i < count; ++i)
            if (std::popcount(row & numbers[i]) >= hits)
                return true;
    }
    return false;
}

const HistoryWindow::SubsetTable* HistoryWindow::tableFor(int hits, bool countComplementario) const
{
    SubsetTable& table = m_tables[static_cast<std::size_t>(hits * 2 + countComplementario)];
    if (!table.bits.empty())
        return &table;
    const std::uint64_t draws = m_numbers.size();
    if (!table.planned) {
        // Work in draws scanned: a lookup costs about three, marking a subset about three,
        // and clearing the table about one per 64 subsets. A window whose scan is as cheap
        // as a lookup keeps scanning.
        table.planned = true;
        if (draws > 3 * binomial(6, hits))
            table.workLeft =
                3 * draws * binomial(countComplementario ? 7 : 6, hits) + binomial(kHighestNumber, hits) / 64;
        else
            table.workLeft = kNever;
    }
    if (table.workLeft == kNever)
        return nullptr;
    if (table.workLeft > draws) {
        table.workLeft -= draws;
        return nullptr;
    }
    try {
        table.bits.assign((binomial(kHighestNumber, hits) + 63) / 64, 0);
    } catch (const std::bad_alloc&) {
        table.workLeft = kNever;
        return nullptr;
    }
    for (std::size_t i = 0; i < m_numbers.size(); ++i) {
        const std::uint64_t hitSet = m_numbers[i] | (countComplementario ? m_complementario[i] : 0);
        std::array<int, 7> elements{};
        int size = 0;
        for (std::uint64_t rest = hitSet; rest; rest &= rest - 1)
            elements[static_cast<std::size_t>(size++)] = std::countr_zero(rest) - 1;
        markSubsets(table.bits, elements, size, hits, 0, 0, 0);
    }
    return &table;
}

bool HistoryWindow::reaches(std::uint64_t row, int hits, bool countComplementario) const
{
    // The test only asks whether some draw decides, so the order of the scan does not
    // matter and the irregular draws can be looked at apart from the rest.
    for (const auto& draw : m_irregular)
        if (drawHits(row, draw, countComplementario) >= hits)
            return true;
    if (hits >= 1 && hits <= 6 && holdsSixNumbers(row))
        if (const SubsetTable* table = tableFor(hits, countComplementario))
            return holdsSubsetOf(table->bits, row, hits);
    return scanRegular(row, hits, countComplementario);
}

HistoryWindow neverWonWindow(const HistoryMasks& history, DateWindow window, WeekdaySwitches switches)
{
    return HistoryWindow(history, window.start, window.end, switches);
}

HistoryWindow recentDrawsWindow(const HistoryMasks& history, double end, int drawCount,
                                WeekdaySwitches switches)
{
    return HistoryWindow(history, end - drawCount * 3.5, end, switches);
}

bool neverWonAlike(const TipNumbers& row, int neverWonHits, bool countComplementario,
                       const HistoryWindow& window)
{
    return !window.reaches(numberMask(row), neverWonHits, countComplementario);
}

bool wonRecently(const TipNumbers& row, int withComplementario, int winningHits, const HistoryWindow& window)
{
    return !window.reaches(numberMask(row), winningHits, withComplementario == 7);
}

} // namespace primitiva
