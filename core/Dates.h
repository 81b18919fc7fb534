#pragma once
// Week dates and ages. Dates are held and stored month first, "mm/dd/yyyy"; only the printed
// order follows the league's European-date option.
#include <QString>

// DateText = the loaded week's date (WeekDate) in the league's printed order: mm/dd/yyyy, or
// dd/mm/yyyy when LeagueConst.EuroDates is set.
void FormatWeekDate();

// The month abbreviation of a date text ("Jan" ... "Dec", "?MonthName?" for anything else), as
// used in week-file names. A text that is not 10 characters long is replaced by "mm/dd/yyyy".
QString MonthAbbrev(QString& dateText);

// AgeYears = whole years from BirthDateText to today (plat::today), counted as days / 365.25 and
// rounded down, so a birthday in the future gives a negative age. A blank text, "00/00/0000" or
// an unfinished masked entry (holding "_") gives 0 and becomes "00/00/0000"; a text that is not
// a date becomes "00/00/0000" and leaves AgeYears as it was.
void ComputeAge();

// Older editions wrote dates with dashes ("10-12-2004", "10-12-04"); the date becomes
// "mm/dd/yyyy". A text that is no such date comes back as it is.
QString SlashDate(const QString& text);

// The date as stored: "mm/dd/yyyy".
QString MonthFirstDate(int month, int day, int year);

// A stored date as the old Format with "mm/dd/yyyy" printed it: a month-first date (slashes or
// dashes, four-digit year) with two-digit month and day, day first when `dayFirst`; any other
// text ("00/00/0000", blanks) comes back as it is.
QString FormatDateText(const QString& text, bool dayFirst = false);
