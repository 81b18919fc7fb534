// A character typed in the middle of a 100-page report shown in the text control, up to its
// repaint: target under 50 ms. Offscreen; the control at 100 % in page layout.
#include "platform/Fonts.h"
#include "platform/TextDocument.h"
#include "platform/ui/TextControl.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 6,600 fixed-column lines: 100 pages of 66 at the report's spacing.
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

void BM_TypeInTheMiddleAndRepaint(benchmark::State& state)
{
    plat::installFontSubstitutions();
    auto doc = std::make_shared<plat::TextDocument>();
    doc->load(hundredPages(), plat::DocFormat::Text);
    doc->setPage({12240, 15840, 360, 360, 360, 720}); // the report's page
    doc->selectAll();
    doc->setLineSpacing(98);
    doc->collapseSelection();
    plat::TextControl control;
    control.setDocument(doc);
    control.resize(900, 700);
    control.show();
    const int pages = doc->pageCount();
    doc->setCaret({pages / 2, 30, 10});
    control.ensureCaretVisible();
    control.viewport()->repaint();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&control, &press);
        control.viewport()->repaint();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_TypeInTheMiddleAndRepaint)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
