// The season walks of the entering averages, the calculate/keep marks and the recount of the
// highs (both of its walks, with the threshold counts) over 99 of the largest weeks (58 teams of
// 15 positions and 100 subs). Target: each walk under 1 s.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "awards/HighsRecount.h"
#include "core/State.h"
#include "platform/Messages.h"
#include "setup/SeasonAverages.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

void runWalk(benchmark::State& state, const std::function<bool()>& walk)
{
    QTemporaryDir dir;
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
    QDir::setCurrent(dir.path());
    const QStringList weeks = tnxtest::LeagueBuilder().teams(58).positions(15).subs(100).weeks(99).build();
    plat::setMessageHooks({[](const plat::MessageRequest&) { return int(plat::IDYES); }, {}, [] {}});
    for (auto _ : state) {
        DataChanged = 0;
        if (!walk())
            state.SkipWithError("the walk did not finish");
    }
    plat::setMessageHooks({});
    state.counters["weeks"] = static_cast<double>(weeks.size());
}

void BM_RecomputeEnteringAverages99Weeks(benchmark::State& state)
{
    runWalk(state, RecomputeEnteringAveragesAllWeeks);
}
BENCHMARK(BM_RecomputeEnteringAverages99Weeks)->Unit(benchmark::kMillisecond);

void BM_ZeroEnteringAverages99Weeks(benchmark::State& state)
{
    runWalk(state, ZeroEnteringAveragesAllWeeks);
}
BENCHMARK(BM_ZeroEnteringAverages99Weeks)->Unit(benchmark::kMillisecond);

void BM_SetCalcKeep99Weeks(benchmark::State& state)
{
    runWalk(state, SetCalcKeepAllWeeks);
}
BENCHMARK(BM_SetCalcKeep99Weeks)->Unit(benchmark::kMillisecond);

void BM_RecountSeasonHighs99Weeks(benchmark::State& state)
{
    runWalk(state, [] {
        HighsRecount run({0, true, false});
        return ZeroHiScoresAllWeeks(run) && UpdateHiScoresAllWeeks(run);
    });
}
BENCHMARK(BM_RecountSeasonHighs99Weeks)->Unit(benchmark::kMillisecond);

} // namespace
