#pragma once

#include "tips/tipsheet.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

// The drawn values a row is checked against (the shown draw): elements 1 to 6 the
// numbers, 7 the complementario, 8 the reintegro (element 0 unused; DrawRecord::zahl()).
using DrawValues = std::array<int, 9>;

// What the row hit check leaves in the main window's fields.
struct RowCheck {
    // Row numbers equal to one of the six drawn numbers; a number the row holds twice counts
    // twice.
    int hits = 0;
    // Elements 1 to 6 per row position: 1 a drawn number, 2 the complementario, 0 neither.
    // Elements 0, 7 and 8 stay 0.
    std::array<int, 9> marks{};
    bool complementarioHit = false; // some row number is the complementario
    bool reintegroHit = false;      // the slip number's seventh character is the drawn reintegro
    // False when a text was no integer: the check ended where it met it, and the fields
    // hold what it had gathered by then.
    bool complete = true;

    friend bool operator==(const RowCheck&, const RowCheck&) = default;
};

// The row hit check of six field texts against the drawn values, with the
// slip number `slipNumber` for the reintegro. The drawn numbers are compared in turn with every
// position; a text that is no integer ends the check when it is first met (so an empty
// first field gives no hits at all), and the complementario and reintegro are then not
// looked at. Never throws.
RowCheck checkRow(const TipRow& texts, const DrawValues& drawn, std::string_view slipNumber);
// The same for six numbers (always complete).
RowCheck checkRow(const std::array<int, 6>& values, const DrawValues& drawn, std::string_view slipNumber);

// Whether the slip number gives the reintegro hit: its seventh character is the digit of
// the reintegro. Shorter slip numbers and a seventh character that is no digit never do.
// Characters are counted in UTF-8. Never throws.
bool reintegroHit(std::string_view slipNumber, int reintegro);

// The hit label of a row: the hit count, then " + Z" for the complementario and " + S" for
// the reintegro ("3 + Z + S").
std::string hitLabel(int hits, bool complementarioHit, bool reintegroHit);

// Rows of the sheet check with a given hit count: a without, b with the complementario hit.
struct HitPair {
    int a = 0;
    int b = 0;
    friend bool operator==(const HitPair&, const HitPair&) = default;
};

// One row of the sheet check.
struct SheetRowCheck {
    // False: some field was empty or no integer, so the row was not checked; its fields
    // take the normal colour and its labels are emptied.
    bool checked = false;
    std::array<int, 6> values{}; // ascending, as written back into the fields
    long long sum = 0;           // the sum label's value
    std::array<int, 6> marks{};  // `marks` per position: field colours lime (1), yellow (2)
    int hits = 0;                // the hit label is red from 3 on, and the sound starts
    bool complementarioHit = false;
    bool reintegroHit = false;
    std::string label; // the hit label text
};

struct SheetCheck {
    bool ran = false; // false when `enabled` was off: nothing was checked or changed
    std::array<SheetRowCheck, kTipRows> rows;
    // Index g = 0 to 6: checked rows with g hits. A hit count above 6 (only a damaged draw
    // with a repeated number gives one) is not counted.
    std::array<HitPair, 7> hitCounts{};
    int maximum = 0; // the highest hit count of a checked row
    // The main window's `hits`, `marks`, `complementarioHit`, `reintegroHit` after the check: those of the
    // last row checked, except that a failing row 11 or 12 sets `hits` to 0 and `complementarioHit`
    // to false.
    RowCheck last;
};

// The sheet check. With `enabled` off it only zeroes `hitCounts`.
// Otherwise each row whose six fields all hold integers is summed, sorted ascending and
// written back into its fields (as the field validation leaves each written text), then
// checked with `checkRow` on the written texts and counted in `hitCounts`. `before` is
// the state of the main window's check fields beforehand. Never throws.
SheetCheck checkSheet(TipSheet& sheet, const DrawValues& drawn, std::string_view slipNumber, bool enabled,
                      const RowCheck& before = {});

// The `check` command's text: per row "K: n1 .. n6 | SUM | LABEL | m1 .. m6" or "K: -",
// then "statistik a0/b0 .. a6/b6" and "max M". Never throws.
std::vector<std::string> checkReportLines(const SheetCheck& check);

} // namespace primitiva
