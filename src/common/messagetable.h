#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace primitiva {

// The messages of one language: line N of the message file (counted from 0) is message N.
// A default-constructed table is empty, as before any message file has been loaded.
class MessageTable {
public:
    MessageTable() = default;
    // fileName names the table in errors (for example "meldungen.txt.de").
    MessageTable(std::string fileName, std::vector<std::string> lines);

    // The table from decoded UTF-8 text, one message per line. A leading UTF-8 byte-order mark
    // is dropped; lines end with CR LF, LF or a lone CR; blanks inside and around a message
    // are kept. Throws nothing.
    static MessageTable parse(std::string_view text, std::string fileName);

    // Message n. Throws FormatError naming the file and the line, e.g.
    // "meldungen.txt.de: no message line 60", when the table has no line n.
    const std::string& message(std::size_t n) const;

    std::size_t size() const { return m_lines.size(); }
    const std::string& fileName() const { return m_fileName; }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::string m_fileName;
    std::vector<std::string> m_lines;
};

} // namespace primitiva
