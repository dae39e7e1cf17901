#pragma once

#include "draws/drawfile.h"
#include "draws/drawrecord.h"

#include <string>
#include <string_view>

namespace primitiva {

// Results files larger than this are refused.
inline constexpr std::size_t kMaxResultsFileBytes = 16u << 20;

// Reads a results file in CSV form: an optional header line (a first line none of whose
// fields is a date or a number), fields separated by ',' or ';', the columns date, six
// numbers, complementario and reintegro (further columns ignored), dates as YYYY-MM-DD or
// D/M/YYYY, lines in any order, blank lines skipped. An empty reintegro field stores 0,
// marked as not published (DrawRecord::reintegroUnpublished).
// Throws FormatError naming the line number for a malformed line: a bad date, a date
// before the first draw (1985-10-17) or after `today` (new draws: the clock's today; by
// default the latest date a record can carry), a number outside 1..49, a repeated
// number, a complementario among the six numbers, a reintegro outside 0..9, or a date that
// occurs twice.
std::vector<DrawRecord> parseResultsCsv(std::string_view content,
                                        int today = static_cast<int>(kLastStoredDay));

// The bytes of a results file. Throws IoError, and FormatError for a file that is no
// regular file or is larger than kMaxResultsFileBytes (at most one byte more is read).
std::string readResultsFile(const std::string& path);

struct MergeResult {
    DrawSnapshot records; // the draw file's new contents, in date order
    int added = 0;        // incoming draws whose date the file did not have
    int kept = 0;         // incoming draws whose date the file already had (left as it was)
};

// Merges incoming draws into the draw file's records: a draw whose day is already in the
// file is left as the file has it; new draws go in at their place in date order.
MergeResult mergeDraws(const DrawSnapshot& existing, const std::vector<DrawRecord>& incoming);

// Imports a results file's text into the draw file (created when missing): parses it, merges
// it with the file's usable records and writes the file in one atomic rewrite when draws
// were added; damaged records are kept, at the end. Nothing is written when a line is
// malformed, and a text without any draw is refused. Throws FormatError (naming the line, or
// saying that the file holds no draw) and IoError.
MergeResult importResults(const DrawFile& file, std::string_view csv, int today);

} // namespace primitiva
