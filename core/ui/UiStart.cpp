/*
 * Ties the model side to the widgets when the program starts. InstallUi() first puts the message
 * boxes, the printer and the pairing dialogs in place, then fills one Requests table with
 * functions that open dialogs and hands it over, and last ties two notifier signals to the mouse
 * pointer. The application object has to exist beforehand, because it is the context of both
 * signal connections.
 */
#include "core/ui/UiStart.h"

#include "awards/ui/frmUpdateHiGames.h"
#include "core/Notifier.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/ui/MenuSupport.h"
#include "editor/ui/frmCalc.h"
#include "editor/ui/frmNameEditor.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/Printers.h"
#include "reports/ui/ShowReport.h"
#include "reports/ui/frmEditor.h"
#include "reports/ui/frmMostImproved.h"
#include "reports/ui/frmPrcpOptions.h"
#include "reports/ui/frmConfigureAltStandings.h"
#include "reports/ui/frmTopAverages.h"
#include "roster/ui/frmEditTeams.h"
#include "scoring/ui/frmManualPoint.h"
#include "scoring/ui/frmManualWin.h"
#include "scoring/ui/frmPairTeam.h"
#include "setup/ui/frmEnteringAvg.h"
#include "setup/ui/frmLeagueType.h"
#include "setup/ui/frmSchedule.h"
#include "setup/ui/frmStartingLanes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>

void InstallUi()
{
    plat::installWidgetMessageBoxes();
    plat::installSystemPrinter();
    // The schedule opens "Set Starting and Split Lanes" and "Manually Pair Teams" itself.
    InstallStartingLanesDialog();
    InstallManualPairingDialog();
    // A configuration opened over the pairing dialog hands back to it when it closes.
    InstallPairTeamHandBack();
    // The functions below capture nothing, so the table holds no pointer to a form and stays
    // usable while dialogs come and go.
    Requests requests;
    requests.editTeams = [] { ShowEditTeamsForm(); };
    requests.scheduleDialog = [] { ShowSchedule(); };
    requests.leagueTypeDialog = [] { ShowLeagueTypeForm(); };
    requests.report = [] { ShowReportInViewer(); };
    requests.nameEditor = [] { ShowNameEditorForm(); };
    requests.manualWin = [] { ShowManualWin(); };
    // LeftTeam and RightTeam are read when the request is made, not when the table is filled.
    requests.manualPoint = [] { ShowManualPoint(LeftTeam, RightTeam); };
    requests.commentEditor = [] { ShowCommentEditorForm(); };
    requests.calculator = [] { ShowCalculatorForm(); };
    requests.calculatorModeless = [] { ShowCalculatorFormModeless(); };
    requests.mostImprovedDialog = [] { ShowMostImproved(); };
    requests.enteringAvgDialog = [] { ShowEnteringAvg(); };
    requests.recapOptionsDialog = [] { ShowPrcpOptions(); };
    requests.configureAltStandings = [] { ShowConfigureAltStandingsForm(); };
    requests.topAveragesDialog = [] { ShowTopAveragesForm(); };
    requests.updateHiGamesDialog = [](bool recountCounts) { return ShowUpdateHiGames(recountCounts); };
    // Read while the recount runs; no dialog loaded (the standing sheet's recount): not ticked.
    requests.zeroScoresIfNoName = [] {
        // The null test comes first in the return below, so Check3 is read only on a loaded form.
        const frmUpdateHiGames* form = UpdateHiGamesIfLoaded();
        return form && form->Check3->isChecked();
    };
    InstallRequests(std::move(requests));
    // Qt keeps override cursors on a stack, so each busy signal pushes one more. With the
    // application as context the connection ends when the application does.
    QObject::connect(&LeagueNotifier(), &Notifier::busyPointerShown, QCoreApplication::instance(),
                     [] { QGuiApplication::setOverrideCursor(Qt::WaitCursor); });
    QObject::connect(&LeagueNotifier(), &Notifier::defaultPointerRestored, QCoreApplication::instance(),
                     [] { menus::defaultPointer(); });
}
