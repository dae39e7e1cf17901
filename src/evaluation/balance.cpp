/*
 * Works out what the sheet's bets win and cost over past draws. betOf turns a row into a bet,
 * winningCategories turns a bet and a draw into category letters, and sheetPrizes and
 * computeBalance price those letters from prize tables. Any letter that a stored table lacks is
 * dropped as not won. All money is held in 64-bit cents and accumulated through checkedSum and
 * checkedProduct, which throw Error rather than wrap. Price text is read by parseBetPrice, and
 * betPrice adds a quoted error message when the text is not a valid price.
 */
#include "evaluation/balance.h"

#include "common/error.h"
#include "common/text.h"
#include "common/dates.h"
#include "common/messages.h"
#include "common/messagetext.h"
#include "stats/statistic.h"
#include "tips/hitcheck.h"

#include <algorithm>
#include <cmath>

namespace primitiva {

namespace {

// Money is summed exactly or not at all: a sum beyond 64 bits of cents is refused rather than
// wrapped into a wrong (negative) figure.
std::int64_t checkedSum(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // The GCC/Clang builtin computes the exact sum and reports whether it fits; for example,
    // INT64_MAX plus 1 throws instead of turning negative.
    if (__builtin_add_overflow(a, b, &sum))
        throw Error(messageText(Msg::BalanceTooLarge));
    return sum;
}

std::int64_t checkedProduct(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    // Guards the stake of one draw (price times number of bets) the same way.
    if (__builtin_mul_overflow(a, b, &product))
        throw Error(messageText(Msg::BalanceTooLarge));
    return product;
}

} // namespace

int firstReintegroDay()
{
    return dayNumber(1991, 6, 20);
}

std::optional<std::array<int, 6>> betOf(const TipRow& row)
{
    std::array<int, 6> bet{};
    // Each field is trimmed and must parse to an integer from 1 to 49; the first field that fails
    // rejects the whole row.
    for (std::size_t k = 0; k < bet.size(); ++k) {
        const auto value = parseInt(trim(row[k]));
        if (!value || *value < 1 || *value > 49)
            return std::nullopt;
        bet[k] = *value;
    }
    // Duplicates are found on a sorted copy, where equal numbers sit next to each other; the
    // returned bet keeps the typed order. Fields 5, 12, 5, ... give nullopt.
    auto sorted = bet;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return std::nullopt;
    return bet;
}

std::string winningCategories(const std::array<int, 6>& bet, const DrawRecord& draw,
                              std::string_view slipNumber)
{
    // hits counts how many of the bet's numbers occur among the drawn numbers.
    int hits = 0;
    for (const int n : bet)
        hits += static_cast<int>(std::count(draw.numbers.begin(), draw.numbers.end(), n));
    const bool complementario = std::find(bet.begin(), bet.end(), int(draw.complementario)) != bet.end();
    // The reintegro depends only on the slip number and the draw's date, not on the hits, so a row
    // with no hits can still win R.
    const bool reintegro = draw.date >= firstReintegroDay() && reintegroHit(slipNumber, draw.reintegro);
    std::string categories;
    // Worked cases: 6 hits with the reintegro give "E1R"; 5 hits with the complementario give "2";
    // 2 hits with the reintegro give "R"; 2 hits without it give an empty string.
    if (hits >= 6 && reintegro)
        categories += 'E';
    if (hits >= 6)
        categories += '1';
    else if (hits == 5)
        categories += complementario ? '2' : '3';
    else if (hits == 4)
        categories += '4';
    else if (hits == 3)
        categories += '5';
    if (reintegro)
        categories += 'R';
    return categories;
}

std::optional<std::int64_t> parseBetPrice(std::string_view text)
{
    std::string price = trim(text);
    // A trailing euro sign or "EUR" is cut off along with the blanks before it, but only when
    // something is left in front of it; for example, "1,00 €" becomes "1,00".
    for (const std::string_view sign : {std::string_view("\u20ac"), std::string_view("EUR")})
        if (price.size() > sign.size() && std::string_view(price).substr(price.size() - sign.size()) == sign)
            price = trim(std::string_view(price).substr(0, price.size() - sign.size()));
    const auto cents = parseCents(price);
    // The limit is inclusive: "1000,00" (100000 cents) passes, and "1000,01" gives nullopt.
    if (!cents || *cents > kMaxBetPriceCents)
        return std::nullopt;
    return cents;
}

std::int64_t betPrice(std::string_view text)
{
    if (const auto cents = parseBetPrice(text))
        return *cents;
    // Only picks the message: if the trimmed text reads as cents above the limit, it is too high;
    // anything else is not an amount.
    const bool tooHigh = parseCents(trim(text)).value_or(0) > kMaxBetPriceCents;
    throw Error(messageText(tooHigh ? Msg::BetPriceTooHigh : Msg::BetPriceNotAnAmount) + " " + quoteInput(text));
}

std::array<std::optional<RowPrize>, kTipRows> sheetPrizes(const TipSheet& sheet, const DrawRecord& draw,
                                                          const PrizeTable& table,
                                                          std::string_view slipNumber)
{
    std::array<std::optional<RowPrize>, kTipRows> prizes;
    for (std::size_t r = 0; r < prizes.size(); ++r) {
        const auto bet = betOf(sheet[r]);
        if (!bet)
            continue;
        RowPrize prize;
        // Each won letter counts only if this draw's table holds it. For "E1R" against a table
        // with 1 and R but no E, the row gets "1R" and the sum of those two amounts.
        for (const char category : winningCategories(*bet, draw, slipNumber)) {
            const auto amount = table.find(category);
            if (amount == table.end())
                continue; // not won where the table lacks the category, as in computeBalance
            prize.categories += category;
            prize.cents = checkedSum(prize.cents, amount->second.cents);
        }
        // A bet whose letters are all missing from the table stays nullopt, just like a row that
        // is no bet.
        if (!prize.categories.empty())
            prizes[r] = prize;
    }
    return prizes;
}

std::string rowPrizeText(const RowPrize& prize)
{
    // The categories come in E 1 2 3 4 5 R order: the first is the highest.
    std::string text;
    if (!prize.categories.empty())
        text = categoryHitsName(prize.categories.front());
    // E already means 6 plus the reintegro, so only a lower highest category gets " + R". "3R"
    // shows its hits name plus " + R"; "E1R" and a lone "R" get no suffix.
    if (prize.categories.size() > 1 && prize.categories.front() != 'E' &&
        prize.categories.find('R') != std::string::npos)
        text += " + R";
    return text + " \u00b7 " + euroText(prize.cents);
}

Balance computeBalance(const TipSheet& sheet, const DrawSnapshot& draws, const PrizeTables& prizes, int from,
                       int to, WeekdaySwitches switches, std::int64_t priceCents, std::string_view slipNumber)
{
    Balance balance;
    // Row numbers are stored 1-based, as Win.row needs them.
    std::vector<std::pair<int, std::array<int, 6>>> bets;
    for (int r = 0; r < kTipRows; ++r)
        if (const auto bet = betOf(sheet[static_cast<std::size_t>(r)]))
            bets.emplace_back(r + 1, *bet);
    balance.bets = static_cast<int>(bets.size());

    for (const auto& draw : draws) {
        // Flooring the stored date compares whole days, so a draw at any time on the day `to` is
        // still inside the range.
        const int day = static_cast<int>(std::floor(draw.date));
        if (day < from || day > to || !weekdayRuleA(draw.date, switches))
            continue;
        ++balance.draws;
        // Every draw in range is charged and counted, even when the sheet holds no bets (the stake
        // then grows by 0).
        balance.stake = checkedSum(balance.stake, checkedProduct(priceCents, balance.bets));
        // With no table stored for the day, every letter is still a win, but it has no amount and
        // counts as unknown.
        const auto table = prizes.find(day);
        for (const auto& [row, bet] : bets) {
            for (const char category : winningCategories(bet, draw, slipNumber)) {
                Win win{day, row, category, std::nullopt};
                if (table != prizes.end()) {
                    const auto prize = table->second.find(category);
                    if (prize == table->second.end())
                        continue; // not won where the table lacks the category
                    win.cents = prize->second.cents;
                }
                // The category's position in kPrizeCategories picks its slot in the two seven-slot
                // per-category arrays.
                const auto index = kPrizeCategories.find(category);
                ++balance.countByCategory[index];
                if (win.cents) {
                    balance.won = checkedSum(balance.won, *win.cents);
                    balance.wonByCategory[index] = checkedSum(balance.wonByCategory[index], *win.cents);
                } else {
                    ++balance.unknown;
                }
                balance.wins.push_back(win);
            }
        }
        // One point per played draw: the cumulative amount won so far minus the cumulative stake.
        balance.course.push_back({day, checkedSum(balance.won, -balance.stake)});
    }
    balance.net = checkedSum(balance.won, -balance.stake);
    return balance;
}

} // namespace primitiva
