// The Edit menu of the main window, with its submenu of season-wide updates.
#include "core/ui/frmTenvoraNx.h"

#include "core/ui/MenuSupport.h"

#include "awards/AwardsDialogs.h"
#include "awards/ui/frmEdHigh.h"
#include "awards/ui/frmGetHiScores.h"
#include "core/Constants.h"
#include "core/LeagueRepair.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"
#include "finance/ui/frmCharges.h"
#include "platform/Messages.h"
#include "roster/ui/frmUpdateTeamScores.h"
#include "roster/ui/frmArrangeTeam.h"
#include "roster/ui/frmGetTeam.h"
#include "roster/ui/frmNewOrder.h"
#include "roster/ui/frmUpdateBowlerScores.h"
#include "setup/ui/frmEnteringAvg.h"
#include "setup/ui/frmResetCalcKeep.h"

using namespace menus;

namespace {

void highGames()
{
    plat::MsgBox(QStringLiteral("You may also select Edit, Recompute Yearly Highs, to fix high games and series"));
    ShowEdHigh();
    if (RetCode != 27)
        ShowGetHiScores();
    UnloadEdHigh();
    RetCode = 0;
}

void weeklyPayments()
{
    ReportIsText = -1;
    // The payments end by saving the week (Exit) or by reloading it from its file (Cancel), so
    // they open only on a saved week: their Cancel must not drop edits made before.
    AskSaveData();
    if (RetCode == 27 || DataChanged != 0)
        return;
    ShowCharges();
    if (RetCode == 27) {
        RetCode = 0;
        ReloadWeek();
    } else if (SaveWeekFile()) {
        ShowFileSaved();
    }
}

} // namespace

void frmTenvoraNx::mnuEdit_Click(int index)
{
    OperationCode = static_cast<int16_t>(index * 60);
    RetCode = 0;
    switch (index) {
    case 1: OpenEditTeams(); break;
    case 3: ShowScheduleDialog(); break;
    case 7: highGames(); break;
    case 8:
        WarnReInputDisabled();
        if (MsgAnswer == plat::IDYES)
            ShowArrangeTeam();
        break;
    case 9:
        WarnReInputDisabled();
        if (MsgAnswer != plat::IDYES)
            break;
        ShowGetTeam();
        if (RetCode != 27)
            ShowNewOrder();
        break;
    case 12: weeklyPayments(); break;
    default: break;
    }
    defaultPointer();
    RetCode = 0;
    ShowStatusLine();
}

void frmTenvoraNx::mnuUpdate_Click(int index)
{
    // The submenu hangs from Edit item 10: its items run under that item's code.
    OperationCode = 10 * 60;
    RetCode = 0;
    ReportName = QStringLiteral("UpdateHighs");
    // Asked before the highs codes are changed, so the week it saves keeps the league's own.
    AskSaveData();
    if (RetCode != 27) {
        const int16_t teamHighsCode = TeamHighsCode;
        const int16_t bowlerHighsCode = LeagueConst.BowlerHighsCode;
        TeamHighsCode = 2;
        LeagueConst.BowlerHighsCode = 3;
        SaveConstants();
        const QString week = WeekFile;

        switch (index) {
        case 1: {
            const bool walked = ShowUpdateHiGamesDialog(false);
            if (RetCode == 27) {
                // Only a recount that loaded weeks replaced the week in memory; a cancel keeps its
                // edits, even those the save prompt was told not to save.
                if (walked) {
                    WeekFile = week;
                    RetCode = 0;
                    ReloadWeek();
                }
            } else {
                ReportIsText = -1;
                ForceOwnEditor = -1;
                PrintoutNo = 19;
                ReportName = QStringLiteral("UpdateHiGames");
                ShowReport();
                ForceOwnEditor = 0;
            }
            break;
        }
        case 2:
            TempStr = QStringLiteral("Team");
            ShowUpdateTeamScores();
            break;
        case 3: ShowUpdateBowlerScores(); break;
        case 4: ShowEnteringAvg(); break;
        case 5: RecomputeAllHandicaps(); break;
        case 6: ShowResetCalcKeep(); break;
        default: break;
        }

        // The temporary codes are for the item's own run: they never stay in the configuration.
        TeamHighsCode = teamHighsCode;
        LeagueConst.BowlerHighsCode = bowlerHighsCode;
        SaveConstants();
    }
    defaultPointer();
    RetCode = 0;
    ShowStatusLine();
}
