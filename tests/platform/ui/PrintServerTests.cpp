// Printing through the system's own path on a real print server: scripts/print-server.sh starts a
// private cupsd with the cups-pdf queue before these tests (a CTest fixture) and stops it after.
#include "platform/Fonts.h"
#include "platform/ui/Printers.h"

#include "support/PdfTools.h"
#include "support/QtPrint.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The private server's socket, for every CUPS client of this program (set before any is made).
const bool serverSet = qputenv("CUPS_SERVER", TNX_PRINT_SERVER_SOCKET);

QString testQueue()
{
    return serverSet ? QStringLiteral(TNX_TEST_QUEUE) : QString();
}

// The PDF that cups-pdf writes for the job of this title, once the queue has completed it and the
// file has `pages` pages; empty when that does not happen within two minutes.
QString waitForPdf(const QString& queue, const QString& title, const QString& completedBefore, int pages)
{
    // cups-pdf names the file after the job's title, in the PDF folder of the user who printed.
    const QDir out(QDir::homePath() + QStringLiteral("/PDF"));
    QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
        const QStringList found = out.entryList({title + QStringLiteral("*.pdf")}, QDir::Files);
        // The backend writes the file before the job is marked complete; wait until it is whole.
        if (!found.isEmpty() && tnxtest::completedPrintJobs(queue) != completedBefore &&
            tnxtest::pdfPageCount(out.filePath(found.first())) == pages)
            return out.filePath(found.first());
        QThread::msleep(200);
    }
    return {};
}

} // namespace

TEST(PrintServer, TheQueueIsListedAndOnlyAnInstalledPrinterBecomesCurrent)
{
    const QString queue = testQueue();
    ASSERT_TRUE(plat::printerNames().contains(queue)) << plat::printerNames().join(u' ').toStdString();
    ASSERT_TRUE(plat::makePrinterCurrent(queue));
    EXPECT_EQ(plat::currentPrinterName(), queue);
    // A remembered printer that is no longer installed leaves the current one as it is.
    EXPECT_FALSE(plat::makePrinterCurrent(QStringLiteral("Printer Removed Long Ago")));
    EXPECT_EQ(plat::currentPrinterName(), queue);
}

TEST(PrintServer, AThreePageReportPrintsOnTheQueueByNameUnderTheReportsName)
{
    plat::installFontSubstitutions();
    const QString queue = testQueue();
    const QByteArray text = "Page one\r\n\fPage two\r\n\fPage three\r\n";
    const plat::PagedReport report = plat::PagedReport::fromText(text, plat::PageSetup());
    ASSERT_EQ(report.pageCount(), 3);

    const QString title = QStringLiteral("TnxThreePages%1").arg(QCoreApplication::applicationPid());
    const QString before = tnxtest::completedPrintJobs(queue);
    QString error;
    ASSERT_TRUE(plat::printOnQueue(report, queue, title, 1, 0, -1, &error)) << error.toStdString();

    const QString pdf = waitForPdf(queue, title, before, 3);
    ASSERT_FALSE(pdf.isEmpty()) << "the job did not complete";
    EXPECT_EQ(tnxtest::pdfPageCount(pdf), 3);
    QFile::remove(pdf);
}

TEST(PrintServer, TheDrawingModelPrintsOneJobOnTheCurrentPrinter)
{
    plat::installFontSubstitutions();
    const QString queue = testQueue();
    ASSERT_TRUE(plat::makePrinterCurrent(queue));
    const QString title = QStringLiteral("TnxDirect%1").arg(QCoreApplication::applicationPid());
    const QString before = tnxtest::completedPrintJobs(queue);
    plat::SystemPrinter printer;
    {
        plat::PrintSurface surface(printer, title);
        surface.font.bold = true;
        ASSERT_TRUE(surface.print(QStringLiteral("  1  Pin Pals      512"))) << surface.error().toStdString();
        ASSERT_TRUE(surface.newPage());
        ASSERT_TRUE(surface.print(QStringLiteral("Page two")));
        ASSERT_TRUE(surface.endDoc()) << surface.error().toStdString();
    }
    const QString pdf = waitForPdf(queue, title, before, 2);
    ASSERT_FALSE(pdf.isEmpty()) << "the job did not complete";
    // The server's converter keeps the glyphs and their places but not which characters they are,
    // so only the lines are counted here (the text itself: the PDF backend's tests).
    QList<QStringList> pages = tnxtest::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (QStringList& page : pages) {
        page.removeAll(QString());
        EXPECT_EQ(page.size(), 1);
    }
    QFile::remove(pdf);
}

TEST(PrintServer, APageRangeOfADocumentPrintsAsOneJob)
{
    plat::installFontSubstitutions();
    const QString queue = testQueue();
    auto doc = std::make_shared<plat::TextDocument>();
    ASSERT_TRUE(doc->load("One\r\n\fTwo\r\n\fThree\r\n\fFour\r\n", plat::DocFormat::Text));
    const plat::PagedReport pages = plat::PagedReport::of(doc);
    ASSERT_EQ(pages.pageCount(), 4);

    const QString title = QStringLiteral("TnxDocumentRange%1").arg(QCoreApplication::applicationPid());
    const QString before = tnxtest::completedPrintJobs(queue);
    QString error;
    ASSERT_TRUE(plat::printOnQueue(pages, queue, title, 1, 1, 2, &error)) << error.toStdString();
    const QString pdf = waitForPdf(queue, title, before, 2);
    ASSERT_FALSE(pdf.isEmpty()) << "the job did not complete";
    EXPECT_EQ(tnxtest::pdfPageCount(pdf), 2);
    QFile::remove(pdf);
}
