// The document editor's window: its bars and what hiding one gives the text, the tool bar's
// states and the buttons that act, the menus whose items come later, the file dialogs, and Esc.
#include "editor/ui/frmTenvoraNxEditor.h"

#include "core/State.h"
#include "editor/PrintSettings.h"
#include "platform/ui/TextControl.h"
#include "support/FileBytes.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Drives a live editor window over a two-line text report and checks what it shows, writes and
// stores. The fixture prepares a temporary league folder, the shared state and settings record 23,
// all of which have to be in place before a test calls SetupEditor(). The tests then act by menu
// path, button key or typed keys. File dialogs are answered by handlers queued beforehand in
// `modal`, messages are read from `msgs`, and what the closing kept is read back through record().
class EditorWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ResetSharedState();
        LeagueConst.PrintIniState = 2;
        PrintoutNo = 23;
        ReportIsText = -1;
        writeFileBytes(folder.filePath("Screen.Txt"), "Lions     12\r\nTigers    10\r\n");
        PrintIniRec rec {};
        SetPrintIniDefaults(rec, 23, 8);
        // PrintoutNo above is 23 as well: the closing writes to this record, so the tests start
        // from known defaults and compare them with what record() reads afterwards.
        ASSERT_TRUE(WritePrintIniRecord(23, rec));
    }
    PrintIniRec record() const
    {
        PrintIniRec rec {};
        // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns
        // void; a failed read marks the test as failed and still hands back `rec`.
        EXPECT_TRUE(ReadPrintIniRecord(23, rec));
        return rec;
    }

    // Declared first and so destroyed last: the folder outlives both scripts, and the editor, a
    // local of each test, is gone before any of them.
    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    tnxtest::MessageScript msgs;
};

} // namespace

TEST_F(EditorWindow, HidingTheRulerGivesItsHeightToTheTextAndTheClosingKeepsTheMark)
{
    frmTenvoraNxEditor editor;
    ASSERT_TRUE(editor.SetupEditor());
    editor.resize(900, 700);
    editor.show();
    // Lets the layout settle, because the heights measured below are compared to the pixel.
    QApplication::processEvents();
    EXPECT_EQ(editor.windowTitle(), "SCREEN.TXT");
    QAction* ruler = editor.item(QStringLiteral("View|&Ruler"));
    ASSERT_NE(ruler, nullptr);
    EXPECT_TRUE(ruler->isChecked());
    const int text = editor.TXTextControl1->height();
    const int rulerHeight = editor.TXRuler1->height();
    // With a ruler of height 0 the comparison after hiding it would hold even if the text gained
    // nothing.
    ASSERT_GT(rulerHeight, 0);
    ruler->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(ruler->isChecked());
    EXPECT_FALSE(editor.TXRuler1->isVisible());
    EXPECT_EQ(editor.TXTextControl1->height(), text + rulerHeight);
    // The zoom items mark one at a time and set the control's zoom.
    editor.item(QStringLiteral("View|150%"))->trigger();
    EXPECT_EQ(editor.TXTextControl1->zoom(), 150);
    EXPECT_TRUE(editor.item(QStringLiteral("View|150%"))->isChecked());
    EXPECT_FALSE(editor.item(QStringLiteral("View|100%"))->isChecked());
    EXPECT_EQ(editor.lblZoom->text(), "150%");

    // Esc closes without asking; the closing keeps the bars and the zoom for the printout.
    QTest::keyClick(editor.TXTextControl1, Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    // A hidden bar is stored as 0 and a shown one as -1, not 1.
    EXPECT_EQ(record().Ruler, 0);
    EXPECT_EQ(record().ToolBar, -1);
    EXPECT_EQ(record().Zoom, 150);
    EXPECT_TRUE(msgs.prompts().isEmpty());
    // SetUp wrote only Screen.Txt; the Rtf beside it comes from the editor.
    EXPECT_TRUE(QFile::exists(folder.filePath("Screen.Rtf")));
}

TEST_F(EditorWindow, TheToolBarsStatesFollowTheTextAndItsEditsAct)
{
    frmTenvoraNxEditor editor;
    ASSERT_TRUE(editor.SetupEditor());
    editor.show();
    const auto enabled = [&](const char* key) { return editor.buttons.at(QString::fromLatin1(key))->isEnabled(); };
    for (const char* key : {"Save", "Print", "PrintPreview", "Find", "New", "Open", "Exit"})
        EXPECT_TRUE(enabled(key)) << key;
    // Nothing is selected or edited yet, so these three start out disabled.
    EXPECT_FALSE(enabled("Cut"));
    EXPECT_FALSE(enabled("Copy"));
    EXPECT_FALSE(enabled("Undo"));
    EXPECT_EQ(editor.buttons.at(QStringLiteral("PrintPreview"))->toolTip(), "Print Preview");
    EXPECT_EQ(editor.buttons.at(QStringLiteral("Calculator"))->toolTip(), "Brings up a calculator");

    editor.TXTextControl1->setFocus();
    tnxtest::typeKeys(editor.TXTextControl1, QStringLiteral("Week "));
    EXPECT_TRUE(enabled("Undo"));
    editor.item(QStringLiteral("Edit|Select &All"))->trigger();
    EXPECT_TRUE(enabled("Cut"));
    EXPECT_TRUE(enabled("Copy"));
    // One Undo takes back all five typed characters, not just the last: the text starts with
    // "Lions" again and Redo becomes available.
    editor.buttons.at(QStringLiteral("Undo"))->trigger();
    EXPECT_TRUE(editor.editor().document().text().startsWith("Lions"));
    EXPECT_TRUE(enabled("Redo"));
    EXPECT_EQ(editor.lblInsert->text(), "INS");
    EXPECT_EQ(editor.lblPage->text(), "Page 1 of 1");

    // The tool bar's Save writes back into "Screen.Txt" and leaves the settings to the closing.
    editor.TXTextControl1->setFocus();
    tnxtest::typeKeys(editor.TXTextControl1, QStringLiteral("X"));
    editor.editor().selectAll();
    editor.editor().setFontSize(12);
    editor.editor().collapseSelection();
    editor.buttons.at(QStringLiteral("Save"))->trigger();
    // The size 12 set above leaves no trace in the plain text; it is looked for in the settings
    // record once Exit has closed the window.
    EXPECT_EQ(fileBytes(folder.filePath("Screen.Txt")), "XLions     12\r\nTigers    10\r\n");
    editor.buttons.at(QStringLiteral("Exit"))->trigger();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(record().FontSize, 12);
}

TEST_F(EditorWindow, TheFileDialogsAreTheCommonDialogsWithTheirFiltersAndCancelIsSilent)
{
    frmTenvoraNxEditor editor;
    ASSERT_TRUE(editor.SetupEditor());
    QStringList titles;
    QStringList filters;
    QString htmName;
    // All three handlers wait for the same dialog name, so only their order tells them apart:
    // Open, Save As Htm, Save As. The triggers below have to keep that order, which the check of
    // `titles` confirms.
    modal.expect("CommonDialog1", [&](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        titles << f.windowTitle();
        filters = f.nameFilters();
        d.reject();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        titles << f.windowTitle();
        // The name proposed by the dialog is its selection on opening; fileName() drops the folder
        // from it.
        htmName = QFileInfo(f.selectedFiles().value(0)).fileName();
        EXPECT_EQ(f.nameFilters(), QStringList {"Hypertext Markup Language (*.htm)"});
        EXPECT_EQ(f.defaultSuffix(), "Htm");
        d.reject();
    });
    modal.expect("CommonDialog1", [&](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        titles << f.windowTitle();
        EXPECT_EQ(f.defaultSuffix(), "Rtf");
        f.selectFile(folder.filePath("Copy.rtf"));
        d.accept();
    });
    editor.item(QStringLiteral("File|&Open..."))->trigger();
    editor.item(QStringLiteral("File|Save As Htm..."))->trigger();
    editor.item(QStringLiteral("File|Sa&ve As..."))->trigger();
    // A command that opened no dialog would leave its handler counted here.
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(titles, (QStringList {"Open", "Save As Htm", "Save As"}));
    EXPECT_EQ(filters, (QStringList {"Rich Text Editor (Rich Text Format (*.rtf)", "Microsoft Word (*.doc)",
                                     "& Hypertext Markup Language (*.htm)", "Text Documents (*.txt)"}));
    EXPECT_EQ(htmName, "Screen.Htm");
    EXPECT_TRUE(msgs.prompts().isEmpty());
    // After a Save As that went through, the title is the full path in capitals, while a freshly
    // set up window shows the bare SCREEN.TXT.
    EXPECT_EQ(editor.windowTitle(), folder.filePath("Copy.rtf").toUpper());
    // Rtf text begins with this group, so the document was written in the chosen format and not
    // just under the chosen name.
    EXPECT_TRUE(fileBytes(folder.filePath("Copy.rtf")).startsWith("{\\rtf"));
    // The cancelled Open gave the document the built-in settings.
    EXPECT_EQ(editor.editor().fontName(), "Courier New");
}
