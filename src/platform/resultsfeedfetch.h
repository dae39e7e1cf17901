#pragma once

#include "draws/resultsfeed.h"
#include "platform/feedanswer.h"
#include "platform/httpclient.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <vector>

namespace primitiva::platform {

inline constexpr ServerSetting kResultsFeed{setting::kResultsFeed, Msg::ResultsFeedName};

// The service refused the request: an HTTP status other than 200, or an HTML page where the
// JSON array belongs (the operator answers many clients with 403 and a page).
class FeedRefused : public FeedUnusable {
public:
    using FeedUnusable::FeedUnusable;
};

inline constexpr ServerSetting kResultsFile{setting::kResultsFile, Msg::ResultsFileName};

// The feed's address in `text` (blanks around it ignored): an absolute http:// or https://
// address with a host and no user name, password, query or fragment. Throws Error otherwise.
QUrl feedAddress(const QString& text);

// The address of the player's results file in `text` (blanks around it ignored): an absolute
// http:// or https:// address with a host and no user name, password or fragment (a query is
// fine). Throws Error otherwise.
QUrl resultsFileAddress(const QString& text);

// The fetch of the feed update on `client`: one GET of the feed address with the range's
// query, asking for JSON. Throws FeedRefused for a status other than 200 (406: the service
// limits requests) or an HTML answer, FeedUnusable when the service cannot be reached or does
// not answer in time, FormatError for an answer that is no feed answer, and what setProxy()
// throws.
FeedFetch makeFeedFetch(HttpClient& client, const QString& feed, ProxySource proxy = {});

// The download of the player's results file from `address` (resultsFileAddress, checked
// right away) on `client`: its text, at most kMaxResultsFileBytes. The download throws Error
// for a status other than 200 and what the client and setProxy() throw.
ResultsFileSource makeResultsFileSource(HttpClient& client, const QString& address, ProxySource proxy = {});

} // namespace primitiva::platform
