#pragma once
// The listing of how many games and series each bowler has bowled over the league's marks (175
// and 200 games, 450 to 700 series, or the league's own), with the column chosen beside the names
// and the first count column's replacement. A section of the alternate standing sheet and the
// report of the season-wide recount of the highs. The counts themselves are kept by posting
// (CountOverThresholds, core/HiScores.h).
#include <QString>
#include <QStringView>

#include <cstdint>

// The section's head: in Stop mode (ConstantRec.AltStandingsSet 0) the options dialog first
// (ShowConfigureAltStandings, core/Requests.h), whose Cancel leaves RetCode 27 and adds nothing;
// then the caption line of the last column (red) and the heading (heading prefix), both built
// from the options as they stand after the dialog.
void PrintCountsHeadSection();
// The listing in blue; nothing when RetCode is 27.
void PrintCountsSection();

// The heading line, into "Screen.Txt" (open).
void PrintCountsHeading();
// The listing, into "Screen.Txt" (open): the rostered bowlers (never subs, blind or vacant ones)
// in team order with a header line per team, or in one list by falling whole average, then pins.
// The lines pass through the scratch file "Temp.$$$" of the league folder, which is gone
// afterwards.
void PrintCounts();

// One bowler's line of the listing (the names cut so that they never reach the next column) and
// its sort key, read from the printed characters: average (59-61) x 100000 + pins (53-57).
QString CountsLine(int team, int position, const QString& displayName);
double CountsSortKey(QStringView line);

// The default marks, thresholds 1 to 6.
inline constexpr int16_t kDefaultThresholds[6] = {175, 200, 450, 500, 600, 700};

// The value of a whole-number box of the options dialogs: blanks (or nothing) read as 0; digits
// with an optional leading "-" and at most one decimal point are rounded to a whole number,
// halves to the even one. False for any other text (a lone "-", two points, letters) and for a
// value that does not fit the configuration's 16 bits: the box cannot be stored.
bool WholeNumberBox(QStringView text, int16_t& value);

// The recount started by the dialog's "&Re Count 175, 200 Games": the save prompt, then
// "Update High Games" (ShowUpdateHiGamesDialog, its recount box ticked) with the league's highs
// codes set to 2 and 3 for its report, which is shown unless ReportName is "InRecap". When the
// recount loaded weeks and then failed, the week loaded before is loaded again; cancelled, the
// week in memory stands. The codes are put back and the configuration written on every road.
void RecountThresholds();
