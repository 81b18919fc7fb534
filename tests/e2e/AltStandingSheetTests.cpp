// Print > "&Alternate Standing Sheet": through the dialog and with the dialog bypassed, the sheet
// of the recipe shown from "Screen.Rtf" and its PDF read back; in Stop mode a cancelled option
// dialog ends the sheet unshown.
#include "support/Golden.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/InstallSettings.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/Rtf.h"
#include "reports/ReportBuffer.h"
#include "reports/ui/ShowReport.h"
#include "reports/ui/frmAltStandings.h"
#include "editor/ui/frmTenvoraNxEditor.h"
#include "reports/ui/frmTopAverages.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened yields a marker instead of an empty array, so a failed comparison
// shows the difference between a missing file and an empty one.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Gives each test a four-team league in its own folder with a known recipe in "Menu.Tqk". The
// tests then alter LeagueConst or the recipe before triggering the menu action, which works
// because both are set up before the action runs.
class AltStandingSheetE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        UseInstallationIni(folder.filePath(QStringLiteral("none.ini")));
        ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
        tnxtest::LeagueBuilder()
            .teams(4)
            .positions(3)
            .subs(2)
            .weeks(3)
            .schedule(6)
            .leagueName(QStringLiteral("Thursday Night Mixed"))
            .teamName(1, QStringLiteral("Pin Pals"))
            .teamName(2, QStringLiteral("Alley Cats"))
            .teamName(3, QStringLiteral("Gutter Kings"))
            .teamName(4, QStringLiteral("Split Happens"))
            .configure([](ConstantRec& c) {
                c.ColorStandings = 1;
                c.BypassComments = 1;
                c.AltStandingsSet = 1;
                c.AltStandingsOn = 0;
                c.LaneWeeksToShow = 2;
                c.AskEditor = 0;
                c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
            })
            .build();
        LoadNextWeekSchedule();
        VersionText = QStringLiteral("6.05.1");
        // Each line is one row of the recipe, and a leading ">" marks it as selected. Here rows 0,
        // 1 and 3 are selected, while row 2 (Print Standings1) and row 4 (Print Comments) are not.
        ASSERT_TRUE(plat::replaceFile(QDir::current().filePath("Menu.Tqk"),
            ">Print Heading, League Name etc\r\n>Print Standings2\r\nPrint Standings1\r\n>Print Subs\r\n"
            "Print Comments\r\n"));
    }
    void TearDown() override
    {
        // The viewer and main form are closed while the temporary folder still exists, since
        // members are destroyed only after TearDown.
        UnloadSimpleViewer();
        UnloadMainForm();
        UseInstallationIni(QString());
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(AltStandingSheetE2E, ThroughTheDialogAndBypassedTheSheetShowsAndItsPdfReadsBack)
{
    frmTenvoraNx& window = LoadMainForm();
    // The first pass selects Print Comments, so leftover comment text would push the heading away
    // from lines[0].
    WeekComments.clear();
    // The order matters: the dialog pass saves the changed recipe to "Menu.Tqk", and the bypassed
    // pass prints from that saved recipe with no dialog to set it.
    for (const bool bypass : {false, true}) {
        SCOPED_TRACE(bypass);
        LeagueConst.AltStandingsOn = bypass ? 1 : 0;
        tnxtest::MessageScript msgs;
        const QString pdf = folder.filePath(bypass ? QStringLiteral("bypassed.pdf") : QStringLiteral("sheet.pdf"));
        if (!bypass) {
            // Print Comments is selected and moved to the top before OK.
            modal.expect("frmAltStandings", [](QDialog& d) {
                auto& f = static_cast<frmAltStandings&>(d);
                // Print Comments starts in row 4. Once List1_Select has marked it, it is picked
                // again at row 3 for MoveTop, and the file check after the loop finds it first,
                // with its ">".
                f.List1->setCurrentRow(4);
                f.List1_Select();
                f.List1->setCurrentRow(3);
                f.MoveTop();
                f.Command1->click();
            });
        }
        int pages = 0;
        QByteArray rtf;
        // Save As is called inside this handler, so the file dialog opens nested within the
        // editor's. Its expectation therefore has to be queued before the trigger too, after this
        // one.
        modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
            auto& editor = static_cast<frmTenvoraNxEditor&>(d);
            EXPECT_EQ(editor.windowTitle(), "SCREEN.RTF");
            // Taken while the editor is alive, for comparison with the PDF's page count once
            // everything is closed.
            pages = editor.editor().document().pageCount();
            // The sheet as written, before the editor's closing saves its own copy over it.
            rtf = ReadFile(QDir::current().filePath("Screen.Rtf"));
            editor.mnuFileSaveAs_Click();
            d.accept();
        });
        modal.expect("CommonDialog1", [&](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(pdf);
            d.accept();
        });
        window.mnuPrint[4]->trigger();
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(msgs.prompts(), QStringList());
        EXPECT_EQ(ReportName, "Alt Standing Sheet");
        EXPECT_EQ(PrintoutNo, 2);

        const QStringList lines = tnxtest::rtfTextLines(rtf);
        // Stops the test before the fixed indexes and last() below could reach into a list that is
        // too short.
        ASSERT_GE(lines.size(), 8);
        // The comments (none this week) print nothing first; the heading, the second table and the subs.
        EXPECT_TRUE(lines[0].contains("Tenvora (Zenth Edition)"));
        EXPECT_TRUE(lines[1].startsWith("    League Name         :Thursday Night Mixed"));
        EXPECT_TRUE(lines[2].startsWith("Pos No Team Name                 Won   Lost   PinsS  PinsH  Pos"));
        EXPECT_TRUE(lines.last().startsWith("Sub "));
        EXPECT_EQ(tnxtest::pdfPageCount(pdf), pages);
        const QStringList got = tnxtest::pdfTextLines(pdf);
        // Equal line counts make got[i] valid for every i in the loop, and the whole PDF text is
        // printed when they differ.
        ASSERT_EQ(got.size(), lines.size()) << got.join(u'\n').toStdString();
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_EQ(got[i], QStringLiteral("   ") + lines[i]);
    }
    // Checked after both passes, so it also shows that the bypassed run left the saved order
    // alone.
    EXPECT_TRUE(ReadFile(QDir::current().filePath("Menu.Tqk")).startsWith(">Print Comments\r\n>Print Heading"));
}

TEST_F(AltStandingSheetE2E, InStopModeACancelledOptionDialogEndsTheSheetUnshown)
{
    frmTenvoraNx& window = LoadMainForm();
    // With the recipe dialog bypassed, the first dialog to appear is the one for the averages'
    // options, so that is the only expectation queued.
    LeagueConst.AltStandingsOn = 1;
    LeagueConst.AltStandingsSet = 0;
    LeagueConst.TopAvgCount = 3;
    // Replaces the fixture's recipe with one whose second step opens an option dialog. Print Subs
    // follows it, so there is still work left when the cancel arrives.
    ASSERT_TRUE(plat::replaceFile(QDir::current().filePath("Menu.Tqk"), ">Print Heading, League Name etc\r\n>Print Top Averages\r\n>Print Subs\r\n"));
    tnxtest::MessageScript msgs;
    // The options' Cancel (Esc there acts as OK).
    modal.expect("frmTopAverages", [](QDialog& d) { static_cast<frmTopAverages&>(d).Command2_Click(); });
    window.mnuPrint[4]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    // The heading step comes before the cancelled one, so this shows that a partly built sheet is
    // not displayed either.
    EXPECT_FALSE(RichTextReportOpen());
    EXPECT_EQ(RetCode, 0);
}
