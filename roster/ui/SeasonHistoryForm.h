#pragma once
// The window both score corrections share: one entry's weeks in a grid, the list of entries, the
// edit box laid over a cell, the keys on the grid and in the box, OK, Cancel, Redo, previous and
// next. "Update Bowler Scores" and "Update Team Scores" differ only where their Rules say so; each
// names its own columns, walks and steps (roster/ScoreHistory.h).
#include "roster/ScoreHistory.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace plat {
class GridView;
}

class SeasonHistoryForm : public QDialog {
    Q_OBJECT
public:
    struct Rules {
        QString objectName;
        QString caption;
        QString entryName; // the accessible name of the list: "Bowler or sub", "Team"
        QSize formTwips;
        QSize gridTwips;
        // Which of Command3 to Command5 lists again, steps back and steps on.
        int redoButton = 3;
        int previousButton = 4;
        int nextButton = 5;
        // A press on a column from here on opens no box (-1: every column opens it).
        int refusedFrom = -1;
        // A commit in the last column only stores the text and hands the focus to OK.
        bool stopInLastColumn = false;
        // Every key released in the box counts as a change, the listing walk keeps the mark, and a
        // key-down in the box turns OK, previous and next off only while nothing has changed.
        bool keyUpMarksChanged = false;
        // Leaving the box for another cell commits it with its carry-forward; otherwise the cell
        // takes the text as typed and nothing else moves.
        bool leavingCellCommits = true;
        QString cancelPrompt;
        // Cancel answered Yes leaves RetCode 27 (the caller sees a cancel); otherwise it keeps it.
        bool cancelSetsRetCode = true;
    };

    explicit SeasonHistoryForm(Rules rules);

    QComboBox* Combo1 = nullptr;
    QFrame* Frame1 = nullptr;
    plat::GridView* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Cancel
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QCheckBox* Check2 = nullptr; // turn off automatic calculations

    bool ScoresChanged = false;
    roster::SeasonHistory History;
    plat::Grid& Grid1 = History.grid;

    void Combo1_Click();
    void Command1_Click(); // OK
    void Command2_Click(); // Cancel
    void RedoClick();
    void PreviousClick();
    void NextClick();
    void MSFlexGrid1_MouseDown();

protected:
    // The listing walk and the rewriting walk for the chosen entry; the rewrite is false when a
    // week could not be saved (the edits stay).
    virtual void listWeeks() = 0;
    virtual bool rewriteWeeks() = 0;
    // The commit of a typed cell with its carry-forward (unless `manual`); the grid row of a week
    // that stopped the carry-forward, or -1.
    virtual int commitCell(int row, int col, const QString& typed, bool manual) = 0;
    // Told when a press falls on a refused column.
    virtual void refuseColumn() {}

    // The size of the form once its list is filled, centred on the screen.
    void placeOnScreen();
    int16_t chosenRecNo() const;
    void enableSteps();
    QHBoxLayout* TopRow = nullptr; // list, previous, next, then the check boxes
    QPushButton* Redo = nullptr;
    QPushButton* Previous = nullptr;
    QPushButton* Next = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void openText1(const QString& text, bool selectAll);
    void commitText1();
    void leaveText1();
    bool gridKeyPress(QKeyEvent* event);
    bool text1KeyPress(QKeyEvent* event);
    bool listEnter();
    void moveTo(int row, int col);
    // Rewrites the weeks when changed, then steps the list by `step`.
    void stepEntry(int step);
    Rules rules_;
    bool closing_ = false;
    int editRow_ = 0;
    int editCol_ = 0;
};
