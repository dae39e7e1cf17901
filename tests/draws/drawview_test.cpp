/*
 * Checks the viewer's pure functions on fixed in-memory snapshots. It covers which weekdays the
 * two navigation switches hide, which record showAtDate picks for a date, how stepPrevious and
 * stepNext move between records under those switches, and how drawText and rowSumText format one
 * record. Every check compares a whole ViewResult, so the shown index, the optional second index
 * and the flag are all verified at once.
 */
#include "draws/drawview.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace primitiva;
using namespace primitiva::test;

namespace {

// Thursday, Thursday, Saturday, Monday, Thursday, Saturday (with a time of day), Thursday.
DrawSnapshot week()
{
    // Indexes 0 to 6 are in date order, and the stepping cases below name records by these
    // indexes, so reordering the list changes their meaning.
    DrawSnapshot s = {
        draw(1985, 10, 17, {3, 11, 13, 15, 34, 35}, 27),
        draw(2022, 7, 7, {1, 2, 3, 4, 5, 6}),
        draw(2022, 7, 9, {1, 2, 3, 4, 5, 7}),
        draw(2022, 7, 11, {1, 2, 3, 4, 5, 8}),
        draw(2022, 7, 14, {1, 2, 3, 4, 5, 9}),
        draw(2022, 7, 16, {1, 2, 3, 4, 5, 10}),
        draw(2022, 7, 21, {1, 2, 3, 4, 5, 11}),
    };
    // Record 5 gets half a day added, so the tests can show that a fractional date still counts as
    // its calendar day.
    s[5].date += 0.5;
    return s;
}

// The first flag governs Saturday and the second Thursday, as the NavigationRule cases show:
// noThursday clears the second.
constexpr WeekdaySwitches bothOn{true, true}, noThursday{true, false}, noSaturday{false, true},
    bothOff{false, false};

} // namespace

TEST(DrawView, NavigationRule)
{
    const double thursday = dayNumber(2022, 7, 14), saturday = dayNumber(2022, 7, 16),
                 sunday = dayNumber(2022, 7, 17), monday = dayNumber(2022, 7, 11);
    EXPECT_FALSE(excludedByNavigation(thursday, bothOn));
    EXPECT_TRUE(excludedByNavigation(thursday, noThursday));
    EXPECT_FALSE(excludedByNavigation(saturday, noThursday));
    EXPECT_TRUE(excludedByNavigation(saturday, noSaturday));
    // Sunday is hidden by the Saturday switch as well, while Monday stays visible even with both
    // switches off.
    EXPECT_TRUE(excludedByNavigation(sunday, noSaturday));
    EXPECT_FALSE(excludedByNavigation(monday, bothOff));
}

TEST(DrawView, ShowAtDate)
{
    const auto s = week();
    struct Case {
        const char* name;
        double date;
        ViewResult expected;
    } cases[] = {
        {"before the first draw: first record", double(dayNumber(1980, 1, 1)), {0, 0, true}},
        {"on the first draw", double(dayNumber(1985, 10, 17)), {0, 0, true}},
        {"between two draws: the later one", double(dayNumber(2022, 7, 10)), {3, 3, false}},
        {"on a draw", double(dayNumber(2022, 7, 14)), {4, 4, false}},
        {"a record with a time of day counts as on its day", double(dayNumber(2022, 7, 16)), {5, 5, false}},
        {"the day after it", double(dayNumber(2022, 7, 17)), {6, 6, false}},
        {"after the latest draw: the latest", double(dayNumber(2026, 12, 13)), {6, 6, false}},
        {"a picker time of day is rounded away", double(dayNumber(2022, 7, 14)) + 0.4, {4, 4, false}},
    };
    // In these cases the third field is true only where record 0 is shown. A date between draws
    // takes the later one: 10 July falls between Saturday 9 (index 2) and Monday 11 (index 3), so
    // 3 is shown.
    for (const auto& c : cases)
        EXPECT_EQ(showAtDate(s, c.date), c.expected) << c.name;

    // An empty snapshot gives index 0, no second value and the flag false.
    EXPECT_EQ(showAtDate({}, 40000), (ViewResult{0, std::nullopt, false}));
    auto damaged = s;
    damaged.back().date = 0; // a latest record without a date is not shown
    // With the latest record's date zeroed, a late date still shows index 6, but the second field
    // is empty.
    EXPECT_EQ(showAtDate(damaged, 50000), (ViewResult{6, std::nullopt, false}));
    const DrawSnapshot one = {s[0]};
    // A lone record is both the first and the latest, and it is shown with the flag set.
    EXPECT_EQ(showAtDate(one, 50000), (ViewResult{0, 0, true}));
}

TEST(DrawView, Steps)
{
    const auto s = week();
    enum Dir { Prev, Next };
    struct Case {
        const char* name;
        Dir dir;
        int from;
        WeekdaySwitches switches;
        int expected;
    } cases[] = {
        {"previous", Prev, 4, bothOn, 3},
        {"previous from the second record stays", Prev, 1, bothOn, 1},
        {"previous from the first record goes to the second", Prev, 0, bothOn, 1},
        {"next", Next, 2, bothOn, 3},
        {"next from the latest stays", Next, 6, bothOn, 6},
        {"next from a stale position past the end", Next, 99, bothOn, 6},
        {"previous skips Thursdays, not Mondays", Prev, 5, noThursday, 3},
        {"previous stops at the second record even when excluded", Prev, 2, noThursday, 1},
        {"previous skips Saturdays", Prev, 3, noSaturday, 1},
        {"next skips Thursdays", Next, 3, noThursday, 5},
        {"next turns back from an excluded latest Thursday", Next, 5, noThursday, 5},
        {"next from an excluded latest Thursday", Next, 6, noThursday, 5},
        {"both off: Monday still shown", Prev, 4, bothOff, 3},
        {"both off: next never passes, ends where it started", Next, 3, bothOff, 3},
        {"both off: next from the latest ends there", Next, 6, bothOff, 6},
    };
    // Stepping never lands on record 0 here: a previous step stops at record 1 even when 1 is an
    // excluded Thursday, and from 0 it moves up to 1. With noThursday, Next from 5 meets the
    // excluded latest Thursday at 6 and stays at 5, and from 6 it falls back to Saturday 5. With
    // bothOff, Next from 3 finds 4, 5 and 6 all excluded and returns 3.
    for (const auto& c : cases) {
        const auto result =
            c.dir == Prev ? stepPrevious(s, c.from, c.switches) : stepNext(s, c.from, c.switches);
        // For every step, both index fields equal the target and the flag is false.
        EXPECT_EQ(result, (ViewResult{c.expected, c.expected, false})) << c.name;
    }
}

TEST(DrawView, StepsThatWouldNeverEnd)
{
    // One record whose draw is excluded.
    const DrawSnapshot one = {draw(2022, 7, 14, {1, 2, 3, 4, 5, 6})};
    // Record 0 is the only candidate, so both steps return it, although it is a Thursday under
    // noThursday.
    EXPECT_EQ(stepPrevious(one, 0, noThursday), (ViewResult{0, 0, false}));
    EXPECT_EQ(stepNext(one, 0, noThursday), (ViewResult{0, 0, false}));

    // The two latest draws both excluded: the step ends on the draw it started from.
    const DrawSnapshot s = {draw(2022, 7, 9, {1, 2, 3, 4, 5, 6}), draw(2022, 7, 11, {1, 2, 3, 4, 5, 7}),
                            draw(2022, 7, 14, {1, 2, 3, 4, 5, 8}), draw(2022, 7, 21, {1, 2, 3, 4, 5, 9})};
    // From Monday 1, both Thursdays ahead are excluded, so the step returns 1. From Thursday 2,
    // the excluded record 3 sends it back to 2.
    EXPECT_EQ(stepNext(s, 1, noThursday), (ViewResult{1, 1, false}));
    EXPECT_EQ(stepNext(s, 2, noThursday), (ViewResult{2, 2, false}));
    EXPECT_EQ(stepNext(s, 0, noThursday), (ViewResult{1, 1, false})); // the Monday passes

    // A two-record file whose latest draw is excluded turns back to the first record.
    const DrawSnapshot two = {s[1], s[2]};
    // Here the turn back reaches record 0, unlike the week snapshot, where previous steps stop at
    // 1.
    EXPECT_EQ(stepNext(two, 1, noThursday), (ViewResult{0, 0, false}));

    // On an empty snapshot, both steps return a default ViewResult whatever the starting index.
    EXPECT_EQ(stepPrevious({}, 3, bothOn), ViewResult{});
    EXPECT_EQ(stepNext({}, 3, bothOn), ViewResult{});
}

TEST(DrawView, DrawText)
{
    // The names are indexed from Sunday, so a Thursday picks entry 4.
    const WeekdayNames names = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                "Donnerstag", "Freitag", "Samstag"};
    const auto r = draw(2026, 8, 20, {1, 9, 20, 22, 37, 45}, 2, 9);
    EXPECT_EQ(drawText(r, false, names), "Donnerstag 20.08.26    1  9  20  22  37  45 C:2 R:9");
    // Passing true adds exactly one space before the numbers; the rest of the line is identical.
    EXPECT_EQ(drawText(r, true, names), "Donnerstag 20.08.26     1  9  20  22  37  45 C:2 R:9");
    // The sum covers only the six numbers: 1+9+20+22+37+45 = 134. The complementario 2 and the
    // reintegro 9 are left out.
    EXPECT_EQ(rowSumText(r), "QS: 134");

    // Values outside their ranges are written as they are, never a crash.
    DrawRecord junk;
    // A NaN date is written as question marks in place of both the weekday and the date.
    junk.date = std::numeric_limits<double>::quiet_NaN();
    junk.numbers = {0, 255, 50, 1, 2, 3};
    junk.complementario = 200;
    junk.reintegro = 99;
    // Out-of-range numbers, complementario and reintegro are printed as stored, and the numbers
    // keep their unsorted order.
    EXPECT_EQ(drawText(junk, false, names), "? ??.??.??    0  255  50  1  2  3 C:200 R:99");
}
