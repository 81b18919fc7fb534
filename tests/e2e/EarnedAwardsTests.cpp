// Print > "&ABC/WIBC/YABA Awards" > "&Earned Awards" on a league's week: "Print Weekly Awards",
// the listing against its checked-in copy and the PDF the viewer saves, read back.
#include "support/Golden.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "awards/ui/frmSpecialAward.h"
#include "core/InstallSettings.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "reports/ui/ShowReport.h"
#include "editor/ui/frmTenvoraNxEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    // A missing file gives a marker instead of nothing, so that it cannot pass as an empty
    // listing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Builds a small league in which three of four bowlers have earned an award, and leaves it open in
// the current folder with its week saved. The installation file, the date and the forms belong to
// the whole process, so TearDown has to put them back.
class EarnedAwardsE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        UseInstallationIni(folder.filePath(QStringLiteral("none.ini")));
        // Entered before the league is built, because LeagueBuilder writes its files into the
        // current folder.
        ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
        // Fixed to the date of the week below, so that the result does not depend on the day the
        // test runs.
        plat::setToday(QDate(2004, 3, 7));
        // Two teams of a man and a woman; the men's and the women's association awards are
        // listed, the specials are off.
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(2)
            .lineupSize(2)
            .subs(0)
            .weeks(1)
            .leagueName(QStringLiteral("Thursday Night Mixed"))
            .bowler(1, 1, QStringLiteral("John"), QStringLiteral("Smith"), 1)
            .bowler(1, 2, QStringLiteral("Mary"), QStringLiteral("Jones"), 2)
            .bowler(2, 1, QStringLiteral("Tom"), QStringLiteral("Brown"), 1)
            .bowler(2, 2, QStringLiteral("Ann"), QStringLiteral("Lee"), 2)
            .configure([](ConstantRec& c) {
                c.IncludeABCAwards = c.IncludeWIBCAwards = 1;
                c.IncludeYABAAwards = c.IncludeSpecialMale = c.IncludeSpecialFemale = 0;
                c.IncludeSeniorAwards = c.IncludeNewsReport = 0;
                c.GamesPerSession = 3;
                c.BlindTeamNo = 0;
                c.EuroDates = 0;
                c.UseNicknames = 0;
                c.AskEditor = 0;
                c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
            })
            .build();
        WeekDate = "03/07/2004";
        // John 210, Tom 205 on 139.6 (the men's 200 game at 140 or less); Mary 236 on 148.3 (the
        // women's 200 game at 150 or less and 75 pins over); Ann 160, nothing.
        bowl(1, 1, 210, 139.6f);
        bowl(2, 1, 205, 139.6f);
        // Mary is 87.7 pins over her average (236 less 148.3), more than the 75 needed.
        bowl(1, 2, 236, 148.3f);
        bowl(2, 2, 160, 148.3f);
        // bowl() changes only the rows in memory; saving brings them into the week's file.
        ASSERT_TRUE(SaveWeekFile());
    }
    void TearDown() override
    {
        // The forms go first, while the settings they were opened with still hold. An empty name
        // and an empty date then end the replacements.
        DropSpecialAwardForm();
        UnloadSimpleViewer();
        UnloadMainForm();
        UseInstallationIni(QString());
        plat::setToday(QDate());
    }

    // `first`, 100 and 100 after 24 games on the prior average `average`.
    static void bowl(int team, int slot, float first, float average)
    {
        // The arguments are team and slot, but the table is indexed by slot first. The row is
        // cleared except for the record number and the sex, which LeagueBuilder has entered and
        // which tie the scores to a bowler.
        WeekRow& row = BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)];
        const float recNo = row[0];
        const float sex = row[31];
        row = {};
        row[0] = recNo;
        row[31] = sex;
        row[3] = first;
        row[4] = row[5] = 100;
        // The total of the three games must agree with them: 210, 100 and 100 give 410.
        row[9] = first + 200;
        row[11] = 24;
        row[13] = average;
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(EarnedAwardsE2E, WeeklyAwardsListedAsCheckedInAndReadBackFromThePdf)
{
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    const QString pdf = folder.filePath(QStringLiteral("awards.pdf"));
    // The three handlers stand ready before the menu entry is triggered, since that call returns
    // only after the last window has closed. The two boxes are ticked because the configuration
    // includes these two associations.
    modal.expect("frmSpecialAward", [](QDialog& d) {
        auto& form = static_cast<frmSpecialAward&>(d);
        EXPECT_TRUE(form.Check1[0]->isChecked());
        EXPECT_TRUE(form.Check1[1]->isChecked());
        form.Command1[0]->click();
    });
    int pages = 0;
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        auto& viewer = static_cast<frmTenvoraNxEditor&>(d);
        // Read before the viewer closes, to be compared with the PDF afterwards.
        pages = viewer.editor().document().pageCount();
        // Opens the file dialog, whose handler below names the PDF, and comes back when the file
        // is saved.
        viewer.mnuFileSaveAs_Click();
        d.accept();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(pdf);
        d.accept();
    });
    window.Awards[3]->trigger();
    // Checked first: a window that never opened explains the failures that would follow.
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(ReportName, "SpecialAwards2");
    EXPECT_EQ(PrintoutNo, 26);
    tnxtest::expectGolden(QDir::current().filePath(QStringLiteral("Screen.Txt")),
                          QStringLiteral(TNX_FIXTURES_DIR "/awards/EarnedAwards.Txt"));

    EXPECT_EQ(tnxtest::pdfPageCount(pdf), pages);
    // The PDF is compared with the listing file just written, which was itself held against the
    // checked-in copy. A difference here thus lies in the viewer or the PDF and not in the choice
    // of awards.
    EXPECT_EQ(tnxtest::pdfTextLines(pdf), tnxtest::printedTextLines(ReadFile(QDir::current().filePath("Screen.Txt"))));
}
