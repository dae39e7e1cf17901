#pragma once

#include <array>
#include <optional>
#include <string>

namespace primitiva {

// The slip presets of the print settings dialog (`RadioGroup1` of `PrintSettingsDialog`): thirteen German
// state-lottery slips with built-in geometry and one that takes its geometry from the
// positioning window `SlipPositioningDialog`.

inline constexpr int kSlipPresetCount = 14;
inline constexpr int kFreePreset = 13; // "Selbst definierte Positionierung"

// Layouts of the positioning window's `RadioGroup1`.
inline constexpr int kBlockLayout = 0; // twelve fields of 7 x 7 numbers
inline constexpr int kLineLayout = 1;  // one line of 49 numbers per row

// A place on the slip in report units (1/96 inch).
struct SlipPlace {
    int left = 0;
    int top = 0;
    friend bool operator==(const SlipPlace&, const SlipPlace&) = default;
};

// The places of the eight option crosses, relative to the offsets ("Oben", "Links").
struct OptionPlaces {
    // The one place both day crosses take when Saturday and Wednesday are both played;
    // none when the slip always uses the separate places.
    std::optional<SlipPlace> bothDays;
    SlipPlace saturday;
    SlipPlace wednesday;
    SlipPlace spiel77Yes;
    SlipPlace spiel77No;
    SlipPlace super6Yes;
    SlipPlace super6No;
    // None on slips without Glücksspirale boxes: neither of its crosses prints.
    std::optional<SlipPlace> gluecksspiraleYes;
    std::optional<SlipPlace> gluecksspiraleNo;
    friend bool operator==(const OptionPlaces&, const OptionPlaces&) = default;
};

// The grid of the number fields: field width W, field height H, left correction L (the
// shift per block column and the extra gap of the lower block row) and second-row
// correction K (added to the crosses of even tip rows in the block layout).
struct SlipGeometry {
    int W = 0;
    int H = 0;
    int L = 0;
    int K = 0;
    OptionPlaces options;
    friend bool operator==(const SlipGeometry&, const SlipGeometry&) = default;
};

// A preset with built-in geometry (indexes 0 to 12).
struct SlipPreset {
    const char* caption; // the radio item's text, trailing blanks included
    int top;             // the offsets choosing the preset puts into "Oben" ...
    int left;            // ... and "Links"
    SlipGeometry geometry;
    const char* picture; // slip picture file name in the program directory
};

// The captions of all fourteen radio items, index 0 first.
const std::array<const char*, kSlipPresetCount>& slipPresetCaptions();

// The built-in preset with this index. Throws FormatError for an index outside 0 to 12
// (the free preset has no built-in geometry).
const SlipPreset& builtInPreset(int index);

// Throws FormatError unless the index names one of the fourteen presets (0 to 13).
void checkSlipPreset(int index);

// What choosing a preset (`PrintSettingsDialog::applyPreset`) leaves in the dialogs.
struct PresetChoice {
    int top = 0;           // "Oben"
    int left = 0;          // "Links"
    int layout = 0;        // `RadioGroup1` of `SlipPositioningDialog`
    bool adjustable = false; // the "anpassen" button is enabled
    friend bool operator==(const PresetChoice&, const PresetChoice&) = default;
};

// The preset rule: presets 0 to 12 put their own offsets into "Oben" and "Links", the free
// preset keeps the given ones and enables "anpassen"; every preset except 1 ("Brandenburg")
// and the free one switches the positioning window to the block layout, those two keep
// `layout`. Throws FormatError for an index outside 0 to 13.
PresetChoice presetRule(int preset, int top, int left, int layout);

} // namespace primitiva
