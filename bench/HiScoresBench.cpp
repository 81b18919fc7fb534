// Offering the largest week to the 20 high-score lists and tidying them: 58 teams of 15 bowlers
// and 100 subs, every one of them bowling 6 games, subs in the highs, all four classes.
// Target: UpdateHiScores and TidyHiScores together under 1 ms.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/HiScores.h"
#include "core/State.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Every row bowls: games spread over 100..299, handicaps 0..39, the four classes in turn.
void BowlEveryone()
{
    auto bowl = [](WeekRow& row, int n) {
        float series = 0;
        for (int g = 0; g < 6; ++g) {
            row[3 + g] = static_cast<float>(100 + (n * 37 + g * 71) % 200);
            series += row[3 + g];
        }
        row[9] = series;
        row[11] = 30;
        row[16] = static_cast<float>(n % 40);
        row[31] = static_cast<float>(1 + n % 4);
        row[33] = 0;
    };
    for (int t = 1; t <= NumTeams; ++t) {
        float series = 0;
        for (int g = 0; g < 6; ++g) {
            TeamWeek[t][3 + g] = static_cast<float>(600 + (t * 53 + g * 29) % 300);
            TeamWeek[t][23 + g] = static_cast<float>(t % 60);
            series += TeamWeek[t][3 + g];
        }
        TeamWeek[t][9] = series;
        TeamWeek[t][29] = static_cast<float>(6 * (t % 60));
        TeamWeek[t][17] = 30;
        for (int p = 1; p <= BowlersPerTeam; ++p)
            bowl(BowlerWeek[p][t], static_cast<int>(BowlerWeek[p][t][0]));
    }
    for (int s = 1; s <= NumSubs; ++s)
        bowl(SubWeek[s], static_cast<int>(SubWeek[s][0]));
}

struct League {
    QTemporaryDir dir;
};

void largestWeek()
{
    static League* l = [] {
        auto* made = new League;
        tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
        QDir::setCurrent(made->dir.path());
        tnxtest::LeagueBuilder().teams(58).positions(15).lineupSize(9).subs(100).gamesPerNight(6).weeks(1).build();
        return made;
    }();
    (void)l;
    LeagueConst.SubsInHighs = 1;
    LeagueConst.BlindTeamNo = 0;
    BowlEveryone();
}

void run(benchmark::State& state, int teamMode, int bowlerMode, bool seasonLists)
{
    largestWeek();
    LeagueConst.TeamPrecedence = static_cast<int16_t>(teamMode);
    LeagueConst.BowlerPrecedence = static_cast<int16_t>(bowlerMode);
    HiScores = {};
    if (seasonLists) {
        // The lists of a season already under way: the week offers a few new highs.
        UpdateHiScores();
        TidyHiScores();
    }
    const auto start = HiScores;
    for (auto _ : state) {
        HiScores = start;
        UpdateHiScores();
        TidyHiScores();
        benchmark::DoNotOptimize(HiScores);
    }
}

void BM_HighsOfTheLargestWeekIntoEmptyLists(benchmark::State& state)
{
    run(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
}
BENCHMARK(BM_HighsOfTheLargestWeekIntoEmptyLists)->Args({1, 1})->Args({2, 2})->Args({6, 6})->Unit(benchmark::kMicrosecond);

void BM_HighsOfTheLargestWeekIntoSeasonLists(benchmark::State& state)
{
    run(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
}
BENCHMARK(BM_HighsOfTheLargestWeekIntoSeasonLists)->Args({1, 1})->Args({2, 2})->Args({6, 6})->Unit(benchmark::kMicrosecond);

} // namespace
