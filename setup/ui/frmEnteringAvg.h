#pragma once
// "Recompute Entering Averages ": every bowler's entering average and games, and the two passes
// over the season's weeks (recompute them all, or zero them all to be computed again).
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmEnteringAvg : public QDialog {
    Q_OBJECT
public:
    explicit frmEnteringAvg(QWidget* parent = nullptr);

    void InitEntAvg();
    // The list in name order, the next bowler due for an entering average selected.
    void LoadComboBox();
    void ComputeEntAvg(); // "Recompute Entering Averages", then the dialog closes
    void ZeroEntAvg();    // "Zero Everyones ...", the dialog stays
    void Command4_Click(); // "Cancel": the week loaded at the start is loaded again
    // Leaving the games box: its number becomes ConstantRec.EntAvgGames and is saved.
    void Text1_LostFocus();

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;

    QString EnteringAvgWeekFile; // the week loaded when the dialog opened

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void done(int result) override;
};

// Edit > "&Recompute Entering Averages": the dialog modally; RetCode 27 when cancelled.
void ShowEnteringAvg();
