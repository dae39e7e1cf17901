#pragma once

#include <array>
#include <string>
#include <string_view>

namespace primitiva {

// One entry of the language menu "Sprache/Language/Langue".
struct Language {
    int index;                 // value kept in the setting `Sprache`
    std::string_view menuName; // object name of the menu entry, e.g. "Englisch1"
    std::string_view caption;  // the menu entry's designed (German) caption, UTF-8
    std::string_view code;     // file-name suffix of the language files, e.g. "en"
};

// The ten languages in menu order; languages()[i].index == i.
inline constexpr std::array<Language, 10> languages{{
    {0, "Deutsch1", "Deutsch", "de"},
    {1, "Englisch1", "Englisch", "en"},
    {2, "Franzsisch1", "Französisch", "fr"},
    {3, "Spanisch1", "Spanisch", "sp"},
    {4, "Trkisch1", "Türkisch", "tr"},
    {5, "Russisch1", "Russisch", "ru"},
    {6, "Niederlndisch1", "Niederländisch", "nl"},
    {7, "schechisch1", "Tschechisch", "cz"},
    {8, "Polnisch1", "Polnisch", "pl"},
    {9, "catal1", "&català", "ca"},
}};

// The language stored as `Sprache` index, or nullptr for any index outside 0..9 (such a value
// leaves the designed texts in place). Throws nothing.
const Language* languageForIndex(int index);

// The language with the given code, or nullptr. Throws nothing.
const Language* languageForCode(std::string_view code);

// File names inside the folder "land": the label list "bezeich.txt", its translation
// "bezeich.txt.<code>" and the message table "meldungen.txt.<code>". Throw nothing.
std::string labelListFileName();
std::string translationFileName(std::string_view code);
std::string messageFileName(std::string_view code);

} // namespace primitiva
