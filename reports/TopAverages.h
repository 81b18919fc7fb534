#pragma once
// The league's averages as the printouts show them.
#include <QString>
#include <QStringView>

// LeagueConst.LeagueAverage = the mean of the whole current averages of the rostered bowlers
// whose average is above 0 (subs not included), as the single-precision value its
// seven-digit text reads; 0 when no bowler has an average.
void CalcLeagueAverage();

// ---- The top averages: men beside women ----

// The section of the alternate standing sheet: in Stop mode (ConstantRec.AltStandingsSet 0) the
// options dialog first (ShowTopAveragesDialog, core/Requests.h), whose Cancel leaves RetCode 27
// and adds nothing; then the heading and the two lists.
void PrintTopAvgSection();
// The heading line into "Screen.Txt" (open), after the dialog in Stop mode (nothing written when
// it was cancelled).
void PrintTopAvgHeading();
// The lists into "Screen.Txt" (open): the men and junior boys on the left, the women and junior
// girls on the right, each by its average; a league with one of the two prints it in two halves.
// The blind team, averages of 0 and bowlers under ConstantRec.TopAvgMinGames are never listed.
// Lowers ConstantRec.TopAvgCount to the larger list's count of bowlers with an average (and sets
// it to that count when below 1), and a name option of 0 to 1; the configuration keeps both.
void PrintTopAverages();

// A bowler's 35-character entry by the options in ConstantRec: the display name, the handicap or
// points, pins, games and the average text with the decimals chosen (cut, not rounded).
QString TopAvgEntry(int team, int position, const QString& displayName);
// The entry's sort key, read from its printed characters by ConstantRec.TopAvgDecimals: the
// average with the pins behind it.
double TopAvgSortKey(QStringView entry);
