#pragma once
// Finding the row of the loaded week that belongs to a master record number (RecNo). Both work on
// the shared globals and keep no found flag: the caller compares the index with its count.

// TeamIdx = the first team 1..NumTeams whose TeamWeek value 0 equals RecNo, else NumTeams + 1.
void FindTeamByRecNo();
// The first roster slot (team by team, slot by slot) whose BowlerWeek value 0 equals RecNo sets
// TeamIdx and BowlerIdx and leaves SubIdx alone; without one TeamIdx = BowlerIdx = 0 and SubIdx =
// the first sub 1..NumSubs holding it, else NumSubs + 1.
void LocateBowlerOrSub();
