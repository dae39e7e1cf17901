#include "platform/httpclient.h"

#include "common/text.h"
#include "common/messages.h"
#include "common/messagetext.h"
#include "online/portalhandover.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

namespace primitiva::platform {

namespace {

// Keeps no cookie and offers none.
class NoCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

std::string str(const QString& text)
{
    return text.toStdString();
}

std::string hostAndPort(const QUrl& url)
{
    const int port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    const QString host = url.host().contains(QLatin1Char(':')) ? QLatin1Char('[') + url.host() + QLatin1Char(']') : url.host();
    return str(host) + ":" + std::to_string(port);
}

// The address a request went to, without its query: what a time-out names, so that the user
// sees which of the program's addresses did not answer.
std::string addressText(const QUrl& url)
{
    return str(url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment));
}

std::string seconds(std::chrono::milliseconds duration)
{
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    return s >= 1 ? std::to_string(s) + " s" : std::to_string(duration.count()) + " ms";
}

bool isHostName(const QString& host)
{
    static const QRegularExpression name(QStringLiteral(
        "^[A-Za-z0-9](?:[A-Za-z0-9_-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9_-]*[A-Za-z0-9])?)*\\.?$"));
    return host.size() <= 253 && name.match(host).hasMatch();
}

// A path segment a server would take for "." or "..", percent-encoded dots included.
bool isDotSegment(QString segment)
{
    segment.replace(QLatin1String("%2e"), QLatin1String("."), Qt::CaseInsensitive);
    return segment == QLatin1String(".") || segment == QLatin1String("..");
}

bool isTransportError(QNetworkReply::NetworkError error)
{
    // Content (2xx codes) and server (4xx codes) errors come with an HTTP status: those are
    // answers. Network, proxy and protocol errors are not.
    const int code = static_cast<int>(error);
    return (code > 0 && code < 200) || (code > 300 && code < 400);
}

std::string transportErrorText(const QNetworkReply& reply, const QUrl& url, const QNetworkProxy& proxy,
                               std::chrono::milliseconds transferTimeout)
{
    const bool proxied = proxy.type() == QNetworkProxy::HttpProxy;
    const std::string proxyHost = str(proxy.hostName()) + ":" + std::to_string(proxy.port());
    const std::string viaProxy = messageText(Msg::ViaProxy, {proxyHost});
    // Through a proxy the only connection the client makes is the one to the proxy; what
    // happens beyond it comes back as an HTTP status.
    const std::string server = proxied ? viaProxy : hostAndPort(url);
    const std::string host = proxied ? str(proxy.hostName()) : str(url.host());
    const std::string reason = str(reply.errorString());
    const std::string timeout = seconds(transferTimeout);
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return messageText(Msg::ConnectionRefused, {server});
    case QNetworkReply::HostNotFoundError:
        return messageText(Msg::HostNotFound, {server, host});
    case QNetworkReply::RemoteHostClosedError:
        return messageText(Msg::ConnectionClosed, {server});
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the transfer timeout ends a reply this way
        return messageText(Msg::NoAnswerWithin, {proxied ? viaProxy : addressText(url), timeout});
    case QNetworkReply::SslHandshakeFailedError:
        return messageText(Msg::NoSecureConnection, {server, reason});
    case QNetworkReply::ProxyConnectionRefusedError:
        return messageText(Msg::ConnectionRefused, {viaProxy});
    case QNetworkReply::ProxyNotFoundError:
        return messageText(Msg::HostNotFound, {viaProxy, str(proxy.hostName())});
    case QNetworkReply::ProxyConnectionClosedError:
        return messageText(Msg::ConnectionClosed, {viaProxy});
    case QNetworkReply::ProxyTimeoutError:
        return messageText(Msg::NoAnswerWithin, {viaProxy, timeout});
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return messageText(Msg::ProxyNeedsLogin, {proxyHost});
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return messageText(Msg::NoValidHttpAnswer, {server, reason});
    default:
        return messageText(Msg::RequestFailed, {server, reason});
    }
}

} // namespace

QUrl baseAddress(const QString& text, const ServerSetting& server)
{
    const QString trimmed = text.trimmed();
    const std::string name = messageText(server.name);
    if (trimmed.isEmpty())
        throw Error(messageText(Msg::AddressNotSet, {name, server.setting}));
    const auto refuse = [&](std::size_t reason) {
        return Error(messageText(Msg::AddressUnusable, {quoteInput(str(trimmed)), name, server.setting,
                                                        messageText(reason)}));
    };

    QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        throw refuse(Msg::AddressNotHttp);
    if (url.host().isEmpty())
        throw refuse(Msg::AddressNoHost);
    if (!url.userName().isEmpty() || !url.password().isEmpty())
        throw refuse(Msg::AddressWithLogin);
    if (url.hasQuery())
        throw refuse(Msg::AddressWithQuery);
    if (url.hasFragment())
        throw refuse(Msg::AddressWithFragment);

    url = url.adjusted(QUrl::NormalizePathSegments);
    QString path = url.path(QUrl::FullyEncoded);
    if (!path.endsWith(QLatin1Char('/')))
        url.setPath(path + QLatin1Char('/'), QUrl::TolerantMode);
    return url;
}

QUrl requestAddress(const QUrl& base, const std::string& relativePath)
{
    const auto refuse = [&] {
        return Error("The request path \"" + relativePath + "\" does not lie under the server address " +
                     str(base.toString()));
    };
    for (const char c : relativePath) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f || c == '\\' || c == '#')
            throw refuse();
    }
    const QString path = QString::fromStdString(relativePath);
    const QString pathPart = path.section(QLatin1Char('?'), 0, 0);
    // A colon before the first '/' would make the reference name a scheme of its own.
    if (path.startsWith(QLatin1Char('/')) ||
        pathPart.section(QLatin1Char('/'), 0, 0).contains(QLatin1Char(':')))
        throw refuse();
    for (const auto& segment : pathPart.split(QLatin1Char('/')))
        if (isDotSegment(segment))
            throw refuse();

    const QUrl url = QUrl::fromEncoded(base.toEncoded() + relativePath.c_str(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != base.scheme() || url.host() != base.host() ||
        url.port() != base.port() || !url.path().startsWith(base.path()) || url.hasFragment())
        throw refuse();
    return url;
}

HttpClient::HttpClient() : m_manager(std::make_unique<QNetworkAccessManager>())
{
    // Explicitly none: neither an application-wide proxy nor the environment's applies.
    m_manager->setProxy(QNetworkProxy::NoProxy);
    m_manager->setCookieJar(new NoCookieJar(m_manager.get()));
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HttpClient::~HttpClient()
{
    *m_alive = false;
    abort();
}

void HttpClient::setProxy(const QString& host, const QString& portText)
{
    QString name = host.trimmed();
    if (name.isEmpty()) {
        m_manager->setProxy(QNetworkProxy::NoProxy);
        return;
    }
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    if (QHostAddress(name).isNull() && !isHostName(name))
        throw FormatError(messageText(Msg::ProxyHostInvalid, {quoteInput(str(host))}));
    const int port = proxyPortNumber(str(portText));
    m_manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, name, static_cast<quint16>(port)));
}

QString HttpClient::proxyHost() const
{
    const QNetworkProxy proxy = m_manager->proxy();
    return proxy.type() == QNetworkProxy::HttpProxy ? proxy.hostName() : QString();
}

int HttpClient::proxyPort() const
{
    const QNetworkProxy proxy = m_manager->proxy();
    return proxy.type() == QNetworkProxy::HttpProxy ? proxy.port() : 0;
}

void HttpClient::setTransferTimeout(std::chrono::milliseconds timeout)
{
    m_transferTimeout = timeout;
}

void HttpClient::setTotalTimeout(std::chrono::milliseconds timeout)
{
    m_totalTimeout = timeout;
}

void HttpClient::setMaxBodySize(qint64 bytes)
{
    m_maxBodySize = bytes;
}

HttpReply HttpClient::get(const QUrl& url, const QByteArray& accept)
{
    if (m_reply)
        throw Error("Another request is still under way");

    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(m_transferTimeout.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Primitiva/" PRIMITIVA_VERSION));
    if (!accept.isEmpty())
        request.setRawHeader("Accept", accept);

    m_aborted = false;
    const QNetworkProxy proxy = m_manager->proxy();
    QNetworkReply* reply = m_manager->get(request);
    m_reply = reply;
    const std::weak_ptr<bool> alive = m_alive;
    bool timedOut = false;
    bool tooLarge = false;

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [&tooLarge, reply, limit = m_maxBodySize](qint64 received, qint64 total) {
                         if (received > limit || total > limit) {
                             tooLarge = true;
                             reply->abort();
                         }
                     });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(m_totalTimeout);
    // The window handles input meanwhile: this is where its stop command calls abort().
    if (!reply->isFinished())
        loop.exec();

    // The client was destroyed from inside the loop: its manager took the reply with it.
    if (alive.expired() || !*alive.lock())
        throw RequestAborted(messageText(Msg::RequestStopped));
    const std::unique_ptr<QNetworkReply> owned(reply);
    m_reply = nullptr;
    if (m_aborted)
        throw RequestAborted(messageText(Msg::RequestStopped));
    if (timedOut)
        throw TransportError(messageText(Msg::NoCompleteAnswerWithin, {addressText(url), seconds(m_totalTimeout)}));
    if (tooLarge)
        throw TransportError(messageText(Msg::AnswerTooLarge, {hostAndPort(url), std::to_string(m_maxBodySize)}));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransportError(reply->error()) || !status.isValid())
        throw TransportError(transportErrorText(*reply, url, proxy, m_transferTimeout));
    return {status.toInt(), reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
            reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString()};
}

void HttpClient::abort()
{
    if (!m_reply)
        return;
    m_aborted = true;
    m_reply->abort();
}

DrawFetch makeDrawFetch(HttpClient& client, const QString& base, ProxySource proxy)
{
    const QUrl root = baseAddress(base, kDrawServer);
    return [&client, root, proxy = std::move(proxy)](const DrawRequest& request) {
        if (proxy) {
            const ProxyFields fields = proxy();
            client.setProxy(fields.host, fields.port);
        }
        const HttpReply reply = client.get(requestAddress(root, request.path));
        return DrawReply{reply.statusCode, str(reply.reasonPhrase), reply.body.toStdString()};
    };
}

} // namespace primitiva::platform
