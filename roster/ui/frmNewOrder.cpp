/*
 * Rebuilds a team's lineup by moving rows from an old-order list to a new-order list, and applies
 * the result only on OK. Form_Load sizes the window, Form_Activate fills the old list for TeamIdx,
 * and MoveBowler transfers one row at a time for mouse, keyboard and Move All alike. OK is enabled
 * only once the old list is empty, so the order handed to ApplyNewSlotOrder names each slot
 * exactly once. TeamIdx must be set before ShowNewOrder and stay the same until the form closes.
 */
#include "roster/ui/frmNewOrder.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "roster/RosterArrange.h"
#include "roster/ui/ListMoves.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr int kHelpNewOrder = 6110;

} // namespace

frmNewOrder::frmNewOrder(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmNewOrder"));
    setWindowTitle(QStringLiteral("Arrange Bowler's Lineup"));

    Label1 = plat::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Old Order"));
    Label2 = plat::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("New Order"));
    Label3 = plat::makeLabel(this, QStringLiteral("Label3"),
                             QStringLiteral("Click on the bowlers in the order you want them in"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(Label1->text());
    List1->setToolTip(QStringLiteral(
        "Arrange the bowlers with this option by picking them in the order you with them to be in the lineup"));
    List1->setMinimumSize(220, 260);
    Label1->setBuddy(List1);
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setAccessibleName(Label2->text());
    List2->setMinimumSize(220, 260);
    List2->setFocusPolicy(Qt::NoFocus); // display only
    List2->setSelectionMode(QAbstractItemView::NoSelection);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setToolTip(QStringLiteral("Accepts new order"));
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QStringLiteral("&Move All"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Redo"));
    Command4->setToolTip(QStringLiteral("Re do the order"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command2->setToolTip(QStringLiteral("Cancel the changes"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    // Enter presses the button that has the focus, and no other.
    for (QPushButton* b : {Command1, Command5, Command4, Command2, Command3})
        b->setAutoDefault(true);

    // Reacts to the press rather than the full click, so the row moves as soon as the mouse button
    // goes down.
    connect(List1, &QListWidget::itemPressed, this, [this] { MoveBowler(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    List1->installEventFilter(this);
    // A list view gets its mouse events on the viewport and its key events on the list itself, so
    // eventFilter has to be installed on both.
    List1->viewport()->installEventFilter(this);

    auto* lists = new QGridLayout;
    lists->addWidget(Label1, 0, 0);
    lists->addWidget(Label2, 0, 1);
    lists->addWidget(List1, 1, 0);
    lists->addWidget(List2, 1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command5, Command4, Command2, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label3);
    layout->addLayout(lists);
    layout->addLayout(buttons);
}

void frmNewOrder::Form_Load()
{
    // The size is settled before it is fixed and used for centring. On a 1920 x 1040 work area at
    // the origin, the centre is (959, 519); a 500 x 400 window has its own centre at (249, 199),
    // so it moves to (710, 320).
    adjustSize();
    setFixedSize(size());
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Serves both the opening and Redo. That works because the team's slots are untouched until OK, so
// reading them again gives the original order.
void frmNewOrder::Form_Activate()
{
    List1->clear();
    List2->clear();
    for (int slot = 1; slot <= BowlersPerTeam; ++slot) {
        auto* item = new QListWidgetItem(NewOrderName(TeamIdx, slot));
        // The row keeps its old slot number for good, also after it has moved to the other list.
        item->setData(Qt::UserRole, slot);
        List1->addItem(item);
    }
    Command1->setEnabled(false);
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    List1->setFocus();
}

void frmNewOrder::MoveBowler()
{
    if (List1->count() > 0) {
        // With no current row the first one is taken, so a call on a filled list moves exactly one
        // row.
        QListWidgetItem* chosen = List1->currentItem() ? List1->currentItem() : List1->item(0);
        // takeItem releases the row from the old list without deleting it and addItem gives it to
        // the new one. It is the same object, so its slot number goes along.
        List2->addItem(List1->takeItem(List1->row(chosen)));
    }
    if (List1->count() > 0) {
        Command1->setEnabled(false);
        List1->setCurrentRow(0);
    } else {
        Command1->setEnabled(true);
        // With the last row placed, the focus goes to OK and a further Enter accepts the lineup.
        Command1->setFocus();
    }
}

void frmNewOrder::Command1_Click()
{
    // Position in this vector is the new place, and the value is the old slot. Picking the bowlers
    // of slots 3, 1 and 2 in a team of three gives {3, 1, 2}: the one from slot 3 comes first.
    std::vector<int> chosenSlots;
    for (int i = 0; i < List2->count(); ++i)
        chosenSlots.push_back(List2->item(i)->data(Qt::UserRole).toInt());
    ApplyNewSlotOrder(TeamIdx, chosenSlots);
    done(QDialog::Accepted);
}

void frmNewOrder::Command2_Click()
{
    RetCode = 27;
    done(QDialog::Rejected);
}

void frmNewOrder::Command3_Click() { ShowHelpTopic(kHelpNewOrder); }

void frmNewOrder::Command4_Click() { Form_Activate(); }

void frmNewOrder::Command5_Click()
{
    // Rows already picked stay in front and the rest follow in their old order: with five slots
    // and 4 and 2 picked, the result is 4, 2, 1, 3, 5. Each pass removes one row, so the loop
    // ends. Going back to row 0 matters when the user had selected a row further down.
    while (List1->count() > 0) {
        List1->setCurrentRow(0);
        MoveBowler();
    }
}

// Esc and the close button come through here, so they set RetCode just as the Cancel button does.
void frmNewOrder::reject() { Command2_Click(); }

bool frmNewOrder::eventFilter(QObject* watched, QEvent* event)
{
    // A double click moves the bowler clicked once: its second press and the double click itself
    // would move the one that slid under the mouse.
    if (watched == List1->viewport() && doubleClick_.filterListMouse(*List1, event, [this] { MoveBowler(); }))
        return true;
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            MoveBowler();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowNewOrder()
{
    // A new form is built for each call and destroyed on return, so a half-made order is never
    // carried over to the next opening.
    frmNewOrder form(MainFormIfLoaded());
    form.Form_Load();
    form.Form_Activate();
    plat::RunModal(form);
}
