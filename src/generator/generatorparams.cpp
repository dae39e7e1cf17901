/*
 * Ties the generator's parameter record to the check boxes and spinners of its tab and to the
 * stored settings. Two constant tables pair each control with its settings number and a member
 * pointer into GeneratorParams. generatorSwitches and generatorSpinners turn those tables, once,
 * into lists that carry the stored value names. Loading, storing and clamping all walk those
 * lists, so a field missing from the tables is never read, written or clamped.
 */
#include "generator/generatorparams.h"

#include <algorithm>
#include <vector>

namespace primitiva {

namespace {

using P = GeneratorParams;

// The check boxes by their control names and the numbers of their stored values.
struct SwitchRow {
    const char* control;
    // The number handed to setting::checkBox, which gives the stored value name.
    int setting;
    bool GeneratorParams::*field;
};

constexpr SwitchRow kSwitchRows[] = {
    {"CheckBox20", 20, &P::showList},          {"CheckBox15", 15, &P::preferredOnly},
    {"CheckBox2", 2, &P::preferFrequent},      {"CheckBox10", 10, &P::preferOverdue},
    {"CheckBox14", 14, &P::preferRare},        {"CheckBox1", 1, &P::preferPairs},
    {"CheckBox11", 11, &P::preferRarePairs},   {"CheckBox6", 6, &P::preferTriples},
    {"CheckBox12", 12, &P::preferRareTriples}, {"CheckBox7", 7, &P::preferQuads},
    {"CheckBox13", 13, &P::preferRareQuads},   {"CheckBox19", 19, &P::preferNeighbours},
    {"CheckBox29", 29, &P::avoidLow12},        {"CheckBox30", 30, &P::reduceLow31},
    {"CheckBox22", 22, &P::minPrimesOn},       {"CheckBox25", 25, &P::minEvenOn},
    {"CheckBox26", 26, &P::minOddOn},          {"CheckBox8", 8, &P::forcePair},
    {"CheckBox18", 18, &P::noTriples},         {"CheckBox4", 4, &P::limitLastDraw},
    {"CheckBox5", 5, &P::limitSecondLastDraw}, {"CheckBox23", 23, &P::limitThirdLastDraw},
    {"CheckBox9", 9, &P::neverWonOn},          {"CheckBox28", 28, &P::recentTest1On},
    {"CheckBox34", 34, &P::recentTest2On},     {"CheckBox35", 35, &P::countComplementario},
    {"CheckBox3", 3, &P::limitMaxOverlap},     {"CheckBox24", 24, &P::limitMinOverlap},
    {"CheckBox33", 33, &P::limitNumberUse},
};

// The spinners by the numbers of their up-down controls (and stored values).
struct SpinnerRow {
    // The up-down number handed to setting::spinner for the stored name; the table is not sorted
    // by it.
    int control;
    const char* edit;
    // Both bounds are inclusive and used by clampedToRanges.
    int min;
    int max;
    int GeneratorParams::*field;
};

// Each spinner is clamped on its own, so no pair such as sumMin and sumMax is checked against the
// other.
constexpr SpinnerRow kSpinnerRows[] = {
    {8, "Edit80", 1, 12, &P::tipCount},
    {7, "Edit55", 1, 30000, &P::runsThousands},
    {12, "Edit85", 5, 75, &P::frequentPercent},
    {13, "Edit86", 5, 75, &P::overduePercent},
    {14, "Edit87", 5, 75, &P::rarePercent},
    {1, "Edit37", 21, 279, &P::sumMin},
    {2, "Edit38", 21, 279, &P::sumMax},
    {10, "Edit83", 0, 6, &P::minPrimes},
    {15, "Edit89", 0, 6, &P::minEven},
    {16, "Edit90", 0, 6, &P::minOdd},
    {4, "Edit40", 0, 5, &P::maxFromLastDraw},
    {5, "Edit41", 0, 5, &P::maxFromSecondLastDraw},
    {11, "Edit84", 0, 5, &P::maxFromThirdLastDraw},
    {6, "Edit42", 4, 6, &P::neverWonHits},
    {17, "Edit91", 2, 6, &P::recentTest1Hits},
    {18, "Edit92", 4, 500, &P::recentTest1Draws},
    {20, "Edit94", 2, 6, &P::recentTest2Hits},
    {21, "Edit95", 4, 500, &P::recentTest2Draws},
    {3, "Edit39", 0, 5, &P::maxOverlap},
    {9, "Edit88", 0, 5, &P::minOverlap},
    {19, "Edit93", 0, 12, &P::maxNumberUse},
};

} // namespace

std::span<const GeneratorSwitch> generatorSwitches()
{
    // The stored names come from the settings table (whose strings live as long as the program).
    static const std::vector<GeneratorSwitch> switches = [] {
        std::vector<GeneratorSwitch> list;
        for (const SwitchRow& row : kSwitchRows)
            list.push_back({row.control, setting::checkBox(row.setting).name.data(), row.field});
        return list;
    }();
    return switches;
}

std::span<const GeneratorSpinner> generatorSpinners()
{
    static const std::vector<GeneratorSpinner> spinners = [] {
        std::vector<GeneratorSpinner> list;
        for (const SpinnerRow& row : kSpinnerRows)
            list.push_back(
                {setting::spinner(row.control).name.data(), row.edit, row.min, row.max, row.field});
        return list;
    }();
    return spinners;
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
    // Every switch and spinner is looked up, so a missing or mistyped setting throws before any
    // clamping.
    for (const auto& box : generatorSwitches())
        params.*box.field = settingBool(settings, box.setting);
    for (const auto& spinner : generatorSpinners())
        params.*spinner.field = settingInt(settings, spinner.control);
    // Out-of-range stored values are brought into range here; for example, a stored tipCount of 20
    // comes back as 12.
    return clampedToRanges(params);
}

void storeGeneratorParams(const GeneratorParams& params, SettingMap& settings)
{
    // Values are written as given, unclamped, so a later load clamps anything out of range.
    for (const auto& box : generatorSwitches())
        settings[box.setting] = params.*box.field;
    for (const auto& spinner : generatorSpinners())
        settings[spinner.control] = params.*spinner.field;
}

} // namespace primitiva
