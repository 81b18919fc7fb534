#pragma once
// "Remove Bowler" (frmRemoveBowler): the person of the roster slot chosen goes to the sub list,
// active, hidden or deleted as the option says, a blank record taking the slot; optionally his
// places in the bowler high-score lists are cleared. Cancel leaves RetCode 27.
#include "roster/ui/RosterPickForm.h"

class QCheckBox;
class QRadioButton;

class frmRemoveBowler : public RosterPickForm {
    Q_OBJECT
public:
    frmRemoveBowler();
    void Command1_Click() override; // the remove button
    void Option1_Click(int index);
    // The removal of the line chosen, its message and the File Saved mark. False when it was
    // refused (the sub list is full).
    bool CommittSwap();

    std::array<QRadioButton*, 3> Option1{};
    QCheckBox* Check1 = nullptr; // "Remove bowler from all high games"
};

// Opens it modally; RetCode 27 after Cancel, or when the removal was refused.
void ShowRemoveBowler();
