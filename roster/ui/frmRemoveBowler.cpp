/*
 * Lets the user pick a rostered bowler and moves him to the sub list with a status taken from
 * three options. The list, the chosen line and most of the window come from RosterPickForm; this
 * class adds the options and the high-games box and supplies the action behind the main button.
 * Command1_Click calls CommittSwap, which turns the options into a status and has MoveBowlerToSubs
 * do the work. ShowRemoveBowler must load the lists before running the form, and callers learn the
 * result from RetCode.
 */
#include "roster/ui/frmRemoveBowler.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "roster/RosterPeople.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Indexed like Option1. Each text also becomes the caption of the remove button once its option is
// picked, and CommittSwap ties positions 1 and 2 to hidden and deleted.
const char* const kOptions[] = {"Move the bowler to the sub list", "Hide this bowler as a sub",
                                "Remove all traces of this bowler"};
const char* const kOptionTips[] = {"This button will just move the bowler to the sub list",
                                   "This button will move the bowler to the sub list and then hide them.",
                                   "This option will move the bowler to the sub list and then delete them."};

} // namespace

frmRemoveBowler::frmRemoveBowler()
    : RosterPickForm({"frmRemoveBowler", "Remove Bowler", "*** ",
                      "Click on the bowler you wish to remove and then click on Remove This Bowler.",
                      "&Remove This Bowler", "Select the bowler you wish to remove by clicking on them.",
                      "Click on the bowler you wish to remove from the league. Next confirm that this is the one to "
                      "remove and then click Remove This Bowler and the bowler will be removed. Remember to save "
                      "your data after you remove the bowler.",
                      "Select the bowler you want to remove.",
                      "After selecting the bowler to remove, click this button to complete removal.", "",
                      "This is the bowler you have selected to delete.", 1, false})
{
    Label3[0]->setToolTip(QStringLiteral("The bowler in this box will be the bowler that you will delete."));
    Command1->setToolTip(QStringLiteral("Click here to remove the bowler above"));
    auto* controls = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        QRadioButton*& option = Option1[static_cast<size_t>(i)];
        option = plat::makeOption(this, QStringLiteral("Option1(%1)").arg(i), QString::fromUtf8(kOptions[i]));
        option->setToolTip(QString::fromUtf8(kOptionTips[i]));
        // toggled fires for the option going off as well as the one going on, so the off signal is
        // ignored.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(i);
        });
        controls->addWidget(option);
    }
    // Ticking the option runs Option1_Click at once, which captions the button with the option's
    // text. The next line then puts the general caption back, so the two must stay in this order.
    Option1[0]->setChecked(true);
    Command1->setText(QStringLiteral("&Remove This Bowler"));
    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Remove bowler from all high games"));
    Check1->setToolTip(QStringLiteral(
        "With this box checked, the removed bowler's high games will be erased on the standing sheets."));
    Check1->setChecked(true);
    controls->addWidget(Check1);
    addControls(controls);
    finishLayout();
    setTabOrder(List1, Option1[0]);
    setTabOrder(Option1[0], Check1);
    setTabOrder(Check1, Command1);
    setTabOrder(Command1, Command2);
}

// When called from the toggled signal the option is already on, so setChecked changes nothing and
// does not signal again.
void frmRemoveBowler::Option1_Click(int index)
{
    Option1[static_cast<size_t>(index)]->setChecked(true);
    Command1->setText(Option1[static_cast<size_t>(index)]->text());
}

bool frmRemoveBowler::CommittSwap()
{
    // The first option needs no test: active stands unless one of the other two is ticked.
    int16_t status = kSubActive;
    if (Option1[1]->isChecked())
        status = kSubHidden;
    else if (Option1[2]->isChecked())
        status = kSubDeleted;
    QString what;
    // what is filled by the call and completes the message below. On a refusal the method leaves
    // before the message and before DataChanged is touched.
    if (!MoveBowlerToSubs(chosenTeam(), chosenSlot(), status, Check1->isChecked(), what))
        return false;
    plat::MsgBox(Label3[0]->text() + QStringLiteral(" has been ") + what);
    DataChanged = -1;
    ShowFileSaved();
    return true;
}

void frmRemoveBowler::Command1_Click()
{
    // With no line chosen the click is ignored and the window stays open.
    if (!chosen_)
        return;
    if (!CommittSwap()) {
        // A refusal closes the window and reports the same 27 as a cancel, so callers cannot tell
        // the two apart by RetCode.
        RetCode = 27;
        done(QDialog::Rejected);
        return;
    }
    done(QDialog::Accepted);
}

void ShowRemoveBowler()
{
    frmRemoveBowler form;
    RetCode = 0;
    form.LoadLists();
    plat::RunModal(form);
}
