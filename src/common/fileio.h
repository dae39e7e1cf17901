#pragma once

// The file operations through which every file the program changes is written: the draw
// file, tip files, weight lists, the tip text and reports. They go through one replaceable
// object so that tests can make a chosen write, fsync or rename fail, or end the process
// there, and check that no stored data is lost.

#include "common/error.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>

namespace primitiva {

// Thin wrappers of the POSIX calls; each returns what the call returns and leaves errno set.
class FileOperations {
public:
    virtual ~FileOperations() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int link(const char* from, const char* to);
    virtual int unlink(const char* path);
};

// The operations in use (the real ones unless a test installed others).
FileOperations& fileOperations();
// Installs other operations (nullptr restores the real ones); the caller keeps ownership.
void setFileOperations(FileOperations* operations);

// An open file descriptor that closes itself; close() reports a failing close.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : m_fd(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle(FileHandle&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~FileHandle();

    int fd() const { return m_fd; }
    // Closes the descriptor; throws IoError naming `path` when the close fails.
    void close(const std::string& path);

private:
    int m_fd = -1;
};

// Opens a file for writing (flags as open(2)); throws IoError with the system's text.
FileHandle openForWriting(const std::string& path, int flags);
// Writes every byte (retrying short writes); throws IoError naming `path`.
void writeAll(const FileHandle& file, std::string_view bytes, const std::string& path);
// Forces the file's contents to the disk; throws IoError naming `path`.
void syncFile(const FileHandle& file, const std::string& path);
// Forces the folder's entries (a rename or a new file in it) to the disk. A file system
// that cannot sync folders is not an error.
void syncFolderOf(const std::string& path);

// The new file took the place of the old one, but syncing the folder afterwards failed: the
// file holds the new contents now (a crash may still bring back the old ones).
class ReplacedButNotSynced : public IoError {
public:
    using IoError::IoError;
};

// Replaces the file at `path` by `bytes`: they go to `tempPath` (in the same folder), which is
// synced and closed, then renamed over the file, and the folder is synced. Afterwards the
// file either is as it was or holds all of the bytes, also after a crash. Throws IoError with
// the system's text (the temporary file is removed then), ReplacedButNotSynced when only the
// folder's sync after the rename failed.
void replaceFile(const std::string& path, std::string_view bytes, const std::string& tempPath);

// Throws IoError with message `line` ("Cannot write "%1": %2"), the path for %1 and the
// system's error text for %2.
[[noreturn]] void throwIoError(std::size_t line, const std::string& path, int error);

} // namespace primitiva
