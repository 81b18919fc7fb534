// The score corrections' two walks over the largest league (58 teams of 15 positions, 100 subs,
// 99 weeks): listing one bowler's or one team's season, and writing every listed week back after a
// game of the first week was corrected. Targets: listing under 0.5 s, rewriting under 1 s.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/State.h"
#include "platform/Messages.h"
#include "roster/ScoreHistory.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

using namespace roster;

// Builds a 99-week season in its own temporary folder, then lists one bowler's or team's weeks
// into a history grid and writes them back. Each benchmark call makes a fresh league, so no
// rewrite carries over into another benchmark. The rewrites list once first, then alternate a
// corrected game with the clock stopped and time only the walk that saves the weeks. The derived
// team league reuses the whole setup and replaces the columns, the record number and the listing.
struct LargestLeague {
    LargestLeague()
    {
        tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
        QDir::setCurrent(dir.path());
        weeks = tnxtest::LeagueBuilder().teams(58).positions(15).subs(100).weeks(99).build();
        // Any question is answered Yes, so no walk waits for a user. The hooks outlive this object
        // unless the destructor clears them.
        plat::setMessageHooks({[](const plat::MessageRequest&) { return int(plat::IDYES); }, {}, [] {}});
        SetBowlerHistoryColumns(history.grid);
        // Read only after the build has filled the week arrays; this is the first position of team
        // 1.
        recNo = int16_t(BowlerWeek[1][1][0]);
    }
    ~LargestLeague() { plat::setMessageHooks({}); }
    void list()
    {
        // A local copy lets the lookup capture the number by value instead of the object.
        const int16_t n = recNo;
        ListSeasonWeeks(history, [n] { return FindBowlerEntry(n); }, ListBowlerRow);
    }

    // Declared first, so the folder exists before the constructor body uses it and is removed
    // after the other members are gone.
    QTemporaryDir dir;
    QStringList weeks;
    SeasonHistory history;
    int16_t recNo = 0;
};

void BM_ListBowlerSeason99Weeks(benchmark::State& state)
{
    LargestLeague league;
    for (auto _ : state)
        league.list();
    state.counters["weeks"] = static_cast<double>(league.weeks.size());
}
BENCHMARK(BM_ListBowlerSeason99Weeks)->Unit(benchmark::kMillisecond);

void BM_RewriteBowlerSeason99Weeks(benchmark::State& state)
{
    LargestLeague league;
    // The correction and the rewrite both work on the listed history, so the listing must come
    // first.
    league.list();
    const int16_t n = league.recNo;
    int round = 0;
    for (auto _ : state) {
        // A game of the first week corrected and carried through the season, so that every week
        // is written with a changed row.
        state.PauseTiming();
        const AverageWork work = BowlerAverageWork(league.history, n);
        // Round 1 types 151, round 2 types 150 and so on, so the cell differs from what the
        // previous round left.
        CommitBowlerCell(league.history, league.history.FirstWeekRow, 1, ++round % 2 ? "151" : "150", false, work);
        state.ResumeTiming();
        if (!RewriteSeasonWeeks(league.history, [n] { return FindBowlerEntry(n); }, StuffBowlerRow))
            state.SkipWithError("a week was not saved");
    }
    // Counts every file the builder returned, the start week included.
    state.counters["weeks"] = static_cast<double>(league.weeks.size());
}
BENCHMARK(BM_RewriteBowlerSeason99Weeks)->Unit(benchmark::kMillisecond);

struct LargestLeagueTeam : LargestLeague {
    LargestLeagueTeam()
    {
        // The base constructor has already set the bowler columns and a bowler's number; both are
        // replaced here before anything is listed.
        SetTeamHistoryColumns(history.grid);
        recNo = int16_t(TeamWeek[1][0]);
    }
    // Hides the base version and is not virtual, so it must be called on the derived type to list
    // a team.
    void list()
    {
        const int16_t n = recNo;
        ListSeasonWeeks(history, [n] { return FindTeamEntry(n); }, ListTeamRow);
    }
};

void BM_ListTeamSeason99Weeks(benchmark::State& state)
{
    LargestLeagueTeam league;
    for (auto _ : state)
        league.list();
    state.counters["weeks"] = static_cast<double>(league.weeks.size());
}
BENCHMARK(BM_ListTeamSeason99Weeks)->Unit(benchmark::kMillisecond);

void BM_RewriteTeamSeason99Weeks(benchmark::State& state)
{
    LargestLeagueTeam league;
    league.list();
    const int16_t n = league.recNo;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CommitTeamCell(league.history, league.history.FirstWeekRow, 1, ++round % 2 ? "151" : "150", false);
        state.ResumeTiming();
        // The lookup and the row writer must be the team ones, matching the rows that list() put
        // in the grid.
        if (!RewriteSeasonWeeks(league.history, [n] { return FindTeamEntry(n); }, StuffTeamRow))
            state.SkipWithError("a week was not saved");
    }
    state.counters["weeks"] = static_cast<double>(league.weeks.size());
}
BENCHMARK(BM_RewriteTeamSeason99Weeks)->Unit(benchmark::kMillisecond);

} // namespace
