// Initialising the payments of every bowler of the largest league (58 teams of 15 and 100 subs:
// 970 master records): every record reset and written in one replacement of "BowlrRec.Tqk",
// then today's payments pre-filled for every real bowler. Target: under 50 ms.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/State.h"
#include "finance/Charges.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void InitializeEveryBowler(benchmark::State& state)
{
    QTemporaryDir dir;
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
    QDir::setCurrent(dir.path());
    tnxtest::LeagueBuilder().teams(58).positions(15).subs(100).weeks(6).build();
    LeagueConst.WeeklyFee = 12.0f;
    LeagueConst.WeeksToBowl = 32;
    ChargesModel model;
    model.LoadInitText();
    for (auto _ : state) {
        if (!model.InitializeAllBowlers(false))
            state.SkipWithError("the bowler records could not be written");
    }
}
BENCHMARK(InitializeEveryBowler)->Unit(benchmark::kMillisecond);

} // namespace
