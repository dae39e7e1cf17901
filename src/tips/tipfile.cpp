/*
 * Converts tip sheets to and from the comma-separated tip-file text, reads and writes such files,
 * and proposes the save file's name. Writing builds the complete text first, so a field that
 * tipFileText rejects throws before the file is touched. Reading splits the bytes into lines, each
 * line into fields with splitTipLine, and runs every field through validateTipField.
 */
#include "tips/tipfile.h"

#include "common/error.h"
#include "common/text.h"
#include "common/textfile.h"
#include "common/dates.h"
#include "common/messages.h"
#include "common/messagetext.h"

namespace primitiva {

std::string tipFileText(const TipSheet& sheet)
{
    std::string text;
    for (int r = 0; r < kTipRows; ++r) {
        for (int k = 0; k < kRowFields; ++k) {
            const std::string& field = sheet[r][k];
            // A comma or line break would shift fields or rows when read back. The error gives the
            // row and the field counted from 1.
            if (field.find_first_of(",\r\n") != std::string::npos)
                throw FormatError(
                    messageText(Msg::TipFileFieldInvalid,
                                {std::to_string(r + 1), std::to_string(k + 1), quoteInput(field)}));
            if (k > 0)
                text += ',';
            text += field;
        }
        text += "\r\n";
    }
    return text;
}

void writeTipFile(const std::string& path, const TipSheet& sheet)
{
    writeFileReplacing(path, tipFileText(sheet));
}

TipRow splitTipLine(std::string_view line)
{
    TipRow row;
    // A missing comma leaves the field empty without using up any text. Example: "1,2" gives "1",
    // four empty fields, then "2".
    for (int k = 0; k < kRowFields - 1; ++k) {
        const auto comma = line.find(',');
        if (comma == std::string_view::npos)
            continue; // no comma left: this field stays empty, the rest waits for field 6
        row[k] = line.substr(0, comma);
        line.remove_prefix(comma + 1);
    }
    // When there is no ":", find returns npos and substr keeps the whole rest.
    row[kRowFields - 1] = line.substr(0, line.find(':'));
    return row;
}

TipSheet parseTipFile(std::string_view bytes)
{
    const auto lines = splitLines(stripUtf8Bom(bytes));
    TipSheet sheet;
    // Rows beyond the file's last line stay empty, and lines after the twelfth are not read.
    for (std::size_t r = 0; r < sheet.size() && r < lines.size(); ++r) {
        sheet[r] = splitTipLine(lines[r]);
        for (auto& field : sheet[r])
            field = validateTipField(field);
    }
    return sheet;
}

TipSheet readTipFile(const std::string& path)
{
    return parseTipFile(readFileBytes(path, kMaxTipFileBytes, Msg::TipFileKind));
}

std::string proposedTipFileName(double endDate, double today)
{
    double day = today;
    // Sunday plus 4 and Saturday plus 5 both land on a Thursday, and Thursday plus 2 on a
    // Saturday.
    switch (weekday(endDate)) {
    case 0: // Sunday
        day = endDate + 4;
        break;
    case 4: // Thursday
        day = endDate + 2;
        break;
    case 6: // Saturday
        day = endDate + 5;
        break;
    default:
        break;
    }
    const auto date = civilDate(day);
    if (!date)
        throw FormatError("No calendar date for the proposed file name");
    std::string name = isoDate(day);
    // Removing the dashes turns the ISO date into the "yyyymmdd" part of the name.
    std::erase(name, '-');
    return name + ".kzt";
}

} // namespace primitiva
