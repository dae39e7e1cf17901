#pragma once

#include "common/settingdefs.h"

#include <span>

namespace primitiva {

// The tip generator's parameters, one field per control of the "Berechnung" tab (sub-pages
// "Statistisch", "Schein Optimierung", "Mathematisch", "Allgemein") plus the tip count of
// the "Lottotipp" tab. Check boxes are booleans, spinners integers (the up-down position).
// The settings store keeps a spinner under its own name ("UpDown7") and a check box under
// "Chekcbox" and its number. Member initializers are the first-start defaults.
struct GeneratorParams {
    int tipCount = 8;           // UpDown8 (Edit80), 1..12
    int runsThousands = 50;     // UpDown7 (Edit55), 1..30000: the run budget in thousands of tries
    bool showList = false;      // CheckBox20: show the pool in the number-selection dialog
    bool preferredOnly = false; // CheckBox15: no uniform part in the pool

    bool preferFrequent = false;    // CheckBox2
    int frequentPercent = 30;       // UpDown12 (Edit85), 5..75
    bool preferOverdue = true;      // CheckBox10
    int overduePercent = 30;        // UpDown13 (Edit86), 5..75
    bool preferRare = true;         // CheckBox14
    int rarePercent = 20;           // UpDown14 (Edit87), 5..75
    bool preferPairs = false;       // CheckBox1
    bool preferRarePairs = false;   // CheckBox11
    bool preferTriples = false;     // CheckBox6
    bool preferRareTriples = false; // CheckBox12
    bool preferQuads = false;       // CheckBox7
    bool preferRareQuads = false;   // CheckBox13
    bool preferNeighbours = false;  // CheckBox19
    bool avoidLow12 = false;        // CheckBox29
    bool reduceLow31 = false;       // CheckBox30

    int sumMin = 50;          // UpDown1 (Edit37), 21..279
    int sumMax = 250;         // UpDown2 (Edit38), 21..279
    bool minPrimesOn = false; // CheckBox22
    int minPrimes = 2;        // UpDown10 (Edit83), 0..6
    bool minEvenOn = false;   // CheckBox25
    int minEven = 2;          // UpDown15 (Edit89), 0..6
    bool minOddOn = false;    // CheckBox26
    int minOdd = 2;           // UpDown16 (Edit90), 0..6
    bool forcePair = false;   // CheckBox8
    bool noTriples = true;    // CheckBox18

    bool limitLastDraw = true;       // CheckBox4
    int maxFromLastDraw = 0;         // UpDown4 (Edit40), 0..5
    bool limitSecondLastDraw = true; // CheckBox5
    int maxFromSecondLastDraw = 1;   // UpDown5 (Edit41), 0..5
    bool limitThirdLastDraw = true;  // CheckBox23
    int maxFromThirdLastDraw = 2;    // UpDown11 (Edit84), 0..5
    bool neverWonOn = true;          // CheckBox9
    int neverWonHits = 5;            // UpDown6 (Edit42), 4..6
    bool recentTest1On = true;       // CheckBox28
    int recentTest1Hits = 3;         // UpDown17 (Edit91), 2..6
    int recentTest1Draws = 10;       // UpDown18 (Edit92), 4..500
    bool recentTest2On = true;       // CheckBox34
    int recentTest2Hits = 4;         // UpDown20 (Edit94), 2..6
    int recentTest2Draws = 100;      // UpDown21 (Edit95), 4..500
    bool countComplementario = true; // CheckBox35

    bool limitMaxOverlap = true; // CheckBox3
    int maxOverlap = 2;          // UpDown3 (Edit39), 0..5
    bool limitMinOverlap = true; // CheckBox24
    int minOverlap = 0;          // UpDown9 (Edit88), 0..5
    bool limitNumberUse = true;  // CheckBox33
    int maxNumberUse = 5;        // UpDown19 (Edit93), 0..12

    friend bool operator==(const GeneratorParams&, const GeneratorParams&) = default;
};

// A check box of the record: its control name ("CheckBox20"), its settings value name
// ("Chekcbox20") and the field it fills.
struct GeneratorSwitch {
    const char* control;
    const char* setting;
    bool GeneratorParams::*field;
};

// A spinner of the record: its up-down control (also its settings value name), the edit
// field that shows it, its range and the field it fills.
struct GeneratorSpinner {
    const char* control;
    const char* edit;
    int min;
    int max;
    int GeneratorParams::*field;
};

// Every check box and every spinner of the record, in the order of the parameter table.
// Throw nothing.
std::span<const GeneratorSwitch> generatorSwitches();
std::span<const GeneratorSpinner> generatorSpinners();

// The record with every spinner value brought into its range, as the spinner does.
// Throws nothing.
GeneratorParams clampedToRanges(GeneratorParams params);

// The record as the stored settings give it, spinner values brought into their ranges.
// Throws Error when one of its settings is missing from the map or of another kind.
GeneratorParams generatorParamsFromSettings(const SettingMap& settings);

// Writes every field of the record into the settings under its value name. Throws nothing.
void storeGeneratorParams(const GeneratorParams& params, SettingMap& settings);

} // namespace primitiva
