#pragma once

#include "draws/drawrecord.h"

#include <string>

namespace primitiva {

// The draw file: fixed 32-byte records in ascending date order, no header. A trailing
// partial record (a length that is no multiple of 32) is never read.
//
// Every function throws IoError with the system's error text when a file operation fails.
class DrawFile {
public:
    explicit DrawFile(std::string path) : m_path(std::move(path)) {}

    const std::string& path() const { return m_path; }
    bool exists() const;

    // All whole records, in file order.
    DrawSnapshot read() const;

    // Creates the file empty (an existing file is emptied).
    void createEmpty() const;

    // Writes the records after the last whole record (overwriting a partial trailing
    // record); creates the file when it is missing.
    void append(const DrawSnapshot& records) const;

    // Replaces the whole file by the records: they go to tempPath (in the same folder),
    // which is flushed and closed and then renamed over the draw file in one atomic step.
    // When any step fails the draw file is left as it was.
    void rewrite(const DrawSnapshot& records, const std::string& tempPath) const;
    // The same with the temporary name path + "~".
    void rewrite(const DrawSnapshot& records) const { rewrite(records, m_path + "~"); }

private:
    std::string m_path;
};

} // namespace primitiva
