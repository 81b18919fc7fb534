#pragma once
// One pair's score entry as data: the two teams' grids and W boxes, the pair's entry state and
// every calculation the entry form shows while scores are typed (totals, averages and
// handicaps from tonight, team handicaps, wins, the match-play display). The form only shows
// this model and passes the user's actions to it; posting reads its cells and boxes as they
// stand. See scoring/README.md for how a form drives it.
//
// Side 0 is the left team MatchOrder(LeftSlot), shown in the upper grids; side 1 the right team
// MatchOrder(LeftSlot + 1) in the lower grids. Unless said otherwise a routine works on the side
// ActiveSide, reads the configuration from LeagueConst and the lineups from the shared state.
// Flags hold -1 (set) or 0, as the rest of the program.
#include "scoring/EntryGrid.h"

#include "platform/Grid.h"

#include <QString>

#include <array>
#include <cstdint>

namespace scoring {

// The vacant game of a member of the given sex code (odd: male): a fixed score, entered as a
// negative game, -|VacantScoreMale| or -|VacantScoreFemale| whatever sign the configuration holds.
int VacantScore(int sexCode);

// Buttons of the form whose state the calculations decide.
struct EntryButtons {
    bool OkEnabled = true;
    bool BackEnabled = false;
    bool NextEnabled = true;
    bool LineupEnabled = true;     // "Subs && &Lineup F5"
    bool RecalculateVisible = true;
};

class PairEntry {
public:
    // A fresh pair as the form is loaded: grids with headings and row labels, every game cell
    // "0" and every series "0  " (rows 1 to 12), default colours, the team-name cells coloured,
    // ShowHandicapCol and ShowTeamRows from the handicap method and bases, WinRow 10 for a
    // scratch league else 12, ReplaceNext -1, both manual flags cleared.
    PairEntry();

    // ---- The grids and W boxes ----
    std::array<plat::Grid, 2> MSFlexGrid1; // score grids: upper (left team), lower (right team)
    std::array<plat::Grid, 2> MSFlexGrid2; // series grids beside them
    std::array<WinBox, kWinBoxes> Check1;  // W boxes of the left team
    std::array<WinBox, kWinBoxes> Check2;  // W boxes of the right team

    // ---- The pair's entry state ----
    int16_t ActiveSide = 0;      // 0 the upper grid is worked on, 1 the lower
    int16_t CurRow = 0;          // row and column being entered
    int16_t CurCol = 0;
    int16_t ReplaceNext = -1;    // -1: the next digit replaces the cell text
    int16_t OnHandicapRow = 0;   // -1 while the cursor is on row 11
    int16_t ShowHandicapCol = -1; // -1 when the Hnd column is shown
    int16_t ShowTeamRows = -1;   // -1 when rows 11 and 12 are shown
    int16_t WinRow = 12;         // row whose games decide the wins: 12, or 10 (scratch, blind team)
    int16_t ManualTotals = 0;    // -1: the team rows were set by hand; recalculations leave them
    int16_t ManualWins = 0;      // -1: W boxes may be set by hand without scores
    int16_t GameIndex = 0;       // the game (0 to 5) the game-marking routines mark
    float TopPoints = 0;         // match-play points shown for the left and right team
    float BottomPoints = 0;
    bool MatchWinsShown = false; // the match-play display is on
    // While match wins are shown: each lineup row's scratch games, by side, row and game, and the
    // handicap added to each row's series, by side and row.
    std::array<std::array<std::array<int16_t, kMaxGames>, kLastLineupRow + 1>, 2> SavedScores{};
    std::array<std::array<float, kLastLineupRow + 1>, 2> SavedHndcpSums{};
    EntryButtons Buttons;

    // ---- The pair ----
    int16_t SideTeam(int side) const; // MatchOrder(LeftSlot + side), 0 when there is none
    bool BlindInPair() const;         // the league's blind team is one of the two
    int Games() const;                // GamesPerSession, 0 to 6
    int LineupRows(int side) const;   // LineupCount of the side, 0 to 9
    plat::Grid& scores(int side) { return MSFlexGrid1[static_cast<size_t>(side & 1)]; }
    plat::Grid& series(int side) { return MSFlexGrid2[static_cast<size_t>(side & 1)]; }
    const plat::Grid& scores(int side) const { return MSFlexGrid1[static_cast<size_t>(side & 1)]; }
    const plat::Grid& series(int side) const { return MSFlexGrid2[static_cast<size_t>(side & 1)]; }
    // A cell's number, read leniently.
    float value(int side, int row, int col) const;
    float seriesValue(int side, int row) const;

    // ---- Layout state that the calculations depend on ----
    // Both grids enabled, WinRow 10 for a scratch league else 12; the blind team's grid disabled
    // and WinRow 10 when the blind team is in the pair.
    void EnableGrids();
    // Default colours of the side ActiveSide.
    void SetDefaultColors();
    // Team-name cell of both grids: red for the blind team, else the light colour.
    void ColorTeamNames();

    // ---- Committing a cell (the cursor cell of side ActiveSide at CurRow, CurCol) ----
    // Minus the blind score on the cursor cell. False, with nothing changed, when the row's Avg
    // cell is 0 (the form beeps and explains); on row 11 nothing happens.
    bool EnterBlindScore();
    // The vacant score of the member's sex on the cursor cell (not on row 11). Returns true when
    // the configuration also set a fixed vacant handicap (and average), so that the finished row
    // must not compute one.
    bool EnterVacantScore();
    // The rest of a commit after the key's own action: an empty cell, and off row 11 a lone
    // "-", becomes "0"; on a lineup row a game above the maximum (300 when MaxGame is 0) becomes
    // "0" and false is returned (the form beeps and moves one cell left). On row 11 the row-12
    // total of the column and the series of rows 11 and 12 follow; on row 10 ManualTotals is
    // set. In the last game column, on row 11 the wins of both sides are recoloured (ActiveSide
    // ends 1), elsewhere the row is finished (FinishRow).
    bool CommitCell(bool vacantHandicapSet = false);
    // A finished lineup row CurRow: its series, tonight's handicap and average when it has
    // none, and the blind team's row beside it.
    void FinishRow(bool vacantHandicapSet = false);

    // ---- Blind and vacant values ----
    // The blind score of the member in lineup slot CurRow of the side's team, positive.
    int CalculateBlindScore();
    // The blind team's row CurRow from the opposing bowler's average, upper or lower grid.
    void FillBlindLeft();
    void FillBlindRight();

    // ---- Totals, averages and handicaps ----
    void AutoCalculate();
    void Recalculate();
    void RecalculateClick(); // the Recalculate button: ManualTotals cleared, then AutoCalculate
    void TeamScratchGame();
    void TeamScratchSeries();
    void BowlerScratchSeries();
    void AddUpAverages();
    void AddUpHandicaps();
    void ComputeBowlerHndcp();
    void ComputeTeamHndcp();
    void ComputeTeamDiffHndcp();
    void TotalHandicap();
    void TeamHndcpGame();
    void TeamHndcpSeries();
    void TotalTeamHndcpGame();
    void TotalAvgHndcp();
    void SetMinAvg();
    void CalculateAverage();
    void CalculateHandicap();

    // ---- Wins ----
    void SetupColorWins();
    void ColorGamesWon();
    void ColorSeriesWon();
    void ColorLeftWin();
    void ColorRightWin();
    void ColorTie();
    void ColorNoWin();
    void ColorSeriesLeftWin();
    void ColorSeriesRightWin();
    void ColorSeriesTie();
    void ColorSeriesNoWin();
    // A click on W box `box` (0 to 6) of side 0 (Check1) or 1 (Check2): the box toggles, then the
    // result the two boxes now show is marked.
    void ClickWinBox(int side, int box);
    // The Override Wins button and its caption.
    void ClickOverrideWins();
    QString OverrideWinsCaption() const;
    // The Show Match Wins button (ShowMatchWins) and the captions of the two point buttons.
    void ShowMatchWins();
    QString ShowMatchWinsCaption() const;
    QString TopCaption() const;
    QString BottomCaption() const;

private:
    bool bothSeriesAbove0() const;
    bool eitherSeriesAbove0() const;
    void mark(int row, int result, bool boxes, bool seriesCell);
    void colourGames(int row, bool boxes);
    void colourSeries(int row, bool boxes);
    void colourPasses(void (PairEntry::*pass)(int row, bool boxes));
    float bowledSum(int col, int game) const;
    void sumsForMethod3(int col, float& s0, float& s1) const;
    void zeroFill();
    void matchWinsOn();
    void matchWinsOff();
    void setCell(int side, int row, int col, float number);
    void setSeries(int side, int row, float number);
};

} // namespace scoring
