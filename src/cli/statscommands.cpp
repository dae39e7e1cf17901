// The statistics command: stats KIND.

#include "cli/context.h"
#include "common/text.h"
#include "draws/drawfile.h"
#include "stats/statistic.h"
#include "stats/statistictext.h"

#include <ostream>

namespace primitiva::cli {

int cmdStats(Context& context, const Arguments& args)
{
    if (args.empty())
        throw UsageError("stats: which statistic? (frequency, overdue, reintegro, reintegro-overdue, pairs, "
                         "triples, quadruples, rowsum, primes, odd, even, tips)");
    const auto kind = parseStatisticKind(args.front());
    if (!kind)
        throw UsageError("stats: unknown statistic " + quoteInput(args.front()));
    std::string sheetFile;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--sheet" && i + 1 < args.size())
            sheetFile = args[++i];
        else
            throw UsageError("stats: unexpected argument " + quoteInput(args[i]));
    }

    Statistic statistic;
    if (*kind == StatisticKind::TipDistribution) {
        statistic = tipDistribution(sheetFields(loadSheet(context, sheetFile)));
    } else {
        if (!sheetFile.empty())
            throw UsageError("stats: --sheet goes with the statistic \"tips\"");
        const DateWindow window{settingDate(context.settings, "DateTimePicker2"), context.endDate};
        const WeekdaySwitches switches = weekdaySwitches(context);
        statistic = computeStatistic(*kind, readDraws(context), window, switches);
    }

    if (!context.json) {
        for (const auto& line : statisticLines(statistic))
            context.out << line << '\n';
        return 0;
    }
    QJsonArray values;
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
