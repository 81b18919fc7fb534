// The earned awards of the largest league (58 teams of 15, 100 subs): the yearly run over 99 week
// files, and the listing of an awards file of 15,000 lines into "Screen.Txt".
// Targets: the yearly run under 1 s; the listing under 0.1 s.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "awards/AwardsDialogs.h"
#include "awards/AwardsFile.h"
#include "awards/AwardsListing.h"
#include "core/State.h"
#include "platform/Messages.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void largestSeason()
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
            .weeks(99)
            .configure([](ConstantRec& c) {
                c.IncludeABCAwards = c.IncludeWIBCAwards = c.IncludeYABAAwards = 1;
                c.IncludeSpecialMale = c.IncludeSpecialFemale = c.IncludeSeniorAwards = 1;
                c.IncludeNewsReport = 0;
                // Specials a league would set: a 250 game, a 650 series, 75 and 150 pins over.
                c.MaleHiGameSpecial = c.FemaleHiGameSpecial = 250;
                c.MaleHiSeriesSpecial = c.FemaleHiSeriesSpecial = 650;
                c.MaleOverAvgGameSpecial = c.FemaleOverAvgGameSpecial = 75;
                c.MaleOverAvgSeriesSpecial = c.FemaleOverAvgSeriesSpecial = 150;
            })
            .build();
        return made;
    }();
    QDir::setCurrent(dir->path());
}

void YearlyAwardsOver99Weeks(benchmark::State& state)
{
    largestSeason();
    // A week that would not read would ask; none does, so any question is an error.
    int asked = 0;
    plat::setMessageHooks({[&](const plat::MessageRequest&) { ++asked; return int(plat::IDNO); }, {}, [] {}});
    qsizetype lines = 0;
    for (auto _ : state) {
        DataChanged = 0;
        OpenAwardsFile();
        if (!SpecialAwardsYear(0))
            state.SkipWithError("the run did not start");
        lines = AwardsFileLines().size();
        CloseAwardsFile();
    }
    plat::setMessageHooks({});
    if (asked != 0)
        state.SkipWithError("the run asked a question");
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(YearlyAwardsOver99Weeks)->Unit(benchmark::kMillisecond);

// 15,000 award lines of 82 characters with keys spread over a few hundred values, so that long
// runs of equal keys meet the sort.
void ListingOf15000Lines(benchmark::State& state)
{
    largestSeason();
    QByteArray file;
    for (int i = 0; i < 15000; ++i) {
        const QString name = QStringLiteral("Bowler %1").arg(i % 970, 4, 10, QLatin1Char('0')).leftJustified(17);
        QString line = QStringLiteral("%1 03/07 %2 %3   100   100   %4    21   %3  Cur. 139")
                           .arg(1 + i % 4)
                           .arg(name)
                           .arg(150 + i % 150, 3)
                           .arg(350 + i % 150, 5);
        line = line.leftJustified(58) + QStringLiteral("%1").arg(150 + (i * 7) % 150, 3) + QStringLiteral("%1")
                   .arg(100 + (i % 13) * 25, 21);
        file += plat::toWin1252(line) + "\r\n";
    }
    {
        QFile out(QDir::current().filePath(QStringLiteral("Awards.$$$")));
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
            state.SkipWithError("Awards.$$$ was not written");
            return;
        }
    }
    for (auto _ : state) {
        PrintAwardsList();
        if (RetCode != 0)
            state.SkipWithError("nothing was listed");
    }
}
BENCHMARK(ListingOf15000Lines)->Unit(benchmark::kMillisecond);

} // namespace
