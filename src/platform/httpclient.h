#pragma once

#include "common/error.h"
#include "common/messages.h"
#include "common/settingdefs.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace primitiva::platform {

// HTTP GET requests to the program's servers (draw data, results feed, submission gateway).
// The server's address
// comes from a setting and is only a base: it decides scheme, host, port and a path prefix;
// the request path the core builds is appended to it and can never lead elsewhere.

// A server the program talks to, named by its setting.
struct ServerSetting {
    TextSetting setting; // the settings value holding the base address
    std::size_t name;    // the message line naming the server in error texts
};
inline constexpr ServerSetting kDrawServer{setting::kDrawServer, Msg::DrawServerName};
inline constexpr ServerSetting kGatewayServer{setting::kGatewayServer, Msg::GatewayName};

// The base address in `text` (blanks around it ignored), ending with '/'. Throws Error when
// the text is empty (message AddressNotSet) or is
// not an absolute http:// or https:// address with a host, or carries a user name, password,
// query or fragment.
QUrl baseAddress(const QString& text, const ServerSetting& server);

// The address of a request: the base followed by `relativePath` ("zahlen/lotto_neu.asp?...").
// Throws Error when the path is not relative (it starts with '/' or names a scheme), climbs
// out of the base with "..", holds a fragment, a backslash, blanks or control characters, or
// the result would not lie under the base.
QUrl requestAddress(const QUrl& base, const std::string& relativePath);

// A request was ended by HttpClient::abort() (the window's stop command or its closing).
class RequestAborted : public OperationStopped {
public:
    using OperationStopped::OperationStopped;
};

// The server or proxy could not be reached, did not answer in time, or answered no HTTP or too
// much: no answer at all.
class TransportError : public Error {
public:
    using Error::Error;
};

struct HttpReply {
    int statusCode = 0;
    QString reasonPhrase;
    QByteArray body;
    QString contentType; // the Content-Type header, "" when there was none
};

// GET requests, one at a time, on one QNetworkAccessManager that lives in a network thread of
// the client's own (a QThread running its event loop). get() is synchronous: it hands the
// request to that thread and blocks the calling thread until the reply has ended, without
// an event loop of its own, so that the core's fetch functions can call it from a worker
// thread (the window) or the main thread (the command-line tool) alike. abort() and the stop
// flag end a waiting get() from any thread.
// Redirects are not followed and no cookies are kept: a server's answer never changes where
// or what the next request asks. Needs a QCoreApplication.
class HttpClient {
public:
    HttpClient();
    // A request still under way is aborted; the network thread ends.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The proxy every following request goes through, set on the manager itself so that it
    // applies to loopback targets too. An empty host (blanks ignored) means no proxy, whatever
    // the port text. Throws FormatError for a host that is no host name or address, or a port
    // text that is not an integer from 1 to 65535; the proxy is then left as it was.
    void setProxy(const QString& host, const QString& portText);
    // The proxy as set, for tests: host ("" for none) and port.
    QString proxyHost() const;
    int proxyPort() const;

    // The longest time without any data moving (default 20 s), and the longest a whole request
    // may take (default 120 s), so that neither a silent nor a trickling server hangs a call.
    void setTransferTimeout(std::chrono::milliseconds timeout);
    void setTotalTimeout(std::chrono::milliseconds timeout);
    // The largest body accepted (default 4 MiB).
    static constexpr qint64 kDefaultMaxBodySize = 4 * 1024 * 1024;
    void setMaxBodySize(qint64 bytes);

    // Sends a GET and waits for the whole reply; `accept` is the Accept header when given. Any
    // HTTP status is a reply. Throws TransportError with a text for the user when the server or
    // proxy cannot be reached (refused, name not found), does not answer in time, answers no
    // HTTP or too much, or the request fails otherwise; RequestAborted after abort(); Error
    // when a request is already under way.
    HttpReply get(const QUrl& url, const QByteArray& accept = {});

    // Ends the request under way; its get() throws RequestAborted. Does nothing when idle.
    // May be called from any thread.
    void abort();
    bool busy() const;
    // A flag that, once set, ends the request under way as abort() does (checked while get()
    // waits, every few milliseconds); a get() started while it is set is aborted at once.
    // Empty: none.
    void setStopFlag(std::shared_ptr<const std::atomic<bool>> stop);

private:
    struct Network;
    struct Exchange;
    std::unique_ptr<Network> m_network;
    mutable std::mutex m_mutex;           // guards what follows
    std::shared_ptr<Exchange> m_exchange; // the request under way
    QString m_proxyHost;                  // "" for none
    int m_proxyPort = 0;
    std::shared_ptr<const std::atomic<bool>> m_stop;
    std::chrono::milliseconds m_transferTimeout{20000};
    std::chrono::milliseconds m_totalTimeout{120000};
    qint64 m_maxBodySize = kDefaultMaxBodySize;
};

// The proxy fields as typed ("ProxyHostEdit", "ProxyPortEdit").
struct ProxyFields {
    QString host;
    QString port;
};
using ProxySource = std::function<ProxyFields()>;

// Sets the proxy fields `proxy` gives, when it is given, on `client`: what the fetches do
// before each request, so that a port that is no number ends an update at its first request.
void useProxy(HttpClient& client, const ProxySource& proxy);

} // namespace primitiva::platform
