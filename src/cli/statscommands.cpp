// The statistics command: stats KIND.

#include "cli/context.h"
#include "common/text.h"
#include "draws/drawfile.h"
#include "stats/statistic.h"
#include "stats/statistictext.h"

#include <ostream>

namespace primitiva::cli {

int cmdStats(Context& context, const CommandLine& line)
{
    const Arguments& args = line.arguments();
    // The message lists statistic names, but parseStatisticKind alone decides which words are
    // accepted.
    if (args.empty())
        throw UsageError("stats: which statistic? (frequency, overdue, reintegro, reintegro-overdue, pairs, "
                         "triples, quadruples, rowsum, primes, odd, even, tips)");
    const auto kind = parseStatisticKind(args.front());
    if (!kind)
        throw UsageError("stats: unknown statistic " + quoteInput(args.front()));
    const std::string sheetFile = line.value("sheet").value_or(std::string());

    Statistic statistic;
    // The "tips" statistic is built from the tip sheet's fields and never reads the draw file,
    // date window or weekday switches.
    if (*kind == StatisticKind::TipDistribution) {
        statistic = tipDistribution(sheetFields(loadSheet(context, sheetFile)));
    } else {
        // Every other statistic rejects --sheet instead of ignoring it, even when the value is
        // empty, because isSet is tested rather than the value.
        if (line.isSet("sheet"))
            throw UsageError("stats: --sheet goes with the statistic \"tips\"");
        // The draws counted run from the statistics-start setting up to the context's end date.
        const DateWindow window{settingDate(context.settings, setting::kStatisticsStart), context.endDate};
        const WeekdaySwitches switches = weekdaySwitches(context);
        statistic = computeStatistic(*kind, readDraws(context), window, switches);
    }

    if (!context.json) {
        for (const auto& text : statisticLines(statistic))
            context.out << text << '\n';
        return 0;
    }
    QJsonArray values;
    // Each value is written as a two-element array [key, value].
    for (const StatisticValue& v : statistic.values)
        values.append(QJsonArray{v.key, v.value});
    QJsonObject json{{QStringLiteral("kind"), QString::fromStdString(statisticKindName(*kind))},
                     {QStringLiteral("values"), values}};
    // An undefined figure (a mean or percent of no draw) is null.
    for (const StatisticFigure& figure : statisticFigures(statistic))
        json.insert(QString::fromStdString(figure.name),
                    figure.value ? QJsonValue(*figure.value) : QJsonValue());
    printJson(context, json);
    return 0;
}

} // namespace primitiva::cli
