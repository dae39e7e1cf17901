#include "common/messagetable.h"

#include "common/error.h"
#include "common/text.h"

namespace primitiva {

MessageTable::MessageTable(std::string fileName, std::vector<std::string> lines)
    : m_fileName(std::move(fileName)), m_lines(std::move(lines))
{
}

MessageTable MessageTable::parse(std::string_view text, std::string fileName)
{
    return MessageTable(std::move(fileName), splitLines(stripUtf8Bom(text)));
}

const std::string& MessageTable::message(std::size_t n) const
{
    if (n < m_lines.size())
        return m_lines[n];
    // Before any message file was loaded there is no name to give; say so instead.
    const std::string where = m_fileName.empty() ? std::string("no message file loaded") : m_fileName;
    throw FormatError(where + ": no message line " + std::to_string(n));
}

} // namespace primitiva
