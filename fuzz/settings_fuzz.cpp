// Fuzz harness for stored settings values. The input is a store as text, one value a line:
//   NAME=TEXT          a text value, as a hand-edited store file holds it
//   #NAME=HEX          a binary value: 2 hex digits a 1-byte value, 16 a date
//   --set NAME=VALUE   a command-line override, applied after the load
// The store is loaded as the program starts, the overrides are read as the command-line
// tool reads them, and the typed values go where the program takes them: the generator's
// parameters, the sheet's fields, the proxy port, the language, the print job's layout and
// cost line.

#include "fuzzsupport.h"

#include "common/error.h"
#include "common/settingsstore.h"
#include "common/text.h"
#include "generator/generatorparams.h"
#include "i18n/languages.h"
#include "printing/costline.h"
#include "printing/sliplayout.h"
#include "tips/tipsheet.h"

#include <bit>
#include <optional>

namespace {

using namespace primitiva;

constexpr double kToday = 45658; // 1 January 2025

std::optional<std::string> fromHex(std::string_view hex)
{
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int byte = 0;
        for (const char c : hex.substr(i, 2)) {
            byte *= 16;
            if (c >= '0' && c <= '9')
                byte += c - '0';
            else if (c >= 'A' && c <= 'F')
                byte += c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                byte += c - 'a' + 10;
            else
                return std::nullopt;
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// The in-memory store holds binary values of 1 and of 8 bytes; other lines are passed over.
void putBinary(MemorySettingsStore& store, const std::string& name, std::string_view hex)
{
    const auto bytes = fromHex(hex);
    if (!bytes)
        return;
    if (bytes->size() == 1) {
        store.writeByte(name, static_cast<unsigned char>((*bytes)[0]));
    } else if (bytes->size() == 8) {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits |= static_cast<std::uint64_t>(static_cast<unsigned char>((*bytes)[i])) << (8 * i);
        store.writeDate(name, std::bit_cast<double>(bits));
    }
}

bool holdsItsKind(const SettingDef& def, const SettingValue& value)
{
    switch (def.kind) {
    case SettingKind::Bool:
        return std::holds_alternative<bool>(value);
    case SettingKind::Int:
        return std::holds_alternative<int>(value) &&
               (!def.ranged || (std::get<int>(value) >= def.min && std::get<int>(value) <= def.max));
    case SettingKind::Byte:
        return std::holds_alternative<int>(value) && std::get<int>(value) >= 0 && std::get<int>(value) <= 255;
    case SettingKind::String:
        return std::holds_alternative<std::string>(value);
    case SettingKind::Date:
        return std::holds_alternative<double>(value);
    }
    return false;
}

TipSheet sheetOf(const SettingMap& values)
{
    TipSheet sheet;
    const auto& fields = tipFieldNumbers();
    for (std::size_t i = 0; i < fields.size(); ++i)
        sheet[i / kRowFields][i % kRowFields] =
            validateTipField(settingString(values, "Edit" + std::to_string(fields[i])));
    return sheet;
}

void useValues(const SettingMap& values)
{
    generatorParamsFromSettings(values);
    languageForIndex(settingInt(values, "Sprache"));
    try {
        proxyPortNumber(settingString(values, "ProxyPortEdit"));
    } catch (const FormatError&) {
    }

    const TipSheet sheet = sheetOf(values);
    try {
        const DrawDays days = printJobDrawDays(settingBool(values, "Chekcbox32"), kToday);
        const SlipRequest request = slipRequestFromSettings(values, days);
        const SlipLayout layout = layoutSlip(request, sheet, std::string());
        slipLines(layout);
        currencyText(
            slipCost(playedRows(sheet), request.games, days, request.oneDayFee, request.bothDaysFee));
    } catch (const FormatError&) {
        // A preset, layout or positioning field the print job cannot use: it says so.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MemorySettingsStore store;
    std::vector<std::string> overrides;
    for (const std::string& line : splitLines(fuzz::asText(data, size))) {
        if (line.starts_with("--set ")) {
            overrides.push_back(line.substr(6));
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        if (line.starts_with('#'))
            putBinary(store, line.substr(1, eq - 1), std::string_view(line).substr(eq + 1));
        else
            store.putRawString(line.substr(0, eq), line.substr(eq + 1));
    }

    SettingMap values;
    try {
        values = loadSettings(store, kToday);
    } catch (const SettingTypeError&) {
        // An unguarded value of the wrong kind: the program starts from the defaults.
        return 0;
    }
    for (const std::string& assignment : overrides) {
        try {
            auto [name, value] = parseSettingAssignment(assignment, {"DateTimePicker1"});
            if (name != "DateTimePicker1")
                values[name] = std::move(value);
        } catch (const FormatError&) {
        }
    }
    for (const SettingDef& def : settingDefs()) {
        const auto it = values.find(def.name);
        FUZZ_CHECK(it != values.end() && holdsItsKind(def, it->second));
    }
    useValues(values);
    return 0;
}
