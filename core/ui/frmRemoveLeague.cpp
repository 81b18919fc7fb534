/*
 * Asks which league to remove and hands the answer back without deleting anything itself.
 * ShowRemoveLeague runs the dialog modally, and showing it fills the list from the current folder.
 * OK leaves the chosen name in the global LeagueToRemove; Cancel leaves RetCode 27 instead.
 */
#include "core/ui/frmRemoveLeague.h"

#include "core/ui/FormSlot.h"
#include "core/LeagueBackup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "platform/ui/Controls.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"

#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
FormSlot<frmRemoveLeague> slot;
}

frmRemoveLeague& RemoveLeagueForm() { return slot.get(); }
frmRemoveLeague* RemoveLeagueFormIfLoaded() { return slot.ifLoaded(); }
void UnloadRemoveLeague() { slot.unload(); }

void ShowRemoveLeague()
{
    // Nothing is returned: the outcome lies in LeagueToRemove and RetCode once the modal run ends.
    plat::RunModal(RemoveLeagueForm());
}

frmRemoveLeague::frmRemoveLeague()
{
    setObjectName(QStringLiteral("frmRemoveLeague"));
    setWindowTitle(QStringLiteral("Remove League"));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Leagues"));
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Help"));
    Command1->setDefault(true);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(List1);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(); });
}

void frmRemoveLeague::Form_Load() {}

void frmRemoveLeague::showEvent(QShowEvent* event)
{
    // The list is filled here and not in Form_Load, so showing the dialog again reads the folders
    // afresh.
    QDialog::showEvent(event);
    Form_Activate();
}

void frmRemoveLeague::Form_Activate()
{
    List1->clear();
    // The names come from the current folder, so that must be the folder holding the leagues when
    // the dialog is shown.
    List1->addItems(LeagueFolderNames(QDir::currentPath()));
    if (List1->count() > 0) {
        // Selecting the first row gives OK and a double click a league to act on from the start.
        List1->setCurrentRow(0);
        return;
    }
    plat::MsgBox(QStringLiteral("There are no leagues to delete"));
    // Being shown: the modal loop has not started yet, so the Cancel runs once it does.
    QMetaObject::invokeMethod(this, [this] { Command2_Click(); }, Qt::QueuedConnection);
}

void frmRemoveLeague::Command1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    // An empty list has no current item; the click then leaves LeagueToRemove and the dialog as
    // they are.
    if (!item)
        return;
    // The name is stored before the unload, because the item belongs to the list and goes with it.
    // RetCode is not touched on this path.
    LeagueToRemove = item->text();
    UnloadRemoveLeague();
}

void frmRemoveLeague::Command2_Click()
{
    // LeagueToRemove keeps its earlier value on a cancel, so RetCode 27 has to be what tells the
    // caller that nothing was chosen.
    RetCode = 27;
    UnloadRemoveLeague();
}

void frmRemoveLeague::Command3_Click()
{
    ShowHelpTopic(11000);
}

void frmRemoveLeague::reject()
{
    // With no league to choose, closing the dialog can only cancel it.
    if (List1->currentItem())
        Command1_Click();
    else
        Command2_Click();
}
