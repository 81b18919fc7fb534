// "Screen.Txt" printed straight on the printer: its lines in their columns, form feeds as pages,
// a job per copy, the printer's own page breaks, and "Printer Error" with a Retry that repeats the
// failed step.
#include "reports/DirectPrint.h"

#include "core/State.h"
#include "platform/Fonts.h"
#include "platform/Win1252.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The file is closed when `f` goes out of scope, so the bytes are on disk before the caller
// prints. A failed ASSERT leaves only this helper; the calling test goes on.
void writeReport(const QByteArray& bytes)
{
    QFile f(QStringLiteral("Screen.Txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The report's lines, page by page, as "Screen.Txt" holds them (a form feed opens a page), without
// their trailing blanks.
QList<QStringList> pagesOf(const QByteArray& report)
{
    // The list starts with one empty page, so lines before the first form feed have a page to go
    // to.
    QList<QStringList> pages{{}};
    QString text = plat::fromWin1252(report);
    // Takes off the last CR LF, which split would otherwise turn into an extra empty line. The
    // report must therefore end with a line end.
    text.chop(2);
    for (QString line : text.split(QStringLiteral("\r\n"))) {
        while (line.endsWith(u' '))
            line.chop(1);
        // Trailing blanks are gone by now, so a form feed followed only by blanks opens a page
        // without adding a line. In "\f   Page Three heading" the rest, with its leading blanks,
        // becomes the first line of the new page.
        if (line.startsWith(u'\f')) {
            pages.append(QStringList());
            if (line.size() > 1)
                pages.last() << line.mid(1);
        } else {
            pages.last() << line;
        }
    }
    return pages;
}

// Brings a recorded job into the same shape as the report's pages, so that the two can be compared
// with ==.
QList<QStringList> pagesOf(const plat::PrintedJob& job)
{
    QList<QStringList> pages;
    for (const plat::PrintedPage& p : job.pages)
        pages << p.lines();
    return pages;
}

// Fails drawing the text of line `failAt` (from 1) the first time it is drawn.
class FailingPrinter : public plat::RecordingPrinter {
public:
    explicit FailingPrinter(int failAt) : failAt_(failAt) {}
    bool drawText(const QPointF& at, const QString& text, const plat::PrinterFont& font, QString* error) override
    {
        // The count runs on over repeated calls and is never reset. With failAt 5 the fifth call
        // fails before anything is recorded, and the repeat is call 6, which goes through.
        if (++calls_ == failAt_) {
            *error = QStringLiteral("off line");
            return false;
        }
        return RecordingPrinter::drawText(at, text, font, error);
    }

private:
    int failAt_;
    int calls_ = 0;
};

// Cannot send its first job.
class JamPrinter : public plat::RecordingPrinter {
public:
    bool endJob(QString* error) override
    {
        // Depends on the number of jobs begun, not on the calls made: ending the first job fails
        // however often it is tried, and only a second job can end. The base class is not called,
        // so the first job stays marked as not ended.
        if (jobs.size() == 1) {
            *error = QStringLiteral("paper jam");
            return false;
        }
        return RecordingPrinter::endJob(error);
    }
};

// Courier New has a fixed pitch of 0.6 of its size, here 6 points a character. The PDF test relies
// on this when it counts the left margin in columns.
const plat::PrinterFont kFont{QStringLiteral("Courier New"), 10, true, false};

// A sheet in columns: two form feeds, the second with the next page's heading after it.
const QByteArray kSheet = "   Lane Efficiency\r\n"
                          "\r\n"
                          " 1  Pin Pals          512   .875\r\n"
                          "\f\r\n"
                          "   Page Two\r\n"
                          " 2  Gutter Kings      498   .612  \r\n"
                          "\f   Page Three heading\r\n"
                          " 3  Strikers          -12  1.000\r\n";

class DirectPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        // The tests expect this name as the title of the recorded jobs and of the PDF.
        ReportName = "LaneEfficiency";
        ReportIsText = -1; // a text report: "Screen.Txt" is the whole report
    }
    tnxtest::TempLeagueFolder folder;
};

} // namespace

TEST(DirectPrintLines, LeadingBlanksStayTrailingOnesGoAndAFormFeedOpensAPage)
{
    struct Case {
        const char* line;
        bool newPage;
        bool print;
        const char* text;
    };
    // A form feed counts when only blanks stand before it, and those blanks are dropped: "
    // \fHeading" gives "Heading". After other text it is an ordinary character. An empty line is
    // still printed, as it takes up a row, but a form feed alone only changes the page.
    const Case cases[] = {
        {"   Name      Avg   ", false, true, "   Name      Avg"},
        {"", false, true, ""},
        {"     ", false, true, ""},
        {"\f", true, false, ""},
        {"\f   ", true, false, ""},
        {"\f   Heading", true, true, "   Heading"},
        {"  \fHeading", true, true, "Heading"},
        {"Text\fmore", false, true, "Text\fmore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QList<DirectPrintLine> lines = DirectPrintLines(QString::fromLatin1(c.line) + QStringLiteral("\r\n"));
        // The line end closes its line and does not begin another, so one line goes in and one
        // comes out. ASSERT also guards the lines[0] below.
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].newPage, c.newPage);
        EXPECT_EQ(lines[0].print, c.print);
        EXPECT_EQ(lines[0].text, c.text);
    }
    EXPECT_TRUE(DirectPrintLines(QString()).isEmpty());
}

TEST_F(DirectPrintTest, TwoFormFeedsGiveThreePagesAndEveryCopyIsAJobOfItsOwn)
{
    writeReport(kSheet);
    plat::RecordingPrinter printer;
    tnxtest::MessageScript msgs;
    ASSERT_TRUE(PrintScreenTxtDirectly(kFont, 3, printer));
    EXPECT_TRUE(msgs.prompts().isEmpty());
    ASSERT_EQ(printer.jobs.size(), 3u);
    const QList<QStringList> expected = pagesOf(kSheet);
    // Checks the helper's own reading of the sheet first, since the recorded jobs are measured
    // against it.
    ASSERT_EQ(expected.size(), 3);
    EXPECT_EQ(expected[2].value(0), "   Page Three heading");
    for (const plat::PrintedJob& job : printer.jobs) {
        EXPECT_EQ(job.title, "LaneEfficiency");
        EXPECT_TRUE(job.ended);
        ASSERT_EQ(job.pages.size(), 3u);
        EXPECT_EQ(pagesOf(job), expected);
        for (const plat::PrintedPage& p : job.pages) {
            // Every line starts at the left margin: the columns are the report's own blanks.
            EXPECT_EQ(p.texts.front().at, QPointF(360, 360));
            for (const plat::PrintedText& t : p.texts) {
                EXPECT_EQ(t.at.x(), 360);
                EXPECT_EQ(t.font, kFont);
            }
        }
    }
}

TEST_F(DirectPrintTest, ALongReportBreaksItsOwnPagesAndPrintsTheSameIntoAPdf)
{
    QByteArray report;
    // The number at the front makes every row different, so a row lost or printed twice at a page
    // break shows up. The last column is right-justified and leaves no trailing blanks.
    for (int n = 1; n <= 150; ++n)
        report += QStringLiteral("%1  Bowler %2%3").arg(n, 4).arg(n, -5).arg(n * 3 % 300, 6).toLatin1() + "\r\n";
    writeReport(report);
    plat::RecordingPrinter printer;
    ASSERT_TRUE(PrintScreenTxtDirectly(kFont, 1, printer));
    ASSERT_EQ(printer.jobs.size(), 1u);
    const QList<QStringList> recorded = pagesOf(printer.jobs[0]);
    ASSERT_EQ(recorded.size(), 3);
    QStringList all;
    for (const QStringList& page : recorded)
        all += page;
    // The report has no form feed, so the helper sees a single page holding all 150 lines. The
    // three recorded pages joined together must give the same lines in the same order.
    EXPECT_EQ(all, pagesOf(report).value(0));
    const plat::PageSetup page;
    const double height = plat::lineHeightOf(kFont);
    // The lower edge of the last line on each page has to stay above the bottom margin.
    for (const plat::PrintedPage& p : printer.jobs[0].pages)
        EXPECT_LE(p.texts.back().at.y() + height, page.paperHeight - page.marginBottom);
    // The opposite check: one more line on page 1 would have run into the margin, so the page was
    // not broken too early. The last page may be part full and is not tested for this.
    EXPECT_GT(printer.jobs[0].pages[0].texts.back().at.y() + 2 * height, page.paperHeight - page.marginBottom);

    // The same report on paper: the left margin of 360 twips is three columns of a 6-point pitch.
    const QString pdf = folder.filePath(QStringLiteral("direct.pdf"));
    plat::PdfPrinter paper([&](int, const QString&) { return pdf; });
    ASSERT_TRUE(PrintScreenTxtDirectly(kFont, 1, paper));
    QList<QStringList> printed = tnxtest::pdfPages(pdf);
    ASSERT_EQ(printed.size(), recorded.size());
    for (int p = 0; p < printed.size(); ++p) {
        // Empty rows from the PDF reader can be dropped without hiding a loss, because this report
        // has no empty lines.
        printed[p].removeAll(QString());
        // 360 twips are 18 points, or 3 characters of 6 points, hence the three blanks in front of
        // each expected line.
        QStringList expected;
        for (const QString& line : recorded[p])
            expected << QStringLiteral("   ") + line;
        EXPECT_EQ(printed[p], expected) << "page " << p + 1;
    }
    EXPECT_EQ(tnxtest::pdfInfoField(pdf, QStringLiteral("Title")), "LaneEfficiency");
}

TEST_F(DirectPrintTest, RetryRepeatsTheFailedStepAndCancelThrowsTheJobAway)
{
    QByteArray report;
    for (int n = 1; n <= 8; ++n)
        report += "Line " + QByteArray::number(n) + "\r\n";
    writeReport(report);
    const QStringList all = pagesOf(report).value(0);
    {
        FailingPrinter printer(5);
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDRETRY);
        ASSERT_TRUE(PrintScreenTxtDirectly(kFont, 1, printer));
        ASSERT_EQ(msgs.messages().size(), 1u);
        EXPECT_EQ(msgs.lastPrompt(), "Printer may be off line or out of paper.");
        EXPECT_EQ(msgs.lastTitle(), "Printer Error");
        // In a Retry/Cancel box the second button is Cancel, so that is the default.
        EXPECT_EQ(msgs.lastButtons(), plat::MB_RETRYCANCEL | plat::MB_ICONSTOP | plat::MB_DEFBUTTON2);
        ASSERT_EQ(printer.jobs.size(), 1u);
        EXPECT_TRUE(printer.jobs[0].ended);
        EXPECT_EQ(pagesOf(printer.jobs[0]), QList<QStringList>{all});
    }
    {
        FailingPrinter printer(5);
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDCANCEL);
        EXPECT_FALSE(PrintScreenTxtDirectly(kFont, 2, printer));
        ASSERT_EQ(printer.jobs.size(), 1u); // no second copy
        EXPECT_FALSE(printer.jobs[0].ended);
        EXPECT_EQ(printer.jobs[0].pages[0].lines(), all.mid(0, 4));
    }
    {
        // A job that could not be sent is lost whole: Retry sends the copy again.
        JamPrinter printer;
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDRETRY);
        ASSERT_TRUE(PrintScreenTxtDirectly(kFont, 1, printer));
        EXPECT_EQ(msgs.titles(), QStringList{"Printer Error"});
        // Unlike a failed line, a failed end of job is not repeated on the same job: the whole
        // copy is drawn again into a second one, and the first stays in the recording without an
        // end.
        ASSERT_EQ(printer.jobs.size(), 2u);
        EXPECT_FALSE(printer.jobs[0].ended);
        EXPECT_TRUE(printer.jobs[1].ended);
        EXPECT_EQ(pagesOf(printer.jobs[1]), QList<QStringList>{all});
    }
}

TEST_F(DirectPrintTest, NoPrinterOrNoReportAsksAndCancelEndsCleanly)
{
    writeReport(kSheet);
    tnxtest::MessageScript msgs;
    // One answer for each attempt: Retry meets the same failure and asks again, then Cancel gives
    // up. That is why two titles are expected.
    msgs.answer({plat::IDRETRY, plat::IDCANCEL});
    EXPECT_FALSE(PrintScreenTxtDirectly(kFont, 1, plat::currentPrinterBackend()));
    EXPECT_EQ(msgs.titles(), (QStringList{"Printer Error", "Printer Error"}));

    // The printer works this time and the report is what is lacking. No job may be begun, so the
    // recording has to stay empty.
    QFile::remove(QStringLiteral("Screen.Txt"));
    plat::RecordingPrinter printer;
    msgs.answer(plat::IDCANCEL);
    EXPECT_FALSE(PrintScreenTxtDirectly(kFont, 1, printer));
    EXPECT_TRUE(printer.jobs.empty());
}
