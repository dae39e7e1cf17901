// Fuzz harness for a translation of the label list ("bezeich.txt.<code>"): the input is the
// decoded text of the file. Parsed as the language switch parses it and applied over a small
// fixed label list, whose controls are looked up in order.

#include "fuzzsupport.h"

#include "common/error.h"
#include "common/text.h"
#include "i18n/captionlookup.h"
#include "i18n/labellist.h"

namespace {

// Nine entries as the shipped label list starts, one of them with a character set that is
// no number.
constexpr std::string_view kLabelList = "Form1\nForm1\nKorvanes Ziehwerk\n\n0\n"
                                        "Form1\nTabSheet1\nLottotipp\n\n0\n"
                                        "Form1\nSpeedButton6\n\nvorhergehende Ziehung anzeigen\n0\n"
                                        "Form1\nSpeedButton7\n\nn\xC3\xA4"
                                        "chste Ziehung anzeigen\n0\n"
                                        "Form1\nLabel35\n\n\n0\n"
                                        "Form1 \n Label13\nQS\nQuersumme der Ziehungszahlen\n 204 \n"
                                        "Form2\nButton1\nOK\n\nx\n"
                                        "Form2\nButton2\nAbbrechen\n\n0\n"
                                        "Form6\nCheckBox1\n1\n\n0\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace primitiva;
    static const std::vector<LabelEntry> labels = parseLabelList(kLabelList);
    static const std::vector<ControlName> controls = [] {
        std::vector<ControlName> names;
        for (const LabelEntry& entry : labels)
            names.push_back({trim(entry.window), trim(entry.control)});
        return names;
    }();

    const std::vector<TranslationEntry> translation = parseTranslation(fuzz::asText(data, size));
    const auto found = lookupCaptions(controls, labels, &translation);
    FUZZ_CHECK(found.size() == controls.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        // Every control of the list is found; it gets its translation when there is one.
        FUZZ_CHECK(found[k].has_value() == (k < translation.size()));
        if (found[k]) {
            FUZZ_CHECK(!found[k]->charset && found[k]->caption == translation[k].caption);
            FUZZ_CHECK(!charsetNumber(*found[k]));
        }
    }
    return 0;
}
