#include "draws/drawfile.h"

#include "common/error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace primitiva {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void fail(const std::string& what, const std::string& path, int error)
{
    throw IoError(what + " \"" + path + "\": " + std::strerror(error));
}

FilePtr open(const std::string& path, const char* mode, const char* what)
{
    errno = 0;
    FilePtr file(std::fopen(path.c_str(), mode));
    if (!file)
        fail(what, path, errno ? errno : EIO);
    return file;
}

// Closes explicitly so that a failing close (a full disk reported late) is not lost.
void closeChecked(FilePtr& file, const std::string& path)
{
    std::FILE* raw = file.release();
    if (std::fflush(raw) != 0) {
        const int error = errno;
        std::fclose(raw);
        fail("Cannot write", path, error);
    }
    if (::fsync(fileno(raw)) != 0 && errno != EINVAL && errno != EROFS) {
        const int error = errno;
        std::fclose(raw);
        fail("Cannot write", path, error);
    }
    if (std::fclose(raw) != 0)
        fail("Cannot close", path, errno);
}

void writeRecords(std::FILE* file, const DrawSnapshot& records, const std::string& path)
{
    for (const auto& record : records) {
        const auto bytes = encodeRecord(record);
        if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
            fail("Cannot write", path, errno ? errno : EIO);
    }
}

} // namespace

bool DrawFile::exists() const
{
    std::error_code ec;
    return std::filesystem::is_regular_file(m_path, ec);
}

DrawSnapshot DrawFile::read() const
{
    auto file = open(m_path, "rb", "Cannot open");
    DrawSnapshot records;
    std::uint8_t bytes[DrawRecord::kSize];
    for (;;) {
        const std::size_t got = std::fread(bytes, 1, sizeof bytes, file.get());
        if (got == sizeof bytes) {
            records.push_back(decodeRecord(bytes));
            continue;
        }
        if (std::ferror(file.get()))
            fail("Cannot read", m_path, errno ? errno : EIO);
        break; // end of file; a partial trailing record is left unread
    }
    return records;
}

void DrawFile::createEmpty() const
{
    auto file = open(m_path, "wb", "Cannot create");
    closeChecked(file, m_path);
}

void DrawFile::append(const DrawSnapshot& records) const
{
    // "r+b" keeps the contents; create the file first when it is missing.
    if (!exists())
        createEmpty();
    auto file = open(m_path, "r+b", "Cannot open");
    if (std::fseek(file.get(), 0, SEEK_END) != 0)
        fail("Cannot read", m_path, errno);
    const long length = std::ftell(file.get());
    if (length < 0)
        fail("Cannot read", m_path, errno);
    const long whole = length - length % static_cast<long>(DrawRecord::kSize);
    if (std::fseek(file.get(), whole, SEEK_SET) != 0)
        fail("Cannot write", m_path, errno);
    writeRecords(file.get(), records, m_path);
    closeChecked(file, m_path);
}

void DrawFile::rewrite(const DrawSnapshot& records, const std::string& tempPath) const
{
    {
        auto file = open(tempPath, "wb", "Cannot create");
        try {
            writeRecords(file.get(), records, tempPath);
            closeChecked(file, tempPath);
        } catch (...) {
            file.reset();
            std::error_code ignored;
            std::filesystem::remove(tempPath, ignored);
            throw;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tempPath, m_path, ec);
    if (ec) {
        const std::string reason = ec.message();
        std::filesystem::remove(tempPath, ec);
        throw IoError("Cannot replace \"" + m_path + "\": " + reason);
    }
}

} // namespace primitiva
