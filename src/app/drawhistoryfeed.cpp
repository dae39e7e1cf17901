// The draw history's update, rebuild and prize tables from the operator's results feed.

#include "app/drawhistorycontroller.h"
#include "online/ui/internetpage.h"
#include "app/mainwindow.h"
#include "app/programstate.h"
#include "app/tipsheetcontroller.h"
#include "common/error.h"
#include "common/dates.h"
#include "draws/drawfile.h"
#include "draws/drawview.h"
#include "draws/prizetable.h"
#include "draws/resultsfeed.h"
#include "draws/ui/drawhistorypage.h"
#include "common/messages.h"
#include "i18n/ui/localizer.h"
#include "platform/clock.h"
#include "platform/historylock.h"
#include "platform/qtconvert.h"
#include "platform/resultsfeedfetch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>

#include <optional>

namespace primitiva {

using platform::qs;
using platform::ss;

void DrawHistoryController::fetchPrizes()
{
    if (m_window.longOperationRunning())
        return;
    if (settingText(setting::kResultsFeed).trimmed().isEmpty())
        throw Error(message(Msg::NoUpdateSource).toStdString());
    runFeedOperation(FeedOperation::Prizes);
}

void DrawHistoryController::runFeedOperation(FeedOperation operation, bool fromStart)
{
    // At start a failure is a note in the status bar, not a message box.
    const auto report = [this, fromStart](const std::string& text) {
        if (!fromStart)
            throw Error(text);
        m_window.showStatus(qs(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    };
    const QString feedAddress = settingText(setting::kResultsFeed).trimmed();
    const QString fileAddress = settingText(setting::kResultsFile).trimmed();
    if (feedAddress.isEmpty() && operation != FeedOperation::Update)
        return report(message(Msg::NoUpdateSource).toStdString());
    const auto lock = lockForUpdate(fromStart);
    if (!lock)
        return;
    startUpdateRun();
    const auto finish = qScopeGuard([this] { endUpdateRun(); });
    const platform::ProxySource proxy = [this] { return proxyFields(); };
    const DrawFile file(ss(m_state.drawFilePath()));
    const std::string prizeFile = ss(m_state.dataFolder()) + std::string(kPrizeFileName);
    const double picker = m_state.pickedDate();
    const int today = static_cast<int>(platform::toDayNumber(m_services.clock.today()));

    FeedCallbacks callbacks;
    callbacks.status = [this](const std::string& text) { showProgress(qs(text)); };
    callbacks.answered = [this](const DayRange& range, int draws) {
        showProgress(qs(rangeText(range)) + QLatin1Char(' ') + QString::number(draws));
    };
    callbacks.drawReceived = [this](const DrawRecord& record) { showReceivedDraw(record); };
    callbacks.stopRequested = [this] { return updateStopRequested(); };
    QStringList differing;
    callbacks.mismatch = [&differing](const DrawRecord& stored, const DrawRecord&) {
        differing << qs(displayDate(stored.date));
    };
    QStringList notes;
    callbacks.note = [this, &notes](const std::string& text) {
        notes << qs(text);
        m_window.showHint(notes.join(QStringLiteral("; ")));
    };

    FeedResult result;
    RebuildFiles rebuildFiles;
    std::optional<std::string> failure;
    try {
        const FeedFetch fetch =
            feedAddress.isEmpty() ? FeedFetch() : platform::makeFeedFetch(*m_http, feedAddress, proxy);
        switch (operation) {
        case FeedOperation::Update: {
            const ResultsFileSource resultsFile =
                fileAddress.isEmpty() ? ResultsFileSource()
                                      : platform::makeResultsFileSource(*m_http, fileAddress, proxy);
            result = runFeedUpdate(file, prizeFile, picker, today, fetch, callbacks, resultsFile);
            // Which route stored the draws, or that there was nothing new.
            if (result.fromResultsFile)
                m_window.showStatus(message(Msg::DrawsFromResultsFile).arg(*result.fromResultsFile));
            else if (result.appended > 0)
                m_window.showStatus(message(Msg::DrawsFromFeed).arg(result.appended));
            else if (!result.stopped)
                m_window.showStatus(message(Msg::HistoryCurrent));
            break;
        }
        case FeedOperation::Rebuild:
            result = rebuildFromFeed(file, prizeFile, picker, today, fetch, ss(plannedBackupPath()), callbacks,
                                     &rebuildFiles);
            if (!result.backupPath.empty())
                m_window.showStatus(message(Msg::BackupKeptAs) + QLatin1Char(' ') +
                                    QFileInfo(qs(result.backupPath)).fileName());
            break;
        case FeedOperation::Prizes:
            result = fetchPrizeTables(file, prizeFile, static_cast<int>(picker), today, fetch, callbacks);
            m_window.showStatus(message(Msg::PrizeTablesStored) + QLatin1Char(' ') +
                                QString::number(result.prizeTables));
            break;
        }
    } catch (const OperationStopped&) {
        return; // the window is closing
    } catch (const platform::FeedRefused& e) {
        failure = std::string(e.what()) + "\n" + ss(message(Msg::FeedRefused));
    } catch (const Error& e) {
        failure = e.what();
    }
    if (failure && operation == FeedOperation::Rebuild)
        *failure += "\n" + rebuildFilesText(rebuildFiles);

    if (!differing.isEmpty())
        m_window.showHint(message(Msg::FeedDrawDiffers) + QLatin1Char(' ') +
                          differing.join(QStringLiteral(", ")));
    if (operation == FeedOperation::Prizes) {
        m_window.tipSheet().checkSheet(); // the rows' prizes at the shown draw
    } else {
        // The picker goes to the last day asked for (today after the results file). Draws
        // stored before a failing answer stay, and the newest of them is shown.
        const QDate end = failure || result.fromResultsFile
                              ? (operation == FeedOperation::Update ? m_services.clock.today() : QDate())
                              : platform::toQDate(result.pickerDate);
        if (end.isValid())
            m_state.setPickedDate(platform::toDayNumber(end));
        showDrawAtPickerDate();
    }
    if (failure)
        report(*failure);
}

} // namespace primitiva
