#include "printing/costline.h"

#include "common/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace primitiva {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Checks the program-wide number form and hands back the same number with "." as the
// decimal point, which std::from_chars reads whatever the process locale is.
std::optional<std::string> canonicalNumber(std::string_view text)
{
    std::string out;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        out += text[i++];
    bool digits = false;
    while (i < text.size() && isDigit(text[i])) {
        out += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == ',') {
        out += '.';
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            out += text[i++];
            digits = true;
        }
    }
    if (!digits)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            out += text[i++];
        if (i == text.size() || !isDigit(text[i]))
            return std::nullopt;
        while (i < text.size() && isDigit(text[i]))
            out += text[i++];
    }
    if (i != text.size())
        return std::nullopt;
    if (out[0] == '+')
        out.erase(0, 1);
    return out;
}

} // namespace

double feeFromText(std::string_view text, double fallback)
{
    const auto number = canonicalNumber(trim(text));
    if (!number)
        return fallback;
    double value = 0;
    const char* first = number->data();
    const char* last = first + number->size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        return fallback;
    return value;
}

int playedRows(const TipSheet& sheet)
{
    return static_cast<int>(
        std::count_if(sheet.begin(), sheet.end(), [](const TipRow& row) { return !row[0].empty(); }));
}

double slipCost(int rows, const ExtraGames& games, const DrawDays& days, double oneDayFee, double bothDaysFee)
{
    if (!days.saturday && !days.wednesday)
        return 0.0;
    double c = rows * 0.75;
    if (games.spiel77 == ExtraGame::Checked)
        c += 2.5;
    if (games.super6 == ExtraGame::Checked)
        c += 1.25;
    if (games.gluecksspirale == ExtraGame::Checked)
        c += 5.4;
    return days.both() ? c * 2 + bothDaysFee : c + oneDayFee;
}

std::string currencyText(double amount, std::string_view symbol)
{
    const std::string suffix = " " + std::string(symbol);
    if (!std::isfinite(amount))
        return "?" + suffix;

    // Rounded once, half away from zero, from 18 significant digits to whichever is coarser:
    // five significant digits or two decimals. Rounding twice would move some halves.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(amount));
    std::string digits = "0"; // room for a carry into a new leading digit
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p))
            digits += *p;
    int exponent = std::atoi(p + 1) + 1; // weight of digits[0] is 10^exponent

    const int keep = std::min(6, exponent + 3); // the carry digit, then five or down to 1/100
    std::string kept(static_cast<std::size_t>(std::max(keep, 0)), '0');
    if (keep > 0) {
        kept = digits.substr(0, static_cast<std::size_t>(keep));
        if (digits[static_cast<std::size_t>(keep)] >= '5') {
            int i = keep - 1;
            while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
                kept[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0)
                ++kept[static_cast<std::size_t>(i)];
        }
    }

    // Digit at weight 10^w, zero where nothing was kept.
    const auto digitAt = [&](int w) {
        const int i = exponent - w;
        return i >= 0 && i < static_cast<int>(kept.size()) ? kept[static_cast<std::size_t>(i)] : '0';
    };
    std::string integer;
    for (int w = std::max(exponent, 0); w >= 0; --w)
        integer += digitAt(w);
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    const std::string cents = {digitAt(-1), digitAt(-2)};

    std::string grouped;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            grouped += '.';
        grouped += integer[i];
    }
    const bool zero = integer == "0" && cents == "00";
    return (amount < 0 && !zero ? "-" : "") + grouped + "," + cents + suffix;
}

} // namespace primitiva
