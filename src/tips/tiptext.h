#pragma once

#include "draws/drawview.h"
#include "tips/tipsheet.h"

#include <string>

namespace primitiva {

// The readable tip text "Tipp.txt" in the program directory.
inline constexpr const char* kTipTextFileName = "Tipp.txt";

// The long weekday names, Sunday first, as the German regional format has them.
const WeekdayNames& germanLongDayNames();

// The date the tip text is for: the shown draw's date `shownDate` plus 2 days after a
// Thursday draw and 5 after any other when both weekday switches (`saturday`,
// `thursday`) are on; plus 7 days otherwise. Never throws.
double tipDate(double shownDate, bool saturday, bool thursday);

// What the tip text is made of besides the sheet.
struct TipTextSetup {
    double tipDate = 0.0;    // see tipDate()
    std::string tipWord;     // message 24 of the message table
    std::string tipFor = "Tipp f\u00fcr"; // the banner's words before the date (message 261)
    std::string productPage; // the web address the banner names
    WeekdayNames longDayNames = germanLongDayNames();
};

// The tip text: the banner "Korvanes Lotto <productPage> <tipFor> <weekday> dd.mm.yy", 46
// tildes, an empty line, then for each row whose first field is not empty its label
// (" 1. " .. "12. "), the tip word, ": " and the six numbers each "%2d", separated by
// three blanks. UTF-8, every line ended by CR LF. Throws FormatError when a listed row
// holds a text that is no integer.
std::string tipText(const TipSheet& sheet, const TipTextSetup& setup);

// Writes the tip text to the file, replacing it whole. Throws IoError with the system's
// error text.
void writeTipText(const std::string& path, const std::string& text);

} // namespace primitiva
