#pragma once

#include "app/controller.h"
#include "generator/wheel.h"

#include <QFutureWatcher>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace primitiva {

class WheelDialog;

// What a search in the worker hands back: the system, its proof, the bound and the coverage,
// or the error that ended it.
struct WheelOutcome {
    std::vector<int> numbers;
    WheelGuarantee guarantee;
    WheelSearchResult search;
    WheelCheck check;
    int bound = 0;
    std::vector<WheelCoverage> coverage;
    std::optional<std::string> error;
};

// The "System" dialog: a system of rows with a proven guarantee for the player's own numbers.
// The search runs in a worker thread (QtConcurrent); its progress comes back by queued calls,
// its result through a QFutureWatcher. "Übernehmen" writes the rows into the sheet's unlocked
// rows from the top, empties the unlocked rows left over and checks the sheet.
class WheelController : public Controller {
    Q_OBJECT
public:
    explicit WheelController(MainWindow& window);
    ~WheelController() override;

    // The dialog this controller serves; connects its buttons.
    void setDialog(WheelDialog* dialog);
    // Opens the dialog for the sheet as it stands (its numbers, its unlocked rows) and, when it
    // ends with "Übernehmen", takes the rows over. Says so when every row is locked.
    void showWheelDialog();
    // Starts a search with the dialog's numbers, guarantee and row limit. Throws FormatError
    // for input that is no system (too few numbers).
    void startSearch();
    // Asks a running search to end with the best it has found.
    void stopSearch();
    bool searching() const;
    // Writes a system's rows into the unlocked rows from the top, empties the unlocked rows left
    // over, then checks the sheet as after any edit.
    void takeOver(const std::vector<WheelRow>& rows);
    // Waits for a running search to end (it is asked to stop first).
    void waitForSearch();

private:
    void showProgress(const WheelProgress& progress);
    void searchFinished();
    void showOutcome(const WheelOutcome& outcome);

    WheelDialog* m_dialog = nullptr;
    // The search's own thread, not one of Qt's global pool, in which the window is painted.
    QThreadPool m_pool;
    QFutureWatcher<WheelOutcome>* m_watcher;
    std::shared_ptr<std::atomic<bool>> m_stop;
};

} // namespace primitiva
