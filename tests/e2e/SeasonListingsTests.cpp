// Print > "&Final Averages" and Print > "&Most Improved Bowler" on a league of eight weeks: the
// dialogs, the viewer, "Screen.Txt" against its checked-in copy and the PDF read back.
#include "support/Golden.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/InstallSettings.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Fonts.h"
#include "reports/ui/ShowReport.h"
#include "reports/ui/frmFinalAvg.h"
#include "reports/ui/frmMostImproved.h"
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

const QString kGoldenDir = QStringLiteral(TNX_FIXTURES_DIR "/season-listings/");

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Compares "Screen.Txt" with its checked-in copy `golden`.
void ExpectGolden(const char* golden)
{
    tnxtest::expectGolden(QDir::current().filePath(QStringLiteral("Screen.Txt")), kGoldenDir + QLatin1String(golden));
}

class SeasonListingsE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        UseInstallationIni(folder.filePath(QStringLiteral("none.ini")));
        ASSERT_TRUE(tnxtest::EnterLeagueFolder(folder.path()));
        // A mixed league of four teams of three and two subs after eight weeks; the officers'
        // phones show where the heading block puts them. The first bowler has a nickname, a
        // birthday, a social security number and a card.
        tnxtest::LeagueBuilder()
            .teams(4)
            .positions(3)
            .subs(2)
            .weeks(8)
            .leagueName(QStringLiteral("Thursday Night Mixed"))
            .bowler(1, 1, QStringLiteral("Robert"), QStringLiteral("Smith"), 1)
            .bowler(1, 2, QStringLiteral("Amy"), QStringLiteral("Adams"), 2)
            .configure([](ConstantRec& c) {
                c.UseNicknames = 1;
                c.President = QStringLiteral("Pat President").leftJustified(30);
                c.PresPhone = QStringLiteral("(555)123-4567");
                c.Secretary = QStringLiteral("Sam Secretary").leftJustified(30);
                c.SecPhone = QStringLiteral("(555)765-4321");
                c.AskEditor = 0;
                c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
                c.MostImprovedGender = 0;
                c.TieDecimals = 0;
            })
            .build();
        RecNo = 1;
        GetBowlerRec();
        BowlerRecBuf.NickName = QStringLiteral("Bob");
        BowlerRecBuf.Birthday = QStringLiteral("05/17/1961");
        BowlerRecBuf.SSNo = QStringLiteral("123-45-6789");
        BowlerRecBuf.CardMen1 = 123456;
        BowlerRecBuf.CardMen2 = 7;
        PutBowlerRec();
        // Amy came in with a low book average: she improves most. The entering averages' Cancel
        // reads the week again, so the change is saved.
        BowlerWeek[2][1][12] = 120;
        ASSERT_TRUE(SaveWeekFile());
    }
    void TearDown() override
    {
        UnloadMostImproved();
        UnloadSimpleViewer();
        UnloadMainForm();
        UseInstallationIni(QString());
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(SeasonListingsE2E, FinalAveragesWithoutNicknamesTheHeadingShiftedShownAndReadBackFromThePdf)
{
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    const QString pdf = folder.filePath(QStringLiteral("final.pdf"));
    modal.expect("frmFinalAvg", [](QDialog& d) {
        auto& f = static_cast<frmFinalAvg&>(d);
        EXPECT_EQ(LeagueConst.UseNicknames, 0);
        EXPECT_FALSE(f.Check3->isChecked());
        f.Option1[4]->setChecked(true);
        f.Option2->setChecked(true);
        f.Check4->setChecked(false); // the social security number is printed
        f.Command1->click();
    });
    int pages = 0;
    int nicknamesWhileShown = -1;
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        auto& viewer = static_cast<frmTenvoraNxEditor&>(d);
        EXPECT_EQ(ReportName, "Final Average");
        nicknamesWhileShown = LeagueConst.UseNicknames;
        pages = viewer.editor().document().pageCount();
        viewer.mnuFileSaveAs_Click();
        d.accept();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(pdf);
        d.accept();
    });
    window.mnuPrint[7]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(nicknamesWhileShown, 0);
    EXPECT_EQ(LeagueConst.UseNicknames, 1);
    EXPECT_EQ(PrintoutNo, 28);
    ExpectGolden("FinalAverages.Txt");

    const QList<QByteArray> text = ReadFile(QDir::current().filePath("Screen.Txt")).split('\n');
    // The officers' phones end at column 79 and the date stands at 57: the block fits the listing.
    ASSERT_GE(text.size(), 4);
    EXPECT_EQ(text[1].indexOf("(555)123-4567"), 66);
    EXPECT_EQ(text[3].indexOf("Date Bowled: "), 56);
    EXPECT_TRUE(text.join('\n').contains("Smith Robert")) << "the name without its nickname";

    // Every line in the PDF, three columns in for the margin.
    EXPECT_EQ(tnxtest::pdfPageCount(pdf), pages);
    EXPECT_EQ(tnxtest::pdfTextLines(pdf), tnxtest::printedTextLines(ReadFile(QDir::current().filePath("Screen.Txt"))));
}

TEST_F(SeasonListingsE2E, MostImprovedWithRecomputeOpensTheEnteringAveragesBetweenTheDialogAndTheList)
{
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    PrintoutNo = 7;
    modal.expect("frmMostImproved", [](QDialog& d) {
        auto& f = static_cast<frmMostImproved&>(d);
        f.Option1[4]->setChecked(true);
        f.Check1->setChecked(true);
        f.Check4->setChecked(true);
        f.Command1->click();
    });
    modal.expect("frmEnteringAvg", [](QDialog& d) {
        EXPECT_FALSE(MostImprovedFormIfLoaded()->isVisible());
        d.reject();
    });
    modal.expect("frmMostImproved", [](QDialog& d) {
        auto& f = static_cast<frmMostImproved&>(d);
        // Back with the choices made before.
        EXPECT_TRUE(f.Option1[4]->isChecked());
        EXPECT_TRUE(f.Check1->isChecked());
        f.Command1->click();
    });
    modal.expect("frmTenvoraNxEditor", [](QDialog& d) {
        EXPECT_EQ(ReportName, "MostImproved");
        d.accept();
    });
    window.mnuPrint[8]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(modal.shown(), (QStringList {"frmMostImproved", "frmEnteringAvg", "frmMostImproved", "frmTenvoraNxEditor"}));
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(PrintoutNo, 7);
    EXPECT_EQ(LeagueConst.MostImprovedGender, 5);
    QApplication::processEvents();
    EXPECT_EQ(MostImprovedFormIfLoaded(), nullptr);
    ExpectGolden("MostImproved.Txt");
}
