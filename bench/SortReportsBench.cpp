// The bowler sorts report's weekly game sort (item 3, "Scratch &Game (Week)") on the largest
// league: 58 teams of 15 and 100 active subs bowling six games, every game its own candidate
// (about 5,800), ranked and written with every column to "Screen.Txt" and its rich-text copy.
// Target: under 100 ms.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "awards/SortReports.h"
#include "core/State.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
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
            .gamesPerNight(6)
            .weeks(3)
            .configure([](ConstantRec& c) {
                c.AdultMale = c.AdultFemale = c.JrMale = c.JrFemale = 1;
                c.SortLowToHigh = 0;
            })
            .build();
        return made;
    }();
    (void)dir;
    // Every roster place and sub bowls six games this week.
    const auto bowl = [](WeekRow& row, int n) {
        float series = 0;
        for (int k = 1; k <= 6; ++k) {
            row[static_cast<size_t>(2 + k)] = static_cast<float>(120 + (n * 37 + k * 53) % 160);
            series += row[static_cast<size_t>(2 + k)];
        }
        row[9] = series;
        row[11] = std::max(row[11], 6.0f);
        row[31] = static_cast<float>(1 + n % 4);
        row[33] = 0;
    };
    int n = 0;
    for (int t = 1; t <= NumTeams; ++t)
        for (int p = 1; p <= BowlersPerTeam; ++p)
            bowl(BowlerWeek[static_cast<size_t>(p)][static_cast<size_t>(t)], ++n);
    for (int s = 1; s <= NumSubs; ++s) {
        bowl(SubWeek[static_cast<size_t>(s)], ++n);
        SubWeek[static_cast<size_t>(s)][34] = 0;
    }
}

void WeeklyGameSortOfTheLargestLeague(benchmark::State& state)
{
    largestLeague();
    BowlerSortOptions options;
    options.box.fill(true);
    options.box[kSortHighestGameOnly] = false;
    options.howMany = 32767;
    const size_t candidates = CollectBowlerSorts(3, options).size();
    if (candidates < 5000)
        state.SkipWithError("the league does not give every game");
    for (auto _ : state) {
        BowlerSortsReport(3, options);
        if (RetCode != 0)
            state.SkipWithError("the report was not written");
    }
    state.counters["candidates"] = static_cast<double>(candidates);
}
BENCHMARK(WeeklyGameSortOfTheLargestLeague)->Unit(benchmark::kMillisecond);

} // namespace
