#pragma once
// "Average information": how the averages typed for new bowlers are used (as current and
// entering average, entering only, current only, or none), and during a new league's start-up
// (OperationCode 7 or 8) also the kind of league and the two game counts of averages. OK only
// hides the dialog: its choice stays in AverageInfo (core/State.h) for GetAvgOption, and the next
// showing starts from it. Cancel (plain mode only) leaves RetCode 27 and unloads it.
#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace plat {
class FormKeys;
}

class frmAverageInfo : public QDialog {
    Q_OBJECT
public:
    frmAverageInfo();

    void Form_Load();
    // Fills the dialog for the mode OperationCode gives; runs on every showing.
    void FillAvgInfo();
    // Start-up modes: the league type and the game counts into ConstantRec (in memory).
    void StuffAvgInfo();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"
    // A game-count box left: a number outside 0..999 is refused and the box reads "0".
    void Text1_LostFocus(int index);

    bool StartupMode() const { return startupMode_; }

    QGroupBox* Frame1 = nullptr; // "[ Entering Averages ]"
    QLabel* Label1 = nullptr;    // its yellow-on-red text
    QGroupBox* Frame2 = nullptr; // "[ What would you like to do to the bowler's averages ]"
    std::array<QRadioButton*, 4> Option1{};
    QComboBox* Combo1 = nullptr;  // the league type
    QGroupBox* Frame3 = nullptr;  // "[ Calculate or Keep Averages ]"
    std::array<QLabel*, 2> Label2{};
    std::array<QLineEdit*, 2> Text1{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    void reject() override; // Esc: Cancel while Cancel is enabled

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    plat::FormKeys* keys_ = nullptr;
    bool startupMode_ = false;
};

frmAverageInfo& AverageInfoForm();
frmAverageInfo* AverageInfoFormIfLoaded();
void UnloadAverageInfo();

// The dialog modally, for the mode OperationCode gives. RetCode 0 after OK (AverageInfo holds
// the choice), 27 after Cancel.
void ShowAverageInfo();
