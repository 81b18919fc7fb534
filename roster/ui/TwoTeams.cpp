/*
 * Adds two teams to the league or removes the last two, each as a chain of dialogs in which
 * RetCode 27 means the user backed out. Adding keeps the earlier state at hand and seeds the new
 * teams only once the start dialog is accepted. Removing lets the user arrange the teams first,
 * because the last two are the ones dropped.
 */
#include "roster/ui/TwoTeams.h"

#include "core/Averages.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"
#include "roster/TeamCount.h"
#include "roster/ui/frmArrangeTeam.h"
#include "setup/ui/frmAverageInfo.h"
#include "setup/ui/frmNewStart.h"

namespace {

constexpr int16_t kAddTwoTeamsCode = 640;
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

void AddTwoTeams()
{
    const TwoNewTeams before = BeginTwoNewTeams();
    ShowAverageInfo();
    if (RetCode == 27)
        return;
    GetAvgOption();
    OperationCode = kAddTwoTeamsCode;
    ShowNewStart();
    if (RetCode != 27) {
        SeedTwoNewTeams();
        ShowFileSaved();
        return;
    }
    // Puts back what BeginTwoNewTeams() returned at the start.
    UndoTwoNewTeams(before);
    plat::MsgBox(QStringLiteral("Add Two teams aborted. Teams were not added"));
    RetCode = 27;
}

void RemoveLastTwoTeams()
{
    const QString arrange = QStringLiteral("Arrange the teams and place the two teams to remove as the last two teams");
    const QString explanation =
        StartWeekLoaded()
            ? arrange + kCrLf
            : QStringList{QStringLiteral("This routine will save a temorary file called 99xxxxx.Tql."),
                          QStringLiteral("This will keep this weeks data as it was before removing the teams."),
                          QString(), arrange,
                          QStringLiteral("When you enter scores for the next week, this file will be removed"), QString()}
                  .join(kCrLf);
    if (plat::MsgBox(explanation, plat::MB_OKCANCEL | plat::MB_ICONQUESTION, QStringLiteral("Remove Last Two Teams")) !=
        plat::IDOK) {
        RetCode = 27;
        return;
    }
    ShowArrangeTeam();
    if (RetCode == 27)
        return;
    AskYesNo(QStringLiteral("Save Bowlers to Sub List"),
             QStringLiteral("Would you like to move the bowlers on the deleted teams to the sub list?"));
    // The move must come before the drop, while the teams still exist. Answering No skips it and
    // the removal goes on; a failed move stops everything.
    if (MsgAnswer == plat::IDYES && !MoveLastTwoTeamsToSubs()) {
        RetCode = 27;
        return;
    }
    if (DropLastTwoTeams())
        AskBlindTeamNo();
    plat::MsgBox(QStringLiteral("Last teams Removed"));
    DisableReInputItem();
}
