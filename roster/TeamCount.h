#pragma once
// The league's size changed between two nights, on the loaded week in memory: two teams more at
// the end of the team table (and their undo when the pages are aborted), the last two teams
// dropped (their bowlers optionally moved to the sub list), one roster slot fewer per team, the
// blind team asked again, and the pending team-count week "99xxxxx.Tql" that carries the new
// make-up to the next posting while the loaded week's own file keeps the old one.
//
// The limits are checked before anything changes; each refusal names the limit.
#include <cstdint>

// ---- Limits ----
// True, after "A league can have at most 58 teams" was shown, when two more teams do not fit.
bool NoRoomForTwoTeams();
// True, after "A league must keep at least 2 teams" was shown, when two fewer would leave fewer.
bool TooFewTeamsToRemove();
// True, after "A team must keep at least 1 bowler on its roster" was shown, when the roster has
// one slot (or none) left.
bool RosterAtItsSmallest();

// ---- Two more teams ----
// What the addition remembers for its undo.
struct TwoNewTeams {
    int16_t NumTeams = 0;
    int16_t BowlerSlots = 0;
};
// The counters raised past every number in the rows (FindLastTeamNo, FindNextBowlerNo), the team
// count two higher and MatchOrder and StandingLines sized to the new count (ResetMatchOrder).
TwoNewTeams BeginTwoNewTeams();
// After the pages' OK: the averages of the two new teams seeded by AvgOption.
void SeedTwoNewTeams();
// After the pages were aborted: the bowler counter and the team count as remembered, the team
// counter two lower, and the two new teams' rows without record numbers (every roster slot the
// pages numbered). The master records already written stay in the files, belonging to no team.
void UndoTwoNewTeams(const TwoNewTeams& before);

// ---- Two fewer teams ----
// Every roster slot of the last two teams (blank ones too), team by team and slot by slot, to a
// new sub row with all its values; the slot rows are zeroed. False, after the 100-subs message,
// with nothing moved, when they do not all fit.
bool MoveLastTwoTeamsToSubs();
// The team count two lower, MatchOrder sized to it and TeamIdx on the new last team. A blind team
// beyond the new count becomes 0; true when a blind team is left and must be asked again.
bool DropLastTwoTeams();

// ---- One roster slot fewer ----
// BowlersPerTeam one lower and LineupSize no larger. The last slot's rows stay in memory beyond
// the roster size and are not written with the week.
void DropLastRosterSlot();

// ---- The blind team ----
// "Blind team number 0 - <NumTeams>": asked until the entry is 0 (Cancel and an empty entry count
// as 0) or a whole team number; the leading number of the entry counts ("3abc" is 3). A refusal
// beeps and says "Must be between and  <NumTeams>". The answer goes into ConstantRec.BlindTeamNo
// and the configuration is written.
void AskBlindTeamNo();

// ---- The pending team-count week ----
// Whether the loaded week is the start week ("00Start.Tql" in any case).
bool StartWeekLoaded();
// After the number of teams or roster slots changed on a week after the start week: the week in
// memory saved as the pending week "99xxxxx.Tql" (the loaded week's own file keeps its make-up)
// and explained in three lines; the pending week is then the week in memory, DataChanged 0, and
// the status line names it. On the start week nothing is written. When the pending week could not
// be written (the user was told) the loaded week keeps its name and DataChanged stays -1: false.
bool SaveTeamCountWeek();
