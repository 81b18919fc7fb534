// Loading and saving the largest week (58 teams of 15 positions and 100 subs) and a season-wide
// walk that loads and saves 99 such weeks in turn, as the recomputations over a season do.
// Targets: one load and save under 5 ms, the walk of 99 weeks under 0.5 s.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/WeekFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct League {
    QTemporaryDir dir;
    QStringList weeks;
};

// One league folder of 99 largest weeks for the whole run; it stays the current folder.
League& league()
{
    static League* l = [] {
        auto* made = new League;
        tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
        QDir::setCurrent(made->dir.path());
        made->weeks = tnxtest::LeagueBuilder().teams(58).positions(15).subs(100).weeks(99).build();
        made->weeks.removeFirst(); // the start week
        return made;
    }();
    return *l;
}

void loadWeek(const QString& name, benchmark::State& state)
{
    WeekFile = name;
    RetCode = 0;
    LoadWeekFile();
    if (RetCode != 0)
        state.SkipWithError("the week did not load");
}

void BM_LoadLargestWeek(benchmark::State& state)
{
    const QString week = league().weeks.last();
    for (auto _ : state)
        loadWeek(week, state);
}
BENCHMARK(BM_LoadLargestWeek)->Unit(benchmark::kMillisecond);

void BM_SaveLargestWeek(benchmark::State& state)
{
    const QString week = league().weeks.last();
    loadWeek(week, state);
    for (auto _ : state)
        if (!SaveWeekFile())
            state.SkipWithError("the week was not saved");
}
BENCHMARK(BM_SaveLargestWeek)->Unit(benchmark::kMillisecond);

void BM_LoadAndSaveLargestWeek(benchmark::State& state)
{
    const QString week = league().weeks.last();
    for (auto _ : state) {
        loadWeek(week, state);
        if (!SaveWeekFile())
            state.SkipWithError("the week was not saved");
    }
}
BENCHMARK(BM_LoadAndSaveLargestWeek)->Unit(benchmark::kMillisecond);

void BM_SeasonWalk99Weeks(benchmark::State& state)
{
    const QStringList weeks = league().weeks;
    for (auto _ : state) {
        for (const QString& week : weeks) {
            loadWeek(week, state);
            if (!SaveWeekFile())
                state.SkipWithError("a week was not saved");
        }
    }
    state.counters["weeks"] = static_cast<double>(weeks.size());
}
BENCHMARK(BM_SeasonWalk99Weeks)->Unit(benchmark::kMillisecond);

} // namespace
