/*
 * Declares Json, whose static members turn single values into JSON text and whose instances gather
 * fields for one object. Because field() returns the object itself, calls can be chained and then
 * finished with object().
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace primitiva::cli {

// A small JSON text builder that keeps keys in the order they are written.
class Json {
public:
    static std::string string(const std::string& text);
    static std::string number(long long value) { return std::to_string(value); }
    static std::string number(double value);
    static std::string boolean(bool value) { return value ? "true" : "false"; }
    static std::string null() { return "null"; }
    static std::string array(const std::vector<std::string>& items);
    // Each element is formatted with std::to_string, so floating-point elements get six decimals
    // here, unlike number(double).
    template <typename T> static std::string numbers(const T& values)
    {
        std::vector<std::string> items;
        for (const auto& v : values)
            items.push_back(std::to_string(v));
        return array(items);
    }

    Json& field(const std::string& key, const std::string& jsonValue);
    std::string object() const;

private:
    std::vector<std::pair<std::string, std::string>> m_fields;
};

} // namespace primitiva::cli
