#include "draws/drawview.h"

#include "common/dates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace primitiva {

bool excludedByNavigation(double date, WeekdaySwitches switches)
{
    const int day = weekday(date);
    if (!switches.saturday && (day == 6 || day == 0))
        return true;
    if (!switches.thursday && day == 4)
        return true;
    return false;
}

ViewResult showAtDate(const DrawSnapshot& records, double pickerDate)
{
    if (records.empty())
        return {};
    const double day = std::nearbyint(pickerDate); // halves to even
    const int count = static_cast<int>(records.size());
    for (int i = 0; i < count; ++i) {
        if (records[i].date >= day)
            return {i, i, i == 0};
    }
    const int last = count - 1;
    if (records[last].date > 0)
        return {last, last, last == 0};
    return {last, std::nullopt, false};
}

namespace {

int clampIndex(long long position, int count)
{
    return static_cast<int>(std::clamp<long long>(position, 0, count - 1));
}

// The shared repetition of both steps. `advance` maps the current position to the next
// record index to show; `afterExcluded` adjusts the position after showing an excluded
// draw and says whether the step repeats.
template <typename Advance, typename AfterExcluded>
ViewResult repeatStep(const DrawSnapshot& records, int position, WeekdaySwitches switches, Advance advance,
                      AfterExcluded afterExcluded)
{
    const int count = static_cast<int>(records.size());
    if (count == 0)
        return {};
    std::set<int> shown;
    long long current = position;
    for (;;) {
        const int index = advance(current, count);
        if (!shown.insert(index).second) {
            // The repetition has come round to a draw it already showed: it would never
            // end. Stay on the draw the step started from.
            const int start = clampIndex(position, count);
            return {start, start, false};
        }
        current = index;
        if (!excludedByNavigation(records[index].date, switches) || !afterExcluded(index, count, current))
            return {index, index, false};
    }
}

} // namespace

ViewResult stepPrevious(const DrawSnapshot& records, int position, WeekdaySwitches switches)
{
    return repeatStep(
        records, position, switches,
        [](long long p, int count) { return clampIndex(std::max<long long>(p - 1, 1), count); },
        // The second record ends the repetition even when it is excluded.
        [](int index, int, long long&) { return index != 1; });
}

ViewResult stepNext(const DrawSnapshot& records, int position, WeekdaySwitches switches)
{
    return repeatStep(
        records, position, switches, [](long long p, int count) { return clampIndex(p + 1, count); },
        [](int index, int count, long long& current) {
            if (index == count - 1)
                current -= 2; // turn back to the draw before the latest
            return true;
        });
}

std::string drawText(const DrawRecord& record, bool firstRecord, const WeekdayNames& names)
{
    std::string text;
    const int day = weekday(record.date);
    text += day >= 0 ? names[static_cast<std::size_t>(day)] : std::string("?");
    text += ' ';
    if (const auto date = civilDate(record.date)) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02d.%02d.%02d", date->day, date->month, date->year % 100);
        text += buffer;
    } else {
        text += "??.??.??";
    }
    text += firstRecord ? "   " : "  ";
    for (auto n : record.numbers)
        text += "  " + std::to_string(n);
    text += " C:" + std::to_string(record.complementario);
    text += " R:" + std::to_string(record.reintegro);
    return text;
}

std::string rowSumText(const DrawRecord& record, std::string_view label)
{
    return std::string(label) + ": " + std::to_string(record.rowSum());
}

} // namespace primitiva
