#pragma once

#include "tips/tipsheet.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace primitiva {

// Systems ("wheels"): rows of six of the player's chosen numbers such that, whenever m of the
// chosen numbers are drawn, some row holds at least t of them ("t if m").

inline constexpr int kWheelMinNumbers = 7;
inline constexpr int kWheelMaxNumbers = 30;
inline constexpr int kWheelMaxRows = 500;
inline constexpr int kWheelDefaultRows = 12;
inline constexpr std::uint64_t kWheelDefaultMoves = 2'000'000;
inline constexpr double kWheelDefaultSeconds = 2.0;

// The guarantee "t if m": 2 <= t <= m <= 6.
struct WheelGuarantee {
    int t = 3;
    int m = 3;
    friend bool operator==(const WheelGuarantee&, const WheelGuarantee&) = default;
};

// One row: six of the chosen numbers, ascending.
using WheelRow = std::array<int, 6>;

// Checks the input of a search: 7 to 30 different numbers from 1 to 49, 2 <= t <= m <= 6, a
// row limit from 1 to 500. Throws FormatError with a text from the message table.
void checkWheelInput(const std::vector<int>& numbers, WheelGuarantee guarantee, int maxRows);

// What the search reports while it runs.
struct WheelProgress {
    std::uint64_t moves = 0;      // moves made so far
    std::uint64_t moveBudget = 0; // the budget they count against
    int rows = 0;                 // the row count being tried
    int bestRows = 0;             // the smallest system found so far; 0 while there is none
    std::uint64_t uncovered = 0;  // cases the rows being tried leave open
};

struct WheelSearchOptions {
    std::uint64_t moveBudget = kWheelDefaultMoves;
    std::uint64_t seed = 0;
    // A cap on the time: the search ends at this moment with the best it has found. Only for
    // a slow machine; the result is reproducible when the move budget ends the search first.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    // Set from another thread to end the search early with the best it has found. The greedy
    // start always runs to its end (bounded work), so there is always a system to show.
    const std::atomic<bool>* cancel = nullptr;
    // Called now and then (every few thousand moves and whenever a smaller system is found).
    std::function<void(const WheelProgress&)> progress;
};

struct WheelSearchResult {
    // The smallest system found within the row limit; when none was found, the rows (as many
    // as the limit) that leave the fewest cases open. Each row ascending, rows in ascending
    // order.
    std::vector<WheelRow> rows;
    bool covering = false;       // the rows meet the guarantee (the search's own count)
    bool atLowerBound = false;   // ... with as few rows as the lower bound: none can be smaller
    bool interrupted = false;    // the cancellation flag or the deadline ended the search
    std::uint64_t moves = 0;     // moves made
    std::uint64_t uncovered = 0; // cases the rows leave open (the search's own count)
};

// Searches a small system for the numbers, as the literature on covering and lotto designs does
// (the greedy start of Gordon, Kuperberg and Patashnik, the annealing of Nurmela and Östergård):
// a greedy start (each row the one of a candidate set that settles the most open cases), then
// simulated annealing over the rows; whenever the rows cover every case, one row is dropped and
// the search goes on with one row fewer. Ends at the lower bound, when the move budget is used
// up, at the deadline or on cancellation. The same input, seed and budget give the same rows.
// Throws FormatError as checkWheelInput.
WheelSearchResult searchWheel(const std::vector<int>& numbers, WheelGuarantee guarantee, int maxRows,
                              const WheelSearchOptions& options = {});

// The result of checking every case.
struct WheelCheck {
    std::uint64_t cases = 0;   // C(K, m): every m of the chosen numbers
    std::uint64_t covered = 0; // those of which some row holds at least t
    bool proven() const { return covered == cases; }
};

// Checks a system by enumerating every m-subset of the numbers, independently of the search.
// A row number that is not among the chosen numbers simply never counts as a hit. Throws
// FormatError as checkWheelInput (the row limit is not checked).
WheelCheck proveWheel(const std::vector<int>& numbers, const std::vector<WheelRow>& rows,
                      WheelGuarantee guarantee);

// No system of K numbers with the guarantee has fewer rows: the Schönheim bound for t = m,
// the counting bound (all cases over the most one row can settle) otherwise.
int wheelLowerBound(int count, WheelGuarantee guarantee);

// One cell of the coverage table: of the `cases` m-subsets of the chosen numbers, `covered`
// meet some row in at least t numbers.
struct WheelCoverage {
    int m = 0;
    int t = 0;
    std::uint64_t covered = 0;
    std::uint64_t cases = 0;
};

// The coverage table: every 2 <= t <= m <= 6 with m at most the count of numbers, ascending in
// m, then t. Throws FormatError for numbers as checkWheelInput refuses them.
std::vector<WheelCoverage> wheelCoverage(const std::vector<int>& numbers, const std::vector<WheelRow>& rows);

// A share as a percentage with one decimal, rounded down ("71.4"; "100.0" only when
// covered == cases; "0.0" for no cases).
std::string wheelShareText(std::uint64_t covered, std::uint64_t cases);
// The same as tenths of a percent (714 for 71.4 %).
int wheelShareTenths(std::uint64_t covered, std::uint64_t cases);

// The sheet with a system taken over: its rows go into the unlocked rows from the top, the
// unlocked rows left over are emptied, locked rows stay as they are. Throws FormatError (the
// row-limit message) when the system has more rows than the sheet has unlocked rows.
TipSheet sheetWithWheel(const TipSheet& sheet, const RowLocks& locks, const std::vector<WheelRow>& rows);

// The numbers of the sheet's filled rows: every field holding a number from 1 to 49, ascending,
// each once.
std::vector<int> wheelNumbersOfSheet(const TipSheet& sheet);

// How many rows of the sheet are unlocked: the most rows a system may have in the window.
int unlockedRowCount(const RowLocks& locks);

} // namespace primitiva
