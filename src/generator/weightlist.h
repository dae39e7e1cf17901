#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace primitiva {

// One number's check box in the number-selection dialog (`NumberPickerDialog`).
struct NumberWeight {
    bool checked = true;
    // Decimal text of how many pool entries the number gets, or empty; what the user
    // changes with the weight rule and what weight-list files hold.
    std::string weight;

    friend bool operator==(const NumberWeight&, const NumberWeight&) = default;
};

// The 49 boxes; element n - 1 stands for number n. A fresh dialog has every box checked
// with an empty weight.
using WeightList = std::array<NumberWeight, 49>;

// A weight-list file larger than this is refused unread: a list takes a few hundred bytes.
inline constexpr std::size_t kMaxWeightFileBytes = 1 << 20;

// The weight rule (`NumberPickerDialog::applyWeightRule`) for a box whose checked state has just been set:
// a weight that is no integer becomes "0"; otherwise a checked box's weight goes up by one,
// or down by one (not below 0) when `Minus` is set; a box whose weight is then "0" is
// unchecked. Weights stop at the largest 32-bit integer. Never throws.
NumberWeight weightRule(NumberWeight box, bool Minus);

// The status-bar sentence for a box in the installed language: "Die Zahl 7 geht mit der
// Gewichtung 3 in die Berechnung ein".
std::string weightStatusText(int number, const std::string& weight);

// The integer value of a weight, for building the number pool. Throws FormatError naming
// the number when the weight is no integer.
int weightValue(const WeightList& list, int number);

// The boxes as saving leaves them: a checked box with an empty weight gets "1".
WeightList weightsAsSaved(const WeightList& list);

// The weight-list file ("*.kzw") for the boxes as weightsAsSaved leaves them: 49 lines,
// line n the weight of number n when its box is checked, else empty; CR LF after each.
// Throws FormatError when a weight holds a line break.
std::string weightFileText(const WeightList& list);

// Writes a weight-list file, replacing it whole. Throws as weightFileText, and IoError
// with the system's error text.
void writeWeightFile(const std::string& path, const WeightList& list);

// The boxes a weight-list file loads into: a non-empty line n checks box n with the line
// as its weight, an empty line unchecks it with weight "1". The state is final: the weight
// rule does not run on it. Lines after the 49th are ignored; a leading UTF-8 byte-order
// mark is skipped. Throws FormatError, and nothing is loaded, when the text has fewer
// than 49 lines or a non-empty line is not a whole number from 0 up.
WeightList parseWeightFile(std::string_view bytes);

// Reads a whole weight-list file; see parseWeightFile. Throws IoError with the system's
// error text, FormatError as parseWeightFile or for a file larger than
// kMaxWeightFileBytes.
WeightList readWeightFile(const std::string& path);

// The file name both file dialogs propose: today as "yyyymmdd" followed by ".kzw".
// Throws FormatError when today's day number is no calendar date.
std::string proposedWeightFileName(double today);

} // namespace primitiva
