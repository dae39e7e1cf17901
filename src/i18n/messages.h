#pragma once

#include <cstddef>
#include <string>

namespace primitiva {

// Lines of the message table by what they say (the line numbers of land/meldungen.txt.*).
namespace Msg {
enum : std::size_t {
    ImportAddedPrefix = 56,      // "Neue Ziehungen:" «n»
    ImportKeptPrefix = 57,       // "bereits vorhanden:" «n»
    ResultsFileType = 58,        // file-dialog filter name
    NoDrawServer = 59,           // no address of the draw-data server
    RebuildKeepsBackup = 60,     // rebuild question: «backup» is replaced by the backup's name
    NoGateway = 61,              // no address of the submission gateway
    HistoryBusy = 62,            // another writer holds the history's lock
    DamagedRecordsSkipped = 63,  // «n» [63] «positions»
    HistoryUnchanged = 64,       // after a failed rebuild
    AnswerLinesIgnored = 65,     // «n» [65] «date»
    NoRequestAnswered = 66,      // the update sent requests and none was answered
    BackupKeptAs = 67,           // [67] «backup»
    FeedRefused = 68,            // the results feed refused: import results files instead
    FeedDrawDiffers = 69,        // [69] «date»: a fetched draw differs from the stored one
    NoUpdateSource = 70,         // neither a draw-data server nor a results feed is set
    NoPrizeTable = 71,           // [71] «date»: no prize table stored for that draw
};
} // namespace Msg

// Replaces the placeholder «backup» of a message line by `name`.
inline std::string withBackupName(std::string line, const std::string& name)
{
    static constexpr char placeholder[] = "\xC2\xAB" "backup" "\xC2\xBB";
    const auto at = line.find(placeholder);
    if (at != std::string::npos)
        line.replace(at, sizeof placeholder - 1, name);
    return line;
}

} // namespace primitiva
