#pragma once
// The bowler and sub grid of the team editor as data: a heading row per team followed by every
// roster slot of that team (empty slots included), then a " Subs" heading and the active subs;
// its 48 columns, what each accepts, the colours by sex code, the series recalculation and the
// temporary average, and the write-back into the week rows and the bowler master records. The
// cells hold the edits until the write-back.
#include "platform/Grid.h"

#include <QChar>
#include <QColor>
#include <QString>

#include <array>

namespace roster {

inline constexpr int kBowlerGridCols = 48;
inline constexpr int kBowlerHeadingRows = 2;
inline constexpr int kFirstBowlerRow = 3; // row 2 is the first team's heading
inline constexpr int kBowlerRecCol = 0;
inline constexpr int kBowlerNameCol = 1;
inline constexpr int kFirstNamePartCol = 2;
inline constexpr int kSuffixCol = 6;
inline constexpr int kFirstBowlerGameCol = 7;
inline constexpr int kLastBowlerGameCol = 12;
inline constexpr int kBowlerSeriesCol = 13;
inline constexpr int kBowlerPinsCol = 14;
inline constexpr int kBowlerGamesCol = 15;
inline constexpr int kBookAvgCol = 16;
inline constexpr int kPriorAvgCol = 17;
inline constexpr int kCurAvgCol = 18;
inline constexpr int kKeepAvgCol = 35;
inline constexpr int kSexCol = 36;
inline constexpr int kJuniorCol = 37;
inline constexpr int kCaptainCol = 40;
inline constexpr int kSanctionCol = 41;
inline constexpr int kBlankRowHeight = 240;

// What the fill leaves for the editing.
struct BowlerGridFill {
    int LastBowlerCol = 0; // Enter and Tab end a row there
};

// The figures of the bowler record page that the series and the temporary average read and show
// (the page's boxes as text; RecNoLabel the record number it shows).
struct BowlerPageFigures {
    std::array<QString, 6> Games;
    QString Series;
    QString Pins;
    QString GamesBowled;
    QString CurAvg;
    QString CurHndcp;
    QString RecNoLabel;
};

// Fills `grid` from TeamWeek, BowlerWeek, SubWeek and the master records (each file read once).
// Without `openBlankRows` the rows from row 3 on whose name is blank get height 0.
BowlerGridFill StuffGrid2(plat::Grid& grid, bool openBlankRows);
// "Open up blank rows": ticked, every row of height 0 gets 240; cleared, every row from row 3 on
// whose name (column 1) is blank gets height 0.
void ShowBlankRows(plat::Grid& grid, bool open);

// The week value a column is written back into; -1 for columns 0-6 and 35-47.
int BowlerColumnValue(int col);
// The longest input of a column's box; 0 for a column that is not typed into.
int BowlerColumnMaxLen(int col);
// Whether the box of column `col` takes the typed character (Backspace always).
bool BowlerColumnAcceptsKey(int col, QChar typed);
// The status line's help for a column; empty for 0, 2-6 and 42-47.
QString BowlerColumnStatus(int col);
// Whether a column is toggled by a double click or the space bar (35-41).
bool BowlerColumnToggles(int col);
// The width of a column with the name parts closed (before the handicap columns are narrowed).
int BowlerColumnWidth(int col);

// Whether a row belongs to a bowler or sub (its record number cell is not blank).
bool BowlerRowHasRecord(const plat::Grid& grid, int row);
// The colour of column 0 for sex code 1-4; invalid for any other code.
QColor SexCodeColour(int code);
// Opens (widths of the parts, the display name hidden) or closes the name parts.
void OpenNameParts(plat::Grid& grid, bool open);
// A double click or the space bar on (row, col): columns 35 and 37-41 turn "True" and "False",
// 36 "  M" and "  F"; after 36 or 37 column 0 is coloured again. False when nothing changed.
bool ToggleBowlerCell(plat::Grid& grid, int row, int col);
// Colours column 0 of `row` by the sex code its sex and junior cells give.
void ColourBowlerRow(plat::Grid& grid, int row);
// The text an average cell (17, 18) shows once its box is left: "###.0" with
// LeagueConst.AvgDecimals 1, "###.00" with 2 or 3, as typed otherwise.
QString AverageCellText(const QString& typed);

// Proper case of the name parts: the team grid's rule.
QChar PCaseIt2(QChar typed, const QString& text, int caret);

// After an edit of cell (row, col): a game column recomputes the series and moves the pins by
// its change; a won/lost column (25-27) is rewritten "###.0"; then, for a row with a record
// number, the page's temporary average (CalcTempBowlerAvg).
void CalcSeriesBowler(plat::Grid& grid, int row, int col, BowlerPageFigures& page);
// The page's own recalculation: series from its game boxes, pins moved by it, then its temporary
// average.
void CalcBowlerSeries(BowlerPageFigures& page);
// The average and handicap the league's rules give for the page's pins, games, average and
// handicap, computed on the week row of the bowler or sub RecNo and shown in the page's boxes;
// the row and DataChanged are left exactly as they were.
void CalcTempBowlerAvg(BowlerPageFigures& page);

// Writes the grid back: each row with a record number into the week row of its owner, found by
// record number (a number neither table holds is skipped), and the captain, sex code and
// both-cards mark into its master record when one of them differs ("BowlrRec.Tqk" read and
// written once; a failed write is told once).
void StuffGridScore2(const plat::Grid& grid);

} // namespace roster
