/*
 * Links lineup entries to the week rows behind them, in both directions: one routine writes a
 * member's team and slot into its row, another reads the member's values out into the shared
 * globals. An entry number alone decides which table is meant: substitutes, borrowed bowlers or
 * the team's own bowlers. Callers set BowlerIdx, TeamIdx and, in a makeup, LineupSide before
 * reading a member.
 */
#include "scoring/Lineups.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/OldRuntime.h"

namespace {

enum : int {
    kRecNo = 0,
    kTeam = 1,
    kSlot = 2,
    kPriorAvg = 13,
    kCurAvg = 14,
    kCurHcp = 15,
    kPriorHcp = 16,
    kSexCode = 31,
    kExtraLineup = 32,
};

bool isTeam(int team) { return team >= 0 && team <= kMaxTeams; }
bool isPosition(int entry) { return entry >= 0 && entry <= kMaxPositions; }
bool isSub(int entry) { return IsSubEntry(entry); }

// The missed week's values are read for the side of a makeup pair that is not making up.
bool readsMissedWeek()
{
    if (MakeupMode != 1)
        return false;
    // LineupSide -1 is the left side and 0 the right.
    return (LineupSide == -1 && LeftIsMakeup == 0) || (LineupSide == 0 && RightIsMakeup == 0);
}

int16_t teamInSlot(int slot)
{
    // An unknown slot or team becomes 0, so the result can always index TeamWeek.
    if (slot < 0 || slot >= static_cast<int>(MatchOrder.size()))
        return 0;
    const int16_t team = MatchOrder[static_cast<size_t>(slot)];
    return isTeam(team) ? team : 0;
}

} // namespace

void PutInLineupSlot(int16_t team, int16_t entry, int16_t slot)
{
    if (!isTeam(team))
        return;
    if (isSub(entry)) {
        WeekRow& row = SubWeek[static_cast<size_t>(entry - kLineupSubBase)];
        row[kTeam] = team;
        // The base keeps a sub's slot apart from a bowler's: slot 3 is stored as 1003.
        row[kSlot] = static_cast<float>(kLineupSubBase + slot);
    } else if (IsBorrowedEntry(entry)) {
        WeekRow& row = *LineupMemberRow(team, entry);
        row[kTeam] = team;
        row[kSlot] = slot;
    } else if (entry < kLineupNobody && isPosition(entry)) {
        WeekRow& row = BowlerWeek[static_cast<size_t>(entry)][static_cast<size_t>(team)];
        row[kTeam] = team;
        row[kSlot] = slot;
    }
}

void GetLineupSlotValues(int16_t /*team*/, int16_t entry)
{
    BowlerAvg = 0;
    BowlerHndcp = 0;
    BowlerSex = 0;
    const int avgValue = readsMissedWeek() ? kPriorAvg : kCurAvg;
    const int hcpValue = readsMissedWeek() ? kPriorHcp : kCurHcp;

    // This test looks at the slot itself, not at the entry passed in, and needs TeamIdx before the
    // sub branch clears it.
    if (isPosition(BowlerIdx) && isTeam(TeamIdx)
        && Lineup[static_cast<size_t>(BowlerIdx)][static_cast<size_t>(TeamIdx)] == kLineupNobody)
        return;

    const WeekRow* row = nullptr;
    if (isSub(entry)) {
        SubIdx = static_cast<int16_t>(entry - kLineupSubBase);
        row = &SubWeek[static_cast<size_t>(SubIdx)];
        // The caller's TeamIdx is lost here; whoever needs the team afterwards must set it again.
        TeamIdx = 0;
    } else if (IsBorrowedEntry(entry)) {
        row = LineupMemberRow(TeamIdx, entry);
    } else if (entry < kLineupNobody && isPosition(entry) && isTeam(TeamIdx)) {
        row = &BowlerWeek[static_cast<size_t>(entry)][static_cast<size_t>(TeamIdx)];
    } else {
        return;
    }
    BowlerAvg = (*row)[static_cast<size_t>(avgValue)];
    BowlerHndcp = (*row)[static_cast<size_t>(hcpValue)];
    BowlerSex = plat::CInt((*row)[kSexCode]);
    RecNo = plat::CInt((*row)[kRecNo]);
    // RecNo must be set first, as it selects the record whose name is copied to TempStr.
    GetBowlerRec();
    TempStr = BowlerName;
}

void SetPairLineupCounts()
{
    // An empty slot adds the extra count held in row 0.
    LineupCount[0] = static_cast<int16_t>(LineupSize + TeamWeek[static_cast<size_t>(teamInSlot(LeftSlot))][kExtraLineup]);
    LineupCount[1] = static_cast<int16_t>(LineupSize + TeamWeek[static_cast<size_t>(teamInSlot(LeftSlot + 1))][kExtraLineup]);
}
