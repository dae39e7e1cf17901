#include "platform/historylock.h"

#include "common/error.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSysInfo>

namespace primitiva::platform {

HistoryLock::HistoryLock(const QString& home)
    : m_fileName(QDir(home).filePath(lockFileName())), m_lock(std::make_unique<QLockFile>(m_fileName))
{
    // Never take over the lock of a live writer, however long it works: only a lock whose
    // process is gone (QLockFile checks the process id and host) is stale.
    m_lock->setStaleLockTime(0);
}

HistoryLock::~HistoryLock() = default;

bool HistoryLock::acquire(std::chrono::milliseconds wait)
{
    if (m_lock->isLocked())
        return true;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (m_lock->tryLock(100))
            return true;
        if (m_lock->error() == QLockFile::PermissionError || m_lock->error() == QLockFile::UnknownError)
            return false;
        if (timer.elapsed() >= wait.count())
            return false;
    }
}

void HistoryLock::acquireOrThrow(std::chrono::milliseconds wait)
{
    if (acquire(wait))
        return;
    const std::string path = m_fileName.toStdString();
    const QString folder = QFileInfo(m_fileName).absolutePath();
    switch (m_lock->error()) {
    case QLockFile::PermissionError:
        throw IoError(messageText(Msg::FolderNotWritable, {folder.toStdString()}));
    case QLockFile::UnknownError:
        // The folder takes new files but the lock's few bytes could not be written.
        throw IoError(messageText(QFileInfo(folder).isWritable() ? Msg::LockNotCreated : Msg::FolderNotWritable,
                                  {QFileInfo(folder).isWritable() ? path : folder.toStdString()}));
    default:
        break;
    }
    qint64 pid = 0;
    QString host, application;
    if (!m_lock->getLockInfo(&pid, &host, &application))
        throw Error(messageText(Msg::LockUnreadable, {path}));
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        throw Error(messageText(Msg::LockOtherHost, {path, host.toStdString()}));
    throw Error(messageText(Msg::HistoryBusy));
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
