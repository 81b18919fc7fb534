#pragma once
// The standing sheet's high scores: the season's twenty lists (HiScores, core/HiScores.h) printed
// as a combined table or, for leagues that print team highs with handicap and bowler highs
// scratch (or the reverse), as one of two mixed layouts; the "LAST WEEKS TOP SCORES" pass on
// lists rebuilt from the loaded week alone; and the warning when the highs came out empty.
//
// Options: TeamHighsCode (week header) and LeagueConst.BowlerHighsCode: 1 scratch, 2 handicap,
// 3 both, 0 none. LeagueConst.HighsToPrint places, LeagueConst.SeriesFirst puts the series
// columns before the game columns.
#include <QString>

#include <array>

// The section: the precedence override (team/bowler precedence 8/7 sets the codes to 2/1, 7/8 to
// 1/2, and they stay so), with LeagueConst.LastWeekHighs 1 the red caption ("LAST WEEKS TOP
// SCORES" when RetCode is 23, else "SEASON HIGH SCORES"), then the heading and the green table of
// the layout the codes choose.
void PrintHighsSection();

// The highs section twice: the season's lists, then the lists of the loaded week alone (RetCode
// 23). The season's lists are kept in memory across the pass and put back from there whatever
// becomes of the scratch file "WeekHis.$$$", which the pass writes and removes.
void PrintSeasonAndLastWeekHighs();

void PrintSeasonCaption();
void PrintLastWeekCaption();

// The combined table's heading line (none when both codes are 0) and body: five groups (teams,
// men, women, junior boys, junior girls), a line per place with a score, a blank line after each
// group that printed. A HighsToPrint above 12 is set to 3 (and so stored).
void PrintHighsHeading();
void PrintHighsTable();

// The mixed layouts: bowler highs scratch with team highs with handicap, and the reverse.
void PrintBowlerFirstHeading();
void PrintHighsBowlerFirst();
void PrintTeamFirstHeading();
void PrintHighsTeamFirst();

// Places 1 to 12 of the four lists of a group from `firstList` (1 the teams, 4c + 1 class c):
// [place][column 1..4]. A place with a score above 0 and a record number above 0 gets the name
// (the bowler's display name, the team name without trailing blanks) and the score right-aligned
// in 4; any other place an empty name, four blanks and the score 0.
struct HighGrids {
    std::array<std::array<QString, 5>, 13> names;
    std::array<std::array<QString, 5>, 13> scoreTexts;
    std::array<std::array<int, 5>, 13> scores {};
};
HighGrids FillHighGrids(int firstList);

// "WeekHis.$$$" in the league folder: 20 lines, line L the record number and score of places 1 to
// 12 of list L as bare numbers. Save writes it from HiScores (false when it could not be
// written); Restore reads it back into HiScores as far as it can and removes it.
bool SaveWeekHis();
void RestoreWeekHis();

// Section 8: when the week is not 0, places are to be printed, and the highs text last written
// ("Screen.Txt") is under 90 bytes, five lines of advice continue the rich text's last paragraph.
void WarnNoHighs();

// The sheet's highs: the season's and last week's when LeagueConst.LastWeekHighs is 1, else the
// season's alone; then the warning when they came out empty.
void PrintSheetHighs();
