/*
 * Fetches draws from the results service, one day range at a time, and folds them into the draw
 * file and the prize-table file. feedChunks splits the days after a start into requests, and
 * askFeed sends each one through the caller's fetch. checkFeedAnswer parses and validates each
 * answer with parseCombination and prizeCategory, and storeAnswer then stores prize tables, newly
 * published reintegros and new draws, in that order. runFeedUpdate continues an existing file or
 * starts one, and can fall back to a results file. rebuildFromFeed builds a fresh file and
 * fetchPrizeTables only fills in the tables and reintegros of draws already stored; a day-keyed
 * map of stored draws is kept in step with the file across answers.
 */
#include "draws/resultsfeed.h"

#include "common/error.h"
#include "common/fileio.h"
#include "common/text.h"
#include "draws/csvimport.h"
#include "common/dates.h"
#include "common/messages.h"
#include "common/messagetext.h"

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
    // On failure `at` is left where it was. Three or more digits fail, so "123" is never read as
    // 12 followed by 3.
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
    // After the letter must come "(", optional blanks, at most one small number, optional blanks
    // and ")". "C( 7 )" gives 7, "C()" gives nullopt, and "C(x)" throws.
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

// A stored reintegro that was not published when it was stored matches any digit.
bool sameDraw(const DrawRecord& stored, const FeedDraw& fetched)
{
    // The copies are sorted, so published order does not matter. The complementario must match
    // exactly.
    auto a = stored.numbers, b = fetched.record.numbers;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b && stored.complementario == fetched.record.complementario &&
           (!fetched.reintegroPublished || stored.reintegroUnpublished() ||
            stored.reintegro == fetched.record.reintegro);
}

// The digits published since for stored draws that had none, by day.
using PublishedReintegros = std::map<int, std::uint8_t>;

void notePublishedReintegro(const DrawRecord& stored, const FeedDraw& fetched, PublishedReintegros& digits)
{
    // Only a stored draw without a reintegro gains one; a stored digit is never replaced here.
    if (stored.reintegroUnpublished() && fetched.reintegroPublished)
        digits[static_cast<int>(std::floor(stored.date))] = fetched.record.reintegro;
}

// Puts the published digits into the stored draws of their days: one safe rewrite of the
// whole file, damaged records included. Returns how many draws changed.
int storePublishedReintegros(const DrawFile& file, const PublishedReintegros& digits)
{
    if (digits.empty())
        return 0;
    // The whole file is rewritten, damaged records included, so every record keeps its place;
    // damaged records are never changed.
    DrawSnapshot records = file.readContents().all();
    int changed = 0;
    for (auto& record : records) {
        if (isDamagedRecord(record) || !record.reintegroUnpublished())
            continue;
        // Matched by the whole day of the record's date, the same key that notePublishedReintegro
        // uses.
        if (const auto digit = digits.find(static_cast<int>(std::floor(record.date))); digit != digits.end()) {
            record.setPublishedReintegro(digit->second);
            ++changed;
        }
    }
    // With no changed record there is no rewrite, for example when the digit's day holds only a
    // damaged record.
    if (changed > 0)
        file.rewrite(records);
    return changed;
}

void report(const std::function<void(const std::string&)>& sink, const std::string& text)
{
    if (sink)
        sink(text);
}

// The request loop shared by the update, the rebuild and the prize fetch: every range after
// `after` up to today, each answer checked whole and handed to `store`.
// `result` is the caller's, so that it tells how far the update came when a request fails.
void askFeed(int after, int today, const FeedFetch& fetch, const FeedCallbacks& callbacks,
             const std::function<void(const std::vector<FeedDraw>&, FeedResult&)>& store, FeedResult& result)
{
    // Before the first answer the picker date is `after`. Each stored answer moves it to that
    // range's last day, so after an exception it names the last day fully handled.
    result.pickerDate = after;
    for (const DayRange& range : feedChunks(after, today)) {
        // Checked before each request, so a stop never cuts an answer off halfway through storing.
        if (callbacks.stopRequested && callbacks.stopRequested()) {
            result.stopped = true;
            return;
        }
        report(callbacks.status, rangeText(range));
        // Any exception from fetch, checking or storing leaves askFeed at once; ranges already
        // stored stay stored.
        const auto entries = fetch(range);
        ++result.requests;
        const auto draws = checkFeedAnswer(entries, range, today, [&](int day) {
            report(callbacks.note, messageText(Msg::FeedDrawNoComplementario, {isoDate(day)}));
        });
        store(draws, result);
        if (callbacks.answered)
            callbacks.answered(range, static_cast<int>(draws.size()));
        result.pickerDate = range.to;
    }
}

// Stores the prize tables of the answer's draws that are stored or new, then puts the
// reintegro digits published since into the stored draws, then appends the new draws in date
// order: a failure on the way leaves no draw without the table that came with it, and the
// next update asks for them again.
using StoreTables = std::function<void(const PrizeTables&)>;

void storeAnswer(const DrawFile& file, const StoreTables& storeTables, std::map<int, DrawRecord>& stored,
                 const std::vector<FeedDraw>& draws, const FeedCallbacks& callbacks, FeedResult& result)
{
    DrawSnapshot fresh;
    PrizeTables tables;
    PublishedReintegros digits;
    for (const auto& draw : draws) {
        const int day = static_cast<int>(draw.record.date);
        const auto known = stored.find(day);
        if (known == stored.end()) {
            // A day not in `stored` is new: it is appended, and its table is kept.
            fresh.push_back(draw.record);
        } else if (!sameDraw(known->second, draw)) {
            continue; // the stored draw stays; its table would not belong to it
        } else {
            notePublishedReintegro(known->second, draw, digits);
        }
        // A draw without a published table leaves any stored table of its day untouched.
        if (draw.prizes)
            tables[day] = *draw.prizes;
    }
    // Called even with an empty map; every storeTables in this file does nothing with one.
    storeTables(tables);
    result.prizeTables += static_cast<int>(tables.size());
    result.reintegros += storePublishedReintegros(file, digits);
    // The in-memory copies get the digits too, so a later answer of the same run compares against
    // the updated draws.
    for (const auto& [day, digit] : digits)
        stored[day].setPublishedReintegro(digit);
    if (!fresh.empty())
        file.append(fresh);
    // These days now count as stored for later answers of the run.
    for (const auto& record : fresh)
        stored.emplace(static_cast<int>(record.date), record);
    result.appended += static_cast<int>(fresh.size());
    // drawReceived hears only appended draws, and only after the append succeeded.
    if (callbacks.drawReceived)
        for (const auto& record : fresh)
            callbacks.drawReceived(record);
}

std::map<int, DrawRecord> byDay(const DrawSnapshot& records)
{
    std::map<int, DrawRecord> days;
    // emplace keeps the first record of a day when several records share it.
    for (const auto& record : records)
        days.emplace(static_cast<int>(std::floor(record.date)), record);
    return days;
}

} // namespace

std::vector<DayRange> feedChunks(int after, int today)
{
    // The first day asked is the day after `after`, but never earlier than kFirstDrawDay.
    const int first = std::max(after, static_cast<int>(kFirstDrawDay) - 1) + 1;
    // Mondays, Thursdays and Saturdays are the draw days; a week holds all three, so only a
    // span of a few days can lack one.
    bool drawDay = false;
    // Looks at most seven days ahead, stopping at today. An update on a Wednesday whose `after` is
    // the Monday before sees only Tuesday and Wednesday, finds no draw day, and sends no request.
    for (int day = first; day <= today && day < first + 7 && !drawDay; ++day) {
        const int wd = weekday(day);
        drawDay = wd == 1 || wd == 4 || wd == 6;
    }
    std::vector<DayRange> ranges;
    if (!drawDay)
        return ranges;
    // Ranges of kFeedChunkDays days each, with the last cut at today; a `first` later than today
    // gives none.
    for (int from = first; from <= today; from += kFeedChunkDays)
        ranges.push_back({from, std::min(from + kFeedChunkDays - 1, today)});
    return ranges;
}

bool isNoDrawAnswer(std::string_view text)
{
    // Lower case, accents dropped ("á" "Ó" in UTF-8 read as their plain letters), so that the
    // service's spelling variants all match.
    std::string plain;
    // At most 32 characters are built, which is enough for the prefix checked at the end.
    for (std::size_t i = 0; i < text.size() && plain.size() < 32; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Two-byte UTF-8 sequences with these lead bytes become one character taken from the
        // table, or '?' when the second byte falls outside it. All other bytes are lower-cased one
        // by one.
        if ((c == 0xC3 || c == 0xC2) && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[++i]);
            const char* const letters = "aaaaaaaceeeeiiiidnooooo/ouuuuy";
            if (c == 0xC3 && next >= 0xA0 && next <= 0xBD)
                plain += letters[next - 0xA0];
            else if (c == 0xC3 && next >= 0x80 && next <= 0x9D)
                plain += letters[next - 0x80];
            else
                plain += '?';
        } else {
            plain += static_cast<char>(std::tolower(c));
        }
    }
    plain = trim(plain);
    // Only the prefix is compared, so whatever follows the phrase does not matter.
    return plain.rfind("no se ha encontrado", 0) == 0;
}

std::string feedQuery(const DayRange& range)
{
    // Both dates are inclusive, so the consecutive ranges from feedChunks neither overlap nor
    // leave gaps.
    return "game_id=LAPR&celebrados=true&fechaInicioInclusiva=" + compactDate(range.from) +
           "&fechaFinInclusiva=" + compactDate(range.to);
}

std::string rangeText(const DayRange& range)
{
    return isoDate(range.from) + ".." + isoDate(range.to);
}

std::optional<char> prizeCategory(std::string_view type)
{
    // Lower-casing makes the match case-insensitive. "especial" and "reintegro" match as prefixes,
    // so longer labels that start with them match too.
    std::string text = trim(type);
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text.rfind("especial", 0) == 0)
        return 'E';
    if (text.rfind("reintegro", 0) == 0)
        return 'R';
    // A digit from 1 to 5 needs an ordinal mark right after it. "6ª", or a lone "3", gives
    // nullopt, and checkFeedAnswer then skips that prize.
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
        // Blanks, tabs and dashes may separate the numbers, so "05-12-23-34-41-49" and "5 12 23 34
        // 41 49" read alike.
        while (at < text.size() && (text[at] == ' ' || text[at] == '-' || text[at] == '\t'))
            ++at;
        const auto n = smallNumber(text, at);
        if (!n)
            badCombination(combination, Msg::CombinationNoSix);
        // smallNumber lets "00" through; this range check refuses it.
        if (*n < 1 || *n > 49)
            badCombination(combination, messageText(Msg::CombinationNumberRange, {std::to_string(*n)}));
        if (!seen.insert(*n).second)
            badCombination(combination, messageText(Msg::CombinationNumberTwice, {std::to_string(*n)}));
        // Numbers are kept in published order; sameDraw sorts them before comparing.
        draw.record.numbers[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(*n);
    }
    skipBlanks(text, at);
    // The complementario part is required even when empty. "... C() R(3)" is a draw without a
    // complementario, while a missing C throws.
    if (at >= text.size() || (text[at] != 'C' && text[at] != 'c'))
        badCombination(combination, Msg::CombinationNoComplementario);
    ++at;
    const auto c = bracketed(text, at, combination);
    if (c && (*c < 1 || *c > 49 || seen.count(*c)))
        badCombination(combination, Msg::CombinationBadComplementario);
    draw.complementarioPublished = c.has_value();
    draw.record.complementario = static_cast<std::uint8_t>(c.value_or(0));
    skipBlanks(text, at);
    // The reintegro starts as unpublished, and stays so when "R" is missing or "R()" is empty.
    draw.reintegroPublished = false;
    draw.record.markReintegroUnpublished();
    if (at < text.size() && (text[at] == 'R' || text[at] == 'r')) {
        ++at;
        if (const auto r = bracketed(text, at, combination)) {
            // smallNumber reads no sign, so only values above 9 need refusing.
            if (*r > 9)
                badCombination(combination, Msg::CombinationBadReintegro);
            draw.record.setPublishedReintegro(static_cast<std::uint8_t>(*r));
            draw.reintegroPublished = true;
        }
        skipBlanks(text, at);
    }
    // "05 12 23 34 41 49 C(17) R(3)" is read whole; any character left after that throws.
    if (at != text.size())
        badCombination(combination, Msg::CombinationTrailing);
    return draw;
}

std::vector<FeedDraw> checkFeedAnswer(const std::vector<FeedEntry>& entries, const DayRange& range, int today,
                                      const std::function<void(int day)>& skipped)
{
    std::vector<FeedDraw> draws;
    std::set<int> days;
    for (const auto& entry : entries) {
        // The first ten characters are the date. The rest may only be a time part made of digits,
        // ':', '.', ' ' or 'T', such as "T00:00:00"; anything else refuses the answer.
        const std::string dateText = entry.date.substr(0, 10);
        const auto day = parseIsoDate(dateText);
        const std::string rest =
            trim(std::string_view(entry.date).substr(std::min<std::size_t>(10, entry.date.size())));
        if (!day || (!rest.empty() && rest.find_first_not_of("0123456789:. T") != std::string::npos))
            throw FormatError(messageText(Msg::FeedBadDate, {quoteInput(entry.date)}));
        const std::string where = messageText(Msg::FeedDrawAt, {isoDate(*day)});
        // One out-of-range or repeated day makes the whole answer throw, so nothing from it is
        // stored.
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
        if (!draw.complementarioPublished) {
            // A historic draw published without its complementario cannot be stored; the
            // others of the answer can.
            if (skipped)
                skipped(*day);
            continue;
        }
        // Each published draw must also pass newDrawProblem against today.
        if (const std::string problem = newDrawProblem(draw.record, today); !problem.empty())
            throw FormatError(where + ": " + problem);
        if (entry.hasPrizeTable) {
            PrizeTable table;
            for (const auto& prize : entry.prizes) {
                const auto category = prizeCategory(prize.type);
                if (!category)
                    continue; // a category this program does not know
                // Amounts and counts are trimmed and read in the operator's grouping. One
                // unreadable value throws for the whole answer.
                const auto cents = parsePublishedCents(trim(prize.amount));
                const auto winners = parsePublishedCount(trim(prize.winners));
                if (!cents || !winners)
                    throw FormatError(where + ": " +
                                      messageText(Msg::FeedPrizeNotNumber,
                                                  {quoteInput(prize.amount), quoteInput(prize.winners),
                                                   quoteInput(prize.type)}));
                if (!table.emplace(*category, PrizeCategory{*winners, *cents}).second)
                    throw FormatError(where + ": " +
                                      messageText(Msg::FeedCategoryTwice, {quoteInput(prize.type)}));
            }
            // A table of only categories this program does not know is no table: stored, it
            // would replace a known table of the day with nothing.
            if (!table.empty())
                draw.prizes = std::move(table);
        }
        draws.push_back(std::move(draw));
    }
    // Sorted by date, so storeAnswer appends in date order whatever order the service answered in.
    std::sort(draws.begin(), draws.end(),
              [](const FeedDraw& a, const FeedDraw& b) { return a.record.date < b.record.date; });
    return draws;
}

int feedUpdateStart(const DrawSnapshot& records, const PrizeTables& tables)
{
    // Needs at least one record; runFeedUpdate calls it only for an existing file whose read gave
    // records.
    std::vector<int> days;
    for (const auto& record : records)
        days.push_back(static_cast<int>(std::floor(record.date)));
    std::sort(days.begin(), days.end());
    const int latest = days.back();
    // Looks for the earliest stored day within kFeedChunkDays of the latest draw that has no prize
    // table, and restarts the update there so that table is asked for again. When every recent day
    // has a table, the update starts the day after the latest draw.
    for (const int day : days)
        if (day > latest - kFeedChunkDays && !tables.count(day))
            return day;
    return latest + 1;
}

FeedResult runFeedUpdate(const DrawFile& file, const std::string& prizeFile, double pickerDate, int today,
                         const FeedFetch& fetch, const FeedCallbacks& callbacks,
                         const ResultsFileSource& resultsFile)
{
    if (!std::isfinite(pickerDate))
        throw FormatError("the start date of the draw update is not a date");
    const bool exists = file.exists();
    const DrawSnapshot records = exists ? file.read() : DrawSnapshot{};
    // An existing file that reads as empty stops the update before any request is sent.
    if (exists && records.empty())
        throw Error(messageText(Msg::DrawFileEmpty, {file.path()}));
    FeedResult result;
    const auto mergeResultsFile = [&] {
        try {
            // A stop passes through unchanged. Any other Error keeps the feed's failure text in
            // front, so both reasons reach the user.
            result.fromResultsFile = importResults(file, resultsFile(), today).added;
        } catch (const OperationStopped&) {
            throw;
        } catch (const Error& e) {
            throw Error(result.feedFailure.empty() ? e.what() : result.feedFailure + "\n" + e.what());
        }
    };
    // Without a fetch, only the results file can update the draws; having neither source is an
    // error.
    if (!fetch) {
        if (!resultsFile)
            throw Error(messageText(Msg::NoUpdateSource));
        mergeResultsFile();
        return result;
    }
    // An existing file restarts at feedUpdateStart's day, since askFeed asks from after + 1. A new
    // file starts the day after the picker date, and is first given the first draw record.
    const int after = exists ? feedUpdateStart(records, readPrizeTables(prizeFile)) - 1
                             : static_cast<int>(std::floor(pickerDate));
    if (!exists)
        file.append({firstDrawRecord()});
    // The map must match what is on disk, so for a new file it holds just the first draw record.
    auto stored = byDay(exists ? records : DrawSnapshot{firstDrawRecord()});
    const StoreTables storeTables = [&](const PrizeTables& tables) { mergePrizeTables(prizeFile, tables); };
    try {
        askFeed(after, today, fetch, callbacks,
                [&](const std::vector<FeedDraw>& draws, FeedResult& progress) {
                    storeAnswer(file, storeTables, stored, draws, callbacks, progress);
                },
                result);
    } catch (const FeedUnusable& e) {
        // Only FeedUnusable falls back to the results file, and only when one is given. Draws
        // stored from earlier ranges stay, and the results import comes on top of them.
        if (!resultsFile)
            throw;
        result.feedFailure = e.what();
        report(callbacks.note, messageText(Msg::LoadingResultsFile, {e.what()}));
        mergeResultsFile();
    }
    return result;
}

FeedResult rebuildFromFeed(const DrawFile& file, const std::string& prizeFile, double startDate, int today,
                           const FeedFetch& fetch, const std::string& backupPath,
                           const FeedCallbacks& callbacks, RebuildFiles* files)
{
    if (!std::isfinite(startDate))
        throw FormatError("the start date of the draw update is not a date");
    RebuildFiles ownFiles;
    // A caller that passes no RebuildFiles gets a local one, so `done` can always be written.
    RebuildFiles& done = files ? *files : ownFiles;
    done.keepsPrizes = true;
    FeedResult result;
    // The tables wait for the new history: stored just before it replaces the draw file, so
    // that a rebuild that fails on the way leaves both files as they were.
    PrizeTables pending;
    const StoreTables keepTables = [&](const PrizeTables& tables) {
        // Tables are gathered across answers; a later table for the same day replaces an earlier
        // one.
        for (const auto& [day, table] : tables)
            pending[day] = table;
    };
    result.backupPath = rebuildBeside(
        file, backupPath,
        [&](const DrawFile& fresh) {
            // The map is seeded with the first draw record, so the feed's draw of that day is
            // compared rather than appended.
            auto stored = byDay({firstDrawRecord()});
            askFeed(static_cast<int>(std::floor(startDate)), today, fetch, callbacks,
                    [&](const std::vector<FeedDraw>& draws, FeedResult& progress) {
                        storeAnswer(fresh, keepTables, stored, draws, callbacks, progress);
                    },
                    result);
            // The number of appended draws is what this builder hands back to rebuildBeside.
            return result.appended;
        },
        done,
        [&] {
            try {
                mergePrizeTables(prizeFile, pending);
            } catch (const ReplacedButNotSynced&) {
                // A prize file that was replaced but not synced still counts as changed before the
                // error goes on.
                done.prizeFileChanged = true;
                throw;
            }
            // mergePrizeTables writes nothing for an empty map, so no tables means the prize file
            // is unchanged.
            done.prizeFileChanged = !pending.empty();
        });
    return result;
}

FeedResult fetchPrizeTables(const DrawFile& file, const std::string& prizeFile, int from, int today,
                            const FeedFetch& fetch, const FeedCallbacks& callbacks)
{
    const DrawSnapshot records = file.read();
    const auto stored = byDay(records);
    // With no stored draws `latest` is from - 1, so askFeed's today falls before its first day and
    // no request is sent.
    const int latest = stored.empty() ? from - 1 : stored.rbegin()->first;
    FeedResult result;
    // Requests stop at the latest stored draw, because only stored days are used.
    askFeed(from - 1, std::min(today, latest), fetch, callbacks,
                   [&](const std::vector<FeedDraw>& draws, FeedResult& progress) {
                       PrizeTables tables;
                       PublishedReintegros digits;
                       for (const auto& draw : draws) {
                           const auto known = stored.find(static_cast<int>(draw.record.date));
                           // Days missing from the draw file are ignored; this fetch never adds
                           // draws.
                           if (known == stored.end())
                               continue;
                           if (!sameDraw(known->second, draw)) {
                               // A mismatched draw is reported, and neither its table nor its
                               // reintegro is taken.
                               if (callbacks.mismatch)
                                   callbacks.mismatch(known->second, draw.record);
                               continue;
                           }
                           notePublishedReintegro(known->second, draw, digits);
                           if (draw.prizes)
                               tables[known->first] = *draw.prizes;
                       }
                       // Tables are written after each answer, so a later failed request keeps the
                       // ones already stored.
                       mergePrizeTables(prizeFile, tables);
                       progress.prizeTables += static_cast<int>(tables.size());
                       progress.reintegros += storePublishedReintegros(file, digits);
                   },
                   result);
    return result;
}

} // namespace primitiva
