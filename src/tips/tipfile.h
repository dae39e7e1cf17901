#pragma once

#include "tips/tipsheet.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace primitiva {

// Tip-sheet files ("*.kzt"): twelve lines, row 1 first, each the row's six field texts
// joined by "," and ended by CR LF; an empty row is ",,,,,". No header, no locks.

// A tip file larger than this is refused unread: a sheet takes a few hundred bytes.
inline constexpr std::size_t kMaxTipFileBytes = 1 << 20;

// The file's text for the sheet. Throws FormatError when a field holds a comma or a line
// break (it could not be read back).
std::string tipFileText(const TipSheet& sheet);

// Writes the sheet's tip file, replacing the file whole. Throws FormatError as
// tipFileText, IoError with the system's error text.
void writeTipFile(const std::string& path, const TipSheet& sheet);

// One line split into six raw field texts: fields 1 to 5 are the texts before the first to
// fifth comma (empty where the line has no more commas), field 6 is the rest, cut before
// its first ":". Never throws.
TipRow splitTipLine(std::string_view line);

// The sheet a tip file's bytes load into: lines 1 to 12 (a missing line is an empty row,
// lines after the twelfth are ignored; CR LF, LF or CR end a line; a leading UTF-8
// byte-order mark is skipped), each field as the field validation leaves it. All twelve
// rows are given, locked ones too. Never throws.
TipSheet parseTipFile(std::string_view bytes);

// Reads a whole tip file; see parseTipFile. Throws IoError with the system's error text,
// FormatError for a file larger than kMaxTipFileBytes.
TipSheet readTipFile(const std::string& path);

// The file name the save dialog proposes, "yyyymmdd.kzt": the end date (`DateTimePicker1`)
// plus 4 days when it is a Sunday, 2 on a Thursday, 5 on a Saturday; otherwise today.
// Throws FormatError when the chosen day number is no calendar date.
std::string proposedTipFileName(double endDate, double today);

} // namespace primitiva
