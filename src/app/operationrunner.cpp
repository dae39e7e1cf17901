/*
 * Runs one long operation at a time on a one-thread pool of its own and carries the worker's
 * reports and questions to the GUI thread. startWork() stores the done and ended steps, gives the
 * operation a fresh stop flag, puts the window into the operation's state and starts the work. The
 * watcher's finished signal leads to workEnded(), which clears that state, runs the steps and lets
 * the window close. post(), postLatest() and askOnGuiThread() are called from the worker. The last
 * of these waits on a PendingCall it shares with the queued lambda.
 */
#include "app/operationrunner.h"

#include "app/controller.h"
#include "app/mainwindow.h"

#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <utility>

namespace primitiva {

namespace {

// A call the worker hands to the GUI thread and waits for.
struct PendingCall {
    // Waiting until the GUI thread takes the call, Taken while it runs, Answered after it,
    // Abandoned when the worker gave up first; the mutex guards state and error.
    enum class State { Waiting, Taken, Answered, Abandoned };
    std::mutex mutex;
    std::condition_variable answered;
    State state = State::Waiting;
    std::exception_ptr error;
};

} // namespace

OperationRunner::OperationRunner(MainWindow& window)
    : QObject(&window), m_window(window), m_watcher(new QFutureWatcher<void>(this))
{
    m_pool.setMaxThreadCount(1);
    m_pool.setObjectName(QStringLiteral("worker"));
    connect(m_watcher, &QFutureWatcher<void>::finished, this, &OperationRunner::workEnded);
}

OperationRunner::~OperationRunner()
{
    stopAndWait();
}

void OperationRunner::startWork(LongOperation kind, std::function<void()> work, std::function<void()> done,
                                std::function<void()> ended)
{
    // A second start while one runs is dropped, and its done and ended steps never run.
    if (m_running)
        return;
    m_running = true;
    m_kind = kind;
    // A fresh flag, so a stop asked of the last operation does not carry over to this one.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    m_done = std::move(done);
    m_ended = std::move(ended);
    m_error = nullptr;
    {
        const std::lock_guard lock(m_latestMutex);
        m_latest = nullptr;
    }
    m_window.setLongOperation(kind);
    m_watcher->setFuture(QtConcurrent::run(&m_pool, [this, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            // The exception is kept for workEnded(), which rethrows it on the GUI thread.
            m_error = std::current_exception();
        }
    }));
}

void OperationRunner::workEnded()
{
    if (!m_running)
        return;
    // The steps are taken out and the state is cleared before they run, so a done step may start
    // the next operation.
    const std::function<void()> done = std::exchange(m_done, nullptr);
    const std::function<void()> ended = std::exchange(m_ended, nullptr);
    const std::exception_ptr error = std::exchange(m_error, nullptr);
    m_running = false;
    m_kind = LongOperation::None;
    m_window.setLongOperation(LongOperation::None);
    if (ended)
        runGuarded(m_window.services().dialogs, ended);
    runGuarded(m_window.services().dialogs, [&] {
        // Rethrown inside runGuarded, so the error appears in a message box and done is skipped.
        if (error)
            std::rethrow_exception(error);
        if (done)
            done();
    });
    emit finished();
    m_window.closeIfRequested();
}

void OperationRunner::post(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void OperationRunner::postLatest(std::function<void()> call)
{
    bool schedule = false;
    {
        const std::lock_guard lock(m_latestMutex);
        // Only an empty slot schedules a run; if the worker posts A, B and C before the GUI thread
        // gets to it, one queued run calls C.
        schedule = !m_latest;
        m_latest = std::move(call);
    }
    if (schedule)
        post([this] {
            std::function<void()> latest;
            {
                const std::lock_guard lock(m_latestMutex);
                // Emptying the slot lets the next postLatest() schedule again.
                latest = std::exchange(m_latest, nullptr);
            }
            if (latest)
                latest();
        });
}

bool OperationRunner::askOnGuiThread(std::function<void()> call)
{
    const auto pending = std::make_shared<PendingCall>();
    QMetaObject::invokeMethod(
        this,
        [pending, call = std::move(call)] {
            {
                const std::lock_guard lock(pending->mutex);
                if (pending->state == PendingCall::State::Abandoned)
                    return;
                pending->state = PendingCall::State::Taken;
            }
            std::exception_ptr error;
            try {
                call();
            } catch (...) {
                error = std::current_exception();
            }
            {
                const std::lock_guard lock(pending->mutex);
                pending->error = error;
                pending->state = PendingCall::State::Answered;
            }
            pending->answered.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(pending->mutex);
    // A question the GUI thread has not taken up yet is given up on a stop, so that a window
    // waiting for its worker to end never waits for a question it would have to answer.
    while (pending->state != PendingCall::State::Answered) {
        // Only a call not yet taken can be abandoned; one the GUI thread is running is waited for.
        if (pending->state == PendingCall::State::Waiting && m_stop->load()) {
            pending->state = PendingCall::State::Abandoned;
            return false;
        }
        // Polls every 10 ms, because stop() sets the flag without waking this wait.
        pending->answered.wait_for(lock, std::chrono::milliseconds(10));
    }
    if (pending->error)
        std::rethrow_exception(pending->error);
    return true;
}

void OperationRunner::stopAndWait()
{
    stop();
    // Blocks the GUI thread; because the flag is set first, questions it has not yet taken are
    // abandoned instead of awaited.
    m_watcher->waitForFinished();
}

} // namespace primitiva
