#include "common/error.h"
#include "draws/resultsfeed.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <map>

using namespace primitiva;
using namespace primitiva::test;

namespace {

int day(int y, int m, int d)
{
    return dayNumber(y, m, d);
}

FeedEntry entry(std::string date, std::string combination, std::vector<FeedEntry::Prize> prizes = {})
{
    FeedEntry e;
    e.date = std::move(date);
    e.combination = std::move(combination);
    e.hasPrizeTable = !prizes.empty();
    e.prizes = std::move(prizes);
    return e;
}

const std::vector<FeedEntry::Prize> kTable = {{"Especial (6 Aciertos + R)", "0.00", "0"},
                                              {"1\xC2\xAA (6 Aciertos)", "0.00", "0"},
                                              {"2\xC2\xAA (5 Aciertos + C)", "75263.46", "2"},
                                              {"3\xC2\xAA (5 Aciertos)", "1957.21", "141"},
                                              {"4\xC2\xAA (4 Aciertos)", "52.80", "7602"},
                                              {"5\xC2\xAA (3 Aciertos)", "8.00", "148435"},
                                              {"Reintegro", "1.00", "807223"}};

// A results feed answering from a script: the draws per requested range, or an error.
struct FakeFeed {
    std::map<int, std::vector<FeedEntry>> answers; // by the range's first day
    std::map<int, std::string> failures;           // by the range's first day
    std::vector<DayRange> asked;

    FeedFetch fetch()
    {
        return [this](const DayRange& range) {
            asked.push_back(range);
            if (const auto f = failures.find(range.from); f != failures.end())
                throw Error(f->second);
            const auto a = answers.find(range.from);
            return a == answers.end() ? std::vector<FeedEntry>{} : a->second;
        };
    }
};

} // namespace

TEST(ResultsFeed, ChunksOfNinetyDaysFromTheDayAfterToToday)
{
    EXPECT_EQ(feedChunks(day(2026, 8, 20), day(2026, 8, 20)), std::vector<DayRange>{});
    EXPECT_EQ(feedChunks(day(2026, 8, 20), day(2026, 8, 21)),
              (std::vector<DayRange>{{day(2026, 8, 21), day(2026, 8, 21)}}));
    const auto chunks = feedChunks(day(2026, 8, 20), day(2026, 12, 13));
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], (DayRange{day(2026, 8, 21), day(2026, 11, 18)}));
    EXPECT_EQ(chunks[0].to - chunks[0].from + 1, kFeedChunkDays);
    EXPECT_EQ(chunks[1], (DayRange{day(2026, 11, 19), day(2026, 12, 13)}));
    // Before the first draw: from the first draw on.
    EXPECT_EQ(feedChunks(0, day(1985, 10, 20)).front().from, day(1985, 10, 17));
    EXPECT_EQ(feedQuery(chunks[0]),
              "game_id=LAPR&celebrados=true&fechaInicioInclusiva=20260821&fechaFinInclusiva=20261118");
    EXPECT_EQ(rangeText(chunks[1]), "2026-11-19..2026-12-13");
}

TEST(ResultsFeed, PrizeCategoriesByTheStartOfTheirType)
{
    const struct {
        const char* type;
        std::optional<char> category;
    } cases[] = {
        {"Especial (6 Aciertos + R)", 'E'},
        {"  especial", 'E'},
        {"1\xC2\xAA (6 Aciertos)", '1'},
        {"2\xC2\xAA (5 Aciertos + C)", '2'},
        {"5\xC2\xAA(3 aciertos)", '5'},
        {"3\xC2\xBA Categoria", '3'},
        {"Reintegro", 'R'},
        {"REINTEGRO ", 'R'},
        {"6\xC2\xAA (Reintegro)", std::nullopt},
        {"10\xC2\xAA", std::nullopt},
        {"Joker", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prizeCategory(c.type), c.category) << c.type;
}

TEST(ResultsFeed, Combinations)
{
    const FeedDraw draw = parseCombination("01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)");
    EXPECT_EQ(draw.record.numbers, (std::array<std::uint8_t, 6>{1, 9, 20, 22, 37, 45}));
    EXPECT_EQ(draw.record.complementario, 2);
    EXPECT_EQ(draw.record.reintegro, 9);
    EXPECT_TRUE(draw.reintegroPublished);
    for (const char* unpublished : {"5 - 16 - 18 - 29 - 43 - 44 C(2) R()", "5-16-18-29-43-44 C(2)"}) {
        const FeedDraw old = parseCombination(unpublished);
        EXPECT_FALSE(old.reintegroPublished) << unpublished;
        EXPECT_EQ(old.record.reintegro, 0);
        EXPECT_EQ(old.record.numbers[0], 5);
    }
    for (const char* bad :
         {"", "1 - 2 - 3 - 4 - 5 C(6) R(1)", "1 - 2 - 3 - 4 - 5 - 50 C(6) R(1)",
          "1 - 2 - 3 - 4 - 5 - 5 C(6) R(1)", "1 - 2 - 3 - 4 - 5 - 6 C(6) R(1)", "1 - 2 - 3 - 4 - 5 - 6 R(1)",
          "1 - 2 - 3 - 4 - 5 - 6 C(0) R(1)", "1 - 2 - 3 - 4 - 5 - 6 C(7) R(10)",
          "1 - 2 - 3 - 4 - 5 - 6 C(7) R(1) J(3)", "1 - 2 - 3 - 4 - 5 - 6 C(7 R(1)",
          "001 - 2 - 3 - 4 - 5 - 6 C(7) R(1)", "a - 2 - 3 - 4 - 5 - 6 C(7) R(1)"})
        EXPECT_THROW(parseCombination(bad), FormatError) << bad;
}

// An answer is checked whole: one bad draw refuses all of it.
TEST(ResultsFeed, AnswersAreCheckedWhole)
{
    const DayRange range{day(2026, 8, 1), day(2026, 8, 31)};
    const int today = day(2026, 8, 25);
    const auto good = entry("2026-08-20 00:00:00", "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)", kTable);
    const auto draws = checkFeedAnswer(
        {good, entry("2026-08-17 00:00:00", "2 - 4 - 19 - 28 - 46 - 48 C(18) R(0)")}, range, today);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].record.date, day(2026, 8, 17)); // date order
    EXPECT_FALSE(draws[0].prizes);
    ASSERT_TRUE(draws[1].prizes);
    EXPECT_EQ(draws[1].prizes->at('2'), (PrizeCategory{2, 7526346}));
    EXPECT_EQ(draws[1].prizes->at('R'), (PrizeCategory{807223, 100}));
    EXPECT_EQ(draws[1].prizes->size(), 7u);

    auto withPrize = [&](std::string amount, std::string winners) {
        auto e = good;
        e.prizes[2].amount = std::move(amount);
        e.prizes[2].winners = std::move(winners);
        return e;
    };
    const struct {
        const char* name;
        std::vector<FeedEntry> entries;
    } bad[] = {
        {"malformed combination", {good, entry("2026-08-17", "2 - 4 - 19 - 28 - 46 C(18) R(0)")}},
        {"number out of range", {entry("2026-08-17", "2 - 4 - 19 - 28 - 46 - 50 C(18) R(0)"), good}},
        {"date in the future", {good, entry("2026-08-27", "2 - 4 - 19 - 28 - 46 - 48 C(18) R(0)")}},
        {"date outside the range", {good, entry("2026-07-30", "2 - 4 - 19 - 28 - 46 - 48 C(18) R(0)")}},
        {"no date", {good, entry("20.08.2026", "2 - 4 - 19 - 28 - 46 - 48 C(18) R(0)")}},
        {"two draws on one date",
         {good, entry("2026-08-20 00:00:00", "2 - 4 - 19 - 28 - 46 - 48 C(18) R(0)")}},
        {"a prize that is no number", {withPrize("75.263,46", "2")}},
        {"winners that are no number", {withPrize("1.00", "-3")}},
        {"a prize with three decimals", {withPrize("1.005", "2")}},
    };
    for (const auto& c : bad)
        EXPECT_THROW(checkFeedAnswer(c.entries, range, today), FormatError) << c.name;
}

class FeedUpdate : public ::testing::Test {
protected:
    TempDir dir;
    DrawFile file{dir.file("primitiva.dat")};
    std::string prizes = dir.file("primitiva-prizes.csv");
    FakeFeed feed;
    const DrawRecord latest = draw(2026, 8, 20, {1, 9, 20, 22, 37, 45}, 2, 9);
    const int today = day(2026, 12, 13);

    void SetUp() override { file.append({firstDrawRecord(), latest}); }
};

TEST_F(FeedUpdate, StoresEachAnswerAndItsPrizeTables)
{
    feed.answers[day(2026, 8, 21)] = {
        entry("2026-08-24 00:00:00", "3 - 4 - 5 - 6 - 7 - 8 C(9) R(1)"),
        entry("2026-08-22 00:00:00", "10 - 11 - 12 - 13 - 14 - 15 C(16) R(2)", kTable)};
    feed.answers[day(2026, 11, 19)] = {entry("2026-12-12", "21 - 22 - 23 - 24 - 25 - 26 C(27) R(3)")};
    std::vector<std::string> lines;
    FeedCallbacks callbacks;
    callbacks.answered = [&](const DayRange& r, int n) {
        lines.push_back(rangeText(r) + " " + std::to_string(n));
    };
    const FeedResult result = runFeedUpdate(file, prizes, 0, today, feed.fetch(), callbacks);
    EXPECT_EQ(lines, (std::vector<std::string>{"2026-08-21..2026-11-18 2", "2026-11-19..2026-12-13 1"}));
    EXPECT_EQ(result.appended, 3);
    EXPECT_EQ(file.read(),
              (DrawSnapshot{firstDrawRecord(), latest, draw(2026, 8, 22, {10, 11, 12, 13, 14, 15}, 16, 2),
                            draw(2026, 8, 24, {3, 4, 5, 6, 7, 8}, 9, 1),
                            draw(2026, 12, 12, {21, 22, 23, 24, 25, 26}, 27, 3)}));
    const PrizeTables tables = readPrizeTables(prizes);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables.at(day(2026, 8, 22)).at('4'), (PrizeCategory{7602, 5280}));

    // Up to date: nothing more is asked.
    feed.asked.clear();
    runFeedUpdate(file, prizes, 0, day(2026, 12, 12), feed.fetch());
    EXPECT_TRUE(feed.asked.empty());
}

// The first answer that fails ends the update: later ranges are not asked, earlier draws stay,
// nothing of the failing answer is stored.
TEST_F(FeedUpdate, AFailingAnswerEndsTheUpdateAndLeavesNoGap)
{
    feed.answers[day(2026, 8, 21)] = {entry("2026-08-22", "10 - 11 - 12 - 13 - 14 - 15 C(16) R(2)", kTable)};
    feed.answers[day(2026, 11, 19)] = {entry("2026-11-21", "1 - 2 - 3 - 4 - 5 - 6 C(7) R(1)", kTable),
                                       entry("2026-11-23", "1 - 2 - 3 - 4 - 5 - 99 C(7) R(1)")};
    EXPECT_THROW(runFeedUpdate(file, prizes, 0, day(2027, 3, 1), feed.fetch()), FormatError);
    EXPECT_EQ(feed.asked.size(), 2u);
    EXPECT_EQ(file.read().back(), draw(2026, 8, 22, {10, 11, 12, 13, 14, 15}, 16, 2));
    EXPECT_EQ(readPrizeTables(prizes).size(), 1u);

    // A refusal works alike; the next update starts after the latest stored draw again.
    feed.asked.clear();
    feed.answers.erase(day(2026, 11, 19));
    feed.failures[day(2026, 8, 23)] = "refused";
    const auto before = readBytes(file.path());
    EXPECT_THROW(runFeedUpdate(file, prizes, 0, day(2027, 3, 1), feed.fetch()), Error);
    EXPECT_EQ(feed.asked, (std::vector<DayRange>{{day(2026, 8, 23), day(2026, 11, 20)}}));
    EXPECT_EQ(readBytes(file.path()), before);
}

TEST_F(FeedUpdate, RebuildStartsAfterTheDateAndKeepsABackup)
{
    const auto before = readBytes(file.path());
    feed.answers[day(2026, 8, 15)] = {entry("2026-08-20", "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)", kTable),
                                      entry("2026-08-17", "2 - 4 - 19 - 28 - 46 - 48 C(18) R(0)")};
    const FeedResult result = rebuildFromFeed(file, prizes, day(2026, 8, 14), day(2026, 8, 25), feed.fetch(),
                                              drawFileBackupPath(file.path(), "20261213-120000"));
    EXPECT_EQ(feed.asked, (std::vector<DayRange>{{day(2026, 8, 15), day(2026, 8, 25)}}));
    EXPECT_EQ(file.read(),
              (DrawSnapshot{firstDrawRecord(), draw(2026, 8, 17, {2, 4, 19, 28, 46, 48}, 18, 0), latest}));
    EXPECT_EQ(readBytes(result.backupPath), before);

    // A failing rebuild changes nothing.
    const auto rebuilt = readBytes(file.path());
    feed.failures[day(2026, 8, 15)] = "refused";
    EXPECT_THROW(rebuildFromFeed(file, prizes, day(2026, 8, 14), day(2026, 8, 25), feed.fetch(),
                                 drawFileBackupPath(file.path(), "x")),
                 Error);
    EXPECT_EQ(readBytes(file.path()), rebuilt);
}

TEST_F(FeedUpdate, PrizeTablesForStoredDrawsOnly)
{
    file.append({draw(2026, 8, 22, {10, 11, 12, 13, 14, 15}, 16, 2)});
    const auto before = readBytes(file.path());
    feed.answers[day(2026, 8, 20)] = {
        entry("2026-08-20", "45 - 37 - 22 - 20 - 09 - 01 C(02) R(9)",
              kTable), // the stored draw, another order
        entry("2026-08-22", "10 - 11 - 12 - 13 - 14 - 16 C(15) R(2)", kTable), // differs from the stored one
        entry("2026-08-21", "3 - 4 - 5 - 6 - 7 - 8 C(9) R(1)", kTable)};       // not stored
    std::vector<double> differing;
    FeedCallbacks callbacks;
    callbacks.mismatch = [&](const DrawRecord& stored, const DrawRecord&) {
        differing.push_back(stored.date);
    };
    const FeedResult result =
        fetchPrizeTables(file, prizes, day(2026, 8, 20), today, feed.fetch(), callbacks);
    EXPECT_EQ(feed.asked, (std::vector<DayRange>{{day(2026, 8, 20), day(2026, 8, 22)}}));
    EXPECT_EQ(result.prizeTables, 1);
    EXPECT_EQ(differing, std::vector<double>{double(day(2026, 8, 22))});
    EXPECT_EQ(readBytes(file.path()), before);
    const PrizeTables tables = readPrizeTables(prizes);
    EXPECT_EQ(tables.size(), 1u);
    EXPECT_TRUE(tables.count(day(2026, 8, 20)));
}
