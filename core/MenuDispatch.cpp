// What the items of the main window's menus do: one handler per menu, given the item's index.
// (The Input menu, the Print menu and the roster submenu have handlers of their own.)
#include "core/frmTenvoraNx.h"

#include "awards/AwardsDialogs.h"
#include "core/Constants.h"
#include "core/DelimitedExport.h"
#include "core/InstallSettings.h"
#include "core/LeagueBackup.h"
#include "core/LeagueRepair.h"
#include "core/OpenLeague.h"
#include "core/Places.h"
#include "core/ScheduleDialog.h"
#include "core/Startup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"
#include "core/WeekPreview.h"
#include "core/frmAboutTenvora.h"
#include "core/frmDeleteFiles.h"
#include "core/frmLoadData.h"
#include "core/frmSaveTqlFiles.h"
#include "core/ui/BackupLeague.h"
#include "core/ui/frmRemoveLeague.h"
#include "editor/EditorDialogs.h"
#include "finance/FinanceDialogs.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "platform/Zip.h"
#include "reports/ReportDialogs.h"
#include "roster/RosterDialogs.h"
#include "setup/SetupServices.h"
#include "setup/frmConfigNx.h"
#include "setup/frmCreateLeague.h"
#include "setup/frmNewLeague.h"
#include "setup/frmNewLeagueOptions.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTimer>

#include <initializer_list>

namespace {

QString joinLines(std::initializer_list<QString> lines)
{
    return QStringList(lines).join(QStringLiteral("\r\n"));
}

// The default mouse pointer again, whatever busy pointers were set on the way.
void defaultPointer()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// Ends the program at once, without the exit question. The quit is posted, so that it also ends
// a program whose event loop has not started yet (the update offer when a league is opened at
// start-up) and windows other than the main one (a modeless dialog) do not keep it running.
void endProgram()
{
    TempStr = QStringLiteral("End Now");
    if (frmTenvoraNx* f = MainFormIfLoaded())
        f->close();
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

// An address the installation leaves empty is said so, rather than opening nothing.
bool addressIsSet(const QString& address, const QString& what)
{
    if (!address.trimmed().isEmpty())
        return true;
    plat::MsgBox(QStringLiteral("No address is set for ") + what + QStringLiteral(".\r\n")
                     + QStringLiteral("It is a setting of the installation (Installation.ini)."),
                 plat::MB_ICONINFORMATION);
    return false;
}

void openAddress(const QString& address, const QString& what)
{
    if (!addressIsSet(address, what))
        return;
    ShellTarget = address;
    OpenUrl();
}

// ---- File menu ----

void openWeek()
{
    AskSaveData();
    if (RetCode == 27)
        return;
    ReportName = QStringLiteral("Open File");
    plat::RunModal(LoadDataForm());
    UnloadLoadData();
    ShowStatusLine();
}

void saveWeekAs()
{
    ReportName = QStringLiteral("Save As");
    frmSaveTqlFiles& form = SaveTqlFilesForm();
    form.show();
    form.raise();
    form.activateWindow();
}

void deleteWeekFiles()
{
    plat::RunModal(DeleteFilesForm());
    UnloadDeleteFiles();
    ShowStatusLine();
}

// The new-league options of a folder just made; then, unless a new league was started, the
// week the chosen option brought is to be loaded by the user. False when the chosen option was
// cancelled (the options dialog cancelled is not).
bool offerNewLeagueOptions()
{
    plat::RunModal(NewLeagueOptionsForm());
    if (RetCode == 27) {
        UnloadNewLeagueOptions();
        return true;
    }
    NewLeagueOptions();
    if (RetCode == 27)
        return false;
    if (NewLeagueFlag == -1) {
        plat::MsgBox(QStringLiteral("Click load to load in the last week"));
        plat::RunModal(LoadDataForm());
        UnloadLoadData();
    }
    return true;
}

void changeLeague()
{
    AskSaveData();
    if (RetCode == 27)
        return;
    QDir::setCurrent(DataPath);
    frmNewLeague& chooser = NewLeagueForm();
    chooser.SetDir1Path(DataPath);
    ReturnToDataPath();
    AllocateWeekTables();
    DisableDataMenus();
    if (chooser.Dir1->count() > 0) {
        OpenLeague();
        return;
    }
    plat::RunModal(CreateLeagueForm());
    UnloadCreateLeague();
    if (RetCode == 27) {
        QDir::setCurrent(DataPath);
        UnloadNewLeague();
        return;
    }
    UnloadNewLeague();
    if (NewLeagueFlag == -1)
        offerNewLeagueOptions();
}

void newLeague()
{
    const QString mustCreate = QStringLiteral("A league folder must be created before you can enter your league information");
    AskSaveData();
    if (RetCode == 27)
        return;
    ReturnToDataPath();
    AllocateWeekTables();
    DisableDataMenus();
    plat::RunModal(CreateLeagueForm());
    UnloadCreateLeague();
    if (RetCode == 27) {
        QDir::setCurrent(DataPath);
        UnloadNewLeague();
        plat::MsgBox(mustCreate);
        return;
    }
    UnloadNewLeague();
    if (RetCode == 26 && !plat::fileExists(QDir::currentPath(), QStringLiteral("Lanes.Tqk")))
        RebuildSched = -1;
    if (NewLeagueFlag != -1)
        return;
    LeagueConst.LeagueName.clear();
    WeekFile.clear();
    ShowStatusLine();
    if (!offerNewLeagueOptions()) {
        QDir::setCurrent(DataPath);
        UnloadNewLeague();
        plat::MsgBox(mustCreate);
    }
}

void saveWeek()
{
    // The writer has told the user why a save failed; "File Saved" would be untrue then.
    if (!SaveWeekFile())
        return;
    ShowFileSaved();
    plat::MsgBox(QStringLiteral("    File Saved"));
}

void startLeagueOver()
{
    BeepUser();
    OperationCode = 8;
    MsgAnswer = static_cast<int16_t>(plat::MsgBox(
        joinLines({QStringLiteral("                                     WARNING!!"), QString(),
                   QStringLiteral("          This routine will erase all files in this league only. "),
                   QStringLiteral("          We will save current information in 00START.tql"), QString(),
                   QStringLiteral("It is recommended that you back up your league to a floppy disk "),
                   QStringLiteral("by going to files and backup league, before you use this option."),
                   QStringLiteral("all weeks will be deleted and a new 00Startx.Tql will be saved."), QString(),
                   QStringLiteral("                        Do you wish to continue?")}),
        plat::MB_YESNO + plat::MB_ICONSTOP + plat::MB_DEFBUTTON2, QStringLiteral("Start New Season")));
    if (MsgAnswer != plat::IDYES)
        return;
    ShowStartSeason();
    // A season that was not started over keeps its scratch files (the prize fund's unsaved grid).
    if (RetCode != 27)
        DeleteScratchFiles();
}

void deleteLeague()
{
    AskSaveData();
    if (RetCode == 27)
        return;
    // The league left for the data path, to come back to when no league is removed.
    const QString folder = QDir::currentPath();
    const QString league = LeagueFolder;
    const QString week = WeekFile;
    ReturnToDataPath();
    ShowRemoveLeague();
    if (RetCode == 27) {
        QDir::setCurrent(folder);
        LeagueFolder = league;
        WeekFile = week;
    } else {
        RemoveLeague();
        AllocateWeekTables();
        DataChanged = 0;
        DisableDataMenus();
    }
    UnloadRemoveLeague();
}

void convertOlderFiles()
{
    const QString program = ConverterProgram();
    if (program.isEmpty()) {
        plat::MsgBox(QStringLiteral("The converter ConvertJd2Qm was not found.\r\nIt is looked for in ")
                         + ConverterFolders().join(QStringLiteral(", ")) + u'.',
                     plat::MB_ICONEXCLAMATION);
        return;
    }

    // The converter works on the files of the league folder; the program waits until it is done.
    const QString folder = QDir::currentPath();
    frmTenvoraNx* f = MainFormIfLoaded();
    if (f)
        f->Text1->setText(QStringLiteral("Converting the files of ") + QDir::toNativeSeparators(folder)
                          + QStringLiteral(" ..."));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    DisableMainMenus();
    const plat::RunResult run = plat::runProgram(program, {}, folder);
    EnableMainMenus();
    defaultPointer();
    ShowStatusLine();

    if (!run.started) {
        plat::MsgBox(QStringLiteral("ConvertJd2Qm could not be started.\r\n") + run.error, plat::MB_ICONEXCLAMATION);
        return;
    }
    if (run.crashed || run.exitCode != 0) {
        plat::MsgBox(QStringLiteral("ConvertJd2Qm did not finish converting the files (exit code %1).")
                         .arg(run.crashed ? -1 : run.exitCode),
                     plat::MB_ICONEXCLAMATION);
        return;
    }

    // The converted league is opened as a league is: its newest week with its configuration,
    // with the print settings and the schedule marked for rebuilding.
    LeagueConst.PrintIniState = 1;
    RebuildSched = -1;
    const QStringList weeks = WeekFileList();
    if (weeks.isEmpty()) {
        plat::MsgBox(QStringLiteral("No Files were found"));
        return;
    }
    WeekFile = weeks.last();
    LoadConstants();
    LeagueConst.PrintIniState = 1; // the configuration just read must not undo the mark
    RetCode = 0;
    ReloadWeek();
    UnloadLoadData();
}

void shellToTerminal()
{
    // The user's terminal emulator stands in for the old command interpreter.
    QString terminal;
    const QString chosen = qEnvironmentVariable("TERMINAL").trimmed();
    if (!chosen.isEmpty())
        terminal = QStandardPaths::findExecutable(chosen);
    if (terminal.isEmpty())
        terminal = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
    if (terminal.isEmpty())
        plat::MsgBox(QStringLiteral("No terminal program was found.\r\n")
                         + QStringLiteral("Set TERMINAL to your terminal program, or install one (x-terminal-emulator)."),
                     plat::MB_ICONEXCLAMATION);
    else if (!plat::startProgram(terminal, {}, QDir::currentPath()))
        plat::MsgBox(QDir::toNativeSeparators(terminal) + QStringLiteral(" could not be started."),
                     plat::MB_ICONEXCLAMATION);
    ShowStatusLine();
}

void exitProgram()
{
    AskEndProgram();
    if (RetCode == 27)
        return;
    if (QFile::exists(TempScreenTxt()))
        QFile::remove(TempScreenTxt());
    if (RetCode == 0) {
        DeleteScratchFiles();
        endProgram();
    }
}

// ---- Edit menu ----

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

// ---- Utilities menu ----

void installClipart()
{
    const ClipartSettings& clipart = Clipart();
    // The installer lies in the folder above the league folders; only a plain file name is taken.
    const QString folder = QFileInfo(QDir::currentPath()).absolutePath();
    const QString name = clipart.Installer;
    const QFileInfo installer(QDir(folder).filePath(name));
    if (name.isEmpty() || QFileInfo(name).fileName() != name || !installer.isFile()) {
        plat::MsgBox(QStringLiteral("The bowling clip art installer was not found in ") + QDir::toNativeSeparators(folder)
                         + (name.isEmpty() ? QStringLiteral(".\r\nIts name is a setting of the installation (Installation.ini).")
                                           : QStringLiteral(" (") + name + QStringLiteral(").")),
                     plat::MB_ICONEXCLAMATION);
        return;
    }
    if (!plat::startProgram(installer.absoluteFilePath(), {}, folder)) {
        plat::MsgBox(name + QStringLiteral(" could not be started."), plat::MB_ICONEXCLAMATION);
        return;
    }
    plat::MsgBox(QStringLiteral("The bowling clip art is installed in ") + QDir::toNativeSeparators(clipart.Folder));
}

// ---- Internet menu ----

void downloadUpdate()
{
    const QString address = Internet().UpdateDownload;
    if (!addressIsSet(address, QStringLiteral("the download of the current version")))
        return;
    // The menu made MsgAnswer Yes first: it says Cancel only when the prompt was answered so.
    AskSaveData();
    if (MsgAnswer == plat::IDCANCEL)
        return;
    MsgAnswer = static_cast<int16_t>(
        plat::MsgBox(joinLines({QStringLiteral("We will close Tenvora, log onto the internet and download the update."),
                                QStringLiteral("Save the update to the desktop so it can be easily found."), QString(),
                                QStringLiteral("Now we will exit tenvora so you can install the update."), QString(),
                                QStringLiteral("Would you like to continue?")}),
                     plat::MB_YESNO, QStringLiteral("Download and install the update?")));
    if (MsgAnswer != plat::IDYES)
        return;
    ShellTarget = address;
    OpenUrl();
    DeleteScratchFiles();
    RetCode = 0;
    endProgram();
}

void sendLeagueData()
{
    const QString mail = Supplier().SupportMail;
    if (!addressIsSet(mail, QStringLiteral("the support mail")))
        return;
    // With no league open there is nothing to pack: only the mail is opened.
    if (!LeagueFolder.trimmed().isEmpty()) {
        const QString folder = QDir::currentPath();
        const QString zip = QDir(folder).filePath(QStringLiteral("League.zip"));
        plat::MsgBox(joinLines({QStringLiteral("To send your league data, click on Attatch File."),
                                QStringLiteral("Click on Insert and File Attachment if using OutLook Express"),
                                QStringLiteral("or Click on attach file or other email programs"),
                                QStringLiteral("Browse to your league folder ") + QDir::toNativeSeparators(folder),
                                QStringLiteral("and click on League.zip or Press CTRL V to paste the filename"),
                                QStringLiteral("CTRL V will insert the filname into the file to upload dialog box.")}));
        MsgAnswer = static_cast<int16_t>(plat::MsgBox(
            joinLines({QStringLiteral("League.zip will hold every file of this league, with the bowlers' personal data:"),
                       QStringLiteral("their addresses, phone numbers, birthdays, card numbers and social security numbers."),
                       QString(), QStringLiteral("Send it only to someone you trust with that data."), QString(),
                       QStringLiteral("Pack the league into League.zip now?")}),
            plat::MB_YESNO + plat::MB_ICONEXCLAMATION + plat::MB_DEFBUTTON2, QStringLiteral("Send Your League Data")));
        if (MsgAnswer != plat::IDYES)
            return;
        QString error;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const bool packed = plat::packFolder(folder, zip, &error);
        defaultPointer();
        if (!packed) {
            plat::MsgBox(QStringLiteral("League.zip could not be written\r\n\r\n") + error, plat::MB_ICONEXCLAMATION);
            return;
        }
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(QDir::toNativeSeparators(zip));
    }
    ShellTarget = QStringLiteral("mailto:") + mail;
    OpenUrl();
}

// ---- Help menu ----

void questionsAndAnswers()
{
    const QString address = Internet().QuestionsAndAnswers;
    if (!addressIsSet(address, QStringLiteral("the questions and answers page")))
        return;
    MsgAnswer = static_cast<int16_t>(plat::MsgBox(
        joinLines({QStringLiteral("We will take you to the web and to our question and answer page"),
                   QStringLiteral("We will also copy the url to the clipboard to paste into the web"), QString(),
                   QStringLiteral("If we can't log on automatically then all you have to do is to "),
                   QStringLiteral("log on to the web manually, click in the address and press CTRL V."),
                   QStringLiteral("We will paste in the address for you, or you can type it in"), QString(), address,
                   QString(), QStringLiteral("Would you like to log on now?")}),
        plat::MB_YESNO + plat::MB_ICONQUESTION, QStringLiteral("Questions and Answers")));
    if (MsgAnswer != plat::IDYES)
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(address);
    }
    ShellTarget = address;
    OpenUrl();
}

} // namespace

void frmTenvoraNx::mnuFiles_Click(int index)
{
    OperationCode = static_cast<int16_t>(index + 1);
    MakeupMode = 0;
    RetCode = 0;
    switch (index) {
    case 1: openWeek(); break;
    case 2: saveWeek(); break;
    case 3: saveWeekAs(); break;
    case 4: deleteWeekFiles(); break;
    case 6: changeLeague(); break;
    case 7: newLeague(); break;
    case 8: startLeagueOver(); break;
    case 9: deleteLeague(); break;
    case 11: BackupLeague(); break;
    case 12:
        OperationCode = 11;
        RestoreLeagueFiles();
        break;
    case 13: convertOlderFiles(); break;
    case 15: shellToTerminal(); break;
    case 16: exitProgram(); break;
    default: break;
    }
    defaultPointer();
    StartupFlag = 0;
    ShowFileSaved();
}

void frmTenvoraNx::mnuEdit_Click(int index)
{
    OperationCode = static_cast<int16_t>(index * 60);
    RetCode = 0;
    switch (index) {
    case 1: ShowEditTeams(); break;
    case 3: ShowScheduleFromMenu(); break;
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
        case 1:
            ShowUpdateHiGames();
            if (RetCode == 27) {
                WeekFile = week;
                RetCode = 0;
                ReloadWeek();
            } else {
                ReportIsText = -1;
                ForceOwnEditor = -1;
                PrintoutNo = 19;
                ReportName = QStringLiteral("UpdateHiGames");
                ShowReport();
                ForceOwnEditor = 0;
            }
            break;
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

void frmTenvoraNx::mnuSortsSubMain_Click(int index)
{
    RetCode = static_cast<int16_t>(index == 1 ? 100 : 200);
    ShowSorts();
    RetCode = 0;
}

void frmTenvoraNx::mnuUtil_Click(int index)
{
    OperationCode = static_cast<int16_t>(index * 120);
    ReportIsText = -1;
    switch (index) {
    case 4:
        do
            ShowPrizeFund3();
        while (RetCode == 25);
        break;
    case 5:
        RetCode = 26;
        ShowEditTeams();
        break;
    case 6: ShowFinance(); break;
    case 8: WriteDelimitedFiles(true); break;
    case 9: WriteDelimitedFiles(false); break;
    case 11: installClipart(); break;
    default: break;
    }
    defaultPointer();
    RetCode = 0;
    ShowFileSaved();
}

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

void frmTenvoraNx::mnuHelp_Click(int index)
{
    switch (index) {
    case 1: questionsAndAnswers(); break;
    case 3: ShowHelpContents(); break;
    case 4: ShowHelpSearch(); break;
    case 6: ShowAboutScreen(this); break;
    case 9: ShowHelpTopic(10780); break;
    case 11:
        StartupFlag = 1;
        RunAcrobat();
        break;
    case 12:
        StartupFlag = 2;
        RunAcrobat();
        break;
    default: break;
    }
    ShowStatusLine();
}

void frmTenvoraNx::mnuAccessories_Click(int index)
{
    if (index == 1)
        ShowHelpTopic(10810);
    else if (index == 2)
        ShowHelpTopic(10820);
    ShowStatusLine();
}

void frmTenvoraNx::mnuInternet_Click(int index)
{
    MsgAnswer = plat::IDYES;
    switch (index) {
    case 1: openAddress(Internet().HomePage, QStringLiteral("the Tenvora home page")); break;
    case 2: openAddress(Internet().BowlingBodyHomePage, QStringLiteral("the national bowling association's home page")); break;
    case 3: downloadUpdate(); break;
    case 4: openAddress(Internet().WhatsNew, QStringLiteral("the page of what's new in the current version")); break;
    case 6: sendLeagueData(); break;
    default: break;
    }
}
