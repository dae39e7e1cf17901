/*
 * Tests slip layout. layoutSlip turns a request (preset, offsets, positioning window, draw days,
 * extra games) and a tip sheet into named crosses at page places, plus a picture path, the count
 * of played rows, a cost line and a positioning window written back. The tests also cover
 * slipLines, reading a request from the settings with or without the preset rule, draw days from
 * the weekday, paper setup and the picture lookup. The helpers look crosses up by name; at()
 * records a failure for a missing cross and goes on with a default place.
 */
#include "common/dates.h"
#include "common/error.h"
#include "common/settingdefs.h"
#include "printing/sliplayout.h"
#include "slipprinters.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace primitiva;
using namespace primitiva::test;

namespace {

// A request at the stored default offsets (top 39, left 47) with the given preset; the
// positioning window stays in the block layout unless a test says otherwise.
SlipRequest request(int preset, DrawDays days = {true, false})
{
    SlipRequest r;
    r.preset = preset;
    r.days = days;
    return r;
}

std::optional<SlipCross> find(const SlipLayout& layout, const std::string& name)
{
    // Returns the first cross with that name; names compare exactly.
    const auto it = std::find_if(layout.crosses.begin(), layout.crosses.end(),
                                 [&](const SlipCross& c) { return c.name == name; });
    if (it == layout.crosses.end())
        return std::nullopt;
    return *it;
}

SlipPlace at(const SlipLayout& layout, const std::string& name)
{
    const auto cross = find(layout, name);
    if (!cross) {
        // ADD_FAILURE lets the test go on, so one missing cross does not hide later checks.
        ADD_FAILURE() << name << " does not print";
        return {};
    }
    return {cross->left, cross->top};
}

std::vector<std::string> names(const SlipLayout& layout)
{
    // Keeps print order, so comparing lists also checks the order of the crosses.
    std::vector<std::string> out;
    for (const auto& c : layout.crosses)
        out.push_back(c.name);
    return out;
}

TipSheet fullSheet()
{
    TipSheet sheet;
    // The first field of every row is filled, so all twelve rows count as played.
    for (auto& row : sheet)
        row = {"1", "2", "3", "4", "5", "6"};
    return sheet;
}

} // namespace

// Rows 1 to 3 hold one number each: 13 (column 5, line 1, upper block row), 49 (column 6,
// line 6, lower block row of an even row: L and K in its top) and 1 (second block column:
// L in its left). Both days ticked, so the day crosses stand on the both-days place.
struct PresetCase {
    int preset;
    SlipPlace row1, row2, row3;
    std::optional<SlipPlace> bothDays; // none: the separate places
};

// Runs the test below once for each PresetCase listed in the instantiation.
class PresetGeometry : public testing::TestWithParam<PresetCase> {};

TEST_P(PresetGeometry, PlacesOneRowPerFieldAndTheDayCrosses)
{
    const PresetCase& c = GetParam();
    TipSheet sheet;
    sheet[0][0] = "13";
    sheet[1][0] = "49";
    sheet[2][0] = "1";
    // Both days are ticked, so presets with a shared day place print both day crosses there.
    const SlipLayout layout = layoutSlip(request(c.preset, {true, true}), sheet, "");

    EXPECT_EQ(at(layout, "QRLabel1"), c.row1);
    EXPECT_EQ(at(layout, "QRLabel7"), c.row2);
    EXPECT_EQ(at(layout, "QRLabel13"), c.row3);
    if (c.bothDays) {
        EXPECT_EQ(at(layout, "Samstag"), *c.bothDays);
        EXPECT_EQ(at(layout, "Mittwoch"), *c.bothDays);
    } else {
        // Without a shared place the two day crosses stand apart, each relative to the default
        // offsets 47 and 39.
        EXPECT_EQ(at(layout, "Samstag"), (SlipPlace{453 + 47, 229 + 39}));
        EXPECT_EQ(at(layout, "Mittwoch"), (SlipPlace{535 + 47, 229 + 39}));
    }
}

// Each built-in preset from 0 to 12 runs once; the last argument names each run "Preset" plus its
// number.
INSTANTIATE_TEST_SUITE_P(
    AllBuiltInPresets, PresetGeometry,
    testing::Values(PresetCase{0, {115, 53}, {128, 223}, {143, 39}, std::nullopt},
                    PresetCase{1, {120, 57}, {134, 271}, {147, 39}, SlipPlace{389, 322}},
                    PresetCase{2, {115, 55}, {128, 253}, {146, 39}, SlipPlace{214, 306}},
                    PresetCase{3, {120, 56}, {134, 257}, {148, 39}, SlipPlace{462, 334}},
                    PresetCase{4, {125, 56}, {140, 261}, {153, 39}, SlipPlace{427, 311}},
                    PresetCase{5, {120, 54}, {134, 235}, {148, 39}, SlipPlace{234, 296}},
                    PresetCase{6, {115, 55}, {128, 247}, {142, 39}, SlipPlace{497, 297}},
                    PresetCase{7, {115, 55}, {128, 249}, {143, 39}, SlipPlace{513, 299}},
                    PresetCase{8, {115, 55}, {128, 251}, {149, 39}, SlipPlace{215, 305}},
                    PresetCase{9, {115, 56}, {128, 256}, {144, 39}, SlipPlace{447, 304}},
                    PresetCase{10, {115, 54}, {128, 233}, {145, 39}, SlipPlace{61, 293}},
                    PresetCase{11, {115, 55}, {128, 252}, {148, 39}, SlipPlace{214, 306}},
                    PresetCase{12, {115, 55}, {128, 250}, {144, 39}, SlipPlace{434, 334}}),
    [](const testing::TestParamInfo<PresetCase>& test) {
        return "Preset" + std::to_string(test.param.preset);
    });

TEST(SlipLayout, WorkedExampleWithAllRowsFilled)
{
    TipSheet sheet = fullSheet();
    sheet[0][2] = "23";
    sheet[3][5] = "49";
    const SlipLayout layout = layoutSlip(request(0), sheet, "");

    EXPECT_EQ(at(layout, "QRLabel3"), (SlipPlace{61, 81}));
    EXPECT_EQ(at(layout, "QRLabel24"), (SlipPlace{224, 223}));
    // Number 1 of each row marks its field: rows 1 and 2 share the first block column, rows
    // 11 and 12 the sixth (5 × (7 × 14 − 2) = 480 units to the right).
    EXPECT_EQ(at(layout, "QRLabel1"), (SlipPlace{47, 39}));
    EXPECT_EQ(at(layout, "QRLabel7"), (SlipPlace{47, 39 + 100}));
    EXPECT_EQ(at(layout, "QRLabel68"), (SlipPlace{47 + 480, 39}));
    EXPECT_EQ(at(layout, "QRLabel74"), (SlipPlace{47 + 480, 39 + 100}));
    // 12 rows of six numbers make 72 number crosses; request(0) ticks Saturday only and leaves
    // every game unchecked.
    EXPECT_EQ(layout.crosses.size(), 72u + 4u); // Samstag and the three no crosses
}

// The field index advances only for a row whose first field is filled. K is added for a row in an
// even position, not for the field it lands in.
TEST(SlipLayout, RowsMoveOnOnlyWhenTheirFirstFieldIsFilled)
{
    // Preset 2: W 14, H 16, L -1, K 7; field R starts at left 47 + (R div 2) × 99 and top
    // 39 + (R mod 2) × 111.
    struct Case {
        const char* what;
        std::vector<std::pair<int, TipRow>> rows;
        std::vector<std::pair<std::string, SlipPlace>> expected;
    };
    const Case cases[] = {
        {"row 3 empty: row 4 takes field 2 and still gets K (row 4 is even)",
         {{0, {"1"}}, {1, {"1"}}, {3, {"1"}}},
         {{"QRLabel1", {47, 39}}, {"QRLabel7", {47, 39 + 111 + 7}}, {"QRLabel19", {47 + 99, 39 + 7}}}},
        {"row 1 empty: row 2 takes field 1, field 0 stays empty",
         {{1, {"1"}}},
         {{"QRLabel7", {47, 39 + 111 + 7}}}},
        {"first field empty: the row's numbers go into the previous row's field",
         {{0, {"1"}}, {1, {"", "9"}}},
         {{"QRLabel1", {47, 39}}, {"QRLabel8", {47 + 14, 39 + 16 + 7}}}},
    };
    for (const auto& c : cases) {
        TipSheet sheet;
        for (const auto& [index, row] : c.rows)
            sheet[static_cast<std::size_t>(index)] = row;
        const SlipLayout layout = layoutSlip(request(2), sheet, "");
        std::vector<std::pair<std::string, SlipPlace>> numbers;
        // Only crosses named QRLabel are compared, so the option crosses do not disturb the lists.
        for (const auto& cross : layout.crosses)
            if (cross.name.rfind("QRLabel", 0) == 0)
                numbers.push_back({cross.name, {cross.left, cross.top}});
        EXPECT_EQ(numbers, c.expected) << c.what;
    }
}

TEST(SlipLayout, ColumnsFourToSixStandCloserTogether)
{
    // Preset 0, W 14: the plain grid column c lies at 47 + 14c.
    const std::pair<const char*, int> cases[] = {{"4", 89},  {"5", 102}, {"6", 115},
                                                 {"7", 128}, {"8", 47},  {"14", 128}};
    TipSheet sheet;
    for (std::size_t i = 0; i < 6; ++i)
        sheet[0][i] = cases[i].first;
    const SlipLayout layout = layoutSlip(request(0), sheet, "");
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(layout.crosses[i].left, cases[i].second) << "number " << cases[i].first;
}

// In the line layout, number n lies at left + (n − 1) × W, and each played row takes the next
// line.
TEST(SlipLayout, LineLayoutHasNeitherShiftNorSecondRowCorrection)
{
    // Preset 1 keeps the positioning window's layout; W 15, H 18, K -7.
    SlipRequest r = request(1);
    r.positioning.layout = kLineLayout;
    TipSheet sheet;
    sheet[0] = {"1", "7", "49"};
    sheet[1] = {"7"};
    sheet[3] = {"13"}; // row 3 empty: row 4 lies on line 2
    const SlipLayout layout = layoutSlip(r, sheet, "");
    EXPECT_EQ(at(layout, "QRLabel1"), (SlipPlace{47, 39}));
    EXPECT_EQ(at(layout, "QRLabel2"), (SlipPlace{47 + 6 * 15, 39}));
    EXPECT_EQ(at(layout, "QRLabel3"), (SlipPlace{47 + 48 * 15, 39}));
    EXPECT_EQ(at(layout, "QRLabel7"), (SlipPlace{47 + 6 * 15, 39 + 18}));
    EXPECT_EQ(at(layout, "QRLabel19"), (SlipPlace{47 + 12 * 15, 39 + 2 * 18}));
}

// Day crosses come first, then Spiel 77, Super 6 and Glücksspirale in that order; a grayed game
// and an unticked day print nothing.
TEST(SlipLayout, OptionCrossesFollowTheBoxes)
{
    struct Case {
        const char* what;
        int preset;
        DrawDays days;
        ExtraGames games;
        std::vector<std::string> options;
    };
    using G = ExtraGame;
    // clang-format off
    const Case cases[] = {
        {"unchecked games print their no crosses", 0, {true, false}, {},
         {"Samstag", "Spiel77Nein", "Super6nein", "GlueckNein"}},
        {"checked games print their yes crosses", 0, {false, true}, {G::Checked, G::Checked, G::Checked},
         {"Mittwoch", "Spiel77Ja", "Super6", "Glueck"}},
        {"grayed games print nothing", 2, {true, true}, {G::Grayed, G::Grayed, G::Grayed},
         {"Samstag", "Mittwoch"}},
        {"no day ticked", 4, {false, false}, {G::Checked, G::Unchecked, G::Grayed},
         {"Spiel77Ja", "Super6nein"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SlipRequest r = request(c.preset, c.days);
        r.games = c.games;
        EXPECT_EQ(names(layoutSlip(r, TipSheet{}, "")), c.options) << c.what;
    }

    // Preset 0's option places, relative to the offsets.
    SlipRequest r = request(0, {true, false});
    r.games = {G::Checked, G::Unchecked, G::Checked};
    const SlipLayout layout = layoutSlip(r, TipSheet{}, "");
    EXPECT_EQ(at(layout, "Spiel77Ja"), (SlipPlace{165 + 47, 258 + 39}));
    EXPECT_EQ(at(layout, "Super6nein"), (SlipPlace{331 + 47, 258 + 39}));
    EXPECT_EQ(at(layout, "Glueck"), (SlipPlace{412 + 47, 258 + 39}));
}

TEST(SlipLayout, PresetsWithoutGluecksspiraleNeverPrintItsCrosses)
{
    // Presets 1, 3, 6 and 9 print no Glücksspirale cross, whether the box is checked or unchecked.
    for (int preset = 0; preset <= 12; ++preset) {
        const bool without = preset == 1 || preset == 3 || preset == 6 || preset == 9;
        for (const ExtraGame game : {ExtraGame::Checked, ExtraGame::Unchecked}) {
            SlipRequest r = request(preset);
            r.games.gluecksspirale = game;
            const SlipLayout layout = layoutSlip(r, TipSheet{}, "");
            const bool printed = find(layout, "Glueck") || find(layout, "GlueckNein");
            EXPECT_EQ(printed, !without) << "preset " << preset;
        }
    }
}

TEST(SlipLayout, FreePresetTakesThePositioningWindow)
{
    // The free preset takes H, W, L and K from the positioning window and uses the request's own
    // offsets, 10 and 20 here.
    SlipRequest r = request(kFreePreset, {true, true});
    r.top = 10;
    r.left = 20;
    r.positioning.edit(1) = "10"; // H
    r.positioning.edit(2) = "12"; // W
    r.positioning.edit(3) = "4";  // L
    r.positioning.edit(4) = "5";  // K
    TipSheet sheet;
    sheet[1] = {"49"};
    sheet[2] = {"1"};

    // "Sa/Mi" without "Links": the separate day places.
    SlipLayout layout = layoutSlip(r, sheet, "");
    EXPECT_EQ(at(layout, "QRLabel7"), (SlipPlace{20 + 72 - 3, 10 + 13 * 10 + 4 + 5}));
    EXPECT_EQ(at(layout, "QRLabel13"), (SlipPlace{20 + 84 - 4, 10}));
    EXPECT_EQ(at(layout, "Samstag"), (SlipPlace{20 + 449, 10 + 216}));
    EXPECT_EQ(at(layout, "Mittwoch"), (SlipPlace{20 + 545, 10 + 216}));
    EXPECT_EQ(at(layout, "GlueckNein"), (SlipPlace{20 + 325, 10 + 258}));

    // Once "Oben" and "Links" are set, both day crosses stand on that shared place plus the
    // offsets: 400 + 20 and 300 + 10.
    r.positioning.edit(21) = "300"; // Sa/Mi Oben
    r.positioning.edit(23) = "400"; // Sa/Mi Links
    layout = layoutSlip(r, sheet, "");
    EXPECT_EQ(at(layout, "Samstag"), (SlipPlace{420, 310}));
    EXPECT_EQ(at(layout, "Mittwoch"), (SlipPlace{420, 310}));
    // The positioning window is not written back for the free preset.
    EXPECT_EQ(layout.positioning, r.positioning);
}

// Each bad value must throw FormatError whose text names the field. Here the second number of row
// 7 names Edit44 and its first names Edit43; numbers must lie from 1 to 49.
TEST(SlipLayout, BadInputStopsTheJobWithTheFieldNamed)
{
    struct Case {
        const char* what;
        SlipRequest request;
        TipSheet sheet;
        const char* named;
    };
    std::vector<Case> cases;
    {
        TipSheet sheet;
        sheet[6] = {"5", "x"};
        cases.push_back({"tip field no number", request(0), sheet, "Edit44"});
        sheet[6] = {"5", "50"};
        cases.push_back({"tip field out of range", request(0), sheet, "Edit44"});
        sheet[6] = {"0"};
        cases.push_back({"tip field zero", request(0), sheet, "Edit43"});
    }
    {
        SlipRequest r = request(kFreePreset);
        r.positioning.edit(9) = "2x";
        cases.push_back({"positioning field no number", r, {}, "Edit9F8"});
        r = request(kFreePreset);
        r.positioning.edit(2) = "1000000";
        cases.push_back({"positioning field far off the page", r, {}, "Edit2F8"});
        r = request(kFreePreset, {true, true});
        r.positioning.edit(23) = "400";
        // With "Links" filled and "Oben" empty, the error names the empty "Oben" field.
        cases.push_back({"Sa/Mi Links filled, Oben empty", r, {}, "Edit21F8"});
        r = request(1);
        r.positioning.layout = 2;
        cases.push_back({"layout that does not exist", r, {}, "layout 2"});
        cases.push_back({"preset that does not exist", request(14), {}, "preset 14"});
        cases.push_back({"negative preset", request(-1), {}, "preset -1"});
    }
    for (const auto& c : cases) {
        try {
            layoutSlip(c.request, c.sheet, "");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.what << ": " << e.what();
        }
    }

    // The "Sa/Mi" fields are not read while only one day is played.
    SlipRequest r = request(kFreePreset, {true, false});
    r.positioning.edit(23) = "400";
    EXPECT_NO_THROW(layoutSlip(r, TipSheet{}, ""));
}

TEST(SlipLayout, WritesABuiltInPresetBackIntoThePositioningWindow)
{
    // Only the written-back fields change; the rest, picture name included, stays.
    SlipRequest r = request(2, {false, true});
    SlipPositioning expected = r.positioning;
    // The expected fields are set one by one over the request's positioning window, so every field
    // not listed must come back unchanged.
    for (const auto& [field, text] : std::vector<std::pair<int, const char*>>{
             {1, "16"},   {2, "14"},   {3, "-1"},   {4, "7"},    {5, "267"},  {6, "397"},  {7, "298"},
             {8, "397"},  {9, "267"},  {10, "465"}, {12, "298"}, {11, "465"}, {16, "267"}, {18, "533"},
             {22, "298"}, {20, "533"}, {13, "282"}, {15, "167"}, {17, "298"}, {19, "167"}})
        expected.edit(field) = text;
    EXPECT_EQ(layoutSlip(r, TipSheet{}, "").positioning, expected);

    // Both days: the Saturday cross's place goes into "Sa/Mi", the day pairs stay.
    r = request(2, {true, true});
    // With both days, the Saturday place fills the shared-day fields 21 and 23, while fields 13
    // and 19 still hold the separate day places.
    SlipPositioning both = layoutSlip(r, TipSheet{}, "").positioning;
    EXPECT_EQ(both.edit(21), "267");
    EXPECT_EQ(both.edit(23), "167");
    EXPECT_EQ(both.edit(13), "216");
    EXPECT_EQ(both.edit(19), "449");

    // A slip without Glücksspirale leaves its fields alone.
    r = request(3);
    r.positioning.edit(16) = "1";
    r.positioning.edit(20) = "2";
    const SlipPositioning noGlueck = layoutSlip(r, TipSheet{}, "").positioning;
    EXPECT_EQ(noGlueck.edit(16), "1");
    EXPECT_EQ(noGlueck.edit(20), "2");
    EXPECT_EQ(noGlueck.edit(1), "17");

    // What was written back lays out the same slip through the free preset.
    TipSheet sheet = fullSheet();
    r = request(8, {true, false});
    r.games.gluecksspirale = ExtraGame::Checked;
    const SlipLayout built = layoutSlip(r, sheet, "");
    // Feeding the written-back window to the free preset must give exactly the crosses of preset
    // 8, compared in order.
    SlipRequest again = r;
    again.preset = kFreePreset;
    again.positioning = built.positioning;
    EXPECT_EQ(layoutSlip(again, sheet, "").crosses, built.crosses);
}

TEST(SlipLayout, CommandLinesListEveryPrintedCross)
{
    TipSheet sheet;
    sheet[0] = {"1", "", "12"};
    SlipRequest r = request(0, {false, true});
    // The grayed Super 6 prints no cross at all, so it has no line.
    r.games = {ExtraGame::Checked, ExtraGame::Grayed, ExtraGame::Unchecked};
    // Each line is the cross name, its left and its top, in print order.
    const std::vector<std::string> expected = {"QRLabel1 47 39", "QRLabel3 102 53", "Mittwoch 582 268",
                                               "Spiel77Ja 212 297", "GlueckNein 501 297"};
    EXPECT_EQ(slipLines(layoutSlip(r, sheet, "")), expected);
}

TEST(SlipLayout, RequestFromTheSettingsRunsThePresetRuleOnceAndKeepsTheStoredOffsets)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, SettingValue>> set;
        int preset, top, left, layout;
        ExtraGames games;
    };
    using G = ExtraGame;
    // clang-format off
    const Case cases[] = {
        {"defaults", {}, 0, 39, 47, kBlockLayout, {}},
        {"a built-in preset resets the line layout, its own offsets give way",
         {{"NeuerSchein", 7}, {"RadioF8", 1}, {"TippTop", 12}, {"TippLeft", 0}}, 7, 12, 0, kBlockLayout, {}},
        {"Brandenburg keeps the line layout",
         {{"NeuerSchein", 1}, {"RadioF8", 1}}, 1, 39, 47, kLineLayout, {}},
        {"the free preset keeps the line layout",
         {{"NeuerSchein", 13}, {"RadioF8", 1}}, 13, 39, 47, kLineLayout, {}},
        {"offsets are brought into the spinners' range",
         {{"TippTop", 500}, {"TippLeft", -3}}, 0, 200, 0, kBlockLayout, {}},
        {"extra games: 1 checked, 2 grayed, other non-zero values checked",
         {{"Spiel77Ja", 1}, {"Super6Ja", 2}, {"GlueckJa", -4}}, 0, 39, 47, kBlockLayout,
         {G::Checked, G::Grayed, G::Checked}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SettingMap settings = defaultSettings();
        for (const auto& [name, value] : c.set)
            settings[name] = value;
        // Only Saturday is passed as the draw days.
        const SlipRequest r = slipRequestFromSettings(settings, {true, false});
        EXPECT_EQ(r.preset, c.preset) << c.what;
        EXPECT_EQ(r.top, c.top) << c.what;
        EXPECT_EQ(r.left, c.left) << c.what;
        EXPECT_EQ(r.positioning.layout, c.layout) << c.what;
        EXPECT_EQ(r.games, c.games) << c.what;
    }

    SettingMap settings = defaultSettings();
    settings["NeuerSchein"] = 14;
    // Preset 14 does not exist, so reading the request with the rule throws FormatError.
    EXPECT_THROW(slipRequestFromSettings(settings, {}), FormatError);

    // The fees come from the store's swapped names: "ZWEIPREIS" holds the one-day fee.
    settings = defaultSettings();
    settings["ZWEIPREIS"] = std::string("0,70");
    settings["EINPREIS"] = std::string("kein Preis");
    const SlipRequest fees = slipRequestFromSettings(settings, {});
    EXPECT_DOUBLE_EQ(fees.oneDayFee, 0.7);
    // "kein Preis" is not a number, so the both-days fee falls back to 1.0.
    EXPECT_DOUBLE_EQ(fees.bothDaysFee, 1.0);
}

TEST(SlipLayout, StoredRequestIsTheRequestBeforeThePresetRule)
{
    // The print job reads the settings with storedSlipRequest() and lets its dialog run the
    // preset rule; `slip` runs the rule on the same reading. They differ in the layout only.
    SettingMap settings = defaultSettings();
    settings["NeuerSchein"] = 7;
    settings["RadioF8"] = 1;
    settings["TippTop"] = 250;
    settings["Super6Ja"] = 2;
    settings["DruckPapier"] = 2;
    settings["ZWEIPREIS"] = std::string("0,70");
    const DrawDays both{true, true};
    // storedSlipRequest reads the same values but skips the preset rule, so the line layout
    // survives here.
    const SlipRequest stored = storedSlipRequest(settings, both);
    SlipRequest ruled = slipRequestFromSettings(settings, both);
    EXPECT_EQ(stored.positioning.layout, kLineLayout);
    EXPECT_EQ(ruled.positioning.layout, kBlockLayout);
    // With the layouts made equal, the rest of the positioning windows must match exactly.
    ruled.positioning.layout = stored.positioning.layout;
    EXPECT_EQ(ruled.positioning, stored.positioning);
    const SlipRequest* const requests[] = {&stored, &ruled};
    for (const SlipRequest* r : requests) {
        EXPECT_EQ(r->preset, 7);
        // TippTop 250 is clamped to 200 in both readings.
        EXPECT_EQ(r->top, 200);
        EXPECT_EQ(r->left, 47);
        EXPECT_EQ(r->days, both);
        EXPECT_EQ(r->games, (ExtraGames{ExtraGame::Unchecked, ExtraGame::Grayed, ExtraGame::Unchecked}));
        EXPECT_EQ(r->paper, 2);
        EXPECT_DOUBLE_EQ(r->oneDayFee, 0.7);
        EXPECT_DOUBLE_EQ(r->bothDaysFee, 1.0);
    }

    // A stored preset that does not exist is read as it stands: the dialog opens without a
    // preset instead of refusing to open.
    settings["NeuerSchein"] = 14;
    // The stored reading accepts preset 14 as it stands, while the ruled reading still refuses it.
    EXPECT_EQ(storedSlipRequest(settings, both).preset, 14);
    EXPECT_THROW(slipRequestFromSettings(settings, both), FormatError);

    // The days from the Saturday-only switch, as the job opens the dialog.
    settings["Chekcbox32"] = true;
    EXPECT_EQ(printJobDrawDays(settings, dayNumber(2026, 8, 17)), (DrawDays{true, false}));
    settings["Chekcbox32"] = false;
    EXPECT_EQ(printJobDrawDays(settings, dayNumber(2026, 8, 17)), (DrawDays{false, true}));
}

TEST(SlipLayout, DrawDaysFollowTheWeekdayUnlessSaturdayOnly)
{
    // 2026-08-16 is a Sunday.
    const DrawDays wednesday{false, true}, saturday{true, false};
    // Index 0 is Sunday; Sunday to Thursday map to the Wednesday draw, Friday and Saturday to the
    // Saturday draw.
    const DrawDays expected[7] = {wednesday, wednesday, wednesday, wednesday, wednesday, saturday, saturday};
    for (int d = 0; d < 7; ++d) {
        const double today = dayNumber(2026, 8, 16) + d;
        ASSERT_EQ(weekday(today), d);
        EXPECT_EQ(printJobDrawDays(false, today), expected[d]) << "weekday " << d;
        // With the Saturday-only switch on, every weekday gives Saturday.
        EXPECT_EQ(printJobDrawDays(true, today), saturday) << "weekday " << d;
    }
}

TEST(SlipLayout, PaperFromTheItemIndex)
{
    EXPECT_EQ(paperSetup(0), (PaperSetup{true, false, 210, 297}));
    EXPECT_EQ(paperSetup(1), (PaperSetup{true, true, 210, 297}));
    EXPECT_EQ(paperSetup(2), (PaperSetup{true, true, 148, 210}));
    EXPECT_EQ(paperSetup(3), (PaperSetup{true, true, 106, 180}));
    // Indices outside 0 to 3 give a setup that changes nothing.
    EXPECT_FALSE(paperSetup(-1).changes);
    EXPECT_FALSE(paperSetup(4).changes);
}

TEST(SlipLayout, SlipPictureIsLookedUpInTheProgramDirectory)
{
    TempDir home;
    writeBytes(home.file("SCHEIN3.JPG"), "jpg");
    writeBytes(home.file("schein.jpg"), "jpg");
    writeBytes(home.file("Mein Schein.jpg"), "jpg");
    std::filesystem::create_directories(home.path() / "sub");
    writeBytes(home.file("sub/x.jpg"), "jpg");
    const std::string dir = home.path().string() + "/";

    SlipRequest r = request(3);
    // No picture path is given while showPicture is off, even when the file exists.
    EXPECT_EQ(layoutSlip(r, {}, dir).picturePath, "") << "picture not enabled";
    r.showPicture = true;
    // Preset 3's picture is found although the file's name differs in case.
    EXPECT_EQ(layoutSlip(r, {}, dir).picturePath, home.file("SCHEIN3.JPG")) << "case is ignored";
    r.preset = 4;
    // Preset 4 has no matching file in the folder, so no path is given.
    EXPECT_EQ(layoutSlip(r, {}, dir).picturePath, "") << "missing picture";

    // For the free preset, the name in the picture field is matched without regard to case. A
    // missing or empty name, a name in a subfolder, a parent path or a folder falls back to
    // schein.jpg.
    const std::pair<const char*, std::string> freeCases[] = {
        {"mein schein.JPG", home.file("Mein Schein.jpg")},
        {"fehlt.jpg", home.file("schein.jpg")},
        {"", home.file("schein.jpg")},
        {"sub/x.jpg", home.file("schein.jpg")},
        {"../schein.jpg", home.file("schein.jpg")},
        {"sub", home.file("schein.jpg")},
    };
    r.preset = kFreePreset;
    for (const auto& [name, path] : freeCases) {
        r.positioning.edit(kPictureField) = name;
        EXPECT_EQ(layoutSlip(r, {}, dir).picturePath, path) << "Edit14 \"" << name << "\"";
    }
}

TEST(SlipLayout, CarriesTheCostLine)
{
    TipSheet sheet = fullSheet();
    sheet[11][0] = ""; // eleven rows played
    SlipRequest r = request(0, {true, true});
    r.games.super6 = ExtraGame::Checked;
    const SlipLayout layout = layoutSlip(r, sheet, "");
    // rows is the played-row count: the twelfth row's first field is empty, so eleven rows count.
    EXPECT_EQ(layout.rows, 11);
    EXPECT_EQ(layout.costLine, "20,00 \u20ac"); // (8.25 + 1.25) × 2 + 1.00
}
