// Fuzz harness for the results CSV: the input is the file's text. Parsed as the import parses
// it, then merged into an empty history and into the history it gave, as the import merges.
// Every draw that gets through must be one the draw file may hold.

#include "fuzzsupport.h"

#include "common/error.h"
#include "draws/csvimport.h"
#include "common/dates.h"

#include <algorithm>
#include <set>

namespace {

using namespace primitiva;

void checkDraw(const DrawRecord& record)
{
    FUZZ_CHECK(civilDate(record.date).has_value() && record.date == static_cast<int>(record.date));
    const std::set<int> numbers(record.numbers.begin(), record.numbers.end());
    FUZZ_CHECK(numbers.size() == 6 && *numbers.begin() >= 1 && *numbers.rbegin() <= 49);
    FUZZ_CHECK(record.complementario >= 1 && record.complementario <= 49 &&
               !numbers.count(record.complementario));
    FUZZ_CHECK(record.reintegro <= 9);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const std::vector<DrawRecord> draws = primitiva::parseResultsCsv(primitiva::fuzz::asText(data, size));
        for (const auto& record : draws)
            checkDraw(record);

        const MergeResult fresh = mergeDraws({}, draws);
        FUZZ_CHECK(fresh.added == static_cast<int>(draws.size()) && fresh.kept == 0);
        FUZZ_CHECK(std::is_sorted(fresh.records.begin(), fresh.records.end(),
                                  [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; }));
        // Imported a second time, the file keeps every draw as it is.
        const MergeResult again = mergeDraws(fresh.records, draws);
        FUZZ_CHECK(again.added == 0 && again.kept == static_cast<int>(draws.size()));
        FUZZ_CHECK(again.records == fresh.records);
    } catch (const primitiva::Error&) {
        // A malformed file is refused with the program's own error; anything else surfaces.
    }
    return 0;
}
