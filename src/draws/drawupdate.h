#pragma once

#include "draws/drawfile.h"
#include "draws/drawrecord.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

// The draw update: asks the draw-data server for every draw day after the latest stored
// draw up to today, one request per day, and appends one record per answer line.

// Panel-1 text shown with every answer.
inline constexpr std::string_view kNoWarrantyText = "Keine Gewähr für die Richtigkeit der Zahlen!";

// The first draw day of the Monday, Thursday and Saturday draws: 11 July 2022.
inline constexpr int kFirstMondayDrawDay = 44753;

// The draw day after `day`: the first later date that is a Thursday, a Saturday, or a Monday
// on or after kFirstMondayDrawDay. Before that Monday, Thursday and Saturday alternate
// (Sunday + 4, Thursday + 2, Saturday + 5 days); from then on Saturday is followed by Monday
// and Monday by Thursday. The step moves on from any weekday. Throws FormatError for a day
// outside the years 1..9999.
int nextDrawDay(int day);

// The dates the update requests, in order: draw-day steps from the calendar day of
// startDate while they are not after today. A start before the first draw
// (17 October 1985) counts as that day. Throws FormatError for a start that is no number.
std::vector<int> drawUpdatePlan(double startDate, int today);

// A day as "yyyymmdd", as requests and file names write it. Throws FormatError for a day
// outside the years 1..9999.
std::string compactDate(int day);

// "zahlen/lotto_neu.asp?Programm=Primitiva&Datum=yyyymmdd", relative to the server's base
// address. Throws FormatError for a day outside the years 1..9999.
std::string drawRequestPath(int date);

// The status texts, exactly as status panel 0 shows them.
std::string loadingText(int date);                               // "Loading .. yyyymmdd"
std::string receivedText(std::size_t bytes);                     // "Received N bytes"
std::string notYetText(int date);                                // "dd.mm.yyyy noch nicht da!"
std::string failedText(int statusCode, std::string_view reason); // "Failed : 404 Not Found"

// One line of the server's answer: `something,n1,n2,n3,n4,n5,n6,complementario,reintegro;rest`.
struct AnswerDraw {
    std::array<int, 6> numbers{}; // in the order received
    int complementario = 0;
    int reintegro = 0;
    friend bool operator==(const AnswerDraw&, const AnswerDraw&) = default;
};

// Parses one answer line; nullopt when the line is no draw: fewer than eight commas, one of
// the six numbers or the complementario not a number from 1 to 49, a number repeated, or the
// complementario among the six numbers. A missing ";" after the reintegro, or a reintegro
// field that is not a number from 0 to 9, gives reintegro 0.
std::optional<AnswerDraw> parseAnswerLine(std::string_view line);

struct AnswerDraws {
    std::vector<AnswerDraw> draws; // the draws before the first line that is no draw
    bool complete = true;          // false when such a line ended the processing
};

// Parses a whole answer body (lines end with CR LF, LF or a lone CR; blank lines are
// skipped). The first line that is no draw ends the processing; the draws before it count.
AnswerDraws parseAnswer(std::string_view body);

// The record stored for an answer line: the requested date (not a date from the answer),
// the numbers in the order received, extra-game bytes zero.
DrawRecord answerRecord(const AnswerDraw& draw, int date);

// One request of the update and the server's reply.
struct DrawRequest {
    int date = 0;     // the requested draw day
    std::string path; // drawRequestPath(date)
};
struct DrawReply {
    int statusCode = 0;
    std::string statusText;
    std::string body;
};
// Sends one request and waits for the whole reply. Throws an Error (with a text for the
// user) when the server cannot be reached or the request fails otherwise.
using DrawFetch = std::function<DrawReply(const DrawRequest&)>;

// What the window does while the update runs. Every member may be left empty.
struct UpdateCallbacks {
    std::function<void(const std::string&)> status;      // status panel 0
    std::function<void(const std::string&)> note;        // status panel 1
    std::function<void(const DrawRecord&)> drawReceived; // a stored draw, to show its draw text
    // Asked before every request (the window's worker reads its stop flag); true ends the
    // update before that request.
    std::function<bool()> stopRequested;
    // An answer held `count` more draw lines for `date` than the one stored (or, when the
    // date was stored already, `count` lines in all); they were not stored.
    std::function<void(int date, int count)> linesIgnored;
};

struct UpdateResult {
    int requests = 0;          // requests sent
    int answered = 0;          // requests the server answered (status 200 or 500)
    int appended = 0;          // records stored
    int incompleteAnswers = 0; // status-200 answers that held a line that is no draw
    bool stopped = false;      // a stop request ended the update early
    // Where the date picker ends: one draw-day step after the last requested date (or after
    // the start when nothing was requested). Showing the draw at this date shows the latest.
    int pickerDate = 0;
    // The rebuild only: where the former draw file was kept (empty when it was not replaced).
    std::string backupPath;

    // Requests were sent and the server answered none of them.
    bool unanswered() const { return requests > 0 && answered == 0; }
};

// The draw update on the draw file. A missing file is created with firstDrawRecord(); the
// update then starts one draw-day step after pickerDate. Otherwise it starts one step after
// the latest usable record's date, or after pickerDate when the file holds none; so that
// appended draws keep the date order.
// Status 200: the first draw line of the answer is stored for the requested date, right
// after the answer arrived, unless that date is stored already; further lines are reported
// through linesIgnored. Status 500: notYetText. Any other status: failedText. Neither ends
// the update.
// Throws what fetch throws (the update ends at once, draws stored before stay), IoError for
// a failing file operation and FormatError when the start date is no number.
UpdateResult runDrawUpdate(const DrawFile& file, double pickerDate, int today, const DrawFetch& fetch,
                           const UpdateCallbacks& callbacks = {});

// What a rebuild has done to the files so far; after a failure rebuildFilesText says it.
struct RebuildFiles {
    bool drawFileReplaced = false;
    bool keepsPrizes = false;      // the rebuild stores prize tables (the results feed's)
    bool prizeFileChanged = false; // it has stored some
};

// The lines that close a failed rebuild's message: whether primitiva.dat is unchanged or
// holds the rebuilt history, and, for a rebuild that keeps prize tables, whether
// primitiva-prizes.csv is unchanged or holds the tables fetched.
std::string rebuildFilesText(const RebuildFiles& files);

// Builds a new history beside the draw file and puts it in place: `fill` gets the new file
// (its path + ".new", holding the fixed first record) and returns how many draws it stored.
// When that is at least one, `beforeReplace` runs, then the new file replaces the draw file
// in one rename and the former draw file is kept under backupPath (see
// DrawFile::replaceKeepingBackup); returns the backup's path. When it is none, or `fill` or
// `beforeReplace` throws, the draw file is left exactly as it was, the new file is removed
// and "" is returned (or the error thrown on). `files` follows what was done.
std::string rebuildBeside(const DrawFile& file, const std::string& backupPath,
                          const std::function<int(const DrawFile& fresh)>& fill, RebuildFiles& files,
                          const std::function<void()>& beforeReplace = {});

// The rebuild: builds a new history beside the draw file (its path + ".new"), starting with
// the fixed first record, from the draws fetched from one draw-day step after startDate up to
// today, with the same progress and stop as the update. When it ends, finished or stopped,
// and stored at least one fetched draw, the new file replaces the draw file in one rename and
// the former draw file is kept under backupPath (see DrawFile::replaceKeepingBackup; the
// result names it). When it stored no draw, or fails, the draw file is left exactly as it
// was and the new file is removed.
// Throws FormatError, before anything is written, when the start date is no number;
// otherwise like runDrawUpdate (after an error `files` tells whether the draw file is
// unchanged or was replaced before syncing its folder failed).
UpdateResult rebuildDrawFile(const DrawFile& file, double startDate, int today, const DrawFetch& fetch,
                             const std::string& backupPath, const UpdateCallbacks& callbacks = {},
                             RebuildFiles* files = nullptr);

} // namespace primitiva
