// The Configure menu of the main window.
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

void frmTenvoraNx::mnuCnfg_Click(int index)
{
    OperationCode = static_cast<int16_t>(index + 90);
    switch (index) {
    case 1:
        ReportName.clear();
        ShowConfigNx();
        break;
    case 2: ShowScheduleFromMenu(); break;
    case 3:
        ReportName = QStringLiteral("Configure Standing Sheets");
        if (WeekPreview())
            ShowConfigurePrintouts();
        break;
    case 4: {
        const int16_t useNicknames = LeagueConst.UseNicknames;
        ShowPrcpOptions();
        LeagueConst.UseNicknames = useNicknames;
        break;
    }
    case 5: ShowAltStandings(); break;
    case 6: ShowConfigureAltStandings(); break;
    case 7: ShowCommentEditor(); break;
    case 8: ShowNameEditor(); break;
    case 9: RepairLeagueRecords(); break;
    case 10:
        if (plat::fileExists(QDir::currentPath(), QStringLiteral("PrintIniNx.Ini")))
            QFile::remove(plat::findFile(QDir::currentPath(), QStringLiteral("PrintIniNx.Ini")));
        LeagueConst.PrintIniState = 1;
        SaveConstants();
        plat::MsgBox(QStringLiteral("PrintIniNx.Ini has been set to it's default values"));
        break;
    default: break;
    }
    RetCode = 0;
    ShowStatusLine();
    HideProgress();
}
