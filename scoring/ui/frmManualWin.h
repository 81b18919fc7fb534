#pragma once
// "Wins and Losses" for a pair whose points are entered by hand outside match play: the won and
// lost points of the two teams. It opens with the points the rules gave and hands back what the
// boxes hold; it cannot be cancelled (Esc and closing act as OK).
#include "scoring/Points.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plat {
class FormKeys;
}

class frmManualWin : public QDialog {
    Q_OBJECT
public:
    // Edits `points` (LeftWon, LeftLost, RightWon, RightLost) of the pair at LeftSlot.
    explicit frmManualWin(scoring::PairPoints& points, QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate();
    void Check1_Click();
    void Command1_Click();
    void Picture1_Click();

    std::array<QLabel*, 2> Label1{};   // the two team names
    std::array<QLineEdit*, 4> Text1{}; // left won, left lost, right won, right lost
    QCheckBox* Check1 = nullptr;
    QPushButton* Picture1 = nullptr; // the calculator
    QPushButton* Command1 = nullptr; // "&OK"

    void reject() override;

private:
    void Text1_LostFocus(int index);

    scoring::PairPoints& points_;
    plat::FormKeys* keys_ = nullptr;
    bool closing_ = false;
};

// Shows frmManualWin modally for the pair at LeftSlot with LeftWon, LeftLost, RightWon and
// RightLost, and leaves the user's points there.
void ShowManualWin();
