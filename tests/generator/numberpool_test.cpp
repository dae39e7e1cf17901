#include "common/error.h"
#include "generator/generatorrun.h"
#include "generator/numberpool.h"
#include "generatortestsupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

using namespace primitiva;
using namespace primitiva::test;

namespace {

constexpr WeekdaySwitches bothOn{true, true};

std::vector<int> entriesOf(const NumberPool& pool)
{
    return {pool.view().begin(), pool.view().end()};
}

std::vector<int> range(int first, int last, int step = 1)
{
    std::vector<int> r;
    for (int n = first; step > 0 ? n <= last : n >= last; n += step)
        r.push_back(n);
    return r;
}

std::vector<int> concat(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Only the pool steps switched on by the test put numbers into the pool.
GeneratorParams preferredOnly()
{
    GeneratorParams p = allFiltersOff();
    p.preferredOnly = true;
    return p;
}

NumberPool build(const GeneratorParams& params, const DrawSnapshot& draws, DateWindow window,
                 const ListWindow& listWindow = {}, const PoolStepCallback& report = {})
{
    const auto pool = buildPool(params, draws, window, bothOn, referenceDraws(draws, window.end, bothOn),
                                listWindow, report);
    if (!pool)
        throw std::runtime_error("list window cancelled");
    return *pool;
}

WeightList weights(std::initializer_list<std::pair<int, const char*>> boxes)
{
    WeightList list;
    for (auto& box : list)
        box = {false, "1"};
    for (const auto& [n, weight] : boxes)
        list[n - 1] = {true, weight};
    return list;
}

} // namespace

// Three draws with disjoint numbers; the last one is D0.
TEST(NumberPool, DefaultsGiveUniformRareAndOverdueEntriesWithoutTheLastDraw)
{
    const DrawSnapshot draws = {
        draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}, 7),
        draw(2020, 1, 4, {10, 11, 12, 13, 14, 15}, 16),
        draw(2020, 1, 9, {20, 21, 22, 23, 24, 25}, 26),
    };
    const NumberPool pool =
        build(GeneratorParams{}, draws, {double(dayNumber(2019, 12, 31)), double(dayNumber(2020, 1, 9))});

    // Never drawn: rare 2 + 1, overdue 2 + 1, uniform 1. The first draw's numbers are
    // overdue 3 of at most 4 (wide band only). The last draw's numbers are removed.
    std::array<int, 50> expected{};
    for (int n : concat({{8, 9, 17, 18, 19}, range(27, 49)}))
        expected[n] = 7;
    for (int n = 1; n <= 7; ++n)
        expected[n] = 3;
    expected[1] += 1;
    for (int n = 10; n <= 16; ++n)
        expected[n] = 1;
    for (int n = 1; n <= 49; ++n)
        EXPECT_EQ(pool.count(n), expected[n]) << "number " << n;
    EXPECT_EQ(pool.size(), std::accumulate(expected.begin(), expected.end(), 0));
}

// Five draws with disjoint numbers: overdue values 5 (first draw) down to 1 (last), 6 for
// numbers never drawn. The wide band starts at round(6 - 0.3 × 5) = round(4.5) = 4.
TEST(NumberPool, BandLimitsRoundHalvesToEven)
{
    DrawSnapshot draws;
    for (int i = 0; i < 5; ++i) {
        const std::uint8_t b = static_cast<std::uint8_t>(7 * i);
        draws.push_back(draw(2020, 2, 1 + 2 * i,
                             {std::uint8_t(b + 1), std::uint8_t(b + 2), std::uint8_t(b + 3),
                              std::uint8_t(b + 4), std::uint8_t(b + 5), std::uint8_t(b + 6)},
                             std::uint8_t(b + 7)));
    }
    GeneratorParams p = preferredOnly();
    p.preferOverdue = true;
    const NumberPool pool = build(p, draws, {0.0, double(dayNumber(2020, 3, 1))});
    for (int n = 1; n <= 49; ++n) {
        const int expected = n <= 7 || n >= 36 ? 3 : n <= 14 ? 2 : 0;
        EXPECT_EQ(pool.count(n), expected) << "number " << n;
    }
}

// Number frequency over 25 draws: 1 in every draw (Max 25), 3 in eleven, 2 in ten, 49 in
// none (Min 0), the fillers 4..48 at most three times. With 58 % the wide band starts at
// 25 - 0.58 × 25, which is 10.5 exactly but 10.500000000000002 in doubles: the limit is 11,
// not 10, so number 2 is not preferred.
TEST(NumberPool, BandLimitsAreComputedInDoublesAsWritten)
{
    DrawSnapshot draws;
    int filler = 0;
    for (int i = 0; i < 25; ++i) {
        std::vector<std::uint8_t> values = {1};
        if (i < 10)
            values.push_back(2);
        if (i < 11)
            values.push_back(3);
        while (values.size() < 7) {
            values.push_back(static_cast<std::uint8_t>(4 + filler));
            filler = (filler + 1) % 45;
        }
        DrawRecord d =
            draw(2020, 1, 1, {values[0], values[1], values[2], values[3], values[4], values[5]}, values[6]);
        d.date += 2 * i;
        draws.push_back(d);
    }
    GeneratorParams p = preferredOnly();
    p.preferFrequent = true;
    p.frequentPercent = 58;
    // The statistic lives while its step runs: its values are read in the callback.
    struct Seen {
        int min, max, value2, lower;
    };
    std::vector<Seen> seen;
    const NumberPool pool =
        build(p, draws, {0.0, double(dayNumber(2020, 3, 1))}, {}, [&](const PoolStepReport& r) {
            seen.push_back({r.statistic->min, r.statistic->max, r.statistic->value(2), r.lower});
        });

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].min, 0);
    EXPECT_EQ(seen[0].max, 25);
    EXPECT_EQ(seen[0].value2, 10);
    EXPECT_EQ(seen[0].lower, 11);
    // Narrow band: 25 - 0.29 × 25 = 17.75.
    EXPECT_EQ(seen[1].lower, 18);
    EXPECT_EQ(entriesOf(pool), (std::vector<int>{1, 1, 3, 3, 1}));
}

TEST(NumberPool, GroupStepsTakeTheirBandsAndKeys)
{
    // Pair 48-49 is the most frequent (3), 1-2 twice, 5-6 and 7-8 once.
    const DrawSnapshot pairsWithTop = {
        draw(2020, 1, 2, {1, 2, 10, 20, 48, 49}), draw(2020, 1, 4, {1, 2, 12, 22, 48, 49}),
        draw(2020, 1, 9, {5, 6, 14, 24, 48, 49}), draw(2020, 1, 11, {7, 8, 16, 26, 36, 46})};
    // The same without 48-49: 1-2 is the most frequent.
    const DrawSnapshot pairs = {
        draw(2020, 1, 2, {1, 2, 10, 20, 30, 40}), draw(2020, 1, 4, {1, 2, 12, 22, 32, 42}),
        draw(2020, 1, 9, {5, 6, 14, 24, 34, 44}), draw(2020, 1, 11, {7, 8, 16, 26, 36, 46})};
    // 46-47-48-49 twice, 1-2-3-4 once.
    const DrawSnapshot runs = {draw(2020, 1, 2, {1, 2, 3, 4, 20, 30}),
                               draw(2020, 1, 4, {11, 22, 46, 47, 48, 49}),
                               draw(2020, 1, 9, {12, 24, 46, 47, 48, 49})};

    struct Case {
        const char* name;
        const DrawSnapshot& draws;
        std::function<void(GeneratorParams&)> set;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // lower = round(3 - 0.9) = 2 excludes 1-2 (2 is not above it); key 48 is not looked at.
        {"top pair 48-49 never preferred", pairsWithTop, [](auto& p) { p.preferPairs = true; }, {}},
        // upper = round(0 + 0.9) = 1: counts 1 qualify, count 0 never.
        {"rare pairs", pairsWithTop, [](auto& p) { p.preferRarePairs = true; }, {5, 6, 7, 8}},
        {"frequent then rare pairs",
         pairs,
         [](auto& p) {
             p.preferPairs = true;
             p.preferRarePairs = true;
         },
         {1, 2, 5, 6, 7, 8}},
        {"quadruple 46-49 preferred", runs, [](auto& p) { p.preferQuads = true; }, {46, 47, 48, 49}},
        {"rare quadruple", runs, [](auto& p) { p.preferRareQuads = true; }, {1, 2, 3, 4}},
        // Keys 46 and 47 (46-47-48, 47-48-49) are the top but are not looked at.
        {"triples 46 and 47 never preferred", runs, [](auto& p) { p.preferTriples = true; }, {}},
        {"rare triples", runs, [](auto& p) { p.preferRareTriples = true; }, {1, 2, 3, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        GeneratorParams p = preferredOnly();
        c.set(p);
        EXPECT_EQ(entriesOf(build(p, c.draws, {0.0, double(dayNumber(2020, 2, 1))})), c.expected) << c.name;
    }
}

TEST(NumberPool, EqualValuesPutEveryNumberIntoBothBands)
{
    // No draw in the window: every frequency is 0, so Max = Min and each number gets 2 + 1.
    GeneratorParams p = preferredOnly();
    p.preferFrequent = true;
    const NumberPool pool = build(p, {draw(2020, 1, 2, {1, 2, 3, 4, 5, 6})}, {0.0, 100.0});
    for (int n = 1; n <= 49; ++n)
        EXPECT_EQ(pool.count(n), 3) << n;
}

TEST(NumberPool, RemovalsKeepTheOrderTheDrawDependsOn)
{
    const DrawSnapshot lastDraws = {
        draw(2020, 1, 2, {2, 14, 25, 30, 38, 49}, 11),
        draw(2020, 1, 4, {3, 8, 15, 27, 36, 44}, 9),
        draw(2020, 1, 9, {10, 20, 30, 40, 45, 48}, 2),
    };
    DrawRecord damaged = draw(2020, 1, 9, {1, 20, 30, 40, 45, 49}, 60);
    damaged.numbers[0] = 0;

    struct Case {
        const char* name;
        DrawSnapshot draws;
        std::function<void(GeneratorParams&)> set;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"uniform part", lastDraws, [](auto&) {}, concat({range(1, 49), {1}})},
        // Each gap is filled from the end: 1..12 become 49..38.
        {"avoid 1-12", lastDraws, [](auto& p) { p.avoidLow12 = true; },
         concat({range(49, 38, -1), range(13, 37)})},
        // The first entry of each of 1..31 goes: number 1 keeps its second uniform entry.
        {"reduce 1-31", lastDraws, [](auto& p) { p.reduceLow31 = true; }, concat({{1}, range(49, 32, -1)})},
        // D1 = 3 8 15 27 36 44 + 9 with a limit of 0: gaps filled from the end.
        {"second-last draw limit 0", lastDraws,
         [](auto& p) {
             p.limitSecondLastDraw = true;
             p.maxFromSecondLastDraw = 0;
         },
         concat({{1, 2, 1, 4, 5, 6, 7, 49, 48, 10, 11, 12, 13, 14, 47},
                 range(16, 26),
                 {46, 28, 29, 30, 31, 32, 33, 34, 35, 45},
                 range(37, 43)})},
        {"neighbours of the last draw in record order", lastDraws,
         [](auto& p) {
             p.preferredOnly = true;
             p.preferNeighbours = true;
         },
         [] {
             std::vector<int> v;
             for (int n : {9, 11, 19, 21, 29, 31, 39, 41, 44, 46, 47, 49, 1, 3})
                 v.insert(v.end(), 4, n);
             return v;
         }()},
        // Values outside 1..49 (0, complementario 60) have no neighbours; 49 has only 48.
        {"damaged last draw",
         {damaged},
         [](auto& p) {
             p.preferredOnly = true;
             p.preferNeighbours = true;
         },
         [] {
             std::vector<int> v;
             for (int n : {19, 21, 29, 31, 39, 41, 44, 46, 48})
                 v.insert(v.end(), 4, n);
             return v;
         }()},
    };
    for (const auto& c : cases) {
        GeneratorParams p = allFiltersOff();
        c.set(p);
        EXPECT_EQ(entriesOf(build(p, c.draws, {0.0, double(dayNumber(2020, 1, 9))})), c.expected) << c.name;
    }
}

TEST(NumberPool, KeepsEveryEntryOfALargeBuild)
{
    // Empty window: every number lies in both bands of frequent, rare and overdue (441
    // entries), then the uniform part (50) and the neighbours of the last draw (56).
    GeneratorParams p = allFiltersOff();
    p.preferFrequent = p.preferRare = p.preferOverdue = p.preferNeighbours = true;
    const DrawSnapshot draws = {draw(2020, 1, 9, {10, 20, 30, 40, 45, 48}, 2)};
    const NumberPool pool = build(p, draws, {0.0, 100.0});
    EXPECT_EQ(pool.size(), 547);
    // Three entries from each of the three steps, the uniform part, four as a neighbour (of
    // the complementario 2, of 10).
    EXPECT_EQ(pool.count(1), 9 + 2 + 4);
    EXPECT_EQ(pool.count(11), 9 + 1 + 4);
    EXPECT_EQ(pool.count(12), 9 + 1);
    p.preferNeighbours = false;
    EXPECT_EQ(build(p, draws, {0.0, 100.0}).size(), 491);
}

TEST(NumberPool, ListWindowShowsTheCountsAndDecidesThePool)
{
    const DrawSnapshot draws = {draw(2020, 1, 9, {10, 20, 30, 40, 45, 48}, 2)};
    GeneratorParams p = allFiltersOff();
    p.showList = true;
    p.avoidLow12 = true;

    int shown = 0;
    const auto answer = [&](ListWindowAnswer a) {
        return [&shown, a](const NumberPool& pool) {
            ++shown;
            const WeightList list = poolWeights(pool);
            EXPECT_EQ(list[0], (NumberWeight{false, "0"}));
            EXPECT_EQ(list[12], (NumberWeight{true, "1"}));
            return a;
        };
    };
    const auto pool = [&](ListWindowAnswer a) {
        return buildPool(p, draws, {0.0, 100.0}, bothOn, referenceDraws(draws, 100.0, bothOn), answer(a));
    };

    EXPECT_EQ(pool({ListWindowEnd::Ok, {}})->size(), 37);
    EXPECT_FALSE(pool({ListWindowEnd::Cancel, {}}).has_value());
    // A weight of 0 still gives one entry; unchecked numbers none.
    const auto rebuilt = pool({ListWindowEnd::Recompute, weights({{3, "2"}, {7, "0"}, {49, "4"}})});
    EXPECT_EQ(entriesOf(*rebuilt), (std::vector<int>{3, 3, 7, 49, 49, 49, 49}));
    EXPECT_EQ(shown, 3);

    p.showList = false;
    EXPECT_EQ(pool({ListWindowEnd::Cancel, {}})->size(), 37);
    EXPECT_EQ(shown, 3);
}

TEST(NumberPool, RebuildFromWeightsChecksTheWeights)
{
    const NumberPool large = poolFromWeights(weights({{1, "250"}, {2, "251"}}));
    EXPECT_EQ(large.size(), 501);
    EXPECT_EQ(large.count(2), 251);
    // The bound on the total is reached, not passed.
    const NumberPool bound = poolFromWeights(weights({{7, "999990"}, {9, "10"}}));
    EXPECT_EQ(bound.size(), 1000000);
    EXPECT_EQ(bound.count(9), 10);
    for (const char* weight : {"999991", "2147483647"}) {
        try {
            poolFromWeights(weights({{7, weight}, {9, "10"}}));
            ADD_FAILURE() << "no error for " << weight;
        } catch (const FormatError& e) {
            ADD_FAILURE() << e.what();
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("1000000"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(poolFromWeights(weights({{5, "x"}})), FormatError);
    EXPECT_EQ(poolFromWeights(weights({{5, "-3"}})).size(), 1);
}

TEST(NumberPool, StepsReportTheirLimitsAndWhetherTheyRanTheStatistic)
{
    const DrawSnapshot draws = {draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}, 7),
                                draw(2020, 1, 4, {1, 12, 13, 14, 15, 16}, 17)};
    GeneratorParams p = preferredOnly();
    p.preferFrequent = p.preferRare = p.preferOverdue = true;
    std::vector<PoolStepReport> reports;
    build(p, draws, {0.0, 100000.0}, {}, [&](const PoolStepReport& r) { reports.push_back(r); });

    ASSERT_EQ(reports.size(), 6u);
    const std::pair<PoolStep, bool> expected[] = {{PoolStep::Frequent, true}, {PoolStep::Frequent, false},
                                                  {PoolStep::Rare, false},    {PoolStep::Rare, false},
                                                  {PoolStep::Overdue, true},  {PoolStep::Overdue, false}};
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].step, expected[i].first) << i;
        EXPECT_EQ(reports[i].statisticRun, expected[i].second) << i;
        EXPECT_EQ(reports[i].pass, int(i % 2) + 1) << i;
        ASSERT_NE(reports[i].statistic, nullptr);
    }
    // Frequency: number 1 twice, Min 0, Max 2. Wide band round(2 - 0.6) = 1 .. 2.
    EXPECT_EQ(poolStepHintText(reports[0]), "Min: 1  Max: 2  0");
    // Overdue 1..3 (never drawn): round(3 - 0.6) = 2; the wide band of overdue has one blank.
    EXPECT_EQ(reports[4].lower, 2);
    EXPECT_EQ(poolStepHintText(reports[4]), "Min: 2 Max: 3  " + std::to_string(reports[4].poolLength));
}
