#include "core/ui/BackupLeague.h"

#include "core/Schedule.h"
#include "core/Startup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"
#include "core/ui/frmLoadData.h"
#include "core/ui/frmTenvoraNx.h"
#include "core/ui/frmBackup.h"
#include "core/ui/frmCDrive.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"
#include "setup/ui/frmNewLeagueOptions.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kBackupCaption = QStringLiteral("Backup Data Files");
const QString kRestoreCaption = QStringLiteral("Restore Files");

// The hourglass while files are copied.
class BusyPointer {
public:
    BusyPointer()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyPointer()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// The program works inside the league folder: the drive dialog may have left another folder
// current, where a later save would otherwise go.
void backToLeague()
{
    if (!LeagueFolder.isEmpty())
        GoToLeagueFolder();
}

void unloadBoth()
{
    UnloadCDrive();
    UnloadBackup();
}

QString backupInstructions()
{
    const QString driveA = KeptBackupFolder();
    QString text;
    if (!driveA.isEmpty())
        text = QStringLiteral("To backup to the A: Drive (") + QDir::toNativeSeparators(driveA)
               + QStringLiteral("), Insert a blank formatted disk or your backup disk in drive A:") + kCrLf
               + QStringLiteral("Click on the A drive icon and click on the OK button") + kCrLf + kCrLf;
    return text + QStringLiteral("To backup to another drive or folder Click on that drive and click OK") + kCrLf
           + QStringLiteral("or open the drop down drive and folder menu and select the drive or folder");
}

// The newest week of the league folder with its configuration, as opening a league loads it.
void loadNewestWeek()
{
    const QStringList weeks = WeekFileList();
    WeekFile.clear();
    FindPrevWeekFile(weeks, static_cast<int>(weeks.size()) - 1);
    WeekFile = PrevWeekFile;
    if (LoadWeekWithConfig())
        LoadNextWeekSchedule();
}

} // namespace

CopyOutcome CopyLeagueFiles()
{
    GoToLeagueFolder();
    const frmCDrive* drive = CDriveFormIfLoaded();
    const frmBackup* files = BackupFormIfLoaded();
    if (!drive || !files)
        return CopyOutcome::Refused;
    const CopyDirection direction =
        drive->windowTitle() == kRestoreCaption ? CopyDirection::Restore : CopyDirection::Backup;
    const QString league = QDir::currentPath();
    const CopyOutcome outcome = CopyLeagueFileList(direction, league, drive->Dir1Path(), DataPath, files->Entries(),
                                                   files->Selection());
    QDir::setCurrent(league);
    return outcome;
}

void frmTenvoraNx::BackupLeague()
{
    if (OperationCode != 12 && WeekNo % 4 == 0) {
        AskYesNo(QStringLiteral("Backup League Data"), QStringLiteral("Do you want to back your league files now?"));
        if (MsgAnswer != plat::IDYES)
            return;
    }
    RetCode = 0;
    // The file list shows the files of the folder current when it is loaded: the league's.
    backToLeague();
    BackupForm().setWindowTitle(kBackupCaption);
    CDriveForm().SetCaption(kBackupCaption);

    plat::MsgBox(backupInstructions());

    bool copied = false;
    plat::RunModal(CDriveForm());
    if (RetCode != 27) {
        plat::RunModal(BackupForm());
        if (RetCode != 27) {
            const BusyPointer busy;
            copied = CopyLeagueFiles() == CopyOutcome::Copied;
        }
    }
    unloadBoth();
    backToLeague();
    if (copied)
        plat::MsgBox(QStringLiteral("Backup Complete"));
    else
        RetCode = 27;
}

void RestoreLeagueFiles()
{
    if (OperationCode == 12) {
        const QString older = QDir::current().absoluteFilePath(QStringLiteral("../../Rizizeror"));
        if (QFileInfo(older).isDir())
            QDir::setCurrent(older);
        plat::MsgBox(QStringLiteral("We will take you to the rizizeror folder if Possible.") + kCrLf
                     + QStringLiteral("Click or double click on your league to restore") + kCrLf
                     + QStringLiteral("When the files are copied over, click on load.") + kCrLf);
    }
    if (frmTenvoraNx* main = MainFormIfLoaded())
        if (QAction* restore = main->mnuFiles[12])
            restore->setEnabled(true);

    RetCode = 0;
    frmCDrive& drive = CDriveForm();
    if (RetCode == 27) {
        unloadBoth();
        backToLeague();
        return;
    }
    drive.SetCaption(kRestoreCaption);
    if (RetCode != 26) {
        plat::RunModal(drive);
        if (RetCode == 27) {
            unloadBoth();
            backToLeague();
            return;
        }
    }

    // Loaded now, the file list shows the files of the chosen folder.
    frmBackup& files = BackupForm();
    files.setWindowTitle(kRestoreCaption);
    plat::RunModal(files);
    if (RetCode == 27) {
        unloadBoth();
        backToLeague();
        return;
    }

    CopyOutcome outcome;
    {
        const BusyPointer busy;
        outcome = CopyLeagueFiles();
    }
    if (outcome == CopyOutcome::Refused) {
        unloadBoth();
        backToLeague();
        return;
    }

    const QString league = QDir::currentPath();
    if (WeekFileList().isEmpty()) {
        plat::RunModal(NewLeagueOptionsForm());
        if (frmNewLeagueOptions* options = NewLeagueOptionsFormIfLoaded())
            options->hide();
    } else if (plat::fileExists(league, QStringLiteral("Schedule.Tqk"))) {
        // A league of an older edition: its schedule file is not ours.
        QFile::remove(plat::findFile(league, QStringLiteral("Schedule.Tqk")));
        frmLoadData& load = LoadDataForm();
        load.Command2->setEnabled(false);
        plat::RunModal(load);
        UnloadLoadData();
        plat::MsgBox(QStringLiteral("With the new options in TenvoraNx, we suggest you go to Configure Tenvora.") + kCrLf
                     + QStringLiteral("Configure Standing sheets. From there, click on the Teams Tab.") + kCrLf
                     + QStringLiteral("You be able to configure your standings and alternate standing sheets.") + kCrLf);
    } else {
        if (OperationCode != 11)
            RebuildSched = -1;
        loadNewestWeek();
    }
    unloadBoth();
    backToLeague();
}
