#pragma once
// "Wins and Losses" for a match-play pair whose points are entered by hand: both teams' won and
// lost points (ManualTeamPoints) and each lineup member's (ManualBowlerPoints, positions 1 to 8).
// It opens with the points the rules gave and hands back what the boxes hold; it cannot be
// cancelled (Esc does nothing, closing acts as OK).
#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plat {
class FormKeys;
}

class frmManualPoint : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 8; // lineup positions offered per side

    frmManualPoint(int leftTeam, int rightTeam, QWidget* parent = nullptr);

    void Form_Activate();
    void Check1_Click(bool ticked);
    void Command1_Click();
    void Picture1_Click();

    std::array<QLineEdit*, 2> Text1{}; // left team won, lost
    std::array<QLineEdit*, 2> Text2{}; // right team won, lost
    std::array<QLineEdit*, kRows> Text3{}; // left members won
    std::array<QLineEdit*, kRows> Text4{}; // left members lost
    std::array<QLineEdit*, kRows> Text5{}; // right members won
    std::array<QLineEdit*, kRows> Text6{}; // right members lost
    std::array<QLabel*, kRows> Label3{};   // left member names
    std::array<QLabel*, kRows> Label4{};   // right member names
    QLabel* Label1 = nullptr; // left team caption
    QLabel* Label2 = nullptr; // right team caption
    std::array<QLabel*, 4> Label5{};
    std::array<QLabel*, 8> Label6{};
    QCheckBox* Check1 = nullptr;
    QPushButton* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillSide(int side);
    QList<QLineEdit*> boxes() const;

    std::array<int, 2> teams_{};
    plat::FormKeys* keys_ = nullptr;
    bool closing_ = false;
};

// Shows frmManualPoint modally for the pair; ManualTeamPoints and ManualBowlerPoints carry the
// points in and out.
void ShowManualPoint(int leftTeam, int rightTeam);
