// A 100-page report loaded into the text document and paginated, as the viewers and the editor
// open it: the whole must stay under 300 ms. Text (Screen.Txt) and rich text (Screen.Rtf) alike.
#include "platform/Fonts.h"
#include "platform/PageLayout.h"
#include "platform/TextDocument.h"

#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// 6,600 fixed-column lines: 100 pages of 66 at the report's 98 % spacing.
QByteArray hundredPages()
{
    QByteArray bytes;
    for (int n = 1; n <= 6600; ++n) {
        bytes += QStringLiteral("%1  Bowler %2  %3 %4 %5  %6")
                     .arg(n, 5)
                     .arg(n, 4, 10, QChar(u'0'))
                     .arg(100 + n % 100, 4)
                     .arg(120 + n % 90, 4)
                     .arg(140 + n % 80, 4)
                     .arg(n * 3 % 700, 5)
                     .toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}

void BM_LoadAndPaginateText(benchmark::State& state)
{
    plat::installFontSubstitutions();
    const QByteArray text = hundredPages();
    int pages = 0;
    for (auto _ : state)
        pages = plat::PagedReport::fromText(text, plat::PageSetup()).pageCount();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LoadAndPaginateText)->Unit(benchmark::kMillisecond);

void BM_LoadAndPaginateRtf(benchmark::State& state)
{
    plat::installFontSubstitutions();
    const QByteArray rtf = plat::PagedReport::fromText(hundredPages(), plat::PageSetup()).textDocument().save(
        plat::DocFormat::Rtf);
    int pages = 0;
    for (auto _ : state) {
        plat::TextDocument doc;
        doc.load(rtf, plat::DocFormat::Rtf);
        pages = doc.pageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LoadAndPaginateRtf)->Unit(benchmark::kMillisecond);

} // namespace
