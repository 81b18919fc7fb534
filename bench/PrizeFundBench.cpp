// The prize fund of the largest league (58 teams of 15 and 100 subs: about 1,030 rows): the grid
// built from the week, and an amount per win typed on row 1 copied down with every row
// recomputed. Target: each under 100 ms.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/State.h"
#include "finance/PrizeFund.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void largestLeague(QTemporaryDir& dir)
{
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
    QDir::setCurrent(dir.path());
    tnxtest::LeagueBuilder().teams(58).positions(15).subs(100).build();
    for (int s = 1; s <= 100; ++s)
        SubWeek[static_cast<size_t>(s)][34] = 0;
}

void LoadTheGrid(benchmark::State& state)
{
    QTemporaryDir dir;
    largestLeague(dir);
    PrizeFundModel model;
    for (auto _ : state)
        LoadGrid(model);
    state.counters["rows"] = model.DataRows;
}
BENCHMARK(LoadTheGrid)->Unit(benchmark::kMillisecond);

void CopyDownPerWin(benchmark::State& state)
{
    QTemporaryDir dir;
    largestLeague(dir);
    PrizeFundModel model;
    LoadGrid(model);
    const QString typed = QStringLiteral("5");
    for (auto _ : state) {
        model.Grid.setRow(1);
        model.EditRow = 1;
        model.EditCol = kPrizePerWin;
        model.Grid.setTextMatrix(1, kPrizePerWin, PrizeCellFormat(kPrizePerWin, typed));
        ComputeColumns(model, &typed);
    }
    state.counters["rows"] = model.DataRows;
}
BENCHMARK(CopyDownPerWin)->Unit(benchmark::kMillisecond);

} // namespace
