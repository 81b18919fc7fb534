#pragma once
// "Final Average": the category, the fewest games, the layout and the options of the final
// averages (reports/FinalAverages.h). Opening it turns nicknames off (the Print menu puts the
// league's choice back afterwards). OK writes the listing into "Screen.Txt" and closes; Cancel
// (or Esc) leaves RetCode 27.
#include "reports/FinalAverages.h"
#include "reports/ui/CategoryOptions.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmFinalAvg : public QDialog {
    Q_OBJECT
public:
    explicit frmFinalAvg(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate();
    void Text1_LostFocus(); // an empty box becomes "0"; ReportMinGames from it
    void Check3_Click();    // ConstantRec.UseNicknames follows the box
    void Command1_Click();  // OK
    void Command2_Click();  // Cancel
    // The choices as PrintFinalAverages takes them.
    FinalAvgChoice Choice() const;

    QGroupBox* Frame1 = nullptr;
    CategoryButtons Option1{};
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QRadioButton* Option2 = nullptr; // "Print with card# and birthday"
    QRadioButton* Option3 = nullptr; // "Print with card# no birthday"
    QRadioButton* Option4 = nullptr; // "Print two wide just scores"
    QCheckBox* Check1 = nullptr;     // "Print League Heading"
    QCheckBox* Check2 = nullptr;     // "Show hidden subs if eligible"
    QCheckBox* Check3 = nullptr;     // "Use NickNames in printouts"
    QCheckBox* Check4 = nullptr;     // "Do not print Social Security #"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool centred_ = false;
};

// Print > "&Final Averages": the dialog modally; RetCode 27 when cancelled.
void ShowFinalAvg();
