// Print > "Classic &Recap Sheet" and Print > "Print &True Recap Sheet" on a league with a schedule:
// the options dialog, the viewer, the buffer files against their checked-in copies (read through
// by hand once), the PDF read back in its columns, a cancelled recap, the season's last week, and
// Configure > "Configure &Recap Sheets".
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/QtPrint.h"
#include "support/ScheduleFile.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/Constants.h"
#include "core/InstallSettings.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Fonts.h"
#include "reports/ui/ShowReport.h"
#include "reports/ui/frmPrcpOptions.h"
#include "editor/ui/frmTenvoraNxEditor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Runs the recap menu items through scripted dialogs and checks the buffer files, the PDF's text
// and the settings left in memory and on disk. A test calls buildLeague, loads the main form,
// queues handlers in the order the dialogs will open and then triggers the menu action, during
// which the handlers run. Results come back through globals such as PrintoutNo and LeagueConst and
// through files in the current directory, which is why SetUp enters the league folder first.
// Values that matter while the viewer is open are copied inside its handler and compared after the
// action returns.
const QString kGoldenDir = QStringLiteral(TNX_FIXTURES_DIR "/recap-sheets/");

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Compares a buffer file with its checked-in copy `golden`; TNX_UPDATE_GOLDEN=1 writes the copy
// instead, to be read through by a person before it is checked in.
void ExpectGolden(const char* name, const char* golden)
{
    const QByteArray got = ReadFile(QDir::current().filePath(QLatin1String(name)));
    const QString path = kGoldenDir + QLatin1String(golden);
    if (qEnvironmentVariable("TNX_UPDATE_GOLDEN") == u"1") {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(got);
        return;
    }
    // Compares byte for byte, line ends included. A mismatch doesn't end the test, so the
    // remaining checks still report.
    EXPECT_EQ(got, ReadFile(path)) << golden;
}

// The PDF's lines against "Screen.Txt": every non-empty line, trailing blanks cut, three columns
// in for the margin, so every field stands in its column.
void ExpectPdfHoldsTheText(const QString& pdf)
{
    // The lines of all pages go into one list, so where the pages break makes no difference to the
    // comparison.
    QStringList got;
    for (const QStringList& page : tnxtest::pdfPages(pdf))
        for (const QString& line : page)
            if (!line.trimmed().isEmpty())
                got << line;
    QStringList expected;
    for (QByteArray line : ReadFile(QDir::current().filePath("Screen.Txt")).split('\n')) {
        // Splitting at the line feed leaves the carriage return behind, so both it and the blanks
        // are cut, in whatever order they stand. A line holding nothing else becomes empty and is
        // skipped, just as blank PDF lines are.
        while (line.endsWith('\r') || line.endsWith(' '))
            line.chop(1);
        // With the margin added, a field that starts in column 10 of the text is expected in
        // column 13 of the PDF. Latin-1 turns each byte into one character, so no accented letter
        // can shift a column.
        if (!line.isEmpty())
            expected << QStringLiteral("   ") + QString::fromLatin1(line);
    }
    EXPECT_EQ(got, expected);
}

bool ScratchFileExists()
{
    return QFile::exists(QDir::current().filePath("Awards.$$$"));
}

// Leaves an empty Awards.$$$ in the current directory, as the file closes when f goes out of
// scope. It serves as a marker: a printed classic recap must remove it and a cancelled one must
// leave it.
void MakeScratchFile()
{
    QFile f(QDir::current().filePath("Awards.$$$"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

class RecapSheetE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        UseInstallationIni(folder.filePath(QStringLiteral("none.ini")));
        ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
    }
    void TearDown() override
    {
        RetCode = 27;
        UnloadPrcpOptions();
        UnloadSimpleViewer();
        UnloadMainForm();
        // The path set in SetUp lies in the folder this fixture owns, so it is withdrawn before
        // the members are destroyed.
        UseInstallationIni(QString());
    }

    // 4 teams of 3 (a man, a woman, a man), 2 subs, week `week` of `weeksToBowl`, handicaps, and a
    // schedule written by hand whose week `splitWeek` (0: none) is marked "Split Season".
    void buildLeague(int week, int weeksToBowl, int splitWeek = 0)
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
                c.AskEditor = 0;
                c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
                c.MaleHndcpBase = c.FemaleHndcpBase = 200;
                c.MaleHndcpPct = c.FemaleHndcpPct = 90;
                c.TeamHndcpType = 2;
                c.SeriesPoints = 1;
                // The stored kind is one more than the index of the option button: 1 shows as
                // Option1[0] ticked, and clicking Option1[3] stores 4.
                c.RecapHndcpKind = 1;
                c.RecapOptions = 0;
                c.RecapWeeklyHighs = 1;
                // With 0 the options dialog opens before a classic recap; the configuring test
                // sets it to 1 and then expects the viewer straight away.
                c.BypassRecapOptions = 0;
                c.BowlersBySchedule = 0;
            })
            .build();
        // Read two by two, the three rows let each team meet each of the others once.
        const std::vector<int> pairings[] = {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 4, 2, 3}};
        std::vector<tnxtest::ScheduleWeek> weeks;
        for (int w = 1; w <= weeksToBowl; ++w) {
            tnxtest::ScheduleWeek s;
            s.week = w;
            s.date = QDate(2004, 9, 14).addDays(7 * (w - 1)).toString(QStringLiteral("MM/dd/yyyy"));
            // Weeks count from 1, so the default splitWeek of 0 matches none and every note stays
            // empty.
            s.note = w == splitWeek ? QStringLiteral("Split Season") : QString();
            // The pairings repeat after three weeks: week 4 gives (4 - 1) % 3 = 0 and takes the
            // first row again.
            s.teams = pairings[(w - 1) % 3];
            weeks.push_back(s);
        }
        tnxtest::WriteSchedule(4, weeks);
        // Must follow WriteSchedule, so that the schedule just written is there to be loaded.
        LoadNextWeekSchedule();
        VersionText = QStringLiteral("6.05.1");
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(RecapSheetE2E, ClassicRecapWithItsOptionsShowsTheRichTextWithTheWeeklyHighsAndItsPdfReadsBack)
{
    buildLeague(3, 6);
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    MakeScratchFile();
    const QString pdf = folder.filePath(QStringLiteral("recap.pdf"));
    modal.expect("frmPrcpOptions", [](QDialog& d) {
        auto& f = static_cast<frmPrcpOptions&>(d);
        EXPECT_TRUE(f.Option1[0]->isChecked());
        EXPECT_TRUE(f.Check5->isChecked());
        f.Command1->click();
    });
    // Starts at 1 because 0 is the value expected: if the viewer's handler never ran, the check
    // below would fail instead of passing by chance.
    int reportIsText = 1;
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        auto& viewer = static_cast<frmTenvoraNxEditor&>(d);
        EXPECT_EQ(ReportName, "Recap Sheet");
        reportIsText = ReportIsText;
        // The report's rich text as written; the editor's closing keeps its own.
        ExpectGolden("Screen.Rtf", "ClassicRecap.Rtf");
        // Opens the file dialog while this handler is still running; the handler queued next
        // answers it, and only then is the viewer closed.
        viewer.mnuFileSaveAs_Click();
        d.accept();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(pdf);
        d.accept();
    });
    window.mnuPrint[3]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(reportIsText, 0);
    EXPECT_EQ(PrintoutNo, 8);
    EXPECT_EQ(PrcpOptionsFormIfLoaded(), nullptr);
    EXPECT_FALSE(ScratchFileExists());
    EXPECT_EQ(LeagueConst.BowlersBySchedule, 0);

    ExpectGolden("Screen.Txt", "ClassicRecap.Txt");
    const QByteArray text = ReadFile(QDir::current().filePath("Screen.Txt"));
    EXPECT_TRUE(text.contains("\r\nHigh weekly bowlers   Male"));
    ExpectPdfHoldsTheText(pdf);
}

TEST_F(RecapSheetE2E, ACancelledClassicRecapShowsNothingAndKeepsTheScratchFiles)
{
    buildLeague(3, 6);
    frmTenvoraNx& window = LoadMainForm();
    MakeScratchFile();
    modal.expect("frmPrcpOptions", [](QDialog& d) {
        auto& f = static_cast<frmPrcpOptions&>(d);
        // Changes the choice before cancelling, so that RecapHndcpKind still being 1 afterwards
        // shows the change was dropped; had it been kept, the value would be 4.
        f.Option1[3]->click();
        f.Command2->click();
    });
    window.mnuPrint[3]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(modal.pending(), 0);
    // The list holds every dialog that opened, so a single name also proves that no viewer
    // appeared.
    EXPECT_EQ(modal.shown(), QStringList {"frmPrcpOptions"});
    EXPECT_TRUE(ScratchFileExists());
    EXPECT_EQ(LeagueConst.BowlersBySchedule, 0);
    EXPECT_EQ(LeagueConst.RecapHndcpKind, 1);
    EXPECT_EQ(PrintAsBowled, 0);
    EXPECT_EQ(RetCode, 0);
}

TEST_F(RecapSheetE2E, TrueRecapInTheLastWeekOfASplitSeasonAsksToCombineThenShowsTheTextAndItsPdfReadsBack)
{
    // Week 3 of 3 with the split marked at week 2, which makes this the season's last week and
    // brings up the question about combining.
    buildLeague(3, 3, 2);
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    // Has to be queued before the menu action, as the question comes up while the action is
    // running.
    msgs.answer(plat::IDNO);
    const QString pdf = folder.filePath(QStringLiteral("true.pdf"));
    QStringList seenBeforeViewer;
    int reportIsText = 0;
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        auto& viewer = static_cast<frmTenvoraNxEditor&>(d);
        EXPECT_EQ(ReportName, "PrintRecapsTrue");
        // Copied when the viewer opens, which proves the question came first; looking only after
        // the action would not show the order.
        seenBeforeViewer = msgs.titles();
        reportIsText = ReportIsText;
        viewer.mnuFileSaveAs_Click();
        d.accept();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(pdf);
        d.accept();
    });
    window.mnuPrint[2]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(seenBeforeViewer, QStringList {"Combine Split Season"});
    EXPECT_EQ(reportIsText, -1);
    EXPECT_EQ(PrintoutNo, 7);
    EXPECT_EQ(PrintAsBowled, 0);
    ExpectGolden("Screen.Txt", "TrueRecap.Txt");
    ExpectPdfHoldsTheText(pdf);
}

TEST_F(RecapSheetE2E, ConfigureRecapSheetsStoresTheOptionsAndPutsTheRestBack)
{
    buildLeague(3, 6);
    frmTenvoraNx& window = LoadMainForm();
    LeagueConst.UseNicknames = 0;
    modal.expect("frmPrcpOptions", [](QDialog& d) {
        auto& f = static_cast<frmPrcpOptions&>(d);
        f.Option1[3]->click();
        f.Check3->click();
        // The league was built with weekly highs on, so this box starts ticked and the click
        // clears it, hence the 0 expected from the file.
        f.Check5->click();
        f.Check9->click();
        f.Command1->click();
    });
    window.mnuCnfg[4]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(PrcpOptionsFormIfLoaded(), nullptr);
    EXPECT_EQ(LeagueConst.UseNicknames, 0);
    EXPECT_EQ(LeagueConst.BowlersBySchedule, 0);
    EXPECT_EQ(PrintAsBowled, 0);
    // Emptied before loading, so the values checked next must come from the disk and not from what
    // the dialog left in memory.
    LeagueConst = {};
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.RecapHndcpKind, 4);
    EXPECT_EQ(LeagueConst.RecapWeeklyHighs, 0);
    EXPECT_EQ(LeagueConst.BypassRecapOptions, 1);
    EXPECT_EQ(LeagueConst.UseNicknames, 0);
    EXPECT_EQ(LeagueConst.BowlersBySchedule, 0);

    // Bypassed now: the recap prints straight away, as they bowled, without the weekly highs.
    modal.expect("frmTenvoraNxEditor", [](QDialog& d) { d.accept(); });
    window.mnuPrint[3]->trigger();
    QApplication::processEvents();
    // The script remembers dialogs from the whole test: the options form here is the one from
    // configuring, and printing added only the viewer.
    EXPECT_EQ(modal.shown(), (QStringList {"frmPrcpOptions", "frmTenvoraNxEditor"}));
    const QByteArray text = ReadFile(QDir::current().filePath("Screen.Txt"));
    EXPECT_TRUE(text.contains(" Hndcp "));
    EXPECT_FALSE(text.contains("High weekly bowlers"));
    // Bypassed, the weekly highs stay as stored.
    LeagueConst = {};
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.RecapWeeklyHighs, 0);
    EXPECT_EQ(LeagueConst.BypassRecapOptions, 1);
}
