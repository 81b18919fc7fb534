// Writing and reading back the number rows of the largest week file (58 teams, 870 bowlers,
// 100 subs, 46 values each): a load plus a save must stay well under 5 ms.
#include "platform/ItemReader.h"
#include "platform/TextWriter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 58 + 870 + 100;
constexpr int kValues = 46;

QByteArray writeRows()
{
    plat::TextWriter w(kRows * kValues * 10);
    for (int row = 0; row < kRows; ++row) {
        for (int i = 0; i < kValues; ++i)
            w.printNumber(static_cast<float>(row * kValues + i) / 7.0f);
        w.endLine();
    }
    return w.take();
}

void BM_SaveRows(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(writeRows());
}
BENCHMARK(BM_SaveRows)->Unit(benchmark::kMicrosecond);

void BM_LoadRows(benchmark::State& state)
{
    const QByteArray bytes = writeRows();
    for (auto _ : state) {
        plat::ItemReader r(bytes);
        float sum = 0;
        for (int i = 0; i < kRows * kValues; ++i) {
            float v = 0;
            r.readSingle(v);
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_LoadRows)->Unit(benchmark::kMicrosecond);

} // namespace
