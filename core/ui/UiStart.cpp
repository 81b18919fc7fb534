#include "core/ui/UiStart.h"

#include "core/Notifier.h"
#include "core/Requests.h"
#include "core/ui/MenuSupport.h"
#include "platform/ui/MessageBoxes.h"
#include "reports/ui/ShowReport.h"
#include "roster/RosterDialogs.h"
#include "setup/ui/frmLeagueType.h"
#include "setup/ui/frmSchedule.h"
#include "setup/ui/frmStartingLanes.h"

#include <QCoreApplication>

void InstallUi()
{
    plat::installWidgetMessageBoxes();
    // The schedule opens "Set Starting and Split Lanes" and "Manually Pair Teams" itself.
    InstallStartingLanesDialog();
    InstallManualPairingDialog();
    Requests requests;
    requests.editTeams = [] { ShowEditTeams(); };
    requests.scheduleDialog = [] { ShowSchedule(); };
    requests.leagueTypeDialog = [] { ShowLeagueTypeForm(); };
    requests.report = [] { ShowReportInViewer(); };
    InstallRequests(std::move(requests));
    QObject::connect(&LeagueNotifier(), &Notifier::defaultPointerRestored, QCoreApplication::instance(),
                     [] { menus::defaultPointer(); });
}
