#pragma once

#include "draws/resultsfeed.h"
#include "platform/httpclient.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <vector>

namespace primitiva::platform {

inline constexpr ServerSetting kResultsFeed{"ResultsFeed", Msg::ResultsFeedName};

// The service refused the request: an HTTP status other than 200, or an HTML page where the
// JSON array belongs (the operator answers many clients with 403 and a page).
class FeedRefused : public Error {
public:
    using Error::Error;
};

// The feed's address in `text` (blanks around it ignored): an absolute http:// or https://
// address with a host and no user name, password, query or fragment. Throws Error otherwise.
QUrl feedAddress(const QString& text);

// The draws of a feed answer: a JSON array of objects with "fecha_sorteo", "combinacion" and
// optionally "escrutinio" (an array of objects with "tipo", "premio", "ganadores"); values may
// be strings or numbers. Throws FormatError for anything else (no JSON, an object instead of
// an array, a draw without date or combination).
std::vector<FeedEntry> parseFeedAnswer(const QByteArray& body);

// The fetch of the feed update on `client`: one GET of the feed address with the range's
// query. Throws FeedRefused for a status other than 200 or an HTML answer, FormatError for an
// answer that is no feed answer, and what the client and setProxy() throw.
FeedFetch makeFeedFetch(HttpClient& client, const QString& feed, ProxySource proxy = {});

} // namespace primitiva::platform
