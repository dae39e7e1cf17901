#pragma once

#include "common/ui/longoperation.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace primitiva {

class MainWindow;

// The window's long operations in a worker thread, one at a time (QtConcurrent): the generator
// run, the analyses, the history search, the import, the updates, the rebuild and the prize
// fetch. While one runs the window disables what would start a second change; its stop
// command sets the stop flag the core checks. The worker reports to the GUI thread by queued
// calls (post) and asks the user there (ask), waiting for the answer; nothing runs an event
// loop of its own. When the work has ended, its `done` step runs on the GUI thread and the
// window leaves the long-operation state (and closes, when a close was asked for meanwhile).
class OperationRunner : public QObject {
    Q_OBJECT
public:
    explicit OperationRunner(MainWindow& window);
    // Stops a running operation and waits for its worker to end.
    ~OperationRunner() override;
    OperationRunner(const OperationRunner&) = delete;
    OperationRunner& operator=(const OperationRunner&) = delete;

    // Runs `work` in a worker thread, the window in the state `kind` meanwhile. When it has
    // ended, on the GUI thread: `ended` in any case, then `done` with its result, or instead
    // the error `work` threw in a message box. Neither runs when the runner is destroyed
    // first. Does nothing while another operation runs.
    template <typename Result>
    void start(LongOperation kind, std::function<Result()> work, std::function<void(Result&)> done,
               std::function<void()> ended = {})
    {
        auto result = std::make_shared<std::optional<Result>>();
        startWork(
            kind, [work = std::move(work), result] { result->emplace(work()); },
            [done = std::move(done), result] { done(**result); }, std::move(ended));
    }
    void start(LongOperation kind, std::function<void()> work, std::function<void()> done,
               std::function<void()> ended = {})
    {
        startWork(kind, std::move(work), std::move(done), std::move(ended));
    }

    bool running() const { return m_running; }
    LongOperation kind() const { return m_kind; }
    // Asks the running operation to stop; it ends at the core's next check.
    void stop() { m_stop->store(true); }
    bool stopRequested() const { return m_stop->load(); }
    // The running operation's stop flag, for the core's checks and the HTTP client.
    std::shared_ptr<const std::atomic<bool>> stopFlag() const { return m_stop; }

    // From the worker: runs `call` on the GUI thread soon (progress). Dropped when the runner
    // is gone by then.
    void post(std::function<void()> call);
    // From the worker: the same for a progress display that each call replaces: at most one
    // such call waits for the GUI thread at a time, and it is always the latest one.
    void postLatest(std::function<void()> call);
    // From the worker: runs `call` on the GUI thread (a question, a dialog) and waits for its
    // answer. When a stop is asked for before the GUI thread has taken the call up, gives
    // `whenStopped` without asking.
    template <typename Answer> Answer ask(std::function<Answer()> call, Answer whenStopped)
    {
        auto answer = std::make_shared<std::optional<Answer>>();
        if (!askOnGuiThread([call = std::move(call), answer] { answer->emplace(call()); }))
            return whenStopped;
        return std::move(**answer);
    }

    // Waits for a running worker to end (it is asked to stop first). Only for the end of the
    // program: the window cannot answer meanwhile.
    void stopAndWait();

signals:
    // The operation has ended and its `done` step has run.
    void finished();

private:
    void startWork(LongOperation kind, std::function<void()> work, std::function<void()> done,
                   std::function<void()> ended);
    void workEnded();
    // True when `call` ran on the GUI thread, false when a stop came first.
    bool askOnGuiThread(std::function<void()> call);

    MainWindow& m_window;
    // A thread of the runner's own, not one of Qt's global pool: the raster paint engine draws
    // in that pool, and a worker waiting there for a server would hold the window's painting.
    QThreadPool m_pool;
    QFutureWatcher<void>* m_watcher;
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
    std::function<void()> m_done;
    std::function<void()> m_ended;
    std::exception_ptr m_error; // written by the worker, read after it ended
    bool m_running = false;
    LongOperation m_kind = LongOperation::None;
    std::mutex m_latestMutex;
    std::function<void()> m_latest; // the postLatest() call waiting for the GUI thread
};

} // namespace primitiva
