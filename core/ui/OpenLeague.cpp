#include "core/ui/OpenLeague.h"

#include "core/OpenLeague.h"

#include "core/Constants.h"
#include "core/ui/FormSlot.h"
#include "core/InstallSettings.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"
#include "core/ui/WeekFileActions.h"
#include "core/ui/frmDeleteFiles.h"
#include "core/ui/frmTenvoraNx.h"
#include "core/ui/BackupLeague.h"
#include "core/ui/MenuSupport.h"
#include "core/ui/frmLoadData.h"
#include "core/Places.h"
#include "formats/ConverterExit.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/Shell.h"
#include "setup/ui/StartNewLeague.h"
#include "setup/ui/frmConfigNx.h"
#include "setup/ui/frmCreateLeague.h"
#include "setup/ui/frmNewLeague.h"
#include "setup/ui/frmNewLeagueOptions.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QFile>
#include <QListWidget>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString here()
{
    return QDir::currentPath();
}

void deleteIfThere(const QString& name)
{
    const QString path = plat::findFile(here(), name);
    if (QFile::exists(path))
        QFile::remove(path);
}

// The Internet menu's "&Download Our Current Version Of Tenvora".
void RunUpdateDownload()
{
    if (frmTenvoraNx* main = MainFormIfLoaded())
        main->mnuInternet_Click(3);
}

// Every qualifying opening asks at most every second time: the flag flips to 0 when the
// question was asked and back to -1 on the next opening.
void OfferUpdate()
{
    if (WeekNo % 4 == 0 && LeagueConst.OfferUpdates == -1) {
        const QString site = UpdateSiteAddress();
        AskYesNo(QStringLiteral("[Update Tenvora]"),
                 QStringLiteral("New updates of Tenvora may be available at ") + site + kCrLf
                     + QStringLiteral("You can download the update by hand from that web site,") + kCrLf
                     + QStringLiteral("or you can update Tenvora automatically?") + kCrLf + kCrLf
                     + QStringLiteral("Would you like to download the update automatically?"));
        LeagueConst.OfferUpdates = 0;
        if (MsgAnswer == plat::IDYES)
            RunUpdateDownload();
        return;
    }
    LeagueConst.OfferUpdates = -1;
}

void JuniorHandicapNotice()
{
    if ((LeagueConst.JrMale != 0 || LeagueConst.JrFemale != 0) && LeagueConst.JrHndcpBase == 0
        && LeagueConst.MaleHndcpBase + LeagueConst.FemaleHndcpBase > 0) {
        plat::MsgBox(QStringLiteral("Junior bowlers now have their own handicap. You may set them now."));
        ConfigStartTab = 2;
        RetCode = 222;
        ShowConfigNx();
    }
}

// Two week files of one week number: each pair is shown and the delete dialog opened, until the
// user cancels it. The dialog changes the folder, so the names are read again after it.
void CheckDuplicateWeeks(QStringList weeks)
{
    for (int i = 0; i + 1 < weeks.size(); ++i) {
        const QString& first = weeks[i];
        const QString& second = weeks[i + 1];
        if (first.left(2) != second.left(2))
            continue;
        plat::MsgBox(DuplicateWeekMessage(first, second), plat::MB_OK + plat::MB_ICONSTOP);
        const QString noted = WeekFile;
        plat::RunModal(DeleteFilesForm());
        UnloadDeleteFiles();
        if (RetCode == 27)
            return;
        // The week in memory keeps its name; when its file was deleted or renamed away, the
        // newest week that is left is the one to work on.
        const QStringList now = WeekFileList();
        if (!noted.isEmpty() && !plat::fileExists(here(), noted) && !now.isEmpty() && WeekFile != now.last())
            LoadNewestRemainingWeek();
        weeks = WeekFileList();
        i = -1;
    }
}

// A league start-up suspended before its start week was saved.
void ResumeOrDiscardStartup()
{
    QStringList doomed = plat::listFiles(here(), QStringLiteral("*.tq?"));
    QString prompt = QStringLiteral("Would you like resume entering the configuration?") + kCrLf + kCrLf
                     + QStringLiteral("No deletes 00Start.$$$");
    if (!doomed.isEmpty())
        prompt += QStringLiteral(" and the league files ") + doomed.join(QStringLiteral(", "));
    prompt += QStringLiteral(".");
    AskYesNo(QStringLiteral("[Resume Configuration]"), prompt);
    if (MsgAnswer == plat::IDYES) {
        WeekFile = QStringLiteral("00Start.$$$");
        LoadConstants();
        LoadWeekFile();
        if (RetCode == 2733)
            ShowBadWeekFile();
        if (RetCode == 27 || RetCode == 2733)
            return;
        StartNewLeague();
        return;
    }
    // The master records hold every name and address typed so far: asked once more.
    QStringList records;
    for (const QString& name : doomed)
        if (name.compare(u"TeamRec.Tqk", Qt::CaseInsensitive) == 0 || name.compare(u"BowlrRec.Tqk", Qt::CaseInsensitive) == 0)
            records << name;
    if (!records.isEmpty()) {
        AskYesNo(QStringLiteral("[Resume Configuration]"),
                 QStringLiteral("The team and bowler records of this league (") + records.join(QStringLiteral(", "))
                     + QStringLiteral(") will be deleted too.") + kCrLf + QStringLiteral("Delete them now?"));
        if (MsgAnswer != plat::IDYES)
            return;
    }
    deleteIfThere(QStringLiteral("00Start.$$$"));
    for (const QString& name : doomed)
        deleteIfThere(name);
}

} // namespace

void OpenLeague()
{
    frmNewLeague& chooser = NewLeagueForm();
    chooser.SetDir1Path(DataPath);
    const int leagues = chooser.Dir1->count();
    if (leagues == 0) {
        UnloadNewLeague();
        plat::RunModal(CreateLeagueForm());
        UnloadCreateLeague();
        // A practice league is loaded already; a new empty folder goes on to the options.
        if (RetCode == 27 || NewLeagueFlag != -1)
            return;
        plat::RunModal(NewLeagueOptionsForm());
        if (RetCode != 27)
            NewLeagueOptions();
        UnloadNewLeagueOptions();
        return;
    }
    if (leagues == 1) {
        if (StartupFlag == 0)
            plat::MsgBox(QStringLiteral("Only one league has been created. For additional leagues, select Create a New League"));
        const QString folder = chooser.Dir1->item(0)->text();
        if (!QDir::setCurrent(folder)) {
            UnloadNewLeague();
            return;
        }
        LeagueFolder = folder;
        LeagueNameFromPath();
    } else {
        plat::RunModal(chooser);
        if (RetCode == 27) {
            LeagueFolder.clear();
            UnloadNewLeague();
            return;
        }
    }
    UnloadNewLeague();
    if (RetCode == 27)
        return;

    CheckLeagueFiles();
    WeekFile.clear();
    const QStringList weeks = WeekFileList();
    FindPrevWeekFile(weeks, static_cast<int>(weeks.size()) - 1);
    WeekFile = PrevWeekFile;

    if (!weeks.isEmpty()) {
        if (plat::fileExists(here(), QStringLiteral("Lanes.Tqk")) && plat::fileExists(here(), QStringLiteral("Schedule.Tqk")))
            deleteIfThere(QStringLiteral("Schedule.Tqk"));
        const bool loaded = LoadWeekWithConfig();
        // Both read the week in memory: after a week that did not load they would work on
        // another league's values (and the schedule check could set the schedule aside).
        if (loaded) {
            OfferUpdate();
            LoadNextWeekSchedule();
        }
        JuniorHandicapNotice();
        if (RetCode == 27 || (loaded && WeekNo >= weeks.size() - 1))
            return;
        CheckDuplicateWeeks(weeks);
        return;
    }

    if (plat::fileExists(here(), QStringLiteral("00Start.$$$"))) {
        ResumeOrDiscardStartup();
        return;
    }
    RetCode = 0;
    plat::RunModal(NewLeagueOptionsForm());
    if (RetCode != 27)
        NewLeagueOptions();
    UnloadNewLeagueOptions();
}

void NewLeagueOptions()
{
    const frmNewLeagueOptions* form = NewLeagueOptionsFormIfLoaded();
    const int option = form ? form->ChosenOption() : -1;
    switch (option) {
    case 0:
        NewLeagueFlag = 0;
        plat::MsgBox(QStringLiteral("Using the Enter Key after each selection will allow Tenvora to guide") + kCrLf
                     + QStringLiteral("you though each selection and each screen in the proper order"));
        ShowConfigNx();
        return;
    case 1:
        OperationCode = 11;
        RestoreLeagueFiles();
        break;
    case 2:
        ConvertOlderLeague();
        break;
    case 3:
        OperationCode = 12;
        RestoreLeagueFiles();
        LeagueConst.PrintIniState = 1;
        break;
    default:
        break;
    }
    UnloadNewLeagueOptions();
}

void ConvertOlderLeague()
{
    const QString program = ConverterProgram();
    if (program.isEmpty()) {
        plat::MsgBox(QStringLiteral("The converter ConvertJd2Qm was not found.\r\nIt is looked for in ")
                         + ConverterFolders().join(QStringLiteral(", ")) + u'.',
                     plat::MB_ICONEXCLAMATION);
        return;
    }

    // The converter fills the league folder, the current folder; the program waits until it is done.
    const QString folder = QDir::currentPath();
    frmTenvoraNx* f = MainFormIfLoaded();
    if (f)
        f->Text1->setText(QStringLiteral("Converting the files of ") + QDir::toNativeSeparators(folder)
                          + QStringLiteral(" ..."));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    DisableMainMenus();
    const plat::RunResult run = plat::runProgram(program, {}, folder);
    EnableMainMenus();
    menus::defaultPointer();
    ShowStatusLine();

    if (!run.started) {
        plat::MsgBox(QStringLiteral("ConvertJd2Qm could not be started.\r\n") + run.error, plat::MB_ICONEXCLAMATION);
        return;
    }
    // Nothing converted: the converter has told the user why, and the folder is as it was.
    if (!run.crashed && run.exitCode == tnx::kConverterNothingConverted)
        return;
    if (run.crashed || run.exitCode != tnx::kConverterDone) {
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
