/*
 * Lists every team with its roster slots and keeps the one slot line picked from the list, for
 * dialogs that supply their own action. The constructor makes the widgets and begins the layout;
 * addControls may then insert more, and finishLayout has to come last. LoadLists fills the list
 * from the week in memory. Clicks and keys both end in choose(), which sets chosen_, and
 * chosenTeam() and chosenSlot() read their answer from that item.
 */
#include "roster/ui/RosterPickForm.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/Controls.h"
#include "roster/RosterPeople.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Qt::UserRole itself holds either the slot or the record number, so team and slot get roles of
// their own that read the same in both cases.
constexpr int kTeamRole = Qt::UserRole + 1;
constexpr int kSlotRole = Qt::UserRole + 2;

const char* const kCancelHint = "Click on Cancel if you change your mind and want to abort the swap.";
const char* const kCancelTip = "Click on cancel if you change your mind and don't want to continue.";

// Slots count from 1, which leaves 0 free to mark a heading.
bool isHeading(const QListWidgetItem* item) { return item->data(kSlotRole).toInt() == 0; }

} // namespace

RosterPickForm::RosterPickForm(const Texts& texts)
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QString::fromUtf8(texts.name));
    setWindowTitle(QString::fromUtf8(texts.caption));
    // fromUtf8 copies the texts, so the pointers in Texts need to last only through the
    // constructor, although eventFilter shows the hints later.
    headingPrefix_ = QString::fromUtf8(texts.headingPrefix);
    listHint_ = QString::fromUtf8(texts.listHint);
    actionHint_ = QString::fromUtf8(texts.actionHint);
    chosenHint_ = QString::fromUtf8(texts.chosenHint);
    chosenClickHint_ = QString::fromUtf8(texts.chosenClickHint);
    itemDataIsSlot_ = texts.itemDataIsSlot;

    Label1 = plat::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Select the bowler you wish to replace"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(Label1->text());
    if (*texts.listTip)
        List1->setToolTip(QString::fromUtf8(texts.listTip));
    List1->setFont(QFont(QStringLiteral("Courier New"), 10));
    List1->setMinimumSize(380, 300);
    Label1->setBuddy(List1);
    const QStringList chosenNames = {QStringLiteral("Bowler chosen"), QStringLiteral("New bowler")};
    // chosenBoxes must be 1 or 2: choose() writes to Label3[0] without a test, and both Label3 and
    // chosenNames end at index 1. With 1, Label3[1] stays null.
    for (int i = 0; i < texts.chosenBoxes; ++i) {
        QLabel*& box = Label3[static_cast<size_t>(i)];
        box = plat::makeLabel(this, QStringLiteral("Label3(%1)").arg(i), QString());
        box->setAccessibleName(chosenNames[i]);
        box->setFrameShape(QFrame::Panel);
        box->setFrameShadow(QFrame::Sunken);
        box->setMinimumWidth(300);
        box->installEventFilter(this);
    }
    Label4 = plat::makeLabel(this, QStringLiteral("Label4"), QString::fromUtf8(texts.explanation));
    Label4->setWordWrap(true);
    Label5 = plat::makeLabel(this, QStringLiteral("Label5"), QString::fromUtf8(texts.firstHint));
    Label5->setAccessibleName(QStringLiteral("Hint"));
    Label5->setWordWrap(true);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QString::fromUtf8(texts.actionCaption));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command2->setToolTip(QString::fromUtf8(kCancelTip));
    // Enter presses the button that has the focus, and no other.
    for (QPushButton* b : {Command1, Command2})
        b->setAutoDefault(true);
    Command1->setEnabled(false);

    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(item); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    for (QWidget* w : std::initializer_list<QWidget*>{List1, Command1, Command2})
        w->installEventFilter(this);

    layout_ = new QVBoxLayout(this);
    layout_->addWidget(Label1);
    layout_->addWidget(List1);
    for (QLabel* box : Label3)
        if (box)
            layout_->addWidget(box);
}

void RosterPickForm::addControls(QLayout* controls) { layout_->addLayout(controls); }

// Anything added to the layout after this would land below the buttons. The size is settled before
// the move because the centring uses rect().
void RosterPickForm::finishLayout()
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout_->addWidget(Label5);
    layout_->addWidget(Label4);
    layout_->addLayout(buttons);
    adjustSize();
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Leaves RecNo and TeamRecBuf at the last team listed. Three teams of four slots give 3 headings
// and 12 slot lines: row 0 is the first heading, row 1 its slot 1, row 5 the second heading.
void RosterPickForm::LoadLists()
{
    List1->clear();
    // clear() has deleted the items, so a pointer kept from before would dangle.
    chosen_ = nullptr;
    for (int team = 1; team <= std::min<int>(NumTeams, kMaxTeams); ++team) {
        RecNo = static_cast<int16_t>(TeamWeek[static_cast<size_t>(team)][0]);
        GetTeamRec();
        auto* heading = new QListWidgetItem(headingPrefix_ + TeamRecBuf.TeamName);
        heading->setData(kTeamRole, team);
        heading->setData(kSlotRole, 0);
        List1->addItem(heading);
        int blanks = 0;
        for (int slot = 1; slot <= std::min<int>(BowlersPerTeam, kMaxPositions); ++slot) {
            auto* line = new QListWidgetItem(RosterSlotLine(team, slot, blanks));
            // The table is indexed by slot first, then team, and holds the record number as a
            // float.
            const float recNo = BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)][0];
            line->setData(Qt::UserRole, itemDataIsSlot_ ? slot : static_cast<int>(recNo));
            line->setData(kTeamRole, team);
            line->setData(kSlotRole, slot);
            List1->addItem(line);
        }
    }
    // This makes a heading current but chooses nothing: setting the row emits no itemClicked.
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    List1->setFocus();
}

// A null item is ignored, and a heading leaves the earlier choice and its box standing.
void RosterPickForm::choose(QListWidgetItem* item)
{
    if (!item)
        return;
    if (isHeading(item)) {
        BeepUser();
        return;
    }
    chosen_ = item;
    Label3[0]->setText(item->text());
    updateAction();
}

// A derived dialog can override this to ask for more than a chosen line before the action is
// enabled.
void RosterPickForm::updateAction() { Command1->setEnabled(chosen_ != nullptr); }

void RosterPickForm::List1_Click(QListWidgetItem* item) { choose(item); }

int RosterPickForm::chosenTeam() const { return chosen_ ? chosen_->data(kTeamRole).toInt() : 0; }

int RosterPickForm::chosenSlot() const { return chosen_ ? chosen_->data(kSlotRole).toInt() : 0; }

// Ends through done(), since reject() is overridden to come back here and would recurse without
// end.
void RosterPickForm::Command2_Click()
{
    RetCode = 27;
    done(QDialog::Rejected);
}

void RosterPickForm::reject() { Command2_Click(); }

// Hovering and clicking only change the hint and still reach the widget; just the keys that choose
// a line are taken here.
bool RosterPickForm::eventFilter(QObject* watched, QEvent* event)
{
    const bool chosenBox = std::find(Label3.begin(), Label3.end(), watched) != Label3.end();
    switch (event->type()) {
    case QEvent::Enter:
        if (watched == List1)
            Label5->setText(listHint_);
        else if (watched == Command1)
            Label5->setText(actionHint_);
        else if (watched == Command2)
            Label5->setText(QString::fromUtf8(kCancelHint));
        else if (chosenBox && !chosenHint_.isEmpty())
            Label5->setText(chosenHint_);
        break;
    case QEvent::MouseButtonPress:
        if (chosenBox)
            Label5->setText(chosenClickHint_);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == List1 && (enter || key == Qt::Key_Space)) {
            QListWidgetItem* item = List1->currentItem();
            choose(item);
            // Enter goes on to the action button once a line is chosen.
            if (enter && item && !isHeading(item) && Command1->isEnabled())
                Command1->setFocus();
            // Taken for a heading too, else Enter would go on to the dialog and could press its
            // default button.
            return true;
        }
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}
