// The history commands: search and analyse (params, repeats).

#include "cli/context.h"
#include "common/messages.h"
#include "common/messagetable.h"
#include "common/randomsource.h"
#include "common/text.h"
#include "draws/drawfile.h"
#include "evaluation/historysearch.h"
#include "generator/generatorparams.h"
#include "generator/parameteranalysis.h"
#include "generator/repeatanalysis.h"
#include "i18n/languages.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/textfile.h"
#include "tips/tipsheet.h"

#include <QDate>
#include <QFileInfo>

#include <chrono>
#include <ostream>

namespace primitiva::cli {

int cmdSearch(Context& context, const CommandLine& line)
{
    std::optional<int> minimum;
    // `--min` is parsed first, so a malformed value becomes a usage error (exit 2) naming the
    // option.
    if (const auto value = line.value("min")) {
        try {
            minimum = minimumHitsFromText(*value);
        } catch (const FormatError& e) {
            throw UsageError(std::string("search: --min: ") + e.what());
        }
    }
    const std::string sheetFile = line.value("sheet").value_or(std::string());
    // A missing `--min` is a usage error, raised before any sheet or draw file is read.
    if (!minimum)
        throw UsageError("search: --min M is required");
    const TipSheet sheet = loadSheet(context, sheetFile);
    const DrawSnapshot draws = readDraws(context);
    std::vector<SearchQuestion> questions;
    // The search covers the window from the statistics start setting to the context's end date.
    // Each reported question is collected; in text mode it is also printed at once, and the
    // callback always returns true.
    searchTips(draws, sheet, settingString(context.settings, setting::kSlipNumber),
               {settingDate(context.settings, setting::kStatisticsStart), context.endDate},
               weekdaySwitches(context), *minimum, [&](const SearchQuestion& question, const SearchState&) {
                   questions.push_back(question);
                   if (!context.json)
                       context.out << searchLine(question) << '\n';
                   return true;
               });
    // JSON mode prints one document holding every collected question after the search ends.
    if (context.json)
        context.out << searchJson(questions) << '\n';
    return 0;
}

int cmdAnalyse(Context& context, const CommandLine& line)
{
    const Arguments& args = line.arguments();
    if (args.empty() || (args[0] != "params" && args[0] != "repeats"))
        throw UsageError("analyse: params or repeats?");
    const bool params = args[0] == "params";
    // Each analysis takes only its own option.
    if (const char* other = params ? "threshold" : "seed"; line.isSet(other))
        throw UsageError("analyse " + args[0] + ": unexpected argument --" + other);
    std::optional<std::int64_t> seed;
    int threshold = kDefaultRepeatThreshold;
    // This point can be reached with a seed only for params, because repeats rejects `--seed`
    // above.
    if (const auto value = line.value("seed")) {
        const auto lucky = luckyNumberFromText(*value);
        if (!lucky)
            throw UsageError("analyse params: --seed takes an integer");
        seed = *lucky;
    }
    if (const auto text = line.value("threshold")) {
        try {
            threshold = repeatThresholdFromText(*text);
        } catch (const FormatError& e) {
            throw UsageError(std::string("analyse repeats: --threshold: ") + e.what());
        }
    }
    const DrawSnapshot draws = readDraws(context);
    const MessageTable table = messageTable(context);
    // Neither analysis takes `--sheet`, so the sheet always comes from the stored tip fields.
    const TipSheet sheet = loadSheet(context, {});

    if (params) {
        RandomSource& random = programRandom();
        // The program's random source is reseeded from the clock on every run. The value is
        // truncated to 32 bits.
        random.setSeed(
            static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        ParameterAnalysisSetup setup;
        setup.params = generatorParamsFromSettings(context.settings);
        // The list display is switched off for the back-test.
        setup.params.showList = false;
        setup.recomputeAfterWinOnly = settingBool(context.settings, setting::kRecomputeAfterWinOnly);
        setup.startDate = context.endDate;
        setup.windowStart = settingDate(context.settings, setting::kStatisticsStart);
        setup.switches = weekdaySwitches(context);
        // Empty row locks mean that no row of the sheet is locked.
        setup.sheet = sheetInput(sheet, RowLocks{});
        // The lucky number defaults to the current seed, as the window proposes it.
        setup.luckyNumber =
            seed ? static_cast<std::int32_t>(*seed) : static_cast<std::int32_t>(random.seed());
        setup.today = platform::toDayNumber(QDate::currentDate());
        const ParameterAnalysis result = analyseParameters(setup, draws, random);
        if (context.json)
            context.out << parameterAnalysisJson(result) << '\n';
        else
            context.out << parameterReportText(parameterReportLines(
                result, table.message(Msg::ParameterAnalysisTitle), table.message(Msg::Draws)));
        return 0;
    }

    RepeatAnalysisSetup setup;
    setup.startDate = context.endDate;
    setup.windowStart = settingDate(context.settings, setting::kStatisticsStart);
    setup.switches = weekdaySwitches(context);
    setup.threshold = threshold;
    setup.sheet = sheet;
    const RepeatAnalysis result = analyseRepeats(setup, draws);
    if (context.json) {
        context.out << repeatAnalysisJson(result) << '\n';
        return 0;
    }
    // The four labels are passed in order: earlier draws, then the next, second-next and
    // third-next draw.
    for (const auto& text : repeatReportLines(
             result, {table.message(Msg::RepeatEarlierDraws), table.message(Msg::RepeatNextDraw),
                      table.message(Msg::RepeatSecondNextDraw), table.message(Msg::RepeatThirdNextDraw)}))
        context.out << text << '\n';
    return 0;
}

} // namespace primitiva::cli
