/*
 * Checks server addresses, joins request paths below them and runs blocking GET requests.
 * HttpClient owns a Network: a thread whose event loop holds the one QNetworkAccessManager. get()
 * posts each request to that thread, and an Exchange shared by both threads carries the outcome
 * back under its own mutex. The calling thread waits on the exchange's condition variable and
 * polls a stop flag while it waits. abort() reaches the reply only through a queued call. Proxy,
 * timeouts and size limit sit behind the client's mutex and are copied when a request begins; only
 * one request runs at a time.
 */
#include "platform/httpclient.h"

#include "common/messages.h"
#include "common/messagetext.h"
#include "common/text.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <condition_variable>

namespace primitiva::platform {

namespace {

// Keeps no cookie and offers none.
class NoCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    // Returning false reports that none of the received cookies was stored.
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

std::string str(const QString& text)
{
    return text.toStdString();
}

std::string hostAndPort(const QUrl& url)
{
    const int port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    const QString host =
        url.host().contains(QLatin1Char(':')) ? QLatin1Char('[') + url.host() + QLatin1Char(']') : url.host();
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
    // Seconds are truncated: 30000 ms reads "30 s" and 1500 ms reads "1 s". Anything under a
    // second, such as 800 ms, stays in milliseconds.
    return s >= 1 ? std::to_string(s) + " s" : std::to_string(duration.count()) + " ms";
}

bool isHostName(const QString& host)
{
    // Matches dot-separated labels of letters, digits, '_' and '-' that start and end with a
    // letter or digit, with an optional trailing dot. "proxy.example.org." matches; "-proxy" and
    // "a..b" do not.
    static const QRegularExpression name(QStringLiteral(
        "^[A-Za-z0-9](?:[A-Za-z0-9_-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9_-]*[A-Za-z0-9])?)*\\.?$"));
    return host.size() <= 253 && name.match(host).hasMatch();
}

// A path segment a server would take for "." or "..", percent-encoded dots included.
bool isDotSegment(QString segment)
{
    // The parameter is a copy, so the caller's text stays as it was. "%2E%2e" reads ".." and
    // counts; "a%2e" does not.
    segment.replace(QLatin1String("%2e"), QLatin1String("."), Qt::CaseInsensitive);
    return segment == QLatin1String(".") || segment == QLatin1String("..");
}

bool isTransportError(QNetworkReply::NetworkError error)
{
    // Content (2xx codes) and server (4xx codes) errors come with an HTTP status: those are
    // answers. Network, proxy and protocol errors are not.
    const int code = static_cast<int>(error);
    // Enum values below 200 are the network and proxy errors, and those from 301 to 399 are the
    // protocol errors. ConnectionRefusedError (1) counts, but ContentNotFoundError (203), which a
    // 404 brings, does not, so the caller gets that status as an answer.
    return (code > 0 && code < 200) || (code > 300 && code < 400);
}

std::string transportErrorText(QNetworkReply::NetworkError error, const QString& errorString, const QUrl& url,
                               const QNetworkProxy& proxy, std::chrono::milliseconds transferTimeout)
{
    // get() builds an HttpProxy only when a proxy host is set. With NoProxy, the messages name the
    // server itself.
    const bool proxied = proxy.type() == QNetworkProxy::HttpProxy;
    const std::string proxyHost = str(proxy.hostName()) + ":" + std::to_string(proxy.port());
    const std::string viaProxy = messageText(Msg::ViaProxy, {proxyHost});
    // Through a proxy the only connection the client makes is the one to the proxy; what
    // happens beyond it comes back as an HTTP status.
    const std::string server = proxied ? viaProxy : hostAndPort(url);
    const std::string host = proxied ? str(proxy.hostName()) : str(url.host());
    const std::string reason = str(errorString);
    const std::string timeout = seconds(transferTimeout);
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return messageText(Msg::ConnectionRefused, {server});
    case QNetworkReply::HostNotFoundError:
        return messageText(Msg::HostNotFound, {server, host});
    case QNetworkReply::RemoteHostClosedError:
        return messageText(Msg::ConnectionClosed, {server});
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the transfer timeout ends a reply this way
        // Behind a proxy, the message names the proxy rather than the request's address.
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
        throw Error(messageText(Msg::AddressNotSet, {name, server.setting.name}));
    // Builds the error without throwing it. It quotes the input and names the server, its setting
    // and the reason. Each check below throws what it returns.
    const auto refuse = [&](std::size_t reason) {
        return Error(messageText(Msg::AddressUnusable,
                                 {quoteInput(str(trimmed)), name, server.setting.name, messageText(reason)}));
    };

    QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        throw refuse(Msg::AddressNotHttp);
    if (url.host().isEmpty())
        throw refuse(Msg::AddressNoHost);
    if (!url.userName().isEmpty() || !url.password().isEmpty())
        throw refuse(Msg::AddressWithLogin);
    // Request paths are appended to the base's text in requestAddress(), so a query or fragment
    // here would end up before the path.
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
        // Rejects control characters, space, non-ASCII bytes, backslash and '#'. The path must
        // therefore arrive percent-encoded and cannot carry a fragment.
        if (u <= 0x20 || u >= 0x7f || c == '\\' || c == '#')
            throw refuse();
    }
    const QString path = QString::fromStdString(relativePath);
    // Only the part before the first '?' is checked for ':' and dot segments, so a query such as
    // "draws?next=a:b" passes.
    const QString pathPart = path.section(QLatin1Char('?'), 0, 0);
    // A colon before the first '/' would make the reference name a scheme of its own.
    if (path.startsWith(QLatin1Char('/')) ||
        pathPart.section(QLatin1Char('/'), 0, 0).contains(QLatin1Char(':')))
        throw refuse();
    for (const auto& segment : pathPart.split(QLatin1Char('/')))
        if (isDotSegment(segment))
            throw refuse();

    // The base ends with '/', so plain concatenation puts the path below it. Strict parsing then
    // rejects any malformed escape the path brings.
    const QUrl url = QUrl::fromEncoded(base.toEncoded() + relativePath.c_str(), QUrl::StrictMode);
    // A result whose scheme, host or port differs from the base, or whose path no longer begins
    // with the base path, is refused.
    if (!url.isValid() || url.scheme() != base.scheme() || url.host() != base.host() ||
        url.port() != base.port() || !url.path().startsWith(base.path()) || url.hasFragment())
        throw refuse();
    return url;
}

// The network thread and the manager living in it. The manager is created and destroyed in
// that thread, as a QObject with sockets must be.
struct HttpClient::Network {
    QThread thread;
    QObject* context = nullptr;               // lives in the thread; parent of the manager
    QNetworkAccessManager* manager = nullptr; // only used in the thread

    Network()
    {
        thread.setObjectName(QStringLiteral("http"));
        thread.start();
        // The context is made without a parent, since an object with a parent cannot be moved to
        // another thread.
        context = new QObject;
        context->moveToThread(&thread);
        // Made in the thread, without waiting for it (a first manager takes a while to set
        // up): the requests posted after this call find it made.
        QMetaObject::invokeMethod(
            context,
            [this] {
                manager = new QNetworkAccessManager(context);
                // Explicitly none: neither an application-wide proxy nor the environment's applies.
                manager->setProxy(QNetworkProxy::NoProxy);
                manager->setCookieJar(new NoCookieJar(manager));
                // Redirects are not followed: a 3xx reply reaches get()'s caller with its status.
                manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
            },
            Qt::QueuedConnection);
    }
    ~Network()
    {
        // Blocks until the context, and with it the manager and its replies, is deleted in the
        // network thread. A call from inside that thread would wait on itself.
        QMetaObject::invokeMethod(
            context, [this] { delete context; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;
};

// One request between the calling thread and the network thread. The reply pointer is only
// touched in the network thread; the rest under the mutex.
struct HttpClient::Exchange {
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    // Atomic so abort() can set it from any thread without the mutex. Its exchange(true) lets only
    // the first abort post to the network thread.
    std::atomic<bool> abortRequested = false;
    // Turns null once deleteLater has run, so a late abort finds no reply.
    QPointer<QNetworkReply> reply;
    // The outcome, filled in the network thread when the reply has ended.
    bool timedOut = false;
    bool tooLarge = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    QVariant status;
    QString reasonPhrase;
    QByteArray body;
    QString contentType;
};

HttpClient::HttpClient() : m_network(std::make_unique<Network>()) {}

HttpClient::~HttpClient()
{
    abort();
    // Destroying the network (in its thread) ends a reply still under way with it.
    m_network.reset();
}

void HttpClient::setProxy(const QString& host, const QString& portText)
{
    // A blank host turns the proxy off and drops the port as well.
    QString name = host.trimmed();
    if (name.isEmpty()) {
        const std::lock_guard lock(m_mutex);
        m_proxyHost.clear();
        m_proxyPort = 0;
        return;
    }
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    if (QHostAddress(name).isNull() && !isHostName(name))
        throw FormatError(messageText(Msg::ProxyHostInvalid, {quoteInput(str(host))}));
    const int port = proxyPortNumber(str(portText));
    // Assigned only after host and port have both been checked, so a text that throws leaves the
    // previous proxy in place.
    const std::lock_guard lock(m_mutex);
    m_proxyHost = name;
    m_proxyPort = port;
}

QString HttpClient::proxyHost() const
{
    const std::lock_guard lock(m_mutex);
    return m_proxyHost;
}

int HttpClient::proxyPort() const
{
    const std::lock_guard lock(m_mutex);
    return m_proxyHost.isEmpty() ? 0 : m_proxyPort;
}

// Like the setters below, this only stores the value. get() copies it when a request begins, so a
// change applies from the next request on.
void HttpClient::setTransferTimeout(std::chrono::milliseconds timeout)
{
    const std::lock_guard lock(m_mutex);
    m_transferTimeout = timeout;
}

void HttpClient::setTotalTimeout(std::chrono::milliseconds timeout)
{
    const std::lock_guard lock(m_mutex);
    m_totalTimeout = timeout;
}

void HttpClient::setMaxBodySize(qint64 bytes)
{
    const std::lock_guard lock(m_mutex);
    m_maxBodySize = bytes;
}

void HttpClient::setStopFlag(std::shared_ptr<const std::atomic<bool>> stop)
{
    const std::lock_guard lock(m_mutex);
    m_stop = std::move(stop);
}

bool HttpClient::busy() const
{
    const std::lock_guard lock(m_mutex);
    return m_exchange != nullptr;
}

HttpReply HttpClient::get(const QUrl& url, const QByteArray& accept)
{
    // Shared because the network thread's lambdas and the reply's connections also hold it, so it
    // lives as long as the last of them.
    const auto exchange = std::make_shared<Exchange>();
    std::chrono::milliseconds transferTimeout, totalTimeout;
    qint64 maxBodySize;
    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    std::shared_ptr<const std::atomic<bool>> stop;
    {
        const std::lock_guard lock(m_mutex);
        // Only one request runs per client: a concurrent get() is refused, not queued.
        if (m_exchange)
            throw Error("Another request is still under way");
        m_exchange = exchange;
        transferTimeout = m_transferTimeout;
        totalTimeout = m_totalTimeout;
        maxBodySize = m_maxBodySize;
        if (!m_proxyHost.isEmpty())
            proxy = QNetworkProxy(QNetworkProxy::HttpProxy, m_proxyHost, static_cast<quint16>(m_proxyPort));
        stop = m_stop;
    }
    // Runs before every return and throw below, so busy() turns false and a later get() can start.
    const auto release = [this] {
        const std::lock_guard lock(m_mutex);
        m_exchange.reset();
    };
    if (stop && stop->load()) {
        release();
        throw RequestAborted(messageText(Msg::RequestStopped));
    }

    QNetworkRequest request(url);
    // Qt ends a reply that receives nothing for this long. The total deadline below bounds the
    // whole reply however much it progresses.
    request.setTransferTimeout(static_cast<int>(transferTimeout.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Primitiva/" PRIMITIVA_VERSION));
    if (!accept.isEmpty())
        request.setRawHeader("Accept", accept);

    Network* network = m_network.get();
    // Runs in the network thread however the reply ends. It copies the outcome under the
    // exchange's mutex, wakes the waiter, and defers deletion rather than deleting the reply
    // inside its own signal.
    const auto finish = [exchange](QNetworkReply* reply) {
        {
            const std::lock_guard lock(exchange->mutex);
            exchange->error = reply->error();
            exchange->errorString = reply->errorString();
            exchange->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            exchange->reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            exchange->contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
            if (reply->isOpen())
                exchange->body = reply->readAll();
            exchange->finished = true;
        }
        exchange->ended.notify_all();
        reply->deleteLater();
    };
    // The request starts in the network thread; its reply, deadline and size limit live there.
    QMetaObject::invokeMethod(
        m_network->context,
        [network, request, proxy, exchange, finish, totalTimeout, maxBodySize] {
            QNetworkAccessManager* manager = network->manager;
            // abort() ran before the request started, so no reply is made. finished wakes the
            // waiter, and get() then throws RequestAborted.
            if (exchange->abortRequested) {
                {
                    const std::lock_guard lock(exchange->mutex);
                    exchange->finished = true;
                }
                exchange->ended.notify_all();
                return;
            }
            // Setting the proxy empties the manager's connection cache: only when it changes.
            if (manager->proxy() != proxy)
                manager->setProxy(proxy);
            QNetworkReply* reply = manager->get(request);
            exchange->reply = reply;
            auto* deadline = new QTimer(reply);
            deadline->setSingleShot(true);
            // Setting timedOut before aborting lets get() tell this ending apart, since a stop and
            // the size limit also reach finish() through abort().
            QObject::connect(deadline, &QTimer::timeout, reply, [exchange, reply] {
                {
                    const std::lock_guard lock(exchange->mutex);
                    exchange->timedOut = true;
                }
                reply->abort();
            });
            // With a limit of 1000000, an announced size of 2000000 ends the reply at its first
            // progress report. An unknown size arrives as -1, and then only the received count
            // decides.
            QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                             [exchange, reply, maxBodySize](qint64 received, qint64 total) {
                                 if (received > maxBodySize || total > maxBodySize) {
                                     {
                                         const std::lock_guard lock(exchange->mutex);
                                         exchange->tooLarge = true;
                                     }
                                     reply->abort();
                                 }
                             });
            QObject::connect(reply, &QNetworkReply::finished, reply, [reply, finish] { finish(reply); });
            deadline->start(totalTimeout);
        },
        Qt::QueuedConnection);

    // Waits without an event loop; a stop flag set meanwhile aborts the request, and the wait
    // goes on until the network thread has ended it.
    {
        std::unique_lock lock(exchange->mutex);
        while (!exchange->finished) {
            exchange->ended.wait_for(lock, std::chrono::milliseconds(10));
            if (!exchange->finished && stop && stop->load() && !exchange->abortRequested) {
                // The exchange's mutex is dropped around abort(), which takes the client's mutex,
                // so the two are never held together. abortRequested then keeps this step from
                // repeating.
                lock.unlock();
                abort();
                lock.lock();
            }
        }
    }
    release();

    // The checks run in this order because a stop, the total deadline and the size limit all end
    // the reply through abort(). Its error code alone would read as a transfer time-out.
    if (exchange->abortRequested)
        throw RequestAborted(messageText(Msg::RequestStopped));
    if (exchange->timedOut)
        throw TransportError(
            messageText(Msg::NoCompleteAnswerWithin, {addressText(url), seconds(totalTimeout)}));
    if (exchange->tooLarge)
        throw TransportError(
            messageText(Msg::AnswerTooLarge, {hostAndPort(url), std::to_string(maxBodySize)}));
    if (isTransportError(exchange->error) || !exchange->status.isValid())
        throw TransportError(
            transportErrorText(exchange->error, exchange->errorString, url, proxy, transferTimeout));
    // Any status that came with an answer is returned, 404 and redirects included, for the caller
    // to judge.
    return {exchange->status.toInt(), exchange->reasonPhrase, exchange->body, exchange->contentType};
}

void HttpClient::abort()
{
    std::shared_ptr<Exchange> exchange;
    {
        const std::lock_guard lock(m_mutex);
        exchange = m_exchange;
    }
    if (!exchange || exchange->abortRequested.exchange(true))
        return;
    // Posted to the network thread because the reply lives there. If the reply does not exist yet,
    // the start lambda sees abortRequested instead.
    QMetaObject::invokeMethod(
        m_network->context,
        [exchange] {
            if (exchange->reply)
                exchange->reply->abort();
        },
        Qt::QueuedConnection);
}

void useProxy(HttpClient& client, const ProxySource& proxy)
{
    // With no source, the client keeps its current proxy. Otherwise the fields are read afresh on
    // each call, and whatever setProxy() throws passes to the caller.
    if (proxy) {
        const ProxyFields fields = proxy();
        client.setProxy(fields.host, fields.port);
    }
}

} // namespace primitiva::platform
