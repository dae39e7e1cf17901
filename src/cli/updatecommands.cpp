// The draw update from the draw-data server: update [--rebuild DATE].

#include "cli/context.h"
#include "cli/json.h"
#include "common/text.h"
#include "draws/dates.h"
#include "draws/drawfile.h"
#include "draws/drawupdate.h"
#include "i18n/messages.h"
#include "platform/httpclient.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <ostream>

namespace primitiva::cli {

int cmdUpdate(Context& context, const Arguments& args)
{
    std::optional<int> rebuildFrom;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--rebuild")
            throw UsageError("update: unexpected argument " + quoteInput(args[i]));
        if (i + 1 >= args.size() || !(rebuildFrom = parseIsoDate(args[++i])))
            throw UsageError("update: --rebuild takes the start date as YYYY-MM-DD");
    }

    platform::HttpClient client;
    const platform::ProxyFields proxy{platform::qs(settingString(context.settings, "ProxyHostEdit")),
                                      platform::qs(settingString(context.settings, "ProxyPortEdit"))};
    // Checks the server address before the draw file is touched.
    const DrawFetch fetch = platform::makeDrawFetch(
        client, platform::qs(settingString(context.settings, "DrawServer")), [proxy] { return proxy; });

    QString folderError;
    if (!platform::ensureDirectory(platform::qs(context.home), &folderError))
        throw IoError(platform::ss(folderError));

    // Text lines go out as the window shows them, so that a failing update still tells how
    // far it came; the JSON document is written once the update has ended.
    std::vector<std::string> texts;
    UpdateCallbacks callbacks;
    callbacks.status = [&](const std::string& text) {
        if (context.json)
            texts.push_back(Json::string(text));
        else
            context.out << text << std::endl;
    };

    callbacks.linesIgnored = [&](int date, int count) {
        context.err << count << ' ' << message(context, Msg::AnswerLinesIgnored) << ' ' << displayDate(date)
                    << '\n';
    };

    const auto writer = lockHistory(context);
    const DrawFile file(context.drawFilePath());
    if (file.exists())
        reportDamagedRecords(context, file.readContents().damaged);
    const int today = static_cast<int>(context.today);
    UpdateResult result;
    if (rebuildFrom) {
        const std::string backup = drawFileBackupPath(
            file.path(),
            platform::ss(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
        try {
            result = rebuildDrawFile(file, *rebuildFrom, today, fetch, backup, callbacks);
        } catch (const Error& e) {
            throw Error(std::string(e.what()) + "\n" + message(context, Msg::HistoryUnchanged));
        }
        if (!result.backupPath.empty())
            context.err << message(context, Msg::BackupKeptAs) << ' ' << result.backupPath << '\n';
    } else {
        result = runDrawUpdate(file, context.endDate, today, fetch, callbacks);
    }

    if (context.json)
        context.out << Json::array(texts) << '\n';
    if (result.unanswered())
        throw Error(message(context, Msg::NoRequestAnswered));
    return 0;
}

} // namespace primitiva::cli
