#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

// One entry of the label list "bezeich.txt": the designed texts of one translatable control.
// The names are kept as they stand in the file; the caption lookup trims them.
struct LabelEntry {
    std::string window;  // owning window, e.g. "Form1"
    std::string control; // control name, e.g. "Button5"
    std::string caption;
    std::string hint;
    std::string charset; // Windows character-set code as decimal text, e.g. "0"

    friend bool operator==(const LabelEntry&, const LabelEntry&) = default;
};

// One entry of a translation "bezeich.txt.<code>": entry i translates label-list entry i.
struct TranslationEntry {
    std::string caption;
    std::string hint;

    friend bool operator==(const TranslationEntry&, const TranslationEntry&) = default;
};

// The label list from decoded UTF-8 text, five lines per entry (window, control, caption,
// hint, character set). A leading UTF-8 byte-order mark is dropped; lines end with CR LF, LF
// or a lone CR; a trailing incomplete entry is ignored. Throws nothing.
std::vector<LabelEntry> parseLabelList(std::string_view text);

// A translation of the label list from decoded UTF-8 text, two lines per entry (caption,
// hint). Same line rules as parseLabelList; a trailing single line is ignored. Throws nothing.
std::vector<TranslationEntry> parseTranslation(std::string_view text);

} // namespace primitiva
