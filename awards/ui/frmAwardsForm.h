#pragma once
// "WIBC  Awards": the women's award application. The secretary picks a woman of the loaded week,
// the dialog fills in her data, the achievements, award choices and merchandise are ticked and
// typed by hand, and the application is drawn on plain paper, one job a copy. The league block is
// kept in the configuration record; the member data is lost when the dialog closes.
//
// RetCode: 26 after "&Print Award Form" printed (the menu shows a fresh dialog again), 0 after
// leaving by Command1; the window's close box leaves it as it was. Whenever the dialog closes the
// configuration is written (unless RetCode is 27).
#include "awards/AwardForms.h"

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace plat {
class FormKeys;
}

class frmAwardsForm : public QDialog {
    Q_OBJECT
public:
    frmAwardsForm();

    // Lists the women of the loaded week, fills the league block and the date boxes, first tab.
    void Form_Load();
    // The member chosen in List1: her data into the member boxes.
    void StuffScores();
    // The league block, Check3 and the league/tournament choice into the configuration in memory.
    void StuffAwardFields();
    // Everything the printout draws.
    WibcAwardForm Values() const;

    void List1_Click();
    void Option1_Click(int index);
    void Check1_Click(int index);
    void Check2_Click(int index);
    void Check3_Click();
    void Command1_Click(); // "E&xit", "&Cancel" or "&OK"
    void Command2_Click(); // "&Print Award Form"
    void Command3_Click(); // "&Help"
    void Command4_Click(); // "Printer &Setup"

    bool memberChosen() const { return memberChosen_; }

    QTabWidget* SSTab1 = nullptr;
    std::array<QLineEdit*, 19> Text1 {};
    std::array<QLineEdit*, 35> Text2 {}; // Text2(3) does not exist
    std::array<QLineEdit*, 39> Text3 {};
    std::array<QLineEdit*, 8> Text4 {};
    QLineEdit* Text5 = nullptr;
    std::array<QCheckBox*, 21> Check1 {};
    std::array<QCheckBox*, 25> Check2 {};
    QCheckBox* Check3 = nullptr;
    std::array<QRadioButton*, 3> Option1 {};
    std::array<QRadioButton*, 2> Option2 {};
    QListWidget* List1 = nullptr;
    QLabel* Label7 = nullptr; // the caption of the average boxes, after the average rule
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

    void done(int result) override; // every closing writes the configuration

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ticking an achievement enables its choices (ticking the first unless `tickFirst` is false);
    // unticking clears and disables them; a ticked choice unticks the others.
    static void achievementChanged(QCheckBox* achievement, const std::vector<QCheckBox*>& choices, bool tickFirst);
    static void choiceTicked(QCheckBox* choice, const std::vector<QCheckBox*>& choices);
    bool digitKey(QLineEdit* box, QKeyEvent* key);
    void printCopies(int copies);

    plat::FormKeys* keys_ = nullptr;
    bool memberChosen_ = false;
    WeekRow row_ {}; // the chosen member's week row
    BowlerRec member_ {};
};

// Print > Awards > "&WIBC Award Form": the dialog modally, made afresh and shown again while it
// returns RetCode 26.
void ShowWibcAwardsForm();
