#pragma once
// Makeup games: a team that did not bowl on its night bowls its games later. The model side of
// the road (the dialogs are opened by MakeupGames in scoring/ui/MakeupGames.h): what is
// remembered of the current week, the teams offered, the lineups and values of the makeup pair,
// the member lookups, and the way back when the makeup is abandoned.
//
// While a makeup is entered the missed week is loaded with MakeupMode 1 (its rows keep the team
// and slot in memory), NumTeams is 2 and MatchOrder(1), MatchOrder(2) are the two teams.
#include "formats/WeekText.h"

#include <QString>

#include <cstdint>
#include <vector>

// ---- The start (from the current week) ----

// Empties MakeupLineup; remembers the current week's file, the lineup setting (then set to -1),
// NumTeams in SavedNumTeams and every roster and sub member's whole current average and
// handicap; LineupFirst -1. SavedNumSubs is taken by the Input menu before.
void RememberCurrentWeek();
// The configuration as it stood when RememberCurrentWeek ran (before the lineup setting was put
// aside): every makeup save writes it, never the missed week's schedule date or the setting -1.
void PutBackMakeupConfig();
// The entry's starting state: pair 1 on form 0, the test key at 100, no lineup built.
void PrepareMakeupEntry();
// Subs added since the missed week (rows above `missedSubs` up to SavedNumSubs) bowled nothing
// in it: their games, series, pins, points and money of that week are set to 0.
void ClearNewSubRows(int missedSubs);

// ---- The two teams ----

// One item of the team chooser: "[ 4] " and the 30-character team name; Team is the number.
struct MakeupTeamItem {
    QString Text;
    int16_t Team = 0;
};
// The teams of the loaded week the chooser lists: every team, or (allTeams false) those whose
// won + lost (values 14 and 15 with SortOnCurrent 1, else 12 and 13) is below the most played,
// the largest whole won + lost of any team.
std::vector<MakeupTeamItem> MakeupTeamItems(bool allTeams);

// Who bowls each position of the pair MatchOrder(1) (side 1), MatchOrder(2) (side 2): a team
// that bowled (value 9 not 0) its members of the missed week, a team making up its roster in
// order; MakeupLineup's record numbers and LeftIsMakeup / RightIsMakeup (-1 making up). Then
// MakeupMode 1. False with the message when neither team has a zero series.
bool SetMakeupLineups();

// After the lineup dialog: the averages and handicaps the pair bowls with (the missed week's
// prior values for a team that bowled, the remembered current ones for a team making up), the
// missed week read again in makeup mode with the current sub count, the making-up members'
// values 14 and 15 set to their current ones, NumTeams 2. False when the missed week did not
// read again.
bool SetMakeupValues();

// ---- Lookups in the loaded week ----

// The member with record number `recNo`: roster rows of teams 1 to SavedNumTeams (TeamIdx,
// BowlerIdx set, isSub false), else active subs (SubIdx set, TeamIdx 0, isSub true). Record
// number 0 and a member not found give null, and nothing is set.
WeekRow* FindMakeupMember(int16_t recNo, bool& isSub);
// The same over the roster and every sub, active or not. When nothing matches: "<name> Does not
// exist in the makeup week. Makeup cannot be completed.", RetCode 27 and null.
WeekRow* FindRightBowler(int16_t recNo, bool& isSub);

// ---- The end ----

// The makeup is abandoned (or over): MakeupMode 0, MakeupLineup empty, the lineup setting and
// NumTeams put back, the current week read again (with the configuration), RetCode 0.
void EndWithoutMakeup();
