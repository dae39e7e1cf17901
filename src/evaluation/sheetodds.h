#pragma once

#include "draws/drawrecord.h"
#include "draws/prizetable.h"
#include "tips/tipsheet.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

// A sheet's exact chances per draw, with the balance's prize categories (E 1 2 3 4 5 R) and
// its reintegro rule, and what a euro staked returns on average with the stored prize tables.
// Every draw of six numbers out of 49 is equally likely, the complementario is one of the
// other 43 and the reintegro one of the ten digits, each equally likely.

// The draws of six numbers out of 49.
inline constexpr std::int64_t kAllDraws = 13983816;

struct SheetOdds {
    // The bets taken (rows of six different numbers 1..49; other rows are not played).
    int bets = 0;
    // Per category E 1 2 3 4 5 R: the chance that at least one bet wins it at a draw;
    // nullopt for a category the sheet cannot win (every category without a bet; E and R
    // when the slip number's seventh character is no digit).
    std::array<std::optional<double>, 7> categories;
    // The chance that the sheet wins anything at a draw; nullopt without a bet.
    std::optional<double> any;
    friend bool operator==(const SheetOdds&, const SheetOdds&) = default;
};

// Whether a slip number can win the reintegro: its seventh character is a digit (the hit
// check's rule). Throws nothing.
bool slipHasReintegroDigit(std::string_view slipNumber);

// The bets of a sheet as the balance plays them, in row order.
std::vector<std::array<int, 6>> sheetBets(const TipSheet& sheet);

// The N of a chance "1 in N" as the window writes it: one decimal, "." between thousands,
// "," before the decimal, a decimal 0 left out ("13.983.816", "55.491,3"). Throws nothing.
std::string oneInFigure(double chance);

// The exact odds of the bets, by going through all 13,983,816 draws of six numbers; the
// complementario and the reintegro digit enter with their exact conditional chances. At most
// twelve bets (a sheet's rows). Returns nullopt when `cancel` was set during the count.
// Throws std::invalid_argument for more than twelve bets or a bet that is not six different
// numbers 1..49.
std::optional<SheetOdds> computeOdds(const std::vector<std::array<int, 6>>& bets, bool reintegroDigit,
                                     const std::atomic<bool>* cancel = nullptr);

// The sheet's odds (its bets, the slip number's reintegro digit). Returns nullopt when
// cancelled. Throws nothing else.
std::optional<SheetOdds> computeSheetOdds(const TipSheet& sheet, std::string_view slipNumber,
                                          const std::atomic<bool>* cancel = nullptr);

// The chances of one bet per category E 1 2 3 4 5 R, from the binomial coefficients (every
// valid bet has the same): 6 hits 1 in 13,983,816, 5 + complementario 6 in it, 5 hits 252,
// 4 hits 13,545, 3 hits 246,820; E and R with a reintegro digit only (0 otherwise).
std::array<double, 7> singleBetChances(bool reintegroDigit);

// The mean prize amounts of the recent past: the stored tables of the 365 days up to the
// latest stored draw that has a table.
struct PrizeMeans {
    int firstDay = 0; // the first and last table used
    int lastDay = 0;
    // Per category E 1 2 3 4 5 R: the mean amount in cents over the tables in which the
    // category had winners; 0 for a category without winners in the period.
    std::array<double, 7> meanCents{};
    // The categories without winners in the period, in the order E 1 2 3 4 5 R.
    std::string withoutWinners;
};

// The mean amounts over the tables of the 365 days up to the latest draw of `draws` with a
// stored table; nullopt when no stored draw has one. Throws nothing.
std::optional<PrizeMeans> recentPrizeMeans(const PrizeTables& tables, const DrawSnapshot& draws);

// The expected return per euro staked of a sheet with `bets` valid rows: the sum over rows and
// categories of the row's chance times the category's mean amount, divided by rows x the
// price of one bet (so every sheet of valid rows has the same return). nullopt without a bet
// or with a price of 0. Throws nothing.
std::optional<double> expectedReturn(int bets, bool reintegroDigit, const PrizeMeans& means,
                                     std::int64_t priceCents);

} // namespace primitiva
