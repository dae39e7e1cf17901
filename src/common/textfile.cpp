#include "common/textfile.h"

#include "common/error.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace primitiva {

namespace {

[[noreturn]] void fail(const char* what, const std::string& path, int error)
{
    throw IoError(std::string(what) + " \"" + path + "\": " + std::strerror(error ? error : EIO));
}

} // namespace

std::string readFileBytes(const std::string& path, std::size_t maxBytes, std::string_view what)
{
    // A directory opens fine as a stream on this platform and only fails on reading; say so
    // up front with the system's own words.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        fail("Cannot open", path, EISDIR);

    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("Cannot open", path, errno);

    std::string bytes;
    char buffer[16384];
    for (;;) {
        errno = 0;
        in.read(buffer, sizeof buffer);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (in.bad())
            fail("Cannot read", path, errno);
        // Refuse before the contents grow without bound: a file picked by mistake can be huge.
        if (bytes.size() + got > maxBytes)
            throw FormatError("\"" + path + "\" is too large to be a " + std::string(what));
        bytes.append(buffer, got);
        if (!in)
            break;
    }
    return bytes;
}

void writeFileReplacing(const std::string& path, std::string_view bytes)
{
    const std::string temp = path + "~";
    {
        errno = 0;
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            fail("Cannot write", path, errno);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        errno = 0;
        out.close(); // flushes; a full disk shows up here at the latest
        if (out.fail()) {
            const int error = errno;
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            fail("Cannot write", path, error);
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        const std::string reason = ec.message();
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        throw IoError("Cannot write \"" + path + "\": " + reason);
    }
}

} // namespace primitiva
