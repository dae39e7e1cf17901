// The fairness figures of a diagram and a sheet's exact odds: fairness KIND, odds [--sheet FILE].

#include "cli/context.h"
#include "common/dates.h"
#include "common/messages.h"
#include "common/text.h"
#include "draws/drawfile.h"
#include "draws/prizetable.h"
#include "evaluation/balance.h"
#include "evaluation/sheetodds.h"
#include "stats/fairness.h"
#include "stats/fairnesstext.h"
#include "stats/statistictext.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <ostream>

namespace primitiva::cli {

namespace {

QJsonValue optionalJson(const std::optional<double>& value)
{
    // An absent value becomes JSON null and a present one becomes a number.
    return value ? QJsonValue(*value) : QJsonValue();
}

// "1/N" with N one decimal, or "-" for a chance the sheet does not have.
std::string oneInText(const std::optional<double>& chance)
{
    // Turns a chance into "one in N": 0.25 gives "1/4.0". A zero or missing chance gives "-", so
    // no division by zero happens.
    return chance && *chance > 0 ? "1/" + fixedNumber(1 / *chance, 1) : "-";
}

QJsonValue oneInJson(const std::optional<double>& chance)
{
    // The JSON form carries N itself as a number, so 0.25 gives 4, and gives null where the text
    // form would show "-".
    return chance && *chance > 0 ? QJsonValue(1 / *chance) : QJsonValue();
}

} // namespace

int cmdFairness(Context& context, const CommandLine& line)
{
    const Arguments& args = line.arguments();
    // Without an argument, the error lists the diagram names that are accepted.
    if (args.empty())
        throw UsageError("fairness: which diagram? (frequency, overdue, reintegro, reintegro-overdue, pairs, "
                         "triples, quadruples, rowsum, primes, odd, even)");
    const auto kind = parseStatisticKind(args.front());
    // A name that parses but whose diagram has no fairness figures is rejected the same way as an
    // unknown name.
    if (!kind || !hasFairness(*kind))
        throw UsageError("fairness: unknown diagram " + quoteInput(args.front()));

    // The window runs from the stored statistics start to context.endDate, which --set can change.
    const DateWindow window{settingDate(context.settings, setting::kStatisticsStart), context.endDate};
    const Fairness fairness = computeFairness(*kind, readDraws(context), window, weekdaySwitches(context));

    if (!context.json) {
        for (const auto& text : fairnessLines(fairness))
            context.out << text << '\n';
        return 0;
    }
    QJsonArray rows;
    // Rows are written as arrays, not objects: overdue kinds give [key, observed, chance] and
    // every other kind gives [key, observed, expected, low, high].
    for (const FairnessRow& row : fairness.rows) {
        if (isOverdueKind(*kind))
            rows.append(QJsonArray{row.key, row.observed, row.chance});
        else
            rows.append(QJsonArray{row.key, row.observed, row.expected, row.low, row.high});
    }
    // chi2, df and p are null whenever the computation left them empty.
    printJson(
        context,
        QJsonObject{{QStringLiteral("kind"), QString::fromStdString(statisticKindName(*kind))},
                    {QStringLiteral("rows"), rows},
                    {QStringLiteral("chi2"), optionalJson(fairness.chi2)},
                    {QStringLiteral("df"),
                     fairness.degreesOfFreedom ? QJsonValue(*fairness.degreesOfFreedom) : QJsonValue()},
                    {QStringLiteral("p"), optionalJson(fairness.p)},
                    {QStringLiteral("verdict"), QString::fromStdString(verdictName(fairness.verdict))}});
    return 0;
}

int cmdOdds(Context& context, const CommandLine& line)
{
    const TipSheet sheet = loadSheet(context, line.value("sheet").value_or(std::string()));
    const std::string slipNumber = settingString(context.settings, setting::kSlipNumber);
    const SheetOdds odds = *computeSheetOdds(sheet, slipNumber);

    // The expected return needs the stored prize tables and the draws they belong to.
    std::optional<PrizeMeans> means;
    std::optional<double> perEuro;
    const PrizeTables tables = readPrizeTables(context.home + std::string(kPrizeFileName));
    // The expected return needs stored prize tables, at least one bet and an existing draw file.
    // Checking exists() first avoids readDraws's "read the draws first" error, so odds alone still
    // work without draws.
    if (!tables.empty() && odds.bets > 0 && DrawFile(context.drawFilePath()).exists())
        means = recentPrizeMeans(tables, readDraws(context));
    if (means) {
        const std::string setting = settingString(context.settings, setting::kBetPrice);
        const auto price = parseBetPrice(setting);
        // The stored bet price is parsed only when a return will be computed. A bad value is a
        // plain Error, not a usage error, and quotes the stored text.
        if (!price)
            throw Error(message(context, Msg::BetPriceNotAnAmount) + " " + quoteInput(setting));
        // Whether the slip number carries a reintegro digit enters the expected return.
        perEuro = expectedReturn(odds.bets, slipHasReintegroDigit(slipNumber), *means, *price);
    }
    // The period is empty when there are no means; it is printed only together with a return.
    const std::string period =
        means ? isoDate(means->firstDay) + ".." + isoDate(means->lastDay) : std::string();

    if (context.json) {
        QJsonObject categories;
        // The categories object is keyed by the one-letter category name.
        for (std::size_t i = 0; i < kPrizeCategories.size(); ++i)
            categories.insert(QString(QLatin1Char(kPrizeCategories[i])), oneInJson(odds.categories[i]));
        QJsonValue none;
        // "none" lists the categories that had no winners in the period, and it is given only
        // together with a return; otherwise it stays null.
        if (perEuro) {
            QJsonArray list;
            for (const char category : means->withoutWinners)
                list.append(QString(QLatin1Char(category)));
            none = list;
        }
        printJson(context, QJsonObject{{QStringLiteral("categories"), categories},
                                       {QStringLiteral("any"), oneInJson(odds.any)},
                                       {QStringLiteral("return"), optionalJson(perEuro)},
                                       {QStringLiteral("period"),
                                        perEuro ? QJsonValue(QString::fromStdString(period)) : QJsonValue()},
                                       {QStringLiteral("none"), none}});
        return 0;
    }
    // Plain output gives one line per category, then "any", then, when a return exists, the return
    // with four decimals and the period. A "none" line follows only if some category had no
    // winners.
    for (std::size_t i = 0; i < kPrizeCategories.size(); ++i)
        context.out << kPrizeCategories[i] << ' ' << oneInText(odds.categories[i]) << '\n';
    context.out << "any " << oneInText(odds.any) << '\n';
    if (perEuro) {
        context.out << "return " << fixedNumber(*perEuro, 4) << '\n' << "period " << period << '\n';
        if (!means->withoutWinners.empty()) {
            context.out << "none";
            for (const char category : means->withoutWinners)
                context.out << ' ' << category;
            context.out << '\n';
        }
    }
    return 0;
}

} // namespace primitiva::cli
