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
    EXPECT_EQ(feedChunks(day(2026, 8, 20), day(2026, 8, 22)),
              (std::vector<DayRange>{{day(2026, 8, 21), day(2026, 8, 22)}}));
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
        EXPECT_TRUE(old.record.reintegroUnpublished()) << unpublished;
        EXPECT_EQ(old.record.numbers[0], 5);
    }
    for (const char* bad :
         {"", "1 - 2 - 3 - 4 - 5 C(6) R(1)", "1 - 2 - 3 - 4 - 5 - 50 C(6) R(1)",
          "1 - 2 - 3 - 4 - 5 - 5 C(6) R(1)", "1 - 2 - 3 - 4 - 5 - 6 C(6) R(1)", "1 - 2 - 3 - 4 - 5 - 6 R(1)",
          "1 - 2 - 3 - 4 - 5 - 6 C(0) R(1)", "1 - 2 - 3 - 4 - 5 - 6 C(7) R(10)",
          "1 - 2 - 3 - 4 - 5 - 6 C(7) R(1) J(3)", "1 - 2 - 3 - 4 - 5 - 6 C(7 R(1)",
          "001 - 2 - 3 - 4 - 5 - 6 C(7) R(1)", "a - 2 - 3 - 4 - 5 - 6 C(7) R(1)"})
        EXPECT_THROW(parseCombination(bad), FormatError) << bad;
    // A historic draw published without its complementario reads, but says so.
    const FeedDraw historic = parseCombination("3 - 11 - 13 - 15 - 34 - 35 C() R()");
    EXPECT_FALSE(historic.complementarioPublished);
    EXPECT_TRUE(parseCombination("3 - 11 - 13 - 15 - 34 - 35 C(27) R()").complementarioPublished);
}

// Every form in which the operator's pages and copies of them publish an amount reads as the
// same cents; what fits none of them reads as nothing.
TEST(ResultsFeed, PublishedAmountsInEveryForm)
{
    const struct {
        const char* text;
        std::optional<std::int64_t> cents;
    } amounts[] = {
        {"51453,14", 5145314},  {"199961.61", 19996161}, {"1.957,21", 195721},  {"1,957.21", 195721},
        {"1.957", 195700},      {"1,957", 195700},       {"8,00", 800},         {"8", 800},
        {"0,00", 0},            {"8,5", 850},            {"1.234.567,89", 123456789},
        {"1,234,567.89", 123456789}, {"1.957.21", 195721}, {"29900000", 2990000000},
        {"1.95.7", std::nullopt}, {"1.9571", std::nullopt}, {"12345.678", std::nullopt},
        {"1.2345,00", std::nullopt}, {",50", std::nullopt}, {"5,", std::nullopt},
        {"", std::nullopt},     {"-8,00", std::nullopt},  {"8,00 €", std::nullopt}, {"ocho", std::nullopt},
        {"1 957,21", std::nullopt}, {"1234567890123456", std::nullopt},
        // At most 15 digits of cents, as the prize file holds them.
        {"9999999999999,99", 999999999999999}, {"10000000000000", std::nullopt},
        {"10.957.210,501,001", std::nullopt},
    };
    for (const auto& a : amounts)
        EXPECT_EQ(parsePublishedCents(a.text), a.cents) << a.text;

    const struct {
        const char* text;
        std::optional<std::int64_t> count;
    } counts[] = {
        {"100529", 100529}, {"100.529", 100529}, {"100,529", 100529}, {"0", 0},
        {"1.234.567", 1234567}, {"1.5", std::nullopt}, {"10.52", std::nullopt}, {"-3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : counts)
        EXPECT_EQ(parsePublishedCount(c.text), c.count) << c.text;
}

TEST(ResultsFeed, TheNoDrawAnswer)
{
    for (const char* text : {"No se ha encontrado ning\xC3\xBAn registro para los par\xC3\xA1metros introducidos.",
                             "NO SE HA ENCONTRADO NINGUN REGISTRO", "  no se ha encontrado"})
        EXPECT_TRUE(isNoDrawAnswer(text)) << text;
    for (const char* text : {"", "Error interno", "Se ha encontrado", "no se ha"})
        EXPECT_FALSE(isNoDrawAnswer(text)) << text;
}

// Days without a Monday, Thursday or Saturday cannot hold a draw yet: nothing is asked.
TEST(ResultsFeed, RangesOnlyWhereADrawDayLies)
{
    const int saturday = day(2026, 12, 12);
    EXPECT_TRUE(feedChunks(saturday, day(2026, 12, 13)).empty()); // Sunday
    EXPECT_EQ(feedChunks(saturday, day(2026, 12, 14)),
              (std::vector<DayRange>{{day(2026, 12, 13), day(2026, 12, 14)}})); // Monday
    const int monday = day(2026, 12, 14);
    EXPECT_TRUE(feedChunks(monday, day(2026, 12, 16)).empty()); // Tuesday, Wednesday
    EXPECT_EQ(feedChunks(monday, day(2026, 12, 17)).size(), 1u);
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
        {"a prize that is no number", {withPrize("75.26.3,46", "2")}},
        {"winners that are no number", {withPrize("1.00", "-3")}},
        {"a prize with four decimals", {withPrize("1.0055", "2")}},
        {"winners with decimals", {withPrize("1.00", "2,5")}},
    };
    for (const auto& c : bad)
        EXPECT_THROW(checkFeedAnswer(c.entries, range, today), FormatError) << c.name;

    // Grouped amounts and winners read as the plain ones.
    EXPECT_EQ(checkFeedAnswer({withPrize("75.263,46", "2")}, range, today)[0].prizes->at('2'),
              (PrizeCategory{2, 7526346}));
    EXPECT_EQ(checkFeedAnswer({withPrize("1,957.21", "1.234")}, range, today)[0].prizes->at('2'),
              (PrizeCategory{1234, 195721}));
}

// A historic draw without complementario cannot be stored: it is left out and named, and the
// rest of the answer is stored.
TEST(ResultsFeed, DrawsWithoutComplementarioAreLeftOut)
{
    const DayRange range{day(1988, 1, 1), day(1988, 3, 31)};
    std::vector<int> skipped;
    const auto draws = checkFeedAnswer({entry("1988-03-03", "3 - 11 - 13 - 15 - 34 - 35 C() R()"),
                                        entry("1988-03-10", "1 - 2 - 3 - 4 - 5 - 6 C(7) R()")},
                                       range, day(2026, 1, 1), [&](int d) { skipped.push_back(d); });
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].record.date, day(1988, 3, 10));
    EXPECT_EQ(skipped, std::vector<int>{day(1988, 3, 3)});
}

class FeedUpdate : public ::testing::Test {
protected:
    TempDir dir;
    DrawFile file{dir.file("primitiva.dat")};
    std::string prizes = dir.file("primitiva-prizes.csv");
    FakeFeed feed;
    const DrawRecord latest = draw(2026, 8, 20, {1, 9, 20, 22, 37, 45}, 2, 9);
    const int today = day(2026, 12, 13);

    // The latest draw has its prize table: the update asks from the day after it.
    void SetUp() override
    {
        file.append({firstDrawRecord(), latest});
        mergePrizeTables(prizes, {{day(2026, 8, 20), PrizeTable{{'R', {1, 100}}}}});
    }
};

TEST_F(FeedUpdate, StoresEachAnswerAndItsPrizeTables)
{
    feed.answers[day(2026, 8, 21)] = {
        entry("2026-08-24 00:00:00", "3 - 4 - 5 - 6 - 7 - 8 C(9) R(1)"),
        entry("2026-08-22 00:00:00", "10 - 11 - 12 - 13 - 14 - 15 C(16) R(2)", kTable)};
    feed.answers[day(2026, 11, 19)] = {entry("2026-12-12", "21 - 22 - 23 - 24 - 25 - 26 C(27) R(3)", kTable)};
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
    ASSERT_EQ(tables.size(), 3u);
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
    EXPECT_EQ(readPrizeTables(prizes).size(), 2u); // the latest draw's and the first answer's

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

// The tables fetched by a rebuild are stored only with its new history: a rebuild that fails
// on its last range leaves both files as they were, and says so of both.
TEST_F(FeedUpdate, AFailedRebuildSaysWhatIsTrueOfBothFiles)
{
    const auto draws = readBytes(file.path());
    const auto tables = readBytes(prizes);
    feed.answers[day(2026, 5, 1)] = {entry("2026-05-02", "2 - 4 - 19 - 28 - 46 - 48 C(18) R(0)", kTable)};
    feed.failures[day(2026, 7, 30)] = "refused";
    RebuildFiles files;
    EXPECT_THROW(rebuildFromFeed(file, prizes, day(2026, 4, 30), day(2026, 8, 25), feed.fetch(),
                                 drawFileBackupPath(file.path(), "x"), {}, &files),
                 Error);
    EXPECT_EQ(feed.asked.size(), 2u);
    EXPECT_EQ(readBytes(file.path()), draws);
    EXPECT_EQ(readBytes(prizes), tables);
    EXPECT_FALSE(files.drawFileReplaced);
    EXPECT_FALSE(files.prizeFileChanged);
    EXPECT_EQ(rebuildFilesText(files), "The draw data in primitiva.dat are unchanged.\n"
                                       "The prize tables in primitiva-prizes.csv are unchanged.");
    files.drawFileReplaced = files.prizeFileChanged = true;
    EXPECT_EQ(rebuildFilesText(files), "primitiva.dat holds the rebuilt draw data.\n"
                                       "The prize tables fetched are stored in primitiva-prizes.csv.");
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

// The first range starts at the oldest draw of the 90 days up to the latest one that lacks its
// table, so that a table lost on the way is asked for again; never further back.
TEST(ResultsFeed, AskedAgainFromTheOldestRecentDrawWithoutTable)
{
    const DrawSnapshot draws{firstDrawRecord(), draw(2026, 9, 3, {1, 2, 3, 4, 5, 6}),
                             draw(2026, 9, 5, {1, 2, 3, 4, 5, 6}), draw(2026, 11, 30, {1, 2, 3, 4, 5, 6}),
                             draw(2026, 12, 3, {1, 2, 3, 4, 5, 6})};
    const PrizeTable table{{'R', {1, 100}}};
    // 2026-09-03 lies 91 days before the latest draw: its missing table is not asked again.
    PrizeTables tables{{day(2026, 9, 5), table}, {day(2026, 11, 30), table}, {day(2026, 12, 3), table}};
    EXPECT_EQ(feedUpdateStart(draws, tables), day(2026, 12, 4));
    tables.erase(day(2026, 11, 30));
    EXPECT_EQ(feedUpdateStart(draws, tables), day(2026, 11, 30));
    tables.erase(day(2026, 9, 5));
    EXPECT_EQ(feedUpdateStart(draws, tables), day(2026, 9, 5));
    EXPECT_EQ(feedUpdateStart(draws, {}), day(2026, 9, 5));
}

// An answer's tables are stored before its draws: when they cannot be stored, no draw is, and
// the next update asks for the same days again.
TEST_F(FeedUpdate, TablesBeforeDraws)
{
    feed.answers[day(2026, 8, 21)] = {entry("2026-08-22", "10 - 11 - 12 - 13 - 14 - 15 C(16) R(2)", kTable)};
    const auto draws = readBytes(file.path());
    writeBytes(prizes, readBytes(prizes) + "2026-08-21,X,1,1\n"); // a damaged prize file
    EXPECT_THROW(runFeedUpdate(file, prizes, 0, day(2026, 8, 25), feed.fetch()), FormatError);
    EXPECT_EQ(readBytes(file.path()), draws);

    mergePrizeTables(prizes + ".ok", {{day(2026, 8, 20), PrizeTable{{'R', {1, 100}}}}});
    std::rename((prizes + ".ok").c_str(), prizes.c_str());
    feed.asked.clear();
    const FeedResult result = runFeedUpdate(file, prizes, 0, day(2026, 8, 25), feed.fetch());
    EXPECT_EQ(feed.asked, (std::vector<DayRange>{{day(2026, 8, 21), day(2026, 8, 25)}}));
    EXPECT_EQ(result.appended, 1);
    EXPECT_TRUE(readPrizeTables(prizes).count(day(2026, 8, 22)));
}

// A draw stored without a published reintegro matches the digit published later, which
// replaces it in the draw file (damaged records stay where they are).
TEST_F(FeedUpdate, APublishedReintegroTakesThePlaceOfAMissingOne)
{
    feed.answers[day(2026, 8, 21)] = {entry("2026-08-22", "10 - 11 - 12 - 13 - 14 - 15 C(16) R()", kTable)};
    runFeedUpdate(file, prizes, 0, day(2026, 8, 25), feed.fetch());
    DrawRecord stored = file.read().back();
    EXPECT_TRUE(stored.reintegroUnpublished());
    DrawRecord damaged = draw(2026, 8, 23, {1, 2, 3, 4, 5, 6}, 7, 3);
    damaged.numbers[0] = 77;
    file.append({damaged});

    feed.answers.clear();
    feed.answers[day(2026, 8, 22)] = {entry("2026-08-22", "15 - 14 - 13 - 12 - 11 - 10 C(16) R(3)", kTable)};
    std::vector<double> differing;
    FeedCallbacks callbacks;
    callbacks.mismatch = [&](const DrawRecord& d, const DrawRecord&) { differing.push_back(d.date); };
    const FeedResult result = fetchPrizeTables(file, prizes, day(2026, 8, 22), day(2026, 8, 25), feed.fetch(),
                                               callbacks);
    EXPECT_TRUE(differing.empty());
    EXPECT_EQ(result.reintegros, 1);
    EXPECT_EQ(result.prizeTables, 1);
    const DrawFileContents contents = file.readContents();
    stored = contents.records.back();
    EXPECT_EQ(stored.reintegro, 3);
    EXPECT_FALSE(stored.reintegroUnpublished());
    EXPECT_EQ(contents.damagedRecords, DrawSnapshot{damaged});

    // Now published, the digit is compared like any other.
    feed.answers[day(2026, 8, 22)] = {entry("2026-08-22", "15 - 14 - 13 - 12 - 11 - 10 C(16) R(4)", kTable)};
    fetchPrizeTables(file, prizes, day(2026, 8, 22), day(2026, 8, 25), feed.fetch(), callbacks);
    EXPECT_EQ(differing, std::vector<double>{double(day(2026, 8, 22))});
}

// A draw file without a draw is not a current history: the update refuses it.
TEST_F(FeedUpdate, AnEmptyDrawFileIsNotCurrent)
{
    file.createEmpty();
    try {
        runFeedUpdate(file, prizes, today, today, feed.fetch());
        FAIL() << "an empty draw file was taken for a current one";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("holds no draw"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(feed.asked.empty());
    EXPECT_EQ(readBytes(file.path()), "");
}

// The results file is the second route: after a feed that gives no usable answer, or without a
// feed. An answer that arrives and fails the checks does not take it.
TEST_F(FeedUpdate, TheResultsFileWhenTheFeedGivesNoUsableAnswer)
{
    int downloads = 0;
    std::string csv = "2026-08-22,10,11,12,13,14,15,16,2\n2026-08-24,1,2,3,4,5,6,7,\n";
    const ResultsFileSource resultsFile = [&] {
        ++downloads;
        return csv;
    };
    feed.answers[day(2026, 8, 21)] = {entry("2026-08-22", "10 - 11 - 12 - 13 - 14 - 15 C(16) R(2)", kTable)};
    FeedFetch unusable = [](const DayRange&) -> std::vector<FeedEntry> { throw FeedUnusable("403"); };
    FeedResult result = runFeedUpdate(file, prizes, 0, day(2026, 8, 25), unusable, {}, resultsFile);
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(result.fromResultsFile, 2);
    EXPECT_EQ(result.feedFailure, "403");
    EXPECT_EQ(file.read().size(), 4u);
    EXPECT_TRUE(file.read().back().reintegroUnpublished());

    // Without a feed the file alone; stored draws are never replaced.
    csv = "2026-08-22,40,41,42,43,44,45,46,2\n2026-08-27,1,2,3,4,5,6,7,1\n";
    result = runFeedUpdate(file, prizes, 0, day(2026, 8, 28), FeedFetch(), {}, resultsFile);
    EXPECT_EQ(result.fromResultsFile, 1);
    EXPECT_EQ(file.read()[2], draw(2026, 8, 22, {10, 11, 12, 13, 14, 15}, 16, 2));

    // A broken file stores nothing and says both why the feed and why the file failed.
    const auto before = readBytes(file.path());
    csv = "2026-08-29,1,2,3,4,5,5,7,1\n";
    try {
        runFeedUpdate(file, prizes, 0, day(2026, 8, 30), unusable, {}, resultsFile);
        FAIL() << "a broken results file was merged";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("403\n", 0), 0u) << e.what();
    }
    EXPECT_EQ(readBytes(file.path()), before);

    // An answer that fails the checks is the feed's error: the file is not asked for.
    downloads = 0;
    feed.answers[day(2026, 8, 22)] = {entry("2026-08-29", "1 - 2 - 3 - 4 - 5 - 66 C(7) R(1)")};
    EXPECT_THROW(runFeedUpdate(file, prizes, 0, day(2026, 8, 30), feed.fetch(), {}, resultsFile), FormatError);
    EXPECT_EQ(downloads, 0);
}

// A table of only categories this program does not know is no table: it never replaces the
// stored table of its day.
TEST_F(FeedUpdate, ATableWithoutKnownCategoriesIsNoTable)
{
    const DayRange range{day(2026, 8, 1), day(2026, 8, 31)};
    const auto unknown = entry("2026-08-20", "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)",
                               {{"Bote", "1,00", "1"}, {"Joker", "5,00", "2"}});
    EXPECT_FALSE(checkFeedAnswer({unknown}, range, day(2026, 8, 25))[0].prizes);

    const auto stored = readBytes(prizes);
    feed.answers[day(2026, 8, 20)] = {unknown};
    const FeedResult result = fetchPrizeTables(file, prizes, day(2026, 8, 20), day(2026, 8, 25), feed.fetch());
    EXPECT_EQ(result.prizeTables, 0);
    EXPECT_EQ(readBytes(prizes), stored);
}
