// Form A drawn on a real print queue: "Change Printers" lists the private print server's cups-pdf
// queue (scripts/print-server.sh, started before this program as a CTest fixture), OK there makes
// it current and remembers its name in the score sheets' print settings, the sheets print as one
// job, and the printer current before is current again.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/ScheduleFile.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/Schedule.h"
#include "core/State.h"
#include "platform/Fonts.h"
#include "platform/ui/Printers.h"
#include "reports/ui/frmChangePrinters.h"
#include "reports/ui/frmScoreSheet.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Every CUPS client of this program asks the private server (set before any is made).
const bool serverSet = qputenv("CUPS_SERVER", TNX_PRINT_SERVER_SOCKET);

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(FormAOnAQueue, ChangePrintersChoosesTheQueueTheSheetsPrintAndThePrinterBeforeComesBack)
{
    ASSERT_TRUE(serverSet);
    plat::installFontSubstitutions();
    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    const QString queue = QStringLiteral(TNX_TEST_QUEUE);
    ASSERT_TRUE(plat::printerNames().contains(queue));

    tnxtest::LeagueBuilder()
        .teams(4)
        .positions(3)
        .leagueName(QStringLiteral("Queue League %1").arg(QCoreApplication::applicationPid()))
        .build();
    tnxtest::WriteSchedule(4);
    LoadLaneNumbers();
    ScoreSheetType = 5;
    ScoreSheetOptions = 1 | 2;

    // The score sheets' settings record among others, every byte known (printable, so that each
    // field reads back as it was).
    QByteArray settings(15 * 256, '\0');
    for (int i = 0; i < settings.size(); ++i)
        settings[i] = static_cast<char>(0x21 + i % 90);
    {
        QFile f(QDir::current().filePath(QStringLiteral("PrintIniNx.Ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(settings);
    }

    const QString before = plat::currentPrinterName();
    ASSERT_NE(before, queue) << "the queue is not the default printer";
    const QString done = tnxtest::completedPrintJobs(queue);
    modal.expect("frmChangePrinters", [&](QDialog& d) {
        auto& printers = static_cast<frmChangePrinters&>(d);
        // The remembered name is no printer: the first entry is selected.
        EXPECT_EQ(printers.Combo1->currentIndex(), 0);
        printers.Combo1->setCurrentIndex(printers.Combo1->findText(queue));
        printers.Command1->click();
    });
    tnxtest::MessageScript msgs;
    frmScoreSheet& f = ScoreSheetForm();
    f.Form_Activate();
    ASSERT_TRUE(f.Option2[4]->isChecked());
    f.Command1->click();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(plat::currentPrinterName(), before);

    // Record 15 holds the queue's name, blank-padded to 30 at offset 98; every other byte stays.
    QByteArray expected = settings;
    expected.replace(14 * 256 + 98, 30, queue.toLatin1().leftJustified(30, ' '));
    EXPECT_EQ(ReadFile(QDir::current().filePath(QStringLiteral("PrintIniNx.Ini"))), expected);

    // The job completes on the queue.
    QDeadlineTimer deadline(120000);
    while (tnxtest::completedPrintJobs(queue) == done && !deadline.hasExpired())
        QThread::msleep(200);
    EXPECT_NE(tnxtest::completedPrintJobs(queue), done) << "the job did not complete";
    // cups-pdf writes the job, named after its title, into the PDF folder of the user: two
    // matches, one page.
    const QDir out(QDir::homePath() + QStringLiteral("/PDF"));
    QStringList written;
    while (written.isEmpty() && !deadline.hasExpired()) {
        written = out.entryList({QStringLiteral("Score_Sheet_A*.pdf")}, QDir::Files, QDir::Time);
        QThread::msleep(200);
    }
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(tnxtest::pdfPageCount(out.filePath(written.first())), 1);
    for (const QString& name : written)
        QFile::remove(out.filePath(name));
    UnloadScoreSheet();
    QApplication::processEvents();
}
