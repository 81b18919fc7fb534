// Edit > "&Add, Remove, Hide, Swap, Teams or Bowlers": every change of the league's make-up
// between two league nights. Each item runs once and synchronously; the changes stay in memory
// (DataChanged -1) until the user saves the week, apart from the master records the dialogs write
// at once.
//
// The items by index, what comes first and what they do:
//   1  two more teams          re-input warning, quiet repair; the pending week
//   2  a new bowler            re-input warning, quiet repair
//   3  a new sub               quiet repair
//   4  one more roster slot    re-input warning, quiet repair
//   11 two fewer teams         re-input warning, the save prompt; the pending week
//   12 remove a bowler         re-input warning
//   13 delete a sub            re-input warning
//   14 one fewer roster slot   re-input warning; the pending week
//   21 hide a sub              re-input warning
//   22 recall a hidden sub
//   31 swap two bowlers        frmSwapMember
//   32 swap a sub with bowler  re-input warning, frmSwapSub
// The pending week: after the start week, a change of the number of teams or roster slots is
// saved as "99xxxxx.Tql" (roster/TeamCount.h) while the loaded week's own file keeps its make-up.
// Items 1 and 14 first offer to save what the loaded week holds unsaved (item 11 always does),
// since from there on the week in memory is the pending week.
#include "core/ui/frmTenvoraNx.h"

#include "core/Constants.h"
#include "core/LeagueRepair.h"
#include "core/Requests.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"
#include "roster/RosterPeople.h"
#include "roster/TeamCount.h"
#include "roster/ui/SwapForms.h"
#include "roster/ui/TwoTeams.h"
#include "roster/ui/frmGetSub.h"
#include "roster/ui/frmNewBowler.h"
#include "roster/ui/frmNewOrder.h"
#include "roster/ui/frmNewSub.h"
#include "roster/ui/frmRemoveBowler.h"

#include <QListWidget>

#include <algorithm>

namespace {

// How an item ends: through the common ending, or at once (a No to the re-input warning, a
// cancel that ends the item, nothing found to work on).
enum class Ending { Common, AtOnce };

constexpr int16_t kAddTwoTeamsCode = 640; // also the team pages' mode
constexpr int16_t kAddBowlerToEachTeamCode = 645;

// The re-input warning: false (the item ends with nothing changed) unless answered Yes.
bool reInputWarningAccepted()
{
    WarnReInputDisabled();
    return MsgAnswer == plat::IDYES;
}

// The league records repaired without a word before an item adds people.
void quietRepair()
{
    RetCode = 333;
    RepairLeagueRecords();
    RetCode = 0;
}

void commonEnding()
{
    AvgOption = 0;
    EnableDataMenus();
    ShowFileSaved();
}

const QString kCrLf = QStringLiteral("\r\n");

// The save prompt before a change that the pending week will carry: unsaved edits of the loaded
// week go to its own file first, else they would live on only in the pending week, which the next
// posting deletes. False when it was cancelled (the item ends at once).
bool loadedWeekSavedFirst()
{
    if (StartWeekLoaded())
        return true;
    AskSaveData();
    if (RetCode != 27)
        return true;
    RetCode = 0;
    return false;
}

// A new schedule for the new number of teams; the old one is kept as "Lanes.bak".
void newSchedule()
{
    PutScheduleAside();
    ShowScheduleDialog();
}

// Item 1.
Ending addTwoTeams()
{
    if (NoRoomForTwoTeams())
        return Ending::AtOnce;
    if (!reInputWarningAccepted() || !loadedWeekSavedFirst())
        return Ending::AtOnce;
    quietRepair();
    const int16_t numTeams = NumTeams;
    AddTwoTeams();
    if (RetCode == 27) {
        NumTeams = numTeams;
        RetCode = 0;
        return Ending::AtOnce;
    }
    DataChanged = -1;
    ShowFileSaved();
    if (LeagueConst.BlindTeamNo > 0)
        AskBlindTeamNo();
    RebuildSched = -1;
    newSchedule();
    // On top of whatever the schedule dialog stored.
    LeagueConst.EndLane = static_cast<int16_t>(LeagueConst.EndLane + 2);
    SaveConstants();
    SaveTeamCountWeek();
    return Ending::Common;
}

// Item 11.
Ending removeTwoTeams()
{
    if (TooFewTeamsToRemove())
        return Ending::AtOnce;
    if (!reInputWarningAccepted())
        return Ending::AtOnce;
    AskSaveData();
    if (RetCode == 27) {
        RetCode = 0;
        return Ending::AtOnce;
    }
    RemoveLastTwoTeams();
    if (RetCode == 27) {
        RetCode = 0;
        return Ending::AtOnce;
    }
    // Before the schedule dialog, which starts from it.
    LeagueConst.EndLane = static_cast<int16_t>(LeagueConst.EndLane - 2);
    SaveConstants();
    SaveTeamCountWeek();
    DataChanged = -1;
    newSchedule();
    return Ending::Common;
}

// Item 14.
Ending removeRosterSlot()
{
    if (RosterAtItsSmallest())
        return Ending::AtOnce;
    if (!reInputWarningAccepted() || !loadedWeekSavedFirst())
        return Ending::AtOnce;
    plat::MsgBox(QStringLiteral("Arrange the bowler lineup so the bowler to drop is the last bowler in the lineup."));
    AskYesNo(QStringLiteral("Arrange Bowler Lineup"),
             QStringLiteral("Do you really wish decrement your roster by one bowler?"));
    if (MsgAnswer != plat::IDYES) {
        plat::MsgBox(QStringLiteral("No Action Taken"));
        return Ending::Common;
    }
    RetCode = 0;
    for (int team = 1; team <= NumTeams && RetCode != 27; ++team) {
        TeamIdx = static_cast<int16_t>(team);
        ShowNewOrder();
    }
    TeamIdx = 1;
    // The orders accepted before the cancel stay.
    if (RetCode == 27) {
        RetCode = 0;
        AvgOption = 0;
        return Ending::AtOnce;
    }
    AskYesNo(QStringLiteral("Remove bowlers"),
             QStringLiteral("Would you like to move any of these deleted bowlers to the sub list?"));
    if (MsgAnswer == plat::IDYES) {
        plat::MsgBox(
            QStringLiteral("Select any bowler that is last on the list and they will be moved to the sub list"));
        for (;;) {
            ShowRemoveBowler();
            if (RetCode == 27)
                break;
            // A bowler moved is a change of the week, whatever is answered next.
            DataChanged = -1;
            AskYesNo(QStringLiteral("Remove bowlers"), QStringLiteral("Would you like to remove another bowler"));
            if (MsgAnswer != plat::IDYES)
                break;
        }
    }
    RetCode = 0;
    AskYesNo(QStringLiteral("Remove Last Bowler from Each Team"), QStringLiteral("Proceed with the removal of bowlers?"));
    if (MsgAnswer != plat::IDYES) {
        plat::MsgBox(QStringLiteral("No Action Taken"));
        return Ending::Common;
    }
    DropLastRosterSlot();
    // The smaller roster is a change of the week also where no pending week takes it (the start
    // week): it waits for the user's save.
    DataChanged = -1;
    plat::MsgBox(QStringLiteral("All teams now have ") + QStringLiteral(" ") + QString::number(BowlersPerTeam) +
                 QStringLiteral(" Bowlers on the roster"));
    SaveTeamCountWeek();
    return Ending::Common;
}

// Item 2: each new person is added as a sub, then takes the roster slot chosen.
Ending addBowler()
{
    RetCode = 0;
    if (!reInputWarningAccepted())
        return Ending::AtOnce;
    plat::MsgBox(QStringLiteral("We will add this new bowler as a sub and then swap them to") + kCrLf +
                 QStringLiteral("the team replacing an existing bowler with this new bowler"));
    quietRepair();
    for (;;) {
        AddNewSub();
        if (RetCode == 27)
            break;
        ShowNewBowler();
        DataChanged = -1;
        ShowFileSaved();
        AskYesNo(QStringLiteral("Add another bowler"), QStringLiteral("Would you like to add another bowler"));
        if (MsgAnswer != plat::IDYES)
            break;
    }
    return Ending::Common;
}

// Item 3.
Ending addSub()
{
    quietRepair();
    for (;;) {
        AddNewSub();
        if (RetCode == 27)
            break;
        DataChanged = -1;
        AskYesNo(QStringLiteral("Add New Subs"), QStringLiteral("Would you like to add another sub?"));
        if (MsgAnswer != plat::IDYES)
            break;
    }
    RetCode = 0;
    return Ending::Common;
}

// Item 4.
Ending addRosterSlot()
{
    if (!reInputWarningAccepted())
        return Ending::AtOnce;
    if (RosterFull())
        return Ending::AtOnce;
    OperationCode = kAddBowlerToEachTeamCode;
    quietRepair();
    AddBowlerToEachTeam();
    if (RetCode == 27) {
        RetCode = 0;
        return Ending::AtOnce;
    }
    plat::MsgBox(QStringLiteral("   All teams have been increased to ") + QString::number(BowlersPerTeam) +
                 QStringLiteral(" members") + kCrLf + QStringLiteral("        Additional edits may be make under") +
                 kCrLf + kCrLf + QStringLiteral("Edit Teams Bowlers and Subs, from the main menu"));
    DataChanged = -1;
    return Ending::Common;
}

// Item 12.
Ending removeBowler()
{
    if (!reInputWarningAccepted())
        return Ending::AtOnce;
    RetCode = 0;
    if (SubListFull())
        return Ending::AtOnce;
    for (;;) {
        ShowRemoveBowler();
        if (RetCode == 27)
            break;
        DataChanged = -1;
        AskYesNo(QStringLiteral("Remove bowlers"), QStringLiteral("Would you like to remove another bowler"));
        if (MsgAnswer != plat::IDYES)
            break;
    }
    RetCode = 0;
    return Ending::Common;
}

// Items 13 (delete) and 21 (hide).
Ending deleteOrHideSub(bool hide)
{
    RetCode = 0;
    if (!reInputWarningAccepted())
        return Ending::AtOnce;
    for (;;) {
        const int active = ChoosableSubCount();
        if (active == 0) {
            BeepUser();
            plat::MsgBox(QStringLiteral("No subs were found") + kCrLf + QStringLiteral("Select Add New Sub"),
                         plat::MB_ICONQUESTION | plat::MB_OK, QStringLiteral("Hide Sub"));
            RetCode = 27;
            return Ending::AtOnce;
        }
        ShowGetSub(hide ? QStringLiteral("Choose Sub to Hide") : QStringLiteral("Choose Sub to Delete"));
        if (RetCode == 27)
            return Ending::AtOnce;
        DataChanged = -1;
        if (hide) {
            SubWeek[static_cast<size_t>(SubIdx)][34] = kSubHidden;
            plat::MsgBox(QStringLiteral("               This sub was removed. Actually it was only (Hidden).") + kCrLf +
                             QStringLiteral("Select Restore Sub to recall the sub if you wish to restore this sub at "
                                            "a later time."),
                         plat::MB_ICONQUESTION | plat::MB_OK, QStringLiteral("Hide Sub"));
        } else {
            DeleteSub();
        }
        if (active <= 1)
            break;
        if (hide)
            AskYesNo(QStringLiteral("Hide Subs"), QStringLiteral("Would you like to hide another sub?"));
        else
            AskYesNo(QStringLiteral("Remove Subs"), QStringLiteral("Would you like to remove another sub?"));
        if (MsgAnswer != plat::IDYES)
            break;
    }
    DataChanged = -1;
    return Ending::Common;
}

// Item 22.
Ending recallSub()
{
    bool anyHidden = false;
    for (int sub = 1; sub <= std::min<int>(NumSubs, kMaxSubs); ++sub)
        anyHidden = anyHidden || SubWeek[static_cast<size_t>(sub)][34] == kSubHidden;
    ShowGetSub(QStringLiteral("Choose Sub to Recall"));
    // Nothing hidden: the picker said so and the item found nothing to work on.
    if (RetCode == 27)
        return anyHidden ? Ending::Common : Ending::AtOnce;
    DataChanged = -1;
    const QListWidgetItem* chosen = GetSubForm().List1->currentItem();
    SubWeek[static_cast<size_t>(SubIdx)][34] = kSubActive;
    plat::MsgBox((chosen ? chosen->text() : QString()) + QStringLiteral(" Sub was Recalled"),
                 plat::MB_ICONQUESTION | plat::MB_OK, QStringLiteral("Recall Hidden Sub"));
    return Ending::Common;
}

Ending swapTwoBowlers()
{
    ShowSwapMember();
    return Ending::Common;
}

Ending swapSubWithBowler()
{
    if (!reInputWarningAccepted())
        return Ending::AtOnce;
    ShowSwapSub();
    // RetCode 27: there was no active sub to swap.
    return RetCode == 27 ? Ending::AtOnce : Ending::Common;
}

} // namespace

void frmTenvoraNx::mnuArrangeMain_Click(int index)
{
    OperationCode = index == 1 ? kAddTwoTeamsCode
                  : index == 4 ? kAddBowlerToEachTeamCode
                               : static_cast<int16_t>(45 * index);
    RetCode = 0;
    Ending ending = Ending::AtOnce;
    switch (index) {
    // ---- Adding: 1 two teams, 2 a bowler, 3 a sub, 4 a roster slot on every team ----
    case 1: ending = addTwoTeams(); break;
    case 2: ending = addBowler(); break;
    case 3: ending = addSub(); break;
    case 4: ending = addRosterSlot(); break;
    // ---- Removing: 11 two teams, 12 a bowler, 13 a sub, 14 a roster slot on every team ----
    case 11: ending = removeTwoTeams(); break;
    case 12: ending = removeBowler(); break;
    case 13: ending = deleteOrHideSub(false); break;
    case 14: ending = removeRosterSlot(); break;
    // ---- Subs: 21 hide, 22 recall ----
    case 21: ending = deleteOrHideSub(true); break;
    case 22: ending = recallSub(); break;
    // ---- Swaps ----
    case 31: ending = swapTwoBowlers(); break;
    case 32: ending = swapSubWithBowler(); break;
    default: break;
    }
    if (ending == Ending::Common)
        commonEnding();
}
