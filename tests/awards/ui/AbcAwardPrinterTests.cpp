// The men's award application on a real print server (the private cupsd with its cups-pdf queue
// that the CTest fixture starts): "Select Printer" makes the queue current and its copy count the
// next sheet's, and two applications and "E&ject Form" on the queue complete as one letter page.
#include "awards/ui/frmABCForm.h"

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
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Points this process's CUPS clients at the private server while statics are being initialised,
// before main runs, and keeps whether that worked. The men's award form is then driven twice:
// against a recording backend, to read the copy count and the drawn text of the job, and against
// the system backend, to read the PDF that the queue writes. Both tests build the same small
// league in a temporary folder and replace the shared printer backend and current printer, which
// they set back once the printing is done.
const bool abcServerSet = qputenv("CUPS_SERVER", TNX_PRINT_SERVER_SOCKET);

void buildMensLeague()
{
    // Both men are in team 1, which gives the form's list two entries, so the queue test can move
    // to index 1 for its second application.
    tnxtest::LeagueBuilder()
        .teams(2)
        .positions(2)
        .subs(0)
        .bowler(1, 1, QStringLiteral("John"), QStringLiteral("Smith"), 1)
        .bowler(1, 2, QStringLiteral("Tom"), QStringLiteral("Brown"), 1)
        .configure([](ConstantRec& c) { c.UseNicknames = 0; })
        .build();
    WeekDate = QStringLiteral("03/07/2004");
}

int headings(const plat::PrintedJob& job)
{
    // The heading is drawn once for an application, so a text equal to it marks one; two
    // applications on a page give 2.
    int n = 0;
    for (const plat::PrintedPage& page : job.pages)
        for (const plat::PrintedText& t : page.texts)
            n += t.text == AbcHeading() ? 1 : 0;
    return n;
}

} // namespace

TEST(AbcAwardPrinter, SelectPrinterGivesItsCopyCountToTheNextSheetsJob)
{
    ASSERT_TRUE(abcServerSet);
    plat::installFontSubstitutions();
    tnxtest::TempLeagueFolder folder;
    buildMensLeague();
    const QString queue = QStringLiteral(TNX_TEST_QUEUE);
    // Starting from an empty name means that the queue name expected after the dialog must come
    // from the choice made in it.
    ASSERT_TRUE(plat::makePrinterCurrent(QString()));
    plat::RecordingPrinter printer;
    plat::PrinterBackend* previous = &plat::currentPrinterBackend();
    plat::setPrinterBackend(&printer);

    tnxtest::ModalScript modal;
    // Queued before the clicks, because a modal dialog holds click() until it closes. The scripts
    // run in order: the first click accepts with 3 copies, the second one rejects.
    modal.expect("PrinterSetup", [&](QDialog& d) {
        auto* printers = d.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* copies = d.findChild<QSpinBox*>(QStringLiteral("copies"));
        // Within a lambda ASSERT_TRUE returns from the lambda alone, before a null pointer could
        // be used.
        ASSERT_TRUE(printers && copies);
        printers->setCurrentIndex(printers->findText(queue));
        copies->setValue(3);
        d.accept();
    });
    modal.expect("PrinterSetup", [](QDialog& d) { d.reject(); });
    {
        frmABCForm f;
        f.Form_Load();
        f.show();
        f.Command4->click();
        EXPECT_EQ(plat::currentPrinterName(), queue);
        EXPECT_EQ(f.copies(), 3);
        f.Command4->click(); // cancelled: the count stays
        EXPECT_EQ(f.copies(), 3);
        EXPECT_TRUE(printer.jobs.empty()); // choosing prints nothing
        // A sheet takes three applications, so after two the job is still open and the eject has
        // to end it.
        f.Command2->click();
        f.Command2->click();
        f.Command5->click();
        f.hide();
    }
    EXPECT_EQ(modal.pending(), 0);
    ASSERT_EQ(printer.jobs.size(), 1u);
    // The count travels in the page setup: one job asking for 3 copies, with two headings in it
    // rather than six.
    EXPECT_EQ(printer.jobs[0].page.copies, 3);
    EXPECT_EQ(headings(printer.jobs[0]), 2); // each application drawn once
    EXPECT_TRUE(printer.jobs[0].ended);
    plat::setPrinterBackend(previous);
    plat::makePrinterCurrent(QString());
}

TEST(AbcAwardPrinter, TwoApplicationsAndEjectCompleteOnTheQueueAsOneLetterPage)
{
    ASSERT_TRUE(abcServerSet);
    plat::installFontSubstitutions();
    tnxtest::TempLeagueFolder folder;
    buildMensLeague();
    const QString queue = QStringLiteral(TNX_TEST_QUEUE);
    ASSERT_TRUE(plat::makePrinterCurrent(queue));
    const QDir out(QDir::homePath() + QStringLiteral("/PDF"));
    const QStringList pattern {QStringLiteral("ABC_Award_Form*.pdf")};
    // A PDF left by an earlier run would match the pattern and upset both the wait and the count
    // of files.
    for (const QString& old : out.entryList(pattern, QDir::Files))
        QFile::remove(out.filePath(old));

    plat::SystemPrinter system;
    plat::PrinterBackend* previous = &plat::currentPrinterBackend();
    plat::setPrinterBackend(&system);
    // Taken before printing, so that a change in it shows a job completed since.
    const QString done = tnxtest::completedPrintJobs(queue);
    {
        tnxtest::MessageScript msgs;
        frmABCForm f;
        f.Form_Load();
        f.Command2->click();
        f.Combo1->setCurrentIndex(1);
        f.Command2->click();
        f.Command5->click();
        EXPECT_EQ(msgs.prompts(), QStringList());
        EXPECT_EQ(f.SheetCount(), 0);
    }
    // Set back before the assertions that can leave the test early, as the backend is a local
    // object.
    plat::setPrinterBackend(previous);
    plat::makePrinterCurrent(QString());

    QDeadlineTimer deadline(120000);
    QString pdf;
    while (!deadline.hasExpired()) {
        const QStringList found = out.entryList(pattern, QDir::Files);
        // A file may be visible while it is still being written, so its name alone does not end
        // the wait.
        if (!found.isEmpty() && tnxtest::completedPrintJobs(queue) != done &&
            tnxtest::pdfPageCount(out.filePath(found.first())) == 1) {
            pdf = out.filePath(found.first());
            break;
        }
        QThread::msleep(200);
    }
    ASSERT_FALSE(pdf.isEmpty()) << "the job did not complete";
    // One file for two applications shows that they shared a job.
    EXPECT_EQ(out.entryList(pattern, QDir::Files).size(), 1);
    EXPECT_EQ(tnxtest::pdfPageCount(pdf), 1);
    // At 72 points to the inch, 612 x 792 is 8.5 x 11 inches, which is letter.
    EXPECT_TRUE(tnxtest::pdfInfoField(pdf, QStringLiteral("Page size")).startsWith("612 x 792 pts"))
        << tnxtest::pdfInfoField(pdf, QStringLiteral("Page size")).toStdString();
    QFile::remove(pdf);
}
