#pragma once

// Helpers of the tip generator tests: the real draw history and two made-up ones with what a
// draw file can hold besides regular draws, a parameter record with every filter off, and the
// row hit check written out plainly for comparisons.

#include "draws/csvimport.h"
#include "common/dates.h"
#include "draws/drawview.h"
#include "generator/generatorparams.h"
#include "common/randomsource.h"
#include "testsupport.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace primitiva::test {

// The real history in date order (file order of the draw file); empty when the file is
// not there.
inline const DrawSnapshot& realHistory()
{
    static const DrawSnapshot history = [] {
        const char* env = std::getenv("PRIMITIVA_HISTORY_CSV");
        const std::filesystem::path path =
            env ? std::filesystem::path(env)
                : std::filesystem::path(__FILE__).parent_path() / "../../data/primitiva-history.csv";
        if (!std::filesystem::exists(path))
            return DrawSnapshot{};
        DrawSnapshot draws = parseResultsCsv(readBytes(path.string()));
        std::sort(draws.begin(), draws.end(),
                  [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; });
        return draws;
    }();
    return history;
}

// About three years of draws on Mondays, Thursdays and Saturdays with what a draw file can
// hold besides: Sunday draws and draws on other weekdays, two records of one date, records
// holding a number twice, a complementario among the six numbers, values outside 1..49 and
// a few records out of date order. Numbers come from a fixed random sequence.
inline const DrawSnapshot& mixedHistory()
{
    static const DrawSnapshot draws = [] {
        RandomSource random(1985);
        const auto record = [&random](double date) {
            DrawRecord d;
            d.date = date;
            std::array<bool, 50> taken{};
            for (int i = 0; i < 7; ++i) {
                int n;
                do
                    n = random.between(1, 49);
                while (taken[n]);
                taken[n] = true;
                if (i < 6)
                    d.numbers[i] = static_cast<std::uint8_t>(n);
                else
                    d.complementario = static_cast<std::uint8_t>(n);
            }
            d.reintegro = static_cast<std::uint8_t>(random.next(10));
            return d;
        };
        DrawSnapshot history;
        const double firstThursday = dayNumber(2014, 1, 2);
        for (int week = 0; week < 160; ++week) {
            const double thursday = firstThursday + 7.0 * week;
            history.push_back(record(thursday));
            if (week % 9 == 4)
                history.push_back(record(thursday + 1)); // a Friday draw
            history.push_back(record(thursday + 2));     // Saturday
            if (week % 11 == 3)
                history.push_back(record(thursday + 2)); // a second record of that Saturday
            if (week % 7 == 2)
                history.push_back(record(thursday + 3)); // a Sunday draw
            if (week >= 40)
                history.push_back(record(thursday + 4)); // Monday draws from the 41st week on
        }
        for (std::size_t i = 0; i < history.size(); ++i) {
            DrawRecord& d = history[i];
            if (i % 13 == 5)
                d.numbers[4] = d.numbers[1]; // a number twice
            if (i % 29 == 7)
                d.numbers[2] = d.numbers[0] = d.numbers[5]; // a number three times
            if (i % 17 == 9)
                d.complementario = d.numbers[3]; // the complementario among the numbers
            if (i % 31 == 11)
                d.numbers[0] = 0; // a value outside 1..49
            if (i % 37 == 13)
                d.numbers[5] = 61;
            if (i % 41 == 17)
                d.complementario = 200;
        }
        for (std::size_t i = 60; i + 1 < history.size(); i += 97)
            std::swap(history[i], history[i + 1]); // out of date order
        return history;
    }();
    return draws;
}

// Ten months of Saturday, Monday and Thursday draws in which most records are damaged:
// numbers from 1 to 30 drawn independently, so that many records hold a number twice, the
// complementario often stands among the numbers, and some values lie outside 1..49. Most
// history answers then come from records the masks cannot count alone.
inline const DrawSnapshot& damagedHistory()
{
    static const DrawSnapshot draws = [] {
        DrawSnapshot history;
        RandomSource random(77);
        const double firstSaturday = dayNumber(2021, 1, 2);
        for (int i = 0; i < 126; ++i) {
            DrawRecord d;
            d.date = firstSaturday + (i / 3) * 7 + (i % 3 == 0 ? 0 : i % 3 == 1 ? 2 : 5); // Sat, Mon, Thu
            for (auto& n : d.numbers)
                n = static_cast<std::uint8_t>(random.between(1, 30));
            d.complementario = static_cast<std::uint8_t>(random.between(1, 32));
            if (i % 5 == 2)
                d.numbers[1] = 0;
            if (i % 6 == 1)
                d.complementario = 50;
            history.push_back(d);
        }
        history.push_back(draw(2021, 11, 7, {3, 9, 15, 22, 31, 40}, 44)); // a regular Sunday draw
        return history;
    }();
    return draws;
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
