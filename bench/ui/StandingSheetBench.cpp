// The standing sheet of the largest league: 58 teams of 15, 100 subs, a schedule, all 20 high-score
// lists full and two paragraphs of comments, names read from the master records.
// Targets: BuildStandingSheet (both buffer files written) under 15 ms; "Screen.Rtf" read, laid out
// on pages and written as a PDF under 100 ms. It lays out pages with fonts, so it runs under the
// windows' main (offscreen).
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/State.h"
#include "platform/Fonts.h"
#include "platform/PageLayout.h"
#include "reports/ReportBuffer.h"
#include "reports/ReportPages.h"
#include "reports/StandingSheet.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct League {
    QTemporaryDir dir;
};

void largestLeague()
{
    static League* l = [] {
        auto* made = new League;
        tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
        plat::installFontSubstitutions();
        QDir::setCurrent(made->dir.path());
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
                c.LastWeekHighs = 0;
                c.BowlerHighsCode = 3;
                c.HighsToPrint = 12;
                c.AdultMale = c.AdultFemale = c.JrMale = c.JrFemale = 1;
            })
            .build();
        return made;
    }();
    (void)l;
    TeamHighsCode = 3;
    for (int place = 1; place <= kHiScorePlaces; ++place) {
        for (int list = 1; list <= kHiScoreLists; ++list) {
            HiScores[place][list].RecNo = static_cast<int16_t>(list <= 4 ? 1 + place % 58 : 1 + (place * 37 + list) % 870);
            HiScores[place][list].Score = static_cast<int16_t>((list % 4 >= 3 || list % 4 == 0 ? 900 : 300) - place * 5);
        }
    }
    WeekComments = QStringLiteral("Banquet on May 5th at the lanes; bring a dish to share and your family.\r\n"
                                  "Dues for the prize fund are due by week 20. Thank you all for a great season!");
}

void BM_BuildStandingSheetOfTheLargestLeague(benchmark::State& state)
{
    largestLeague();
    SetColorPars();
    for (auto _ : state) {
        BuildStandingSheet();
        benchmark::DoNotOptimize(RetCode);
    }
}
BENCHMARK(BM_BuildStandingSheetOfTheLargestLeague)->Unit(benchmark::kMillisecond);

void BM_StandingSheetRtfToPdf(benchmark::State& state)
{
    largestLeague();
    SetColorPars();
    BuildStandingSheet();
    const QString rtf = QDir::current().filePath(QStringLiteral("Screen.Rtf"));
    const QString pdf = QDir::current().filePath(QStringLiteral("sheet.pdf"));
    int pages = 0;
    for (auto _ : state) {
        plat::PagedReport report;
        plat::PagedReport::fromFile(rtf, false, ReportPageSetup(1), report, nullptr);
        plat::writePdf(report, pdf, QStringLiteral("Standing Sheet"));
        pages = report.pageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_StandingSheetRtfToPdf)->Unit(benchmark::kMillisecond);

} // namespace
