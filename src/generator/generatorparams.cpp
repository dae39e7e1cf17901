#include "generator/generatorparams.h"

#include <algorithm>

namespace primitiva {

namespace {

using P = GeneratorParams;

constexpr GeneratorSwitch kSwitches[] = {
    {"CheckBox20", "Chekcbox20", &P::showList},
    {"CheckBox15", "Chekcbox15", &P::preferredOnly},
    {"CheckBox2", "Chekcbox2", &P::preferFrequent},
    {"CheckBox10", "Chekcbox10", &P::preferOverdue},
    {"CheckBox14", "Chekcbox14", &P::preferRare},
    {"CheckBox1", "Chekcbox1", &P::preferPairs},
    {"CheckBox11", "Chekcbox11", &P::preferRarePairs},
    {"CheckBox6", "Chekcbox6", &P::preferTriples},
    {"CheckBox12", "Chekcbox12", &P::preferRareTriples},
    {"CheckBox7", "Chekcbox7", &P::preferQuads},
    {"CheckBox13", "Chekcbox13", &P::preferRareQuads},
    {"CheckBox19", "Chekcbox19", &P::preferNeighbours},
    {"CheckBox29", "Chekcbox29", &P::avoidLow12},
    {"CheckBox30", "Chekcbox30", &P::reduceLow31},
    {"CheckBox22", "Chekcbox22", &P::minPrimesOn},
    {"CheckBox25", "Chekcbox25", &P::minEvenOn},
    {"CheckBox26", "Chekcbox26", &P::minOddOn},
    {"CheckBox8", "Chekcbox8", &P::forcePair},
    {"CheckBox18", "Chekcbox18", &P::noTriples},
    {"CheckBox4", "Chekcbox4", &P::limitLastDraw},
    {"CheckBox5", "Chekcbox5", &P::limitSecondLastDraw},
    {"CheckBox23", "Chekcbox23", &P::limitThirdLastDraw},
    {"CheckBox9", "Chekcbox9", &P::neverWonOn},
    {"CheckBox28", "Chekcbox28", &P::recentTest1On},
    {"CheckBox34", "Chekcbox34", &P::recentTest2On},
    {"CheckBox35", "Chekcbox35", &P::countComplementario},
    {"CheckBox3", "Chekcbox3", &P::limitMaxOverlap},
    {"CheckBox24", "Chekcbox24", &P::limitMinOverlap},
    {"CheckBox33", "Chekcbox33", &P::limitNumberUse},
};

constexpr GeneratorSpinner kSpinners[] = {
    {"UpDown8", "Edit80", 1, 12, &P::tipCount},
    {"UpDown7", "Edit55", 1, 30000, &P::runsThousands},
    {"UpDown12", "Edit85", 5, 75, &P::frequentPercent},
    {"UpDown13", "Edit86", 5, 75, &P::overduePercent},
    {"UpDown14", "Edit87", 5, 75, &P::rarePercent},
    {"UpDown1", "Edit37", 21, 279, &P::sumMin},
    {"UpDown2", "Edit38", 21, 279, &P::sumMax},
    {"UpDown10", "Edit83", 0, 6, &P::minPrimes},
    {"UpDown15", "Edit89", 0, 6, &P::minEven},
    {"UpDown16", "Edit90", 0, 6, &P::minOdd},
    {"UpDown4", "Edit40", 0, 5, &P::maxFromLastDraw},
    {"UpDown5", "Edit41", 0, 5, &P::maxFromSecondLastDraw},
    {"UpDown11", "Edit84", 0, 5, &P::maxFromThirdLastDraw},
    {"UpDown6", "Edit42", 4, 6, &P::neverWonHits},
    {"UpDown17", "Edit91", 2, 6, &P::recentTest1Hits},
    {"UpDown18", "Edit92", 4, 500, &P::recentTest1Draws},
    {"UpDown20", "Edit94", 2, 6, &P::recentTest2Hits},
    {"UpDown21", "Edit95", 4, 500, &P::recentTest2Draws},
    {"UpDown3", "Edit39", 0, 5, &P::maxOverlap},
    {"UpDown9", "Edit88", 0, 5, &P::minOverlap},
    {"UpDown19", "Edit93", 0, 12, &P::maxNumberUse},
};

} // namespace

std::span<const GeneratorSwitch> generatorSwitches()
{
    return kSwitches;
}

std::span<const GeneratorSpinner> generatorSpinners()
{
    return kSpinners;
}

GeneratorParams clampedToRanges(GeneratorParams params)
{
    for (const auto& spinner : generatorSpinners())
        params.*spinner.field = std::clamp(params.*spinner.field, spinner.min, spinner.max);
    return params;
}

GeneratorParams generatorParamsFromSettings(const SettingMap& settings)
{
    GeneratorParams params;
    for (const auto& box : generatorSwitches())
        params.*box.field = settingBool(settings, box.setting);
    for (const auto& spinner : generatorSpinners())
        params.*spinner.field = settingInt(settings, spinner.control);
    return clampedToRanges(params);
}

void storeGeneratorParams(const GeneratorParams& params, SettingMap& settings)
{
    for (const auto& box : generatorSwitches())
        settings[box.setting] = params.*box.field;
    for (const auto& spinner : generatorSpinners())
        settings[spinner.control] = params.*spinner.field;
}

} // namespace primitiva
