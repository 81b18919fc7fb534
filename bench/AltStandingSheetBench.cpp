// The alternate standing sheet of the largest league (58 teams of 15, 100 subs, a schedule, all 20
// high-score lists full, comments) with all fourteen items selected, in Go mode: the recipe read,
// every section written into both buffer files, the newspaper's scratch files and the counts'
// "Temp.$$$" on the way. Target: under 50 ms.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/State.h"
#include "reports/AltStandingSheet.h"
#include "reports/ReportBuffer.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void largestLeague()
{
    // Built once per process, because the benchmark library may call the function several times
    // while it settles the iteration count. The folder object is never deleted: its destructor
    // would remove the league files while the folder is still the current directory for later
    // calls.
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
            .weeks(1)
            .schedule(32)
            .configure([](ConstantRec& c) {
                c.ColorStandings = 1;
                c.BypassComments = 1;
                c.AltStandingsSet = 1;
                c.LastWeekHighs = 1;
                c.BowlerHighsCode = 3;
                c.HighsToPrint = 12;
                c.AdultMale = c.AdultFemale = c.JrMale = c.JrFemale = 1;
                c.Threshold1 = 175;
                c.Threshold2 = 200;
                c.Threshold3 = 450;
                c.Threshold4 = 500;
                c.Threshold5 = 600;
                c.Threshold6 = 700;
                c.TopAvgCount = 50;
                c.TopAvgMinGames = 0;
                c.MostImprovedGender = 5;
                c.LaneWeeksToShow = 2;
            })
            .build();
        QStringList everything;
        // The leading '>' marks a menu line as selected, so every section of the default recipe is
        // printed.
        for (const QString& line : DefaultMenuRecipe())
            everything << u'>' + line;
        WriteMenuRecipe(everything);
        return made;
    }();
    (void)dir;
    TeamHighsCode = 3;
    for (int place = 1; place <= kHiScorePlaces; ++place) {
        for (int list = 1; list <= kHiScoreLists; ++list) {
            // Lists 1 to 4 take team numbers from 1 to 58. The others take bowler records from 1
            // to 870 (58 x 15), so no sub holds a high: place 1 of list 5 gets 1 + 42 % 870 = 43.
            HiScores[place][list].RecNo = static_cast<int16_t>(list <= 4 ? 1 + place % 58 : 1 + (place * 37 + list) % 870);
            // Scores fall by 5 a place, which leaves each list in descending order. Place 1 is 295
            // in lists 1, 2, 5, 6 and so on, and 895 in lists 3, 4, 7, 8 and so on.
            HiScores[place][list].Score = static_cast<int16_t>((list % 4 >= 3 || list % 4 == 0 ? 900 : 300) - place * 5);
        }
    }
    WeekComments = QStringLiteral("Banquet on May 5th at the lanes; bring a dish to share and your family.\r\n"
                                  "Dues for the prize fund are due by week 20. Thank you all for a great season!");
}

void BM_AllFourteenSectionsOfTheLargestLeague(benchmark::State& state)
{
    largestLeague();
    for (auto _ : state) {
        SetColorPars();
        OpenScreenRtf();
        OpenScreenTxt();
        // Cleared on each pass so that a 27 found after the call can only come from this sheet,
        // not from an earlier one.
        RetCode = 0;
        PrintAltStandingSheet();
        if (RetCode == 27)
            state.SkipWithError("the sheet was not completed");
    }
}
BENCHMARK(BM_AllFourteenSectionsOfTheLargestLeague)->Unit(benchmark::kMillisecond);

} // namespace
