/*
 * Picks the text for a message line: a translated table installed at run time is shared through a
 * mutex-guarded shared pointer, and the built-in English table, parsed once on first use, answers
 * when no table is installed or the installed one lacks the line or leaves it empty. Placeholders
 * are then filled in one left-to-right pass.
 */
#include "common/messagetext.h"

#include <memory>
#include <mutex>

namespace primitiva {

// Defined in the source file generated from data/land/meldungen.txt.en.
std::string_view builtInEnglishMessages();

namespace {

std::mutex g_languageMutex;
std::shared_ptr<const MessageTable> g_language;

} // namespace

const MessageTable& builtInMessages()
{
    static const MessageTable table = MessageTable::parse(builtInEnglishMessages(), "meldungen.txt.en");
    return table;
}

void setMessageLanguage(MessageTable table)
{
    // Built before taking the lock, so the lock only guards the pointer swap.
    auto installed = std::make_shared<const MessageTable>(std::move(table));
    const std::lock_guard lock(g_languageMutex);
    g_language = std::move(installed);
}

void resetMessageLanguage()
{
    const std::lock_guard lock(g_languageMutex);
    g_language.reset();
}

std::string fillPlaceholders(std::string_view line, std::initializer_list<std::string_view> values)
{
    std::string text;
    text.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        if (line[i] == '%' && next >= '1' && next <= '9') {
            const auto index = static_cast<std::size_t>(next - '1');
            // A placeholder with no matching value drops out: "%3 of %1" with values {"a"} gives "
            // of a".
            if (index < values.size())
                text += *(values.begin() + index);
            ++i;
            continue;
        }
        text += line[i];
    }
    return text;
}

std::string messageText(std::size_t line, std::initializer_list<std::string_view> values)
{
    std::shared_ptr<const MessageTable> language;
    {
        const std::lock_guard lock(g_languageMutex);
        // Copying the pointer keeps this table alive for the rest of the call even if another
        // thread installs a new one meanwhile.
        language = g_language;
    }
    // An empty line in a translated table is a gap in the translation, not a text.
    if (language && line < language->size() && !language->lines()[line].empty())
        return fillPlaceholders(language->lines()[line], values);
    // Throws FormatError when even the built-in table has no such line.
    return fillPlaceholders(builtInMessages().message(line), values);
}

} // namespace primitiva
