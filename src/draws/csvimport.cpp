/*
 * Turns the text of a results CSV into draw records and merges them into the draw file.
 * parseResultsCsv splits each line into its leading fields and skips a first-line header. It
 * checks every field and then the whole draw with newDrawProblem, and it stops at the first bad
 * line with a FormatError naming that line. mergeDraws places the new days among the stored
 * records in date order. importResults writes the merged records back in one rewrite only when a
 * draw was added.
 */
#include "draws/csvimport.h"

#include "common/error.h"
#include "common/text.h"
#include "common/textfile.h"
#include "common/dates.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace primitiva {

namespace {

// Trims, removes one pair of enclosing quotes, then trims again: ` "12" ` becomes `12`. A lone `"`
// stays as it is, because the size must be at least 2.
std::string cleanField(const std::string& field)
{
    std::string text = trim(field);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = trim(std::string_view(text).substr(1, text.size() - 2));
    return text;
}

// The first nine fields of a line (date, six numbers, complementario, reintegro); further
// columns are ignored and never split, however many there are.
std::vector<std::string> leadingFields(std::string_view line, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() < 9) {
        // When no separator follows, npos as the length takes the rest of the line. A line with
        // three fields therefore yields three entries, and the size checks below reject it.
        const auto at = line.find(separator, start);
        fields.push_back(
            cleanField(std::string(line.substr(start, at == std::string_view::npos ? at : at - start))));
        if (at == std::string_view::npos)
            break;
        start = at + 1;
    }
    return fields;
}

std::optional<int> parseCsvDate(const std::string& text)
{
    if (auto day = parseIsoDate(text))
        return day;
    return parseDmyDate(text);
}

[[noreturn]] void lineError(std::size_t line, const std::string& what)
{
    throw FormatError(messageText(Msg::LineN, {std::to_string(line), what}));
}

int numberField(const std::vector<std::string>& fields, std::size_t index, std::size_t line, std::size_t name,
                int low, int high)
{
    const auto value = parseInt(fields[index]);
    if (!value || *value < low || *value > high)
        lineError(line, messageText(Msg::CsvFieldNotNumber, {messageText(name), quoteInput(fields[index]),
                                                             std::to_string(low), std::to_string(high)}));
    return *value;
}

} // namespace

bool isHeaderLine(const std::vector<std::string>& fields)
{
    for (const auto& field : fields)
        if (parseCsvDate(field) || parseInt(field))
            return false;
    return true;
}

std::vector<DrawRecord> parseResultsCsv(std::string_view content, int today)
{
    std::vector<DrawRecord> draws;
    std::map<int, std::size_t> lineOfDay;
    bool firstLine = true;
    std::size_t lineNo = 0;
    forEachLine(stripUtf8Bom(content), [&](std::string_view line) {
        ++lineNo;
        if (trim(line).empty())
            return;
        // The separator is chosen line by line: any ';' in the line makes it ';', otherwise ','.
        const char separator = line.find(';') != std::string_view::npos ? ';' : ',';
        const auto fields = leadingFields(line, separator);
        // Only the first non-blank line may be a header. A text line further down fails as a bad
        // date.
        if (firstLine) {
            firstLine = false;
            if (isHeaderLine(fields))
                return;
        }
        const auto day = parseCsvDate(fields[0]);
        if (!day)
            lineError(lineNo, messageText(Msg::CsvDateInvalid, {quoteInput(fields[0])}));
        // fields[0] always exists, because leadingFields pushes at least one field. The date is
        // checked first, so a short line with a bad date reports the date.
        if (fields.size() < 8)
            lineError(lineNo, messageText(Msg::CsvExpectedFields));

        DrawRecord record;
        record.date = *day;
        std::set<int> seen;
        for (std::size_t k = 0; k < 6; ++k) {
            const int n = numberField(fields, k + 1, lineNo, Msg::WordNumber, 1, 49);
            // A repeat among the six is caught here with its line, e.g. 5,12,5 fails at the third
            // number.
            if (!seen.insert(n).second)
                lineError(lineNo, messageText(Msg::NumberTwice, {std::to_string(n)}));
            record.numbers[k] = static_cast<std::uint8_t>(n);
        }
        const int c = numberField(fields, 7, lineNo, Msg::WordComplementario, 1, 49);
        if (seen.count(c))
            lineError(lineNo, messageText(Msg::ComplementarioAmongSix, {std::to_string(c)}));
        record.complementario = static_cast<std::uint8_t>(c);
        // A missing or empty ninth field is accepted and marks the reintegro unpublished. Any
        // other value must be 0..9.
        if (fields.size() > 8 && !fields[8].empty())
            record.reintegro =
                static_cast<std::uint8_t>(numberField(fields, 8, lineNo, Msg::WordReintegro, 0, 9));
        else
            record.markReintegroUnpublished();
        if (const std::string problem = newDrawProblem(record, today); !problem.empty())
            lineError(lineNo, problem);

        const auto [where, inserted] = lineOfDay.emplace(*day, lineNo);
        if (!inserted)
            lineError(lineNo, messageText(Msg::CsvDateTwice, {isoDate(*day), std::to_string(where->second)}));
        draws.push_back(record);
    });
    return draws;
}

std::string readResultsFile(const std::string& path)
{
    return readFileBytes(path, kMaxResultsFileBytes, Msg::ResultsFileKind);
}

MergeResult mergeDraws(const DrawSnapshot& existing, const std::vector<DrawRecord>& incoming)
{
    MergeResult result;
    // Days are compared after floor, so two dates that differ only in a fraction of a day count as
    // the same day.
    std::set<double> existingDays;
    for (const auto& record : existing)
        existingDays.insert(std::floor(record.date));

    std::vector<DrawRecord> fresh;
    for (const auto& draw : incoming) {
        if (existingDays.count(std::floor(draw.date)))
            ++result.kept;
        else
            fresh.push_back(draw);
    }
    result.added = static_cast<int>(fresh.size());
    std::stable_sort(fresh.begin(), fresh.end(),
                     [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; });

    // Each new draw goes in before the first stored record that is later than it; the
    // stored records keep their order.
    result.records.reserve(existing.size() + fresh.size());
    std::size_t next = 0;
    for (const auto& record : existing) {
        // Strict < places a new draw after stored records of equal date. Stored 10 and 20 with
        // fresh 15 give 10, 15, 20.
        while (next < fresh.size() && fresh[next].date < record.date)
            result.records.push_back(fresh[next++]);
        result.records.push_back(record);
    }
    while (next < fresh.size())
        result.records.push_back(fresh[next++]);
    return result;
}

MergeResult importResults(const DrawFile& file, std::string_view csv, int today)
{
    const std::vector<DrawRecord> incoming = parseResultsCsv(csv, today);
    // A file without a single draw (empty, blank lines, a header alone) is no results file:
    // it must not leave an empty draw file that later updates would take for a current one.
    if (incoming.empty())
        throw FormatError(messageText(Msg::ResultsFileNoDraw));
    // A missing file is read as empty contents. Every incoming draw then counts as added, and the
    // rewrite creates the file.
    const bool exists = file.exists();
    const DrawFileContents contents = exists ? file.readContents() : DrawFileContents{};
    MergeResult merged = mergeDraws(contents.records, incoming);
    // When every incoming day is already stored, nothing is written and the result only counts the
    // kept draws.
    if (merged.added > 0 || !exists) {
        // Damaged records stay in the file, behind the draws, for whoever can mend them.
        DrawSnapshot records = merged.records;
        records.insert(records.end(), contents.damagedRecords.begin(), contents.damagedRecords.end());
        file.rewrite(records);
    }
    return merged;
}

} // namespace primitiva
