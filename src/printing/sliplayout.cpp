/*
 * Turns a print request and a tip sheet into a slip layout: named crosses in report units, the
 * paper, the picture path, the row count and the cost line. storedSlipRequest and
 * slipRequestFromSettings build the request from settings. layoutSlip checks it and takes the
 * geometry of a built-in preset or of the free positioning. It then places the number crosses
 * before the option crosses, so numbers come first in the list that slipLines prints.
 */
#include "printing/sliplayout.h"

#include "common/dates.h"
#include "common/error.h"
#include "common/messages.h"
#include "common/messagetext.h"
#include "common/text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace primitiva {

namespace {

// Used in place of a free preset's own picture when that one is not found.
constexpr const char* kDefaultPicture = "schein.jpg";

void requireLayout(int layout)
{
    if (layout != kBlockLayout && layout != kLineLayout)
        throw FormatError("Slip positioning: layout " + std::to_string(layout) +
                          " does not exist (0 blocks of 7x7, 1 lines of 49)");
}

// The text is trimmed before parsing: " 7 " gives 7, while "0", "50" or "x" throw with the field
// number.
int tipNumber(const std::string& text, int field)
{
    const auto value = parseInt(trim(text));
    if (!value || *value < 1 || *value > 49)
        throw FormatError(messageText(Msg::TipFieldNotNumber, {std::to_string(field), text}));
    return *value;
}

// Only ASCII letters are folded; other bytes, such as those of UTF-8 umlauts, are compared as they
// are.
std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Keeps the name a single entry of the folder: no separators, no "." or "..", and no NUL byte.
bool isPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

DrawDays printJobDrawDays(bool saturdayOnly, double today)
{
    if (saturdayOnly)
        return {true, false};
    // Weekday values from 5 up choose Saturday and lower ones Wednesday; a negative value means
    // the date is not a calendar day.
    const int day = weekday(today);
    if (day < 0)
        throw FormatError("today's date is no calendar day");
    return day >= 5 ? DrawDays{true, false} : DrawDays{false, true};
}

// 0 is unchecked and 2 is grayed; every other value counts as checked, so 1 and 7 both give
// Checked.
ExtraGame extraGameFromSetting(int value)
{
    if (value == 0)
        return ExtraGame::Unchecked;
    return value == 2 ? ExtraGame::Grayed : ExtraGame::Checked;
}

// Grayed is stored as 0 like Unchecked, so a grayed box that is stored and read back comes back
// unchecked.
int extraGameSetting(ExtraGame game)
{
    return game == ExtraGame::Checked ? 1 : 0;
}

DrawDays printJobDrawDays(const SettingMap& settings, double today)
{
    return printJobDrawDays(settingBool(settings, setting::kSlipSaturdayOnly), today);
}

// Offsets are clamped to kMinOffset to kMaxOffset, and a fee that is not a number falls back to
// its default: "1,5" gives 1.5, "abc" gives 0.5.
SlipRequest storedSlipRequest(const SettingMap& settings, const DrawDays& days)
{
    SlipRequest request;
    request.positioning = SlipPositioning::fromSettings(settings);
    request.preset = settingInt(settings, setting::kSlipPreset);
    request.top = std::clamp(settingInt(settings, setting::kSlipTop), kMinOffset, kMaxOffset);
    request.left = std::clamp(settingInt(settings, setting::kSlipLeft), kMinOffset, kMaxOffset);
    request.days = days;
    request.games.spiel77 = extraGameFromSetting(settingInt(settings, setting::kSpiel77));
    request.games.super6 = extraGameFromSetting(settingInt(settings, setting::kSuper6));
    request.games.gluecksspirale = extraGameFromSetting(settingInt(settings, setting::kGluecksspirale));
    request.paper = settingInt(settings, setting::kPaper);
    request.oneDayFee = feeFromText(settingString(settings, setting::kOneDayFee), kDefaultOneDayFee);
    request.bothDaysFee = feeFromText(settingString(settings, setting::kBothDaysFee), kDefaultBothDaysFee);
    return request;
}

SlipRequest slipRequestFromSettings(const SettingMap& settings, const DrawDays& days)
{
    SlipRequest request = storedSlipRequest(settings, days);
    // The dialog opens on the stored preset as if it had been chosen; its offsets then give
    // way to the stored ones, so only its effect on the layout remains.
    request.positioning.layout =
        presetRule(request.preset, request.top, request.left, request.positioning.layout).layout;
    return request;
}

// Index 0 is 210 × 297 mm portrait and 1 the same in landscape; 2 is 148 × 210 and 3 is 106 × 180,
// both landscape. Any other index gives a default PaperSetup.
PaperSetup paperSetup(int index)
{
    switch (index) {
    case 0:
        return {true, false, 210, 297};
    case 1:
        return {true, true, 210, 297};
    case 2:
        return {true, true, 148, 210};
    case 3:
        return {true, true, 106, 180};
    default:
        return {};
    }
}

// In the line layout, N sits in column N − 1 of slip field R. In the block layout, fields are 7 ×
// 7 grids placed down, then right: R / 2 steps of 7W − L across and R % 2 steps of 7H + L down.
// For N = 12 in field 3: c = 4 and r = 1, giving left + (7W − L) + 4W − 1 and top + (7H + L) + H,
// plus K for an even sheet row k.
SlipPlace numberCrossPlace(int N, int k, int R, int layout, const SlipGeometry& g, int top, int left)
{
    requireLayout(layout);
    if (N < 1 || N > 49)
        throw FormatError(std::to_string(N) + " is not a number from 1 to 49");
    if (layout == kLineLayout)
        return {left + (N - 1) * g.W, top + R * g.H};

    const int c = (N - 1) % 7;
    const int r = (N - 1) / 7;
    SlipPlace place;
    place.left = left + (R / 2) * (7 * g.W - g.L) + c * g.W;
    place.top = top + (R % 2) * (7 * g.H + g.L) + r * g.H;
    if (k % 2 == 0)
        place.top += g.K;
    // The printed boxes of the right half of a field stand closer together than the grid.
    if (c >= 4)
        place.left -= c - 3;
    return place;
}

// Each filled field becomes a cross named "QRLabel" plus its field number from tipFieldNumbers,
// indexed by row and column. Empty fields are skipped, and text that is not 1 to 49 throws.
std::vector<SlipCross> numberCrosses(const TipSheet& sheet, int layout, const SlipGeometry& geometry, int top,
                                     int left)
{
    requireLayout(layout);
    const auto& fields = tipFieldNumbers();
    std::vector<SlipCross> crosses;
    int R = 0;
    for (int k = 1; k <= kTipRows; ++k) {
        const TipRow& row = sheet[static_cast<std::size_t>(k - 1)];
        // A row takes the next slip field only when it starts with a number, so the rows
        // stand on the slip without gaps; row 1 always takes the first field.
        if (k >= 2 && !row[0].empty())
            ++R;
        for (int f = 0; f < kRowFields; ++f) {
            const std::string& text = row[static_cast<std::size_t>(f)];
            if (text.empty())
                continue;
            const int field = fields[static_cast<std::size_t>((k - 1) * kRowFields + f)];
            const int N = tipNumber(text, field);
            const SlipPlace place = numberCrossPlace(N, k, R, layout, geometry, top, left);
            crosses.push_back({"QRLabel" + std::to_string(field), place.left, place.top});
        }
    }
    return crosses;
}

// Places are taken relative to the offsets. With both days ticked and a shared box in the
// geometry, both day crosses land on that one place. A grayed game gets no cross, and
// Glücksspirale gets one only where the geometry has a place for it.
std::vector<SlipCross> optionCrosses(const SlipGeometry& geometry, const DrawDays& days,
                                     const ExtraGames& games, int top, int left)
{
    const OptionPlaces& o = geometry.options;
    std::vector<SlipCross> crosses;
    const auto add = [&](const char* name, const SlipPlace& place) {
        crosses.push_back({name, left + place.left, top + place.top});
    };

    const bool shared = days.both() && o.bothDays.has_value();
    if (days.saturday)
        add("Samstag", shared ? *o.bothDays : o.saturday);
    if (days.wednesday)
        add("Mittwoch", shared ? *o.bothDays : o.wednesday);

    if (games.spiel77 == ExtraGame::Checked)
        add("Spiel77Ja", o.spiel77Yes);
    if (games.spiel77 == ExtraGame::Unchecked)
        add("Spiel77Nein", o.spiel77No);
    if (games.super6 == ExtraGame::Checked)
        add("Super6", o.super6Yes);
    if (games.super6 == ExtraGame::Unchecked)
        add("Super6nein", o.super6No);
    if (games.gluecksspirale == ExtraGame::Checked && o.gluecksspiraleYes)
        add("Glueck", *o.gluecksspiraleYes);
    if (games.gluecksspirale == ExtraGame::Unchecked && o.gluecksspiraleNo)
        add("GlueckNein", *o.gluecksspiraleNo);
    return crosses;
}

// The exact name is tried first; otherwise the folder is scanned for a name that matches apart
// from ASCII case. Any file-system error ends the search with an empty result.
std::string findSlipPicture(const std::string& home, const std::string& name)
{
    // Without a program directory a relative lookup would search the working directory.
    if (home.empty() || !isPlainFileName(name))
        return {};
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exact = fs::path(home) / name;
    if (fs::is_regular_file(exact, ec))
        return exact.string();

    const std::string wanted = lower(name);
    for (fs::directory_iterator it(home, ec), end; !ec && it != end; it.increment(ec)) {
        if (lower(it->path().filename().string()) == wanted && it->is_regular_file(ec))
            return it->path().string();
    }
    return {};
}

std::string findSlipPicture(const std::vector<std::string>& folders, const std::string& name)
{
    for (const std::string& folder : folders)
        if (std::string path = findSlipPicture(folder, name); !path.empty())
            return path;
    return {};
}

namespace {
std::string builtInPicture(int preset)
{
    return preset == kFreePreset ? std::string() : builtInPreset(preset).picture;
}
} // namespace

// Returns a name, not a path; a built-in preset's picture name is returned whether or not its file
// exists.
std::string slipPictureName(int preset, const SlipPositioning& fields, const std::string& home)
{
    checkSlipPreset(preset);
    if (preset == kFreePreset) {
        const std::string& own = fields.edit(kPictureField);
        return findSlipPicture(home, own).empty() ? kDefaultPicture : own;
    }
    return builtInPreset(preset).picture;
}

SlipLayout layoutSlip(const SlipRequest& request, const TipSheet& sheet, const std::string& home)
{
    return layoutSlip(request, sheet, std::vector<std::string>{home});
}

SlipLayout layoutSlip(const SlipRequest& request, const TipSheet& sheet,
                      const std::vector<std::string>& folders)
{
    // Preset and layout are checked first, so a bad request throws before any cross is made. The
    // offsets are clamped here too, since a request need not come from storedSlipRequest.
    checkSlipPreset(request.preset);
    requireLayout(request.positioning.layout);
    const int top = std::clamp(request.top, kMinOffset, kMaxOffset);
    const int left = std::clamp(request.left, kMinOffset, kMaxOffset);
    const bool free = request.preset == kFreePreset;

    SlipLayout layout;
    layout.layout = request.positioning.layout;
    layout.positioning = request.positioning;
    const SlipGeometry geometry = free ? freeGeometry(request.positioning, request.days.both())
                                       : builtInPreset(request.preset).geometry;

    layout.crosses = numberCrosses(sheet, layout.layout, geometry, top, left);
    const auto options = optionCrosses(geometry, request.days, request.games, top, left);
    layout.crosses.insert(layout.crosses.end(), options.begin(), options.end());

    // writeBackPreset works on the layout's copy of the positioning, so the request stays as it
    // was.
    if (!free)
        writeBackPreset(layout.positioning, request.preset, request.days.both());
    layout.paper = paperSetup(request.paper);
    // Without showPicture the path stays empty. For the free preset, the own name is used when it
    // is found in the folders, else kDefaultPicture; either may still end as an empty path.
    if (request.showPicture) {
        std::string name = builtInPicture(request.preset);
        if (free) {
            const std::string& own = request.positioning.edit(kPictureField);
            name = findSlipPicture(folders, own).empty() ? kDefaultPicture : own;
        }
        layout.picturePath = findSlipPicture(folders, name);
    }
    layout.rows = playedRows(sheet);
    // For 3 rows with Spiel 77 checked, one day at fee 0.5: 3 × 0.75 + 2.5 + 0.5 = 5.25, shown as
    // "5,25 €".
    layout.costLine = currencyText(
        slipCost(layout.rows, request.games, request.days, request.oneDayFee, request.bothDaysFee));
    return layout;
}

// One line per cross in list order, such as "Samstag 120 40": name, left, then top.
std::vector<std::string> slipLines(const SlipLayout& layout)
{
    std::vector<std::string> lines;
    lines.reserve(layout.crosses.size());
    for (const auto& cross : layout.crosses)
        lines.push_back(cross.name + " " + std::to_string(cross.left) + " " + std::to_string(cross.top));
    return lines;
}

} // namespace primitiva
