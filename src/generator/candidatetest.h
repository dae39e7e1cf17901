#pragma once

#include "generator/generatorparams.h"
#include "generator/historymasks.h"

#include <array>
#include <span>

namespace primitiva {

// The draw values a run compares with: elements 1..6 the numbers, 7 the complementario,
// 8 the reintegro (element 0 unused), as DrawRecord::zahl() gives them.
using DrawValues = std::array<int, 9>;

// The reference draws of a run: element 0 the last draw (D0), 1 the second-last (D1),
// 2 the third-last (D2).
using ReferenceDraws = std::array<DrawValues, 3>;

// The draws the history tests of one run read, fixed at the start of the run.
struct HistoryTests {
    HistoryWindow neverWon; // S < date <= E
    HistoryWindow recent1;  // the last recentTest1Draws draws' span of days
    HistoryWindow recent2;  // the last recentTest2Draws draws' span of days
};

// Builds the three windows for the run's date window, weekday switches and parameters.
// Throws nothing but std::bad_alloc.
HistoryTests historyTests(const HistoryMasks& history, DateWindow window, WeekdaySwitches switches,
                          const GeneratorParams& params);

// The outcome of the candidate test: accepted, or the step that rejected the candidate.
enum class CandidateStep {
    Accepted,
    MaxOverlap,     // sheet-wide: shares more than maxOverlap numbers with a handled row
    MinOverlap,     // sheet-wide: shares fewer than minOverlap numbers with a handled row
    NumberUse,      // sheet-wide: some number stands in more than maxNumberUse rows
    ForcedPair,     // no two consecutive numbers
    NoTriples,      // three or more consecutive numbers
    RowSum,         // row sum outside sumMin..sumMax
    LastDraw,       // too many numbers of D0
    SecondLastDraw, // too many numbers of D1
    ThirdLastDraw,  // too many numbers of D2
    Even,           // fewer than minEven even numbers
    Odd,            // fewer than minOdd odd numbers
    RecentTest1,    // reached recentTest1Hits in the recent draws of the first test
    RecentTest2,    // reached recentTest2Hits in the recent draws of the second test
    NeverWon,       // reached neverWonHits in a draw of the date window
    Primes,         // fewer than minPrimes primes
};

// How many of the six are among the fifteen primes up to 49 (`primzahlen`). Throws nothing.
int primeCount(const TipNumbers& numbers);

// The sheet-wide conditions for a candidate against the rows handled so far (computed,
// left empty or locked; 0 stands for an empty field): its overlap with each row within
// minOverlap..maxOverlap (each limit when its box is on), then no number 1..49 in more than
// maxNumberUse of those rows and the candidate (when limitNumberUse is on). Values outside
// 1..49 count for nothing. Returns Accepted or the rejecting step. Never allocates;
// throws nothing.
CandidateStep testSheetWide(const TipNumbers& candidate, std::span<const TipNumbers> handledRows,
                            const GeneratorParams& params);

// The candidate test: the sheet-wide conditions (only when some row has been handled),
// then the row filters in their order — forced pair, no runs of three, row sum, the limits
// on D0, D1, D2, even, odd, the two recent-draws tests, the never-won test, primes —
// stopping at the first rejection. `candidate` holds six distinct numbers 1..49 sorted
// ascending, `rowSum` their sum. Allocates only when a history window builds a table (once
// per window and hit count); throws nothing.
CandidateStep testCandidate(const TipNumbers& candidate, int rowSum, const GeneratorParams& params,
                            std::span<const TipNumbers> handledRows, const ReferenceDraws& reference,
                            const HistoryTests& history);

} // namespace primitiva
