/*
 * Builds JSON text by hand rather than through a JSON library. The static helpers each return the
 * JSON text of one value: an escaped string, a number, or an array joined from item texts. A Json
 * instance collects key and value pairs through field() and writes them out in order with
 * object(). A value passed to field() must already be JSON text, such as a result of Json::string
 * or Json::number, because object() inserts it unchanged.
 */
#include "cli/json.h"

#include <cmath>
#include <cstdio>

namespace primitiva::cli {

std::string Json::string(const std::string& text)
{
    std::string out = "\"";
    for (const unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string Json::number(double value)
{
    // NaN and the infinities have no JSON form, so they are written as null.
    if (!std::isfinite(value))
        return "null";
    char buffer[32];
    // Ten significant digits in the shortest form, so 0.1 gives "0.1" and 1e20 gives "1e+20".
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

std::string Json::array(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? ", " : "") + items[i];
    return out + "]";
}

Json& Json::field(const std::string& key, const std::string& jsonValue)
{
    // Duplicate keys are not merged, so writing the same key twice puts it in the object twice.
    m_fields.emplace_back(key, jsonValue);
    return *this;
}

std::string Json::object() const
{
    std::string out = "{";
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        out += (i ? ", " : "") + string(m_fields[i].first) + ": " + m_fields[i].second;
    return out + "}";
}

} // namespace primitiva::cli
