/*
 * Tests the money helpers and the prize file. parseCents turns a non-negative amount with at most
 * two decimals, after a point or a comma, into cents; centsText and euroText write cents back.
 * euroText uses dot thousands groups, comma decimals and a euro sign. readPrizeTables and
 * mergePrizeTables keep a CSV of prize tables by draw date.
 */
#include "common/error.h"
#include "draws/prizetable.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace primitiva;
using namespace primitiva::test;

TEST(PrizeTable, AmountsInCents)
{
    // A nullopt case is text that parseCents refuses, such as three decimals, a bare point,
    // spaces, exponents or too many digits.
    const struct {
        const char* text;
        std::optional<std::int64_t> cents;
    } cases[] = {
        {"75263.46", 7526346},
        {"1.00", 100},
        {"1,00", 100},
        {"8", 800},
        {"0.5", 50},
        {"0.00", 0},
        {"", std::nullopt},
        {"-1.00", std::nullopt},
        {"1.005", std::nullopt},
        {"1.", std::nullopt},
        {".5", std::nullopt},
        {"1 000", std::nullopt},
        {"1e3", std::nullopt},
        {"99999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseCents(c.text), c.cents) << c.text;
    // centsText always writes two decimals after a point and keeps the sign below one unit, so -5
    // becomes "-0.05".
    EXPECT_EQ(centsText(800), "8.00");
    EXPECT_EQ(centsText(7526346), "75263.46");
    EXPECT_EQ(centsText(-1205), "-12.05");
    EXPECT_EQ(centsText(-5), "-0.05");
    EXPECT_EQ(centsText(0), "0.00");
}

TEST(PrizeTable, EuroTextAsTheWindowWritesMoney)
{
    // The last case, the smallest int64, must still print every digit with its groups.
    const struct {
        std::int64_t cents;
        const char* text;
    } cases[] = {
        {0, "0,00 \u20ac"},
        {5, "0,05 \u20ac"},
        {800, "8,00 \u20ac"},
        {99999, "999,99 \u20ac"},
        {100000, "1.000,00 \u20ac"},
        {195821, "1.958,21 \u20ac"},
        {100000000, "1.000.000,00 \u20ac"},
        {-1200, "-12,00 \u20ac"},
        {-123456789, "-1.234.567,89 \u20ac"},
        {std::numeric_limits<std::int64_t>::min(), "-92.233.720.368.547.758,08 \u20ac"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(euroText(c.cents), c.text) << c.cents;
}

TEST(PrizeTable, FileRoundTripAndMergeByDate)
{
    TempDir dir;
    const std::string path = dir.file("primitiva-prizes.csv");
    EXPECT_TRUE(readPrizeTables(path).empty());
    const int thursday = dayNumber(2026, 8, 20), saturday = dayNumber(2026, 8, 22);
    // Within one date, rows come out in the order E, the numbered categories, then R, not in
    // character order.
    mergePrizeTables(path, {{saturday, {{'R', {807223, 100}}, {'5', {148435, 800}}}},
                            {thursday, {{'E', {0, 0}}, {'2', {2, 7526346}}}}});
    EXPECT_EQ(readBytes(path), "date,category,winners,amount\n"
                               "2026-08-20,E,0,0\n2026-08-20,2,2,7526346\n"
                               "2026-08-22,5,148435,800\n2026-08-22,R,807223,100\n");
    // A table of a stored date replaces it; other dates stay.
    mergePrizeTables(path, {{thursday, {{'3', {141, 195721}}}}});
    const PrizeTables tables = readPrizeTables(path);
    EXPECT_EQ(tables.at(thursday), (PrizeTable{{'3', {141, 195721}}}));
    EXPECT_EQ(tables.at(saturday).size(), 2u);

    // In turn: an unknown category, a missing column, month 13, an amount not in whole cents, and
    // a category repeated on one date.
    for (const char* bad : {"2026-08-20,X,1,100\n", "2026-08-20,1,1\n", "2026-13-20,1,1,100\n",
                            "2026-08-20,1,1,1.00\n", "2026-08-20,1,1,100\n2026-08-20,1,2,100\n"}) {
        writeBytes(path, std::string("date,category,winners,amount\n") + bad);
        EXPECT_THROW(readPrizeTables(path), FormatError) << bad;
        // An unreadable file is never overwritten.
        EXPECT_THROW(mergePrizeTables(path, {{thursday, {{'3', {141, 195721}}}}}), FormatError);
    }
}
