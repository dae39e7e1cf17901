#pragma once

#include "common/fileio.h"
#include "draws/drawrecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace primitiva {

// The draw file's contents as read: the usable records and where the damaged ones stand.
struct DrawFileContents {
    DrawSnapshot records;               // usable records, in file order
    std::vector<std::size_t> fileIndex; // the file position (record index) of each usable record
    std::vector<std::size_t> damaged;   // file positions of damaged records (isDamagedRecord)
    DrawSnapshot damagedRecords;        // those records as stored, in file order
    DrawSnapshot all() const;           // every whole record in file order
};

// DrawFile::replaceKeepingBackup failed after the new file took the draw file's place (the
// folder could not be synced): the draw file is the new one, the former is kept as backup().
class ReplacedUnsynced : public ReplacedButNotSynced {
public:
    ReplacedUnsynced(const std::string& text, std::string backup)
        : ReplacedButNotSynced(text), m_backup(std::move(backup))
    {
    }
    const std::string& backup() const { return m_backup; }

private:
    std::string m_backup;
};

// The draw file: fixed 32-byte records in ascending date order, no header. A trailing
// partial record (a length that is no multiple of 32) is never read.
//
// Every function throws IoError with the system's error text when a file operation fails,
// and FormatError when the file is no regular file or larger than kMaxBytes. Writes go
// through fileOperations(), are synced to the disk, and replacing the file is one rename.
class DrawFile {
public:
    // About two million records; a larger file is refused rather than read.
    static constexpr std::uintmax_t kMaxBytes = 64u << 20;

    explicit DrawFile(std::string path) : m_path(std::move(path)) {}

    const std::string& path() const { return m_path; }
    bool exists() const;

    // The usable records in file order; damaged records (isDamagedRecord) are skipped.
    DrawSnapshot read() const;
    // The records with the positions of usable and damaged ones.
    DrawFileContents readContents() const;

    // Creates the file empty (an existing file is emptied).
    void createEmpty() const;

    // Writes the records after the last whole record (overwriting a partial trailing
    // record); creates the file when it is missing.
    void append(const DrawSnapshot& records) const;

    // Replaces the whole file by the records: they go to tempPath (in the same folder),
    // which is synced and closed and then renamed over the draw file in one atomic step.
    // When any step fails the draw file is left as it was.
    void rewrite(const DrawSnapshot& records, const std::string& tempPath) const;
    // The same with the temporary name path + "~".
    void rewrite(const DrawSnapshot& records) const { rewrite(records, m_path + "~"); }

    // Replaces the draw file by the complete file at `newPath` (in the same folder) in one
    // rename. The former draw file is kept first under `backupPath`, or with "-2", "-3", ...
    // before ".dat.bak" when that name is taken; returns the backup's path (empty when there
    // was no former draw file). When a step before the rename fails the draw file is left as
    // it was, no new backup stays behind, and IoError is thrown; when syncing the folder after
    // the rename fails, ReplacedUnsynced is thrown.
    std::string replaceKeepingBackup(const std::string& newPath, const std::string& backupPath) const;

private:
    std::string m_path;
};

// "primitiva-YYYYMMDD-HHMMSS.dat.bak" beside the draw file, for the time stamp
// "YYYYMMDD-HHMMSS" of the moment the backup is made.
std::string drawFileBackupPath(const std::string& drawFilePath, const std::string& timeStamp);

// The damaged records' file positions for a message: "4, 17"; after twenty positions the
// rest stands as ", ...".
std::string positionListText(const std::vector<std::size_t>& positions);

} // namespace primitiva
