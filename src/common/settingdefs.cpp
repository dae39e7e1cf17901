/*
 * Builds, once, the static table of every stored setting with its kind, default, spinner range and
 * whether --set may change it, and answers lookups, default maps and typed reads against it.
 * parseSettingAssignment turns a NAME=VALUE text into a typed value using the same table. The
 * setting namespace turns a control or field number into the stored name, checking that it exists
 * with the expected kind. A SettingMap holds one variant per name, and typed access throws when
 * the name is missing or holds another alternative.
 */
#include "common/settingdefs.h"

#include "common/error.h"
#include "common/text.h"
#include "common/dates.h"

#include <algorithm>

namespace primitiva {

namespace {

std::vector<SettingDef> buildDefs()
{
    std::vector<SettingDef> defs;
    // The helpers fill SettingDef fields in order; all but ranged leave min and max at 0 and
    // ranged false, and every helper leaves cliSettable true.
    auto boolean = [&](std::string name, bool value) {
        defs.push_back({std::move(name), SettingKind::Bool, value});
    };
    auto integer = [&](std::string name, int value) {
        defs.push_back({std::move(name), SettingKind::Int, value});
    };
    auto ranged = [&](std::string name, int value, int min, int max) {
        defs.push_back({std::move(name), SettingKind::Int, value, min, max, true});
    };
    auto string = [&](std::string name, std::string value) {
        defs.push_back({std::move(name), SettingKind::String, std::move(value)});
    };

    // Check boxes of the main window; there is no number 21 among them.
    const std::vector<int> checkedByDefault = {3, 4, 5, 9, 10, 14, 16, 17, 18, 23, 24, 27, 28, 33, 34, 35};
    // 34 boxes, Chekcbox1 to Chekcbox35 without 21; a box is on by default only when its number is
    // in checkedByDefault.
    for (int n = 1; n <= 35; ++n) {
        if (n == 21)
            continue;
        boolean("Chekcbox" + std::to_string(n),
                std::find(checkedByDefault.begin(), checkedByDefault.end(), n) != checkedByDefault.end());
    }

    // Spinners: default, lowest, highest.
    struct Spin {
        int value, min, max;
    };
    // spins[N-1] belongs to UpDownN; for example UpDown7 starts at 50 and is held within 1..30000.
    const Spin spins[21] = {{50, 21, 279},  {250, 21, 279}, {2, 0, 5},    {0, 0, 5}, {1, 0, 5}, {5, 4, 6},
                            {50, 1, 30000}, {8, 1, 12},     {0, 0, 5},    {2, 0, 6}, {2, 0, 5}, {30, 5, 75},
                            {30, 5, 75},    {20, 5, 75},    {2, 0, 6},    {2, 0, 6}, {3, 2, 6}, {10, 4, 500},
                            {5, 0, 12},     {4, 2, 6},      {100, 4, 500}};
    for (int n = 1; n <= 21; ++n)
        ranged("UpDown" + std::to_string(n), spins[n - 1].value, spins[n - 1].min, spins[n - 1].max);

    for (int field : tipFieldNumbers())
        string("Edit" + std::to_string(field), "");
    // Marks every entry from index from to the current end as not settable by --set, so each call
    // must directly follow the entries it is meant to cover.
    const auto internal = [&](std::size_t from) {
        for (std::size_t i = from; i < defs.size(); ++i)
            defs[i].cliSettable = false;
    };
    // Runs right after the 72 tip fields were pushed, so exactly those become internal.
    internal(defs.size() - tipFieldNumbers().size());

    integer("NeuerSchein", 0);
    // The main window's size; 0 stands for the designed size.
    integer("height", 0);
    integer("width", 0);
    // Covers height and width; NeuerSchein stays settable.
    internal(defs.size() - 2);
    string("Losnummer", "");
    ranged("Sprache", 0, 0, 9);
    integer("TippTop", 39);
    integer("TippLeft", 47);
    integer("Land", 1);
    // Only Land; Losnummer, Sprache, TippTop and TippLeft stay settable.
    internal(defs.size() - 1);
    integer("Spiel77Ja", 0);
    integer("Super6Ja", 0);
    integer("GlueckJa", 0);
    string("ZWEIPREIS", "0,50");
    string("EINPREIS", "1,00");
    // ZWEIPREIS and EINPREIS become internal; the three Ja switches stay settable.
    internal(defs.size() - 2);
    string("ProxyHostEdit", "");
    string("ProxyPortEdit", "80");
    boolean("Browser", false);
    string("URLEdit", "https://www.loteriasyapuestas.es/es/la-primitiva");
    // Browser and URLEdit; the proxy host and port stay settable.
    internal(defs.size() - 2);
    string("DrawServer", "");
    string("GatewayServer", "");
    // The lottery operator's results feed (empty: off), the address of a results file the
    // update merges when the feed gives no usable answer (empty: none), and the price of one
    // bet for the balance.
    string("ResultsFeed", "https://www.loteriasyapuestas.es/servicios/buscadorSorteos");
    string("ResultsFile", "");
    string("Einsatz", "1,00");
    // Pushed directly because no helper builds a Date entry; the default is a day number held as a
    // double, the alternative every date reader expects.
    defs.push_back({"DateTimePicker2", SettingKind::Date, static_cast<double>(dayNumber(2005, 4, 2))});

    // The slip-positioning window.
    integer("RadioF8", 0);
    const char* f8[23] = {"14",  "14",  "3",   "0",   "258", "162",        "258", "204",
                          "258", "285", "325", "258", "216", "schein.jpg", "545", "258",
                          "216", "285", "449", "325", "",    "258",        ""};
    // Edit{N}F8 takes f8[N-1], so Edit1F8 defaults to "14".
    for (int n = 1; n <= 23; ++n)
        string("Edit" + std::to_string(n) + "F8", f8[n - 1]);
    integer("DruckPapier", 0);
    // The print font; its style is a 1-byte set: bit 0 bold, 1 italic, 2 underline, 3 strike-out.
    defs.push_back({"DruckSchrift", SettingKind::Byte, 0, 0, 255, true, false});
    integer("DruckFontColor", 0);
    integer("DruckFontSize", 10);
    string("DruckFontName", "Arial");
    integer("TippAbgabe", 0);
    // The last four pushed: DruckFontColor, DruckFontSize, DruckFontName and TippAbgabe.
    // DruckSchrift was already made internal by its own last field, while RadioF8, the Edit..F8
    // fields and DruckPapier stay settable.
    internal(defs.size() - 4);
    return defs;
}

// Returns a reference into the map's entry, valid only while that entry lives; an unknown name and
// a mismatched alternative throw with different texts.
template <typename T> const T& typed(const SettingMap& settings, const std::string& name)
{
    const auto it = settings.find(name);
    if (it == settings.end())
        throw Error("unknown setting " + name);
    if (const T* value = std::get_if<T>(&it->second))
        return *value;
    throw Error("setting " + name + " has the wrong type");
}

} // namespace

const std::vector<int>& tipFieldNumbers()
{
    // Built once on first call: 36 + 12 + 24 = 72 numbers, skipping 37 to 42 and 55.
    static const std::vector<int> fields = [] {
        std::vector<int> v;
        for (int n = 1; n <= 36; ++n)
            v.push_back(n);
        for (int n = 43; n <= 54; ++n)
            v.push_back(n);
        for (int n = 56; n <= 79; ++n)
            v.push_back(n);
        return v;
    }();
    return fields;
}

const std::vector<SettingDef>& settingDefs()
{
    static const std::vector<SettingDef> defs = buildDefs();
    return defs;
}

const SettingDef* findSetting(const std::string& name)
{
    // Linear scan; the returned pointer stays valid for the program's life because the table is a
    // static that is never changed.
    for (const auto& def : settingDefs())
        if (def.name == name)
            return &def;
    return nullptr;
}

SettingMap defaultSettings()
{
    SettingMap map;
    for (const auto& def : settingDefs())
        map[def.name] = def.defaultValue;
    return map;
}

std::pair<std::string, SettingValue> parseSettingAssignment(const std::string& assignment,
                                                            const std::vector<std::string>& extraDateNames)
{
    const auto eq = assignment.find('=');
    // Splits at the first '=', so the value may itself contain '='; an empty name (eq 0) is
    // rejected.
    if (eq == std::string::npos || eq == 0)
        throw FormatError("expected NAME=VALUE, got " + quoteInput(assignment));
    const std::string name = assignment.substr(0, eq);
    const std::string value = assignment.substr(eq + 1);

    SettingKind kind;
    const SettingDef* def = findSetting(name);
    // A defined name that --set may not take falls through to the extra date names, so such a name
    // listed there is read as a date.
    if (def && def->cliSettable)
        kind = def->kind;
    else if (std::find(extraDateNames.begin(), extraDateNames.end(), name) != extraDateNames.end())
        kind = SettingKind::Date;
    else
        throw FormatError("unknown setting " + quoteInput(name));

    switch (kind) {
    case SettingKind::Bool:
        // Exactly "0" or "1"; "true" or " 1" are refused.
        if (value == "0" || value == "1")
            return {name, value == "1"};
        throw FormatError(name + " takes 0 or 1, not " + quoteInput(value));
    case SettingKind::Byte:
    case SettingKind::Int: {
        auto number = parseInt(value);
        if (!number)
            throw FormatError(name + " takes an integer, not " + quoteInput(value));
        // Out-of-range numbers are clamped, not refused: UpDown7=99999 gives 30000 and UpDown7=-5
        // gives 1.
        if (def && def->ranged)
            number = std::clamp(*number, def->min, def->max);
        return {name, *number};
    }
    case SettingKind::Date: {
        const auto day = parseIsoDate(value);
        if (!day)
            throw FormatError(name + " takes a date YYYY-MM-DD, not " + quoteInput(value));
        return {name, static_cast<double>(*day)};
    }
    case SettingKind::String:
        break;
    }
    // Strings are taken as they stand, an empty value included.
    return {name, value};
}

bool settingBool(const SettingMap& s, const std::string& name)
{
    return typed<bool>(s, name);
}
int settingInt(const SettingMap& s, const std::string& name)
{
    return typed<int>(s, name);
}
const std::string& settingString(const SettingMap& s, const std::string& name)
{
    return typed<std::string>(s, name);
}
double settingDate(const SettingMap& s, const std::string& name)
{
    return typed<double>(s, name);
}

template <typename T> const T& settingValue(const SettingMap& settings, SettingKey<T> key)
{
    return typed<T>(settings, std::string(key.name));
}
// Explicit instantiations for the four variant alternatives, as the template body is only in this
// file.
template const bool& settingValue(const SettingMap&, SettingKey<bool>);
template const int& settingValue(const SettingMap&, SettingKey<int>);
template const std::string& settingValue(const SettingMap&, SettingKey<std::string>);
template const double& settingValue(const SettingMap&, SettingKey<double>);

namespace setting {

namespace {

// The stored name of a numbered setting, as the table keeps it (the view stays valid).
std::string_view numbered(const std::string& name, SettingKind kind)
{
    // The returned view points into the static table's own name, so it outlives the temporary
    // names the callers build.
    const SettingDef* def = findSetting(name);
    if (!def || def->kind != kind)
        throw Error("unknown setting " + name);
    return def->name;
}

} // namespace

BoolSetting checkBox(int number)
{
    // Throws for 21 or any number outside 1..35, which the table does not define.
    return {numbered("Chekcbox" + std::to_string(number), SettingKind::Bool)};
}

IntSetting spinner(int number)
{
    return {numbered("UpDown" + std::to_string(number), SettingKind::Int)};
}

TextSetting tipField(int field)
{
    return {numbered("Edit" + std::to_string(field), SettingKind::String)};
}

TextSetting positioningField(int number)
{
    return {numbered("Edit" + std::to_string(number) + "F8", SettingKind::String)};
}

} // namespace setting

} // namespace primitiva
