#pragma once

#include "app/controller.h"
#include "draws/drawrecord.h"
#include "draws/drawupdate.h"
#include "draws/resultsfeed.h"
#include "platform/httpclient.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace primitiva {

namespace platform {
class HistoryLock;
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
    void stopUpdate();        // stop the update (a request under way is aborted)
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
    // Ends a request under way at once (the window is closing).
    void abort();

private:
    // Where an update run takes its draws from, and what it does with them.
    enum class UpdateRoute { DrawServer, Feed };
    enum class UpdateGoal { Update, Rebuild, Prizes };
    // What an update run works with, read from the window before it starts, and how it
    // reports while it runs (from the worker).
    struct UpdateRun {
        QString serverAddress, feedAddress, fileAddress;
        platform::ProxyFields proxy;
        std::string drawFile, prizeFile, backupPath;
        double picker = 0;
        int today = 0;
        std::string feedRefusedText;
        QString linesIgnoredText;
        std::function<void(const std::string&)> status; // the progress text
        std::function<void(const QString&)> note;       // the hint line
        std::function<void(const DrawRecord&)> drawReceived;
        std::function<bool()> stopRequested;
    };
    // What it brings back to the GUI thread.
    struct UpdateOutcome {
        std::optional<std::string> lockFailure; // the history's lock could not be had
        bool stopped = false;                   // a stop ended a request under way
        std::optional<std::string> failure;     // the error that ended it; stored draws stay
        UpdateResult server;
        FeedResult feed;
        QStringList differing; // prize fetch: stored draws the feed publishes otherwise
    };

    void showRecord(const DrawRecord& record, bool firstRecord);
    void setPickerToShownDraw();
    void applyStep(bool forward);
    // One update run, from the draw-data server or the results feed, in the window's worker:
    // the history's lock taken there, progress texts and received draws shown as they come,
    // the stop button and the window's closing ending it before or during a request (the
    // draws stored so far stay), and at its end the picker on the last day asked for and its
    // draw shown. At start (fromStart) a taken lock and a failing feed are notes in the
    // status bar; otherwise they are errors.
    void runUpdate(UpdateRoute route, UpdateGoal goal, bool fromStart = false);
    UpdateOutcome serverUpdate(UpdateGoal goal, const UpdateRun& run) const;
    UpdateOutcome feedUpdate(UpdateGoal goal, const UpdateRun& run) const;
    void endUpdate(UpdateRoute route, UpdateGoal goal, bool fromStart, const UpdateOutcome& outcome);
    void showProgress(const QString& text);
    // A change of the history in the worker under the history's lock (the import, the manual
    // entry, the deletion), then `done` on the GUI thread.
    void runHistoryChange(std::function<void()> change, std::function<void()> done);
    // Takes the history's writer lock, waiting a few seconds for another writer; throws the
    // "being changed" message when it stays taken.
    std::unique_ptr<platform::HistoryLock> lockHistory() const;
    // The name the rebuild's backup gets when it is made now.
    QString plannedBackupPath() const;

    std::unique_ptr<platform::HttpClient> m_http;
    QString m_progress; // the progress text the running update shows last
};

} // namespace primitiva
