#pragma once

#include "draws/drawrecord.h"
#include "draws/drawview.h"
#include "tips/tipsheet.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

// The threshold the draw-repeat analysis proposes in its input box.
inline constexpr int kDefaultRepeatThreshold = 6;

// Counters by hit count 0 to 6.
using HitHistogram = std::array<int, 7>;

// The inputs of the draw-repeat analysis ("War eine Ziehung schon einmal ein 5er oder 6er?").
struct RepeatAnalysisSetup {
    double startDate = 0.0;                  // `DateTimePicker1` when the analysis starts
    double windowStart = 0.0;                // `DateTimePicker2`: the start S of the date window
    WeekdaySwitches switches;                // the navigation rule of the next and previous steps
    int threshold = kDefaultRepeatThreshold; // hits that raise a question
    TipSheet sheet{};                        // the tip sheet's fields
    RowLocks locks{};                        // and its locks
};

// A question of the analysis: the tip (the draw at `tipIndex`) reached `hits` hits in the
// earlier draw at `drawIndex`.
struct RepeatQuestion {
    int tipIndex = 0;
    int drawIndex = 0;
    double date = 0.0; // the earlier draw's date
    int hits = 0;

    friend bool operator==(const RepeatQuestion&, const RepeatQuestion&) = default;
};

// The start of a round: what the status bar shows.
struct RepeatRound {
    int tipIndex = 0;        // the shown draw, whose numbers are the tip
    double latestDate = 0.0; // panel 0: the latest draw's date (first round: picker + 10 days)
    double shownDate = 0.0;  // panel 1: the shown draw's date
};

struct RepeatAnalysisCallbacks {
    // The threshold question; true for Yes. Anything else ends the analysis without a
    // report. Without it every question is answered Yes.
    std::function<bool(const RepeatQuestion&)> question;
    // Called at the start of every round; returning true stops the analysis.
    std::function<bool(const RepeatRound&)> round;
};

struct RepeatAnalysis {
    HitHistogram earlier{}; // tips against the earlier draws of the window
    HitHistogram next{};    // against the next draw
    HitHistogram second{};  // against the second-next draw
    HitHistogram third{};   // against the third-next draw
    int rounds = 0;         // draws analysed as tips
    bool aborted = false;   // a question was not answered Yes: no report
    bool stopped = false;   // the round callback asked to stop
    // The draw shown at the end (`Position`) and the picker's date then.
    std::optional<int> shown;
    double picker = 0.0;
    // The sheet's fields at the end: unlocked rows empty, row 1 the last tip (sorted when the
    // analysis ended normally, by the sheet check of its last step).
    TipSheet sheet{};
};

// The draw-repeat analysis: from the draw shown for the start date, each round takes the
// shown draw's six numbers as a tip in row 1, compares it (`checkRow`, complementario not
// counted) with every draw dated S <= date < the tip's date in file order, then steps to the
// next draw up to three times with the navigation rule, counting the tip's hits against
// each draw a step moved forward to, steps back to the draw the first step reached, and
// goes on while the latest draw lies after the shown one. The first round always runs when
// a draw is shown. A round whose first step does not move forward (the end of the file, or
// a latest draw the weekday switches exclude, from which the step turns back) is the last
// one: the draw that step shows stays shown. Hit counts above 6 (a damaged draw) are not
// counted. Throws what the callbacks throw.
RepeatAnalysis analyseRepeats(const RepeatAnalysisSetup& setup, const DrawSnapshot& draws,
                              const RepeatAnalysisCallbacks& callbacks = {});

// The threshold from the text of the input box (blanks around it are ignored). Throws
// FormatError (message NotAnInteger: "\"TEXT\" is not a valid integer value.") when it is no integer.
int repeatThresholdFromText(std::string_view text);

// The question text: message 6, the earlier draw's date "dd.mm.yyyy", two blanks, message 7.
// The question box's caption is message 8. Throws nothing but std::bad_alloc.
std::string repeatQuestionText(double date, const std::string& message6, const std::string& message7);

// The messages the report is built from: 40 heads the earlier draws, 41 to 43 the next,
// second-next and third-next draw.
struct RepeatReportMessages {
    std::string message40;
    std::string message41;
    std::string message42;
    std::string message43;
};

// The report lines: message 40 and "gx    =>N" for g = 0 to 6 from the earlier draws; a line
// " "; message 41 and the next-draw lines; " "; message 42 and the second-next lines; " ";
// message 43 and the third-next lines. Throws nothing but std::bad_alloc.
std::vector<std::string> repeatReportLines(const RepeatAnalysis& analysis,
                                           const RepeatReportMessages& messages);

// The report as a rich-text document ("Test.rtf"): one paragraph per line; characters beyond
// ASCII as Unicode escapes. Throws nothing but std::bad_alloc.
std::string repeatReportRtf(const std::vector<std::string>& lines);

// The command-line JSON: {"earlier": [7], "next": [7], "second": [7], "third": [7]}. Throws
// nothing but std::bad_alloc.
std::string repeatAnalysisJson(const RepeatAnalysis& analysis);

} // namespace primitiva
