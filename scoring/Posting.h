#pragma once
// Posting a league night: the entry forms' pair models turned into the new week. Everything here
// works on the shared state and on the pair models the forms leave behind; the save dialog, the
// awards, the payments and the backup offer that follow are run by LastForm in
// scoring/ui/EntryForms.cpp.
//
// The order matters: the re-input snapshot is taken before anything moves, the members' games and
// averages come before the team scoring (whose beat-average count reads this week's averages), and
// the season's highs are merged last.
#include <QByteArray>

#include <vector>

namespace scoring {
class PairEntry;
}

// The pair models of the week by form index (form j holds pairing slots 2j + 1 and 2j + 2). A
// null entry is a form that was never loaded: its cells read as empty.
using PairModels = std::vector<const scoring::PairEntry*>;

// ---- The re-input snapshot "RedoScores.tqk" ----
// Sections 1 to 4 as they stand now (team values 10..19; per bowler and per sub value 11, then
// values 10..45; the 20 high-score lists), in the week file's number form, lines ending CR LF.
QByteArray RedoSnapshotBytes();
// Section 5 for the week's pairs: every lineup entry of each pair's left, then right team, in the
// printed form on one line without a line end, followed by every team's values 20 and 21 (the
// high series before posting, for the re-input).
QByteArray RedoLineupBytes();
// Takes sections 1 to 4 into PendingRedoSnapshot. Nothing is written here: the snapshot goes to
// disk with its week, in the save that follows the posting (SaveWeekFile).
void WriteRedoSnapshot();

// How many lineup positions of the team are posted and kept in the snapshot: the league's lineup
// and the team's extra count (negative for a shorter order), within the entry form's rows. The
// re-input reads the snapshot back by the same count.
int PostedLineupLength(int team);

// One W-box decision into a pair's won and lost: the left side, the right side, both (a tie, half
// each) or neither (no points).
void PayBoxDecision(bool left, bool right, float points, float& leftWon, float& leftLost, float& rightWon,
                    float& rightLost);

// ---- The posting steps ----
// Every lineup member's games from the pair models into his row (bowler, borrowed bowler or sub),
// the pacer and pre-bowl marks, series, pins, games bowled and the established average; in a
// re-input, rows in no lineup lose their games; then every average and handicap; the blind
// team's bowlers cleared unless VacantWinLossInc. Appends section 5 to PendingRedoSnapshot.
void BumpBowlerScores(const PairModels& pairs);
// Every pair's team games, handicaps, series, pins, games bowled and points under the league's
// points rules (W boxes, match play, high team game, beat-your-average, scratch points, the
// individual bonus, and the "Wins and Losses" dialogs where the points are entered by hand), or
// with the field system the whole league ranked at the end; the blind team cleared unless
// VacantWinLossInc.
void BumpTeamScores(const PairModels& pairs);
// Credits every lineup member of the two teams with his team's points as they stand in LeftWon,
// LeftLost, RightWon and RightLost (values 21, 22 and 40); adds 1 to a side's count per member
// whose current average is at least his prior one, when BeatAvgBonus is set.
void IndWins(int leftTeam, int rightTeam, int& leftCount, int& rightCount);
// The blind team's bowler rows and team row cleared (ConstantRec.BlindTeamNo).
void ZeroBlindBowlers();
void ZeroBlindTeams();

// The steps that read the entry forms, in order: the snapshot, the members, the personal highs'
// snapshot and threshold counts, the teams.
void PostWeekScores(const PairModels& pairs);
// The steps after the forms are gone: the yearly highs emptied when the league says so, the
// season highs and lists merged, the Peterson points, the changed-teams week "99xxxxx.Tql"
// deleted (WeekFile cleared), and the week dated from the schedule.
void PostWeekRecords();
// WeekDate from the first schedule record (1 to SchedRows - 1) of week WeekNo; kept when none.
void DateWeekFromSchedule();
