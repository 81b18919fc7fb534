/*
 * Runs the score sheet of one pair: typed games become series, team totals, handicaps and coloured
 * wins. The grid cells are the working data, each step reading them as numbers and writing its
 * result back, so the order of steps matters. CommitCell takes one typed cell and calls FinishRow
 * at the last game; AutoCalculate redoes the sheet, with sums and handicaps for both sides first,
 * then totals and wins. TeamHndcpType selects the handicap: 2 adds up the members' handicaps, 3
 * measures each team against a base, 4 uses the difference between the teams. Many steps act on
 * ActiveSide and CurRow, which must be set beforehand.
 */
#include "scoring/PairEntry.h"

#include "core/State.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "scoring/Lineups.h"

#include <algorithm>
#include <cmath>

namespace scoring {

namespace {

// Column of a TeamWeek row with the manual wins switch: -1 on, 0 off.
enum : int { kManualWinsValue = 30 };
enum Result : int { kNoWin, kLeftWin, kTie, kRightWin };

// Games count from 0 here, so game 0 is the first game column.
int gameCol(int game) { return kFirstGameCol + game; }

int16_t method() { return LeagueConst.TeamHndcpType; }

// The whole part of a single-precision product: the product is rounded to float first.
float fixProduct(float a, float b)
{
    // Rounding to float before cutting can save a pin: 200 times 0.9f is just under 180 in exact
    // arithmetic and would be cut to 179, but as a float it rounds to 180.
    const float product = a * b;
    return plat::Fix(product);
}

// A point button's caption: the label and the points right-aligned in 4 characters, cut or
// padded to 10 characters.
QString pointsCaption(const QString& label, float points)
{
    // "Top  " plus 4 characters is padded by one and "Bottom" plus 4 is exactly 10, so both
    // buttons get captions of equal length.
    QString number = NumberText(points);
    number = number.size() >= 4 ? number.right(4) : number.rightJustified(4, u' ');
    return (label + number).leftJustified(10, u' ', true);
}

} // namespace

// The result is zero or negative whichever sign the setting has: 120 and -120 both give -120. Odd
// sex codes take the male setting, even ones the female.
int VacantScore(int sexCode)
{
    return -std::abs(sexCode % 2 != 0 ? LeagueConst.VacantScoreMale : LeagueConst.VacantScoreFemale);
}

PairEntry::PairEntry()
{
    for (int side = 0; side < 2; ++side) {
        MSFlexGrid1[static_cast<size_t>(side)] = MakeScoreGrid();
        MSFlexGrid2[static_cast<size_t>(side)] = MakeSeriesGrid();
    }
    ShowHandicapCol = -1;
    ShowTeamRows = -1;
    // Method 1 bowls without team handicap, so both the handicap column and the team rows are
    // switched off. For other methods the column goes when the three handicap bases add up to
    // nothing.
    if (method() == 1) {
        ShowHandicapCol = 0;
        ShowTeamRows = 0;
    } else if (LeagueConst.MaleHndcpBase + LeagueConst.FemaleHndcpBase + LeagueConst.JrHndcpBase <= 0) {
        ShowHandicapCol = 0;
    }
    // WinRow is the row on which games are compared: the scratch row without team handicap,
    // otherwise the total row.
    WinRow = method() == 1 ? kScratchRow : kTotalRow;
    // ActiveSide itself is the loop variable because SetDefaultColors colours the side it names;
    // it ends at 2 and is set back to 0 below.
    for (ActiveSide = 0; ActiveSide < 2; ++ActiveSide)
        SetDefaultColors();
    ActiveSide = 0;
    ColorTeamNames();
    zeroFill();
    ReplaceNext = -1;
}

// ---------------------------------------------------------------- the pair

int16_t PairEntry::SideTeam(int side) const
{
    // LeftSlot is the pair's first slot in MatchOrder: at 3, side 0 is slot 3 and side 1 is slot
    // 4. A slot or team out of range gives team 0.
    const int slot = LeftSlot + side;
    if (slot < 0 || slot >= static_cast<int>(MatchOrder.size()))
        return 0;
    const int16_t team = MatchOrder[static_cast<size_t>(slot)];
    return team >= 0 && team <= kMaxTeams ? team : 0;
}

bool PairEntry::BlindInPair() const
{
    // The test for above 0 matters: without it, a league with no blind team would match a side
    // whose team is 0.
    const int16_t blind = LeagueConst.BlindTeamNo;
    return blind > 0 && (SideTeam(0) == blind || SideTeam(1) == blind);
}

int PairEntry::Games() const
{
    return std::clamp<int>(LeagueConst.GamesPerSession, 0, kMaxGames);
}

int PairEntry::LineupRows(int side) const
{
    // The mask keeps the index at 0 or 1, and the clamp keeps a row loop within the lineup rows of
    // the grid.
    return std::clamp<int>(LineupCount[static_cast<size_t>(side & 1)], 0, kLastLineupRow);
}

float PairEntry::value(int side, int row, int col) const
{
    return CellNumber(scores(side).TextMatrix(row, col));
}

float PairEntry::seriesValue(int side, int row) const
{
    return CellNumber(series(side).TextMatrix(row, kSeriesCol));
}

void PairEntry::setCell(int side, int row, int col, float number)
{
    scores(side).setTextMatrix(row, col, PlainText(number));
}

void PairEntry::setSeries(int side, int row, float number)
{
    series(side).setTextMatrix(row, kSeriesCol, SeriesText(number));
}

// Touches the game cells and the series only; names, averages and handicaps stay as they are.
void PairEntry::zeroFill()
{
    for (int side = 0; side < 2; ++side)
        for (int row = kFirstLineupRow; row <= kTotalRow; ++row) {
            for (int col = kFirstGameCol; col <= kLastGameCol; ++col)
                scores(side).setTextMatrix(row, col, QStringLiteral("0"));
            series(side).setTextMatrix(row, kSeriesCol, QStringLiteral("0  "));
        }
}

// ---------------------------------------------------------------- layout state

void PairEntry::EnableGrids()
{
    scores(0).setEnabled(true);
    scores(1).setEnabled(true);
    // Set afresh for each pair, since an earlier pair with the blind team may have left WinRow on
    // the scratch row.
    WinRow = method() == 1 ? kScratchRow : kTotalRow;
    const int16_t blind = LeagueConst.BlindTeamNo;
    if (blind <= 0)
        return;
    for (int side = 0; side < 2; ++side)
        if (SideTeam(side) == blind) {
            // The blind team's scores are filled in by the program, so its grid takes no typing,
            // and the pair is compared on scratch pins.
            scores(side).setEnabled(false);
            WinRow = kScratchRow;
        }
}

void PairEntry::SetDefaultColors()
{
    plat::Grid& grid = scores(ActiveSide);
    plat::Grid& ser = series(ActiveSide);
    const QColor light = LightColour();
    const QColor tooltip = TooltipColour();
    for (int row = kFirstLineupRow; row <= kLastLineupRow; ++row) {
        for (int col = kNameCol; col <= kHndCol; ++col)
            grid.setCellBackColor(row, col, light);
        ser.setCellBackColor(row, kSeriesCol, light);
    }
    for (int row = kScratchRow; row <= kTotalRow; ++row) {
        for (int col = kFirstGameCol; col <= kLastGameCol; ++col)
            grid.setCellBackColor(row, col, tooltip);
        ser.setCellBackColor(row, kSeriesCol, tooltip);
    }
    // Coloured last so that this colour wins over any the loop above put on the handicap row.
    for (int col = kNameCol; col <= kLastGameCol; ++col)
        grid.setCellBackColor(kHandicapRow, col, kTeamHandicapColour);
    ser.setCellBackColor(kHandicapRow, kSeriesCol, kTeamHandicapColour);
}

void PairEntry::ColorTeamNames()
{
    const int16_t blind = LeagueConst.BlindTeamNo;
    for (int side = 0; side < 2; ++side)
        scores(side).setCellBackColor(kHeadingRow, kNameCol,
                                      blind > 0 && SideTeam(side) == blind ? kBlindTeamColour : LightColour());
}

// ---------------------------------------------------------------- committing a cell

bool PairEntry::EnterBlindScore()
{
    // Without an average there is nothing to derive a blind score from, and the cell is left
    // alone.
    if (value(ActiveSide, CurRow, kAvgCol) == 0)
        return false;
    // The minus sign marks a blind or vacant game. Pin sums take the absolute value, so it still
    // counts in full. On the handicap row nothing is written, though the answer is true.
    if (CurRow != kHandicapRow)
        setCell(ActiveSide, CurRow, CurCol, -static_cast<float>(CalculateBlindScore()));
    return true;
}

// True means the row's handicap was set here from the league's vacant settings. Passed to
// CommitCell as vacantHandicapSet, it keeps CalculateHandicap from replacing that handicap.
bool PairEntry::EnterVacantScore()
{
    if (CurRow == kHandicapRow)
        return false;
    // GetLineupSlotValues works with these shared values, and BowlerSex is read after it.
    // LineupSide is -1 for the left side and 0 for the right.
    TeamIdx = SideTeam(ActiveSide);
    LineupSide = ActiveSide == 0 ? -1 : 0;
    BowlerIdx = CurRow;
    // Rows beyond the lineup positions, such as team totals, have no Lineup entry to look up.
    if (BowlerIdx >= 0 && BowlerIdx <= kMaxPositions)
        GetLineupSlotValues(TeamIdx, Lineup[static_cast<size_t>(BowlerIdx)][static_cast<size_t>(TeamIdx)]);
    const bool male = BowlerSex % 2 != 0;
    const int16_t on = male ? LeagueConst.VacantHndcpMaleOn : LeagueConst.VacantHndcpFemaleOn;
    // VacantScore gives a negative number; it is turned positive here because it may also be shown
    // as the average, and negated again for the game cell.
    const int score = -VacantScore(BowlerSex);
    bool handicapSet = false;
    if (on == 1) {
        if (LeagueConst.VacantAvgIsScore == 1)
            scores(ActiveSide).setTextMatrix(CurRow, kAvgCol, WholeText(static_cast<float>(score)));
        scores(ActiveSide).setTextMatrix(CurRow, kHndCol,
                                         WholeText(male ? LeagueConst.VacantHndcpMale : LeagueConst.VacantHndcpFemale));
        handicapSet = true;
    }
    setCell(ActiveSide, CurRow, CurCol, -static_cast<float>(score));
    return handicapSet;
}

bool PairEntry::CommitCell(bool vacantHandicapSet)
{
    plat::Grid& grid = scores(ActiveSide);
    bool accepted = true;
    const QString text = grid.TextMatrix(CurRow, CurCol);
    if (text.trimmed().isEmpty())
        grid.setTextMatrix(CurRow, CurCol, QStringLiteral("0"));
    if (CurRow != kHandicapRow) {
        // A minus sign alone is an unfinished blind score and counts as 0.
        if (grid.TextMatrix(CurRow, CurCol) == QStringLiteral("-"))
            grid.setTextMatrix(CurRow, CurCol, QStringLiteral("0"));
        // The maximum is a bowler's game: team totals typed on rows 10 and 12 are far above it.
        const int maxGame = LeagueConst.MaxGame == 0 ? 300 : LeagueConst.MaxGame;
        // A game above the maximum becomes 0 and the result is false, but the steps below still
        // run so that the totals agree with the 0. A MaxGame of 0 means 300.
        if (CurRow <= kLastLineupRow && value(ActiveSide, CurRow, CurCol) > maxGame) {
            grid.setTextMatrix(CurRow, CurCol, QStringLiteral("0"));
            accepted = false;
        }
    }
    if (CurRow == kHandicapRow)
        TotalTeamHndcpGame();
    // A typed team total freezes the calculated rows: the scratch and handicap steps return at
    // once while this is -1, until RecalculateClick clears it.
    if (CurRow == kScratchRow)
        ManualTotals = -1;
    // The row is worked out only once its last game is entered; with 3 games that is the third
    // game column.
    if (CurCol == Games() + kFirstGameCol - 1) {
        if (CurRow == kHandicapRow) {
            // SetupColorWins compares both sides whichever is active. ActiveSide is 1 when this
            // branch ends, so a caller cannot count on the side it had set.
            ActiveSide = 0;
            SetupColorWins();
            ActiveSide = 1;
            SetupColorWins();
        } else {
            FinishRow(vacantHandicapSet);
        }
    }
    return accepted;
}

void PairEntry::FinishRow(bool vacantHandicapSet)
{
    // The series comes first because the average and the handicap are both worked out from it.
    BowlerScratchSeries();
    const int16_t team = SideTeam(ActiveSide);
    TeamIdx = team;
    LineupSide = ActiveSide == 0 ? -1 : 0;
    BowlerIdx = CurRow;
    if (BowlerIdx >= 0 && BowlerIdx <= kMaxPositions)
        GetLineupSlotValues(team, Lineup[static_cast<size_t>(BowlerIdx)][static_cast<size_t>(team)]);
    // This must run before CalculateAverage. The handicap is worked out only while the average
    // cell is 0, and CalculateAverage fills that cell, so in the other order a new bowler would
    // get no handicap.
    if (!vacantHandicapSet)
        CalculateHandicap();
    CalculateAverage();
    const int16_t blind = LeagueConst.BlindTeamNo;
    // The blind side bowls against the opponent's average on the same row, so it is filled after
    // that average is known.
    if (blind > 0 && SideTeam(0) == blind)
        FillBlindLeft();
    if (blind > 0 && SideTeam(1) == blind)
        FillBlindRight();
    if (!vacantHandicapSet)
        CalculateHandicap();
}

// ---------------------------------------------------------------- blind values

int PairEntry::CalculateBlindScore()
{
    TeamIdx = SideTeam(ActiveSide);
    LineupSide = ActiveSide == 0 ? -1 : 0;
    BowlerIdx = CurRow;
    if (BowlerIdx >= 0 && BowlerIdx <= kMaxPositions)
        GetLineupSlotValues(TeamIdx, Lineup[static_cast<size_t>(BowlerIdx)][static_cast<size_t>(TeamIdx)]);
    const float drop = BowlerSex % 2 != 0 ? LeagueConst.BlindDropMale : LeagueConst.BlindDropFemale;
    // Cut to whole pins first. From an average of 187.6, that is 187, a drop of 0.1 gives 187 - 18
    // = 169, a drop of 0.9 keeps 168, and a drop of 10 gives 177.
    const float whole = plat::Fix(BowlerAvg);
    float score = 0;
    if (drop >= 0.01f && drop <= 0.49f)
        score = whole - fixProduct(whole, drop); // a percentage to drop
    else if (drop >= 0.5f && drop <= 1.0f)
        score = fixProduct(whole, drop); // a percentage to keep
    else
        score = plat::Fix(whole - drop); // pins to drop
    return static_cast<int>(score);
}

void PairEntry::FillBlindLeft()
{
    const float average = value(1, CurRow, kAvgCol);
    const float drop = LeagueConst.VacantWithinPins;
    float game = 0;
    // A value between 0 and 1 is a percentage, otherwise it is pins. From an average of 185, 0.1
    // keeps 90 percent, 166.5 cut to 166, while 10 gives 175.
    if (drop > 0 && drop < 1) {
        const float dropped = 100.0f * drop;
        const float kept = 100.0f - dropped;
        game = fixProduct(average, kept * 0.01f);
    } else {
        game = average - drop;
    }
    for (int g = 0; g < Games(); ++g)
        setCell(0, CurRow, gameCol(g), game);
    // With average and handicap at 0, the blind row adds pins to its team but nothing to the sums
    // that handicaps are drawn from.
    scores(0).setTextMatrix(CurRow, kAvgCol, QStringLiteral("0"));
    scores(0).setTextMatrix(CurRow, kHndCol, QStringLiteral("0"));
    // The games just filled are all equal, so the first one times the number of games is the
    // series.
    setSeries(0, CurRow, value(0, CurRow, kFirstGameCol) * static_cast<float>(LeagueConst.GamesPerSession));
}

void PairEntry::FillBlindRight()
{
    const float average = value(0, CurRow, kAvgCol);
    const float drop = LeagueConst.VacantWithinPins;
    // Here the percentage dropped is cut to whole pins, not the part kept: an average of 185 with
    // 0.1 gives 185 - 18 = 167.
    const float game = drop > 0 && drop < 1 ? average - fixProduct(average, drop) : average - drop;
    for (int g = 0; g < Games(); ++g)
        setCell(1, CurRow, gameCol(g), game);
    setSeries(1, CurRow, value(1, CurRow, kFirstGameCol) * static_cast<float>(LeagueConst.GamesPerSession));
}

// ---------------------------------------------------------------- totals

void PairEntry::BowlerScratchSeries()
{
    // Row 0 is the heading, so a cursor there is taken as the first lineup row.
    const int row = CurRow == 0 ? 1 : CurRow;
    float sum = 0;
    // Absolute values let blind and vacant games count: 180, -150 and 200 make a series of 530.
    for (int g = 0; g < Games(); ++g)
        sum += std::abs(value(ActiveSide, row, gameCol(g)));
    setSeries(ActiveSide, row, sum);
}

void PairEntry::TeamScratchGame()
{
    // Typed team totals must not be overwritten by sums of the rows.
    if (ManualTotals == -1)
        return;
    plat::Grid& grid = scores(ActiveSide);
    for (int col = kFirstGameCol; col <= kLastGameCol; ++col)
        grid.setTextMatrix(kScratchRow, col, QStringLiteral("0"));
    for (int col = kFirstGameCol; col <= kLastGameCol; ++col) {
        float sum = 0;
        // All lineup rows are added, not just the ones in use; pacers bowl along without counting
        // for the team.
        for (int row = kFirstLineupRow; row <= kLastLineupRow; ++row)
            if (!IsPacerName(grid.TextMatrix(row, kNameCol)))
                sum += std::abs(value(ActiveSide, row, col));
        setCell(ActiveSide, kScratchRow, col, sum);
    }
}

void PairEntry::TeamScratchSeries()
{
    float sum = 0;
    for (int g = 0; g < Games(); ++g)
        sum += std::abs(value(ActiveSide, kScratchRow, gameCol(g)));
    setSeries(ActiveSide, kScratchRow, sum);
}

// The sum of column `col` (Avg or Hnd) over the side's lineup rows that bowled game `game`,
// pacers left out.
float PairEntry::bowledSum(int col, int game) const
{
    const plat::Grid& grid = scores(ActiveSide);
    float sum = 0;
    // A score of 0 means the member did not bowl that game. A blind game is negative, not 0, so
    // its member's average or handicap still counts.
    for (int row = kFirstLineupRow; row <= LineupRows(ActiveSide); ++row)
        if (!IsPacerName(grid.TextMatrix(row, kNameCol)) && value(ActiveSide, row, gameCol(game)) != 0)
            sum += value(ActiveSide, row, col);
    return sum;
}

void PairEntry::AddUpAverages()
{
    // kSumsRow holds one sum per game, and its meaning follows the method: averages for 3 and 4,
    // handicaps for 2. ComputeTeamDiffHndcp and TotalAvgHndcp read it from there.
    if (method() != 3 && method() != 4)
        return;
    for (int g = 0; g < Games(); ++g) {
        float sum = bowledSum(kAvgCol, g);
        // A team below the league's minimum team average is handicapped as if it had it.
        if (LeagueConst.MinTeamAvg > 0 && sum < LeagueConst.MinTeamAvg)
            sum = LeagueConst.MinTeamAvg;
        setCell(ActiveSide, kSumsRow, gameCol(g), sum);
    }
}

void PairEntry::AddUpHandicaps()
{
    if (method() != 2)
        return;
    for (int g = 0; g < Games(); ++g)
        setCell(ActiveSide, kSumsRow, gameCol(g), bowledSum(kHndCol, g));
}

void PairEntry::ComputeBowlerHndcp()
{
    if (ManualTotals == -1)
        return;
    // The cap applies per game and 0 means no cap: handicaps of 30, 45 and 50 add up to 125, and a
    // cap of 100 makes that 100. The sums row keeps the 125.
    const int16_t cap = LeagueConst.MaxTeamHndcp;
    for (int g = 0; g < Games(); ++g) {
        float sum = bowledSum(kHndCol, g);
        if (cap > 0 && sum > cap)
            sum = cap;
        setCell(ActiveSide, kHandicapRow, gameCol(g), sum);
    }
}

// The sums of averages of method 3: every lineup row of each grid with a score in the game,
// pacers included; a sum below the league's minimum team average counts as that minimum.
void PairEntry::sumsForMethod3(int col, float& s0, float& s1) const
{
    // The lineup rows are read here and not kSumsRow, because that row leaves the pacers out.
    float sums[2] = {0, 0};
    for (int side = 0; side < 2; ++side)
        for (int row = kFirstLineupRow; row <= kLastLineupRow; ++row)
            if (value(side, row, col) != 0)
                sums[side] += value(side, row, kAvgCol);
    const int16_t minAvg = LeagueConst.MinTeamAvg;
    for (float& s : sums)
        if (minAvg > 0 && s < minAvg)
            s = minAvg;
    s0 = sums[0];
    s1 = sums[1];
}

void PairEntry::ComputeTeamHndcp()
{
    // One call sets the handicaps of both sides, so it does its work only on the pass for side 1.
    if (ManualTotals == -1 || ActiveSide != 1)
        return;
    // This changes the shared league setting itself: anything below 1 is stored as 0 and means no
    // threshold.
    if (LeagueConst.FullHndcpOver < 1)
        LeagueConst.FullHndcpOver = 0;
    const float threshold = LeagueConst.FullHndcpOver;
    const float pct = LeagueConst.TeamHndcpPct;
    const float base = LeagueConst.TeamHndcpBase;
    // With a base of 900 and 0.8, a team sum of 760 gets 140 times 0.8, or 112. A sum above the
    // base gives a negative number, which the limits below deal with.
    auto standard = [&](float sum) { return fixProduct(base - sum, pct); };
    for (int g = 0; g < Games(); ++g) {
        float s0 = 0;
        float s1 = 0;
        sumsForMethod3(gameCol(g), s0, s1);
        float h0 = standard(s0);
        float h1 = standard(s1);
        if (threshold >= 1) {
            const float a = static_cast<float>(plat::RoundHalfEven(s0));
            const float b = static_cast<float>(plat::RoundHalfEven(s1));
            // Base 900, 0.8 and threshold 850: sums of 870 and 860 are both above, so the lower
            // team gets the full difference of 10. With 870 and 760 the first team gets 0 and the
            // second 112 plus the 20 pins above the threshold, 132.
            if (a > threshold && b > threshold) {
                h0 = a < b ? b - a : 0;
                h1 = b < a ? a - b : 0;
            } else if (a > threshold) {
                h0 = 0;
                h1 = standard(s1) + (a - threshold);
            } else if (b > threshold) {
                h1 = 0;
                h0 = standard(s0) + (b - threshold);
            }
        }
        // The minimum is applied before the maximum, so the maximum wins if the two conflict. A
        // maximum of 0 means none.
        for (float* h : {&h0, &h1}) {
            if (*h < LeagueConst.MinTeamHndcp)
                *h = LeagueConst.MinTeamHndcp;
            if (LeagueConst.MaxTeamHndcp > 0 && *h > LeagueConst.MaxTeamHndcp)
                *h = LeagueConst.MaxTeamHndcp;
        }
        setCell(0, kHandicapRow, gameCol(g), h0);
        setCell(1, kHandicapRow, gameCol(g), h1);
    }
}

void PairEntry::ComputeTeamDiffHndcp()
{
    if (ManualTotals == -1)
        return;
    // Both a value below 1 and 999 switch the threshold off; the shared setting is then stored as
    // 0.
    if (LeagueConst.FullHndcpOver < 1 || LeagueConst.FullHndcpOver == 999)
        LeagueConst.FullHndcpOver = 0;
    const float threshold = LeagueConst.FullHndcpOver;
    const float pct = LeagueConst.TeamHndcpPct;
    const int16_t cap = LeagueConst.MaxTeamHndcp;
    for (int g = 0; g < Games(); ++g) {
        const int col = gameCol(g);
        if (value(0, kScratchRow, col) == 0 || value(1, kScratchRow, col) == 0) {
            setCell(0, kHandicapRow, col, 0);
            setCell(1, kHandicapRow, col, 0);
        }
        const float s0 = value(0, kSumsRow, col);
        const float s1 = value(1, kSumsRow, col);
        float h0 = 0;
        float h1 = 0;
        // Only the lower team is handicapped; equal sums leave both at 0.
        if (s0 != s1) {
            const float lower = std::min(s0, s1);
            const float higher = std::max(s0, s1);
            float h = 0;
            // Only where exactly one sum is above the threshold do the pins above it count in
            // full; both above or neither, the plain rule holds, as on the printed sheets.
            if (threshold > 0 && ((s0 > threshold) != (s1 > threshold))) {
                // With threshold 800, 0.8 and sums of 750 and 830, the 50 pins up to the threshold
                // give 40 and the 30 above it count in full, 70 together. The plain rule would
                // give 80 times 0.8, or 64.
                const float part = (threshold - lower) * pct;
                h = plat::Fix(part + (higher - threshold));
            } else {
                h = fixProduct(higher - lower, pct);
            }
            if (cap > 0 && h > cap)
                h = cap;
            (s0 < s1 ? h0 : h1) = h;
        }
        setCell(0, kHandicapRow, col, h0);
        setCell(1, kHandicapRow, col, h1);
    }
}

void PairEntry::TotalHandicap()
{
    if (ManualTotals == -1)
        return;
    float sum = 0;
    for (int g = 0; g < Games(); ++g)
        sum += value(ActiveSide, kHandicapRow, gameCol(g));
    setSeries(ActiveSide, kHandicapRow, sum);
}

void PairEntry::TeamHndcpGame()
{
    // There is no ManualTotals test here, so typed scratch totals and handicaps still reach the
    // total row.
    for (int g = 0; g < Games(); ++g)
        setCell(ActiveSide, kTotalRow, gameCol(g),
                value(ActiveSide, kScratchRow, gameCol(g)) + value(ActiveSide, kHandicapRow, gameCol(g)));
}

void PairEntry::TeamHndcpSeries()
{
    float sum = 0;
    for (int g = 0; g < Games(); ++g)
        sum += value(ActiveSide, kTotalRow, gameCol(g));
    setSeries(ActiveSide, kTotalRow, sum);
    TotalAvgHndcp();
}

void PairEntry::TotalTeamHndcpGame()
{
    // Used after a handicap was typed. Only that game's total can have changed, but both series
    // are added up afresh, also with manual totals, when TotalHandicap would do nothing.
    setCell(ActiveSide, kTotalRow, CurCol,
            value(ActiveSide, kHandicapRow, CurCol) + value(ActiveSide, kScratchRow, CurCol));
    float handicaps = 0;
    float totals = 0;
    for (int g = 0; g < Games(); ++g) {
        handicaps += value(ActiveSide, kHandicapRow, gameCol(g));
        totals += value(ActiveSide, kTotalRow, gameCol(g));
    }
    setSeries(ActiveSide, kHandicapRow, handicaps);
    setSeries(ActiveSide, kTotalRow, totals);
}

void PairEntry::TotalAvgHndcp()
{
    // The sum shown is that of the game the grid cursor is on. Method 2 shows it as a handicap on
    // the handicap row, methods 3 and 4 as an average on WinRow.
    const int col = scores(ActiveSide).Col();
    const QString sum = WholeText(value(ActiveSide, kSumsRow, col));
    if (method() == 2)
        scores(ActiveSide).setTextMatrix(kHandicapRow, kHndCol, sum);
    else if (method() == 3 || method() == 4)
        scores(ActiveSide).setTextMatrix(WinRow, kAvgCol, sum);
}

void PairEntry::SetMinAvg()
{
    const int16_t minAvg = LeagueConst.MinTeamAvg;
    if (minAvg <= 0 || (method() != 3 && method() != 4))
        return;
    bool raised = false;
    for (int g = 0; g < Games(); ++g)
        if (value(ActiveSide, kSumsRow, gameCol(g)) < minAvg) {
            setCell(ActiveSide, kSumsRow, gameCol(g), minAvg);
            raised = true;
        }
    if (value(ActiveSide, WinRow, kAvgCol) < minAvg)
        scores(ActiveSide).setTextMatrix(WinRow, kAvgCol, WholeText(minAvg));
    // The handicaps are worked out again only if a sum was really raised.
    if (!raised)
        return;
    const int16_t side = ActiveSide;
    // ComputeTeamHndcp does nothing unless side 1 is active. It sets both sides anyway, so the
    // caller's side is simply put back afterwards.
    ActiveSide = 1;
    if (method() == 3)
        ComputeTeamHndcp();
    else
        ComputeTeamDiffHndcp();
    ActiveSide = side;
}

void PairEntry::Recalculate()
{
    if (ManualTotals == -1)
        return;
    TeamScratchGame();
    // CurRow is the loop variable because BowlerScratchSeries works on the current row.
    for (CurRow = kFirstLineupRow; CurRow <= LineupRows(ActiveSide); ++CurRow)
        BowlerScratchSeries();
    // The loop leaves CurRow one past the lineup; it goes back to the last row in use, or to row 1
    // with an empty lineup.
    CurRow = static_cast<int16_t>(std::max(LineupRows(ActiveSide), 1));
    AddUpAverages();
    TeamScratchSeries();
    switch (method()) {
    case 2:
        AddUpHandicaps();
        ComputeBowlerHndcp();
        TotalHandicap();
        TeamHndcpGame();
        TeamHndcpSeries();
        break;
    case 3:
        // On side 0 this does nothing yet, so the totals drawn below for that side still use the
        // old handicap; AutoCalculate adds them up again after both passes.
        ComputeTeamHndcp();
        TotalHandicap();
        TeamHndcpGame();
        TeamHndcpSeries();
        break;
    case 4:
        // The difference needs the scratch and sums rows of both teams, which are ready only on
        // the second side. The totals for this method are left to AutoCalculate.
        if (ActiveSide == 1)
            ComputeTeamDiffHndcp();
        break;
    default:
        break;
    }
}

void PairEntry::AutoCalculate()
{
    for (ActiveSide = 0; ActiveSide < 2; ++ActiveSide)
        Recalculate();
    // The minimum team average changes the handicaps of both sides, so it applies before the
    // totals and the wins are drawn from them.
    if (LeagueConst.MinTeamAvg > 0)
        for (ActiveSide = 0; ActiveSide < 2; ++ActiveSide)
            SetMinAvg();
    // A separate pass, because by now the handicaps of both sides are final. With method 1 there
    // is no team handicap to add.
    for (ActiveSide = 0; ActiveSide < 2; ++ActiveSide) {
        if (method() >= 2 && method() <= 4) {
            TeamHndcpGame();
            TotalHandicap();
            TeamHndcpSeries();
        }
        SetupColorWins();
    }
    ActiveSide = 0;
    TopPoints = 0;
    BottomPoints = 0;
    Buttons.OkEnabled = true;
    // With 8 teams the last pair starts at slot 7, and 7 + 1 is not below 8, so Next is off; at
    // slot 5 it is on.
    Buttons.NextEnabled = LeftSlot + 1 < NumTeams;
    Buttons.BackEnabled = PairFormNo > 0;
}

void PairEntry::RecalculateClick()
{
    // Lifts the freeze, so typed team totals are replaced by calculated ones.
    ManualTotals = 0;
    AutoCalculate();
}

void PairEntry::CalculateAverage()
{
    plat::Grid& grid = scores(ActiveSide);
    // An average already on the sheet is kept. A bowler without one gets the average of the games
    // he bowled, a 0 not counting: 150, 0 and 170 give 320 / 2 = 160.
    if (value(ActiveSide, CurRow, kAvgCol) == 0) {
        int bowled = 0;
        for (int g = 0; g < Games(); ++g)
            if (value(ActiveSide, CurRow, gameCol(g)) != 0)
                ++bowled;
        const float average = bowled > 0 ? plat::Fix(seriesValue(ActiveSide, CurRow) / static_cast<float>(bowled)) : 0.0f;
        grid.setTextMatrix(CurRow, kAvgCol, WholeText(average));
        BowlerAvg = average;
    }
    // A row with no pins shows no average, even where the bowler had one.
    if (seriesValue(ActiveSide, CurRow) == 0)
        grid.setTextMatrix(CurRow, kAvgCol, QStringLiteral("0"));
}

void PairEntry::CalculateHandicap()
{
    TeamIdx = SideTeam(ActiveSide);
    plat::Grid& grid = scores(ActiveSide);
    // Only a bowler without an average gets a handicap worked out from tonight's series; others
    // keep the one on the sheet. The last test guards the division.
    if (ShowHandicapCol == -1 && value(ActiveSide, CurRow, kAvgCol) == 0 && LeagueConst.GamesPerSession > 0) {
        const float average = plat::Fix(seriesValue(ActiveSide, CurRow) / static_cast<float>(LeagueConst.GamesPerSession));
        const bool male = BowlerSex % 2 != 0;
        const float cap = male ? LeagueConst.MaxMaleHndcp : LeagueConst.MaxFemaleHndcp;
        // Base 200, average 150 and 0.9 give 45, which a cap of 40 lowers to 40. The minimum is
        // applied after the cap, so it wins if the two conflict.
        auto limited = [&](float base, float pct) {
            float h = (base - average) * pct;
            if (h > cap)
                h = cap;
            if (h < LeagueConst.MinHndcp)
                h = LeagueConst.MinHndcp;
            return h;
        };
        float h = male ? limited(LeagueConst.MaleHndcpBase, LeagueConst.MaleHndcpPct)
                       : limited(LeagueConst.FemaleHndcpBase, LeagueConst.FemaleHndcpPct);
        // Sex codes 3 and 4 use the junior base and percentage, but the cap chosen above by odd or
        // even code still applies.
        if (BowlerSex == 3 || BowlerSex == 4)
            h = limited(LeagueConst.JrHndcpBase, LeagueConst.JrHndcpPct);
        grid.setTextMatrix(CurRow, kHndCol, WholeText(h));
    }
    // A row with no pins carries no handicap into the team sums.
    if (seriesValue(ActiveSide, CurRow) == 0)
        grid.setTextMatrix(CurRow, kHndCol, QStringLiteral("0"));
}

// ---------------------------------------------------------------- wins

bool PairEntry::bothSeriesAbove0() const
{
    return seriesValue(0, kScratchRow) > 0 && seriesValue(1, kScratchRow) > 0;
}

bool PairEntry::eitherSeriesAbove0() const
{
    return seriesValue(0, kScratchRow) > 0 || seriesValue(1, kScratchRow) > 0;
}

void PairEntry::SetupColorWins()
{
    ColorGamesWon();
    ColorSeriesWon();
}

// Marks a result on `row`: game GameIndex, or with `seriesCell` the series, with its W boxes
// when `boxes` is set. A win needs both series or manual wins; a tie needs both series (the
// series tie only that they add up to more than 0); otherwise the result is cleared. Under the
// field system only clearing is done.
void PairEntry::mark(int row, int result, bool boxes, bool seriesCell)
{
    if (LeagueConst.FieldSystem == 1 && result != kNoWin)
        return;
    // A refused result is not ignored but turned into no win, so old colours and boxes are wiped.
    if ((result == kLeftWin || result == kRightWin) && !(bothSeriesAbove0() || ManualWins == -1))
        result = kNoWin;
    const bool tieAllowed = seriesCell ? seriesValue(0, kScratchRow) + seriesValue(1, kScratchRow) > 0 : bothSeriesAbove0();
    if (result == kTie && !tieAllowed)
        result = kNoWin;

    QColor upper = kNoWinColour;
    QColor lower = kNoWinColour;
    WinBox left;
    WinBox right;
    switch (result) {
    case kLeftWin:
        upper = kWinColour;
        left = {1, QStringLiteral("W")};
        right = {0, QStringLiteral("L")};
        break;
    case kRightWin:
        lower = kWinColour;
        left = {0, QStringLiteral("L")};
        right = {1, QStringLiteral("W")};
        break;
    case kTie:
        upper = lower = kTieColour;
        // A tie ticks both boxes, and ClickWinBox reads two ticked boxes as a tie in turn.
        left = right = {1, QStringLiteral("T")};
        break;
    default:
        break;
    }
    // The game comes from the shared GameIndex, which callers set beforehand for a game result;
    // the clamp keeps it inside the grid.
    const int game = std::clamp<int>(GameIndex, 0, kMaxGames - 1);
    const size_t box = seriesCell ? kSeriesBox : static_cast<size_t>(game);
    if (seriesCell) {
        series(0).setCellBackColor(row, kSeriesCol, upper);
        series(1).setCellBackColor(row, kSeriesCol, lower);
    } else {
        scores(0).setCellBackColor(row, gameCol(game), upper);
        scores(1).setCellBackColor(row, gameCol(game), lower);
    }
    // The scratch pass comes without boxes, so it changes colours but not the recorded result.
    if (boxes) {
        Check1[box] = left;
        Check2[box] = right;
    }
}

void PairEntry::colourGames(int row, bool boxes)
{
    for (int g = 0; g < Games(); ++g) {
        GameIndex = static_cast<int16_t>(g);
        // With no pins on either side the cells keep their colours. With pins on one side only,
        // mark decides whether the result may stand.
        if (!eitherSeriesAbove0())
            continue;
        const float upper = value(0, row, gameCol(g));
        const float lower = value(1, row, gameCol(g));
        mark(row, lower < upper ? kLeftWin : lower == upper ? kTie : kRightWin, boxes, false);
    }
}

void PairEntry::colourSeries(int row, bool boxes)
{
    // A league that gives no points for the series gets no series result at all.
    if (LeagueConst.SeriesPoints <= 0)
        return;
    if (!bothSeriesAbove0()) {
        mark(row, kNoWin, boxes, true);
        return;
    }
    const float upper = seriesValue(0, row);
    const float lower = seriesValue(1, row);
    mark(row, lower < upper ? kLeftWin : lower == upper ? kTie : kRightWin, boxes, true);
}

// The result pass on WinRow, with the W boxes; with scratch points a second pass colours the
// scratch games beside the handicapped ones while the W boxes keep the result of WinRow.
void PairEntry::colourPasses(void (PairEntry::*pass)(int row, bool boxes))
{
    if (LeagueConst.FieldSystem == 1)
        return;
    (this->*pass)(WinRow, true);
    if (LeagueConst.ScratchPoints == 1 && WinRow != kScratchRow)
        (this->*pass)(kScratchRow, false);
}

void PairEntry::ColorGamesWon()
{
    colourPasses(&PairEntry::colourGames);
}

void PairEntry::ColorSeriesWon()
{
    colourPasses(&PairEntry::colourSeries);
}

// These game markers act on the game in GameIndex, so it has to be set before calling them; the
// series ones further down do not need it.
void PairEntry::ColorLeftWin() { mark(WinRow, kLeftWin, true, false); }
void PairEntry::ColorRightWin() { mark(WinRow, kRightWin, true, false); }
void PairEntry::ColorTie() { mark(WinRow, kTie, true, false); }
void PairEntry::ColorNoWin() { mark(WinRow, kNoWin, true, false); }
void PairEntry::ColorSeriesLeftWin() { mark(WinRow, kLeftWin, true, true); }
void PairEntry::ColorSeriesRightWin() { mark(WinRow, kRightWin, true, true); }
void PairEntry::ColorSeriesTie() { mark(WinRow, kTie, true, true); }
void PairEntry::ColorSeriesNoWin() { mark(WinRow, kNoWin, true, true); }

void PairEntry::ClickWinBox(int side, int box)
{
    if (box < 0 || box >= kWinBoxes)
        return;
    const size_t b = static_cast<size_t>(box);
    WinBox& clicked = side == 0 ? Check1[b] : Check2[b];
    // The click flips one box, then both boxes are read together. With the left box ticked,
    // ticking the right one makes a tie; clicking either off again leaves the win to the other
    // side.
    clicked.Value = clicked.Value == 1 ? 0 : 1;

    const bool left = Check1[b].Value == 1;
    const bool right = Check2[b].Value == 1;
    const int result = left && right ? kTie : left ? kLeftWin : right ? kRightWin : kNoWin;
    if (box == kSeriesBox) {
        mark(WinRow, result, true, true);
    } else {
        GameIndex = static_cast<int16_t>(box);
        mark(WinRow, result, true, false);
    }
    if (seriesValue(0, kScratchRow) == 0 || seriesValue(1, kScratchRow) == 0)
        ManualWins = -1;
}

QString PairEntry::OverrideWinsCaption() const
{
    return TeamWeek[static_cast<size_t>(SideTeam(0))][kManualWinsValue] != -1 ? QStringLiteral("Override Wins &Off")
                                                                                : QStringLiteral("Override Wins &On");
}

void PairEntry::ClickOverrideWins()
{
    WeekRow& left = TeamWeek[static_cast<size_t>(SideTeam(0))];
    WeekRow& right = TeamWeek[static_cast<size_t>(SideTeam(1))];
    // The left team's switch decides and both teams get the same value, so the pair cannot drift
    // apart.
    if (left[kManualWinsValue] == 0) {
        plat::MsgBox(QStringLiteral("When all teams are entered, you will be allowed to enter wins and losses."), plat::MB_OK);
        left[kManualWinsValue] = -1;
        right[kManualWinsValue] = -1;
    } else if (left[kManualWinsValue] == -1) {
        left[kManualWinsValue] = 0;
        right[kManualWinsValue] = 0;
    }
}

// ---------------------------------------------------------------- match play

QString PairEntry::ShowMatchWinsCaption() const
{
    return MatchWinsShown ? QStringLiteral("&Hide Match Wins") : QStringLiteral("&Show Match Wins");
}

QString PairEntry::TopCaption() const
{
    return pointsCaption(QStringLiteral("Top  "), TopPoints);
}

QString PairEntry::BottomCaption() const
{
    return pointsCaption(QStringLiteral("Bottom"), BottomPoints);
}

void PairEntry::ShowMatchWins()
{
    // The points start from 0 at each click. Switching on adds the individual points and then the
    // team points; switching off leaves the team points alone.
    TopPoints = 0;
    BottomPoints = 0;
    if (!MatchWinsShown)
        matchWinsOn();
    else
        matchWinsOff();

    // The team results count as well.
    const float gamePoints = LeagueConst.GamePoints;
    const float seriesPoints = LeagueConst.SeriesPoints;
    for (int g = 0; g < Games(); ++g) {
        // Results are read back from the cell colours, so WinRow must already have been coloured
        // by the win pass. A tie gives each side half: with 2 points a game, 1 each.
        const QColor upper = scores(0).CellBackColor(WinRow, gameCol(g));
        const QColor lower = scores(1).CellBackColor(WinRow, gameCol(g));
        TopPoints += upper == kWinColour ? gamePoints : upper == kTieColour ? gamePoints / 2 : 0;
        BottomPoints += lower == kWinColour ? gamePoints : lower == kTieColour ? gamePoints / 2 : 0;
    }
    const QColor upper = series(0).CellBackColor(WinRow, kSeriesCol);
    const QColor lower = series(1).CellBackColor(WinRow, kSeriesCol);
    TopPoints += upper == kWinColour ? seriesPoints : upper == kTieColour ? seriesPoints / 2 : 0;
    BottomPoints += lower == kWinColour ? seriesPoints : lower == kTieColour ? seriesPoints / 2 : 0;
}

void PairEntry::matchWinsOn()
{
    MatchWinsShown = true;
    // While the match wins are shown the cells hold scores with handicap added, so the buttons for
    // accepting, moving on, changing the lineup or recalculating are shut off.
    Buttons.OkEnabled = false;
    Buttons.BackEnabled = false;
    Buttons.NextEnabled = false;
    Buttons.LineupEnabled = false;
    Buttons.RecalculateVisible = false;

    if (!BlindInPair()) {
        for (int side = 0; side < 2; ++side)
            for (int row = kFirstLineupRow; row <= LineupRows(side); ++row) {
                const float handicap = value(side, row, kHndCol);
                float added = 0;
                for (int g = 0; g < Games(); ++g) {
                    const float score = value(side, row, gameCol(g));
                    SavedScores[static_cast<size_t>(side)][static_cast<size_t>(row)][static_cast<size_t>(g)] = plat::CInt(score);
                    // The handicap is added away from 0 to keep the blind mark: -150 with 20
                    // becomes -170.
                    setCell(side, row, gameCol(g), score >= 0 ? score + handicap : -(std::abs(score) + handicap));
                    added += handicap;
                }
                // The handicap added over all games, such as 3 times 20 = 60, is kept so that
                // matchWinsOff can take exactly that off the series.
                SavedHndcpSums[static_cast<size_t>(side)][static_cast<size_t>(row)] = added;
                setSeries(side, row, seriesValue(side, row) + added);
            }
    }

    // The grids' cursor handling stays idle while the program colours the cells.
    RetCode = 22;
    const float gamePoints = LeagueConst.IndGamePoints;
    const float seriesPoints = LeagueConst.IndSeriesPoints;
    auto compare = [&](float u, float d, auto&& paint, float points) {
        // The sign only marks a blind, so the pins are compared without it.
        u = std::abs(u);
        d = std::abs(d);
        if (u > d) {
            paint(kWinColour, kNoWinColour);
            TopPoints += points;
        } else if (d > u) {
            paint(kNoWinColour, kWinColour);
            BottomPoints += points;
        } else {
            paint(kTieColour, kTieColour);
            TopPoints += points / 2;
            BottomPoints += points / 2;
        }
    };
    // Bowlers meet row against row, and the left side's lineup decides how many rows are compared.
    for (int row = kFirstLineupRow; row <= LineupRows(0); ++row) {
        for (int g = 0; g < Games(); ++g) {
            const int col = gameCol(g);
            auto paint = [&](const QColor& u, const QColor& d) {
                scores(0).setCellBackColor(row, col, u);
                scores(1).setCellBackColor(row, col, d);
            };
            const float u = value(0, row, col);
            const float d = value(1, row, col);
            if (LeagueConst.BlindMatchPoint == 1 && (u < 0 || d < 0)) {
                // A blind or vacant game follows the team game.
                const QColor teamUpper = scores(0).CellBackColor(WinRow, col);
                const QColor teamLower = scores(1).CellBackColor(WinRow, col);
                if (teamUpper == kWinColour) {
                    paint(kWinColour, kNoWinColour);
                    TopPoints += gamePoints;
                } else if (teamUpper == kTieColour) {
                    paint(kTieColour, kTieColour);
                    TopPoints += gamePoints / 2;
                }
                // After a team tie both tests hold in turn and each side adds its own half. With
                // no team result neither holds, and the game stays uncoloured without points.
                if (teamLower == kWinColour) {
                    paint(kNoWinColour, kWinColour);
                    BottomPoints += gamePoints;
                } else if (teamLower == kTieColour) {
                    paint(kTieColour, kTieColour);
                    BottomPoints += gamePoints / 2;
                }
            } else {
                compare(u, d, paint, gamePoints);
            }
        }
        if (seriesPoints > 0) {
            auto paint = [&](const QColor& u, const QColor& d) {
                series(0).setCellBackColor(row, kSeriesCol, u);
                series(1).setCellBackColor(row, kSeriesCol, d);
            };
            compare(seriesValue(0, row), seriesValue(1, row), paint, seriesPoints);
        }
    }
    RetCode = 0;
}

void PairEntry::matchWinsOff()
{
    MatchWinsShown = false;
    Buttons.OkEnabled = true;
    Buttons.LineupEnabled = true;
    Buttons.BackEnabled = PairFormNo > 0;
    Buttons.NextEnabled = LeftSlot + 1 < NumTeams;
    Buttons.RecalculateVisible = true;

    // Must be the same test as in matchWinsOn: with the blind team in the pair nothing was saved
    // or added, so nothing may be put back.
    if (!BlindInPair()) {
        for (int side = 0; side < 2; ++side)
            for (int row = kFirstLineupRow; row <= LineupRows(side); ++row) {
                for (int g = 0; g < Games(); ++g)
                    setCell(side, row, gameCol(g), SavedScores[static_cast<size_t>(side)][static_cast<size_t>(row)][static_cast<size_t>(g)]);
                setSeries(side, row, seriesValue(side, row) - SavedHndcpSums[static_cast<size_t>(side)][static_cast<size_t>(row)]);
            }
    }
    // Clears only the rows that matchWinsOn coloured. The team colours on WinRow stay, because
    // ShowMatchWins reads them right after this.
    for (int side = 0; side < 2; ++side)
        for (int row = kFirstLineupRow; row <= LineupRows(0); ++row) {
            for (int g = 0; g < Games(); ++g)
                scores(side).setCellBackColor(row, gameCol(g), kNoWinColour);
            series(side).setCellBackColor(row, kSeriesCol, kNoWinColour);
        }
    TopPoints = 0;
    BottomPoints = 0;
}

} // namespace scoring
