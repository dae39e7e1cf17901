// The tip generator command: tips.

#include "cli/context.h"
#include "common/messages.h"
#include "common/randomsource.h"
#include "common/settingdefs.h"
#include "common/text.h"
#include "draws/drawfile.h"
#include "generator/generatorparams.h"
#include "generator/generatorrun.h"
#include "generator/weightlist.h"
#include "tips/hitcheck.h"
#include "tips/tipfile.h"

#include <chrono>
#include <ostream>
#include <set>

namespace primitiva::cli {

// Options are parsed and checked first. Then the sheet and draws are loaded, the random source is
// seeded, the generator runs, and the result is checked, optionally saved and printed.
int cmdTips(Context& context, const CommandLine& line)
{
    std::optional<std::int64_t> seed;
    // The seed text must parse as an integer; without --seed, the source is seeded from the clock
    // further down.
    if (const auto text = line.value("seed")) {
        const auto value = parseInt(*text);
        if (!value)
            throw UsageError("tips: --seed takes an integer");
        seed = *value;
    }
    const std::string sheetFile = line.value("sheet").value_or(std::string());
    const std::string weightsFile = line.value("weights").value_or(std::string());
    const std::string outFile = line.value("out").value_or(std::string());
    std::set<int> locked;
    // --lock may be given more than once, and each value may hold a comma list. For example,
    // "--lock 1,3 --lock 3" locks rows 1 and 3, because the set drops the repeated 3.
    for (const std::string& list : line.values("lock")) {
        for (const auto& item : splitFields(list, ',')) {
            const auto row = parseInt(trim(item));
            // Row numbers are 1-based on the command line, so 0 or 13 is refused, and so is an
            // empty item such as the one in "1,,2".
            if (!row || *row < 1 || *row > kTipRows)
                throw UsageError("tips: --lock takes row numbers 1 to 12, separated by commas");
            locked.insert(*row);
        }
    }

    const TipSheet sheet = loadSheet(context, sheetFile);
    const DrawSnapshot draws = readDraws(context);

    RandomSource& random = programRandom();
    if (seed)
        random.setSeed(*seed);
    else
        random.setSeed(
            static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));

    RowLocks locks{};
    // The 1-based row numbers become 0-based indices into locks.
    for (int row : locked)
        locks[row - 1] = true;
    const SheetInput input = sheetInput(sheet, locks);

    GeneratorRunCallbacks callbacks;
    std::optional<WeightList> weights;
    // The weight file is read before the generator runs, so a bad file fails before any generating
    // starts.
    if (!weightsFile.empty())
        weights = readWeightFile(weightsFile);
    // The list window ends with "&Rechnen" after loading the weight list, else with OK.
    callbacks.listWindow = [&](const NumberPool&) {
        ListWindowAnswer answer;
        if (weights) {
            answer.end = ListWindowEnd::Recompute;
            answer.weights = *weights;
        }
        return answer;
    };

    const GeneratorParams params = generatorParamsFromSettings(context.settings);
    const DateWindow window{settingDate(context.settings, setting::kStatisticsStart), context.endDate};
    const WeekdaySwitches switches = weekdaySwitches(context);
    GeneratorRunResult result;
    try {
        result = runGenerator(params, draws, window, switches, input, random, callbacks);
    } catch (const PoolTooSmall&) {
        throw Error(messageTable(context).message(Msg::PoolTooSmall));
    }

    TipSheet out = generatedSheet(result);
    // The window ends the run by showing the draw for the end date and checking the sheet,
    // which sorts every complete row, locked ones included: the sheet is printed as it shows.
    const SheetCheck check =
        checkSheet(out, result.reference[0], settingString(context.settings, setting::kSlipNumber), true);
    // The file is written after checkSheet has run on out, so it holds the rows as the check left
    // them.
    if (!outFile.empty())
        writeTipFile(outFile, out);

    if (context.json) {
        QJsonArray rows;
        // JSON rows come from the check, and unchecked rows become empty arrays.
        for (const SheetRowCheck& row : check.rows)
            rows.append(row.checked ? jsonIntegers(row.values) : QJsonArray());
        printJson(context, QJsonObject{{QStringLiteral("rows"), rows},
                                       {QStringLiteral("tries"), result.runCounter},
                                       {QStringLiteral("budgetExhausted"), result.budgetExhausted}});
        return 0;
    }
    // Text output prints each row's kRowFields fields joined by commas, taken from out itself,
    // including rows the check skipped.
    for (const TipRow& row : out) {
        std::string text;
        for (int k = 0; k < kRowFields; ++k)
            text += (k ? "," : "") + row[k];
        context.out << text << '\n';
    }
    context.out << "tries " << result.runCounter << '\n';
    // "budget" means the run ended with budgetExhausted set; otherwise it prints "done".
    context.out << "result " << (result.budgetExhausted ? "budget" : "done") << '\n';
    return 0;
}

} // namespace primitiva::cli
