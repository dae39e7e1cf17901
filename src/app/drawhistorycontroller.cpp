/*
 * Keeps the shown draw and the date picker in step with the draw file, steps through draws, and
 * runs updates, rebuilds, manual entries, deletions and imports. Each change of the file runs on
 * the window's operation runner while a history lock is held, followed by a callback that updates
 * the window. Updates take one of two routes, a draw server or a results feed/file, chosen from
 * the settings. The worker reports progress and received draws through callbacks that post back to
 * the GUI thread, and endUpdate turns the outcome into status texts, the picker date and the shown
 * draw.
 */
#include "app/drawhistorycontroller.h"

#include "app/mainwindow.h"
#include "app/operationrunner.h"
#include "app/programstate.h"
#include "app/tipsheetcontroller.h"
#include "common/dates.h"
#include "common/error.h"
#include "common/messages.h"
#include "draws/csvimport.h"
#include "draws/drawfile.h"
#include "draws/drawview.h"
#include "draws/manualentry.h"
#include "draws/ui/drawentrydialog.h"
#include "draws/ui/drawhistorypage.h"
#include "draws/ui/drawstrip.h"
#include "evaluation/historysearch.h"
#include "i18n/ui/localizer.h"
#include "online/ui/internetpage.h"
#include "platform/clock.h"
#include "platform/drawserverfetch.h"
#include "platform/historylock.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/resultsfeedfetch.h"
#include "platform/userdialogs.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>

#include <cmath>

namespace primitiva {

using platform::qs;
using platform::ss;

DrawHistoryController::DrawHistoryController(MainWindow& window) : Controller(window)
{
    DrawHistoryPage* history = m_pages.drawHistoryPage;
    DrawStrip* strip = m_pages.drawStrip;
    // The shown draw's texts follow the model.
    connect(&m_state, &ProgramState::shownDrawChanged, this, [this, history, strip] {
        strip->setDrawText(m_state.shownDrawText());
        strip->setRowSumText(m_state.shownRowSumText());
        history->setShownDrawText(m_state.shownDrawText());
    });
    connectGuarded(history, &DrawHistoryPage::showDrawRequested, [this] { showDrawAtPickerDate(); });
    connectGuarded(strip, &DrawStrip::previousRequested, [this] { showPreviousDraw(); });
    connectGuarded(strip, &DrawStrip::nextRequested, [this] { showNextDraw(); });
    connectGuarded(strip, &DrawStrip::updateRequested, [this] { updateDraws(); });
    connectGuarded(history, &DrawHistoryPage::updateRequested, [this] { updateDraws(); });
    // Stop is connected directly, not guarded. stopUpdate acts only while a draw update is the
    // running operation.
    connect(history, &DrawHistoryPage::stopUpdateRequested, this, &DrawHistoryController::stopUpdate);
    connectGuarded(history, &DrawHistoryPage::rebuildRequested, [this] { rebuildHistory(); });
    connectGuarded(history, &DrawHistoryPage::enterDrawRequested, [this] { enterDraw(); });
    connectGuarded(history, &DrawHistoryPage::deleteDrawRequested, [this] { deleteShownDraw(); });
    connectGuarded(history, &DrawHistoryPage::importRequested, [this] { importDrawResults(); });
    connectGuarded(history, &DrawHistoryPage::prizesRequested, [this] { fetchPrizes(); });
}

DrawHistoryController::~DrawHistoryController() = default;

void DrawHistoryController::importShippedHistory()
{
    const DrawFile file(platform::ss(m_state.drawFilePath()));
    const QString shipped =
        platform::findDataFile(m_state.dataFolder(), QStringLiteral("primitiva-history.csv"));
    // The shipped CSV is imported only when no draw file exists yet, with today as the import day
    // and under the history lock; an existing file is left alone here.
    if (!file.exists() && QFileInfo(shipped).isFile()) {
        const auto lock = lockHistory();
        importResults(file, readResultsFile(platform::ss(shipped)),
                      static_cast<int>(platform::toDayNumber(m_services.clock.today())));
    }
}

// Redraws the shown draw's texts only when the stored position still points at a record with the
// shown date. A position that no longer matches the file therefore changes nothing.
void DrawHistoryController::refreshShownDrawText()
{
    const DrawFile file(platform::ss(m_state.drawFilePath()));
    if (!file.exists())
        return;
    const DrawSnapshot records = file.read();
    const int position = m_state.shownPosition();
    if (position >= 0 && static_cast<std::size_t>(position) < records.size() &&
        records[static_cast<std::size_t>(position)].date == m_state.shownDrawDate())
        showRecord(records[static_cast<std::size_t>(position)], position == 0);
}

// Reports the count and the positions of the damaged records found in the file's contents in the
// status bar. It reports nothing when there is no file or no damage.
void DrawHistoryController::reportDamagedRecords()
{
    const DrawFile file(platform::ss(m_state.drawFilePath()));
    if (!file.exists())
        return;
    const auto damaged = file.readContents().damaged;
    if (!damaged.empty())
        m_window.showStatus(QString::number(damaged.size()) + QLatin1Char(' ') +
                            message(Msg::DamagedRecordsSkipped) + QLatin1Char(' ') +
                            qs(positionListText(damaged)));
}

void DrawHistoryController::showSearchedDraw(const DrawRecord& record)
{
    // Unlike showRecord, this uses the search form of the draw text and the localizer's weekday
    // names asked with true.
    m_state.setShownDraw(record.values(), record.date,
                         qs(searchDrawText(record, m_services.localizer.weekdayNames(true))),
                         qs(rowSumText(record, message(Msg::RowSumShort).toStdString())));
}

void DrawHistoryController::showDrawAfterSearch(const DrawRecord& record)
{
    showRecord(record, false);
}

void DrawHistoryController::abort()
{
    // The client exists only after the first update has run, so before that there is nothing to
    // abort.
    if (m_http)
        m_http->abort();
}

void DrawHistoryController::showRecord(const DrawRecord& record, bool firstRecord)
{
    m_state.setShownDraw(record.values(), record.date,
                         qs(drawText(record, firstRecord, m_services.localizer.weekdayNames())),
                         qs(rowSumText(record, message(Msg::RowSumShort).toStdString())));
}

void DrawHistoryController::setPickerToShownDraw()
{
    // The picker holds whole days; a date below its lowest one is ignored.
    m_pages.drawHistoryPage->pickDateIfInRange(platform::toQDate(m_state.shownDrawDate()));
}

// Without a draw file this informs the user, creates an empty file and shows nothing, so the next
// call finds a file. Otherwise the picker date is rounded to the nearest whole day number and
// showAtDate picks the position and possibly a record to show. The picker then moves to the shown
// draw and the tip sheet is checked against it.
void DrawHistoryController::showDrawAtPickerDate()
{
    const DrawFile file(platform::ss(m_state.drawFilePath()));
    if (!file.exists()) {
        m_services.dialogs.information(QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein"));
        file.createEmpty();
        return;
    }
    const DrawSnapshot records = file.read();
    const double date = std::nearbyint(m_state.pickedDate());
    const ViewResult result = showAtDate(records, date);
    // The position is stored even when no record is shown, so a later step starts from it.
    m_state.setShownPosition(result.position);
    if (result.shown)
        showRecord(records[static_cast<std::size_t>(*result.shown)], result.firstRecord);
    setPickerToShownDraw();
    m_window.tipSheet().checkSheet();
}

// Steps from the stored position with the weekday switches. The picker moves only when a record is
// shown, while the sheet is checked either way.
void DrawHistoryController::applyStep(bool forward)
{
    const DrawFile file(platform::ss(m_state.drawFilePath()));
    const DrawSnapshot records = file.read();
    const WeekdaySwitches switches = weekdaySwitches();
    const ViewResult result = forward ? stepNext(records, m_state.shownPosition(), switches)
                                      : stepPrevious(records, m_state.shownPosition(), switches);
    m_state.setShownPosition(result.position);
    if (result.shown) {
        showRecord(records[static_cast<std::size_t>(*result.shown)], false);
        setPickerToShownDraw();
    }
    m_window.tipSheet().checkSheet();
}

void DrawHistoryController::showPreviousDraw()
{
    applyStep(false);
}

void DrawHistoryController::showNextDraw()
{
    applyStep(true);
}

void DrawHistoryController::updateDraws(bool fromStart)
{
    // Nothing happens while another long operation runs.
    if (m_window.longOperationRunning())
        return;
    // A draw server address selects the server route. Without one, a results feed or results file
    // address selects the feed route. With neither, a call at start only notes this in the status
    // bar, while a user's call throws.
    if (settingText(setting::kDrawServer).trimmed().isEmpty()) {
        if (!settingText(setting::kResultsFeed).trimmed().isEmpty() ||
            !settingText(setting::kResultsFile).trimmed().isEmpty()) {
            runUpdate(UpdateRoute::Feed, UpdateGoal::Update, fromStart);
            return;
        }
        // Without an address there is nothing to ask; at start that is no error.
        if (fromStart) {
            m_window.showStatus(message(Msg::NoUpdateSource)); // a note of the start
            return;
        }
        throw Error(message(Msg::NoUpdateSource).toStdString());
    }
    runUpdate(UpdateRoute::DrawServer, UpdateGoal::Update, fromStart);
}

void DrawHistoryController::stopUpdate()
{
    if (m_window.operations().kind() == LongOperation::DrawUpdate)
        m_window.operations().stop();
}

void DrawHistoryController::rebuildHistory()
{
    if (m_window.longOperationRunning())
        return;
    // The question names the picker date as the start of the rebuild and the planned backup file
    // name.
    const QString date = platform::toQDate(m_state.pickedDate()).toString(QStringLiteral("dd.MM.yyyy"));
    if (!m_services.dialogs.question(
            QString::fromUtf8("Ziehungsdaten löschen?"),
            QString::fromUtf8("Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem ") + date +
                QStringLiteral(" aus dem Internet neu aufbauen?? ") +
                qs(withBackupName(ss(message(Msg::RebuildKeepsBackup)),
                                  ss(QFileInfo(plannedBackupPath()).fileName())))))
        return;
    // The server route is preferred over the feed. Unlike updateDraws, a results file address
    // alone is not enough for a rebuild.
    if (!settingText(setting::kDrawServer).trimmed().isEmpty())
        runUpdate(UpdateRoute::DrawServer, UpdateGoal::Rebuild);
    else if (!settingText(setting::kResultsFeed).trimmed().isEmpty())
        runUpdate(UpdateRoute::Feed, UpdateGoal::Rebuild);
    else
        throw Error(message(Msg::NoUpdateSource).toStdString());
}

std::unique_ptr<platform::HistoryLock> DrawHistoryController::lockHistory() const
{
    // The caller holds the lock for as long as it keeps the returned pointer.
    auto lock = std::make_unique<platform::HistoryLock>(m_state.dataFolder());
    lock->acquireOrThrow(platform::HistoryLock::kDefaultWait);
    return lock;
}

QString DrawHistoryController::plannedBackupPath() const
{
    // Each call formats the current time to the second into the name, so two calls made in
    // different seconds yield different paths.
    return qs(drawFileBackupPath(ss(m_state.drawFilePath()), ss(QDateTime::currentDateTime().toString(
                                                                 QStringLiteral("yyyyMMdd-HHmmss")))));
}

void DrawHistoryController::showProgress(const QString& text)
{
    // Remembered so that the end of the update can tell whether the status bar still shows this
    // progress text.
    m_progress = text;
    m_window.showStatus(text);
}

void DrawHistoryController::runUpdate(UpdateRoute route, UpdateGoal goal, bool fromStart)
{
    // A feed rebuild or prize fetch without a feed address throws here, before anything starts.
    if (route == UpdateRoute::Feed && goal != UpdateGoal::Update &&
        settingText(setting::kResultsFeed).trimmed().isEmpty())
        throw Error(message(Msg::NoUpdateSource).toStdString());
    // Created once and reused by later updates; abort reaches it through this member.
    if (!m_http)
        m_http = std::make_unique<platform::HttpClient>();
    OperationRunner& operations = m_window.operations();

    // Every setting, path and localized text is copied into run on the GUI thread before the work
    // starts, so the worker reads neither the state nor the localizer.
    UpdateRun run;
    run.serverAddress = settingText(setting::kDrawServer);
    run.feedAddress = settingText(setting::kResultsFeed).trimmed();
    run.fileAddress = settingText(setting::kResultsFile).trimmed();
    // The proxy fields as they stand now are set before every request.
    run.proxy = proxyFields();
    run.drawFile = ss(m_state.drawFilePath());
    run.prizeFile = ss(m_state.dataFolder()) + std::string(kPrizeFileName);
    run.backupPath = ss(plannedBackupPath());
    run.picker = m_state.pickedDate();
    run.today = static_cast<int>(platform::toDayNumber(m_services.clock.today()));
    run.feedRefusedText = ss(message(Msg::FeedRefused));
    run.linesIgnoredText = message(Msg::AnswerLinesIgnored);
    // From the worker: the texts and draws as they come, on the GUI thread.
    run.status = [this, &operations](const std::string& text) {
        operations.post([this, text = qs(text)] { showProgress(text); });
    };
    run.note = [this, &operations](const QString& text) {
        operations.post([this, text] { m_window.showHint(text); });
    };
    // The weekday names and the row-sum label are captured by value for the worker's drawReceived
    // callback.
    const WeekdayNames& names = m_services.localizer.weekdayNames();
    const std::string rowSumShort = message(Msg::RowSumShort).toStdString();
    run.drawReceived = [this, &operations, names, rowSumShort](const DrawRecord& record) {
        operations.post(
            [this, drawText = qs(drawText(record, true, names)), sum = qs(rowSumText(record, rowSumShort))] {
                m_state.setShownDrawTexts(drawText, sum);
            });
    };
    run.stopRequested = [&operations] { return operations.stopRequested(); };

    m_progress.clear();
    const auto work = [this, &operations, route, goal, run] {
        // The stop button and the window's closing end a request under way, too.
        m_http->setStopFlag(operations.stopFlag());
        UpdateOutcome outcome;
        std::unique_ptr<platform::HistoryLock> lock;
        // A lock failure is returned in the outcome instead of thrown. endUpdate can then report
        // it as a status note at start, or as an error otherwise.
        try {
            lock = lockHistory();
        } catch (const Error& e) {
            outcome.lockFailure = e.what();
            return outcome;
        }
        // The lock lives until the chosen update returns, so the file stays locked for the whole
        // server or feed update.
        return route == UpdateRoute::DrawServer ? serverUpdate(goal, run) : feedUpdate(goal, run);
    };
    operations.start<UpdateOutcome>(
        LongOperation::DrawUpdate, work,
        [this, route, goal, fromStart](UpdateOutcome& outcome) {
            endUpdate(route, goal, fromStart, outcome);
        },
        [this] {
            // A progress text does not outlive its update; a closing message stays.
            if (!m_progress.isEmpty() && m_window.statusText() == m_progress)
                m_window.showStatus({});
        });
}

DrawHistoryController::UpdateOutcome DrawHistoryController::serverUpdate(UpdateGoal goal,
                                                                         const UpdateRun& run) const
{
    // The proxy comes from a copy captured here, not from the page. For a rebuild, an error other
    // than an abort gets the description of the files recorded in files appended to its text. An
    // aborted request, for either goal, only marks the outcome as stopped.
    UpdateOutcome outcome;
    const DrawFetch fetch =
        platform::makeDrawFetch(*m_http, run.serverAddress, [proxy = run.proxy] { return proxy; });
    UpdateCallbacks callbacks;
    callbacks.status = run.status;
    callbacks.note = [note = run.note](const std::string& text) { note(qs(text)); };
    callbacks.drawReceived = run.drawReceived;
    callbacks.stopRequested = run.stopRequested;
    // Ignored answer lines are reported as a note giving their count, the localized text and the
    // draw's date.
    callbacks.linesIgnored = [&run](int date, int count) {
        run.note(QString::number(count) + QLatin1Char(' ') + run.linesIgnoredText + QLatin1Char(' ') +
                 qs(displayDate(date)));
    };
    const DrawFile file(run.drawFile);
    try {
        if (goal == UpdateGoal::Rebuild) {
            RebuildFiles files;
            try {
                outcome.server =
                    rebuildDrawFile(file, run.picker, run.today, fetch, run.backupPath, callbacks, &files);
            } catch (const platform::RequestAborted&) {
                // Rethrown unchanged so that the outer handler treats an abort during a rebuild
                // the same way as during an update.
                throw;
            } catch (const Error& e) {
                throw Error(std::string(e.what()) + "\n" + rebuildFilesText(files));
            }
        } else {
            outcome.server = runDrawUpdate(file, run.picker, run.today, fetch, callbacks);
        }
    } catch (const platform::RequestAborted&) {
        outcome.stopped = true; // the draws stored before the request stay
    }
    return outcome;
}

// The order of steps matters. A lock failure ends the method before anything else, a stop shows
// what was stored, and the server route throws its failure before touching the picker. The feed
// route shows its status, the differing-draws hint and the draw at the new picker date first, and
// reports a failure only after that, so draws stored before the failure are already visible.
void DrawHistoryController::endUpdate(UpdateRoute route, UpdateGoal goal, bool fromStart,
                                      const UpdateOutcome& outcome)
{
    // At start a failure is a note in the status bar, not a message box.
    const auto report = [this, fromStart](const std::string& text) {
        if (!fromStart)
            throw Error(text);
        // Newlines become spaces so the whole text fits on the one-line status bar.
        m_window.showStatus(qs(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    };
    if (outcome.lockFailure)
        return report(*outcome.lockFailure);
    if (outcome.stopped) {
        // Stopped during a request: the draws stored so far stay, the newest of them shown.
        showDrawAtPickerDate();
        return;
    }
    if (route == UpdateRoute::DrawServer) {
        if (outcome.failure)
            throw Error(*outcome.failure);
        if (goal == UpdateGoal::Rebuild && !outcome.server.backupPath.empty())
            m_window.showStatus(message(Msg::BackupKeptAs) + QLatin1Char(' ') +
                                QFileInfo(qs(outcome.server.backupPath)).fileName());
        const QDate end = platform::toQDate(outcome.server.pickerDate);
        // An invalid date leaves the picker where it was.
        if (end.isValid())
            m_state.setPickedDate(platform::toDayNumber(end));
        showDrawAtPickerDate();
        return;
    }

    const FeedResult& result = outcome.feed;
    if (!outcome.failure) {
        switch (goal) {
        case UpdateGoal::Update:
            // Which route stored the draws, or that there was nothing new.
            if (result.fromResultsFile)
                m_window.showStatus(message(Msg::DrawsFromResultsFile).arg(*result.fromResultsFile));
            else if (result.appended > 0)
                m_window.showStatus(message(Msg::DrawsFromFeed).arg(result.appended));
            else if (!result.stopped)
                m_window.showStatus(message(Msg::HistoryCurrent));
            break;
        case UpdateGoal::Rebuild:
            if (!result.backupPath.empty())
                m_window.showStatus(message(Msg::BackupKeptAs) + QLatin1Char(' ') +
                                    QFileInfo(qs(result.backupPath)).fileName());
            break;
        case UpdateGoal::Prizes:
            m_window.showStatus(message(Msg::PrizeTablesStored) + QLatin1Char(' ') +
                                QString::number(result.prizeTables));
            break;
        }
    }
    if (!outcome.differing.isEmpty())
        m_window.showHint(message(Msg::FeedDrawDiffers) + QLatin1Char(' ') +
                          outcome.differing.join(QStringLiteral(", ")));
    if (goal == UpdateGoal::Prizes) {
        m_window.tipSheet().checkSheet(); // the rows' prizes at the shown draw
    } else {
        // The picker goes to the last day asked for (today after the results file). Draws
        // stored before a failing answer stay, and the newest of them is shown.
        const QDate end = outcome.failure || result.fromResultsFile
                              ? (goal == UpdateGoal::Update ? m_services.clock.today() : QDate())
                              : platform::toQDate(result.pickerDate);
        // After a failure or the results file, an update moves the picker to today, while a
        // rebuild gets an invalid QDate and keeps the picker where it was.
        if (end.isValid())
            m_state.setPickedDate(platform::toDayNumber(end));
        showDrawAtPickerDate();
    }
    if (outcome.failure)
        report(*outcome.failure);
}

void DrawHistoryController::runHistoryChange(std::function<void()> change, std::function<void()> done)
{
    // The lock is taken on the worker and released when change returns or throws; done runs
    // afterwards.
    m_window.operations().start(
        LongOperation::Busy,
        [this, change = std::move(change)] {
            const auto lock = lockHistory();
            change();
        },
        std::move(done));
}

void DrawHistoryController::enterDraw()
{
    // Does nothing without the dialog or while a long operation runs.
    if (!dialogs().drawEntry || m_window.longOperationRunning())
        return;
    const DrawFile file(platform::ss(m_state.drawFilePath()));
    const double picker = m_state.pickedDate();
    const ReferenceDraw reference = findReferenceDraw(file.read(), picker);
    DrawEntryDialog& dialog = *dialogs().drawEntry;
    // The dialog starts with the values of the reference draw found for the picker date.
    dialog.setValues(entryValues(reference.record));
    const auto showReference = [this, referenceDate = reference.record.date] {
        const QDate date = platform::toQDate(referenceDate);
        if (date.isValid())
            m_state.setPickedDate(platform::toDayNumber(date));
        showDrawAtPickerDate();
    };
    // On any early return, a cancel or a refused replacement, the guard moves the picker to the
    // reference draw's date and shows the draw there.
    auto showReferenceOnReturn = qScopeGuard(showReference);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int today = static_cast<int>(platform::toDayNumber(m_services.clock.today()));
    const auto values = dialog.values();
    const DrawRecord entered = storableEntry(values, today);
    const WeekdayNames& names = m_services.localizer.weekdayNames();
    const QString enteredText = qs(drawText(entered, false, names));
    // A draw stored for the same day is only replaced when the player says so.
    for (const DrawRecord& stored : file.read())
        if (std::floor(stored.date) == entered.date && stored != entered &&
            !m_services.dialogs.question(
                dialog.windowTitle(),
                message(Msg::ReplaceDrawQuestion).arg(qs(drawText(stored, false, names)), enteredText)))
            return;
    // From here the same showing runs after the save instead of on return.
    showReferenceOnReturn.dismiss();
    // The save gets copies of the file, picker, values and today, so it does not depend on the
    // dialog.
    runHistoryChange([file, picker, values, today] { saveManualEntry(file, picker, values, today); },
                     [this, enteredText, showReference] {
                         showReference();
                         m_window.showStatus(message(Msg::DrawStored).arg(enteredText));
                     });
}

void DrawHistoryController::deleteShownDraw()
{
    // Nothing to delete when no draw is shown. The shown date, not the position, identifies the
    // record that deletion removes.
    if (m_window.longOperationRunning() || m_state.shownDrawText().isEmpty() ||
        !m_services.dialogs.question(message(Msg::DeleteDrawQuestion), message(Msg::DeleteDrawQuestion) +
                                                                           QLatin1Char('\n') +
                                                                           m_state.shownDrawText()))
        return;
    runHistoryChange([file = DrawFile(platform::ss(m_state.drawFilePath())),
                      date = m_state.shownDrawDate()] { primitiva::deleteShownDraw(file, date); },
                     [this] { showDrawAtPickerDate(); });
}

void DrawHistoryController::importDrawResults()
{
    if (m_window.longOperationRunning())
        return;
    const auto path = m_services.dialogs.openFileName(
        m_state.dataFolder(), message(Msg::ResultsFileType) + QStringLiteral(" (*.csv *.txt)"));
    // A cancelled file dialog yields no path and ends here.
    if (!path)
        return;
    // Shared between the worker lambda, which fills it, and the done lambda, which reports its
    // added and kept counts.
    auto merged = std::make_shared<MergeResult>();
    runHistoryChange(
        [merged, path = *path, file = DrawFile(platform::ss(m_state.drawFilePath())),
         today = static_cast<int>(platform::toDayNumber(m_services.clock.today()))] {
            const std::string content = readResultsFile(ss(path));
            // A format error gets the file's path in front of its text so the message box names
            // the file. Errors from reading the file pass unchanged.
            try {
                *merged = importResults(file, content, today);
            } catch (const FormatError& e) {
                throw FormatError(path.toStdString() + ": " + e.what());
            }
        },
        [this, merged] {
            m_services.dialogs.information(
                message(Msg::ImportAddedPrefix) + QStringLiteral(" %1, ").arg(merged->added) +
                message(Msg::ImportKeptPrefix) + QStringLiteral(" %1").arg(merged->kept));
            showDrawAtPickerDate();
        });
}

} // namespace primitiva
