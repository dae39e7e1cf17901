#pragma once

#include "common/dates.h"

#include <cmath>

namespace primitiva {

// The end-date picker `DateTimePicker1` as the analyses move it: it holds whole days from
// 17 October 1985 to the last day of the year 9999 and ignores a date outside that range.

// Whether the picker takes the date. Throws nothing.
inline bool endDateTakes(double date)
{
    return civilDate(date) && std::floor(date) >= kFirstDrawDay;
}

// The picker's date after it was set to `date`, `picker` being its date before. Throws
// nothing.
inline double endDateAfterSetting(double picker, double date)
{
    return endDateTakes(date) ? std::floor(date) : picker;
}

} // namespace primitiva
