#pragma once
// "Arrange Bowler's Lineup" (frmNewOrder): the new order of the roster slots of team TeamIdx,
// built by moving the bowlers one at a time (or all at once) from the old order to the new. OK
// moves the rows to their new slots; Cancel (or Esc) leaves RetCode 27 and the order as it was.
// Each line carries its own slot, so two bowlers of one name, or empty slots, land where chosen.
#include "roster/ui/ListMoves.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class frmNewOrder : public QDialog {
    Q_OBJECT
public:
    explicit frmNewOrder(QWidget* parent = nullptr);

    void Form_Load();
    // Fills the old order from the team's slots and empties the new one.
    void Form_Activate();
    // Moves the old list's selected bowler to the end of the new order.
    void MoveBowler();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"
    void Command4_Click(); // "&Redo"
    void Command5_Click(); // "&Move All"

    QListWidget* List1 = nullptr; // old order
    QListWidget* List2 = nullptr; // new order
    QLabel* Label1 = nullptr;     // "Old Order"
    QLabel* Label2 = nullptr;     // "New Order"
    QLabel* Label3 = nullptr;     // "Click on the bowlers in the order you want them in"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DoubleClickPress doubleClick_;
};

// Opens the roster order of team TeamIdx modally; RetCode 27 when cancelled.
void ShowNewOrder();
