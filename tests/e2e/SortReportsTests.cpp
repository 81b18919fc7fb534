// Sorts > "&Bowler Sorts", then "Print && Sort &Bowlers" > "Sort &On Points" answered in "Sort
// Options", and the team grid's right-button pop-up: each report's "Screen.Txt" byte for byte as
// a hand-written file, and the viewer's PDF reading the same lines.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "awards/ui/frmSortOptions.h"
#include "awards/ui/frmSorts.h"
#include "core/InstallSettings.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Fonts.h"
#include "platform/ui/GridView.h"
#include "reports/ui/ShowReport.h"
#include "editor/ui/frmTenvoraNxEditor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The macro has to be a string literal, as the compiler joins it to the text after it. The closing
// slash is needed because file names are appended directly.
const QString kGoldenDir = QStringLiteral(TNX_FIXTURES_DIR "/sorts/");

// The marker "<missing>" keeps a file that cannot be opened apart from one that is there but
// empty.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every value but the record number and the sex code cleared, then `values`.
void SetRow(WeekRow& row, std::initializer_list<std::pair<int, float>> values)
{
    // Both values are taken out before the row is cleared. With {{10, 1500}, {11, 9}, {21, 12.5}}
    // the row ends up with just indexes 0, 10, 11, 21 and 31 filled. The list is applied last, so
    // an entry for 0 or 31 would replace the kept value.
    const float recNo = row[0];
    const float sex = row[31];
    row = {};
    row[0] = recNo;
    row[31] = sex;
    for (const auto& [index, value] : values)
        row[static_cast<size_t>(index)] = value;
}

class SortReportsE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        UseInstallationIni(folder.filePath(QStringLiteral("none.ini")));
        ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(2)
            .subs(1)
            .weeks(1)
            .teamName(1, QStringLiteral("Strikers"))
            .teamName(2, QStringLiteral("Spares"))
            .bowler(1, 1, "Ann", "Able", 2)
            .bowler(1, 2, "Bob", "Baker", 1)
            .bowler(2, 1, "Cal", "Cook", 1)
            .bowler(2, 2, "Dee", "Dunn", 2)
            .sub(1, "Sue", "Sub", 2)
            .configure([](ConstantRec& c) {
                c.AskEditor = 0;
                c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
                c.AdultMale = c.AdultFemale = 1;
                c.SubsInSorts = 0;
                c.SortLowToHigh = 0;
            })
            .build();
        // Points and pins; Dee has no points, the sub is not asked for.
        SetRow(BowlerWeek[1][1], {{10, 1500}, {11, 9}, {21, 12.5f}});
        // The first index is the position and the second the team, so this is Bob. He ties with
        // Ann at 12.5 and 9 and differs in index 10, 1600 against 1500, which gives the report a
        // tie to order. Cal stands above both with 14.
        SetRow(BowlerWeek[2][1], {{10, 1600}, {11, 9}, {21, 12.5f}});
        SetRow(BowlerWeek[1][2], {{10, 1400}, {11, 9}, {21, 14}});
        SetRow(BowlerWeek[2][2], {{10, 1300}, {11, 9}});
        SetRow(SubWeek[1], {{10, 500}, {11, 3}, {21, 3}});
        // Team 2 gets the larger value, so ranking from the highest down does not simply repeat
        // the team numbers.
        TeamWeek[1][18] = 650;
        TeamWeek[2][18] = 700;
        // The rows were changed in memory after build(), so they are saved here for anything that
        // reads the week from disk again.
        ASSERT_TRUE(SaveWeekFile());
    }
    void TearDown() override
    {
        UnloadSortOptions();
        // The window is missing if SetUp() or the test stopped early, hence the check for null.
        if (frmSorts* w = SortsIfOpen()) {
            w->OtherWeekOpened = 0;
            w->close();
        }
        UnloadSimpleViewer();
        UnloadMainForm();
        UseInstallationIni(QString());
        // Deletions put off with deleteLater() are carried out now. Without a running event loop
        // they could wait into the next test, as processEvents() does not promise to handle them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The editor saves its PDF when it shows the report.
    void expectViewerPdf(const QString& pdf)
    {
        // This only queues two steps, so it is called before the report is triggered and after any
        // dialog that comes ahead of the viewer.
        modal.expect("frmTenvoraNxEditor", [](QDialog& d) {
            static_cast<frmTenvoraNxEditor&>(d).mnuFileSaveAs_Click();
            d.accept();
        });
        // The path is captured by value because the step runs after this function has returned.
        modal.expect("CommonDialog1", [pdf](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(pdf);
            d.accept();
        });
    }

    void expectGolden(const QString& golden, const QString& pdf)
    {
        const QByteArray text = ReadFile(QDir::current().filePath("Screen.Txt"));
        // Compares the raw bytes, so line ends, trailing blanks and form feeds count too.
        EXPECT_EQ(text, ReadFile(kGoldenDir + golden));
        // The PDF's pages are joined into one list and its lines trimmed, so neither the margin
        // nor the place of the page breaks matters here.
        QStringList got;
        for (const QStringList& page : tnxtest::pdfPages(pdf))
            for (const QString& line : page)
                if (!line.trimmed().isEmpty())
                    got << line.trimmed();
        QStringList expected;
        for (QByteArray line : text.split('\n')) {
            // trimmed() also removes '\r' and a form feed at either end of the line, so a line
            // that starts a new page still equals its PDF line.
            line = line.trimmed();
            if (!line.isEmpty())
                expected << QString::fromLatin1(line);
        }
        EXPECT_EQ(got, expected);
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(SortReportsE2E, BowlerSortOnPointsFromTheSortsMenu)
{
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    // The sorts window is not modal: the call returns with it open, and it is then fetched through
    // SortsIfOpen().
    window.mnuSortsSubMain[2]->trigger();
    frmSorts* sorts = SortsIfOpen();
    ASSERT_NE(sorts, nullptr);
    EXPECT_EQ(sorts->SSTab1->currentIndex(), 1);

    const QString pdf = folder.filePath(QStringLiteral("bowlers.pdf"));
    // Queued ahead of the viewer's two steps, in the order the dialogs open: options, viewer, file
    // dialog.
    modal.expect("frmSortOptions", [](QDialog& d) {
        auto& f = static_cast<frmSortOptions&>(d);
        EXPECT_EQ(f.Label2->text(), "Ignore games or series lower than") << "item 12 leaves the caption";
        f.Check1[9]->setChecked(true);
        f.Check1[10]->setChecked(true);
        f.Command1->click();
    });
    expectViewerPdf(pdf);
    sorts->mnuBSorts[12]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(ReportName, "BowlerSorts");
    EXPECT_EQ(PrintoutNo, 27);
    EXPECT_EQ(RetCode, 0);
    expectGolden(QStringLiteral("BowlerSortsOnPoints.Txt"), pdf);
}

TEST_F(SortReportsE2E, TeamSortFromTheTeamGridsPopUp)
{
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    window.mnuSortsSubMain[1]->trigger();
    frmSorts* sorts = SortsIfOpen();
    ASSERT_NE(sorts, nullptr);
    // A sort made in the grid changes nothing in the report.
    sorts->Buttons[5]->click();
    plat::GridView* view = sorts->MSFlexGrid1;
    view->flush();
    // visualItemRect() gives viewport coordinates, so the press goes to the viewport and not to
    // the grid. The press alone has to bring up the menu, as no release is sent.
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, view->visualItemRect(view->item(0, 3)).center());
    ASSERT_TRUE(sorts->mnuTSortsMenu->isVisible());
    // Separators count as actions too, so the text check below makes sure that index 8 is still
    // the intended item.
    QAction* item = sorts->mnuTSortsMenu->actions().at(8);
    EXPECT_EQ(item->text(), "High Scra&tch Game (Year)");
    const QString pdf = folder.filePath(QStringLiteral("teams.pdf"));
    expectViewerPdf(pdf);
    // trigger() runs the command without closing the pop-up, so the menu is hidden by hand
    // afterwards.
    item->trigger();
    sorts->mnuTSortsMenu->hide();
    QApplication::processEvents();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(ReportName, "TeamSorts");
    EXPECT_EQ(PrintoutNo, 35);
    expectGolden(QStringLiteral("TeamSortsHighGame.Txt"), pdf);
}
