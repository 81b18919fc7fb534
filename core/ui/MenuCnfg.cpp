// The Configure menu of the main window.
#include "core/ui/frmTenvoraNx.h"

#include "core/Constants.h"
#include "core/LeagueRepair.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "editor/EditorDialogs.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "reports/WeekPreview.h"
#include "reports/ui/frmAltStandings.h"
#include "reports/ui/frmConfigurePrintouts.h"
#include "reports/ui/frmEditor.h"
#include "reports/ui/frmPrcpOptions.h"
#include "setup/ui/frmConfigNx.h"

#include <QDir>
#include <QFile>

void frmTenvoraNx::mnuCnfg_Click(int index)
{
    OperationCode = static_cast<int16_t>(index + 90);
    switch (index) {
    case 1:
        ReportName.clear();
        ShowConfigNx();
        break;
    case 2: ShowScheduleDialog(); break;
    case 3:
        ReportName = QStringLiteral("Configure Standing Sheets");
        if (WeekPreview() == PreviewResult::Built)
            ShowConfigurePrintouts();
        break;
    case 4: {
        // The options are set here for later recaps: the nickname box, the standing sheet's
        // bowler order and the as-bowled pairing that "Print as they bowled" sets for a recap
        // about to be written all go back, before the unload writes the configuration.
        const int16_t useNicknames = LeagueConst.UseNicknames;
        const int16_t bowlersBySchedule = LeagueConst.BowlersBySchedule;
        RetCode = 0;
        ShowPrcpOptions();
        LeagueConst.UseNicknames = useNicknames;
        LeagueConst.BowlersBySchedule = bowlersBySchedule;
        PrintAsBowled = 0;
        UnloadPrcpOptions();
        break;
    }
    case 5:
        ShowAltStandings();
        // The toolbar's colour and Go / Stop and the bypass box change the configuration: it is
        // written here, as the Print menu writes it after its own use of the dialog.
        SaveConstants();
        break;
    case 6: ShowConfigureAltStandings(); break;
    case 7: ShowCommentEditorForm(); break;
    case 8: ShowNameEditor(); break;
    case 9:
        // A code left by another routine must not make the user's own run silent.
        RetCode = 0;
        RepairLeagueRecords();
        break;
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
