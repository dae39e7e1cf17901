#pragma once

#include "draws/drawrecord.h"
#include "draws/drawview.h"
#include "draws/prizetable.h"
#include "tips/tipsheet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

// What the sheet's rows win at past draws with the prize tables the operator published, and
// what they cost: the balance a player would have had.

// The first draw with a reintegro: 20 June 1991. Earlier draws never give one.
int firstReintegroDay();

// A row is a bet when its six fields are six different numbers from 1 to 49; other rows are
// not played and cost nothing.
std::optional<std::array<int, 6>> betOf(const TipRow& row);

// The categories a bet wins at a draw, in the order E 1 2 3 4 5 R: 6 hits give 1, 5 hits and
// the complementario 2, 5 hits 3, 4 hits 4, 3 hits 5; the slip number's reintegro (its
// seventh character a digit equal to the draw's reintegro, never before firstReintegroDay())
// gives R in addition to any other, and E in addition to 1.
std::string winningCategories(const std::array<int, 6>& bet, const DrawRecord& draw,
                              std::string_view slipNumber);

// One category won by one row at one draw.
struct Win {
    int day = 0;
    int row = 0; // 1..12
    char category = '1';
    // The stored amount of the category; nullopt when the draw has no stored table. A category
    // absent from a stored table is not won and gives no Win.
    std::optional<std::int64_t> cents;
    friend bool operator==(const Win&, const Win&) = default;
};

struct BalancePoint {
    int day = 0;
    std::int64_t net = 0; // cumulative net in cents after this draw
    friend bool operator==(const BalancePoint&, const BalancePoint&) = default;
};

struct Balance {
    std::vector<Win> wins; // in date, then row, then E 1 2 3 4 5 R order
    int draws = 0;         // draws played
    int bets = 0;          // bets on the sheet
    std::int64_t stake = 0;
    std::int64_t won = 0;             // sum of the known amounts
    std::int64_t net = 0;             // won - stake
    int unknown = 0;                  // wins without an amount (no stored table)
    std::vector<BalancePoint> course; // one point per draw played
    // Won in each category, E 1 2 3 4 5 R (known amounts only), and how often it was won.
    std::array<std::int64_t, 7> wonByCategory{};
    std::array<int, 7> countByCategory{};
};

// The highest price of one bet the balance takes: 1,000.00.
inline constexpr std::int64_t kMaxBetPriceCents = 100000;

// The price of one bet at one draw as typed: "1,00", "1.00", "2", a trailing euro sign or
// "EUR" allowed, blanks around it ignored, at most kMaxBetPriceCents; nullopt for anything
// else.
std::optional<std::int64_t> parseBetPrice(std::string_view text);
// The same for the stored price ("Einsatz"); throws Error saying that it is no amount or is
// too high, with the text quoted.
std::int64_t betPrice(std::string_view text);

// What one row wins at one draw whose prize table is stored: the categories the table holds,
// in the order E 1 2 3 4 5 R, and the sum of their amounts.
struct RowPrize {
    std::string categories;
    std::int64_t cents = 0;
    friend bool operator==(const RowPrize&, const RowPrize&) = default;
};

// Per row of the sheet, what it wins at the draw by the rule of computeBalance
// (winningCategories with the slip number, amounts from the draw's `table`): nullopt for a row
// that is no bet or wins no category the table holds.
std::array<std::optional<RowPrize>, kTipRows> sheetPrizes(const TipSheet& sheet, const DrawRecord& draw,
                                                          const PrizeTable& table,
                                                          std::string_view slipNumber);

// A row's prize as the sheet shows it: its highest category named by its hits
// (categoryHitsName), then " + R" when the reintegro is won too and the highest is not E (6+R),
// a middle dot and the whole amount ("3 + R · 9,00 €").
std::string rowPrizeText(const RowPrize& prize);

// The balance of the sheet's bets played on every draw with from <= date <= to (whole days)
// that passes weekday rule A, at `priceCents` per bet and draw. Money is summed in cents;
// sums beyond what 64 bits hold throw Error.
Balance computeBalance(const TipSheet& sheet, const DrawSnapshot& draws, const PrizeTables& prizes, int from,
                       int to, WeekdaySwitches switches, std::int64_t priceCents,
                       std::string_view slipNumber);

} // namespace primitiva
