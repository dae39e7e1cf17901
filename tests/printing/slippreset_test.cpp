/*
 * Checks the slip position presets. There are fourteen captions, and builtInPreset supplies the
 * data for each fixed preset. presetRule turns a preset index plus the current offsets and layout
 * into the resulting choice. SlipPositioning holds the editable position fields as text and writes
 * them to and reads them from the settings map. freeGeometry parses those fields into a
 * SlipGeometry, and writeBackPreset copies a preset's places into the fields. The user-defined
 * preset has no built-in data, so builtInPreset and writeBackPreset throw FormatError for it.
 */
#include "common/error.h"
#include "common/settingdefs.h"
#include "printing/slippositioning.h"
#include "printing/slippreset.h"
#include "slipprinters.h"

#include <gtest/gtest.h>

using namespace primitiva;

TEST(SlipPreset, CaptionsOfTheFourteenItems)
{
    // The captions are compared exactly, including the trailing dots and spaces of the first two.
    const auto& captions = slipPresetCaptions();
    EXPECT_STREQ(captions[0], "Sachsen ... ");
    EXPECT_STREQ(captions[1], "Brandenburg ");
    EXPECT_STREQ(captions[2], "Baden-W\u00fcrttemberg");
    EXPECT_STREQ(captions[12], "Hamburg");
    EXPECT_STREQ(captions[13], "Selbst definierte Positionierung");
    EXPECT_STREQ(builtInPreset(10).picture, "schein10.jpg");
    EXPECT_THROW(builtInPreset(kFreePreset), FormatError);
}

TEST(SlipPreset, PresetRule)
{
    struct Case {
        int preset, top, left, layout;
        PresetChoice expected;
    };
    // Built-in presets replace top and left and mostly force the block layout, but preset 1 passes
    // the layout through. Preset 13 returns the given offsets and layout unchanged, with the last
    // field set to true.
    const Case cases[] = {
        {0, 1, 2, kLineLayout, {50, 52, kBlockLayout, false}},
        {1, 1, 2, kLineLayout, {47, 21, kLineLayout, false}}, // Brandenburg keeps the layout
        {1, 1, 2, kBlockLayout, {47, 21, kBlockLayout, false}},
        {7, 1, 2, kLineLayout, {55, 113, kBlockLayout, false}},
        {12, 1, 2, kBlockLayout, {44, 105, kBlockLayout, false}},
        {13, 1, 2, kLineLayout, {1, 2, kLineLayout, true}}, // offsets and layout stay
    };
    for (const auto& c : cases)
        EXPECT_EQ(presetRule(c.preset, c.top, c.left, c.layout), c.expected) << "preset " << c.preset;
    // Only indexes 0 to 13 are accepted; anything on either side throws.
    EXPECT_THROW(presetRule(14, 0, 0, 0), FormatError);
    EXPECT_THROW(presetRule(-1, 0, 0, 0), FormatError);
}

TEST(SlipPositioning, DefaultsAndSettingsRoundTrip)
{
    const SlipPositioning defaults = SlipPositioning::defaults();
    EXPECT_EQ(defaults.layout, kBlockLayout);
    EXPECT_EQ(defaults.edit(kPictureField), "schein.jpg");

    const SlipGeometry g = freeGeometry(defaults, true);
    // With the default fields, H, W, L and K parse to 14, 14, 3 and 0.
    EXPECT_EQ((std::array{g.H, g.W, g.L, g.K}), (std::array{14, 14, 3, 0}));
    EXPECT_FALSE(g.options.bothDays.has_value()); // "Sa/Mi" is empty by default
    EXPECT_EQ(g.options.spiel77Yes, (SlipPlace{162, 258}));
    EXPECT_EQ(g.options.super6No, (SlipPlace{325, 258}));
    EXPECT_EQ(g.options.gluecksspiraleYes, (SlipPlace{285, 258}));
    EXPECT_EQ(g.options.wednesday, (SlipPlace{545, 216}));

    SlipPositioning changed = defaults;
    changed.layout = kLineLayout;
    // Field 23 is stored under the settings key "Edit23F8", as the next check shows.
    changed.edit(23) = "12";
    SettingMap settings = defaultSettings();
    changed.toSettings(settings);
    EXPECT_EQ(settingString(settings, "Edit23F8"), "12");
    // The round trip must restore every field, the layout included.
    EXPECT_EQ(SlipPositioning::fromSettings(settings), changed);
}

TEST(SlipPositioning, FieldsAreIntegersWithBlanksAllowed)
{
    SlipPositioning fields = SlipPositioning::defaults();
    // Surrounding blanks are ignored and a leading minus is accepted.
    fields.edit(1) = " 20 ";
    fields.edit(3) = "-4";
    // Once fields 21 and 23 are both filled, bothDays is set from them: here edit(23)=9 and
    // edit(21)=7 give SlipPlace{9,7}.
    fields.edit(21) = "7";
    fields.edit(23) = " 9";
    const SlipGeometry g = freeGeometry(fields, true);
    EXPECT_EQ(g.H, 20);
    EXPECT_EQ(g.L, -4);
    EXPECT_EQ(g.options.bothDays, (SlipPlace{9, 7}));

    // An empty field, a decimal comma, hex, trailing letters and a value too large for an int each
    // throw.
    for (const char* bad : {"", "1,5", "0x10", "12a", "99999999999"}) {
        fields.edit(1) = bad;
        EXPECT_THROW(freeGeometry(fields, false), FormatError) << "\"" << bad << "\"";
    }
}

TEST(SlipPositioning, WriteBackOfPresetZeroWithBothDays)
{
    // Preset 0 has no both-days place; the Saturday cross stands on its own place, and that
    // is what goes into "Sa/Mi".
    SlipPositioning fields = SlipPositioning::defaults();
    // Fields 21 and 23 receive the Saturday place, and field 6 is rewritten as well.
    writeBackPreset(fields, 0, true);
    EXPECT_EQ(fields.edit(21), "229");
    EXPECT_EQ(fields.edit(23), "453");
    EXPECT_EQ(fields.edit(6), "165");
    // The user-defined preset has nothing to write back, so it throws.
    EXPECT_THROW(writeBackPreset(fields, kFreePreset, false), FormatError);
}
