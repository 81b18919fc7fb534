// The newspaper report's scratch files on the largest league (58 teams of 15: 870 bowlers, 100
// subs), every part chosen and every minimum 0, so that every team, bowler and sub gets a line and
// the 970 bowler and sub lines are sorted. Target: MakeNewsFiles under 20 ms.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/State.h"
#include "reports/NewsFiles.h"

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
                c.NewsTeams = c.NewsMen = c.NewsWomen = 1;
                c.NewsTeamLines = 58;
                c.NewsTeamGame = c.NewsTeamSeries = 0;
                c.NewsMaleGame = c.NewsMaleSeries = c.NewsFemaleGame = c.NewsFemaleSeries = 0;
            })
            .build();
        return made;
    }();
    (void)dir;
}

void MakeNewsFilesAllParts(benchmark::State& state)
{
    largestLeague();
    for (auto _ : state)
        MakeNewsFiles();
    if (ReadNewsFile(kMenNewsFile).isEmpty() || ReadNewsFile(kTeamNewsFile).size() != 58)
        state.SkipWithError("the files were not written");
}
BENCHMARK(MakeNewsFilesAllParts)->Unit(benchmark::kMillisecond);

} // namespace
