/*
 * Offers the teams in team order and returns the chosen team's number through TeamIdx. A single
 * form is kept in a slot; ShowGetTeam refills its list with Form_Activate and then runs it
 * modally, so changes to the teams between openings are picked up. The button, mouse and keyboard
 * routes end in Command1_Click or Command2_Click, which close the form.
 */
#include "roster/ui/frmGetTeam.h"

#include "core/State.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "scoring/ui/PointBoxes.h"
#include "roster/RosterArrange.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kHelpGetTeam = 8260;

FormSlot<frmGetTeam> slot;

} // namespace

frmGetTeam::frmGetTeam()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmGetTeam"));
    setWindowTitle(QStringLiteral("Select Team"));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Teams"));
    List1->setToolTip(QStringLiteral("Click on the team you wish to select and click OK"));
    // A fixed-pitch font keeps characters at the same position in each line under one another,
    // whatever the letters before them.
    List1->setFont(QFont(QStringLiteral("Courier New"), 10));
    List1->setMinimumSize(360, 300);
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setToolTip(QStringLiteral("Accepts the seclection"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command2->setToolTip(QStringLiteral("Cancels the selection"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    // Enter presses the button that has the focus, and no other.
    for (QPushButton* b : {Command1, Command2, Command3})
        b->setAutoDefault(true);

    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Key presses reach the list while it has the focus, so the filter has to sit on the list for
    // eventFilter to see them first.
    List1->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List1);
    layout->addLayout(buttons);
}

void frmGetTeam::Form_Load()
{
    CentreOnScreen(this);
    setFixedSize(size());
}

// Starts on the first team at each opening; the current TeamIdx is not looked at. With NumTeams at
// 0 the list stays empty and OK then counts as a cancel.
void frmGetTeam::Form_Activate()
{
    List1->clear();
    for (int team = 1; team <= NumTeams; ++team) {
        auto* item = new QListWidgetItem(TeamOrderLine(team));
        // Teams count from 1 and rows from 0, so row 0 carries team 1. Storing the number spares
        // Command1_Click that conversion.
        item->setData(Qt::UserRole, team);
        List1->addItem(item);
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    List1->setFocus();
}

void frmGetTeam::Command1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (List1->count() == 0 || !item) {
        RetCode = 27;
    } else {
        // TeamIdx changes here and nowhere else in the form, so a cancel keeps the team that was
        // current. RetCode is left as it was before the form opened.
        TeamIdx = static_cast<int16_t>(item->data(Qt::UserRole).toInt());
    }
    done(QDialog::Accepted);
}

void frmGetTeam::Command2_Click()
{
    RetCode = 27;
    done(QDialog::Rejected);
}

void frmGetTeam::Command3_Click() { ShowHelpTopic(kHelpGetTeam); }

void frmGetTeam::reject() { Command2_Click(); }

bool frmGetTeam::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            Command1_Click();
            // Returning true uses up the key. Passed on, Enter could go up to the dialog and press
            // its default button after the form had already been closed here.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

frmGetTeam& GetTeamForm() { return slot.get(); }

void UnloadGetTeam() { slot.unload(); }

void ShowGetTeam()
{
    // The form outlives this call, and its rows stay in it until the next Form_Activate clears
    // them.
    frmGetTeam& form = slot.get();
    form.Form_Activate();
    plat::RunModal(form);
}
