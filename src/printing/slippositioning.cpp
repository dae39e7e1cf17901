/*
 * Moves the positioning window's layout and 23 field texts between the settings map and
 * SlipPositioning, parses the free geometry out of those texts, and writes a built-in preset's
 * geometry back into them. The PlaceFields constants tie each option cross to its Oben/Links field
 * numbers and serve both readPlace and writePlace, so changing one pair changes reading and
 * writing alike. Every numeric read goes through readField.
 */
#include "printing/slippositioning.h"

#include "common/error.h"
#include "common/messages.h"
#include "common/messagetext.h"
#include "common/text.h"

#include <cstdlib>

namespace primitiva {

namespace {

// An option cross's pair of fields and the caption the window shows beside it.
struct PlaceFields {
    int oben;
    int links;
    const char* caption;
};

constexpr PlaceFields kSpiel77Yes{5, 6, "Spiel 77 Ja"};
constexpr PlaceFields kSpiel77No{7, 8, "Spiel 77 Nein"};
constexpr PlaceFields kSuper6Yes{9, 10, "Super 6 Ja"};
// Super 6 Nein keeps its Oben field after its Links field, 12 before 11, unlike the other pairs.
constexpr PlaceFields kSuper6No{12, 11, "Super 6 Nein"};
constexpr PlaceFields kGluecksspiraleYes{16, 18, "Glücksspirale Ja"};
constexpr PlaceFields kGluecksspiraleNo{22, 20, "Glücksspirale Nein"};
constexpr PlaceFields kWednesday{13, 15, "Mittwoch"};
constexpr PlaceFields kSaturday{17, 19, "Samstag"};
constexpr PlaceFields kBothDays{21, 23, "Sa/Mi"};

std::string fieldName(int n)
{
    return setting::positioningField(n);
}

// Trims, parses and rejects non-integers or magnitudes above kMaxPositioningValue with a
// FormatError naming the caption, the field and the raw text, so -100000 to 100000 pass.
int readField(const SlipPositioning& fields, int n, const std::string& caption)
{
    const std::string& text = fields.edit(n);
    const auto value = parseInt(trim(text));
    if (!value)
        throw FormatError(messageText(Msg::SlipValueNotInteger, {caption, fieldName(n), text}));
    if (std::abs(*value) > kMaxPositioningValue)
        throw FormatError(messageText(Msg::SlipValueTooLarge,
                                      {caption, fieldName(n), text, std::to_string(kMaxPositioningValue)}));
    return *value;
}

SlipPlace readPlace(const SlipPositioning& fields, const PlaceFields& pair)
{
    SlipPlace place;
    // Top is read before left, so when both fields are bad the error names the "Oben" field.
    place.top = readField(fields, pair.oben, std::string(pair.caption) + ": Oben");
    place.left = readField(fields, pair.links, std::string(pair.caption) + ": Links");
    return place;
}

void writePlace(SlipPositioning& fields, const PlaceFields& pair, const SlipPlace& place)
{
    fields.edit(pair.oben) = std::to_string(place.top);
    fields.edit(pair.links) = std::to_string(place.left);
}

} // namespace

SlipPositioning SlipPositioning::defaults()
{
    // The same values as the default settings map, so defaults and stored settings share one
    // source.
    return fromSettings(defaultSettings());
}

SlipPositioning SlipPositioning::fromSettings(const SettingMap& settings)
{
    SlipPositioning fields;
    fields.layout = settingInt(settings, setting::kSlipLayout);
    for (int n = 1; n <= kFields; ++n)
        fields.edit(n) = settingString(settings, fieldName(n));
    return fields;
}

void SlipPositioning::toSettings(SettingMap& settings) const
{
    // Overwrites the layout and all 23 field keys, empty texts included.
    settings[setting::kSlipLayout] = layout;
    for (int n = 1; n <= kFields; ++n)
        settings[fieldName(n)] = edit(n);
}

SlipGeometry freeGeometry(const SlipPositioning& fields, bool bothDaysTicked)
{
    SlipGeometry g;
    // Fields are read in order H, W, L, K, then the places; the first bad field stops the read and
    // its error is the one reported.
    g.H = readField(fields, 1, "Feldhöhe");
    g.W = readField(fields, 2, "Feldweite");
    g.L = readField(fields, 3, "Links-Korrektur");
    g.K = readField(fields, 4, "Korrektur 2.Reihe");

    OptionPlaces& o = g.options;
    // The shared day place counts only while its "Links" field is filled in; an empty pair
    // is how the user says that the slip has separate day boxes only.
    if (bothDaysTicked && !trim(fields.edit(kBothDays.links)).empty())
        o.bothDays = readPlace(fields, kBothDays);
    // These eight places are always read, so the free geometry never leaves the Glücksspirale
    // places empty.
    o.saturday = readPlace(fields, kSaturday);
    o.wednesday = readPlace(fields, kWednesday);
    o.spiel77Yes = readPlace(fields, kSpiel77Yes);
    o.spiel77No = readPlace(fields, kSpiel77No);
    o.super6Yes = readPlace(fields, kSuper6Yes);
    o.super6No = readPlace(fields, kSuper6No);
    o.gluecksspiraleYes = readPlace(fields, kGluecksspiraleYes);
    o.gluecksspiraleNo = readPlace(fields, kGluecksspiraleNo);
    return g;
}

void writeBackPreset(SlipPositioning& fields, int preset, bool bothDaysTicked)
{
    // Throws for preset 13 before any field is written, so a failure leaves the fields unchanged.
    const SlipGeometry& g = builtInPreset(preset).geometry;
    fields.edit(2) = std::to_string(g.W);
    fields.edit(1) = std::to_string(g.H);
    fields.edit(3) = std::to_string(g.L);
    fields.edit(4) = std::to_string(g.K);

    const OptionPlaces& o = g.options;
    writePlace(fields, kSpiel77Yes, o.spiel77Yes);
    writePlace(fields, kSpiel77No, o.spiel77No);
    writePlace(fields, kSuper6Yes, o.super6Yes);
    writePlace(fields, kSuper6No, o.super6No);
    if (o.gluecksspiraleYes)
        writePlace(fields, kGluecksspiraleYes, *o.gluecksspiraleYes);
    if (o.gluecksspiraleNo)
        writePlace(fields, kGluecksspiraleNo, *o.gluecksspiraleNo);

    // The Saturday cross stands where the job put it: on the shared place when the slip has
    // one, else on its own place.
    if (bothDaysTicked) {
        // Example: preset 0 has no shared place, so its Saturday place (left 453, top 229) goes
        // in: Edit21 gets "229" and Edit23 "453".
        writePlace(fields, kBothDays, o.bothDays.value_or(o.saturday));
    } else {
        writePlace(fields, kWednesday, o.wednesday);
        writePlace(fields, kSaturday, o.saturday);
    }
}

} // namespace primitiva
