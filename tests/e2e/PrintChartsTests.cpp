// Print > "&Handicap Sheets", "A&verage Sheets", "&Lane Efficiency Report", "&Team Captains" and
// "Bowlers and &Nicknames" on a league of four teams after three weeks: each in the viewer,
// "Screen.Txt" against its checked-in copy, the handicap chart's dialog from the keyboard and its
// PDF read back.
#include "support/Golden.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include "core/InstallSettings.h"
#include "core/MasterRecords.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Fonts.h"
#include "reports/ui/ShowReport.h"
#include "reports/ui/frmPrintHndcp.h"
#include "editor/ui/frmTenvoraNxEditor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString kGoldenDir = QStringLiteral(TNX_FIXTURES_DIR "/print-charts/");

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class PrintChartsE2E : public ::testing::Test {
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
            .schedule(10)
            .leagueName(QStringLiteral("Thursday Night Mixed"))
            .bowler(1, 1, QStringLiteral("Robert"), QStringLiteral("Smith"), 1)
            .configure([](ConstantRec& c) {
                c.AskEditor = 0;
                c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
                c.MaleHndcpPct = 0;
                c.FemaleHndcpPct = 0;
            })
            .build();
        RecNo = 1;
        GetBowlerRec();
        BowlerRecBuf.NickName = QStringLiteral("Bob");
        BowlerRecBuf.Phone = QStringLiteral("(555)123-4567");
        BowlerRecBuf.Captain = 1;
        PutBowlerRec();
        LoadLaneNumbers(); // as opening the league does
        window = &LoadMainForm();
    }
    void TearDown() override
    {
        UnloadSimpleViewer();
        UnloadMainForm();
        UseInstallationIni(QString());
    }

    // Runs Print menu item `index`; the viewer is expected and closed, its PDF saved to `pdf`
    // when one is named. Returns the name of the report shown, empty when it was not shown.
    QString print(int index, const QString& pdf = QString())
    {
        QString caption;
        modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "SCREEN.TXT");
            caption = ReportName;
            if (!pdf.isEmpty())
                static_cast<frmTenvoraNxEditor&>(d).mnuFileSaveAs_Click();
            d.accept();
        });
        if (!pdf.isEmpty())
            modal.expect("CommonDialog1", [&](QDialog& d) {
                static_cast<QFileDialog&>(d).selectFile(pdf);
                d.accept();
            });
        window->mnuPrint[static_cast<size_t>(index)]->trigger();
        return caption;
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    frmTenvoraNx* window = nullptr;
};

} // namespace

TEST_F(PrintChartsE2E, TheHandicapChartFromTheKeyboardWithItsSecondPageInTheViewerAndThePdf)
{
    tnxtest::MessageScript msgs;
    modal.expect("frmPrintHndcp", [](QDialog& d) {
        auto& f = static_cast<frmPrintHndcp&>(d);
        // No percentage in the configuration: the usual values are offered.
        EXPECT_EQ(f.Text1[0]->text(), ".80");
        EXPECT_EQ(f.Text1[1]->text(), "200");
        d.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.Text1[0]);
        // Typed as fast as a macro: 80 percent, Enter, base 210, Enter, Space ticks the second
        // page, Enter goes on to OK, Enter prints.
        tnxtest::typeFast(QStringLiteral("80\r210\r \r\r"));
    });
    const QString pdf = folder.filePath(QStringLiteral("handicaps.pdf"));
    EXPECT_EQ(print(12, pdf), "PrintHndcp");
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(PrintoutNo, 14);
    EXPECT_FLOAT_EQ(HndcpPct, .8f);
    EXPECT_FLOAT_EQ(HndcpBase, 210);
    const QByteArray text = ReadFile(QDir::current().filePath("Screen.Txt"));
    EXPECT_EQ(text.count("Handicap = (210 - Average) X .8"), 2) << "the second page was ticked";
    tnxtest::expectGolden(QDir::current().filePath(QStringLiteral("Screen.Txt")), kGoldenDir + "Handicaps.Txt");
    EXPECT_EQ(tnxtest::pdfTextLines(pdf), tnxtest::printedTextLines(text));
}

TEST_F(PrintChartsE2E, CancellingTheHandicapDialogWritesAndShowsNothing)
{
    tnxtest::MessageScript msgs;
    modal.expect("frmPrintHndcp", [](QDialog& d) {
        d.activateWindow();
        QApplication::processEvents();
        tnxtest::typeFast(QStringLiteral("\x1b"));
    });
    window->mnuPrint[12]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(modal.shown(), QStringList{"frmPrintHndcp"}) << "no viewer";
    EXPECT_FALSE(ReadFile(QDir::current().filePath("Screen.Txt")).contains("Handicap"));
    EXPECT_EQ(RetCode, 0);
}

TEST_F(PrintChartsE2E, TheOtherChartsAndListsEachShowTheirText)
{
    tnxtest::MessageScript msgs;
    struct Case {
        int item;
        const char* caption;
        int printoutNo;
        const char* golden;
    };
    PrintoutNo = 9;
    for (const Case& c : {Case{13, "PrintAverages", 9, "Averages.Txt"},
                          Case{15, "Lane Efficiency", 15, "LaneEfficiency.Txt"},
                          Case{17, "PrintCaptains", 16, "Captains.Txt"},
                          Case{18, "NickNames", 17, "Nicknames.Txt"}}) {
        SCOPED_TRACE(c.golden);
        EXPECT_EQ(print(c.item), c.caption);
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(PrintoutNo, c.printoutNo) << "the averages keep the previous printout's number";
        tnxtest::expectGolden(QDir::current().filePath(QStringLiteral("Screen.Txt")), kGoldenDir + c.golden);
    }
    EXPECT_EQ(msgs.prompts(), QStringList());
}
