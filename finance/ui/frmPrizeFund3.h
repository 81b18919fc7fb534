#pragma once
// "Prize Fund": the treasurer's payout grid (finance/PrizeFund.h) with its cell editor laid over
// the current cell, the Hide menu and its pop-up, the files menu, the misc amount and the grand
// total, and the denomination table on its second tab. It changes no league data; whichever way
// it closes it writes "Prize.Tqk", and OK and Save also the working copy "Prize.$$$".
#include "finance/PrizeFund.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace plat {
class GridView;
}

class frmPrizeFund3 : public QDialog {
    Q_OBJECT
public:
    explicit frmPrizeFund3(QWidget* parent = nullptr);
    ~frmPrizeFund3() override;

    void SetTheFocus();
    void ComputeColumns();

    // Menu items.
    void mnuNew_Click();
    void mnuOpenLast_Click();
    void mnuSave_Click();
    void mnuMoney_Click();        // "&Money Breakdown"
    void mnuSingleLabels_Click(); // "Print &Single Wide Labels"
    void mnuAvery_Click();        // "&Avery 5160 Labels"
    void mnuHide_Click(int mark);  // one of the eight Hide items (PrizeHide)
    void mnuHideAll_Click(bool hide);
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"

    PrizeFundModel Model;

    QTabWidget* SSTab1 = nullptr;
    plat::GridView* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr; // the cell editor
    QLineEdit* tabSimm = nullptr;
    QLineEdit* Text4 = nullptr; // misc description
    QLineEdit* Text5 = nullptr; // misc amount
    QLabel* Label2 = nullptr;   // grand total
    QStatusBar* StatusBar1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QCheckBox*, kDenominations> Check1 {};
    std::array<QLineEdit*, kDenominations> Text2 {};
    std::array<QLineEdit*, kDenominations> Text3 {};
    QStatusBar* StatusBar2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    QAction* mnuOpenLast = nullptr;
    QAction* mnuMoney = nullptr;
    QAction* mnuSingleLabels = nullptr;
    QAction* mnuAvery = nullptr;
    std::array<QAction*, kPrizeHideMarks> mnuHide {};
    QMenu* mnuHideMenu = nullptr;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showModel();
    void showGrandTotal();
    // The editor's and the misc boxes' texts into the model, as a printout reads them.
    void takeEdits();
    // Hidden while the report is shown, then shown again.
    void showPrintout(int16_t kind, const QString& name);
    void openEditor(const QString& first);
    void commitEditor();
    void tabTrapStep();
    bool gridKey(QKeyEvent* key);

    bool committing_ = false;
    bool closing_ = false;
};

// Utilities > "&Prize Fund": the dialog, modal; RetCode 0 afterwards.
void ShowPrizeFund3();
