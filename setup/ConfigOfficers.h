#pragma once
// The Officers and Teams tabs of the configuration dialog on plain data: what they load from the
// configuration record and the loaded week, the checks of the three counts, and what OK stores.
#include "formats/Records.h"
#include "setup/ConfigBoxes.h"

#include <QString>

#include <array>
#include <cstdint>

// The Officers tab: Text1(0) to Text1(13) and its three boxes (0 or 1).
struct OfficersValues {
    std::array<QString, 14> Text1;
    int16_t AutoProperCase = 0; // Check1
    int16_t TreasurerMode = 0;  // Check9
    int16_t TrackFinances = 0;  // Check13
};

// The most characters box Text1(index) takes: its field's width.
int OfficerBoxWidth(int index);
// Names and titles as stored, with their filling blanks; the four officer phones trimmed.
OfficersValues OfficersFromRecord(const ConstantRec& rec);
// Each text cut at its field's width and filled with blanks; the four officer phones trimmed
// first, the extra officer's phone as typed.
void OfficersIntoRecord(const OfficersValues& values, ConstantRec& rec);

// The Teams tab: number of teams, bowlers bowling, roster size.
using TeamCounts = std::array<QString, 3>;

// The counts of the loaded week (NumTeams, LineupSize, BowlersPerTeam) as the boxes show them.
TeamCounts TeamCountsFromWeek();
// The whole-number values of the boxes into NumTeams, LineupSize and BowlersPerTeam; a text that
// is not a number leaves its value as it is.
void TeamCountsIntoWeek(const TeamCounts& counts);
// True when a box differs from its value in the loaded week (a text that is not a number counts
// as a difference): the week is then marked changed.
bool TeamCountsDiffer(const TeamCounts& counts);

// The checks of the three count boxes when they are left (the common numeric rule first).
BoxCheck CheckNumTeams(const QString& text);
// `rosterText` is what the roster-size box holds; once the league has posted a week (`weekNo`
// above 0) the bowlers bowling may not exceed it, and a refusal puts back `storedLineup`.
BoxCheck CheckBowlersBowling(const QString& text, const QString& rosterText, int16_t weekNo, int16_t storedLineup);
BoxCheck CheckRosterSize(const QString& text);
