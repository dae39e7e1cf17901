#pragma once

#include "tips/tipsheet.h"

#include <string>
#include <string_view>

namespace primitiva {

// The cost line of the print settings dialog ("Kosten:" and `Label4`).

// The draw days ticked in the dialog: "Samstag" (`CheckBox1`) and "Mittwoch" (`CheckBox2`).
struct DrawDays {
    bool saturday = false;
    bool wednesday = false;
    bool both() const { return saturday && wednesday; }
    friend bool operator==(const DrawDays&, const DrawDays&) = default;
};

// A three-state extra-game box: checked prints the game's "yes" cross, unchecked its "no"
// cross, grayed neither; only a checked box costs.
enum class ExtraGame { Unchecked, Checked, Grayed };

struct ExtraGames {
    ExtraGame spiel77 = ExtraGame::Unchecked;
    ExtraGame super6 = ExtraGame::Unchecked;
    ExtraGame gluecksspirale = ExtraGame::Unchecked;
    friend bool operator==(const ExtraGames&, const ExtraGames&) = default;
};

// Fee falling back when the fee text for one draw day (`Edit81`) is not a number.
inline constexpr double kDefaultOneDayFee = 0.5;
// Fee falling back when the fee text for both draw days (`Edit82`) is not a number.
inline constexpr double kDefaultBothDaysFee = 1.0;

// A fee text read with the program-wide number format: optional sign, digits with ","
// as the decimal separator, an optional exponent, blanks around it ignored. Any other text
// (empty, "0.50", "1.000,00") gives `fallback`. Never throws.
double feeFromText(std::string_view text, double fallback);

// `Tipp`: the number of rows whose first field is not empty. Never throws.
int playedRows(const TipSheet& sheet);

// The amount of the cost line: 0.75 per row, 2.5 for Spiel 77, 1.25 for Super 6, 5.4 for
// Glücksspirale (checked boxes only); twice that plus `zweiPreis` for both days, plus
// `einPreis` for one day; 0 when no day is ticked. Never throws.
double slipCost(int rows, const ExtraGames& games, const DrawDays& days, double oneDayFee, double bothDaysFee);

// An amount as the program writes currency: rounded to five significant digits and two
// decimals, "." between thousands, "," before the decimals, a blank and the currency
// symbol ("1.012,50 €"). Never throws.
std::string currencyText(double amount, std::string_view symbol = "\u20ac");

} // namespace primitiva
