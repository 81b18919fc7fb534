#pragma once
// "Update Bowler Scores": one bowler's or sub's values week by week over the season, one grid row
// per week, corrected cell by cell and carried forward through the later weeks; OK writes every
// listed week again. The table, the walks and the steps are in roster/ScoreHistory.h.
#include "roster/ScoreHistory.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace plat {
class GridView;
}

class frmUpdateBowlerScores : public QDialog {
    Q_OBJECT
public:
    frmUpdateBowlerScores();

    QComboBox* Combo1 = nullptr;
    QFrame* Frame1 = nullptr;
    plat::GridView* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Cancel
    QPushButton* Command3 = nullptr; // Redo
    QPushButton* Command4 = nullptr; // previous entry
    QPushButton* Command5 = nullptr; // next entry
    QCheckBox* Check1 = nullptr;     // separate subs from bowlers
    QCheckBox* Check2 = nullptr;     // turn off automatic calculations

    bool ScoresChanged = false;
    roster::SeasonHistory History;
    plat::Grid& Grid1 = History.grid;

    void Form_Load();
    void StuffGrid1();
    void StuffCombo1();
    void StuffWeeks();
    // False when a week could not be saved: the edits stay.
    bool UpdateTheBowler();

    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void MSFlexGrid1_MouseDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    int16_t chosenRecNo() const;
    void openText1(const QString& text, bool selectAll);
    void commitText1();
    bool gridKeyPress(QKeyEvent* event);
    bool text1KeyPress(QKeyEvent* event);
    void moveTo(int row, int col);
    void enableSteps();
    bool closing_ = false;
    int editRow_ = 0;
    int editCol_ = 0;
};

// Edit > Update > "Update A &Bowler or Sub's Score": the dialog, modal. RetCode 27 when it was
// cancelled after edits.
void ShowUpdateBowlerScores();
