/*
 * Checks tip rows against a draw and tallies a whole sheet. Both checkRow overloads turn their
 * input into six optionals and hand them to the shared check, which marks positions, counts hits
 * and sets the complementario and reintegro flags. reintegroHit reads the slip number's seventh
 * UTF-8 character. checkSheet sorts each readable row, writes it back through validateTipField,
 * then checks it through the text overload. checkReportLines only formats a finished SheetCheck.
 */
#include "tips/hitcheck.h"

#include "common/text.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace primitiva {

namespace {

// The outer loop runs over the drawn numbers and the inner one over positions. Example: row 3 5 12
// 20 33 41 with 5 and 12 drawn and complementario 41 gives hits 2, marks 1 at positions 2 and 3,
// and mark 2 at position 6.
RowCheck check(const std::array<std::optional<int>, 6>& values, const DrawValues& drawn,
               std::string_view slipNumber)
{
    RowCheck result;
    // The check converts each text as it compares it, so a bad text stops it in the very
    // first round over the drawn numbers: only the earlier positions have been compared,
    // and only with the first drawn number.
    for (int i = 1; i <= 6; ++i) {
        for (int k = 1; k <= 6; ++k) {
            const auto& value = values[k - 1];
            // Returning here leaves hits and marks as gathered so far, with both flags false.
            // Example: fields "4", "" against a first drawn 4 give hits 1.
            if (!value) {
                result.complete = false;
                return result;
            }
            if (*value == drawn[i]) {
                result.marks[k] = 1;
                ++result.hits;
            }
        }
    }
    for (int k = 1; k <= 6; ++k) {
        // Every value is engaged here, because the first loop passed all six positions without
        // returning.
        if (*values[k - 1] == drawn[7]) {
            result.marks[k] = 2;
            result.complementarioHit = true;
        }
    }
    result.reintegroHit = reintegroHit(slipNumber, drawn[8]);
    return result;
}

} // namespace

// parseInt applies no range check here, so a text such as "50" is compared as it stands.
RowCheck checkRow(const TipRow& texts, const DrawValues& drawn, std::string_view slipNumber)
{
    std::array<std::optional<int>, 6> values;
    for (int k = 0; k < 6; ++k)
        values[k] = parseInt(texts[k]);
    return check(values, drawn, slipNumber);
}

RowCheck checkRow(const std::array<int, 6>& values, const DrawValues& drawn, std::string_view slipNumber)
{
    std::array<std::optional<int>, 6> optionals;
    // Every optional comes out engaged, so this overload's check never ends early.
    std::copy(values.begin(), values.end(), optionals.begin());
    return check(optionals, drawn, slipNumber);
}

bool reintegroHit(std::string_view slipNumber, int reintegro)
{
    // UTF-8 continuation bytes are skipped, so only the lead byte of each character is counted. A
    // multi-byte seventh character has a lead byte of 0xC0 or more and is never a digit. Example:
    // "1234567" compares '7' with the reintegro.
    int characters = 0;
    for (const char byte : slipNumber) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c & 0xC0) == 0x80) // continuation byte of a UTF-8 sequence
            continue;
        if (++characters == 7)
            return c >= '0' && c <= '9' && c - '0' == reintegro;
    }
    return false;
}

std::string hitLabel(int hits, bool complementarioHit, bool reintegroHit)
{
    std::string label = std::to_string(hits);
    if (complementarioHit)
        label += " + Z";
    if (reintegroHit)
        label += " + S";
    return label;
}

SheetCheck checkSheet(TipSheet& sheet, const DrawValues& drawn, std::string_view slipNumber, bool enabled,
                      const RowCheck& before)
{
    SheetCheck result;
    // A disabled check, and every row that cannot be read, leave `last` as the caller's state
    // passed in `before`.
    result.last = before;
    if (!enabled)
        return result;
    result.ran = true;

    for (int r = 0; r < kTipRows; ++r) {
        TipRow& row = sheet[r];
        SheetRowCheck& out = result.rows[r];

        std::array<int, 6> values{};
        bool readable = true;
        // The loop stops at the first field that holds no integer, and the whole row is then
        // skipped.
        for (int k = 0; k < 6 && readable; ++k) {
            const auto value = parseInt(row[k]);
            readable = value.has_value();
            if (readable)
                values[k] = *value;
        }
        if (!readable) {
            // The last two rows reset these fields on failure as well; they stay visible to
            // whoever reads the fields after the check.
            if (r >= 10) {
                result.last.hits = 0;
                result.last.complementarioHit = false;
            }
            continue;
        }

        out.checked = true;
        // The sum is accumulated in long long, so six large ints cannot overflow. Values and sum
        // are taken before validation, so a value outside 1..49 stays in them even though its
        // field is emptied.
        out.sum = std::accumulate(values.begin(), values.end(), 0LL);
        std::sort(values.begin(), values.end());
        out.values = values;
        // Writing a field runs its validation, which empties a value outside 1..49; the
        // row is then checked on what the fields hold.
        for (int k = 0; k < 6; ++k)
            row[k] = validateTipField(std::to_string(values[k]));

        // Example: "41,0,5,12,20,33" sorts with 0 first. That field is written back as "", so this
        // check ends at once with no hits and label "0".
        const RowCheck hits = checkRow(row, drawn, slipNumber);
        result.last = hits;
        // Marks 1 to 6 of the row check go to elements 0 to 5 of the row's marks.
        std::copy(hits.marks.begin() + 1, hits.marks.begin() + 7, out.marks.begin());
        out.hits = hits.hits;
        out.complementarioHit = hits.complementarioHit;
        out.reintegroHit = hits.reintegroHit;
        out.label = hitLabel(hits.hits, hits.complementarioHit, hits.reintegroHit);
        if (hits.hits >= 0 && hits.hits <= 6) {
            HitPair& pair = result.hitCounts[hits.hits];
            // The row counts under b when the complementario was hit, under a otherwise.
            ++(hits.complementarioHit ? pair.b : pair.a);
        }
        result.maximum = std::max(result.maximum, hits.hits);
    }
    return result;
}

// Unchecked rows print only "-". The statistik line always lists all seven pairs, for hit counts 0
// to 6.
std::vector<std::string> checkReportLines(const SheetCheck& check)
{
    std::vector<std::string> lines;
    for (int r = 0; r < kTipRows; ++r) {
        const SheetRowCheck& row = check.rows[r];
        std::string line = std::to_string(r + 1) + ":";
        if (!row.checked) {
            lines.push_back(line + " -");
            continue;
        }
        for (const int value : row.values)
            line += " " + std::to_string(value);
        line += " | " + std::to_string(row.sum) + " | " + row.label + " |";
        for (const int mark : row.marks)
            line += " " + std::to_string(mark);
        lines.push_back(std::move(line));
    }
    std::string statistik = "statistik";
    for (const HitPair& pair : check.hitCounts)
        statistik += " " + std::to_string(pair.a) + "/" + std::to_string(pair.b);
    lines.push_back(std::move(statistik));
    lines.push_back("max " + std::to_string(check.maximum));
    return lines;
}

} // namespace primitiva
