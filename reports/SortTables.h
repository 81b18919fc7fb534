#pragma once
// The sorts window's two grids printed as bar-separated tables, in the grids' present order (the
// user's sort and filter), and shown at once: the team table ("TeamHiSorts", printout 22) and the
// bowler table ("BowlerHiSorts", printout 24, with its rich-text copy). The grids hold their
// headings in rows 0 to 2 and the data from row 3 on.
namespace plat {
class Grid;
}

// Rows 3 to NumTeams + 2 of the team grid.
void PrintTeamHiSorts(const plat::Grid& teams);
// Every bowler row from 3 on whose games (column 16) reach `minimumGames`; the printed numbers are
// the grid's row numbers less 2, so left-out rows leave gaps.
void PrintBowlerHiSorts(const plat::Grid& bowlers, int minimumGames);
