#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

// The prize tables of the draws, as the lottery operator publishes them: per draw and prize
// category the number of winners and the amount one winning bet gets, in euro cents. Kept in
// "primitiva-prizes.csv" beside the draw file: a header line, then `date,category,winners,amount`
// lines (date YYYY-MM-DD, category E 1 2 3 4 5 R, amount in cents), in date and category order.

// The prize categories in their order: E 6 hits + reintegro, 1 6 hits, 2 5 hits +
// complementario, 3 5 hits, 4 4 hits, 5 3 hits, R the reintegro (the refund).
inline constexpr std::string_view kPrizeCategories = "E12345R";

// A category as the operator names it, by its hits: "6+R" (E), "6" (1), "5+C" (2), "5" (3),
// "4" (4), "3" (5), "R"; empty for any other letter.
std::string_view categoryHitsName(char category);

struct PrizeCategory {
    std::int64_t winners = 0;
    std::int64_t cents = 0;
    friend bool operator==(const PrizeCategory&, const PrizeCategory&) = default;
};

// One draw's table: the categories it holds (a category the operator did not publish is absent).
using PrizeTable = std::map<char, PrizeCategory>;

// Every stored table by draw day.
using PrizeTables = std::map<int, PrizeTable>;

// The file's name in the data folder.
inline constexpr std::string_view kPrizeFileName = "primitiva-prizes.csv";
// Prize files larger than this are refused.
inline constexpr std::size_t kMaxPrizeFileBytes = 16u << 20;

// Parses the file's text. Throws FormatError naming the line for a malformed line: a bad
// date, an unknown category, a category twice for one date, a count or amount that is no
// whole number from 0 up.
PrizeTables parsePrizeTables(std::string_view text);
// The file's text for the tables.
std::string prizeTablesText(const PrizeTables& tables);

// Reads the file; no file gives no tables. Throws IoError and FormatError.
PrizeTables readPrizeTables(const std::string& path);
// Merges `incoming` into the file by date (an incoming table replaces the stored table of
// its date) and replaces the file safely. Does nothing when `incoming` is empty. Throws
// IoError and FormatError (an unreadable stored file is not overwritten).
void mergePrizeTables(const std::string& path, const PrizeTables& incoming);

// A count of winners: decimal digits only, at most 15; nullopt for anything else.
std::optional<std::int64_t> parseCount(std::string_view text);

// An amount in cents as euros with two decimals and a point: "8.00", "-12.50".
std::string centsText(std::int64_t cents);
// An amount in cents as the window writes money: "." between thousands, "," before the two
// decimals, a blank and the euro sign ("1.958,21 €", "-12,00 €"). Exact for every amount.
std::string euroText(std::int64_t cents);
// Reads "75263.46", "1", "0.5" (at most two decimals, a point or a comma) as cents; nullopt
// for anything else (a sign, blanks inside, more decimals, no digits, too large).
std::optional<std::int64_t> parseCents(std::string_view text);

// An amount as the operator publishes it, in cents: "51453,14", "199961.61", "1.957,21",
// "1,957.21", "1.957" (1,957 euros), "8". The last "." or "," followed by one or two digits
// at the end is the decimal mark; every other separator stands between groups of exactly
// three digits. nullopt for anything else ("1.95.7", a sign, blanks, more than 15 digits of
// cents: the prize file could not read such an amount back).
std::optional<std::int64_t> parsePublishedCents(std::string_view text);
// A count of winners as the operator publishes it: "100529" or grouped "100.529", "100,529".
std::optional<std::int64_t> parsePublishedCount(std::string_view text);

} // namespace primitiva
