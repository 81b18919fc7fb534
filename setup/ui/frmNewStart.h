#pragma once
// "Teams and Bowlers": a new league's roster typed page by page, one team a page, each page
// stored into the team and bowler master records (and the sex/age value of the bowler rows)
// whenever it is left. OperationCode 640 opens it for the two teams just added to a league (its
// OK leaves the week to the caller, unsaved); any other value for a new league's start-up, which
// may be suspended. No close box: it ends
// through its buttons only. RetCode afterwards: 26 finished with OK, 27 abandoned.
#include "setup/NewLeagueStart.h"

#include <QDialog>
#include <QPointer>
#include <QWindow>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plat {
class FormKeys;
}

class frmNewStart : public QDialog {
    Q_OBJECT
public:
    frmNewStart();

    bool AddTeamsMode() const { return addTeams_; }
    int LowestPage() const { return lowestPage_; }
    bool LastPageReached() const { return lastPage_; }
    // Set once a suspend, or the abort of a resumed start-up, has ended the program.
    bool ProgramEnded() const { return programEnded_; }
    const StartPageLayout& Layout() const { return layout_; }

    void InitRecords();
    void HideBoxes();
    void StuffStartupText();   // the page of TeamIdx from the records
    void StuffStartupScores(); // the page of TeamIdx into the records
    void KillTempStart();

    void Command1_Click(); // "&Next"
    void Command2_Click(); // "&Back"
    void Command3_Click(); // "&Suspend"
    void Command4_Click(); // "&Abort", "&OK" on the last page
    // F11 and F12 pressed in `from`: the team's name, or a dummy bowler's name, typed there.
    void KeyF11(QWidget* from);
    void KeyF12(QWidget* from);

    QLabel* Label1 = nullptr;     // "# 7"
    QLineEdit* Text1 = nullptr;   // the team name
    QGroupBox* Frame1 = nullptr;  // the rows
    std::array<QLineEdit*, kMaxPositions + 1> txtFirst{}, txtInitial{}, txtLast{}, txtSuffix{}, txtNickname{},
        txtAverage{};
    // The sex boxes of each row, by code: 1 "M", 2 "F", 3 "JM", 4 "JF".
    std::array<std::array<QCheckBox*, 5>, kMaxPositions + 1> chkSex{};
    QLabel* lblSex = nullptr;      // "Bowlers Sex"
    QLabel* lblAdult = nullptr;    // "M  F"
    QLabel* lblJunior = nullptr;   // "JM JF"
    QLabel* lblNickname = nullptr; // "Nickname"
    QLabel* lblEntering = nullptr; // "Entering"
    QLabel* lblAverage = nullptr;  // "Average"
    QCheckBox* Check1 = nullptr;   // "Auto Proper Case"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

protected:
    // No close box, and Esc does nothing; closed from outside (reject), the start-up is abandoned.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StartPage pageFromBoxes() const;
    void showPage(const StartPage& page);
    void endProgram();
    QList<QWidget*> fieldOrder() const;

    plat::FormKeys* keys_ = nullptr;
    QPointer<QWindow> lastWindow_;
    StartPageLayout layout_;
    bool addTeams_ = false;
    int lowestPage_ = 1;
    bool lastPage_ = false;
    bool programEnded_ = false;
    int dummyCounter_ = 0;
};

// The pages modally, in the mode OperationCode gives. False when the program has ended inside
// them (a suspend, or the abort of a resumed start-up): the caller then returns at once.
bool ShowNewStart();
