#pragma once
// The standing sheet's bowler standings: every team's bowlers, two teams side by side under a
// header with their lanes and names, each bowler with the league's extra column
// (reports/ExtraColumn.h), pins, games and average, and under each pair the totals line.

// The section of the column heading: the underlined heading prefix, the heading, its copy into
// the rich text (left out when the heading ends with RetCode 27).
void PrintBowlerHeadSection();
// Recomputes the team averages and writes the heading line with ExtraCaption (set here by
// NextToNameItem) over both "Handicap" captions.
void PrintBowlerHeading();

// The section of the pairs: "Screen.Txt" afresh, the body, and the marked copy into the rich
// text, so that each header is black, the bowlers blue and the totals dark red.
void PrintBowlerSection();
// The body with its marker lines, pair by pair in the coming week's pairing (loaded into
// MatchOrder here) or team k beside team k + NumTeams / 2. Team values 29 and 31, which the
// team handicaps of a pair are computed into, are put back as they were when it ends: printing
// never changes the loaded week.
void PrintBowlerStandings();
