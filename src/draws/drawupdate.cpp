#include "draws/drawupdate.h"

#include "common/error.h"
#include "common/text.h"
#include "draws/dates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

namespace primitiva {

namespace {

// The last day from which a draw-day step still lands inside the calendar's range:
// 24 December 9999.
constexpr int kLastStartDay = 2958458;

CivilDate checkedDate(int day)
{
    const auto date = civilDate(day);
    if (!date)
        throw FormatError("day number " + std::to_string(day) + " is no date between the years 1 and 9999");
    return *date;
}

std::string compactDate(int day)
{
    const auto date = checkedDate(day);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.year, date.month, date.day);
    return buffer;
}

// A draw-day step from any calendar day, the start included, stays inside the range the
// date functions accept, and no draw took place before the first one.
int startDay(double date)
{
    if (!std::isfinite(date))
        throw FormatError("the start date of the draw update is not a date");
    return static_cast<int>(std::clamp(std::floor(date), kFirstDrawDay, double(kLastStartDay)));
}

// A stored date the update may start from; damaged records (no date, or no calendar day)
// are passed over.
bool usableDate(double date)
{
    return date > 0 && civilDate(date).has_value();
}

std::optional<int> numberIn(std::string_view field, int low, int high)
{
    const auto value = parseInt(trim(field));
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

void report(const std::function<void(const std::string&)>& sink, const std::string& text)
{
    if (sink)
        sink(text);
}

// The loop shared by the update and the rebuild; `store` keeps each answer's records.
UpdateResult fetchDraws(double start, int today, const DrawFetch& fetch, const UpdateCallbacks& callbacks,
                        const std::function<void(const DrawSnapshot&)>& store)
{
    UpdateResult result;
    const auto plan = drawUpdatePlan(start, today);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const int date = plan[i];
        if (callbacks.stopRequested && callbacks.stopRequested()) {
            result.stopped = true;
            result.pickerDate = date;
            return result;
        }
        report(callbacks.status, loadingText(date));
        const DrawReply reply = fetch(DrawRequest{date, drawRequestPath(date)});
        ++result.requests;
        report(callbacks.status, receivedText(reply.body.size()));
        report(callbacks.note, std::string(kNoWarrantyText));

        if (reply.statusCode == 200) {
            const auto answer = parseAnswer(reply.body);
            if (!answer.complete)
                ++result.incompleteAnswers;
            DrawSnapshot records;
            for (const auto& draw : answer.draws)
                records.push_back(answerRecord(draw, date));
            if (!records.empty()) {
                // Stored before shown, so that the window never shows a draw the file lacks.
                store(records);
                result.appended += static_cast<int>(records.size());
                if (callbacks.drawReceived)
                    for (const auto& record : records)
                        callbacks.drawReceived(record);
            }
        } else if (reply.statusCode == 500) {
            report(callbacks.status, notYetText(date));
        } else {
            // Statuses below 200 are no success either; they are reported like the others.
            report(callbacks.status, failedText(reply.statusCode, reply.statusText));
        }
    }
    result.pickerDate = nextDrawDay(plan.empty() ? startDay(start) : plan.back());
    return result;
}

} // namespace

int nextDrawDay(int day)
{
    checkedDate(day);
    const int from = weekday(day);
    // A Thursday or a Saturday comes within the next six days, whatever the weekday of `day`.
    int next = day + 1;
    for (int w = (from + 1) % 7; !(w == 4 || w == 6 || (w == 1 && next >= kFirstMondayDrawDay));
         w = (w + 1) % 7)
        ++next;
    checkedDate(next);
    return next;
}

std::vector<int> drawUpdatePlan(double startDate, int today)
{
    const int start = startDay(startDate);
    std::vector<int> dates;
    if (start >= std::min(today, kLastStartDay))
        return dates;
    for (int day = nextDrawDay(start); day <= today; day = nextDrawDay(day)) {
        dates.push_back(day);
        if (day >= kLastStartDay)
            break;
    }
    return dates;
}

std::string drawRequestPath(int date)
{
    return "zahlen/lotto_neu.asp?Programm=Primitiva&Datum=" + compactDate(date);
}

std::string loadingText(int date)
{
    return "Loading .. " + compactDate(date);
}

std::string receivedText(std::size_t bytes)
{
    return "Received " + std::to_string(bytes) + " bytes";
}

std::string notYetText(int date)
{
    checkedDate(date);
    return displayDate(date) + " noch nicht da!";
}

std::string failedText(int statusCode, std::string_view reason)
{
    // The reason comes from the server: a line break in it must not split the status line.
    std::string text(reason);
    for (auto& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    return "Failed : " + std::to_string(statusCode) + " " + text;
}

std::optional<AnswerDraw> parseAnswerLine(std::string_view line)
{
    std::size_t commas[8];
    std::size_t from = 0;
    for (auto& comma : commas) {
        comma = line.find(',', from);
        if (comma == std::string_view::npos)
            return std::nullopt;
        from = comma + 1;
    }
    const auto field = [&](int k) { return line.substr(commas[k - 1] + 1, commas[k] - commas[k - 1] - 1); };

    AnswerDraw draw;
    std::set<int> seen;
    for (int k = 1; k <= 7; ++k) {
        const auto value = numberIn(field(k), 1, 49);
        if (!value || !seen.insert(*value).second)
            return std::nullopt; // not a draw number, or one drawn twice
        if (k <= 6)
            draw.numbers[static_cast<std::size_t>(k - 1)] = *value;
        else
            draw.complementario = *value;
    }

    // A reintegro that cannot be one is stored as 0, as a missing one: the draw's numbers are
    // still good, and an impossible value must not reach the draw file.
    const auto semicolon = line.find(';', commas[7] + 1);
    if (semicolon != std::string_view::npos)
        if (const auto value = numberIn(line.substr(commas[7] + 1, semicolon - commas[7] - 1), 0, 9))
            draw.reintegro = *value;
    return draw;
}

AnswerDraws parseAnswer(std::string_view body)
{
    AnswerDraws result;
    for (const auto& line : splitLines(stripUtf8Bom(body))) {
        if (trim(line).empty())
            continue;
        const auto draw = parseAnswerLine(line);
        if (!draw) {
            result.complete = false;
            break;
        }
        result.draws.push_back(*draw);
    }
    return result;
}

DrawRecord answerRecord(const AnswerDraw& draw, int date)
{
    DrawRecord record;
    record.date = date;
    for (std::size_t i = 0; i < 6; ++i)
        record.numbers[i] = static_cast<std::uint8_t>(draw.numbers[i]);
    record.complementario = static_cast<std::uint8_t>(draw.complementario);
    record.reintegro = static_cast<std::uint8_t>(draw.reintegro);
    return record;
}

namespace {

// The update; `stored` counts the records stored so far, also when an error ends it.
UpdateResult updateDrawFile(const DrawFile& file, double pickerDate, int today, const DrawFetch& fetch,
                            const UpdateCallbacks& callbacks, int& stored)
{
    const bool exists = file.exists();
    double start = pickerDate;
    if (exists) {
        const auto records = file.read();
        if (!records.empty() && usableDate(records.back().date))
            start = records.back().date;
        // A file out of order must not make the update fetch draws it already holds and
        // append them behind later ones.
        for (const auto& record : records)
            if (usableDate(record.date) && record.date > start)
                start = record.date;
    }
    startDay(start); // a start that is no date fails before the file is created
    if (!exists)
        file.append({firstDrawRecord()});
    return fetchDraws(start, today, fetch, callbacks, [&](const DrawSnapshot& records) {
        file.append(records);
        stored += static_cast<int>(records.size());
    });
}

} // namespace

UpdateResult runDrawUpdate(const DrawFile& file, double pickerDate, int today, const DrawFetch& fetch,
                           const UpdateCallbacks& callbacks)
{
    int stored = 0;
    return updateDrawFile(file, pickerDate, today, fetch, callbacks, stored);
}

std::string rebuildBackupPath(const std::string& drawFilePath)
{
    return drawFilePath + ".bak";
}

UpdateResult rebuildDrawFile(const DrawFile& file, double startDate, int today, const DrawFetch& fetch,
                             const UpdateCallbacks& callbacks)
{
    startDay(startDate); // a start that is no date fails before the draw file is moved
    const std::string backup = rebuildBackupPath(file.path());
    const bool backedUp = file.exists();
    if (backedUp) {
        std::error_code ec;
        std::filesystem::rename(file.path(), backup, ec);
        if (ec)
            throw IoError("Cannot move \"" + file.path() + "\" to \"" + backup + "\": " + ec.message());
    }

    int stored = 0;
    try {
        return updateDrawFile(file, startDate, today, fetch, callbacks, stored);
    } catch (const std::exception& e) {
        // Draws already stored are worth more than the old history, which the backup keeps.
        if (stored > 0)
            throw;
        std::error_code ec;
        if (backedUp)
            std::filesystem::rename(backup, file.path(), ec);
        else
            std::filesystem::remove(file.path(), ec);
        if (ec && backedUp)
            throw IoError(std::string(e.what()) + "\nThe former draw file could not be put back (" +
                          ec.message() + "); it is kept as \"" + backup + "\".");
        throw;
    }
}

} // namespace primitiva
