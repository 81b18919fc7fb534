// The Input menu of the main window: a league night's new week, re-input and makeup games, and
// in a treasurer-only league the week's payments.
#include "core/ui/frmTenvoraNx.h"

#include "core/Schedule.h"
#include "core/State.h"
#include "core/CombinedHalves.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmSaveTqlFiles.h"
#include "finance/ui/frmCharges.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"
#include "scoring/RedoSnapshot.h"
#include "scoring/WeekInput.h"
#include "scoring/ui/MakeupGames.h"
#include "scoring/ui/frmPairTeam.h"

namespace {

// A treasurer-only league enters no scores: the new week is rolled over and its payments are
// taken; Exit goes on to saving the week, Cancel reads the newest week again.
void Treasurer()
{
    WeekNo = static_cast<int16_t>(WeekNo + 1);
    LoadWeekPairing();
    WeekDate = LaneRecord.WeekDate;
    ShowCharges();
    if (RetCode == 27)
        LoadNewestWeek();
    else
        plat::RunModal(SaveTqlFilesForm());
}

void InputWeeklyScores()
{
    if (LeagueConst.AlwaysShowLineup == 1)
        LineupFirst = -1;
    ReInputMode = 0;
    if (LeagueConst.TreasurerMode == 1) {
        PrepareLineups();
        Treasurer();
        return;
    }
    SaveScheduleCopy();
    WeekNo = static_cast<int16_t>(WeekNo + 1);
    NewWeek = -1;
    RunPairTeam();
    if (RetCode == 27)
        PutScheduleCopyBack();
}

// Entering the newest week again. The posted week is read afresh and its snapshot checked before
// anything else, so that a snapshot that cannot be read refuses the re-input at once; the
// pairing's OK restores it (PrepareLineups) and opens the entry forms, and the restore runs once
// more, followed by the clean-up of the members in no lineup.
void ReInputWeeklyScores()
{
    if (DataChanged != 0) {
        plat::MsgBox(QStringLiteral("You must save your files before you can re input weekly scores"), plat::MB_OK);
        return;
    }
    LoadWeekFile();
    if (RetCode == 2733)
        ShowBadWeekFile();
    if (RetCode != 0)
        return;
    RedoSnapshot snapshot;
    QString why;
    if (!ReadRedoSnapshot(snapshot, why)) {
        plat::MsgBox(RedoRefusedText(why), plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return;
    }
    NewWeek = 0;
    ReInputMode = -1;
    LineupFirst = 0;
    // Kept in memory; written with the configuration at the next save.
    LeagueConst.AlwaysShowLineup = 0;
    RunPairTeam();
    if (RetCode == 27)
        return;
    if (RestoreRedoSnapshot())
        ClearAbsentRows();
}

} // namespace

void frmTenvoraNx::mnuInput_Click(int index)
{
    OperationCode = 99;
    SplitAsked = RetCode = MakeupMode = LeftIsMakeup = RightIsMakeup = 0;
    // Only the new-week input that makes the schedule's copy may put it back.
    ScheduleCopyMade = 0;
    // Combined halves of a split season are printout totals: scores go onto the stored week.
    if (SplitCombined == -1)
        LoadNewestWeek();
    AskSaveData();
    if (RetCode == 27) {
        RetCode = 0;
        return;
    }
    switch (index) {
    case 1: InputWeeklyScores(); break;
    case 2: ReInputWeeklyScores(); break;
    case 3:
        SavedNumSubs = NumSubs;
        MakeupGames();
        HideProgress();
        break;
    default: break;
    }
    RetCode = 0;
    for (auto& kind : TeamHighSnap)
        kind.clear();
    for (auto& kind : BowlerHighSnap)
        kind.clear();
    ShowFileSaved();
}
