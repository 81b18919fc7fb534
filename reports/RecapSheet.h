#pragma once
// The recap sheets, written into "Screen.Txt" (reports/ReportBuffer.h), which the caller has
// opened.
//
// The classic recap: after the league heading every team of the loaded week with its bowlers'
// games, the handicap (or the match points to date) beside them, series, season pins, games and
// average, the team's totals, and last the subs who bowled. Its options are stored in the
// configuration (RecapHndcpKind 1 last week's handicap, 2 this week's, 3 averages only, 4 as they
// bowled; RecapOptions bit 1 "Print scores if zero", bit 2 "Print teams by team number") and
// RecapWinsToDate (core/State.h) says whether the dialog asked for the match points to date.
//
// The true recap: the week match by match, each team's lineup as it bowled, its scratch and
// handicap lines, and each game and the series marked "Won", "Lost" or "Tie" against its opponent.
//
// The heading and the body writers stand on their own: the alternate standing sheet prints them
// as one of its sections.

// Print > "Classic &Recap Sheet"'s writer: nothing when RetCode is 27; else LaneWeeksToShow 0, the
// schedule dialog when no lanes are set, the recap options unless bypassed (RetCode 27 when they
// were cancelled: nothing is written), the pairing, the league heading, PrintRecapHeading and
// PrintRecapBody.
void PrintRecapSheet();
// The column heading: "Bowler", the caption of the point column, G1 to the league's games,
// "Total Gtotal Games   Avg"; under it a line of 95 "=" when ReportName is "Recap Sheet".
void PrintRecapHeading();
// The teams (in the week's match order, or by number) with their bowler and sub lines and totals;
// then, unless the recap is as they bowled, the active subs who bowled under "[ Subs ]".
void PrintRecapBody();

// The true recap's column heading line.
void PrintTrueRecapHeading();
// Print > "Print &True Recap Sheet"'s writer: the title line, then team by team in the week's
// match order (team-number order in week 0) the team line, the heading, the lineup, the team
// lines and the results line.
void PrintTrueRecap();
