#include "common/textfile.h"

#include "common/error.h"
#include "common/fileio.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>

namespace primitiva {

namespace {

[[noreturn]] void fail(std::size_t line, const std::string& path, int error)
{
    throw IoError(messageText(line, {path, std::strerror(error ? error : EIO)}));
}

} // namespace

std::string readFileBytes(const std::string& path, std::size_t maxBytes, std::size_t kind)
{
    // Only a regular file is read: a directory, a device such as /dev/zero or a pipe would
    // fail late, never end, or report no size to check.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        if (std::filesystem::is_directory(status))
            fail(Msg::CannotOpen, path, EISDIR);
        throw FormatError(messageText(Msg::NotRegularFile, {path, messageText(kind)}));
    }

    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail(Msg::CannotOpen, path, errno);

    std::string bytes;
    char buffer[16384];
    for (;;) {
        errno = 0;
        // Never more than one byte past the limit: a file that grows while it is read is
        // refused all the same.
        const std::size_t want = std::min(sizeof buffer, maxBytes + 1 - bytes.size());
        in.read(buffer, static_cast<std::streamsize>(want));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (in.bad())
            fail(Msg::CannotRead, path, errno);
        bytes.append(buffer, got);
        if (bytes.size() > maxBytes)
            throw FormatError(
                messageText(Msg::FileTooLarge, {path, messageText(kind), std::to_string(maxBytes / 1024)}));
        if (!in)
            break;
    }
    return bytes;
}

void writeFileReplacing(const std::string& path, std::string_view bytes)
{
    replaceFile(path, bytes, path + "~");
}

} // namespace primitiva
