/*
 * Runs a two-list dialog in which one line of each list is picked and the pair is exchanged in the
 * roster; one form pairs two team slots, the other a slot with a sub. An item carries its team and
 * its slot or sub row as data, and choose() remembers the picked items until Command1_Click() lets
 * the subclass's CommittSwap() read them. The lists are rebuilt after a swap, so an item pointer
 * is good only from one LoadLists() to the next. The constructors leave the lists empty; the
 * opening functions at the end fill them before the form is shown.
 */
#include "roster/ui/SwapForms.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "roster/RosterArrange.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Qt::UserRole itself holds the itemData given to Line(), so these two start one above it; the
// three values of an item need separate roles.
constexpr int kTeamRole = Qt::UserRole + 1; // the line's team (0 for a sub)
constexpr int kRowRole = Qt::UserRole + 2;  // the line's slot, or the sub's row

// eventFilter() writes these four into Label5, whereas the hints for the two lists differ by form
// and come in through Texts.
const char* const kSwapHint = "After selecting the two bowlers, click this button to complete the swap.";
const char* const kCancelHint = "Click on Cancel if you change your mind and want to abort the swap.";
const char* const kChosenHint = "The second bowler you select to swap will appear in this box.";
const char* const kChosenClickHint = "The first bowler you select to swap will appear in this box.";
const char* const kDoneTip = "Click on cancel if you change your mind and don't want to continue.";

// Qt reports the main key as Key_Return and the keypad key as Key_Enter, so both have to be
// tested.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

// Builds the widgets from the subclass's texts but does not fill the lists: LoadLists() is pure
// virtual here and must not be called until the subclass is constructed. The window flags ask for
// a title bar without a close button, which leaves the buttons and Esc as the ways out.
SwapForm::SwapForm(const Texts& texts)
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QString::fromUtf8(texts.name));
    setWindowTitle(QString::fromUtf8(texts.caption));
    list1Hint_ = QString::fromUtf8(texts.list1Hint);
    list2Hint_ = QString::fromUtf8(texts.list2Hint);

    Label1 = plat::makeLabel(this, QStringLiteral("Label1"), QString::fromUtf8(texts.list1Heading));
    Label2 = plat::makeLabel(this, QStringLiteral("Label2"), QString::fromUtf8(texts.list2Heading));
    const QFont fixed(QStringLiteral("Courier New"), 10);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(Label1->text().trimmed());
    List1->setToolTip(QString::fromUtf8(texts.list1Tip));
    List1->setFont(fixed);
    List1->setMinimumSize(360, 300);
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setAccessibleName(Label2->text().trimmed());
    List2->setToolTip(QString::fromUtf8(texts.list2Tip));
    List2->setFont(fixed);
    List2->setMinimumSize(360, 300);
    Label1->setBuddy(List1);
    Label2->setBuddy(List2);

    const QStringList chosenNames = {QStringLiteral("First bowler chosen"), QStringLiteral("Second bowler chosen"),
                                     QStringLiteral("Record number of the bowler"),
                                     QStringLiteral("Record number of the sub")};
    // chosenBoxes may not exceed 4, the size of Label3 and of chosenNames. With 2, Label3[2] and
    // Label3[3] stay null, and code that uses them has to test for that first.
    for (int i = 0; i < texts.chosenBoxes; ++i) {
        QLabel*& box = Label3[static_cast<size_t>(i)];
        box = plat::makeLabel(this, QStringLiteral("Label3(%1)").arg(i), QString());
        box->setAccessibleName(chosenNames[i]);
        box->setFrameShape(QFrame::Panel);
        box->setFrameShadow(QFrame::Sunken);
        box->setMinimumWidth(i < 2 ? 360 : 80);
        box->installEventFilter(this);
    }
    Label4 = plat::makeLabel(this, QStringLiteral("Label4"), QString::fromUtf8(texts.explanation));
    Label4->setWordWrap(true);
    Label5 = plat::makeLabel(this, QStringLiteral("Label5"), QString::fromUtf8(texts.firstHint));
    Label5->setAccessibleName(QStringLiteral("Hint"));

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QString::fromUtf8(texts.swapCaption));
    Command1->setToolTip(QString::fromUtf8(texts.swapTip));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command2->setToolTip(QString::fromUtf8(kDoneTip));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Done"));
    Command3->setToolTip(QString::fromUtf8(kDoneTip));
    // Enter presses the button that has the focus, and no other.
    for (QPushButton* b : {Command1, Command2, Command3})
        b->setAutoDefault(true);
    // Both start off: the swap button waits for two chosen lines, Done for a completed swap.
    Command1->setEnabled(false);
    Command3->setEnabled(false);

    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(item); });
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List2_Click(item); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    for (QWidget* w : std::initializer_list<QWidget*>{List1, List2, Command1, Command2})
        w->installEventFilter(this);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(List1, 1, 0);
    grid->addWidget(List2, 1, 1);
    grid->addWidget(Label3[0], 2, 0);
    grid->addWidget(Label3[1], 2, 1);
    // The record number boxes exist only in the four-box form; with two boxes these pointers are
    // null and must not reach the layout.
    if (texts.chosenBoxes == 4) {
        grid->addWidget(Label3[2], 3, 0);
        grid->addWidget(Label3[3], 3, 1);
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Label5);
    layout->addWidget(Label4);
    layout->addLayout(buttons);
    setTabOrder(List1, List2);
    setTabOrder(List2, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);

    // The size has to be settled before centring, because rect() is read for the offset. With a
    // screen centre of (959, 539) and a form of 800 by 600, rect().center() is (399, 299) and the
    // form moves to (560, 240).
    adjustSize();
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The item is created without a list, and addItem() then takes ownership of it. One item cannot
// sit in two lists, so a line shown in both needs two calls.
QListWidgetItem* SwapForm::Line(const QString& text, int itemData, int team, int row)
{
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, itemData);
    item->setData(kTeamRole, team);
    item->setData(kRowRole, row);
    return item;
}

// Headings are known by their first character alone, so the text from SwapTeamHeading() has to
// begin with '[' and a bowler or sub line must not.
bool SwapForm::IsHeading(const QListWidgetItem* item) { return item->text().startsWith(u'['); }

// Clicks and keys both end here. A null item is ignored and a heading only beeps, so an earlier
// choice survives either; another line replaces the choice on its own side and leaves the other
// side as it was.
void SwapForm::choose(QListWidget* list, QListWidgetItem* item)
{
    if (!item)
        return;
    if (IsHeading(item)) {
        BeepUser();
        return;
    }
    // Done is on only between a completed swap and the next choice; from here on the user swaps
    // again or leaves by Cancel.
    Command3->setEnabled(false);
    const bool left = list == List1;
    (left ? chosen1_ : chosen2_) = item;
    Label3[left ? 0 : 1]->setText(item->text());
    // Null in the two-box form. In the four-box form the item data is the record number of the
    // bowler or sub.
    if (QLabel* number = Label3[left ? 2 : 3])
        number->setText(QString::number(item->data(Qt::UserRole).toInt()));
    // The box texts decide here, not the pointers, so clearChosen() and this test have to agree
    // that an empty box means nothing chosen.
    Command1->setEnabled(!Label3[0]->text().isEmpty() && !Label3[1]->text().isEmpty());
}

void SwapForm::List1_Click(QListWidgetItem* item) { choose(List1, item); }

void SwapForm::List2_Click(QListWidgetItem* item) { choose(List2, item); }

void SwapForm::clearChosen()
{
    chosen1_ = chosen2_ = nullptr;
    Label3[0]->setText(QString());
    Label3[1]->setText(QString());
}

void SwapForm::Command1_Click()
{
    // CommittSwap() dereferences both items without a test of its own, so this check is its
    // precondition.
    if (!chosen1_ || !chosen2_)
        return;
    Command1->setEnabled(false);
    Command3->setEnabled(true);
    // The order matters: CommittSwap() needs the chosen items and, for its message, the box texts.
    // The pointers are then dropped before LoadLists() clears the lists, which deletes the items
    // they point to.
    CommittSwap();
    clearChosen();
    LoadLists();
}

// Takes the names from the chosen boxes, which still hold the lines as they read before the swap,
// so it must run before clearChosen().
void SwapForm::ReportSwap()
{
    plat::MsgBox(Label3[0]->text() + QStringLiteral(" and ") + Label3[1]->text() + QStringLiteral(" were ") +
                     QStringLiteral("Swapped Successfully"),
                 plat::MB_OK);
    DataChanged = -1;
    ShowFileSaved();
}

void SwapForm::Command2_Click() { done(QDialog::Rejected); }

void SwapForm::Command3_Click() { done(QDialog::Accepted); }

// Esc arrives here through QDialog. Command2_Click() ends with done() and not reject(), which
// would call back into this override without end.
void SwapForm::reject() { Command2_Click(); }

// Hints are set in passing and the event still goes on to its widget; only Enter and Space on a
// list are consumed.
bool SwapForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        if (watched == List1)
            Label5->setText(list1Hint_);
        else if (watched == List2)
            Label5->setText(list2Hint_);
        else if (watched == Command1)
            Label5->setText(QString::fromUtf8(kSwapHint));
        else if (watched == Command2)
            Label5->setText(QString::fromUtf8(kCancelHint));
        else if (std::find(Label3.begin(), Label3.end(), watched) != Label3.end())
            Label5->setText(QString::fromUtf8(kChosenHint));
        break;
    case QEvent::MouseButtonPress:
        if (std::find(Label3.begin(), Label3.end(), watched) != Label3.end())
            Label5->setText(QString::fromUtf8(kChosenClickHint));
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* list = qobject_cast<QListWidget*>(watched);
        // The cast gives null for the buttons and boxes, so a button keeps its normal key
        // handling.
        if (list && (isEnter(key) || key == Qt::Key_Space)) {
            QListWidgetItem* item = list->currentItem();
            choose(list, item);
            // Enter goes on: from the first list to the second, from there to the swap button.
            if (isEnter(key) && item && !IsHeading(item)) {
                if (list == List1)
                    List2->setFocus();
                else if (Command1->isEnabled())
                    Command1->setFocus();
            }
            // Consumed even on a heading or with no current line; otherwise Enter could travel on
            // to the dialog and press its default button.
            return true;
        }
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- frmSwapMember ----

frmSwapMember::frmSwapMember()
    : SwapForm({"frmSwapMember", "Swap Two Bowlers", "  Bowler you wish to swap", "Bowler you wish to swap with",
                "Click on the bowler you wish to swap to another team or location on the same team.",
                "Click on the second bowler you wish to swap the first select bowler with.",
                "&Swap These  Bowlers",
                "When both bowlers are selected, this button will turn on and allow you to complete the swap",
                "Select the bowler and the sub you want to swap and then click on Swap These Bowlers",
                "Click on the left list box to select the first bowler to swap and then click on the second list "
                "and select the other bowler to swap. Next confirm that these are the proper pair to swap and then "
                "click Ok and the two bowlers will be swapped. Remember to save your data after you complete the "
                "swap.",
                "Select the first bowler you want to swap from the list on the left by clicking on it.",
                "Select the second bowler you want to swap from the list on the right by clicking on it.", 2})
{
}

// Fills both lists alike, with teams and slots counted from 1. Two teams of three bowlers give 8
// lines: team 2's heading is at row 4 and its third bowler at row 7, carrying team 2 and slot 3.
void frmSwapMember::LoadLists()
{
    List1->clear();
    List2->clear();
    for (int team = 1; team <= NumTeams; ++team) {
        const QString heading = SwapTeamHeading(team);
        List1->addItem(Line(heading, 0, team, 0));
        List2->addItem(Line(heading, 0, team, 0));
        for (int slot = 1; slot <= BowlersPerTeam; ++slot) {
            const QString line = SwapSlotLine(team, slot);
            List1->addItem(Line(line, slot, team, slot));
            List2->addItem(Line(line, slot, team, slot));
        }
    }
}

void frmSwapMember::CommittSwap()
{
    // Team and slot are read from the items, since the list row also counts the headings.
    SwapRosterSlots(chosen1_->data(kTeamRole).toInt(), chosen1_->data(kRowRole).toInt(),
                    chosen2_->data(kTeamRole).toInt(), chosen2_->data(kRowRole).toInt());
    ReportSwap();
}

// ---- frmSwapSub ----

frmSwapSub::frmSwapSub()
    : SwapForm({"frmSwapSub", "Swap Sub With Bowler", "Select the bowler to swap", "Select the sub to swap with",
                "Click on the bowler you wish to swap and then click on the sub to swap with and click on Swap This "
                "Bowler And Sub.",
                "Click on the bowler you wish to swap and then click on the sub to swap with and click on Swap This "
                "Bowler And Sub.",
                "&Swap This  Bowlers And Sub",
                "When the bowler and the sub is selected, this button will turn on and allow you to complete the swap",
                "Select the Bowler and Sub you want to swap ",
                "Click on the left list box to select the first bowler to swap and then click on the second list "
                "and select the Sub to swap. Next confirm that these are the proper pair to swap and then click Ok "
                "and the two bowlers will be swapped. Remember to save your data after you complete the swap.",
                "Select the bowler you want to swap from the list on the left by clicking on it.",
                "Select the Sub you want to swap from the list on the right by clicking on it.", 4})
{
    // Placeholders until choose() writes a record number over them.
    Label3[2]->setText(QStringLiteral("BowlerRec"));
    Label3[3]->setText(QStringLiteral("SubRec"));
}

void frmSwapSub::LoadLists()
{
    List1->clear();
    List2->clear();
    if (ActiveSubCount() == 0) {
        plat::MsgBox(QStringLiteral("No Subs to swap"), plat::MB_OK);
        RetCode = 27;
        return;
    }
    for (int team = 1; team <= NumTeams; ++team) {
        List1->addItem(Line(SwapTeamHeading(team), 0, team, 0));
        for (int slot = 1; slot <= BowlersPerTeam; ++slot) {
            // The slot is the first index and the team the second, the reverse of the argument
            // order in Line() and SwapSlotLine().
            const auto recNo = static_cast<int>(BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)][0]);
            List1->addItem(Line(SwapSlotLine(team, slot), recNo, team, slot));
        }
    }
    for (int sub = 1; sub <= NumSubs && sub <= kMaxSubs; ++sub) {
        // A sub with a nonzero field 34 is left out, so list rows and sub numbers can differ.
        if (SubWeek[static_cast<size_t>(sub)][34] == 0)
            List2->addItem(Line(SwapSubLine(sub), static_cast<int>(SubWeek[static_cast<size_t>(sub)][0]), 0, sub));
    }
    // Sorting by text moves whole items, so sub 5 still carries row 5 when it lands at the top.
    // List1 stays unsorted, because its bowlers must follow their team heading.
    List2->sortItems();
    // Clears a 27 left by an earlier dialog, which ShowSwapSub() would otherwise take for an empty
    // sub list.
    RetCode = 0;
}

void frmSwapSub::CommittSwap()
{
    // The sub comes from the right list and goes in first; its team is stored as 0 and is not
    // used.
    SwapSubWithSlot(chosen2_->data(kRowRole).toInt(), chosen1_->data(kTeamRole).toInt(),
                    chosen1_->data(kRowRole).toInt());
    ReportSwap();
}

// ---- Opening ----

void ShowSwapMember()
{
    frmSwapMember form;
    form.LoadLists();
    form.List1->setFocus();
    // Gives the arrow keys a starting line. Row 0 is a team heading, so Enter there beeps until
    // the user moves down.
    if (form.List1->count() > 0)
        form.List1->setCurrentRow(0);
    plat::RunModal(form);
}

void ShowSwapSub()
{
    frmSwapSub form;
    form.LoadLists();
    // Tested straight after LoadLists(), which sets RetCode on both of its paths; the form is then
    // destroyed without being shown.
    if (RetCode == 27)
        return;
    form.List1->setFocus();
    if (form.List1->count() > 0)
        form.List1->setCurrentRow(0);
    plat::RunModal(form);
}
