// Fuzz harness for the label list ("bezeich.txt"): the input is the decoded text of the
// file. Parsed as the language switch parses it, then every entry's own control is looked up
// in the list's order, as the switch enumerates the controls, and the character set of each
// found control is read.

#include "fuzzsupport.h"

#include "common/error.h"
#include "common/text.h"
#include "i18n/captionlookup.h"
#include "i18n/labellist.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace primitiva;
    const std::vector<LabelEntry> labels = parseLabelList(fuzz::asText(data, size));

    std::vector<ControlName> controls;
    for (const LabelEntry& entry : labels)
        controls.push_back({trim(entry.window), trim(entry.control)});
    // A control the list does not name is looked up too; it must leave the position alone.
    controls.insert(controls.begin() + static_cast<std::ptrdiff_t>(controls.size() / 2),
                    {"Form0", "NoSuchControl"});

    const auto found = lookupCaptions(controls, labels, nullptr);
    FUZZ_CHECK(found.size() == controls.size());
    for (const auto& texts : found) {
        if (!texts)
            continue;
        FUZZ_CHECK(texts->charset.has_value());
        try {
            charsetNumber(*texts);
        } catch (const FormatError&) {
            // The switch skips the rest of that control.
        }
    }
    return 0;
}
