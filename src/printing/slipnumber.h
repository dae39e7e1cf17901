#pragma once

#include "draws/drawfile.h"
#include "draws/drawrecord.h"
#include "common/randomsource.h"

#include <array>
#include <cstddef>
#include <string>

namespace primitiva {

// The slip number: seven digits, the positions of `UpDown3` to `UpDown9` of the print
// settings dialog; the seventh is the slip's reintegro digit.
using SlipDigits = std::array<int, 7>;

// A uniform random digit 0 to 9, as the print job draws it for the reintegro digit. Never throws.
int randomDigit(RandomSource& random);

// The new slip number (`PrintSettingsDialog::drawNewSlipNumber`): six uniform random digits drawn in order,
// then `reintegroDigit` as the seventh. Not compared with the draw history. Never throws.
SlipDigits newSlipNumber(RandomSource& random, int reintegroDigit);

// The slip number as the dialog composes it: the seven digits without separator. Never throws.
std::string slipNumberText(const SlipDigits& digits);

// Result of the slip-number search (`PrintSettingsDialog::lookUpSlipNumber`).
struct SlipNumberSearch {
    enum class Kind { None, Super6, Spiel77 };
    Kind kind = Kind::None;
    std::size_t index = 0; // record index of the match
    double date = 0.0;     // date of the match
    std::string message;   // the text shown to the user
};

// Scans the draws from the first: a record matches when the seven digits equal its seven
// Spiel 77 digits (record bytes 16 to 22) or when digits 2 to 7 equal its six Super 6
// digits (bytes 23 to 28). The first match is reported, as a Super 6 draw when its Super 6
// digits match and as a Spiel 77 draw otherwise:
//   "LosNr. wurde am dd.mm.yyyy bei der Super 6 gezogen" / "... im Spiel 77 gezogen";
// without a match "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen".
// Never throws.
SlipNumberSearch searchSlipNumber(const DrawSnapshot& draws, const SlipDigits& digits);

// The same on the draw file, read whole. Throws IoError when it is missing or unreadable.
SlipNumberSearch searchSlipNumber(const DrawFile& file, const SlipDigits& digits);

} // namespace primitiva
