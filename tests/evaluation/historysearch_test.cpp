/*
 * Tests the search of a tip sheet through a draw history. searchTips walks the examined draws in
 * file order and, within each draw, the sheet's rows in order. It asks a callback about each row
 * whose hits reach the minimum, and a false answer ends the search. The SearchState passed along
 * holds the shown draw index and one label per row, updated as each row is checked, so the tests
 * read it both mid-search and at the end. Draw selection by date window and weekday switches is
 * checked against searchExamines, and the text, JSON and integer-parsing helpers are pinned to
 * exact strings.
 */
#include "common/error.h"
#include "evaluation/historysearch.h"
#include "generator/generatortestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace primitiva;
using namespace primitiva::test;

namespace {

// 2 January 2020 was a Thursday.
const DrawSnapshot& fixture()
{
    // Six records over two weeks. With minimum 3 and the fixture sheet, the examined draws 0, 1, 3
    // and 4 give six questions; draw 5 would give row 3 six hits if Tuesday draws were examined.
    static const DrawSnapshot draws = {
        draw(2020, 1, 2, {1, 2, 3, 4, 5, 6}, 7, 3),         // 0 Thursday
        draw(2020, 1, 4, {1, 2, 3, 10, 11, 12}, 13, 5),     // 1 Saturday
        draw(2020, 1, 6, {1, 2, 3, 4, 5, 6}, 7, 3),         // 2 Monday: never examined
        draw(2020, 1, 9, {20, 21, 22, 23, 24, 25}, 1, 0),   // 3 Thursday
        draw(2020, 1, 12, {4, 5, 6, 30, 31, 32}, 33, 1),    // 4 Sunday
        draw(2020, 1, 14, {13, 20, 21, 22, 40, 41}, 33, 1), // 5 Tuesday: never examined
    };
    return draws;
}

// Covers every record; the bounds are day numbers converted to double.
const DateWindow wholeFixture{double(dayNumber(2020, 1, 1)), double(dayNumber(2020, 1, 31))};
constexpr WeekdaySwitches bothOn{true, true};

// Only rows 1 to 3 are filled; the empty rows still ask at minimum 0 and count in the 4 * 12 total
// below.
TipSheet fixtureSheet()
{
    TipSheet sheet{};
    sheet[0] = {"1", "2", "3", "4", "5", "6"};
    sheet[1] = {"12", "11", "10", "3", "2", "1"}; // unsorted: the search does not sort
    sheet[2] = {"13", "20", "21", "22", "40", "41"};
    return sheet;
}

// Reduces a question to the three fields these tests compare; the defaulted equality and the
// printer below let gtest compare and show whole vectors of them.
struct Asked {
    int drawIndex;
    int row;
    int hits;
    friend bool operator==(const Asked&, const Asked&) = default;
};

std::ostream& operator<<(std::ostream& out, const Asked& a)
{
    return out << "{draw " << a.drawIndex << ", row " << a.row << ", hits " << a.hits << "}";
}

// Answers yes to every question and records them in order, also checking that each question's date
// is the date of the record its drawIndex names.
std::vector<Asked> askedWith(DateWindow window, WeekdaySwitches switches, int minimumHits,
                             const TipSheet& sheet = fixtureSheet())
{
    std::vector<Asked> asked;
    searchTips(fixture(), sheet, "", window, switches, minimumHits,
               [&](const SearchQuestion& q, const SearchState&) {
                   EXPECT_EQ(q.date, fixture()[q.drawIndex].date);
                   asked.push_back({q.drawIndex, q.row, q.hits});
                   return true;
               });
    return asked;
}

TEST(HistorySearch, AsksInFileOrderThenRowOrder)
{
    // Draw 0: row 1 matches all six and row 2 holds 1, 2, 3. Draw 1: row 1 holds 1, 2, 3 and row 2
    // all six. Draw 3: row 3 holds 20, 21, 22. Draw 4: row 1 holds 4, 5, 6. Question rows count
    // from 1.
    const std::vector<Asked> expected = {{0, 1, 6}, {0, 2, 3}, {1, 1, 3}, {1, 2, 6}, {3, 3, 3}, {4, 1, 3}};
    EXPECT_EQ(askedWith(wholeFixture, bothOn, 3), expected);
}

TEST(HistorySearch, WithoutAnAnswerEveryQuestionIsYes)
{
    // Without a callback the search runs to the end, and shown ends at 4, the last examined
    // record, not at the last record 5.
    const SearchResult result = searchTips(fixture(), fixtureSheet(), "", wholeFixture, bothOn, 3);
    EXPECT_EQ(result.questions, 6);
    EXPECT_FALSE(result.endedByUser);
    EXPECT_EQ(result.drawsExamined, 4);
    EXPECT_EQ(result.state.shown, 4);
}

struct DrawSelectionCase {
    const char* name;
    DateWindow window;
    WeekdaySwitches switches;
    std::vector<int> examined; // record indexes
};

class HistorySearchSelection : public ::testing::TestWithParam<DrawSelectionCase> {};

TEST_P(HistorySearchSelection, ExaminesTheDrawsOfTheWindowAndWeekdays)
{
    const DrawSelectionCase& c = GetParam();
    std::vector<int> examined;
    // Minimum hits 0: every row of every examined draw asks, so the questions show the draws.
    searchTips(fixture(), fixtureSheet(), "", c.window, c.switches, 0,
               [&](const SearchQuestion& q, const SearchState&) {
                   // At minimum 0 row 1 asks once per examined draw, so its questions list the
                   // examined draws exactly once each.
                   if (q.row == 1)
                       examined.push_back(q.drawIndex);
                   return true;
               });
    EXPECT_EQ(examined, c.examined);
    // searchExamines must agree with the search record by record: true exactly where the index
    // appears in the expected list.
    for (std::size_t i = 0; i < fixture().size(); ++i)
        EXPECT_EQ(searchExamines(fixture()[i].date, c.window, c.switches),
                  std::count(c.examined.begin(), c.examined.end(), int(i)) == 1)
            << "record " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, HistorySearchSelection,
                         ::testing::Values(
                             // Monday and Tuesday draws are never examined, also with both switches on.
                             DrawSelectionCase{"bothSwitches", wholeFixture, {true, true}, {0, 1, 3, 4}},
                             DrawSelectionCase{"thursdayOnly", wholeFixture, {false, true}, {0, 3}},
                             // The Saturday switch takes Sunday draws too.
                             DrawSelectionCase{"saturdayOnly", wholeFixture, {true, false}, {1, 4}},
                             DrawSelectionCase{"bothOff", wholeFixture, {false, false}, {}},
                             // Both ends of the window are inclusive.
                             DrawSelectionCase{"windowEndsOnDraws",
                                               {double(dayNumber(2020, 1, 4)), double(dayNumber(2020, 1, 9))},
                                               {true, true},
                                               {1, 3}},
                             DrawSelectionCase{"windowBetweenDraws",
                                               {double(dayNumber(2020, 1, 5)), double(dayNumber(2020, 1, 8))},
                                               {true, true},
                                               {}}),
                         [](const auto& test) { return test.param.name; });

TEST(HistorySearch, MinimumHitsDecideWhichRowsAsk)
{
    // At 6 only draw 0 row 1 and draw 1 row 2 ask; at 4 the same two, since every other match has
    // 3 hits; 4 * 12 is four examined draws times twelve rows.
    const struct {
        int minimumHits;
        std::size_t questions;
    } cases[] = {
        {7, 0},
        {6, 2},
        {4, 2},
        {3, 6},
        // From 0 down every row of every examined draw asks, empty rows included.
        {0, 4 * 12},
        {-5, 4 * 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(askedWith(wholeFixture, bothOn, c.minimumHits).size(), c.questions)
            << "minimum hits " << c.minimumHits;
}

TEST(HistorySearch, NoEndsTheSearchAtOnceAndLeavesTheLaterRowsAsTheyWere)
{
    int questions = 0;
    SearchState atStop;
    // The third question is row 1 at draw 1.
    const SearchResult result = searchTips(fixture(), fixtureSheet(), "", wholeFixture, bothOn, 3,
                                           [&](const SearchQuestion&, const SearchState& state) {
                                               // Copies the state at each question, so after the
                                               // search it holds what the third, refused question
                                               // saw; the result's labels must equal it.
                                               atStop = state;
                                               return ++questions < 3;
                                           });
    EXPECT_TRUE(result.endedByUser);
    EXPECT_EQ(result.questions, 3);
    EXPECT_EQ(questions, 3);
    EXPECT_EQ(result.state.shown, 1);
    EXPECT_EQ(result.state.labels, atStop.labels);
    // Row 1 against draw 1; row 2 still shows its hits against draw 0 (3, not 6); row 3 and the
    // empty rows show 0 from draw 0.
    EXPECT_EQ(result.state.labels[0], (SearchRowLabel{"3", true}));
    EXPECT_EQ(result.state.labels[1], (SearchRowLabel{"3", true}));
    EXPECT_EQ(result.state.labels[2], (SearchRowLabel{"0", false}));
    EXPECT_EQ(result.state.labels[11], (SearchRowLabel{"0", false}));
}

TEST(HistorySearch, NoAtTheFirstQuestionLeavesRowsNotYetCheckedUntouched)
{
    // At the first question, row 1 against draw 0, row 1's label is already set while rows 2 to 12
    // stay empty and shown is 0, so a row's label is set before its question is asked.
    const SearchResult result = searchTips(fixture(), fixtureSheet(), "", wholeFixture, bothOn, 3,
                                           [](const SearchQuestion&, const SearchState&) { return false; });
    EXPECT_EQ(result.state.shown, 0);
    EXPECT_EQ(result.state.labels[0], (SearchRowLabel{"6", true}));
    for (int r = 1; r < kTipRows; ++r)
        EXPECT_FALSE(result.state.labels[r].has_value()) << "row " << r + 1;
}

TEST(HistorySearch, NoExaminedDrawChangesNothing)
{
    // With both switches off nothing is examined: shown stays empty rather than becoming 0, and no
    // label is set.
    const SearchResult result = searchTips(fixture(), fixtureSheet(), "", wholeFixture, {false, false}, 0);
    EXPECT_EQ(result.drawsExamined, 0);
    EXPECT_FALSE(result.state.shown.has_value());
    for (const auto& label : result.state.labels)
        EXPECT_FALSE(label.has_value());
}

TEST(HistorySearch, LastExaminedDrawStaysShownWithItsLabels)
{
    // The slip number's seventh digit is draw 4's reintegro: only row 1 shows " + R".
    const SearchResult result = searchTips(fixture(), fixtureSheet(), "0000001", wholeFixture, bothOn, 7);
    // Minimum 7 asks nothing, yet the state still ends on draw 4: row 1 has 3 hits there, and row
    // 2 holds none of 4, 5, 6, 30, 31, 32 nor the complementario 33.
    EXPECT_EQ(result.state.shown, 4);
    EXPECT_EQ(result.state.labels[0], (SearchRowLabel{"3 + R", true}));
    EXPECT_EQ(result.state.labels[1], (SearchRowLabel{"0", false}));
    EXPECT_EQ(result.state.labels[2], (SearchRowLabel{"0", false}));
}

TEST(HistorySearch, RowLabelMarks)
{
    // The label's flag turns true from 3 hits on; Z marks the complementario and R the reintegro,
    // with R after Z.
    const struct {
        int row;
        int hits;
        bool complementarioHit;
        bool reintegroHit;
        SearchRowLabel label;
    } cases[] = {
        {1, 2, false, false, {"2", false}},
        {1, 3, false, false, {"3", true}},
        {4, 6, false, false, {"6", true}},
        {2, 0, true, false, {"0 + Z", false}},
        {1, 0, false, true, {"0 + R", false}},
        {1, 3, true, true, {"3 + Z + R", true}},
        // The reintegro mark is row 1's only.
        {2, 3, true, true, {"3 + Z", true}},
        {12, 1, false, true, {"1", false}},
    };
    for (const auto& c : cases) {
        RowCheck check;
        check.hits = c.hits;
        check.complementarioHit = c.complementarioHit;
        check.reintegroHit = c.reintegroHit;
        EXPECT_EQ(searchRowLabel(c.row, check), c.label) << "row " << c.row << " hits " << c.hits;
    }
}

TEST(HistorySearch, ComplementarioMarkComesFromTheRowCheck)
{
    // Draw 3's complementario 1 stands in rows 1 and 2.
    SearchState atDraw3;
    // Captured at the only question at draw 3, row 3 with 20, 21, 22, after rows 1 and 2 have
    // already been checked against that draw.
    searchTips(fixture(), fixtureSheet(), "", wholeFixture, bothOn, 3,
               [&](const SearchQuestion& q, const SearchState& state) {
                   if (q.drawIndex == 3)
                       atDraw3 = state;
                   return true;
               });
    EXPECT_EQ(atDraw3.labels[0], (SearchRowLabel{"0 + Z", false}));
    EXPECT_EQ(atDraw3.labels[1], (SearchRowLabel{"0 + Z", false}));
    EXPECT_EQ(atDraw3.labels[2], (SearchRowLabel{"3", true}));
}

TEST(HistorySearch, IncompleteRowsCountAsFarAsTheCheckGets)
{
    TipSheet sheet{};
    // The check compares the first drawn number with the positions in turn and stops at the
    // field that is no number: only a first drawn number 1 or 2 gives a hit.
    sheet[0] = {"1", "2", "x", "4", "5", "6"};
    sheet[1] = {"", "2", "3", "4", "5", "6"};
    const std::vector<Asked> expected = {{0, 1, 1}, {1, 1, 1}};
    EXPECT_EQ(askedWith(wholeFixture, bothOn, 1, sheet), expected);
}

TEST(HistorySearch, Texts)
{
    // Names are indexed from Sunday at 0, the same numbering weekday() gives below.
    const WeekdayNames shortNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    // Two blanks after the date, also for the file's first record.
    EXPECT_EQ(searchDrawText(fixture()[0], shortNames), "Do 02.01.20    1  2  3  4  5  6 C:7 R:3");
    EXPECT_EQ(searchDrawText(fixture()[4], shortNames), "So 12.01.20    4  5  6  30  31  32 C:33 R:1");
    // The prefix, the date as dd.mm.yyyy, three blanks, then the question.
    EXPECT_EQ(searchQuestionText(fixture()[1].date, "Treffer in der Ziehung vom ", "Weitersuchen?"),
              "Treffer in der Ziehung vom 04.01.2020   Weitersuchen?");
    const SearchQuestion q{4, fixture()[4].date, 12, 3};
    // The line form uses the ISO date and the 1-based row.
    EXPECT_EQ(searchLine(q), "2020-01-12 row 12 hits 3");
    EXPECT_EQ(searchJson({}), "[]");
    EXPECT_EQ(searchJson({q, {0, fixture()[0].date, 1, 6}}),
              "[{\"date\": \"2020-01-12\", \"row\": 12, \"hits\": 3}, "
              "{\"date\": \"2020-01-02\", \"row\": 1, \"hits\": 6}]");
}

TEST(HistorySearch, MinimumHitsFromText)
{
    EXPECT_EQ(minimumHitsFromText("6"), 6);
    EXPECT_EQ(minimumHitsFromText(" 4 "), 4);
    EXPECT_EQ(minimumHitsFromText("-1"), -1);
    EXPECT_EQ(minimumHitsFromText("007"), 7);
    // Blanks around a number, a minus sign and leading zeros pass. An empty field, letters, a
    // fraction, two numbers or the eleven-digit value all throw FormatError with the same quoted
    // message.
    for (const char* bad : {"", "x", "4.5", "5 6", "99999999999"}) {
        try {
            minimumHitsFromText(bad);
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()), "\"" + std::string(bad) + "\" is not a valid integer value.");
        }
    }
}

TEST(HistorySearch, RealHistoryFindsADrawAmongItsOwnNumbers)
{
    const DrawSnapshot& draws = realHistory();
    ASSERT_FALSE(draws.empty()) << "the real history data/primitiva-history.csv is missing";
    // Index of the last record on the given weekday (0 Sunday, 1 Monday, 4 Thursday), or -1 if
    // none.
    const auto lastOn = [&](int day) {
        for (int i = static_cast<int>(draws.size()) - 1; i >= 0; --i)
            if (weekday(draws[i].date) == day)
                return i;
        return -1;
    };
    const int thursday = lastOn(4);
    const int monday = lastOn(1);
    ASSERT_GE(thursday, 0);
    ASSERT_GE(monday, 0);

    TipSheet sheet{};
    // Row 5 copies the last Thursday draw's six numbers and row 6 the last Monday draw's, so only
    // row 5 can reach six hits at an examined draw.
    for (int k = 0; k < kRowFields; ++k) {
        sheet[4][k] = std::to_string(draws[thursday].numbers[k]);
        sheet[5][k] = std::to_string(draws[monday].numbers[k]);
    }
    const DateWindow window{draws.front().date, draws.back().date};
    std::vector<SearchQuestion> questions;
    const SearchResult result =
        searchTips(draws, sheet, "", window, bothOn, 6, [&](const SearchQuestion& q, const SearchState&) {
            questions.push_back(q);
            return true;
        });
    // The Monday draw is never examined, so its numbers are never found.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], (SearchQuestion{thursday, draws[thursday].date, 5, 6}));
    // Thursday, Saturday and Sunday draws are the ones the search examines; the expected count is
    // pinned to the contents of the data file.
    const auto examinable = std::count_if(draws.begin(), draws.end(), [](const DrawRecord& d) {
        const int day = weekday(d.date);
        return day == 4 || day == 6 || day == 0;
    });
    EXPECT_EQ(result.drawsExamined, examinable);
    EXPECT_EQ(examinable, 2120 + 1841);
}

} // namespace
