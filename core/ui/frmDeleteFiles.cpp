/*
 * Lets the user pick a week file and send it to the trash, preview it or rename it. Form_Load
 * fills the list from WeekFileList, and the buttons then act on the text of the current row as
 * ChosenFile reads it. A deletion goes through RecycleBin, which also settles what happens to the
 * week in memory by way of the shared WeekFile and RetCode. Cancelling reports itself to the
 * caller as RetCode 27.
 */
#include "core/ui/frmDeleteFiles.h"

#include "core/ui/FormSlot.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"
#include "core/ui/WeekFileActions.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
FormSlot<frmDeleteFiles> slot;
}

frmDeleteFiles& DeleteFilesForm() { return slot.get(); }
frmDeleteFiles* DeleteFilesFormIfLoaded() { return slot.ifLoaded(); }
void UnloadDeleteFiles() { slot.unload(); }

frmDeleteFiles::frmDeleteFiles()
{
    setObjectName(QStringLiteral("frmDeleteFiles"));
    setWindowTitle(QStringLiteral("Delete Files"));

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setAccessibleName(QStringLiteral("Week files"));

    const auto button = [this](const char* name, const char* caption) {
        return plat::makeButton(this, QString::fromLatin1(name), QString::fromLatin1(caption));
    };
    Command1 = button("Command1", "&Delete");
    Command2 = button("Command2", "&Cancel");
    Command3 = button("Command3", "&Help");
    Command4 = button("Command4", "&Preview");
    Command5 = button("Command5", "Rename ");
    Command1->setDefault(true);
    // Preview needs a current row, so it stays disabled until File1_Click runs.
    Command4->setEnabled(false);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(File1);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    // The row is -1 when the list loses its current entry, for example when File1_Refresh clears
    // it. Without the test, emptying the list would enable Preview with nothing chosen.
    connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            File1_Click();
    });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(); });
}

void frmDeleteFiles::Form_Load()
{
    File1_Refresh();
}

void frmDeleteFiles::File1_Refresh()
{
    File1->clear();
    File1->addItems(WeekFileList());
}

QString frmDeleteFiles::ChosenFile() const
{
    const QListWidgetItem* item = File1->currentItem();
    return item ? item->text() : QString();
}

void frmDeleteFiles::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmDeleteFiles::Form_Activate() {}

void frmDeleteFiles::File1_Click()
{
    Command4->setEnabled(true);
}

void frmDeleteFiles::Command1_Click()
{
    // With no current row the click does nothing. When RecycleBin returns false, after a declined
    // question or a failed move, the dialog stays open with its list unchanged.
    if (ChosenFile().isEmpty())
        return;
    if (RecycleBin())
        UnloadDeleteFiles();
}

bool frmDeleteFiles::RecycleBin()
{
    // The name is copied out of the list first, because the messages and the comparison with
    // WeekFile still need it after the file has gone.
    const QString chosen = ChosenFile();
    const QString path = plat::findFile(QDir::currentPath(), chosen);
    // The desktop's trash asks nothing itself, so the confirmation the old shell gave is ours.
    if (plat::MsgBox(QStringLiteral("Are you sure you want to move ") + chosen + QStringLiteral(" to the trash?"),
                     plat::MB_YESNO + plat::MB_ICONQUESTION, QStringLiteral("Delete File"))
        != plat::IDYES)
        return false;
    QString error;
    // A reported success is not enough: the file must also have left its old path. Otherwise the
    // week in memory and the list stay as they are.
    if (!plat::moveToTrash(path, &error) || QFileInfo::exists(path)) {
        plat::MsgBox(QStringLiteral("Can't delete ") + chosen);
        return false;
    }
    // The week in memory stays unless its own file went: then the newest week that is left is
    // loaded (after deleting the newest week, the week before it).
    if (WeekFile.isEmpty() || WeekFile.compare(chosen, Qt::CaseInsensitive) == 0) {
        // The folder is read again after the move, so the trashed week no longer counts. An empty
        // WeekFile also leads here, and so does a name that differs only in case: "05oct12.tql"
        // matches a WeekFile of "05Oct12.Tql".
        if (WeekFileList().isEmpty()) {
            // Nothing left to load: no name may lead a later save to write the file back.
            WeekFile.clear();
            RetCode = 0;
            DisableDataMenus();
        } else {
            LoadNewestRemainingWeek();
        }
    } else {
        // The deletion went through: a 27 left by a rename cancelled earlier in this dialog must
        // not read as the dialog cancelled.
        RetCode = 0;
    }
    File1_Refresh();
    return true;
}

void frmDeleteFiles::Command2_Click()
{
    // After the unload only the global RetCode is written, no member of the dialog.
    UnloadDeleteFiles();
    RetCode = 27;
}

void frmDeleteFiles::Command3_Click()
{
    ShowHelpTopic(500);
}

void frmDeleteFiles::Command4_Click()
{
    const QString chosen = ChosenFile();
    if (chosen.isEmpty())
        return;
    PreviewChosenWeek(*this, chosen);
}

void frmDeleteFiles::Command5_Click()
{
    const QString chosen = ChosenFile();
    if (chosen.isEmpty())
        return;
    // The rename may have changed the name on disk, so the list is read again afterwards. Preview
    // is disabled last, since the refilled list no longer holds the row chosen before.
    RenameChosenWeek(*this, chosen);
    show();
    File1_Refresh();
    Command4->setEnabled(false);
}

void frmDeleteFiles::reject()
{
    // Esc and the window's close box arrive here in a QDialog, so they also leave RetCode 27.
    Command2_Click();
}
