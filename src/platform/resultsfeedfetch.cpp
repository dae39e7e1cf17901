#include "platform/resultsfeedfetch.h"

#include "common/text.h"
#include "i18n/messages.h"
#include "i18n/messagetext.h"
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
        throw Error(messageText(Msg::AddressNotSet, {messageText(kResultsFeed.name), kResultsFeed.setting}));
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const auto refuse = [&](std::size_t reason) {
        return Error(messageText(Msg::AddressUnusable,
                                 {quoteInput(trimmed.toStdString()), messageText(kResultsFeed.name),
                                  kResultsFeed.setting, messageText(reason)}));
    };
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        throw refuse(Msg::AddressNotHttp);
    if (!url.userInfo().isEmpty())
        throw refuse(Msg::AddressWithLogin);
    if (url.hasQuery())
        throw refuse(Msg::AddressWithQuery);
    if (url.hasFragment())
        throw refuse(Msg::AddressWithFragment);
    return url;
}

std::vector<FeedEntry> parseFeedAnswer(const QByteArray& body)
{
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
            throw FeedRefused(
                messageText(Msg::FeedRefusedStatus, {std::to_string(reply.statusCode),
                                                     quoteInput(reply.reasonPhrase.toStdString())}));
        if (looksLikeHtml(reply.body, reply.contentType))
            throw FeedRefused(messageText(Msg::FeedWebPage));
        return parseFeedAnswer(reply.body);
    };
}

} // namespace primitiva::platform
