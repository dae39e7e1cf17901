// primitiva-cli with its file operations under a test's control, for the fault-injection
// tests. PRIMITIVA_FAULT says what happens:
//   count:FILE      every operation succeeds; at the end FILE gets one line per kind
//                   ("write 5", "fsync 7", ...) with the number of calls
//   write:N         the N-th write fails (ENOSPC); likewise fsync:N (EIO), rename:N (EIO),
//                   link:N (EIO)
//   kill-write:N    the process ends at once in the N-th write, after half of its bytes
//   kill-rename:N   the process ends at once before the N-th rename
// Only the program's own file writes go through these operations; standard output does not.

#include "cli/cli.h"
#include "common/fileio.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

namespace {

class FaultyFileOperations : public primitiva::FileOperations {
public:
    FaultyFileOperations(std::string kind, int at, bool kill)
        : m_kind(std::move(kind)), m_at(at), m_kill(kill)
    {
    }

    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        if (hit("write")) {
            if (m_kill) {
                primitiva::FileOperations::write(fd, data, size / 2);
                ::_exit(137);
            }
            errno = ENOSPC;
            return -1;
        }
        return primitiva::FileOperations::write(fd, data, size);
    }
    int fsync(int fd) override { return hit("fsync") ? fail(EIO) : primitiva::FileOperations::fsync(fd); }
    int rename(const char* from, const char* to) override
    {
        if (hit("rename")) {
            if (m_kill)
                ::_exit(137);
            return fail(EIO);
        }
        return primitiva::FileOperations::rename(from, to);
    }
    int link(const char* from, const char* to) override
    {
        return hit("link") ? fail(EIO) : primitiva::FileOperations::link(from, to);
    }

    const std::map<std::string, int>& counts() const { return m_counts; }

private:
    bool hit(const std::string& kind) { return ++m_counts[kind] == m_at && kind == m_kind; }
    static int fail(int error)
    {
        errno = error;
        return -1;
    }

    std::string m_kind;
    int m_at;
    bool m_kill;
    std::map<std::string, int> m_counts;
};

} // namespace

int main(int argc, char* argv[])
{
    const char* fault = std::getenv("PRIMITIVA_FAULT");
    const std::string request = fault ? fault : "";
    const auto colon = request.find(':');
    std::string kind = request.substr(0, colon);
    const std::string value = colon == std::string::npos ? "" : request.substr(colon + 1);
    const bool kill = kind.rfind("kill-", 0) == 0;
    if (kill)
        kind = kind.substr(5);
    const int at = kind == "count" ? 0 : std::atoi(value.c_str());
    FaultyFileOperations operations(kind, at, kill);
    primitiva::setFileOperations(&operations);
    const int status = primitiva::cli::runCli(argc, argv);
    primitiva::setFileOperations(nullptr);
    if (kind == "count") {
        std::ofstream out(value);
        for (const auto& [name, count] : operations.counts())
            out << name << ' ' << count << '\n';
    }
    return status;
}
