#include "scoring/ui/MakeupGames.h"

#include "core/State.h"
#include "core/ui/frmLoadData.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"
#include "scoring/Makeups.h"
#include "scoring/ui/EntryForms.h"
#include "scoring/ui/frmBowlerLineup.h"
#include "scoring/ui/frmGetMakeupTeam.h"
#include "scoring/ui/frmInputScores.h"

void AbandonMakeup()
{
    RetCode = 0;
    UnloadMakeupForm();
    EndWithoutMakeup();
}

void MakeupGames()
{
    RememberCurrentWeek();
    PrepareMakeupEntry();

    plat::MsgBox(QStringLiteral("Enter the week of the makeup"));
    RetCode = 0;
    plat::RunModal(LoadDataForm());
    if (RetCode != 0) {
        AbandonMakeup();
        return;
    }
    ClearNewSubRows(NumSubs);

    plat::MsgBox(QStringLiteral("Select the two teams involved in the make up (Two teams only)"));
    ShowGetMakeupTeam();
    if (RetCode == 27) {
        AbandonMakeup();
        return;
    }
    MakeupSaved.MissedWeekFile = WeekFile;
    if (!SetMakeupLineups()) {
        AbandonMakeup();
        return;
    }

    ShowBowlerLineup();
    if (!SetMakeupValues()) {
        AbandonMakeup();
        return;
    }
    ShowMakeupForm();
}

void PostMakeup()
{
    // Posting the makeup comes with the posting of a week: until then the form comes back with
    // everything typed, and Cancel still ends the makeup.
    plat::MsgBox(QStringLiteral("Posting makeup games is not available yet."), plat::MB_ICONINFORMATION);
    if (frmInputScores* form = InputScoresFormIfLoaded(0))
        form->show();
}
