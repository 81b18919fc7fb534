// Print > "&News Paper Reports": the pre-set report, the dialog road and the configured report of
// the stored choices, each shown in the viewer; "Screen.Txt" against its checked-in copies and the
// PDF the viewer saves, read back.
#include "support/Golden.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/InstallSettings.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Fonts.h"
#include "reports/ui/ShowReport.h"
#include "reports/ui/frmNewsPaper.h"
#include "editor/ui/frmTenvoraNxEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Drives the newspaper reports from the main window's menu in a temporary league folder, and
// compares Screen.Txt and the PDF saved from the viewer with what is expected. The fixture builds
// and saves the league; a test then queues its dialog handlers in the order the dialogs will open,
// and only afterwards triggers the menu action that sets them off. Handlers and test bodies share
// the program's globals, such as ReportName and LeagueConst, and the files in the current
// directory, so the league folder must be entered before a league is built or a report read.
const QString kGoldenDir = QStringLiteral(TNX_FIXTURES_DIR "/newspaper/");

// A file that can't be opened gives a marker text instead of an empty array, so a report that was
// never written can't pass for one that is merely empty.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray ScreenTxt()
{
    return ReadFile(QDir::current().filePath(QStringLiteral("Screen.Txt")));
}

class NewspaperReportsE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        UseInstallationIni(folder.filePath(QStringLiteral("none.ini")));
        // When this fails, SetUp returns at once and GoogleTest skips the test body, but TearDown
        // still runs.
        ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
        // A mixed league of six teams of four after five weeks; one team's name holds a comma.
        tnxtest::LeagueBuilder()
            .teams(6)
            .positions(4)
            .subs(3)
            .weeks(5)
            .leagueName(QStringLiteral("Thursday Night Mixed"))
            .teamName(1, QStringLiteral("Alley Cats"))
            .teamName(2, QStringLiteral("Smith, Jr. and Sons"))
            .teamName(3, QStringLiteral("Pin Busters"))
            .bowler(1, 1, QStringLiteral("Robert"), QStringLiteral("Smith"), 1)
            .bowler(1, 2, QStringLiteral("Ann"), QStringLiteral("Lee"), 2)
            .configure([](ConstantRec& c) {
                c.AskEditor = 0;
                // Blanks fill the name up to 60 characters: the 8 of RICHEDIT are followed by 52.
                c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
                c.EuroDates = 0;
                c.BowlerHighsCode = 3;
                c.NewsTeams = c.NewsMen = c.NewsWomen = 1;
                c.NewsTeamLines = 4;
                c.NewsTeamGame = c.NewsTeamSeries = 0;
                // Starting from zero lets the dialog test prove its point: the 450 it later finds
                // in NewsMaleSeries can only have come from the dialog.
                c.NewsMaleGame = c.NewsMaleSeries = c.NewsFemaleGame = c.NewsFemaleSeries = 0;
            })
            .build();
        TeamHighsCode = 3;
        ASSERT_TRUE(SaveWeekFile());
    }
    void TearDown() override
    {
        UnloadSimpleViewer();
        UnloadMainForm();
        UseInstallationIni(QString());
    }

    // The viewer of the next report: its title checked, saved to `pdf` when one is named.
    void expectViewer(const QString& pdf = QString())
    {
        // The handler runs after this method has returned, so it holds its own copy of the path.
        modal.expect("frmTenvoraNxEditor", [this, pdf](QDialog& d) {
            auto& viewer = static_cast<frmTenvoraNxEditor&>(d);
            EXPECT_EQ(ReportName, "PrintNewsReport2");
            if (!pdf.isEmpty()) {
                // Counted while the viewer is still open, for the comparison with the PDF's page
                // count after it has closed.
                pages = viewer.editor().document().pageCount();
                viewer.mnuFileSaveAs_Click();
            }
            d.accept();
        });
        // Queued after the viewer because Save As opens this dialog from inside the viewer's
        // handler, which goes on to close the viewer once the file is chosen.
        if (!pdf.isEmpty())
            modal.expect("CommonDialog1", [pdf](QDialog& d) {
                static_cast<QFileDialog&>(d).selectFile(pdf);
                d.accept();
            });
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    int pages = 0;
};

} // namespace

TEST_F(NewspaperReportsE2E, PreSetReportShownAsCheckedInAndReadBackFromThePdf)
{
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    // A copy taken before printing, to show that the report leaves the season's high scores as
    // they were.
    const HiScoreTable season = HiScores;
    const QString pdf = folder.filePath(QStringLiteral("preset.pdf"));
    expectViewer(pdf);
    window.mnuNews[1]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(ReportName, "PrintNewsReport2");
    tnxtest::expectGolden(QDir::current().filePath(QStringLiteral("Screen.Txt")), kGoldenDir + "PresetNews.Txt");
    EXPECT_EQ(tnxtest::pdfPageCount(pdf), pages);
    EXPECT_EQ(tnxtest::pdfTextLines(pdf), tnxtest::printedTextLines(ScreenTxt()));
    for (int p = 1; p <= kHiScorePlaces; ++p)
        for (int l = 1; l <= kHiScoreLists; ++l)
            ASSERT_EQ(HiScores[p][l].Score, season[p][l].Score) << "place " << p << " list " << l;
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("WeekHis.$$$")));
}

// The dialog road and the configured item give the same report; the submenu leaves the scratch
// files to the next printout.
TEST_F(NewspaperReportsE2E, ConfiguredReportThroughTheDialogAndFromTheStoredChoices)
{
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    const QString pdf = folder.filePath(QStringLiteral("configured.pdf"));
    modal.expect("frmNewsPaper", [](QDialog& d) {
        auto& f = static_cast<frmNewsPaper&>(d);
        f.Text1[3]->setText(QStringLiteral("450"));
        f.Text1[5]->setText(QStringLiteral("400"));
        f.OKButton->click();
    });
    expectViewer(pdf);
    window.mnuNews[2]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    tnxtest::expectGolden(QDir::current().filePath(QStringLiteral("Screen.Txt")), kGoldenDir + "ConfiguredNews.Txt");
    const QByteArray configured = ScreenTxt();
    EXPECT_TRUE(configured.contains("\r\nSmith, Jr. and Sons "));
    EXPECT_EQ(tnxtest::pdfTextLines(pdf), tnxtest::printedTextLines(configured));
    EXPECT_EQ(LeagueConst.NewsMaleSeries, 450);

    // Deleted so that finding TeamNews.$$$ at the end proves the second run wrote it; the copy
    // left by the first run would satisfy that check too.
    for (const char* name : {"TeamNews.$$$", "BowlerNewsM.$$$", "BowlerNewsF.$$$"})
        QFile::remove(QDir::current().filePath(QLatin1String(name)));
    expectViewer();
    window.mnuNews[3]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    // The stored choices must give the same bytes as the dialog did, so the first text was kept
    // before this run.
    EXPECT_EQ(ScreenTxt(), configured);
    EXPECT_TRUE(QFile::exists(QDir::current().filePath("TeamNews.$$$")));
}
