/*
 * Turns the draw server setting into a fetch callable that reads the proxy before each request and
 * returns the status, reason and body as standard strings.
 */
#include "platform/drawserverfetch.h"

namespace primitiva::platform {

DrawFetch makeDrawFetch(HttpClient& client, const QString& base, ProxySource proxy)
{
    const QUrl root = baseAddress(base, kDrawServer);
    // The client is captured by reference, so it must outlive the returned fetch.
    return [&client, root, proxy = std::move(proxy)](const DrawRequest& request) {
        useProxy(client, proxy);
        const HttpReply reply = client.get(requestAddress(root, request.path));
        return DrawReply{reply.statusCode, reply.reasonPhrase.toStdString(), reply.body.toStdString()};
    };
}

} // namespace primitiva::platform
