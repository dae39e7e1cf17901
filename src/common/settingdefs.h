#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace primitiva {

// The program's settings by their stored value names ("Chekcbox16", "UpDown7", ...), with
// their kinds, ranges and first-start defaults. The window's controls and the command-line
// tool take their defaults from here, so the two start alike.

enum class SettingKind { Bool, Int, String, Date, Byte };

// A date is held as its day number; a byte (a 1-byte binary value) as an int 0..255.
using SettingValue = std::variant<bool, int, std::string, double>;

struct SettingDef {
    std::string name;
    SettingKind kind = SettingKind::String;
    SettingValue defaultValue;
    int min = 0; // Int only: the spinner range a value is brought into
    int max = 0;
    bool ranged = false;
    bool cliSettable = true; // may be given to the command-line tool's --set
};

// Every setting the store keeps, in no particular order.
const std::vector<SettingDef>& settingDefs();
const SettingDef* findSetting(const std::string& name);

// Name → value; what a settings load produces.
using SettingMap = std::map<std::string, SettingValue>;

// All settings at their first-start defaults.
SettingMap defaultSettings();

// Reads a "--set NAME=VALUE" text: booleans 0 or 1, integers decimal with optional sign
// (brought into a spinner's range), dates YYYY-MM-DD, strings as they stand.
// Throws FormatError for an unknown name (or one --set does not take) or a value of the
// wrong form. extraDateNames are further date names ("DateTimePicker1", never stored).
std::pair<std::string, SettingValue>
parseSettingAssignment(const std::string& assignment, const std::vector<std::string>& extraDateNames = {});

// Typed access that throws Error when the name is absent or of another kind.
bool settingBool(const SettingMap& settings, const std::string& name);
int settingInt(const SettingMap& settings, const std::string& name);
const std::string& settingString(const SettingMap& settings, const std::string& name);
double settingDate(const SettingMap& settings, const std::string& name);

// The 72 number fields of the tip sheet, row by row (Edit1..Edit36, Edit43..Edit54,
// Edit56..Edit79).
const std::vector<int>& tipFieldNumbers();

} // namespace primitiva
