/*
 * Posts a bowled week from the pairs' score forms into the shared week rows. PostWeekScores first
 * keeps the old state for a re-input, then posts members and their averages, takes the highs, and
 * scores the teams pair by pair or, in the field system, all at once. PostWeekRecords then brings
 * the season lists up to date and dates the week. The scoring of a pair passes its state through
 * the shared LeftTeam, RightTeam and the four Won and Lost totals, which the manual dialogs share.
 * The order matters, since team scoring reads member rows and averages, and most values are
 * running totals that must be posted only once.
 */
#include "scoring/Posting.h"

#include "core/Averages.h"
#include "core/Dates.h"
#include "core/HiScores.h"
#include "core/LineupEntry.h"
#include "core/PointTables.h"
#include "core/Requests.h"
#include "core/Schedule.h"
#include "core/Standings.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/RecordFile.h"
#include "platform/TextWriter.h"
#include "scoring/PairEntry.h"
#include "scoring/Points.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Row values read and written here.
enum : int {
    // 0 marks a row as absent this week; see ClearGamesOfAbsentRows.
    kTeamOfWeek = 1,
    kGame1 = 3,
    kSeries = 9,
    kPins = 10,
    kGamesBowled = 11, // bowler and sub rows
    // Shares its number with the games bowled of a member row, so the kind of row decides which
    // name applies.
    kHandicapPins = 11, // team rows: pins with handicap
    kEstablishedAvg = 12,
    kPriorAvg = 13,
    kCurAvg = 14,
    kPointsWon = 21, // bowler and sub rows
    kPointsLost = 22,
    kPacer = 32,
    kPreBowl = 33,
    kWonToday = 40,
    // team rows
    kSeasonWon = 12,
    kSeasonLost = 13,
    kCurrentWon = 14,
    kCurrentLost = 15,
    kTeamGamesBowled = 17,
    kTeamHighSeriesScratch = 20,
    kTeamHighSeriesHandicap = 21,
    // Handicaps lie 20 values above their games: game 1 is value 3 and its handicap value 23.
    kTeamHandicapGame1 = 23,
    kTeamHandicapTotal = 29,
    // -1 means that the team's points are settled by hand.
    kManualWins = 30,
    kTeamAverage = 31,
    kExtraLineup = 32,
    kTeamWonToday = 34,
};

// The league settings are clamped to the sizes of the fixed arrays, so the loops below may index
// without further checks.
int Teams() { return std::clamp<int>(NumTeams, 0, kMaxTeams); }
int Positions() { return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions); }
int Subs() { return std::clamp<int>(NumSubs, 0, kMaxSubs); }
int Games() { return std::clamp<int>(LeagueConst.GamesPerSession, 0, scoring::kMaxGames); }
// An odd last team has no pair: 7 teams give 3 pairs, which use slots 1 to 6.
int Pairs() { return Teams() / 2; }

// The team of a pairing slot; 0 for a slot that holds no team of the week.
int TeamAt(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(MatchOrder.size()))
        return 0;
    const int team = MatchOrder[static_cast<size_t>(slot)];
    // A number above the league's team count also becomes 0, which the callers skip.
    return team >= 1 && team <= Teams() ? team : 0;
}


// Null stands for a form that is not loaded. The readers below then return 0, or no tick, so
// callers need not test for it.
const scoring::PairEntry* PairOf(const PairModels& pairs, int form)
{
    return form >= 0 && form < static_cast<int>(pairs.size()) ? pairs[static_cast<size_t>(form)] : nullptr;
}

// A cell of a pair's score grid as a number; an unloaded form's cells are empty.
float Cell(const scoring::PairEntry* pair, int side, int row, int col)
{
    return pair ? pair->value(side, row, col) : 0.0f;
}

float SeriesCell(const scoring::PairEntry* pair, int side, int row)
{
    return pair ? pair->seriesValue(side, row) : 0.0f;
}

bool Ticked(const scoring::PairEntry* pair, int side, int box)
{
    if (!pair)
        return false;
    const auto& boxes = side == 0 ? pair->Check1 : pair->Check2;
    return boxes[static_cast<size_t>(box)].Value != 0;
}


void PayBoxes(bool left, bool right, float points)
{
    PayBoxDecision(left, right, points, LeftWon, LeftLost, RightWon, RightLost);
}

// The higher of two values wins `points`; equal values share them.
void PayHigher(float left, float right, float points)
{
    // Equal values set both flags and so split the points, two zeros included. At 200 to 200 with
    // 2 points, each side gets 1 won and 1 lost.
    PayBoxes(left >= right, right >= left, points);
}

void PostMember(WeekRow& row, bool sub, const scoring::PairEntry* pair, int side, int lineupRow)
{
    const QString name = pair ? pair->scores(side).TextMatrix(lineupRow, scoring::kNameCol) : QString();
    // The marks are read from the name cell and rewritten on each posting, so a name without them
    // clears the old ones.
    row[kPreBowl] = name.contains(scoring::kPreBowlMark) ? 1.0f : 0.0f;
    row[kPacer] = name.contains(scoring::kPacerMark) ? 1.0f : 0.0f;
    // A game's column number in the grid is also its value number in the row, which is why `c`
    // indexes both.
    const int lastCol = Games() + scoring::kFirstGameCol - 1;
    for (int c = scoring::kFirstGameCol; c <= lastCol; ++c) {
        const int16_t s = plat::TruncInteger(Cell(pair, side, lineupRow, c));
        // A bowler keeps every game, blind and vacant scores (negative) too; a sub only games bowled.
        if (!sub || s >= 1)
            row[static_cast<size_t>(c)] = s;
        // Blind, vacant and empty games add neither pins nor a game, so they do not pull the
        // average down.
        if (s < 1)
            continue;
        row[kSeries] += s;
        row[kPins] += s;
        row[kGamesBowled] += 1;
        // Tested after each game, so the average is set at the exact game that completes the
        // count. With EntAvgGames 4, 450 pins in three games and a 151 tonight give 601 / 4, cut
        // to 150; later games do not change it. An average already present is kept.
        if (row[kGamesBowled] == static_cast<float>(LeagueConst.EntAvgGames) && row[kPins] > 0
            && row[kEstablishedAvg] == 0)
            row[kEstablishedAvg] = std::trunc(row[kPins] / row[kGamesBowled]);
    }
}

// Used in a re-input, where rows of members who do not belong to the week can still hold games.
// Only the games and the series are cleared; the season totals stay.
void ClearGamesOfAbsentRows()
{
    const auto clear = [](WeekRow& row) {
        if (row[kTeamOfWeek] != 0)
            return;
        for (int c = kGame1; c < kGame1 + Games(); ++c)
            row[static_cast<size_t>(c)] = 0;
        row[kSeries] = 0;
    };
    for (int t = 1; t <= Teams(); ++t)
        for (int p = 1; p <= Positions(); ++p)
            clear(BowlerWeek[static_cast<size_t>(p)][static_cast<size_t>(t)]);
    for (int s = 1; s <= Subs(); ++s)
        clear(SubWeek[static_cast<size_t>(s)]);
}

void ComputeAllAverages()
{
    for (int t = 1; t <= Teams(); ++t) {
        for (int p = 1; p <= Positions(); ++p) {
            // The average routines take no arguments and work on the member these shared indices
            // point to, so both must be set before the calls.
            TeamIdx = static_cast<int16_t>(t);
            BowlerIdx = static_cast<int16_t>(p);
            ComputeBowlerAverage();
            ComputeBowlerHandicap();
        }
    }
    for (int s = 1; s <= Subs(); ++s) {
        SubIdx = static_cast<int16_t>(s);
        ComputeSubAverage();
    }
}

// Governs the clearing of both the blind team's bowlers and its team row, so the two are cleared
// together or not at all.
bool BlindTeamCleared()
{
    return LeagueConst.BlindTeamNo > 0 && LeagueConst.BlindTeamNo <= Teams() && LeagueConst.VacantWinLossInc == 0;
}

// The range includes `last`.
void ZeroValues(WeekRow& row, int first, int last)
{
    for (int v = first; v <= last; ++v)
        row[static_cast<size_t>(v)] = 0;
}

// One side's team values from its grids (games, handicaps, games bowled, margin points aside).
struct SideTotals {
    // Summed over the games by PostTeamGames and stored by PostTeamSeries, so the games have to be
    // posted first.
    float handicapSum = 0;
    float bestGame = 0; // best game with handicap
};

void PostTeamGames(WeekRow& left, WeekRow& right, const scoring::PairEntry* pair, SideTotals& l, SideTotals& r)
{
    // Margin points need a BeatTeamPins above 24, which also keeps the division below away from
    // zero.
    const bool margins = LeagueConst.BeatTeamBonus > 0 && LeagueConst.BeatTeamPins > 24;
    for (int g = 0; g < Games(); ++g) {
        const int c = kGame1 + g;
        const size_t v = static_cast<size_t>(c);
        const float hL = Cell(pair, 0, scoring::kHandicapRow, c);
        const float hR = Cell(pair, 1, scoring::kHandicapRow, c);
        left[v] = Cell(pair, 0, scoring::kScratchRow, c);
        right[v] = Cell(pair, 1, scoring::kScratchRow, c);
        left[v + 20] = hL;
        right[v + 20] = hR;
        l.handicapSum += hL;
        r.handicapSum += hR;
        // A game counts as bowled by the team when its scratch total is above 0, whatever the
        // handicap.
        if (left[v] > 0)
            left[kTeamGamesBowled] += 1;
        if (right[v] > 0)
            right[kTeamGamesBowled] += 1;
        const float dL = left[v] + hL;
        const float dR = right[v] + hR;
        l.bestGame = std::max(l.bestGame, dL);
        r.bestGame = std::max(r.bestGame, dR);
        // Margin points: one per BeatTeamPins the winner is ahead, at most 3, season and current
        // alike (also in a frozen season).
        if (margins && dL != dR) {
            WeekRow& winner = dL > dR ? left : right;
            // With BeatTeamPins 25, 880 against 820 is 60 ahead, 2.4 cut to 2 points; 110 ahead
            // would be 4 and is held at 3. The points go straight to the row and bypass
            // AccumulatePoints, so they are not part of the value won today.
            const float p = std::min(3.0f, std::trunc(std::abs(dL - dR) / static_cast<float>(LeagueConst.BeatTeamPins)));
            winner[kSeasonWon] += p;
            winner[kCurrentWon] += p;
        }
    }
}

void PostTeamSeries(WeekRow& team, const scoring::PairEntry* pair, int side, const SideTotals& totals)
{
    team[kTeamAverage] = plat::TruncInteger(Cell(pair, side, scoring::kSumsRow, scoring::kFirstGameCol));
    // The series replaces the old value while the pins accumulate, so it must be set before it is
    // added to them.
    team[kSeries] = SeriesCell(pair, side, scoring::kScratchRow);
    team[kPins] += team[kSeries];
    team[kHandicapPins] += SeriesCell(pair, side, scoring::kTotalRow);
    team[kTeamHandicapTotal] = totals.handicapSum;
}

// The pair's points under the league's rules, in LeftWon, LeftLost, RightWon, RightLost.
void ScorePair(const WeekRow& left, const WeekRow& right, const scoring::PairEntry* pair, const SideTotals& l,
               const SideTotals& r, int slot)
{
    // The totals are shared and still hold the previous pair's result.
    LeftWon = LeftLost = RightWon = RightLost = 0;
    const float gamePoints = LeagueConst.GamePoints;
    const float seriesPoints = LeagueConst.SeriesPoints;
    // The W boxes on the form decide the game and series points, not a new comparison of the
    // scores. Both ticked share the points and none ticked pays nothing.
    for (int g = 0; g < Games(); ++g)
        PayBoxes(Ticked(pair, 0, g), Ticked(pair, 1, g), gamePoints);
    PayBoxes(Ticked(pair, 0, scoring::kSeriesBox), Ticked(pair, 1, scoring::kSeriesBox), seriesPoints);

    // Match play: each lineup position against the opposing one; the members are credited there
    // (or their points wait for the manual dialog). SeparateMatchPts keeps them out of the teams'.
    ManualBowlerPoints = {};
    if (LeagueConst.MatchPoints == 1 && pair) {
        const scoring::PairPoints match = scoring::MatchWins(LeftTeam, RightTeam, *pair);
        if (LeagueConst.SeparateMatchPts != 1) {
            LeftWon += match.LeftWon;
            LeftLost += match.LeftLost;
            RightWon += match.RightWon;
            RightLost += match.RightLost;
        }
    }

    // Each side's best game includes the handicap; equal bests share the bonus.
    if (LeagueConst.HighTeamGameBonus > 0)
        PayHigher(l.bestGame, r.bestGame, LeagueConst.HighTeamGameBonus);

    if (LeagueConst.MatchPoints == 0) {
        int leftCount = 0;
        int rightCount = 0;
        // Members are credited with the totals as they stand here, so the scratch points and the
        // high-game bonus further down reach the team but not these credits. The counts are added
        // only afterwards, for the same reason.
        IndWins(LeftTeam, RightTeam, leftCount, rightCount);
        LeftWon += static_cast<float>(leftCount);
        RightWon += static_cast<float>(rightCount);
    }

    if (LeagueConst.ScratchPoints == 1) {
        // Scratch points repeat the game and series stakes on the scores without handicap.
        for (int g = 0; g < Games(); ++g)
            PayHigher(left[static_cast<size_t>(kGame1 + g)], right[static_cast<size_t>(kGame1 + g)], gamePoints);
        PayHigher(left[kSeries], right[kSeries], seriesPoints);
    }

    if (LeagueConst.MaleHighGameBonus + LeagueConst.FemaleHighGameBonus > 0 && pair) {
        const scoring::SideBonus bonus = scoring::IndBonusPoints(LeftTeam, RightTeam, *pair);
        LeftWon += bonus.Left;
        RightWon += bonus.Right;
    }

    // Points entered by hand: the dialog opens with what the rules gave and keeps what it shows.
    if (left[kManualWins] == -1 || right[kManualWins] == -1 || LeagueConst.ManualWinLoss == 1) {
        if (LeagueConst.MatchPoints != 0) {
            // The first index is 1 for won and 2 for lost, the second is 1 for the left and 2 for
            // the right team.
            ManualTeamPoints[1][1] = LeftWon;
            ManualTeamPoints[2][1] = LeftLost;
            ManualTeamPoints[1][2] = RightWon;
            ManualTeamPoints[2][2] = RightLost;
            ShowManualPointDialog();
            LeftWon = ManualTeamPoints[1][1];
            LeftLost = ManualTeamPoints[2][1];
            RightWon = ManualTeamPoints[1][2];
            RightLost = ManualTeamPoints[2][2];
            // MatchWins held the members' points back for this case, so they are credited only
            // now, after the dialog has closed.
            scoring::CreditManualBowlerPoints(LeftTeam, RightTeam);
        } else {
            // The dialog learns through LeftSlot which pair it is for; this is the odd slot of the
            // left team.
            LeftSlot = static_cast<int16_t>(slot);
            ShowManualWinDialog();
        }
    }
}

void AccumulatePoints(WeekRow& team, float won, float lost)
{
    // A frozen season keeps its totals, while the current won and lost and today's points still
    // move.
    if (LeagueConst.FreezeSeason != 1) {
        team[kSeasonWon] += won;
        team[kSeasonLost] += lost;
    }
    team[kTeamWonToday] = won;
    team[kCurrentWon] += won;
    team[kCurrentLost] += lost;
}

// `count` is only increased, so the caller must start it at 0.
void CreditMembers(int team, float won, float lost, int& count)
{
    if (team < 1 || team > Teams())
        return;
    const int n = std::clamp(LineupSize + plat::TruncInteger(TeamWeek[static_cast<size_t>(team)][kExtraLineup]), 0,
                             kMaxPositions);
    for (int k = 1; k <= n; ++k) {
        WeekRow* row = LineupMemberRow(team, Lineup[static_cast<size_t>(k)][static_cast<size_t>(team)]);
        if (!row)
            continue;
        (*row)[kPointsWon] += won;
        (*row)[kWonToday] = won;
        (*row)[kPointsLost] += lost;
        // Compares averages that BumpBowlerScores has just recomputed; an equal average counts
        // too. Each such member adds one to the count, which ScorePair pays to the team.
        if (LeagueConst.BeatAvgBonus > 0 && (*row)[kCurAvg] >= (*row)[kPriorAvg])
            count += 1;
    }
}

} // namespace

// ---- The re-input snapshot ----

QByteArray RedoSnapshotBytes()
{
    // The text carries no labels: its meaning rests on the order of teams, bowlers, subs and high
    // lists and on the league's counts, so a change here must be matched wherever it is read back.
    plat::TextWriter out;
    for (int t = 1; t <= Teams(); ++t) {
        const WeekRow& team = TeamWeek[static_cast<size_t>(t)];
        for (int v = 10; v <= 19; ++v)
            out.printNumber(team[static_cast<size_t>(v)]);
        out.endLine();
    }
    const auto member = [&out](const WeekRow& row) {
        // The games bowled lead the line and appear again in their place in the run from value 10,
        // so a member line has one number more than that run.
        out.printNumber(row[kGamesBowled]);
        for (int v = 10; v < kWeekRowValues; ++v)
            out.printNumber(row[static_cast<size_t>(v)]);
        out.endLine();
    };
    for (int t = 1; t <= Teams(); ++t)
        for (int p = 1; p <= Positions(); ++p)
            member(BowlerWeek[static_cast<size_t>(p)][static_cast<size_t>(t)]);
    for (int s = 1; s <= Subs(); ++s)
        member(SubWeek[static_cast<size_t>(s)]);
    for (int list = 1; list <= kHiScoreLists; ++list) {
        for (int place = 1; place <= kHiScorePlaces; ++place) {
            out.printNumber(HiScores[static_cast<size_t>(place)][static_cast<size_t>(list)].RecNo);
            out.printNumber(HiScores[static_cast<size_t>(place)][static_cast<size_t>(list)].Score);
        }
        out.endLine();
    }
    return out.take();
}

QByteArray RedoLineupBytes()
{
    plat::TextWriter out;
    for (int slot = 1; slot <= 2 * Pairs(); ++slot) {
        const int team = TeamAt(slot);
        if (team == 0)
            continue;
        // Neither the team nor the length is written. Both follow from MatchOrder, LineupSize and
        // the team's extra count, which must be unchanged for the entries to be matched again.
        for (int k = 1; k <= PostedLineupLength(team); ++k)
            out.printNumber(Lineup[static_cast<size_t>(k)][static_cast<size_t>(team)]);
    }
    for (int t = 1; t <= Teams(); ++t) {
        // These two highs lie outside the values 10 to 19 of the first part. They are taken before
        // the team posting, where ZeroBlindTeams may clear them.
        out.printNumber(TeamWeek[static_cast<size_t>(t)][kTeamHighSeriesScratch]);
        out.printNumber(TeamWeek[static_cast<size_t>(t)][kTeamHighSeriesHandicap]);
    }
    return out.take();
}

void WriteRedoSnapshot()
{
    // Must run before any score is posted, because it has to hold the totals without this week. It
    // replaces what was pending, and BumpBowlerScores appends the lineups to it.
    PendingRedoSnapshot = RedoSnapshotBytes();
}

// ---- Members ----

void BumpBowlerScores(const PairModels& pairs)
{
    for (int form = 0; form < Pairs(); ++form) {
        const scoring::PairEntry* pair = PairOf(pairs, form);
        for (int side = 0; side < 2; ++side) {
            // Form 0 holds slots 1 and 2, form 1 slots 3 and 4, with the odd slot on the left
            // side.
            const int team = TeamAt(2 * form + 1 + side);
            if (team == 0)
                continue;
            for (int k = 1; k <= PostedLineupLength(team); ++k) {
                const int16_t entry = Lineup[static_cast<size_t>(k)][static_cast<size_t>(team)];
                // A position without a member is passed over. Position k of the lineup is also row
                // k of the grid.
                if (WeekRow* row = LineupMemberRow(team, entry))
                    PostMember(*row, IsSubEntry(entry), pair, side, k);
            }
        }
    }
    if (ReInputMode == -1)
        ClearGamesOfAbsentRows();
    // Runs over all members once every pair is posted, since the averages rest on the new pins and
    // games.
    ComputeAllAverages();
    if (BlindTeamCleared())
        ZeroBlindBowlers();

    // The lineups follow the snapshot, which waits in memory for the save of the week.
    PendingRedoSnapshot += RedoLineupBytes();
}

void ZeroBlindBowlers()
{
    const int blind = LeagueConst.BlindTeamNo;
    if (blind < 1 || blind > Teams())
        return;
    for (int p = 1; p <= Positions(); ++p) {
        WeekRow& row = BowlerWeek[static_cast<size_t>(p)][static_cast<size_t>(blind)];
        // The range takes in the averages, so this has to follow their computation. Value 22 lies
        // between the two ranges and is kept.
        ZeroValues(row, 3, 21);
        ZeroValues(row, 23, 30);
        row[34] = 0; // won today
    }
}

void ZeroBlindTeams()
{
    const int blind = LeagueConst.BlindTeamNo;
    if (blind < 1 || blind > Teams())
        return;
    WeekRow& row = TeamWeek[static_cast<size_t>(blind)];
    ZeroValues(row, 3, 21);
    // This also clears the manual mark and the extra lineup count. It may run only after all pairs
    // are scored, or the blind team's opponent would be scored against an emptied row.
    ZeroValues(row, 23, kWeekRowValues - 1);
}

// ---- Teams ----

void IndWins(int leftTeam, int rightTeam, int& leftCount, int& rightCount)
{
    CreditMembers(leftTeam, LeftWon, LeftLost, leftCount);
    CreditMembers(rightTeam, RightWon, RightLost, rightCount);
}

void BumpTeamScores(const PairModels& pairs)
{
    ManualTeamPoints = {};
    for (int form = 0; form < Pairs(); ++form) {
        // Set as shared state because the scoring and the manual dialogs of the pair refer to
        // these teams.
        LeftTeam = static_cast<int16_t>(TeamAt(2 * form + 1));
        RightTeam = static_cast<int16_t>(TeamAt(2 * form + 2));
        // A pair with an empty slot posts nothing, not even the games of the team that is there.
        if (LeftTeam == 0 || RightTeam == 0)
            continue;
        const scoring::PairEntry* pair = PairOf(pairs, form);
        WeekRow& left = TeamWeek[static_cast<size_t>(LeftTeam)];
        WeekRow& right = TeamWeek[static_cast<size_t>(RightTeam)];
        SideTotals l, r;
        PostTeamGames(left, right, pair, l, r);
        PostTeamSeries(left, pair, 0, l);
        PostTeamSeries(right, pair, 1, r);
        // The games and series above are still posted, since the league-wide ranking reads them
        // from the team rows.
        if (LeagueConst.FieldSystem == 1)
            continue;
        ScorePair(left, right, pair, l, r, 2 * form + 1);
        AccumulatePoints(left, LeftWon, LeftLost);
        AccumulatePoints(right, RightWon, RightLost);
    }
    // The field system ranks the whole league instead of scoring pair by pair.
    if (LeagueConst.FieldSystem == 1)
        scoring::FieldSystemPoints();
    if (BlindTeamCleared())
        ZeroBlindTeams();
}

// ---- The whole posting ----

void PostWeekScores(const PairModels& pairs)
{
    WriteRedoSnapshot();
    BumpBowlerScores(pairs);
    DimHighSnapshots();
    SnapshotPersonalHighs();
    CountOverThresholds();
    // Comes after the members because the individual bonus reads their games and the average bonus
    // their new averages.
    BumpTeamScores(pairs);
}

void PostWeekRecords()
{
    // The lists are emptied before the merges, so that this week's scores are the first of the new
    // lists. The old lists are already in the re-input snapshot.
    if (LeagueConst.ZeroYearlyHighs == 1)
        HiScores = {};
    MergeSeasonGames();
    MergeSeasonSeries();
    UpdateHiScores();
    TidyHiScores();
    CalcPetersonPoints();

    // The changed number of teams that the temporary week carried is part of this week now.
    const QString changed = plat::findFile(QDir::currentPath(), QStringLiteral("99xxxxx.Tql"));
    if (QFileInfo::exists(changed)) {
        QFile::remove(changed);
        WeekFile.clear();
    }
    DateWeekFromSchedule();
}

void DateWeekFromSchedule()
{
    const QString path = SchedulePath();
    // Without a schedule the week keeps the date it has.
    if (!QFileInfo::exists(path))
        return;
    plat::RecordFile file(path, LaneRec::kSize);
    // Records are numbered from 1 and the last one read is SchedRows - 1. A record that cannot be
    // read is skipped and the search goes on.
    for (int r = 1; r <= LeagueConst.SchedRows - 1; ++r) {
        QByteArray bytes;
        if (!file.read(r, bytes))
            continue;
        const LaneRec rec = decodeLaneRec(bytes);
        if (ScheduleWeekNumber(rec) != WeekNo)
            continue;
        // The week file refuses a date with outer blanks; an empty date is no date.
        QString date = rec.WeekDate.trimmed();
        if (date.contains(u'-'))
            date = SlashDate(date);
        // The first record of the week ends the search even when its date is empty; WeekDate then
        // stays as it was.
        if (!date.isEmpty())
            WeekDate = date;
        return;
    }
}

int PostedLineupLength(int team)
{
    // The team must be a valid number, as nothing checks it here. Posting and the lineup snapshot
    // share this length and so cover the same positions.
    const int n = LineupSize + plat::TruncInteger(TeamWeek[static_cast<size_t>(team)][kExtraLineup]);
    return std::clamp(n, 0, scoring::kLastLineupRow);
}

void PayBoxDecision(bool left, bool right, float points, float& leftWon, float& leftLost, float& rightWon,
                    float& rightLost)
{
    // Adds to the totals passed in and never resets them. With 2 points, both ticked add 1 to each
    // of the four; left alone adds 2 to leftWon and rightLost; neither changes nothing.
    if (left && right) {
        leftWon += points / 2;
        leftLost += points / 2;
        rightWon += points / 2;
        rightLost += points / 2;
    } else if (left) {
        leftWon += points;
        rightLost += points;
    } else if (right) {
        rightWon += points;
        leftLost += points;
    }
}
