/*
 * Sets up the shared season-history window for one bowler or sub and connects it to the bowler
 * versions of listing, committing and saving. Form_Load sets the columns and fills the list of
 * people, and choosing an entry leads to StuffWeeks, which reads that person's weeks into History.
 * Edited cells pass through commitCell, and UpdateTheBowler writes the weeks back. ScoresChanged
 * marks edits not yet saved: listing a person or a successful save clears it.
 */
#include "roster/ui/frmUpdateBowlerScores.h"

#include "core/State.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

using namespace roster;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The settings in which this window differs from the team one, handed to the base constructor
// before any of this class's own widgets exist.
SeasonHistoryForm::Rules bowlerRules()
{
    SeasonHistoryForm::Rules r;
    r.objectName = QStringLiteral("frmUpdateBowlerScores");
    r.caption = QStringLiteral("Update Bowler Scores");
    r.entryName = QStringLiteral("Bowler or sub");
    r.formTwips = QSize(11265, 6525);
    r.gridTwips = QSize(10455, 4935);
    r.redoButton = 3;
    r.previousButton = 4;
    r.nextButton = 5;
    // Calculate Average and the hidden columns are set elsewhere.
    r.refusedFrom = kHistCalcCol;
    r.stopInLastColumn = true;
    r.keyUpMarksChanged = false;
    r.leavingCellCommits = true;
    r.cancelPrompt = QStringLiteral("Cancel will abort and you will lose any changes") + kCrLf + kCrLf
                     + QStringLiteral("      Do you wish to continue?");
    r.cancelSetsRetCode = true;
    return r;
}

} // namespace

frmUpdateBowlerScores::frmUpdateBowlerScores()
    : SeasonHistoryForm(bowlerRules())
{
    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Separate subs from bowlers"));
    // Goes in at the place Check2 holds, which puts it just before that box; the tab order below
    // follows suit.
    TopRow->insertWidget(TopRow->indexOf(Check2), Check1);
    setTabOrder(Next, Check1);
    setTabOrder(Check1, Check2);
    // Refills the whole list, so the choice returns to the first entry.
    connect(Check1, &QCheckBox::clicked, this, [this] { StuffCombo1(); });
}

void frmUpdateBowlerScores::Form_Load()
{
    ScoresChanged = false;
    StuffGrid1();
    placeOnScreen();
}

void frmUpdateBowlerScores::StuffGrid1()
{
    SetBowlerHistoryColumns(Grid1);
    StuffCombo1();
}

void frmUpdateBowlerScores::StuffCombo1()
{
    Combo1->clear();
    auto entries = BowlerHistoryEntries(Check1->isChecked());
    // The list is sorted as the user reads it, ignoring case.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    // The record number travels with the text as item data, so the sorting above does not break
    // the link to the record. Names that differ just in case keep their incoming order.
    for (const auto& [text, recNo] : entries)
        Combo1->addItem(text, int(recNo));
    // With nobody to list, no weeks are loaded.
    if (Combo1->count() == 0)
        return;
    Combo1->setCurrentIndex(0);
    Combo1_Click();
}

void frmUpdateBowlerScores::StuffWeeks()
{
    // Taken once and captured, so each lookup during the pass over the weeks is for the same
    // person.
    const int16_t recNo = chosenRecNo();
    ListSeasonWeeks(History, [recNo] { return FindBowlerEntry(recNo); }, ListBowlerRow);
    ScoresChanged = false;
}

bool frmUpdateBowlerScores::UpdateTheBowler()
{
    const int16_t recNo = chosenRecNo();
    const bool saved = RewriteSeasonWeeks(History, [recNo] { return FindBowlerEntry(recNo); }, StuffBowlerRow);
    // After a failed save the mark stays set, so the edits still count as pending.
    if (saved)
        ScoresChanged = false;
    return saved;
}

int frmUpdateBowlerScores::commitCell(int row, int col, const QString& typed, bool manual)
{
    // Worked out afresh for every commit from the weeks as they now stand, so it includes earlier
    // corrections.
    const AverageWork work = BowlerAverageWork(History, chosenRecNo());
    return CommitBowlerCell(History, row, col, typed, manual, work);
}

void frmUpdateBowlerScores::refuseColumn()
{
    plat::MsgBox(QStringLiteral("This column may not be edited") + kCrLf + QStringLiteral("To recompute calculate keep")
                 + kCrLf + QStringLiteral("Click Edit, Recompute and update scores") + kCrLf
                 + QStringLiteral("and click on set reset calculate keep") + kCrLf);
}

void ShowUpdateBowlerScores()
{
    frmUpdateBowlerScores form;
    // The constructor does not fill the window, so this call has to come before the form runs.
    form.Form_Load();
    plat::RunModal(form);
}
