#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

// Splits a text into lines; CR LF, LF and a lone CR each end a line. A final line end
// does not start another (empty) line.
std::vector<std::string> splitLines(std::string_view text);

// Removes blanks and tabs at both ends.
std::string trim(std::string_view text);

// Drops a UTF-8 byte-order mark at the start.
std::string_view stripUtf8Bom(std::string_view text);

// A decimal integer with an optional sign and nothing else (no blanks); nullopt when the
// text is not one or does not fit into 32 bits.
std::optional<int> parseInt(std::string_view text);

// Splits at every occurrence of the separator.
std::vector<std::string> splitFields(std::string_view text, char separator);

} // namespace primitiva
