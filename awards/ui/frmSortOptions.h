#pragma once
// "Sort Options", shown before every bowler sort (awards/SortReports.h): which bowlers take part,
// the three limits, the printed columns, the direction and how many places to print. OK stores
// the direction and the subs box in the configuration (memory only) and only hides the dialog, so
// every box keeps its state for the next sort while the program runs; Cancel, Esc or the close box
// unload it, and the next sort makes it afresh with its first states. The bowler sort reads its
// controls through Options().
#include "awards/SortReports.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace plat {
class FormKeys;
}

class frmSortOptions : public QDialog {
    Q_OBJECT
public:
    frmSortOptions();

    // Made: SortHowMany is 999.
    void Form_Load();
    // Each showing: the sex boxes from ConstantRec.AdultMale and AdultFemale, box 16 from
    // SubsInSorts, Text3 from BowlerHdcpHighGames, the direction from SortLowToHigh; the junior
    // boxes, the print boxes and the other limits keep their states.
    void Form_Activate();
    // Leaving a limit box (1..4): an empty box shows "0"; Text4 also sets SortHowMany (to the
    // nearest whole number, at most 32767).
    void Text_LostFocus(int index);
    // Box 17 pressed (by the mouse, or the space bar): boxes 0 to 15 are inverted, 16 is not.
    void Check1_MouseDown(int index);
    void Command1_Click(); // "OK"
    void Command2_Click(); // "Cancel"
    void Command3_Click(); // "Help"

    // Before the showing for `item`: the caption of the second limit, and for the game sorts a
    // lowest game above ConstantRec.MaxGame becomes MaxGame - 200.
    void PrepareFor(int item);
    // The choices the bowler sort reads after OK.
    BowlerSortOptions Options() const;

    // Esc and the close box act as Cancel.
    void reject() override;

    QFrame* Frame1 = nullptr;       // the three limits
    QLabel* Label1 = nullptr;       // "Don't print scores if bowler has not bowled", Text1, Label5
    QLabel* Label5 = nullptr;       // "games or more"
    QLabel* Label2 = nullptr;       // "Ignore games or series lower than"
    QLabel* Label3 = nullptr;       // "Ignore bowler hndcp scores through game x "
    QLineEdit* Text1 = nullptr;     // minimum games
    QLineEdit* Text2 = nullptr;     // lowest score listed
    QLineEdit* Text3 = nullptr;     // handicap scores count only after this many games
    QGroupBox* Frame2 = nullptr;    // "[ Sort on how many ]"
    QLineEdit* Text4 = nullptr;     // how many places
    QLabel* Label4 = nullptr;       // "From 1 to all bowlers"
    QFrame* Frame3 = nullptr;       // the check boxes
    std::array<QCheckBox*, 18> Check1 {};
    QGroupBox* Frame4 = nullptr;    // "[ Sort this way ]"
    std::array<QRadioButton*, 2> Option2 {}; // "High to low", "Low to high"
    QPushButton* Command1 = nullptr; // "OK"
    QPushButton* Command2 = nullptr; // "Cancel"
    QPushButton* Command3 = nullptr; // "Help"

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* box(int index) const;

    plat::FormKeys* keys_ = nullptr;
    bool centred_ = false;
    bool closing_ = false;
};

// The one copy of the dialog, made hidden on first use.
frmSortOptions& SortOptionsForm();
frmSortOptions* SortOptionsFormIfLoaded();
// Unloads it: the next use makes it afresh with its first states and SortHowMany 999.
void UnloadSortOptions();

// A bowler sort of the sorts window's menu "Print && Sort &Bowlers" (item 1..13): prepares the
// run, shows "Sort Options" modally and, unless it was cancelled, writes and shows the report.
void RunBowlerSorts(int item);
