/*
 * Tests the cost line. It covers the amount for rows, extra games and draw days plus a fee, how
 * fee texts with a decimal comma are parsed with a fallback, how amounts are formatted with
 * thousands dots, a decimal comma and five significant digits, and how played rows are counted.
 */
#include "printing/costline.h"

#include <gtest/gtest.h>

using namespace primitiva;

namespace {

// A blank and the euro sign as UTF-8, appended to every expected amount.
const std::string kEuro = " \u20ac";

} // namespace

// The expectations imply 0.75 per row, 2.50 for Spiel 77, 1.25 for Super 6 and 5.40 for
// Glücksspirale per day, plus a fee of 0.50 for one day or 1.00 for both. For example, all games
// on one day give 8 × 0.75 + 2.50 + 1.25 + 5.40 + 0.50 = 15.65, and with no day ticked nothing is
// charged.
TEST(CostLine, AmountPerRowsGamesAndDays)
{
    using G = ExtraGame;
    struct Case {
        const char* what;
        int rows;
        ExtraGames games;
        DrawDays days;
        const char* expected;
    };
    const Case cases[] = {
        {"one day", 8, {}, {true, false}, "6,50"},
        {"the other day", 8, {}, {false, true}, "6,50"},
        {"both days: twice the amount plus the two-day fee", 8, {}, {true, true}, "13,00"},
        {"no day ticked", 8, {G::Checked, G::Checked, G::Checked}, {false, false}, "0,00"},
        {"all games, one day", 8, {G::Checked, G::Checked, G::Checked}, {false, true}, "15,65"},
        {"all games, both days", 8, {G::Checked, G::Checked, G::Checked}, {true, true}, "31,30"},
        {"grayed games cost nothing", 8, {G::Grayed, G::Grayed, G::Grayed}, {true, false}, "6,50"},
        {"Spiel 77 alone", 1, {G::Checked, G::Unchecked, G::Unchecked}, {true, false}, "3,75"},
        {"Super 6 alone", 1, {G::Unchecked, G::Checked, G::Unchecked}, {true, false}, "2,50"},
        {"Gluecksspirale alone", 1, {G::Unchecked, G::Unchecked, G::Checked}, {true, false}, "6,65"},
        {"no rows, one day: the fee alone", 0, {}, {true, false}, "0,50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(currencyText(slipCost(c.rows, c.games, c.days, 0.5, 1.0)), c.expected + kEuro) << c.what;
}

TEST(CostLine, FeeTextsFallBackWhenNotNumbers)
{
    // A comma is the decimal sign; a sign, an exponent and surrounding blanks are taken. A dot, a
    // second comma, inner blanks, a lone sign or comma, an empty exponent or an overflowing value
    // give the fallback, 9.0 here.
    const std::pair<const char*, double> cases[] = {
        {"0,50", 0.5}, {"1,00", 1.0}, {" 2,5 ", 2.5}, {"3", 3.0},    {",75", 0.75},     {"-1,5", -1.5},
        {"1,5E1", 15}, {"", 9.0},     {"abc", 9.0},   {"0.50", 9.0}, {"1.000,00", 9.0}, {"1,5,0", 9.0},
        {"1 5", 9.0},  {"+", 9.0},    {",", 9.0},     {"1E", 9.0},   {"1E999", 9.0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(feeFromText(text, 9.0), value) << "\"" << text << "\"";
}

TEST(CostLine, CurrencyText)
{
    // Amounts round to two places with halves away from zero; beyond five significant digits the
    // rest becomes zeros. -0.001 rounds to "0,00" without a sign.
    const std::pair<double, const char*> cases[] = {
        {0, "0,00"},
        {0.004, "0,00"},
        {0.005, "0,01"},
        {0.125, "0,13"}, // halves go away from zero
        {1234.5, "1.234,50"},
        {1012, "1.012,00"},
        {12345.678, "12.346,00"}, // five significant digits
        {99999.5, "100.000,00"},
        {123456789, "123.460.000,00"},
        {-3, "-3,00"},
        {-0.001, "0,00"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(currencyText(amount), text + kEuro) << amount;
    // The second argument replaces the unit after the blank.
    EXPECT_EQ(currencyText(2, "EUR"), "2,00 EUR");
}

TEST(CostLine, PlayedRowsCountsFilledFirstFields)
{
    // Only a row whose first field holds text counts as played, whatever its other fields hold.
    TipSheet sheet;
    sheet[0][0] = "1";
    sheet[4][0] = "7";
    sheet[5][3] = "9"; // first field empty: not played
    EXPECT_EQ(playedRows(sheet), 2);
}
