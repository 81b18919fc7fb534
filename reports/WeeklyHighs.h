#pragma once
// The weekly highs: who bowled the best of the loaded week in each category (men, women, junior
// boys, junior girls): the high game, the high series, the most pins over average in one game and
// over the series average, ties shown as joined names. Computed afresh from the week tables every
// time they are printed (after the classic recap, and as a section of the alternate sheet). The
// results are the shared values WeekHiGame ... WeekOverSeriesName of core/State.h.

// The 16 values 0 and the 16 holder texts empty.
void ClearWeeklyHighs();

// The 32 results from the roster rows of the loaded week (subs take no part). Only a bowler with
// games in the season, a series this week and a team other than the blind team competes; sex code
// 0 counts as men. On a tie the holder becomes the first 9 characters of the holder, "+", and the
// first 9 characters of the newcomer's name (for the series from the name record's parts, so
// without a nickname).
void CalcWeeklyHighs();

// "High weekly bowlers   ", then the column captions "Male" and "Female" in a league of both
// adult men and women, else 72 blanks; line end.
void PrintWeeklyHighsHeading();

// CalcWeeklyHighs, then the adult block (men left, women right), a blank line, and the junior
// block (boys left, girls right), each of four lines, as the league's categories call for: two
// columns when both sides have bowlers, else one. A holder text of more than 22 characters prints
// as "Too Many to Print".
void PrintWeeklyHighs();
