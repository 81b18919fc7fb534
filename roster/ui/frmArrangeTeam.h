#pragma once
// "Select Team" (frmArrangeTeam): the new order of all teams, built by moving them one at a time
// from the old order to the new, and the blind team's number. OK applies the order to the loaded
// week (ApplyTeamOrder); Cancel (or Esc) leaves RetCode 27, changes nothing and says so. With
// OperationCode 495 (two teams to be removed) the status line asks for the last two to be moved
// over last. The form stays loaded between openings and starts afresh at each one.
#include "roster/ui/ListMoves.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmArrangeTeam : public QDialog {
    Q_OBJECT
public:
    frmArrangeTeam();

    void Form_Load();
    // Each opening: both lists filled afresh, the blind box from ConstantRec.BlindTeamNo (shown
    // only when it is not 0), OK disabled.
    void Form_Activate();
    // Moves the old list's selected team to the end of the new order.
    void MoveTeam();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"
    void Command4_Click(); // "&Redo"

    QListWidget* List1 = nullptr; // old order
    QListWidget* List2 = nullptr; // new order
    QLabel* Label1 = nullptr;     // "Blind team number (0 if not used)"
    QLabel* Label2 = nullptr;     // status line
    QLineEdit* Text1 = nullptr;   // blind team number
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DoubleClickPress doubleClick_;
    void fillLists();
};

// The form, made hidden on first use; it stays loaded until unloaded.
frmArrangeTeam& ArrangeTeamForm();
void UnloadArrangeTeam();
// Opens the team order modally; RetCode 27 when it was cancelled.
void ShowArrangeTeam();
