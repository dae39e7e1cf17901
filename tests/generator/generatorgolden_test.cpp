// Generator runs held to their recorded results: for each case of seed, parameters, date
// window, weekday switches, locked rows and history, the twelve rows and the run counter
// exactly as the run gave them when the table was recorded. A faster candidate test, pool
// or history lookup has to give the same rows, bit for bit.

#include "common/dates.h"
#include "generator/generatorrun.h"
#include "common/randomsource.h"
#include "generatortestsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace primitiva;
using namespace primitiva::test;

namespace {

// Checks recorded generator runs case by case. Each GoldenCase is turned into a run: its tuning
// function edits default GeneratorParams, its locked rows fill a SheetInput, and its seed starts a
// fresh RandomSource. runGenerator is then called on the chosen history snapshot, and summary()
// flattens the result into one string that must equal the recorded text exactly. The case table is
// a function-local static, built on first use and shared by both tests. The second test replays
// only the Mixed cases with one HistoryMasks object built ahead of time and passed to every run.
enum class History { Real, Mixed, Damaged };

// Maps the enum to its snapshot. Damaged breaks out of the switch and reaches the final return, so
// any value that is not Real or Mixed also gets the damaged history.
const DrawSnapshot& historyOf(History h)
{
    switch (h) {
    case History::Real:
        return realHistory();
    case History::Mixed:
        return mixedHistory();
    case History::Damaged:
        break;
    }
    return damagedHistory();
}

// Lets the date windows below be written as calendar dates; the day number from dayNumber is
// handed on as a double.
double day(int y, int m, int d)
{
    return dayNumber(y, m, d);
}

using Tuning = void (*)(GeneratorParams&);

// One recorded run: every input runGenerator receives, plus the exact text summary() must produce
// for it.
struct GoldenCase {
    const char* name;
    // Chooses the snapshot through historyOf. The second test also uses this field to pick out the
    // Mixed cases.
    History history;
    // Seeds the RandomSource for this case alone, so the recorded rows depend on this value and on
    // no other case.
    std::uint32_t seed;
    // Start and end day of the history window. One case gives an end day earlier than its start,
    // and its recorded run still fills eight rows.
    DateWindow window;
    // The first flag is on in saturdayOnly and the second in thursdayOnly, matching the case names
    // that use them.
    WeekdaySwitches switches;
    // Applied to freshly constructed params before the run; none leaves every default as it is.
    Tuning tune;
    // Locked rows: row number and its six fields as the sheet holds them.
    std::vector<std::pair<int, std::array<std::string, 6>>> locked;
    // The twelve rows ("n1,..,n6", an empty row ",,,,,") separated by blanks, then
    // "tries T".
    const char* expected;
};

// No-op tuning for the cases that run on the default parameters.
void none(GeneratorParams&) {}

// Every try goes through the three history tests and is rejected by the prime count.
void hardRun(GeneratorParams& p)
{
    // In every case that uses this, the run counter ends at exactly runsThousands × 1000, and the
    // rows stay empty apart from any locked row and one Saturdays-only find.
    p.minPrimesOn = true;
    p.minPrimes = 6;
}

// Writes each row as six comma-joined fields, then a space, and ends with "tries N". For example,
// {3,27,29,32,34,36} becomes "3,27,29,32,34,36 ".
std::string summary(const GeneratorRunResult& result)
{
    std::string text;
    for (const GeneratedRow& row : result.rows) {
        // A zero field is written as an empty string, so an unfilled row comes out as ",,,,,". The
        // field order is kept, so locked rows appear unsorted.
        for (int k = 0; k < 6; ++k)
            text += (k ? "," : "") + (row.numbers[k] ? std::to_string(row.numbers[k]) : std::string());
        // The space also follows the last row, which puts a single blank before "tries".
        text += ' ';
    }
    // runCounter is part of the check, so two runs with the same rows but a different number of
    // tries still fail.
    return text + "tries " + std::to_string(result.runCounter);
}

// Windows are {start day, end day} pairs. These two share an end day and differ only in how far
// back the history reaches.
const DateWindow realFromFirst{day(1985, 10, 17), day(2026, 9, 1)};
const DateWindow realDefault{day(2005, 4, 2), day(2026, 9, 1)};
// The Mixed and Damaged windows are separate pairs used with their own histories.
const DateWindow mixedAll{day(2013, 12, 1), day(2017, 6, 1)};
const DateWindow damagedAll{day(2020, 12, 1), day(2021, 12, 1)};
// The flags are given in the order (Saturday, Thursday), as the names of the four constants show.
constexpr WeekdaySwitches both{true, true};
constexpr WeekdaySwitches saturdayOnly{true, false};
constexpr WeekdaySwitches thursdayOnly{false, true};
constexpr WeekdaySwitches neither{false, false};

// Locked fields are strings in the order a sheet holds them. The expected text repeats them in
// that same unsorted order, e.g. "44,3,17,9,28,36".
const std::array<std::string, 6> lockedA = {"44", "3", "17", "9", "28", "36"};
const std::array<std::string, 6> lockedB = {"2", "13", "31", "47", "5", "21"};

// Built once and then only read. Each case starts its own RandomSource, so neither test's results
// depend on the order of the cases.
const std::vector<GoldenCase>& goldenCases()
{
    // With default params the recorded runs fill eight rows and leave the last four empty. Only
    // tipCount values of 10 or 12 fill more rows.
    static const std::vector<GoldenCase> cases = {
        // The real history.
        {"real defaults",
         History::Real,
         1,
         realDefault,
         both,
         none,
         {},
         "3,27,29,32,34,36 10,11,15,17,36,43 5,17,24,27,32,39 6,10,18,31,35,36 "
         "11,18,25,30,34,47 13,24,31,36,43,44 19,24,30,32,40,44 6,24,25,36,47,49 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 40"},
        {"real defaults, another seed",
         History::Real,
         4711,
         realDefault,
         both,
         none,
         {},
         "3,25,27,31,43,46 10,12,25,31,33,35 24,25,30,35,36,47 10,13,29,30,33,42 "
         "5,10,11,24,25,39 10,18,31,39,40,47 3,10,18,27,32,36 15,21,24,27,42,47 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 28"},
        {"real hard run",
         History::Real,
         99,
         realFromFirst,
         both,
         [](GeneratorParams& p) {
             // With the prime minimum blocking every try, the counter reaches the whole budget: 30
             // × 1000 = 30000, and no row is filled.
             hardRun(p);
             p.runsThousands = 30;
         },
         {},
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 30000"},
        {"real hard run, Saturdays only",
         History::Real,
         99,
         realFromFirst,
         saturdayOnly,
         [](GeneratorParams& p) {
             // The same seed and tuning as the case before, but Saturdays only: one row is still
             // found, and the counter again runs to its 10000 limit.
             hardRun(p);
             p.runsThousands = 10;
         },
         {},
         "3,5,13,19,23,41 ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 10000"},
        {"real hard run, Thursdays only",
         History::Real,
         5,
         realFromFirst,
         thursdayOnly,
         [](GeneratorParams& p) {
             // Thursdays only, with another seed: nothing is found, and the counter stops at 10 ×
             // 1000.
             hardRun(p);
             p.runsThousands = 10;
         },
         {},
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 10000"},
        {"real, both weekday switches off",
         History::Real,
         12,
         realDefault,
         neither,
         none,
         {},
         "7,13,31,38,44,46 7,36,40,42,47,48 12,24,36,39,42,49 10,25,29,32,40,47 "
         "6,17,25,32,35,49 13,24,26,29,40,41 17,26,34,41,42,48 5,10,14,35,40,42 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 11"},
        {"real never won 4 without complementario",
         History::Real,
         8,
         realFromFirst,
         both,
         [](GeneratorParams& p) {
             // Compare with the next case, which has the same seed and budget: without the
             // complementario, eight rows are found after 905 tries.
             p.neverWonHits = 4;
             p.countComplementario = false;
             p.runsThousands = 20;
         },
         {},
         "5,24,25,32,46,49 10,24,30,33,43,49 21,24,27,28,36,43 6,17,19,27,36,39 "
         "6,18,24,32,47,48 5,7,10,13,24,29 10,12,25,27,30,32 8,15,18,23,29,44 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 905"},
        {"real never won 4 with complementario",
         History::Real,
         8,
         realFromFirst,
         both,
         [](GeneratorParams& p) {
             // With the complementario counted (the default), only one row is found, and the whole
             // 20 × 1000 budget is used.
             p.neverWonHits = 4;
             p.runsThousands = 20;
         },
         {},
         "17,19,24,30,36,40 ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 20000"},
        {"real never won 6, Thursdays only",
         History::Real,
         31,
         realFromFirst,
         thursdayOnly,
         [](GeneratorParams& p) {
             // tipCount 12 fills all twelve rows, and 24 tries are enough.
             p.neverWonHits = 6;
             p.tipCount = 12;
         },
         {},
         "15,24,36,40,44,49 6,14,15,34,39,41 10,27,31,40,43,44 6,16,21,25,43,44 "
         "7,17,24,30,38,43 6,13,15,16,30,38 3,15,24,27,28,34 3,11,12,15,17,19 "
         "7,21,26,32,33,40 16,30,33,35,39,48 6,24,27,36,39,43 6,23,26,39,40,48 tries 24"},
        {"real recent tests over 500 draws",
         History::Real,
         2,
         realDefault,
         both,
         [](GeneratorParams& p) {
             // Both recent tests reach back 500 draws, and no try passes them within 20000.
             p.recentTest1Hits = 2;
             p.recentTest1Draws = 500;
             p.recentTest2Hits = 3;
             p.recentTest2Draws = 500;
             p.runsThousands = 20;
         },
         {},
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 20000"},
        {"real recent tests over 4 draws, no complementario",
         History::Real,
         3,
         realDefault,
         saturdayOnly,
         [](GeneratorParams& p) {
             // A Saturdays-only run with short recent windows and no complementario still finds
             // eight rows, after 232 tries.
             p.recentTest1Hits = 2;
             p.recentTest1Draws = 4;
             p.recentTest2Hits = 2;
             p.recentTest2Draws = 37;
             p.countComplementario = false;
         },
         {},
         "5,23,24,26,39,46 16,29,33,39,42,46 5,12,15,44,46,47 26,29,32,36,39,47 "
         "8,14,26,29,31,46 18,19,39,40,47,49 4,5,21,24,29,30 11,26,29,38,41,44 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 232"},
        {"real locked rows, limits relaxed near the end",
         History::Real,
         4,
         realFromFirst,
         both,
         [](GeneratorParams& p) {
             // tipCount 12 counts the two locked rows. They keep rows 1 and 2 exactly as given,
             // and the generator fills the other ten within 9911 of the 25000 allowed tries.
             p.tipCount = 12;
             p.neverWonHits = 4;
             p.minPrimesOn = true;
             p.minPrimes = 4;
             p.runsThousands = 25;
         },
         {{1, lockedA}, {2, lockedB}},
         "44,3,17,9,28,36 2,13,31,47,5,21 3,16,19,25,29,31 3,5,31,32,41,43 "
         "7,13,19,32,40,41 3,23,24,29,35,43 5,11,29,30,43,47 3,17,24,41,42,47 "
         "10,11,13,19,29,35 11,17,25,31,41,46 5,7,23,25,29,39 7,17,23,30,31,36 tries 9911"},
        {"real window in the middle",
         History::Real,
         7,
         {day(1995, 1, 1), day(2010, 6, 15)},
         both,
         [](GeneratorParams& p) { p.neverWonHits = 4; },
         {},
         "18,20,26,32,41,49 9,12,17,19,38,49 23,26,35,43,45,47 23,25,26,31,33,49 "
         "12,13,17,18,25,40 1,18,19,22,39,40 12,16,33,40,44,49 19,37,38,40,43,44 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 980"},
        {"real end date on a Tuesday",
         History::Real,
         21,
         {day(1999, 3, 1), day(2019, 10, 15)},
         saturdayOnly,
         none,
         {},
         "1,5,6,11,17,44 4,5,26,41,45,49 13,15,19,30,32,46 12,23,26,33,41,46 "
         "4,6,15,19,26,33 4,5,10,13,22,33 3,5,11,31,39,48 3,4,15,29,32,39 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 17"},
        {"real end date before the first draw",
         History::Real,
         6,
         {day(1985, 10, 17), day(1985, 1, 1)},
         both,
         none,
         {},
         "2,19,30,33,36,45 6,7,28,29,31,40 14,21,24,32,37,47 4,10,14,17,28,36 "
         "4,7,21,24,38,40 8,16,22,23,31,49 20,22,36,38,40,46 1,12,36,37,41,49 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 20"},
        {"real forced pair until half the budget",
         History::Real,
         13,
         realDefault,
         both,
         [](GeneratorParams& p) {
             // Only seven rows are found, and the 4 × 1000 budget is used up.
             p.forcePair = true;
             p.minPrimesOn = true;
             p.minPrimes = 4;
             p.runsThousands = 4;
         },
         {},
         "3,10,11,23,25,31 5,11,17,19,24,25 7,13,30,31,35,43 3,29,32,35,41,47 "
         "5,16,17,27,29,31 3,5,13,17,18,30 5,12,15,17,43,47 ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 4000"},
        {"real history tests alone",
         History::Real,
         14,
         realFromFirst,
         thursdayOnly,
         [](GeneratorParams& p) {
             // The whole struct is replaced first. Setting the switches before this line would
             // undo them, and with this order only the history tests stay on.
             p = allFiltersOff();
             p.neverWonOn = true;
             p.neverWonHits = 4;
             p.recentTest1On = true;
             p.recentTest1Hits = 2;
             p.recentTest1Draws = 60;
             p.recentTest2On = true;
             p.recentTest2Hits = 3;
             p.recentTest2Draws = 300;
             p.tipCount = 12;
             p.runsThousands = 10;
         },
         {},
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 10000"},
        {"real tight sheet, statistical preferences",
         History::Real,
         15,
         realDefault,
         both,
         [](GeneratorParams& p) {
             // The locked row keeps position 6 while generated rows fill 1 to 5. The rest stay
             // empty once all 8000 tries are spent.
             p.tipCount = 12;
             p.maxOverlap = 1;
             p.maxNumberUse = 2;
             p.preferPairs = true;
             p.preferRareTriples = true;
             p.preferQuads = true;
             p.preferFrequent = true;
             p.preferNeighbours = true;
             p.runsThousands = 8;
         },
         {{6, lockedA}},
         "10,15,23,24,29,39 8,27,32,36,40,47 10,11,28,30,36,38 8,21,35,38,39,48 "
         "18,21,25,29,30,33 44,3,17,9,28,36 ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 8000"},
        {"real even, odd and primes",
         History::Real,
         16,
         realDefault,
         both,
         [](GeneratorParams& p) {
             // Even, odd and prime minimums at once, with the complementario and the last-draw
             // limit off. Eight rows are found in 1080 tries.
             p.minEvenOn = true;
             p.minEven = 3;
             p.minOddOn = true;
             p.minOdd = 2;
             p.minPrimesOn = true;
             p.minPrimes = 3;
             p.countComplementario = false;
             p.limitLastDraw = false;
         },
         {},
         "2,10,22,31,37,47 4,30,31,36,37,41 10,17,18,23,31,36 10,20,28,29,31,43 "
         "10,11,13,30,31,38 17,30,32,37,44,47 2,5,24,27,30,47 7,10,24,40,41,47 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 1080"},
        {"real smallest budget",
         History::Real,
         17,
         realFromFirst,
         both,
         [](GeneratorParams& p) {
             // runsThousands 1 gives a counter of exactly 1000.
             hardRun(p);
             p.runsThousands = 1;
         },
         {},
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 1000"},
        {"real draw limits above 0",
         History::Real,
         18,
         realDefault,
         both,
         [](GeneratorParams& p) {
             // Three draw limits set to 1, plus the two low-number options, still give eight rows
             // in 85 tries.
             p.maxFromLastDraw = 1;
             p.maxFromSecondLastDraw = 1;
             p.maxFromThirdLastDraw = 1;
             p.avoidLow12 = true;
             p.reduceLow31 = true;
         },
         {},
         "24,31,36,38,43,45 24,30,32,35,39,47 25,27,35,36,40,48 27,34,36,43,47,49 "
         "25,31,32,39,42,45 27,30,32,36,38,44 25,27,30,37,41,47 25,33,36,39,41,43 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 85"},

        // Monday, Sunday and other-weekday draws, two records of a date, repeated numbers.
        {"mixed defaults",
         History::Mixed,
         1,
         mixedAll,
         both,
         none,
         {},
         "15,26,28,30,44,48 1,2,25,26,29,39 10,13,15,25,34,37 10,16,23,24,26,28 "
         "3,26,39,41,43,44 3,24,25,28,36,39 15,25,29,38,43,44 4,10,14,24,32,37 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 50"},
        {"mixed, Saturdays only",
         History::Mixed,
         2,
         mixedAll,
         saturdayOnly,
         none,
         {},
         "4,10,12,16,29,39 7,24,26,30,44,46 5,16,31,37,41,49 22,25,28,44,45,47 "
         "14,16,25,37,45,48 1,3,24,30,31,38 16,25,29,36,47,49 4,24,32,34,37,39 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 19"},
        {"mixed, Thursdays only",
         History::Mixed,
         3,
         mixedAll,
         thursdayOnly,
         none,
         {},
         "7,21,25,28,47,49 1,19,22,27,28,44 12,14,17,22,28,49 2,6,10,14,38,47 "
         "6,16,21,22,48,49 18,19,29,37,44,49 6,12,29,36,44,46 3,4,28,38,43,46 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 27"},
        {"mixed hard run",
         History::Mixed,
         99,
         mixedAll,
         both,
         [](GeneratorParams& p) {
             // A hard run on the Mixed history also ends at 20 × 1000 with every row empty.
             hardRun(p);
             p.runsThousands = 20;
         },
         {},
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 20000"},
        {"mixed never won 4 with complementario",
         History::Mixed,
         5,
         mixedAll,
         both,
         [](GeneratorParams& p) {
             // Unlike the Real case with the complementario, this history fills all twelve rows,
             // in 411 tries.
             p.neverWonHits = 4;
             p.tipCount = 12;
             p.runsThousands = 20;
         },
         {},
         "13,17,24,25,39,46 25,28,30,31,35,49 13,27,35,39,41,44 22,26,28,39,43,46 "
         "3,5,19,24,25,49 1,32,35,36,47,49 5,6,15,30,45,49 5,17,23,25,27,28 "
         "2,7,30,31,37,46 2,10,27,28,46,49 6,18,26,29,46,48 2,15,17,28,30,43 tries 411"},
        {"mixed never won 4 without complementario",
         History::Mixed,
         5,
         mixedAll,
         saturdayOnly,
         [](GeneratorParams& p) {
             // With the complementario off and Saturdays only, all twelve rows come after 29
             // tries.
             p.neverWonHits = 4;
             p.countComplementario = false;
             p.tipCount = 12;
             p.runsThousands = 20;
         },
         {},
         "7,24,25,31,43,45 2,14,15,18,32,38 16,24,25,36,39,44 1,15,16,37,41,47 "
         "18,19,23,26,34,45 3,13,24,41,43,47 16,18,24,27,30,38 2,10,25,35,39,45 "
         "3,12,16,26,36,49 25,26,30,32,48,49 5,15,16,31,39,48 23,28,31,35,36,49 tries 29"},
        {"mixed recent 2 hits over 500 draws",
         History::Mixed,
         6,
         mixedAll,
         both,
         [](GeneratorParams& p) {
             // Both recent tests over long windows leave every row empty, and the counter reaches
             // 20000.
             p.recentTest1Hits = 2;
             p.recentTest1Draws = 500;
             p.recentTest2Hits = 3;
             p.recentTest2Draws = 200;
             p.runsThousands = 20;
         },
         {},
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 20000"},
        {"mixed recent 3 hits, no complementario, Thursdays",
         History::Mixed,
         7,
         mixedAll,
         thursdayOnly,
         [](GeneratorParams& p) {
             // No runsThousands is set, so this uses the default budget, and all twelve rows are
             // found in 3615 tries.
             p.recentTest1Hits = 3;
             p.recentTest1Draws = 300;
             p.recentTest2Hits = 5;
             p.recentTest2Draws = 500;
             p.countComplementario = false;
             p.tipCount = 12;
         },
         {},
         "5,13,19,27,28,44 3,6,13,29,44,49 10,22,28,32,38,47 1,22,28,35,41,48 "
         "12,22,29,35,38,44 17,28,31,39,41,49 15,17,27,30,31,35 3,16,17,22,27,38 "
         "3,17,28,32,35,44 7,12,15,17,44,46 18,27,32,35,47,48 10,12,27,38,39,48 tries 3615"},
        {"mixed locked rows, limits relaxed near the end",
         History::Mixed,
         8,
         mixedAll,
         both,
         [](GeneratorParams& p) {
             // The locked arrays are swapped here compared with the Real case. Each stays at its
             // own row number, and the result shows lockedB first.
             p.tipCount = 12;
             p.neverWonHits = 4;
             p.minPrimesOn = true;
             p.minPrimes = 4;
             p.runsThousands = 25;
         },
         {{1, lockedB}, {2, lockedA}},
         "2,13,31,47,5,21 44,3,17,9,28,36 2,3,7,25,28,37 7,10,24,29,31,47 "
         "13,17,23,28,39,47 5,13,36,37,41,49 1,2,23,31,43,49 3,19,25,26,29,31 "
         "3,4,17,24,43,47 2,7,23,26,38,47 7,13,14,17,37,46 2,5,17,25,39,41 tries 9885"},
        {"mixed end date on a Monday draw",
         History::Mixed,
         9,
         {day(2014, 1, 1), day(2015, 6, 1)},
         both,
         [](GeneratorParams& p) {
             // Only recentTest1Draws is changed; its hit count stays at the default.
             p.neverWonHits = 4;
             p.recentTest1Draws = 20;
         },
         {},
         "5,7,23,25,47,48 5,7,11,19,37,46 14,18,27,44,46,47 5,6,9,27,34,42 "
         "3,5,10,24,30,41 7,9,16,18,19,28 3,9,19,24,27,39 3,9,10,16,26,46 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 79"},
        {"mixed end date on a Sunday draw, Saturdays only",
         History::Mixed,
         10,
         {day(2014, 1, 1), day(2014, 1, 19)},
         saturdayOnly,
         [](GeneratorParams& p) { p.neverWonHits = 4; },
         {},
         "5,11,19,33,36,42 2,11,12,25,31,34 4,8,9,20,25,40 1,4,19,21,22,37 "
         "8,22,29,44,45,49 8,9,19,26,33,44 6,23,24,28,33,40 20,22,32,34,46,47 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 15"},
        {"mixed both switches off",
         History::Mixed,
         11,
         mixedAll,
         neither,
         [](GeneratorParams& p) { p.neverWonHits = 4; },
         {},
         "5,7,21,22,39,43 4,7,13,19,24,37 1,19,29,34,37,46 5,25,34,36,45,46 "
         "13,24,27,29,41,49 1,5,7,13,30,32 21,31,34,37,44,47 1,16,17,19,27,47 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 12"},
        {"mixed pool preferences",
         History::Mixed,
         12,
         mixedAll,
         both,
         [](GeneratorParams& p) {
             // tipCount 10 fills ten rows and leaves the last two empty.
             p.preferRarePairs = true;
             p.preferTriples = true;
             p.preferRareQuads = true;
             p.preferNeighbours = true;
             p.preferredOnly = true;
             p.neverWonHits = 4;
             p.tipCount = 10;
         },
         {},
         "2,13,21,25,38,39 10,24,25,39,41,43 24,28,39,44,45,47 10,12,22,25,34,46 "
         "5,7,17,30,45,46 3,17,26,28,39,41 13,26,41,44,47,49 6,10,12,13,36,39 "
         "10,17,32,37,41,48 7,12,16,30,32,47 ,,,,, ,,,,, tries 283"},

        // Nearly every record damaged.
        {"damaged defaults",
         History::Damaged,
         1,
         damagedAll,
         both,
         none,
         {},
         "17,33,38,41,45,49 5,24,34,35,39,42 14,36,39,41,43,46 5,12,32,39,47,49 "
         "2,5,34,43,45,49 1,11,34,38,41,48 11,35,37,38,46,47 14,37,42,45,46,48 "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 19"},
        {"damaged never won 4",
         History::Damaged,
         2,
         damagedAll,
         both,
         [](GeneratorParams& p) {
             // tipCount 12 with a budget of 5 × 1000: all twelve rows are found after 47 tries.
             p.neverWonHits = 4;
             p.tipCount = 12;
             p.runsThousands = 5;
         },
         {},
         "18,37,42,46,48,49 11,19,34,35,43,47 21,32,39,41,48,49 19,33,36,45,48,49 "
         "2,18,32,33,35,41 11,14,30,34,38,48 8,39,42,43,45,49 1,12,13,25,33,39 "
         "8,23,38,41,42,48 14,19,27,33,42,46 33,34,38,41,46,47 26,35,38,39,47,49 tries 47"},
        {"damaged recent 2 hits with complementario",
         History::Damaged,
         3,
         damagedAll,
         saturdayOnly,
         [](GeneratorParams& p) {
             // Saturdays only, on the damaged history, fills twelve rows in 222 tries.
             p.recentTest1Hits = 2;
             p.recentTest1Draws = 40;
             p.recentTest2Hits = 3;
             p.recentTest2Draws = 500;
             p.tipCount = 12;
             p.runsThousands = 5;
         },
         {},
         "35,38,41,43,45,48 27,35,36,39,42,47 34,37,42,43,45,47 33,35,37,41,42,46 "
         "5,36,37,39,41,49 10,32,33,46,47,49 8,10,12,37,39,43 11,20,34,41,42,48 "
         "33,34,36,39,45,48 8,11,35,42,43,49 13,34,36,38,47,49 6,23,34,37,46,49 tries 222"},
        {"damaged recent 3 hits without complementario",
         History::Damaged,
         4,
         damagedAll,
         thursdayOnly,
         [](GeneratorParams& p) {
             // As in the Real history-only case, the reset has to come first so that only the
             // switches set after it remain on.
             p = allFiltersOff();
             p.recentTest1On = true;
             p.recentTest1Hits = 3;
             p.recentTest1Draws = 500;
             p.neverWonOn = true;
             p.neverWonHits = 4;
             p.countComplementario = false;
             p.tipCount = 12;
             p.runsThousands = 5;
         },
         {},
         "1,8,15,36,40,41 1,5,16,40,42,44 6,14,31,39,41,46 4,5,7,33,39,49 "
         "1,6,13,16,42,44 13,33,38,41,45,46 13,16,30,35,36,38 9,27,29,38,40,48 "
         "11,17,34,40,42,49 5,8,21,23,32,33 14,19,22,35,36,40 9,19,34,35,43,47 tries 32"},
        {"damaged hard run",
         History::Damaged,
         99,
         damagedAll,
         both,
         [](GeneratorParams& p) {
             // Row 3 stays locked, in third place, even though none of the 5000 tries passes.
             hardRun(p);
             p.runsThousands = 5;
         },
         {{3, lockedA}},
         ",,,,, ,,,,, 44,3,17,9,28,36 ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, "
         ",,,,, ,,,,, ,,,,, ,,,,, tries 5000"},
    };
    // The reference is to the static vector, so both tests read the same table.
    return cases;
}

} // namespace

// Runs every case and compares its flattened result with the recorded string.
TEST(GeneratorGolden, RunsRepeatTheirRecordedRowsAndRunCounter)
{
    // All Real cases need the history file, so a missing file stops the test here instead of
    // failing every case one by one.
    ASSERT_FALSE(realHistory().empty()) << "the real history data/primitiva-history.csv is missing";
    for (const GoldenCase& c : goldenCases()) {
        // Tags every failure inside this iteration with the case name.
        SCOPED_TRACE(c.name);
        // Fresh params for each case, so one case's tuning never carries into the next.
        GeneratorParams params;
        c.tune(params);
        SheetInput sheet;
        // Locked rows are numbered from 1 in the table, while SheetInput is indexed from 0. Row 3
        // therefore goes into slot 2 and prints as the third row.
        for (const auto& [row, fields] : c.locked)
            sheet[row - 1] = {fields, true};
        // A new RandomSource for each case, started from its own seed, keeps every run independent
        // of the others.
        RandomSource random(c.seed);
        const GeneratorRunResult result =
            runGenerator(params, historyOf(c.history), c.window, c.switches, sheet, random);
        // The whole summary is compared as one string, so a change in any field of any row, or in
        // the counter, fails the case.
        EXPECT_EQ(summary(result), c.expected) << "GOLDEN {" << c.name << "}";
    }
}

// The same runs through masks handed in once for many runs, as the parameter analysis does.
TEST(GeneratorGolden, SharedMasksGiveTheSameRuns)
{
    // Built once from the Mixed history and passed to many runs, which is why only Mixed cases are
    // run against it.
    const HistoryMasks masks(mixedHistory());
    for (const GoldenCase& c : goldenCases()) {
        // Masks from one history cannot stand in for another, so the other cases are skipped.
        if (c.history != History::Mixed)
            continue;
        SCOPED_TRACE(c.name);
        GeneratorParams params;
        c.tune(params);
        SheetInput sheet;
        for (const auto& [row, fields] : c.locked)
            sheet[row - 1] = {fields, true};
        RandomSource random(c.seed);
        // The empty braces pass a default for the argument before the masks pointer. The history
        // itself is still given, next to masks built from that same history.
        const GeneratorRunResult result =
            runGenerator(params, mixedHistory(), c.window, c.switches, sheet, random, {}, &masks);
        // Same recorded strings as the first test: handing in shared masks must not change any row
        // or the run counter.
        EXPECT_EQ(summary(result), c.expected);
    }
}
