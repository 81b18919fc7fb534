// "Print directly to the printer": copies 1 to 100, the font dialog, and the report printed from
// ShowReport's "TO PRINT" into a recording of the printer.
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/Requests.h"
#include "core/State.h"
#include "platform/Fonts.h"
#include "platform/PrintSurface.h"
#include "reports/ui/frmToPrint.h"

#include <QFile>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The third value is bold and the fourth underline, as the font test below shows by choosing an
// underlined font that is not bold.
const plat::PrinterFont kDefaultFont{QStringLiteral("Courier New"), 10, true, false};

// Fails drawing the fifth line, every time it is tried.
class OffLinePrinter : public plat::RecordingPrinter {
public:
    bool drawText(const QPointF& at, const QString& text, const plat::PrinterFont& font, QString* error) override
    {
        // The count runs over the whole life of the object. Calls 1 to 4 reach the recording, call
        // 5 is refused with a text in error, and the refused line is not recorded.
        if (++calls == 5) {
            *error = QStringLiteral("off line");
            return false;
        }
        return RecordingPrinter::drawText(at, text, font, error);
    }
    int calls = 0;
};

// Puts a recording in place of the printer for each test and gives back the earlier one
// afterwards, so nothing reaches a real device and no later test meets a destroyed recorder.
class ToPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        // Must be read before the next line replaces the backend, or TearDown would put back the
        // recorder itself.
        previous = &plat::currentPrinterBackend();
        plat::setPrinterBackend(&printer);
        ReportIsText = -1; // a text report unless a test says otherwise
    }
    void TearDown() override { plat::setPrinterBackend(previous); }

    // The file closes when f goes out of scope, so the bytes are on disk before the code under
    // test reads them.
    void writeReport(const QByteArray& bytes)
    {
        QFile f(folder.filePath(QStringLiteral("Screen.Txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    plat::RecordingPrinter printer;
    plat::PrinterBackend* previous = nullptr;
};

} // namespace

TEST_F(ToPrintTest, CopiesStayBetweenOneAndAHundredAndBeepAtTheEnds)
{
    frmToPrint form;
    EXPECT_EQ(form.windowTitle(), "Print directly to the printer");
    EXPECT_EQ(form.Text1->text(), "1");
    tnxtest::MessageScript msgs;
    form.Command5->click();
    EXPECT_EQ(form.Text1->text(), "1");
    EXPECT_EQ(msgs.beeps(), 1);
    // Starting from 1, the 99 clicks end exactly on 100. The beep count stays at 1, so reaching
    // the limit is silent and just the attempt to pass it beeps.
    for (int n = 2; n <= 100; ++n)
        form.Command4->click();
    EXPECT_EQ(form.Text1->text(), "100");
    EXPECT_EQ(msgs.beeps(), 1);
    form.Command4->click();
    EXPECT_EQ(form.Text1->text(), "100");
    EXPECT_EQ(form.copies(), 100);
    EXPECT_EQ(msgs.beeps(), 2);
    // The refused click left no trace: one step down gives 99 at once.
    form.Command5->click();
    EXPECT_EQ(form.Text1->text(), "99");
}

TEST_F(ToPrintTest, SetFontsCancelledKeepsCourierNewTenBoldAndOkTakesTheChoice)
{
    frmToPrint form;
    EXPECT_EQ(form.Label3->text(), "Courier New");
    EXPECT_EQ(form.Label5->text(), "10");
    // Each reply is queued before its click, since the click blocks while the font dialog is open.
    modal.expect("CommonDialog1", [](QDialog& d) { d.reject(); });
    form.Command3->click();
    EXPECT_EQ(form.printerFont(), kDefaultFont);
    EXPECT_EQ(form.Label3->text(), "Courier New");
    EXPECT_EQ(form.Label5->text(), "10");

    modal.expect("CommonDialog1", [](QDialog& d) {
        QFont serif(QStringLiteral("Liberation Serif"));
        serif.setPointSize(12);
        serif.setUnderline(true);
        static_cast<QFontDialog&>(d).setCurrentFont(serif);
        d.accept();
    });
    form.Command3->click();
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(form.printerFont(), (plat::PrinterFont{QStringLiteral("Liberation Serif"), 12, false, true}));
    EXPECT_EQ(form.Label3->text(), "Liberation Serif");
    EXPECT_EQ(form.Label5->text(), "12");
}

TEST_F(ToPrintTest, ToPrintPrintsTheReportAsManyTimesAsAsked)
{
    // A form feed starts a new page, so this text makes three. It is expected to vanish from the
    // printed lines, while the blanks before "Highs" and "Page three" must survive.
    writeReport("   Highs\r\n\fPage two\r\n\f   Page three\r\n");
    // The setting is padded to 60 characters, so the keyword has to be recognised despite the
    // trailing blanks as well as the capitals.
    LeagueConst.EditorChoice = QStringLiteral("To Print").leftJustified(60); // the keyword in any case
    LeagueConst.AskEditor = 0;
    ReportIsText = -1;
    ReportName = "Highs";
    modal.expect("frmToPrint", [](QDialog& d) {
        auto& form = static_cast<frmToPrint&>(d);
        // Two clicks raise the number from 1 to 3. Each copy becomes a job of its own, so three
        // jobs of three pages are expected and not one job of nine.
        form.Command4->click();
        form.Command4->click();
        form.Command1->click();
    });
    tnxtest::MessageScript msgs;
    ShowReport();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_TRUE(msgs.prompts().isEmpty());
    ASSERT_EQ(printer.jobs.size(), 3u);
    for (const plat::PrintedJob& job : printer.jobs) {
        EXPECT_EQ(job.title, "Highs");
        EXPECT_TRUE(job.ended);
        ASSERT_EQ(job.pages.size(), 3u);
        EXPECT_EQ(job.pages[0].lines(), QStringList{"   Highs"});
        EXPECT_EQ(job.pages[1].lines(), QStringList{"Page two"});
        EXPECT_EQ(job.pages[2].lines(), QStringList{"   Page three"});
        EXPECT_EQ(job.pages[2].texts[0].font, kDefaultFont);
    }
    EXPECT_EQ(LeagueConst.EditorChoice, QStringLiteral("To Print").leftJustified(60));
}

// A sectioned report keeps only its last section in "Screen.Txt": the whole sheet is the text of
// "Screen.Rtf", a paragraph a line.
TEST_F(ToPrintTest, TheStandingSheetPrintsWholeFromItsRichText)
{
    // The text file is given just the last section, so printing from the wrong file would yield
    // one line where three are expected.
    writeReport("Comments only\r\n");
    QFile rtf(folder.filePath(QStringLiteral("Screen.Rtf")));
    ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
    // In rich text the first blank after a control word ends that word and is not part of the
    // text. The two blanks before Banner thus print as one, and the five before League Name as
    // four. The font table and the last empty paragraph must add no line.
    rtf.write("{\\rtf1\\ansi{\\fonttbl{\\f2\\fmodern Courier New;}}\r\n\\f2\\fs20\\cf1\\b  Banner\r\n"
              "\\par \\plain\\f2\\fs20\\cf2\\b     League Name\r\n\\par \\plain\\f2\\fs20\\cf1\\b Comments only\r\n"
              "\\par }\r\n");
    // Closing writes out what is still buffered; the printing reads the file by name while this
    // object is still in scope.
    rtf.close();
    ReportIsText = 0;
    ReportName = "Standing Sheet";
    modal.expect("frmToPrint", [](QDialog& d) { static_cast<frmToPrint&>(d).Command1->click(); });
    ShowToPrint();
    ASSERT_EQ(printer.jobs.size(), 1u);
    ASSERT_EQ(printer.jobs[0].pages.size(), 1u);
    EXPECT_EQ(printer.jobs[0].pages[0].lines(), (QStringList{" Banner", "    League Name", "Comments only"}));
}

TEST_F(ToPrintTest, CancelInPrinterErrorEndsThePrintingAndClosesTheDialog)
{
    OffLinePrinter offLine;
    plat::setPrinterBackend(&offLine);
    writeReport("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    ReportName = "Lines";
    bool closed = false;
    modal.expect("frmToPrint", [&](QDialog& d) {
        static_cast<frmToPrint&>(d).Command1->click();
        // Looked at inside the reply, straight after the click, so it shows that the failed
        // printing closed the dialog itself.
        closed = !d.isVisible();
    });
    tnxtest::MessageScript msgs;
    // Queued in advance for the error message that the fifth line brings up during printing.
    msgs.answer(plat::IDCANCEL);
    ShowToPrint();
    EXPECT_TRUE(closed);
    EXPECT_EQ(msgs.titles(), QStringList{"Printer Error"});
    ASSERT_EQ(offLine.jobs.size(), 1u);
    // The job was started and holds the four lines drawn before the failure, but it is not
    // finished as a good one would be.
    EXPECT_FALSE(offLine.jobs[0].ended);
    EXPECT_EQ(offLine.jobs[0].pages[0].lines(), (QStringList{"1", "2", "3", "4"}));

    // Cancel in the dialog prints nothing.
    modal.expect("frmToPrint", [](QDialog& d) { static_cast<frmToPrint&>(d).Command2->click(); });
    ShowToPrint();
    EXPECT_EQ(offLine.jobs.size(), 1u);
}
