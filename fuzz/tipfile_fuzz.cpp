// Fuzz harness for tip files ("*.kzt"): the input is the file's bytes. Loaded as the program
// loads a sheet, then saved and loaded back, checked against a draw, and counted for the
// tip distribution, as a loaded sheet is.

#include "fuzzsupport.h"

#include "common/error.h"
#include "common/text.h"
#include "draws/drawrecord.h"
#include "stats/statistic.h"
#include "tips/hitcheck.h"
#include "tips/tipfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace primitiva;
    // Documented never to throw: an exception here ends the run as a finding.
    TipSheet sheet = parseTipFile(fuzz::asText(data, size));
    for (const TipRow& row : sheet)
        for (const std::string& field : row) {
            const auto value = parseInt(field);
            FUZZ_CHECK(field.empty() ||
                       (value && *value >= 1 && *value <= 49 && std::to_string(*value) == field));
        }
    // What the program loads, it saves so that it loads back the same.
    FUZZ_CHECK(parseTipFile(tipFileText(sheet)) == sheet);

    tipDistribution(sheetFields(sheet));
    for (const TipRow& row : sheet)
        rowSelection(row);
    const SheetCheck check = checkSheet(sheet, firstDrawRecord().values(), "1234567", true);
    checkReportLines(check);
    return 0;
}
