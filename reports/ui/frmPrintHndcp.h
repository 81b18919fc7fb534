#pragma once
// "Print Handicaps": the percentage and the base of the handicap chart (reports/Charts.h) and
// whether the chart's second page (averages 250 to 499) is printed. The boxes go into HndcpPct and
// HndcpBase when either is left and on OK; RetCode is 3 with "Print 2nd Page" ticked, 27 after
// Cancel or Esc, else as it was.
#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plat {
class FormKeys;
}

class frmPrintHndcp : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintHndcp(QWidget* parent = nullptr);

    // Centres the dialog and fills the boxes: the men's percentage and base when the men have a
    // percentage, else the women's when they have one, else ".80" and "200".
    void Form_Activate();
    // Both boxes into HndcpPct and HndcpBase; a text that is no number counts 0.
    void StoreBoxes();
    void Check1_Click();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"

    std::array<QLabel*, 2> Label1{};
    std::array<QLineEdit*, 2> Text1{}; // (0) percentage, (1) base
    QCheckBox* Check1 = nullptr;       // "Print 2nd Page"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    void reject() override; // Esc is Cancel

protected:
    void showEvent(QShowEvent* event) override;

private:
    plat::FormKeys* keys_ = nullptr;
    bool activated_ = false;
};

// The chart's dialog, made afresh, run modally and unloaded.
void ShowPrintHndcp();
