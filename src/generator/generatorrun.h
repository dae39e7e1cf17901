#pragma once

#include "tips/tipsheet.h"

#include "common/error.h"
#include "common/randomsource.h"
#include "draws/drawrecord.h"
#include "draws/drawview.h"
#include "generator/candidatetest.h"
#include "generator/generatorparams.h"
#include "generator/historymasks.h"
#include "generator/numberpool.h"
#include "stats/statistic.h"

#include <array>
#include <functional>
#include <string>

namespace primitiva {

inline constexpr int kSheetRows = 12;

// The number pool holds fewer than six different numbers while some row is to be computed:
// no row could ever be completed, so the run ends before its candidate loop. The window and
// the command-line tool show their own message for it (message 27); what() explains it in
// English.
class PoolTooSmall : public Error {
public:
    explicit PoolTooSmall(int distinctNumbers);

    int distinctNumbers() const { return m_distinctNumbers; }

private:
    int m_distinctNumbers;
};

// One row of the tip sheet as the run finds it: its six number fields (empty, or decimal
// text) and its lock flag.
struct SheetRowInput {
    std::array<std::string, 6> fields;
    bool locked = false;
};
using SheetInput = std::array<SheetRowInput, kSheetRows>;

// The sheet as the run takes it: each row's fields with its lock. Never throws.
SheetInput sheetInput(const TipSheet& sheet, const RowLocks& locks);

enum class RowOutcome {
    Computed, // an accepted candidate
    Empty,    // unlocked and not computed: beyond the tip count, budget used up, or stopped
    Locked,   // kept as it was
};

struct GeneratedRow {
    // Computed rows ascending; a locked row in its fields' order; all 0 for an empty row.
    TipNumbers numbers{};
    RowOutcome outcome = RowOutcome::Empty;
    // The row's sum label: the sum of the six values (0 for an empty row).
    int sum = 0;

    friend bool operator==(const GeneratedRow&, const GeneratedRow&) = default;
};

// A complete candidate as the hint line shows it, before it is tested.
struct CandidateReport {
    int row = 0;        // 1..12
    TipNumbers numbers; // ascending
    int rowSum = 0;
    int runCounter = 0;
};

struct GeneratorRunCallbacks {
    // Called once per candidate; returns true once the user has asked to stop (the window's
    // worker reads its stop flag here). A stop asked for while a candidate is being handled
    // takes effect at the next candidate.
    std::function<bool()> poll;
    // A complete candidate before its test (the hint line).
    std::function<void(const CandidateReport&)> candidateDrawn;
    // Row 1..12 has been handled: written to the sheet, the window repaints.
    std::function<void(int row, const GeneratedRow&)> rowHandled;
    // A parameter changed during the run (forcePair switched off, a limit relaxed) or was
    // set back at its end: the controls show the new values.
    std::function<void(const GeneratorParams&)> parametersChanged;
    // The list window of the pool build (showList); without it the window ends with OK.
    ListWindow listWindow;
    // The steps of the pool build (hint line, diagrams).
    PoolStepCallback poolStep;
};

struct GeneratorRunResult {
    // The list window was cancelled: no row was computed, the unlocked rows are empty.
    bool cancelled = false;
    std::array<GeneratedRow, kSheetRows> rows{};
    int runCounter = 0; // candidates tried over all rows
    int budget = 0;     // runsThousands × 1000 tries
    // The run counter reached the budget (the hint line shows message 25, else message 26).
    bool budgetExhausted = false;
    // A stop request ended the run early.
    bool stopped = false;
    // The parameters at the end, the relaxed ones and forcePair set back.
    GeneratorParams params;
    ReferenceDraws reference{};
    NumberPool pool;
    // The end date E the run worked with: the date of D0, the draw shown for the given end
    // date; the given end date when no draw is shown or the picker refuses D0's date.
    double endDate = 0.0;
};

// The reference draws for the end date: D0 the draw shown for it (the first on or after
// it, or the latest), D1 one previous-draw step back from D0 (skipping draws the weekday
// switches exclude), D2 one more. All values are 0 when the snapshot holds no draw.
// Throws nothing.
ReferenceDraws referenceDraws(const DrawSnapshot& draws, double endDate, WeekdaySwitches switches);

// The end date a run works with once it has shown the draw for `endDate`: that draw's date as
// the end-date picker takes it (whole day), or `endDate` when no draw is shown or the picker
// refuses the date. Throws nothing.
double runEndDate(const DrawSnapshot& draws, double endDate);

// The six values of a locked row. Throws FormatError naming the row when a field is not a
// number from 1 to 49.
TipNumbers lockedRowNumbers(const SheetRowInput& row, int rowNumber);

// The tip generator run ("Tipps &berechnen") on plain inputs: the parameters (spinner
// values brought into their ranges), the draws with the date window S..E and the weekday
// switches, the sheet with its locks, and the random source. The run first shows the draw
// for E (D0); from then on E is runEndDate(draws, E): the reference draws, the statistics of
// the pool and the history tests end there. Every unlocked row is cleared;
// rows 1 .. tipCount (row 1 always) are drawn from the number pool, one candidate after the
// other under a budget of runsThousands × 1000 candidates for the whole sheet, until a
// candidate passes the candidate test; locked rows are kept and count as handled rows for
// the sheet-wide conditions. forcePair is switched off at half the budget; from row 3 on
// neverWonHits becomes 6 at 20000 tries before the end of the budget, the limits on the last
// and second-last draw 1 and 2 at 10000 and 2 and 3 at 5000 before it. The row being
// computed when the budget runs out and every later unlocked row end empty.
// `masks` may hand in the masks of `draws` when they are already built.
// Throws FormatError, before anything else, when a locked row does not hold six numbers
// 1..49; PoolTooSmall, before the candidate loop, when the pool holds fewer than six
// different numbers while some row is to be computed; whatever buildPool and the callbacks
// throw.
GeneratorRunResult runGenerator(const GeneratorParams& params, const DrawSnapshot& draws, DateWindow window,
                                WeekdaySwitches switches, const SheetInput& sheet, RandomSource& random,
                                const GeneratorRunCallbacks& callbacks = {},
                                const HistoryMasks* masks = nullptr);

// The hint-line text of a candidate: row, ".", message 24, ":  ", the six numbers (one blank
// after the first, two after each further one but the last), then "  QS: " and the row sum;
// rows 2 and 4 put three blanks, row 3 four blanks before "QS: ". Throws nothing but
// std::bad_alloc.
std::string candidateHintText(int row, const TipNumbers& numbers, int rowSum, const std::string& message24);

// The tip fields of a row the run handed back: each number as decimal text, an empty field
// for 0. The window writes the computed and emptied rows with it as they come; the
// command-line tool's sheet is made of them. Never throws.
TipRow generatedRowFields(const GeneratedRow& row);
// The sheet after a run: every row's fields by generatedRowFields(), locked rows as the
// numbers they held. Never throws.
TipSheet generatedSheet(const GeneratorRunResult& result);

} // namespace primitiva
