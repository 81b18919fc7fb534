// Print > "Sc&ore Sheets" on a league of eight teams: the dialog, the sheets of the coming week in
// the viewer page by page and read back from the PDF, the same sheets sent straight to the
// printer without a viewer, and the card stock drawn on the printer.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/QtPrint.h"
#include "support/ScheduleFile.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/InstallSettings.h"
#include "core/MasterRecords.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Fonts.h"
#include "platform/PrintSurface.h"
#include "reports/ui/ShowReport.h"
#include "editor/ui/frmTenvoraNxEditor.h"
#include "reports/ui/frmScoreSheet.h"
#include "reports/ui/frmToPrint.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as "<missing>", not as empty bytes. TextPages() then returns
// one page holding that word, so a report that was not written shows up by name in the failed
// check.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The pages of "Screen.Txt", each as its non-empty lines with trailing blanks cut.
QList<QStringList> TextPages()
{
    QList<QStringList> pages;
    // Splitting at form feeds gives one page more than there are form feeds, so one '\f' makes two
    // pages. A form feed after the last page would add an empty page and upset the page counts the
    // tests expect.
    for (const QByteArray& page : ReadFile(QDir::current().filePath("Screen.Txt")).split('\f')) {
        QStringList lines;
        for (QByteArray line : page.split('\n')) {
            // Only the right end is cut, "  12 \r" becoming "  12". Leading blanks stay because
            // the tests compare columns.
            while (line.endsWith('\r') || line.endsWith(' '))
                line.chop(1);
            if (!line.isEmpty())
                lines << QString::fromLatin1(line);
        }
        // A page without text is still added, as an empty list, so that page numbers keep matching
        // those of the PDF or the print job.
        pages << lines;
    }
    return pages;
}

// Each test gets its own folder and script, but the week, the league settings and the score sheet
// settings are globals shared by the whole process. SetUp() therefore sets those it relies on, and
// TearDown() unloads the forms.
class ScoreSheetE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        UseInstallationIni(folder.filePath(QStringLiteral("none.ini")));
        // A failed ASSERT here ends SetUp() and skips the test body. TearDown() still runs, so it
        // has to cope with forms that were never loaded.
        ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
        // Eight teams of three after two weeks; week 3 of the schedule pairs 1-5 2-6 3-7 4-8.
        tnxtest::LeagueBuilder()
            .teams(8)
            .positions(3)
            .weeks(2)
            .leagueName(QStringLiteral("Thursday Night Mixed"))
            .configure([](ConstantRec& c) {
                c.AskEditor = 0;
                c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
                // Starts at 0 so that the direct printing test, which expects 1 afterwards, proves
                // that the dialog stored the choice.
                c.ScoreSheetDirect = 0;
            })
            .build();
        // The team numbers read in pairs. The first two matches are 1-2 3-4 in week 1, 1-3 2-4 in
        // week 2 and 1-5 2-6 in week 3, so "Team 5" on a first page of two matches tells that week
        // 3 was used.
        std::vector<tnxtest::ScheduleWeek> weeks = {
            {1, QStringLiteral("09/14/2004"), QString(), {1, 2, 3, 4, 5, 6, 7, 8}, 1},
            {2, QStringLiteral("09/21/2004"), QString(), {1, 3, 2, 4, 5, 7, 6, 8}, 1},
            {3, QStringLiteral("09/28/2004"), QString(), {1, 5, 2, 6, 3, 7, 4, 8}, 1},
        };
        tnxtest::WriteSchedule(8, weeks);
        ScoreSheetType = 1;
        ScoreSheetOptions = 1 | 2;
        ScoreSheetLines = 2;
        ASSERT_TRUE(SaveWeekFile());
    }
    void TearDown() override
    {
        UnloadScoreSheet();
        UnloadSimpleViewer();
        UnloadMainForm();
        UseInstallationIni(QString());
    }

    // Members are destroyed after TearDown() and in reverse order, so the folder is still there
    // while the forms unload and while the script goes away.
    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(ScoreSheetE2E, FormBSheetsShownTwoToAPageAndReadBackFromThePdf)
{
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    const QString pdf = folder.filePath(QStringLiteral("sheets.pdf"));
    // The loaded week is 2, but the dialog already works on the coming one. The handler leaves the
    // choice of sheet as it finds it and only confirms.
    modal.expect("frmScoreSheet", [](QDialog& d) {
        auto& f = static_cast<frmScoreSheet&>(d);
        EXPECT_EQ(WeekNo, 3);
        EXPECT_TRUE(f.Option2[0]->isChecked());
        f.Command1->click();
    });
    int pages = 0;
    int weekWhileShown = 0;
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        auto& viewer = static_cast<frmTenvoraNxEditor&>(d);
        EXPECT_EQ(ReportName, "Score Sheet Carbon");
        // WeekNo is copied while the viewer is open, because it is back at 2 once the menu command
        // returns.
        weekWhileShown = WeekNo;
        pages = viewer.editor().document().pageCount();
        // Save As opens the file dialog that the next step answers. The viewer is accepted only
        // after this call returns.
        viewer.mnuFileSaveAs_Click();
        d.accept();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(pdf);
        d.accept();
    });
    // The dialogs open inside this call, so the steps have to be queued before it. The handlers
    // may hold references to local variables because they run before the test function goes on.
    window.mnuPrint[5]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(PrintoutNo, 4);
    EXPECT_EQ(weekWhileShown, 3);
    // The loaded week is back as it was.
    EXPECT_EQ(WeekNo, 2);
    EXPECT_EQ(WeekDate, "09/21/2004");
    // Events left over from closing the dialog are handled first, then the form is looked for.
    QApplication::processEvents();
    EXPECT_EQ(ScoreSheetFormIfLoaded(), nullptr);

    // Four matches of the coming week, two to a page.
    const QList<QStringList> text = TextPages();
    // Stops the test here if the count is wrong, since text[0] below needs a page to index.
    ASSERT_EQ(text.size(), 2);
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(text[0].join('\n').contains("Team 5")) << "week 3 pairs team 1 with team 5";
    EXPECT_TRUE(text[0][0].contains("Week #  3") && text[0][0].contains("09/28/2004")) << text[0][0].toStdString();

    // The PDF holds the same pages, every line in its columns three in for the margin.
    const QList<QStringList> read = tnxtest::pdfPages(pdf);
    ASSERT_EQ(read.size(), text.size());
    for (int p = 0; p < text.size(); ++p) {
        QStringList got;
        // Blank lines are dropped here as TextPages() drops them, so the comparison covers the
        // text and its columns but not the vertical gaps.
        for (const QString& line : read[p])
            if (!line.isEmpty())
                got << line;
        QStringList expected;
        for (const QString& line : text[p])
            expected << QStringLiteral("   ") + line;
        EXPECT_EQ(got, expected) << "page " << p + 1;
    }
}

TEST_F(ScoreSheetE2E, SendDirectlyToPrinterPrintsTheSheetsWithoutTheViewer)
{
    plat::RecordingPrinter printer;
    // The backend is held by pointer and `printer` is a local variable, so the earlier backend is
    // remembered to be put back.
    plat::PrinterBackend* previous = &plat::currentPrinterBackend();
    plat::setPrinterBackend(&printer);
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    modal.expect("frmScoreSheet", [](QDialog& d) {
        auto& f = static_cast<frmScoreSheet&>(d);
        f.Check1[6]->setChecked(true);
        f.Command1->click();
    });
    modal.expect("frmToPrint", [](QDialog& d) { static_cast<frmToPrint&>(d).Command1->click(); });
    window.mnuPrint[5]->trigger();
    // Restored before the checks, because a failing ASSERT leaves the function and would leave the
    // global pointer on a destroyed printer.
    plat::setPrinterBackend(previous);
    EXPECT_EQ(modal.pending(), 0);
    // pending() tells only that the expected dialogs came. The full list also shows that no other
    // dialog opened.
    EXPECT_EQ(modal.shown(), (QStringList {"frmScoreSheet", "frmToPrint"})) << "no viewer";
    EXPECT_EQ(msgs.prompts(), QStringList());
    // The request to print is reset after the run, while the choice made in the dialog stays in
    // the league settings.
    EXPECT_EQ(SendToPrinter, 0);
    EXPECT_EQ(LeagueConst.ScoreSheetDirect, 1);

    ASSERT_EQ(printer.jobs.size(), 1u);
    const plat::PrintedJob& job = printer.jobs[0];
    EXPECT_EQ(job.title, "Score Sheet Carbon");
    EXPECT_TRUE(job.ended);
    const QList<QStringList> text = TextPages();
    ASSERT_EQ(job.pages.size(), static_cast<size_t>(text.size()));
    for (size_t p = 0; p < job.pages.size(); ++p) {
        QStringList got;
        // Trimming only decides whether a line counts as blank. The line itself is compared with
        // its leading blanks, and without the three added columns that the PDF tests expect.
        for (const QString& line : job.pages[p].lines())
            if (!line.trimmed().isEmpty())
                got << line;
        EXPECT_EQ(got, text[static_cast<int>(p)]) << "page " << p + 1;
    }
}

// Plain paper, ruled: the viewer shows the sheets of the eight teams, two to a page, and its PDF
// reads back with the text of "Screen.Txt", three columns in for the margin.
TEST_F(ScoreSheetE2E, PlainPaperTextSheetsShownAndReadBackFromThePdf)
{
    LeagueConst.GamesPerSession = 3;
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    const QString pdf = folder.filePath(QStringLiteral("plain.pdf"));
    modal.expect("frmScoreSheet", [](QDialog& d) {
        auto& f = static_cast<frmScoreSheet&>(d);
        // click() emits clicked() as a user's click does, which setChecked() would not. The text
        // is entered after it, so whatever the click sets off cannot overwrite the 3.
        f.Option2[3]->click();
        f.Text2->setText(QStringLiteral("3"));
        f.Command1->click();
    });
    int pages = 0;
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        auto& viewer = static_cast<frmTenvoraNxEditor&>(d);
        EXPECT_EQ(ReportName, "Score Sheet Text");
        pages = viewer.editor().document().pageCount();
        viewer.mnuFileSaveAs_Click();
        d.accept();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(pdf);
        d.accept();
    });
    window.mnuPrint[5]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(PrintoutNo, 6);
    EXPECT_EQ(WeekNo, 2);

    const QList<QStringList> text = TextPages();
    // These sheets are counted by team, 8 / 2 = 4 pages, where the carbon sheets are counted by
    // match, 4 / 2 = 2.
    ASSERT_EQ(text.size(), 4) << "eight teams, two sheets a page";
    EXPECT_EQ(pages, 4);
    // Index 2 is the third line with text, as TextPages() leaves blank lines out.
    EXPECT_TRUE(text[0][2].contains("Team   1") && text[0][2].contains("09/28/2004")) << text[0][2].toStdString();
    const QList<QStringList> read = tnxtest::pdfPages(pdf);
    ASSERT_EQ(read.size(), text.size());
    for (int p = 0; p < text.size(); ++p) {
        QStringList got;
        for (const QString& line : read[p])
            if (!line.isEmpty())
                got << line;
        QStringList expected;
        for (const QString& line : text[p])
            expected << QStringLiteral("   ") + line;
        EXPECT_EQ(got, expected) << "page " << p + 1;
    }
}

// Card stock goes to the printer without a viewer; drawn into a PDF, the cards read back with
// their labels, the league and the bowlers' names, and the first page is kept as a picture.
TEST_F(ScoreSheetE2E, CardStockPrintsWithoutTheViewerAndReadsBackFromThePdf)
{
    const QString dir = folder.filePath(QStringLiteral("cards"));
    ASSERT_TRUE(QDir().mkpath(dir));
    // The job number goes into the file name, so the first job becomes cards1.pdf. The lambda
    // refers to `dir`, which is declared earlier and so outlives the printer.
    plat::PdfPrinter printer([&](int job, const QString&) { return dir + QStringLiteral("/cards%1.pdf").arg(job); });
    plat::setPrinterBackend(&printer);
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    modal.expect("frmScoreSheet", [](QDialog& d) {
        auto& f = static_cast<frmScoreSheet&>(d);
        f.Option2[5]->click();
        f.Command1->click();
    });
    window.mnuPrint[5]->trigger();
    // Takes the local printer out of use before the checks below can leave the function.
    plat::setPrinterBackend(nullptr);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(modal.shown(), QStringList {"frmScoreSheet"}) << "no viewer";
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(WeekNo, 2);

    const QString pdf = dir + QStringLiteral("/cards1.pdf");
    ASSERT_EQ(tnxtest::pdfPageCount(pdf), 2) << "four matches, three cards a page";
    // value(0) gives an empty page if none could be read, so the checks below fail with a message
    // and nothing is indexed out of range.
    const QString text = tnxtest::pdfPages(pdf).value(0).join(u'\n');
    for (const char* expected : {"LEAGUE", "DATE", "LANES", "POINTS WON", "PLAYERS", "HNDCP", "SCRATCH", "HANDICAP",
             "Approved", "Thursday Night Mixed", "09/28/2004", "Team 5"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // A bowler of team 1's lineup by name.
    RecNo = static_cast<int16_t>(BowlerWeek[1][1][0]);
    GetBowlerRec();
    EXPECT_TRUE(text.contains(BowlerName.trimmed())) << BowlerName.toStdString();

    // The first page turns into a picture, as a person checks the drawing.
    QProcess ppm;
    // Options -f 1 and -l 1 limit the output to the first page. The tool adds a page number to the
    // "card" prefix, so the check below looks for card*.png.
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                           QStringLiteral("1"), pdf, dir + QStringLiteral("/card")});
    // Waits up to 60 seconds. This also fails if pdftoppm is not installed, because a process that
    // did not start cannot finish.
    ASSERT_TRUE(ppm.waitForFinished(60000));
    EXPECT_EQ(ppm.exitCode(), 0);
    EXPECT_FALSE(QDir(dir).entryList({QStringLiteral("card*.png")}).isEmpty());
}
