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
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The private server's socket, for every CUPS client of this program (set before any is made).
const bool serverSet = qputenv("CUPS_SERVER", TNX_PRINT_SERVER_SOCKET);

QString testQueue()
{
    return serverSet ? QStringLiteral(TNX_TEST_QUEUE) : QString();
}

QString completedJobs(const QString& queue)
{
    QProcess p;
    p.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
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
    const QString before = completedJobs(queue);
    QString error;
    ASSERT_TRUE(plat::printOnQueue(report, queue, title, 1, 0, -1, &error)) << error.toStdString();

    // cups-pdf names the file after the job's title, in the PDF folder of the user who printed.
    const QDir out(QDir::homePath() + QStringLiteral("/PDF"));
    QString pdf;
    QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
        const QStringList found = out.entryList({title + QStringLiteral("*.pdf")}, QDir::Files);
        if (!found.isEmpty() && completedJobs(queue) != before) {
            pdf = out.filePath(found.first());
            break;
        }
        QThread::msleep(200);
    }
    ASSERT_FALSE(pdf.isEmpty()) << "the job did not complete";
    // The backend writes the file before the job is marked complete; wait until it is whole.
    int pages = -1;
    for (int i = 0; i < 50 && pages != 3; ++i, QThread::msleep(100))
        pages = tnxtest::pdfPageCount(pdf);
    EXPECT_EQ(pages, 3);
    QFile::remove(pdf);
}
