#include "app/drawhistorycontroller.h"

#include "app/drawhistorycontroller.h"
#include "app/generatorcontroller.h"
#include "online/ui/internetpage.h"
#include "app/links.h"
#include "app/mainwindow.h"
#include "app/printingcontroller.h"
#include "app/programstate.h"
#include "app/tipsheetcontroller.h"
#include "common/error.h"
#include "common/settingdefs.h"
#include "common/settingsstore.h"
#include "common/text.h"
#include "common/textfile.h"
#include "common/ui/controls.h"
#include "draws/csvimport.h"
#include "common/dates.h"
#include "draws/drawfile.h"
#include "draws/drawupdate.h"
#include "draws/drawview.h"
#include "draws/manualentry.h"
#include "draws/ui/drawhistorypage.h"
#include "draws/ui/drawentrydialog.h"
#include "draws/ui/drawstrip.h"
#include "evaluation/historysearch.h"
#include "generator/generatorrun.h"
#include "generator/parameteranalysis.h"
#include "common/randomsource.h"
#include "generator/repeatanalysis.h"
#include "generator/ui/generatorpage.h"
#include "generator/ui/numberpickerdialog.h"
#include "i18n/languages.h"
#include "common/messages.h"
#include "i18n/ui/localizer.h"
#include "online/portalhandover.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/historylock.h"
#include "platform/httpclient.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/sound.h"
#include "platform/userdialogs.h"
#include "printing/ui/printjob.h"
#include "printing/ui/printsettingsdialog.h"
#include "printing/ui/slippositioningdialog.h"
#include "printing/ui/slippreviewwindow.h"
#include "stats/statistictext.h"
#include "stats/ui/barchart.h"
#include "stats/ui/chartpage.h"
#include "tips/tipfile.h"
#include "tips/tipsheet.h"
#include "tips/tiptext.h"
#include "tips/ui/tipsheetpage.h"
#include "tips/ui/tipsheetwidget.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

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
    if (!file.exists() && QFileInfo(shipped).isFile()) {
        const auto lock = lockHistory();
        importResults(file, readResultsFile(platform::ss(shipped)),
                      static_cast<int>(platform::toDayNumber(m_services.clock.today())));
    }
}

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
    m_updateStop = true;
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
    m_state.setShownPosition(result.position);
    if (result.shown)
        showRecord(records[static_cast<std::size_t>(*result.shown)], result.firstRecord);
    setPickerToShownDraw();
    m_window.tipSheet().checkSheet();
}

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
    if (m_window.longOperationRunning())
        return;
    if (settingText(setting::kDrawServer).trimmed().isEmpty()) {
        if (!settingText(setting::kResultsFeed).trimmed().isEmpty() ||
            !settingText(setting::kResultsFile).trimmed().isEmpty()) {
            runFeedOperation(FeedOperation::Update, fromStart);
            return;
        }
        // Without an address there is nothing to ask; at start that is no error.
        if (fromStart) {
            m_window.showHint(message(Msg::NoUpdateSource));
            return;
        }
        throw Error(message(Msg::NoUpdateSource).toStdString());
    }
    runUpdate(false, fromStart);
}

void DrawHistoryController::stopUpdate()
{
    m_updateStop = true;
}

void DrawHistoryController::rebuildHistory()
{
    if (m_window.longOperationRunning())
        return;
    const QString date = platform::toQDate(m_state.pickedDate()).toString(QStringLiteral("dd.MM.yyyy"));
    if (!m_services.dialogs.question(
            QString::fromUtf8("Ziehungsdaten löschen?"),
            QString::fromUtf8("Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem ") + date +
                QStringLiteral(" aus dem Internet neu aufbauen?? ") +
                qs(withBackupName(ss(message(Msg::RebuildKeepsBackup)),
                                  ss(QFileInfo(plannedBackupPath()).fileName())))))
        return;
    if (!settingText(setting::kDrawServer).trimmed().isEmpty())
        runUpdate(true);
    else if (!settingText(setting::kResultsFeed).trimmed().isEmpty())
        runFeedOperation(FeedOperation::Rebuild);
    else
        throw Error(message(Msg::NoUpdateSource).toStdString());
}

std::unique_ptr<platform::HistoryLock> DrawHistoryController::lockHistory()
{
    auto lock = std::make_unique<platform::HistoryLock>(m_state.dataFolder());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool wasRunning = m_window.longOperationRunning();
    if (!wasRunning)
        m_window.setLongOperation(LongOperation::Busy);
    const auto restore = qScopeGuard([this, wasRunning] {
        if (!wasRunning)
            m_window.setLongOperation(LongOperation::None);
        QApplication::restoreOverrideCursor();
    });
    lock->acquireOrThrow(platform::HistoryLock::kDefaultWait, [] { QCoreApplication::processEvents(); });
    return lock;
}

std::unique_ptr<platform::HistoryLock> DrawHistoryController::lockForUpdate(bool fromStart)
{
    try {
        return lockHistory();
    } catch (const Error& e) {
        if (!fromStart)
            throw;
        m_window.showStatus(QString::fromStdString(e.what()));
        return nullptr;
    }
}

QString DrawHistoryController::plannedBackupPath() const
{
    return qs(drawFileBackupPath(ss(m_state.drawFilePath()), ss(QDateTime::currentDateTime().toString(
                                                                 QStringLiteral("yyyyMMdd-HHmmss")))));
}

void DrawHistoryController::startUpdateRun()
{
    if (!m_http)
        m_http = std::make_unique<platform::HttpClient>();
    m_updateStop = false;
    m_progress.clear();
    m_window.setLongOperation(LongOperation::DrawUpdate);
}

void DrawHistoryController::showProgress(const QString& text)
{
    m_progress = text;
    m_window.showStatus(text);
}

void DrawHistoryController::showReceivedDraw(const DrawRecord& record)
{
    m_state.setShownDrawTexts(qs(drawText(record, true, m_services.localizer.weekdayNames())),
                              qs(rowSumText(record, message(Msg::RowSumShort).toStdString())));
}

bool DrawHistoryController::updateStopRequested()
{
    QCoreApplication::processEvents();
    return m_updateStop;
}

void DrawHistoryController::endUpdateRun()
{
    // A progress text does not outlive its update; a closing message stays.
    if (!m_progress.isEmpty() && m_window.statusText() == m_progress)
        m_window.showStatus({});
    m_window.setLongOperation(LongOperation::None);
    m_window.closeIfRequested();
}

void DrawHistoryController::runUpdate(bool rebuild, bool fromStart)
{
    const auto lock = lockForUpdate(fromStart);
    if (!lock)
        return;
    startUpdateRun();
    const auto finish = qScopeGuard([this] { endUpdateRun(); });
    const DrawFetch fetch =
        platform::makeDrawFetch(*m_http, settingText(setting::kDrawServer), [this] { return proxyFields(); });

    UpdateCallbacks callbacks;
    callbacks.status = [this](const std::string& text) { showProgress(qs(text)); };
    callbacks.note = [this](const std::string& text) { m_window.showHint(QString::fromStdString(text)); };
    callbacks.drawReceived = [this](const DrawRecord& record) { showReceivedDraw(record); };
    callbacks.stopRequested = [this] { return updateStopRequested(); };
    callbacks.linesIgnored = [this](int date, int count) {
        m_window.showHint(QString::number(count) + QLatin1Char(' ') + message(Msg::AnswerLinesIgnored) +
                          QLatin1Char(' ') + qs(displayDate(date)));
    };

    const DrawFile file(platform::ss(m_state.drawFilePath()));
    const double picker = m_state.pickedDate();
    const int today = static_cast<int>(platform::toDayNumber(m_services.clock.today()));
    UpdateResult result;
    try {
        if (rebuild) {
            RebuildFiles files;
            try {
                result = rebuildDrawFile(file, picker, today, fetch, ss(plannedBackupPath()), callbacks, &files);
            } catch (const platform::RequestAborted&) {
                throw;
            } catch (const Error& e) {
                throw Error(std::string(e.what()) + "\n" + rebuildFilesText(files));
            }
            if (!result.backupPath.empty())
                m_window.showStatus(message(Msg::BackupKeptAs) + QLatin1Char(' ') +
                                    QFileInfo(qs(result.backupPath)).fileName());
        } else {
            result = runDrawUpdate(file, picker, today, fetch, callbacks);
        }
    } catch (const platform::RequestAborted&) {
        return; // the window is closing
    }
    const QDate end = platform::toQDate(result.pickerDate);
    if (end.isValid())
        m_state.setPickedDate(platform::toDayNumber(end));
    showDrawAtPickerDate();
}

void DrawHistoryController::enterDraw()
{
    if (!dialogs().drawEntry)
        return;
    const DrawFile file(platform::ss(m_state.drawFilePath()));
    const double picker = m_state.pickedDate();
    const ReferenceDraw reference = findReferenceDraw(file.read(), picker);
    DrawEntryDialog& dialog = *dialogs().drawEntry;
    dialog.setValues(entryValues(reference.record));
    const auto showReference = qScopeGuard([this, referenceDate = reference.record.date] {
        const QDate date = platform::toQDate(referenceDate);
        if (date.isValid())
            m_state.setPickedDate(platform::toDayNumber(date));
        showDrawAtPickerDate();
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int today = static_cast<int>(platform::toDayNumber(m_services.clock.today()));
    const DrawRecord entered = storableEntry(dialog.values(), today);
    const WeekdayNames& names = m_services.localizer.weekdayNames();
    const QString enteredText = qs(drawText(entered, false, names));
    // A draw stored for the same day is only replaced when the player says so.
    for (const DrawRecord& stored : file.read())
        if (std::floor(stored.date) == entered.date && stored != entered &&
            !m_services.dialogs.question(dialog.windowTitle(), message(Msg::ReplaceDrawQuestion)
                                             .arg(qs(drawText(stored, false, names)), enteredText)))
            return;
    const auto lock = lockHistory();
    saveManualEntry(file, picker, dialog.values(), today);
    m_window.showStatus(message(Msg::DrawStored).arg(enteredText));
}

void DrawHistoryController::deleteShownDraw()
{
    if (m_state.shownDrawText().isEmpty() ||
        !m_services.dialogs.question(message(Msg::DeleteDrawQuestion), message(Msg::DeleteDrawQuestion) +
                                                                           QLatin1Char('\n') +
                                                                           m_state.shownDrawText()))
        return;
    const auto lock = lockHistory();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    primitiva::deleteShownDraw(DrawFile(platform::ss(m_state.drawFilePath())), m_state.shownDrawDate());
    showDrawAtPickerDate();
}

void DrawHistoryController::importDrawResults()
{
    const auto path = m_services.dialogs.openFileName(
        m_state.dataFolder(), message(Msg::ResultsFileType) + QStringLiteral(" (*.csv *.txt)"));
    if (!path)
        return;
    const std::string content = readResultsFile(ss(*path));
    const auto lock = lockHistory();
    MergeResult merged;
    try {
        merged = importResults(DrawFile(platform::ss(m_state.drawFilePath())), content,
                               static_cast<int>(platform::toDayNumber(m_services.clock.today())));
    } catch (const FormatError& e) {
        throw FormatError(path->toStdString() + ": " + e.what());
    }
    m_services.dialogs.information(message(Msg::ImportAddedPrefix) +
                                   QStringLiteral(" %1, ").arg(merged.added) +
                                   message(Msg::ImportKeptPrefix) + QStringLiteral(" %1").arg(merged.kept));
    showDrawAtPickerDate();
}

} // namespace primitiva
