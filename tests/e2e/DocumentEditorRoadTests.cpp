// The document editor from the user's side: the practice league's standing sheet opens in it,
// is saved as a PDF, and a font size chosen in its button bar is the sheet's next time.
#include "support/MessageScript.h"
#include "support/PdfTools.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include "core/State.h"
#include "core/ui/OpenLeague.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/PrintSettings.h"
#include "editor/ui/frmTenvoraNxEditor.h"
#include "platform/Fonts.h"
#include "platform/ui/TextControl.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

// The sheet is shown three times from the same menu entry. The first showing saves the PDF, sets
// 12 points and is left with Esc, which must not keep the size. The second sets it again and
// leaves by Exit, which writes it. The third only reads what the sheet opens with. The order
// matters, because each showing starts from the settings the one before left behind.
TEST(DocumentEditorRoad, TheStandingSheetOpensInTheEditorSavesAsPdfAndKeepsTheSizeChosen)
{
    tnxtest::TempLeagueFolder data;
    plat::installFontSubstitutions();
    // The practice data as shipped, the program started in it.
    const QDir shipped(QStringLiteral(TNX_DATA_DIR "/practice"));
    QDirIterator it(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = shipped.relativeFilePath(it.next());
        // QFile::copy creates no folders, so the subfolder of each file is made first.
        QDir(data.path()).mkpath(QFileInfo(data.filePath(rel)).path());
        ASSERT_TRUE(QFile::copy(it.filePath(), data.filePath(rel)));
    }
    // Both globals are set before OpenLeague, which reads the practice league from this copy.
    DataPath = data.path();
    StartupFlag = 1;
    tnxtest::ModalScript modal;
    tnxtest::MessageScript msgs;
    OpenLeague();
    ASSERT_EQ(LeagueFolder, "Test League");
    frmTenvoraNx& window = LoadMainForm();
    // Changed only after OpenLeague has filled LeagueConst, or loading the league would overwrite
    // these values.
    LeagueConst.AskEditor = 0;
    LeagueConst.BypassComments = 1;
    LeagueConst.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);

    const QString pdf = QDir::current().filePath(QStringLiteral("Sheet.pdf"));
    int pages = 0;
    // Registered together with the handler for the file dialog, which opens while this one is
    // still running: triggering Save As returns only when that dialog is closed.
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        auto& editor = static_cast<frmTenvoraNxEditor&>(d);
        EXPECT_EQ(editor.windowTitle(), "SCREEN.RTF");
        EXPECT_TRUE(editor.isMaximized());
        for (QWidget* bar : {static_cast<QWidget*>(editor.Toolbar1), static_cast<QWidget*>(editor.TXButtonBar1),
                             editor.TXRuler1, static_cast<QWidget*>(editor.TXStatusBar1)})
            EXPECT_TRUE(bar->isVisible()) << bar->objectName().toStdString();
        // Counted before the size is changed, since 12 points could break the pages differently
        // from the PDF.
        pages = editor.editor().document().pageCount();
        if (!qEnvironmentVariableIsEmpty("TNX_EDITOR_SCREENSHOT"))
            editor.grab().save(qEnvironmentVariable("TNX_EDITOR_SCREENSHOT"));
        editor.item(QStringLiteral("File|Sa&ve As..."))->trigger();
        EXPECT_EQ(editor.windowTitle(), pdf.toUpper());
        // 12 points typed into the button bar's size box: on the whole sheet.
        editor.cboSize->lineEdit()->selectAll();
        tnxtest::typeKeys(editor.cboSize->lineEdit(), QStringLiteral("12\r"));
        QTest::keyClick(editor.TXTextControl1, Qt::Key_Escape);
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        auto& files = static_cast<QFileDialog&>(d);
        EXPECT_EQ(files.windowTitle(), "Save As");
        files.selectFile(pdf);
        d.accept();
    });
    window.mnuPrint[1]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList());

    // Without this, two counts of 0 would agree and prove nothing.
    ASSERT_GT(pages, 0);
    EXPECT_EQ(tnxtest::pdfPageCount(pdf), pages);
    const QString heading = LeagueConst.LeagueName.trimmed();
    bool headed = false;
    for (const QStringList& page : tnxtest::pdfPages(pdf))
        for (const QString& line : page)
            headed = headed || line.contains(heading);
    EXPECT_TRUE(headed) << heading.toStdString();
    // Closed with Esc and after Save As: the settings stay the sheet's as they were.
    PrintIniRec rec {};
    ASSERT_TRUE(ReadPrintIniRecord(1, rec));
    // Also shows that the size was not 12 from the start, so the 12 read after the second showing
    // must come from that showing.
    EXPECT_NE(rec.FontSize, 12);

    // Shown again, the size set and the closing left to write it.
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        auto& editor = static_cast<frmTenvoraNxEditor&>(d);
        editor.cboSize->lineEdit()->selectAll();
        tnxtest::typeKeys(editor.cboSize->lineEdit(), QStringLiteral("12\r"));
        editor.item(QStringLiteral("File|E&xit"))->trigger();
    });
    window.mnuPrint[1]->trigger();
    ASSERT_TRUE(ReadPrintIniRecord(1, rec));
    EXPECT_EQ(rec.FontSize, 12);

    double shownSize = 0;
    QString sizeBox;
    modal.expect("frmTenvoraNxEditor", [&](QDialog& d) {
        auto& editor = static_cast<frmTenvoraNxEditor&>(d);
        // With everything selected, the size asked for is that of the whole sheet and not only of
        // the place where the cursor stands. The selection is dropped again before the size box is
        // read.
        editor.editor().selectAll();
        shownSize = editor.editor().fontSize();
        editor.editor().collapseSelection();
        sizeBox = editor.cboSize->currentText();
        d.reject();
    });
    window.mnuPrint[1]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(shownSize, 12);
    EXPECT_EQ(sizeBox, "12");
    UnloadMainForm();
}
