// Posting the largest league night: 58 teams of 15 bowlers (9 bowling) and 100 subs, 6 games, from
// the re-input snapshot through the teams' points, the season's highs and the schedule date, and
// the week file saved. Target: under 50 ms.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/State.h"
#include "core/WeekFile.h"
#include "scoring/EntryGrid.h"
#include "scoring/PairEntry.h"
#include "scoring/Posting.h"
#include "scoring/WeekInput.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Keeps one typed-in league night for the whole run and posts it again in each iteration. The
// first call of largestNight builds the league, fills the pair forms and copies the global week
// arrays and highs. The benchmark puts those copies back while the clock is stopped, then posts
// the forms and saves the week. The copies have to be taken after the default lineup is set and
// before the first posting, or later iterations would start from a different state.
struct Night {
    QTemporaryDir dir;
    std::vector<scoring::PairEntry> pairs;
    decltype(TeamWeek) teams;
    decltype(BowlerWeek) bowlers;
    decltype(SubWeek) subs;
    decltype(HiScores) highs;
};

// Every lineup row of every pair bowls six games over 100..299; the team rows hold their sums and
// the W boxes go to the left team.
void typeNight(scoring::PairEntry& pair, int form)
{
    for (int side = 0; side < 2; ++side) {
        // Starts from zero for each side, because the scratch row below holds that side's own
        // sums.
        std::array<float, 6> team{};
        for (int row = 1; row <= 9; ++row) {
            pair.scores(side).setTextMatrix(row, scoring::kNameCol, QStringLiteral(" Bowler"));
            for (int g = 0; g < 6; ++g) {
                // The remainder runs from 0 to 199. Form 0, side 0, row 1, first game gives 100 +
                // 13 = 113; form 28, side 1, row 9, sixth game gives 100 + 1037 % 200 = 137.
                const int game = 100 + (form * 31 + side * 17 + row * 13 + g * 7) % 200;
                pair.scores(side).setTextMatrix(row, scoring::kFirstGameCol + g, QString::number(game));
                team[static_cast<size_t>(g)] += static_cast<float>(game);
            }
        }
        float series = 0;
        for (int g = 0; g < 6; ++g) {
            pair.scores(side).setTextMatrix(scoring::kScratchRow, scoring::kFirstGameCol + g,
                                            scoring::PlainText(team[static_cast<size_t>(g)]));
            pair.scores(side).setTextMatrix(scoring::kHandicapRow, scoring::kFirstGameCol + g, QStringLiteral("20"));
            series += team[static_cast<size_t>(g)];
        }
        pair.series(side).setTextMatrix(scoring::kScratchRow, scoring::kSeriesCol, scoring::SeriesText(series));
        // The 120 is the handicap row's 20 taken over six games; change one and the other must
        // follow.
        pair.series(side).setTextMatrix(scoring::kTotalRow, scoring::kSeriesCol, scoring::SeriesText(series + 120));
    }
    for (auto& box : pair.Check1)
        box.Value = 1;
}

Night& largestNight()
{
    // Never deleted, so the temporary folder stays the current one however often the benchmark
    // function is called.
    static Night* night = [] {
        auto* made = new Night;
        tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
        QDir::setCurrent(made->dir.path());
        tnxtest::LeagueBuilder().teams(58).positions(15).lineupSize(9).subs(100).gamesPerNight(6).weeks(1).build();
        LeagueConst.BlindTeamNo = 0;
        WeekNo = 2;
        SetDefaultLineup();
        // 58 teams bowl in 29 pairs.
        made->pairs.resize(29);
        for (int form = 0; form < 29; ++form)
            typeNight(made->pairs[static_cast<size_t>(form)], form);
        made->teams = TeamWeek;
        made->bowlers = BowlerWeek;
        made->subs = SubWeek;
        made->highs = HiScores;
        return made;
    }();
    return *night;
}

void BM_PostLargestNight(benchmark::State& state)
{
    Night& night = largestNight();
    PairModels pairs;
    // These are addresses of elements in night.pairs, so that vector must not be resized while
    // they are in use.
    for (const scoring::PairEntry& pair : night.pairs)
        pairs.push_back(&pair);
    for (auto _ : state) {
        state.PauseTiming();
        TeamWeek = night.teams;
        BowlerWeek = night.bowlers;
        SubWeek = night.subs;
        HiScores = night.highs;
        state.ResumeTiming();
        PostWeekScores(pairs);
        PostWeekRecords();
        WeekFile = QStringLiteral("02Bench.Tql");
        benchmark::DoNotOptimize(SaveWeekFile());
    }
}
BENCHMARK(BM_PostLargestNight)->Unit(benchmark::kMillisecond);

} // namespace
