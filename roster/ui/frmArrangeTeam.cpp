#include "roster/ui/frmArrangeTeam.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "roster/RosterArrange.h"
#include "roster/ui/ListMoves.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr int kHelpArrangeTeam = 4800;
constexpr int kRemoveTwoTeams = 495;

FormSlot<frmArrangeTeam> slot;

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

frmArrangeTeam::frmArrangeTeam()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmArrangeTeam"));
    setWindowTitle(QStringLiteral("Select Team"));

    const QFont fixed(QStringLiteral("Courier New"), 10);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Old order of the teams"));
    List1->setToolTip(
        QStringLiteral("Old order of the teams, click in the order you want them to appear on the right box"));
    List1->setFont(fixed);
    List1->setMinimumSize(360, 300);
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setAccessibleName(QStringLiteral("New order of the teams"));
    List2->setFont(fixed);
    List2->setMinimumSize(260, 300);
    List2->setFocusPolicy(Qt::NoFocus); // display only
    List2->setSelectionMode(QAbstractItemView::NoSelection);

    Label2 = plat::makeLabel(this, QStringLiteral("Label2"), QString());
    Label2->setAccessibleName(QStringLiteral("Status"));
    Label2->setAutoFillBackground(true);
    Label2->setStyleSheet(QStringLiteral("background-color: white;"));
    Label1 = plat::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Blind team number (0 if not used)"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(Label1->text());
    Text1->setMaxLength(2);
    Text1->setAlignment(Qt::AlignRight);
    Text1->setFixedWidth(40);
    Text1->setToolTip(QStringLiteral("Enter the blind team number if you wish their scores entered automatically"));
    Label1->setBuddy(Text1);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setToolTip(QStringLiteral("Excepts the new order"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command2->setToolTip(QStringLiteral("Cancels changes and exits"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Redo"));
    Command4->setToolTip(QStringLiteral("Allows you to redo the order of the teams"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    Command3->setToolTip(QStringLiteral("Brings up the help screens"));
    // Enter presses the button that has the focus, and no other.
    for (QPushButton* b : {Command1, Command2, Command4, Command3})
        b->setAutoDefault(true);

    connect(List1, &QListWidget::itemPressed, this, [this] { MoveTeam(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    List1->installEventFilter(this);
    List1->viewport()->installEventFilter(this);
    Text1->installEventFilter(this);

    auto* lists = new QHBoxLayout;
    lists->addWidget(List1);
    lists->addWidget(List2);
    auto* blind = new QHBoxLayout;
    blind->addWidget(Label1);
    blind->addWidget(Text1);
    blind->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command4, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(Label2);
    layout->addLayout(blind);
    layout->addLayout(buttons);
    setTabOrder(List1, Text1);
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command4);
    setTabOrder(Command4, Command3);
}

void frmArrangeTeam::Form_Load()
{
    adjustSize();
    setFixedSize(size());
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmArrangeTeam::Form_Activate()
{
    // The form stays loaded between openings, so each opening starts from the league as it is
    // now: the blind team stored, no order taken yet.
    Text1->setText(QString::number(LeagueConst.BlindTeamNo));
    const bool blind = LeagueConst.BlindTeamNo != 0;
    Text1->setVisible(blind);
    Label1->setVisible(blind);
    Command1->setEnabled(false);
    fillLists();
}

void frmArrangeTeam::fillLists()
{
    RestoreDefaultPointer();
    List1->clear();
    List2->clear();
    for (int team = 1; team <= NumTeams; ++team) {
        auto* item = new QListWidgetItem(TeamOrderLine(team));
        item->setData(Qt::UserRole, static_cast<int>(TeamWeek[static_cast<size_t>(team)][0]));
        List1->addItem(item);
    }
    List1->setFocus();
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    Label2->setText(QStringLiteral("Click on each team one at a time in the new order"));
}

void frmArrangeTeam::MoveTeam()
{
    if (List1->count() == 0) {
        Command1->setEnabled(true);
        BeepUser();
        return;
    }
    QListWidgetItem* chosen = List1->currentItem();
    if (!chosen)
        chosen = List1->item(0);
    auto* moved = new QListWidgetItem(NewTeamOrderLine(List2->count() + 1, chosen->text()));
    moved->setData(Qt::UserRole, chosen->data(Qt::UserRole));
    List2->addItem(moved);
    delete List1->takeItem(List1->row(chosen));
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    Command1->setEnabled(false);
    if (List2->count() == NumTeams) {
        Command1->setEnabled(true);
        Command1->setFocus();
    }
    if (OperationCode == kRemoveTwoTeams && List1->count() == 2)
        Label2->setText(QStringLiteral("Move the last two over and they will be removed"));
}

void frmArrangeTeam::Command1_Click()
{
    int blindTeam = LeagueConst.BlindTeamNo;
    if (!Text1->isHidden()) {
        // An empty box means no blind team; a team number past the league's last is refused.
        blindTeam = Text1->text().trimmed().isEmpty() ? 0 : Text1->text().toInt();
        if (blindTeam > NumTeams) {
            BeepUser();
            plat::MsgBox(QStringLiteral("Must be between and ") + QStringLiteral(" ") + QString::number(NumTeams),
                         plat::MB_OK);
            Text1->setFocus();
            Text1->selectAll();
            return;
        }
    }
    DataChanged = -1;
    ShowFileSaved();
    std::vector<int16_t> order;
    for (int i = 0; i < List2->count(); ++i)
        order.push_back(static_cast<int16_t>(List2->item(i)->data(Qt::UserRole).toInt()));
    ApplyTeamOrder(order);
    done(QDialog::Accepted);
    LeagueConst.BlindTeamNo = static_cast<int16_t>(blindTeam);
}

void frmArrangeTeam::Command2_Click()
{
    RetCode = 27;
    done(QDialog::Rejected);
    plat::MsgBox(QStringLiteral("You must arrange all teams and click OK for any action to be taken"), plat::MB_OK);
}

void frmArrangeTeam::Command3_Click() { ShowHelpTopic(kHelpArrangeTeam); }

void frmArrangeTeam::Command4_Click()
{
    Command1->setEnabled(false);
    fillLists();
}

void frmArrangeTeam::reject() { Command2_Click(); }

bool frmArrangeTeam::eventFilter(QObject* watched, QEvent* event)
{
    // A double click moves the team clicked once: its second press and the double click itself
    // would move the one that slid under the mouse.
    if (watched == List1->viewport() && doubleClick_.filterListMouse(*List1, event, [this] { MoveTeam(); }))
        return true;
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == List1) {
        if (isEnter(key->key()) || key->key() == Qt::Key_Space) {
            MoveTeam();
            return true;
        }
        // Other typed keys would select a team by its first letter: they are swallowed.
        return !key->text().isEmpty() && key->key() != Qt::Key_Escape && key->key() != Qt::Key_Tab &&
               key->key() != Qt::Key_Backtab;
    }
    if (watched == Text1) {
        if (isEnter(key->key())) {
            focusNextChild();
            return true;
        }
        const QString text = key->text();
        const bool digit = text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
        if (digit || key->key() == Qt::Key_Backspace || text.isEmpty() || key->key() == Qt::Key_Escape ||
            key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return QDialog::eventFilter(watched, event);
        BeepUser();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

frmArrangeTeam& ArrangeTeamForm() { return slot.get(); }

void UnloadArrangeTeam() { slot.unload(); }

void ShowArrangeTeam()
{
    frmArrangeTeam& form = slot.get();
    form.Form_Activate();
    plat::RunModal(form);
}
