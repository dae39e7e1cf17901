#include "common/error.h"
#include "generator/repeatanalysis.h"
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

// 2 January 2020 was a Thursday. Draw 3 repeats draw 0.
const DrawSnapshot& fixture()
{
    static const DrawSnapshot draws = {
        draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}, 7),        // 0 Thursday
        draw(2020, 1, 4, {1, 2, 3, 4, 5, 7}, 8),        // 1 Saturday
        draw(2020, 1, 6, {1, 2, 3, 10, 11, 12}, 9),     // 2 Monday
        draw(2020, 1, 9, {6, 5, 4, 3, 2, 1}, 13),       // 3 Thursday
        draw(2020, 1, 11, {20, 21, 22, 23, 24, 25}, 1), // 4 Saturday
        draw(2020, 1, 16, {4, 5, 6, 20, 21, 30}, 2),    // 5 Thursday, the latest
    };
    return draws;
}

RepeatAnalysisSetup fixtureSetup(WeekdaySwitches switches = {true, true}, int threshold = 7)
{
    RepeatAnalysisSetup setup;
    setup.startDate = day(2020, 1, 2);
    setup.windowStart = day(2020, 1, 1);
    setup.switches = switches;
    setup.threshold = threshold;
    return setup;
}

TEST(RepeatAnalysis, CountsEarlierAndFollowingDraws)
{
    const RepeatAnalysis r = analyseRepeats(fixtureSetup(), fixture());
    // Every draw but the latest is a tip once.
    EXPECT_EQ(r.rounds, 5);
    EXPECT_EQ(r.earlier, (HitHistogram{4, 0, 0, 3, 0, 2, 1}));
    // The draw before the latest adds one next-draw count and no second or third.
    EXPECT_EQ(r.next, (HitHistogram{1, 0, 1, 2, 0, 1, 0}));
    EXPECT_EQ(r.second, (HitHistogram{1, 0, 0, 2, 0, 1, 0}));
    EXPECT_EQ(r.third, (HitHistogram{2, 0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(r.aborted);
    EXPECT_EQ(r.shown, 5);
    EXPECT_EQ(r.picker, day(2020, 1, 16));
    // Row 1 holds the last tip, sorted by the last step's sheet check.
    EXPECT_EQ(r.sheet[0], (TipRow{"20", "21", "22", "23", "24", "25"}));
}

TEST(RepeatAnalysis, EarlierDrawsStartAtTheWindowStartWhateverTheirWeekday)
{
    RepeatAnalysisSetup setup = fixtureSetup();
    setup.windowStart = day(2020, 1, 5);
    const RepeatAnalysis r = analyseRepeats(setup, fixture());
    // Only the Monday draw 2 and draw 3 lie in the window before a tip: tip 3 against draw 2
    // (3 hits), tip 4 against draws 2 and 3 (none).
    EXPECT_EQ(r.earlier, (HitHistogram{2, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(r.next, (HitHistogram{1, 0, 1, 2, 0, 1, 0}));
}

TEST(RepeatAnalysis, StepsFollowTheNavigationRule)
{
    // Thursday draws off: the steps skip draw 3, the latest draw 5 cannot be reached, and the
    // step from draw 4 turns back to it. Tips 0 (shown for the start date), 1, 2 and 4.
    std::vector<int> tips;
    RepeatAnalysisCallbacks callbacks;
    callbacks.round = [&](const RepeatRound& round) {
        tips.push_back(round.tipIndex);
        return false;
    };
    const RepeatAnalysis r = analyseRepeats(fixtureSetup({true, false}), fixture(), callbacks);
    EXPECT_EQ(tips, (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(r.earlier, (HitHistogram{4, 0, 0, 2, 0, 1, 0}));
    EXPECT_EQ(r.next, (HitHistogram{1, 0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(r.second, (HitHistogram{1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(r.third, (HitHistogram{1, 0, 0, 0, 0, 0, 0}));
    // The first step from draw 4 did not move forward: that round was the last.
    EXPECT_EQ(r.shown, 4);
    EXPECT_FALSE(r.stopped);
}

TEST(RepeatAnalysis, StartOnAnExcludedLatestDrawEndsAfterItsRound)
{
    // Thursday draws off and the start on the latest draw, a Thursday: it is shown and taken
    // as the tip; the step from it turns back to draw 4, which does not move forward, so the
    // analysis ends instead of walking back through the history.
    std::vector<int> tips;
    RepeatAnalysisCallbacks callbacks;
    callbacks.round = [&](const RepeatRound& round) {
        tips.push_back(round.tipIndex);
        return false;
    };
    RepeatAnalysisSetup setup = fixtureSetup({true, false});
    setup.startDate = day(2020, 1, 16);
    const RepeatAnalysis r = analyseRepeats(setup, fixture(), callbacks);
    EXPECT_EQ(tips, std::vector<int>{5});
    EXPECT_EQ(r.rounds, 1);
    EXPECT_EQ(r.earlier, (HitHistogram{1, 0, 2, 2, 0, 0, 0}));
    EXPECT_EQ(r.next, HitHistogram{});
    EXPECT_EQ(r.second, HitHistogram{});
    EXPECT_EQ(r.third, HitHistogram{});
    EXPECT_EQ(r.shown, 4);
    EXPECT_EQ(r.picker, day(2020, 1, 11));
    EXPECT_FALSE(r.aborted);
    EXPECT_FALSE(r.stopped);
}

TEST(RepeatAnalysis, ThursdaySwitchOffWithTwoThursdaysAtTheEnd)
{
    // Saturday, Thursday, Saturday, Thursday, Thursday (the latest). With Thursdays excluded
    // the Saturday draws 0 and 2 are the tips; the step from draw 2 turns back from the latest
    // draw to draw 2 and ends the analysis there.
    const DrawSnapshot draws = {
        draw(2020, 1, 4, {1, 2, 3, 4, 5, 6}, 7),        // 0 Saturday
        draw(2020, 1, 9, {1, 2, 3, 10, 11, 12}, 13),    // 1 Thursday
        draw(2020, 1, 11, {1, 2, 3, 4, 20, 21}, 22),    // 2 Saturday
        draw(2020, 1, 16, {30, 31, 32, 33, 34, 35}, 1), // 3 Thursday
        draw(2020, 1, 23, {1, 2, 40, 41, 42, 43}, 44),  // 4 Thursday, the latest
    };
    RepeatAnalysisSetup setup = fixtureSetup({true, false});
    setup.startDate = day(2020, 1, 4);
    std::vector<int> tips;
    RepeatAnalysisCallbacks callbacks;
    callbacks.round = [&](const RepeatRound& round) {
        tips.push_back(round.tipIndex);
        return false;
    };
    const RepeatAnalysis r = analyseRepeats(setup, draws, callbacks);
    EXPECT_EQ(tips, (std::vector<int>{0, 2}));
    // Tip 2 against draws 0 (4 hits) and 1 (3 hits); tip 0 has no earlier draw.
    EXPECT_EQ(r.earlier, (HitHistogram{0, 0, 0, 1, 1, 0, 0}));
    // Tip 0 against draw 2 (4 hits); no other step moved forward.
    EXPECT_EQ(r.next, (HitHistogram{0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(r.second, HitHistogram{});
    EXPECT_EQ(r.third, HitHistogram{});
    EXPECT_EQ(r.shown, 2);
}

TEST(RepeatAnalysis, RoundsReportTheStatusDates)
{
    std::vector<RepeatRound> rounds;
    RepeatAnalysisCallbacks callbacks;
    callbacks.round = [&](const RepeatRound& round) {
        rounds.push_back(round);
        return false;
    };
    RepeatAnalysisSetup setup = fixtureSetup();
    setup.startDate = day(2020, 1, 3); // the first draw on or after it is draw 1
    analyseRepeats(setup, fixture(), callbacks);
    ASSERT_EQ(rounds.size(), 4u);
    // First round: the picker (moved to the shown draw) plus 10 days stands for the latest draw.
    EXPECT_EQ(rounds[0].tipIndex, 1);
    EXPECT_EQ(rounds[0].latestDate, day(2020, 1, 14));
    EXPECT_EQ(rounds[0].shownDate, day(2020, 1, 4));
    EXPECT_EQ(rounds[3].tipIndex, 4);
    EXPECT_EQ(rounds[3].latestDate, day(2020, 1, 16));
    EXPECT_EQ(rounds[3].shownDate, day(2020, 1, 11));
}

TEST(RepeatAnalysis, StartingAtTheLatestDrawTakesItAsTheOnlyTip)
{
    RepeatAnalysisSetup setup = fixtureSetup();
    setup.startDate = day(2020, 2, 1);
    const RepeatAnalysis r = analyseRepeats(setup, fixture());
    EXPECT_EQ(r.rounds, 1);
    EXPECT_EQ(r.earlier, (HitHistogram{1, 0, 2, 2, 0, 0, 0}));
    EXPECT_EQ(r.next, HitHistogram{});
    EXPECT_EQ(r.shown, 5);
}

TEST(RepeatAnalysis, ThresholdQuestionsAndTheirAnswers)
{
    const struct {
        int threshold;
        std::vector<RepeatQuestion> asked;
    } cases[] = {
        {7, {}},
        {6, {{3, 0, day(2020, 1, 2), 6}}},
        {5, {{1, 0, day(2020, 1, 2), 5}, {3, 0, day(2020, 1, 2), 6}, {3, 1, day(2020, 1, 4), 5}}},
    };
    for (const auto& c : cases) {
        std::vector<RepeatQuestion> asked;
        RepeatAnalysisCallbacks callbacks;
        callbacks.question = [&](const RepeatQuestion& q) {
            asked.push_back(q);
            return true;
        };
        const RepeatAnalysis r =
            analyseRepeats(fixtureSetup({true, true}, c.threshold), fixture(), callbacks);
        EXPECT_EQ(asked, c.asked) << "threshold " << c.threshold;
        EXPECT_FALSE(r.aborted);
        EXPECT_EQ(r.earlier, (HitHistogram{4, 0, 0, 3, 0, 2, 1})) << "threshold " << c.threshold;
    }
}

TEST(RepeatAnalysis, AnswerOtherThanYesEndsAtOnce)
{
    int asked = 0;
    RepeatAnalysisCallbacks callbacks;
    callbacks.question = [&](const RepeatQuestion&) { return ++asked < 2; };
    const RepeatAnalysis r = analyseRepeats(fixtureSetup({true, true}, 5), fixture(), callbacks);
    EXPECT_TRUE(r.aborted);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(r.rounds, 4);
    // The second question came at tip 3 against draw 0, after that comparison was counted.
    EXPECT_EQ(r.earlier, (HitHistogram{0, 0, 0, 2, 0, 1, 1}));
    EXPECT_EQ(r.shown, 3);
    // Row 1 was written in record order and not checked since.
    EXPECT_EQ(r.sheet[0], (TipRow{"6", "5", "4", "3", "2", "1"}));
}

TEST(RepeatAnalysis, RoundCallbackStops)
{
    RepeatAnalysisCallbacks callbacks;
    callbacks.round = [](const RepeatRound& round) { return round.tipIndex == 2; };
    const RepeatAnalysis r = analyseRepeats(fixtureSetup(), fixture(), callbacks);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.rounds, 3);
    EXPECT_EQ(r.next, (HitHistogram{0, 0, 0, 1, 0, 1, 0}));
}

TEST(RepeatAnalysis, LockedRowsStayAndUnlockedRowsAreCleared)
{
    RepeatAnalysisSetup setup = fixtureSetup();
    setup.sheet[0] = {"40", "41", "42", "43", "44", "45"};
    setup.sheet[1] = {"9", "8", "7", "6", "5", "4"};
    setup.sheet[2] = {"1", "2", "3", "", "", ""};
    setup.locks[0] = true; // row 1 takes the tip all the same
    setup.locks[1] = true;
    const RepeatAnalysis r = analyseRepeats(setup, fixture());
    EXPECT_EQ(r.earlier, (HitHistogram{4, 0, 0, 3, 0, 2, 1}));
    EXPECT_EQ(r.sheet[0], (TipRow{"20", "21", "22", "23", "24", "25"}));
    EXPECT_EQ(r.sheet[1], (TipRow{"4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(r.sheet[2], TipRow{});
}

TEST(RepeatAnalysis, DamagedTipsCountAsTheRowCheckDoes)
{
    DrawSnapshot draws = fixture();
    // A number outside 1..49 empties its field: the row check stops there, so only the first
    // drawn number is compared with the fields before it.
    draws[3].numbers = {1, 2, 0, 4, 5, 6};
    RepeatAnalysisSetup setup = fixtureSetup();
    setup.startDate = day(2020, 1, 9);
    const RepeatAnalysis r = analyseRepeats(setup, draws);
    // Tip 3 against draws 0, 1, 2 (all start with 1): one hit each. Tip 4 against 0..3: none.
    EXPECT_EQ(r.earlier, (HitHistogram{4, 3, 0, 0, 0, 0, 0}));
    // Tip 3 against draw 4: none; tip 4 against draw 5: two.
    EXPECT_EQ(r.next, (HitHistogram{1, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(r.second, (HitHistogram{1, 0, 0, 0, 0, 0, 0}));
}

TEST(RepeatAnalysis, EmptyHistoryHasNoRound)
{
    const RepeatAnalysis r = analyseRepeats(fixtureSetup(), DrawSnapshot{});
    EXPECT_EQ(r.rounds, 0);
    EXPECT_FALSE(r.shown.has_value());
}

TEST(RepeatAnalysis, Texts)
{
    EXPECT_EQ(repeatQuestionText(day(2020, 1, 4), "Treffer in der Ziehung vom ", "Weitersuchen?"),
              "Treffer in der Ziehung vom 04.01.2020  Weitersuchen?");
    EXPECT_EQ(repeatThresholdFromText("6"), 6);
    EXPECT_EQ(repeatThresholdFromText(" 7"), 7);
    EXPECT_THROW(repeatThresholdFromText("sechs"), FormatError);
    EXPECT_THROW(repeatThresholdFromText(""), FormatError);

    RepeatAnalysis r;
    r.earlier = {1, 2, 3, 4, 5, 6, 7};
    r.next = {10, 0, 0, 0, 0, 0, 0};
    r.third = {0, 0, 0, 0, 0, 0, 30};
    const std::vector<std::string> lines =
        repeatReportLines(r, {"Frühere", "Nächste", "Übernächste", "Dritte"});
    // clang-format off
    const std::vector<std::string> expected = {
        "Frühere",
        "0x    =>1", "1x    =>2", "2x    =>3", "3x    =>4", "4x    =>5", "5x    =>6", "6x    =>7",
        " ",
        "Nächste",
        "0x    =>10", "1x    =>0", "2x    =>0", "3x    =>0", "4x    =>0", "5x    =>0", "6x    =>0",
        " ",
        "Übernächste",
        "0x    =>0", "1x    =>0", "2x    =>0", "3x    =>0", "4x    =>0", "5x    =>0", "6x    =>0",
        " ",
        "Dritte",
        "0x    =>0", "1x    =>0", "2x    =>0", "3x    =>0", "4x    =>0", "5x    =>0", "6x    =>30",
    };
    // clang-format on
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(repeatAnalysisJson(r), "{\"earlier\": [1, 2, 3, 4, 5, 6, 7], \"next\": [10, 0, 0, 0, 0, 0, 0], "
                                     "\"second\": [0, 0, 0, 0, 0, 0, 0], \"third\": [0, 0, 0, 0, 0, 0, 30]}");
}

TEST(RepeatAnalysis, RichTextReport)
{
    const std::string rtf = repeatReportRtf({"Früh {a}\\b", " ", "Ж\tx", "\xff", "😀"});
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("Fr\\u252?h \\{a\\}\\\\b\\par\r\n"), std::string::npos);
    EXPECT_NE(rtf.find(" \\par\r\n"), std::string::npos);
    EXPECT_NE(rtf.find("\\u1046?\\tab x\\par\r\n"), std::string::npos);
    // A byte that starts no UTF-8 sequence is kept as a code-page byte.
    EXPECT_NE(rtf.find("\\'ff\\par\r\n"), std::string::npos);
    // Beyond the 16-bit range: a surrogate pair, each as a signed 16-bit value.
    EXPECT_NE(rtf.find("\\u-10179?\\u-8704?\\par\r\n"), std::string::npos);
    EXPECT_EQ(rtf.substr(rtf.size() - 3), "}\r\n");
    // Nothing but ASCII in the file.
    for (unsigned char c : rtf)
        EXPECT_LT(c, 0x80);
}

TEST(RepeatAnalysis, RealHistorySmoke)
{
    const DrawSnapshot& draws = realHistory();
    ASSERT_FALSE(draws.empty()) << "the real history data/primitiva-history.csv is missing";
    RepeatAnalysisSetup setup;
    setup.startDate = day(2025, 1, 1);
    setup.windowStart = draws.front().date;
    setup.threshold = 5;
    int asked = 0;
    RepeatAnalysisCallbacks callbacks;
    callbacks.question = [&](const RepeatQuestion& q) {
        EXPECT_GE(q.hits, 5);
        EXPECT_LT(q.drawIndex, q.tipIndex);
        ++asked;
        return true;
    };
    const RepeatAnalysis r = analyseRepeats(setup, draws, callbacks);
    const int first = *showAtDate(draws, setup.startDate).shown;
    const int last = static_cast<int>(draws.size()) - 1;
    const auto total = [](const HitHistogram& h) { return std::accumulate(h.begin(), h.end(), 0); };
    // Every draw from the first of 2025 to the one before the latest is a tip once, and is
    // compared with every earlier draw.
    EXPECT_EQ(r.rounds, last - first);
    long long earlier = 0;
    for (int tip = first; tip < last; ++tip)
        earlier += tip;
    EXPECT_EQ(total(r.earlier), earlier);
    EXPECT_EQ(total(r.next), r.rounds);
    EXPECT_EQ(total(r.second), r.rounds - 1);
    EXPECT_EQ(total(r.third), r.rounds - 2);
    EXPECT_EQ(asked, r.earlier[5] + r.earlier[6]);
    EXPECT_EQ(r.shown, last);
    const RepeatAnalysis again = analyseRepeats(setup, draws);
    EXPECT_EQ(again.earlier, r.earlier);
    EXPECT_EQ(again.third, r.third);
}

} // namespace
