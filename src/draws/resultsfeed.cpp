#include "draws/resultsfeed.h"

#include "common/error.h"
#include "common/text.h"
#include "draws/dates.h"
#include "i18n/messages.h"
#include "i18n/messagetext.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

namespace primitiva {

namespace {

// A number of one or two digits (zero-padded numbers allowed) from `text` at `at`; moves `at`
// past it.
std::optional<int> smallNumber(std::string_view text, std::size_t& at)
{
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    if (end == at || end - at > 2)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < end; ++i)
        value = value * 10 + (text[i] - '0');
    at = end;
    return value;
}

void skipBlanks(std::string_view text, std::size_t& at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
}

[[noreturn]] void badCombination(std::string_view combination, const std::string& why)
{
    throw FormatError(messageText(Msg::BadCombination, {quoteInput(combination), why}));
}

[[noreturn]] void badCombination(std::string_view combination, std::size_t reason)
{
    badCombination(combination, messageText(reason));
}

// The number in "X(nn)" at `at` (the letter already matched); nullopt for "X()".
std::optional<int> bracketed(std::string_view text, std::size_t& at, std::string_view combination)
{
    if (at >= text.size() || text[at] != '(')
        badCombination(combination, Msg::CombinationForm);
    ++at;
    skipBlanks(text, at);
    std::optional<int> value;
    if (at < text.size() && text[at] != ')') {
        value = smallNumber(text, at);
        if (!value)
            badCombination(combination, Msg::CombinationNotNumber);
        skipBlanks(text, at);
    }
    if (at >= text.size() || text[at] != ')')
        badCombination(combination, Msg::CombinationForm);
    ++at;
    return value;
}

bool sameDraw(const DrawRecord& stored, const FeedDraw& fetched)
{
    auto a = stored.numbers, b = fetched.record.numbers;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b && stored.complementario == fetched.record.complementario &&
           (!fetched.reintegroPublished || stored.reintegro == fetched.record.reintegro);
}

void report(const std::function<void(const std::string&)>& sink, const std::string& text)
{
    if (sink)
        sink(text);
}

// The request loop shared by the update, the rebuild and the prize fetch: every range after
// `after` up to today, each answer checked whole and handed to `store`.
FeedResult askFeed(int after, int today, const FeedFetch& fetch, const FeedCallbacks& callbacks,
                   const std::function<void(const std::vector<FeedDraw>&, FeedResult&)>& store)
{
    FeedResult result;
    result.pickerDate = after;
    for (const DayRange& range : feedChunks(after, today)) {
        if (callbacks.stopRequested && callbacks.stopRequested()) {
            result.stopped = true;
            return result;
        }
        report(callbacks.status, rangeText(range));
        const auto entries = fetch(range);
        ++result.requests;
        const auto draws = checkFeedAnswer(entries, range, today);
        store(draws, result);
        if (callbacks.answered)
            callbacks.answered(range, static_cast<int>(draws.size()));
        result.pickerDate = range.to;
    }
    return result;
}

int latestUsableDay(const DrawSnapshot& records, double fallback)
{
    double latest = -1;
    for (const auto& record : records)
        latest = std::max(latest, record.date);
    return static_cast<int>(std::floor(latest >= 0 ? latest : fallback));
}

// Appends the answer's draws whose days the file lacks, in date order, and keeps the prize
// tables of every draw that is stored as fetched.
void storeAnswer(const DrawFile& file, const std::string& prizeFile, std::map<int, DrawRecord>& stored,
                 const std::vector<FeedDraw>& draws, const FeedCallbacks& callbacks, FeedResult& result)
{
    DrawSnapshot fresh;
    PrizeTables tables;
    for (const auto& draw : draws) {
        const int day = static_cast<int>(draw.record.date);
        const auto known = stored.find(day);
        if (known == stored.end()) {
            fresh.push_back(draw.record);
            stored.emplace(day, draw.record);
        } else if (!sameDraw(known->second, draw)) {
            continue; // the stored draw stays; its table would not belong to it
        }
        if (draw.prizes)
            tables[day] = *draw.prizes;
    }
    if (!fresh.empty())
        file.append(fresh);
    mergePrizeTables(prizeFile, tables);
    result.appended += static_cast<int>(fresh.size());
    result.prizeTables += static_cast<int>(tables.size());
    if (callbacks.drawReceived)
        for (const auto& record : fresh)
            callbacks.drawReceived(record);
}

std::map<int, DrawRecord> byDay(const DrawSnapshot& records)
{
    std::map<int, DrawRecord> days;
    for (const auto& record : records)
        days.emplace(static_cast<int>(std::floor(record.date)), record);
    return days;
}

} // namespace

std::vector<DayRange> feedChunks(int after, int today)
{
    std::vector<DayRange> ranges;
    for (int from = std::max(after, static_cast<int>(kFirstDrawDay) - 1) + 1; from <= today;
         from += kFeedChunkDays)
        ranges.push_back({from, std::min(from + kFeedChunkDays - 1, today)});
    return ranges;
}

std::string feedQuery(const DayRange& range)
{
    return "game_id=LAPR&celebrados=true&fechaInicioInclusiva=" + compactDate(range.from) +
           "&fechaFinInclusiva=" + compactDate(range.to);
}

std::string rangeText(const DayRange& range)
{
    return isoDate(range.from) + ".." + isoDate(range.to);
}

std::optional<char> prizeCategory(std::string_view type)
{
    std::string text = trim(type);
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text.rfind("especial", 0) == 0)
        return 'E';
    if (text.rfind("reintegro", 0) == 0)
        return 'R';
    if (text.size() >= 2 && text[0] >= '1' && text[0] <= '5') {
        const std::string_view rest = std::string_view(text).substr(1);
        // "1ª", "1º", "1a", "1.": the ordinal mark right after the digit.
        if (rest.rfind("\xC2\xAA", 0) == 0 || rest.rfind("\xC2\xBA", 0) == 0 || rest[0] == 'a' ||
            rest[0] == '.')
            return text[0];
    }
    return std::nullopt;
}

FeedDraw parseCombination(std::string_view combination)
{
    const std::string_view text = combination;
    FeedDraw draw;
    std::size_t at = 0;
    std::set<int> seen;
    for (int k = 0; k < 6; ++k) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '-' || text[at] == '\t'))
            ++at;
        const auto n = smallNumber(text, at);
        if (!n)
            badCombination(combination, Msg::CombinationNoSix);
        if (*n < 1 || *n > 49)
            badCombination(combination, messageText(Msg::CombinationNumberRange, {std::to_string(*n)}));
        if (!seen.insert(*n).second)
            badCombination(combination, messageText(Msg::CombinationNumberTwice, {std::to_string(*n)}));
        draw.record.numbers[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(*n);
    }
    skipBlanks(text, at);
    if (at >= text.size() || (text[at] != 'C' && text[at] != 'c'))
        badCombination(combination, Msg::CombinationNoComplementario);
    ++at;
    const auto c = bracketed(text, at, combination);
    if (!c || *c < 1 || *c > 49 || seen.count(*c))
        badCombination(combination, Msg::CombinationBadComplementario);
    draw.record.complementario = static_cast<std::uint8_t>(*c);
    skipBlanks(text, at);
    draw.reintegroPublished = false;
    if (at < text.size() && (text[at] == 'R' || text[at] == 'r')) {
        ++at;
        if (const auto r = bracketed(text, at, combination)) {
            if (*r > 9)
                badCombination(combination, Msg::CombinationBadReintegro);
            draw.record.reintegro = static_cast<std::uint8_t>(*r);
            draw.reintegroPublished = true;
        }
        skipBlanks(text, at);
    }
    if (at != text.size())
        badCombination(combination, Msg::CombinationTrailing);
    return draw;
}

std::vector<FeedDraw> checkFeedAnswer(const std::vector<FeedEntry>& entries, const DayRange& range, int today)
{
    std::vector<FeedDraw> draws;
    std::set<int> days;
    for (const auto& entry : entries) {
        const std::string dateText = entry.date.substr(0, 10);
        const auto day = parseIsoDate(dateText);
        const std::string rest =
            trim(std::string_view(entry.date).substr(std::min<std::size_t>(10, entry.date.size())));
        if (!day || (!rest.empty() && rest.find_first_not_of("0123456789:. T") != std::string::npos))
            throw FormatError(messageText(Msg::FeedBadDate, {quoteInput(entry.date)}));
        const std::string where = messageText(Msg::FeedDrawAt, {isoDate(*day)});
        if (*day < range.from || *day > range.to || *day > today || *day < kFirstDrawDay)
            throw FormatError(messageText(Msg::FeedDrawOutside, {where, rangeText(range)}));
        if (!days.insert(*day).second)
            throw FormatError(messageText(Msg::FeedDrawTwice, {where}));
        FeedDraw draw;
        try {
            draw = parseCombination(entry.combination);
        } catch (const FormatError& e) {
            throw FormatError(where + ": " + e.what());
        }
        draw.record.date = *day;
        if (const std::string problem = newDrawProblem(draw.record, today); !problem.empty())
            throw FormatError(where + ": " + problem);
        if (entry.hasPrizeTable) {
            PrizeTable table;
            for (const auto& prize : entry.prizes) {
                const auto category = prizeCategory(prize.type);
                if (!category)
                    continue; // a category this program does not know
                const auto cents = parseCents(trim(prize.amount));
                const auto winners = parseCount(trim(prize.winners));
                if (!cents || !winners)
                    throw FormatError(where + ": " +
                                      messageText(Msg::FeedPrizeNotNumber,
                                                  {quoteInput(prize.amount), quoteInput(prize.winners),
                                                   quoteInput(prize.type)}));
                if (!table.emplace(*category, PrizeCategory{*winners, *cents}).second)
                    throw FormatError(where + ": " +
                                      messageText(Msg::FeedCategoryTwice, {quoteInput(prize.type)}));
            }
            draw.prizes = std::move(table);
        }
        draws.push_back(std::move(draw));
    }
    std::sort(draws.begin(), draws.end(),
              [](const FeedDraw& a, const FeedDraw& b) { return a.record.date < b.record.date; });
    return draws;
}

FeedResult runFeedUpdate(const DrawFile& file, const std::string& prizeFile, double pickerDate, int today,
                         const FeedFetch& fetch, const FeedCallbacks& callbacks)
{
    const bool exists = file.exists();
    const DrawSnapshot records = exists ? file.read() : DrawSnapshot{};
    if (!std::isfinite(pickerDate))
        throw FormatError("the start date of the draw update is not a date");
    const int after = latestUsableDay(records, pickerDate);
    if (!exists)
        file.append({firstDrawRecord()});
    auto stored = byDay(exists ? records : DrawSnapshot{firstDrawRecord()});
    return askFeed(after, today, fetch, callbacks,
                   [&](const std::vector<FeedDraw>& draws, FeedResult& result) {
                       storeAnswer(file, prizeFile, stored, draws, callbacks, result);
                   });
}

FeedResult rebuildFromFeed(const DrawFile& file, const std::string& prizeFile, double startDate, int today,
                           const FeedFetch& fetch, const std::string& backupPath,
                           const FeedCallbacks& callbacks)
{
    if (!std::isfinite(startDate))
        throw FormatError("the start date of the draw update is not a date");
    FeedResult result;
    result.backupPath = rebuildBeside(file, backupPath, [&](const DrawFile& fresh) {
        auto stored = byDay({firstDrawRecord()});
        result = askFeed(static_cast<int>(std::floor(startDate)), today, fetch, callbacks,
                         [&](const std::vector<FeedDraw>& draws, FeedResult& progress) {
                             storeAnswer(fresh, prizeFile, stored, draws, callbacks, progress);
                         });
        return result.appended;
    });
    return result;
}

FeedResult fetchPrizeTables(const DrawFile& file, const std::string& prizeFile, int from, int today,
                            const FeedFetch& fetch, const FeedCallbacks& callbacks)
{
    const DrawSnapshot records = file.read();
    const auto stored = byDay(records);
    const int latest = stored.empty() ? from - 1 : stored.rbegin()->first;
    return askFeed(from - 1, std::min(today, latest), fetch, callbacks,
                   [&](const std::vector<FeedDraw>& draws, FeedResult& result) {
                       PrizeTables tables;
                       for (const auto& draw : draws) {
                           const auto known = stored.find(static_cast<int>(draw.record.date));
                           if (known == stored.end())
                               continue;
                           if (!sameDraw(known->second, draw)) {
                               if (callbacks.mismatch)
                                   callbacks.mismatch(known->second, draw.record);
                               continue;
                           }
                           if (draw.prizes)
                               tables[known->first] = *draw.prizes;
                       }
                       mergePrizeTables(prizeFile, tables);
                       result.prizeTables += static_cast<int>(tables.size());
                   });
}

} // namespace primitiva
