/*
 * Matches the program's controls, taken in the order they are enumerated, against the label list
 * through a window that only moves forward, and returns each match's caption and hint. The texts
 * come from the translation when one is given and from the label list otherwise. CaptionLookup
 * keeps the index of the last match. lookupCaptions runs one such pass from index 0, so the order
 * of the controls decides which entries each search can still reach.
 */
#include "i18n/captionlookup.h"

#include "common/error.h"
#include "common/text.h"

#include <algorithm>

namespace primitiva {

std::optional<int> charsetNumber(const ControlTexts& texts)
{
    // Only a label-list match carries a character set, so a translated match returns nullopt here
    // without any parsing; " 7 " is trimmed to "7" before it is read.
    if (!texts.charset)
        return std::nullopt;
    if (const auto number = parseInt(trim(*texts.charset)))
        return number;
    throw FormatError("The character set " + quoteInput(*texts.charset) +
                      " in the label list is not a number.");
}

CaptionLookup::CaptionLookup(std::span<const LabelEntry> labels,
                             const std::vector<TranslationEntry>* translation)
    : m_labels(labels), m_translation(translation)
{
}

std::optional<ControlTexts> CaptionLookup::next(std::string_view window, std::string_view control)
{
    // The window starts at the last match itself, so a second control with the same names finds
    // that entry again. With 25 entries and P = 20, end is 25 and only entries 20 to 24 are
    // searched.
    const std::size_t end = std::min(m_labels.size(), m_position + searchWidth);
    for (std::size_t i = m_position; i < end; ++i) {
        const LabelEntry& entry = m_labels[i];
        if (trim(entry.window) != window || trim(entry.control) != control)
            continue;
        m_position = i;
        if (!m_translation)
            return ControlTexts{entry.caption, entry.hint, entry.charset};
        // A translation shorter than the label list leaves the control as it is; the match
        // still moves the position, so the controls after it are found as usual.
        if (i >= m_translation->size())
            return std::nullopt;
        // Translation entries are paired with label entries by index, never by name.
        const TranslationEntry& translated = (*m_translation)[i];
        return ControlTexts{translated.caption, translated.hint, std::nullopt};
    }
    // No match leaves the position where it was, so one unknown control does not push later
    // controls out of reach.
    return std::nullopt;
}

std::vector<std::optional<ControlTexts>> lookupCaptions(std::span<const ControlName> controls,
                                                        std::span<const LabelEntry> labels,
                                                        const std::vector<TranslationEntry>* translation)
{
    // One lookup serves the whole list, so result k depends on where the controls before it
    // matched.
    CaptionLookup lookup(labels, translation);
    std::vector<std::optional<ControlTexts>> result;
    result.reserve(controls.size());
    for (const ControlName& c : controls)
        result.push_back(lookup.next(c.window, c.control));
    return result;
}

} // namespace primitiva
