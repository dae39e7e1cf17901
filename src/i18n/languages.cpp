/*
 * Looks up the fixed language table by index or by code, and builds the names of the language
 * files.
 */
#include "i18n/languages.h"

namespace primitiva {

const Language* languageForIndex(int index)
{
    // Checked against the table size, so a stored setting outside the table gives nullptr instead
    // of a read past the array.
    if (index < 0 || index >= static_cast<int>(languages.size()))
        return nullptr;
    return &languages[static_cast<std::size_t>(index)];
}

const Language* languageForCode(std::string_view code)
{
    for (const Language& language : languages)
        if (language.code == code)
            return &language;
    return nullptr;
}

std::string labelListFileName()
{
    return "bezeich.txt";
}

std::string translationFileName(std::string_view code)
{
    return labelListFileName() + "." + std::string(code);
}

std::string messageFileName(std::string_view code)
{
    return "meldungen.txt." + std::string(code);
}

} // namespace primitiva
