#pragma once
// The team grid of the team editor as data: one row per team of the loaded week (row i + 1 for
// team i of TeamWeek, rows 0 and 1 the two heading lines), its 46 columns, what each column
// accepts, the recalculation of the series and pin totals, and the write-back into TeamWeek and
// the team master records. The grid's cells hold the edits until the write-back: nothing is kept
// beside them.
#include "platform/Grid.h"

#include <QChar>
#include <QString>

namespace roster {

inline constexpr int kTeamGridCols = 46;
inline constexpr int kTeamHeadingRows = 2;
inline constexpr int kTeamRecCol = 0;
inline constexpr int kTeamNameCol = 1;
inline constexpr int kFirstGameCol = 3;
inline constexpr int kLastGameCol = 8;
inline constexpr int kSeriesCol = 9;
inline constexpr int kPinsSCol = 10;
inline constexpr int kPinsHCol = 11;
inline constexpr int kDivisionCol = 23;
inline constexpr int kTeamNameLength = 30;

// What the fill leaves for the editing.
struct TeamGridFill {
    int LastTeamCol = 0;      // the last shown column: Enter and Tab end a row there
    QString BlindTeamName;    // the blind team's trimmed name at the fill
    int SavedBlindTeamNo = 0; // LeagueConst.BlindTeamNo at the fill, 0 without a blind team
};

// Fills `grid` from TeamWeek and the team master records (through GetTeamRec: RecNo and
// TeamRecBuf are left at the last team).
TeamGridFill StuffGrid1(plat::Grid& grid);

// The week value a column is written back into; -1 for a column written nowhere (0, 1, 2, 30-45).
int TeamColumnValue(int col);
// The longest input of a column's box; 0 for a column that is not edited.
int TeamColumnMaxLen(int col);
// Whether the box of column `col` takes the typed character (Backspace always).
bool TeamColumnAcceptsKey(int col, QChar typed);
// Whether a column's cells are shown in the format "###.0" (won and lost, columns 12-16).
bool TeamColumnIsPoints(int col);
// The status line's help for a column; empty for columns 0, 2 and 30-45.
QString TeamColumnStatus(int col);

// Proper case on the name column: with LeagueConst.AutoProperCase 1, a lower-case letter typed at
// the start of the text or after a character below "!" becomes upper case.
QChar PCaseIt1(QChar typed, const QString& text, int caret);

// After an edit of the cursor cell: a game column recomputes the series and moves both pin totals
// by its change; a points column (12-16) is rewritten as "###.0".
void CalcTeamSeries(plat::Grid& grid);
// The same for cell (row, col), the cursor wherever it is.
void CalcTeamSeries(plat::Grid& grid, int row, int col);
// The "###.0" form of a points cell's text.
QString PointsText(const QString& cellText);

// The grid row of the blind team (the row whose record number is that of
// TeamWeek(LeagueConst.BlindTeamNo)); 0 when there is none.
int BlindTeamRow(const plat::Grid& grid);
// Whether the blind team's name cell no longer holds `blindTeamName`.
bool BlindTeamRenamed(const plat::Grid& grid, const QString& blindTeamName);

// Writes the grid back: each row's name into its team record (cut or padded to 30, the rest of
// the record kept) and its cells into the values of TeamWeek(row - 1) that the columns map to.
// A cell that is no number keeps the table's value, except an emptied game cell, written as 0 (the
// series shown beside it already counted it 0). Value 0, the record number, is never written.
// The team file is written once for the whole grid; a failed write is told once.
void StuffGridScore1(const plat::Grid& grid);

// Whether a typed character may go into a text box whose text reaches a league file: a printable
// character that Windows-1252 holds (another would arrive in the file as "?").
bool TakesWin1252(QChar typed);

// Whether a cell's text is a number as a whole (blanks around it allowed).
bool IsNumberText(const QString& text);
// A value as a cell shows it: the plain decimal form, "0.5" and "-2", never a leading blank.
QString CellText(float value);

} // namespace roster
