#pragma once
// "Update Bowler Scores": one bowler's or sub's values week by week over the season, one grid row
// per week, corrected cell by cell and carried forward through the later weeks; OK writes every
// listed week again. The window is the one both corrections share (SeasonHistoryForm.h).
#include "roster/ui/SeasonHistoryForm.h"

class frmUpdateBowlerScores : public SeasonHistoryForm {
    Q_OBJECT
public:
    frmUpdateBowlerScores();

    QCheckBox* Check1 = nullptr; // separate subs from bowlers

    void Form_Load();
    void StuffGrid1();
    void StuffCombo1();
    void StuffWeeks();
    // False when a week could not be saved: the edits stay.
    bool UpdateTheBowler();

protected:
    void listWeeks() override { StuffWeeks(); }
    bool rewriteWeeks() override { return UpdateTheBowler(); }
    int commitCell(int row, int col, const QString& typed, bool manual) override;
    void refuseColumn() override;
};

// Edit > Update > "Update A &Bowler or Sub's Score": the dialog, modal. RetCode 27 when it was
// cancelled after edits.
void ShowUpdateBowlerScores();
