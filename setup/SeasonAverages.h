#pragma once
// Entering (book) averages and the calculate-or-keep marks across the season's week files.
//
// The entering average lives in value 12 of every bowler's and sub's week row and in the master
// record's BookAverage; the mark in value 30 says whether the current average is calculated from
// the pins (1) or the book average is kept (2).
#include <QString>

#include <vector>

// One line of the entering-average list: 59 characters, the display name in columns 1 to 30, the
// entering average as a whole number right-aligned in 50 to 52, the games in 55 to 57.
struct EntAvgLine {
    QString text;
    int enteringAverage = 0;
    int games = 0;
};
// The lines of every roster slot and every active sub of the loaded week that has a name, in
// roster order (the list sorts them).
std::vector<EntAvgLine> EntAvgLines();
// The index in `sorted` of the first bowler due for an entering average (none yet, at least
// LeagueConst.EntAvgGames games); -1 when nobody is due.
int NextDueEntAvg(const std::vector<EntAvgLine>& sorted);

// When the loaded week is the newest week file: every row's value 12 into its master record's
// BookAverage.
void InitEntAvg();
// Value 12 of every roster row and active sub of the loaded week from the master record's book
// average, or computed at the threshold games (and then stored in the record too).
void RecomputeEnteringAverages();
// The two passes over every week file but the start week: recompute, or zero every entering
// average. A week that does not load is reported and passed over; the newest week stays loaded.
// False when a week could not be saved (the user was told; the later weeks were left alone).
bool RecomputeEnteringAveragesAllWeeks();
bool ZeroEnteringAveragesAllWeeks();

// After the save prompt, every week from the start week on gets its calculate/keep marks and
// averages for LeagueConst.KeepAvgGames. False when the prompt was cancelled (nothing changed),
// or when a file could not be read or saved (the user was told; a week that could not be saved
// and the weeks after it were left alone).
bool SetCalcKeepAllWeeks();
