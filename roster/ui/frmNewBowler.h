#pragma once
// "Add New Bowler" (frmNewBowler): the newest sub, just added, takes the roster slot chosen and
// the person there goes to the sub list (a nameless one leaves it). Cancel keeps the new person a
// sub.
#include "roster/ui/RosterPickForm.h"

class frmNewBowler : public RosterPickForm {
    Q_OBJECT
public:
    frmNewBowler();
    void Command1_Click() override; // "&Replace  Bowler With  Sub"

protected:
    void updateAction() override;
};

// Opens it modally; RetCode 27 after Cancel.
void ShowNewBowler();
