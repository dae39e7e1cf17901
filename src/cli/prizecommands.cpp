// The prize tables and the balance: prizes [DATE], balance [--sheet FILE] [--from DATE]
// [--to DATE] [--price P].

#include "cli/context.h"
#include "common/dates.h"
#include "common/messages.h"
#include "common/messagetext.h"
#include "common/text.h"
#include "draws/prizetable.h"
#include "evaluation/balance.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <cmath>
#include <ostream>

namespace primitiva::cli {

namespace {

std::string prizeFilePath(const Context& context)
{
    // The prize file lies in the home folder under the fixed kPrizeFileName.
    return context.home + std::string(kPrizeFileName);
}

QString qtext(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

int cmdPrizes(Context& context, const CommandLine& line)
{
    const Arguments& args = line.arguments();
    // At most one argument is allowed, and it must parse as a date; this is checked before any
    // file is read.
    if (args.size() > 1 || (args.size() == 1 && !parseIsoDate(args[0])))
        throw UsageError("prizes: expected at most one date YYYY-MM-DD");
    int day = 0;
    // Without a date, the last record's day is used, rounded down to a whole day. An empty
    // snapshot raises the same message as a missing draw file.
    if (args.empty()) {
        const DrawSnapshot records = readDraws(context);
        if (records.empty())
            throw Error(Context::noDrawFileMessage());
        day = static_cast<int>(std::floor(records.back().date));
    } else {
        day = *parseIsoDate(args[0]);
    }
    const PrizeTables tables = readPrizeTables(prizeFilePath(context));
    const auto table = tables.find(day);
    // A day without a prize table is an Error that gives the stored language's message and the
    // date.
    if (table == tables.end())
        throw Error(message(context, Msg::NoPrizeTable) + " " + isoDate(day));

    QJsonArray items;
    // Categories appear in kPrizeCategories order, and those missing from the day's table are
    // skipped.
    for (const char category : kPrizeCategories) {
        const auto it = table->second.find(category);
        if (it == table->second.end())
            continue;
        const std::string amount = centsText(it->second.cents);
        if (context.json)
            items.append(QJsonObject{{QStringLiteral("category"), QString(QLatin1Char(category))},
                                     {QStringLiteral("winners"), static_cast<double>(it->second.winners)},
                                     {QStringLiteral("amount"), qtext(amount)}});
        else
            context.out << category << ' ' << it->second.winners << ' ' << amount << '\n';
    }
    // JSON output prints the collected array once, while plain output has already written one line
    // per category inside the loop.
    if (context.json)
        printJson(context, items);
    return 0;
}

int cmdBalance(Context& context, const CommandLine& line)
{
    const std::string sheetFile = line.value("sheet").value_or(std::string());
    std::optional<std::int64_t> price;
    if (const auto value = line.value("price")) {
        // An invalid --price is a usage error quoting the value, whereas a missing --price falls
        // back to the stored bet price.
        if (!(price = parseBetPrice(*value)))
            throw UsageError(
                "balance: --price takes an amount from 0.00 to 1000.00 such as 1.00 or 1,00, not " +
                quoteInput(*value));
    }
    // This helper puts the option's own name into its error message, so "--from" and "--to" each
    // name themselves.
    const auto dateOption = [&](const std::string& name) {
        return line.date(name, "balance: --" + name + " takes a date YYYY-MM-DD");
    };
    const std::optional<int> from = dateOption("from"), to = dateOption("to");
    if (!price)
        price = betPrice(settingString(context.settings, setting::kBetPrice));

    const TipSheet sheet = loadSheet(context, sheetFile);
    const DrawSnapshot draws = readDraws(context);
    const PrizeTables prizes = readPrizeTables(prizeFilePath(context));
    // The defaults are the stored statistics start and the end date, each rounded down to a whole
    // day, so 45000.75 becomes 45000.
    const int first =
        from.value_or(static_cast<int>(std::floor(settingDate(context.settings, setting::kStatisticsStart))));
    const int last = to.value_or(static_cast<int>(std::floor(context.endDate)));
    // The slip number is passed along with the sheet, price and weekday switches, so it enters the
    // computed balance.
    const Balance balance = computeBalance(sheet, draws, prizes, first, last, weekdaySwitches(context),
                                           *price, settingString(context.settings, setting::kSlipNumber));

    if (context.json) {
        QJsonArray wins;
        for (const Win& win : balance.wins)
            wins.append(QJsonObject{{QStringLiteral("date"), qtext(isoDate(win.day))},
                                    {QStringLiteral("row"), win.row},
                                    {QStringLiteral("category"), QString(QLatin1Char(win.category))},
                                    {QStringLiteral("amount"),
                                     win.cents ? QJsonValue(qtext(centsText(*win.cents))) : QJsonValue()}});
        // Money amounts are given as strings from centsText, not as JSON numbers.
        printJson(context, QJsonObject{{QStringLiteral("wins"), wins},
                                       {QStringLiteral("draws"), balance.draws},
                                       {QStringLiteral("stake"), qtext(centsText(balance.stake))},
                                       {QStringLiteral("won"), qtext(centsText(balance.won))},
                                       {QStringLiteral("net"), qtext(centsText(balance.net))},
                                       {QStringLiteral("unknown"), balance.unknown}});
        return 0;
    }
    // Plain output lists one line per win, then the totals, each under its own name.
    for (const Win& win : balance.wins)
        context.out << isoDate(win.day) << " row " << win.row << ' ' << win.category << ' '
                    << (win.cents ? centsText(*win.cents) : "-") << '\n';
    context.out << "draws " << balance.draws << '\n'
                << "stake " << centsText(balance.stake) << '\n'
                << "won " << centsText(balance.won) << '\n'
                << "net " << centsText(balance.net) << '\n'
                << "unknown " << balance.unknown << '\n';
    return 0;
}

} // namespace primitiva::cli
