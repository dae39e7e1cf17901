#include "platform/resultsfeedfetch.h"

#include "common/text.h"
#include "platform/qtconvert.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QUrlQuery>

namespace primitiva::platform {

namespace {

// A JSON value given as a string or a number, as text; nullopt for anything else.
std::optional<std::string> textOf(const QJsonValue& value)
{
    if (value.isString())
        return value.toString().toStdString();
    if (value.isDouble()) {
        const double number = value.toDouble();
        return QString::number(number, 'f',
                               number == static_cast<double>(static_cast<long long>(number)) ? 0 : 2)
            .toStdString();
    }
    return std::nullopt;
}

bool looksLikeHtml(const QByteArray& body, const QString& contentType)
{
    if (contentType.contains(QLatin1String("html"), Qt::CaseInsensitive))
        return true;
    const QByteArray start = body.left(512).trimmed().toLower();
    return start.startsWith("<!doctype") || start.startsWith("<html") || start.startsWith("<?xml") ||
           start.startsWith("<");
}

} // namespace

QUrl feedAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        throw Error("No address of the results feed (setting ResultsFeed) is set");
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const auto refuse = [&](const std::string& why) {
        return Error("The address " + quoteInput(trimmed.toStdString()) +
                     " of the results feed (setting ResultsFeed) " + why);
    };
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        throw refuse("is not an http:// or https:// address");
    if (!url.userInfo().isEmpty())
        throw refuse("must not hold a user name or password");
    if (url.hasQuery() || url.hasFragment())
        throw refuse("must not have a query or fragment");
    return url;
}

std::vector<FeedEntry> parseFeedAnswer(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        throw FormatError("The results feed did not answer with JSON (" + error.errorString().toStdString() +
                          ")");
    if (!document.isArray())
        throw FormatError("The results feed did not answer with a list of draws");
    std::vector<FeedEntry> entries;
    for (const QJsonValue& item : document.array()) {
        if (!item.isObject())
            throw FormatError("The results feed's list holds something that is no draw");
        const QJsonObject draw = item.toObject();
        const auto date = textOf(draw.value(QLatin1String("fecha_sorteo")));
        const auto combination = textOf(draw.value(QLatin1String("combinacion")));
        if (!date || !combination)
            throw FormatError("A draw of the results feed has no date or no combination");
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
            throw FormatError("A draw of the results feed has a prize table that is no list");
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

FeedFetch makeFeedFetch(HttpClient& client, const QString& feed, ProxySource proxy)
{
    const QUrl address = feedAddress(feed);
    return [&client, address, proxy = std::move(proxy)](const DayRange& range) {
        if (proxy) {
            const ProxyFields fields = proxy();
            client.setProxy(fields.host, fields.port);
        }
        QUrl url = address;
        url.setQuery(QUrlQuery(qs(feedQuery(range))));
        const HttpReply reply = client.get(url);
        if (reply.statusCode != 200)
            throw FeedRefused("The results feed refused the request (HTTP " +
                              std::to_string(reply.statusCode) + " " +
                              quoteInput(reply.reasonPhrase.toStdString()) + ")");
        if (looksLikeHtml(reply.body, reply.contentType))
            throw FeedRefused("The results feed answered with a web page instead of results");
        return parseFeedAnswer(reply.body);
    };
}

} // namespace primitiva::platform
