#pragma once

#include <optional>
#include <string>

namespace primitiva {

// Dates are day numbers: days since 30 December 1899 (day 0), held in a double whose
// fraction is the time of day. 17 October 1985 is 31337.

struct CivilDate {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

inline constexpr double kFirstDrawDay = 31337.0; // 17 October 1985, the first draw

// Whether year/month/day name a real calendar date (proleptic Gregorian, years 1..9999).
bool isValidDate(int year, int month, int day);

// The day number of a calendar date. Throws FormatError for an invalid date.
int dayNumber(int year, int month, int day);
int dayNumber(const CivilDate& date);

// The calendar date of the whole day a day number falls on; nullopt for a value that is
// not finite or lies outside the years 1..9999 (a damaged record).
std::optional<CivilDate> civilDate(double dayNumber);

// Calendar weekday: 0 Sunday, 1 Monday, ... 6 Saturday; -1 for a value civilDate rejects.
int weekday(double dayNumber);

// "YYYY-MM-DD"; "????-??-??" for a day number civilDate rejects.
std::string isoDate(double dayNumber);
// "dd.mm.yyyy" as the program shows dates; "??.??.????" for a rejected day number.
std::string displayDate(double dayNumber);

// Parses "YYYY-MM-DD"; nullopt when the text is not such a date.
std::optional<int> parseIsoDate(const std::string& text);
// Parses "D/M/YYYY" (one or two digits for day and month); nullopt otherwise.
std::optional<int> parseDmyDate(const std::string& text);

} // namespace primitiva
