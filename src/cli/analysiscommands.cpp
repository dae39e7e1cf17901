// The history commands: search and analyse (params, repeats).

#include "cli/context.h"
#include "common/text.h"
#include "draws/drawfile.h"
#include "evaluation/historysearch.h"
#include "generator/generatorparams.h"
#include "generator/parameteranalysis.h"
#include "common/randomsource.h"
#include "generator/repeatanalysis.h"
#include "i18n/languages.h"
#include "common/messages.h"
#include "common/messagetable.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/textfile.h"
#include "tips/tipsheet.h"

#include <QDate>
#include <QFileInfo>

#include <chrono>
#include <ostream>

namespace primitiva::cli {

namespace {

std::optional<std::string> optionValue(const Arguments& args, std::size_t& i, const char* name)
{
    if (args[i] != name)
        return std::nullopt;
    if (i + 1 >= args.size())
        throw UsageError(std::string(name) + " needs a value");
    return args[++i];
}

} // namespace

int cmdSearch(Context& context, const Arguments& args)
{
    std::optional<int> minimum;
    std::string sheetFile;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (const auto value = optionValue(args, i, "--min")) {
            try {
                minimum = minimumHitsFromText(*value);
            } catch (const FormatError& e) {
                throw UsageError(std::string("search: --min: ") + e.what());
            }
        } else if (const auto file = optionValue(args, i, "--sheet")) {
            sheetFile = *file;
        } else {
            throw UsageError("search: unexpected argument " + quoteInput(args[i]));
        }
    }
    if (!minimum)
        throw UsageError("search: --min M is required");
    const TipSheet sheet = loadSheet(context, sheetFile);
    const DrawSnapshot draws = readDraws(context);
    std::vector<SearchQuestion> questions;
    searchTips(draws, sheet, settingString(context.settings, "Losnummer"),
               {settingDate(context.settings, "DateTimePicker2"), context.endDate}, weekdaySwitches(context),
               *minimum, [&](const SearchQuestion& question, const SearchState&) {
                   questions.push_back(question);
                   if (!context.json)
                       context.out << searchLine(question) << '\n';
                   return true;
               });
    if (context.json)
        context.out << searchJson(questions) << '\n';
    return 0;
}

int cmdAnalyse(Context& context, const Arguments& args)
{
    if (args.empty() || (args[0] != "params" && args[0] != "repeats"))
        throw UsageError("analyse: params or repeats?");
    const bool params = args[0] == "params";
    std::optional<std::int64_t> seed;
    int threshold = kDefaultRepeatThreshold;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (const auto value = params ? optionValue(args, i, "--seed") : std::nullopt) {
            const auto lucky = luckyNumberFromText(*value);
            if (!lucky)
                throw UsageError("analyse params: --seed takes an integer");
            seed = *lucky;
        } else if (const auto text = !params ? optionValue(args, i, "--threshold") : std::nullopt) {
            try {
                threshold = repeatThresholdFromText(*text);
            } catch (const FormatError& e) {
                throw UsageError(std::string("analyse repeats: --threshold: ") + e.what());
            }
        } else {
            throw UsageError("analyse " + args[0] + ": unexpected argument " + quoteInput(args[i]));
        }
    }
    const DrawSnapshot draws = readDraws(context);
    const MessageTable table = messageTable(context);
    const TipSheet sheet = loadSheet(context, {});

    if (params) {
        RandomSource& random = programRandom();
        random.setSeed(
            static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        ParameterAnalysisSetup setup;
        setup.params = generatorParamsFromSettings(context.settings);
        setup.params.showList = false;
        setup.recomputeAfterWinOnly = settingBool(context.settings, "Chekcbox31");
        setup.startDate = context.endDate;
        setup.windowStart = settingDate(context.settings, "DateTimePicker2");
        setup.switches = weekdaySwitches(context);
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
    setup.windowStart = settingDate(context.settings, "DateTimePicker2");
    setup.switches = weekdaySwitches(context);
    setup.threshold = threshold;
    setup.sheet = sheet;
    const RepeatAnalysis result = analyseRepeats(setup, draws);
    if (context.json) {
        context.out << repeatAnalysisJson(result) << '\n';
        return 0;
    }
    for (const auto& line : repeatReportLines(
             result, {table.message(Msg::RepeatEarlierDraws), table.message(Msg::RepeatNextDraw),
                      table.message(Msg::RepeatSecondNextDraw), table.message(Msg::RepeatThirdNextDraw)}))
        context.out << line << '\n';
    return 0;
}

} // namespace primitiva::cli
