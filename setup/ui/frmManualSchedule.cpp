/*
 * Lets the user put one week's teams on the lanes by picking them one after another. Pairing holds
 * the working state: Start fills it from the schedule, the list shows its remaining teams, and the
 * grid view draws its Grid. Each pick goes through List1_Place, whether it came from the mouse,
 * Enter or Space, and the last one enables OK. The schedule is written only by OK, through
 * SaveSchedule, so Redo and Cancel have nothing to undo there.
 */
#include "setup/ui/frmManualSchedule.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Modal.h"
#include "setup/ScheduleModel.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kHelpTopic = 11600;

} // namespace

frmManualSchedule::frmManualSchedule(ScheduleModel& schedule, QWidget* parent) : QDialog(parent), schedule_(schedule)
{
    setObjectName(QStringLiteral("frmManualSchedule"));
    setWindowTitle(QStringLiteral("Manually Pair Teams"));

    Label2 = new QLabel(QStringLiteral("Click on each team one at a time in the new order"), this);
    Label2->setObjectName(QStringLiteral("Label2"));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Teams to place, in the order you want them"));
    List1->setToolTip(QStringLiteral("Old order of the teams, click in the order you want them to appear on the right box"));
    List1->setFont(QFont(QStringLiteral("Courier New")));

    MSFlexGrid1 = new plat::GridView(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setAccessibleName(QStringLiteral("The team placed on each lane"));
    // The view is given a pointer to the grid inside Pairing, so it shows what the pairing writes
    // without a copy of its own.
    MSFlexGrid1->setGrid(&Pairing.Grid);
    // Keeps the keyboard with the list, the comment box and the buttons; the grid is only looked
    // at.
    MSFlexGrid1->setFocusPolicy(Qt::NoFocus);

    Label1 = new QLabel(QStringLiteral("Enter a comment for this week"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(QStringLiteral("Manually Pair Teams"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(Label1->text());
    Label1->setBuddy(Text1);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setToolTip(QStringLiteral("Excepts the new order"));
    Command1->setEnabled(false);
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command2->setToolTip(QStringLiteral("Cancels changes and exits"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Redo"));
    Command4->setToolTip(QStringLiteral("Allows you to redo the order of the teams"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    Command3->setToolTip(QStringLiteral("Brings up the help screens"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    // A press places the team under the pointer; the second click of a double-click has
    // nothing more to place.
    connect(List1, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        // List1_Place works on the current row, so the pressed item has to become current first.
        List1->setCurrentItem(item);
        List1_Place();
    });
    List1->installEventFilter(this);
    Text1->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command4, Command3})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    auto* middle = new QHBoxLayout;
    middle->addWidget(List1, 1);
    middle->addWidget(MSFlexGrid1, 1);
    layout->addLayout(middle, 1);
    layout->addWidget(Label1);
    layout->addWidget(Text1);
    layout->addLayout(buttons);
    // A twip is 1/1440 inch: at 96 dots per inch the width of 9000 comes to 9000 / 1440 * 96 = 600
    // pixels.
    resize(plat::twipsToPixels(9000, logicalDpiX()), plat::twipsToPixels(5200, logicalDpiY()));
}

frmManualSchedule::~frmManualSchedule()
{
    // Pairing is a member and is destroyed before the base class deletes the child widgets, so the
    // view must let go of the grid while it still exists.
    MSFlexGrid1->setGrid(nullptr);
}

void frmManualSchedule::Form_Activate()
{
    RestoreDefaultPointer();
    // Start comes first, since the grid view and fillList both show what it leaves in Pairing. The
    // comment box is not touched, so a comment already typed survives Redo.
    Pairing.Start(schedule_);
    MSFlexGrid1->flush();
    fillList();
    List1->setFocus(Qt::OtherFocusReason);
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmManualSchedule::fillList()
{
    // Rows are added in the order of Pairing.Remaining, because List1_Place later passes a row
    // number as the index of the team.
    List1->clear();
    for (const ManualPairing::Team& team : Pairing.Remaining) {
        auto* item = new QListWidgetItem(team.Text, List1);
        item->setData(Qt::UserRole, team.Number);
    }
}

void frmManualSchedule::List1_Place()
{
    const int index = List1->currentRow();
    // Nothing is placed from an empty list, where the row is -1, or when the current row is not
    // highlighted.
    if (index < 0 || List1->currentItem() == nullptr || !List1->currentItem()->isSelected())
        return;
    // The pairing takes the team before the row goes, while the index still means the same team in
    // both. It returns true when this was the last one to place.
    const bool last = Pairing.Place(index);
    // takeItem hands the item over to the caller, hence the delete. The rows below move up: with
    // teams 1, 2 and 3 listed, taking row 1 leaves team 3 at row 1.
    delete List1->takeItem(index);
    if (last) {
        Command1->setEnabled(true);
        Text1->setFocus(Qt::OtherFocusReason);
    }
}

void frmManualSchedule::Command1_Click()
{
    // SaveSchedule is passed only the schedule, so the comment must be in Pairing before the call.
    Pairing.Comment = Text1->text();
    Pairing.SaveSchedule(schedule_);
    accept();
}

void frmManualSchedule::Command2_Click()
{
    // TempStr is shared by the program; emptying it means a cancelled pairing leaves no text
    // behind.
    TempStr.clear();
    reject();
}

void frmManualSchedule::Command3_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void frmManualSchedule::Command4_Click()
{
    // The lanes are about to be emptied, so OK has to wait for the last team again.
    Command1->setEnabled(false);
    Form_Activate();
}

bool frmManualSchedule::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::FocusIn) {
        // Selected at once, after the box has taken its focus: the next key replaces the text.
        Text1->event(event);
        Text1->selectAll();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Enter acts when it is released, as the list's and the box's own keys do.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Swallowing the press also keeps Enter from the dialog's default button. Space is held
        // back only in the list, as the comment box needs it for typing.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || (watched == List1 && key == Qt::Key_Space))
            return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        // A key held down sends repeated releases; without this test it would place one team after
        // another.
        if (keyEvent->isAutoRepeat())
            return QDialog::eventFilter(watched, event);
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == List1 && (enter || key == Qt::Key_Space)) {
            List1_Place();
            return true;
        }
        if (watched == Text1 && enter) {
            // Enter in the comment box only moves the focus: to OK when all teams are placed,
            // otherwise back to the list to go on placing.
            if (Command1->isEnabled())
                Command1->setFocus(Qt::OtherFocusReason);
            else
                List1->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool ShowManualPairing(ScheduleModel& schedule)
{
    frmManualSchedule form(schedule);
    // Nothing in the form starts the pairing when it is shown, so it is done here, before the
    // modal loop.
    form.Form_Activate();
    return plat::RunModal(form) == QDialog::Accepted;
}
