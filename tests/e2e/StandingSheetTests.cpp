// Print > "&Standing Sheet" on a league with a schedule, highs and comments: the comment editor,
// the viewer, the buffer files against the checked-in sheet, the PDF read back, the black sheet
// and the season's last week.
#include "support/Golden.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/QtPrint.h"
#include "support/ScheduleFile.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/InstallSettings.h"
#include "core/Schedule.h"
#include "core/CombinedHalves.h"
#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Fonts.h"
#include "platform/Rtf.h"
#include "reports/ReportBuffer.h"
#include "reports/ui/ShowReport.h"
#include "reports/ui/frmEditor.h"
#include "editor/ui/frmTenvoraNxEditor.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The fixture folder comes from a build-time macro, joined to the literal by the preprocessor. The
// closing slash matters: ExpectGolden appends the bare file name to it.
const QString kGoldenDir = QStringLiteral(TNX_FIXTURES_DIR "/standing-sheet/");

// A file that can't be opened yields the text "<missing>", so a comparison fails with a readable
// cause. An empty array would look the same as a file that exists but is empty.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Compares a buffer file with its checked-in copy.
void ExpectGolden(const char* name)
{
    // The name is resolved against the current directory, so this relies on SetUp having entered
    // the league folder. The same bare name finds the checked-in copy.
    tnxtest::expectGolden(QDir::current().filePath(QLatin1String(name)), kGoldenDir + QLatin1String(name));
}

// Each test calls buildLeague before LoadMainForm, then scripts its dialogs and triggers the print
// menu. Triggering runs those modal dialogs to their end, so every answer has to be queued
// beforehand.
class StandingSheetE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Done before any document is laid out, because page counts and PDF lines depend on the
        // fonts in use.
        plat::installFontSubstitutions();
        // The fixture never creates this ini file; naming it keeps settings of the machine running
        // the tests away from the sheet. TearDown passes an empty path, so no path into the
        // temporary folder outlives the test.
        UseInstallationIni(folder.filePath(QStringLiteral("none.ini")));
        ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
    }
    // The viewer goes before the main window. Both are gone before the temporary folder is
    // destroyed, since fixture members live until after TearDown.
    void TearDown() override
    {
        UnloadSimpleViewer();
        UnloadMainForm();
        UseInstallationIni(QString());
    }

    // 4 teams of 3, 2 subs, week `week` of `weeksToBowl`, and a schedule written by hand whose
    // week `splitWeek` (0: none) is marked "Split Season".
    void buildLeague(int week, int weeksToBowl, int colour, int splitWeek = 0)
    {
        tnxtest::LeagueBuilder()
            .teams(4)
            .positions(3)
            .subs(2)
            .weeks(week)
            .leagueName(QStringLiteral("Thursday Night Mixed"))
            .teamName(1, QStringLiteral("Pin Pals"))
            .teamName(2, QStringLiteral("Alley Cats"))
            .teamName(3, QStringLiteral("Gutter Kings"))
            .teamName(4, QStringLiteral("Split Happens"))
            .configure([=](ConstantRec& c) {
                c.WeeksToBowl = static_cast<int16_t>(weeksToBowl);
                c.ColorStandings = static_cast<int16_t>(colour);
                // Zero makes the comment editor come up before the sheet. The test in black sets
                // it to 1 in memory after the build and therefore scripts no "frmEditor".
                c.BypassComments = 0;
                c.LastWeekHighs = 1;
                c.BowlerHighsCode = 3;
                c.LaneWeeksToShow = 2;
                // No editor question, and a fixed choice padded with blanks to 60 characters: the
                // sheet then opens in "frmTenvoraNxEditor", the dialog the tests script.
                c.AskEditor = 0;
                c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
            })
            .build();
        // Read two by two, the three rows let every team meet each of the others once. The index
        // (w - 1) % 3 repeats them, so week 4 has the pairings of week 1.
        const std::vector<int> pairings[] = {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 4, 2, 3}};
        std::vector<tnxtest::ScheduleWeek> weeks;
        for (int w = 1; w <= weeksToBowl; ++w) {
            tnxtest::ScheduleWeek s;
            s.week = w;
            // Week 1 falls on 09/14/2004 and each later week seven days on: week 3 adds 14 days
            // and gives 09/28/2004.
            s.date = QDate(2004, 9, 14).addDays(7 * (w - 1)).toString(QStringLiteral("MM/dd/yyyy"));
            s.note = w == splitWeek ? QStringLiteral("Split Season") : QString();
            s.teams = pairings[(w - 1) % 3];
            weeks.push_back(s);
        }
        tnxtest::WriteSchedule(4, weeks);
        // Reads the schedule back, so it must follow WriteSchedule.
        LoadNextWeekSchedule();
        // Pinned, so that the compared sheet can't vary with the version of the build under test.
        VersionText = QStringLiteral("6.05.1");
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(StandingSheetE2E, CommentsOkThenTheViewerShowsTheWholeSheetAndItsPdfReadsBack)
{
    buildLeague(3, 6, 1);
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    // The expectations are queued in the order the dialogs open: comments, viewer, then the file
    // dialog raised from inside the viewer's own handler.
    modal.expect("frmEditor", [](QDialog& d) {
        auto& f = static_cast<frmEditor&>(d);
        f.Text1->setPlainText(QStringLiteral("Banquet on May 5th at the lanes.\nBring a dish to share."));
        QTest::mouseClick(f.Command1, Qt::LeftButton);
    });
    int pages = 0;
    QByteArray written;
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        auto& viewer = static_cast<frmTenvoraNxEditor&>(d);
        EXPECT_EQ(ReportName, "Standing Sheet");
        // The sheet's rich text as written; the editor's closing keeps its own.
        ExpectGolden("Screen.Rtf");
        written = ReadFile(QDir::current().filePath("Screen.Rtf"));
        // Taken while the viewer is still open; afterwards its document is no longer there to ask.
        pages = viewer.editor().document().pageCount();
        // Opens "CommonDialog1" and returns once that is closed, so the PDF is requested before
        // the viewer is accepted.
        viewer.mnuFileSaveAs_Click();
        d.accept();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(pdf);
        d.accept();
    });
    window.mnuPrint[1]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    // The line break typed as "\n" is stored as "\r\n".
    EXPECT_EQ(WeekComments, "Banquet on May 5th at the lanes.\r\nBring a dish to share.");

    ExpectGolden("Screen.Txt");

    // Every line of the sheet in the PDF, three columns in for the margin.
    EXPECT_EQ(tnxtest::pdfPageCount(pdf), pages);
    const QStringList got = tnxtest::pdfTextLines(pdf);
    const QStringList lines = tnxtest::rtfTextLines(written);
    // A fatal check, because the loop below indexes both lists with the same counter.
    ASSERT_EQ(got.size(), lines.size()) << got.join(u'\n').toStdString();
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(got[i], QStringLiteral("   ") + lines[i]);
}

TEST_F(StandingSheetE2E, InBlackEveryPrefixAndTheBannerAreBlack)
{
    buildLeague(3, 6, 0);
    frmTenvoraNx& window = LoadMainForm();
    LeagueConst.BypassComments = 1;
    QByteArray rtf;
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        rtf = ReadFile(QDir::current().filePath("Screen.Rtf"));
        d.accept();
    });
    window.mnuPrint[1]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    // The first formatting after the header must already select colour 0. The trailing blanks
    // belong to the expected prefix.
    EXPECT_TRUE(rtf.startsWith(QByteArray(kScreenRtfHeader) + "\r\n\\f2\\fs20\\cf0\\b  "));
    // After C++ escaping the pattern is a literal backslash, "cf" and a digit from 1 to 9, so
    // "\cf0" passes while "\cf2" fails.
    EXPECT_FALSE(QString::fromLatin1(rtf).contains(QRegularExpression(QStringLiteral("\\\\cf[1-9]"))));
    // Underlining has to survive without colour.
    EXPECT_TRUE(rtf.contains("\\ul"));
}

TEST_F(StandingSheetE2E, TheSeasonsLastWeekAsksToCombineHalvesBeforeTheSheetShows)
{
    // Week 3 of 3 is the season's last, and week 2 carries the split note.
    buildLeague(3, 3, 1, 2);
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES);
    modal.expect("frmEditor", [](QDialog& d) { static_cast<frmEditor&>(d).Command1_Click(); });
    // Yes opens the combining choices; cancelled there, nothing is combined.
    modal.expect("frmCmbinSplit", [](QDialog& d) { d.reject(); });
    QStringList seenBeforeSheet;
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        // Captured inside the viewer's handler to prove the order: titles read after the trigger
        // would show that the question came, but not that it came before the sheet.
        seenBeforeSheet = msgs.titles();
        d.accept();
    });
    window.mnuPrint[1]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(seenBeforeSheet, (QStringList {"Combine Split Season"}));
    // Stops the test here if there is no message, since the next check reads element 0.
    ASSERT_EQ(msgs.messages().size(), 1u);
    EXPECT_EQ(msgs.messages()[0].prompt,
        "If you had a split season and would like to combine the halves or quarters\r\n"
        "You can combine them now by clicking Yes and following the prompts\r\n\r\n"
        "Would you like to combine the halves/quarters now?");
    EXPECT_EQ(SplitCombined, 0);
}
