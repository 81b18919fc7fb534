#pragma once
// The prize fund as data: one grid row per team, named bowler and active sub of the loaded week,
// the amounts typed per win, per loss, for place and highs, less what each owes, a total per row
// and a grand total; the denomination table and the Hide marks kept in "Prize.Tqk", the last
// working copy in "Prize.$$$". The dialog frmPrizeFund3 (finance/ui/) shows and edits it.
//
// A row's kind (team, bowler, sub) is held here; the colour of its name cell only shows it. A
// column or row counts as visible when it is more than 10 twips wide or high. Money is summed in
// plat::Currency.
#include "platform/Currency.h"
#include "platform/Grid.h"

#include <QString>

#include <array>
#include <vector>

enum class PrizeRowKind { Team, Bowler, Sub };

// Grid columns.
enum PrizeColumn : int {
    kPrizeName = 0,
    kPrizeWins = 1,
    kPrizePerWin = 2,
    kPrizeLosses = 3,
    kPrizePerLoss = 4,
    kPrizePlace = 5,
    kPrizeHigh = 6,
    kPrizeOwed = 7,
    kPrizeTotal = 8,
};
inline constexpr int kPrizeCols = 9;
inline constexpr int kPrizeRowHeight = 240; // a shown row, twips

// The Hide menu's eight marks, in the order "Prize.Tqk" keeps them.
enum PrizeHide : int {
    kHideWins = 0,    // "Hide Won/Per Win Columns"
    kHideLosses = 1,  // "Hide Lost/Per Lost Columns"
    kHidePlace = 2,   // "Hide Place Money"
    kHideHigh = 3,    // "Hide High Game and Series"
    kHideCharges = 4, // "Hide Charges"
    kHideTeams = 5,   // "Hide Teams"
    kHideBowlers = 6, // "Hide Bowlers"
    kHideSubs = 7,    // "Hide Subs"
};
inline constexpr int kPrizeHideMarks = 8;

// One entry of the denomination table: tick state (0 unticked, 1 ticked, 2 grey), name, and the
// text of its value box.
struct Denomination {
    int State = 0;
    QString Name;
    QString Value;
};
inline constexpr int kDenominations = 16;
using DenominationTable = std::array<Denomination, kDenominations>;
DenominationTable DefaultDenominations();

struct PrizeFundModel {
    PrizeFundModel();

    plat::Grid Grid;                  // row 0 headings, column 0 names; rows 1..DataRows
    std::vector<PrizeRowKind> Kinds;  // per grid row (row 0 unused)
    std::array<int, kPrizeCols> SavedWidths {}; // columns 1 to 8 as the format string made them
    int DataRows = 0;
    int EditCol = 0; // the cell the editor was opened on
    int EditRow = 0;
    QString MiscDescription; // Text4
    QString MiscAmount;      // Text5
    plat::Currency GrandTotal;
    std::array<bool, kPrizeHideMarks> Hide {};
    DenominationTable Denominations = DefaultDenominations();
    bool LastSessionAvailable = false; // "Prize.$$$" was there at opening
    // The last money breakdown (finance/PrizeFundPrint.h): how many of each denomination, and
    // what was left of each row past the smallest denomination (the misc amount's last).
    std::array<plat::Currency, kDenominations> Counts {};
    std::vector<plat::Currency> Remainders;

    bool colVisible(int col) const { return Grid.ColWidth(col) > 10; }
    bool rowVisible(int row) const { return Grid.RowHeight(row) > 10; }
};

// Wins x amount per win: both may hold fractions; the product is rounded to four places, halves
// to the even count, as the old runtime's Currency product.
plat::Currency PrizeProduct(plat::Currency a, plat::Currency b);

// The cell texts' number forms.
QString PrizeCellText(int col, plat::Currency value);
// Text typed into a cell, as the cell shows it once the edit is committed.
QString PrizeCellFormat(int col, const QString& typed);

// The grid built afresh from the loaded week (team and bowler records read with GetTeamRec and
// GetBowlerRec); then the Hide marks applied and the cursor put at row 0, column 0.
void LoadGrid(PrizeFundModel& model);

// Column and row hiding by the Hide marks.
void ApplyColumnHides(PrizeFundModel& model);
void ApplyRowHides(PrizeFundModel& model);
// Hide / Unhide All Columns: the five column marks set or cleared and applied.
void HideAllColumns(PrizeFundModel& model, bool hide);

// Recomputes the current row's total, and when `committedEdit` is the text just committed in the
// editor (at EditCol, EditRow): a per-win or per-loss amount typed on row 1 or 2 is copied into
// every visible row below and every row recomputed; a typed Total Amt is kept. Then the grand
// total is the visible rows' totals plus the misc amount. Nothing happens on row 0.
void ComputeColumns(PrizeFundModel& model, const QString* committedEdit = nullptr);
// The grand total only.
void ComputeGrandTotal(PrizeFundModel& model);

// Moves the grid's cursor to the next (or, `backwards`, the previous) visible cell, wrapping at
// the grid's ends. True when the move ran off the end: every row below was hidden.
bool MoveGridCursor(plat::Grid& grid, bool backwards);
// The first visible data cell (row, column), or row 1 / column 1 when none is.
void FirstVisibleCell(const plat::Grid& grid, int& row, int& col);

// "Prize.Tqk": the denominations and the Hide marks. Loading a missing file changes nothing.
QByteArray PrizeSettingsBytes(const PrizeFundModel& model);
void ReadPrizeSettings(PrizeFundModel& model, const QByteArray& bytes);
bool SavePrize(const PrizeFundModel& model);
void LoadPrize(PrizeFundModel& model);

// "Prize.$$$": the working copy, rows matched by position.
QByteArray WorkingCopyBytes(const PrizeFundModel& model);
void ReadWorkingCopy(PrizeFundModel& model, const QByteArray& bytes);
bool SaveWorkingCopy(const PrizeFundModel& model);
// Reads "Prize.$$$" when it is there; false when it is not.
bool LoadWorkingCopy(PrizeFundModel& model);

// Opening: LoadPrize, LoadGrid, the working copy when there is one, ComputeColumns.
void OpenPrizeFund(PrizeFundModel& model);
