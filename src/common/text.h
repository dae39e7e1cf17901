#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

// Splits a text into lines; CR LF, LF and a lone CR each end a line. A final line end
// does not start another (empty) line.
std::vector<std::string> splitLines(std::string_view text);

// Calls `line` for each line of the text, as splitLines would give them, without building
// the whole list (a large file of blank lines must not take memory per line).
template <typename LineFunction> void forEachLine(std::string_view text, LineFunction line)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            line(text.substr(start));
            return;
        }
        line(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
}

// A piece of outside input quoted for a message: in double quotes, control characters
// escaped (\n, \t, \xNN), cut after about 80 characters with "...".
std::string quoteInput(std::string_view text);

// Removes blanks and tabs at both ends.
std::string trim(std::string_view text);

// Drops a UTF-8 byte-order mark at the start.
std::string_view stripUtf8Bom(std::string_view text);

// A decimal integer with an optional sign and nothing else (no blanks); nullopt when the
// text is not one or does not fit into 32 bits.
std::optional<int> parseInt(std::string_view text);

// The proxy port typed in `ProxyPortEdit`, blanks around it ignored. Throws FormatError
// unless it is an integer from 1 to 65535.
int proxyPortNumber(std::string_view text);

// A number as C's printf writes it with "%.<significant>g" in the C locale (a point, never
// the user's decimal comma): 0.02473, 41.2, 1.234e-05.
std::string generalNumber(double value, int significant);

// A number with a fixed count of decimals and a point, as "%.<decimals>f" in the C locale.
std::string fixedNumber(double value, int decimals);

// A number as the window writes figures: "." between thousands, "," before the decimals
// ("13.983.816,0", "0,74"), rounded to `decimals`.
std::string windowNumber(double value, int decimals);

// Splits at every occurrence of the separator.
std::vector<std::string> splitFields(std::string_view text, char separator);

} // namespace primitiva
