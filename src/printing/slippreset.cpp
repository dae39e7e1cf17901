/*
 * Holds the built-in geometry of thirteen slips, indexed by preset number, and the rule that fills
 * the dialog when a preset is chosen. Every index check goes through requirePreset:
 * checkSlipPreset and presetRule accept 0 to 13, builtInPreset only 0 to 12 because the table has
 * no entry for the free preset 13. The caption list merges the table with one fixed text for that
 * free preset.
 */
#include "printing/slippreset.h"

#include "common/error.h"

namespace primitiva {

namespace {

constexpr SlipPlace at(int left, int top)
{
    return SlipPlace{left, top};
}

// Marks an option place a slip lacks: preset 0 has no shared day place, presets 1, 3, 6 and 9 have
// no Glücksspirale places.
constexpr std::optional<SlipPlace> none = std::nullopt;

// Offsets are top, left; every option place is left, top.
const std::array<SlipPreset, 13> kPresets = {{
    // clang-format off
    {"Sachsen ... ", 50, 52, {14, 14, 2, 0, {none, at(453, 229), at(535, 229), at(165, 258), at(207, 258), at(289, 258), at(331, 258), at(412, 258), at(454, 258)}}, "schein.jpg"},
    {"Brandenburg ", 47, 21, {15, 18, 5, -7, {at(342, 283), at(414, 283), at(385, 283), at(257, 283), at(285, 283), at(187, 283), at(214, 283), none, none}}, "schein1.jpg"},
    {"Baden-Württemberg", 38, 71, {14, 16, -1, 7, {at(167, 267), at(167, 298), at(167, 282), at(397, 267), at(397, 298), at(465, 267), at(465, 298), at(533, 267), at(533, 298)}}, "schein2.jpg"},
    {"Mecklenburg-Vorpommern", 46, 81, {15, 17, 4, -7, {at(415, 295), at(415, 280), at(415, 262), at(215, 280), at(215, 295), at(287, 280), at(287, 295), none, none}}, "schein3.jpg"},
    {"Nordrhein-Westfalen", 69, 25, {16, 17, 6, -5, {at(380, 272), at(380, 305), at(380, 289), at(198, 305), at(228, 305), at(92, 305), at(122, 305), at(304, 305), at(334, 305)}}, "schein4.jpg"},
    {"Berlin", 60, 21, {15, 15, 4, -3, {at(187, 257), at(231, 273), at(187, 273), at(477, 258), at(504, 258), at(403, 258), at(433, 258), at(548, 258), at(577, 258)}}, "schein5.jpg"},
    {"Saarland", 55, 30, {14, 16, 3, -3, {at(450, 258), at(517, 241), at(450, 241), at(503, 290), at(558, 290), at(340, 290), at(395, 290), none, none}}, "schein6.jpg"},
    {"Niedersachsen", 55, 113, {14, 16, 2, 0, {at(466, 260), at(466, 293), at(466, 276), at(247, 276), at(274, 276), at(178, 276), at(204, 276), at(315, 276), at(343, 276)}}, "schein7.jpg"},
    {"Hessen", 37, 77, {14, 16, -4, 8, {at(168, 266), at(168, 297), at(168, 281), at(405, 266), at(405, 297), at(475, 266), at(475, 297), at(546, 266), at(546, 297)}}, "schein8.jpg"},
    {"Sachsen-Anhalt", 32, 118, {14, 17, 1, -5, {at(400, 265), at(400, 300), at(400, 283), at(234, 282), at(262, 282), at(178, 282), at(209, 282), none, none}}, "schein9.jpg"},
    {"Bayern", 76, 21, {14, 15, 0, -1, {at(14, 254), at(41, 254), at(72, 254), at(475, 254), at(503, 254), at(533, 254), at(557, 254), at(405, 254), at(432, 254)}}, "schein10.jpg"},
    {"Rheinland-Pfalz", 41, 76, {14, 16, -3, 8, {at(167, 267), at(167, 298), at(167, 283), at(402, 267), at(402, 298), at(472, 267), at(472, 298), at(541, 267), at(541, 298)}}, "schein11.jpg"},
    {"Hamburg", 44, 105, {14, 16, 1, 2, {at(387, 295), at(387, 327), at(387, 311), at(248, 328), at(275, 328), at(180, 328), at(207, 328), at(318, 328), at(345, 328)}}, "schein12.jpg"},
    // clang-format on
}};

void requirePreset(int index, int last)
{
    // Both bounds are inclusive; the message names the index and the allowed range.
    if (index < 0 || index > last)
        throw FormatError("slip preset " + std::to_string(index) + " does not exist (presets are 0 to " +
                          std::to_string(last) + ")");
}

} // namespace

const std::array<const char*, kSlipPresetCount>& slipPresetCaptions()
{
    // Built once on the first call; the loop fills indexes 0 to 12 from the table and index 13
    // gets the free preset's caption.
    static const std::array<const char*, kSlipPresetCount> captions = [] {
        std::array<const char*, kSlipPresetCount> c{};
        for (std::size_t i = 0; i < kPresets.size(); ++i)
            c[i] = kPresets[i].caption;
        c[kFreePreset] = "Selbst definierte Positionierung";
        return c;
    }();
    return captions;
}

void checkSlipPreset(int index)
{
    requirePreset(index, kFreePreset);
}

const SlipPreset& builtInPreset(int index)
{
    // kFreePreset - 1 is 12, the table's last index, so the free preset throws here.
    requirePreset(index, kFreePreset - 1);
    return kPresets[index];
}

PresetChoice presetRule(int preset, int top, int left, int layout)
{
    // Must come before indexing kPresets, which has only 13 entries; index 13 is kept away from
    // the table by the free-preset branch.
    checkSlipPreset(preset);
    // Starts from the given values, which the free preset returns unchanged apart from adjustable.
    PresetChoice choice{top, left, layout, false};
    if (preset == kFreePreset) {
        choice.adjustable = true;
        return choice;
    }
    // Example: presetRule(2, 10, 10, 1) yields top 38, left 71, block layout, not adjustable;
    // preset 1 with the same arguments yields 47, 21 and keeps layout 1.
    choice.top = kPresets[preset].top;
    choice.left = kPresets[preset].left;
    // Of the built-in slips only Brandenburg leaves the layout to the positioning window.
    if (preset != 1)
        choice.layout = kBlockLayout;
    return choice;
}

} // namespace primitiva
