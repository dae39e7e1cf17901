#pragma once

#include "draws/drawfile.h"
#include "draws/drawrecord.h"
#include "draws/drawupdate.h"
#include "draws/prizetable.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace primitiva {

// The draw update from the lottery operator's results feed: a JSON service that answers a
// date range with the draws in it (newest first), each with its prize table. The update asks
// for the days after the latest stored draw up to today in ranges of at most 90 days and
// checks each answer whole before it stores anything of it.

// The operator's results feed, the default of the "ResultsFeed" setting.
inline constexpr std::string_view kDefaultResultsFeed =
    "https://www.loteriasyapuestas.es/servicios/buscadorSorteos";

// The longest date range one request asks for, in days (both ends included).
inline constexpr int kFeedChunkDays = 90;

struct DayRange {
    int from = 0; // first day asked for
    int to = 0;   // last day asked for (included)
    friend bool operator==(const DayRange&, const DayRange&) = default;
};

// The ranges the update asks for: from the day after `after` to `today`, cut into ranges of
// kFeedChunkDays days (the last one ends today). Empty when `after` is today or later, and
// when no regular draw day (Monday, Thursday, Saturday) lies from the day after `after` to
// `today`: such days cannot hold a draw yet. A start before the first draw counts as the day
// before it.
std::vector<DayRange> feedChunks(int after, int today);

// Whether the feed's text answer says that the range holds no draw: "No se ha encontrado
// ningún registro ..." (any case, with or without accents).
bool isNoDrawAnswer(std::string_view text);

// The query of a range:
// "game_id=LAPR&celebrados=true&fechaInicioInclusiva=yyyymmdd&fechaFinInclusiva=yyyymmdd".
std::string feedQuery(const DayRange& range);

// The text a request stands for in the progress and the command-line output:
// "YYYY-MM-DD..YYYY-MM-DD".
std::string rangeText(const DayRange& range);

// One draw of an answer as the feed gives it: the JSON values as text.
struct FeedEntry {
    std::string date;        // "fecha_sorteo", "2026-08-20 00:00:00"
    std::string combination; // "combinacion", "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)"
    bool hasPrizeTable = false;
    struct Prize {
        std::string type;    // "tipo", "2ª (5 Aciertos + C)"
        std::string amount;  // "premio", "75263.46"
        std::string winners; // "ganadores", "2"
    };
    std::vector<Prize> prizes; // "escrutinio"
};

// One draw after the checks: its record (numbers in the order published; no reintegro
// stored as 0 and marked, DrawRecord::reintegroUnpublished) and its prize table when one was
// published.
struct FeedDraw {
    DrawRecord record;
    bool reintegroPublished = true;
    bool complementarioPublished = true; // false for "C()": such a draw cannot be stored
    std::optional<PrizeTable> prizes;
};

// The category a "tipo" names by its start ("Especial", "1ª" ... "5ª", "Reintegro"; blanks
// and case around it do not matter, nor what follows); nullopt for any other.
std::optional<char> prizeCategory(std::string_view type);

// Reads "01 - 09 - 20 - 22 - 37 - 45 C(02) R(9)" (numbers may be zero-padded, separators any
// mix of blanks and dashes; "R()" or no "R(...)" for a draw without a published reintegro;
// "C()" for a historic draw without a published complementario, complementarioPublished
// false). Throws FormatError for anything else: not six numbers, a number outside 1..49 or
// twice, no "C(...)", a complementario outside 1..49 or among the six, a reintegro outside 0..9.
FeedDraw parseCombination(std::string_view combination);

// Checks a whole answer for `range`: every draw's date must lie in the range and not after
// today, its combination must read (parseCombination), its prize amounts and winners must read
// as the operator publishes them (parsePublishedCents, parsePublishedCount), and no date may
// occur twice. Returns the draws in date order; a draw without a complementario cannot be
// stored: it is left out and its day handed to `skipped`. Throws FormatError naming the draw
// for the first fault.
std::vector<FeedDraw> checkFeedAnswer(const std::vector<FeedEntry>& entries, const DayRange& range,
                                      int today, const std::function<void(int day)>& skipped = {});

// The feed did not answer usably: an HTTP status other than 200, a web page, no connection, no
// answer in time. (An answer that arrives and fails the checks is a FormatError.)
class FeedUnusable : public Error {
public:
    using Error::Error;
};

// Sends one range's request and returns the answer's draws (none for the service's "no
// record" text). Throws Error with a text for the user when the service cannot be reached,
// refuses (an HTTP status other than 200, an HTML page), or answers no JSON array of draws.
using FeedFetch = std::function<std::vector<FeedEntry>(const DayRange&)>;

struct FeedCallbacks {
    std::function<void(const std::string&)> status;      // progress text: the range asked for
    std::function<void(const DrawRecord&)> drawReceived; // a stored draw
    std::function<bool()> stopRequested;                 // asked before every request
    // After each answer: the range and the number of draws it held.
    std::function<void(const DayRange&, int)> answered;
    // update --prizes: a fetched draw that differs from the stored one of its date.
    std::function<void(const DrawRecord& stored, const DrawRecord& fetched)> mismatch;
    // A fetched draw without a complementario, left out (its date YYYY-MM-DD in the text).
    std::function<void(const std::string&)> note;
};

struct FeedResult {
    int requests = 0;
    int appended = 0;    // draws stored
    int prizeTables = 0; // prize tables stored
    int reintegros = 0;  // stored draws whose reintegro was published since and put in
    bool stopped = false;
    // The update only: the results file's route. fromResultsFile holds the draws it added when
    // the file was merged; feedFailure why the feed was not used (empty when it was not set).
    std::optional<int> fromResultsFile;
    std::string feedFailure;
    int pickerDate = 0;     // the last day asked for, or the start when nothing was asked
    std::string backupPath; // the rebuild only
};

// The day the feed update asks from: the oldest stored draw without a prize table among those
// of the kFeedChunkDays days up to the latest stored draw (a table lost on the way is asked
// again), else the day after the latest stored draw.
int feedUpdateStart(const DrawSnapshot& records, const PrizeTables& tables);

// The update from the feed: asks from feedUpdateStart (after pickerDate when the file is
// missing: it is created with the fixed first record) up to today. Each answer is checked
// whole; its prize tables go to `prizeFile` first, then its draws whose dates are not stored
// yet are appended in date order, so that draws are never stored without the tables that
// came with them. A stored draw without a published reintegro takes the digit the feed
// publishes for it (one safe rewrite). The first answer that fails ends the update with its
// error: later ranges are not asked, so no gap is left behind the latest stored draw; draws of
// earlier answers stay. A draw file without a usable draw is refused (it is not current: it
// needs an import or a rebuild).
//
// The second route: when `resultsFile` is given (it returns the text of the player's results
// file) and the feed does not answer usably (FeedUnusable), or when `fetch` is empty (no feed
// set), the results file is merged as importResults merges it, after the draws the feed stored
// before. Its errors end the update with the feed's failure and the file's error.
using ResultsFileSource = std::function<std::string()>;
FeedResult runFeedUpdate(const DrawFile& file, const std::string& prizeFile, double pickerDate, int today,
                         const FeedFetch& fetch, const FeedCallbacks& callbacks = {},
                         const ResultsFileSource& resultsFile = {});

// The rebuild from the feed: like rebuildDrawFile, a new history beside the draw file
// (the fixed first record, then the draws after startDate) that replaces it when at least
// one draw was stored, keeping the former file under backupPath. The prize tables fetched
// are stored just before the draw file is replaced. After a failure `files` tells what is
// true of both files (rebuildFilesText).
FeedResult rebuildFromFeed(const DrawFile& file, const std::string& prizeFile, double startDate, int today,
                           const FeedFetch& fetch, const std::string& backupPath,
                           const FeedCallbacks& callbacks = {}, RebuildFiles* files = nullptr);

// Fetches the prize tables of the stored draws from `from` up to today without touching the
// draw file: a fetched draw whose numbers, complementario or reintegro differ from the stored
// draw of its date is reported through `mismatch` and its table not stored; draws that are not
// stored are passed over. A stored draw without a published reintegro matches any digit and
// takes the published one (one safe rewrite of the draw file).
FeedResult fetchPrizeTables(const DrawFile& file, const std::string& prizeFile, int from, int today,
                            const FeedFetch& fetch, const FeedCallbacks& callbacks = {});

} // namespace primitiva
