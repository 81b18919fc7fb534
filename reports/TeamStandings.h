#pragma once
// The standing sheet's team standings: the caption line over the won-lost columns (with the lanes
// the treasurer's and the secretary's teams bowl on in the coming week), the column heading that
// matches the standings lines of BuildStandings (core/Standings.h), and the lines with positions.

// The sections: each writes its prefix into the rich text, opens "Screen.Txt" afresh, writes its
// text and copies it into the rich text. The standings section builds the standings first.
void PrintCurSeasonSection(); // dark red
void PrintStandHeadSection(); // the underlined heading prefix
void PrintStandSection(); // blue

// One line: the treasurer's lane at column 1, "Current     Season" (or the one column the
// standings sort on, or nothing when only points won of the sorted pair show), the secretary's
// lane at column 70. Without the secretary's lane the line is left open.
void PrintCurSeasonCaption();
// "Treasurer is on lane  3- 4" at column 1, line left open; "Secretary is on lane ..." at column
// 70, line ended. Nothing when the officer's team is 0, the officers' lanes are switched off, or
// the team does not bowl in the coming week (whose pairing is loaded into MatchOrder here).
void PrintTreasurerLane();
void PrintSecretaryLane();
// "Pos. No. Team Name" and the column captions, with the columns switched off blanked.
void PrintStandHeading();
// Each of StandingLines(1..NumTeams) after its position right-aligned in 3; positions restart at 1
// with each run of one division when the percentage column shows divisions. A blank line after
// every team (DoubleSpaceTeams 1) or after the last.
void PrintStandLines();
