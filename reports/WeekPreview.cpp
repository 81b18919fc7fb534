/*
 * Loads a week into the shared tables and prints its standing sheet, then puts back the week's
 * identity and comment setting noted at the start.
 */
#include "reports/WeekPreview.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "reports/StandingSheet.h"

PreviewResult WeekPreview()
{
    const int16_t weekNo = WeekNo;
    const QString weekDate = WeekDate;
    const int16_t weekNo2 = WeekNo2;
    const int16_t bypassComments = LeagueConst.BypassComments;

    // This comes before the loads, which replace what is in memory; a Cancel here leaves nothing
    // to restore.
    if (DataChanged == -1) {
        RetCode = 0;
        AskSaveData();
        if (RetCode == 27)
            return PreviewResult::Cancelled;
    }
    LoadConstants();
    LoadWeekFile();
    const bool loaded = RetCode != 27 && RetCode != 2733;
    if (RetCode == 2733)
        ShowBadWeekFile();

    // Set after LoadConstants, which loads the configuration this setting belongs to.
    LeagueConst.BypassComments = 1;
    if (loaded)
        PrintStandingSheet();

    WeekNo = weekNo;
    WeekDate = weekDate;
    WeekNo2 = weekNo2;
    LeagueConst.BypassComments = bypassComments;
    return loaded ? PreviewResult::Built : PreviewResult::NotLoaded;
}
