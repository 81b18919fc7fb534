#include "scoring/MakeupPosting.h"

#include "core/Averages.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/OldRuntime.h"
#include "scoring/Makeups.h"
#include "scoring/PairEntry.h"
#include "scoring/Points.h"
#include "scoring/Posting.h"

#include <algorithm>

namespace {

enum : int {
    kTeam = 1,
    kSlot = 2,
    kGame1 = 3,
    kSeries = 9,
    kPins = 10,
    kGamesBowled = 11,  // bowler and sub rows
    kHandicapPins = 11, // team rows
    kPriorAvg = 13,
    kPriorHcp = 16,
    kTeamGamesBowled = 17,
    kHandicapGame1 = 23,
    kExcludedFromHighs = 33,
    kSeasonWon = 12,
    kSeasonLost = 13,
    kCurrentWon = 14,
    kCurrentLost = 15,
};

int games() { return std::clamp<int>(LeagueConst.GamesPerSession, 0, scoring::kMaxGames); }
int lineupPositions() { return std::clamp<int>(LineupSize, 0, scoring::kLastLineupRow); }

int16_t pairTeam(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(MatchOrder.size()))
        return 0;
    const int16_t team = MatchOrder[static_cast<size_t>(slot)];
    return team >= 1 && team <= kMaxTeams ? team : int16_t{0};
}

bool makingUp(int side) { return (side == 0 ? LeftIsMakeup : RightIsMakeup) != 0; }

bool sameWeek() { return MakeupSaved.MissedWeekFile.compare(MakeupSaved.CurrentWeekFile, Qt::CaseInsensitive) == 0; }

// The configuration is written with every week: as it stood when the makeup started, never with
// the lineup setting the makeup put aside or the missed week's schedule date.
bool saveWeek()
{
    PutBackMakeupConfig();
    return SaveWeekFile();
}

// Reads a week as it is stored, each row's team and slot included, leaving the makeup's pairing
// (MatchOrder) as it is. A makeup-mode read would carry the other week's teams and slots over.
bool readStoredWeek(const QString& name)
{
    const int16_t mode = MakeupMode;
    const int16_t batch = WeeksBatch;
    MakeupMode = 0;
    WeeksBatch = 1;
    WeekFile = name;
    LoadWeekFile();
    MakeupMode = mode;
    WeeksBatch = batch;
    return RetCode != 27 && RetCode != 2733;
}

// A side's pins, pins with handicap and games bowled: the season totals of a team making up.
void addSeason(const scoring::PairEntry& form, int side)
{
    WeekRow& team = TeamWeek[static_cast<size_t>(pairTeam(1 + side))];
    const float series = form.seriesValue(side, scoring::kScratchRow);
    team[kPins] += series;
    team[kHandicapPins] += series + form.seriesValue(side, scoring::kHandicapRow);
    team[kTeamGamesBowled] += static_cast<float>(games());
}

// The pair's points from the W boxes and the league's point routines, into the teams' won and
// lost, season and current; the members credited in the loaded week.
void scorePair(const scoring::PairEntry& form)
{
    const int16_t left = pairTeam(1), right = pairTeam(2);
    float lw = 0, ll = 0, rw = 0, rl = 0;
    for (int g = 0; g < games(); ++g)
        PayBoxDecision(form.Check1[static_cast<size_t>(g)].Value != 0, form.Check2[static_cast<size_t>(g)].Value != 0,
                 LeagueConst.GamePoints, lw, ll, rw, rl);
    PayBoxDecision(form.Check1[scoring::kSeriesBox].Value != 0, form.Check2[scoring::kSeriesBox].Value != 0,
             LeagueConst.SeriesPoints, lw, ll, rw, rl);

    float leftBonus = 0, rightBonus = 0;
    if (LeagueConst.MatchPoints == 0) {
        LeftWon = lw;
        LeftLost = ll;
        RightWon = rw;
        RightLost = rl;
        int leftCount = 0, rightCount = 0;
        IndWins(left, right, leftCount, rightCount);
        leftBonus = static_cast<float>(leftCount);
        rightBonus = static_cast<float>(rightCount);
        LeftWon = LeftLost = RightWon = RightLost = 0;
    } else {
        const scoring::PairPoints match = scoring::MatchWins(left, right, form);
        if (LeagueConst.SeparateMatchPts != 1) {
            lw += match.LeftWon;
            ll += match.LeftLost;
            rw += match.RightWon;
            rl += match.RightLost;
        }
        if (LeagueConst.MaleHighGameBonus + LeagueConst.FemaleHighGameBonus > 0) {
            const scoring::SideBonus bonus = scoring::IndBonusPoints(left, right, form);
            leftBonus = bonus.Left;
            rightBonus = bonus.Right;
        }
    }
    auto add = [](int16_t team, float won, float lost) {
        WeekRow& row = TeamWeek[static_cast<size_t>(team)];
        row[kSeasonWon] += won;
        row[kSeasonLost] += lost;
        row[kCurrentWon] += won;
        row[kCurrentLost] += lost;
    };
    add(left, lw + leftBonus, ll);
    add(right, rw + rightBonus, rl);
}

// Rows that bowled nothing in the loaded week are in no lineup of it.
void clearIdleSlots()
{
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    auto clear = [](WeekRow& row) {
        if (row[kSeries] == 0)
            row[kTeam] = row[kSlot] = 0;
    };
    for (int t = 1; t <= teams; ++t)
        for (int p = 1; p <= positions; ++p)
            clear(BowlerWeek[static_cast<size_t>(p)][static_cast<size_t>(t)]);
    for (int k = 1; k <= std::clamp<int>(NumSubs, 0, kMaxSubs); ++k)
        clear(SubWeek[static_cast<size_t>(k)]);
}

// The member bowling lineup row `m` of `side`, by the record number the form shows; a member the
// loaded week does not hold is reported and skipped.
WeekRow* memberOf(const scoring::PairEntry& form, int side, int m, bool& isSub)
{
    const int16_t recNo = plat::CInt(scoring::CellNumber(form.series(side).TextMatrix(m, scoring::kRecNoCol)));
    if (recNo <= 0)
        return nullptr;
    if (WeekRow* row = FindMakeupMember(recNo, isSub))
        return row;
    WeekRow* row = FindRightBowler(recNo, isSub);
    RetCode = 0;
    return row;
}

void recomputeAverage(bool isSub)
{
    if (isSub)
        ComputeSubAverage();
    else
        ComputeBowlerAverage();
}

// The making-up members' games: in the missed week the games themselves, the series, pins and
// games bowled, the average and handicap bowled with; in the current week the pins and games
// bowled alone. A game below 1 (none, or a vacant score) adds neither pins nor a game.
void postMembers(const scoring::PairEntry& form, bool missedWeek)
{
    for (int side = 0; side < 2; ++side) {
        if (!makingUp(side))
            continue;
        for (int m = 1; m <= lineupPositions(); ++m) {
            bool isSub = false;
            WeekRow* row = memberOf(form, side, m, isSub);
            if (!row)
                continue;
            float series = 0;
            for (int g = 0; g < games(); ++g) {
                const float game = form.value(side, m, scoring::kFirstGameCol + g);
                if (missedWeek)
                    (*row)[static_cast<size_t>(kGame1 + g)] = game;
                if (game < 1)
                    continue;
                (*row)[kGamesBowled] += 1;
                if (missedWeek)
                    (*row)[kExcludedFromHighs] = ExcludeMakeupHighs;
                series += game;
            }
            (*row)[kPins] += series;
            if (missedWeek) {
                (*row)[kSeries] = series;
                (*row)[kPriorAvg] = form.value(side, m, scoring::kAvgCol);
                (*row)[kPriorHcp] = form.value(side, m, scoring::kHndCol);
            }
            recomputeAverage(isSub);
        }
    }
}

} // namespace

bool StuffMakeupTeam(const scoring::PairEntry& form)
{
    // The missed week and the current week are written together at the end: a failure or a kill
    // leaves both as they were. Until then each save is kept in memory and read back from there.
    JointWeekSave joint;
    NumTeams = SavedNumTeams;
    PutBackMakeupConfig();
    for (int side = 0; side < 2; ++side) {
        WeekRow& team = TeamWeek[static_cast<size_t>(pairTeam(1 + side))];
        for (int g = 0; g < games(); ++g) {
            team[static_cast<size_t>(kGame1 + g)] = form.value(side, scoring::kScratchRow, scoring::kFirstGameCol + g);
            team[static_cast<size_t>(kHandicapGame1 + g)] = form.value(side, scoring::kHandicapRow, scoring::kFirstGameCol + g);
        }
        team[kSeries] = form.seriesValue(side, scoring::kScratchRow);
        if (makingUp(side))
            addSeason(form, side);
    }
    scorePair(form);
    if (!saveWeek())
        return false;
    if (!sameWeek()) {
        if (!readStoredWeek(MakeupSaved.CurrentWeekFile))
            return false;
        for (int side = 0; side < 2; ++side)
            if (makingUp(side))
                addSeason(form, side);
        scorePair(form);
        if (!saveWeek())
            return false;
    }
    return StuffMakeupBowler(form) && joint.commit();
}

bool StuffMakeupBowler(const scoring::PairEntry& form)
{
    JointWeekSave joint; // joins the one of StuffMakeupTeam
    if (!sameWeek() && !readStoredWeek(MakeupSaved.MissedWeekFile))
        return false;
    NumTeams = SavedNumTeams;
    postMembers(form, true);
    clearIdleSlots();
    if (!saveWeek())
        return false;

    // The current week, read as any week is: its pairing and refresh as usual.
    MakeupMode = 0;
    WeekFile = MakeupSaved.CurrentWeekFile;
    LoadWeekFile();
    if (RetCode == 27 || RetCode == 2733)
        return false;
    if (sameWeek())
        return joint.commit();
    postMembers(form, false);
    clearIdleSlots();
    return saveWeek() && joint.commit();
}
