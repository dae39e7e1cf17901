/*
 * Reads and writes the prize-table CSV, and turns operator-published amounts and counts into cents
 * and whole numbers. parsePrizeTables turns the file's text into a day-keyed map of category
 * tables, and prizeTablesText writes that map back in the same form, so readPrizeTables and
 * mergePrizeTables can read, overlay and replace the file. The published-text parsers share
 * ungrouped for thousands separators and parseCount for the digit check and the 15-digit limit.
 * centsText and euroText go the other way, from cents to text.
 */
#include "draws/prizetable.h"

#include "common/error.h"
#include "common/text.h"
#include "common/textfile.h"
#include "common/dates.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace primitiva {

std::string_view categoryHitsName(char category)
{
    // Same order as kPrizeCategories, so the letter's position there picks the name: '2' at
    // position 2 gives "5+C".
    static constexpr std::string_view names[] = {"6+R", "6", "5+C", "5", "4", "3", "R"};
    const auto index = kPrizeCategories.find(category);
    return index == std::string_view::npos ? std::string_view() : names[index];
}

namespace {

[[noreturn]] void lineError(std::size_t line, const std::string& what)
{
    // Every parse error carries the 1-based line number counted by parsePrizeTables, with blank
    // and header lines included in the count.
    throw FormatError(messageText(Msg::LineN, {std::to_string(line), what}));
}

// One more than the largest amount in cents the prize file holds (15 digits).
constexpr std::int64_t kMaxCents = 1'000'000'000'000'000;

bool allDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Digits grouped by thousands: "1957", "1.957", "1,957.210"; nullopt for a group of another
// size after the first, a first group of more than three digits before a separator, or no
// digits at all.
std::optional<std::string> ungrouped(std::string_view text)
{
    std::string digits;
    std::size_t groups = 0;
    // Walks the groups between separators: "1,957.210" gives "1", "957", "210". The first group
    // may have one to three digits, or more when it is the only group; every later group needs
    // exactly three, so "1.95.7" fails at "95". Empty groups, as in "1..957" or a trailing ".",
    // fail allDigits.
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find_first_of(".,", start), text.size());
        const std::string_view group = text.substr(start, end - start);
        const bool last = end == text.size();
        if (!allDigits(group) || (groups > 0 && group.size() != 3) ||
            (groups == 0 && !last && group.size() > 3))
            return std::nullopt;
        digits += group;
        ++groups;
        if (last)
            break;
        start = end + 1;
    }
    return digits;
}


} // namespace

std::optional<std::int64_t> parseCount(std::string_view text)
{
    // Fifteen digits at most keeps value * 10 + digit below the int64 limit, so the loop cannot
    // overflow.
    if (text.empty() || text.size() > 15)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<std::int64_t> parseCents(std::string_view text)
{
    // Only the first point or comma splits euros from cents, so "1.234,5" leaves "234,5", longer
    // than two characters, and fails.
    const auto point = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || fraction.size() > 2 || (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    const auto euros = parseCount(whole);
    if (!euros || (!fraction.empty() && !parseCount(fraction)))
        return std::nullopt;
    // One fraction digit means tenths and two mean cents: "0.5" gives 5 * 10 = 50 cents, while
    // "0.05" gives 5.
    std::int64_t cents = fraction.empty() ? 0 : *parseCount(fraction) * (fraction.size() == 1 ? 10 : 1);
    return *euros * 100 + cents;
}

std::optional<std::int64_t> parsePublishedCents(std::string_view text)
{
    std::string_view whole = text;
    std::string_view fraction;
    const auto mark = text.find_last_of(".,");
    // A mark followed by one or two characters up to the end is decimal. "1.957,21" splits at the
    // comma into "1.957" and "21", giving 195721 cents. With three digits after the mark, as in
    // "1.957", the whole text goes to ungrouped as thousands groups: 1957 euros, 195700 cents.
    if (mark != std::string_view::npos && text.size() - mark - 1 <= 2) {
        whole = text.substr(0, mark);
        fraction = text.substr(mark + 1);
        if (!allDigits(fraction))
            return std::nullopt;
    }
    const auto digits = ungrouped(whole);
    if (!digits)
        return std::nullopt;
    const auto euros = parseCount(*digits);
    if (!euros)
        return std::nullopt;
    // The euros have at most 15 digits, so multiplying by 100 stays inside int64 before the
    // kMaxCents check.
    const std::int64_t cents = *euros * 100 + (fraction.empty() ? 0 : *parseCount(fraction) * (fraction.size() == 1 ? 10 : 1));
    // The prize file keeps amounts in cents of at most 15 digits: a larger one could be stored
    // but never read back.
    if (cents >= kMaxCents)
        return std::nullopt;
    return cents;
}

std::optional<std::int64_t> parsePublishedCount(std::string_view text)
{
    const auto digits = ungrouped(text);
    return digits ? parseCount(*digits) : std::nullopt;
}

std::string centsText(std::int64_t cents)
{
    const bool negative = cents < 0;
    // The magnitude as unsigned, so that the smallest value has one too.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    // The fraction is padded to two digits: -1250 gives magnitude 1250, whole 12 and fraction
    // "50", so "-12.50"; 5 cents gives "0.05".
    std::string fraction = std::to_string(magnitude % 100);
    if (fraction.size() < 2)
        fraction.insert(0, "0");
    return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." + fraction;
}

std::string euroText(std::int64_t cents)
{
    const std::string plain = centsText(cents); // "-1958.21"
    const bool negative = plain.front() == '-';
    // Drops the sign, and the point with its two decimals, leaving only the whole euros.
    const std::string whole = plain.substr(negative ? 1 : 0, plain.size() - 3 - (negative ? 1 : 0));
    std::string grouped;
    // A point goes before each digit that has a multiple of three digits after it. "1958" gets one
    // before the 9, so 195821 cents becomes "1.958,21 €".
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += '.';
        grouped += whole[i];
    }
    return (negative ? "-" : "") + grouped + "," + plain.substr(plain.size() - 2) + " \u20ac";
}

PrizeTables parsePrizeTables(std::string_view text)
{
    PrizeTables tables;
    std::size_t lineNo = 0;
    forEachLine(stripUtf8Bom(text), [&](std::string_view line) {
        ++lineNo;
        // Only a first line beginning "date," counts as the header; a later line of that form
        // fails as a bad date.
        if (trim(line).empty() || (lineNo == 1 && line.rfind("date,", 0) == 0))
            return;
        const auto fields = splitFields(line, ',');
        if (fields.size() != 4)
            lineError(lineNo, messageText(Msg::PrizeLineForm, {quoteInput(line)}));
        const auto day = parseIsoDate(trim(fields[0]));
        if (!day)
            lineError(lineNo, messageText(Msg::PrizeDateInvalid, {quoteInput(fields[0])}));
        const std::string category = trim(fields[1]);
        if (category.size() != 1 || kPrizeCategories.find(category[0]) == std::string_view::npos)
            lineError(lineNo, messageText(Msg::PrizeCategoryInvalid, {quoteInput(fields[1])}));
        const auto winners = parseCount(trim(fields[2]));
        const auto cents = parseCount(trim(fields[3]));
        if (!winners || !cents)
            lineError(lineNo, messageText(Msg::PrizeWholeNumbers));
        // tables[*day] creates the day's table on first use. A second line with the same date and
        // category is refused, not overwritten.
        if (!tables[*day].emplace(category[0], PrizeCategory{*winners, *cents}).second)
            lineError(lineNo, messageText(Msg::PrizeCategoryTwice, {category, isoDate(*day)}));
    });
    return tables;
}

std::string prizeTablesText(const PrizeTables& tables)
{
    // Categories are written in kPrizeCategories order, not the map's char order, and days ascend
    // as the map keeps them. Amounts are raw cents, which is what parsePrizeTables reads.
    std::string text = "date,category,winners,amount\n";
    for (const auto& [day, table] : tables)
        for (const char category : kPrizeCategories)
            if (const auto it = table.find(category); it != table.end())
                text += isoDate(day) + "," + category + "," + std::to_string(it->second.winners) + "," +
                        std::to_string(it->second.cents) + "\n";
    return text;
}

PrizeTables readPrizeTables(const std::string& path)
{
    std::error_code ec;
    // The error_code overload keeps a failed existence check from throwing; that case also counts
    // as no file and gives empty tables.
    if (!std::filesystem::exists(path, ec))
        return {};
    try {
        return parsePrizeTables(readFileBytes(path, kMaxPrizeFileBytes, Msg::PrizeFileKind));
    } catch (const FormatError& e) {
        // The path goes in front of the line message, so the damaged file is named.
        throw FormatError(path + ": " + e.what());
    }
}

void mergePrizeTables(const std::string& path, const PrizeTables& incoming)
{
    if (incoming.empty())
        return;
    // Reading first means a stored file that fails to parse throws here, before anything is
    // written.
    PrizeTables tables = readPrizeTables(path);
    for (const auto& [day, table] : incoming)
        tables[day] = table;
    writeFileReplacing(path, prizeTablesText(tables));
}

} // namespace primitiva
