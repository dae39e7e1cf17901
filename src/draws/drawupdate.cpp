#include "draws/drawupdate.h"

#include "common/error.h"
#include "common/text.h"
#include "common/dates.h"
#include "common/messages.h"
#include "common/messagetext.h"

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

// The loop shared by the update and the rebuild. `storedDays` holds the days already in the
// file being written; `store` keeps each answer's record.
UpdateResult fetchDraws(double start, int today, const DrawFetch& fetch, const UpdateCallbacks& callbacks,
                        std::set<int>& storedDays, const std::function<void(const DrawRecord&)>& store)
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
            ++result.answered;
            const auto answer = parseAnswer(reply.body);
            if (!answer.complete)
                ++result.incompleteAnswers;
            // One record per date: the first draw line of the answer; a date stored already
            // keeps its record.
            int ignored = static_cast<int>(answer.draws.size());
            if (!answer.draws.empty() && !storedDays.count(date)) {
                const DrawRecord record = answerRecord(answer.draws.front(), date);
                if (const std::string problem = newDrawProblem(record, today); !problem.empty())
                    throw FormatError(messageText(Msg::AnswerNotStorable, {isoDate(date), problem}));
                // Stored before shown, so that the window never shows a draw the file lacks.
                store(record);
                storedDays.insert(date);
                ++result.appended;
                --ignored;
                if (callbacks.drawReceived)
                    callbacks.drawReceived(record);
            }
            if (ignored > 0 && callbacks.linesIgnored)
                callbacks.linesIgnored(date, ignored);
        } else if (reply.statusCode == 500) {
            ++result.answered;
            report(callbacks.status, notYetText(date));
        } else {
            // Statuses below 200 are no success either; they are reported like the others.
            report(callbacks.status, failedText(reply.statusCode, reply.statusText));
        }
    }
    result.pickerDate = nextDrawDay(plan.empty() ? startDay(start) : plan.back());
    return result;
}

std::set<int> daysOf(const DrawSnapshot& records)
{
    std::set<int> days;
    for (const auto& record : records)
        days.insert(static_cast<int>(std::floor(record.date)));
    return days;
}

// Where an update of these records starts: after the latest usable record, or after
// pickerDate when there is none.
double updateStart(const DrawSnapshot& records, double pickerDate)
{
    double start = pickerDate;
    bool any = false;
    // A file out of order must not make the update fetch draws it already holds and append
    // them behind later ones.
    for (const auto& record : records)
        if (usableDate(record.date) && (!any || record.date > start)) {
            start = record.date;
            any = true;
        }
    return start;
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

std::string compactDate(int day)
{
    const auto date = checkedDate(day);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.year, date.month, date.day);
    return buffer;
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

UpdateResult runDrawUpdate(const DrawFile& file, double pickerDate, int today, const DrawFetch& fetch,
                           const UpdateCallbacks& callbacks)
{
    const bool exists = file.exists();
    const DrawSnapshot records = exists ? file.read() : DrawSnapshot{};
    const double start = updateStart(records, pickerDate);
    startDay(start); // a start that is no date fails before the file is created
    if (!exists)
        file.append({firstDrawRecord()});
    std::set<int> storedDays = daysOf(exists ? records : DrawSnapshot{firstDrawRecord()});
    return fetchDraws(start, today, fetch, callbacks, storedDays,
                      [&](const DrawRecord& record) { file.append({record}); });
}

std::string rebuildFilesText(const RebuildFiles& files)
{
    std::string text = files.drawFileReplaced ? messageText(Msg::DrawFileRebuilt) : messageText(Msg::HistoryUnchanged);
    if (files.keepsPrizes)
        text += "\n" + messageText(files.prizeFileChanged ? Msg::PrizeTablesKept : Msg::PrizeFileUnchanged);
    return text;
}

std::string rebuildBeside(const DrawFile& file, const std::string& backupPath,
                          const std::function<int(const DrawFile& fresh)>& fill, RebuildFiles& files,
                          const std::function<void()>& beforeReplace)
{
    const DrawFile fresh(file.path() + ".new");
    try {
        fresh.rewrite({firstDrawRecord()}, fresh.path() + "~");
        if (fill(fresh) > 0) {
            if (beforeReplace)
                beforeReplace();
            return file.replaceKeepingBackup(fresh.path(), backupPath);
        }
    } catch (const ReplacedUnsynced&) {
        files.drawFileReplaced = true; // the new file is the draw file now: nothing to remove
        throw;
    } catch (...) {
        std::remove(fresh.path().c_str());
        throw;
    }
    std::remove(fresh.path().c_str()); // nothing stored: the draw file stays as it was
    return {};
}

UpdateResult rebuildDrawFile(const DrawFile& file, double startDate, int today, const DrawFetch& fetch,
                             const std::string& backupPath, const UpdateCallbacks& callbacks,
                             RebuildFiles* files)
{
    startDay(startDate); // a start that is no date fails before anything is written
    RebuildFiles ownFiles;
    UpdateResult result;
    const std::string backup = rebuildBeside(
        file, backupPath,
        [&](const DrawFile& fresh) {
            std::set<int> storedDays = daysOf({firstDrawRecord()});
            result = fetchDraws(startDate, today, fetch, callbacks, storedDays,
                                [&](const DrawRecord& record) { fresh.append({record}); });
            return result.appended;
        },
        files ? *files : ownFiles);
    result.backupPath = backup;
    return result;
}

} // namespace primitiva
