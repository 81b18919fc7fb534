/*
 * Takes a makeup through its steps, with RetCode carrying each dialog's outcome back here.
 * MakeupGames loads the missed week, has two teams picked, sets the lineups and opens the entry
 * form. That form stays open after MakeupGames returns, so the second half starts separately in
 * PostMakeup, which ends in CompleteMakeup or AbandonMakeup.
 */
#include "scoring/ui/MakeupGames.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/frmLoadData.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"
#include "scoring/MakeupPosting.h"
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
    // 27 alone counts as a cancel here, while the week load above gives up on any nonzero RetCode.
    if (RetCode == 27) {
        AbandonMakeup();
        return;
    }
    // Must follow the load and the team choice, because WeekFile has to stand for the missed week
    // by now.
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

void CompleteMakeup()
{
    UnloadMakeupForm();
    MakeupMode = 0;
    LeftIsMakeup = RightIsMakeup = 0;
    MakeupLineup = {};
    LeagueConst.AlwaysShowLineup = MakeupSaved.AlwaysShowLineup;
    plat::MsgBox(QStringLiteral("Makeup has been completed"));
}

void PostMakeup()
{
    frmInputScores* form = InputScoresFormIfLoaded(0);
    if (!form) {
        AbandonMakeup();
        return;
    }
    RetCode = 0;
    if (StuffMakeupTeam(form->Pair)) {
        CompleteMakeup();
    } else {
        // A week that could not be saved was reported; the current week is read again as stored.
        AbandonMakeup();
    }
    ShowFileSaved();
}
