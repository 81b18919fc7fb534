#include "reports/SheetPreview.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "reports/BowlerStandings.h"
#include "reports/Highs.h"
#include "reports/LaneSchedule.h"
#include "reports/ReportBuffer.h"
#include "reports/StandingSheet.h"
#include "reports/SubsList.h"

namespace {

void choosePrefixes()
{
    ReportName = QStringLiteral("Standing Sheet");
    if (LeagueConst.ColorStandings == 1)
        SetColorPars();
    else
        SetBlackPars();
}

// The loaded week's values that a section may move (the lane schedule reads ahead, the highs
// pass its own week) are put back when a partial rebuild ends.
class KeepWeek {
public:
    ~KeepWeek()
    {
        WeekNo = weekNo_;
        WeekDate = weekDate_;
        WeekNo2 = weekNo2_;
    }

private:
    int16_t weekNo_ = WeekNo;
    QString weekDate_ = WeekDate;
    int16_t weekNo2_ = WeekNo2;
};

void partial(void (*sections)())
{
    const KeepWeek keep;
    const MasterRecordsInMemory records;
    choosePrefixes();
    OpenScreenRtf();
    sections();
    CloseScreenRtf();
    RetCode = 0;
}

} // namespace

void PreviewHeadingNStandings()
{
    choosePrefixes();
    // The comment editor is bypassed: the preview follows every click.
    BuildStandingSheet();
    HideProgress();
}

void PreviewHighs()
{
    const int16_t byPrecedence = LeagueConst.SortHighsByPrecedence;
    LeagueConst.SortHighsByPrecedence = 1;
    partial(PrintSheetHighs);
    LeagueConst.SortHighsByPrecedence = byPrecedence;
}

void PreviewBowlers()
{
    partial([] {
        PrintLaneSection();
        PrintBowlerHeadSection();
        PrintBowlerSection();
    });
}

void PreviewSubs()
{
    partial([] { PrintSubsSection(); });
}
