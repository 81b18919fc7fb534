#pragma once
// "Calculator": a pocket calculator (the keypad of editor/Calculator.h) with a handicap
// calculator beside it. It changes no league data. Keys typed while a digit key has the focus
// work the keypad; Enter on a digit key right after a click is "="; there is no default button,
// and Esc anywhere closes it.
#include "editor/Calculator.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QWindow;

class frmCalc : public QDialog {
    Q_OBJECT
public:
    explicit frmCalc(QWidget* parent = nullptr);

    void Form_Load();
    // Each time the window becomes active (not coming back from its own message box): the
    // league's male handicap percentage and base, the average 160.
    void Form_Activate();

    void Number_Click(int k);
    void Decimal_Click();
    void Operator_Click(int index);
    void Percent_Click();
    void Cancel_Click();
    void CancelEntry_Click();
    void Command1_Click(); // "&Close"
    void Command2_Click(); // "<"
    void Command3_Click(); // ">"
    void Command4_Click(); // "&Handicap"
    void Command5_Click(); // "C&alc."

    QLabel* Readout = nullptr;
    std::array<QPushButton*, 10> Number{};
    QPushButton* Decimal = nullptr;
    std::array<QPushButton*, 5> Operator{}; // "/", "+", "X", "-", "="
    QPushButton* Percent = nullptr;
    QPushButton* Cancel = nullptr;      // "&C"
    QPushButton* CancelEntry = nullptr; // "C&E"
    std::array<QLineEdit*, 3> Text1{};  // percentage, base, average
    QLabel* Label2 = nullptr;           // the final handicap
    QLabel* Label3 = nullptr;           // the difference
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;

    editor::Calculator Calc;
    bool IsCentred = false;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool digitKeyPress(int k, QKeyEvent* key);
    bool boxKeyPress(QKeyEvent* key);
    void press(editor::CalcKey key);
    void showReadout();
    void Text1_Change();
    void Text1_LostFocus(int index);
    void onFocusWindowChanged(QWindow* now);

    QPointer<QWindow> lastWindow_;
};

// The calculator, modal. While the one shown without waiting is open, that one comes to the
// front instead (above a dialog that would block it) and this returns at once.
void ShowCalculatorForm();
// The calculator without waiting for it; an open one comes to the front.
void ShowCalculatorFormModeless();
// The calculator shown without waiting, while it is open.
frmCalc* ModelessCalculator();
