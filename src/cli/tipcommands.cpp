// The tip-sheet commands: check.

#include "cli/context.h"
#include "common/dates.h"
#include "common/settingdefs.h"
#include "common/text.h"
#include "draws/drawfile.h"
#include "draws/drawview.h"
#include "platform/qtconvert.h"
#include "tips/hitcheck.h"
#include "tips/tipfile.h"

#include <ostream>

namespace primitiva::cli {

// Checks the tip sheet against the draw shown at the context's end date and prints either the
// per-row report or JSON.
int cmdCheck(Context& context, const CommandLine& line)
{
    TipSheet sheet = loadSheet(context, line.value("sheet").value_or(std::string()));
    const ShownDraw shown = showDrawAtEndDate(context);
    // With nothing shown the check runs against an empty draw, as the window's does at start.
    const DrawValues drawn = shown.view.shown ? shown.record().values() : DrawValues{};
    const SheetCheck check =
        checkSheet(sheet, drawn, settingString(context.settings, setting::kSlipNumber), true);

    if (!context.json) {
        for (const auto& text : checkReportLines(check))
            context.out << text << '\n';
        return 0;
    }
    QJsonArray rows;
    // The JSON has one object per tip row, numbered from 1. Rows that checkSheet did not check get
    // only "skipped": true; checked rows get their numbers, sum, label and marks.
    for (int r = 0; r < kTipRows; ++r) {
        const SheetRowCheck& row = check.rows[r];
        if (!row.checked)
            rows.append(QJsonObject{{QStringLiteral("row"), r + 1}, {QStringLiteral("skipped"), true}});
        else
            rows.append(QJsonObject{{QStringLiteral("row"), r + 1},
                                    {QStringLiteral("numbers"), jsonIntegers(row.values)},
                                    {QStringLiteral("sum"), qint64{row.sum}},
                                    {QStringLiteral("label"), QString::fromStdString(row.label)},
                                    {QStringLiteral("marks"), jsonIntegers(row.marks)}});
    }
    QJsonArray statistik;
    // Each hit count pair goes out under "statistik" as a two-element array [a, b].
    for (const HitPair& pair : check.hitCounts)
        statistik.append(QJsonArray{pair.a, pair.b});
    // "draw" describes the shown draw through shownDrawJson, and "max" carries check.maximum
    // unchanged.
    printJson(context, QJsonObject{{QStringLiteral("draw"), shownDrawJson(shown)},
                                   {QStringLiteral("rows"), rows},
                                   {QStringLiteral("statistik"), statistik},
                                   {QStringLiteral("max"), check.maximum}});
    return 0;
}

} // namespace primitiva::cli
