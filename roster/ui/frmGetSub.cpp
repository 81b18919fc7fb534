/*
 * Lets the user pick a sub and returns its index in SubWeek through SubIdx, with RetCode telling
 * success (0) from cancel (27). One form is held in a slot and reused, so Form_Activate rebuilds
 * the list at each opening from SubWeek and OperationCode. ShowGetSub runs that fill before the
 * modal loop and skips the loop when RetCode is then 27. The handlers report through those shared
 * variables, which makes RetCode, not the dialog result, the value to test.
 */
#include "roster/ui/frmGetSub.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "scoring/ui/PointBoxes.h"
#include "roster/RosterPeople.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kHelpGetSub = 6380;
constexpr int16_t kRecallCode = 990;

FormSlot<frmGetSub> slot;

} // namespace

frmGetSub::frmGetSub()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmGetSub"));
    setWindowTitle(QStringLiteral("Select Sub number "));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Subs"));
    // Three columns: the names run down the first column and on into the next.
    List1->setFlow(QListView::TopToBottom);
    // With the top-to-bottom flow, wrapping is what starts a new column once the list's height is
    // used up; without it the names would form one long column.
    List1->setWrapping(true);
    List1->setResizeMode(QListView::Adjust);
    List1->setUniformItemSizes(true);
    // A cell is 20 letters W wide and the minimum width is three cells plus 24 pixels. If W
    // measures 10 pixels, a cell is 200 wide and the list at least 624.
    List1->setGridSize(QSize(List1->fontMetrics().horizontalAdvance(QStringLiteral("W")) * 20,
                             List1->fontMetrics().height() + 4));
    List1->setMinimumSize(List1->gridSize().width() * 3 + 24, 300);
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setToolTip(QStringLiteral("Accepts your selection"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command2->setToolTip(QStringLiteral("Cancels your selection"));
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QStringLiteral("&Help"));
    Command5->setToolTip(QStringLiteral("Brings up a help screen"));
    // Enter presses the button that has the focus, and no other.
    for (QPushButton* b : {Command1, Command2, Command5})
        b->setAutoDefault(true);

    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Command1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    List1->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command5})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List1);
    layout->addLayout(buttons);
}

void frmGetSub::Form_Load()
{
    CentreOnScreen(this);
    setFixedSize(size());
}

// Must run before the form is shown, since it also decides whether there is anything to show. It
// overwrites the shared RecNo and BowlerName while it collects the names, so a caller that needs
// their old values has to save them.
void frmGetSub::Form_Activate()
{
    RestoreDefaultPointer();
    List1->clear();
    const bool recall = OperationCode == kRecallCode;
    // Subs count from 1. The smaller of the two limits keeps the index within kMaxSubs even if
    // NumSubs is larger.
    for (int sub = 1; sub <= std::min<int>(NumSubs, kMaxSubs); ++sub) {
        const float status = SubWeek[static_cast<size_t>(sub)][34];
        // Column 34 holds the sub's status. Recall takes the hidden ones alone; otherwise both
        // hidden and deleted subs are passed over, so a deleted sub appears in neither list.
        const bool listed = recall ? status == kSubHidden : status != kSubHidden && status != kSubDeleted;
        if (!listed)
            continue;
        // GetBowlerRec takes no argument: RecNo has to be set first, and BowlerName is read after
        // it.
        RecNo = static_cast<int16_t>(SubWeek[static_cast<size_t>(sub)][0]);
        GetBowlerRec();
        auto* item = new QListWidgetItem(BowlerName);
        item->setData(Qt::UserRole, sub);
        List1->addItem(item);
    }
    // Sorting moves the rows away from SubWeek order, which is why each item carries its own sub
    // index. It comes before the selection so that row 0 is the first name alphabetically.
    List1->sortItems();
    if (List1->count() > 0) {
        List1->setFocus();
        List1->setCurrentRow(0);
        RetCode = 0;
    } else if (recall) {
        // The form is hidden first so that no empty picker stands behind the message.
        hide();
        plat::MsgBox(QStringLiteral("No subs were hidden"));
        RetCode = 27;
    }
}

void frmGetSub::Command1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (List1->count() == 0 || !item) {
        RetCode = 27;
    } else {
        SubIdx = static_cast<int16_t>(item->data(Qt::UserRole).toInt());
        RetCode = 0;
    }
    // The result is Accepted even when nothing was selected; only RetCode 27 marks that case.
    done(QDialog::Accepted);
}

void frmGetSub::Command2_Click()
{
    RetCode = 27;
    done(QDialog::Rejected);
}

void frmGetSub::Command5_Click() { ShowHelpTopic(kHelpGetSub); }

void frmGetSub::reject() { Command2_Click(); }

bool frmGetSub::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            Command1_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

frmGetSub& GetSubForm() { return slot.get(); }

frmGetSub* GetSubFormIfLoaded() { return slot.ifLoaded(); }

void UnloadGetSub() { slot.unload(); }

void ShowGetSub(const QString& caption)
{
    frmGetSub& form = slot.get();
    form.setWindowTitle(caption);
    form.Form_Activate();
    // Form_Activate has already told the user that there is nothing to recall, so no picker opens.
    if (RetCode == 27)
        return;
    plat::RunModal(form);
}
