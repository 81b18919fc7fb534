// The record-number lookups of the team editor and the score histories.
#include "roster/Locate.h"

#include "core/State.h"

#include <algorithm>

namespace {

// The header counts held to the tables' shapes: a damaged week must not lead outside them.
int teams() { return std::clamp<int>(NumTeams, 0, kMaxTeams); }
int positions() { return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions); }
int subs() { return std::clamp<int>(NumSubs, 0, kMaxSubs); }

} // namespace

void FindTeamByRecNo()
{
    for (int t = 1; t <= teams(); ++t) {
        if (TeamWeek[static_cast<size_t>(t)][0] == RecNo) {
            TeamIdx = static_cast<int16_t>(t);
            return;
        }
    }
    TeamIdx = static_cast<int16_t>(teams() + 1);
}

void LocateBowlerOrSub()
{
    for (int t = 1; t <= teams(); ++t) {
        for (int p = 1; p <= positions(); ++p) {
            if (BowlerWeek[static_cast<size_t>(p)][static_cast<size_t>(t)][0] == RecNo) {
                TeamIdx = static_cast<int16_t>(t);
                BowlerIdx = static_cast<int16_t>(p);
                return;
            }
        }
    }
    TeamIdx = 0;
    BowlerIdx = 0;
    for (int s = 1; s <= subs(); ++s) {
        if (SubWeek[static_cast<size_t>(s)][0] == RecNo) {
            SubIdx = static_cast<int16_t>(s);
            return;
        }
    }
    SubIdx = static_cast<int16_t>(subs() + 1);
}
