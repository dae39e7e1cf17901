/*
 * Checks a hand-entered draw and merges it into the draw file, and removes the shown draw.
 * saveManualEntry runs storableEntry (form checks through enteredRecord, then newDrawProblem),
 * reads the file, picks the reference draw with findReferenceDraw, and lets planManualEntry choose
 * between appending the entry and rewriting the whole file with the entry placed in date order.
 * entryValues fills the form from a stored record. deleteShownDraw rewrites the file without the
 * undamaged records at the shown date.
 */
#include "draws/manualentry.h"

#include "common/error.h"
#include "common/text.h"
#include "common/dates.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

namespace primitiva {

namespace {

// Gives the value back unchanged when it lies in low..high inclusive; otherwise throws FormatError
// naming the field, the range and the value.
int checkedValue(int value, int low, int high, const std::string& name)
{
    if (value < low || value > high)
        throw FormatError(messageText(
            Msg::ValueOutOfRange, {name, std::to_string(low), std::to_string(high), std::to_string(value)}));
    return value;
}

} // namespace

ReferenceDraw findReferenceDraw(const DrawSnapshot& records, double pickerDate)
{
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Damaged records are neither matched nor used as the fallback.
        if (isDamagedRecord(records[i]))
            continue;
        // The match is exact, time of day included, so a record at 44751.5 does not match a picker
        // date of 44751.
        if (records[i].date == pickerDate)
            return {static_cast<int>(i), records[i]};
        last = i;
    }
    if (!last)
        throw IoError(messageText(Msg::DrawFileHoldsNoDraw));
    // The fallback is the last undamaged record in file order, which need not be the latest date.
    return {static_cast<int>(*last), records[*last]};
}

ManualEntryValues entryValues(const DrawRecord& record)
{
    ManualEntryValues values;
    values.date = record.date;
    for (std::size_t i = 0; i < 6; ++i)
        values.numbers[i] = record.numbers[i];
    values.complementario = record.complementario;
    values.reintegro = record.reintegro;
    for (std::size_t i = 0; i < values.extraDigits.size(); ++i)
        values.extraDigits[i] = std::to_string(record.extra[i]);
    return values;
}

DrawRecord enteredRecord(const ManualEntryValues& values)
{
    // Checked before flooring, so a date with no calendar day fails here and not in
    // newDrawProblem.
    if (!civilDate(values.date))
        throw FormatError(messageText(Msg::DrawDateInvalid));
    DrawRecord record;
    record.date = std::floor(values.date);
    std::array<int, 6> numbers{};
    for (std::size_t i = 0; i < 6; ++i)
        numbers[i] =
            checkedValue(values.numbers[i], 1, 49, messageText(Msg::NumberN, {std::to_string(i + 1)}));
    // Entered numbers are stored ascending (34 3 15 … becomes 3 15 34 …), unlike answerRecord,
    // which keeps the received order.
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t i = 0; i < 6; ++i)
        record.numbers[i] = static_cast<std::uint8_t>(numbers[i]);
    record.complementario = static_cast<std::uint8_t>(
        checkedValue(values.complementario, 1, 49, messageText(Msg::TheComplementario)));
    record.reintegro =
        static_cast<std::uint8_t>(checkedValue(values.reintegro, 0, 9, messageText(Msg::TheReintegro)));
    for (std::size_t i = 0; i < values.extraDigits.size(); ++i) {
        const auto value = parseInt(trim(values.extraDigits[i]));
        if (!value)
            throw FormatError(messageText(Msg::NotAnInteger, {quoteInput(values.extraDigits[i])}));
        // The field is one byte; a larger value would be stored cut off.
        record.extra[i] =
            static_cast<std::uint8_t>(checkedValue(*value, 0, 255, messageText(Msg::AnExtraDigit)));
    }
    return record;
}

ManualEntryChange planManualEntry(const DrawSnapshot& records, const ReferenceDraw& reference,
                                  const DrawRecord& entered)
{
    const bool referenceIsLast = reference.index + 1 == static_cast<int>(records.size());
    // Appending keeps date order only when the entry lies after the last record. Example:
    // reference 44750.6 rounds to 44751, so an entry on 44751 is not after it and goes through the
    // merge below.
    if (!(entered.date <= std::nearbyint(reference.record.date)) && referenceIsLast)
        return {true, {entered}};

    DrawSnapshot result;
    result.reserve(records.size() + 1);
    bool written = false;
    for (const auto& record : records) {
        // The entry goes before the first record on or after its date; this relies on the file
        // already being in date order.
        if (!written && record.date >= entered.date) {
            result.push_back(entered);
            written = true;
        }
        // A record on exactly the entry's date is replaced by it; one at the same day with a time
        // of day is kept.
        if (record.date != entered.date)
            result.push_back(record);
    }
    // No record lies on or after the new date (the reference date may round up to the next
    // day): the entry belongs at the end rather than being lost.
    if (!written)
        result.push_back(entered);
    return {false, std::move(result)};
}

DrawRecord storableEntry(const ManualEntryValues& values, int today)
{
    const DrawRecord entered = enteredRecord(values);
    if (const std::string problem = newDrawProblem(entered, today); !problem.empty())
        throw FormatError(messageText(Msg::DrawNotStorable, {problem}));
    return entered;
}

double saveManualEntry(const DrawFile& file, double pickerDate, const ManualEntryValues& values, int today)
{
    const DrawRecord entered = storableEntry(values, today);
    const auto records = file.readContents().all();
    const auto reference = findReferenceDraw(records, pickerDate);
    const auto change = planManualEntry(records, reference, entered);
    if (change.append)
        file.append(change.records);
    else
        file.rewrite(change.records, file.path() + "~");
    // The caller gets the reference draw's date, not the entry's.
    return reference.record.date;
}

std::string deletionTempPath(const std::string& drawFilePath)
{
    return (std::filesystem::path(drawFilePath).parent_path() / "Zahlen.da~").string();
}

int deleteShownDraw(const DrawFile& file, double shownDate)
{
    auto records = file.readContents().all();
    const auto removed = std::erase_if(records, [&](const DrawRecord& record) {
        return !isDamagedRecord(record) && record.date == shownDate;
    });
    // The file is rewritten only when something was removed, so a date with no match leaves it
    // untouched.
    if (removed > 0)
        file.rewrite(records, deletionTempPath(file.path()));
    return static_cast<int>(removed);
}

} // namespace primitiva
