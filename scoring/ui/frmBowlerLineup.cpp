/*
 * Shows the lineups of two teams and lets the user rebuild each bowling order from the rosters,
 * the subs and borrowed bowlers. The lists are a view: a click or key changes Model, then
 * showLists redraws from it and TurnOnOk decides whether OK can be pressed. LineupSide holds the
 * side being worked on and is shared state, so it outlives a refresh of the form. Mouse, focus and
 * keys all meet in eventFilter, which moves the highlight between the left side, the subs and the
 * right side. Form_Load must run once before Form_Activate, which runs again after every child
 * dialog.
 */
#include "scoring/ui/frmBowlerLineup.h"

#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "roster/RosterPeople.h"
#include "roster/ui/SwapForms.h"
#include "roster/ui/frmNewSub.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kHelpLineup = 8270;
const QColor kActiveColour(192, 255, 255);

QString RosterHint()
{
    return QStringLiteral("When the team to work with is in color, you can use the up down arrow key and space bar or "
                          "enter to change the order of the lineup. You can also click or double click with the mouse "
                          "to move subs or bowlers down.");
}
QString OrderHint()
{
    return QStringLiteral("To clear this box and start over simply click on a sub or bowler and it will clear the box, "
                          "or click on Redo, then click, double click on the bowlers and subs or click top x bowlers "
                          "after clicking on Redo.");
}
QString SubHint()
{
    return QStringLiteral("Double Click to select the subs in the order they bowl, as you double click on them, they "
                          "will appear in the bowling order box that has been highlighted.");
}
QString RedoHint()
{
    return QStringLiteral("This will clear the bottom Bowler Lineup box and allow you to enter the lineup again.");
}
QString OkHint()
{
    return QStringLiteral("This will let you use the default lineup if no changes were made, or use the new changes "
                          "once you start to change the lineup.");
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QString& accessible)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAccessibleName(accessible);
    return label;
}

QListWidget* MakeList(QWidget* parent, const QString& name, const QString& accessible)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessible);
    list->setMouseTracking(true);
    return list;
}

// Each row carries its member's Data under UserRole, which is how a click finds its way back to
// the model. clear() deletes the old rows, so a QListWidgetItem pointer taken before a refill must
// not be used after it.
void Fill(QListWidget* list, const LineupItems& items)
{
    list->clear();
    for (const LineupItem& it : items) {
        auto* item = new QListWidgetItem(it.Text, list);
        item->setData(Qt::UserRole, it.Data);
    }
}

// Gives 0 for no item.
int16_t DataOf(const QListWidgetItem* item)
{
    return item ? static_cast<int16_t>(item->data(Qt::UserRole).toInt()) : int16_t{0};
}

// "Team #" and the number in the form with a leading blank for a positive number.
QString TeamNumberText(int team)
{
    return QStringLiteral("Team #") + (team >= 0 ? QStringLiteral(" ") : QString()) + QString::number(team);
}

} // namespace

// Creates and wires the controls but puts no league data in them; Form_Load and Form_Activate do
// that.
frmBowlerLineup::frmBowlerLineup()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmBowlerLineup"));
    setWindowTitle(QStringLiteral("Bowler & Sub Lineup"));

    List1 = MakeList(this, QStringLiteral("List1"), QStringLiteral("Team Roster, left team"));
    List2 = MakeList(this, QStringLiteral("List2"), QStringLiteral("Team Roster, right team"));
    List3 = MakeList(this, QStringLiteral("List3"), QStringLiteral("Subs"));
    List4 = MakeList(this, QStringLiteral("List4"), QStringLiteral("Bowling Order, left team"));
    List5 = MakeList(this, QStringLiteral("List5"), QStringLiteral("Bowling Order, right team"));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setPlaceholderText(QStringLiteral("               Borrow a bowler from another team"));
    Combo1->setAccessibleName(QStringLiteral("Borrow a bowler from another team"));

    Label5 = MakeLabel(this, QStringLiteral("Label5"), QString(), QStringLiteral("Left team number"));
    Label6 = MakeLabel(this, QStringLiteral("Label6"), QString(), QStringLiteral("Right team number"));
    Label1 = MakeLabel(this, QStringLiteral("Label1"), QString(), QStringLiteral("Left team name"));
    Label2 = MakeLabel(this, QStringLiteral("Label2"), QString(), QStringLiteral("Right team name"));
    Label4 = MakeLabel(this, QStringLiteral("Label4"),
                       QStringLiteral("Use the left or right arrow to change the focus where the subs or bowlers will "
                                      "move to when you click on them for the new lineup. You can move the mouse over "
                                      "the side to work with to make it the default side."),
                       QStringLiteral("Hint"));
    Label7 = MakeLabel(this, QStringLiteral("Label7"),
                       QStringLiteral("Move the mouse from side to side, the colored side is the side you can change "
                                      "the Bowling Order. The normal lineup is on the top. As you click on subs and "
                                      "bowlers, they move down into the bowling order as you select subs or bowlers."),
                       QStringLiteral("How to arrange the lineup"));
    for (QLabel* l : {Label4, Label7})
        l->setWordWrap(true);

    Check1 = new QCheckBox(QStringLiteral("Always &Show this screen before entering scores"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setAccessibleName(QStringLiteral("Always Show this screen before entering scores"));

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Swap Two Bowlers"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Add &New Sub"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Swap Sub &With Bowler"));
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QStringLiteral("&Help"));
    Command6 = plat::makeButton(this, QStringLiteral("Command6"), QStringLiteral("&Redo"));
    Command7 = plat::makeButton(this, QStringLiteral("Command7"), QStringLiteral("&Redo"));
    Command6->setAccessibleName(QStringLiteral("Redo left team"));
    Command7->setAccessibleName(QStringLiteral("Redo right team"));

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    // clicked fires for the user's action and not for setChecked, so Form_Activate can set the box
    // without saving the constants again.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    // itemPressed acts as soon as the mouse button goes down. The keyboard reaches the same three
    // methods through eventFilter.
    connect(List1, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) { StuffLeftLineup(item); });
    connect(List2, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) { StuffRightLineup(item); });
    connect(List3, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) { StuffSubLineup(item); });
    // activated fires when the user picks an entry, not when showLists clears and refills the box,
    // so a redraw never borrows anyone.
    connect(Combo1, &QComboBox::activated, this, [this](int) { MoveBorrowedBowlerUP(); });

    // "Modify a Sub or Bowler": only its first item is in use; the others stay greyed.
    auto* bar = new QMenuBar(this);
    mnuModifyMenu = bar->addMenu(QStringLiteral("Modify a Sub or Bowler"));
    mnuModifyMenu->setObjectName(QStringLiteral("mnuModify"));
    // The null at index 0 makes the positions match the menu's own numbering, which starts at 1. A
    // new entry also needs the loop bound below raised, and moving the first one changes what
    // mnuModify_Click must test.
    const char* items[] = {nullptr,
                           "&Add a New Sub",
                           "&Hide Sub (Call Be Recalled)",
                           "&Delete Sub (Can not be Recalled)",
                           "&Recall Hidden Sub",
                           "-",
                           "Add &New Bowler and Move Old Bowler to the Sub List",
                           "&Move Bowler to Sub List (Replace with Blank)",
                           "&Replace Bowler with an Existing Sub (Permanent)",
                           "Replace Blank Dummy Bowler with New Bowler",
                           "&Delete Bowler and Replace with a Blank Name",
                           "&Swap two Bowlers (Temporary)",
                           "&Swap two Bowlers (Permanent)",
                           "-",
                           "Edit Bowler",
                           "Edit Sub",
                           "-",
                           "Change Bowler Lineup (Permanent)"};
    for (int i = 1; i <= 17; ++i) {
        QAction* action = QString::fromUtf8(items[i]) == QStringLiteral("-")
                              ? mnuModifyMenu->addSeparator()
                              : mnuModifyMenu->addAction(QString::fromUtf8(items[i]));
        action->setObjectName(QStringLiteral("mnuModify(%1)").arg(i));
        action->setEnabled(i == 1);
        connect(action, &QAction::triggered, this, [this, i] { mnuModify_Click(i); });
        mnuModify[static_cast<size_t>(i)] = action;
    }

    // The columns run left team, subs, right team, and the Left and Right keys step through the
    // highlights in that same order.
    auto* grid = new QGridLayout;
    grid->addWidget(Label5, 0, 0);
    grid->addWidget(Label6, 0, 2);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(Label2, 1, 2);
    grid->addWidget(List1, 2, 0);
    grid->addWidget(List3, 2, 1, 2, 1);
    grid->addWidget(List2, 2, 2);
    grid->addWidget(List4, 3, 0);
    grid->addWidget(List5, 3, 2);
    grid->addWidget(Command6, 4, 0);
    grid->addWidget(Combo1, 4, 1);
    grid->addWidget(Command7, 4, 2);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(grid);
    layout->addWidget(Check1);
    layout->addWidget(Label4);
    layout->addWidget(Label7);
    layout->addLayout(buttons);

    // With the filter on every control, the arrows, Escape and Enter work wherever the focus is. A
    // control added to the form needs to be listed here to take part.
    for (QWidget* w : std::initializer_list<QWidget*>{List1, List2, List3, List4, List5, Combo1, Check1, Command1,
                                                      Command2, Command3, Command4, Command5, Command6, Command7})
        w->installEventFilter(this);
}

// Runs once per showing. Model.Load comes first because the Editable flags read below belong to
// the loaded pair; a side that is not editable has its roster, its order box and its Redo button
// greyed together.
void frmBowlerLineup::Form_Load()
{
    setWindowTitle(QStringLiteral("[ Collect subs and arrange bowler order ] "));
    setAccessibleName(QStringLiteral("Collect subs and arrange bowler order"));
    Model.Load();
    if (MakeupMode == 1)
        Command3->hide();
    List1->setEnabled(Model.Editable[0]);
    List4->setEnabled(Model.Editable[0]);
    Command6->setEnabled(Model.Editable[0]);
    List2->setEnabled(Model.Editable[1]);
    List5->setEnabled(Model.Editable[1]);
    Command7->setEnabled(Model.Editable[1]);
    if (ReInputMode == -1) {
        Command2->setEnabled(false);
        Command4->setEnabled(false);
    }
}

// Brings the whole form in line with the model and the shared state. It runs before the form is
// shown and again from afterChild, since a child dialog may have changed members or names.
void frmBowlerLineup::Form_Activate()
{
    Model.Activate();
    Check1->setChecked(LeagueConst.AlwaysShowLineup == 1);
    const std::array<QLabel*, 2> numbers = {Label5, Label6};
    const std::array<QLabel*, 2> names = {Label1, Label2};
    for (int side = 0; side < 2; ++side) {
        const int16_t team = BowlerLineup::Team(side);
        numbers[static_cast<size_t>(side)]->setText(TeamNumberText(team));
        // GetTeamRec works on the shared RecNo and the name is then read from TempStr, so these
        // three lines must stay together and in this order. A side without a team asks for record
        // 0.
        RecNo = team > 0 ? plat::CInt(TeamWeek[static_cast<size_t>(team)][0]) : int16_t{0};
        GetTeamRec();
        names[static_cast<size_t>(side)]->setText(TempStr.trimmed());
    }
    showLists();
    // LineupSide was set by the last paintSide, so the user returns to the side they were working
    // on: -1 is left, any other value right.
    if (LineupSide == -1)
        DefaultLeft();
    else
        DefaultRight();
    TurnOnOk();
}

// Redraws all five lists and the borrow box from the model. Rows are new objects afterwards and
// the lists' current rows are gone, so callers must have finished with any item they were handed.
void frmBowlerLineup::showLists()
{
    Fill(List1, Model.Roster[0]);
    Fill(List2, Model.Roster[1]);
    Fill(List4, Model.Order[0]);
    Fill(List5, Model.Order[1]);
    Fill(List3, Model.Subs);
    Combo1->clear();
    for (const LineupItem& it : Model.Borrow)
        Combo1->addItem(it.Text, static_cast<int>(it.Data));
    // With no current entry the box shows its placeholder text again and no bowler looks already
    // chosen.
    Combo1->setCurrentIndex(-1);
}

// This and the methods below follow one pattern: the model makes the change, then the lists are
// redrawn. The side arguments are 0 for left and 1 for right, unlike LineupSide.
void frmBowlerLineup::StuffAllLists()
{
    Model.StuffAllLists();
    showLists();
}

void frmBowlerLineup::StuffLeftBowlerList()
{
    Model.StuffFreshList(0);
    showLists();
}

void frmBowlerLineup::StuffRightBowlerList()
{
    Model.StuffFreshList(1);
    showLists();
}

void frmBowlerLineup::StuffOldLeftBowlerList()
{
    Model.StuffOldList(0);
    showLists();
}

void frmBowlerLineup::StuffOldRightBowlerList()
{
    Model.StuffOldList(1);
    showLists();
}

// Refills List3 alone, so the current rows of the other lists survive.
void frmBowlerLineup::StuffSubList()
{
    Model.StuffSubList();
    Fill(List3, Model.Subs);
}

void frmBowlerLineup::StuffBorrowBowler()
{
    Model.StuffBorrowBowler();
    showLists();
}

void frmBowlerLineup::ClearLBottomList()
{
    Model.ClearOrder(0);
    showLists();
}

void frmBowlerLineup::ClearRBottomList()
{
    Model.ClearOrder(1);
    showLists();
}

// The item may be null when the key handler passes the current item of an empty list. Its number
// is read before showLists, which deletes the item. TurnOnOk comes last because the longer order
// can change whether OK is allowed.
void frmBowlerLineup::StuffLeftLineup(QListWidgetItem* item)
{
    if (!item)
        return;
    Model.AppendRoster(0, DataOf(item));
    showLists();
    TurnOnOk();
}

void frmBowlerLineup::StuffRightLineup(QListWidgetItem* item)
{
    if (!item)
        return;
    Model.AppendRoster(1, DataOf(item));
    showLists();
    TurnOnOk();
}

void frmBowlerLineup::StuffSubLineup(QListWidgetItem* item)
{
    if (!item)
        return;
    Model.AppendSub(DataOf(item));
    showLists();
    TurnOnOk();
}

// With nothing chosen the index is -1 and nobody is borrowed, but the lists are still redrawn.
void frmBowlerLineup::MoveBorrowedBowlerUP()
{
    const int index = Combo1->currentIndex();
    if (index >= 0)
        Model.BorrowBowler(static_cast<int16_t>(Combo1->itemData(index).toInt()));
    showLists();
    TurnOnOk();
}

// An inactive list takes the dialog's own window colour, so it blends into the background instead
// of turning white.
void frmBowlerLineup::paint(QListWidget* list, bool active)
{
    QPalette p = list->palette();
    p.setColor(QPalette::Base, active ? kActiveColour : palette().color(QPalette::Window));
    list->setPalette(p);
}

// Makes one side the working side: its roster and order box are coloured, the other side and the
// subs are not, and the roster's first row becomes current. The focus goes to the roster even when
// the order box below was the one entered.
void frmBowlerLineup::paintSide(int side)
{
    // setFocus below raises FocusIn, which eventFilter answers by calling back into this method or
    // DefaultCenter. The flag stops that nested call; without it the painting would start again
    // from inside itself.
    if (painting_)
        return;
    painting_ = true;
    QListWidget* roster = side == 0 ? List1 : List2;
    paint(List1, side == 0);
    paint(List4, side == 0);
    paint(List2, side == 1);
    paint(List5, side == 1);
    paint(List3, false);
    subsPainted_ = false;
    // -1 stands for left and 0 for right. TopListBox, BottomListBox and Form_Activate read it
    // back, so the two values must match their tests.
    LineupSide = side == 0 ? int16_t{-1} : int16_t{0};
    if (roster->isEnabled()) {
        if (roster->count() > 0)
            roster->setCurrentRow(0);
        // During the first Form_Activate the form is not yet on the screen, so this step is
        // skipped then.
        if (roster->isVisible())
            roster->setFocus();
    }
    painting_ = false;
}

void frmBowlerLineup::DefaultLeft()
{
    paintSide(0);
}

void frmBowlerLineup::DefaultRight()
{
    paintSide(1);
}

// Highlights the subs without touching LineupSide or the colours of List4 and List5. The order box
// of the side last worked on therefore stays coloured, showing the user which lineup is still the
// current one.
void frmBowlerLineup::DefaultCenter()
{
    if (painting_)
        return;
    painting_ = true;
    paint(List3, true);
    paint(List1, false);
    paint(List2, false);
    // Tells the arrow keys that the middle is highlighted, so their next press leaves for an outer
    // side.
    subsPainted_ = true;
    if (List3->isEnabled()) {
        if (List3->count() > 0)
            List3->setCurrentRow(0);
        if (List3->isVisible())
            List3->setFocus();
    }
    painting_ = false;
}

QListWidget* frmBowlerLineup::TopListBox() const { return LineupSide == -1 ? List1 : List2; }
QListWidget* frmBowlerLineup::BottomListBox() const { return LineupSide == -1 ? List4 : List5; }

// Needed after every change to an order. The button's state also steers the keyboard: eventFilter
// lets Enter act as OK only while Command1 is enabled.
void frmBowlerLineup::TurnOnOk()
{
    Command1->setEnabled(Model.OkEnabled());
}

void frmBowlerLineup::Command1_Click()
{
    Model.Accept();
    done(QDialog::Accepted);
}

// QDialog sends the close box here, and this form has no cancel: closing it accepts the lineup
// just as OK does.
void frmBowlerLineup::reject()
{
    Command1_Click();
}

// A cancelled child can leave 27 in RetCode. It is cleared here because ShowBowlerLineup reads the
// same variable at the end and would otherwise report the lineup itself as cancelled.
void frmBowlerLineup::afterChild()
{
    RetCode = 0;
    Form_Activate();
}

void frmBowlerLineup::Command2_Click()
{
    ShowSwapMember();
    afterChild();
}

void frmBowlerLineup::Command3_Click()
{
    // Checked before the form is hidden, so a full sub list leaves the screen as it is.
    if (SubListFull())
        return;
    // A plain hide() would end a QDialog's modal loop and with it the lineup entry, so the form is
    // hidden by a helper and shown again once the new sub is done.
    HideKeepingLoop(*this);
    AddNewSub();
    setVisible(true);
    afterChild();
}

void frmBowlerLineup::Command4_Click()
{
    ShowSwapSub();
    afterChild();
}

void frmBowlerLineup::Command5_Click()
{
    ShowHelpTopic(kHelpLineup);
}

// Besides resetting the left order in the model, this makes left the working side, so the next
// picks go on from there. OK is judged again last, on the reset order. Command7_Click does the
// same for the right.
void frmBowlerLineup::Command6_Click()
{
    Model.Redo(0);
    showLists();
    DefaultLeft();
    TurnOnOk();
}

void frmBowlerLineup::Command7_Click()
{
    Model.Redo(1);
    showLists();
    DefaultRight();
    TurnOnOk();
}

void frmBowlerLineup::Check1_Click()
{
    const int16_t value = Check1->isChecked() ? 1 : 0;
    // A click that leaves the setting at its stored value skips the save; otherwise the constants
    // are written at once, without waiting for OK.
    if (value == LeagueConst.AlwaysShowLineup)
        return;
    LeagueConst.AlwaysShowLineup = value;
    SaveConstants();
}

void frmBowlerLineup::mnuModify_Click(int index)
{
    if (index == 1)
        Command3_Click();
}

// Returning true swallows the event, so the control never sees it. list is null when the watched
// control is a button or the combo box; the uses below come after a test that the control is one
// of the lists.
bool frmBowlerLineup::eventFilter(QObject* watched, QEvent* event)
{
    auto* list = qobject_cast<QListWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == List1 || watched == List4)
            DefaultLeft();
        else if (watched == List2 || watched == List5)
            DefaultRight();
        else if (watched == List3)
            DefaultCenter();
        break;
    case QEvent::Enter:
        if (watched == List1 || watched == List2)
            Label4->setText(RosterHint());
        else if (watched == List4 || watched == List5)
            Label4->setText(OrderHint());
        else if (watched == List3)
            Label4->setText(SubHint());
        else if (watched == Command6 || watched == Command7)
            Label4->setText(RedoHint());
        else if (watched == Command1)
            Label4->setText(OkHint());
        // Hovering is enough to change the working side. A greyed side is passed over, so moving
        // across it does not take the highlight away from the side that can be edited.
        if ((watched == List1 || watched == List4) && list->isEnabled())
            DefaultLeft();
        else if ((watched == List2 || watched == List5) && list->isEnabled())
            DefaultRight();
        else if (watched == List3)
            DefaultCenter();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The arrows go by way of the subs. From the left side, Right first highlights the subs
        // and a second Right the right side. From an outer side either arrow leads to the subs, so
        // Left on the left side goes there too.
        if (key == Qt::Key_Left) {
            subsPainted_ ? DefaultLeft() : DefaultCenter();
            return true;
        }
        if (key == Qt::Key_Right) {
            subsPainted_ ? DefaultRight() : DefaultCenter();
            return true;
        }
        // Handled here instead of by QDialog, with the same outcome as reject(): the lineup is
        // accepted.
        if (key == Qt::Key_Escape) {
            Command1_Click();
            return true;
        }
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // While OK is enabled, Enter finishes the form from any watched control, even with a Redo
        // button focused. While it is greyed, Enter falls through and picks the current row as
        // Space does.
        if (enter && Command1->isEnabled()) {
            Command1_Click();
            return true;
        }
        if ((enter || key == Qt::Key_Space) && list) {
            if (list == List1)
                StuffLeftLineup(List1->currentItem());
            else if (list == List2)
                StuffRightLineup(List2->currentItem());
            else if (list == List3)
                StuffSubLineup(List3->currentItem());
            // The order boxes List4 and List5 have no pick action, so their key is passed on to
            // the list itself.
            return list == List1 || list == List2 || list == List3;
        }
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// The form lives for this one call, so nothing but the shared state and what Model.Accept stored
// remains afterwards. Loading and activating come before RunModal so that the lists are filled
// when the window appears. False means RetCode was 27 at the end.
bool ShowBowlerLineup()
{
    frmBowlerLineup form;
    form.Form_Load();
    form.Form_Activate();
    plat::RunModal(form);
    return RetCode != 27;
}
