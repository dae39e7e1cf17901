#include "common/dates.h"

#include "common/error.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <cmath>
#include <cstdio>

namespace primitiva {

namespace {

// Days from 1970-01-01 to a civil date (Howard Hinnant's algorithm).
constexpr long long daysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

CivilDate civilFromDays(long long z)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// 1899-12-30 counted from 1970-01-01.
constexpr long long kEpochOffset = daysFromCivil(1899, 12, 30);
constexpr double kMinDay = static_cast<double>(daysFromCivil(1, 1, 1) - kEpochOffset);
constexpr double kMaxDay = static_cast<double>(daysFromCivil(9999, 12, 31) - kEpochOffset);

bool allDigits(const std::string& s, std::size_t from, std::size_t count)
{
    if (from + count > s.size())
        return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

int toInt(const std::string& s, std::size_t from, std::size_t count)
{
    int v = 0;
    for (std::size_t i = from; i < from + count; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

} // namespace

bool isValidDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int length = (month == 2 && leap) ? 29 : lengths[month - 1];
    return day <= length;
}

int dayNumber(int year, int month, int day)
{
    if (!isValidDate(year, month, day))
        throw FormatError(messageText(Msg::InvalidDate, {std::to_string(year) + "-" + std::to_string(month) +
                                                         "-" + std::to_string(day)}));
    return static_cast<int>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                            kEpochOffset);
}

int dayNumber(const CivilDate& date)
{
    return dayNumber(date.year, date.month, date.day);
}

std::optional<CivilDate> civilDate(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::floor(value);
    if (whole < kMinDay || whole > kMaxDay)
        return std::nullopt;
    return civilFromDays(static_cast<long long>(whole) + kEpochOffset);
}

int weekday(double value)
{
    if (!civilDate(value))
        return -1;
    // Day 0, 30 December 1899, was a Saturday.
    const long long whole = static_cast<long long>(std::floor(value));
    return static_cast<int>(((whole + 6) % 7 + 7) % 7);
}

std::string isoDate(double value)
{
    const auto date = civilDate(value);
    if (!date)
        return "????-??-??";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date->year, date->month, date->day);
    return buffer;
}

std::string displayDate(double value)
{
    const auto date = civilDate(value);
    if (!date)
        return "??.??.????";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date->day, date->month, date->year);
    return buffer;
}

std::optional<int> parseIsoDate(const std::string& text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !allDigits(text, 0, 4) ||
        !allDigits(text, 5, 2) || !allDigits(text, 8, 2))
        return std::nullopt;
    const int y = toInt(text, 0, 4), m = toInt(text, 5, 2), d = toInt(text, 8, 2);
    if (!isValidDate(y, m, d))
        return std::nullopt;
    return dayNumber(y, m, d);
}

std::optional<int> parseDmyDate(const std::string& text)
{
    const auto first = text.find('/');
    const auto second = first == std::string::npos ? first : text.find('/', first + 1);
    if (second == std::string::npos)
        return std::nullopt;
    const std::size_t dayLen = first, monthLen = second - first - 1, yearLen = text.size() - second - 1;
    if (dayLen < 1 || dayLen > 2 || monthLen < 1 || monthLen > 2 || yearLen != 4 ||
        !allDigits(text, 0, dayLen) || !allDigits(text, first + 1, monthLen) ||
        !allDigits(text, second + 1, yearLen))
        return std::nullopt;
    const int d = toInt(text, 0, dayLen), m = toInt(text, first + 1, monthLen),
              y = toInt(text, second + 1, yearLen);
    if (!isValidDate(y, m, d))
        return std::nullopt;
    return dayNumber(y, m, d);
}

} // namespace primitiva
