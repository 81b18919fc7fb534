#pragma once
// The new-person form (frmNewSub). In sub mode it adds one sub: the record number is taken as the
// form opens (a blank record written at once), OK fills the sub row and the record, Cancel puts
// the sub count back and leaves the number used. With OperationCode 645 it is in new-bowler mode
// and fills the new roster slot BowlerIdx of team TeamIdx; Cancel then asks first.
// Enter and Down go to the next box, Up to the one before; Esc is Cancel.
#include "roster/RosterPeople.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plat {
class FormKeys;
}

class frmNewSub : public QDialog {
    Q_OBJECT
public:
    frmNewSub();

    bool BowlerMode() const { return bowlerMode_; }
    // Which boxes are shown, by the settings and AvgOption.
    void HideBoxes();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Check1_Click(int index);
    void Check2_Click();
    // The first-name box left: the notice for a blind, vacant or dummy bowler.
    void Text1_LostFocus(int index);
    // What the boxes hold, as OK stores it.
    NewPersonEntry Entry() const;

    // Text1(0) phone, (1) first name, (2) middle initial, (3) last name, (4) suffix, (5) nickname,
    // (6) average.
    std::array<QLineEdit*, 7> Text1{};
    std::array<QCheckBox*, 4> Check1{}; // M, F, JM, JF
    QCheckBox* Check2 = nullptr;        // "Auto Proper Case"
    QCheckBox* Check3 = nullptr;        // "Keep averages for n Games"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label1 = nullptr;  // "Sub's Name" / "Bowler's Name"
    QLabel* Label2 = nullptr;  // hint line
    QLabel* lblSuffix = nullptr;
    QLabel* lblNickname = nullptr;
    QLabel* lblAverage = nullptr;
    QLabel* lblSex = nullptr;
    QLabel* lblSexes = nullptr;
    QLabel* lblPhone = nullptr;

protected:
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString focusHint(QObject* box) const;
    QString mouseHint(QObject* box) const;
    void averageKey(int key);

    plat::FormKeys* keys_ = nullptr;
    bool bowlerMode_ = false;
    QString role_;
    NewSubMemory memory_;
};

// Opens the form modally in the mode OperationCode gives. RetCode 27 after a cancel, else 0.
void ShowNewSubForm();
// A new sub: the average choice (frmAverageInfo, plain), then the form in sub mode. Refused while
// the sub list is full. RetCode 27 when no sub was added, 0 after one was.
void AddNewSub();
// One more roster slot on every team, a new bowler typed for each: the question first, then the
// form in new-bowler mode once per team. RetCode 27 after a No or an abort, with the sizes and
// the counter as before.
void AddBowlerToEachTeam();
