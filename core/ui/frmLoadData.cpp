/*
 * Shows the week files of the open league and loads the chosen one. Form_Load fills the list, and
 * showing the dialog selects its last entry, which in name order is the newest week. Loading hands
 * the name over in the global WeekFile, unloads the dialog and then reads the week, so the work
 * after the unload rests on globals and locals. Cancelling leaves RetCode 27 for the caller.
 */
#include "core/ui/frmLoadData.h"

#include "core/ui/FormSlot.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"
#include "core/ui/WeekFileActions.h"
#include "platform/Messages.h"

#include "core/Schedule.h"
#include "platform/ui/Controls.h"

#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
FormSlot<frmLoadData> slot;
}

frmLoadData& LoadDataForm() { return slot.get(); }
frmLoadData* LoadDataFormIfLoaded() { return slot.ifLoaded(); }
void UnloadLoadData() { slot.unload(); }

frmLoadData::frmLoadData()
{
    setObjectName(QStringLiteral("frmLoadData"));
    setWindowTitle(QStringLiteral("Load Data"));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("League folder"));
    Text1->setReadOnly(true);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setAccessibleName(QStringLiteral("Week files"));
    // The filter lets Enter and Space in the list load the current week; see eventFilter.
    File1->installEventFilter(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAccessibleName(QStringLiteral("Chosen week file"));

    const auto button = [this](const char* name, const char* caption) {
        return plat::makeButton(this, QString::fromLatin1(name), QString::fromLatin1(caption));
    };
    Command1 = button("Command1", "&Load");
    Command2 = button("Command2", "&Cancel");
    Command3 = button("Command3", "&Help");
    Command4 = button("Command4", "Rename file");
    Command5 = button("Command5", "&Preview");
    Command1->setDefault(true);
    Command4->setEnabled(false);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(Text1, 0, 0);
    layout->addWidget(File1, 1, 0);
    layout->addWidget(Label1, 2, 0);
    layout->addLayout(buttons, 0, 1, 3, 1);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    // Clearing the list reports row -1, which must not count as a choice.
    connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            File1_Click();
    });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(); });
}

void frmLoadData::Form_Load()
{
    // This is a first value: Form_Activate replaces it with LeagueFolder when the dialog is shown.
    Text1->setText(QDir::currentPath());
    File1_Refresh();
}

void frmLoadData::File1_Refresh()
{
    File1->clear();
    File1->addItems(WeekFileList());
}

QString frmLoadData::ChosenFile() const
{
    const QListWidgetItem* item = File1->currentItem();
    return item ? item->text() : QString();
}

void frmLoadData::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmLoadData::Form_Activate()
{
    Text1->setText(LeagueFolder);
    CheckFiles();
}

void frmLoadData::CheckFiles()
{
    if (File1->count() > 0) {
        // Rows count from 0, so with three weeks listed row 2 is selected. The row change runs
        // File1_Click, which fills Label1 and enables the rename button.
        File1->setCurrentRow(File1->count() - 1);
        return;
    }
    if (isVisible()) {
        // Being shown: the modal loop has not started yet, so the dialog closes once it runs.
        plat::MsgBox(QStringLiteral("No Files were found"));
        // The queued call is tied to this dialog, so Qt drops it if the dialog is destroyed before
        // the call is due.
        QMetaObject::invokeMethod(this, [] { UnloadLoadData(); }, Qt::QueuedConnection);
        return;
    }
    // Not on screen, the dialog can go at once. Nothing after the unload uses a member.
    UnloadLoadData();
    plat::MsgBox(QStringLiteral("No Files were found"));
}

void frmLoadData::File1_Click()
{
    // For "05Oct12.Tql" the label reads "05OCT12.TQL"; the list entry, from which the name is
    // loaded, keeps its case.
    Label1->setText(ChosenFile().toUpper());
    Command4->setEnabled(true);
}

void frmLoadData::Command1_Click()
{
    const QString chosen = ChosenFile();
    if (chosen.isEmpty())
        return;
    // This is worked out before the unload, while the list can still be asked. Of five weeks row 4
    // is the newest; row 3 gives false and later disables the re-input item.
    const bool newest = File1->currentRow() == File1->count() - 1;
    WeekFile = chosen;
    UnloadLoadData();
    // LoadWeekWithConfig takes no argument, so WeekFile has to be set before it. If it fails, the
    // menu item and next week's schedule are left alone, while WeekFile keeps the chosen name.
    if (!LoadWeekWithConfig())
        return;
    if (!newest)
        DisableReInputItem();
    LoadNextWeekSchedule();
}

void frmLoadData::Command2_Click()
{
    UnloadLoadData();
    RetCode = 27;
}

void frmLoadData::Command3_Click()
{
    ShowHelpTopic(4810);
}

void frmLoadData::Command4_Click()
{
    const QString chosen = ChosenFile();
    if (chosen.isEmpty())
        return;
    // The order matters when the dialog was hidden: show() then runs showEvent, whose CheckFiles
    // selects the last row of the refreshed list and so enables the rename button again. Disabling
    // the button after show() would undo that.
    RenameChosenWeek(*this, chosen);
    File1_Refresh();
    Command4->setEnabled(false);
    show();
}

void frmLoadData::Command5_Click()
{
    const QString chosen = ChosenFile();
    if (chosen.isEmpty())
        return;
    PreviewChosenWeek(*this, chosen);
}

void frmLoadData::reject()
{
    // With Cancel disabled (a week must be loaded) Esc does not cancel either.
    if (Command2->isEnabled())
        Command2_Click();
}

bool frmLoadData::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the key from the list and from the dialog's default button, so one
    // press starts one load. Other keys go on to the list as usual.
    if (watched == File1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            Command1_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
