// "RedoScores.tqk" lies in the league folder from one posting to the next: a kill, a full disk, a
// copy from another machine or an older program can leave any bytes in it, for a week of other
// counts. A re-input must take a sound snapshot of its own week whole and refuse anything else
// without changing the loaded week; what it takes, saved again with its week, must read back the
// same.
#include "FuzzInput.h"
#include "FuzzLeague.h"

#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/Messages.h"
#include "scoring/Posting.h"
#include "scoring/RedoSnapshot.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

struct Season {
    decltype(TeamWeek) teams;
    decltype(BowlerWeek) bowlers;
    decltype(SubWeek) subs;
    decltype(HiScores) highs;
    decltype(Lineup) lineups;
};

Season season()
{
    return {TeamWeek, BowlerWeek, SubWeek, HiScores, Lineup};
}

// Bitwise, so that a NaN counts as unchanged.
bool same(const Season& a, const Season& b)
{
    return std::memcmp(&a.teams, &b.teams, sizeof a.teams) == 0 && std::memcmp(&a.bowlers, &b.bowlers, sizeof a.bowlers) == 0
           && std::memcmp(&a.subs, &b.subs, sizeof a.subs) == 0 && std::memcmp(&a.highs, &b.highs, sizeof a.highs) == 0
           && a.lineups == b.lineups;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tnxfuzz::FuzzInput input(data, size);
    tnxfuzz::FuzzLeague& folder = tnxfuzz::league();
    folder.restore();

    // The loaded week's counts, lineup lengths and pairing order.
    // Leagues pair every team (an odd league bowls against its blind team), so the counts are even.
    NumTeams = static_cast<int16_t>(2 * input.number(0, 6));
    BowlersPerTeam = static_cast<int16_t>(input.number(0, 6));
    NumSubs = static_cast<int16_t>(input.number(0, 4));
    LineupSize = static_cast<int16_t>(input.number(0, 6));
    ResetMatchOrder();
    for (int t = 1; t <= NumTeams; ++t) {
        TeamWeek[static_cast<size_t>(t)][32] = static_cast<float>(input.number(-3, 3));
        std::swap(MatchOrder[static_cast<size_t>(t)], MatchOrder[static_cast<size_t>(input.number(1, NumTeams))]);
    }
    NewWeek = input.flag() ? -1 : 0;
    SplitOpt2 = SplitOpt4 = static_cast<int16_t>(input.flag());
    WeekFile = QStringLiteral("02Sep21.Tql");
    const QByteArray bytes = input.rest();
    tnxfuzz::FuzzLeague::put(QLatin1String(kRedoSnapshotName), bytes);

    const Season before = season();
    RedoSnapshot snap;
    QString why;
    const bool sound = ReadRedoSnapshot(snap, why);
    if (!RestoreRedoSnapshot()) {
        // Refused whole: nothing of the week changed.
        if (sound || !same(season(), before))
            __builtin_trap();
        return 0;
    }
    if (!sound)
        __builtin_trap();

    // Taken: the restored season, saved as posting saves it, reads back to the same values.
    const QByteArray again = RedoSnapshotOfWeek(RedoSnapshotBytes() + RedoLineupBytes(), WeekFile);
    RedoSnapshot reread;
    if (!DecodeRedoSnapshot(again, reread) || reread.weekFile != WeekFile || reread.lineups != snap.lineups
        || reread.teams.size() != snap.teams.size() || reread.bowlers.size() != snap.bowlers.size())
        __builtin_trap();
    ApplyRedoSnapshot(reread);
    if (RedoSnapshotOfWeek(RedoSnapshotBytes() + RedoLineupBytes(), WeekFile) != again)
        __builtin_trap();
    return 0;
}
