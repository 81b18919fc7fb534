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
// An item not built yet says so and changes nothing.
#include "core/ui/frmTenvoraNx.h"

#include "core/LeagueRepair.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"
#include "roster/RosterDialogs.h"
#include "roster/ui/SwapForms.h"

#include <QAction>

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
[[maybe_unused]] void quietRepair()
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
    // ---- Removing: 11 two teams, 12 a bowler, 13 a sub, 14 a roster slot on every team ----
    // ---- Subs: 21 hide, 22 recall ----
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
