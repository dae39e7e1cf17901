/*
 * Tests the online draw update: the draw-day calendar, which dates an update asks for, the request
 * and status texts, parsing server answers, and the runDrawUpdate and rebuildDrawFile runs. A run
 * fetches each planned date through a DrawFetch function, appends draws to a DrawFile and reports
 * through UpdateCallbacks. FakeServer answers from a map of replies and records every request
 * path. Recorder collects the status lines, notes and draws a window would show. The fixture gives
 * each test its own folder and a stored history of three draws ending on Thursday 30 July.
 */
#include "common/error.h"
#include "draws/csvimport.h"
#include "draws/drawupdate.h"
#include "draws/drawview.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace primitiva;
using namespace primitiva::test;

namespace {

int day(int y, int m, int d)
{
    // Shorter form of dayNumber that keeps the test tables readable.
    return dayNumber(y, m, d);
}

std::vector<std::string> isoDates(const std::vector<int>& days)
{
    // Turns day numbers into ISO text, so a failed comparison prints dates rather than numbers.
    std::vector<std::string> out;
    for (int d : days)
        out.push_back(isoDate(d));
    return out;
}

// A draw-data server answering from a script: one reply per requested date (404 for a date
// the script does not know), an exception for the dates listed in `unreachable`.
struct FakeServer {
    // Replies are keyed by day number. Any date missing from the map gets a 404.
    std::map<int, DrawReply> replies;
    std::set<int> unreachable;
    // Each request path is recorded in order, so tests can check which dates were asked for and
    // how many.
    std::vector<std::string> paths;

    DrawFetch fetch()
    {
        // The lambda captures this, so the FakeServer must outlive every use of the returned fetch
        // function.
        return [this](const DrawRequest& request) {
            paths.push_back(request.path);
            // Unreachable dates are checked first, so a listed date throws even when it also has a
            // reply.
            if (unreachable.count(request.date))
                throw Error("Host not found");
            const auto it = replies.find(request.date);
            // The 404 body "<html>Not Found</html>" is 22 bytes, which is why "Received 22 bytes"
            // comes before every "Failed : 404" in the status lists.
            return it == replies.end() ? DrawReply{404, "Not Found", "<html>Not Found</html>"} : it->second;
        };
    }
};

// Everything the window would be shown, in order.
struct Recorder {
    std::vector<std::string> status, notes;
    std::vector<DrawRecord> draws;

    UpdateCallbacks callbacks(std::function<bool()> stop = {})
    {
        UpdateCallbacks callbacks;
        // Each callback appends, so the vectors keep the order the run reported things in.
        callbacks.status = [this](const std::string& t) { status.push_back(t); };
        callbacks.note = [this](const std::string& t) { notes.push_back(t); };
        callbacks.drawReceived = [this](const DrawRecord& r) { draws.push_back(r); };
        callbacks.stopRequested = std::move(stop);
        return callbacks;
    }
};

DrawReply ok(std::string body)
{
    // A 200 "OK" reply with the given body.
    return {200, "OK", std::move(body)};
}

} // namespace

TEST(DrawUpdate, DrawDayStep)
{
    const struct {
        const char* name;
        int from, to;
    } cases[] = {
        // Thursday and Saturday draws only, up to 11 July 2022.
        {"the first draw day", day(1985, 10, 17), day(1985, 10, 19)},
        {"Saturday to Thursday", day(2021, 8, 14), day(2021, 8, 19)},
        {"Sunday to Thursday", day(2019, 8, 18), day(2019, 8, 22)},
        {"a Monday before the Monday draws to Thursday", day(2022, 7, 4), day(2022, 7, 7)},
        {"the last Saturday to Thursday", day(2022, 7, 2), day(2022, 7, 7)},
        {"Saturday to the first Monday draw", day(2022, 7, 9), day(2022, 7, 11)},
        {"Sunday to the first Monday draw", day(2022, 7, 10), day(2022, 7, 11)},
        // Monday, Thursday and Saturday draws from then on.
        {"Monday to Thursday", day(2026, 8, 17), day(2026, 8, 20)},
        {"Thursday to Saturday", day(2026, 8, 13), day(2026, 8, 15)},
        {"Saturday to Monday", day(2026, 8, 15), day(2026, 8, 17)},
        {"Sunday to Monday", day(2026, 8, 16), day(2026, 8, 17)},
        {"Thursday to Saturday across the year end", day(2026, 12, 31), day(2027, 1, 2)},
        {"Thursday 29 February to Saturday", day(2024, 2, 29), day(2024, 3, 2)},
        {"Tuesday to Thursday", day(2026, 8, 18), day(2026, 8, 20)},
        {"Wednesday to Thursday", day(2026, 8, 19), day(2026, 8, 20)},
        {"Friday to Saturday", day(2026, 8, 21), day(2026, 8, 22)},
    };
    // nextDrawDay gives the next draw day after the given day. From a draw day it moves on:
    // Thursday 13 August gives Saturday 15 August. Before kFirstMondayDrawDay, Mondays are
    // skipped, so Saturday 2 July 2022 gives Thursday 7 July.
    for (const auto& c : cases)
        EXPECT_EQ(isoDate(nextDrawDay(c.from)), isoDate(c.to)) << c.name;

    EXPECT_EQ(kFirstMondayDrawDay, day(2022, 7, 11));
    // Days far outside the calendar range, before or after, throw FormatError rather than
    // returning a day.
    EXPECT_THROW(nextDrawDay(-700000), FormatError);
    EXPECT_THROW(nextDrawDay(day(9999, 12, 31)), FormatError);
}

TEST(DrawUpdate, Plan)
{
    const struct {
        const char* name;
        double start;
        int today;
        std::vector<std::string> expected;
    } cases[] = {
        {"latest on a Saturday, today the next Thursday",
         double(day(2026, 8, 15)),
         day(2026, 8, 20),
         {"2026-08-17", "2026-08-20"}},
        {"before the Monday draws: latest on a Saturday, today the next Thursday",
         double(day(2021, 8, 14)),
         day(2021, 8, 19),
         {"2021-08-19"}},
        {"latest on a Thursday, today two weeks later",
         double(day(2026, 8, 6)),
         day(2026, 8, 20),
         {"2026-08-08", "2026-08-10", "2026-08-13", "2026-08-15", "2026-08-17", "2026-08-20"}},
        {"into the Monday draws",
         double(day(2022, 7, 4)),
         day(2022, 7, 14),
         {"2022-07-07", "2022-07-09", "2022-07-11", "2022-07-14"}},
        {"latest today", double(day(2026, 8, 20)), day(2026, 8, 20), {}},
        {"today before the latest", double(day(2026, 8, 20)), day(2026, 8, 1), {}},
        {"a Friday today is not a draw day",
         double(day(2026, 8, 15)),
         day(2026, 8, 21),
         {"2026-08-17", "2026-08-20"}},
        {"a time of day on the latest draw",
         day(2026, 8, 15) + 0.75,
         day(2026, 8, 20),
         {"2026-08-17", "2026-08-20"}},
        {"latest on a Monday",
         double(day(2026, 8, 10)),
         day(2026, 8, 24),
         {"2026-08-13", "2026-08-15", "2026-08-17", "2026-08-20", "2026-08-22", "2026-08-24"}},
        {"a start before the first draw",
         double(day(1980, 1, 1)),
         day(1985, 10, 26),
         {"1985-10-19", "1985-10-24", "1985-10-26"}},
        {"a start far in the future", 1e12, day(2026, 8, 20), {}},
    };
    // The plan lists the draw days after the start's day up to today. Take a start on Saturday 15
    // August and today Thursday 20: the plan is Monday 17 and Thursday 20. A time of day does not
    // move the start. A Friday today ends the plan on the Thursday. A start before the first draw
    // begins after 17 October 1985, and a start at or after today gives nothing.
    for (const auto& c : cases)
        EXPECT_EQ(isoDates(drawUpdatePlan(c.start, c.today)), c.expected) << c.name;

    // A start that is NaN or infinite cannot be placed on the calendar and is refused.
    EXPECT_THROW(drawUpdatePlan(std::nan(""), day(2026, 8, 20)), FormatError);
    EXPECT_THROW(drawUpdatePlan(INFINITY, day(2026, 8, 20)), FormatError);
}

TEST(DrawUpdate, RequestAndStatusTexts)
{
    // The date goes into the path, and into the loading text, as eight digits: year, month, day.
    EXPECT_EQ(drawRequestPath(day(2026, 8, 6)), "zahlen/lotto_neu.asp?Programm=Primitiva&Datum=20260806");
    EXPECT_EQ(loadingText(day(2026, 8, 6)), "Loading .. 20260806");
    EXPECT_EQ(receivedText(0), "Received 0 bytes");
    EXPECT_EQ(receivedText(1234), "Received 1234 bytes");
    // The not-yet text writes the date as day, month and year with dots.
    EXPECT_EQ(notYetText(day(2026, 8, 6)), "06.08.2026 noch nicht da!");
    EXPECT_EQ(failedText(404, "Not Found"), "Failed : 404 Not Found");
    EXPECT_EQ(failedText(503, ""), "Failed : 503 ");
    // A reason with line breaks from a broken server stays on one status line.
    EXPECT_EQ(failedText(502, "Bad\r\nGateway"), "Failed : 502 Bad  Gateway");
    EXPECT_EQ(kNoWarrantyText, "Keine Gewähr für die Richtigkeit der Zahlen!");
}

TEST(DrawUpdate, AnswerLines)
{
    using N = std::array<int, 6>;
    const struct {
        const char* line;
        std::optional<AnswerDraw> expected;
    } cases[] = {
        {"Primitiva,3,11,13,15,34,35,27,0;", AnswerDraw{N{3, 11, 13, 15, 34, 35}, 27, 0}},
        {"x,35,3,34,11,15,13,27,5;", AnswerDraw{N{35, 3, 34, 11, 15, 13}, 27, 5}},
        {",1,2,3,4,5,49,48,9;", AnswerDraw{N{1, 2, 3, 4, 5, 49}, 48, 9}},
        {"x, 3, 11 ,13,15,34,35,27, 4 ;further,fields,1,2", AnswerDraw{N{3, 11, 13, 15, 34, 35}, 27, 4}},
        {"x,3,11,13,15,34,35,27,5", AnswerDraw{N{3, 11, 13, 15, 34, 35}, 27, 0}},  // no ";"
        {"x,3,11,13,15,34,35,27,R;", AnswerDraw{N{3, 11, 13, 15, 34, 35}, 27, 0}}, // no number
        {"x,3,11,13,15,34,35,27,;", AnswerDraw{N{3, 11, 13, 15, 34, 35}, 27, 0}},
        {"x,3,11,13,15,34,35,27,5,6;", AnswerDraw{N{3, 11, 13, 15, 34, 35}, 27, 0}}, // "5,6" no number
        {"<html><body>Server Error</body></html>", std::nullopt},
        {"", std::nullopt},
        {"x,3,11,13,15,34,35,27", std::nullopt},  // a field too few
        {"3,11,13,15,34,35,27,0;", std::nullopt}, // field 0 missing: 0 is no complementario
        {"x,3,eleven,13,15,34,35,27,0;", std::nullopt},
        {"x,3,11,13,15,34,35,,0;", std::nullopt},
        {"x,3,11.5,13,15,34,35,27,0;", std::nullopt},
        {"x,0,11,13,15,34,35,27,0;", std::nullopt},
        {"x,3,11,13,15,34,50,27,0;", std::nullopt},
        {"x,3,11,13,15,34,300,27,0;", std::nullopt}, // would be stored as 44 in a byte
        {"x,-3,11,13,15,34,35,27,0;", std::nullopt},
        {"x,3,11,13,15,34,35,0,0;", std::nullopt},
        {"x,3,11,13,15,34,35,99999999999,0;", std::nullopt},
        {"x,3,11,11,15,34,35,27,0;", std::nullopt}, // a number drawn twice
        {"x,3,11,13,15,34,35,35,0;", std::nullopt}, // complementario among the six
        // A reintegro that cannot be one is stored as 0; the draw counts.
        {"x,3,11,13,15,34,35,27,10;", AnswerDraw{N{3, 11, 13, 15, 34, 35}, 27, 0}},
        {"x,3,11,13,15,34,35,27,-1;", AnswerDraw{N{3, 11, 13, 15, 34, 35}, 27, 0}},
        {"x,3,11,13,15,34,35,27,99999999999;", AnswerDraw{N{3, 11, 13, 15, 34, 35}, 27, 0}},
    };
    // An answer line has a first field that is ignored, six numbers, a complementario and a
    // reintegro ending at ";". Spaces around fields are allowed, the numbers keep their served
    // order, and anything after ";" is ignored. Numbers must be distinct and from 1 to 49, and the
    // complementario from 1 to 49 and not among them. A reintegro that is not one number from 0 to
    // 9, or has no ";", becomes 0 and the draw still counts.
    for (const auto& c : cases)
        EXPECT_EQ(parseAnswerLine(c.line), c.expected) << '"' << c.line << '"';
}

TEST(DrawUpdate, AnswerBodies)
{
    const AnswerDraw a{{3, 11, 13, 15, 34, 35}, 27, 0}, b{{1, 2, 3, 4, 5, 6}, 7, 8};
    const std::string la = "P,3,11,13,15,34,35,27,0;", lb = "P,1,2,3,4,5,6,7,8;";
    const struct {
        const char* name;
        std::string body;
        std::vector<AnswerDraw> draws;
        bool complete;
    } cases[] = {
        {"empty body", "", {}, true},
        {"one line without a line end", la, {a}, true},
        {"CR LF", la + "\r\n" + lb + "\r\n", {a, b}, true},
        {"LF", la + "\n" + lb, {a, b}, true},
        {"lone CR", la + "\r" + lb + "\r", {a, b}, true},
        {"blank lines are skipped", "\r\n" + la + "\n \n\n" + lb + "\n\n", {a, b}, true},
        {"byte-order mark", "\xEF\xBB\xBF" + la, {a}, true},
        {"an error page", "<html>\r\n<body>500 Internal Server Error</body>\r\n</html>\r\n", {}, false},
        {"a bad line ends the body", la + "\nP,1,2,3,4,5,60,7,8;\n" + lb, {a}, false},
        {"a bad reintegro does not",
         la + "\nP,1,2,3,4,5,6,7,12;\n" + lb,
         {a, {{1, 2, 3, 4, 5, 6}, 7, 0}, b},
         true},
    };
    for (const auto& c : cases) {
        // Blank and whitespace-only lines are skipped and a byte-order mark is dropped. The first
        // line that is not a draw ends the parse: the draws before it are kept and complete
        // becomes false. An empty body counts as complete with no draws.
        const auto parsed = parseAnswer(c.body);
        EXPECT_EQ(parsed.draws, c.draws) << c.name;
        EXPECT_EQ(parsed.complete, c.complete) << c.name;
    }

    const auto record = answerRecord(AnswerDraw{{35, 3, 34, 11, 15, 13}, 27, 5}, day(2026, 8, 6));
    // The record takes the request's day as its date and keeps the numbers in served order.
    EXPECT_EQ(record, draw(2026, 8, 6, {35, 3, 34, 11, 15, 13}, 27, 5)); // extra bytes zero
}

namespace {

class DrawUpdateRun : public ::testing::Test {
protected:
    TempDir dir;
    DrawFile file{dir.file("primitiva.dat")};
    FakeServer server;
    Recorder shown;
    // The latest stored draw, a Thursday, from which runs on a good file plan their dates.
    const DrawRecord latest = draw(2026, 7, 30, {1, 9, 20, 22, 37, 45}, 2, 9);
    const DrawSnapshot stored = {firstDrawRecord(), draw(2026, 7, 25, {8, 13, 17, 23, 33, 47}, 11, 9),
                                 latest};
    // The backup name a rebuild at 13 December 2026, 10:15:00 asks for.
    std::string backupPath() const { return drawFileBackupPath(file.path(), "20261213-101500"); }
};

} // namespace

TEST_F(DrawUpdateRun, AppendsAnswersAndReportsEveryRequest)
{
    // The stored history ends on 30 July, so the start of 1 January 2000 passed below does not
    // move the plan back.
    file.append(stored);
    server.replies = {
        {day(2026, 8, 1), ok("Primitiva,21,27,33,41,48,49,11,2;\r\nPrimitiva,2,4,19,28,46,48,18,0;\r\n")},
        // 3 and 6 August: not in the script, 404
        {day(2026, 8, 8), ok("<html><body>Fehler</body></html>")},
        {day(2026, 8, 10), ok("P,4,9,16,25,36,49,1,7;")}, // a Monday draw
        {day(2026, 8, 13), ok("P,5,6,7,8,9,10,11,3;\nP,5,6,7,8,9,77,11,3;\nP,1,2,3,4,5,6,7,8;\n")},
        {day(2026, 8, 15), ok("")},
        {day(2026, 8, 20), {500, "Internal Server Error", "not yet"}},
    };

    const auto result =
        runDrawUpdate(file, day(2000, 1, 1), day(2026, 8, 20), server.fetch(), shown.callbacks());

    // Saturday, Monday and Thursday from the Saturday after the latest stored draw.
    const char* const dates[] = {"20260801", "20260803", "20260806", "20260808", "20260810",
                                 "20260813", "20260815", "20260817", "20260820"};
    std::vector<std::string> paths;
    for (const char* date : dates)
        paths.push_back(std::string("zahlen/lotto_neu.asp?Programm=Primitiva&Datum=") + date);
    EXPECT_EQ(server.paths, paths);
    // Each request shows "Loading" and then, once a reply comes, "Received n bytes" with the body
    // length. A 404 adds "Failed", and the 500 of 20 August is shown as not there yet. An
    // exception would leave only "Loading".
    EXPECT_EQ(shown.status, (std::vector<std::string>{
                                "Loading .. 20260801",       "Received 68 bytes",      "Loading .. 20260803",
                                "Received 22 bytes",         "Failed : 404 Not Found", "Loading .. 20260806",
                                "Received 22 bytes",         "Failed : 404 Not Found", "Loading .. 20260808",
                                "Received 32 bytes",         "Loading .. 20260810",    "Received 22 bytes",
                                "Loading .. 20260813",       "Received 61 bytes",      "Loading .. 20260815",
                                "Received 0 bytes",          "Loading .. 20260817",    "Received 22 bytes",
                                "Failed : 404 Not Found",    "Loading .. 20260820",    "Received 7 bytes",
                                "20.08.2026 noch nicht da!",
                            }));
    // One no-warranty note per request: nine requests, nine notes.
    EXPECT_EQ(shown.notes, std::vector<std::string>(9, std::string(kNoWarrantyText)));

    // One record per date: of two lines the first is stored; the bad line of 13 August ends
    // that body.
    DrawSnapshot expected = stored;
    const DrawSnapshot added = {draw(2026, 8, 1, {21, 27, 33, 41, 48, 49}, 11, 2),
                                draw(2026, 8, 10, {4, 9, 16, 25, 36, 49}, 1, 7),
                                draw(2026, 8, 13, {5, 6, 7, 8, 9, 10}, 11, 3)};
    expected.insert(expected.end(), added.begin(), added.end());
    EXPECT_EQ(file.read(), expected);
    EXPECT_EQ(shown.draws, added);

    EXPECT_EQ(result.requests, 9);
    // Answered counts the five 200 replies and the 500. The three 404 replies do not count.
    EXPECT_EQ(result.answered, 6);
    EXPECT_EQ(result.appended, 3);
    // The HTML page of 8 August and the bad second line of 13 August are the two incomplete
    // answers. The empty body of 15 August is complete.
    EXPECT_EQ(result.incompleteAnswers, 2);
    EXPECT_FALSE(result.stopped);
    // The picker moves to the first draw day not asked for: the Saturday after today.
    EXPECT_EQ(isoDate(result.pickerDate), "2026-08-22");
    // Showing the draw at the picker's date then shows the latest draw.
    EXPECT_EQ(showAtDate(file.read(), result.pickerDate).shown, 5);

    // The next run starts after the latest stored draw and asks again for the draws that
    // were not there.
    server.paths.clear();
    // The latest stored draw is now 13 August, so the second run asks only for 15, 17 and 20
    // August.
    server.replies[day(2026, 8, 20)] = ok("P,1,2,3,4,5,6,7,8;");
    const auto again = runDrawUpdate(file, day(2000, 1, 1), day(2026, 8, 20), server.fetch());
    EXPECT_EQ(server.paths.size(), 3u);
    EXPECT_EQ(again.appended, 1);
    EXPECT_EQ(file.read().back(), draw(2026, 8, 20, {1, 2, 3, 4, 5, 6}, 7, 8));
}

TEST_F(DrawUpdateRun, StopRequestEndsBeforeTheNextRequest)
{
    file.append(stored);
    server.replies = {{day(2026, 8, 1), ok("P,1,2,3,4,5,6,7,8;")},
                      {day(2026, 8, 3), ok("P,1,2,3,4,5,7,8,9;")}};
    int asked = 0;
    // Start 0 as picker: the stored history decides where the run begins.
    const auto result = runDrawUpdate(file, 0, day(2026, 8, 20), server.fetch(), shown.callbacks([&] {
        ++asked;
        return server.paths.size() == 2;
    }));
    // The stop function is asked before each request. It returns false twice, with 0 and then 1
    // path recorded, and true with 2, so the third date is never fetched.
    EXPECT_EQ(asked, 3); // before each of the three requests the loop got to
    EXPECT_EQ(result.requests, 2);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(isoDate(result.pickerDate), "2026-08-06"); // the first date not asked for
    // Both fetched draws were already appended when the stop came.
    EXPECT_EQ(file.read().size(), stored.size() + 2);
    // "P,1,2,3,4,5,7,8,9;" is 18 bytes. It is the last status, so a stop adds no status line of
    // its own.
    EXPECT_EQ(shown.status.back(), "Received 18 bytes");

    // A stop before the first request sends none.
    server.paths.clear();
    const auto none =
        runDrawUpdate(file, 0, day(2026, 8, 20), server.fetch(), shown.callbacks([] { return true; }));
    EXPECT_TRUE(server.paths.empty());
    EXPECT_TRUE(none.stopped);
}

TEST_F(DrawUpdateRun, UnreachableServerEndsTheUpdateAndKeepsEarlierDraws)
{
    file.append(stored);
    server.replies = {{day(2026, 8, 1), ok("P,1,2,3,4,5,6,7,8;")}};
    server.unreachable = {day(2026, 8, 3)};
    try {
        runDrawUpdate(file, 0, day(2026, 8, 20), server.fetch(), shown.callbacks());
        FAIL() << "no error";
    } catch (const Error& e) {
        // The fetch exception reaches the caller unchanged.
        EXPECT_STREQ(e.what(), "Host not found");
    }
    EXPECT_EQ(server.paths.size(), 2u);
    // The failed request shows only its loading line, and no received or failed text.
    EXPECT_EQ(shown.status.back(), "Loading .. 20260803");
    auto expected = stored;
    expected.push_back(draw(2026, 8, 1, {1, 2, 3, 4, 5, 6}, 7, 8));
    // The 1 August draw appended before the failure stays in the file.
    EXPECT_EQ(file.read(), expected);
}

TEST_F(DrawUpdateRun, StartDate)
{
    server.replies = {{day(2026, 8, 15), ok("P,1,2,3,4,5,6,7,8;")}};
    const auto fetched = draw(2026, 8, 15, {1, 2, 3, 4, 5, 6}, 7, 8);

    // A missing file is created with the fixed first record; the picker gives the start.
    runDrawUpdate(file, day(2026, 8, 13), day(2026, 8, 15), server.fetch());
    EXPECT_EQ(file.read(), (DrawSnapshot{firstDrawRecord(), fetched}));

    // An existing empty file gets no first record.
    file.createEmpty();
    runDrawUpdate(file, day(2026, 8, 13), day(2026, 8, 15), server.fetch());
    // After createEmpty the file exists with no records, so only the fetched draw is written.
    EXPECT_EQ(file.read(), DrawSnapshot{fetched});

    // A damaged latest record (no date): the picker gives the start, but never one before a
    // stored draw, so that the file keeps its date order.
    auto damaged = draw(2026, 8, 13, {1, 2, 3, 4, 5, 6});
    damaged.date = 0;
    file.createEmpty();
    file.append({draw(2026, 8, 13, {1, 2, 3, 4, 5, 6}), damaged});
    server.paths.clear();
    // The picker says 1 January, but the good stored draw of 13 August holds the start back. Only
    // 15 August is asked for.
    runDrawUpdate(file, day(2026, 1, 1), day(2026, 8, 15), server.fetch());
    EXPECT_EQ(server.paths.size(), 1u);
    EXPECT_EQ(file.read().back(), fetched);

    // A picker that is no date is refused before the file is created.
    const DrawFile fresh(dir.file("other.dat"));
    // The start is checked before anything is written: a NaN picker throws and no file appears.
    EXPECT_THROW(runDrawUpdate(fresh, std::nan(""), day(2026, 8, 15), server.fetch()), FormatError);
    EXPECT_FALSE(fresh.exists());
}

TEST_F(DrawUpdateRun, FileErrorsComeBeforeAnyRequest)
{
    const DrawFile unreachable(dir.file("missing-folder/primitiva.dat"));
    // The missing folder makes both runs fail with IoError before a single request is sent.
    EXPECT_THROW(runDrawUpdate(unreachable, day(2026, 8, 13), day(2026, 8, 20), server.fetch()), IoError);
    EXPECT_THROW(
        rebuildDrawFile(unreachable, day(2026, 8, 13), day(2026, 8, 20), server.fetch(), backupPath()),
        IoError);
    EXPECT_TRUE(server.paths.empty());
}

// One record per date: an answer of many draw lines stores the first and reports the rest;
// a date the file holds already keeps its record.
TEST_F(DrawUpdateRun, AnAnswerStoresOneDrawPerDate)
{
    file.append(stored);
    std::string repeated;
    for (int i = 0; i < 1000; ++i)
        repeated += "P,1,2,3,4,5,6,7,8;\r\n";
    server.replies = {{day(2026, 8, 15), ok(repeated)},
                      {day(2026, 8, 17), ok("P,9,8,7,6,5,4,3,2;\nP,11,12,13,14,15,16,17,1;\n")}};
    std::vector<std::pair<int, int>> ignored;
    UpdateCallbacks callbacks;
    // linesIgnored receives the date and the count of draw lines beyond the first in that answer.
    callbacks.linesIgnored = [&](int date, int count) { ignored.emplace_back(date, count); };
    const auto result = runDrawUpdate(file, day(2026, 8, 13), day(2026, 8, 17), server.fetch(), callbacks);
    EXPECT_EQ(result.appended, 2);
    DrawSnapshot expected = stored;
    expected.push_back(draw(2026, 8, 15, {1, 2, 3, 4, 5, 6}, 7, 8));
    expected.push_back(draw(2026, 8, 17, {9, 8, 7, 6, 5, 4}, 3, 2));
    EXPECT_EQ(file.read(), expected);
    // 1000 lines on 15 August store one draw and report 999. Two lines on 17 August store the
    // first and report 1.
    EXPECT_EQ(ignored, (std::vector<std::pair<int, int>>{{day(2026, 8, 15), 999}, {day(2026, 8, 17), 1}}));
}

TEST_F(DrawUpdateRun, CountsTheRequestsTheServerAnswered)
{
    file.append(stored);
    const struct {
        const char* name;
        std::map<int, DrawReply> replies;
        int answered;
    } cases[] = {
        {"every request refused or redirected", {{day(2026, 8, 1), {302, "Found", ""}}}, 0},
        {"a draw that is not there yet is an answer", {{day(2026, 8, 1), {500, "Error", ""}}}, 1},
        {"a draw", {{day(2026, 8, 1), ok("P,1,2,3,4,5,6,7,8;")}}, 1},
    };
    // Each case copies the history into its own folder, so a draw appended by one case cannot
    // shorten the next case's plan.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir other;
        const DrawFile copy(other.file("primitiva.dat"));
        copy.append(stored);
        server.replies = c.replies;
        // Today is Monday 3 August: the plan from Thursday 30 July is Saturday 1 and Monday 3.
        const auto result = runDrawUpdate(copy, day(2026, 7, 30), day(2026, 8, 3), server.fetch());
        EXPECT_EQ(result.requests, 2); // Saturday and Monday after the latest stored Thursday
        EXPECT_EQ(result.answered, c.answered);
        // unanswered() is true when requests were sent and none was answered. The 302 case gets a
        // 302 on 1 August and a 404 on 3 August, so neither counts.
        EXPECT_EQ(result.unanswered(), c.answered == 0);
    }
    // An up-to-date history sends nothing and has nothing to be answered.
    const auto upToDate = runDrawUpdate(file, day(2026, 7, 30), day(2026, 7, 31), server.fetch());
    EXPECT_EQ(upToDate.requests, 0);
    // With no requests, unanswered() is false.
    EXPECT_FALSE(upToDate.unanswered());
}

TEST_F(DrawUpdateRun, RebuildReplacesTheDrawFileAndKeepsEveryBackup)
{
    file.append(stored);
    const auto before = readBytes(file.path());
    server.replies = {{day(2026, 8, 15), ok("P,1,2,3,4,5,6,7,8;")},
                      {day(2026, 8, 20), ok("P,9,8,7,6,5,4,3,2;")}};

    // From a Thursday: the fixed first record, then the draws from the Saturday after it.
    const auto result = rebuildDrawFile(file, day(2026, 8, 13), day(2026, 8, 20), server.fetch(),
                                        backupPath(), shown.callbacks());
    EXPECT_EQ(server.paths.size(), 3u); // Saturday, Monday (404), Thursday
    EXPECT_EQ(result.appended, 2);
    const DrawSnapshot rebuilt{firstDrawRecord(), draw(2026, 8, 15, {1, 2, 3, 4, 5, 6}, 7, 8),
                               draw(2026, 8, 20, {9, 8, 7, 6, 5, 4}, 3, 2)};
    // The rebuilt file starts again from firstDrawRecord. The stored draws of 25 and 30 July are
    // not carried over.
    EXPECT_EQ(file.read(), rebuilt);
    EXPECT_EQ(shown.draws.size(), 2u);
    EXPECT_EQ(result.backupPath, dir.file("primitiva-20261213-101500.dat.bak"));
    // The backup holds the former file byte for byte.
    EXPECT_EQ(readBytes(result.backupPath), before);
    // No file is left at the draw file's path with ".new" appended.
    EXPECT_FALSE(std::filesystem::exists(file.path() + ".new"));

    // A second rebuild in the same second keeps the first backup and adds "-2".
    const auto afterFirst = readBytes(file.path());
    server.replies = {{day(2026, 8, 20), ok("P,1,12,13,14,15,16,17,8;")}};
    const auto again =
        rebuildDrawFile(file, day(2026, 8, 15), day(2026, 8, 20), server.fetch(), backupPath());
    // backupPath() gives the same name as before. That name is taken now, so the rebuild falls
    // back to "-2".
    EXPECT_EQ(again.backupPath, dir.file("primitiva-20261213-101500-2.dat.bak"));
    EXPECT_EQ(readBytes(again.backupPath), afterFirst);
    EXPECT_EQ(readBytes(result.backupPath), before);
}

// A rebuild that fails, whenever, or that stores no draw leaves the draw file byte for byte
// as it was, no backup and no new file behind.
TEST_F(DrawUpdateRun, RebuildThatFailsOrStoresNothingChangesNothing)
{
    const struct {
        const char* name;
        std::map<int, DrawReply> replies;
        std::set<int> unreachable;
        double start;
        bool throws;
    } cases[] = {
        {"server unreachable before any draw",
         {{day(2026, 8, 15), {500, "Error", ""}}},
         {day(2026, 8, 17)},
         double(day(2026, 8, 13)),
         true},
        {"server unreachable after a draw",
         {{day(2026, 8, 15), ok("P,1,2,3,4,5,6,7,8;")}},
         {day(2026, 8, 17)},
         double(day(2026, 8, 13)),
         true},
        {"start that is no date", {}, {}, std::nan(""), true},
        {"no draw fetched", {{day(2026, 8, 15), {500, "Error", ""}}}, {}, double(day(2026, 8, 13)), false},
    };
    // Every case runs with a former draw file and without one, each in a fresh folder, so
    // leftovers from one pass cannot hide in the next.
    for (const bool former : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (former ? "" : ", no former draw file"));
            TempDir folder;
            const DrawFile target(folder.file("primitiva.dat"));
            if (former)
                target.append(stored);
            const auto before = readBytes(target.path());
            server.replies = c.replies;
            server.unreachable = c.unreachable;
            // The two unreachable cases throw even when a draw was already fetched. The NaN start
            // throws before any request.
            if (c.throws)
                EXPECT_THROW(rebuildDrawFile(target, c.start, day(2026, 8, 20), server.fetch(),
                                             folder.file("primitiva-x.dat.bak")),
                             Error);
            else
                EXPECT_TRUE(rebuildDrawFile(target, c.start, day(2026, 8, 20), server.fetch(),
                                            folder.file("primitiva-x.dat.bak"))
                                .backupPath.empty());
            EXPECT_EQ(target.exists(), former);
            EXPECT_EQ(readBytes(target.path()), before);
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
                names.push_back(entry.path().filename().string());
            // The folder must hold nothing beyond the former draw file: no backup and no partly
            // built file.
            EXPECT_EQ(names, former ? std::vector<std::string>{"primitiva.dat"} : std::vector<std::string>{});
        }
    }
}

TEST_F(DrawUpdateRun, StoppedRebuildKeepsWhatItFetched)
{
    file.append(stored);
    const auto before = readBytes(file.path());
    server.replies = {{day(2026, 8, 15), ok("P,1,2,3,4,5,6,7,8;")}};

    // A stop request is no error: the new draw file replaces the former one, kept as backup.
    const auto result =
        rebuildDrawFile(file, day(2026, 8, 13), day(2026, 8, 20), server.fetch(), backupPath(),
                        shown.callbacks([&] { return server.paths.size() == 1; }));
    // A stopped rebuild still replaces the draw file, because it stored a draw.
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(file.read(), (DrawSnapshot{firstDrawRecord(), draw(2026, 8, 15, {1, 2, 3, 4, 5, 6}, 7, 8)}));
    EXPECT_EQ(readBytes(result.backupPath), before);

    // Without a former draw file the rebuilt one is simply put in place.
    std::filesystem::remove(file.path());
    server.paths.clear();
    const auto fresh =
        rebuildDrawFile(file, day(2026, 8, 13), day(2026, 8, 20), server.fetch(), backupPath());
    // With no former file there is nothing to back up, so the result has an empty backup path.
    EXPECT_TRUE(fresh.backupPath.empty());
    EXPECT_EQ(file.read(), (DrawSnapshot{firstDrawRecord(), draw(2026, 8, 15, {1, 2, 3, 4, 5, 6}, 7, 8)}));
}

// The whole history since the end of 2025 served as the server would: the update fetches
// every Monday, Thursday and Saturday draw in order and stores it as published.
TEST(DrawUpdateHistory, RebuildFromTheRealHistory)
{
    const char* env = std::getenv("PRIMITIVA_HISTORY_CSV");
    const std::filesystem::path csv =
        env ? std::filesystem::path(env)
            : std::filesystem::path(__FILE__).parent_path() / "../../data/primitiva-history.csv";
    // A missing history fails the test rather than skipping it.
    if (!std::filesystem::exists(csv))
        FAIL() << "no draw history at " << csv;
    std::ifstream in(csv, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const auto history = parseResultsCsv(content.str());

    const int from = day(2025, 12, 27), today = day(2026, 8, 20);
    FakeServer server;
    DrawSnapshot expected{firstDrawRecord()};
    std::map<int, DrawRecord> byDate;
    for (const auto& r : history)
        byDate[static_cast<int>(r.date)] = r;
    for (const auto& [date, r] : byDate) {
        // The start day itself is never requested, since the plan begins after it. Neither is any
        // day after today.
        if (date <= from || date > today)
            continue;
        std::string line = "Primitiva";
        for (auto n : r.numbers)
            line += "," + std::to_string(n);
        // Each record becomes one answer line in the server's format, with a CR LF ending.
        line += "," + std::to_string(r.complementario) + "," + std::to_string(r.reintegro) + ";\r\n";
        server.replies[date] = ok(line);
        expected.push_back(r);
    }
    TempDir dir;
    const DrawFile file(dir.file("primitiva.dat"));
    const auto result = rebuildDrawFile(file, from, today, server.fetch(), dir.file("backup.dat.bak"));
    EXPECT_EQ(file.read(), expected);
    // The folder held no former draw file, so no backup is made.
    EXPECT_TRUE(result.backupPath.empty());
    EXPECT_EQ(result.requests, static_cast<int>(drawUpdatePlan(from, today).size()));
    // More than 60 draws makes sure the history actually spans the range.
    EXPECT_GT(expected.size(), 60u);
}
