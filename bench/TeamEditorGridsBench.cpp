// The team editor's grids on the largest league (58 teams of 15 and 100 subs): filling the team
// and bowler grids as the editor's opening does, and writing both back as its OK does, with every
// bowler's captain mark changed so that "BowlrRec.Tqk" is written too. Targets: fill under 0.3 s,
// write-back under 0.1 s.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/State.h"
#include "platform/Grid.h"
#include "roster/BowlerGrid.h"
#include "roster/TeamGrid.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void buildLargestLeague(QTemporaryDir& dir)
{
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
    QDir::setCurrent(dir.path());
    tnxtest::LeagueBuilder().teams(58).positions(15).subs(100).build();
}

void FillTeamAndBowlerGrids(benchmark::State& state)
{
    QTemporaryDir dir;
    buildLargestLeague(dir);
    plat::Grid teams;
    plat::Grid bowlers;
    for (auto _ : state) {
        roster::StuffGrid1(teams);
        roster::StuffGrid2(bowlers, false);
        benchmark::DoNotOptimize(bowlers.Rows());
    }
}
BENCHMARK(FillTeamAndBowlerGrids)->Unit(benchmark::kMillisecond);

void WriteBackTeamAndBowlerGrids(benchmark::State& state)
{
    QTemporaryDir dir;
    buildLargestLeague(dir);
    plat::Grid teams;
    plat::Grid bowlers;
    roster::StuffGrid1(teams);
    roster::StuffGrid2(bowlers, false);
    bool captain = false;
    for (auto _ : state) {
        state.PauseTiming();
        captain = !captain;
        for (int row = roster::kFirstBowlerRow; row < bowlers.Rows(); ++row)
            if (roster::BowlerRowHasRecord(bowlers, row))
                bowlers.setTextMatrix(row, roster::kCaptainCol, captain ? QStringLiteral("True") : QStringLiteral("False"));
        state.ResumeTiming();
        roster::StuffGridScore1(teams);
        roster::StuffGridScore2(bowlers);
    }
}
BENCHMARK(WriteBackTeamAndBowlerGrids)->Unit(benchmark::kMillisecond);

} // namespace
