#pragma once

#include "common/weekdaynames.h"
#include "draws/drawrecord.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace primitiva {

// The two weekday switches of the draw strip: CheckBox16 "Samstag Ziehungen" and
// CheckBox17 "Donnerstag Ziehungen".
struct WeekdaySwitches {
    bool saturday = true;
    bool thursday = true;
};

// The navigation rule of the previous and next steps: a Saturday or Sunday draw is
// excluded when the Saturday switch is off, a Thursday draw when the Thursday switch is
// off. Draws on other weekdays (Monday draws among them) are never excluded.
bool excludedByNavigation(double date, WeekdaySwitches switches);

// Outcome of showing or stepping: the new `Position` and the record that is shown, if any.
struct ViewResult {
    int position = 0;
    std::optional<int> shown;
    // The show-at-date operation showed the file's first record (its draw text then has
    // three blanks after the date).
    bool firstRecord = false;

    friend bool operator==(const ViewResult&, const ViewResult&) = default;
};

// Show at a date: the first record whose date (full value) is on or after the whole day
// of pickerDate; else the latest record, provided its date is greater than 0. An empty
// snapshot shows nothing and gives position 0.
ViewResult showAtDate(const DrawSnapshot& records, double pickerDate);

// One step back from `position`: to max(position - 1, 1), clamped to the last record,
// repeated while the shown draw is excluded and is not the second record.
// A step that would come back to a draw it has already shown (it would never end) ends on
// the draw it started from. An empty snapshot shows nothing.
ViewResult stepPrevious(const DrawSnapshot& records, int position, WeekdaySwitches switches);

// One step forward from `position`: to min(position + 1, last), repeated while the shown
// draw is excluded; an excluded latest draw turns the repetition back by two records.
// Ends like stepPrevious when it would never end.
ViewResult stepNext(const DrawSnapshot& records, int position, WeekdaySwitches switches);

// The draw text: "DDD dd.mm.yy", a separator of blanks (three for the first record shown
// by showAtDate, two otherwise), "  n" for each of the six numbers in record order,
// " C:" complementario, " R:" reintegro.
std::string drawText(const DrawRecord& record, bool firstRecord, const WeekdayNames& names);

// The label ("QS" in German), ": " and the sum of the six numbers.
std::string rowSumText(const DrawRecord& record, std::string_view label = "QS");

} // namespace primitiva
