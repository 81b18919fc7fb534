#include "roster/TeamCount.h"

#include "core/Averages.h"
#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "roster/RosterPeople.h"

#include <algorithm>

namespace {

constexpr size_t kRecNo = 0;
constexpr int kFewestTeams = 2;

const QString kCrLf = QStringLiteral("\r\n");

WeekRow& slotRow(int team, int slot) { return BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)]; }

int rosterSlots() { return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions); }

} // namespace

bool NoRoomForTwoTeams()
{
    if (NumTeams + 2 <= kMaxTeams)
        return false;
    plat::MsgBox(QStringLiteral("A league can have at most %1 teams").arg(kMaxTeams));
    return true;
}

bool TooFewTeamsToRemove()
{
    if (NumTeams - 2 >= kFewestTeams)
        return false;
    plat::MsgBox(QStringLiteral("A league must keep at least %1 teams").arg(kFewestTeams));
    return true;
}

bool RosterAtItsSmallest()
{
    if (BowlersPerTeam > 1)
        return false;
    plat::MsgBox(QStringLiteral("A team must keep at least 1 bowler on its roster"));
    return true;
}

// ---- Two more teams ----

TwoNewTeams BeginTwoNewTeams()
{
    TwoNewTeams before;
    before.NumTeams = NumTeams;
    before.BowlerSlots = LeagueConst.BowlerSlots;
    FindLastTeamNo();
    FindNextBowlerNo();
    NumTeams = static_cast<int16_t>(NumTeams + 2);
    // Sized for the two new teams: the old count's size would be two short.
    ResetMatchOrder();
    return before;
}

void SeedTwoNewTeams()
{
    for (int team = NumTeams - 1; team <= NumTeams; ++team) {
        TeamIdx = static_cast<int16_t>(team);
        SeedTeamAverages();
    }
}

void UndoTwoNewTeams(const TwoNewTeams& before)
{
    LeagueConst.BowlerSlots = before.BowlerSlots;
    // Every slot the pages numbered loses its number, not only those of the lineup: a number left
    // past the lineup would raise the counter of the next addition from a team that never was.
    const int numbered = std::max(rosterSlots(), std::clamp<int>(LineupSize, 0, kMaxPositions));
    for (int team = std::max(1, NumTeams - 1); team <= std::min<int>(NumTeams, kMaxTeams); ++team) {
        TeamWeek[static_cast<size_t>(team)][kRecNo] = 0;
        for (int slot = 1; slot <= numbered; ++slot)
            slotRow(team, slot)[kRecNo] = 0;
    }
    LeagueConst.TeamSlots = static_cast<int16_t>(LeagueConst.TeamSlots - 2);
    NumTeams = before.NumTeams;
}

// ---- Two fewer teams ----

bool MoveLastTwoTeamsToSubs()
{
    const int moving = 2 * rosterSlots();
    if (NumSubs + moving > kMaxSubs) {
        plat::MsgBox(QStringLiteral("The number of subs has reached 100, please delete some and repair bowler records "
                                    "to make more room."));
        return false;
    }
    for (int team = NumTeams - 1; team <= NumTeams; ++team)
        for (int slot = 1; slot <= rosterSlots(); ++slot) {
            NumSubs = static_cast<int16_t>(NumSubs + 1);
            WeekRow& row = slotRow(team, slot);
            SubWeek[static_cast<size_t>(NumSubs)] = row;
            row.fill(0.0f);
        }
    return true;
}

bool DropLastTwoTeams()
{
    NumTeams = static_cast<int16_t>(NumTeams - 2);
    ResetMatchOrder();
    TeamIdx = NumTeams;
    if (LeagueConst.BlindTeamNo <= 0)
        return false;
    if (LeagueConst.BlindTeamNo > NumTeams) {
        LeagueConst.BlindTeamNo = 0;
        return false;
    }
    return true;
}

// ---- One roster slot fewer ----

void DropLastRosterSlot()
{
    BowlersPerTeam = static_cast<int16_t>(BowlersPerTeam - 1);
    LineupSize = std::min(LineupSize, BowlersPerTeam);
}

// ---- The blind team ----

void AskBlindTeamNo()
{
    const QString count = QStringLiteral(" ") + QString::number(NumTeams);
    const QString prompt = QStringLiteral("Enter the blind team number if one still exists ") + kCrLf +
                           QStringLiteral("or enter 0 for no blind team.") + kCrLf;
    // A refused entry is offered again to be mended.
    QString entry = QStringLiteral("0");
    double value = 0;
    for (;;) {
        entry = plat::InputBox(prompt, QStringLiteral("Blind team number 0 -") + count, entry);
        value = plat::Val(entry);
        if (value == 0 || (!entry.contains(u'.') && value >= 1 && value <= NumTeams))
            break;
        BeepUser();
        plat::MsgBox(QStringLiteral("Must be between and ") + count);
    }
    LeagueConst.BlindTeamNo = static_cast<int16_t>(value);
    SaveConstants();
}

// ---- The pending team-count week ----

bool StartWeekLoaded()
{
    return WeekFile.toUpper().contains(QStringLiteral("00START.TQL"));
}

bool SaveTeamCountWeek()
{
    if (StartWeekLoaded())
        return true;
    const QString loaded = WeekFile;
    // A pending week already there is written over under the name the folder gives it.
    const QString pending = PendingWeekFile();
    WeekFile = pending.isEmpty() ? QString::fromLatin1(kPendingWeekName) : pending;
    if (!SaveWeekFile()) {
        WeekFile = loaded;
        DataChanged = -1;
        ShowFileSaved();
        return false;
    }
    // The loaded week's own file keeps its make-up: from here on the week in memory is the
    // pending week, as the next opening will find it.
    ShowStatusLine();
    plat::MsgBox(QStringLiteral("To keep the current weeks number of teams the same until you enter scores for next "
                                "week") +
                 kCrLf +
                 QStringLiteral("We have saved the changes in 99xxxxx.Tql. The next time you run Tenvora and enter "
                                "scores") +
                 kCrLf +
                 QStringLiteral("you will have the new number of teams. After you complete the data entry, we will "
                                "remove it") +
                 kCrLf);
    MsgPrompt.clear();
    return true;
}
