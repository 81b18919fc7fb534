#pragma once
// Week dates of the schedule as whole day numbers (the astronomical Julian Day Number of the
// proleptic Gregorian calendar), never through a platform date type: a date text becomes a day
// number, days are added, and the number becomes a date text again. Nothing here validates its
// input; callers check the start date before they rely on the result.
#include <QString>

#include <cstdint>

// The day number of a "mm/dd/yyyy" text: the month is read from characters 1-2, the day from
// 4-5 and the year from 7 on, each as the number at its start (0 when there is none); the
// separators are not looked at. Month and day are not checked: "02/30/2004" is 03/01/2004.
int32_t DateToDayNumber(const QString& dateText);

// "mm/dd/yyyy" of a day number.
QString DayNumberToDate(int32_t dayNumber);

// Month, day and year written as "mm/dd/yyyy", each zero-padded and cut to its rightmost digits
// (a year of five digits keeps its last four).
QString MakeDateText(int64_t month, int64_t day, int64_t year);
