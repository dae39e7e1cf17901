/*
 * Tests the mapping between the stored settings map and the generator parameter record. The
 * binding tables link each record field to a checkbox or spinner setting, and the tests check that
 * these tables agree with the setting definitions. They also check that storing and then loading a
 * record gives back every field, that out-of-range numbers are clamped and that a missing or
 * wrongly typed setting throws.
 */
#include "common/error.h"
#include "generator/generatorparams.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace primitiva;

TEST(GeneratorParams, FirstStartSettingsGiveTheRecordDefaults)
{
    // Loading the default settings must give a record equal to a value-initialised
    // GeneratorParams, so the two default sources cannot drift apart.
    EXPECT_EQ(generatorParamsFromSettings(defaultSettings()), GeneratorParams{});
}

TEST(GeneratorParams, BindingsNameExistingSettingsWithTheirRanges)
{
    // Collects every bound setting name, so a setting bound by two entries fails the insert check
    // below.
    std::set<std::string> names;
    for (const auto& box : generatorSwitches()) {
        const SettingDef* def = findSetting(box.setting);
        ASSERT_NE(def, nullptr) << box.setting;
        EXPECT_EQ(def->kind, SettingKind::Bool) << box.setting;
        // The control name and the setting name must agree after their first eight characters.
        EXPECT_EQ(std::string(box.control).substr(8), std::string(box.setting).substr(8)) << box.control;
        EXPECT_TRUE(names.insert(box.setting).second) << box.setting << " bound twice";
    }
    for (const auto& spinner : generatorSpinners()) {
        // A spinner's control name is also its setting name, and its min/max must match the
        // setting definition exactly.
        const SettingDef* def = findSetting(spinner.control);
        ASSERT_NE(def, nullptr) << spinner.control;
        EXPECT_EQ(def->kind, SettingKind::Int) << spinner.control;
        EXPECT_EQ(def->min, spinner.min) << spinner.control;
        EXPECT_EQ(def->max, spinner.max) << spinner.control;
        EXPECT_TRUE(names.insert(spinner.control).second) << spinner.control << " bound twice";
    }
    // Check boxes 16, 17 (weekday switches), 21 (none), 27 (hidden), 31 and 32 are not
    // generator parameters; UpDown1..21 all are.
    EXPECT_EQ(generatorSwitches().size(), 29u);
    EXPECT_EQ(generatorSpinners().size(), 21u);
}

TEST(GeneratorParams, EveryFieldSurvivesAStoreAndLoad)
{
    // Each field away from its default: a field missing from the bindings keeps its default
    // after the round trip and shows up here.
    GeneratorParams p;
    // Flips every bound bool through its member pointer.
    for (const auto& box : generatorSwitches())
        p.*box.field = !(p.*box.field);
    for (const auto& spinner : generatorSpinners()) {
        const int value = p.*spinner.field;
        // Steps each spinner one unit away from its default without leaving the range: a default
        // below max goes up by one, and a default at max goes down by one.
        p.*spinner.field = value < spinner.max ? value + 1 : value - 1;
    }
    ASSERT_NE(p, GeneratorParams{});
    SettingMap settings = defaultSettings();
    storeGeneratorParams(p, settings);
    EXPECT_EQ(generatorParamsFromSettings(settings), p);
}

TEST(GeneratorParams, ValuesOutsideTheirRangesAreBroughtIntoThem)
{
    SettingMap settings = defaultSettings();
    settings["UpDown7"] = 0;
    settings["UpDown18"] = 9999;
    settings["UpDown6"] = -3;
    const GeneratorParams p = generatorParamsFromSettings(settings);
    // 0 is raised to the minimum 1, 9999 is lowered to the maximum 500, and -3 is raised to 4.
    EXPECT_EQ(p.runsThousands, 1);
    EXPECT_EQ(p.recentTest1Draws, 500);
    EXPECT_EQ(p.neverWonHits, 4);
}

TEST(GeneratorParams, AMissingOrMistypedSettingIsAnError)
{
    SettingMap missing = defaultSettings();
    // The key is removed under this exact name, and a missing key must throw.
    missing.erase("Chekcbox35");
    EXPECT_THROW(generatorParamsFromSettings(missing), Error);
    SettingMap mistyped = defaultSettings();
    // A string value where an Int is expected must throw rather than be parsed.
    mistyped["UpDown3"] = std::string("2");
    EXPECT_THROW(generatorParamsFromSettings(mistyped), Error);
}
