#pragma once

#include "common/randomsource.h"
#include "draws/drawrecord.h"
#include "draws/drawview.h"
#include "generator/generatorparams.h"
#include "generator/generatorrun.h"
#include "generator/historymasks.h"
#include "tips/hitcheck.h"
#include "tips/tipsheet.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

// Counters by hit count g = 0 to 6, with the meaning of the sheet check's `hitCounts`:
// a rows with g hits and no complementario hit, b rows with g hits and the complementario.
using HitTally = std::array<HitPair, 7>;

// The inputs of the parameter analysis ("Historische Analyse der Parameter ...").
struct ParameterAnalysisSetup {
    GeneratorParams params;             // the generator's parameters; showList is off during the analysis
    bool recomputeAfterWinOnly = false; // recompute the sheet only after a step whose rating had a win
    double startDate = 0.0;             // `DateTimePicker1` when the analysis starts (a whole day)
    double windowStart = 0.0;           // `DateTimePicker2`: the start S of the generator's date window
    WeekdaySwitches switches;           // `CheckBox16`, `CheckBox17`
    SheetInput sheet;                   // the tip sheet with its locks
    std::int32_t luckyNumber = 0;
    double today = 0.0; // today's date (a whole day)
};

// One step of the walk, after its rating.
struct ParameterAnalysisStep {
    int drawIndex = 0;       // the draw the sheet was rated against
    double date = 0.0;       // its date
    bool recomputed = false; // the generator ran for this step
    HitTally hitCounts{};    // the rating
};

struct ParameterAnalysis;

struct ParameterAnalysisCallbacks {
    // Called once per step after its rating, with the analysis so far; returning true stops
    // the analysis.
    std::function<bool(const ParameterAnalysisStep&, const ParameterAnalysis&)> step;
    // Handed to every generator run: its poll is where a stop is noticed inside a step; a
    // stop asked for there ends the analysis without rating that step.
    GeneratorRunCallbacks generator;
};

struct ParameterAnalysis {
    HitTally weekend{}; // ratings against draws on a Saturday or Sunday
    HitTally weekday{}; // ratings against draws on any other day
    int steps = 0;      // ratings made
    int generatorRuns = 0;
    bool stopped = false; // a callback asked to stop: the tallies cover the steps made
    // The draw shown at the end and the picker's date then.
    std::optional<int> shown;
    double picker = 0.0;
    TipSheet sheet{}; // the sheet's fields at the end, as the last rating left them
};

// The parameter analysis: from the draw shown for the start date, walk forward through the
// history. Each step seeds the random source with the lucky number, runs the tip generator
// with the date window S .. the picker's date (unless recomputeAfterWinOnly is on and the previous
// rating had no row with 3 or more hits; the first step always runs it), moves the picker
// 3 days on (both weekday switches on) or else 6, shows the first draw on or after that day
// (or the latest draw) and rates the sheet against it with the sheet check, adding its
// counters to the weekend or weekday tally by the draw's weekday. The walk starts only when
// the start date is not today, and ends when a step no longer moves the picker (after the
// latest draw has been rated); it also ends when the picker cannot take the shown draw's
// date (a damaged date) or comes back to a date it left (a file out of date order), where
// the walk would never end. An empty history gives no step. `masks` may hand in the masks
// of `draws`; otherwise they are built once for all steps.
// Throws what runGenerator throws (FormatError for a locked row that is no six numbers,
// PoolTooSmall for a pool that cannot complete a row) and what the callbacks throw.
ParameterAnalysis analyseParameters(const ParameterAnalysisSetup& setup, const DrawSnapshot& draws,
                                    RandomSource& random, const ParameterAnalysisCallbacks& callbacks = {},
                                    const HistoryMasks* masks = nullptr);

// The lucky number typed into the input box (blanks around it are ignored); nullopt when it
// is no 32-bit integer (the analysis then shows message 34). Throws nothing.
std::optional<std::int32_t> luckyNumberFromText(std::string_view text);

// The input box's preset: the random source's seed as the signed 32-bit decimal the box
// reads back. Throws nothing but std::bad_alloc.
std::string luckyNumberPreset(std::uint32_t seed);

// The hint line after the lucky number was taken: message 31, " " and the number. Throws
// nothing but std::bad_alloc.
std::string luckyNumberHint(const std::string& message31, std::int32_t luckyNumber);

// The report lines ("Test.txt"): message 33; for g = 0 to 6 "gx\t=>\tWEEKEND_A\t=>\tWEEKDAY_A"
// and, for g up to 5, "gx + ZZ\t=>\tWEEKEND_B\t=>\tWEEKDAY_B"; an empty line; the steps, " "
// and message 1. Throws nothing but std::bad_alloc.
std::vector<std::string> parameterReportLines(const ParameterAnalysis& analysis, const std::string& message33,
                                              const std::string& message1);

// The report file's text: every line ended by CR LF. Throws nothing but std::bad_alloc.
std::string parameterReportText(const std::vector<std::string>& lines);

// The command-line JSON: {"steps": N, "weekend": [[a, b], ...], "weekday": [[a, b], ...]}.
// Throws nothing but std::bad_alloc.
std::string parameterAnalysisJson(const ParameterAnalysis& analysis);

} // namespace primitiva
