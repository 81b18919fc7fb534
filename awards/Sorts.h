#pragma once
// The sorts window's two grids as data: the loaded week's teams (team grid) and bowlers and subs
// (bowler grid) with their weekly and yearly highs, pins, points and averages, the gender filter
// of the bowler grid and the sorts on one column. The window (awards/ui/frmSorts.h) shows these
// grids; the grid printouts read them in their present order.
#include "formats/WeekText.h"
#include "platform/Grid.h"

#include <QString>
#include <QStringList>

#include <vector>

constexpr int kSortHeadingRows = 3;   // heading rows of both grids; data from row 3 on
constexpr int kSortFixedCols = 2;     // number and name
constexpr int kTeamSortCols = 18;
constexpr int kBowlerSortCols = 19;
constexpr int kGenderFilters = 7;     // ConstantRec.SortGender 1..7

// One row of the bowler grid: a team bowler's or a sub's week row.
struct BowlerSortSource {
    const WeekRow* row = nullptr;
    bool sub = false;
};

// The rows that gender filter `gender` (1..7) asks for, in the grid's order: team by team and
// slot by slot the team bowlers whose sex code (value 31) the filter takes; with 7 every team
// bowler of sex code 1 to 4, then every active sub (value 34 = 0) whatever its sex code.
std::vector<BowlerSortSource> BowlerSortRows(int gender);

// The cell texts of one data row: a team's 18 (team grid) and a bowler's or sub's 19 (bowler
// grid), with `name` as read from the master record (trimmed; the cell puts a blank in front).
QStringList TeamSortCells(const WeekRow& row, const QString& name, int gamesPerSession);
QStringList BowlerSortCells(const WeekRow& row, const QString& name, bool sub, int gamesPerSession);

// The captions, widths (twips) and merged heading cells of an empty grid of the given shape; in
// a scratch league the handicap columns get width 0.
void SetTeamSortHeadings(plat::Grid& grid, int dataRows, bool scratchLeague);
void SetBowlerSortHeadings(plat::Grid& grid, int dataRows, bool scratchLeague);

// Fill the team grid from the loaded week: one row per team 1 to NumTeams, names read with
// GetTeamRec; the cursor on row 3, column 2.
void FillTeamSortGrid(plat::Grid& grid);
// Fill the bowler grid with the rows of `gender` (names read with GetBowlerRec). The data rows
// of an earlier fill are emptied first. Rows whose name is empty are left out, except that the
// grid always keeps one data row (row 3), empty when the filter matches nobody. The cursor goes
// to row 3, column 2.
void FillBowlerSortGrid(plat::Grid& grid, int gender);
// Every cell empty, headings included; the grid keeps its shape.
void ClearSortGrid(plat::Grid& grid);

// Columns 0, 17 and 18 of the bowler grid sort as text ignoring case; every other column of
// either grid sorts as a number.
bool SortsColumnIsText(bool bowlerGrid, int col);
// Sorts the grid's data rows on its current column.
void SortSortsGrid(plat::Grid& grid, bool bowlerGrid, bool descending);

// The status hint of a column; empty for columns 0 and 1 (and past the last column).
QString TeamSortHint(int col);
QString BowlerSortHint(int col);
// The gender filter's entry in the window's drop-down (1..7).
QString GenderFilterCaption(int gender);
