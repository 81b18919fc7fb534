// The team editor's name and address grid on the largest league (58 teams of 15 and 100 subs):
// filling it as the editor's opening does, sorting it on the city and state columns as the
// toolbar's "&D_Sorts" does, and writing every row back into "BowlrRec.Tqk" as its OK does.
// Target: each under 0.3 s.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/State.h"
#include "platform/Grid.h"
#include "roster/AddressGrid.h"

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

// Cities and states that differ from row to row, so that the sort has work to do.
void giveCities(plat::Grid& grid)
{
    for (int row = 1; row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, roster::kCityCol, QStringLiteral("City %1").arg((row * 7919) % 97));
        grid.setTextMatrix(row, roster::kStateCol, QStringLiteral("S%1").arg(row % 13));
    }
}

void FillAddressGrid(benchmark::State& state)
{
    QTemporaryDir dir;
    buildLargestLeague(dir);
    plat::Grid grid;
    for (auto _ : state) {
        roster::StuffGrid3(grid);
        roster::JustifyGrid3(grid);
        benchmark::DoNotOptimize(grid.Rows());
    }
}
BENCHMARK(FillAddressGrid)->Unit(benchmark::kMillisecond);

void SortAddressGrid(benchmark::State& state)
{
    QTemporaryDir dir;
    buildLargestLeague(dir);
    plat::Grid filled;
    roster::StuffGrid3(filled);
    giveCities(filled);
    plat::Grid grid;
    for (auto _ : state) {
        state.PauseTiming();
        grid = filled;
        state.ResumeTiming();
        grid.Sort(roster::kCityCol, roster::kStateCol, plat::GridSort::TextDescending);
        benchmark::DoNotOptimize(grid.TextMatrix(1, 0));
    }
}
BENCHMARK(SortAddressGrid)->Unit(benchmark::kMillisecond);

void WriteBackAddressGrid(benchmark::State& state)
{
    QTemporaryDir dir;
    buildLargestLeague(dir);
    plat::Grid grid;
    roster::StuffGrid3(grid);
    giveCities(grid);
    for (auto _ : state) {
        roster::StuffGridScore3(grid);
        benchmark::DoNotOptimize(grid.Rows());
    }
}
BENCHMARK(WriteBackAddressGrid)->Unit(benchmark::kMillisecond);

} // namespace
