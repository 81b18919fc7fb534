#pragma once
// Entering the newest week again: "RedoScores.tqk", written when the week was posted, holds the
// season values as they stood before the week's games were added (and the week's lineups). A
// re-input reads it back over the reloaded week, so that the corrected week is posted once only.
//
// The file is in the week file's number form, without a header, sized by the loaded week:
//   one line per team: values 10 to 19;
//   one line per bowler (team by team, position by position) and per sub: the games bowled, then
//     values 10 to 45;
//   20 lines of the high-score lists: record number and score of places 1 to 12;
//   the lineups of pairing slots 1 to NumTeams, LineupSize plus the team's value 32 entries each
//     (no line end);
//   then, in snapshots of this program, every team's values 20 and 21 (older snapshots end
//     before them, and the reloaded week's values stand);
//   then, in snapshots saved with their week, a line with the name of that week file in the
//     written form ("02Sep21.Tql"). A re-input refuses the snapshot of another week.
#include "formats/WeekText.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct RedoSnapshot {
    std::vector<std::array<float, 10>> teams;     // team 1..NumTeams: values 10 to 19
    std::vector<std::array<float, 36>> bowlers;   // team by team, position by position: values 10 to 45
    std::vector<std::array<float, 36>> subs;      // sub 1..NumSubs: values 10 to 45
    HiScoreTable highs{};                         // lists 1 to 20, places 1 to 12
    std::vector<std::vector<int16_t>> lineups;    // pairing slot 1..NumTeams: its team's entries
    std::vector<std::array<float, 2>> highSeries; // team 1..NumTeams: values 20, 21; empty when not written
    QString weekFile;                             // the week it was taken for; empty when not named
};

// Reads a whole snapshot from `bytes` for the loaded week's counts, MatchOrder and the teams'
// value 32. False when it ends early or holds something out of place.
bool DecodeRedoSnapshot(const QByteArray& bytes, RedoSnapshot& snap);

// Reads the whole snapshot of the current folder for the loaded week's counts, MatchOrder and
// the teams' value 32. False, with `why` completing "RedoScores.tqk ...", when the file is
// missing, cannot be read, ends early, holds something that is not a number or names another
// week than WeekFile.
bool ReadRedoSnapshot(RedoSnapshot& snap, QString& why);
// What the user is told when the week cannot be entered again; `why` as above.
QString RedoRefusedText(const QString& why);

// Puts the snapshot back into the loaded week: team values 10 to 19 (and 20, 21 when written),
// every bowler's and sub's values 10 to 45 with the series (value 9) 0, the high-score lists and
// the lineups of the teams by pairing slot. In a split-season week the pins, games and averages
// (SplitOpt2) and the team highs (SplitOpt4) chosen at the split are cleared again.
void ApplyRedoSnapshot(const RedoSnapshot& snap);
// Reads the snapshot whole and, only when it is sound, applies it and ReapplySplitSeason. A
// snapshot that cannot be read is refused with a message and changes nothing: false.
bool RestoreRedoSnapshot();
// Whether the week being entered again is a split-season week: its schedule record (LaneRecord)
// is noted "Split Season" and it is not a new week.
bool IsSplitSeasonReInput();
// In a split-season re-input, clears again what each split choice cleared: current won/lost,
// season won/lost, team highs, the team lists, the bowlers' lists and, last, the bowlers' points.
void ReapplySplitSeason();
// After a re-input has started: every bowler and sub in no lineup (value 1 is 0) loses the
// week's games and series. His season values are those the restore put back.
void ClearAbsentRows();
