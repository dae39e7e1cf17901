// The slip command: the print job's layout as lines, JSON or a PDF page.

#include "cli/context.h"
#include "common/text.h"
#include "platform/paths.h"
#include "platform/qtconvert.h"
#include "printing/render/slipreportpainter.h"
#include "printing/sliplayout.h"

#include <QDate>
#include <QFile>
#include <QGuiApplication>

#include <optional>
#include <ostream>

namespace primitiva::cli {

namespace {

// Maps the --days word to a DrawDays pair: "sat" sets only the first flag, "wed" only the second,
// "both" sets both and "none" sets neither. Any other text is a usage error that quotes the input,
// and the match is exact, so "Sat" or " sat" fails.
DrawDays parseDays(const std::string& text)
{
    if (text == "sat")
        return {true, false};
    if (text == "wed")
        return {false, true};
    if (text == "both")
        return {true, true};
    if (text == "none")
        return {false, false};
    throw UsageError("slip: --days takes sat, wed, both or none, not " + quoteInput(text));
}

} // namespace

int cmdSlip(Context& context, const CommandLine& line)
{
    const std::string pdfFile = line.value("pdf").value_or(std::string());
    const bool picture = line.isSet("picture");
    const auto daysText = line.value("days");
    // parseDays runs only when --days is given, so a bad value fails before the sheet is loaded or
    // any layout is made.
    const std::optional<DrawDays> days = daysText ? std::optional(parseDays(*daysText)) : std::nullopt;

    const TipSheet sheet = loadSheet(context, line.value("sheet").value_or(std::string()));
    // Without --days, the draw days come from printJobDrawDays, given the settings and today's day
    // number.
    SlipRequest request = slipRequestFromSettings(
        context.settings,
        days ? *days : printJobDrawDays(context.settings, platform::toDayNumber(QDate::currentDate())));
    // showPicture is assigned after slipRequestFromSettings has built the request, so --picture
    // overrides whatever the settings put in that field.
    request.showPicture = picture;
    const SlipLayout layout =
        layoutSlip(request, sheet, platform::dataSearchFolders(QString::fromStdString(context.home)));

    // The PDF is rendered before any text or JSON output, so if the render throws, nothing is
    // printed to out.
    if (!pdfFile.empty()) {
        // Fonts need the GUI application the tool runs as.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            throw Error("slip: a PDF page needs the tool's graphical application");
        renderToPdf(layout, QFile::decodeName(pdfFile.c_str()), picture,
                    crossFontFromSettings(context.settings));
    }

    if (!context.json) {
        for (const auto& text : slipLines(layout))
            context.out << text << '\n';
        return 0;
    }
    // The JSON form lists only the layout's crosses, each as an object with its name and its left
    // and top position; the text lines are not included.
    QJsonArray crosses;
    for (const SlipCross& cross : layout.crosses)
        crosses.append(QJsonObject{{QStringLiteral("name"), QString::fromStdString(cross.name)},
                                   {QStringLiteral("left"), cross.left},
                                   {QStringLiteral("top"), cross.top}});
    printJson(context, crosses);
    return 0;
}

} // namespace primitiva::cli
