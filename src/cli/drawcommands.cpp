// The draw-history commands: draws, show, import.

#include "cli/context.h"
#include "common/dates.h"
#include "common/text.h"
#include "draws/csvimport.h"
#include "draws/drawfile.h"
#include "draws/drawview.h"
#include "i18n/languages.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/textfile.h"

#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstring>
#include <ostream>

namespace primitiva::cli {

namespace {

// The date as isoDate writes it, then every number of the draw in stored order, then
// complementario and reintegro, all separated by single spaces.
std::string recordLine(const DrawRecord& r)
{
    std::string line = isoDate(r.date);
    for (auto n : r.numbers)
        line += " " + std::to_string(n);
    line += " " + std::to_string(r.complementario) + " " + std::to_string(r.reintegro);
    return line;
}

// Holds the same four fields as recordLine; show adds "position" and "text" to this object.
QJsonObject recordJson(const DrawRecord& r)
{
    return QJsonObject{{QStringLiteral("date"), QString::fromStdString(isoDate(r.date))},
                       {QStringLiteral("numbers"), jsonIntegers(r.numbers)},
                       {QStringLiteral("complementario"), int{r.complementario}},
                       {QStringLiteral("reintegro"), int{r.reintegro}}};
}

} // namespace

// readDraws already throws when there are no records and reports damaged ones on stderr, so only
// usable records are listed here, in snapshot order.
int cmdDraws(Context& context, const CommandLine&)
{
    const auto records = readDraws(context);
    if (context.json) {
        QJsonArray items;
        for (const auto& r : records)
            items.append(recordJson(r));
        printJson(context, items);
    } else {
        for (const auto& r : records)
            context.out << recordLine(r) << '\n';
    }
    return 0;
}

int cmdShow(Context& context, const CommandLine& line)
{
    // The letters are checked before the draw file is read, so a bad --steps value is a usage
    // error even without data. Without --steps the string is empty and the draw at the end date is
    // shown.
    const std::string steps = line.value("steps").value_or(std::string());
    for (const char c : steps)
        if (c != 'p' && c != 'n')
            throw UsageError("show: --steps takes the letters p (previous) and n (next)");

    const DrawFileContents contents = readDrawContents(context);
    const DrawSnapshot& records = contents.records;
    const WeekdaySwitches switches = weekdaySwitches(context);
    ViewResult view = showAtDate(records, context.endDate);
    // These two variables keep the last draw actually shown: a step whose view shows nothing
    // leaves them unchanged, and any successful step clears firstRecord.
    std::optional<int> shown = view.shown;
    bool firstRecord = view.firstRecord;
    for (const char c : steps) {
        // Each step starts from the position of the previous view, even when that view showed
        // nothing. With "pp", for example, the second step moves on from wherever the first one
        // ended.
        view = c == 'p' ? stepPrevious(records, view.position, switches)
                        : stepNext(records, view.position, switches);
        if (view.shown) {
            shown = view.shown;
            firstRecord = false;
        }
    }

    // When nothing is shown at all, the output is "null" or "none" and the exit status is still 0.
    if (!shown) {
        context.out << (context.json ? "null" : "none") << '\n';
        return 0;
    }
    const DrawRecord& record = records[static_cast<std::size_t>(*shown)];
    if (context.json) {
        QJsonObject json = recordJson(record);
        // The position is the record's index in the file, where damaged records count, so it can
        // differ from its index in records.
        json.insert(QStringLiteral("position"),
                    static_cast<qint64>(contents.fileIndex[static_cast<std::size_t>(*shown)]));
        json.insert(QStringLiteral("text"),
                    QString::fromStdString(drawText(record, firstRecord, platform::systemWeekdayNames())));
        printJson(context, json);
    } else {
        // Plain output puts that file position in front of the record line.
        context.out << contents.fileIndex[static_cast<std::size_t>(*shown)] << ' ' << recordLine(record)
                    << '\n';
    }
    return 0;
}

int cmdImport(Context& context, const CommandLine& line)
{
    if (line.arguments().size() != 1)
        throw UsageError("import: expected one results file (CSV)");
    const std::string& path = line.arguments().front();
    // The results file is read before the home folder is created or the lock is taken.
    const std::string content = readResultsFile(path);

    QString folderError;
    // The home folder is created if it is missing, so a first import can write the draw file; a
    // failure becomes an IoError carrying the platform's text.
    if (!platform::ensureDirectory(QString::fromStdString(context.home), &folderError))
        throw IoError(folderError.toStdString());
    // The lock stays held in `writer` until the function returns, which covers both the read and
    // the merged write.
    const auto writer = lockHistory(context);
    const DrawFile file(context.drawFilePath());
    // Damaged records are reported only when a draw file already exists; a first import starts
    // without one.
    if (file.exists())
        reportDamagedRecords(context, file.readContents().damaged);
    MergeResult merged;
    try {
        // FormatError is rethrown with the results file's path in front; other exceptions pass
        // through unchanged.
        merged = importResults(file, content, static_cast<int>(context.today));
    } catch (const FormatError& e) {
        throw FormatError(path + ": " + e.what());
    }

    if (context.json)
        printJson(context, QJsonObject{{QStringLiteral("added"), merged.added},
                                       {QStringLiteral("kept"), merged.kept}});
    else
        context.out << "added " << merged.added << ", kept " << merged.kept << '\n';
    return 0;
}

} // namespace primitiva::cli
