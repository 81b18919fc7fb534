// Opening the schedule dialog on the largest schedule (58 teams, 52 weeks): the schedule read,
// the boxes filled, the grid view filled and coloured and the window shown, offscreen.
// Target: under 100 ms.
#include "core/State.h"
#include "setup/ScheduleModel.h"
#include "setup/ui/frmSchedule.h"
#include "platform/ui/GridView.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_OpenScheduleDialog58Teams52Weeks(benchmark::State& state)
{
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    NumTeams = 58;
    StartLane = 1;
    RebuildSched = 0;
    LeagueConst.StartDate = QStringLiteral("09/06/2004");
    LeagueConst.EndLane = NumTeams;
    LeagueConst.NextStartLane = 1;
    LeagueConst.WeeksToBowl = 52;
    LeagueConst.DaysBetween = 7;
    {
        ScheduleModel built;
        built.WeeksBox = QStringLiteral("52");
        if (!built.FirstTimeSchedule())
            state.SkipWithError("the schedule was not built");
    }
    // A confirmed schedule: the opening asks nothing.
    LeagueConst.PrintIniState = 2;
    for (auto _ : state) {
        frmSchedule form;
        form.Form_Load();
        form.MSFlexGrid1->flush();
        form.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.MSFlexGrid1->rowCount());
        form.hide();
    }
}
BENCHMARK(BM_OpenScheduleDialog58Teams52Weeks)->Unit(benchmark::kMillisecond);

} // namespace
