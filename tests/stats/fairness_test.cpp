#include "common/text.h"
#include "common/messages.h"
#include "stats/drawkinds.h"
#include "stats/fairness.h"
#include "stats/fairnesstext.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>

using namespace primitiva;
using namespace primitiva::test;

namespace {

constexpr WeekdaySwitches bothOn{true, true};
constexpr DateWindow everything{0.0, 100000.0};

// Draws like a fair machine: six different numbers, a complementario among the other 43, a
// reintegro digit. The draws fall on Thursdays and Saturdays from 6 January 2000 on, so that
// every diagram takes all of them.
class FairMachine {
public:
    explicit FairMachine(unsigned seed) : m_random(seed) {}

    std::array<int, 7> sevenNumbers()
    {
        std::array<int, 49> all{};
        std::iota(all.begin(), all.end(), 1);
        // A partial Fisher-Yates shuffle: the first seven are a uniform choice in order.
        for (int i = 0; i < 7; ++i) {
            std::uniform_int_distribution<int> pick(i, 48);
            std::swap(all[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(pick(m_random))]);
        }
        std::array<int, 7> seven{};
        std::copy(all.begin(), all.begin() + 7, seven.begin());
        return seven;
    }

    DrawSnapshot history(int draws, int favoured = 0)
    {
        DrawSnapshot records;
        std::uniform_int_distribution<int> digit(0, 9), sixth(0, 5);
        std::uniform_real_distribution<double> unit(0, 1);
        for (int i = 0; i < draws; ++i) {
            std::array<int, 7> seven = sevenNumbers();
            // A machine that favours a number draws it twice as often: 2/7 instead of 1/7 per
            // draw, by putting it among the six in 1 of 6 draws that lack it.
            if (favoured && std::find(seven.begin(), seven.end(), favoured) == seven.end() &&
                unit(m_random) < 1.0 / 6)
                seven[static_cast<std::size_t>(sixth(m_random))] = favoured;
            DrawRecord r;
            r.date = dayNumber(2000, 1, 6) + 7 * (i / 2) + 2 * (i % 2);
            for (std::size_t k = 0; k < 6; ++k)
                r.numbers[k] = static_cast<std::uint8_t>(seven[k]);
            r.complementario = static_cast<std::uint8_t>(seven[6]);
            r.reintegro = static_cast<std::uint8_t>(digit(m_random));
            records.push_back(r);
        }
        return records;
    }

private:
    std::mt19937 m_random;
};

// P(X <= k) of a binomial count, summed term by term in long double.
long double binomialCdf(int n, double p, int k)
{
    long double term = std::pow(1.0L - p, n), sum = 0;
    for (int i = 0; i <= k; ++i) {
        sum += term;
        term = term * (n - i) / (i + 1) * p / (1.0L - p);
    }
    return sum;
}

int smallestWithCdfAtLeast(int n, double p, long double q)
{
    int k = 0;
    while (binomialCdf(n, p, k) < q)
        ++k;
    return k;
}

} // namespace

TEST(FairnessDistributions, ChiSquareMatchesPublishedTables)
{
    // Upper 5 % points of chi-square from the published tables.
    EXPECT_NEAR(chiSquarePValue(65.171, 48), 0.05, 1e-4);
    EXPECT_NEAR(chiSquarePValue(16.919, 9), 0.05, 1e-4);
    EXPECT_NEAR(chiSquarePValue(3.841, 1), 0.05, 1e-4);
    // Upper 1 % point with 48 degrees of freedom.
    EXPECT_NEAR(chiSquarePValue(73.683, 48), 0.01, 1e-4);
    EXPECT_EQ(chiSquarePValue(0, 9), 1.0);
}

TEST(FairnessDistributions, RowSumsAreCountedExactly)
{
    const auto& counts = rowSumCounts();
    const long long total = std::accumulate(counts.begin(), counts.end(), 0LL);
    EXPECT_EQ(total, 13983816);
    long long weighted = 0;
    for (std::size_t s = 0; s < counts.size(); ++s)
        weighted += static_cast<long long>(s) * counts[s];
    EXPECT_EQ(weighted, 150LL * total); // the mean row sum is exactly 150
    EXPECT_EQ(counts[20], 0);
    EXPECT_EQ(counts[21], 1);  // 1..6
    EXPECT_EQ(counts[22], 1);  // 1..5, 7
    EXPECT_EQ(counts[23], 2);  // 1..5, 8 and 1..4, 6, 7
    EXPECT_EQ(counts[279], 1); // 44..49
    // Symmetric about 150: a set and its mirror image 50 - n.
    for (int s = 21; s <= 279; ++s)
        EXPECT_EQ(counts[static_cast<std::size_t>(s)], counts[static_cast<std::size_t>(300 - s)]) << s;
    EXPECT_NEAR(rowSumChances()[150] * 13983816, static_cast<double>(counts[150]), 1e-6);
}

TEST(FairnessDistributions, ClassCountsAndRunsHaveTheirExactChances)
{
    const struct {
        StatisticKind kind;
        double none; // C(49 - members, 6) / C(49, 6)
        double all;  // C(members, 6) / C(49, 6)
    } cases[] = {
        {StatisticKind::Primes, 1344904.0 / 13983816, 5005.0 / 13983816},
        {StatisticKind::Odd, 134596.0 / 13983816, 177100.0 / 13983816},
        {StatisticKind::Even, 177100.0 / 13983816, 134596.0 / 13983816},
    };
    for (const auto& c : cases) {
        const auto chances = classCountChances(c.kind);
        EXPECT_NEAR(std::accumulate(chances.begin(), chances.end(), 0.0), 1.0, 1e-12);
        EXPECT_NEAR(chances[0], c.none, 1e-15);
        EXPECT_NEAR(chances[6], c.all, 1e-15);
    }
    EXPECT_DOUBLE_EQ(runChance(2, 1), 30.0 / 2352);
    EXPECT_DOUBLE_EQ(runChance(2, 48), 30.0 / 2352);
    EXPECT_DOUBLE_EQ(runChance(3, 47), 120.0 / 110544);
    EXPECT_DOUBLE_EQ(runChance(4, 46), 360.0 / 5085024);
    EXPECT_EQ(runChance(3, 48), 0.0);
    EXPECT_EQ(runChance(4, 47), 0.0);
    EXPECT_EQ(runChance(2, 0), 0.0);
}

TEST(FairnessDistributions, RangesAreTheSmallestCountsReachingTheirQuantile)
{
    const struct {
        int n;
        double p;
    } cases[] = {{2400, 1.0 / 7},         {4176, 1.0 / 7}, {2400, 0.1}, {31, 30.0 / 2352},
                 {2400, 360.0 / 5085024}, {500, 0.5},      {30, 0.2},   {1, 0.1}};
    for (const auto& c : cases) {
        const auto [low, high] = binomialRange(c.n, c.p);
        EXPECT_EQ(low, smallestWithCdfAtLeast(c.n, c.p, 0.025L)) << c.n << " " << c.p;
        EXPECT_EQ(high, smallestWithCdfAtLeast(c.n, c.p, 0.975L)) << c.n << " " << c.p;
    }
    EXPECT_EQ(binomialRange(0, 0.1), std::make_pair(0, 0));
    EXPECT_EQ(binomialRange(100, 0.0), std::make_pair(0, 0));
}

TEST(Fairness, AFairHistoryIsJudgedFairInEveryDiagram)
{
    const DrawSnapshot history = FairMachine(20240611).history(2400);
    for (const StatisticKind kind : kDrawKinds) {
        const Fairness f = computeFairness(kind, history, everything, bothOn);
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(f.verdict, Verdict::Fair) << *f.p;
        EXPECT_EQ(f.draws, 2400);
        EXPECT_EQ(f.rows.size(), computeStatistic(kind, history, everything, bothOn).values.size());
        EXPECT_EQ(f.chi2.has_value(), !isOverdueKind(kind));
    }
}

TEST(Fairness, ANumberDrawnTwiceAsOftenIsUnusual)
{
    const DrawSnapshot history = FairMachine(7).history(500, 17);
    const Fairness f = computeFairness(StatisticKind::NumberFrequency, history, everything, bothOn);
    EXPECT_EQ(f.verdict, Verdict::Unusual);
    EXPECT_LT(*f.p, 1e-6);
    const FairnessRow& seventeen = f.rows[16];
    EXPECT_EQ(seventeen.key, 17);
    EXPECT_GT(seventeen.observed, seventeen.high);
    EXPECT_NEAR(seventeen.expected, 500.0 / 7, 1e-9);
    // The other diagrams do not look at which number it is.
    EXPECT_EQ(computeFairness(StatisticKind::ReintegroFrequency, history, everything, bothOn).verdict,
              Verdict::Fair);
}

TEST(Fairness, FrequencyStatisticIsScaledFor48DegreesOfFreedom)
{
    // 49 draws: 1..7, 8..14, ... as the numbers 1..49 in turn, each number exactly 7 times:
    // no departure at all; then one number moved from one key to another.
    Statistic s;
    s.kind = StatisticKind::NumberFrequency;
    s.drawsTaken = 49;
    for (int n = 1; n <= 49; ++n)
        s.values.push_back({n, 7});
    EXPECT_DOUBLE_EQ(*assessCounts(s).chi2, 0.0);
    s.values[0].value = 14;
    s.values[1].value = 0;
    // (7² / 7 + 7² / 7) x 48 / 42 = 16.
    const Fairness f = assessCounts(s);
    EXPECT_NEAR(*f.chi2, 16.0, 1e-12);
    EXPECT_EQ(*f.degreesOfFreedom, 48);
    EXPECT_NEAR(*f.p, chiSquarePValue(16.0, 48), 1e-15);
}

TEST(Fairness, DistributionsPoolFromTheLowestClass)
{
    // 100 draws, all with 3 odd numbers: expected counts 0.96, 7.60, 22.80, 33.29, 24.97,
    // 9.12, 1.27 for 0..6 odd numbers. Pools from 0 up: {0, 1} (8.56), {2}, {3}, {4}, {5, 6}
    // (the last below 5 joins the one before): 5 pools, 4 degrees of freedom.
    Statistic s;
    s.kind = StatisticKind::Odd;
    s.drawsTaken = 100;
    for (int k = 0; k <= 6; ++k)
        s.values.push_back({k, k == 3 ? 100 : 0});
    const Fairness f = assessCounts(s);
    EXPECT_EQ(*f.degreesOfFreedom, 4);
    const auto p = classCountChances(StatisticKind::Odd);
    const double e01 = 100 * (p[0] + p[1]), e2 = 100 * p[2], e3 = 100 * p[3], e4 = 100 * p[4],
                 e56 = 100 * (p[5] + p[6]);
    const double expected = e01 + e2 + (100 - e3) * (100 - e3) / e3 + e4 + e56;
    EXPECT_NEAR(*f.chi2, expected, 1e-9);
    EXPECT_EQ(f.verdict, Verdict::Unusual);
}

TEST(Fairness, TooFewDrawsGiveNoVerdict)
{
    const DrawSnapshot history = FairMachine(3).history(30);
    for (const StatisticKind kind : kDrawKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Frequency takes the draw on the start date, the others do not: a window that begins
        // on the first draw's day leaves 29 of them for the others, 30 for frequency.
        const DateWindow window{history.front().date, everything.end};
        const Fairness f = computeFairness(kind, history, window, bothOn);
        const int draws =
            kind == StatisticKind::NumberFrequency || kind == StatisticKind::ReintegroFrequency ? 30 : 29;
        EXPECT_EQ(f.draws, draws);
        EXPECT_EQ(f.verdict == Verdict::TooFew, draws < kFewestDrawsForVerdict);
        if (f.verdict == Verdict::TooFew) {
            EXPECT_FALSE(f.chi2 || f.degreesOfFreedom || f.p);
            EXPECT_EQ(fairnessLines(f).back(), "verdict too-few");
        }
    }
}

TEST(Fairness, OverdueGapsAndTheChanceOfTheLongest)
{
    // 60 draws; number 49 and digit 9 never appear, 48 only in the very first draw, 1 in the
    // last.
    DrawSnapshot history;
    for (int i = 0; i < 60; ++i) {
        DrawRecord r = draw(2020, 1, 1, {1, 2, 3, 4, 5, 6}, 7, static_cast<std::uint8_t>(i % 9));
        r.date += i;
        if (i == 0)
            r.complementario = 48;
        history.push_back(r);
    }
    const Fairness numbers = computeFairness(StatisticKind::NumberOverdue, history, {0, 100000}, bothOn);
    EXPECT_EQ(numbers.draws, 60);
    EXPECT_EQ(numbers.rows[0].observed, 0);   // 1 is in the latest draw
    EXPECT_EQ(numbers.rows[47].observed, 59); // 48 last seen 59 draws before the latest
    EXPECT_EQ(numbers.rows[48].observed, 60); // 49 never
    EXPECT_DOUBLE_EQ(numbers.rows[48].chance, std::pow(42.0 / 49, 60));
    EXPECT_EQ(numbers.rows[48].high, 24); // (6/7)^24 = 0.0247 is the first chance below 2.5 %
    EXPECT_DOUBLE_EQ(*numbers.p, 49 * std::pow(42.0 / 49, 60));
    EXPECT_EQ(numbers.verdict, Verdict::Unusual);
    EXPECT_FALSE(numbers.chi2 || numbers.degreesOfFreedom);

    const Fairness digits = computeFairness(StatisticKind::ReintegroOverdue, history, {0, 100000}, bothOn);
    EXPECT_EQ(digits.rows[9].observed, 60);
    EXPECT_EQ(digits.rows[9].high, 36); // 0.9^36 = 0.0225; 0.9^35 = 0.0250
    EXPECT_DOUBLE_EQ(*digits.p, 10 * std::pow(0.9, 60));
    EXPECT_EQ(digits.verdict, Verdict::Fair); // p = 0.018: ten digits make a long gap likelier
    const auto lines = fairnessLines(digits);
    EXPECT_EQ(lines[9], "9 60 0.001797");
    EXPECT_EQ(lines[10], "chi2 -");
    EXPECT_EQ(lines[11], "df -");
    EXPECT_EQ(lines[12], "p 0.01797");
    // The diagram shows the gap plus one.
    EXPECT_EQ(diagramValue(StatisticKind::ReintegroOverdue, 0), 1);
    EXPECT_EQ(diagramValue(StatisticKind::Pairs, 3), 3);
}

TEST(Fairness, RunVerdictRaisesFewFalseAlarmsOnFairHistories)
{
    // About the default window of the diagrams: 2,400 draws. A fair history should be judged
    // unusual in about 1 % of cases; the run verdicts pool neighbouring keys that share
    // numbers, so they are checked by simulation. Frequency too: without its 48/42 scaling it
    // would raise far fewer alarms than 1 %.
    constexpr int histories = 2000;
    constexpr StatisticKind kinds[] = {StatisticKind::Pairs, StatisticKind::Triples,
                                       StatisticKind::Quadruples, StatisticKind::NumberFrequency};
    std::array<int, 4> unusual{};
    FairMachine machine(4711);
    for (int h = 0; h < histories; ++h) {
        const DrawSnapshot history = machine.history(2400);
        for (std::size_t k = 0; k < std::size(kinds); ++k)
            unusual[k] += assessCounts(computeStatistic(kinds[k], history, everything, bothOn)).verdict ==
                          Verdict::Unusual;
    }
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        const double rate = static_cast<double>(unusual[k]) / histories;
        std::printf("kind %d: %.2f %% of fair histories unusual\n", static_cast<int>(kinds[k]), 100 * rate);
        EXPECT_LE(rate, 0.02) << static_cast<int>(kinds[k]);
        if (kinds[k] != StatisticKind::Quadruples) {
            EXPECT_GE(rate, 0.003) << static_cast<int>(kinds[k]);
        }
    }
}

TEST(FairnessText, LinesInTheCommandLineForm)
{
    Statistic s;
    s.kind = StatisticKind::ReintegroFrequency;
    s.drawsTaken = 100;
    for (int d = 0; d <= 9; ++d)
        s.values.push_back({d, d == 0 ? 19 : 9});
    const Fairness f = assessCounts(s);
    const auto lines = fairnessLines(f);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], "0 19 10.00 5 16");
    EXPECT_EQ(lines[1], "1 9 10.00 5 16");
    EXPECT_EQ(lines[10], "chi2 9"); // 81/10 + 9 x 1/10
    EXPECT_EQ(lines[11], "df 9");
    EXPECT_EQ(lines[12], "p " + generalNumber(chiSquarePValue(9, 9), 4));
    EXPECT_EQ(lines[12], "p 0.4373");
    EXPECT_EQ(lines[13], "verdict fair");
}

TEST(FairnessText, VerdictSentenceFromTheMessageTable)
{
    const MessageLookup message = [](int line) -> std::string {
        switch (line) {
        case Msg::FairnessFits:
            return "fits (%1; %2; %3)";
        case Msg::FairnessDeparts:
            return "departs (%1; %2; %3)";
        case Msg::OverdueFits:
            return "gap fits %1";
        case Msg::OverdueDeparts:
            return "gap departs %1";
        case Msg::FairnessTooFewDraws:
            return "too few: %1 of %2";
        default:
            return "?";
        }
    };
    Fairness f;
    f.kind = StatisticKind::NumberFrequency;
    f.draws = 2400;
    f.chi2 = 41.234;
    f.degreesOfFreedom = 48;
    f.p = 0.7412;
    f.verdict = Verdict::Fair;
    EXPECT_EQ(verdictSentence(f, message), "fits (41,2; 48; 0,74)");
    f.chi2 = 1234.56;
    f.p = 3.2e-7;
    f.verdict = Verdict::Unusual;
    EXPECT_EQ(verdictSentence(f, message), "departs (1.234,6; 48; 3,2e-07)");
    f.kind = StatisticKind::NumberOverdue;
    f.p = 0.5;
    f.verdict = Verdict::Fair;
    EXPECT_EQ(verdictSentence(f, message), "gap fits 0,5");
    f.verdict = Verdict::TooFew;
    f.draws = 12;
    EXPECT_EQ(verdictSentence(f, message), "too few: 12 of 30");
}
