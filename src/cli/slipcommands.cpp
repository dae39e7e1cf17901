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

int cmdSlip(Context& context, const Arguments& args)
{
    std::string sheetFile;
    std::string pdfFile;
    std::optional<DrawDays> days;
    bool picture = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--sheet" && hasValue)
            sheetFile = args[++i];
        else if (a == "--days" && hasValue)
            days = parseDays(args[++i]);
        else if (a == "--pdf" && hasValue)
            pdfFile = args[++i];
        else if (a == "--picture")
            picture = true;
        else if (a == "--sheet" || a == "--days" || a == "--pdf")
            throw UsageError("slip: " + a + " needs a value");
        else
            throw UsageError("slip: unexpected argument " + quoteInput(a));
    }

    const TipSheet sheet = loadSheet(context, sheetFile);
    if (!days)
        days = printJobDrawDays(settingBool(context.settings, "Chekcbox32"),
                                platform::toDayNumber(QDate::currentDate()));
    SlipRequest request = slipRequestFromSettings(context.settings, *days);
    request.showPicture = picture;
    const SlipLayout layout =
        layoutSlip(request, sheet, platform::dataSearchFolders(QString::fromStdString(context.home)));

    if (!pdfFile.empty()) {
        // Fonts need the GUI application the tool runs as.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            throw Error("slip: a PDF page needs the tool's graphical application");
        renderToPdf(layout, QFile::decodeName(pdfFile.c_str()), picture,
                    crossFontFromSettings(context.settings));
    }

    if (!context.json) {
        for (const auto& line : slipLines(layout))
            context.out << line << '\n';
        return 0;
    }
    QJsonArray crosses;
    for (const SlipCross& cross : layout.crosses)
        crosses.append(QJsonObject{{QStringLiteral("name"), QString::fromStdString(cross.name)},
                                   {QStringLiteral("left"), cross.left},
                                   {QStringLiteral("top"), cross.top}});
    printJson(context, crosses);
    return 0;
}

} // namespace primitiva::cli
