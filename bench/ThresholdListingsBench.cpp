// The counts of games and series over the marks and the top averages of the largest league (58
// teams of 15: 870 bowlers), names read from the master records, "Screen.Txt" written.
// Target: the counts listing in average order (through "Temp.$$$") and the top averages of every
// bowler, men beside women, under 20 ms together.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/State.h"
#include "reports/ReportBuffer.h"
#include "reports/ThresholdCounts.h"
#include "reports/TopAverages.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void largestLeague()
{
    static QTemporaryDir* dir = [] {
        auto* made = new QTemporaryDir;
        tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
        QDir::setCurrent(made->path());
        tnxtest::LeagueBuilder()
            .teams(58)
            .positions(15)
            .lineupSize(9)
            .subs(100)
            .weeks(3)
            .configure([](ConstantRec& c) {
                c.Threshold1 = 175;
                c.Threshold2 = 200;
                c.Threshold3 = 450;
                c.Threshold4 = 500;
                c.Threshold5 = 600;
                c.Threshold6 = 700;
                c.AltExtraColumn = 9;
                c.AltLastColumn = 1;
                c.AltGroupByTeam = 0;
                c.AltStandingsSet = 1;
                c.BlindTeamNo = 0;
                c.TopAvgNameOption = 1;
                c.TopAvgDecimals = 2;
                c.TopAvgMinGames = 0;
            })
            .build();
        return made;
    }();
    (void)dir;
    // Every bowler listed, women and men in turn, each with an average of his own.
    for (int team = 1; team <= 58; ++team)
        for (int position = 1; position <= 15; ++position) {
            WeekRow& row = BowlerWeek[position][team];
            row[31] = static_cast<float>(position % 2 + 1);
            row[11] = 9;
            row[10] = static_cast<float>(1200 + (team * 37 + position * 11) % 700);
            row[14] = row[10] / row[11];
        }
}

void CountsAndTopAveragesOfAllBowlers(benchmark::State& state)
{
    largestLeague();
    for (auto _ : state) {
        LeagueConst.TopAvgCount = 870;
        OpenScreenTxt();
        PrintCountsHeading();
        PrintCounts();
        PrintTopAverages();
        CloseScreenTxt();
    }
}
BENCHMARK(CountsAndTopAveragesOfAllBowlers)->Unit(benchmark::kMillisecond);

} // namespace
