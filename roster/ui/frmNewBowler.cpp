/*
 * Asks which rostered bowler gives way to the newly added sub and carries out the swap.
 * RosterPickForm supplies the lists and the choice; this class adds the new person's name, the
 * condition for the button and the swap itself.
 */
#include "roster/ui/frmNewBowler.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"
#include "roster/RosterPeople.h"

#include <QLabel>
#include <QPushButton>

frmNewBowler::frmNewBowler()
    : RosterPickForm({"frmNewBowler", "Add New Bowler", "***", "",
                      "&Replace  Bowler With  Sub",
                      "Click on the bowler you wish to replace with the new bowler.",
                      "Click on the bowler you wish to replace from the list. The new bowler you added will now be "
                      "swapped for this bowler when you click Replace Sub With Bowler. Remember to save your data "
                      "after you complete the swap.",
                      "Select the bowler you want to replace.",
                      "After selecting the bowlers to replace, click this button to complete the swap.",
                      "The second bowler you select to swap will appear in this box.",
                      "The first bowler you select to swap will appear in this box.", 2, true})
{
    // The name is copied from BowlerName when the form is built, so BowlerName must already hold
    // the new person at that point.
    Label3[1]->setText(BowlerName);
    finishLayout();
}

void frmNewBowler::updateAction()
{
    // The second label is filled by the constructor, so in practice the button waits for the
    // first. With an empty BowlerName it stays disabled.
    Command1->setEnabled(!Label3[0]->text().isEmpty() && !Label3[1]->text().isEmpty());
}

void frmNewBowler::Command1_Click()
{
    if (!chosen_)
        return;
    ReplaceSlotWithNewestSub(chosenTeam(), chosenSlot());
    plat::MsgBox(Label3[0]->text() + QStringLiteral(" and ") + Label3[1]->text() + QStringLiteral(" were ") +
                 QStringLiteral("Swapped Successfully"));
    done(QDialog::Accepted);
}

void ShowNewBowler()
{
    frmNewBowler form;
    // Cleared first so that a 27 left by an earlier dialog is not taken for a cancel of this one.
    RetCode = 0;
    form.LoadLists();
    plat::RunModal(form);
}
