#pragma once

#include "common/settingdefs.h"
#include "printing/slippreset.h"

#include <array>
#include <string>

namespace primitiva {

// The positioning window `SlipPositioningDialog` ("Positionierung des Scheindruckes"): the layout and the
// texts of its 23 edit fields, kept under setting::kSlipLayout and setting::positioningField(1 to 23).
//
//   Edit1 H, Edit2 W, Edit3 L, Edit4 K; option crosses as Oben/Links pairs:
//   Spiel 77 Ja 5/6, Spiel 77 Nein 7/8, Super 6 Ja 9/10, Super 6 Nein 12/11,
//   Glücksspirale Ja 16/18, Glücksspirale Nein 22/20, Mittwoch 13/15, Samstag 17/19,
//   Sa/Mi 21/23; Edit14 the slip picture's file name.
struct SlipPositioning {
    static constexpr int kFields = 23;

    int layout = kBlockLayout;              // `RadioGroup1`
    std::array<std::string, kFields> edits; // element n - 1 is the text of `Editn`

    // The text of `Editn`, n from 1 to 23. Throws std::out_of_range for another n.
    const std::string& edit(int n) const { return edits.at(static_cast<std::size_t>(n - 1)); }
    std::string& edit(int n) { return edits.at(static_cast<std::size_t>(n - 1)); }

    // The window's own defaults (block layout, H and W 14, L 3, K 0, ...).
    static SlipPositioning defaults();

    // The fields as the settings hold them. Throws Error when one of the values is missing
    // or not of its kind.
    static SlipPositioning fromSettings(const SettingMap& settings);
    // Puts the fields into the settings under their value names.
    void toSettings(SettingMap& settings) const;

    friend bool operator==(const SlipPositioning&, const SlipPositioning&) = default;
};

// The picture name field `Edit14`.
inline constexpr int kPictureField = 14;

// Largest magnitude a field of the positioning window may hold: far beyond any page, small
// enough that no computed place overflows.
inline constexpr int kMaxPositioningValue = 100000;

// The free geometry (preset 13) read from the fields: W, H, L, K and the option places,
// relative to the offsets. The "Sa/Mi" pair is read only when both days are ticked and its
// "Links" field is not empty; otherwise the geometry has no both-days place. Blanks around
// a number are ignored. Throws FormatError naming the field when a field it reads does not
// hold an integer or holds one beyond ±kMaxPositioningValue.
SlipGeometry freeGeometry(const SlipPositioning& fields, bool bothDaysTicked);

// The write-back of a built-in preset (0 to 12) after it was used for a print: W, H, L, K and
// the option places as decimal texts. With both days ticked the Saturday cross's place goes
// into the "Sa/Mi" pair and the separate day pairs stay; otherwise the "Samstag" and
// "Mittwoch" pairs are written and the "Sa/Mi" pair stays. A preset without Glücksspirale
// leaves the Glücksspirale fields as they are; the layout and the picture name are not
// touched. Throws FormatError for a preset outside 0 to 12.
void writeBackPreset(SlipPositioning& fields, int preset, bool bothDaysTicked);

} // namespace primitiva
