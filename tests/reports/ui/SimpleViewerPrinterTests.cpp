// The simple viewer's "&Files" > "&Print" on a real print queue (the private print server of this
// program's CTest fixture): one job on the current printer named by the report, then the document
// kept as "Screen.Rtf".
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/TempLeagueFolder.h"

#include "core/Requests.h"
#include "core/State.h"
#include "editor/ui/frmSimpleEditor.h"
#include "platform/Fonts.h"
#include "platform/ui/Printers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Every CUPS client of this program asks the private server (set before any is made).
const bool simpleServerSet = qputenv("CUPS_SERVER", TNX_PRINT_SERVER_SOCKET);

} // namespace

TEST(SimpleViewerOnAQueue, PrintIsOneJobNamedByTheReportThenScreenRtfIsWritten)
{
    ASSERT_TRUE(simpleServerSet);
    plat::installFontSubstitutions();
    tnxtest::TempLeagueFolder folder;
    tnxtest::LeagueBuilder().teams(4).positions(3).build();
    const QString queue = QStringLiteral(TNX_TEST_QUEUE);
    const QString before = plat::currentPrinterName();
    ASSERT_TRUE(plat::makePrinterCurrent(queue));
    {
        QFile txt(QDir::current().filePath("Screen.Txt"));
        ASSERT_TRUE(txt.open(QIODevice::WriteOnly));
        txt.write("Simple page one\r\n\fSimple page two\r\n");
    }
    QFile::remove(QDir::current().filePath("Screen.Rtf"));
    LeagueConst.EditorChoice = QStringLiteral("SIMPLE EDITOR").leftJustified(60);
    LeagueConst.AskEditor = 0;
    ReportIsText = -1;
    const QString title = QStringLiteral("TnxSimpleViewer%1").arg(QCoreApplication::applicationPid());
    ReportName = title;
    tnxtest::MessageScript msgs;

    ShowReport();
    frmSimpleEditor* viewer = SimpleViewerIfOpen();
    ASSERT_NE(viewer, nullptr);
    viewer->mnuFiles[1]->trigger();
    EXPECT_TRUE(msgs.prompts().isEmpty()) << msgs.prompts().join(u'|').toStdString();
    QFile rtf(QDir::current().filePath("Screen.Rtf"));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly)) << "the document is kept as Screen.Rtf";
    const QByteArray saved = rtf.readAll();
    EXPECT_TRUE(saved.startsWith("{\\rtf"));
    EXPECT_TRUE(saved.contains("Simple page two"));

    // cups-pdf writes the job, named after its title, into the PDF folder of the user.
    const QDir out(QDir::homePath() + QStringLiteral("/PDF"));
    QDeadlineTimer deadline(120000);
    QString pdf;
    while (pdf.isEmpty() && !deadline.hasExpired()) {
        const QStringList found = out.entryList({title + QStringLiteral("*.pdf")}, QDir::Files);
        if (found.size() == 1 && tnxtest::pdfPageCount(out.filePath(found.first())) == 2)
            pdf = out.filePath(found.first());
        else
            QThread::msleep(200);
    }
    ASSERT_FALSE(pdf.isEmpty()) << "one job of two pages";
    EXPECT_EQ(out.entryList({title + QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
    QFile::remove(pdf);
    UnloadSimpleViewer();
    plat::makePrinterCurrent(before);
}
