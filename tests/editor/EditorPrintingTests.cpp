// Printing from the document editor without its window: the print loops as the printer sees
// them (jobs, pages, paper), a selection printed alone, the forced page breaks kept by line, and
// the rules of the "Printer Options" and "Page Setup" dialogs.
#include "editor/EditorPrinting.h"

#include "core/State.h"
#include "editor/DocumentEditor.h"
#include "editor/PrintSettings.h"
#include "platform/PageLayout.h"
#include "platform/PrintSurface.h"
#include "support/FileBytes.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A text report of `pages` pages; page n's lines read "Page n line k".
QByteArray pagesText(int pages, int lines = 20)
{
    // Form feeds go between pages only: three pages hold two of them, so no empty page follows the
    // last.
    QByteArray out;
    for (int p = 1; p <= pages; ++p) {
        if (p > 1)
            out += '\f';
        for (int k = 1; k <= lines; ++k)
            out += QStringLiteral("Page %1 line %2\r\n").arg(p).arg(k).toLatin1();
    }
    return out;
}

// Pages count from 0 here, unlike the "Page n" in their text. A page without lines gives an empty
// string.
QString firstLine(const plat::PrintedJob& job, int page)
{
    const QStringList lines = job.pages.at(static_cast<size_t>(page)).lines();
    return lines.isEmpty() ? QString() : lines.first();
}

// A printer that refuses to draw the document, as a jammed one would.
class JammedPrinter : public plat::RecordingPrinter {
public:
    // Fails at the first page drawn. The text set in `error` is what the selection test expects to
    // see in the message box.
    bool drawDocumentPage(const plat::PagedReport&, int, QString* error) override
    {
        *error = QStringLiteral("Paper jam");
        return false;
    }
};

// Gives each test a fresh league folder holding a three-page report and a stored settings record
// for printout 23. Tests that need another report overwrite Screen.Txt before they call
// SetupEditor.
class EditorPrinting : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The reset comes first because it would wipe the values set below it. NumTeams must also
        // be set before SetPrintIniDefaults, which takes it as an argument.
        ResetSharedState();
        LeagueConst.PrintIniState = 2;
        NumTeams = 8;
        PrintoutNo = 23;
        ReportIsText = -1;
        writeFileBytes(folder.filePath("Screen.Txt"), pagesText(3));
        PrintIniRec rec{};
        SetPrintIniDefaults(rec, 23, NumTeams);
        ASSERT_TRUE(WritePrintIniRecord(23, rec));
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
};

} // namespace

TEST_F(EditorPrinting, TheLoopsMakeTheJobsAndAskBetweenThemAsTheOptionsSay)
{
    plat::TextDocument doc;
    ASSERT_TRUE(doc.load(pagesText(3), plat::DocFormat::Text));
    // The document lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // document must outlive the report.
    const auto report = plat::PagedReport::of(std::shared_ptr<const plat::TextDocument>(&doc, [](auto*) {}));
    ASSERT_EQ(report.pageCount(), 3);

    struct Case {
        const char* what;
        int copies;
        bool pause, inSequence;
        int cancelAtQuestion; // 0: every answer OK
        std::vector<int> pagesPerJob;
        int questions;
        PrintLoopResult result;
    };
    // Pausing page by page makes every page a job: two copies of three pages are six jobs. Without
    // the pause a copy is one job. In sequence the question follows each copy, the last one
    // included, so two copies ask twice. A copy count of 0 is printed as one.
    const Case cases[] = {
        {"page by page, pause", 2, true, false, 0, {1, 1, 1, 1, 1, 1}, 4, PrintLoopResult::Printed},
        {"page by page", 2, false, false, 0, {3, 3}, 0, PrintLoopResult::Printed},
        {"page by page, Cancel at the second question", 2, true, false, 2, {1, 1}, 2, PrintLoopResult::Stopped},
        {"in sequence, pause", 2, true, true, 0, {3, 3}, 2, PrintLoopResult::Printed},
        {"in sequence, Cancel at the first question", 2, true, true, 1, {3}, 1, PrintLoopResult::Stopped},
        {"no copies print one", 0, false, true, 0, {3}, 0, PrintLoopResult::Printed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::RecordingPrinter printer;
        int asked = 0;
        std::vector<size_t> pagesAtQuestion;
        const PrintLoopOptions options{c.copies, c.pause, c.inSequence, QStringLiteral("SCREEN.TXT")};
        const PrintLoopResult result = PrintDocumentPages(printer, report, options, [&] {
            ++asked;
            // The number of jobs at each question shows that the page before it has already gone
            // to the printer.
            pagesAtQuestion.push_back(printer.jobs.size());
            // `asked` is at least 1 by now, so a cancelAtQuestion of 0 never matches and every
            // answer is OK.
            return asked != c.cancelAtQuestion;
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(asked, c.questions);
        // Must stop the test on a mismatch, since the loop below indexes pagesPerJob by the job's
        // number.
        ASSERT_EQ(printer.jobs.size(), c.pagesPerJob.size());
        for (size_t j = 0; j < printer.jobs.size(); ++j) {
            // Holds for the cancelled runs too: a job already begun is closed before the loop
            // stops.
            EXPECT_TRUE(printer.jobs[j].ended);
            EXPECT_EQ(printer.jobs[j].title, "SCREEN.TXT");
            EXPECT_EQ(printer.jobs[j].pages.size(), static_cast<size_t>(c.pagesPerJob[j]));
        }
        if (c.pause && !c.inSequence && c.cancelAtQuestion == 0) {
            // Copies outer: pages 1, 2, 3 of the first copy, then of the second; the question
            // after pages 1 and 2 of each copy, never after its last page.
            const char* order[] = {"Page 1 line 1", "Page 2 line 1", "Page 3 line 1"};
            for (size_t j = 0; j < 6; ++j)
                EXPECT_EQ(firstLine(printer.jobs[j], 0), order[j % 3]);
            EXPECT_EQ(pagesAtQuestion, (std::vector<size_t>{1, 2, 4, 5}));
        }
    }
}

TEST_F(EditorPrinting, TheEditorPrintsItsDocumentOnTheDocumentsPaperWithTheQuestionAsTheUserSeesIt)
{
    DocumentEditor editor;
    ASSERT_TRUE(editor.SetupEditor());
    PageGeometry page = editor.page();
    page.width = 12240;
    page.height = kLegalHeight;
    // `page` is a copy, so the legal paper reaches the editor only through this call.
    editor.setPage(page);
    // Zero copies must come out as one, both in PrintIni and in the stored record read back below.
    PrintIni.Copies = 0;
    PrintIni.PausePages = 1;
    PrintIni.PrintInSequence = 1;
    plat::RecordingPrinter printer;
    // The answer is queued beforehand because the question comes up inside PrintEditorDocument.
    // One copy in sequence with the pause on asks exactly once.
    msgs.answer(plat::IDOK);
    EXPECT_EQ(PrintEditorDocument(editor, 12240, kLegalHeight, printer), PrintLoopResult::Printed);
    EXPECT_EQ(msgs.prompts(), QStringList{kContinuePrinting});
    EXPECT_EQ(PrintIni.Copies, 1);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].page.paperHeight, kLegalHeight);
    EXPECT_EQ(printer.jobs[0].page.paperWidth, 12240);
    EXPECT_EQ(printer.jobs[0].title, "SCREEN.TXT");
    // Read from the file and not from PrintIni, which shows that the settings were really stored.
    PrintIniRec kept{};
    ASSERT_TRUE(ReadPrintIniRecord(23, kept));
    EXPECT_EQ(kept.Copies, 1) << "the settings are written back before printing";
    EXPECT_EQ(kept.PageHeight, kLegalHeight);
}

TEST_F(EditorPrinting, ASelectionPrintsAloneAndTheWholeDocumentComesBackAlsoAfterAFailure)
{
    // Both passes share one fixture, so the report is written anew each time and the editor is set
    // up from scratch.
    for (const bool jam : {false, true}) {
        SCOPED_TRACE(jam ? "failed" : "printed");
        writeFileBytes(folder.filePath("Screen.Txt"), "Alpha\r\nBravo\r\nCharlie\r\n");
        DocumentEditor editor;
        ASSERT_TRUE(editor.SetupEditor());
        plat::TextDocument& doc = editor.document();
        // A line end counts as one character in the document, though the file has two: "Alpha" and
        // its end make 6, and the five characters from there are "Bravo".
        doc.setSelection(static_cast<int>(QStringLiteral("Alpha\n").size()), 5);
        ASSERT_EQ(doc.selText(), "Bravo");
        PrintSelectedOnly = -1;
        plat::RecordingPrinter recording;
        JammedPrinter jammed;
        // Bound by reference to the base class, so the jammed printer's override is still the one
        // called.
        plat::RecordingPrinter& printer = jam ? jammed : recording;
        const PrintLoopResult result = PrintEditorDocument(editor, 12240, 15840, printer);
        if (jam) {
            EXPECT_EQ(result, PrintLoopResult::Failed);
            EXPECT_EQ(msgs.prompts(), QStringList{"Paper jam"});
            msgs.forgetShown();
        } else {
            EXPECT_EQ(result, PrintLoopResult::Printed);
            ASSERT_EQ(printer.jobs.size(), 1u);
            EXPECT_EQ(printer.jobs[0].pages.at(0).lines(), QStringList{"Bravo"});
        }
        EXPECT_EQ(doc.text(), "Alpha\nBravo\nCharlie") << "the whole document again";
        // The selection's temporary file must be gone after a failure as well as after a success.
        // The caption, in contrast, keeps its name when the whole text is back.
        EXPECT_FALSE(QFile::exists(folder.filePath("Selection.Rtf")));
        EXPECT_EQ(editor.caption(), "SELECTION.RTF");
    }
}

TEST_F(EditorPrinting, BreaksAreRememberedByLineForThePagesOneToThreeAndPutBackNextTime)
{
    writeFileBytes(folder.filePath("Screen.Txt"), pagesText(4, 30));
    {
        // The block ends the first editor before the second opens, so the second can know the
        // breaks only from what the first one stored.
        DocumentEditor editor;
        ASSERT_TRUE(editor.SetupEditor());
        plat::TextDocument& doc = editor.document();
        ASSERT_EQ(doc.pageCount(), 4);
        // A caret place is page, line and column; pages and lines count from 1, columns from 0.
        ASSERT_TRUE(doc.setCaret({4, 3, 0}));
        RecordBreakAtCaret(editor);
        EXPECT_EQ(PrintIni.Break1Set + PrintIni.Break2Set + PrintIni.Break3Set, 0) << "page 4 records nothing";
        ASSERT_TRUE(doc.setCaret({1, 5, 0}));
        InsertBreakAtCaret(editor);
        ASSERT_TRUE(doc.setCaret({2, 17, 0}));
        RecordBreakAtCaret(editor);
        EXPECT_EQ(PrintIni.Break1, 5);
        // The Set fields hold the number of the page they belong to, 0 when there is no break, and
        // not a plain yes or no.
        EXPECT_EQ(PrintIni.Break1Set, 1);
        EXPECT_EQ(PrintIni.Break2, 17);
        EXPECT_EQ(PrintIni.Break2Set, 2);
        editor.Close();
    }
    // The next report of the kind: page 1 ends after line 4, page 2 after its 16th line.
    {
        DocumentEditor editor;
        ASSERT_TRUE(editor.SetupEditor());
        const QStringList pages = editor.document().text().split(u'\f');
        ASSERT_GE(pages.size(), 3);
        EXPECT_EQ(pages[0].split(u'\n', Qt::SkipEmptyParts).size(), 4);
        EXPECT_TRUE(pages[1].startsWith("Page 1 line 5"));
        EXPECT_EQ(pages[1].split(u'\n', Qt::SkipEmptyParts).size(), 16);
        // Putting the breaks back moves the caret about, so it has to be returned to the top of
        // the document.
        EXPECT_EQ(editor.document().caret(), (plat::CaretPlace{1, 1, 0}));
    }

    // A document of two pages forgets page 3's break; of one page pages 2 and 3.
    PrintIniRec rec{};
    rec.Break2 = 9, rec.Break2Set = 2, rec.Break3 = 4, rec.Break3Set = 3;
    ForgetBreaksBeyond(rec, 2);
    EXPECT_EQ(rec.Break3, 0);
    EXPECT_EQ(rec.Break3Set, 0);
    EXPECT_EQ(rec.Break2Set, 2);
    ForgetBreaksBeyond(rec, 1);
    EXPECT_EQ(rec.Break2 + rec.Break2Set, 0);

    // A page-2 break without one on page 1 is not put back; a line past the page's end puts nothing.
    plat::TextDocument doc;
    ASSERT_TRUE(doc.load(pagesText(2, 10), plat::DocFormat::Text));
    rec = {};
    // Break1Set is 0 after the clearing above, and that alone keeps page 2's break out.
    rec.Break2 = 3, rec.Break2Set = 2;
    InsertAllPageBreaks(doc, rec);
    EXPECT_EQ(doc.pageCount(), 2);
    rec.Break1 = 40, rec.Break1Set = 1;
    InsertAllPageBreaks(doc, rec);
    EXPECT_EQ(doc.pageCount(), 3) << "only page 2's break";
}

TEST(PrintOptionsRules, CopiesPaperAndThePrinterOfThePrintout)
{
    // Counting up wraps from 99 to 1, while counting down stops at 1. Text without a number reads
    // as 0, so one step down from "ab" also ends at 1.
    EXPECT_EQ(CopiesUp("99"), "1");
    EXPECT_EQ(CopiesUp("4"), "5");
    EXPECT_EQ(CopiesDown("1"), "1");
    EXPECT_EQ(CopiesDown("ab"), "1");
    EXPECT_EQ(CopiesOf("ab"), 0);
    EXPECT_EQ(CopiesOf(""), 0);
    EXPECT_EQ(CopiesOf("7x"), 7);
    // The first flag chooses the 14 inch length, 20160, over the 11 inch one, 15840; the second
    // swaps width and height.
    EXPECT_EQ(OptionsPaper(true, true), (PaperTwips{20160, 12240}));
    EXPECT_EQ(OptionsPaper(true, false), (PaperTwips{12240, 20160}));
    EXPECT_EQ(OptionsPaper(false, true), (PaperTwips{15840, 12240}));
    EXPECT_EQ(OptionsPaper(false, false), (PaperTwips{12240, 15840}));

    const QStringList names{"Office", "TnxPdf", "Lanes"};
    // Blanks at the end of the stored name are ignored. The printout's own printer is tried first,
    // then the current one, then entry 0.
    EXPECT_EQ(MatchPrinter(names, "TnxPdf   ", "Lanes"), 1);
    EXPECT_EQ(MatchPrinter(names, "Gone", "Lanes"), 2) << "the current printer";
    EXPECT_EQ(MatchPrinter(names, "Gone", "Also gone"), 0);
    // An empty list answers 0 as well, so the result alone does not prove that there is a printer
    // at that index.
    EXPECT_EQ(MatchPrinter({}, "Gone", ""), 0);
}

TEST(PageSetupRules, LengthsPapersAndValidity)
{
    // There is no fixture here, so the test clears the shared state itself, and again at the end
    // to keep MeasureUnit from reaching other tests.
    ResetSharedState();
    MeasureUnit = 1;
    EXPECT_EQ(Twips2DlgString(12240), "8.50");
    EXPECT_EQ(Twips2DlgString(15840), "11.00");
    EXPECT_EQ(PaperList()[RecognisePaper(12240, 15840)].name, std::string("Letter"));
    EXPECT_EQ(Twips2DlgString(11906), "8.27");
    EXPECT_EQ(Twips2DlgString(16837), "11.69");
    // Two decimals lose a little: 8.27 inches is about 11909 twips, not 11906. Recognition
    // therefore needs some tolerance, but 8.49 inches, some 14 twips short of Letter, must already
    // be too far off.
    EXPECT_EQ(PaperList()[RecognisePaper(DlgString2Twips("8.27"), DlgString2Twips("11.69"))].name, std::string("A4"));
    EXPECT_EQ(RecognisePaper(DlgString2Twips("8.49"), 15840), kUserDefinedPaper);
    EXPECT_EQ(RecognisePaper(15840, 12240), kUserDefinedPaper) << "a landscape page";
    EXPECT_EQ(DlgString2Twips("11.38"), 16387);
    // The widest paper allowed lies between these two entries: 11.37 inches is about 16373 twips
    // and passes, 11.38 is 16387 and does not.
    EXPECT_FALSE(PageSetupValid(DlgString2Twips("11.38"), 15840, 360, 360, 360, 720));
    EXPECT_TRUE(PageSetupValid(DlgString2Twips("11.37"), 15840, 360, 360, 360, 720));
    EXPECT_FALSE(PageSetupValid(12240, 15840, 12241, 360, 360, 720)) << "a margin wider than the paper";
    for (const char* empty : {"", "0", ".", "abc"})
        EXPECT_EQ(DlgString2Twips(empty), 360) << empty;
    MeasureUnit = 2;
    // The fallback is a quarter of the unit in use: 360 of 1440 twips for inches, and 142 of 567
    // for centimetres.
    EXPECT_EQ(DlgString2Twips(""), 142);
    EXPECT_EQ(Twips2DlgString(567), "1.00");
    // An unknown unit is read as inches.
    MeasureUnit = 7;
    EXPECT_EQ(DlgString2Twips("1"), 1440);
    EXPECT_EQ(Twips2DlgString(720), "0.50");
    ResetSharedState();
}
