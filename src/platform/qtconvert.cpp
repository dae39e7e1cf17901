/*
 * Converts between QDate and the core's floating day numbers, and supplies weekday names from a
 * QLocale in the core's Sunday-first order.
 */
#include "platform/qtconvert.h"

#include "common/dates.h"

#include <QLocale>

namespace primitiva::platform {

double toDayNumber(QDate date)
{
    return static_cast<double>(dayNumber(date.year(), date.month(), date.day()));
}

QDate toQDate(double value)
{
    const auto date = civilDate(value);
    // civilDate yields nothing for a damaged value, which becomes an invalid QDate.
    if (!date)
        return {};
    return QDate(date->year, date->month, date->day);
}

WeekdayNames systemWeekdayNames(bool shortNames)
{
    return weekdayNames(QLocale::system(), shortNames);
}

WeekdayNames weekdayNames(const QLocale& locale, bool shortNames)
{
    WeekdayNames names;
    // Slot 0 (Sunday) asks Qt for day 7; slots 1 to 6 already match Qt's Monday to Saturday.
    for (int day = 0; day < 7; ++day) // Qt counts Monday 1 .. Sunday 7
        names[static_cast<std::size_t>(day)] =
            locale.dayName(day == 0 ? 7 : day, shortNames ? QLocale::ShortFormat : QLocale::LongFormat)
                .toStdString();
    return names;
}

} // namespace primitiva::platform
