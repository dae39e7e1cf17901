#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>
#include <memory>

namespace primitiva::platform {

// The history's writer lock: a lock file in the data folder, held by whoever changes the
// draw file (import, update, rebuild, manual entry, deletion) for the whole operation, so
// that two writers never interleave. Only the lock of a process that no longer runs is
// taken over; a lock held by a live process is waited for and then given up.
class HistoryLock {
public:
    // `home` is the data folder (with or without a trailing separator).
    explicit HistoryLock(const QString& home);
    HistoryLock(const HistoryLock&) = delete;
    HistoryLock& operator=(const HistoryLock&) = delete;
    ~HistoryLock();

    // Tries to take the lock for up to `wait` (the window waits in its worker). True when the
    // lock is held.
    bool acquire(std::chrono::milliseconds wait);
    // The same, throwing Error with the reason when the lock cannot be had: another writer
    // holds it (it is waited for), the data folder cannot be written, the lock file cannot be
    // made (a full disk), or a lock file that names another computer or cannot be read stands
    // in the way (its path named, with the hint that it may be deleted when no other copy of
    // the program runs). The lock of a process of this computer that no longer runs is taken
    // over at once.
    void acquireOrThrow(std::chrono::milliseconds wait);
    void release();
    bool held() const;

    QString fileName() const { return m_fileName; }

    // How long a writer waits for another one before it gives up.
    static constexpr std::chrono::milliseconds kDefaultWait{5000};
    // The lock file's name in the data folder.
    static QString lockFileName() { return QStringLiteral("primitiva.lock"); }

private:
    QString m_fileName;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace primitiva::platform
