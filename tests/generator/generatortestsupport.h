#pragma once

// Helpers of the tip generator tests: the real draw history, a parameter record with every
// filter off, and the row hit check written out plainly for comparisons.

#include "draws/csvimport.h"
#include "draws/dates.h"
#include "draws/drawview.h"
#include "generator/generatorparams.h"
#include "testsupport.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

namespace primitiva::test {

// The real history in date order (file order of the draw file); empty when the file is
// not there.
inline const DrawSnapshot& realHistory()
{
    static const DrawSnapshot history = [] {
        const char* env = std::getenv("PRIMITIVA_HISTORY_CSV");
        const std::filesystem::path path = env ? std::filesystem::path(env)
                                               : std::filesystem::path(__FILE__).parent_path() /
                                                     "../../data/primitiva-history.csv";
        if (!std::filesystem::exists(path))
            return DrawSnapshot{};
        DrawSnapshot draws = parseResultsCsv(readBytes(path.string()));
        std::sort(draws.begin(), draws.end(),
                  [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; });
        return draws;
    }();
    return history;
}

// Every row filter and sheet-wide condition off, the row sum unlimited, no statistical
// preference: only the pool decides.
inline GeneratorParams allFiltersOff()
{
    GeneratorParams p;
    p.preferOverdue = false;
    p.preferRare = false;
    p.sumMin = 21;
    p.sumMax = 279;
    p.noTriples = false;
    p.limitLastDraw = false;
    p.limitSecondLastDraw = false;
    p.limitThirdLastDraw = false;
    p.neverWonOn = false;
    p.recentTest1On = false;
    p.recentTest2On = false;
    p.limitMaxOverlap = false;
    p.limitMinOverlap = false;
    p.limitNumberUse = false;
    return p;
}

// The row hit check as the sheet does it: every drawn number against every row position,
// then the complementario.
inline int literalHits(const std::array<int, 6>& row, const DrawRecord& draw, bool countComplementario)
{
    int hits = 0;
    for (int drawn : draw.numbers)
        for (int n : row)
            if (n == drawn)
                ++hits;
    if (countComplementario && std::find(row.begin(), row.end(), int(draw.complementario)) != row.end())
        ++hits;
    return hits;
}

// Weekday rule A written out: both switches on take every draw; otherwise Saturday and
// Sunday draws with the Saturday switch, Thursday draws with the Thursday switch.
inline bool ruleA(double date, WeekdaySwitches s)
{
    if (s.saturday && s.thursday)
        return true;
    const int day = weekday(date);
    return (s.saturday && (day == 6 || day == 0)) || (s.thursday && day == 4);
}

// A history test as a plain scan of the records in file order: true when no draw with
// start < date <= end that passes rule A gives the row `hits` hits or more.
inline bool literalNeverReached(const DrawSnapshot& draws, const std::array<int, 6>& row, int hits,
                                bool countComplementario, double start, double end, WeekdaySwitches switches)
{
    for (const auto& d : draws) {
        if (d.date > start && d.date <= end && ruleA(d.date, switches) &&
            literalHits(row, d, countComplementario) >= hits)
            return false;
    }
    return true;
}

} // namespace primitiva::test
