// Utilities > "&League Financial Sheet" from the main window: amounts typed, Print > "Financial
// Sheet" shown in the viewer and saved as PDF, whose lines are those of "Screen.Txt"; OK keeps the
// sheet in "Finance.Tqk".
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/InstallSettings.h"
#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "finance/ui/frmFinance.h"
#include "platform/Fonts.h"
#include "reports/ui/ShowReport.h"
#include "editor/ui/frmTenvoraNxEditor.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the league financial sheet from the main window: amounts go in as key presses, the sheet is
// printed to the viewer and saved as PDF, the PDF is compared with the text file, and the copy
// kept by OK is read back. The key helper looks up the focused box anew for each character, so an
// Enter that moves the focus sends the following characters to the next box. The three scripted
// dialogs nest: the viewer runs inside the sheet's print item, and the save dialog inside the
// viewer.
void typeAhead(const QString& keys)
{
    for (const QChar c : keys) {
        const bool enter = c == u'\r';
        // Qt's key codes for letters are those of the capitals, so the code is raised to upper
        // case while the text keeps the character as typed.
        QKeyEvent press(QEvent::KeyPress, enter ? int(Qt::Key_Return) : int(c.toUpper().unicode()), Qt::NoModifier,
                        enter ? QString() : QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    QApplication::processEvents();
}

} // namespace

TEST(FinanceSheetRoad, AmountsTypedPrintedAsPdfAndKeptByOk)
{
    plat::installFontSubstitutions();
    tnxtest::TempLeagueFolder folder;
    UseInstallationIni(folder.filePath(QStringLiteral("none.ini")));
    tnxtest::LeagueBuilder()
        .teams(2)
        .positions(4)
        .leagueName(QStringLiteral("Tuesday Mixers"))
        .configure([](ConstantRec& c) {
            c.Secretary = QStringLiteral("Sam Secretary").leftJustified(25);
            c.SecPhone = QStringLiteral("(555) 765-4321");
            c.AskEditor = 0;
            c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
        })
        .build();
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    const QString pdf = folder.filePath(QStringLiteral("finance.pdf"));
    QByteArray screenTxt;
    modal.expect("frmFinance", [&](QDialog& d) {
        auto& f = static_cast<frmFinance&>(d);
        // The application has a focus widget only while one of its windows is active, and the
        // typing below depends on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.Text1[kFinWeeks]->setFocus(Qt::OtherFocusReason);
        // Fills weeks, the two years, lineage 9 and secretary .5 in turn. With 2 teams of 4 the
        // fees are 8 members x 9.50 x 10 weeks = 760.00.
        typeAhead(QStringLiteral("10\r2025\r2026\r9\r.5\r"));
        f.Text1[kFinPrizeLeft]->setFocus(Qt::OtherFocusReason);
        typeAhead(QStringLiteral("25\r"));
        EXPECT_EQ(f.Text1[kFinBowlingFees]->text(), "760.00");
        EXPECT_EQ(f.LblExpence->text(), "760.00");
        f.mnuPrintFinance->trigger();
        // Read after the viewer has ended and before OK closes the sheet, so it holds just what
        // this print wrote.
        screenTxt = fileBytes(folder.filePath(QStringLiteral("Screen.Txt")));
        f.Command1->click();
    });
    int pages = 0;
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        auto& viewer = static_cast<frmTenvoraNxEditor&>(d);
        pages = viewer.editor().document().pageCount();
        viewer.mnuFileSaveAs_Click();
        d.accept();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(pdf);
        d.accept();
    });
    RetCode = 27; // left by an earlier cancelled dialog
    // Returns only when the sheet and the dialogs nested in it have ended, so the results can be
    // checked right after.
    window.mnuUtil_Click(6);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(PrintoutNo, 10);
    EXPECT_EQ(RetCode, 0);

    // The sheet as "Screen.Txt" holds it, three columns in for the margin.
    const QList<QByteArray> lines = screenTxt.split('\n');
    ASSERT_GT(lines.size(), 30);
    EXPECT_TRUE(screenTxt.contains("1. Bowling fees 8 Members @ 9.50 X 10 Weeks"));
    EXPECT_TRUE(screenTxt.contains("    League Secretary"));
    EXPECT_EQ(tnxtest::pdfPageCount(pdf), pages);
    QStringList got;
    for (const QStringList& page : tnxtest::pdfPages(pdf))
        for (const QString& line : page)
            if (!line.isEmpty())
                got << line;
    QStringList expected;
    for (QByteArray line : lines) {
        // Trailing blanks and the CR are cut and blank lines are skipped, as the PDF side drops
        // its empty lines too.
        while (line.endsWith('\r') || line.endsWith(' '))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            expected << QStringLiteral("   ") + QString::fromLatin1(line);
    }
    EXPECT_EQ(got, expected);

    // OK kept the sheet.
    const QByteArray kept = fileBytes(folder.filePath(QStringLiteral("Finance.Tqk")));
    ASSERT_EQ(kept.count("\r\n"), kFinanceFileLines);
    // Starts from the default sheet, which the bytes of the kept file then overwrite.
    FinanceSheet sheet = DefaultFinanceSheet();
    ReadFinanceBytes(sheet, kept);
    EXPECT_EQ(sheet.Text1[kFinFromYear], "2025");
    EXPECT_EQ(sheet.Text1[kFinLineage], "9.00");
    // Typed as .5 and kept with two decimals but no leading zero.
    EXPECT_EQ(sheet.Text1[kFinSecretary], ".50");
    EXPECT_EQ(sheet.Text1[kFinTeams], "2");
    EXPECT_EQ(sheet.Text1[kFinWeeks], "10");
    EXPECT_EQ(sheet.Text1[kFinPrizeLeft], "25.00");
    UnloadSimpleViewer();
    UnloadMainForm();
    UseInstallationIni(QString());
}
