// The sorts window on the largest league (58 teams of 15, 100 subs): opening it (both grids
// filled from the week and drawn), target under 200 ms; one column sort of the bowler grid with
// every bowler and sub (the grid sorted and drawn again), target under 50 ms.
#include "awards/ui/frmSorts.h"
#include "core/State.h"
#include "platform/ui/GridView.h"
#include "support/LeagueBuilder.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class LargestLeague {
public:
    LargestLeague()
    {
        QDir::setCurrent(folder_.path());
        tnxtest::LeagueBuilder().teams(58).positions(15).subs(100).weeks(3).build();
        LeagueConst.SortGender = 7;
    }

private:
    QTemporaryDir folder_;
};

frmSorts& openWindow()
{
    RetCode = 200;
    ShowSorts();
    frmSorts& w = *SortsIfOpen();
    w.MSFlexGrid1->flush();
    w.MSFlexGrid2->flush();
    return w;
}

void closeWindow()
{
    if (frmSorts* w = SortsIfOpen())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenSortsWindow58Teams(benchmark::State& state)
{
    LargestLeague league;
    for (auto _ : state) {
        openWindow();
        state.PauseTiming();
        closeWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSortsWindow58Teams)->Unit(benchmark::kMillisecond);

void BM_ColumnSortBowlers58Teams(benchmark::State& state)
{
    LargestLeague league;
    frmSorts& w = openWindow();
    w.BowlerGrid.setCol(10); // total pins
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        if (descending)
            w.DSorts_Click();
        else
            w.ASorts_Click();
        w.MSFlexGrid2->flush();
    }
    state.counters["rows"] = w.BowlerGrid.Rows() - 3;
    closeWindow();
}
BENCHMARK(BM_ColumnSortBowlers58Teams)->Unit(benchmark::kMillisecond);

} // namespace
