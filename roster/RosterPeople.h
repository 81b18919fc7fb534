#pragma once
// People joining and leaving the league between two nights, on the loaded week in memory: a new
// sub row with its reserved record number, the new person's values and averages, one more roster
// slot per team with its roll-back, a bowler moved to the sub list, the sub statuses and the
// removal of a person's places from the bowler high-score lists. The master records are written
// at once; the week waits for the user's save. The dialogs that gather the typing are in ui/.
#include <QString>

#include <cstdint>

// Sub statuses (value 34 of a sub row).
constexpr int16_t kSubActive = 0;
constexpr int16_t kSubHidden = 1;
constexpr int16_t kSubDeleted = 2;

// ---- Limits, checked before anything changes ----
// True, after "The number of subs has reached 100, ..." was shown, when the sub list has no room
// for one more sub. Every road that adds a sub asks this one check.
bool SubListFull();
// True, after "A team can have at most 15 bowlers on its roster" was shown, when no team can take
// one more roster slot.
bool RosterFull();

// The subs that can be chosen to delete or hide: status neither hidden nor deleted.
int ChoosableSubCount();

// ---- A new sub ----
// What the opening of the new-sub form remembers for its Cancel.
struct NewSubMemory {
    int16_t NumSubs = 0;
    int16_t SubIdx = 0;
};
// The opening in sub mode: the record counter raised past every number in the week, one sub row
// more (SubIdx), cleared and numbered, and a blank master record written under its number at once
// so that the number is taken. Returns the record number.
int16_t ReserveNewSub(NewSubMemory& memory);
// Cancel in sub mode: the sub count and SubIdx as they were; the reserved number stays used.
void CancelNewSub(const NewSubMemory& memory);
// Values 0 to 45 of sub row SubIdx zeroed.
void ClearSubRow();
// The averages of the newest sub (row NumSubs) seeded from BowlerRecBuf.BookAverage by AvgOption:
// 6 whole part and book average as prior and current, 96 entering average only, 99 prior and
// current only, 100 all zero, any other code nothing. A current average above 0 gets its handicap.
void SeedSubAverages();

// What the new-sub form holds at OK.
struct NewPersonEntry {
    QString First;
    QString Middle;
    QString Last;
    QString Suffix;
    QString Nickname; // left as stored when empty
    QString Phone;
    QString Average;  // the average box's text, digits only
    int16_t SexCode = 1; // 1 M, 2 F, 3 JM, 4 JF
    bool KeepShown = false;
    bool KeepTicked = false;
};
// OK in sub mode. A first name blank after trimming: "You must enter a first name.", RetCode 27,
// false and nothing stored. Else the record and the sub row NumSubs are filled, the averages
// seeded, "<name> was added as a new sub" shown, RetCode 0, DataChanged -1.
bool FinishNewSub(const NewPersonEntry& entry);
// OK in new-bowler mode: the roster slot BowlerIdx of team TeamIdx and its master record (a new
// bowler may stay nameless). DataChanged -1.
void FinishNewBowler(const NewPersonEntry& entry);

// ---- One more roster slot on every team ----
struct RosterGrowth {
    int16_t BowlerSlots = 0;
    int16_t BowlersPerTeam = 0;
    int16_t LineupSize = 0;
};
// Remembers the sizes and the counter, then one slot more per team; the lineup size grows with it
// while it is below 9. The counter is raised past every number in the week.
RosterGrowth BeginRosterGrowth();
// The new slot of team TeamIdx (BowlerIdx = the new roster size): the next record number in the
// counter, value 0 and RecNo, values 1 to 45 zeroed, BowlerRecBuf blank.
void PrepareNewSlot();
// After an abort: the sizes and the counter as remembered, and no team's new slot keeps a record
// number. Records written for teams already done stay in the file without a slot.
void RollBackRosterGrowth(const RosterGrowth& before);

// A roster slot's line in the lists of the new-bowler and removal dialogs: the display name of its
// bowler, or "Dummy" and the count of blank-named slots met so far in the team (`blanks`, which
// the caller starts at 0 for each team).
QString RosterSlotLine(int team, int slot, int& blanks);

// ---- A new bowler in place of a rostered one ----
// Exchanges all 46 values of the roster slot with the newest sub row; when the replaced person's
// display name was empty, that blank row leaves the sub list (NumSubs one lower).
void ReplaceSlotWithNewestSub(int team, int slot);

// ---- Leaving ----
// Moves the person of roster slot `slot` of team `team` to a new sub row with `status`, a new
// blank record taking the slot; the money values 36 to 38 stay with the slot. With `removeHighs`
// his places in the bowler high-score lists go to 0. `what` gets the message's ending ("moved to
// the sub list and ..."). False, with nothing changed, when the sub list is full (told) or the
// slot does not exist.
bool MoveBowlerToSubs(int team, int slot, int16_t status, bool removeHighs, QString& what);
// The places of RecNo (not 0) in the bowler lists 5 to 20 get the score 0, then the lists are
// sorted again with their precedence rules; the places keep their record numbers.
void RemoveHighs();
// The question before sub SubIdx is deleted for good: Yes gives status 2, No and Cancel 0.
void DeleteSub();
