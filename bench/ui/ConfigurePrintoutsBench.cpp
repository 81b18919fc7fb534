// The standing sheet's options on the largest league (58 teams of 15, 100 subs, a schedule): one
// keystroke in a heading box (the whole sheet rebuilt and reloaded into the preview), target under
// 100 ms; one change on the Bowlers tab (lanes and bowler standings alone), target under 50 ms.
#include "core/State.h"
#include "reports/ui/frmConfigurePrintouts.h"
#include "support/LeagueBuilder.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class LargestLeague {
public:
    LargestLeague()
    {
        QDir::setCurrent(folder_.path());
        tnxtest::LeagueBuilder().teams(58).positions(15).subs(100).weeks(3).schedule(30).build();
        LeagueConst.ColorStandings = 1;
        LeagueConst.LaneWeeksToShow = 2;
        ShowConfigurePrintouts();
    }
    ~LargestLeague()
    {
        if (frmConfigurePrintouts* d = ConfigurePrintoutsIfOpen())
            d->Command2_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmConfigurePrintouts* dialog() const { return ConfigurePrintoutsIfOpen(); }

private:
    QTemporaryDir folder_;
};

void BM_HeadingKeystroke58Teams(benchmark::State& state)
{
    LargestLeague league;
    QLineEdit* box = league.dialog()->Text1[2];
    for (auto _ : state) {
        // "2" typed over the selected text: the key's release checks the box and rebuilds.
        box->setText(QStringLiteral("2"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
        QApplication::sendEvent(box, &release);
    }
}
BENCHMARK(BM_HeadingKeystroke58Teams)->Unit(benchmark::kMillisecond);

void BM_BowlersTabChange58Teams(benchmark::State& state)
{
    LargestLeague league;
    QListWidgetItem* row = league.dialog()->List3->item(3);
    for (auto _ : state)
        row->setCheckState(row->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
BENCHMARK(BM_BowlersTabChange58Teams)->Unit(benchmark::kMillisecond);

} // namespace
