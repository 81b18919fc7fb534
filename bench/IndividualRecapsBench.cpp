// The individual recap sheets of the largest league (58 teams of 15, 100 subs) over a season of
// 99 weeks: about 100,000 records of "Recaps.Dat".
// Targets: the cache rebuilt from the 99 week files under 400 ms; the sheets of every listed name
// from a kept cache under 200 ms; one bowler's sheet from a kept cache under 30 ms. Each case is
// the whole run of OK: the cache checked (or rebuilt and written), the sheets written into
// "Screen.Txt", the printed ids written back.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/Messages.h"
#include "reports/IndividualRecaps.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

RecapChoice& SeasonChoice()
{
    static QTemporaryDir* dir = nullptr;
    static RecapChoice choice;
    if (dir)
        return choice;
    dir = new QTemporaryDir;
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
    QDir::setCurrent(dir->path());
    plat::setMessageHooks({[](const plat::MessageRequest&) { return int(plat::IDOK); }, {}, [] {}});
    const QStringList weeks = tnxtest::LeagueBuilder().teams(58).positions(15).lineupSize(9).subs(100).weeks(99).build();
    choice.weeks = weeks.mid(1);
    choice.ticked.assign(size_t(choice.weeks.size()), true);
    choice.names = IndividualRecapEntries();
    return choice;
}

void RebuildCacheOf99Weeks(benchmark::State& state)
{
    RecapChoice choice = SeasonChoice();
    choice.names = {choice.names.value(1)};
    for (auto _ : state) {
        RecapCacheBuiltFrom.clear();
        PrintIndividualRecaps(choice);
    }
    state.counters["records"] = double(QFileInfo(QDir::current().filePath(kRecapsFileName)).size() / RecapRec::kSize);
}
BENCHMARK(RebuildCacheOf99Weeks)->Unit(benchmark::kMillisecond);

void SheetsOfEveryNameFromAKeptCache(benchmark::State& state)
{
    const RecapChoice& choice = SeasonChoice();
    PrintIndividualRecaps(choice);
    for (auto _ : state)
        PrintIndividualRecaps(choice);
    state.counters["names"] = double(choice.names.size());
}
BENCHMARK(SheetsOfEveryNameFromAKeptCache)->Unit(benchmark::kMillisecond);

void OneBowlersSheetFromAKeptCache(benchmark::State& state)
{
    RecapChoice choice = SeasonChoice();
    choice.names = {choice.names.value(1)};
    PrintIndividualRecaps(choice);
    for (auto _ : state)
        PrintIndividualRecaps(choice);
}
BENCHMARK(OneBowlersSheetFromAKeptCache)->Unit(benchmark::kMillisecond);

} // namespace
