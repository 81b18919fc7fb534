#pragma once
// "League Financial Sheet": the season's budget (finance/FinanceSheet.h) on three tabs, its two
// modes, the totals worked out as the user leaves each box, and the Print menu's financial sheet
// and weekly money sheet. "&OK" and "E&xit" keep the sheet in "Finance.Tqk"; "&Cancel", Esc and
// the close box keep nothing, and put the league's sponsor total back as it was.
#include "finance/FinanceSheet.h"

#include <QDialog>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace plat {
class FormKeys;
}

class frmFinance : public QDialog {
    Q_OBJECT
public:
    frmFinance();

    // Opening: the sheet from "Finance.Tqk" (or the loaded week's teams and bowlers), the sponsor
    // fee of the league, the mode.
    void Form_Load();
    // Works out the sheet and shows it.
    void RecalcFinance();
    // Leaving a number box: the weeks box refuses 0, then the sheet is worked out and an amount
    // box rewritten "####.00" (or "0").
    void Text1_LostFocus(int index);
    // A mode option chosen: 0 by week, 1 by lump sum.
    void Option1_Click(int index);
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"
    void mnuExit_Click();  // "E&xit", the same as OK
    void mnuPrintFinance_Click();
    void mnuPrintWeekly_Click();

    FinanceSheet Sheet;

    QTabWidget* SSTab1 = nullptr;
    std::array<QLineEdit*, kFinanceNumbers> Text1 {};
    std::array<QLineEdit*, kFinanceTitles> Text2 {};
    std::array<QLabel*, kFinanceNumbers> Caption {}; // the caption beside a number box, if any
    std::array<QRadioButton*, 2> Option1 {};
    QLabel* LblTotalBowlers = nullptr;
    QLabel* LblWeekly = nullptr;
    QLabel* LblIncome = nullptr;
    QLabel* Label4 = nullptr; // total individual and team prizes
    QLabel* LblExpence = nullptr;
    QLabel* LblMiscTotal = nullptr;
    QLabel* LblTotal = nullptr;
    QLabel* LblAvailable = nullptr;
    QLabel* LblIndTeam = nullptr;
    QLabel* LblPrizeFund = nullptr;
    QLabel* LblUnspent = nullptr;
    std::array<QLabel*, 5> ExpenseCaption {}; // "Secretary ", "Treasurer", "Trophies", "Prize Fund", "Place Money"
    QLineEdit* HelpText = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QAction* mnuPrintFinance = nullptr;
    QAction* mnuPrintWeekly = nullptr;
    QAction* mnuExit = nullptr;

    void reject() override; // Esc and the close box: Cancel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSheet();
    void applyMode();
    void setOrder();
    void saveAndClose();

    plat::FormKeys* keys_ = nullptr;
    float sponsorBefore_ = 0;
    bool optionsInOrder_ = true;
    QList<QWidget*> blockWidgets_;     // the computed block shown in lump-sum mode only
};

// Utilities > "&League Financial Sheet": the dialog, modal; RetCode 0 afterwards.
void ShowFinance();
