#pragma once
// The model side of a league night's input: the roll-over of the week rows when a new week
// starts, the default lineups, the lineup preparation before the entry forms, the random
// sequence of the entry test key, and the copy "Lanes.$$$" that lets an abandoned input put the
// schedule back as it was.

// The new-week reset: the fifty-fifty of the day, the teams' games, series, manual-wins mark and
// extra lineup count, and for every bowler (positions 1 to BowlersPerTeam) and sub the team and
// slot of the week, the games (kept for a member whose display name begins with "BLIND" or
// "VACANT", ignoring case), the series, the prebowl mark and the winnings of the day; the prior
// average takes the current one, a bowler's paid-before-today takes the paid-to-date and a sub's
// paid-today is cleared. Then the default lineups; ChargesInitialized is 0 afterwards.
void RollOverWeek();
// Every team's positions 1 to LineupSize bowl in their own slot (Lineup(p, t) = p, the row's
// team and slot set); positions above LineupSize up to 10 are out of the lineup (0). Positions 11
// to 15 are not touched.
void SetDefaultLineup();
// Before the entry forms (and in a treasurer-only league before the payments): a new week
// (ReInputMode 0) has both lineup counts LineupSize and is rolled over; a re-input restores the
// snapshot of the posted week (scoring/RedoSnapshot.h) and takes the counts from LineupSize plus
// the extra lineup count of the first pair's teams. Either way the entry test key's random
// sequence starts afresh. False (RetCode 27, nothing changed) when a re-input's snapshot could not
// be read: the user has been told, and score entry must not start.
bool PrepareLineups();

// The entry test key's random numbers, 0 <= r < 1; the same sequence after every reset.
float EntryRandom();
void ResetEntryRandom();

// Copies "Lanes.tqk" (found in any case) to "Lanes.$$$", replacing an older copy, and remembers
// that this input made it and the configuration's schedule size. Without a schedule no copy is
// made. Copy errors are passed over: the input goes on without a way back for the schedule.
void SaveScheduleCopy();
// When the input under way made "Lanes.$$$": puts it back over "Lanes.tqk" and deletes it; when
// the configuration's SchedRows or SchedCols no longer match the copy's, they are put back too
// (the configuration record written and the newest week read again with the schedule it fits).
// Otherwise nothing: a re-input or a makeup never brings back an older schedule.
void PutScheduleCopyBack();
// A change of the schedule confirmed in a dialog opened from the pairing dialog (the schedule
// dialog's OK, a manual pairing's OK) stays when the input is abandoned: when the input under way
// made "Lanes.$$$", the copy takes "Lanes.tqk" and the configuration's schedule size as they are
// now. Abandoning then puts back only what the input changed itself since.
void TakeConfirmedSchedule();
// A posted week keeps its schedule: "Lanes.$$$" is deleted and forgotten.
void DropScheduleCopy();
// Abandons the input of a week (also the split-season dialog's Cancel): the newest saved week
// and the configuration are read again, the schedule copy of a new week is put back, and
// RetCode is 27.
void AbandonNewWeekInput();

// The model's start of score entry after the pairing (the forms are shown by InputScores in
// scoring/ui/EntryForms.h): with ZeroWeekly 1 every team's points of the week are cleared; then,
// unless the pairing was cancelled (RetCode 27) or not left with OK (PairingDone not -1), the
// first pair is chosen (TeamIdx 1, PairFormNo 0, LeftSlot 1), the test key starts at 100, the
// lineup dialog has built nothing, DataChanged is -1 and true is returned.
bool BeginScoreEntry();
