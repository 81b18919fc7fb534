/*
 * Lets the user choose the folder for a backup or a restore by drive button, drive list or folder
 * list. Form_Load() sets the wording from OperationCode, fills the drives and opens the current
 * folder. Moves to another folder go through SetDir1Path(), which calls Dir1_Change() when the
 * folder shown has changed and so enables OK. OK hands over its result as the process's current
 * folder and hides the form; Cancel leaves 27 in RetCode and unloads it.
 */
#include "core/ui/frmCDrive.h"

#include "core/ui/FormSlot.h"
#include "core/LeagueBackup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FolderList.h"
#include "platform/Messages.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

FormSlot<frmCDrive> slot;

const QString kCrLf = QStringLiteral("\r\n");
const QString kRestoreCaption = QStringLiteral("Restore Files");

QString backupText()
{
    return QStringLiteral("Click on the Drive or Drive and and click OK or if backing up to another directory, double "
                          "click on the Directory you wish to back up your league from and click OK");
}

QString restoreText()
{
    return QStringLiteral("Click on the Drive or Drive and and click OK or if restoring to another directory, double "
                          "click on the Directory you wish to back up your league from and click OK");
}

} // namespace

frmCDrive& CDriveForm() { return slot.get(); }
frmCDrive* CDriveFormIfLoaded() { return slot.ifLoaded(); }
void UnloadCDrive() { slot.unload(); }

QString RestoreFromDriveAQuestion(const QString& folder)
{
    return QStringLiteral("              Do you wish to") + kCrLf + QStringLiteral("Restore league files from drive A: (")
           + QDir::toNativeSeparators(folder) + QStringLiteral(")?");
}

frmCDrive::frmCDrive()
{
    setObjectName(QStringLiteral("frmCDrive"));
    setWindowTitle(QStringLiteral("Change drive or directory"));

    static const char* const kDrives[] = {"A:", "B:", "C:"};
    // The letters are only labels: the folder behind each button comes from DrivePath().
    for (int i = 0; i < 3; ++i) {
        Picture1[i] = plat::makeButton(this, QStringLiteral("Picture1(%1)").arg(i), QString::fromLatin1(kDrives[i]));
        Picture1[i]->setAccessibleName(QStringLiteral("Drive ") + QString::fromLatin1(kDrives[i]));
    }
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setAccessibleName(QStringLiteral("Drives"));
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setAccessibleName(QStringLiteral("Folders"));
    // Both widgets have to exist before they are handed over here. From then on the form asks
    // lists_ for the volumes and the folder shown.
    lists_ = plat::DriveFolderLists(Drive1, Dir1);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAccessibleName(QStringLiteral("Instructions"));

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Help"));
    Command1->setDefault(true);
    Command1->setEnabled(false);

    auto* drives = new QHBoxLayout;
    for (QPushButton* b : Picture1)
        drives->addWidget(b);
    drives->addStretch();
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addLayout(drives, 0, 0);
    layout->addWidget(Drive1, 1, 0);
    layout->addWidget(Dir1, 2, 0);
    layout->addWidget(Label1, 3, 0);
    layout->addLayout(buttons, 0, 1, 4, 1);

    for (int i = 0; i < 3; ++i)
        connect(Picture1[i], &QPushButton::clicked, this, [this, i] { Picture1_Click(i); });
    // activated is sent when the user picks an entry, not when code changes the index, so putting
    // the combo box back in Drive1_Change() doesn't start the handler again.
    connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
    connect(Dir1, &QListWidget::itemDoubleClicked, this, [this] { Dir1_DblClick(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void frmCDrive::fillDrives()
{
    // The volumes have to be set first, because DrivePath(1) in the loop below searches them.
    lists_.setVolumes(plat::BackupVolumes());
    for (int i = 0; i < 3; ++i) {
        const QString path = DrivePath(i);
        // A button with no folder behind it is disabled, and Picture1_Click() ignores an empty
        // path as well.
        Picture1[i]->setEnabled(!path.isEmpty());
        Picture1[i]->setToolTip(QDir::toNativeSeparators(path));
    }
}

QString frmCDrive::DrivePath(int index) const
{
    switch (index) {
    case 0: return KeptBackupFolder();
    case 1: {
        const QList<plat::Volume>& volumes = lists_.volumes();
        // The first removable volume in list order is taken: with one fixed and two removable
        // volumes, "B:" opens the first of the two. With none the path is empty.
        const auto removable = std::find_if(volumes.begin(), volumes.end(), [](const plat::Volume& v) { return v.removable; });
        return removable == volumes.end() ? QString() : removable->rootPath;
    }
    case 2: return QDir::homePath();
    default: return QString();
    }
}

void frmCDrive::Form_Load()
{
    // Code 11 means a restore; any other value gives the backup wording and skips the question
    // about drive A.
    const bool restore = OperationCode == 11;
    setWindowTitle(restore ? kRestoreCaption : QStringLiteral("Backup Files"));
    Label1->setText(restore ? restoreText() : backupText());
    fillDrives();
    SetDir1Path(QDir::currentPath());
    // SetDir1Path() above may have enabled OK through Dir1_Change(). Switching it off again means
    // the user has to move to another folder before OK can be clicked.
    Command1->setEnabled(false);

    const QString driveA = DrivePath(0);
    if (!restore || driveA.isEmpty())
        return;
    // Yes opens the kept backup folder, Cancel leaves 27 in RetCode, and No leaves RetCode alone
    // so that the user can pick a folder in the form.
    const int answer = plat::MsgBox(RestoreFromDriveAQuestion(driveA), plat::MB_YESNOCANCEL, kRestoreCaption);
    if (answer == plat::IDYES) {
        plat::MsgBox(QStringLiteral("Insert Backup disk in drive A: (") + QDir::toNativeSeparators(driveA)
                     + QStringLiteral(") and click OK"));
        Picture1_Click(0);
        // Picture1_Click() returns nothing, so its success is read from the current folder.
        // cleanPath() evens out the spelling: "/backup/" and "/backup" count as equal. Only a
        // match sets 26.
        if (QDir::cleanPath(QDir::currentPath()) == QDir::cleanPath(driveA))
            RetCode = 26;
    } else if (answer == plat::IDCANCEL) {
        RetCode = 27;
    }
}

void frmCDrive::SetCaption(const QString& caption)
{
    // Only the restore caption changes the instructions; with any other caption the text set
    // before stays. OperationCode is not touched.
    setWindowTitle(caption);
    if (caption == kRestoreCaption)
        Label1->setText(restoreText());
}

bool frmCDrive::SetDir1Path(const QString& path)
{
    // The result and this flag tell different things: false is returned when the folder can't be
    // shown, while a folder that was already shown gives true without a call of Dir1_Change().
    bool changed = false;
    if (!lists_.show(path, changed))
        return false;
    if (changed)
        Dir1_Change();
    return true;
}

void frmCDrive::Picture1_Click(int index)
{
    // The path is looked up at the click, so it can differ from the one in the tooltip, which
    // dates from fillDrives().
    const QString path = DrivePath(index);
    if (path.isEmpty())
        return;
    if (!SetDir1Path(path)) {
        plat::MsgBox(QStringLiteral("Path not found: ") + QDir::toNativeSeparators(path));
        return;
    }
    // The old A: button also made its drive the current one.
    if (index == 0)
        QDir::setCurrent(path);
}

void frmCDrive::Drive1_Change()
{
    // currentIndex() is -1 when nothing is chosen, and the combo box's index is used directly as
    // an index into the volumes, so both ends are checked.
    const int index = Drive1->currentIndex();
    if (index < 0 || index >= lists_.volumes().size())
        return;
    if (!SetDir1Path(lists_.volumes()[index].rootPath)) {
        plat::MsgBox(QStringLiteral("Please close the drive door and try again"));
        // The user's pick has already changed the combo box, so it is set back to the drive lists_
        // still holds.
        lists_.chooseDrive(lists_.drive());
    }
}

void frmCDrive::Dir1_Change()
{
    Command1->setEnabled(true);
}

void frmCDrive::Dir1_DblClick()
{
    const QListWidgetItem* item = Dir1->currentItem();
    if (!item)
        return;
    // The full path is kept in the item's user data, so the text shown in the row is not needed to
    // find the folder.
    const QString path = item->data(Qt::UserRole).toString();
    if (!SetDir1Path(path))
        plat::MsgBox(QStringLiteral("Path not found: ") + QDir::toNativeSeparators(path));
}

void frmCDrive::Command1_Click()
{
    // The highlighted folder is the one chosen, opened or not: the copy goes where the user points.
    if (const QListWidgetItem* item = Dir1->currentItem()) {
        // A single click only highlights a row, and a double click opens it. With "/data" open and
        // "/data/league" highlighted, OK opens "/data/league" first, so that lists_.path() below
        // names it.
        const QString path = item->data(Qt::UserRole).toString();
        if (!path.isEmpty() && path != lists_.path() && !SetDir1Path(path))
            plat::MsgBox(QStringLiteral("Path not found: ") + QDir::toNativeSeparators(path));
    }
    // Taken before the change so that the process can be put back in this folder if the chosen one
    // can't be entered.
    const QString remembered = QDir::currentPath();
    if (!QDir::setCurrent(lists_.path())) {
        plat::MsgBox(QStringLiteral("Path not found: ") + QDir::toNativeSeparators(lists_.path()));
        QDir::setCurrent(remembered);
    }
    // The form is hidden, not unloaded as Cancel does, so it is still loaded for the code that
    // showed it.
    hide();
    // Input > "&Input Weekly Scores" again, but only for a week that is loaded.
    if (frmTenvoraNx* main = MainFormIfLoaded())
        if (QAction* input = main->mnuInput[1])
            if (!WeekFile.isEmpty() && DataMenusEnabled())
                input->setEnabled(true);
}

void frmCDrive::Command2_Click()
{
    // Set before the unload, so the cancel code is already in place when the form goes.
    RetCode = 27;
    UnloadCDrive();
}

void frmCDrive::Command3_Click()
{
    ShowHelpTopic(480);
}

// Escape and the window's close button come through here, so they leave the same code as the
// Cancel button.
void frmCDrive::reject()
{
    Command2_Click();
}
