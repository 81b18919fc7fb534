#pragma once
// "Update Team Scores": one team's games, series, pin totals, won and lost, Peterson points and
// games bowled week by week over the season; a corrected cell is carried through the later weeks
// and OK writes every listed week again. The window is the one both corrections share
// (SeasonHistoryForm.h); here every column opens the box and there is no average step.
#include "roster/ui/SeasonHistoryForm.h"

class frmUpdateTeamScores : public SeasonHistoryForm {
    Q_OBJECT
public:
    frmUpdateTeamScores();

    void Form_Load();
    void StuffGrid1();
    void StuffWeeks();
    // False when a week could not be saved: the edits stay.
    bool UpdateTheTeam();

protected:
    void listWeeks() override { StuffWeeks(); }
    bool rewriteWeeks() override { return UpdateTheTeam(); }
    int commitCell(int row, int col, const QString& typed, bool manual) override;
};

// Edit > Update > "Update A &Team's Score": the dialog, modal. RetCode is left as it was.
void ShowUpdateTeamScores();
