#pragma once
// What one entry of Lineup(slot, team) names. Every reader of Lineup (the entry form, posting,
// points, the re-input snapshot, makeups) decodes it here, so that a borrowed bowler is never
// taken for a roster position of the team he bowls for.
//
//   0                 nobody: the slot is outside the lineup
//   1 .. 15           roster position of the team itself
//   1000              nobody fills the slot
//   1001 .. 1100      1000 plus a sub's index
//   2101 .. 7815      a bowler borrowed from another team: 2000 + 100 x his own team + his
//                     roster position (team 2, position 3 is 2203)
//
// The borrowed form stays apart from every other range and fits the 16-bit entry; the week file
// does not hold Lineup, so its format is not touched. A borrowed bowler's own row records where
// he bowls: value 1 = the borrowing team, value 2 = the slot (on either side of the pair).
#include "formats/WeekText.h"

#include <cstdint>

inline constexpr int16_t kLineupNobody = 1000;
inline constexpr int16_t kLineupSubBase = 1000;
inline constexpr int16_t kLineupBorrowBase = 2000;
inline constexpr int16_t kLineupBorrowTeamStep = 100;

constexpr bool IsRosterEntry(int entry) { return entry >= 1 && entry <= kMaxPositions; }
constexpr bool IsSubEntry(int entry) { return entry > kLineupSubBase && entry - kLineupSubBase <= kMaxSubs; }
constexpr bool IsBorrowedEntry(int entry)
{
    const int code = entry - kLineupBorrowBase;
    const int team = code / kLineupBorrowTeamStep;
    const int position = code % kLineupBorrowTeamStep;
    return code > 0 && team >= 1 && team <= kMaxTeams && position >= 1 && position <= kMaxPositions;
}
constexpr int16_t BorrowedEntry(int team, int position)
{
    return static_cast<int16_t>(kLineupBorrowBase + team * kLineupBorrowTeamStep + position);
}
// The own team and roster position of a borrowed entry (only meaningful when IsBorrowedEntry).
constexpr int BorrowedTeam(int entry) { return (entry - kLineupBorrowBase) / kLineupBorrowTeamStep; }
constexpr int BorrowedPosition(int entry) { return (entry - kLineupBorrowBase) % kLineupBorrowTeamStep; }

// The week row a lineup entry of `team` names: the team's roster row, a sub's row or the borrowed
// bowler's row on his own team; null for nobody and for an entry that names no row.
WeekRow* LineupMemberRow(int team, int entry);
