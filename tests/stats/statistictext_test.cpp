/*
 * Tests how statistics turn into text: each kind's name must parse back to the same kind, each
 * kind yields a fixed list of figure names, and a statistic prints as one "key count" line per key
 * followed by its figures. The axis-title tests pass a message lookup that returns "mN", so each
 * title shows which message numbers it uses and the values inserted between them. All cases share
 * one two-draw history, the weekday switches fully on or off, and a date window wide enough to
 * take both draws.
 */
#include "stats/statistictext.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace primitiva;
using namespace primitiva::test;

namespace {

// Takes both draws of kHistory; the Lines test relies on this when it expects "draws 2".
constexpr DateWindow everything{0.0, 100000.0};
// With bothOff no draw is taken, so counts are 0 and figures such as mean and percent are
// undefined.
constexpr WeekdaySwitches bothOn{true, true}, bothOff{false, false};

// Row sums are 21 and 96. The second draw holds exactly two primes and two odd numbers, 11 and 13,
// so its prime and odd shares are both 2 of 6, about 33%.
const DrawSnapshot kHistory = {
    draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}, 7, 3),
    draw(2020, 1, 4, {10, 11, 12, 13, 20, 30}, 40, 3),
};

const std::vector<std::string> kSheet = {"1", "2", "3", "4", "5", "6", "1"};

// A message table whose message N reads "mN".
std::string message(int line)
{
    // For example, message(13) gives "m13", so "m13     m1: 1    m14: 96" shows that messages 13,
    // 1 and 14 were used.
    return "m" + std::to_string(line);
}

// Keeps the names and drops the values, so FiguresPerKind checks only which figures each kind has
// and their order.
std::vector<std::string> figureNames(const Statistic& s)
{
    std::vector<std::string> names;
    for (const auto& f : statisticFigures(s))
        names.push_back(f.name);
    return names;
}

} // namespace

TEST(StatisticText, KindNames)
{
    const std::vector<std::string> names = {"frequency", "overdue", "reintegro",  "reintegro-overdue",
                                            "pairs",     "triples", "quadruples", "rowsum",
                                            "primes",    "odd",     "even",       "tips"};
    // Assumes the enumerators run from 0 in the same order as names.
    for (int i = 0; i < int(names.size()); ++i) {
        const auto kind = static_cast<StatisticKind>(i);
        EXPECT_EQ(statisticKindName(kind), names[i]);
        EXPECT_EQ(parseStatisticKind(names[i]), kind);
    }
    // Parsing is exact: a wrong case, an underscore for the hyphen, a prefix of a valid name, or
    // the empty string all give nullopt.
    for (const char* bad : {"", "Frequency", "reintegro_overdue", "tip"})
        EXPECT_EQ(parseStatisticKind(bad), std::nullopt) << bad;
}

TEST(StatisticText, FiguresPerKind)
{
    using Names = std::vector<std::string>;
    const Names plain = {"min", "max"};
    const Names mean = {"min", "max", "draws", "mean"};
    const Names groups = {"min", "max", "draws", "groups"};
    const Names percent = {"min", "max", "draws", "percent"};
    const struct {
        StatisticKind kind;
        Names names;
    } cases[] = {
        {StatisticKind::NumberFrequency, mean},
        {StatisticKind::NumberOverdue, plain},
        {StatisticKind::ReintegroFrequency, plain},
        {StatisticKind::ReintegroOverdue, plain},
        {StatisticKind::Pairs, groups},
        {StatisticKind::Triples, groups},
        {StatisticKind::Quadruples, groups},
        {StatisticKind::RowSum, mean},
        {StatisticKind::Primes, percent},
        {StatisticKind::Odd, percent},
        {StatisticKind::Even, percent},
        {StatisticKind::TipDistribution, plain},
    };
    for (const auto& c : cases) {
        // Every kind gets the same inputs, so only the set of figures differs between cases.
        const auto s = computeStatistic(c.kind, kHistory, everything, bothOn, kSheet);
        EXPECT_EQ(figureNames(s), c.names) << statisticKindName(c.kind);
    }
}

TEST(StatisticText, Lines)
{
    const auto frequency = numberFrequency(kHistory, everything, bothOn);
    const auto lines = statisticLines(frequency);
    // One line per number from 1 to 49, then min, max, draws and mean.
    ASSERT_EQ(lines.size(), 49u + 4u);
    EXPECT_EQ(lines[0], "1 1");
    // 7 is counted from the draw's second argument, so the per-number count includes it as well as
    // the six main numbers.
    EXPECT_EQ(lines[6], "7 1");
    EXPECT_EQ(lines[48], "49 0");
    // Mean row sum (21 + 96) / 2 = 58.5 prints as 58.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 49, lines.end()),
              (std::vector<std::string>{"min 0", "max 1", "draws 2", "mean 58"})); // (21 + 96) / 2 = 58.5

    // The row-sum diagram scales itself: its range is 0 to the largest count.
    EXPECT_EQ(statisticLines(rowSumDistribution({kHistory[0], kHistory[0]}, everything, bothOn)),
              (std::vector<std::string>{"21 2", "min 0", "max 2", "draws 2", "mean 21"}));

    // Nothing taken: an undefined figure prints as "-".
    EXPECT_EQ(statisticLines(rowSumDistribution(kHistory, everything, bothOff)),
              (std::vector<std::string>{"min 0", "max 0", "draws 0", "mean -"}));
    // With no draws taken, percent has no value and prints as "-".
    const auto primes = statisticLines(primeDistribution(kHistory, everything, bothOff));
    EXPECT_EQ(primes.back(), "percent -");
    EXPECT_EQ(statisticFigures(primeDistribution(kHistory, everything, bothOff)).back(),
              (StatisticFigure{"percent", std::nullopt}));
}

TEST(StatisticText, AxisTitles)
{
    const struct {
        StatisticKind kind;
        WeekdaySwitches switches;
        const char* title;
    } cases[] = {
        {StatisticKind::NumberFrequency, bothOn, "m0     m1: 2    m2: 58"},
        {StatisticKind::NumberFrequency, bothOff, "m0     m1: 0    m2: -"},
        {StatisticKind::NumberOverdue, bothOn, "m28"},
        {StatisticKind::ReintegroFrequency, bothOn, "m3"},
        {StatisticKind::ReintegroOverdue, bothOn, "m38"},
        {StatisticKind::Pairs, bothOn, "m1: 1     m9 m10 : 3"},
        {StatisticKind::Triples, bothOn, "m1: 1     m11 m10 : 2"},
        {StatisticKind::Quadruples, bothOn, "m1: 1     m15 m10 : 1"},
        {StatisticKind::RowSum, bothOn, "m13     m1: 1    m14: 96"},
        {StatisticKind::Primes, bothOn, "m44 1 m1. 33% m45."},
        {StatisticKind::Odd, bothOn, "m46 1 m1.  33% m47."},
        {StatisticKind::Even, bothOff, "m48 0 m1.  -% m49."},
        {StatisticKind::TipDistribution, bothOn, "m29"},
    };
    for (const auto& c : cases) {
        // The second draw only for the statistics that start after S.
        const DateWindow window{kHistory[0].date, everything.end};
        const auto s =
            computeStatistic(c.kind, kHistory, c.kind == StatisticKind::NumberFrequency ? everything : window,
                             c.switches, kSheet);
        // The message lookup fills in the titles, so each expected string encodes message numbers
        // and values together.
        EXPECT_EQ(axisTitle(s, message), c.title) << statisticKindName(c.kind);
    }
}
