// The recomputation of every week's handicaps (Edit > Update) over a season of 99 of the largest
// weeks (58 teams of 15 positions and 100 subs), with a progress strip that counts each week.
// Target: the whole walk under 1 s.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/LeagueRepair.h"
#include "core/Notifier.h"
#include "core/State.h"
#include "platform/Messages.h"

#include <QDir>
#include <QObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_RecomputeHandicaps99Weeks(benchmark::State& state)
{
    QTemporaryDir dir;
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
    QDir::setCurrent(dir.path());
    const QStringList weeks = tnxtest::LeagueBuilder().teams(58).positions(15).subs(100).weeks(99).build();

    // Yes to the question; the closing notice is answered OK.
    plat::setMessageHooks({[](const plat::MessageRequest&) { return int(plat::IDYES); }, {}, [] {}});
    Notifier& n = LeagueNotifier();
    n.progressStripTwips = [] { return 5000; };
    int steps = 0;
    const auto stepped = QObject::connect(&n, &Notifier::progressStepped, [&](int, const QString&) { ++steps; });

    for (auto _ : state) {
        LeagueConst.MaleHndcpPct = LeagueConst.MaleHndcpPct == 0.9f ? 0.8f : 0.9f;
        RecomputeAllHandicaps();
    }
    QObject::disconnect(stepped);
    n.progressStripTwips = nullptr;
    plat::setMessageHooks({});
    // The loader and the writer step the bar as they go, the walk once more per week.
    if (steps < int(weeks.size()) * int(state.iterations()))
        state.SkipWithError("the progress bar did not step once per week");
    state.counters["weeks"] = static_cast<double>(weeks.size());
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RecomputeHandicaps99Weeks)->Unit(benchmark::kMillisecond);

} // namespace
