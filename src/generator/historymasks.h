#pragma once

#include "draws/drawrecord.h"
#include "draws/drawview.h"
#include "stats/statistic.h"

#include <array>
#include <cstdint>
#include <vector>

namespace primitiva {

// The six numbers of a tip row; 0 stands for an empty field.
using TipNumbers = std::array<int, 6>;

// Bit n set for each number n from 1 to 49 among the values; other values set no bit.
// Throws nothing.
std::uint64_t numberMask(const TipNumbers& numbers);

// One draw of the snapshot as bit masks, so that the hits of a row are a popcount.
struct DrawMask {
    double date = 0.0;
    std::uint64_t numbers = 0;        // the six numbers that lie in 1..49
    std::uint64_t complementario = 0; // its bit when it lies in 1..49, else 0
    // The record holds a number from 1 to 49 more than once (a damaged record). The row hit
    // check counts such a number once per occurrence, which the mask cannot tell, so the
    // hits of this draw are counted from `values`.
    bool repeated = false;
    std::array<std::uint8_t, 6> values{};
};

// The hits of a row of distinct numbers in one draw, as the row hit check counts them: the
// row numbers among the draw's six numbers, plus 1 when countComplementario is set and the
// row holds the complementario. Throws nothing.
int drawHits(std::uint64_t row, const DrawMask& draw, bool countComplementario);

// One mask per draw of a snapshot, in file order; built once per run (or once for many
// runs over the same snapshot).
class HistoryMasks {
public:
    // Throws nothing but std::bad_alloc.
    explicit HistoryMasks(const DrawSnapshot& draws);

    const std::vector<DrawMask>& draws() const { return m_draws; }

private:
    std::vector<DrawMask> m_draws;
};

// The draws a history test reads: those with start < date <= end (dates compared as they
// are) that pass weekday rule A. A draw whose date is no number is never taken.
//
// The first questions are answered by scanning the draws. Once the scans for one hit count
// have cost about as much as building a table of every set of that many numbers that lies
// within a draw, the window builds that table and answers rows of six numbers with at most
// twenty lookups, whatever the number of draws. A window is not for concurrent use from
// several threads.
class HistoryWindow {
public:
    HistoryWindow() = default;
    // Throws nothing but std::bad_alloc.
    HistoryWindow(const HistoryMasks& history, double start, double end, WeekdaySwitches switches);

    // How many draws the window holds. Throws nothing.
    std::size_t size() const { return m_numbers.size() + m_irregular.size(); }

    // Whether some draw of the window gives the row (distinct numbers, as a mask) `hits` hits
    // or more. A scan in file order that stops at the first such draw gives the same
    // answer. Allocates only to build a table (and scans on when that fails); throws nothing.
    bool reaches(std::uint64_t row, int hits, bool countComplementario) const;

private:
    // The sets of `hits` numbers that lie within a regular draw of the window (its six
    // numbers, with the complementario when it counts), one bit each in the combinatorial
    // number system's order.
    struct SubsetTable {
        std::vector<std::uint64_t> bits; // empty until built
        bool planned = false;            // workLeft is set
        // Draws still to scan before the table is built; all ones when it never will be
        // (the scan is about as cheap as a lookup, or there was no memory for it).
        std::uint64_t workLeft = 0;
    };

    bool scanRegular(std::uint64_t row, int hits, bool countComplementario) const;
    // The table for the question once it pays to have it, else nullptr. Throws nothing.
    const SubsetTable* tableFor(int hits, bool countComplementario) const;

    // Draws whose hits are the popcount of the row's numbers among their own: no number twice
    // and the complementario not among the six. Kept as two plain arrays for the scan.
    std::vector<std::uint64_t> m_numbers;
    std::vector<std::uint64_t> m_complementario;
    // The others, counted one value at a time.
    std::vector<DrawMask> m_irregular;
    // Index hits * 2 + countComplementario, for hits 1 to 6.
    mutable std::array<SubsetTable, 14> m_tables;
};

// The window of the never-won test: S < date <= E, weekday rule A. Throws nothing but
// std::bad_alloc.
HistoryWindow neverWonWindow(const HistoryMasks& history, DateWindow window, WeekdaySwitches switches);

// The window of a recent-draws test over `Ziehzahl` draws: from E - (Ziehzahl / 2) * 7 days
// (the half taken exactly) to E, weekday rule A. It is a span of days, not a count of
// records. Throws nothing but std::bad_alloc.
HistoryWindow recentDrawsWindow(const HistoryMasks& history, double end, int drawCount,
                                WeekdaySwitches switches);

// The never-won test (`Secheroderfuenfer`): true when the row (six distinct numbers) never
// reached neverWonHits hits in a draw of the window. Allocates only when the window builds a
// table; throws nothing.
bool neverWonAlike(const TipNumbers& row, int neverWonHits, bool countComplementario,
                       const HistoryWindow& window);

// The recent-draws test (`dreierodervierer`): true when the row (six distinct numbers)
// never reached `Gewinner` hits in a draw of the window; the complementario counts when
// `MitZusatz` is 7. Allocates only when the window builds a table; throws nothing.
bool wonRecently(const TipNumbers& row, int withComplementario, int winningHits, const HistoryWindow& window);

} // namespace primitiva
