#include "generator/historymasks.h"
#include "common/randomsource.h"
#include "generatortestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace primitiva;
using namespace primitiva::test;

namespace {

DrawRecord damaged(std::array<std::uint8_t, 6> numbers, std::uint8_t complementario)
{
    return draw(2020, 1, 2, numbers, complementario);
}

} // namespace

TEST(HistoryMasks, HitsAreThoseOfTheRowHitCheckEvenForDamagedDraws)
{
    const TipNumbers rows[] = {{5, 7, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6}, {5, 12, 22, 30, 31, 49}};
    const DrawSnapshot draws = {
        damaged({5, 12, 19, 33, 41, 47}, 22), // regular
        damaged({5, 5, 7, 60, 0, 9}, 5),      // a number twice, values out of range
        damaged({5, 6, 7, 8, 9, 10}, 5),      // complementario among the numbers
        damaged({49, 49, 49, 1, 2, 3}, 200),  // a number three times, complementario out of range
        damaged({0, 0, 0, 0, 0, 0}, 0),       // empty
    };
    const HistoryMasks masks(draws);
    for (std::size_t d = 0; d < draws.size(); ++d)
        for (const auto& row : rows)
            for (bool cc : {false, true})
                EXPECT_EQ(drawHits(numberMask(row), masks.draws()[d], cc), literalHits(row, draws[d], cc))
                    << "draw " << d << " row " << row[0] << " complementario " << cc;

    // The second draw gives row 1 four hits (5 twice, 7, 9) and five with the complementario.
    const HistoryWindow all(masks, 0.0, 100000.0, {true, true});
    EXPECT_TRUE(all.reaches(numberMask(rows[0]), 5, true));
    EXPECT_FALSE(all.reaches(numberMask(rows[0]), 5, false));
    EXPECT_FALSE(all.reaches(numberMask(rows[0]), 6, true));
}

TEST(HistoryMasks, RecentWindowIsASpanOfDays)
{
    // Two draws a week: 10 draws are 35 days, 11 draws 38.5 days before E.
    const double E = dayNumber(2020, 6, 27);
    DrawSnapshot draws;
    for (int back : {39, 38, 35, 34, 0}) {
        DrawRecord d = damaged({1, 2, 3, 4, 5, 6}, 7);
        d.date = E - back;
        draws.push_back(d);
    }
    const HistoryMasks masks(draws);
    EXPECT_EQ(recentDrawsWindow(masks, E, 10, {true, true}).size(), 2u);
    EXPECT_EQ(recentDrawsWindow(masks, E, 11, {true, true}).size(), 4u);
    EXPECT_EQ(recentDrawsWindow(masks, E, 4, {true, true}).size(), 1u);
}

// A sample of rows, windows, switches and limits over the real history: the mask tests give
// exactly the answers of the plain scan.
TEST(HistoryMasks, AnswersEqualALiteralScanOfTheRealHistory)
{
    const DrawSnapshot& draws = realHistory();
    ASSERT_FALSE(draws.empty()) << "the real history data/primitiva-history.csv is missing";
    const HistoryMasks masks(draws);
    const double latest = draws.back().date;
    const double windows[][2] = {{0.0, latest + 5},
                                 {double(dayNumber(2005, 4, 2)), double(dayNumber(2015, 6, 13))},
                                 {double(dayNumber(2020, 1, 1)), double(dayNumber(2020, 12, 31))},
                                 {double(dayNumber(1990, 3, 3)), double(dayNumber(1990, 3, 8))}};
    const WeekdaySwitches switches[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    const int drawCounts[] = {4, 10, 11, 37, 100, 500};

    RandomSource random(4176);
    int reached = 0, notReached = 0;
    for (int i = 0; i < 3000; ++i) {
        // A past draw with some of its numbers replaced, so that every hit count occurs.
        const DrawRecord& source = draws[random.next(static_cast<std::uint32_t>(draws.size()))];
        TipNumbers row;
        std::copy(source.numbers.begin(), source.numbers.end(), row.begin());
        const int replaced = static_cast<int>(random.next(5));
        for (int k = 0; k < replaced; ++k) {
            int n;
            do
                n = random.between(1, 49);
            while (std::find(row.begin(), row.end(), n) != row.end());
            row[random.next(6)] = n;
        }
        std::sort(row.begin(), row.end());

        const auto& w = windows[random.next(4)];
        const WeekdaySwitches sw = switches[random.next(4)];
        const bool cc = random.next(2) == 1;
        const int neverWonHits = random.between(4, 6);
        const bool neverWon =
            neverWonAlike(row, neverWonHits, cc, neverWonWindow(masks, {w[0], w[1]}, sw));
        ASSERT_EQ(neverWon, literalNeverReached(draws, row, neverWonHits, cc, w[0], w[1], sw)) << "row " << i;

        const int drawCount = drawCounts[random.next(6)];
        const int winningHits = random.between(2, 6);
        const bool recent =
            wonRecently(row, cc ? 7 : 6, winningHits, recentDrawsWindow(masks, w[1], drawCount, sw));
        ASSERT_EQ(recent, literalNeverReached(draws, row, winningHits, cc, w[1] - drawCount / 2.0 * 7, w[1], sw))
            << "row " << i;
        (neverWon ? notReached : reached)++;
        (recent ? notReached : reached)++;
    }
    // Both answers are well represented in the sample.
    EXPECT_GT(reached, 1000);
    EXPECT_GT(notReached, 1000);
}

// Windows built once and asked many rows, so that each hit count is first answered by the
// scan and then from its table: on the real history and on the made-up ones with Monday,
// Sunday and other-weekday draws, two records of a date, repeated numbers, a complementario
// among the numbers and values outside 1..49, every answer is that of the plain scan.
TEST(HistoryMasks, WindowsAskedManyRowsAnswerAsALiteralScan)
{
    ASSERT_FALSE(realHistory().empty()) << "the real history data/primitiva-history.csv is missing";
    struct Case {
        const char* name;
        const DrawSnapshot& draws;
        double start, end;
    };
    const Case cases[] = {
        {"real, whole", realHistory(), 0.0, realHistory().back().date},
        {"real, 1995 to 2012", realHistory(), double(dayNumber(1995, 1, 1)), double(dayNumber(2012, 1, 1))},
        {"mixed, whole", mixedHistory(), 0.0, double(dayNumber(2020, 1, 1))},
        {"mixed, one year", mixedHistory(), double(dayNumber(2015, 3, 1)), double(dayNumber(2016, 3, 1))},
        {"damaged, whole", damagedHistory(), 0.0, double(dayNumber(2022, 1, 1))},
    };
    const WeekdaySwitches switches[] = {{true, true}, {true, false}, {false, true}, {false, false}};

    RandomSource random(49);
    for (const Case& c : cases) {
        const HistoryMasks masks(c.draws);
        for (const WeekdaySwitches sw : switches) {
            for (const bool cc : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (sw.saturday ? ", Saturday" : "") +
                             (sw.thursday ? ", Thursday" : "") + (cc ? ", complementario" : ""));
                const HistoryWindow window(masks, c.start, c.end, sw);
                std::array<int, 8> reached{};
                for (int i = 0; i < 700; ++i) {
                    // A record of the history with some values replaced, made six distinct
                    // numbers, so that rows meet their draws with every hit count.
                    const DrawRecord& source =
                        c.draws[random.next(static_cast<std::uint32_t>(c.draws.size()))];
                    TipNumbers row{};
                    const int replaced = static_cast<int>(random.next(5));
                    for (int k = 0; k < 6; ++k) {
                        int n = k < 6 - replaced ? source.numbers[k] : 0;
                        while (n < 1 || n > 49 || std::find(row.begin(), row.end(), n) != row.end())
                            n = random.between(1, 49);
                        row[k] = n;
                    }
                    int most = -1;
                    for (const DrawRecord& d : c.draws)
                        if (d.date > c.start && d.date <= c.end && ruleA(d.date, sw))
                            most = std::max(most, literalHits(row, d, cc));
                    for (int hits = 0; hits <= 7; ++hits) {
                        ASSERT_EQ(window.reaches(numberMask(row), hits, cc), most >= hits)
                            << "row " << i << " hits " << hits;
                        // Bits that stand for no number change nothing.
                        const std::uint64_t stray = std::uint64_t{1} | std::uint64_t{1} << 63;
                        ASSERT_EQ(window.reaches(numberMask(row) | stray, hits, cc), most >= hits)
                            << "row " << i << " hits " << hits;
                        reached[hits] += most >= hits;
                    }
                }
                // Unless the switches leave no draw, some rows reach 3 hits and some miss 5.
                if (window.size() > 0) {
                    EXPECT_GT(reached[3], 0);
                    EXPECT_LT(reached[5], 700);
                }
            }
        }
    }
}
