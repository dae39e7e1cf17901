#pragma once

#include "app/controller.h"
#include "draws/drawrecord.h"

#include <QString>

#include <memory>

namespace primitiva {

namespace platform {
class HistoryLock;
class HttpClient;
} // namespace platform

// The draw history: showing and stepping through draws, the update from the draw-data
// server, the rebuild, the import of a results file, the manual entry and the deletion of
// the shown draw.
class DrawHistoryController : public Controller {
    Q_OBJECT
public:
    explicit DrawHistoryController(MainWindow& window);
    ~DrawHistoryController() override;

    // Shows the draw at the date of DateTimePicker1 and checks the sheet against it.
    void showDrawAtPickerDate();
    void showPreviousDraw();
    void showNextDraw();
    // The draw update: from the draw-data server when its address is set, otherwise from the
    // operator's results feed when that is set. At start (fromStart) a missing address and a
    // failing feed only leave a note in the status bar; otherwise they are errors.
    void updateDraws(bool fromStart = false);
    // "Gewinnquoten holen": the prize tables of the stored draws from the picked date on,
    // from the results feed; the draw file stays as it is.
    void fetchPrizes();
    void stopUpdate();        // stop the update before its next request
    void rebuildHistory();    // rebuild the history from the date of DateTimePicker1
    void enterDraw();         // enter or correct a draw by hand
    void deleteShownDraw();   // delete the shown draw (the "Löschen" button BitBtn6)
    void importDrawResults(); // import a results file
    // A fresh installation starts with the published history shipped with it.
    void importShippedHistory();
    // Writes the shown draw's text again, in the language now applied.
    void refreshShownDrawText();
    // Damaged records are skipped everywhere; the status bar names them once per start.
    void reportDamagedRecords();
    // Shows a draw the history search reached (its search text).
    void showSearchedDraw(const DrawRecord& record);
    // After a search: the draw it ended at, as the draw strip shows any draw.
    void showDrawAfterSearch(const DrawRecord& record);
    // Asks a running update to stop (the window is closing).
    void abort();

private:
    void showRecord(const DrawRecord& record, bool firstRecord);
    void setPickerToShownDraw();
    void applyStep(bool forward);
    void runUpdate(bool rebuild, bool fromStart = false);
    // The update runs, from the draw-data server or the results feed, share these: the
    // window's long-operation state, the progress text in the status bar that ends with the
    // run, the received draw's text in the draw strip, and the stop button.
    void startUpdateRun();
    void showProgress(const QString& text);
    void showReceivedDraw(const DrawRecord& record);
    bool updateStopRequested();
    void endUpdateRun();
    enum class FeedOperation { Update, Rebuild, Prizes };
    void runFeedOperation(FeedOperation operation, bool fromStart = false);
    // Takes the history's writer lock, waiting a few seconds for another writer while the
    // window goes on painting; throws the "being changed" message when it stays taken.
    std::unique_ptr<platform::HistoryLock> lockHistory();
    // The lock for an update: at start a taken lock is a note in the status bar, not a message
    // box, and gives nullptr; otherwise as lockHistory().
    std::unique_ptr<platform::HistoryLock> lockForUpdate(bool fromStart);
    // The name the rebuild's backup gets when it is made now.
    QString plannedBackupPath() const;

    std::unique_ptr<platform::HttpClient> m_http;
    bool m_updateStop = false;
    QString m_progress; // the progress text the running update shows last
};

} // namespace primitiva
