// The draw history's update, rebuild and prize tables from the operator's results feed: the
// feed's part of the update run.

#include "app/drawhistorycontroller.h"

#include "app/mainwindow.h"
#include "common/dates.h"
#include "common/error.h"
#include "common/messages.h"
#include "draws/drawfile.h"
#include "draws/prizetable.h"
#include "online/ui/internetpage.h"
#include "platform/qtconvert.h"
#include "platform/resultsfeedfetch.h"

namespace primitiva {

using platform::qs;

// Does nothing while another long operation is running. With no results feed in the settings it
// throws the "no update source" message before any run starts, so runUpdate is reached here only
// with a feed set.
void DrawHistoryController::fetchPrizes()
{
    if (m_window.longOperationRunning())
        return;
    if (settingText(setting::kResultsFeed).trimmed().isEmpty())
        throw Error(message(Msg::NoUpdateSource).toStdString());
    runUpdate(UpdateRoute::Feed, UpdateGoal::Prizes);
}

// Runs in the worker on the copies held in run. It hands the run's reporting functions to the
// feed's callbacks, works by goal, and turns a stop or a caught error into fields of the outcome
// instead of letting them leave the worker.
DrawHistoryController::UpdateOutcome DrawHistoryController::feedUpdate(UpdateGoal goal,
                                                                       const UpdateRun& run) const
{
    UpdateOutcome outcome;
    // The proxy fields are captured once, so a change in the window after the run starts does not
    // reach this run.
    const platform::ProxySource proxy = [fields = run.proxy] { return fields; };
    const DrawFile file(run.drawFile);

    FeedCallbacks callbacks;
    callbacks.status = run.status;
    // Each answered request reports its day range, a space, and the count of draws it brought,
    // e.g. the range text followed by " 3".
    callbacks.answered = [&run](const DayRange& range, int draws) {
        run.status(rangeText(range) + " " + std::to_string(draws));
    };
    callbacks.drawReceived = run.drawReceived;
    callbacks.stopRequested = run.stopRequested;
    // Only the stored draw's date is collected; the fetched record is ignored.
    callbacks.mismatch = [&outcome](const DrawRecord& stored, const DrawRecord&) {
        outcome.differing << qs(displayDate(stored.date));
    };
    QStringList notes;
    // Notes accumulate: each new note shows all notes so far joined by "; ". After notes "a" and
    // "b" the hint line reads "a; b". The lambda holds references to locals, so it is valid only
    // while this call runs.
    callbacks.note = [&run, &notes](const std::string& text) {
        notes << qs(text);
        run.note(notes.join(QStringLiteral("; ")));
    };

    // Declared outside the try so that after a failed rebuild the files it had reached can still
    // be named.
    RebuildFiles rebuildFiles;
    try {
        // An empty feed address gives a default FeedFetch rather than one made over HTTP.
        const FeedFetch fetch = run.feedAddress.isEmpty()
                                    ? FeedFetch()
                                    : platform::makeFeedFetch(*m_http, run.feedAddress, proxy);
        switch (goal) {
        case UpdateGoal::Update: {
            // Only the update uses a results file source; it is default-constructed when no file
            // address is set.
            const ResultsFileSource resultsFile =
                run.fileAddress.isEmpty() ? ResultsFileSource()
                                          : platform::makeResultsFileSource(*m_http, run.fileAddress, proxy);
            outcome.feed =
                runFeedUpdate(file, run.prizeFile, run.picker, run.today, fetch, callbacks, resultsFile);
            break;
        }
        case UpdateGoal::Rebuild:
            outcome.feed = rebuildFromFeed(file, run.prizeFile, run.picker, run.today, fetch, run.backupPath,
                                           callbacks, &rebuildFiles);
            break;
        case UpdateGoal::Prizes:
            // The prize fetch takes the picker value as an int, so its fractional part is dropped.
            outcome.feed = fetchPrizeTables(file, run.prizeFile, static_cast<int>(run.picker), run.today,
                                            fetch, callbacks);
            break;
        }
    } catch (const OperationStopped&) {
        outcome.stopped = true; // a stop during a request; the draws stored before it stay
    } catch (const platform::FeedRefused& e) {
        // A refusal by the feed gets the window's explanatory text appended on its own line.
        outcome.failure = std::string(e.what()) + "\n" + run.feedRefusedText;
    } catch (const Error& e) {
        outcome.failure = e.what();
    }
    // A failed rebuild adds, on a further line, the text naming the rebuild's files.
    if (outcome.failure && goal == UpdateGoal::Rebuild)
        *outcome.failure += "\n" + rebuildFilesText(rebuildFiles);
    return outcome;
}

} // namespace primitiva
