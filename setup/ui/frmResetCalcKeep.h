#pragma once
// "Set Calculate Keep Averages": how many games a book average is kept as the current average,
// and every week of the season rewritten to follow it.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmResetCalcKeep : public QDialog {
    Q_OBJECT
public:
    explicit frmResetCalcKeep(QWidget* parent = nullptr);

    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    // Leaving the games box with more than 21 only warns; the value stays.
    void Text1_LostFocus();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    bool warning_ = false;
};

// Edit > "&Set/Reset Averages to Calculate or Keep": the dialog modally.
void ShowResetCalcKeep();
