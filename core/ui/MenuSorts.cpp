// The Sorts menu of the main window.
#include "core/ui/frmTenvoraNx.h"

#include "core/ui/MenuSupport.h"

#include "awards/AwardsDialogs.h"
#include "core/Constants.h"
#include "core/DelimitedExport.h"
#include "core/InstallSettings.h"
#include "core/LeagueBackup.h"
#include "core/LeagueRepair.h"
#include "core/OpenLeague.h"
#include "core/ui/OpenLeague.h"
#include "core/Places.h"
#include "core/Requests.h"
#include "core/Startup.h"
#include "core/ui/Startup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"
#include "core/ui/WeekFileActions.h"
#include "core/WeekPreview.h"
#include "core/ui/frmAboutTenvora.h"
#include "core/ui/frmDeleteFiles.h"
#include "core/ui/frmLoadData.h"
#include "core/ui/frmSaveTqlFiles.h"
#include "editor/EditorDialogs.h"
#include "finance/FinanceDialogs.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/Shell.h"
#include "platform/Zip.h"
#include "reports/ReportDialogs.h"
#include "roster/RosterDialogs.h"
#include "setup/SetupServices.h"
#include "setup/ui/frmConfigNx.h"
#include "setup/ui/frmCreateLeague.h"
#include "setup/ui/frmNewLeague.h"
#include "setup/ui/frmNewLeagueOptions.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTimer>

using namespace menus;

void frmTenvoraNx::mnuSortsSubMain_Click(int index)
{
    RetCode = static_cast<int16_t>(index == 1 ? 100 : 200);
    ShowSorts();
    RetCode = 0;
}
