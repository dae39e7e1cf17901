#include "platform/historylock.h"

#include <QDir>
#include <QElapsedTimer>

namespace primitiva::platform {

HistoryLock::HistoryLock(const QString& home)
    : m_fileName(QDir(home).filePath(lockFileName())), m_lock(std::make_unique<QLockFile>(m_fileName))
{
    // Never take over the lock of a live writer, however long it works: only a lock whose
    // process is gone (QLockFile checks the process id and host) is stale.
    m_lock->setStaleLockTime(0);
}

HistoryLock::~HistoryLock() = default;

bool HistoryLock::acquire(std::chrono::milliseconds wait, const std::function<void()>& pump)
{
    if (m_lock->isLocked())
        return true;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (m_lock->tryLock(pump ? 50 : 100))
            return true;
        if (m_lock->error() == QLockFile::PermissionError || m_lock->error() == QLockFile::UnknownError)
            return false;
        if (timer.elapsed() >= wait.count())
            return false;
        if (pump)
            pump();
    }
}

void HistoryLock::release()
{
    m_lock->unlock();
}

bool HistoryLock::held() const
{
    return m_lock->isLocked();
}

} // namespace primitiva::platform
