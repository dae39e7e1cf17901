/*
 * Tests the HTTP client and the draw-fetch wrapper built on it. It covers which base addresses and
 * request paths are taken or refused, how proxy fields are parsed, and how replies, size limits,
 * timeouts, abort and a stop flag behave against real sockets. The loopback servers live on this
 * thread's event loop, so every client call that needs an answer goes through offThread, which
 * runs the call on a worker while this thread keeps handling events. ensureApplication must run
 * before a test builds an HttpClient. errorText turns a thrown Error into its message, so
 * expectations can look for a fragment of it.
 */
#include "common/error.h"
#include "platform/drawserverfetch.h"
#include "platform/httpclient.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <future>
#include <string>

using namespace primitiva;
using namespace primitiva::platform;
using namespace std::chrono_literals;

namespace {

void ensureApplication()
{
    // The client needs an application object; it lives to the end of the test program.
    static int argc = 1;
    // QCoreApplication keeps a reference to argc and the argv pointer, so both need static storage
    // that outlives it.
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    // Only the first call creates the object; later tests find it through instance(), and it is
    // never deleted.
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Returns the message of a thrown Error, or "(no error)" when the call returns normally; that text
// holds none of the expected fragments, so a missing error fails the find() checks. Exceptions of
// other types pass through to the test framework.
std::string errorText(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

// Runs `call` in a thread of its own, as the window's workers call the client, while this
// thread goes on handling events (the loopback servers live here); gives its result or
// throws what it threw.
template <typename Call> auto offThread(Call call)
{
    // std::launch::async forces a separate thread; a deferred task would run inside get() on this
    // thread, where nothing would serve the loopback servers.
    auto result = std::async(std::launch::async, call);
    // Polling with a zero wait keeps events flowing here while the worker blocks; the 1 ms sleep
    // keeps the loop from spinning at full speed.
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    // get() rethrows whatever the worker threw, so callers can use EXPECT_THROW as if the call ran
    // here.
    return result.get();
}

// A server on 127.0.0.1 that reads each request and answers it with `answer` (nothing at
// all when empty, keeping the connection open).
class LoopbackServer {
public:
    // The lambdas capture this, so the object must stay where it was built; accepted sockets
    // become children of the server and go away with it.
    explicit LoopbackServer(QByteArray answer) : m_answer(std::move(answer))
    {
        // No port is given, so the system picks a free one; url() reads it back through
        // serverPort().
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // The answer goes out on each readyRead, not once per complete request.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The request itself is discarded; the answer never depends on it.
                    socket->readAll();
                    // With an empty answer the connection stays open and silent, which the timeout
                    // and abort cases rely on.
                    if (!m_answer.isEmpty())
                        socket->write(m_answer);
                });
            }
        });
    }
    // The default path puts the request under the base; passing "" gives the bare base, as the
    // draw-fetch test needs.
    QUrl url(const char* path = "zahlen/x") const
    {
        return QUrl(
            QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(QLatin1String(path)));
    }

private:
    QTcpServer m_server;
    QByteArray m_answer;
};

} // namespace

TEST(HttpClient, BaseAddressDecidesSchemeHostPortAndPrefixOnly)
{
    struct Case {
        const char* name;
        const char* base;
        const char* accepted; // the base as used, or nullptr when refused
        const char* error;    // part of the error text
    };
    const Case cases[] = {
        {"plain", "http://127.0.0.1:8049/", "http://127.0.0.1:8049/", ""},
        {"slash added", " https://draws.example:8443 ", "https://draws.example:8443/", ""},
        {"prefix kept", "http://127.0.0.1/api/v1", "http://127.0.0.1/api/v1/", ""},
        {"empty", "  ", nullptr, "No address of the draw-data server (setting DrawServer) is set"},
        {"no scheme", "127.0.0.1:8049", nullptr, "is not an http:// or https:// address"},
        {"other scheme", "file:///etc/", nullptr, "is not an http:// or https:// address"},
        {"relative", "/zahlen/", nullptr, "is not an http:// or https:// address"},
        {"no host", "http:///zahlen/", nullptr, "names no host"},
        {"user info", "http://evil.example@127.0.0.1/", nullptr, "must not hold a user name or password"},
        {"query", "http://127.0.0.1/?Datum=1", nullptr, "must not have a query"},
        {"empty query", "http://127.0.0.1/?", nullptr, "must not have a query"},
        {"fragment", "http://127.0.0.1/#x", nullptr, "must not have a fragment"},
        {"blank inside", "http://127.0.0.1/a b/", nullptr, "is not an http:// or https:// address"},
    };
    for (const auto& c : cases) {
        // Names the case in the output of any failing expectation inside this iteration.
        SCOPED_TRACE(c.name);
        if (c.accepted) {
            EXPECT_EQ(baseAddress(QString::fromUtf8(c.base), kDrawServer).toString().toStdString(),
                      c.accepted);
        } else {
            // Only a fragment is matched, so several refusal reasons can share one message stem.
            EXPECT_NE(errorText([&] { baseAddress(QString::fromUtf8(c.base), kDrawServer); }).find(c.error),
                      std::string::npos);
        }
    }
    // The second argument picks which setting the message names; here the whole text is compared.
    EXPECT_EQ(errorText([] { baseAddress({}, kGatewayServer); }),
              "No address of the submission gateway (setting GatewayServer) is set");
}

// A path is joined onto the base's prefix "/api/", and the query survives. Any path that could
// leave that prefix must throw with "does not lie under": an absolute or scheme-bearing path, a
// host, dot segments (even percent-encoded), blanks, fragments, backslashes or CR LF.
TEST(HttpClient, RequestPathStaysUnderTheBase)
{
    const QUrl base = baseAddress(QStringLiteral("http://127.0.0.1:8049/api/"), kDrawServer);
    EXPECT_EQ(
        requestAddress(base, "zahlen/lotto_neu.asp?Programm=Primitiva&Datum=20261212").toString(),
        QStringLiteral("http://127.0.0.1:8049/api/zahlen/lotto_neu.asp?Programm=Primitiva&Datum=20261212"));
    EXPECT_EQ(requestAddress(base, "lotto/lotto.asp?Spiel=Primitiva&Wo=Lottoland&Tipps=8").host(),
              QStringLiteral("127.0.0.1"));
    for (const char* path : {"//evil.example/x", "/zahlen/x", "http://evil.example/", "evil.example:80/x",
                             "../x", "a/%2E%2e/x", "a/./x", "a b", "x#frag", "a\\b", "x\r\nHost: evil"}) {
        SCOPED_TRACE(path);
        EXPECT_NE(errorText([&] { requestAddress(base, path); }).find("does not lie under"),
                  std::string::npos);
    }
}

TEST(HttpClient, ProxyFields)
{
    ensureApplication();
    // ensureApplication ran first, so the client has its application object.
    HttpClient client;
    // The host is trimmed and the port text parsed; the stored host has no surrounding blanks.
    client.setProxy(QStringLiteral(" 127.0.0.1 "), QStringLiteral("3128"));
    EXPECT_EQ(client.proxyHost(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(client.proxyPort(), 3128);
    struct Case {
        const char* host;
        const char* port;
        const char* error;
    };
    // 65536 is one past the largest 16-bit port. A host holding a port, a user name or a slash is
    // refused.
    const Case refused[] = {
        {"proxy.example", "80a", "Proxy port \"80a\" is not a port number"},
        {"proxy.example", "", "Proxy port \"\" is not a port number"},
        {"proxy.example", "65536", "Proxy port \"65536\" is not a port number"},
        {"evil.example:80", "80", "Proxy host \"evil.example:80\" is not a host name or address"},
        {"user@proxy.example", "80", "is not a host name or address"},
        {"proxy/x", "80", "is not a host name or address"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.host);
        EXPECT_NE(errorText([&] {
                      client.setProxy(QString::fromUtf8(c.host), QString::fromUtf8(c.port));
                  }).find(c.error),
                  std::string::npos);
        // A refused pair must not half-apply: the proxy set before the loop stays.
        EXPECT_EQ(client.proxyHost(), QStringLiteral("127.0.0.1")); // left as it was
    }
    client.setProxy(QStringLiteral("[::1]"), QStringLiteral("8080"));
    // A bracketed IPv6 literal is stored without its brackets.
    EXPECT_EQ(client.proxyHost(), QStringLiteral("::1"));
    // No host: no proxy, whatever the port field holds.
    client.setProxy(QString(), QStringLiteral("no number"));
    EXPECT_EQ(client.proxyHost(), QString());
}

TEST(HttpClient, RepliesTimeoutsAndAbort)
{
    ensureApplication();
    // Four servers: a 503 answer with a five-byte body, a silent one, a redirect to another host,
    // and a 200 answer whose 100000-byte body exceeds the limit set later.
    LoopbackServer answering("HTTP/1.1 503 Wartung\r\nContent-Length: 5\r\nConnection: close\r\n\r\nlater");
    LoopbackServer silent({});
    LoopbackServer redirecting("HTTP/1.1 302 Found\r\nLocation: http://evil.example/\r\nContent-Length: 0\r\n"
                               "Connection: close\r\n\r\n");
    LoopbackServer huge("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n" +
                        QByteArray(100000, 'x'));

    HttpClient client;
    // The client is captured by reference and the URL by value, so the worker gets its own copy of
    // the URL.
    const auto get = [&client](const QUrl& url) {
        return offThread([&client, url] { return client.get(url); });
    };
    // A non-2xx status is returned as a reply, not thrown; the reason phrase comes from the status
    // line.
    const HttpReply reply = get(answering.url());
    EXPECT_EQ(reply.statusCode, 503);
    EXPECT_EQ(reply.reasonPhrase, QStringLiteral("Wartung"));
    EXPECT_EQ(reply.body, QByteArray("later"));
    // A redirect is an answer, not a way to another host.
    EXPECT_EQ(get(redirecting.url()).statusCode, 302);

    // The 1000-byte limit against a Content-Length of 100000 makes the client give up with an
    // error naming the limit.
    client.setMaxBodySize(1000);
    EXPECT_NE(errorText([&] { get(huge.url()); }).find("is larger than 1000 bytes"), std::string::npos);

    // The silent server never answers, so the 300 ms timeout ends the request; the message names
    // the address.
    client.setTransferTimeout(300ms);
    EXPECT_NE(errorText([&] { get(silent.url()); }).find("No answer from http://127.0.0.1:"),
              std::string::npos);

    // The window's stop command arrives while get() waits in a worker; a second request
    // meanwhile is refused.
    client.setTransferTimeout(60s);
    std::string nested;
    // The timer fires on this thread inside offThread's processEvents, about 50 ms after the
    // worker started waiting. The nested get() must be refused at once because a request is under
    // way; abort() then ends the worker's request.
    QTimer::singleShot(50ms, [&] {
        nested = errorText([&] { client.get(answering.url()); });
        client.abort();
    });
    // RequestAborted is thrown in the worker and rethrown here by the future.
    EXPECT_THROW(get(silent.url()), RequestAborted);
    EXPECT_EQ(nested, "Another request is still under way");
    // After an abort the client is idle again, so the next request gets its answer.
    EXPECT_FALSE(client.busy());
    EXPECT_EQ(get(answering.url()).statusCode, 503);

    // The stop flag of a worker ends a waiting request the same way, and every request while
    // it stays set.
    const auto stop = std::make_shared<std::atomic<bool>>(false);
    client.setStopFlag(stop);
    QTimer::singleShot(50ms, [&] { stop->store(true); });
    EXPECT_THROW(get(silent.url()), RequestAborted);
    // While the flag stays set, even a server that would answer gets no request through.
    EXPECT_THROW(get(answering.url()), RequestAborted);
    stop->store(false);
    // Clearing the flag is enough to make requests work again.
    EXPECT_EQ(get(answering.url()).statusCode, 503);
}

// makeDrawFetch binds the client, a base address and a function that supplies proxy fields; the
// fetch reads that function for each request. Default-constructed fields let the first request
// through.
TEST(HttpClient, DrawFetchSetsTheProxyBeforeEachRequest)
{
    ensureApplication();
    LoopbackServer server(
        "HTTP/1.1 200 OK\r\nContent-Length: 20\r\nConnection: close\r\n\r\nx,1,2,3,4,5,6,7,8;\r\n");
    HttpClient client;
    ProxyFields proxy;
    // server.url("") gives the bare base. The lambda captures proxy by reference, so the
    // assignment further down is seen by the next fetch.
    const DrawFetch fetch = makeDrawFetch(client, server.url("").toString(), [&proxy] { return proxy; });
    const DrawReply reply = offThread([&] {
        return fetch(DrawRequest{0, "zahlen/lotto_neu.asp?Programm=Primitiva&Datum=20261212"});
    });
    EXPECT_EQ(reply.statusCode, 200);
    EXPECT_EQ(reply.statusText, "OK");
    // The body comes back byte for byte, CR LF included.
    EXPECT_EQ(reply.body, "x,1,2,3,4,5,6,7,8;\r\n");

    // Port text "x" is not a number, so the fetch throws FormatError while applying the proxy,
    // before any request; that is why this call can run on this thread without offThread.
    proxy = {QStringLiteral("127.0.0.1"), QStringLiteral("x")};
    EXPECT_THROW(fetch(DrawRequest{0, "zahlen/x"}), FormatError);
    // The two-argument form refuses an empty address when the fetch is made, not when it is
    // called.
    EXPECT_EQ(errorText([&] { makeDrawFetch(client, QString()); }),
              "No address of the draw-data server (setting DrawServer) is set");
}
