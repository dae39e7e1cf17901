#include "common/error.h"
#include "generator/generatorrun.h"
#include "generator/parameteranalysis.h"
#include "generatortestsupport.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace primitiva;
using namespace primitiva::test;

namespace {

double day(int y, int m, int d)
{
    return dayNumber(y, m, d);
}

// A week and a half of draws whose hits against the locked sheet below are easy to count.
// 2 January 2020 was a Thursday.
const DrawSnapshot& fixture()
{
    static const DrawSnapshot draws = {
        draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}, 7),         // 0 Thursday
        draw(2020, 1, 4, {10, 11, 12, 13, 14, 15}, 16),  // 1 Saturday
        draw(2020, 1, 9, {1, 2, 3, 20, 21, 22}, 4),      // 2 Thursday
        draw(2020, 1, 11, {10, 11, 12, 13, 30, 31}, 14), // 3 Saturday
        draw(2020, 1, 16, {1, 2, 20, 21, 22, 23}, 40),   // 4 Thursday
        draw(2020, 1, 18, {40, 41, 42, 43, 44, 45}, 1),  // 5 Saturday
        draw(2020, 1, 20, {10, 11, 12, 13, 14, 15}, 49), // 6 Monday, the latest
    };
    return draws;
}

// Every row locked, so every generator run keeps the sheet and the ratings are fixed:
// row 1 is 1..6, row 2 is 10..15, rows 3 to 12 are 40..45.
SheetInput lockedSheet()
{
    SheetInput sheet;
    sheet[0] = {{"1", "2", "3", "4", "5", "6"}, true};
    sheet[1] = {{"10", "11", "12", "13", "14", "15"}, true};
    for (int k = 2; k < kSheetRows; ++k)
        sheet[k] = {{"40", "41", "42", "43", "44", "45"}, true};
    return sheet;
}

ParameterAnalysisSetup fixtureSetup(double start, WeekdaySwitches switches)
{
    ParameterAnalysisSetup setup;
    setup.startDate = start;
    setup.windowStart = day(2019, 12, 1);
    setup.switches = switches;
    setup.sheet = lockedSheet();
    setup.luckyNumber = 4711;
    setup.today = day(2026, 1, 1);
    return setup;
}

struct Walk {
    ParameterAnalysis analysis;
    std::vector<int> rated;
    std::vector<bool> recomputed;
};

Walk walk(const ParameterAnalysisSetup& setup, const DrawSnapshot& draws = fixture())
{
    Walk w;
    RandomSource random;
    ParameterAnalysisCallbacks callbacks;
    callbacks.step = [&](const ParameterAnalysisStep& step, const ParameterAnalysis&) {
        w.rated.push_back(step.drawIndex);
        w.recomputed.push_back(step.recomputed);
        return false;
    };
    w.analysis = analyseParameters(setup, draws, random, callbacks);
    return w;
}

HitTally tally(std::initializer_list<std::pair<int, HitPair>> entries)
{
    HitTally t{};
    for (const auto& [g, pair] : entries)
        t[g] = pair;
    return t;
}

int rowsCounted(const HitTally& t)
{
    return std::accumulate(t.begin(), t.end(), 0, [](int sum, const HitPair& p) { return sum + p.a + p.b; });
}

struct WalkCase {
    const char* name;
    double start;
    WeekdaySwitches switches;
    std::vector<int> rated;
};

class ParameterAnalysisWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(ParameterAnalysisWalk, RatesTheDrawEachStepReaches)
{
    const WalkCase& c = GetParam();
    const Walk w = walk(fixtureSetup(c.start, c.switches));
    EXPECT_EQ(w.rated, c.rated);
    EXPECT_EQ(w.analysis.steps, static_cast<int>(c.rated.size()));
    EXPECT_EQ(w.analysis.generatorRuns, w.analysis.steps);
    if (!c.rated.empty()) {
        EXPECT_EQ(w.analysis.shown, c.rated.back());
        EXPECT_EQ(w.analysis.picker, fixture()[c.rated.back()].date);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterAnalysisWalk,
    ::testing::Values(
        // 3 days on from a Thursday is a Sunday: the next draw is the following Thursday (or a
        // Monday). The step that cannot move rates the latest draw a second time, then the walk
        // ends.
        WalkCase{"bothSwitchesFromThursday", day(2020, 1, 2), {true, true}, {2, 4, 6, 6}},
        WalkCase{"bothSwitchesFromFriday", day(2020, 1, 3), {true, true}, {2, 4, 6, 6}},
        // One switch: 6 days on, the next draw of that weekday; the latest draw is rated
        // whatever its weekday.
        WalkCase{"thursdayOnly", day(2020, 1, 2), {false, true}, {2, 4, 6, 6}},
        WalkCase{"saturdayOnly", day(2020, 1, 4), {true, false}, {3, 5, 6, 6}},
        WalkCase{"saturdayOnlyFromFriday", day(2020, 1, 3), {true, false}, {3, 5, 6, 6}},
        WalkCase{"bothSwitchesOff", day(2020, 1, 4), {false, false}, {3, 5, 6, 6}},
        WalkCase{"fromTheLatestDraw", day(2020, 1, 20), {true, true}, {6}},
        // The start date after the latest draw: the first step moves the picker back to it.
        WalkCase{"afterTheLatestDraw", day(2020, 2, 1), {true, true}, {6, 6}},
        WalkCase{"beforeTheFirstDraw", day(2019, 12, 24), {true, true}, {2, 4, 6, 6}}),
    [](const auto& test) { return test.param.name; });

TEST(ParameterAnalysis, StartingOnTodayComputesNothing)
{
    ParameterAnalysisSetup setup = fixtureSetup(day(2020, 1, 9), {true, true});
    setup.today = setup.startDate;
    const Walk w = walk(setup);
    EXPECT_EQ(w.analysis.steps, 0);
    EXPECT_EQ(w.analysis.generatorRuns, 0);
    EXPECT_EQ(w.analysis.weekend, HitTally{});
    EXPECT_EQ(w.analysis.weekday, HitTally{});
    const std::vector<std::string> lines = parameterReportLines(w.analysis, "M33", "Ziehungen");
    EXPECT_EQ(lines.back(), "0 Ziehungen");
    EXPECT_EQ(lines[1], "0x\t=>\t0\t=>\t0");
}

TEST(ParameterAnalysis, TalliesSplitByTheRatedDrawsWeekday)
{
    // Both switches: draws 2, 4, 6 and 6 again, none on a weekend.
    const Walk both = walk(fixtureSetup(day(2020, 1, 2), {true, true}));
    EXPECT_EQ(both.analysis.weekend, HitTally{});
    EXPECT_EQ(both.analysis.weekday, tally({{0, {34, 10}}, {2, {1, 0}}, {3, {0, 1}}, {6, {2, 0}}}));

    // Saturday switch only: draws 3 and 5 on the weekend, the Monday draw 6 twice.
    const Walk saturdays = walk(fixtureSetup(day(2020, 1, 4), {true, false}));
    EXPECT_EQ(saturdays.analysis.weekend, tally({{0, {12, 1}}, {4, {0, 1}}, {6, {10, 0}}}));
    EXPECT_EQ(saturdays.analysis.weekday, tally({{0, {22, 0}}, {6, {2, 0}}}));
    EXPECT_EQ(rowsCounted(saturdays.analysis.weekend) + rowsCounted(saturdays.analysis.weekday),
              12 * saturdays.analysis.steps);
}

TEST(ParameterAnalysis, SundayDrawsCountAsWeekend)
{
    DrawSnapshot draws = fixture();
    draws[3].date = day(2020, 1, 12); // the Saturday draw moved to Sunday
    const Walk w = walk(fixtureSetup(day(2020, 1, 4), {true, false}), draws);
    ASSERT_EQ(w.rated, (std::vector<int>{3, 5, 6, 6}));
    EXPECT_EQ(w.analysis.weekend[4], (HitPair{0, 1}));
}

TEST(ParameterAnalysis, RecomputeOnlyAfterAWin)
{
    ParameterAnalysisSetup setup = fixtureSetup(day(2020, 1, 2), {true, true});
    setup.recomputeAfterWinOnly = true;
    // Draw 2 gives row 1 three hits, draw 4 no row three or more, draw 6 row 2 six hits.
    const Walk w = walk(setup);
    EXPECT_EQ(w.recomputed, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(w.analysis.generatorRuns, 3);
    // The kept sheet is rated like a new one.
    const Walk always = walk(fixtureSetup(day(2020, 1, 2), {true, true}));
    EXPECT_EQ(always.recomputed, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(w.analysis.weekday, always.analysis.weekday);
}

TEST(ParameterAnalysis, AKeptSheetIsRatedAgainstTheNextDraw)
{
    ParameterAnalysisSetup setup = fixtureSetup(day(2020, 1, 2), {true, true});
    setup.params = allFiltersOff();
    setup.params.tipCount = 3;
    setup.sheet = {};
    setup.recomputeAfterWinOnly = true;

    std::vector<TipSheet> sheets;
    std::vector<bool> recomputed;
    std::vector<HitTally> ratings;
    ParameterAnalysisCallbacks callbacks;
    callbacks.step = [&](const ParameterAnalysisStep& step, const ParameterAnalysis& soFar) {
        sheets.push_back(soFar.sheet);
        recomputed.push_back(step.recomputed);
        ratings.push_back(step.hitCounts);
        return false;
    };
    RandomSource random;
    const ParameterAnalysis analysis = analyseParameters(setup, fixture(), random, callbacks);
    ASSERT_EQ(analysis.steps, 4);
    ASSERT_TRUE(recomputed[0]);
    for (int s = 0; s < analysis.steps; ++s) {
        int won = 0;
        for (int g = 3; g <= 6; ++g)
            won += ratings[s][g].a + ratings[s][g].b;
        if (s + 1 < analysis.steps) {
            EXPECT_EQ(recomputed[s + 1], won > 0) << "step " << s + 2;
            if (!recomputed[s + 1]) {
                EXPECT_EQ(sheets[s + 1], sheets[s]) << "step " << s + 2;
            }
        }
        // Rows 1 to 3 computed, the rest empty and not counted.
        EXPECT_EQ(rowsCounted(ratings[s]), 3) << "step " << s + 1;
    }
}

TEST(ParameterAnalysis, EachSheetIsComputedUpToTheShownDrawWithTheLuckyNumber)
{
    const DrawSnapshot& draws = realHistory();
    ASSERT_FALSE(draws.empty()) << "the real history data/primitiva-history.csv is missing";
    ParameterAnalysisSetup setup;
    setup.startDate = day(2024, 3, 1);
    setup.windowStart = day(2005, 4, 2);
    setup.switches = {true, true};
    setup.luckyNumber = -12345;
    setup.today = day(2026, 9, 1);

    std::vector<ParameterAnalysisStep> steps;
    std::vector<TipSheet> sheets;
    ParameterAnalysisCallbacks callbacks;
    callbacks.step = [&](const ParameterAnalysisStep& step, const ParameterAnalysis& soFar) {
        steps.push_back(step);
        sheets.push_back(soFar.sheet);
        return steps.size() == 3;
    };
    RandomSource random(99);
    const ParameterAnalysis analysis = analyseParameters(setup, draws, random, callbacks);
    ASSERT_TRUE(analysis.stopped);
    ASSERT_EQ(analysis.steps, 3);

    // Each step runs the generator as the run command would with the end date on the draw
    // shown before the step, and rates the sheet against the draw the step shows.
    GeneratorParams params = setup.params;
    params.showList = false;
    int shown = *showAtDate(draws, setup.startDate).shown;
    for (int s = 0; s < 3; ++s) {
        RandomSource own;
        own.setSeed(setup.luckyNumber);
        const GeneratorRunResult run = runGenerator(params, draws, {setup.windowStart, draws[shown].date},
                                                    setup.switches, SheetInput{}, own);
        TipSheet sheet{};
        for (int k = 0; k < kTipRows; ++k)
            for (int f = 0; f < kRowFields; ++f)
                sheet[k][f] = run.rows[k].numbers[f] ? std::to_string(run.rows[k].numbers[f]) : "";
        const int next = *showAtDate(draws, draws[shown].date + 3).shown;
        const SheetCheck check = checkSheet(sheet, draws[next].values(), "", true);
        EXPECT_EQ(steps[s].drawIndex, next) << "step " << s + 1;
        EXPECT_EQ(steps[s].hitCounts, check.hitCounts) << "step " << s + 1;
        EXPECT_EQ(sheets[s], sheet) << "step " << s + 1;
        shown = next;
    }
}

TEST(ParameterAnalysis, StopsWhenAStepCallbackAsks)
{
    RandomSource random;
    ParameterAnalysisCallbacks callbacks;
    callbacks.step = [](const ParameterAnalysisStep&, const ParameterAnalysis& soFar) {
        return soFar.steps == 2;
    };
    const ParameterAnalysis analysis =
        analyseParameters(fixtureSetup(day(2020, 1, 2), {true, true}), fixture(), random, callbacks);
    EXPECT_TRUE(analysis.stopped);
    EXPECT_EQ(analysis.steps, 2);
    EXPECT_EQ(analysis.shown, 4);
}

TEST(ParameterAnalysis, AStopInsideTheGeneratorEndsWithoutRating)
{
    ParameterAnalysisSetup setup = fixtureSetup(day(2020, 1, 2), {true, true});
    setup.sheet[0].locked = false; // row 1 is computed, so the run polls
    setup.params = allFiltersOff();
    RandomSource random;
    ParameterAnalysisCallbacks callbacks;
    callbacks.generator.poll = [] { return true; };
    const ParameterAnalysis analysis = analyseParameters(setup, fixture(), random, callbacks);
    EXPECT_TRUE(analysis.stopped);
    EXPECT_EQ(analysis.steps, 0);
    EXPECT_EQ(analysis.generatorRuns, 1);
}

TEST(ParameterAnalysis, GeneratorErrorsEndTheAnalysis)
{
    ParameterAnalysisSetup setup = fixtureSetup(day(2020, 1, 2), {true, true});
    setup.sheet[4].fields[2] = "x";
    RandomSource random;
    EXPECT_THROW(analyseParameters(setup, fixture(), random), FormatError);
}

TEST(ParameterAnalysis, DamagedHistoriesDoNotHang)
{
    const struct {
        const char* name;
        DrawSnapshot draws;
        double start;
        std::vector<int> rated;
    } cases[] = {
        {"empty", {}, day(2020, 1, 2), {}},
        // Out of date order: from 5 January the walk goes to 20 January and back for ever; it
        // ends when it comes back to a date it has left.
        {"outOfOrder",
         {draw(2020, 1, 10, {1, 2, 3, 4, 5, 6}), draw(2020, 1, 20, {1, 2, 3, 4, 5, 6}),
          draw(2020, 1, 5, {1, 2, 3, 4, 5, 6})},
         day(2020, 1, 10),
         {1, 2, 1}},
        // A latest draw before the picker's lowest date never moves the picker.
        {"latestBefore1985",
         {draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}), draw(1980, 1, 3, {1, 2, 3, 4, 5, 6})},
         day(2020, 1, 2),
         {1}},
    };
    for (const auto& c : cases) {
        const Walk w = walk(fixtureSetup(c.start, {true, true}), c.draws);
        EXPECT_EQ(w.rated, c.rated) << c.name;
    }
}

TEST(ParameterAnalysis, ReportLines)
{
    ParameterAnalysis analysis;
    for (int g = 0; g <= 6; ++g) {
        analysis.weekend[g] = {g + 1, 10 + g};
        analysis.weekday[g] = {20 + g, 30 + g};
    }
    analysis.steps = 57;
    const std::vector<std::string> lines = parameterReportLines(analysis, "Analyse", "Ziehungen");
    const std::vector<std::string> expected = {
        "Analyse",
        "0x\t=>\t1\t=>\t20",
        "0x + ZZ\t=>\t10\t=>\t30",
        "1x\t=>\t2\t=>\t21",
        "1x + ZZ\t=>\t11\t=>\t31",
        "2x\t=>\t3\t=>\t22",
        "2x + ZZ\t=>\t12\t=>\t32",
        "3x\t=>\t4\t=>\t23",
        "3x + ZZ\t=>\t13\t=>\t33",
        "4x\t=>\t5\t=>\t24",
        "4x + ZZ\t=>\t14\t=>\t34",
        "5x\t=>\t6\t=>\t25",
        "5x + ZZ\t=>\t15\t=>\t35",
        "6x\t=>\t7\t=>\t26",
        "",
        "57 Ziehungen",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(parameterReportText({"a", "", "b c"}), "a\r\n\r\nb c\r\n");
    EXPECT_EQ(parameterAnalysisJson(analysis),
              "{\"steps\": 57, \"weekend\": [[1, 10], [2, 11], [3, 12], [4, 13], [5, 14], [6, 15], [7, 16]], "
              "\"weekday\": [[20, 30], [21, 31], [22, 32], [23, 33], [24, 34], [25, 35], [26, 36]]}");
}

TEST(ParameterAnalysis, LuckyNumberTexts)
{
    EXPECT_EQ(luckyNumberFromText("4711"), 4711);
    EXPECT_EQ(luckyNumberFromText(" -3 "), -3);
    EXPECT_EQ(luckyNumberFromText("99999999"), 99999999);
    for (const char* bad : {"", "x", "1.5", "2147483648", "12 34"})
        EXPECT_FALSE(luckyNumberFromText(bad).has_value()) << bad;
    // The preset reads back as the same seed.
    EXPECT_EQ(luckyNumberPreset(0), "0");
    EXPECT_EQ(luckyNumberPreset(0xFFFFFFFFu), "-1");
    EXPECT_EQ(luckyNumberPreset(3000000000u), "-1294967296");
    RandomSource random;
    random.setSeed(*luckyNumberFromText(luckyNumberPreset(3000000000u)));
    EXPECT_EQ(random.seed(), 3000000000u);
    EXPECT_EQ(luckyNumberHint("Glückszahl:", -7), "Glückszahl: -7");
}

TEST(ParameterAnalysis, RealHistorySmoke)
{
    const DrawSnapshot& draws = realHistory();
    ASSERT_FALSE(draws.empty()) << "the real history data/primitiva-history.csv is missing";
    const HistoryMasks masks(draws);
    ParameterAnalysisSetup setup;
    setup.windowStart = day(2005, 4, 2);
    setup.luckyNumber = 4711;
    setup.today = day(2026, 9, 1);

    std::vector<double> rated;
    const auto run = [&](double start, WeekdaySwitches switches) {
        setup.startDate = start;
        setup.switches = switches;
        rated.clear();
        int rowsRated = 0;
        ParameterAnalysisCallbacks callbacks;
        callbacks.step = [&](const ParameterAnalysisStep& step, const ParameterAnalysis&) {
            rowsRated += rowsCounted(step.hitCounts);
            rated.push_back(step.date);
            return false;
        };
        RandomSource random;
        ParameterAnalysis analysis = analyseParameters(setup, draws, random, callbacks, &masks);
        EXPECT_EQ(rowsCounted(analysis.weekend) + rowsCounted(analysis.weekday), rowsRated);
        // The first-start tip count is 8; a row the budget could not complete is not rated.
        EXPECT_LE(rowsRated, 8 * analysis.steps);
        EXPECT_GE(rowsRated, 7 * analysis.steps);
        EXPECT_EQ(analysis.shown, static_cast<int>(draws.size()) - 1);
        return analysis;
    };

    // Thursday + 3 days and Monday + 3 days: only Monday and Thursday draws are rated.
    const ParameterAnalysis both = run(day(2026, 1, 1), {true, true});
    EXPECT_GT(both.steps, 60);
    EXPECT_EQ(both.weekend, HitTally{});
    for (double date : rated)
        EXPECT_TRUE(weekday(date) == 1 || weekday(date) == 4) << isoDate(date);
    const ParameterAnalysis again = run(day(2026, 1, 1), {true, true});
    EXPECT_EQ(again.weekday, both.weekday);
    EXPECT_EQ(again.steps, both.steps);
    EXPECT_EQ(again.sheet, both.sheet);

    // One switch: 6 days on, to the next Saturday while every Saturday has its draw. The
    // Saturday of 11 July 2026 had none: from there the walk goes on from Monday to Monday.
    // The latest draw (a Thursday) is rated twice at the end.
    const ParameterAnalysis saturdays = run(day(2026, 1, 3), {true, false});
    ASSERT_EQ(rated.size(), static_cast<std::size_t>(saturdays.steps));
    ASSERT_GT(saturdays.steps, 30);
    for (int s = 0; s < saturdays.steps - 2; ++s) {
        EXPECT_EQ(weekday(rated[s]), rated[s] < day(2026, 7, 11) ? 6 : 1) << isoDate(rated[s]);
        if (s > 0) {
            EXPECT_LE(rated[s] - rated[s - 1], 9) << isoDate(rated[s]);
        }
    }
    EXPECT_EQ(rated[saturdays.steps - 2], draws.back().date);
    EXPECT_EQ(rated[saturdays.steps - 1], draws.back().date);
    EXPECT_GT(rowsCounted(saturdays.weekend), 0);
}

} // namespace
