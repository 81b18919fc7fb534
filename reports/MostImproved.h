#pragma once
// The most-improved list: every bowler's current average against his book (entering) average,
// best improvement first, in two halves side by side. For the banquet; written into "Screen.Txt"
// (reports/ReportBuffer.h), which the caller has opened and shows.
#include <QString>

// The improvement of an average (pins over games) over a book average: when the average is the
// higher, its whole improvement plus the average's own fraction (185.67 over 170 is 15.67), else
// the plain difference; 0 for an average below 1.
float Improvement(float average, float book);

// ---- Entries: 42 characters, blank-filled ----
// A bowler with a book average: the name from 1 (cut to 19), the whole average right-aligned in
// 7 at 20, the book average right-aligned in 4 at 29, then with `tieDecimals` the improvement
// formatted "###.0000" right-aligned in 8 at 34, else the whole average minus the book average
// right-aligned in 4 at 38.
QString ImprovedEntry(const QString& name, float average, float book, bool tieDecimals);
// A bowler without a book average: the whole average at 20, the book average 0 right-aligned in 4
// at 29 (in 3 for a sub, one column further left) and "-99" at 35, so that he sorts last.
QString NoBookAverageEntry(const QString& name, float average, bool sub);
// What an entry sorts by: the number its last nine characters show.
double ImprovedSortKey(const QString& entry);

// Whether a bowler in any roster slot of any team has a book average above 10.
bool AnyBookAverages();
// Whether a bowler in a lineup slot of any team has bowled ConstantRec.EntAvgGames games or more
// and still has no book average.
bool BookAveragesMissing();

// The list of ConstantRec.MostImprovedGender (1 men, 2 women, 3 junior boys, 4 junior girls, 5
// all), bowlers with ReportMinGames games or more, the active subs with ImprovedIncludeSubs 1, and
// with ImprovedIncludeZeroEntering 1 also those without a book average (whatever their games).
// Blind and vacant bowlers (names exactly "BLIND" or "VACANT") and empty slots are left out.
// Asks first for what it lacks: the category (ShowMostImprovedDialog) when none is chosen, and
// with no book average above 10 anywhere the message "Bowlers do not have an entering average,
// You can fix that next" and the entering averages (ShowEnteringAvgDialog). Either cancelled:
// RetCode 27 and nothing is written; else RetCode 0. A week date without "/" is stored as
// "00/00/0000" first.
void PrintMostImprovedList();
