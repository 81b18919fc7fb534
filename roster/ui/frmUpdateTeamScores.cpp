/*
 * Sets up the shared season-history window for one team and supplies the team versions of listing,
 * committing and saving. Form_Load fills the columns and the team list and selects the first team,
 * whose weeks StuffWeeks then reads into History. Cell edits go through commitCell, and
 * UpdateTheTeam writes the weeks back and clears ScoresChanged if that worked.
 */
#include "roster/ui/frmUpdateTeamScores.h"

#include "platform/ui/Modal.h"

#include <QComboBox>
#include <QLineEdit>

using namespace roster;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Serves both as the starting text of the list and as the placeholder once that text is erased.
const QString kChooseTeam = QStringLiteral("Open Menu to Select Team to Update");

SeasonHistoryForm::Rules teamRules()
{
    SeasonHistoryForm::Rules r;
    r.objectName = QStringLiteral("frmUpdateTeamScores");
    r.caption = QStringLiteral("Update Team Scores");
    r.entryName = QStringLiteral("Team");
    r.formTwips = QSize(10650, 6525);
    r.gridTwips = QSize(9975, 5055);
    r.redoButton = 5;
    r.previousButton = 3;
    r.nextButton = 4;
    // Below every column number, where the bowler window gives the first column it refuses.
    r.refusedFrom = -1;
    r.stopInLastColumn = false;
    r.keyUpMarksChanged = true;
    r.leavingCellCommits = false;
    r.cancelPrompt = QStringLiteral("Cancel will abort and you will lose any changes") + kCrLf
                     + QStringLiteral("you have made to the last team you modified") + kCrLf + kCrLf
                     + QStringLiteral("      Do you wish to continue?");
    r.cancelSetsRetCode = false;
    return r;
}

} // namespace

frmUpdateTeamScores::frmUpdateTeamScores()
    : SeasonHistoryForm(teamRules())
{
    // The list keeps the teams in the week's order and its text can be typed over; Enter on a
    // typed name chooses that team.
    Combo1->setEditable(true);
    // Without this, Enter on typed text would add that text to the list as an item with no record
    // number behind it.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->lineEdit()->setPlaceholderText(kChooseTeam);
    // An editable combo box takes its keys in an inner line edit, so the filter has to sit on that
    // widget to see them.
    Combo1->lineEdit()->installEventFilter(this);
}

void frmUpdateTeamScores::Form_Load()
{
    ScoresChanged = false;
    StuffGrid1();
    placeOnScreen();
}

void frmUpdateTeamScores::StuffGrid1()
{
    SetTeamHistoryColumns(Grid1);
    Combo1->clear();
    // Shows when there are no teams; otherwise selecting the first team below replaces it.
    Combo1->setEditText(kChooseTeam);
    for (const auto& [name, recNo] : TeamHistoryEntries())
        Combo1->addItem(name, int(recNo));
    if (Combo1->count() == 0)
        return;
    Combo1->setCurrentIndex(0);
    Combo1_Click();
}

void frmUpdateTeamScores::StuffWeeks()
{
    // Unlike a bowler's listing, this one leaves the mark of pending edits as it was.
    const int16_t recNo = chosenRecNo();
    // The lookup is by record number for each week, so a team is found even if its place differs
    // from week to week.
    ListSeasonWeeks(History, [recNo] { return FindTeamEntry(recNo); }, ListTeamRow);
}

bool frmUpdateTeamScores::UpdateTheTeam()
{
    const int16_t recNo = chosenRecNo();
    const bool saved = RewriteSeasonWeeks(History, [recNo] { return FindTeamEntry(recNo); }, StuffTeamRow);
    // Since StuffWeeks does not clear the mark, a successful save and Form_Load are the places in
    // this class that do.
    if (saved)
        ScoresChanged = false;
    return saved;
}

int frmUpdateTeamScores::commitCell(int row, int col, const QString& typed, bool manual)
{
    // Needs no average work, unlike the bowler version, so the cell goes straight to the commit.
    return CommitTeamCell(History, row, col, typed, manual);
}

void ShowUpdateTeamScores()
{
    frmUpdateTeamScores form;
    form.Form_Load();
    plat::RunModal(form);
}
