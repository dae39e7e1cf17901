/*
 * Checks the addresses of the results feed and of the player's results file, and builds the
 * callables that fetch them over an HttpClient. Each maker validates its address once, so a bad
 * setting throws when the callable is made; each call then applies the current proxy fields and
 * sends one GET. The feed fetch turns transport failures, non-200 statuses and HTML answers into
 * FeedUnusable or FeedRefused, while the results download lets the client's errors pass. The
 * callables hold the client by reference, so it must outlive them.
 */
#include "platform/resultsfeedfetch.h"

#include "common/messages.h"
#include "common/messagetext.h"
#include "common/text.h"
#include "draws/csvimport.h"
#include "platform/qtconvert.h"

#include <QScopeGuard>
#include <QUrlQuery>

namespace primitiva::platform {

namespace {

// A Content-Type naming html decides at once.
bool looksLikeHtml(const QByteArray& body, const QString& contentType)
{
    if (contentType.contains(QLatin1String("html"), Qt::CaseInsensitive))
        return true;
    // Only the first 512 bytes, trimmed and lowercased, are looked at; any start with '<' counts
    // as a page, since the expected answer is a JSON array.
    const QByteArray start = body.left(512).trimmed().toLower();
    return start.startsWith("<!doctype") || start.startsWith("<html") || start.startsWith("<?xml") ||
           start.startsWith("<");
}

} // namespace

namespace {

// An absolute http:// or https:// address with a host and no user name, password or fragment;
// a query only where `queryAllowed`. Throws Error naming the address's setting otherwise.
QUrl webAddress(const QString& text, const ServerSetting& server, bool queryAllowed)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        throw Error(messageText(Msg::AddressNotSet, {messageText(server.name), server.setting.name}));
    // In strict mode, characters that are not allowed leave the URL invalid, which the next check
    // refuses.
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const auto refuse = [&](std::size_t reason) {
        return Error(
            messageText(Msg::AddressUnusable, {quoteInput(trimmed.toStdString()), messageText(server.name),
                                               server.setting.name, messageText(reason)}));
    };
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw refuse(Msg::AddressNotHttp);
    if (url.host().isEmpty())
        throw refuse(Msg::AddressNoHost);
    if (!url.userInfo().isEmpty())
        throw refuse(Msg::AddressWithLogin);
    // The feed forbids a query because each fetch replaces the whole query with the range's.
    if (url.hasQuery() && !queryAllowed)
        throw refuse(Msg::AddressWithQuery);
    if (url.hasFragment())
        throw refuse(Msg::AddressWithFragment);
    return url;
}

} // namespace

QUrl feedAddress(const QString& text)
{
    return webAddress(text, kResultsFeed, false);
}

QUrl resultsFileAddress(const QString& text)
{
    return webAddress(text, kResultsFile, true);
}

FeedFetch makeFeedFetch(HttpClient& client, const QString& feed, ProxySource proxy)
{
    const QUrl address = feedAddress(feed);
    // The proxy is set on each call, so proxy fields edited after the fetch was made still apply
    // to its next request.
    return [&client, address, proxy = std::move(proxy)](const DayRange& range) {
        useProxy(client, proxy);
        QUrl url = address;
        url.setQuery(QUrlQuery(qs(feedQuery(range))));
        HttpReply reply;
        try {
            reply = client.get(url, "application/json");
        } catch (const TransportError& e) {
            throw FeedUnusable(e.what());
        }
        // 406 is tested before the general status check so that request limiting gets its own
        // message.
        if (reply.statusCode == 406)
            throw FeedRefused(messageText(Msg::FeedThrottled));
        if (reply.statusCode != 200)
            throw FeedRefused(
                messageText(Msg::FeedRefusedStatus, {std::to_string(reply.statusCode),
                                                     quoteInput(reply.reasonPhrase.toStdString())}));
        if (looksLikeHtml(reply.body, reply.contentType))
            throw FeedRefused(messageText(Msg::FeedWebPage));
        return parseFeedAnswer(reply.body);
    };
}

ResultsFileSource makeResultsFileSource(HttpClient& client, const QString& address, ProxySource proxy)
{
    const QUrl url = resultsFileAddress(address);
    return [&client, url, proxy = std::move(proxy)] {
        useProxy(client, proxy);
        // The larger limit holds only for this download; the guard resets it to
        // kDefaultMaxBodySize, not to any earlier value, even when get() or the status check
        // throws.
        client.setMaxBodySize(static_cast<qint64>(kMaxResultsFileBytes));
        const auto restore =
            qScopeGuard([&client] { client.setMaxBodySize(HttpClient::kDefaultMaxBodySize); });
        const HttpReply reply = client.get(url, "text/csv, text/plain;q=0.9, */*;q=0.5");
        if (reply.statusCode != 200)
            throw Error(messageText(Msg::ResultsFileRefused, {std::to_string(reply.statusCode),
                                                              quoteInput(reply.reasonPhrase.toStdString())}));
        return reply.body.toStdString();
    };
}

} // namespace primitiva::platform
