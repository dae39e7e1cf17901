#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

inline constexpr int kTipRows = 12;
inline constexpr int kRowFields = 6;

// The texts of one row's six number fields, in field order (row 1: Edit1 to Edit6).
using TipRow = std::array<std::string, kRowFields>;
// The twelve rows of the tip sheet, row 1 first (row 7 is Edit43 to Edit48, see
// tipFieldNumbers()).
using TipSheet = std::array<TipRow, kTipRows>;
// Per row: the row's lock flag (its lock label is red).
using RowLocks = std::array<bool, kTipRows>;
// The 49 check boxes of the number-selection dialog; element n - 1 stands for number n.
using NumberBoxes = std::array<bool, 49>;

// Field validation (on every text change of a number field): the text a number field holds after its text
// changed to `text`. An integer from 1 to 49 becomes its decimal text without leading zeros ("07" gives "7");
// anything else (no integer, out of range, too long for 32 bits) gives "". Never throws.
std::string validateTipField(std::string_view text);

// The clear command (`clearSheet`) on the numbers: empties the six fields of every
// row whose lock is off. Never throws.
void clearUnlockedRows(TipSheet& sheet, const RowLocks& locks);

// The sheet's 72 field texts in order: row 1's six fields first. Never throws.
std::vector<std::string> sheetFields(const TipSheet& sheet);

// The boxes marked when the number-selection dialog opens to edit a row (`editTipRow`): the
// numbers of the fields from the first on, up to the first field that is empty or holds no
// number from 1 to 49. Never throws.
NumberBoxes rowSelection(const TipRow& row);

// The row after the number-selection dialog ended with OK: the checked numbers, ascending,
// go into the fields from the first on; when fewer than six are checked the remaining
// fields keep their texts, checked numbers beyond the sixth are ignored. Never throws.
TipRow rowFromSelection(const TipRow& row, const NumberBoxes& checked);

} // namespace primitiva
