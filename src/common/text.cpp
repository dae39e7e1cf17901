/*
 * Small text helpers for the program's files and messages: splitting into lines and fields,
 * trimming, dropping a byte-order mark, strict integer parsing, number formatting, and quoting
 * input for error texts. The functions keep no shared state. windowNumber builds on fixedNumber,
 * and proxyPortNumber combines trim, parseInt and quoteInput.
 */
#include "common/text.h"

#include "common/error.h"
#include "common/messages.h"
#include "common/messagetext.h"

#include <charconv>

namespace primitiva {

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string current;
    // This flag makes "a\n" give one line and "a\nb" give two, while "" gives none and "\n\n"
    // gives two empty lines.
    bool pending = false; // a line has started (text seen since the last line end)
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            pending = false;
            // CR LF is one line end, so the LF is skipped here and does not make an extra empty
            // line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current += c;
            pending = true;
        }
    }
    if (pending)
        lines.push_back(std::move(current));
    return lines;
}

std::string quoteInput(std::string_view text)
{
    // About 80 characters of the quoted text itself: an escaped byte counts with its escape.
    constexpr std::size_t limit = 80;
    std::string body;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A UTF-8 continuation byte does not start a new character, so the cut never falls
        // inside one.
        if ((c & 0xC0) != 0x80 && body.size() >= limit) {
            body += "...";
            break;
        }
        if (c == '\n') {
            body += "\\n";
        } else if (c == '\r') {
            body += "\\r";
        } else if (c == '\t') {
            body += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            // Other control bytes become \x with two lowercase hex digits, e.g. byte 0x07 gives
            // "\x07".
            static const char digits[] = "0123456789abcdef";
            body += "\\x";
            body += digits[c >> 4];
            body += digits[c & 0xF];
        } else {
            body += static_cast<char>(c);
        }
    }
    return "\"" + body + "\"";
}

std::string trim(std::string_view text)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::string_view stripUtf8Bom(std::string_view text)
{
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);
    return text;
}

std::optional<int> parseInt(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::size_t start = 0;
    if (text[0] == '+') {
        start = 1;
        // from_chars takes a leading '-' but not '+', so '+' is skipped by hand. "+-5" is refused
        // here, because after the skip it would parse as -5.
        if (text.size() == 1 || text[1] == '-' || text[1] == '+')
            return std::nullopt;
    }
    int value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // ec catches text with no digits and values outside int, such as "2147483648". A ptr short of
    // the end catches trailing text such as "12a" or "12 ".
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}

std::vector<std::string> splitFields(std::string_view text, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Empty text gives one empty field, "a,,b" gives three with an empty middle, and a trailing
    // separator gives an empty last field.
    for (;;) {
        const auto at = text.find(separator, start);
        if (at == std::string_view::npos) {
            fields.emplace_back(text.substr(start));
            return fields;
        }
        fields.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string generalNumber(double value, int significant)
{
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significant);
    return std::string(buffer, end.ptr);
}

std::string fixedNumber(double value, int decimals)
{
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, end.ptr);
    // "-0.00" is 0.00.
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-')
        text.erase(0, 1);
    return text;
}

std::string windowNumber(double value, int decimals)
{
    std::string text = fixedNumber(value, decimals);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.erase(0, 1);
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    // The sign is removed first, so it never counts as a digit. For "13983816.0", points go in at
    // 5 and then 2, which gives "13.983.816" and then "13.983.816,0".
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<std::size_t>(at), 1, '.');
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "," + fraction);
}

int proxyPortNumber(std::string_view text)
{
    const auto port = parseInt(trim(text));
    // Only the trimmed text is parsed, but the message quotes the text as typed.
    if (!port || *port < 1 || *port > 65535)
        throw FormatError(messageText(Msg::ProxyPortInvalid, {quoteInput(text)}));
    return *port;
}

} // namespace primitiva
