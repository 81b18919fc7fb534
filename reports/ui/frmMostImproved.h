#pragma once
// "Most Improved": the category, the fewest games and the options of the most-improved list
// (reports/MostImproved.h). OK stores the category and "Include decimal places for ties" and only
// hides the dialog: Print > "&Most Improved Bowler" reads "Recompute Entering Averages" afterwards
// and unloads it. Cancel (or Esc) leaves RetCode 27 and unloads it.
#include "reports/ui/CategoryOptions.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmMostImproved : public QDialog {
    Q_OBJECT
public:
    frmMostImproved();

    void Form_Load();
    // Every time the dialog shows, also after the entering averages it opened: the boxes' values
    // into the shared options, the categories; the first time in a run the question about
    // bowlers without a book average.
    void Form_Activate();
    void Text1_LostFocus(); // an empty box becomes "0"; ReportMinGames from it
    void Check3_Click();    // ConstantRec.UseNicknames follows the box
    void Command1_Click();  // OK
    void Command2_Click();  // Cancel
    void Command3_Click();  // Help
    void Command4_Click();  // "Recompute bowlers Entering Averages"

    QGroupBox* Frame1 = nullptr;
    CategoryButtons Option1{};
    QLabel* Label1 = nullptr; // "Ignore Scores Lower Than"
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr; // "Games"
    QCheckBox* Check1 = nullptr; // "Include Subs In Most Improved"
    QCheckBox* Check2 = nullptr; // "Include Bowler With 0 Entering Avg"
    QCheckBox* Check3 = nullptr; // "Use Nicknames"
    QCheckBox* Check4 = nullptr; // "Recompute Entering Averages"
    QCheckBox* Check5 = nullptr; // "Include decimal places for ties"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool centred_ = false;
};

// The one copy of the dialog, made hidden on first use; unloading deletes it.
frmMostImproved& MostImprovedForm();
frmMostImproved* MostImprovedFormIfLoaded();
void UnloadMostImproved();

// The most-improved list's request for a category (core/Requests.h): the dialog modally; a dialog
// made for it is unloaded afterwards, one already loaded stays for its owner.
void ShowMostImproved();
