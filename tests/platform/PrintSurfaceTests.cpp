// The printer's drawing model: lines at the current position, its own page breaks at the bottom
// margin, one job per document, and steps that fail leaving the surface as it was.
#include "platform/Fonts.h"
#include "platform/PrintSurface.h"

#include "support/QtPrint.h"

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
