// The Print menu of the main window and its three submenus.
#include "awards/AwardsDialogs.h"
#include "awards/ui/frmABCForm.h"
#include "awards/ui/frmAwardsForm.h"
#include "awards/ui/frmSpecialAward.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmBackup.h"
#include "finance/ui/frmCharges.h"
#include "platform/ui/Printers.h"
#include "platform/ui/Modal.h"
#include "reports/AltStandingSheet.h"
#include "reports/Charts.h"
#include "reports/LaneEfficiency.h"
#include "reports/MostImproved.h"
#include "reports/NewsFiles.h"
#include "reports/PrintMenu.h"
#include "reports/RecapSheet.h"
#include "reports/ReportBuffer.h"
#include "reports/StandingSheet.h"
#include "reports/WeeklyHighs.h"
#include "reports/ui/frmAltStandings.h"
#include "reports/ui/frmFinalAvg.h"
#include "reports/ui/frmInRecap.h"
#include "reports/ui/frmMostImproved.h"
#include "reports/ui/frmNewsPaper.h"
#include "reports/ui/frmPrcpOptions.h"
#include "reports/ui/frmPrintHndcp.h"
#include "reports/ui/frmScoreSheet.h"
#include "reports/ui/frmToPrint.h"
#include "setup/ui/frmCmbinSplit.h"
#include "setup/ui/frmEnteringAvg.h"
#include "setup/ui/frmSchedule.h"

#include <QAction>
#include <QCheckBox>

namespace {

QString captionOf(const MenuArray& menu, int index)
{
    const QAction* action = menu[index];
    return action ? action->text() : QString();
}

// Print > "&Most Improved Bowler": the dialog, the entering averages in between when asked for
// (the dialog hidden meanwhile and shown again, so it can be checked or cancelled), the list.
void PrintMostImprovedFromMenu()
{
    plat::RunModal(MostImprovedForm());
    frmMostImproved* form = MostImprovedFormIfLoaded();
    if (RetCode != 27 && form && form->Check4->isChecked()) {
        // OK has hidden the dialog; it stays hidden while the entering averages are open.
        ShowEnteringAvg();
        RetCode = 0;
        plat::RunModal(*form);
        form = MostImprovedFormIfLoaded();
    }
    if (RetCode != 27 && form) {
        PrintMostImprovedList();
        ReportIsText = -1;
        ReportName = QStringLiteral("MostImproved");
        if (RetCode != 27)
            ShowReport();
    }
    UnloadMostImproved();
}

// Print > "&Alternate Standing Sheet": the sections and their order first unless the league
// bypasses the dialog, the prefixes of the colour chosen there, the composer, and the sheet shown.
void PrintAltStandingSheetFromMenu()
{
    PrintoutNo = 2;
    if (LeagueConst.AltStandingsOn == 0)
        ShowAltStandings();
    ReportIsText = 0;
    if (LeagueConst.ColorStandings == 1)
        SetColorPars();
    else
        SetBlackPars();
    if (RetCode != 27) {
        // Named before the composer: the sections and the combine picker know the sheet by it.
        ReportName = QStringLiteral("Alt Standing Sheet");
        PrintAltStandingSheet();
        if (RetCode == 27) {
            // A section's dialog was cancelled, or nothing was selected: the sheet is dropped.
            // The menu's closing steps still run (files, scratch files, the noted values).
            CloseReportFiles();
            UnloadPrcpOptions();
            return;
        }
    }
    const bool cancelled = RetCode == 27;
    if (LeagueConst.WeeksToBowl == WeekNo)
        AskCombineSplit();
    if (!cancelled) {
        ReportName = QStringLiteral("Alt Standing Sheet");
        ShowReport();
    }
    UnloadPrcpOptions();
}

// Print > "Sc&ore Sheets": the dialog writes the sheets while it stays loaded; they are shown,
// or printed straight away when "Send directly to printer " was ticked, and the dialog unloaded
// (which puts the week number and date back).
void PrintScoreSheetsFromMenu()
{
    OpenScreenTxt();
    plat::RunModal(ScoreSheetForm());
    CloseReportFiles();
    ReportIsText = -1;
    if (RetCode != 27) {
        if (SendToPrinter == -1) {
            if (!ReportBufferFailed())
                ShowToPrint();
        } else {
            ShowReport();
        }
    }
    UnloadScoreSheet();
    SendToPrinter = 0;
}

// Print > "&Individual Recap Sheets": the save prompt, the week picker (the backup dialog's list),
// the recap dialog, which writes the sheets; they are shown, or printed straight away when "Send
// directly to printer " was ticked, unless the threshold dialog was opened from the recap dialog.
// The noted week is loaded again in every case, the picker unloaded.
void PrintInRecapFromMenu()
{
    AskSaveData();
    if (RetCode == 27) {
        RetCode = 0;
        return;
    }
    const QString noted = WeekFile;
    frmBackup& picker = BackupForm();
    picker.setWindowTitle(QStringLiteral("Individual Recaps"));
    plat::RunModal(picker);
    if (RetCode != 27 && BackupFormIfLoaded()) {
        ShowInRecap();
        if (RetCode != 27) {
            ReportIsText = -1;
            if (ReportName != u"PrintInRecap") {
                PrintoutNo = 11;
                ReportName = QStringLiteral("PrintInRecapSheet");
                if (SendToPrinter == -1) {
                    if (!ReportBufferFailed())
                        ShowToPrint();
                } else {
                    ShowReport();
                }
            }
        }
        SendToPrinter = 0;
    }
    WeekFile = noted;
    LoadWeekFile();
    if (RetCode == 27 || RetCode == 2733)
        DisableDataMenus();
    UnloadBackup();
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
            // The last week of the season offers to combine the halves before the sheet shows;
            // named first, so that the week picker asks for the last week of each half.
            ReportName = QStringLiteral("Standing Sheet");
            if (LeagueConst.WeeksToBowl == WeekNo)
                AskCombineSplit();
            if (!cancelled) {
                ReportName = QStringLiteral("Standing Sheet");
                ShowReport();
            }
        }
        break;
    case 2:
        ReportIsText = -1;
        PrintAsBowled = -1;
        PrintoutNo = 7;
        PrintTrueRecap();
        ScreenTxt().endLine();
        CloseScreenTxt();
        if (LeagueConst.WeeksToBowl == WeekNo)
            AskCombineSplit();
        ReportName = QStringLiteral("PrintRecapsTrue");
        ShowReport();
        PrintAsBowled = 0;
        break;
    case 3:
        LeagueConst.BowlersBySchedule = 1;
        PrintAsBowled = -1;
        PrintoutNo = 8;
        // Named before the writer: the recap's heading underlines itself only on its own sheet.
        ReportName = QStringLiteral("Recap Sheet");
        PrintRecapSheet();
        if (RetCode == 27) {
            // A cancelled recap leaves the scratch files as they are.
            keepScratch = true;
        } else {
            if (LeagueConst.RecapWeeklyHighs == 1) {
                PrintWeeklyHighsHeading();
                PrintWeeklyHighs();
            }
            AppendTxtToRtf();
            CloseScreenRtf();
            ReportIsText = 0;
            ShowReport();
        }
        UnloadPrcpOptions();
        break;
    case 4: PrintAltStandingSheetFromMenu(); break;
    case 5:
        // PrintoutNo and ReportName come from the sheets' writer.
        PrintScoreSheetsFromMenu();
        break;
    case 7:
        PrintoutNo = 28;
        LeagueConst.UseNicknames = 0;
        // Named before the writer: the league heading block stands further left for this report.
        ReportName = QStringLiteral("Final Average");
        ShowFinalAvg();
        ReportIsText = -1;
        FinishTxtToRtf();
        if (RetCode != 27)
            ShowReport();
        break;
    case 8:
        // PrintoutNo stays that of the previous printout.
        PrintMostImprovedFromMenu();
        break;
    case 9:
        PrintInRecapFromMenu();
        // The individual recaps leave the scratch files.
        keepScratch = true;
        break;
    case 12:
        PrintoutNo = 14;
        // The chart's percentage and base are asked first; Cancel writes and shows nothing.
        ShowPrintHndcp();
        if (RetCode != 27)
            PrintHndcpChart();
        ReportIsText = -1;
        if (RetCode != 27) {
            ReportName = QStringLiteral("PrintHndcp");
            ShowReport();
        }
        break;
    case 13:
        // PrintoutNo stays that of the previous printout.
        PrintSeriesAvgChart();
        ReportIsText = -1;
        if (RetCode != 27) {
            ReportName = QStringLiteral("PrintAverages");
            ShowReport();
        }
        break;
    case 14:
        // The schedule dialog prints its own grid and shows it.
        PrintScheduleFromMenu();
        break;
    case 15:
        PrintoutNo = 15;
        PrintLaneEfficiency();
        ReportIsText = -1;
        ReportName = QStringLiteral("Lane Efficiency");
        ShowReport();
        break;
    case 17:
        PrintoutNo = 16;
        PrintTeamCaptains();
        ReportIsText = -1;
        ReportName = QStringLiteral("PrintCaptains");
        ShowReport();
        break;
    case 18:
        PrintoutNo = 17;
        PrintNicknameList();
        CloseReportFiles();
        ReportIsText = -1;
        ReportName = QStringLiteral("NickNames");
        ShowReport();
        break;
    case 19:
        if (PrintReadmeFile())
            ShowReport();
        break;
    default:
        PrintoutNotAvailable(captionOf(mnuPrint, index));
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
    } else if (index == 2) {
        ShowWibcAwardsForm();
    } else if (index == 1) {
        ShowAbcAwardsForm();
    } else {
        PrintoutNotAvailable(captionOf(Awards, index));
    }
    RetCode = 0;
    LeagueConst.UseNicknames = useNicknames;
}

void frmTenvoraNx::mnuNews_Click(int index)
{
    switch (index) {
    case 1:
        OpenScreenTxt();
        PrintPresetNews();
        CloseScreenTxt();
        break;
    case 2:
        ShowNewsPaper();
        if (RetCode == 27)
            break;
        // The dialog's OK has built the scratch files; the report starts afresh.
        OpenScreenTxt();
        PrintNewsFiles();
        break;
    case 3:
        MakeNewsFiles();
        OpenScreenTxt();
        PrintNewsFiles();
        DropSpecialAwardForm();
        break;
    default:
        PrintoutNotAvailable(captionOf(mnuNews, index));
        break;
    }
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
    PrintFinancialReport();
    ShowStatusLine();
    RetCode = 0;
}
