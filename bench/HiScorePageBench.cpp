// One page of "Edit High Games" on the largest league (58 teams of 15, 100 subs, subs in the
// highs): the men's high game list, its holders and its name list sorted.
// Target: under 20 ms.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "awards/HiScoreEdit.h"
#include "core/State.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void MensHighGamePage(benchmark::State& state)
{
    QTemporaryDir dir;
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
    QDir::setCurrent(dir.path());
    tnxtest::LeagueBuilder().teams(58).positions(15).lineupSize(9).subs(100).weeks(1).build();
    LeagueConst.SubsInHighs = 1;
    size_t names = 0;
    for (auto _ : state) {
        const HiScorePage page = FillHiScorePage(5);
        names = page.names.size();
        benchmark::DoNotOptimize(page.names.data());
    }
    if (names == 0)
        state.SkipWithError("the name list is empty");
    state.counters["names"] = static_cast<double>(names);
}
BENCHMARK(MensHighGamePage)->Unit(benchmark::kMillisecond);

} // namespace
