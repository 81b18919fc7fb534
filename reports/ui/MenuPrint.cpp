// The Print menu of the main window and its three submenus.
#include "awards/AwardsDialogs.h"
#include "awards/ui/frmSpecialAward.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/Printers.h"
#include "reports/PrintMenu.h"
#include "reports/ReportBuffer.h"
#include "reports/StandingSheet.h"
#include "setup/SetupServices.h"
#include "setup/ui/frmSchedule.h"

#include <QAction>

namespace {

QString captionOf(const MenuArray& menu, int index)
{
    const QAction* action = menu[index];
    return action ? action->text() : QString();
}

} // namespace

void frmTenvoraNx::mnuPrint_Click(int index)
{
    const PrintMenuNotes notes = BeginPrintItem(index);
    // The printer that was current at start, when it is still installed.
    plat::makePrinterCurrent(DefaultPrinter);
    PrinterName = plat::currentPrinterName();

    bool keepScratch = false;
    switch (index) {
    case 1:
        PrintoutNo = 1;
        PrintStandingSheet();
        {
            const bool cancelled = RetCode == 27;
            // The last week of the season offers to combine the halves before the sheet shows.
            if (LeagueConst.WeeksToBowl == WeekNo)
                AskCombineSplit();
            if (!cancelled) {
                ReportName = QStringLiteral("Standing Sheet");
                ShowReport();
            }
        }
        break;
    case 14:
        // The schedule dialog prints its own grid and shows it.
        PrintScheduleFromMenu();
        break;
    case 19:
        if (PrintReadmeFile())
            ShowReport();
        break;
    default:
        PrintoutNotAvailable(captionOf(mnuPrint, index));
        // The individual recaps and a cancelled classic recap leave the scratch files.
        keepScratch = index == 3 || index == 9;
        break;
    }
    EndPrintItem(notes, keepScratch);
}

void frmTenvoraNx::Awards_Click(int index)
{
    const int16_t useNicknames = LeagueConst.UseNicknames;
    if (index == 1 || index == 2)
        LeagueConst.UseNicknames = 0;
    if (index == 3) {
        OperationCode = 1200;
        ShowSpecialAward();
        PrintSpecialAwards();
    } else {
        PrintoutNotAvailable(captionOf(Awards, index));
    }
    RetCode = 0;
    LeagueConst.UseNicknames = useNicknames;
}

void frmTenvoraNx::mnuNews_Click(int index)
{
    PrintoutNotAvailable(captionOf(mnuNews, index));
    ReportIsText = -1;
    CloseReportFiles();
    ReportName = QStringLiteral("PrintNewsReport2");
    if (RetCode != 27)
        ShowReport();
    RetCode = 0;
}

void frmTenvoraNx::mnuFinance_Click(int index)
{
    OperationCode = static_cast<int16_t>(index + 1160);
    ReportIsText = -1;
    PrintoutNotAvailable(captionOf(mnuFinance, index));
    RetCode = 0;
}
