/*
 * Checks the slip number helpers against hand-built draws. newSlipNumber draws six digits from a
 * RandomSource and keeps the given seventh, and slipNumberText prints all seven digits.
 * searchSlipNumber walks the draws in order and reports the first one whose Spiel 77 or Super 6
 * digits match, with its index and a German message, on a snapshot in memory and on a draw file.
 * withDigits puts the seven Spiel 77 digits into extra[0..6] and the six Super 6 digits into
 * extra[7..12], so every search case is set up through those bytes.
 */
#include "common/error.h"
#include "draws/drawfile.h"
#include "printing/slipnumber.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace primitiva;
using namespace primitiva::test;

namespace {

// A draw whose extra-game bytes hold the given Spiel 77 and Super 6 digits.
DrawRecord withDigits(int y, int m, int d, std::array<std::uint8_t, 7> spiel77,
                      std::array<std::uint8_t, 6> super6)
{
    // The six main numbers play no part in the search; only the extra bytes differ between the
    // test draws.
    DrawRecord r = draw(y, m, d, {1, 2, 3, 4, 5, 6});
    std::copy(spiel77.begin(), spiel77.end(), r.extra.begin());
    std::copy(super6.begin(), super6.end(), r.extra.begin() + 7);
    r.extra[13] = 0xFF; // padding never matters
    return r;
}

} // namespace

TEST(SlipNumber, NewNumberKeepsTheSeventhDigit)
{
    // Two sources with the same seed give the same sequence, so b replays what a produced and each
    // digit can be checked against it.
    RandomSource a(1234), b(1234);
    const SlipDigits digits = newSlipNumber(a, 7);
    EXPECT_EQ(digits[6], 7);
    for (int i = 0; i < 6; ++i) {
        // Digit i must equal the i-th next(10), so the first six digits take the first six values
        // of the source, one each and in order.
        EXPECT_EQ(digits[static_cast<std::size_t>(i)], static_cast<int>(b.next(10))) << "digit " << i + 1;
    }
    // Leading zeros are kept, giving seven characters for seven digits.
    EXPECT_EQ(slipNumberText({0, 0, 0, 0, 0, 0, 4}), "0000004");
}

TEST(SlipNumber, SearchReportsTheFirstMatchingDraw)
{
    // The draws are in date order at indexes 0 to 4, and the draw at index 3 matches 8234567 both
    // as Spiel 77 and as Super 6.
    const DrawSnapshot draws = {
        withDigits(2020, 1, 4, {9, 9, 9, 9, 9, 9, 9}, {9, 9, 9, 9, 9, 9}),
        withDigits(2020, 1, 9, {1, 2, 3, 4, 5, 6, 7}, {0, 0, 0, 0, 0, 0}),
        withDigits(2020, 1, 11, {0, 0, 0, 0, 0, 0, 0}, {2, 3, 4, 5, 6, 7}),
        withDigits(2020, 1, 16, {8, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}),
        withDigits(2020, 1, 18, {5, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5}),
    };
    struct Case {
        SlipDigits digits;
        SlipNumberSearch::Kind kind;
        std::size_t index;
        const char* message;
    };
    using K = SlipNumberSearch::Kind;
    // Spiel 77 compares all seven digits and Super 6 only the last six. {4,2,3,4,5,6,7} ends in
    // 234567, so it matches index 2 as Super 6 even though its first digit differs.
    // {5,5,5,5,5,5,4} ends in 555554, which matches nothing.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7}, K::Spiel77, 1, "LosNr. wurde am 09.01.2020 im Spiel 77 gezogen"},
        {{4, 2, 3, 4, 5, 6, 7}, K::Super6, 2, "LosNr. wurde am 11.01.2020 bei der Super 6 gezogen"},
        // The earliest match wins, although a later draw matches both ways.
        {{8, 2, 3, 4, 5, 6, 7}, K::Super6, 2, "LosNr. wurde am 11.01.2020 bei der Super 6 gezogen"},
        {{0, 5, 5, 5, 5, 5, 5}, K::Super6, 4, "LosNr. wurde am 18.01.2020 bei der Super 6 gezogen"},
        {{5, 5, 5, 5, 5, 5, 4}, K::None, 0, "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen"},
        // Both ways on one draw: reported as Super 6.
        {{9, 9, 9, 9, 9, 9, 9}, K::Super6, 0, "LosNr. wurde am 04.01.2020 bei der Super 6 gezogen"},
    };
    for (const auto& c : cases) {
        const SlipNumberSearch found = searchSlipNumber(draws, c.digits);
        EXPECT_EQ(found.kind, c.kind) << slipNumberText(c.digits);
        EXPECT_EQ(found.message, c.message) << slipNumberText(c.digits);
        // The index is only checked when a match was found.
        if (c.kind != K::None) {
            EXPECT_EQ(found.index, c.index) << slipNumberText(c.digits);
        }
    }

    // One draw matching both ways by itself.
    const DrawSnapshot single = {withDigits(2021, 3, 6, {8, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7})};
    // Even within a single draw, Super 6 takes precedence over Spiel 77.
    EXPECT_EQ(searchSlipNumber(single, {8, 2, 3, 4, 5, 6, 7}).kind, K::Super6);
    EXPECT_EQ(searchSlipNumber(DrawSnapshot{}, {0, 0, 0, 0, 0, 0, 0}).kind, K::None);
}

TEST(SlipNumber, SearchOnTheDrawFile)
{
    TempDir dir;
    const DrawFile file(dir.file("primitiva.dat"));
    // With nothing written to the file yet, the search throws IoError rather than reporting no
    // match.
    EXPECT_THROW(searchSlipNumber(file, {0, 0, 0, 0, 0, 0, 0}), IoError);
    file.append({withDigits(2022, 5, 7, {3, 1, 4, 1, 5, 9, 2}, {0, 0, 0, 0, 0, 0})});
    // The message gives the draw date as dd.mm.yyyy.
    EXPECT_EQ(searchSlipNumber(file, {3, 1, 4, 1, 5, 9, 2}).message,
              "LosNr. wurde am 07.05.2022 im Spiel 77 gezogen");
}
