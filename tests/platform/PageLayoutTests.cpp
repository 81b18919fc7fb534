#include "platform/Fonts.h"
#include "platform/PageLayout.h"

#include "support/PdfTools.h"
#include "support/QtPrint.h"

#include <QTemporaryDir>

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A fixed-column report line: number, a name and three scores at their columns.
QString reportLine(int n)
{
    QString name = QStringLiteral("Bowler %1").arg(n, 3, 10, QChar(u'0'));
    return QStringLiteral("%1  %2%3%4")
        .arg(n, 4)
        .arg(name.leftJustified(20))
        .arg(100 + n % 100, 6)
        .arg(QStringLiteral("  W-%1").arg(n % 7));
}

// 200 lines, a form feed after line 10.
QByteArray twoHundredLines()
{
    QByteArray bytes;
    for (int n = 1; n <= 200; ++n) {
        bytes += reportLine(n).toLatin1() + "\r\n";
        if (n == 10)
            bytes += '\f';
    }
    return bytes;
}

QStringList trimmedLeft(QStringList lines)
{
    for (QString& l : lines)
        l = l.trimmed();
    return lines;
}

class PageLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { plat::installFontSubstitutions(); }
};

} // namespace

TEST_F(PageLayoutTest, AFormFeedStartsAPageAndScreenPdfAndRecordingAgree)
{
    const plat::PagedReport report = plat::PagedReport::fromText(twoHundredLines(), plat::PageSetup());
    const std::vector<plat::RecordedPage> recorded = report.record();
    ASSERT_EQ(static_cast<int>(recorded.size()), report.pageCount());
    ASSERT_EQ(report.pageCount(), 4); // 10 lines, then 66 a page

    // Page 1 ends with line 10; every line comes once, in order, with its columns.
    EXPECT_EQ(recorded[0].lines().size(), 10);
    QStringList all;
    for (const plat::RecordedPage& p : recorded)
        all << p.lines();
    ASSERT_EQ(all.size(), 200);
    for (int n = 1; n <= 200; ++n)
        ASSERT_EQ(all[n - 1], reportLine(n)) << n;

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    ASSERT_TRUE(plat::writePdf(report, pdf, QStringLiteral("Test Report"), 0, -1, &error)) << error.toStdString();
    EXPECT_EQ(tnxtest::pdfPageCount(pdf), report.pageCount());
    EXPECT_EQ(tnxtest::pdfInfoField(pdf, QStringLiteral("Title")), QStringLiteral("Test Report"));
    const QList<QStringList> pdfText = tnxtest::pdfPages(pdf);
    ASSERT_EQ(pdfText.size(), report.pageCount());
    for (int p = 0; p < report.pageCount(); ++p) {
        // The PDF's pages hold the recording's lines; pdftotext puts the left margin as blanks.
        QStringList expected = recorded[p].lines();
        QStringList got = pdfText[p];
        while (!got.isEmpty() && got.first().isEmpty())
            got.removeFirst();
        ASSERT_EQ(got.size(), expected.size()) << "page " << p + 1;
        for (int i = 0; i < got.size(); ++i) {
            // Columns: the same text after the same common indent on every line.
            EXPECT_EQ(got[i].trimmed(), expected[i].trimmed());
            EXPECT_EQ(got[i].size() - got[0].size(), expected[i].size() - expected[0].size());
        }
    }
}

TEST_F(PageLayoutTest, PaperMarginsAndFontDecideThePageCount)
{
    QByteArray bytes;
    // 66 lines a page on letter paper, 50 on landscape letter.
    for (int n = 1; n <= 120; ++n)
        bytes += reportLine(n).toLatin1() + "\r\n";
    plat::PageSetup letter;
    plat::PageSetup landscape;
    landscape.paperWidth = 15840;
    landscape.paperHeight = 12240;
    plat::PageSetup bigFont;
    bigFont.fontSize = 20;
    const int onLetter = plat::PagedReport::fromText(bytes, letter).pageCount();
    EXPECT_EQ(onLetter, 2);
    EXPECT_GT(plat::PagedReport::fromText(bytes, landscape).pageCount(), onLetter);
    EXPECT_GT(plat::PagedReport::fromText(bytes, bigFont).pageCount(), onLetter);
    // An empty report is one empty page; a final line end starts no page of its own.
    EXPECT_EQ(plat::PagedReport::fromText("", letter).pageCount(), 1);
    EXPECT_EQ(plat::PagedReport::fromText("A\r\n\f", letter).pageCount(), 2);
    EXPECT_EQ(trimmedLeft(plat::PagedReport::fromText("A\fB\r\n", letter).record()[1].lines()), QStringList{"B"});
}

TEST_F(PageLayoutTest, RichReportPagesAtItsPageBreaks)
{
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f2\\fmodern Courier New;}}\\plain\\f2\\fs20\\b One\\par Two\\page "
                           "Three\\par }";
    const plat::PagedReport report = plat::PagedReport::fromRtf(rtf, plat::PageSetup());
    ASSERT_EQ(report.pageCount(), 2);
    const auto pages = report.record();
    EXPECT_EQ(trimmedLeft(pages[0].lines()), (QStringList{"One", "Two"}));
    EXPECT_EQ(trimmedLeft(pages[1].lines()), (QStringList{"Three"}));
}

TEST_F(PageLayoutTest, APdfThatCannotBeWrittenSaysSoAndLeavesNoFile)
{
    const plat::PagedReport report = plat::PagedReport::fromText("A\r\n", plat::PageSetup());
    QString error;
    EXPECT_FALSE(plat::writePdf(report, QStringLiteral("/nonexistent-folder/x.pdf"), QString(), 0, -1, &error));
    EXPECT_FALSE(error.isEmpty());
}

// A narrowed spacing fills the page to its foot: a page holds as many lines as the spacing makes
// room for between the margins, not one fewer for a full-height last line.
TEST_F(PageLayoutTest, NarrowedSpacingFillsThePageToItsFoot)
{
    QByteArray bytes;
    for (int n = 1; n <= 300; ++n)
        bytes += reportLine(n).toLatin1() + "\r\n";
    const struct {
        double fontSize;
        int spacing;
    } cases[] = {{9, 84}, {10, 98}, {12, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing);
        plat::PageSetup setup;
        setup.fontSize = c.fontSize;
        setup.lineSpacing = c.spacing;
        const std::vector<plat::RecordedPage> pages = plat::PagedReport::fromText(bytes, setup).record();
        ASSERT_GE(pages.size(), 2u);
        const auto& texts = pages[0].texts;
        ASSERT_GE(texts.size(), 2u);
        const double step = texts[1].at.y() - texts[0].at.y();
        const double room = setup.paperHeight - setup.marginTop - setup.marginBottom;
        EXPECT_EQ(pages[0].lines().size(), static_cast<qsizetype>(std::floor(room / step + 1e-6)))
            << "line step " << step;
    }
}
