#pragma once
// The league's averages as the printouts show them.

// LeagueConst.LeagueAverage = the mean of the whole current averages of the rostered bowlers
// whose average is above 0 (subs not included), as the single-precision value its
// seven-digit text reads; 0 when no bowler has an average.
void CalcLeagueAverage();
