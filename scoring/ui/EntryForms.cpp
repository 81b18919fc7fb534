// The week's score entry forms and the moves between them.
#include "scoring/ui/EntryForms.h"

#include "awards/AwardsDialogs.h"
#include "awards/AwardsFile.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmSaveTqlFiles.h"
#include "core/ui/frmTenvoraNx.h"
#include "finance/ui/frmCharges.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"
#include "scoring/Lineups.h"
#include "scoring/Posting.h"
#include "scoring/WeekInput.h"
#include "scoring/ui/frmHotKeys.h"
#include "scoring/ui/frmInputScores.h"

#include <QDir>
#include <QGuiApplication>
#include <QPointer>

#include <vector>

namespace {

std::vector<QPointer<frmInputScores>> forms;

bool inRange(int index) { return index >= 0 && index < static_cast<int>(forms.size()); }

// Shows a form modelessly and runs its activation, each time it is shown.
void showForm(int index)
{
    if (!inRange(index))
        return;
    frmInputScores& form = InputScoresForm(index);
    form.show();
    form.raise();
    form.activateWindow();
    form.Form_Activate();
}

void hideForm(int index)
{
    if (frmInputScores* form = InputScoresFormIfLoaded(index))
        form->hide();
}

// Deletes the loaded forms once control is back in the event loop, so that a form's own button
// may end the entry.
void unloadAll()
{
    for (QPointer<frmInputScores>& form : forms) {
        if (!form)
            continue;
        form->Form_QueryUnload();
        form->hide();
        form->deleteLater();
        form.clear();
    }
}

} // namespace

frmInputScores& InputScoresForm(int index)
{
    if (index < 0)
        index = 0;
    if (index >= static_cast<int>(forms.size()))
        forms.resize(static_cast<size_t>(index) + 1);
    QPointer<frmInputScores>& form = forms[static_cast<size_t>(index)];
    if (!form) {
        form = new frmInputScores(MainFormIfLoaded());
        form->Form_Load();
    }
    return *form;
}

frmInputScores* InputScoresFormIfLoaded(int index)
{
    return inRange(index) ? forms[static_cast<size_t>(index)].data() : nullptr;
}

int InputScoresFormCount() { return static_cast<int>(forms.size()); }

void InputScores()
{
    unloadAll();
    forms.assign(static_cast<size_t>(std::max(NumTeams / 2, 1)), nullptr);
    if (!BeginScoreEntry())
        return;
    if (LeagueConst.HideHotKeys == 0)
        ShowHotKeys();
    showForm(0);
    PairingDone = 0;
}

void ShowMakeupForm()
{
    unloadAll();
    // Room for the forms of a night; a makeup uses form 0 only.
    forms.assign(3, nullptr);
    showForm(0);
}

void UnloadMakeupForm()
{
    const int16_t keep = RetCode;
    unloadAll();
    PairFormNo = 0;
    RetCode = keep;
}

void NextForm()
{
    LeftSlot = static_cast<int16_t>(LeftSlot + 2);
    PairStepped = -1;
    SetPairLineupCounts();
    hideForm(PairFormNo - 1);
    showForm(PairFormNo);
    LeftWon = LeftLost = RightWon = RightLost = 0;
}

void PreviousForm()
{
    LeftSlot = static_cast<int16_t>(LeftSlot - 2);
    PairStepped = -1;
    SetPairLineupCounts();
    hideForm(PairFormNo + 1);
    showForm(PairFormNo);
}

void HideForms()
{
    for (int i = 0; i < static_cast<int>(forms.size()); ++i)
        hideForm(i);
}

void UnloadForms()
{
    const int16_t keep = RetCode;
    unloadAll();
    PairFormNo = 0;
    RetCode = keep;
    if (RetCode == 27) {
        MakeupMode = 0;
        LoadNewestWeek();
    }
}

void LastForm()
{
    // A 27 left behind would make UnloadForms read the newest week back over the posting.
    RetCode = 0;

    PairModels pairs;
    for (const QPointer<frmInputScores>& form : forms)
        pairs.push_back(form ? &form->Pair : nullptr);
    PostWeekScores(pairs);
    pairs.clear();
    UnloadForms();
    PostWeekRecords();

    ReInputMode = -1;
    plat::RunModal(SaveTqlFilesForm());
    // A cancelled save, or one that could not be written, ends the posting here: the posted week
    // stays in memory with DataChanged set, so the next save prompt offers it, and nothing that
    // follows may write a week file of its own.
    if (RetCode == 27 || DataChanged != 0) {
        ShowStatusLine();
        return;
    }
    DropScheduleCopy();

    if (ShowAwardsAfterInput == 1) {
        OperationCode = 1200;
        OpenAwardsFile();
        StuffSpecial();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        SpecialAwardsWeek();
        CloseAwardsFile();
        PrintAwardsList();
        QGuiApplication::restoreOverrideCursor();
        ReportIsText = -1;
        PrintSpecialAwards();
    }

    if (LeagueConst.TrackFinances == 1) {
        ForceOwnEditor = -1;
        ShowCharges();
        if (RetCode != 27)
            SaveWeekFile();
        else if (!WeekFile.isEmpty() && plat::fileExists(QDir::currentPath(), WeekFile))
            LoadWeekFile();
    }

    if (WeekNo % 4 == 0) {
        if (frmTenvoraNx* main = MainFormIfLoaded())
            main->BackupLeague();
    }
    ShowStatusLine();
}

