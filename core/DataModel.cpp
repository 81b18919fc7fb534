// The routines of the league data model: allocating the week tables, clearing a bowler row,
// finding a bowler, handing out record numbers and working out who bowls in a lineup slot.
#include "core/LineupEntry.h"
#include "core/State.h"
#include "core/UiServices.h"

#include "platform/OldRuntime.h"

#include <algorithm>

namespace {

// Loop limits from the header values, held to the tables' shapes: a header value read from a
// damaged week file must not lead outside the tables.
int teamLimit() { return std::clamp<int>(NumTeams, 0, kMaxTeams); }
int positionLimit() { return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions); }
int subLimit() { return std::clamp<int>(NumSubs, 0, kMaxSubs); }

} // namespace

void AllocateWeekTables()
{
    TeamWeek = {};
    BowlerWeek = {};
    SubWeek = {};
    HiScores = {};
    Lineup = {};
    StandingLines.assign(kMaxTeams + 1, QString());
    LaneNos = {};
    ShowFileSaved();
}

void ResetMatchOrder()
{
    const int size = std::max<int>(NumTeams, 0) + 3;
    StandingLines.assign(size, QString());
    MatchOrder.assign(size, 0);
    for (int i = 1; i <= NumTeams; ++i)
        MatchOrder[i] = static_cast<int16_t>(i);
}

void ClearBowlerRow()
{
    RetCode = 0;
    WeekRow& row = BowlerWeek[BowlerIdx][TeamIdx];
    std::fill(row.begin() + 1, row.end(), 0.0f);
}

void FindBowler()
{
    RecFound = TeamIdx = BowlerIdx = SubIdx = 0;
    for (int t = 1; t <= teamLimit(); ++t) {
        for (int p = 1; p <= positionLimit(); ++p) {
            if (BowlerWeek[p][t][0] == RecNo) {
                TeamIdx = static_cast<int16_t>(t);
                BowlerIdx = static_cast<int16_t>(p);
                RecFound = -1;
                return;
            }
        }
    }
    for (int s = 1; s <= subLimit(); ++s) {
        if (SubWeek[s][0] == RecNo) {
            SubIdx = static_cast<int16_t>(s);
            RecFound = -1;
            return;
        }
    }
}

void FindNextBowlerNo()
{
    int16_t& next = LeagueConst.BowlerSlots;
    for (int t = 1; t <= teamLimit(); ++t)
        for (int p = 1; p <= positionLimit(); ++p)
            if (BowlerWeek[p][t][0] > next)
                next = plat::CInt(BowlerWeek[p][t][0]);
    for (int s = 1; s <= subLimit(); ++s)
        if (SubWeek[s][0] > next)
            next = plat::CInt(SubWeek[s][0]);
    ++next;
}

void FindLastTeamNo()
{
    int16_t& next = LeagueConst.TeamSlots;
    for (int t = 1; t <= teamLimit(); ++t)
        if (TeamWeek[t][0] > next)
            next = plat::CInt(TeamWeek[t][0]);
}

void FillLineupSlot(int team, int position)
{
    const float wanted = static_cast<float>(team);
    const float bowled = static_cast<float>(position);

    if (team >= 1 && team <= teamLimit()) {
        for (int p = 1; p <= positionLimit(); ++p) {
            const WeekRow& row = BowlerWeek[p][team];
            if (row[1] == wanted && row[2] == bowled) {
                Lineup[position][team] = static_cast<int16_t>(p);
                BowlerIdx = static_cast<int16_t>(p);
                return;
            }
        }
    }

    SubIdx = 0;
    for (int s = 1; s <= subLimit(); ++s) {
        const WeekRow& row = SubWeek[s];
        if (row[34] == 0 && row[1] == wanted && row[2] - 1000 == bowled) {
            Lineup[position][team] = static_cast<int16_t>(1000 + s);
            SubIdx = static_cast<int16_t>(s);
            return;
        }
    }

    // A bowler borrowed from another team: his own row holds the team and slot he bowled, and his
    // entry names that row.
    for (int t = 1; t <= teamLimit(); ++t) {
        for (int p = 1; p <= positionLimit(); ++p) {
            const WeekRow& row = BowlerWeek[p][t];
            if (t != team && row[1] == wanted && row[2] == bowled) {
                Lineup[position][team] = BorrowedEntry(t, p);
                BowlerIdx = static_cast<int16_t>(p);
                return;
            }
        }
    }

    // Weeks saved by older editions marked a borrowed bowler with the sub coding; the last one
    // found holds.
    for (int t = 1; t <= teamLimit(); ++t) {
        for (int p = 1; p <= positionLimit(); ++p) {
            const WeekRow& row = BowlerWeek[p][t];
            if (row[1] == wanted && row[2] - 1000 == bowled) {
                Lineup[position][team] = t == team ? static_cast<int16_t>(p) : BorrowedEntry(t, p);
                BowlerIdx = static_cast<int16_t>(p);
            }
        }
    }
}

WeekRow* LineupMemberRow(int team, int entry)
{
    if (IsSubEntry(entry))
        return &SubWeek[static_cast<size_t>(entry - kLineupSubBase)];
    if (IsBorrowedEntry(entry))
        return &BowlerWeek[static_cast<size_t>(BorrowedPosition(entry))][static_cast<size_t>(BorrowedTeam(entry))];
    if (IsRosterEntry(entry) && team >= 1 && team <= kMaxTeams)
        return &BowlerWeek[static_cast<size_t>(entry)][static_cast<size_t>(team)];
    return nullptr;
}
