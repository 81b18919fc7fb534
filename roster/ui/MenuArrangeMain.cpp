// Edit > "&Add, Remove, Hide, Swap, Teams or Bowlers": every change of the league's make-up
// between two league nights. Each item runs once and synchronously; the changes stay in memory
// (DataChanged -1) until the user saves the week, apart from the master records the dialogs write
// at once.
//
// The items by index, what comes first and what they do:
//   1  two more teams          re-input warning, quiet repair
//   2  a new bowler            re-input warning, quiet repair
//   3  a new sub               quiet repair
//   4  one more roster slot    re-input warning, quiet repair
//   11 two fewer teams         re-input warning, the save prompt
//   12 remove a bowler         re-input warning
//   13 delete a sub            re-input warning
//   14 one fewer roster slot   re-input warning
//   21 hide a sub              re-input warning
//   22 recall a hidden sub
//   31 swap two bowlers        frmSwapMember
//   32 swap a sub with bowler  re-input warning, frmSwapSub
// Items 1, 11 and 14 are not built yet: they say so and change nothing.
#include "core/ui/frmTenvoraNx.h"

#include "core/LeagueRepair.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"
#include "roster/RosterDialogs.h"
#include "roster/RosterPeople.h"
#include "roster/ui/SwapForms.h"
#include "roster/ui/frmGetSub.h"
#include "roster/ui/frmNewBowler.h"
#include "roster/ui/frmNewSub.h"
#include "roster/ui/frmRemoveBowler.h"

#include <QAction>
#include <QListWidget>

#include <algorithm>

namespace {

// How an item ends: through the common ending, or at once (a No to the re-input warning, a
// cancel that ends the item, nothing found to work on).
enum class Ending { Common, AtOnce };

constexpr int16_t kAddTwoTeamsCode = 640;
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
    case 2: ending = addBowler(); break;
    case 3: ending = addSub(); break;
    case 4: ending = addRosterSlot(); break;
    // ---- Removing: 11 two teams, 12 a bowler, 13 a sub, 14 a roster slot on every team ----
    case 12: ending = removeBowler(); break;
    case 13: ending = deleteOrHideSub(false); break;
    // ---- Subs: 21 hide, 22 recall ----
    case 21: ending = deleteOrHideSub(true); break;
    case 22: ending = recallSub(); break;
    // ---- Swaps ----
    case 31: ending = swapTwoBowlers(); break;
    case 32: ending = swapSubWithBowler(); break;
    default:
        if (QAction* item = mnuArrangeMain[index])
            ShowRosterChangeNotYet(item->text());
        break;
    }
    if (ending == Ending::Common)
        commonEnding();
}
