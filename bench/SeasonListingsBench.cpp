// The season listings of the largest league (58 teams of 15: 870 bowlers, 100 subs), every
// bowler and sub listed, names read from the master records, "Screen.Txt" written.
// Targets: the final averages of all bowlers with card numbers and birthdays under 30 ms; the
// most-improved list of all bowlers, subs and bowlers without book average under 10 ms.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/State.h"
#include "reports/FinalAverages.h"
#include "reports/MostImproved.h"
#include "reports/ReportBuffer.h"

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
                c.AdultMale = c.AdultFemale = c.JrMale = c.JrFemale = 1;
                c.MostImprovedGender = 5;
                c.TieDecimals = 1;
            })
            .build();
        return made;
    }();
    (void)dir;
    // Everyone counts, also those who have not bowled yet.
    ReportMinGames = 0;
    ImprovedIncludeSubs = 1;
    ImprovedIncludeZeroEntering = 1;
    FinalAvgHeading = 1;
    ReportName = QStringLiteral("Final Average");
}

void FinalAveragesOfAllBowlers(benchmark::State& state)
{
    largestLeague();
    FinalAvgChoice choice;
    choice.Category = 5;
    choice.Layout = FinalAvgLayout::CardAndBirthday;
    choice.ShowHiddenSubs = true;
    for (auto _ : state) {
        OpenScreenTxt();
        PrintFinalAverages(choice);
        CloseScreenTxt();
    }
}
BENCHMARK(FinalAveragesOfAllBowlers)->Unit(benchmark::kMillisecond);

void MostImprovedOfAllBowlers(benchmark::State& state)
{
    largestLeague();
    for (auto _ : state) {
        OpenScreenTxt();
        PrintMostImprovedList();
        CloseScreenTxt();
        if (RetCode != 0)
            state.SkipWithError("the list was not written");
    }
}
BENCHMARK(MostImprovedOfAllBowlers)->Unit(benchmark::kMillisecond);

} // namespace
