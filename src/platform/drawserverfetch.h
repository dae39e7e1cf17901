#pragma once

#include "draws/drawupdate.h"
#include "platform/httpclient.h"

#include <QString>

namespace primitiva::platform {

// The fetch of the draw update on `client`: each request goes to requestAddress(base, path).
// When `proxy` is given it is read before every request and set on the client, so that a
// port that is no number ends the update at its first request. Throws Error as baseAddress()
// right away; the fetch throws what setProxy(), requestAddress() and get() throw.
DrawFetch makeDrawFetch(HttpClient& client, const QString& base, ProxySource proxy = {});

} // namespace primitiva::platform
