/*
 * Carries a makeup from the current week into the missed one and back. RememberCurrentWeek has to
 * run while the current week is still loaded, because the later steps take that week's averages,
 * handicaps and file from its copies. SetMakeupLineups then finds which side of the pair has a
 * zero series and who bowls each position, and SetMakeupValues attaches averages and handicaps,
 * reloads the missed week and writes the current values into it. The steps pass their data on in
 * MakeupLineup, indexed by side, position and value (0 record number, 1 average, 2 handicap).
 * EndWithoutMakeup undoes the shared state.
 */
#include "scoring/Makeups.h"

#include "core/Constants.h"
#include "core/LineupEntry.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"

#include <algorithm>
#include <cmath>

namespace {

// Columns of the week rows. Team rows and member rows share numbers with different meanings: 13 is
// games lost in a TeamWeek row but the prior average in a member row, so each name fits one kind
// of row.
enum : int {
    kRecNo = 0,
    kTeam = 1,
    kSlot = 2,
    kSeries = 9,
    kWonSeason = 12,
    kLostSeason = 13,
    kWonCurrent = 14,
    kLostCurrent = 15,
    kPriorAvg = 13,
    kCurAvg = 14,
    kCurHcp = 15,
    kPriorHcp = 16,
    kSubStatus = 34,
};

// The counts are clamped to the array limits, so the loops that start at 1 stay in range; a
// negative count gives no passes.
int teams() { return std::clamp<int>(NumTeams, 0, kMaxTeams); }
// NumTeams is 2 once SetMakeupValues is through, so roster searches after that need the full count
// kept in SavedNumTeams.
int savedTeams() { return std::clamp<int>(SavedNumTeams, 0, kMaxTeams); }
int positions() { return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions); }
int subs() { return std::clamp<int>(NumSubs, 0, kMaxSubs); }
int lineupPositions() { return std::clamp<int>(LineupSize, 0, kMaxPositions); }

// Gives 0 for a slot outside MatchOrder or a team number out of range; callers take 0 as "no team"
// and skip the side.
int16_t pairTeam(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(MatchOrder.size()))
        return 0;
    const int16_t team = MatchOrder[static_cast<size_t>(slot)];
    return team >= 1 && team <= kMaxTeams ? team : int16_t{0};
}

int16_t wholeRecNo(const WeekRow& row) { return plat::CInt(row[kRecNo]); }

// The pointer leads into MakeupSaved.Members, so it must be used before RememberCurrentWeek
// refills that list.
const MakeupMemberValues* remembered(int16_t recNo)
{
    for (const MakeupMemberValues& m : MakeupSaved.Members)
        if (m.RecNo == recNo)
            return &m;
    return nullptr;
}

// The member with `recNo` among the roster rows of teams 1 to `teamCount`, then the subs (only
// the active ones when `activeOnly`).
WeekRow* findMember(int16_t recNo, bool activeOnly, int teamCount, bool& isSub)
{
    // Without this test a lookup of 0 would match the first row whose record number is 0.
    if (recNo <= 0)
        return nullptr;
    // The roster is searched before the subs, so a record number found in both gives the roster
    // row. The shared indexes change only on a match.
    for (int t = 1; t <= teamCount; ++t)
        for (int p = 1; p <= positions(); ++p) {
            WeekRow& row = BowlerWeek[static_cast<size_t>(p)][static_cast<size_t>(t)];
            if (wholeRecNo(row) == recNo) {
                TeamIdx = static_cast<int16_t>(t);
                BowlerIdx = static_cast<int16_t>(p);
                isSub = false;
                return &row;
            }
        }
    for (int k = 1; k <= subs(); ++k) {
        WeekRow& row = SubWeek[static_cast<size_t>(k)];
        // Status 0 marks an active sub.
        if (wholeRecNo(row) == recNo && (!activeOnly || row[kSubStatus] == 0)) {
            SubIdx = static_cast<int16_t>(k);
            TeamIdx = 0;
            isSub = true;
            return &row;
        }
    }
    return nullptr;
}

// Nothing is range-checked here: callers keep the side at 1 or 2 and the position between 1 and
// kMaxPositions.
float& makeupValue(int side, int position, int value)
{
    return MakeupLineup[static_cast<size_t>(side)][static_cast<size_t>(position)][static_cast<size_t>(value)];
}

bool sideMakesUp(int side) { return (side == 1 ? LeftIsMakeup : RightIsMakeup) != 0; }

// The configuration as it stood when the makeup started.
ConstantRec rememberedConfig;

} // namespace

void PutBackMakeupConfig() { LeagueConst = rememberedConfig; }

void RememberCurrentWeek()
{
    MakeupLineup = {};
    MakeupSaved = {};
    MakeupSaved.AlwaysShowLineup = LeagueConst.AlwaysShowLineup;
    // The copy has to come before AlwaysShowLineup is set to -1, or PutBackMakeupConfig would
    // bring the -1 back.
    rememberedConfig = LeagueConst;
    LeagueConst.AlwaysShowLineup = -1;
    MakeupSaved.CurrentWeekFile = WeekFile;
    LineupFirst = -1;
    SavedNumTeams = NumTeams;
    // The average is cut to whole pins, 187.6 being kept as 187, while the handicap is kept as it
    // stands.
    auto keep = [](const WeekRow& row) {
        MakeupSaved.Members.push_back({wholeRecNo(row), std::trunc(row[kCurAvg]), row[kCurHcp]});
    };
    for (int t = 1; t <= teams(); ++t)
        for (int p = 1; p <= positions(); ++p)
            keep(BowlerWeek[static_cast<size_t>(p)][static_cast<size_t>(t)]);
    for (int k = 1; k <= subs(); ++k)
        keep(SubWeek[static_cast<size_t>(k)]);
}

void PrepareMakeupEntry()
{
    TeamIdx = 1;
    PairFormNo = 0;
    LeftSlot = 1;
    TestScore = 100;
    LineupFillCount = 1;
}

void ClearNewSubRows(int missedSubs)
{
    // Inclusive column ranges. The gaps matter: 13 to 16 hold the averages and handicaps and 34
    // the sub status, and these must survive the clearing.
    static constexpr int kCleared[][2] = {{3, 11}, {17, 22}, {24, 29}, {35, 38}, {40, 45}};
    const int last = std::clamp<int>(SavedNumSubs, 0, kMaxSubs);
    // With 3 subs in the missed week and 5 now, rows 4 and 5 are cleared; with no subs added the
    // loop does not run.
    for (int k = std::max(missedSubs + 1, 1); k <= last; ++k)
        for (const auto& range : kCleared)
            for (int v = range[0]; v <= range[1]; ++v)
                SubWeek[static_cast<size_t>(k)][static_cast<size_t>(v)] = 0;
}

std::vector<MakeupTeamItem> MakeupTeamItems(bool allTeams)
{
    const bool current = LeagueConst.SortOnCurrent == 1;
    const size_t won = current ? kWonCurrent : kWonSeason;
    const size_t lost = current ? kLostCurrent : kLostSeason;
    auto played = [&](int t) {
        const WeekRow& row = TeamWeek[static_cast<size_t>(t)];
        return row[won] + row[lost];
    };
    // The largest count is cut to a whole number before comparing. With totals of 20.5, 20 and
    // 19.5 it becomes 20, so only the team at 19.5 is listed.
    float most = 0;
    for (int t = 1; t <= teams(); ++t)
        most = std::max(most, std::trunc(played(t)));
    std::vector<MakeupTeamItem> items;
    for (int t = 1; t <= teams(); ++t) {
        if (!allTeams && !(played(t) < most))
            continue;
        // GetTeamRec works through shared variables: RecNo names the record and the team name is
        // read from TempStr.
        RecNo = wholeRecNo(TeamWeek[static_cast<size_t>(t)]);
        GetTeamRec();
        items.push_back({QStringLiteral("[") + QString::number(t).rightJustified(2, u' ') + QStringLiteral("] ")
                             + TempStr.leftJustified(30, u' ', true),
                         static_cast<int16_t>(t)});
    }
    return items;
}

bool SetMakeupLineups()
{
    const int16_t h = pairTeam(1);
    const int16_t m = pairTeam(2);
    const std::array<int16_t, 3> team = {0, h, m};
    for (int side = 1; side <= 2; ++side) {
        const int16_t t = team[static_cast<size_t>(side)];
        const bool makingUp = t != 0 && TeamWeek[static_cast<size_t>(t)][kSeries] == 0;
        (side == 1 ? LeftIsMakeup : RightIsMakeup) = makingUp ? int16_t{-1} : int16_t{0};
        for (int i = 1; t != 0 && i <= lineupPositions(); ++i) {
            auto& entry = Lineup[static_cast<size_t>(i)][static_cast<size_t>(t)];
            if (makingUp) {
                // A team making up takes its roster in order, position i being roster slot i.
                entry = static_cast<int16_t>(i);
                makeupValue(side, i, 0) = BowlerWeek[static_cast<size_t>(i)][static_cast<size_t>(t)][kRecNo];
                continue;
            }
            // Who bowled the slot in the missed week; nobody found leaves the position empty.
            entry = 0;
            // The entry is a reference into Lineup, so the lookup on the next line sees whatever
            // this call left there.
            FillLineupSlot(t, i);
            const WeekRow* row = LineupMemberRow(t, entry);
            makeupValue(side, i, 0) = row ? (*row)[kRecNo] : 0.0f;
        }
    }
    // MakeupMode stays 1 even when the check below fails; EndWithoutMakeup sets it back to 0.
    MakeupMode = 1;
    LineupFillCount = 3;
    if (LeftIsMakeup == 0 && RightIsMakeup == 0) {
        plat::MsgBox(QStringLiteral("One or more teams must have a zero series in order to do a makeup for this week."));
        return false;
    }
    return true;
}

bool SetMakeupValues()
{
    // Positions beyond the lineup bowl nobody.
    for (int side = 1; side <= 2; ++side)
        for (int i = lineupPositions() + 1; i <= kMaxPositions; ++i)
            MakeupLineup[static_cast<size_t>(side)][static_cast<size_t>(i)] = {};

    // The larger count lets the searches reach subs added since the missed week. It is taken again
    // after the reload, which can bring back the smaller count.
    NumSubs = std::max(NumSubs, SavedNumSubs);
    for (int side = 1; side <= 2; ++side) {
        for (int i = 1; i <= lineupPositions(); ++i) {
            const int16_t recNo = plat::CInt(makeupValue(side, i, 0));
            bool isSub = false;
            if (!sideMakesUp(side)) {
                if (const WeekRow* row = findMember(recNo, false, teams(), isSub)) {
                    makeupValue(side, i, 1) = (*row)[kPriorAvg];
                    makeupValue(side, i, 2) = (*row)[kPriorHcp];
                }
            } else if (findMember(recNo, true, savedTeams(), isSub)) {
                // Finding the member only shows that the missed week has a row for him; the values
                // themselves come from the remembered current week.
                const MakeupMemberValues* now = remembered(recNo);
                makeupValue(side, i, 1) = now ? now->Average : 0.0f;
                makeupValue(side, i, 2) = now ? now->Handicap : 0.0f;
            }
        }
    }

    // The missed week again, keeping every row's team and slot; the subs added since stay.
    const int16_t h = pairTeam(1), m = pairTeam(2);
    WeekFile = MakeupSaved.MissedWeekFile;
    LoadWeekFile();
    if (RetCode == 27 || RetCode == 2733)
        return false;
    // The pair was copied before the load and is put back here, so the reload cannot change which
    // two teams are being entered.
    MatchOrder[1] = h;
    MatchOrder[2] = m;
    NumSubs = std::max(NumSubs, SavedNumSubs);

    // The team making up bowls with its current values; the other side's own rows keep the
    // missed week's values (the entry form reads their prior ones).
    for (int side = 1; side <= 2; ++side) {
        if (!sideMakesUp(side))
            continue;
        for (int i = 1; i <= lineupPositions(); ++i) {
            bool isSub = false;
            // These values were collected before the reload and can go into the rows only now, as
            // the load would have replaced them.
            if (WeekRow* row = FindMakeupMember(plat::CInt(makeupValue(side, i, 0)), isSub)) {
                (*row)[kCurAvg] = makeupValue(side, i, 1);
                (*row)[kCurHcp] = makeupValue(side, i, 2);
            }
        }
    }
    NumTeams = 2;
    MakeupMode = 1;
    return true;
}

WeekRow* FindMakeupMember(int16_t recNo, bool& isSub) { return findMember(recNo, true, savedTeams(), isSub); }

WeekRow* FindRightBowler(int16_t recNo, bool& isSub)
{
    if (WeekRow* row = findMember(recNo, false, savedTeams(), isSub))
        return row;
    RecNo = recNo;
    GetBowlerRec();
    plat::MsgBox(BowlerName + QStringLiteral(" Does not exist in the makeup week. Makeup cannot be completed."));
    RetCode = 27;
    return nullptr;
}

void EndWithoutMakeup()
{
    MakeupMode = 0;
    RetCode = 0;
    MakeupLineup = {};
    NumTeams = SavedNumTeams;
    // With no remembered file there is no week to return to, and the load is skipped.
    if (!MakeupSaved.CurrentWeekFile.isEmpty()) {
        WeekFile = MakeupSaved.CurrentWeekFile;
        LoadWeekWithConfig();
    }
    // The setting goes back after the load, because the load brings in the configuration too and
    // would replace it.
    LeagueConst.AlwaysShowLineup = MakeupSaved.AlwaysShowLineup;
    LeftIsMakeup = RightIsMakeup = 0;
    // Cleared again so that a code left by the load does not reach the caller.
    RetCode = 0;
}
