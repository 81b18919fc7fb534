#pragma once
// "Split Season" at the season's end: which team totals of the earlier halves (or quarters) to add
// to the loaded week for the printouts that follow. OK lets the user pick the last week of each
// earlier half in the backup dialog's list ("Combine Split Season") and adds them
// (CombineSplitHalves of setup/SplitSeason.h); the combined week is never saved. Esc is Cancel.
#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmCmbinSplit : public QDialog {
    Q_OBJECT
public:
    explicit frmCmbinSplit(QWidget* parent = nullptr);

    // Centred; team 1's name and its six values as the example.
    void Form_Load();
    // The picker, then the adding; the dialog is closed afterwards.
    void CombineSplitHalves();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel", also Esc and the close box
    void Command3_Click(); // "&Help"

    // The ticked choice, 0 to 5.
    int choice() const;

    std::array<QRadioButton*, 6> Option1 {};
    QLabel* Label1 = nullptr;             // "Team Name:"
    QLabel* Label2 = nullptr;             // the team's name
    std::array<QLineEdit*, 6> Text1 {};   // current won, lost, season won, lost, sPins, hPins
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool centred_ = false;
};

// After the last week's sheet, and from the comment editor: when a week marked "Split Season" came
// before the loaded one and the loaded week is not the pending "99" week, asks "Combine Split
// Season" whether to combine the halves now; Yes opens frmCmbinSplit.
void AskCombineSplit();
