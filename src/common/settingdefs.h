#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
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

// A stored setting as the program addresses it: its stored name and, by the type, the kind of
// its value (a date is held as its day number, a 1-byte value as an int). The names are
// spelled here and in the table only; everything else uses these keys.
template <typename T> struct SettingKey {
    std::string_view name;
    // The stored name, where a name is asked for (a store's read or write, a SettingMap).
    operator std::string() const { return std::string(name); }
};
using BoolSetting = SettingKey<bool>;
using IntSetting = SettingKey<int>;
using TextSetting = SettingKey<std::string>;
using DateSetting = SettingKey<double>;

namespace setting {
// The main window.
inline constexpr IntSetting kSlipPreset{"NeuerSchein"};
inline constexpr IntSetting kWindowHeight{"height"};
inline constexpr IntSetting kWindowWidth{"width"};
inline constexpr TextSetting kSlipNumber{"Losnummer"};
inline constexpr IntSetting kLanguage{"Sprache"};
inline constexpr IntSetting kSlipTop{"TippTop"};
inline constexpr IntSetting kSlipLeft{"TippLeft"};
inline constexpr IntSetting kCountry{"Land"};
inline constexpr IntSetting kSpiel77{"Spiel77Ja"};
inline constexpr IntSetting kSuper6{"Super6Ja"};
inline constexpr IntSetting kGluecksspirale{"GlueckJa"};
inline constexpr BoolSetting kSaturdays{"Chekcbox16"};
inline constexpr BoolSetting kThursdays{"Chekcbox17"};
inline constexpr BoolSetting kRecomputeAfterWinOnly{"Chekcbox31"};
inline constexpr BoolSetting kSlipSaturdayOnly{"Chekcbox32"};
inline constexpr IntSetting kTipCount{"UpDown8"};
inline constexpr DateSetting kStatisticsStart{"DateTimePicker2"};
// The internet page. The one-day fee field is kept as "ZWEIPREIS", the two-day one as
// "EINPREIS".
inline constexpr TextSetting kOneDayFee{"ZWEIPREIS"};
inline constexpr TextSetting kBothDaysFee{"EINPREIS"};
inline constexpr TextSetting kProxyHost{"ProxyHostEdit"};
inline constexpr TextSetting kProxyPort{"ProxyPortEdit"};
inline constexpr BoolSetting kBrowser{"Browser"};
inline constexpr TextSetting kPortalAddress{"URLEdit"};
inline constexpr TextSetting kDrawServer{"DrawServer"};
inline constexpr TextSetting kGatewayServer{"GatewayServer"};
inline constexpr TextSetting kResultsFeed{"ResultsFeed"};
inline constexpr TextSetting kResultsFile{"ResultsFile"};
inline constexpr TextSetting kBetPrice{"Einsatz"};
// The slip-positioning and print windows.
inline constexpr IntSetting kSlipLayout{"RadioF8"};
inline constexpr IntSetting kPaper{"DruckPapier"};
inline constexpr IntSetting kCrossFontStyle{"DruckSchrift"}; // a 1-byte value
inline constexpr IntSetting kCrossFontColor{"DruckFontColor"};
inline constexpr IntSetting kCrossFontSize{"DruckFontSize"};
inline constexpr TextSetting kCrossFontName{"DruckFontName"};
inline constexpr IntSetting kSubmission{"TippAbgabe"};

// The numbered families: the main window's check boxes (1..35 but 21), its spinners (1..21),
// the tip fields (see tipFieldNumbers()) and the 23 slip-positioning fields. Throw Error for
// a number the table does not have.
BoolSetting checkBox(int number);
IntSetting spinner(int number);
TextSetting tipField(int field);
TextSetting positioningField(int number);
} // namespace setting

// Typed access by key; throws Error when the value is absent or of another kind.
template <typename T> const T& settingValue(const SettingMap& settings, SettingKey<T> key);
extern template const bool& settingValue(const SettingMap&, SettingKey<bool>);
extern template const int& settingValue(const SettingMap&, SettingKey<int>);
extern template const std::string& settingValue(const SettingMap&, SettingKey<std::string>);
extern template const double& settingValue(const SettingMap&, SettingKey<double>);
template <typename T> void setSettingValue(SettingMap& settings, SettingKey<T> key, T value)
{
    settings[std::string(key.name)] = std::move(value);
}

// The 72 number fields of the tip sheet, row by row (Edit1..Edit36, Edit43..Edit54,
// Edit56..Edit79).
const std::vector<int>& tipFieldNumbers();

// The end date of the command-line tool (never stored, given with --set only).
namespace setting {
inline constexpr const char* kEndDate = "DateTimePicker1";
} // namespace setting

} // namespace primitiva
