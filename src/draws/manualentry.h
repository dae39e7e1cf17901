#pragma once

#include "draws/drawfile.h"
#include "draws/drawrecord.h"

#include <array>
#include <string>

namespace primitiva {

// Manual entry of one draw (dialog DrawEntryDialog) and deletion of the shown draw.

// The values of the manual-entry dialog: date, the six numbers (UpDown1..UpDown6), the
// complementario (UpDown7), the reintegro (UpDown8) and the decimal texts of the extra-game
// bytes (S77_1..S77_7, SS_1..SS_6).
struct ManualEntryValues {
    double date = 0;
    std::array<int, 6> numbers{49, 49, 49, 49, 49, 49};
    int complementario = 49;
    int reintegro = 9;
    std::array<std::string, 13> extraDigits{"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"};
};

// The reference draw: the first usable record whose date equals pickerDate (the main
// window's DateTimePicker1), else the last usable record; damaged records
// (isDamagedRecord) are passed over. `index` is the position in `records`.
struct ReferenceDraw {
    int index = 0;
    DrawRecord record;
    friend bool operator==(const ReferenceDraw&, const ReferenceDraw&) = default;
};

// Finds the reference draw. Throws IoError when the draw file holds no usable record.
ReferenceDraw findReferenceDraw(const DrawSnapshot& records, double pickerDate);

// The dialog's values filled from a record (bytes 16 to 28 as decimal texts).
ManualEntryValues entryValues(const DrawRecord& record);

// The record the dialog's values describe, the six numbers sorted ascending, bytes 29 to 31
// zero. Throws FormatError for a date outside the years 1..9999, a number or complementario
// outside 1..49, a reintegro outside 0..9, or an extra-game text that is no integer from 0
// to 255.
DrawRecord enteredRecord(const ManualEntryValues& values);

// How an entered record changes the draw file.
struct ManualEntryChange {
    bool append = false;  // true: `records` is the one record to append at the end
    DrawSnapshot records; // false: the draw file's new contents
    friend bool operator==(const ManualEntryChange&, const ManualEntryChange&) = default;
};

// A date after the reference draw's whole day, with the reference draw the last record, is
// appended. Otherwise the file is rewritten: the entered record goes in before the first
// record on or after its date and every record of exactly its date is left out; all other
// records are kept. An entered record later than every record goes at the end.
ManualEntryChange planManualEntry(const DrawSnapshot& records, const ReferenceDraw& reference,
                                  const DrawRecord& entered);

// The record of the dialog's values when it can be stored as a new draw (newDrawProblem: a
// date up to `today`, seven different numbers, ...). Throws FormatError saying why otherwise.
DrawRecord storableEntry(const ManualEntryValues& values, int today);

// Stores the dialog's values in the draw file: reads the file (damaged records included,
// which keep their place), finds the reference draw again and appends or rewrites
// (temporary file: the draw file's name + "~"; the draw file is replaced in one atomic
// step). Returns the reference draw's date, the date to show afterwards. Throws
// FormatError for invalid values or a date before the first draw or after `today` (the
// file is not touched), IoError when the file holds no usable record or a file operation
// fails (the draw file is left as it was).
double saveManualEntry(const DrawFile& file, double pickerDate, const ManualEntryValues& values, int today);

// The temporary file of the deletion: "Zahlen.da~" in the draw file's folder.
std::string deletionTempPath(const std::string& drawFilePath);

// Removes every usable record whose date equals shownDate (the shown draw's date)
// through a
// rewrite with deletionTempPath; a file without such a record is left untouched. Returns the
// number of records removed. Throws IoError when a file operation fails (the draw file is
// left as it was).
int deleteShownDraw(const DrawFile& file, double shownDate);

} // namespace primitiva
