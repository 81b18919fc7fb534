#pragma once
// The lineup services that the pairing dialog, the lineup dialog and the score entry forms share.
// They work on the shared state (core/State.h): Lineup, LineupCount, MatchOrder, LeftSlot, the
// week rows, and hand their results over in BowlerAvg, BowlerHndcp, BowlerSex, RecNo, SubIdx,
// TeamIdx and TempStr.
#include "core/LineupEntry.h"

#include <cstdint>

// Records in the member's row that it bowls for `team` in lineup slot `slot`: a bowler's row
// (entry, team) gets value 1 = team and value 2 = slot, a sub's row value 1 = team and value
// 2 = 1000 + slot, a borrowed bowler's own row value 1 = team and value 2 = slot. Entry 1000
// (nobody) and entries that name no row change nothing.
void PutInLineupSlot(int16_t team, int16_t entry, int16_t slot);

// Reads the member in slot BowlerIdx of team TeamIdx, whose entry the caller passes (`team` is
// the caller's team and is not used further). Sets BowlerAvg, BowlerHndcp and BowlerSex to 0,
// then, unless the slot holds 1000 (nobody: everything else, TempStr too, stays as it was), from
// the member's row: the current average and handicap (values 14, 15), or in a makeup for the
// side that is not making up (LineupSide -1 with LeftIsMakeup 0, LineupSide 0 with
// RightIsMakeup 0) the values that stood in the missed week (13, 16); BowlerSex = value 31 as a
// whole number, RecNo = value 0, and the member's record is read (GetBowlerRec) so that TempStr
// is its display name. A sub also sets SubIdx and TeamIdx = 0; a borrowed bowler is read from his
// own team's row and leaves TeamIdx as it is. An entry that names no row leaves the zeros and
// TempStr as they are.
void GetLineupSlotValues(int16_t team, int16_t entry);

// LineupCount of the pair at LeftSlot: LineupSize plus the extra lineup count (team value 32) of
// each of its two teams.
void SetPairLineupCounts();
