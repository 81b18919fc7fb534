// The prize fund's Print menu driven through its dialogs: the labels sent raw to the port chosen in
// "Printer Options" (files, a missing device and a named pipe stand in for the printers), the
// Avery label sheet and the money sheet shown in the viewer.
#include "finance/ui/frmPrizeFund3.h"
#include "finance/ui/frmPrinterOptions.h"

#include "core/InstallSettings.h"
#include "core/State.h"
#include "finance/PrizeFundPrint.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "reports/ui/ShowReport.h"
#include "editor/ui/frmPrintPreview.h"
#include "editor/ui/frmTenvoraNxEditor.h"
#include "support/FileBytes.h"
#include "support/Golden.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keys sent one after another to whichever widget has the focus, as a macro types them.
void keys(const std::vector<int>& sequence)
{
    for (const int key : sequence) {
        for (int wait = 0; wait < 100 && !QApplication::focusWidget(); ++wait)
            QTest::qWait(10);
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
    QApplication::processEvents();
}

class PrizeFundPrintouts : public ::testing::Test {
protected:
    void SetUp() override { plat::installFontSubstitutions(); }
    void TearDown() override
    {
        UnloadSimpleViewer();
        UseInstallationIni(QString());
    }
    void build(int teams, int positions, int subs)
    {
        tnxtest::LeagueBuilder builder;
        builder.teams(teams).positions(positions).subs(subs).configure([](ConstantRec& c) {
            c.AskEditor = 0;
            c.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
        });
        builder.build();
        for (int sub = 1; sub <= subs; ++sub)
            SubWeek[static_cast<size_t>(sub)][34] = 0;
    }
    // The ports: LPT1 and LPT3 files made beforehand, LPT2 in a folder that is not there, LPT4 a
    // named pipe.
    void ports()
    {
        for (const char* name : {"lpt1.out", "lpt3.out"})
            writeFileBytes(folder.filePath(QString::fromLatin1(name)), QByteArray());
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe()).constData(), 0600), 0);
        const QString ini = folder.filePath(QStringLiteral("ports.ini"));
        writeFileBytes(ini, QStringLiteral("[Ports]\nLPT1=%1\nLPT2=%2\nLPT3=%3\nLPT4=%4\n")
                                .arg(folder.filePath(QStringLiteral("lpt1.out")), missing(),
                                     folder.filePath(QStringLiteral("lpt3.out")), pipe())
                                .toUtf8());
        UseInstallationIni(ini);
    }
    QString missing() const { return folder.filePath(QStringLiteral("no such folder/lp1")); }
    QString pipe() const { return folder.filePath(QStringLiteral("lpt4.fifo")); }
    QByteArray port(const char* name) const { return fileBytes(folder.filePath(QString::fromLatin1(name))); }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(PrizeFundPrintouts, SingleWideLabelsGoRawToTheChosenPort)
{
    build(2, 2, 1);
    ports();
    QByteArray labels;
    QByteArray piped;
    int pipeReader = -1;
    const auto options = [this](std::function<void(frmPrinterOptions&)> drive) {
        modal.expect("frmPrinterOptions", [drive](QDialog& d) {
            auto& f = static_cast<frmPrinterOptions&>(d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Printer Options"));
            EXPECT_TRUE(f.Option1[0]->isChecked());
            EXPECT_EQ(PrinterName, QStringLiteral("LPT1"));
            drive(f);
        });
    };
    modal.expect("frmPrizeFund3", [&](QDialog& d) {
        auto& form = static_cast<frmPrizeFund3&>(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.Model.Grid.setTextMatrix(1, kPrizePlace, QStringLiteral("10.00"));
        form.Model.Grid.setTextMatrix(1, kPrizeTotal, QStringLiteral("10.00"));
        PrizeFundModel copy = form.Model;
        labels = PrintSingleWideLabels(copy);
        ASSERT_EQ(labels.count("\r\n"), 7 * 6);

        // From the keyboard: Enter on the first port goes on to OK, Enter presses it.
        RetCode = 27; // left by an earlier dialog
        options([](frmPrinterOptions&) { keys({Qt::Key_Return, Qt::Key_Return}); });
        form.mnuSingleLabels->trigger();
        EXPECT_EQ(port("lpt1.out"), labels);
        EXPECT_TRUE(form.isVisible());

        // The test label; then Cancel prints nothing more.
        options([](frmPrinterOptions& f) {
            f.Command3->click();
            keys({Qt::Key_Escape});
        });
        form.mnuSingleLabels->trigger();
        EXPECT_EQ(port("lpt1.out"), TestLabel());
        EXPECT_EQ(RetCode, 27);

        // The arrows choose lpt3.
        options([](frmPrinterOptions& f) {
            keys({Qt::Key_Down, Qt::Key_Down});
            EXPECT_TRUE(f.Option1[2]->isChecked());
            keys({Qt::Key_Return, Qt::Key_Return});
        });
        form.mnuSingleLabels->trigger();
        EXPECT_EQ(PrinterName, QStringLiteral("LPT3"));
        EXPECT_EQ(port("lpt3.out"), labels);

        // A port that cannot be opened: told, nothing else written or made.
        options([](frmPrinterOptions& f) {
            f.Option1[1]->click();
            f.Command1->click();
        });
        form.mnuSingleLabels->trigger();
        EXPECT_EQ(messages.prompts(),
                  QStringList{QStringLiteral("The labels could not be sent to LPT2 (%1)\n\nNo such file or directory")
                                  .arg(missing())});
        EXPECT_FALSE(QFileInfo::exists(missing()));

        // A named pipe that the test reads.
        pipeReader = ::open(QFile::encodeName(pipe()).constData(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(pipeReader, 0);
        options([](frmPrinterOptions& f) {
            f.Option1[3]->click();
            f.Command1->click();
        });
        form.mnuSingleLabels->trigger();
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(pipeReader, buffer, sizeof buffer)) > 0)
            piped.append(buffer, got);
        ::close(pipeReader);
        form.Command2->click();
    });
    ShowPrizeFund3();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(piped, labels);
    EXPECT_EQ(port("lpt3.out"), labels);
    EXPECT_EQ(messages.prompts().size(), 1);
}

TEST_F(PrizeFundPrintouts, AveryLabelsOfThirtyOneRowsStartASecondSheet)
{
    build(3, 8, 4); // 3 teams, 24 bowlers, 4 subs
    const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
    QByteArray sheet;
    modal.expect("frmPrizeFund3", [&](QDialog& d) {
        auto& form = static_cast<frmPrizeFund3&>(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        ASSERT_EQ(form.Model.DataRows, 31);
        RetCode = 27; // left by an earlier dialog
        form.mnuAvery->trigger();
        sheet = fileBytes(folder.filePath(QStringLiteral("Screen.Txt")));
        EXPECT_FALSE(plat::fileExists(folder.path(), QStringLiteral("Label.$$$")));
        EXPECT_TRUE(form.isVisible());
        form.Command2->click();
    });
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        EXPECT_EQ(PrintoutNo, 12);
        EXPECT_EQ(ReportName, QStringLiteral("Label5160"));
        // The scratch file is there until the sheet has been shown.
        EXPECT_TRUE(plat::fileExists(folder.path(), QStringLiteral("Label.$$$")));
        auto& editor = static_cast<frmTenvoraNxEditor&>(d);
        // The editor's view and its preview count the two pages the PDF holds.
        EXPECT_EQ(editor.lblPage->text(), QStringLiteral("Page 1 of 2"));
        frmPrintPreview preview;
        preview.ShowPreview(*editor.TXTextControl1);
        editor.mnuFileSaveAs_Click();
        d.accept();
    });
    modal.expect("frmPrintPreview", [&](QDialog& d) {
        auto& preview = static_cast<frmPrintPreview&>(d);
        EXPECT_EQ(preview.pageCount(), 2);
        preview.btnClose->click();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(pdf);
        d.accept();
    });
    ShowPrizeFund3();
    EXPECT_EQ(modal.pending(), 0);
    // Ten groups, the form feed at the start of the next sheet's first line, label 31 alone.
    const QList<QByteArray> lines = sheet.split('\n');
    ASSERT_EQ(lines.size(), 10 * 5 + 9 * 4 + 5 + 1);
    EXPECT_TRUE(lines[86].startsWith("\f "));
    EXPECT_EQ(sheet.count('\f'), 1);
    // The editor starts a page there and the 86 lines of the first sheet fill one page: two pages,
    // the last label 31's group (words compared: the PDF reader spaces 9-point text its own way).
    const QList<QStringList> pages = tnxtest::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    QStringList last;
    for (const QString& line : pages.last())
        if (!line.trimmed().isEmpty())
            last << line.simplified();
    QStringList group;
    for (qsizetype i = 86; i < 91; ++i)
        if (!lines[i].trimmed().isEmpty())
            group << QString::fromLatin1(lines[i]).remove(u'\f').simplified();
    EXPECT_EQ(last, group);
    EXPECT_EQ(messages.prompts(), QStringList());
}

TEST_F(PrizeFundPrintouts, AveryLabelsThatCannotBeWrittenAreToldAndLeaveNoScratchFile)
{
    build(2, 2, 0);
    // "Label.$$$" cannot be made; then the report buffer cannot be written.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Label.$$$")));
    modal.expect("frmPrizeFund3", [&](QDialog& d) {
        auto& form = static_cast<frmPrizeFund3&>(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.mnuAvery->trigger();
        ASSERT_EQ(messages.prompts().size(), 1);
        EXPECT_TRUE(messages.prompts()[0].startsWith(QStringLiteral("Label.$$$ could not be saved\n\n")))
            << messages.prompts()[0].toStdString();
        EXPECT_FALSE(plat::fileExists(folder.path(), QStringLiteral("Screen.Txt")));

        ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("Label.$$$")));
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Screen.Txt")));
        form.mnuAvery->trigger();
        ASSERT_EQ(messages.prompts().size(), 2);
        EXPECT_TRUE(messages.prompts()[1].startsWith(QStringLiteral("Screen.Txt"))) << messages.prompts()[1].toStdString();
        EXPECT_FALSE(plat::fileExists(folder.path(), QStringLiteral("Label.$$$")));
        EXPECT_TRUE(form.isVisible());
        form.Command2->click();
    });
    ShowPrizeFund3();
    EXPECT_EQ(modal.pending(), 0);
}

TEST_F(PrizeFundPrintouts, MoneyBreakdownIsShownAndItsPdfReadsTheSheet)
{
    build(2, 2, 1);
    const QString pdf = folder.filePath(QStringLiteral("money.pdf"));
    QByteArray sheet;
    modal.expect("frmPrizeFund3", [&](QDialog& d) {
        auto& form = static_cast<frmPrizeFund3&>(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.Check1[0]->setCheckState(Qt::Checked);
        form.Check1[5]->setCheckState(Qt::Checked);
        form.Check1[9]->setCheckState(Qt::Checked);
        form.Model.Grid.setTextMatrix(1, kPrizeTotal, QStringLiteral("12345.67"));
        form.Model.Grid.setTextMatrix(2, kPrizeTotal, QStringLiteral("5.25"));
        form.Text4->setText(QStringLiteral("Secretary"));
        form.Text5->setText(QStringLiteral("2.50"));
        RetCode = 27; // left by an earlier dialog
        form.mnuMoney->trigger();
        sheet = fileBytes(folder.filePath(QStringLiteral("Screen.Txt")));
        EXPECT_EQ(form.Model.Grid.Rows(), 8);
        form.Command2->click();
    });
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        EXPECT_EQ(PrintoutNo, 31);
        EXPECT_EQ(ReportName, QStringLiteral("BreakDownMoney"));
        static_cast<frmTenvoraNxEditor&>(d).mnuFileSaveAs_Click();
        d.accept();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(pdf);
        d.accept();
    });
    ShowPrizeFund3();
    EXPECT_EQ(modal.pending(), 0);
    // 12,345.67 counted whole; 123 hundreds, 52 ones and 5 quarters fetched.
    EXPECT_TRUE(sheet.contains("Sub Total") && sheet.contains(" 12350.92\r\n")) << sheet.constData();
    EXPECT_TRUE(sheet.contains("\r\n                                                                           Total     12353.42\r\n"))
        << sheet.constData();
    EXPECT_TRUE(sheet.contains("\r\nNumber of One Hundreds =     123      12300.00\r\n")) << sheet.constData();
    EXPECT_TRUE(sheet.contains("\r\nNumber of Ones         =      52         52.00\r\nNumber of Quarters     =       5          1.25\r\n")) << sheet.constData();
    EXPECT_EQ(tnxtest::pdfTextLines(pdf), tnxtest::printedTextLines(sheet));
    EXPECT_EQ(messages.prompts(), QStringList());
}
