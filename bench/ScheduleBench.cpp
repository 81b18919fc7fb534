// The first schedule built from the shipped pairing table and written, for the largest league
// (58 teams, 52 weeks) and for the smallest (2 teams, 52 weeks: the table starts over every
// week), and the largest schedule read into the grid.
// Targets: each first schedule under 10 ms; the largest schedule read under 2 ms.
#include "core/State.h"
#include "setup/ScheduleModel.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir* dir = [] {
        auto* made = new QTemporaryDir;
        QDir::setCurrent(made->path());
        return made;
    }();
    return *dir;
}

void prepare(int teams)
{
    folder();
    NumTeams = static_cast<int16_t>(teams);
    StartLane = 1;
    RebuildSched = 0;
    LeagueConst.StartDate = QStringLiteral("09/06/2004");
    LeagueConst.EndLane = NumTeams;
    LeagueConst.NextStartLane = 1;
}

void firstSchedule(benchmark::State& state, int teams)
{
    prepare(teams);
    for (auto _ : state) {
        ScheduleModel schedule;
        schedule.WeeksBox = QStringLiteral("52");
        if (!schedule.FirstTimeSchedule())
            state.SkipWithError("the schedule was not built");
        benchmark::DoNotOptimize(schedule.Grid.Rows());
    }
}

void BM_FirstSchedule58Teams52Weeks(benchmark::State& state)
{
    firstSchedule(state, 58);
}
BENCHMARK(BM_FirstSchedule58Teams52Weeks)->Unit(benchmark::kMillisecond);

void BM_FirstSchedule2Teams52Weeks(benchmark::State& state)
{
    firstSchedule(state, 2);
}
BENCHMARK(BM_FirstSchedule2Teams52Weeks)->Unit(benchmark::kMillisecond);

void BM_LoadLargestSchedule(benchmark::State& state)
{
    prepare(58);
    ScheduleModel built;
    built.WeeksBox = QStringLiteral("52");
    if (!built.FirstTimeSchedule())
        state.SkipWithError("the schedule was not built");
    for (auto _ : state) {
        ScheduleModel schedule;
        if (!schedule.LoadLaneNos())
            state.SkipWithError("the schedule was not read");
        benchmark::DoNotOptimize(schedule.Grid.Rows());
    }
}
BENCHMARK(BM_LoadLargestSchedule)->Unit(benchmark::kMillisecond);

} // namespace
