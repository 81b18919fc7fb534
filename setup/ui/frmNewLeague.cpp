/*
 * Lets the user choose a league folder and makes it the current folder. The hidden Dir1 holds the
 * full paths found under dir1Path_, and List1 shows the league names made from them. OK leaves the
 * name in LeagueFolder; Cancel returns to the data path and sets RetCode to 27. Rename hides the
 * dialog, runs the rename form and shows this one again with fresh lists.
 */
#include "setup/ui/frmNewLeague.h"

#include "core/LeagueBackup.h"
#include "core/OpenLeague.h"
#include "core/Startup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "setup/ui/frmNameLeague.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
FormSlot<frmNewLeague> slot;
}

frmNewLeague& NewLeagueForm() { return slot.get(); }
frmNewLeague* NewLeagueFormIfLoaded() { return slot.ifLoaded(); }
void UnloadNewLeague() { slot.unload(); }

frmNewLeague::frmNewLeague()
{
    setObjectName(QStringLiteral("frmNewLeague"));
    setWindowTitle(QStringLiteral("Choose League"));
    // No close box: the dialog ends by OK or Cancel.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);

    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setAccessibleName(QStringLiteral("League folders"));
    // Never seen: it serves only as the store of full paths that StuffListBox reads.
    Dir1->hide();

    auto* label = new QLabel(QStringLiteral("&Leagues"), this);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Leagues"));
    label->setBuddy(List1);
    List1->installEventFilter(this);
    // Mouse presses reach the viewport while keys reach the list itself, so the filter is needed
    // on both.
    List1->viewport()->installEventFilter(this);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Rename"));
    Command3->setToolTip(QStringLiteral("Renames a league folder"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Help"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addWidget(Command2);
    buttons->addWidget(Command4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(List1);
    layout->addWidget(Dir1);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(); });
}

void frmNewLeague::Form_Load()
{
    SetDir1Path(DataPath);
}

void frmNewLeague::refreshDir1()
{
    Dir1->clear();
    // Without a path the list is simply left empty.
    if (dir1Path_.isEmpty())
        return;
    for (const QString& name : LeagueFolderNames(dir1Path_))
        Dir1->addItem(QDir(dir1Path_).filePath(name));
}

void frmNewLeague::SetDir1Path(const QString& path)
{
    // Order matters: refreshDir1 reads the path, and StuffListBox reads the rows refreshDir1 made.
    dir1Path_ = path;
    refreshDir1();
    StuffListBox();
}

void frmNewLeague::StuffListBox()
{
    List1->clear();
    for (int i = 0; i < Dir1->count(); ++i) {
        // LeagueFolder carries the value both ways: the full path goes in and LeagueNameFromPath
        // leaves the name, so "/data/Monday" is listed as "Monday".
        LeagueFolder = Dir1->item(i)->text();
        LeagueNameFromPath();
        List1->addItem(LeagueFolder);
    }
    // The loop used LeagueFolder as scratch space; cleared, it does not pass for a choice. Setting
    // RetCode to 0 also drops a 27 left by a cancelled rename.
    LeagueFolder.clear();
    RetCode = 0;
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

bool frmNewLeague::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        // Folders may have changed while another window was in use. Only the hidden list is read
        // again; List1 stays, so the user's selection is not lost.
        refreshDir1();
        if (event->type() == QEvent::WindowActivate)
            RestoreDefaultPointer();
    }
    return QDialog::event(event);
}

bool frmNewLeague::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == List1->viewport())
        Command1->setEnabled(true);
    if (event->type() == QEvent::KeyPress && watched == List1) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in the list counts as OK and is swallowed, so that the dialog does not act on
            // the same key.
            Command1_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmNewLeague::Command1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    // With no leagues listed there is no current item, and OK does nothing.
    if (!item)
        return;
    // The folder of the name the user picked, whatever the folder list holds by now.
    const QString name = item->text();
    const QString folder = QDir(dir1Path_).filePath(name);
    // A folder that has been deleted or cannot be entered gives a beep and leaves the dialog open,
    // with WeekFile and LeagueFolder unchanged.
    if (name.isEmpty() || !QDir::setCurrent(folder)) {
        BeepUser();
        return;
    }
    // The loaded week's name belonged to the folder just left, so it goes once the change has
    // succeeded.
    WeekFile.clear();
    LeagueFolder = name;
    UnloadNewLeague();
}

void frmNewLeague::Command2_Click()
{
    ReturnToDataPath();
    dir1Path_ = StartDir;
    refreshDir1();
    UnloadNewLeague();
    ShowStatusLine();
    // Set last, so that no earlier step can overwrite the sign of a cancelled choice.
    RetCode = 27;
}

void frmNewLeague::Command3_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    // The rename form takes the old name from TempStr and looks for it beneath the current folder.
    TempStr = item->text();
    // Plainly hiding a QDialog ends its modal loop and would return to the caller; the choice is
    // still open here.
    HideKeepingLoop(*this);
    plat::RunModal(NameLeagueForm());
    // The form's own OK and Cancel unload it already; this covers any other end of the modal run.
    UnloadNameLeague();
    // Shown again with its lists filled afresh; its OK or Cancel is the outcome.
    SetDir1Path(dir1Path_);
    show();
}

void frmNewLeague::Command4_Click()
{
    ShowHelpTopic(10970);
}

void frmNewLeague::reject()
{
    // Esc goes through Cancel, so the folder is reset and RetCode set on that way out too.
    Command2_Click();
}
