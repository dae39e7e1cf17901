// The draw update: update [--rebuild DATE | --prizes FROM], from the draw-data server or,
// without one, from the lottery operator's results feed.

#include "cli/context.h"
#include "common/dates.h"
#include "common/messages.h"
#include "common/messagetext.h"
#include "common/text.h"
#include "draws/drawfile.h"
#include "draws/drawupdate.h"
#include "draws/resultsfeed.h"
#include "platform/drawserverfetch.h"
#include "platform/httpclient.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/resultsfeedfetch.h"

#include <QDateTime>
#include <QJsonArray>
#include <QString>

#include <optional>
#include <ostream>

namespace primitiva::cli {

namespace {

// Holds the start day of --rebuild or of --prizes; updateOptions allows at most one of them to be
// set.
struct UpdateOptions {
    std::optional<int> rebuildFrom;
    std::optional<int> prizesFrom;
};

// Both dates are read through line.date, which is given the error text for a badly formed date;
// giving both options is a usage error.
UpdateOptions updateOptions(const CommandLine& line)
{
    const auto dateOption = [&](const std::string& name) {
        return line.date(name, "update: --" + name + " takes the start date as YYYY-MM-DD");
    };
    UpdateOptions options{dateOption("rebuild"), dateOption("prizes")};
    if (options.rebuildFrom && options.prizesFrom)
        throw UsageError("update: --rebuild and --prizes exclude each other");
    return options;
}

// Status lines go out as they come, so that a failing update still tells how far it came;
// the JSON document is written once the update has ended.
class StatusLines {
public:
    // Keeps a reference to the context, so a StatusLines object must not outlive the context.
    explicit StatusLines(Context& context) : m_context(context) {}
    void add(const std::string& text)
    {
        // In JSON mode lines are only collected. In text mode each line is written with std::endl,
        // which flushes it at once, so progress shows even if the update later fails.
        if (m_context.json)
            m_lines.append(QString::fromStdString(text));
        else
            m_context.out << text << std::endl;
    }
    // finish must be called for collected JSON lines to be printed; in text mode it does nothing.
    void finish()
    {
        if (m_context.json)
            printJson(m_context, m_lines);
    }

private:
    Context& m_context;
    QJsonArray m_lines;
};

std::string backupStamp()
{
    // Local time as year, month and day, a dash, then hours, minutes and seconds, to the second;
    // it is passed on to name the draw file backup.
    return platform::ss(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
}

// A failed rebuild's message ends with what is true of the files afterwards.
template <typename Rebuild> auto sayingWhatIsKept(Rebuild rebuild)
{
    // files is declared outside the try, so the catch can still describe it after rebuild has
    // filled it in and thrown. Only Error exceptions get the extra text; other exceptions pass
    // through unchanged.
    RebuildFiles files;
    try {
        return rebuild(files);
    } catch (const Error& e) {
        throw Error(std::string(e.what()) + "\n" + rebuildFilesText(files));
    }
}

// Updates the draw file from the draw-data server, either as a plain update up to the end date or
// as a rebuild from the --rebuild day.
int updateFromServer(Context& context, const UpdateOptions& options, platform::HttpClient& client,
                     const platform::ProxyFields& proxy)
{
    // Checks the server address before the draw file is touched.
    const DrawFetch fetch =
        platform::makeDrawFetch(client, platform::qs(settingString(context.settings, setting::kDrawServer)),
                                [proxy] { return proxy; });
    // --prizes is refused only after makeDrawFetch has run, so a bad server address is reported
    // first; the message says prize tables need the feed.
    if (options.prizesFrom)
        throw Error("update --prizes: " + messageText(Msg::PrizesNeedFeed));

    StatusLines lines(context);
    UpdateCallbacks callbacks;
    // Status text goes through StatusLines, while the count of ignored answer lines and their date
    // go straight to err.
    callbacks.status = [&](const std::string& text) { lines.add(text); };
    callbacks.linesIgnored = [&](int date, int count) {
        context.err << count << ' ' << message(context, Msg::AnswerLinesIgnored) << ' ' << displayDate(date)
                    << '\n';
    };

    // writer is kept alive until the function returns, so all of the file reading and writing
    // below happens while it exists.
    const auto writer = lockHistory(context);
    const DrawFile file(context.drawFilePath());
    // Damaged records in an existing file are reported before anything changes; a missing file is
    // not an error on this path.
    if (file.exists())
        reportDamagedRecords(context, file.readContents().damaged);
    const int today = static_cast<int>(context.today);
    UpdateResult result;
    if (options.rebuildFrom) {
        // The backup path is fixed before the rebuild starts, from the draw file's path and the
        // current time.
        const std::string backup = drawFileBackupPath(file.path(), backupStamp());
        result = sayingWhatIsKept([&](RebuildFiles& files) {
            return rebuildDrawFile(file, *options.rebuildFrom, today, fetch, backup, callbacks, &files);
        });
        // The backup notice goes to err, and only when the result names a backup path.
        if (!result.backupPath.empty())
            context.err << message(context, Msg::BackupKeptAs) << ' ' << result.backupPath << '\n';
    } else {
        result = runDrawUpdate(file, context.endDate, today, fetch, callbacks);
    }
    // finish runs before the unanswered check, so collected JSON status is printed even when that
    // error follows. An exception from the rebuild or update skips it.
    lines.finish();
    if (result.unanswered())
        throw Error(message(context, Msg::NoRequestAnswered));
    return 0;
}

// Updates from the results feed, the results file or both. --prizes fetches prize tables,
// --rebuild rebuilds from the feed, and otherwise a plain update runs to the end date.
int updateFromFeed(Context& context, const UpdateOptions& options, platform::HttpClient& client,
                   const platform::ProxyFields& proxy)
{
    const QString feedAddress = platform::qs(trim(settingString(context.settings, setting::kResultsFeed)));
    const QString fileAddress = platform::qs(trim(settingString(context.settings, setting::kResultsFile)));
    const platform::ProxySource proxySource = [proxy] { return proxy; };
    // Both addresses are checked before the draw file is touched.
    const FeedFetch fetch =
        feedAddress.isEmpty() ? FeedFetch() : platform::makeFeedFetch(client, feedAddress, proxySource);
    // The results file is used only in a plain update. With --rebuild, --prizes or no file
    // address, the source stays default-constructed.
    const ResultsFileSource resultsFile =
        fileAddress.isEmpty() || options.rebuildFrom || options.prizesFrom
            ? ResultsFileSource()
            : platform::makeResultsFileSource(client, fileAddress, proxySource);
    // Rebuild and prizes need the feed, so with only a results file address set they stop here,
    // before the lock is taken.
    if (!fetch && (options.rebuildFrom || options.prizesFrom))
        throw Error(message(context, Msg::NoUpdateSource));

    StatusLines lines(context);
    FeedCallbacks callbacks;
    // Each answered day range adds a status line with the range text and its number of draws.
    callbacks.answered = [&](const DayRange& range, int draws) {
        lines.add(rangeText(range) + ' ' + std::to_string(draws));
    };
    // When the feed disagrees with a stored draw, only the stored record's date is reported, and
    // the feed's record is not used here.
    callbacks.mismatch = [&](const DrawRecord& stored, const DrawRecord&) {
        context.err << message(context, Msg::FeedDrawDiffers) << ' ' << isoDate(stored.date) << '\n';
    };
    callbacks.note = [&](const std::string& text) { context.err << text << '\n'; };

    const auto writer = lockHistory(context);
    const DrawFile file(context.drawFilePath());
    if (file.exists())
        reportDamagedRecords(context, file.readContents().damaged);
    // The prize file path is built by appending kPrizeFileName to the home text as it is.
    const std::string prizeFile = context.home + std::string(kPrizeFileName);
    const int today = static_cast<int>(context.today);
    try {
        if (options.prizesFrom) {
            // Prize tables are fetched only for an existing draw file; otherwise the usual
            // no-draw-file message is raised.
            if (!file.exists())
                throw Error(Context::noDrawFileMessage());
            fetchPrizeTables(file, prizeFile, *options.prizesFrom, today, fetch, callbacks);
        } else if (options.rebuildFrom) {
            const std::string backup = drawFileBackupPath(file.path(), backupStamp());
            const FeedResult result = sayingWhatIsKept([&](RebuildFiles& files) {
                return rebuildFromFeed(file, prizeFile, *options.rebuildFrom, today, fetch, backup, callbacks,
                                       &files);
            });
            if (!result.backupPath.empty())
                context.err << message(context, Msg::BackupKeptAs) << ' ' << result.backupPath << '\n';
        } else {
            const FeedResult result =
                runFeedUpdate(file, prizeFile, context.endDate, today, fetch, callbacks, resultsFile);
            // When the plain update used the results file, the value it reports is added as the
            // status line "file N".
            if (result.fromResultsFile)
                lines.add("file " + std::to_string(*result.fromResultsFile));
        }
    } catch (const platform::FeedRefused& e) {
        lines.finish();
        throw Error(std::string(e.what()) + "\n" + message(context, Msg::FeedRefused));
    }
    lines.finish();
    return 0;
}

} // namespace

int cmdUpdate(Context& context, const CommandLine& line)
{
    const UpdateOptions options = updateOptions(line);
    platform::HttpClient client;
    const platform::ProxyFields proxy{platform::qs(settingString(context.settings, setting::kProxyHost)),
                                      platform::qs(settingString(context.settings, setting::kProxyPort))};
    QString folderError;
    // The home folder is created if needed before any source is tried; a failure becomes an
    // IoError with the platform's text.
    if (!platform::ensureDirectory(platform::qs(context.home), &folderError))
        throw IoError(platform::ss(folderError));

    // The draw-data server when its address is set, else the results feed or the results file
    // when one of them is.
    const bool server = !trim(settingString(context.settings, setting::kDrawServer)).empty();
    const bool feed = !trim(settingString(context.settings, setting::kResultsFeed)).empty() ||
                      !trim(settingString(context.settings, setting::kResultsFile)).empty();
    if (!server && !feed)
        throw Error(message(context, Msg::NoUpdateSource));
    // When both are set, the server wins and the feed and results file settings are not used at
    // all.
    if (server)
        return updateFromServer(context, options, client, proxy);
    return updateFromFeed(context, options, client, proxy);
}

} // namespace primitiva::cli
