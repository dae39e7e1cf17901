// Fuzz harness for weight lists ("*.kzw"): the input is the file's bytes. Loaded as the
// number-selection dialog loads a list, saved and loaded back, and turned into the number
// pool the dialog's "Rechnen" builds from it.

#include "fuzzsupport.h"

#include "common/error.h"
#include "common/text.h"
#include "generator/numberpool.h"
#include "generator/weightlist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace primitiva;
    try {
        const WeightList list = parseWeightFile(fuzz::asText(data, size));
        for (const NumberWeight& box : list) {
            const auto weight = parseInt(box.weight);
            FUZZ_CHECK(box.checked ? weight && *weight >= 0 : box.weight == "1");
            weightRule(box, false);
            weightRule(box, true);
        }
        FUZZ_CHECK(parseWeightFile(weightFileText(list)) == list);
        try {
            const NumberPool pool = poolFromWeights(list);
            FUZZ_CHECK(pool.size() <= kMaxWeightedPoolEntries);
        } catch (const Error&) {
            // Weights that ask for too large a pool are refused with a message.
        }
    } catch (const Error&) {
        // A malformed list is refused with the program's own error; anything else surfaces.
    }
    return 0;
}
