// The tip-sheet commands: check.

#include "cli/context.h"
#include "cli/json.h"
#include "common/settingdefs.h"
#include "common/text.h"
#include "draws/dates.h"
#include "draws/drawfile.h"
#include "draws/drawview.h"
#include "platform/qtconvert.h"
#include "tips/hitcheck.h"
#include "tips/tipfile.h"

#include <ostream>

namespace primitiva::cli {

int cmdCheck(Context& context, const Arguments& args)
{
    std::string sheetFile;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--sheet" && i + 1 < args.size())
            sheetFile = args[++i];
        else
            throw UsageError("check: unexpected argument " + quoteInput(args[i]));
    }
    TipSheet sheet = loadSheet(context, sheetFile);
    const ShownDraw shown = showDrawAtEndDate(context);
    // With nothing shown the check runs against an empty draw, as the window's does at start.
    const DrawValues drawn = shown.view.shown ? shown.record().zahl() : DrawValues{};
    const SheetCheck check = checkSheet(sheet, drawn, settingString(context.settings, "Losnummer"), true);

    if (!context.json) {
        for (const auto& line : checkReportLines(check))
            context.out << line << '\n';
        return 0;
    }
    std::vector<std::string> rows;
    for (int r = 0; r < kTipRows; ++r) {
        const SheetRowCheck& row = check.rows[r];
        Json json;
        json.field("row", Json::number(static_cast<long long>(r + 1)));
        if (!row.checked) {
            json.field("skipped", Json::boolean(true));
        } else {
            json.field("numbers", Json::numbers(row.values))
                .field("sum", Json::number(row.sum))
                .field("label", Json::string(row.label))
                .field("marks", Json::numbers(row.marks));
        }
        rows.push_back(json.object());
    }
    std::vector<std::string> statistik;
    for (const HitPair& pair : check.hitCounts)
        statistik.push_back(Json::numbers(std::array<int, 2>{pair.a, pair.b}));
    context.out << Json()
                       .field("draw", shownDrawJson(shown))
                       .field("rows", Json::array(rows))
                       .field("statistik", Json::array(statistik))
                       .field("max", Json::number(static_cast<long long>(check.maximum)))
                       .object()
                << '\n';
    return 0;
}

} // namespace primitiva::cli
