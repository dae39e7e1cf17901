#pragma once

#include "i18n/labellist.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

// A control as the language switch meets it: the name of its window and its own name.
struct ControlName {
    std::string window;
    std::string control;
};

// The texts a found control gets.
struct ControlTexts {
    std::string caption;
    std::string hint;
    // Line 5 of the label-list entry as it stands; only when no translation is present (a
    // translation leaves the character set unchanged).
    std::optional<std::string> charset;

    friend bool operator==(const ControlTexts&, const ControlTexts&) = default;
};

// The character-set number of a found control: nullopt when there is none to apply, else
// line 5 read as a decimal integer (surrounding blanks allowed). Throws FormatError naming
// the text when it is not a number; the caller then skips the rest of that control.
std::optional<int> charsetNumber(const ControlTexts& texts);

// The caption lookup of one language switch. Controls are looked up in the order the program
// enumerates them; each search covers the eleven entries from the last matched one, so the
// label list must follow that order. The label list and the translation are not copied and
// must outlive the lookup. Not copyable: its position belongs to one pass.
class CaptionLookup {
public:
    // How many entries one search covers, starting at the last matched entry.
    static constexpr std::size_t searchWidth = 11;

    // translation: nullptr when no translation file is present.
    CaptionLookup(std::span<const LabelEntry> labels, const std::vector<TranslationEntry>* translation);
    CaptionLookup(const CaptionLookup&) = delete;
    CaptionLookup& operator=(const CaptionLookup&) = delete;

    // Looks up the next control: the first entry among P .. P+10 whose trimmed window and
    // control names equal the given ones becomes the new P. Returns its texts (the translation
    // entry's when a translation is present, else the label list's), or nullopt when no entry
    // matches (P stays) or the translation has no entry for the match (P moves). Throws nothing.
    std::optional<ControlTexts> next(std::string_view window, std::string_view control);

    // The entry index P of the last match (0 before the first).
    std::size_t position() const { return m_position; }

private:
    std::span<const LabelEntry> m_labels;
    const std::vector<TranslationEntry>* m_translation;
    std::size_t m_position = 0;
};

// The texts for every control in order, as one CaptionLookup pass from position 0 gives them:
// result[k] belongs to controls[k]. translation: nullptr when none is present. Throws nothing.
std::vector<std::optional<ControlTexts>> lookupCaptions(std::span<const ControlName> controls,
                                                        std::span<const LabelEntry> labels,
                                                        const std::vector<TranslationEntry>* translation);

} // namespace primitiva
