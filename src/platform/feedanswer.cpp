#include "platform/feedanswer.h"

#include "common/error.h"
#include "common/text.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>

#include <cmath>

namespace primitiva::platform {

namespace {

// A JSON value given as a string or a number, as text; nullopt for anything else.
std::optional<std::string> textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().toStdString();
    if (value.isDouble()) {
        // A number is read as it is: whole numbers without decimals, others with two (an
        // amount in euros); a number too large for the program's counts reads as a long text
        // that the checks refuse.
        const double number = value.toDouble();
        const bool whole = std::isfinite(number) && std::trunc(number) == number;
        return QString::number(number, 'f', whole ? 0 : 2).toStdString();
    }
    return std::nullopt;
}

} // namespace

std::vector<FeedEntry> parseFeedAnswer(const QByteArray& body)
{
    // A top-level string is valid JSON, but Qt's parser takes only arrays and objects: read it
    // as the one element of an array.
    if (body.trimmed().startsWith('"')) {
        QJsonParseError error{};
        const QJsonDocument wrapped = QJsonDocument::fromJson('[' + body + ']', &error);
        if (error.error != QJsonParseError::NoError)
            throw FormatError(messageText(Msg::FeedNotJson, {error.errorString().toStdString()}));
        const std::string text = wrapped.array().first().toString().toStdString();
        if (isNoDrawAnswer(text))
            return {};
        throw FormatError(messageText(Msg::FeedAnswerText, {quoteInput(text.substr(0, 200))}));
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        throw FormatError(messageText(Msg::FeedNotJson, {error.errorString().toStdString()}));
    if (!document.isArray())
        throw FormatError(messageText(Msg::FeedNotList));
    std::vector<FeedEntry> entries;
    for (const QJsonValue& item : document.array()) {
        if (!item.isObject())
            throw FormatError(messageText(Msg::FeedItemNoDraw));
        const QJsonObject draw = item.toObject();
        const auto date = textOf(draw.value(QLatin1String("fecha_sorteo")));
        const auto combination = textOf(draw.value(QLatin1String("combinacion")));
        if (!date || !combination)
            throw FormatError(messageText(Msg::FeedDrawIncomplete));
        FeedEntry entry;
        entry.date = *date;
        entry.combination = *combination;
        const QJsonValue prizes = draw.value(QLatin1String("escrutinio"));
        if (prizes.isArray()) {
            entry.hasPrizeTable = !prizes.toArray().isEmpty();
            for (const QJsonValue& row : prizes.toArray()) {
                const QJsonObject prize = row.toObject();
                FeedEntry::Prize p;
                p.type = textOf(prize.value(QLatin1String("tipo"))).value_or("");
                const auto amount = textOf(prize.value(QLatin1String("premio")));
                const auto winners = textOf(prize.value(QLatin1String("ganadores")));
                // A value that is neither text nor number is kept as one that reads as none.
                p.amount = amount.value_or("?");
                p.winners = winners.value_or("?");
                entry.prizes.push_back(std::move(p));
            }
        } else if (!prizes.isUndefined() && !prizes.isNull()) {
            throw FormatError(messageText(Msg::FeedPrizesNoList));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace primitiva::platform
