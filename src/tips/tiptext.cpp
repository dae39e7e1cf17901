/*
 * Builds the readable tip text and writes it to a file. tipDate picks the banner's date and
 * longDate formats it with the given weekday names. A row is listed only when its first field is
 * not empty, and then all six of its fields must parse, or the text is not built at all.
 */
#include "tips/tiptext.h"

#include "common/error.h"
#include "common/text.h"
#include "common/textfile.h"
#include "common/dates.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <cstdio>

namespace primitiva {

namespace {

// "Donnerstag 27.08.26"; a day number without a calendar date keeps the line readable.
std::string longDate(double day, const WeekdayNames& names)
{
    const auto date = civilDate(day);
    if (!date)
        return "??.??.??";
    char buffer[16];
    // year % 100 keeps two digits, and the formatted text fits easily in the 16 bytes.
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%02d", date->day, date->month, date->year % 100);
    // The names are indexed by weekday, 0 being Sunday.
    return names[weekday(day)] + " " + buffer;
}

} // namespace

const WeekdayNames& germanLongDayNames()
{
    static const WeekdayNames names = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                       "Donnerstag", "Freitag", "Samstag"};
    return names;
}

double tipDate(double shownDate, bool saturday, bool thursday)
{
    // Example: a Saturday draw plus 5 gives the Thursday after it, a Thursday draw plus 2 the
    // Saturday after it.
    if (saturday && thursday)
        return shownDate + (weekday(shownDate) == 4 ? 2 : 5);
    return shownDate + 7;
}

std::string tipText(const TipSheet& sheet, const TipTextSetup& setup)
{
    std::string banner = "Korvanes Lotto";
    if (!setup.productPage.empty())
        banner += " " + setup.productPage;
    std::string text = banner + " " + setup.tipFor + " " + longDate(setup.tipDate, setup.longDayNames) + "\r\n";
    text += std::string(46, '~') + "\r\n";
    text += "\r\n";

    for (int r = 0; r < kTipRows; ++r) {
        const TipRow& row = sheet[r];
        // Only the first field decides whether a row is listed, so a listed row with a later empty
        // field throws below.
        if (row[0].empty())
            continue;
        char label[8];
        // "%2d" pads single-digit row numbers, so " 1. " and "12. " line up.
        std::snprintf(label, sizeof label, "%2d. ", r + 1);
        std::string line = label + setup.tipWord + ": ";
        for (int k = 0; k < kRowFields; ++k) {
            const auto value = parseInt(row[k]);
            if (!value)
                throw FormatError(
                    messageText(Msg::TipTextNotInteger, {quoteInput(row[k]), std::to_string(r + 1)}));
            char number[16];
            // Fields are not range-checked here, so a number of three or more digits widens its
            // column and shifts the ones after it.
            std::snprintf(number, sizeof number, "%2d", *value);
            if (k > 0)
                line += "   ";
            line += number;
        }
        text += line + "\r\n";
    }
    return text;
}

void writeTipText(const std::string& path, const std::string& text)
{
    writeFileReplacing(path, text);
}

} // namespace primitiva
