#pragma once

#include "common/settingdefs.h"
#include "printing/costline.h"
#include "printing/slippositioning.h"
#include "printing/slippreset.h"
#include "tips/tipsheet.h"

#include <string>
#include <vector>

namespace primitiva {

// The slip report of the print job: which crosses print where, on which paper, over which
// picture. The window's report and the command-line tool's `slip` both come from
// layoutSlip(), so they cannot disagree.

// Range of the offset spinners "Oben" (`UpDown1`) and "Links" (`UpDown2`).
inline constexpr int kMinOffset = 0;
inline constexpr int kMaxOffset = 200;

// The print settings dialog as "Drucken" ends it.
struct SlipRequest {
    int preset = 0;                                            // `RadioGroup1`; kept as `neuerSchein`
    int top = 39;                                              // "Oben"; kept as `TippTop`
    int left = 47;                                             // "Links"; kept as `TippLeft`
    SlipPositioning positioning = SlipPositioning::defaults(); // `SlipPositioningDialog`
    DrawDays days;
    ExtraGames games;
    int paper = 0;            // item index of `ComboBox1`; none is -1
    bool showPicture = false; // "Schein zum Test mit anzeigen"
    double oneDayFee = kDefaultOneDayFee;
    double bothDaysFee = kDefaultBothDaysFee;
};

// The draw days ticked when the dialog opens: only "Samstag" when the Saturday-only switch
// (`CheckBox32`) is on; otherwise by today's weekday, "Mittwoch" from Sunday to Thursday and
// "Samstag" on Friday and Saturday. Throws FormatError when today is no calendar day.
DrawDays printJobDrawDays(bool saturdayOnly, double today);

// An extra-game box as the dialog opens on a stored switch ("Spiel77Ja", "Super6Ja",
// "GlueckJa"): 0 unchecked, 2 grayed (a state only a user gives the box), any other value
// checked. Never throws.
ExtraGame extraGameFromSetting(int value);
// What the job stores for a box: 1 when checked, 0 otherwise. Never throws.
int extraGameSetting(ExtraGame game);

// The same from the settings: the Saturday-only switch (setting::kSlipSaturdayOnly) and today.
DrawDays printJobDrawDays(const SettingMap& settings, double today);

// The print settings as they are stored, read in one place for the print job and the
// command-line tool's `slip` (the names in setting:: of common/settingdefs.h): the preset as
// stored (the preset rule has not run), the offsets brought into 0 to 200 (as the spinners
// do), the positioning fields, the extra games, the paper, the one-day and two-day fees with
// their fallbacks, the given days, the picture off. Throws Error when a setting is missing or
// not of its kind.
SlipRequest storedSlipRequest(const SettingMap& settings, const DrawDays& days);

// The dialog as the print job opens it from the settings: storedSlipRequest() with the preset
// rule run once on the stored preset; the stored offsets then win, so only the rule's layout
// remains. Throws FormatError for a preset outside 0 to 13, Error when a setting is missing
// or not of its kind.
SlipRequest slipRequestFromSettings(const SettingMap& settings, const DrawDays& days);

// Page size and orientation chosen by the paper box.
struct PaperSetup {
    bool changes = false; // false: no item chosen, the page stays as it was
    bool landscape = false;
    int widthMm = 0;  // the page's width and length as the report defines them; a landscape
    int lengthMm = 0; // page turns them
    friend bool operator==(const PaperSetup&, const PaperSetup&) = default;
};

// 0 "A4" portrait 210 x 297 mm, 1 "A4 Quer" landscape 210 x 297, 2 "A5 Quer" landscape
// 148 x 210, 3 "18x10,6" landscape 106 x 180; any other index is no item. Never throws.
PaperSetup paperSetup(int index);

// One cross of the report: the label's name and the top-left corner of its "x".
struct SlipCross {
    std::string name;
    int left = 0;
    int top = 0;
    friend bool operator==(const SlipCross&, const SlipCross&) = default;
};

// The place of the cross for number N (1 to 49) of tip row k (1 to 12) on slip field R
// (0 to 11), offsets included. Block layout: field R in block column R div 2 and block
// row R mod 2, number N in column (N - 1) mod 7 and line (N - 1) div 7, K added on even
// rows, columns 4 to 6 moved 1 to 3 units left. Line layout: line R, column N - 1.
// Throws FormatError for a layout other than 0 or 1 or a number outside 1 to 49.
SlipPlace numberCrossPlace(int N, int k, int R, int layout, const SlipGeometry& geometry, int top, int left);

// The number crosses of the sheet, row 1 first, fields in order, named after their tip
// field ("QRLabel7" for `Edit7`). Row 1 goes to field 0; every later row whose first field
// is filled moves on to the next field first, so a row with an empty first field shares the
// previous row's field. Empty fields print nothing. Throws FormatError naming the field
// when a filled field does not hold a number from 1 to 49 (blanks around it are ignored),
// and for a layout other than 0 or 1.
std::vector<SlipCross> numberCrosses(const TipSheet& sheet, int layout, const SlipGeometry& geometry, int top,
                                     int left);

// The option crosses that print, in the order `Samstag`, `Mittwoch`, `Spiel77Ja`,
// `Spiel77Nein`, `Super6`, `Super6nein`, `Glueck`, `GlueckNein`. Each day cross prints when
// its day is ticked, at the both-days place when both are ticked and the geometry has one;
// each game prints its yes cross when checked and its no cross when unchecked, neither when
// grayed or when the geometry has no place for it. Never throws.
std::vector<SlipCross> optionCrosses(const SlipGeometry& geometry, const DrawDays& days,
                                     const ExtraGames& games, int top, int left);

// The slip picture's file name: "schein.jpg" for preset 0, "schein1.jpg" to "schein12.jpg"
// for presets 1 to 12; for the free preset the name in `Edit14` when a file of that name is
// in `home`, else "schein.jpg". A name with a path separator or naming a folder counts as no
// file. Throws FormatError for a preset outside 0 to 13.
std::string slipPictureName(int preset, const SlipPositioning& fields, const std::string& home);

// The path of the file `name` in `home`, names compared without regard to case (an exact
// match first); empty when there is none, `home` is empty or the name is no plain file name.
// Never throws.
std::string findSlipPicture(const std::string& home, const std::string& name);
// The same over several folders, in order (the data folder first, then the folders of the
// pictures shipped with the program); the first match wins.
std::string findSlipPicture(const std::vector<std::string>& folders, const std::string& name);

// Everything the report page and the dialog take from one print job.
struct SlipLayout {
    std::vector<SlipCross> crosses; // number crosses, then option crosses
    PaperSetup paper;
    std::string picturePath; // the slip picture to show; empty when off or not found
    int rows = 0;            // rows to be played
    std::string costLine;    // `Label4`
    int layout = kBlockLayout;
    SlipPositioning positioning; // `SlipPositioningDialog` after the job (a built-in preset written back)
};

// The print job's layout for the dialog's state and the sheet. `home` is the folder the
// slip picture is looked for in. Offsets outside 0 to 200 are brought into that range.
// Throws FormatError for a preset outside 0 to 13, a layout other than 0 or 1, a field of
// the positioning window that the free preset reads and that holds no usable integer, or a
// tip field that holds no number from 1 to 49; nothing is laid out then.
SlipLayout layoutSlip(const SlipRequest& request, const TipSheet& sheet, const std::string& home);
// The same with the slip picture looked up in several folders (see findSlipPicture).
SlipLayout layoutSlip(const SlipRequest& request, const TipSheet& sheet,
                      const std::vector<std::string>& folders);

// The lines of the command-line tool's `slip`: "NAME LEFT TOP" per cross. Never throws.
std::vector<std::string> slipLines(const SlipLayout& layout);

} // namespace primitiva
