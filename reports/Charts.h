#pragma once
// The small charts and lists of the Print menu, written into the report buffer "Screen.Txt"
// (opened by the caller):
//   PrintHndcpChart     the handicap of every average under HndcpPct and HndcpBase (the chart
//                       dialog's values); with RetCode 3 ("Print 2nd Page") averages 250 to 499 too
//   PrintSeriesAvgChart the average of every three-game series from 200 to 699, two pages
//   PrintTeamCaptains   every team with its captains and their phones (closes "Screen.Txt")
//   PrintNicknameList   every bowler and shown sub with nickname, phone and figures
// Handicaps are worked out in single precision and cut towards zero, as the league's own are.

// The handicap of `average` under a base and a percentage (a percentage above 1 is a percent):
// Fix((base - average) x percentage) in single precision, the base rounded half to even first.
int ChartHandicap(int average, float base, float percentage);

void PrintHndcpChart();
void PrintSeriesAvgChart();
void PrintTeamCaptains();
void PrintNicknameList();
