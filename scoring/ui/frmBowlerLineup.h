#pragma once
// The lineup dialog "[ Collect subs and arrange bowler order ] ": both teams of the pair at
// LeftSlot, their rosters above, their bowling orders below, the subs between them and a box to
// borrow a bowler from another team. The side painted in colour is the working side: subs and
// borrowed bowlers go into its order. The lists and every rule on them are the model's
// (scoring/BowlerLineup.h); this dialog shows them, paints the working side and reads the keys
// and the mouse.
//
// Enter presses OK while it is enabled; Esc (and closing the window) is OK too: the orders as
// they stand are taken, shorter ones included.
#include "scoring/BowlerLineup.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

class frmBowlerLineup : public QDialog {
    Q_OBJECT
public:
    frmBowlerLineup();

    void Form_Load();
    // Labels, the working side and every list built again from the shared state; runs before
    // the dialog is first shown and again whenever a dialog opened from here has closed.
    void Form_Activate();

    void StuffAllLists();
    void StuffLeftBowlerList();
    void StuffRightBowlerList();
    void StuffOldLeftBowlerList();
    void StuffOldRightBowlerList();
    void StuffSubList();
    void StuffBorrowBowler();
    void ClearLBottomList();
    void ClearRBottomList();
    // Append the roster bowler at `item` of the left / right roster to that side's order.
    void StuffLeftLineup(QListWidgetItem* item);
    void StuffRightLineup(QListWidgetItem* item);
    // Appends the sub at `item` of List3 to the working side's order.
    void StuffSubLineup(QListWidgetItem* item);
    // Appends the bowler chosen in Combo1 to the working side's order.
    void MoveBorrowedBowlerUP();
    void DefaultLeft();
    void DefaultRight();
    void DefaultCenter();
    // The working side's roster and order lists.
    QListWidget* TopListBox() const;
    QListWidget* BottomListBox() const;
    void TurnOnOk();

    void Command1_Click(); // "&OK", Enter while enabled, Esc
    void Command2_Click(); // "&Swap Two Bowlers"
    void Command3_Click(); // "Add &New Sub", also the menu's first item
    void Command4_Click(); // "Swap Sub &With Bowler"
    void Command5_Click(); // "&Help"
    void Command6_Click(); // "&Redo" of the left side
    void Command7_Click(); // "&Redo" of the right side
    void Check1_Click();
    void mnuModify_Click(int index);

    BowlerLineup Model;

    QListWidget* List1 = nullptr; // left roster
    QListWidget* List2 = nullptr; // right roster
    QListWidget* List3 = nullptr; // subs
    QListWidget* List4 = nullptr; // left order
    QListWidget* List5 = nullptr; // right order
    QComboBox* Combo1 = nullptr;
    QLabel* Label1 = nullptr; // left team's name
    QLabel* Label2 = nullptr; // right team's name
    QLabel* Label4 = nullptr; // hint line
    QLabel* Label5 = nullptr; // "Team #" of the left team
    QLabel* Label6 = nullptr; // "Team #" of the right team
    QLabel* Label7 = nullptr; // how the dialog works
    QCheckBox* Check1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QMenu* mnuModifyMenu = nullptr;
    std::array<QAction*, 18> mnuModify{}; // items 1 to 17 (5, 13 and 16 are separators)

    // The list painted as the working one: the sub list or one side's pair of lists.
    bool SubListPainted() const { return subsPainted_; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLists();
    void paint(QListWidget* list, bool active);
    void paintSide(int side); // DefaultLeft (0) and DefaultRight (1)
    void afterChild();

    bool subsPainted_ = false;
    bool painting_ = false;
};

// Shows the lineup dialog for the pair at LeftSlot modally (the entry form's "Subs && &Lineup F5",
// F5 and "always show lineup", the makeup road). It writes the lineups into the shared state
// (Lineup, the rows' values 1 and 2, team value 32, LineupCount, LineupRebuilt, MakeupLineup);
// the caller then builds its rows again from them. False when RetCode is 27 afterwards, and
// nothing is to be rebuilt.
bool ShowBowlerLineup();
