#pragma once

#include "common/weekdaynames.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <string>

namespace primitiva::platform {

inline QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}
inline std::string ss(const QString& text)
{
    return text.toStdString();
}

// Day numbers (days since 30 December 1899) and QDate.
double toDayNumber(QDate date);
// The whole day of a day number; an invalid QDate for a damaged value.
QDate toQDate(double dayNumber);

// Weekday names in the desktop's language, Sunday first: full, or short ("Do", "Thu").
WeekdayNames systemWeekdayNames(bool shortNames = false);
// The weekday names of a language, Sunday first.
WeekdayNames weekdayNames(const QLocale& locale, bool shortNames = false);

} // namespace primitiva::platform
