#pragma once
// "Individual Recap Sheets": the teams, bowlers and subs of the loaded week to tick, the dates of
// the sheets' heading and the sheets' options. OK hands the ticked names, the options and the
// week picker's choice (the backup dialog's list, core/ui/frmBackup.h, loaded while this dialog
// runs) to PrintIndividualRecaps (reports/IndividualRecaps.h); Cancel and Esc leave RetCode 27.
#include "reports/IndividualRecaps.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace plat {
class FormKeys;
}

class frmInRecap : public QDialog {
    Q_OBJECT
public:
    explicit frmInRecap(QWidget* parent = nullptr);

    void Form_Load();
    // Every time the dialog becomes active: "Selective", the list filled afresh from the loaded
    // week, and, unless the threshold dialog was opened from here, the offer of the default marks
    // when all six are 0.
    void Form_Activate();
    void Option1_Click(int index); // 0 "Selective", 1 "Total"
    void List1_Click();
    void List2_Click();
    void Check2_Click();
    void Check7_Click();
    void Check9_Click();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"
    void Command4_Click(); // "&Reconfigure 175 200 Games"

    // The entries of List1 that are ticked, in list order.
    QStringList TickedNames() const;
    // The options and names as OK hands them over (the weeks are the picker's).
    RecapChoice Choice() const;

    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QCheckBox* Check9 = nullptr;
    QGroupBox* Frame1 = nullptr; // "[ Selective or total printout ]"
    std::array<QRadioButton*, 2> Option1{};
    QLabel* Label1 = nullptr; // "Starting date"
    QLineEdit* MaskEdBox1 = nullptr;
    QLabel* Label2 = nullptr; // "Ending Date"
    QLineEdit* MaskEdBox2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check7 = nullptr;
    QCheckBox* Check8 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

    void reject() override; // Esc and the close box: Cancel

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setAllTicks(bool ticked);

    plat::FormKeys* keys_ = nullptr;
    bool justShown_ = false;
    bool filling_ = false;
};

// Print > "&Individual Recap Sheets" after the week picker: the dialog, modally.
void ShowInRecap();
