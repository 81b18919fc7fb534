#pragma once
// "Weekly Bowlers Payments": the week's payment of every bowler a team page at a time, each
// bowler's sanction fee status, each team's sponsor fee, the 50/50 or special fund, the fee
// settings and the comment of the payment sheets. The money rules are ChargesModel's
// (finance/Charges.h); this dialog shows the model's texts in its controls and hands back what is
// typed.
//
// What it changes lives in three places: the week tables and header values stay in memory for
// the opener to save or discard; the master records (weeks exempt, sanction status and date,
// sponsor paid, an initialisation) and "Comment3.Txt" are written at once and survive a Cancel;
// the settings change in ConstantRec at once and are saved when the dialog closes without Cancel.
#include "finance/Charges.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace plat {
class FormKeys;
}

class frmCharges : public QDialog {
    Q_OBJECT
public:
    explicit frmCharges(QWidget* parent = nullptr);
    ~frmCharges() override;

    void Form_Load();
    void Form_Activate();

    // The page of team TeamIdx.
    void FillTextBoxes();
    // The sanction boxes of row r from its master record, and of every shown row into theirs.
    void LoadSanction(int r);
    void SaveSanction();
    void LoadComments();
    // The treasurer's two printouts.
    void PrintCharges();
    void PrintWeeklySheets();

    void Command1_Click(); // Exit
    void Command2_Click(); // Cancel
    void Command3_Click(); // initialise, retaining the sanction data
    void Command5_Click(); // previous team
    void Command6_Click(); // next team
    void Command7_Click(); // financial report
    void Command8_Click(); // weekly payment sheets
    void Command9_Click(); // Help
    void Command11_Click(); // initialise
    void Check18_Click();
    // Clicking (or checking from code) box `box` (1 "T" .. 4 "L") of row r.
    void Sanction_Click(int r, int box);

    ChargesModel model;

    QTabWidget* SSTab1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QLabel*, kChargeRows + 1> Label4{};   // names
    std::array<QLabel*, kChargeRows + 1> Label10{};  // number of charges
    std::array<QLineEdit*, kChargeRows + 1> Text3{}; // paid today
    std::array<QLineEdit*, kChargeRows + 1> Text2{}; // paid to date
    std::array<QLabel*, kChargeRows + 1> Label2{};   // plus or minus to date
    std::array<QLabel*, kChargeRows + 1> Label5{};   // season payoff
    std::array<QLineEdit*, kChargeRows + 1> Text5{}; // weeks exempt
    // Check1 .. Check15: the sanction boxes of rows 1..15, elements 1..4 ("T", "O", "N", "L").
    std::array<std::array<QCheckBox*, 5>, kChargeRows + 1> Sanction{};
    std::array<QLineEdit*, kChargeRows> MaskEdBox1{}; // card date of row r at r - 1
    std::array<QLabel*, 4> Label1{};                  // page totals
    QLabel* ChargesHeading = nullptr;
    QLabel* PreFillNote = nullptr;
    QLabel* WeekZeroNote = nullptr;
    QLabel* ZeroSeriesNote = nullptr;
    QLabel* WeekNoLabel = nullptr;
    QCheckBox* Check18 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;

    QCheckBox* Check20 = nullptr;
    QCheckBox* Check21 = nullptr;
    QPlainTextEdit* Text6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;

    QCheckBox* Check19 = nullptr;
    std::array<QLineEdit*, 2> Text4{};

    std::array<QLineEdit*, 7> Text1{};
    QLabel* WeekNumberLabel = nullptr;
    QLabel* ShouldHavePaidLabel = nullptr;
    QLabel* SeasonCostLabel = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command3 = nullptr;
    QCheckBox* Check16 = nullptr;
    QCheckBox* Check17 = nullptr;

    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command9 = nullptr;

    // Whether the page is laid out for nine or fewer slots, and its height in twips.
    bool compactLayout() const { return compact_; }
    int heightTwips() const { return compact_ ? 6300 : 8595; }

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPayments(QWidget* page);
    void buildPrintouts(QWidget* page);
    void buildFund(QWidget* page);
    void buildSettings(QWidget* page);
    void showPage();
    void showSettings();
    void showFund();
    void readPage();
    void showChargesColumn();
    void rowLeft(int r, int column);
    void settingsLeft();
    void fundLeft(int index);
    void askSpecialFund();
    void initialise(bool retainSanction);
    void gotoTeam(bool next);
    void focusFirstRow();
    void commentEntered();
    void commentLeft();
    void finish(int code);

    plat::FormKeys* keys_ = nullptr;
    std::array<bool, kChargeRows + 1> sanctionBusy_{};
    bool commentFocus_ = false;
    bool compact_ = false;
    bool asking_ = false;
    bool closing_ = false;
    QString cyanSheet_;
};

// The weekly payments, modal: RetCode 0 after Exit, 27 after Cancel. A fresh dialog each time.
void ShowCharges();
// Print > "&Financial Printouts": the dialog made hidden with OperationCode 1161 or 1162, its
// loading writing and showing the report, then deleted.
void PrintFinancialReport();
