/*
 * Every file change goes through fileOperations(), which returns the object a test installed or
 * else a static one that calls POSIX directly. replaceFile chains the steps: openForWriting,
 * writeAll, syncFile and close on the temporary file, then rename over the target, then
 * syncFolderOf. Each failure becomes an IoError via throwIoError, built from a message line, the
 * path and strerror.
 */
#include "common/fileio.h"

#include "common/error.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace primitiva {

int FileOperations::open(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}
ssize_t FileOperations::write(int fd, const void* data, std::size_t size)
{
    return ::write(fd, data, size);
}
int FileOperations::fsync(int fd)
{
    return ::fsync(fd);
}
int FileOperations::close(int fd)
{
    return ::close(fd);
}
int FileOperations::rename(const char* from, const char* to)
{
    return ::rename(from, to);
}
int FileOperations::link(const char* from, const char* to)
{
    return ::link(from, to);
}
int FileOperations::unlink(const char* path)
{
    return ::unlink(path);
}

namespace {

FileOperations* installed = nullptr;

} // namespace

FileOperations& fileOperations()
{
    static FileOperations real;
    // The installed pointer is not owned here; the caller must keep it alive until it calls
    // setFileOperations(nullptr).
    return installed ? *installed : real;
}

void setFileOperations(FileOperations* operations)
{
    installed = operations;
}

void throwIoError(std::size_t line, const std::string& path, int error)
{
    // An errno of 0 is replaced by EIO, so the message never shows the text for "no error".
    throw IoError(messageText(line, {path, std::strerror(error ? error : EIO)}));
}

FileHandle::~FileHandle()
{
    if (m_fd >= 0)
        fileOperations().close(m_fd);
}

void FileHandle::close(const std::string& path)
{
    const int fd = m_fd;
    // The descriptor is cleared before closing, so the destructor never closes it a second time,
    // even when this close throws.
    m_fd = -1;
    if (fd >= 0 && fileOperations().close(fd) != 0)
        throwIoError(Msg::CannotClose, path, errno);
}

FileHandle openForWriting(const std::string& path, int flags)
{
    errno = 0;
    const int fd = fileOperations().open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        throwIoError(Msg::CannotCreate, path, errno);
    return FileHandle(fd);
}

void writeAll(const FileHandle& file, std::string_view bytes, const std::string& path)
{
    while (!bytes.empty()) {
        errno = 0;
        const ssize_t written = fileOperations().write(file.fd(), bytes.data(), bytes.size());
        // An interrupted write is retried. A write of 0 bytes is reported as ENOSPC, which also
        // ends the loop.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throwIoError(Msg::CannotWrite, path, written == 0 ? ENOSPC : errno);
        // After a short write, only the rest is sent again: 10 bytes with 4 written leave 6 for
        // the next pass.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void syncFile(const FileHandle& file, const std::string& path)
{
    errno = 0;
    if (fileOperations().fsync(file.fd()) != 0 && errno != EINVAL && errno != EROFS)
        throwIoError(Msg::CannotWrite, path, errno);
}

void replaceFile(const std::string& path, std::string_view bytes, const std::string& tempPath)
{
    try {
        FileHandle file = openForWriting(tempPath, O_WRONLY | O_CREAT | O_TRUNC);
        writeAll(file, bytes, tempPath);
        syncFile(file, tempPath);
        file.close(tempPath);
    } catch (const IoError&) {
        fileOperations().unlink(tempPath.c_str());
        throw;
    }
    errno = 0;
    if (fileOperations().rename(tempPath.c_str(), path.c_str()) != 0) {
        // errno is saved first because unlink may overwrite it.
        const int error = errno;
        fileOperations().unlink(tempPath.c_str());
        throwIoError(Msg::CannotReplace, path, error);
    }
    try {
        syncFolderOf(path);
    } catch (const IoError& e) {
        // At this point the rename has already happened, so the target holds the new bytes.
        throw ReplacedButNotSynced(e.what());
    }
}

void syncFolderOf(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    // The folder is opened with ::open directly, so only the fsync goes through fileOperations().
    // If the folder cannot be opened, the function returns without an error.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    errno = 0;
    const int result = fileOperations().fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0 && error != EINVAL && error != EROFS && error != EBADF)
        throwIoError(Msg::CannotWrite, folder, error);
}

} // namespace primitiva
