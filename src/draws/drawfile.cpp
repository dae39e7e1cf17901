/*
 * Reads and writes the draw file of fixed-size records through POSIX descriptors. readContents
 * reads at most one byte past kMaxBytes and sorts each whole record into usable or damaged,
 * keeping each record's file position. append, rewrite and createEmpty encode records with
 * encodeRecord and sync what they write. replaceKeepingBackup first keeps the former file under a
 * numbered backup name, by hard link or by byte copy. It then renames the new file over the draw
 * file and syncs the folder.
 */
#include "draws/drawfile.h"

#include "common/error.h"
#include "common/fileio.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace primitiva {

namespace {

// A descriptor opened for reading that closes itself.
struct ReadHandle {
    // -1 means there is nothing to close. The destructor closes the descriptor on every exit,
    // thrown exceptions included.
    int fd = -1;
    ~ReadHandle()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The records are joined in the given order with no header: n records give n * kSize bytes.
std::string encodeAll(const DrawSnapshot& records)
{
    std::string bytes;
    bytes.reserve(records.size() * DrawRecord::kSize);
    for (const auto& record : records) {
        const auto encoded = encodeRecord(record);
        bytes.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    }
    return bytes;
}

// Writes a complete new file at `path` (replacing one that is there) and syncs it.
void writeNewFile(const std::string& path, const std::string& bytes)
{
    // O_TRUNC empties an existing file, so createEmpty's empty bytes leave a zero-length file.
    FileHandle file = openForWriting(path, O_WRONLY | O_CREAT | O_TRUNC);
    writeAll(file, bytes, path);
    syncFile(file, path);
    file.close(path);
}

// These errors mean the file system cannot give this file another hard link, and they make
// keepCopy fall back to copying the bytes. Any other link error is thrown.
bool linkUnsupported(int error)
{
    return error == EPERM || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS ||
           error == EMLINK;
}

// The backup name for the n-th try: "name.dat.bak", "name-2.dat.bak", ...
std::string numberedBackupPath(const std::string& backupPath, int n)
{
    if (n == 1)
        return backupPath;
    const std::string suffix = ".dat.bak";
    const bool hasSuffix = backupPath.size() > suffix.size() &&
                           backupPath.compare(backupPath.size() - suffix.size(), suffix.size(), suffix) == 0;
    const std::string stem = hasSuffix ? backupPath.substr(0, backupPath.size() - suffix.size()) : backupPath;
    // For n = 3, "d/p-x.dat.bak" becomes "d/p-x-3.dat.bak"; a name without the suffix, "b",
    // becomes "b-3".
    return stem + "-" + std::to_string(n) + (hasSuffix ? suffix : "");
}

// Keeps the draw file under a new name without touching it: a hard link, or a copy where
// the file system has none. Returns the name used.
std::string keepCopy(const std::string& drawFile, const std::string& backupPath)
{
    // Names 1 to 999 are tried in turn. EEXIST from the link or from the exclusive create moves on
    // to the next number, and after the last one TooManyBackups is thrown.
    for (int n = 1; n < 1000; ++n) {
        const std::string target = numberedBackupPath(backupPath, n);
        // errno is cleared so that the error read below comes from this link call.
        errno = 0;
        if (fileOperations().link(drawFile.c_str(), target.c_str()) == 0)
            return target;
        const int error = errno;
        if (error == EEXIST)
            continue;
        if (!linkUnsupported(error))
            throwIoError(Msg::CannotKeepBackup, target, error);
        // No hard links here: copy the bytes into a file that did not exist before.
        std::string bytes;
        {
            // The whole source is read into memory before the target is created, so a failed read
            // leaves no target file behind.
            ReadHandle in{::open(drawFile.c_str(), O_RDONLY | O_CLOEXEC)};
            if (in.fd < 0)
                throwIoError(Msg::CannotOpen, drawFile, errno);
            char buffer[65536];
            for (;;) {
                const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
                if (got < 0 && errno == EINTR)
                    continue;
                if (got < 0)
                    throwIoError(Msg::CannotRead, drawFile, errno);
                if (got == 0)
                    break;
                bytes.append(buffer, static_cast<std::size_t>(got));
            }
        }
        FileHandle out;
        errno = 0;
        // O_EXCL never overwrites an existing backup. A name that is taken between the link and
        // this open just moves on to the next number.
        const int fd = fileOperations().open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            throwIoError(Msg::CannotKeepBackup, target, errno);
        out = FileHandle(fd);
        try {
            writeAll(out, bytes, target);
            syncFile(out, target);
            out.close(target);
        } catch (...) {
            fileOperations().unlink(target.c_str());
            throw;
        }
        return target;
    }
    throw IoError(messageText(Msg::TooManyBackups, {backupPath}));
}

} // namespace

DrawSnapshot DrawFileContents::all() const
{
    // The snapshot has one slot per whole record. readContents gives each position to exactly one
    // of fileIndex and damaged, so every slot is filled.
    DrawSnapshot snapshot(fileIndex.size() + damaged.size());
    for (std::size_t i = 0; i < fileIndex.size(); ++i)
        snapshot[fileIndex[i]] = records[i];
    for (std::size_t i = 0; i < damaged.size(); ++i)
        snapshot[damaged[i]] = damagedRecords[i];
    return snapshot;
}

bool DrawFile::exists() const
{
    std::error_code ec;
    return std::filesystem::is_regular_file(m_path, ec);
}

DrawFileContents DrawFile::readContents() const
{
    ReadHandle file{::open(m_path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0)
        throwIoError(Msg::CannotOpen, m_path, errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        throwIoError(Msg::CannotRead, m_path, errno);
    if (!S_ISREG(info.st_mode))
        throw FormatError(messageText(Msg::DrawFileNotRegular, {m_path}));
    // The size is checked before reading, and the loop checks it again in case the file grows
    // meanwhile.
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxBytes)
        throw FormatError(messageText(Msg::DrawFileTooLarge, {m_path, std::to_string(kMaxBytes >> 20)}));

    // Read at most one byte past the limit, also when the file grows meanwhile.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (bytes.size() <= kMaxBytes) {
        // want is capped so that bytes never exceeds kMaxBytes + 1. With exactly kMaxBytes bytes
        // already read, want is 1.
        const std::size_t want = std::min<std::size_t>(sizeof buffer, kMaxBytes + 1 - bytes.size());
        const ssize_t got = ::read(file.fd, buffer, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throwIoError(Msg::CannotRead, m_path, errno);
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (bytes.size() > kMaxBytes)
        throw FormatError(messageText(Msg::DrawFileTooLarge, {m_path, std::to_string(kMaxBytes >> 20)}));

    DrawFileContents contents;
    // For example, 100 bytes give three records, and the last 4 bytes are ignored.
    const std::size_t count = bytes.size() / DrawRecord::kSize; // a partial trailing record is left unread
    contents.records.reserve(count);
    contents.fileIndex.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const DrawRecord record =
            decodeRecord(reinterpret_cast<const std::uint8_t*>(bytes.data()) + i * DrawRecord::kSize);
        if (isDamagedRecord(record)) {
            contents.damaged.push_back(i);
            contents.damagedRecords.push_back(record);
        } else {
            contents.records.push_back(record);
            contents.fileIndex.push_back(i);
        }
    }
    return contents;
}

DrawSnapshot DrawFile::read() const
{
    return readContents().records;
}

void DrawFile::createEmpty() const
{
    writeNewFile(m_path, {});
    syncFolderOf(m_path);
}

void DrawFile::append(const DrawSnapshot& records) const
{
    // This is tested before the open, because O_CREAT makes the file exist. Only a new file's name
    // needs its folder synced.
    const bool created = !exists();
    FileHandle file = openForWriting(m_path, O_WRONLY | O_CREAT);
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0)
        throwIoError(Msg::CannotRead, m_path, errno);
    // For example, a size of 70 gives 64: the next record overwrites the 6 partial bytes.
    const off_t whole = info.st_size - info.st_size % static_cast<off_t>(DrawRecord::kSize);
    if (::lseek(file.fd(), whole, SEEK_SET) < 0)
        throwIoError(Msg::CannotWrite, m_path, errno);
    writeAll(file, encodeAll(records), m_path);
    syncFile(file, m_path);
    file.close(m_path);
    if (created)
        syncFolderOf(m_path);
}

void DrawFile::rewrite(const DrawSnapshot& records, const std::string& tempPath) const
{
    replaceFile(m_path, encodeAll(records), tempPath);
}

std::string DrawFile::replaceKeepingBackup(const std::string& newPath, const std::string& backupPath) const
{
    std::string backup;
    if (exists()) {
        // The backup is made and its folder entry synced before the rename, so the former file
        // keeps a name even if the rename fails or the system crashes.
        backup = keepCopy(m_path, backupPath);
        syncFolderOf(m_path);
    }
    errno = 0;
    // rename swaps the name in one step. When it fails, the draw file is still the former one.
    if (fileOperations().rename(newPath.c_str(), m_path.c_str()) != 0) {
        const int error = errno;
        // The draw file is still the former one; the backup beside it would only repeat it.
        if (!backup.empty())
            fileOperations().unlink(backup.c_str());
        throwIoError(Msg::CannotReplace, m_path, error);
    }
    try {
        syncFolderOf(m_path);
    } catch (const IoError& e) {
        // The new file is in place but may not survive a crash: say where the former is.
        throw ReplacedUnsynced(std::string(e.what()) +
                                   (backup.empty() ? "" : "\n" + messageText(Msg::FormerDrawFileKept, {backup})),
                               backup);
    }
    return backup;
}

std::string drawFileBackupPath(const std::string& drawFilePath, const std::string& timeStamp)
{
    const std::filesystem::path path(drawFilePath);
    // "/d/primitiva.dat" with the stamp "S" gives "/d/primitiva-S.dat.bak". stem() drops only the
    // last extension.
    return (path.parent_path() / (path.stem().string() + "-" + timeStamp + ".dat.bak")).string();
}

std::string positionListText(const std::vector<std::size_t>& positions)
{
    std::string text;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // With 25 positions, the first 20 are listed and then ", ...".
        if (i == 20) {
            text += ", ...";
            break;
        }
        if (i > 0)
            text += ", ";
        text += std::to_string(positions[i]);
    }
    return text;
}

} // namespace primitiva
