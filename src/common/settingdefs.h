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

// ---------------------------------------------------------------------------------------------
// Stored names for the command-line tool and the print job. The table in settingdefs.cpp
// spells every name; code elsewhere reads and writes a setting through these names, never
// through a string of its own.
namespace setting {

inline constexpr const char* kEndDate = "DateTimePicker1"; // the end date: never stored, --set only
inline constexpr const char* kStatisticsStart = "DateTimePicker2";
inline constexpr const char* kSaturdays = "Chekcbox16"; // weekday switch: Saturday draws
inline constexpr const char* kThursdays = "Chekcbox17"; // weekday switch: Thursday draws
inline constexpr const char* kRecomputeAfterWinOnly = "Chekcbox31";
inline constexpr const char* kSlipSaturdayOnly = "Chekcbox32";
inline constexpr const char* kLanguage = "Sprache";
inline constexpr const char* kSlipNumber = "Losnummer";
inline constexpr const char* kBetPrice = "Einsatz";
inline constexpr const char* kDrawServer = "DrawServer";
inline constexpr const char* kResultsFeed = "ResultsFeed";
inline constexpr const char* kResultsFile = "ResultsFile";
inline constexpr const char* kProxyHost = "ProxyHostEdit";
inline constexpr const char* kProxyPort = "ProxyPortEdit";

// The print job's values.
inline constexpr const char* kSlipPreset = "NeuerSchein";
inline constexpr const char* kSlipTop = "TippTop";
inline constexpr const char* kSlipLeft = "TippLeft";
inline constexpr const char* kSpiel77 = "Spiel77Ja";
inline constexpr const char* kSuper6 = "Super6Ja";
inline constexpr const char* kGluecksspirale = "GlueckJa";
// The store keeps the one-day fee field (`Edit81`) under "ZWEIPREIS" and the two-day field
// (`Edit82`) under "EINPREIS": the names are the store's, the meaning follows the fields.
inline constexpr const char* kOneDayFee = "ZWEIPREIS";
inline constexpr const char* kBothDaysFee = "EINPREIS";
inline constexpr const char* kPaper = "DruckPapier";
inline constexpr const char* kSlipLayout = "RadioF8";
inline constexpr const char* kCrossFontName = "DruckFontName";
inline constexpr const char* kCrossFontSize = "DruckFontSize";
inline constexpr const char* kCrossFontStyle = "DruckSchrift";
inline constexpr const char* kCrossFontColor = "DruckFontColor";

// Tip field `EditN` of the sheet (N one of tipFieldNumbers()).
inline std::string tipField(int n)
{
    return "Edit" + std::to_string(n);
}
// Field N (1 to 23) of the slip-positioning window.
inline std::string positioningField(int n)
{
    return "Edit" + std::to_string(n) + "F8";
}

} // namespace setting

} // namespace primitiva
