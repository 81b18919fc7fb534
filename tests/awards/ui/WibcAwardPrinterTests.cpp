// The women's award application on a real print server: scripts/print-server.sh starts a private
// cupsd with a cups-pdf queue before this program (a CTest fixture) and stops it after.
// "Printer &Setup" lists the queue, makes the one chosen current and prints its copy count as
// one-copy jobs; an application printed on the queue by name completes as one legal page.
#include "awards/ui/frmAwardsForm.h"

#include "core/State.h"
#include "platform/Fonts.h"
#include "platform/PrintSurface.h"
#include "platform/ui/Printers.h"

#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Every CUPS client of this program asks the private server (set before any is made).
const bool serverSet = qputenv("CUPS_SERVER", TNX_PRINT_SERVER_SOCKET);

void buildLeague()
{
    // The league has a single bowler, a woman in the second position of team 1.
    tnxtest::LeagueBuilder()
        .teams(2)
        .positions(2)
        .subs(0)
        .bowler(1, 2, QStringLiteral("Mary"), QStringLiteral("Jones"), 2)
        .configure([](ConstantRec& c) {
            // Legal paper stays allowed; the paper height of 20160 and the PDF page of 1008 points
            // checked below depend on it.
            c.NoLegalPaper = 0;
            c.UseNicknames = 0;
        })
        .build();
    WeekDate = QStringLiteral("03/07/2004");
}

} // namespace

TEST(WibcAwardPrinter, PrinterSetupMakesTheChosenQueueCurrentAndPrintsItsCountAsOneCopyJobs)
{
    ASSERT_TRUE(serverSet);
    plat::installFontSubstitutions();
    tnxtest::TempLeagueFolder folder;
    buildLeague();
    const QString queue = QStringLiteral(TNX_TEST_QUEUE);
    // Checked first because findText() gives -1 for a queue that is not listed, and the dialog
    // would then have no printer selected.
    ASSERT_TRUE(plat::printerNames().contains(queue));
    ASSERT_TRUE(plat::makePrinterCurrent(QString()));
    // Keeps the jobs in memory, so this test sends nothing to the real queue.
    plat::RecordingPrinter printer;
    plat::PrinterBackend* previous = &plat::currentPrinterBackend();
    plat::setPrinterBackend(&printer);

    tnxtest::ModalScript modal;
    // The dialog is modal, so its answers must be waiting before Command4 is clicked: the first
    // accepts 3 copies, the second rejects.
    modal.expect("PrinterSetup", [&](QDialog& d) {
        auto* printers = d.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* copies = d.findChild<QSpinBox*>(QStringLiteral("copies"));
        ASSERT_TRUE(printers && copies);
        printers->setCurrentIndex(printers->findText(queue));
        copies->setValue(3);
        d.accept();
    });
    modal.expect("PrinterSetup", [](QDialog& d) { d.reject(); });
    frmAwardsForm f;
    f.Form_Load();
    f.show();
    f.List1->setCurrentRow(0);
    // An arbitrary value that must still be there after the dialog, which shows that the setup
    // leaves RetCode alone.
    RetCode = 5;
    f.Command4->click();
    EXPECT_EQ(plat::currentPrinterName(), queue);
    // Accepting the setup prints straight away, and a count of 3 becomes three jobs. The men's
    // form differs: there one job carries the count.
    EXPECT_EQ(printer.jobs.size(), 3u);
    for (const plat::PrintedJob& job : printer.jobs)
        EXPECT_EQ(job.page.paperHeight, 20160);
    EXPECT_EQ(RetCode, 5);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.memberChosen());
    // Cancelled: nothing printed, nothing said.
    f.Command4->click();
    // Still the three jobs of the first setup, so the cancelled one added none.
    EXPECT_EQ(printer.jobs.size(), 3u);
    EXPECT_EQ(modal.pending(), 0);
    f.hide();
    plat::setPrinterBackend(previous);
    plat::makePrinterCurrent(QString());
}

TEST(WibcAwardPrinter, AnApplicationPrintedOnTheQueueByNameCompletesAsOneLegalPage)
{
    ASSERT_TRUE(serverSet);
    plat::installFontSubstitutions();
    tnxtest::TempLeagueFolder folder;
    buildLeague();
    const QString queue = QStringLiteral(TNX_TEST_QUEUE);
    ASSERT_TRUE(plat::makePrinterCurrent(queue));
    const QDir out(QDir::homePath() + QStringLiteral("/PDF"));
    const QStringList pattern {QStringLiteral("WIBC_Award_Form*.pdf")};
    // Older PDFs would match the pattern and could be taken for the result of this run.
    for (const QString& old : out.entryList(pattern, QDir::Files))
        QFile::remove(out.filePath(old));

    plat::SystemPrinter system;
    plat::PrinterBackend* previous = &plat::currentPrinterBackend();
    plat::setPrinterBackend(&system);
    // Read before printing; the wait below needs it to differ, which ties the PDF to a job
    // finished after this point.
    const QString done = tnxtest::completedPrintJobs(queue);
    frmAwardsForm f;
    f.Form_Load();
    f.List1->setCurrentRow(0);
    {
        tnxtest::MessageScript msgs;
        // Prints from the form's values without the setup dialog, and the result of 1 matches the
        // one copy asked for. A failed start would show a prompt, so the prompts must be empty
        // too.
        EXPECT_EQ(PrintWIBCCopies(f.Values(), 1), 1);
        EXPECT_EQ(msgs.prompts(), QStringList());
    }
    // The job has been handed over by now, so the wait does not need this backend, and a failed
    // assertion below cannot leave a pointer to the local object behind.
    plat::setPrinterBackend(previous);
    plat::makePrinterCurrent(QString());

    // The server works in its own process, so the test looks every 200 ms, for two minutes at
    // most.
    QDeadlineTimer deadline(120000);
    QString pdf;
    while (!deadline.hasExpired()) {
        const QStringList found = out.entryList(pattern, QDir::Files);
        // The three conditions together keep a PDF that is only partly written from being
        // accepted.
        if (!found.isEmpty() && tnxtest::completedPrintJobs(queue) != done &&
            tnxtest::pdfPageCount(out.filePath(found.first())) == 1) {
            pdf = out.filePath(found.first());
            break;
        }
        QThread::msleep(200);
    }
    // Stops here when the wait ran out, since the checks below need a file name.
    ASSERT_FALSE(pdf.isEmpty()) << "the job did not complete";
    EXPECT_EQ(tnxtest::pdfPageCount(pdf), 1);
    // 612 x 1008 points is 8.5 x 14 inches, legal size; letter would be 792 high.
    EXPECT_TRUE(tnxtest::pdfInfoField(pdf, QStringLiteral("Page size")).startsWith("612 x 1008 pts"))
        << tnxtest::pdfInfoField(pdf, QStringLiteral("Page size")).toStdString();
    QFile::remove(pdf);
}
