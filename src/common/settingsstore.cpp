/*
 * Holds settings in memory as text or raw bytes, and moves whole SettingMaps to and from any
 * SettingsStore. loadSettings starts from the defaults, reads stored values in a fixed order of
 * groups, reports progress to the optional callback after given steps, and repairs a few values. A
 * SettingTypeError inside a guarded group stops the rest of that group and keeps what was already
 * read, while errors in unguarded reads leave the function. saveSettings writes names in a fixed
 * order, then a second group that stops on an Error, then flushes.
 */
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

// Integers are stored as text; a binary entry or a text parseInt refuses throws SettingTypeError,
// while an absent name gives nullopt.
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
    // Any non-zero integer is true, so a stored "2" reads as true.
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
    // Only an 8-byte binary entry is a date; anything else throws.
    if (stored->type != Type::Binary || stored->data.size() != 8)
        throw SettingTypeError("setting " + name + " is not a date");
    std::uint64_t bits = 0;
    // Byte i supplies bits 8*i upward, so the first byte is the lowest: the exact inverse of
    // writeDate.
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
    // Read through unsigned char so the result is 0..255, never negative.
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
    // Only the low 8 bits are kept: 300 is stored as 44 and -1 as 255.
    m_values[name] = Stored{Type::Binary, std::string(1, static_cast<char>(value & 0xFF))};
}

// ---------------------------------------------------------------------------------------
// Load and save

namespace {

using Names = std::vector<std::string>;

std::string name(std::string_view key)
{
    return std::string(key);
}

template <typename... Keys> Names keys(Keys... list)
{
    // Copies each key's name, in argument order.
    return {name(list.name)...};
}

// The main window's check boxes from..to (there is no number 21).
Names checkBoxes(int from, int to)
{
    Names list;
    for (int n = from; n <= to; ++n)
        if (n != 21)
            list.push_back(name(setting::checkBox(n).name));
    return list;
}

Names spinners()
{
    Names list;
    for (int n = 1; n <= 21; ++n)
        list.push_back(name(setting::spinner(n).name));
    return list;
}

Names tipFieldNames()
{
    Names list;
    for (int field : tipFieldNumbers())
        list.push_back(name(setting::tipField(field).name));
    return list;
}

Names f8Names()
{
    Names list;
    for (int n = 1; n <= 23; ++n)
        list.push_back(name(setting::positioningField(n).name));
    return list;
}

// Reads one value of its defined kind into the map (absent values leave the default).
void readInto(SettingsStore& store, SettingMap& map, const std::string& name)
{
    // An undefined name throws Error, which readGuarded does not catch, so it ends the whole load.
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
        // Values read before the failing one stay in the map; the failing one and all after it
        // keep their defaults.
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
    // A name without a definition is written as a string; a map value holding another alternative
    // makes std::get throw std::bad_variant_access.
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
    using namespace setting;
    SettingMap map = defaultSettings();
    // Hands the callback the map as read so far; with no callback a step does nothing.
    const auto step = [&](LoadStep s) {
        if (after)
            after(s, map);
    };

    // Unguarded: a SettingTypeError here leaves loadSettings.
    readInto(store, map, name(kSlipPreset.name)); // 1, unguarded

    try { // 2
        for (const auto& box : checkBoxes(1, 17))
            readInto(store, map, box);
        // When neither weekday switch is on after boxes 1..17 are read, both are turned on.
        if (!settingValue(map, kSaturdays) && !settingValue(map, kThursdays)) {
            setSettingValue(map, kSaturdays, true);
            setSettingValue(map, kThursdays, true);
        }
        // Reached only if boxes 1..17 all read without a type error; otherwise these keep their
        // defaults too.
        for (const auto& value :
             concat(checkBoxes(18, 35), keys(kSpiel77, kSuper6, kGluecksspirale, kCountry, kWindowHeight,
                                             kWindowWidth, kSlipTop, kSlipLeft)))
            readInto(store, map, value);
    } catch (const SettingTypeError&) {
    }
    // Both steps see the same map; the positioning fields are read only later, in group 7.
    step(LoadStep::CheckBoxes);
    step(LoadStep::PositioningWindow);

    // Language, the spinners and the 72 tip fields form one guarded group, in that order.
    readGuarded(store, map, concat(keys(kLanguage), spinners(), tipFieldNames())); // 4
    step(LoadStep::Sheet);
    step(LoadStep::Language);

    readInto(store, map, name(kSlipNumber.name)); // 6, unguarded
    step(LoadStep::SlipNumber);

    readGuarded(store, map, concat(f8Names(), keys(kSlipLayout))); // 7

    // 8, unguarded: the font's three other values only with its style.
    if (const auto style = store.readByte(name(kCrossFontStyle.name))) {
        setSettingValue(map, kCrossFontStyle, *style);
        for (const auto& value : keys(kCrossFontColor, kCrossFontSize, kCrossFontName))
            readInto(store, map, value);
    }
    // Paper and submission are read unguarded.
    readInto(store, map, name(kPaper.name));
    readInto(store, map, name(kSubmission.name));

    readGuarded(store, map, keys(kOneDayFee, kBothDaysFee)); // 9

    // A Bool read fails on a binary or non-integer value; the fallback reads it as text, a
    // non-empty text sets false, and an empty text or a binary value leaves the default.
    try { // 10: an old string value that is not empty switches the box off
        readInto(store, map, name(kBrowser.name));
    } catch (const SettingTypeError&) {
        try {
            if (const auto text = store.readString(name(kBrowser.name)); text && !text->empty())
                setSettingValue(map, kBrowser, false);
        } catch (const SettingTypeError&) {
        }
    }
    step(LoadStep::Sorting); // 11

    readGuarded(store, map,
                keys(kPortalAddress, kProxyHost, kProxyPort, kDrawServer, kGatewayServer, kResultsFeed,
                     kResultsFile,
                     kBetPrice)); // 12

    try { // 13
        readInto(store, map, name(kStatisticsStart.name));
    } catch (const SettingTypeError&) {
        // A stored start that is not a date is replaced by kFirstDrawDay.
        setSettingValue(map, kStatisticsStart, kFirstDrawDay);
    }
    // A start later than a week before today is reset too: with today at day number 1000, a stored
    // 995 is reset while 990 is kept.
    if (settingValue(map, kStatisticsStart) > today - 7) // 14
        setSettingValue(map, kStatisticsStart, kFirstDrawDay);
    step(LoadStep::Done);
    return map;
}

void saveSettings(SettingsStore& store, const SettingMap& values, bool includeSize)
{
    using namespace setting;
    // Written first and unconditionally, in this order; writeValue skips names missing from
    // values.
    Names outer = concat(keys(kSlipPreset, kSlipNumber), checkBoxes(1, 35));
    // Without includeSize the stored height and width are left as they were.
    if (includeSize)
        outer = concat(outer, keys(kWindowHeight, kWindowWidth));
    outer = concat(outer, keys(kLanguage, kSlipTop, kSlipLeft), spinners(), tipFieldNames(),
                   keys(kOneDayFee, kBothDaysFee, kBrowser, kPortalAddress, kProxyHost, kProxyPort,
                        kDrawServer, kGatewayServer, kResultsFeed, kResultsFile, kBetPrice, kStatisticsStart,
                        kCountry, kSpiel77, kSuper6, kGluecksspirale));
    for (const auto& value : outer)
        writeValue(store, values, value);
    // An Error here ends only the rest of this group; flush still runs.
    try {
        for (const auto& value : concat(f8Names(), keys(kSlipLayout, kCrossFontStyle, kCrossFontColor,
                                                        kCrossFontSize, kCrossFontName, kSubmission, kPaper)))
            writeValue(store, values, value);
    } catch (const Error&) {
    }
    // Called once, after all writes.
    store.flush();
}

} // namespace primitiva
