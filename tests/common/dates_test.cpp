#include "common/dates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace primitiva;

TEST(Dates, DayNumbersOfKnownDays)
{
    struct Case {
        int y, m, d, day, weekday;
    } cases[] = {
        {1899, 12, 30, 0, 6},                            // day 0, a Saturday
        {1985, 10, 17, 31337, 4},                        // the first draw, a Thursday
        {2000, 2, 29, 36585, 2},                         // leap day
        {2022, 7, 11, 44753, 1},                         // the first Monday draw
        {2026, 8, 20, 46254, 4},  {1899, 12, 24, -6, 0}, // before day 0: a Sunday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        EXPECT_EQ(dayNumber(c.y, c.m, c.d), c.day);
        EXPECT_EQ(weekday(c.day), c.weekday);
        EXPECT_EQ(weekday(c.day + 0.75), c.weekday); // the time of day keeps the weekday
        const auto back = civilDate(c.day + 0.5);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, (CivilDate{c.y, c.m, c.d}));
    }
}

TEST(Dates, DamagedDayNumbersAreRejectedNotCrashed)
{
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -1e300, 1e300, 5e6}) {
        EXPECT_FALSE(civilDate(bad));
        EXPECT_EQ(weekday(bad), -1);
        EXPECT_EQ(isoDate(bad), "????-??-??");
    }
}

TEST(Dates, ParsesOnlyRealDates)
{
    EXPECT_EQ(parseIsoDate("1985-10-17"), 31337);
    EXPECT_EQ(parseDmyDate("17/10/1985"), 31337);
    EXPECT_EQ(parseDmyDate("1/2/2003"), dayNumber(2003, 2, 1));
    for (const char* bad :
         {"1985-02-30", "1985-13-01", "85-10-17", "1985-1-17", "1985-10-17x", "", "2001-02-29"})
        EXPECT_FALSE(parseIsoDate(bad)) << bad;
    for (const char* bad : {"31/4/2001", "1/1/85", "1//2001", "001/1/2001", "a/1/2001"})
        EXPECT_FALSE(parseDmyDate(bad)) << bad;
    EXPECT_EQ(isoDate(31337.9), "1985-10-17");
    EXPECT_EQ(displayDate(31337), "17.10.1985");
}
