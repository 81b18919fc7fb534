// Rewriting every bowler record of the largest league (58 teams of 15 and 100 subs: 970 records)
// in one routine, as the season's repairs and set-up do: the records are gathered and the file
// replaced once. Target: under 50 ms.
#include "support/LeagueBuilder.h"
#include "support/MemoryPasswordStore.h"

#include "core/MasterRecords.h"
#include "core/State.h"

#include "platform/Files.h"
#include "platform/RecordFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void RewriteEveryBowlerRecord(benchmark::State& state)
{
    QTemporaryDir dir;
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
    QDir::setCurrent(dir.path());
    tnxtest::LeagueBuilder().teams(58).positions(15).subs(100).build();
    const QString path = plat::findFile(dir.path(), QStringLiteral("BowlrRec.Tqk"));
    for (auto _ : state) {
        plat::RecordBatch batch(path);
        for (int r = 1; r <= 970; ++r) {
            RecNo = static_cast<int16_t>(r);
            GetBowlerRec();
            BowlerRecBuf.Age = static_cast<int16_t>(BowlerRecBuf.Age + 1);
            PutBowlerRec();
        }
        if (!batch.commit())
            state.SkipWithError("the bowler records could not be written");
    }
}
BENCHMARK(RewriteEveryBowlerRecord)->Unit(benchmark::kMillisecond);

} // namespace
