#pragma once

#include "cli/options.h"
#include "common/error.h"
#include "common/messagetable.h"
#include "common/settingdefs.h"
#include "draws/drawfile.h"
#include "draws/drawrecord.h"
#include "draws/drawview.h"
#include "platform/historylock.h"
#include "tips/tipsheet.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace primitiva::cli {

// A usage error: wrong options or values; exit status 2.
class UsageError : public Error {
public:
    using Error::Error;
};

// What every command gets: the data directory, the settings of this call, the output mode.
struct Context {
    std::string home;    // ends with '/'
    SettingMap settings; // loaded settings with the --set overrides applied
    double endDate = 0;  // DateTimePicker1: today unless --set gives it
    bool json = false;
    std::ostream& out;
    std::ostream& err;

    double today = 0; // the clock's today (new draws may not be later)
    // Damaged draw records are reported once per command.
    mutable bool damagedRecordsReported = false;

    std::string drawFilePath() const { return home + "primitiva.dat"; }
    // The message the window shows when there is no draw file.
    static std::string noDrawFileMessage() { return "Lesen Sie zuerst die Daten der Ziehungen ein"; }
};

// The draw file's records and the draw shown at the end date, as the window's "show" does.
struct ShownDraw {
    DrawSnapshot records;
    std::vector<std::size_t> fileIndex; // the file position of each record
    ViewResult view;
    const DrawRecord& record() const { return records[static_cast<std::size_t>(*view.shown)]; }
    // The shown record's position in the draw file (damaged records count).
    std::size_t filePosition() const { return fileIndex[static_cast<std::size_t>(*view.shown)]; }
};

// Shared pieces of the commands.
// The weekday switches (Saturday and Thursday draws).
WeekdaySwitches weekdaySwitches(const Context& context);
// The draw file's usable records; the window's "read the draws first" error when there is
// none. Damaged records are reported on stderr, once per command.
DrawSnapshot readDraws(const Context& context);
DrawFileContents readDrawContents(const Context& context);
// Reports damaged records on stderr unless this command did already.
void reportDamagedRecords(const Context& context, const std::vector<std::size_t>& positions);
// Message n of the stored language's table with «placeholder» replaced by `value`.
std::string message(const Context& context, std::size_t n);
// Takes the history's writer lock for the whole command, waiting a few seconds for
// another writer; throws the "being changed" message when it stays taken.
std::unique_ptr<platform::HistoryLock> lockHistory(const Context& context);
// The sheet from a tip file, or from the stored tip fields when no file is given.
TipSheet loadSheet(const Context& context, const std::string& sheetFile);
// Throws the window's "read the draws first" error when there is no draw file.
ShownDraw showDrawAtEndDate(const Context& context);
// The message table of the stored language ("Sprache"), German when it has none.
MessageTable messageTable(const Context& context);
// The shown draw as the JSON of `show` (null when nothing is shown).
QJsonValue shownDrawJson(const ShownDraw& shown);
// Writes the command's JSON document on one line (compact), followed by a newline.
void printJson(const Context& context, const QJsonObject& document);
void printJson(const Context& context, const QJsonArray& document);

// Integers (the numbers of a draw or of a row) as a JSON array.
template <typename Integers> QJsonArray jsonIntegers(const Integers& values)
{
    QJsonArray array;
    for (const auto value : values)
        array.append(QJsonValue(qint64{value}));
    return array;
}

// The commands; each returns the exit status.
int cmdDraws(Context& context, const CommandLine& line);
int cmdShow(Context& context, const CommandLine& line);
int cmdImport(Context& context, const CommandLine& line);
int cmdCheck(Context& context, const CommandLine& line);
int cmdStats(Context& context, const CommandLine& line);
int cmdTips(Context& context, const CommandLine& line);
int cmdSearch(Context& context, const CommandLine& line);
int cmdAnalyse(Context& context, const CommandLine& line);
int cmdUpdate(Context& context, const CommandLine& line);
int cmdSlip(Context& context, const CommandLine& line);
int cmdPrizes(Context& context, const CommandLine& line);
int cmdBalance(Context& context, const CommandLine& line);
int cmdWheel(Context& context, const CommandLine& line);
int cmdFairness(Context& context, const CommandLine& line);
int cmdOdds(Context& context, const CommandLine& line);

} // namespace primitiva::cli
