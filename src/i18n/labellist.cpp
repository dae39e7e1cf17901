/*
 * Turns decoded text into fixed groups of lines, five per label-list entry and two per translation
 * entry, moving each line out of the split vector into its entry.
 */
#include "i18n/labellist.h"

#include "common/text.h"

namespace primitiva {

std::vector<LabelEntry> parseLabelList(std::string_view text)
{
    auto lines = splitLines(stripUtf8Bom(text));
    std::vector<LabelEntry> entries;
    // Integer division drops the incomplete tail, which the loop condition also skips: 12 lines
    // give 2 entries and leave the last 2 lines unused.
    entries.reserve(lines.size() / 5);
    for (std::size_t i = 0; i + 5 <= lines.size(); i += 5)
        entries.push_back({std::move(lines[i]), std::move(lines[i + 1]), std::move(lines[i + 2]),
                           std::move(lines[i + 3]), std::move(lines[i + 4])});
    return entries;
}

std::vector<TranslationEntry> parseTranslation(std::string_view text)
{
    auto lines = splitLines(stripUtf8Bom(text));
    std::vector<TranslationEntry> entries;
    entries.reserve(lines.size() / 2);
    for (std::size_t i = 0; i + 2 <= lines.size(); i += 2)
        entries.push_back({std::move(lines[i]), std::move(lines[i + 1])});
    return entries;
}

} // namespace primitiva
