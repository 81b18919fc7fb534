// The File menu of the main window.
#include "core/ui/frmTenvoraNx.h"

#include "core/ui/MenuSupport.h"

#include "core/Constants.h"
#include "core/LeagueBackup.h"
#include "core/ui/OpenLeague.h"
#include "core/Places.h"
#include "core/Startup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"
#include "core/ui/frmAboutTenvora.h"
#include "core/ui/frmDeleteFiles.h"
#include "core/ui/frmLoadData.h"
#include "core/ui/frmSaveTqlFiles.h"
#include "core/ui/BackupLeague.h"
#include "core/ui/frmRemoveLeague.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/Shell.h"
#include "setup/ui/frmCreateLeague.h"
#include "setup/ui/frmNewLeague.h"
#include "setup/ui/frmNewLeagueOptions.h"
#include "setup/ui/frmStartSeason.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>

using namespace menus;

namespace {

// RetCode 27 is how the dialogs here report a cancel. The save question comes first because
// loading another week replaces the one in memory, so a cancel there must leave everything
// untouched.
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
    // Unlike the RunModal calls of the other handlers, show() returns at once, so the closing
    // steps of mnuFiles_Click run while this form is still open. raise() and activateWindow()
    // bring it forward when it was already showing.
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
    // Returning true keeps newLeague from treating the closed dialog as a failure: it would
    // otherwise go back to DataPath and say that a folder must be created, although one exists by
    // now.
    if (RetCode == 27) {
        UnloadNewLeagueOptions();
        return true;
    }
    // The options form must still be loaded here, because NewLeagueOptions reads the chosen option
    // from it. It unloads the form itself, except for option 0, which leaves it loaded.
    NewLeagueOptions();
    if (RetCode == 27)
        return false;
    // Option 0 sets NewLeagueFlag to 0 and goes through the configuration instead, so it skips
    // this prompt.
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
    // OpenLeague fetches the same chooser, lists the folders again and unloads it on each of its
    // paths, so it is not unloaded here. Only an empty list goes on to creating a league.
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
    // The flag is -1 for a new empty folder. With another value a practice league is already
    // loaded and there are no options to offer.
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
    // This looks in the current folder, so it has to follow the create dialog. -1 is the same
    // rebuild mark that ConvertOlderLeague sets.
    if (RetCode == 26 && !plat::fileExists(QDir::currentPath(), QStringLiteral("Lanes.Tqk")))
        RebuildSched = -1;
    if (NewLeagueFlag != -1)
        return;
    // The previous league's name and week file must not stay attached to the new folder, which has
    // no week yet. Both are emptied before the status line is refreshed.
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
    // Replaces the 9 that mnuFiles_Click derived from index 8.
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
    // MB_DEFBUTTON2 makes No the default, so pressing Enter by habit lands here and erases
    // nothing.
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
        // Folder, LeagueFolder and WeekFile are put back together, since the week file is looked
        // up by name in the current folder.
        QDir::setCurrent(folder);
        LeagueFolder = league;
        WeekFile = week;
    } else {
        // After a removal the old values are not restored. The tables are allocated anew and
        // DataChanged is cleared, so no edits of the removed league remain marked as unsaved.
        RemoveLeague();
        AllocateWeekTables();
        DataChanged = 0;
        DisableDataMenus();
    }
    UnloadRemoveLeague();
}

void shellToTerminal()
{
    // The user's terminal emulator stands in for the old command interpreter.
    QString terminal;
    // The whole value is looked up as one program name or path. "xterm -fa mono" is therefore not
    // split into arguments, is normally not found, and the lookup below takes over, as it does
    // when TERMINAL is unset.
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
    // The temporary screen text goes on any answer but a cancel, while the scratch files below go
    // only when the program really ends.
    if (QFile::exists(TempScreenTxt()))
        QFile::remove(TempScreenTxt());
    if (RetCode == 0) {
        DeleteScratchFiles();
        // The quit is only posted, so control still returns to mnuFiles_Click and its closing
        // steps run before the event loop ends.
        endProgram();
    }
}

} // namespace

void frmTenvoraNx::mnuFiles_Click(int index)
{
    // Index 1 gives 2 and index 6 gives 7. Handlers that need another code overwrite it before
    // they call on.
    OperationCode = static_cast<int16_t>(index + 1);
    MakeupMode = 0;
    // The handlers test RetCode after calls that may leave it alone, so a 27 from an earlier
    // action would look like a cancel.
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
        // The index would give 13. RestoreLeagueFiles is called with 11 here, as for option 1 in
        // NewLeagueOptions, and with 12 for option 3.
        OperationCode = 11;
        RestoreLeagueFiles();
        break;
    case 13:
        // The converted league is loaded afterwards, which would drop unsaved edits.
        AskSaveData();
        if (RetCode != 27)
            ConvertOlderLeague();
        break;
    case 15: shellToTerminal(); break;
    case 16: exitProgram(); break;
    default: break;
    }
    defaultPointer();
    // StartProgram sets this flag to 1 and then calls case 6, where OpenLeague reads it to hold
    // back the "Only one league" notice. It may be cleared only after the switch.
    StartupFlag = 0;
    ShowFileSaved();
}
