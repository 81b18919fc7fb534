// Printing from the document editor's window: "Printer Options" and "Page Setup" as the user
// works them, File "&Print..." on a recording printer, Ctrl+Enter recording a forced break, and
// the page options that only flip a setting.
#include "editor/ui/frmMultipleCopies.h"
#include "editor/ui/frmPageDlg.h"
#include "editor/ui/frmTenvoraNxEditor.h"

#include "core/State.h"
#include "editor/EditorPrinting.h"
#include "editor/PrintSettings.h"
#include "platform/PrintSurface.h"
#include "platform/ui/TextControl.h"
#include "platform/Fonts.h"
#include "support/FileBytes.h"
#include "support/PdfTools.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each line names its page and its number, so a test can tell from the text where it came from.
// With 3 pages of 20 lines there are 60 lines and 2 form feeds.
QByteArray pagesText(int pages, int lines)
{
    QByteArray out;
    for (int p = 1; p <= pages; ++p) {
        if (p > 1)
            out += '\f';
        for (int k = 1; k <= lines; ++k)
            out += QStringLiteral("Page %1 line %2\r\n").arg(p).arg(k).toLatin1();
    }
    return out;
}

// The tests share a three-page report in Screen.Txt, a stored settings record for printout 23, and
// a printer that records jobs where a real one would print.
class EditorPrintingWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ResetSharedState();
        LeagueConst.PrintIniState = 2;
        NumTeams = 8;
        PrintoutNo = 23;
        ReportIsText = -1;
        MeasureUnit = 1;
        // The report must be in the folder before a test calls SetupEditor, which loads it.
        writeFileBytes(folder.filePath("Screen.Txt"), pagesText(3, 20));
        PrintIniRec rec{};
        SetPrintIniDefaults(rec, 23, NumTeams);
        // The record is stored under the same number as PrintoutNo, so the editor finds defaults
        // and nothing left from another test.
        ASSERT_TRUE(WritePrintIniRecord(23, rec));
        plat::setPrinterBackend(&printer);
    }
    // The backend is a plain pointer to the fixture's printer, so it is withdrawn before that
    // printer is destroyed.
    void TearDown() override { plat::setPrinterBackend(nullptr); }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    tnxtest::MessageScript msgs;
    plat::RecordingPrinter printer;
};

// Reads the page, changes its size and sets it again, so the margins and the other values stay as
// they were. Both sizes are in twips.
void setPage(DocumentEditor& editor, double width, double height)
{
    PageGeometry page = editor.page();
    page.width = width;
    page.height = height;
    editor.setPage(page);
}

} // namespace

TEST_F(EditorPrintingWindow, PrinterOptionsCopiesPaperAndCancel)
{
    DocumentEditor editor;
    ASSERT_TRUE(editor.SetupEditor());
    {
        // Nothing selected: only "Print All"; the arrows wrap and stop; "ab" gives no copies.
        frmMultipleCopies options(editor);
        EXPECT_FALSE(options.Option1[1]->isEnabled());
        EXPECT_TRUE(options.Option1[0]->isChecked());
        EXPECT_EQ(options.windowTitle(), "Printer Options");
        // Command4 counts up and wraps from 99 to 1. Command3 counts down and stops at 1.
        options.Text1->setText("99");
        options.Command4->click();
        EXPECT_EQ(options.Text1->text(), "1");
        options.Command3->click();
        EXPECT_EQ(options.Text1->text(), "1");
        options.Text1->setText("ab");
        options.Check1->setChecked(true);
        options.Check4->setChecked(true);
        options.Command1->click();
        EXPECT_EQ(PrintIni.Copies, 0);
        // Legal paper turned on its side: 14 inches * 1440 = 20160 wide and 8.5 * 1440 = 12240
        // high.
        EXPECT_EQ(editor.page().width, 20160);
        EXPECT_EQ(editor.page().height, 12240);
        EXPECT_EQ(PrintSelectedOnly, 0);
    }
    {
        // A legal page opens with the legal box ticked; Cancel after landscape keeps it.
        PrintIni.Landscape = 0;
        // The copies are still 0 from the block above, which is what the check on the text box
        // below relies on.
        setPage(editor, 12240, kLegalHeight);
        frmMultipleCopies options(editor);
        EXPECT_TRUE(options.Check1->isChecked());
        EXPECT_EQ(options.paperSize(), 5);
        EXPECT_EQ(options.Text1->text(), "1") << "no copies show as one";
        // The click turns the page at once, without waiting for OK, so the Cancel that follows has
        // nothing to take back.
        options.Check4->click();
        options.Command2->click();
        EXPECT_EQ(RetCode, 27);
        // The width becomes 15840, which is 11 inches. The legal length of 14 inches is not
        // carried over into landscape.
        EXPECT_EQ(editor.page().width, 15840);
        EXPECT_EQ(editor.page().height, 12240);
        EXPECT_EQ(PrintIni.Landscape, 1);
    }
    {
        // A selection offers and chooses "Print Selection"; the keyboard alone reaches OK.
        editor.document().setSelection(0, 4);
        frmMultipleCopies options(editor);
        // Focus and key presses need a window that is shown, so the dialog is opened without
        // blocking and the pending events are handled first.
        options.show();
        QApplication::processEvents();
        EXPECT_TRUE(options.Option1[1]->isEnabled());
        EXPECT_TRUE(options.Option1[1]->isChecked());
        options.activateWindow();
        options.Text1->setFocus();
        // With the text selected, the typed digit replaces the "1" in the box. Otherwise it would
        // be added to it and give a number of two digits.
        options.Text1->selectAll();
        tnxtest::typeKeys(options.Text1, QStringLiteral("3"));
        options.Command1->setFocus();
        QTest::keyClick(options.Command1, Qt::Key_Return);
        EXPECT_EQ(options.result(), QDialog::Accepted);
        EXPECT_EQ(PrintIni.Copies, 3);
        // True is kept as -1 in this setting, and "Print All" left it at 0 in the first block.
        EXPECT_EQ(PrintSelectedOnly, -1);
    }
}

TEST_F(EditorPrintingWindow, PageSetupShowsThePaperRefusesWhatDoesNotFitAndFillsEmptyMargins)
{
    DocumentEditor editor;
    ASSERT_TRUE(editor.SetupEditor());
    // The dialog reads the paper from the record when it is created, so the values are set first:
    // 12240 / 1440 = 8.50 and 15840 / 1440 = 11.00 inches.
    PrintIni.PageWidth = 12240;
    PrintIni.PageHeight = 15840;
    {
        frmPageDlg dialog(editor);
        EXPECT_EQ(dialog.windowTitle(), "Page Setup");
        EXPECT_EQ(dialog.txtPaperWidth->text(), "8.50");
        EXPECT_EQ(dialog.txtPaperHeight->text(), "11.00");
        EXPECT_EQ(dialog.cboPaperSize->currentText(), "Letter");
        EXPECT_EQ(dialog.lblMeasurement[0]->text(), "inch");
        EXPECT_FALSE(dialog.frm3D[2]->isVisibleTo(&dialog)) << "the stylesheet frame stays out of sight";
        dialog.txtPaperWidth->setText("8.49");
        // Setting the text from code does not end an edit as leaving the box would, so the
        // recognition is called directly. A hundredth of an inch off is enough to lose "Letter".
        dialog.RecognisePaper();
        EXPECT_EQ(dialog.cboPaperSize->currentText(), "User Defined");
        dialog.txtPaperWidth->setText("11.38");
        // The widest paper accepted lies between 11.37 and 11.38 inches, and OK follows the text
        // as it changes.
        EXPECT_FALSE(dialog.btnOK->isEnabled());
        dialog.txtPaperWidth->setText("11.37");
        EXPECT_TRUE(dialog.btnOK->isEnabled());
        dialog.txtLeftMargin->setText("");
        dialog.btnOK->click();
        // An empty margin is filled with a quarter inch: 0.25 * 1440 = 360 twips.
        EXPECT_EQ(PrintIni.MarginLeft, 360);
        // 11.37 * 1440 = 16372.8, which is rounded to 16373.
        EXPECT_EQ(PrintIni.PageWidth, 16373);
        EXPECT_EQ(editor.page().left, 360) << "the control takes the page too";
        EXPECT_EQ(editor.page().width, 16373);
    }
    {
        // A4 in the record; centimetres fill an empty margin with a quarter centimetre.
        PrintIni.PageWidth = 11906;
        PrintIni.PageHeight = 16837;
        // The unit is changed before the dialog is created, since its labels and boxes are filled
        // at the opening.
        MeasureUnit = 2;
        frmPageDlg dialog(editor);
        EXPECT_EQ(dialog.lblMeasurement[5]->text(), "cm");
        EXPECT_EQ(dialog.cboPaperSize->currentText(), "A4");
        dialog.txtRightMargin->setText("");
        dialog.btnOK->click();
        // A quarter centimetre is 0.25 / 2.54 * 1440 = 141.7 twips, rounded to 142.
        EXPECT_EQ(PrintIni.MarginRight, 142);
        MeasureUnit = 1;
        // OK has written the paper back from the boxes, so the exact A4 values are put in again.
        // They show as 11906 / 1440 = 8.27 and 16837 / 1440 = 11.69 inches.
        PrintIni.PageWidth = 11906;
        PrintIni.PageHeight = 16837;
        frmPageDlg inches(editor);
        EXPECT_EQ(inches.txtPaperWidth->text(), "8.27");
        EXPECT_EQ(inches.txtPaperHeight->text(), "11.69");
        inches.reject();
    }
    {
        // "LandScape" fills 11 x 8.5 and marks landscape at once; the next opening says "User Defined".
        frmPageDlg dialog(editor);
        dialog.cboPaperSize->setCurrentIndex(kLandscapePaper);
        // The entry is chosen from code, so the handler is called as a user's click would call it.
        dialog.cboPaperSize_Click();
        EXPECT_EQ(dialog.txtPaperWidth->text(), "11.00");
        EXPECT_EQ(dialog.txtPaperHeight->text(), "8.50");
        // Both marks are checked before OK is pressed: the choice itself changes the record and
        // the editor.
        EXPECT_EQ(PrintIni.Landscape, 1);
        EXPECT_TRUE(editor.landscapeMark());
        dialog.btnOK->click();
        frmPageDlg again(editor);
        // The opening recognises paper by its measures alone, and 11.00 by 8.50 is not taken for a
        // named size.
        EXPECT_EQ(again.cboPaperSize->currentText(), "User Defined");
    }
    {
        // Keys: letters are dropped; a top margin left at 0 becomes ".25" and keeps the focus.
        frmPageDlg dialog(editor);
        dialog.show();
        dialog.activateWindow();
        QApplication::processEvents();
        dialog.txtTopMargin->setFocus();
        dialog.txtTopMargin->selectAll();
        tnxtest::typeKeys(dialog.txtTopMargin, QStringLiteral("x0"));
        EXPECT_EQ(dialog.txtTopMargin->text(), "0");
        QTest::keyClick(dialog.txtTopMargin, Qt::Key_Return);
        EXPECT_EQ(dialog.txtTopMargin->text(), ".25");
        EXPECT_TRUE(dialog.txtTopMargin->hasFocus());
        dialog.reject();
    }
}

TEST_F(EditorPrintingWindow, FilePrintPrintsThroughPrinterOptionsAndCancelPrintsNothing)
{
    frmTenvoraNxEditor window;
    ASSERT_TRUE(window.SetupEditor());
    // The answer is registered before the menu item is triggered, because the dialog is modal and
    // the trigger does not return until it is closed.
    modal.expect("frmMultipleCopies", [](QDialog& d) { static_cast<frmMultipleCopies&>(d).Command2_Click(); });
    window.item("File|&Print...")->trigger();
    EXPECT_TRUE(printer.jobs.empty());
    // The dialog's Cancel sets RetCode to 27, as the first test shows. Once the window has dealt
    // with the answer it is 0 again.
    EXPECT_EQ(RetCode, 0);

    modal.expect("frmMultipleCopies", [](QDialog& d) {
        auto& options = static_cast<frmMultipleCopies&>(d);
        options.Text1->setText("2");
        options.Check3->setChecked(true);
        options.Command1_Click();
    });
    window.Toolbar1_ButtonClick("Print");
    // Two copies with Check3 ticked arrive as two separate jobs, each holding all three pages.
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[0].pages.size(), 3u);
    EXPECT_EQ(printer.jobs[0].title, "SCREEN.TXT");
    // Both scripted answers were used, so the toolbar button opened the dialog just as the menu
    // did.
    EXPECT_EQ(modal.pending(), 0);
}

TEST_F(EditorPrintingWindow, CtrlEnterRecordsTheBreakAndTheOptionsThatOnlyFlipASetting)
{
    frmTenvoraNxEditor window;
    ASSERT_TRUE(window.SetupEditor());
    window.show();
    QApplication::processEvents();
    plat::TextDocument& doc = window.editor().document();
    ASSERT_TRUE(doc.setCaret({2, 17, 0}));
    window.TXTextControl1->setFocus();
    QTest::keyClick(window.TXTextControl1, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(PrintIni.Break2, 17);
    EXPECT_EQ(PrintIni.Break2Set, 2);
    EXPECT_EQ(doc.pageCount(), 4) << "the control put the break in";

    window.item("Printer/Page Options|Pause &Between Pages")->trigger();
    EXPECT_EQ(PrintIni.PausePages, 1);
    EXPECT_TRUE(window.item("Printer/Page Options|Pause &Between Pages")->isChecked());

    // The colour toggle on a score sheet only flips the setting; the editor stays.
    PrintoutNo = 4;
    // Any value other than 0 counts as on, so the toggle takes 5 to 0 and not to the next number.
    LeagueConst.ColorStandings = 5;
    window.item("Printer/Page Options|Print Standings or Alt Standings in Color")->trigger();
    EXPECT_EQ(LeagueConst.ColorStandings, 0);
    EXPECT_FALSE(window.item("Printer/Page Options|Print Standings or Alt Standings in Color")->isChecked());
    EXPECT_TRUE(window.isVisible());
    // Back to the number whose record was stored in SetUp. The removal below saves under it, and
    // the check reads record 23.
    PrintoutNo = 23;

    // "&Remove Forced Page Breaks": the breaks forgotten and kept so, the report as it was.
    window.item("Printer/Page Options|&Remove Forced Page Breaks")->trigger();
    EXPECT_EQ(PrintIni.Break2Set, 0);
    EXPECT_EQ(doc.pageCount(), 3);
    // A fresh record is read from the file, which shows that the removal was saved and not only
    // made in memory.
    PrintIniRec rec{};
    ASSERT_TRUE(ReadPrintIniRecord(23, rec));
    EXPECT_EQ(rec.Break2Set, 0);

    window.item("Printer/Page Options|&Use Legal Size Paper")->trigger();
    EXPECT_EQ(window.editor().page().height, kLegalHeight);
    window.reject();
}

TEST_F(EditorPrintingWindow, TheLoopIntoOurPdfReadsBackPageByPage)
{
    plat::installFontSubstitutions();
    DocumentEditor editor;
    ASSERT_TRUE(editor.SetupEditor());
    QStringList files;
    // The printer asks for a file name at the start of each job, so the list of names also counts
    // the jobs.
    plat::PdfPrinter pdf([&](int job, const QString&) {
        files << folder.filePath(QStringLiteral("job%1.pdf").arg(job));
        return files.last();
    });
    const PrintLoopOptions options{1, false, false, editor.caption()};
    // The callback answers true each time, so the loop runs through to the last page.
    ASSERT_EQ(PrintDocumentPages(pdf, plat::PagedReport::of(editor.sharedDocument()), options, [] { return true; }),
              PrintLoopResult::Printed);
    ASSERT_EQ(files.size(), 1);
    const QList<QStringList> pages = tnxtest::pdfPages(files.first());
    // The loop below indexes three pages, so a wrong count has to end the test here.
    ASSERT_EQ(pages.size(), 3);
    for (int p = 0; p < 3; ++p) {
        ASSERT_FALSE(pages[p].isEmpty());
        // The index starts at 0 and the printed numbers at 1. Blanks around the extracted text are
        // trimmed, since only the words matter.
        EXPECT_EQ(pages[p].first().trimmed(), QStringLiteral("Page %1 line 1").arg(p + 1));
    }
}
