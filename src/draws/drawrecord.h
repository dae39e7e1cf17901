#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace primitiva {

// One draw as the draw file holds it: 32 bytes, little-endian.
//   0  8  date (day number, IEEE double)
//   8  6  the six numbers, in the order they were stored
//  14  1  complementario
//  15  1  reintegro
//  16 16  extra-game digits and padding; carried along, never evaluated (except the mark
//          below in the last three padding bytes)
struct DrawRecord {
    static constexpr std::size_t kSize = 32;

    double date = 0.0;
    std::array<std::uint8_t, 6> numbers{};
    std::uint8_t complementario = 0;
    std::uint8_t reintegro = 0;
    std::array<std::uint8_t, 16> extra{};

    // The shown-draw copy: elements 1..6 numbers, 7 complementario, 8 reintegro
    // (index 0 unused, so that indexes match the program's element numbers).
    std::array<int, 9> values() const;
    int rowSum() const;

    // A draw stored without a published reintegro keeps 0 as its digit and this mark in the
    // padding (bytes 29 to 31), so that the digit published later can take its place.
    bool reintegroUnpublished() const;
    void markReintegroUnpublished();
    void setPublishedReintegro(std::uint8_t digit);

    friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

using DrawSnapshot = std::vector<DrawRecord>;

std::array<std::uint8_t, DrawRecord::kSize> encodeRecord(const DrawRecord& record);
DrawRecord decodeRecord(const std::uint8_t* bytes);

// The latest date a stored record can carry: 31 December 2100. Stored dates are never
// checked against today (a clock set back must not make the history look damaged).
inline constexpr double kLastStoredDay = 73415.0;

// A stored record that cannot be a draw: a date that is not finite, before the first draw
// (17 October 1985) or after kLastStoredDay, a number or complementario outside 1..49 or a
// reintegro outside 0..9. A time of day is fine. Readers skip such records.
bool isDamagedRecord(const DrawRecord& record);

// Why a new draw (import, manual entry, update) cannot be stored, or an empty text when it
// can: its date must lie from the first draw to `today`, its numbers and complementario
// within 1..49 and seven different numbers (the repeated one is named), its reintegro within
// 0..9.
std::string newDrawProblem(const DrawRecord& record, int today);

// The record a new draw file starts with when the update creates it:
// 17 October 1985, 3 11 13 15 34 35, complementario 27, reintegro 0.
DrawRecord firstDrawRecord();

} // namespace primitiva
