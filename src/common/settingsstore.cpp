#include "common/settingsstore.h"

#include "common/text.h"
#include "common/dates.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace primitiva {

// ---------------------------------------------------------------------------------------
// The in-memory store

const MemorySettingsStore::Stored* MemorySettingsStore::find(const std::string& name) const
{
    const auto it = m_values.find(name);
    return it == m_values.end() ? nullptr : &it->second;
}

std::optional<int> MemorySettingsStore::readInt(const std::string& name)
{
    const Stored* stored = find(name);
    if (!stored)
        return std::nullopt;
    if (stored->type == Type::Binary)
        throw SettingTypeError("setting " + name + " is not an integer");
    const auto value = parseInt(stored->data);
    if (!value)
        throw SettingTypeError("setting " + name + " is not an integer");
    return value;
}

std::optional<bool> MemorySettingsStore::readBool(const std::string& name)
{
    const auto value = readInt(name);
    if (!value)
        return std::nullopt;
    return *value != 0;
}

std::optional<std::string> MemorySettingsStore::readString(const std::string& name)
{
    const Stored* stored = find(name);
    if (!stored)
        return std::nullopt;
    if (stored->type == Type::Binary)
        throw SettingTypeError("setting " + name + " is not a text");
    return stored->data;
}

std::optional<double> MemorySettingsStore::readDate(const std::string& name)
{
    const Stored* stored = find(name);
    if (!stored)
        return std::nullopt;
    if (stored->type != Type::Binary || stored->data.size() != 8)
        throw SettingTypeError("setting " + name + " is not a date");
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(stored->data[i])) << (8 * i);
    return std::bit_cast<double>(bits);
}

std::optional<int> MemorySettingsStore::readByte(const std::string& name)
{
    const Stored* stored = find(name);
    if (!stored)
        return std::nullopt;
    if (stored->type != Type::Binary || stored->data.size() != 1)
        throw SettingTypeError("setting " + name + " is not a 1-byte value");
    return static_cast<unsigned char>(stored->data[0]);
}

void MemorySettingsStore::writeDate(const std::string& name, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::string data(8, '\0');
    for (int i = 0; i < 8; ++i)
        data[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    m_values[name] = Stored{Type::Binary, data};
}

void MemorySettingsStore::writeByte(const std::string& name, int value)
{
    m_values[name] = Stored{Type::Binary, std::string(1, static_cast<char>(value & 0xFF))};
}

// ---------------------------------------------------------------------------------------
// Load and save

namespace {

std::vector<std::string> names(const char* prefix, int from, int to, int skip = 0)
{
    std::vector<std::string> list;
    for (int n = from; n <= to; ++n)
        if (n != skip)
            list.push_back(prefix + std::to_string(n));
    return list;
}

std::vector<std::string> tipFieldNames()
{
    std::vector<std::string> list;
    for (int field : tipFieldNumbers())
        list.push_back("Edit" + std::to_string(field));
    return list;
}

std::vector<std::string> f8Names()
{
    std::vector<std::string> list;
    for (int n = 1; n <= 23; ++n)
        list.push_back("Edit" + std::to_string(n) + "F8");
    return list;
}

// Reads one value of its defined kind into the map (absent values leave the default).
void readInto(SettingsStore& store, SettingMap& map, const std::string& name)
{
    const SettingDef* def = findSetting(name);
    if (!def)
        throw Error("unknown setting " + name);
    switch (def->kind) {
    case SettingKind::Bool:
        if (auto v = store.readBool(name))
            map[name] = *v;
        break;
    case SettingKind::Int:
        if (auto v = store.readInt(name))
            map[name] = def->ranged ? std::clamp(*v, def->min, def->max) : *v;
        break;
    case SettingKind::Byte:
        if (auto v = store.readByte(name))
            map[name] = *v;
        break;
    case SettingKind::String:
        if (auto v = store.readString(name))
            map[name] = *v;
        break;
    case SettingKind::Date:
        if (auto v = store.readDate(name))
            map[name] = *v;
        break;
    }
}

// A guarded group: its first value of the wrong kind ends it.
void readGuarded(SettingsStore& store, SettingMap& map, const std::vector<std::string>& group)
{
    try {
        for (const auto& name : group)
            readInto(store, map, name);
    } catch (const SettingTypeError&) {
    }
}

void writeValue(SettingsStore& store, const SettingMap& map, const std::string& name)
{
    const auto it = map.find(name);
    if (it == map.end())
        return;
    const SettingDef* def = findSetting(name);
    switch (def ? def->kind : SettingKind::String) {
    case SettingKind::Bool:
        store.writeBool(name, std::get<bool>(it->second));
        break;
    case SettingKind::Int:
        store.writeInt(name, std::get<int>(it->second));
        break;
    case SettingKind::Byte:
        store.writeByte(name, std::get<int>(it->second));
        break;
    case SettingKind::String:
        store.writeString(name, std::get<std::string>(it->second));
        break;
    case SettingKind::Date:
        store.writeDate(name, std::get<double>(it->second));
        break;
    }
}

template <typename... Lists> std::vector<std::string> concat(const Lists&... lists)
{
    std::vector<std::string> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

} // namespace

SettingMap loadSettings(SettingsStore& store, double today,
                        const std::function<void(LoadStep, const SettingMap&)>& after)
{
    SettingMap map = defaultSettings();
    const auto step = [&](LoadStep s) {
        if (after)
            after(s, map);
    };

    readInto(store, map, "NeuerSchein"); // 1, unguarded

    try { // 2
        for (const auto& name : names("Chekcbox", 1, 17))
            readInto(store, map, name);
        if (!std::get<bool>(map["Chekcbox16"]) && !std::get<bool>(map["Chekcbox17"]))
            map["Chekcbox16"] = map["Chekcbox17"] = true;
        for (const auto& name : concat(names("Chekcbox", 18, 35, 21),
                                       std::vector<std::string>{"Spiel77Ja", "Super6Ja", "GlueckJa", "Land",
                                                                "height", "width", "TippTop", "TippLeft"}))
            readInto(store, map, name);
    } catch (const SettingTypeError&) {
    }
    step(LoadStep::CheckBoxes);
    step(LoadStep::PositioningWindow);

    readGuarded(store, map,
                concat(std::vector<std::string>{"Sprache"}, names("UpDown", 1, 21), tipFieldNames())); // 4
    step(LoadStep::Sheet);
    step(LoadStep::Language);

    readInto(store, map, "Losnummer"); // 6, unguarded
    step(LoadStep::SlipNumber);

    readGuarded(store, map, concat(f8Names(), std::vector<std::string>{"RadioF8"})); // 7

    // 8, unguarded: the font's three other values only with its style.
    if (const auto style = store.readByte("DruckSchrift")) {
        map["DruckSchrift"] = *style;
        for (const char* name : {"DruckFontColor", "DruckFontSize", "DruckFontName"})
            readInto(store, map, name);
    }
    readInto(store, map, "DruckPapier");
    readInto(store, map, "TippAbgabe");

    readGuarded(store, map, {"ZWEIPREIS", "EINPREIS"}); // 9

    try { // 10: an old string value that is not empty switches the box off
        readInto(store, map, "Browser");
    } catch (const SettingTypeError&) {
        try {
            if (const auto text = store.readString("Browser"); text && !text->empty())
                map["Browser"] = false;
        } catch (const SettingTypeError&) {
        }
    }
    step(LoadStep::Sorting); // 11

    readGuarded(store, map,
                {"URLEdit", "ProxyHostEdit", "ProxyPortEdit", "DrawServer", "GatewayServer", "ResultsFeed",
                 "ResultsFile", "Einsatz"}); // 12

    try { // 13
        readInto(store, map, "DateTimePicker2");
    } catch (const SettingTypeError&) {
        map["DateTimePicker2"] = kFirstDrawDay;
    }
    if (std::get<double>(map["DateTimePicker2"]) > today - 7) // 14
        map["DateTimePicker2"] = kFirstDrawDay;
    step(LoadStep::Done);
    return map;
}

void saveSettings(SettingsStore& store, const SettingMap& values, bool includeSize)
{
    std::vector<std::string> outer =
        concat(std::vector<std::string>{"NeuerSchein", "Losnummer"}, names("Chekcbox", 1, 35, 21));
    if (includeSize)
        outer.insert(outer.end(), {"height", "width"});
    outer = concat(outer, std::vector<std::string>{"Sprache", "TippTop", "TippLeft"}, names("UpDown", 1, 21),
                   tipFieldNames(),
                   std::vector<std::string>{"ZWEIPREIS", "EINPREIS", "Browser", "URLEdit", "ProxyHostEdit",
                                            "ProxyPortEdit", "DrawServer", "GatewayServer", "ResultsFeed",
                                            "ResultsFile", "Einsatz", "DateTimePicker2", "Land", "Spiel77Ja", "Super6Ja",
                                            "GlueckJa"});
    for (const auto& name : outer)
        writeValue(store, values, name);
    try {
        for (const auto& name :
             concat(f8Names(),
                    std::vector<std::string>{"RadioF8", "DruckSchrift", "DruckFontColor", "DruckFontSize",
                                             "DruckFontName", "TippAbgabe", "DruckPapier"}))
            writeValue(store, values, name);
    } catch (const Error&) {
    }
    store.flush();
}

} // namespace primitiva
