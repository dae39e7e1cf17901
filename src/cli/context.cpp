// Pieces the commands share.

#include "cli/context.h"
#include "common/dates.h"
#include "common/messages.h"
#include "draws/drawfile.h"
#include "i18n/languages.h"
#include "platform/historylock.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "platform/textfile.h"
#include "tips/tipfile.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QString>

#include <ostream>

namespace primitiva::cli {

WeekdaySwitches weekdaySwitches(const Context& context)
{
    // The switches are given in the order Saturdays, then Thursdays.
    return {settingBool(context.settings, setting::kSaturdays),
            settingBool(context.settings, setting::kThursdays)};
}

MessageTable messageTable(const Context& context)
{
    // The stored language is tried first, then the language at index 0. A null entry, such as an
    // index out of range, is skipped.
    const Language* language = languageForIndex(settingInt(context.settings, setting::kLanguage));
    for (const Language* candidate : {language, languageForIndex(0)}) {
        if (!candidate)
            continue;
        const std::string name = messageFileName(candidate->code);
        // The file name is looked up as `land/<name>` through the data-file search, starting from
        // the context's home directory.
        const QString path = platform::findDataFile(QString::fromStdString(context.home),
                                                    QStringLiteral("land/") + QString::fromStdString(name));
        if (QFileInfo(path).isFile())
            return MessageTable::parse(readTextFileUtf8(path), name);
    }
    // This error is raised only when neither candidate has a message file.
    throw Error("no message table found (land/meldungen.txt.de)");
}

// The table is located and parsed again on every call.
std::string message(const Context& context, std::size_t n)
{
    return messageTable(context).message(n);
}

void reportDamagedRecords(const Context& context, const std::vector<std::size_t>& positions)
{
    // The flag is set on the context, so damaged records are reported at most once per run,
    // however many reads find them.
    if (positions.empty() || context.damagedRecordsReported)
        return;
    context.damagedRecordsReported = true;
    // The line reads as the count, the message and the list of positions, for example "3 <message>
    // <positions>".
    context.err << positions.size() << ' ' << message(context, Msg::DamagedRecordsSkipped) << ' '
                << positionListText(positions) << '\n';
}

DrawFileContents readDrawContents(const Context& context)
{
    const DrawFile file(context.drawFilePath());
    // A missing draw file fails with the context's standard message before any read is attempted.
    if (!file.exists())
        throw Error(Context::noDrawFileMessage());
    DrawFileContents contents = file.readContents();
    reportDamagedRecords(context, contents.damaged);
    return contents;
}

DrawSnapshot readDraws(const Context& context)
{
    return readDrawContents(context).records;
}

std::unique_ptr<platform::HistoryLock> lockHistory(const Context& context)
{
    auto lock = std::make_unique<platform::HistoryLock>(platform::qs(context.home));
    // Acquiring waits up to `kDefaultWait` and throws if the lock is still held elsewhere. The
    // caller keeps the lock until the returned pointer is destroyed.
    lock->acquireOrThrow(platform::HistoryLock::kDefaultWait);
    return lock;
}

TipSheet loadSheet(const Context& context, const std::string& sheetFile)
{
    // A named tip file takes precedence. Otherwise the sheet is built from the stored tip fields.
    if (!sheetFile.empty())
        return readTipFile(sheetFile);
    TipSheet sheet;
    const auto& fields = tipFieldNumbers();
    // Flat field index `i` maps to row `i / kRowFields` and column `i % kRowFields`, so `i =
    // kRowFields + 1` lands in row 1, column 1. Each value passes through `validateTipField`.
    for (std::size_t i = 0; i < fields.size(); ++i)
        sheet[i / kRowFields][i % kRowFields] =
            validateTipField(settingString(context.settings, setting::tipField(fields[i])));
    return sheet;
}

ShownDraw showDrawAtEndDate(const Context& context)
{
    ShownDraw shown;
    DrawFileContents contents = readDrawContents(context);
    shown.records = std::move(contents.records);
    shown.fileIndex = std::move(contents.fileIndex);
    // The records are moved into `shown` before `showAtDate` is called, so the view is computed on
    // the records that `shown` keeps.
    shown.view = showAtDate(shown.records, context.endDate);
    return shown;
}

QJsonValue shownDrawJson(const ShownDraw& shown)
{
    // When no draw is shown, the JSON value is null instead of an object.
    if (!shown.view.shown)
        return QJsonValue();
    const DrawRecord& r = shown.record();
    return QJsonObject{
        {QStringLiteral("position"), static_cast<qint64>(shown.filePosition())},
        {QStringLiteral("date"), QString::fromStdString(isoDate(r.date))},
        {QStringLiteral("numbers"), jsonIntegers(r.numbers)},
        {QStringLiteral("complementario"), int{r.complementario}},
        {QStringLiteral("reintegro"), int{r.reintegro}},
        {QStringLiteral("text"),
         QString::fromStdString(drawText(r, shown.view.firstRecord, platform::systemWeekdayNames()))}};
}

void printJson(const Context& context, const QJsonObject& document)
{
    // Compact output keeps each document on a single line.
    context.out << QJsonDocument(document).toJson(QJsonDocument::Compact).toStdString() << '\n';
}

void printJson(const Context& context, const QJsonArray& document)
{
    context.out << QJsonDocument(document).toJson(QJsonDocument::Compact).toStdString() << '\n';
}

} // namespace primitiva::cli
