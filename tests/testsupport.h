/*
 * Test helpers. TempDir makes a uniquely named folder under the system temporary path and deletes
 * it, with all its contents, when the object is destroyed, so files made through file() last only
 * as long as the TempDir. draw() builds a DrawRecord from a calendar date and six numbers.
 * writeBytes and readBytes move raw bytes to and from a file.
 */
#pragma once

// Helpers shared by the core tests: a temporary folder removed at the end of the test, and
// records built from a date and numbers.

#include "common/dates.h"
#include "draws/drawrecord.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace primitiva::test {

class TempDir {
public:
    TempDir()
    {
        std::random_device rd;
        // Two random_device values in the name make a clash with another test's folder unlikely.
        m_path = std::filesystem::temp_directory_path() /
                 ("primitiva-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(m_path);
    }
    ~TempDir()
    {
        // The error_code overload keeps the destructor from throwing if the removal fails.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // Copying is not allowed, so only one object ever deletes the folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline DrawRecord draw(int y, int m, int d, std::array<std::uint8_t, 6> numbers,
                       std::uint8_t complementario = 49, std::uint8_t reintegro = 0)
{
    DrawRecord r;
    r.date = dayNumber(y, m, d);
    r.numbers = numbers;
    r.complementario = complementario;
    r.reintegro = reintegro;
    return r;
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    // Binary mode writes the bytes without line-end translation. The temporary stream flushes and
    // closes at the end of the statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace primitiva::test
