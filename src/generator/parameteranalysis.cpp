#include "generator/parameteranalysis.h"

#include "common/text.h"
#include "common/dates.h"
#include "generator/enddate.h"

#include <set>

namespace primitiva {

namespace {

bool onWeekend(double date)
{
    const int day = weekday(date);
    return day == 6 || day == 0;
}

// The fields as the run writes them: a value 0 stands for an empty field.
TipRow fieldsOf(const TipNumbers& numbers)
{
    TipRow row;
    for (int k = 0; k < kRowFields; ++k)
        row[k] = validateTipField(std::to_string(numbers[k]));
    return row;
}

std::string pairsJson(const HitTally& tally)
{
    std::string json = "[";
    for (std::size_t g = 0; g < tally.size(); ++g)
        json += (g ? ", [" : "[") + std::to_string(tally[g].a) + ", " + std::to_string(tally[g].b) + "]";
    return json + "]";
}

} // namespace

ParameterAnalysis analyseParameters(const ParameterAnalysisSetup& setup, const DrawSnapshot& draws,
                                    RandomSource& random, const ParameterAnalysisCallbacks& callbacks,
                                    const HistoryMasks* masks)
{
    ParameterAnalysis result;
    for (int k = 0; k < kTipRows; ++k)
        result.sheet[k] = setup.sheet[k].fields;
    result.picker = setup.startDate;

    const ViewResult start = showAtDate(draws, setup.startDate);
    // Without a draw to show there is nothing to rate a sheet against.
    if (!start.shown)
        return result;
    result.shown = *start.shown;
    result.picker = endDateAfterSetting(result.picker, draws[*start.shown].date);

    GeneratorParams params = setup.params;
    params.showList = false; // a list window per step would stop the walk for the user every time
    std::optional<HistoryMasks> ownMasks;
    if (!masks)
        masks = &ownMasks.emplace(draws);
    SheetInput sheetInput = setup.sheet;
    const double stride = setup.switches.saturday && setup.switches.thursday ? 3.0 : 6.0;

    // won starts above 0 so that the first step computes a sheet.
    int won = 4;
    double previous = setup.today;
    double current = setup.startDate;
    std::set<double> left;
    while (previous != current) {
        previous = current;
        left.insert(previous);
        random.setSeed(setup.luckyNumber);

        ParameterAnalysisStep step;
        step.recomputed = !setup.recomputeAfterWinOnly || won > 0;
        if (step.recomputed) {
            for (int k = 0; k < kTipRows; ++k)
                sheetInput[k].fields = result.sheet[k];
            const GeneratorRunResult run =
                runGenerator(params, draws, {setup.windowStart, result.picker}, setup.switches, sheetInput,
                             random, callbacks.generator, masks);
            ++result.generatorRuns;
            for (int k = 0; k < kTipRows; ++k)
                result.sheet[k] = fieldsOf(run.rows[k].numbers);
            if (run.stopped) {
                result.stopped = true;
                return result;
            }
            // The run ends by showing the draw for its end date; in a file in date order
            // that is the draw the picker already stands on.
            const ViewResult end = showAtDate(draws, result.picker);
            if (end.shown)
                result.picker = endDateAfterSetting(result.picker, draws[*end.shown].date);
        }

        result.picker = endDateAfterSetting(result.picker, result.picker + stride);
        const ViewResult view = showAtDate(draws, result.picker);
        if (!view.shown)
            break; // only a latest record dated 0 or earlier shows nothing
        result.shown = *view.shown;
        const DrawRecord& rated = draws[*view.shown];
        const SheetCheck check = checkSheet(result.sheet, rated.values(), "", true);

        ++result.steps;
        won = 0;
        HitTally& tally = onWeekend(rated.date) ? result.weekend : result.weekday;
        for (int g = 0; g <= 6; ++g) {
            tally[g].a += check.hitCounts[g].a;
            tally[g].b += check.hitCounts[g].b;
            if (g >= 3)
                won += check.hitCounts[g].a + check.hitCounts[g].b;
        }

        // A damaged date leaves the picker where the step put it, and a date the walk has
        // already left means a file out of date order: either way the walk would never end.
        const bool taken = endDateTakes(rated.date);
        result.picker = endDateAfterSetting(result.picker, rated.date);
        current = result.picker;
        step.drawIndex = *view.shown;
        step.date = rated.date;
        step.hitCounts = check.hitCounts;
        if (callbacks.step && callbacks.step(step, result)) {
            result.stopped = true;
            return result;
        }
        if (!taken || (current != previous && left.count(current) != 0))
            break;
    }
    return result;
}

std::optional<std::int32_t> luckyNumberFromText(std::string_view text)
{
    return parseInt(trim(text));
}

std::string luckyNumberPreset(std::uint32_t seed)
{
    return std::to_string(static_cast<std::int32_t>(seed));
}

std::string luckyNumberHint(const std::string& message31, std::int32_t luckyNumber)
{
    return message31 + " " + std::to_string(luckyNumber);
}

std::vector<std::string> parameterReportLines(const ParameterAnalysis& analysis, const std::string& message33,
                                              const std::string& message1)
{
    std::vector<std::string> lines{message33};
    for (int g = 0; g <= 6; ++g) {
        const std::string hits = std::to_string(g);
        lines.push_back(hits + "x\t=>\t" + std::to_string(analysis.weekend[g].a) + "\t=>\t" +
                        std::to_string(analysis.weekday[g].a));
        // Six hits leave no room for the complementario in the row.
        if (g <= 5)
            lines.push_back(hits + "x + ZZ\t=>\t" + std::to_string(analysis.weekend[g].b) + "\t=>\t" +
                            std::to_string(analysis.weekday[g].b));
    }
    lines.emplace_back();
    lines.push_back(std::to_string(analysis.steps) + " " + message1);
    return lines;
}

std::string parameterReportText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::string parameterAnalysisJson(const ParameterAnalysis& analysis)
{
    return "{\"steps\": " + std::to_string(analysis.steps) + ", \"weekend\": " + pairsJson(analysis.weekend) +
           ", \"weekday\": " + pairsJson(analysis.weekday) + "}";
}

} // namespace primitiva
