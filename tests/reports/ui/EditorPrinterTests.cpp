// The document editor's File "&Print..." on a real print queue (the private print server of this
// program's CTest fixture): "Printer Options" chooses the test queue, and the three pages arrive as
// one job of three pages named by the window caption.
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/State.h"
#include "editor/PrintSettings.h"
#include "editor/ui/frmMultipleCopies.h"
#include "editor/ui/frmTenvoraNxEditor.h"
#include "platform/Fonts.h"
#include "platform/ui/Printers.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const bool editorServerSet = qputenv("CUPS_SERVER", TNX_PRINT_SERVER_SOCKET);

} // namespace

TEST(EditorOnAQueue, PrinterOptionsSendsTheThreePagesToTheChosenQueue)
{
    ASSERT_TRUE(editorServerSet);
    plat::installFontSubstitutions();
    tnxtest::TempLeagueFolder folder;
    ResetSharedState();
    LeagueConst.PrintIniState = 2;
    NumTeams = 8;
    PrintoutNo = 23;
    ReportIsText = -1;
    const QString before = plat::currentPrinterName();
    const QString queue = QStringLiteral(TNX_TEST_QUEUE);
    // The caption names the job: a file of a name of its own.
    const QString title = QStringLiteral("TNXEDITOR%1").arg(QCoreApplication::applicationPid());
    {
        QFile txt(QDir::current().filePath("Screen.Txt"));
        ASSERT_TRUE(txt.open(QIODevice::WriteOnly));
        txt.write("Editor page one\r\n\fEditor page two\r\n\fEditor page three\r\n");
    }
    ASSERT_TRUE(QFile::copy(QDir::current().filePath("Screen.Txt"), QDir::current().filePath(title + ".TXT")));
    tnxtest::ModalScript modal;
    tnxtest::MessageScript msgs;

    frmTenvoraNxEditor window;
    ASSERT_TRUE(window.SetupEditor());
    ASSERT_TRUE(window.editor().FileOpenProc(title + ".TXT"));
    ASSERT_EQ(window.editor().document().pageCount(), 3);
    modal.expect("frmMultipleCopies", [&](QDialog& d) {
        auto& options = static_cast<frmMultipleCopies&>(d);
        const int at = options.Combo1->findText(queue);
        ASSERT_GE(at, 0);
        options.Combo1->setCurrentIndex(at);
        emit options.Combo1->activated(at);
        options.Command1_Click();
    });
    window.item("File|&Print...")->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(plat::currentPrinterName(), queue);
    EXPECT_EQ(PrintIni.PrinterName.trimmed(), queue);

    const QDir out(QDir::homePath() + QStringLiteral("/PDF"));
    QDeadlineTimer deadline(120000);
    QString pdf;
    while (pdf.isEmpty() && !deadline.hasExpired()) {
        const QStringList found = out.entryList({title + QStringLiteral("*.pdf")}, QDir::Files);
        if (found.size() == 1 && tnxtest::pdfPageCount(out.filePath(found.first())) == 3)
            pdf = out.filePath(found.first());
        else
            QThread::msleep(200);
    }
    ASSERT_FALSE(pdf.isEmpty()) << "one job of three pages";
    // The queue's filter re-encodes the fonts, so only the pages are counted here; the same loop
    // into our own PDF is read back line by line in the editor's tests.
    EXPECT_EQ(out.entryList({title + QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
    QFile::remove(pdf);
    window.reject();
    plat::makePrinterCurrent(before);
}
