#pragma once
// The score entry form's own work on the pair model, without a window: the layout of the grids
// for the league's games, lineup lengths and handicap method (sizes in twips), the names,
// averages, handicaps and known scores of a pair (new week, re-input, makeup), the typing of a
// score (digits, "-", Backspace and the commit of a cell with its cursor moves), and the printout
// of the form. The form (scoring/ui/frmInputScores.h) shows the results and moves the focus.
#include "scoring/PairEntry.h"

#include <array>

namespace plat {
class PrintSurface;
}

namespace scoring {

// ---- Layout (twips, within the form's frame) ----
inline constexpr int kScoreGridWidth = 6550;
inline constexpr int kScoreGridHeight = 3275;
inline constexpr int kRowHeight = 240;  // every shown row; a row takes 250 of the grid's height
inline constexpr int kSeriesGridWidth = 900;
inline constexpr int kGridLeft = 0;

struct EntryLayout {
    std::array<int, 2> gridWidth{};  // score grids, upper and lower
    std::array<int, 2> gridHeight{}; // score grids; each series grid is as high as its score grid
    std::array<int, 2> gridTop{};    // score and series grids of each side
    int seriesLeft = 0;              // both series grids
    std::array<int, 2> boxTop{};     // W boxes of the left and right team
    std::array<int, kWinBoxes> boxLeft{};
    std::array<bool, kWinBoxes> boxShown{}; // the games played and the series
    int buttonTop = 0;               // OK, Cancel, Back, Next, lineup, Bottom
    int frameWidth = 0;
    int frameHeight = 0;
    int formWidth = 0;
    int formHeight = 0;
};

// Lays both sides' grids out: game columns beyond GamesPerSession, a hidden Hnd column
// (ShowHandicapCol 0), hidden team rows (ShowTeamRows 0) and lineup rows beyond each side's
// LineupCount get width or height 0; the working row 13 and the series grids' record-number
// column are never shown. Unless `keepValues`, every game cell of rows 1 to 12 becomes "0" and
// every series "0  ". Returns where the grids, W boxes and buttons stand.
EntryLayout ResizeGrid(PairEntry& e, bool keepValues);

// ---- Names and known scores ----
// Fills both sides from the lineups of the pair at LeftSlot: team names, each lineup row's name
// ("Vacant Bowler" for none), average, handicap and record number, the vacancy members' fixed
// games, and the scores already known (a makeup's week rows, a re-input's stored games). On a
// new week a row that already has scores keeps its average and handicap unless the side's lineup
// was rebuilt. AutoCalculate follows a rebuilt lineup; LineupRebuilt is cleared.
void SetNames(PairEntry& e);
// A makeup side's totals (side ActiveSide), computed once when the form is shown.
void InitMakeup(PairEntry& e);

// ---- Typing into a score grid (the cursor cell of side ActiveSide) ----
// The start of every key typed into a grid: OnHandicapRow, TeamIdx, LineupSide and CurRow from
// the side and its cursor.
void BeginKey(PairEntry& e);
// A digit or "-": OK, Back and Next off until the next AutoCalculate; after a commit the cell is
// emptied first; a first "0" makes the cell "0" and leaves the next digit to replace it.
void TypeCharacter(PairEntry& e, QChar character);
// Backspace: the cell loses its last character and the next digit extends it.
void Backspace(PairEntry& e);

// What the form does once a commit has returned.
struct CommitResult {
    bool refused = false;     // a game above the maximum: beep (the cell is "0", the cursor stays)
    bool nextControl = false; // the focus moves on as with Tab
    bool okFocus = false;     // OK is enabled and takes the focus (the lower grid's handicap row)
};
// The commit of the cursor cell after the key's own action (Enter has none): the checks and
// totals of PairEntry::CommitCell, then the cursor one cell right, or at the end of a lineup row
// to the next row's first game, or on from the side's last row to the next control; the team's
// scratch row and series follow. A refused game keeps the cursor on its cell.
CommitResult CommitKey(PairEntry& e, bool vacantHandicapSet = false);

// ---- The entry keys ----
// Keys reach the model as the old key codes: Enter, Esc and Backspace by these codes, every
// other key by its character.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;

// What the form does once a key has been typed into a grid.
struct KeyResult {
    bool committed = false; // the cell was committed (a commit key, or the turbo key)
    CommitResult commit;    // and how: the model has beeped for a refused game already
    bool back = false;      // "!": the Back button, when it is enabled
    bool next = false;      // a double quote: the Next button, when it is enabled
};
// A key typed into the cursor cell of side ActiveSide, every rule of the typing:
// - Enter commits the cell; "=" (the test key: TestScore, which then rises and after 300 starts
//   again at 100), "B" (minus the blind score; without an average a beep and the message, the
//   cell unchanged), "V" (the vacant score of the member's sex), "[" ("120") and "`" (a random
//   game from 85 to 200) write the cell first and then commit it. "=", "V" and "`" write nothing
//   on the Team Handicap row.
// - Esc totals the pair (AutoCalculate); Backspace takes the last character off.
// - Every other printable character turns OK, Back and Next off until the next AutoCalculate.
//   Digits and "-" are typed; with the turbo key on (TurboKey 1) the cell is committed as soon
//   as its value is above MaxGame / 10 (300 when MaxGame is 0), and a first "0" after a commit
//   is committed at once (on the Team Handicap row only that). "A" and "P" toggle the pacer and
//   pre-bowl marks of a lineup row's name, and the cursor cell becomes "0".
// No key is sent again: a turbo commit runs the commit directly.
KeyResult KeyPress(PairEntry& e, int key);

// A name cell with `mark` (kPacerMark or kPreBowlMark) toggled: a name beginning with the mark
// loses it; a name with the mark second, after the other mark, keeps the other one; any other
// name gets the mark in front.
QString ToggleMark(const QString& name, const QString& mark);
// The test key's random game from a fraction 0 <= r < 1: 85 + whole part of 116 x r.
int RandomEntryScore(float r);
// The message when "B" is pressed for a bowler without an average.
QString BlindWithoutAverageMessage();

// ---- The printout ----
// Both score grids' shown rows, games and series, a won or tied cell underlined, three empty
// lines after each grid and the closing line "Wins are shown as underlined", in Courier New 10
// bold; the document is ended. False when the device could not be drawn on.
bool PrintEntryForm(const PairEntry& e, plat::PrintSurface& printer);

} // namespace scoring
