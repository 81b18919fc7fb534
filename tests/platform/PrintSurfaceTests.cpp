// The printer's drawing model: lines at the current position, its own page breaks at the bottom
// margin, one job per document, and steps that fail leaving the surface as it was.
#include "platform/Fonts.h"
#include "platform/PrintSurface.h"

#include "support/QtPrint.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fails the next `failures` calls of one kind of step.
class FlakyPrinter : public plat::RecordingPrinter {
public:
    int failNewPage = 0;
    int failDraw = 0;
    bool newPage(QString* error) override
    {
        if (failNewPage > 0 && failNewPage--) {
            *error = QStringLiteral("out of paper");
            return false;
        }
        return RecordingPrinter::newPage(error);
    }
    bool drawText(const QPointF& at, const QString& text, const plat::PrinterFont& font, QString* error) override
    {
        if (failDraw > 0 && failDraw--) {
            *error = QStringLiteral("off line");
            return false;
        }
        return RecordingPrinter::drawText(at, text, font, error);
    }
};

} // namespace

TEST(PrintSurface, LinesGoDownThePageAndANewPageBeginsBeforeALineWouldPassTheBottomMargin)
{
    plat::installFontSubstitutions();
    plat::RecordingPrinter printer;
    const plat::PageSetup page; // letter, margins 360 left and top, 720 at the bottom
    {
        plat::PrintSurface surface(printer, QStringLiteral("Lines"), page);
        surface.font.bold = true;
        for (int n = 1; n <= 150; ++n)
            ASSERT_TRUE(surface.print(QStringLiteral("Line %1").arg(n)));
        ASSERT_TRUE(surface.endDoc());
    }
    const double height = plat::lineHeightOf(plat::PrinterFont{QStringLiteral("Courier New"), 10, true, false});
    const int perPage = static_cast<int>((page.paperHeight - page.marginBottom - page.marginTop) / height);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const plat::PrintedJob& job = printer.jobs[0];
    EXPECT_EQ(job.title, "Lines");
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), static_cast<size_t>((150 + perPage - 1) / perPage));
    int n = 0;
    for (const plat::PrintedPage& p : job.pages) {
        EXPECT_EQ(p.texts.size(), static_cast<size_t>(std::min(perPage, 150 - n)));
        for (size_t i = 0; i < p.texts.size(); ++i) {
            const plat::PrintedText& t = p.texts[i];
            EXPECT_EQ(t.text, QStringLiteral("Line %1").arg(++n));
            EXPECT_EQ(t.at, QPointF(360, 360 + static_cast<double>(i) * height));
            EXPECT_LE(t.at.y() + height, page.paperHeight - page.marginBottom);
            EXPECT_EQ(t.font, (plat::PrinterFont{QStringLiteral("Courier New"), 10, true, false}));
        }
    }
    EXPECT_EQ(n, 150);
}

TEST(PrintSurface, PiecesInOtherFontsMakeUpOneLine)
{
    plat::installFontSubstitutions();
    plat::RecordingPrinter printer;
    const plat::PageSetup page;
    {
        plat::PrintSurface surface(printer, QStringLiteral("Pieces"), page);
        ASSERT_TRUE(surface.printPiece(QStringLiteral("Team")));
        surface.font.underline = true;
        ASSERT_TRUE(surface.printPiece(QStringLiteral(" 150")));
        surface.font.underline = false;
        ASSERT_TRUE(surface.endLine());
        ASSERT_TRUE(surface.endLine()); // an empty line
        ASSERT_TRUE(surface.print(QStringLiteral("Wins")));
        ASSERT_TRUE(surface.endDoc());
    }
    const plat::PrinterFont plain;
    const double height = plat::lineHeightOf(plain);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const std::vector<plat::PrintedText>& texts = printer.jobs[0].pages.at(0).texts;
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].text, " 150");
    EXPECT_TRUE(texts[1].font.underline);
    EXPECT_EQ(texts[1].at, QPointF(page.marginLeft + plat::textWidthOf(plain, QStringLiteral("Team")), page.marginTop));
    EXPECT_EQ(texts[2].at, QPointF(page.marginLeft, page.marginTop + height));
    EXPECT_EQ(texts[3].at, QPointF(page.marginLeft, page.marginTop + 2 * height));
    EXPECT_EQ(texts[3].text, "Wins");
}

TEST(PrintSurface, NoEmptySheetsAndNoEmptyJobs)
{
    plat::RecordingPrinter printer;
    {
        plat::PrintSurface nothing(printer, QStringLiteral("Empty"));
        EXPECT_TRUE(nothing.endDoc());
    }
    EXPECT_TRUE(printer.jobs.empty());

    plat::PrintSurface surface(printer, QStringLiteral("Pages"));
    ASSERT_TRUE(surface.newPage()); // at the top of the document
    ASSERT_TRUE(surface.print(QStringLiteral("One")));
    ASSERT_TRUE(surface.newPage());
    ASSERT_TRUE(surface.newPage()); // twice in a row
    ASSERT_TRUE(surface.print(QString()));
    ASSERT_TRUE(surface.newPage()); // after an empty line: a page of its own
    ASSERT_TRUE(surface.print(QStringLiteral("Three")));
    ASSERT_TRUE(surface.endDoc());
    ASSERT_EQ(printer.jobs.size(), 1u);
    ASSERT_EQ(printer.jobs[0].pages.size(), 3u);
    EXPECT_EQ(printer.jobs[0].pages[0].lines(), QStringList{"One"});
    EXPECT_EQ(printer.jobs[0].pages[1].lines(), QStringList{""});
    EXPECT_EQ(printer.jobs[0].pages[2].lines(), QStringList{"Three"});
}

TEST(PrintSurface, AFailedStepChangesNothingSoRepeatingItLosesAndDoublesNothing)
{
    FlakyPrinter printer;
    plat::PageSetup page;
    page.paperHeight = page.marginTop + page.marginBottom + 500; // two lines a page
    plat::PrintSurface surface(printer, QStringLiteral("Flaky"), page);
    ASSERT_TRUE(surface.print(QStringLiteral("A")));
    printer.failDraw = 1;
    EXPECT_FALSE(surface.print(QStringLiteral("B")));
    EXPECT_EQ(surface.error(), "off line");
    ASSERT_TRUE(surface.print(QStringLiteral("B")));
    printer.failNewPage = 1; // the page break the next line needs
    EXPECT_FALSE(surface.print(QStringLiteral("C")));
    EXPECT_EQ(surface.error(), "out of paper");
    EXPECT_EQ(surface.pageNumber(), 1);
    ASSERT_TRUE(surface.print(QStringLiteral("C")));
    EXPECT_EQ(surface.pageNumber(), 2);
    ASSERT_TRUE(surface.endDoc());
    ASSERT_EQ(printer.jobs[0].pages.size(), 2u);
    EXPECT_EQ(printer.jobs[0].pages[0].lines(), (QStringList{"A", "B"}));
    EXPECT_EQ(printer.jobs[0].pages[1].lines(), QStringList{"C"});
    EXPECT_EQ(printer.jobs[0].pages[1].texts[0].at.y(), page.marginTop);
}

TEST(PrintSurface, WithoutAnInstalledPrinterEveryJobFails)
{
    plat::PrintSurface surface(plat::currentPrinterBackend(), QStringLiteral("Nowhere"));
    EXPECT_FALSE(surface.print(QStringLiteral("A")));
    EXPECT_EQ(surface.error(), "There is no printer.");
    EXPECT_TRUE(surface.endDoc()); // nothing was started
}

// Forms drawn by position: text, lines and boxes placed in inches from the corner of the margins,
// each with the pen width of its moment; the line-by-line position is left where it was, and a
// page with only a line on it is a page that was printed.
TEST(PrintSurface, TextLinesAndBoxesByPositionInInches)
{
    plat::RecordingPrinter printer;
    plat::PrintSurface surface(printer, QStringLiteral("Form"));
    const double x = surface.currentX;
    const double y = surface.currentY;
    ASSERT_TRUE(surface.printAt(plat::inches(0.875, 5.5), QStringLiteral("League")));
    surface.penWidth = 4;
    ASSERT_TRUE(surface.drawLine(plat::inches(0, 0.3125), plat::inches(8.25, 0.3125)));
    surface.penWidth = 3;
    ASSERT_TRUE(surface.drawBox(plat::inches(2.3125, 2.5625), QSizeF(270, 270)));
    EXPECT_EQ(surface.currentX, x);
    EXPECT_EQ(surface.currentY, y);
    ASSERT_TRUE(surface.newPage());
    surface.penWidth = 1;
    ASSERT_TRUE(surface.drawLine(plat::inches(1, 1), plat::inches(1, 2)));
    ASSERT_TRUE(surface.newPage());
    ASSERT_TRUE(surface.endDoc());

    ASSERT_EQ(printer.jobs.size(), 1u);
    const std::vector<plat::PrintedPage>& pages = printer.jobs[0].pages;
    ASSERT_EQ(pages.size(), 3u) << "the line alone made its page a printed one";
    ASSERT_EQ(pages[0].texts.size(), 1u);
    EXPECT_EQ(pages[0].texts[0].at, QPointF(360 + 1260, 360 + 7920));
    ASSERT_EQ(pages[0].rules.size(), 1u);
    EXPECT_EQ(pages[0].rules[0].from, QPointF(360, 360 + 450));
    EXPECT_EQ(pages[0].rules[0].to, QPointF(360 + 11880, 360 + 450));
    EXPECT_EQ(pages[0].rules[0].penWidth, 4);
    ASSERT_EQ(pages[0].boxes.size(), 1u);
    EXPECT_EQ(pages[0].boxes[0].box, QRectF(360 + 3330, 360 + 3690, 270, 270));
    EXPECT_EQ(pages[0].boxes[0].penWidth, 3);
    EXPECT_EQ(pages[1].rules.size(), 1u);
}

// The PDF backend draws the lines where they were placed: a heavy rule one inch down is dark on
// the rendered page, the paper above it white.
TEST(PrintSurface, ThePdfBackendDrawsLinesAndBoxes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("rule.pdf"));
    plat::PdfPrinter printer([&](int, const QString&) { return pdf; });
    {
        plat::PrintSurface surface(printer, QStringLiteral("Rule"));
        surface.penWidth = 4;
        ASSERT_TRUE(surface.drawLine(plat::inches(1, 1), plat::inches(7, 1)));
        ASSERT_TRUE(surface.drawBox(plat::inches(1, 3), QSizeF(1440, 1440)));
        ASSERT_TRUE(surface.endDoc()) << surface.error().toStdString();
    }
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-r"),
                                              QStringLiteral("72"), QStringLiteral("-singlefile"), pdf,
                                              dir.filePath(QStringLiteral("rule"))});
    ASSERT_TRUE(render.waitForFinished(60000));
    const QImage page(dir.filePath(QStringLiteral("rule.png")));
    ASSERT_FALSE(page.isNull());
    // 72 dots an inch; the margins' corner a quarter inch in.
    EXPECT_LT(qGray(page.pixel(4 * 72, 90)), 128) << "the rule";
    EXPECT_GT(qGray(page.pixel(4 * 72, 60)), 200) << "above it";
    EXPECT_LT(qGray(page.pixel(72 + 18, 3 * 72 + 18 + 36)), 128) << "the box's left side";
    EXPECT_GT(qGray(page.pixel(72 + 18 + 36, 3 * 72 + 18 + 36)), 200) << "inside the box";
}

TEST(PrintSurface, ThePaperByCodeHoldsForTheJobsAfterItAndABoxCanBeFilled)
{
    plat::RecordingPrinter printer;
    plat::PageSetup a4;
    a4.paperWidth = 11906;
    a4.paperHeight = 16838;
    plat::PrintSurface surface(printer, QStringLiteral("Paper"), a4);
    EXPECT_EQ(surface.paperSize(), 0);
    EXPECT_FALSE(surface.setPaperSize(9)); // no such code: the paper stays
    EXPECT_EQ(surface.pageHeight(), 16838 - 360 - 720);
    ASSERT_TRUE(surface.setPaperSize(plat::kPaperLegal));
    EXPECT_EQ(surface.pageHeight(), 20160 - 360 - 720);
    ASSERT_TRUE(surface.startDoc());
    ASSERT_TRUE(surface.fillBox(QPointF(100, 200), QSizeF(135, 135)));
    // Letter chosen while the job is open: that job keeps legal, the next one is on letter.
    ASSERT_TRUE(surface.setPaperSize(plat::kPaperLetter));
    ASSERT_TRUE(surface.endDoc());
    ASSERT_TRUE(surface.drawBox(QPointF(0, 0), QSizeF(10, 10)));
    ASSERT_TRUE(surface.endDoc());
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[0].page.paperHeight, 20160);
    EXPECT_EQ(printer.jobs[0].page.paperWidth, 12240);
    EXPECT_EQ(printer.jobs[1].page.paperHeight, 15840);
    EXPECT_EQ(surface.paperSize(), plat::kPaperLetter);
    const plat::PrintedBox& filled = printer.jobs[0].pages[0].boxes.at(0);
    EXPECT_TRUE(filled.filled);
    EXPECT_EQ(filled.box, QRectF(360 + 100, 360 + 200, 135, 135));
    EXPECT_FALSE(printer.jobs[1].pages[0].boxes.at(0).filled);
}
