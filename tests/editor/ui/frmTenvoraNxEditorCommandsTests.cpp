// The editor's everyday commands through its real window: the line-spacing buttons and their
// bounds, zoom and view marks, the character and colour dialogs, tables through their dialog and
// menu, find and replace with undo, the right button's menu, the button bar on the whole text
// and the calculator. The dialogs are driven from inside their modal loops.
#include "editor/ui/frmTenvoraNxEditor.h"

#include "core/State.h"
#include "editor/DocumentTables.h"
#include "editor/PrintSettings.h"
#include "editor/ui/EditorTextDialogs.h"
#include "editor/ui/frmTableDlg.h"
#include "platform/ui/Help.h"
#include "platform/ui/TextControl.h"
#include "support/FileBytes.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// A standing sheet as the report buffer holds it.
constexpr char kSheet[] = "Pl Team          Bowler        Avg\r\n"
                          " 1 Lions         Smith, Ann    170\r\n"
                          " 2 Tigers        Smith, Bob    165\r\n"
                          " 3 Bears         Jones, Cy     150\r\n"
                          "High game: Smith 245\r\n";

// Each test opens its own editor on the report buffer and the settings record that SetUp has
// written beforehand. The dialogs are modal, so a test sets its script first and triggers the
// command after; the command returns only when the script has closed the dialog.
class EditorCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ResetSharedState();
        LeagueConst.PrintIniState = 2;
        // This has to match the number of the record written below, since the editor takes its
        // settings, the zoom among them, from the record of the current printout.
        PrintoutNo = 23;
        ReportIsText = -1;
        writeFileBytes(folder.filePath("Screen.Txt"), kSheet);
        PrintIniRec rec {};
        SetPrintIniDefaults(rec, 23, 8);
        rec.Zoom = zoom;
        ASSERT_TRUE(WritePrintIniRecord(23, rec));
    }
    void open(frmTenvoraNxEditor& editor)
    {
        // The editor is set up before it is shown, and the pending events are then handled so that
        // checks on visibility see a finished window. A failed ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(editor.SetupEditor());
        editor.show();
        QApplication::processEvents();
    }
    QAction* item(frmTenvoraNxEditor& editor, const char* key)
    {
        QAction* a = editor.item(QString::fromUtf8(key));
        // EXPECT is used because a fatal assertion needs a function returning void. The failure
        // prints the key, and the null goes on to the caller.
        EXPECT_NE(a, nullptr) << key;
        return a;
    }
    // The whole document's value of a format, read without touching the editor's selection.
    static QTextCursor all(frmTenvoraNxEditor& editor)
    {
        // A second cursor on the same document, so selecting everything here leaves the editor's
        // caret where it was. Tests swap it into the document to read a format over the whole
        // text.
        QTextCursor c(&editor.editor().document().document());
        c.select(QTextCursor::Document);
        return c;
    }

    // SetUp copies this into the record, so a change in a test body comes too late; a test that
    // needs another zoom rewrites the record instead.
    int16_t zoom = 100;
    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    tnxtest::MessageScript msgs;
};

QTextTable* firstTable(frmTenvoraNxEditor& editor)
{
    // Only direct children of the root frame are looked at, so a table nested in a cell is not
    // found. For a plain text block currentFrame() is null, and the cast of a null is null again.
    for (auto it = editor.editor().document().document().rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
            return table;
    return nullptr;
}

} // namespace

TEST_F(EditorCommands, TheLineSpacingButtonsKeepTheirBoundsAndShowTheTextAgain)
{
    frmTenvoraNxEditor editor;
    open(editor);
    auto& ed = editor.editor();
    const auto press = [&](const char* key) { editor.buttons.at(QString::fromLatin1(key))->trigger(); };
    ed.selectAll();
    ed.setLineSpacing(61);
    press("Less Lines");
    EXPECT_EQ(ed.lineSpacing(), 60);
    EXPECT_EQ(msgs.beeps(), 0);
    // At the lower bound the value stays at 60 and the beep count goes from 0 to 1; reaching 60
    // from 61 was still silent.
    press("Less Lines");
    EXPECT_EQ(ed.lineSpacing(), 60);
    EXPECT_EQ(msgs.beeps(), 1);
    ed.setLineSpacing(98);
    // Climbs from 98 to the upper bound. Arriving at 125 exactly is allowed, hence the unchanged
    // beep count.
    while (ed.lineSpacing() < 125)
        press("More Lines");
    EXPECT_EQ(ed.lineSpacing(), 125);
    EXPECT_EQ(msgs.beeps(), 1);
    press("Less Lines"); // 124: beep and the default
    EXPECT_EQ(ed.lineSpacing(), 98);
    EXPECT_EQ(msgs.beeps(), 2);
    // Moves away from 98 first, otherwise the default button would have nothing to change.
    press("More Lines");
    press("Default Line Space");
    EXPECT_EQ(ed.lineSpacing(), 98);
    // The text is shown again and the spacing setting is on after each.
    EXPECT_TRUE(editor.TXTextControl1->isVisible());
    EXPECT_TRUE(ed.document().spacingSetting());
    EXPECT_TRUE(msgs.prompts().isEmpty());
}

TEST_F(EditorCommands, ZoomViewAndBarsMarkTheirItems)
{
    {
        // This editor lives in its own block, so it is gone before the second one is opened on the
        // altered record.
        frmTenvoraNxEditor editor;
        open(editor);
        item(editor, "View|150%")->trigger();
        EXPECT_EQ(editor.TXTextControl1->zoom(), 150);
        // The record opened the view at 100, so that item has to lose its mark when 150 gets one.
        for (const char* other : {"View|100%", "View|10%", "View|200%"})
            EXPECT_FALSE(item(editor, other)->isChecked()) << other;
        EXPECT_TRUE(item(editor, "View|150%")->isChecked());

        // The two view modes are exclusive and the control's mode follows.
        EXPECT_TRUE(item(editor, "View|&Centered Page Layout")->isChecked());
        item(editor, "View|&Normal")->trigger();
        EXPECT_TRUE(item(editor, "View|&Normal")->isChecked());
        EXPECT_FALSE(item(editor, "View|&Centered Page Layout")->isChecked());
        EXPECT_EQ(editor.TXTextControl1->viewMode(), plat::ViewMode::Normal);
        item(editor, "View|&Centered Page Layout")->trigger();
        EXPECT_FALSE(item(editor, "View|&Normal")->isChecked());
        EXPECT_TRUE(item(editor, "View|&Centered Page Layout")->isChecked());
        EXPECT_EQ(editor.TXTextControl1->viewMode(), plat::ViewMode::PageLayout);

        // Each bar's item turns its mark and its bar over together.
        const std::pair<const char*, QWidget*> bars[] = {{"View|&Tool Bar", editor.Toolbar1},
                                                         {"View|P&aragraph Bar", editor.TXButtonBar1},
                                                         {"View|&Ruler", editor.TXRuler1},
                                                         {"View|&Status Bar", editor.TXStatusBar1}};
        for (const auto& [key, bar] : bars) {
            QAction* a = item(editor, key);
            // This passes only with both on, and the check after the first trigger only with both
            // off, so a mark out of step with its bar fails either way. isVisible() also needs the
            // window to be shown, which open() has done.
            EXPECT_TRUE(a->isChecked() && bar->isVisible()) << key;
            a->trigger();
            EXPECT_FALSE(a->isChecked() || bar->isVisible()) << key;
            a->trigger();
            EXPECT_TRUE(a->isChecked() && bar->isVisible()) << key;
        }
        item(editor, "View|C&ontrol Characters")->trigger();
        EXPECT_TRUE(editor.TXTextControl1->showControlChars());
        EXPECT_TRUE(item(editor, "View|C&ontrol Characters")->isChecked());
        editor.reject();
    }
    // A printout whose settings keep a zoom of 300 marks no item.
    PrintIniRec rec {};
    ASSERT_TRUE(ReadPrintIniRecord(23, rec));
    // Only the zoom of the stored record is changed. The control takes 300 as it is, though no
    // menu item stands for it.
    rec.Zoom = 300;
    ASSERT_TRUE(WritePrintIniRecord(23, rec));
    frmTenvoraNxEditor editor;
    open(editor);
    EXPECT_EQ(editor.TXTextControl1->zoom(), 300);
    // arg() fills in %1 and leaves the last percent sign, so 10 gives View|10%, the key of that
    // item.
    for (int percent : {10, 20, 25, 50, 75, 80, 85, 90, 95, 100, 105, 110, 150, 200})
        EXPECT_FALSE(editor.item(QStringLiteral("View|%1%").arg(percent))->isChecked()) << percent;
    editor.ZoomCheck();
    EXPECT_EQ(editor.editor().zoomItem(), 0);
}

TEST_F(EditorCommands, CharacterAndColourDialogsWorkOnTheSelectionOrTheWholeText)
{
    frmTenvoraNxEditor editor;
    open(editor);
    plat::TextDocument& doc = editor.editor().document();
    // The caret stands away from the start, so that the 0 read later shows it was moved.
    doc.setSelection(5, 0);

    // No selection: the whole document takes the size, the caret goes to the start.
    modal.expect("CommonDialog1", [](QDialog& d) {
        // Font and colour dialogs both come under the name CommonDialog1; the cast to a reference
        // throws if the wrong one opens.
        auto& font = dynamic_cast<QFontDialog&>(d);
        QFont f = font.currentFont();
        f.setPointSize(14);
        font.setCurrentFont(f);
        d.accept();
    });
    item(editor, "Format|&Character...")->trigger();
    EXPECT_EQ(modal.pending(), 0);
    QTextCursor whole = all(editor);
    // doc.cursor() gives the document's own cursor. With the whole-text cursor swapped in,
    // fontSize() reads all of the text; the second swap puts the real caret back for the checks
    // that follow.
    doc.cursor().swap(whole);
    EXPECT_EQ(doc.fontSize(), 14);
    doc.cursor().swap(whole);
    EXPECT_FALSE(doc.hasSelection());
    EXPECT_EQ(doc.selStart(), 0);

    // The colour of the whole text is black and unmixed: black again changes nothing.
    modal.expect("CommonDialog1", [](QDialog& d) {
        auto& colour = dynamic_cast<QColorDialog&>(d);
        EXPECT_EQ(colour.currentColor(), QColor(Qt::black));
        d.accept();
    });
    // An equal count of undo steps shows that no format was applied, not even black over black.
    const int undoSteps = doc.document().availableUndoSteps();
    item(editor, "Format|&Text Color...")->trigger();
    EXPECT_EQ(doc.document().availableUndoSteps(), undoSteps);
    EXPECT_FALSE(doc.hasSelection());

    // Red on the first line only makes the text mixed; a cancelled dialog then makes it black.
    modal.expect("CommonDialog1", [](QDialog& d) {
        dynamic_cast<QColorDialog&>(d).setCurrentColor(Qt::red);
        d.accept();
    });
    doc.setSelection(0, 10);
    item(editor, "Format|&Text Color...")->trigger();
    doc.setSelection(0, 10);
    EXPECT_EQ(doc.textColor(), 0xFF0000);
    doc.selectAll();
    // Here -1 means more than one colour in the selection: ten red characters and the rest black.
    EXPECT_EQ(doc.textColor(), -1);
    // With no selection left, the command works on the whole text again. The dialog is rejected,
    // so the uniform 0 found afterwards comes from the command itself and not from an answer.
    doc.collapseSelection();
    modal.expect("CommonDialog1", [](QDialog& d) {
        EXPECT_EQ(dynamic_cast<QColorDialog&>(d).currentColor(), QColor(Qt::black));
        d.reject();
    });
    item(editor, "Format|&Text Color...")->trigger();
    doc.selectAll();
    EXPECT_EQ(doc.textColor(), 0);
    doc.collapseSelection();

    // A background colour on the whole text.
    modal.expect("CommonDialog1", [](QDialog& d) {
        dynamic_cast<QColorDialog&>(d).setCurrentColor(QColor(0xFF, 0xFF, 0x00));
        d.accept();
    });
    item(editor, "Format|&Background Color...")->trigger();
    doc.selectAll();
    EXPECT_EQ(doc.backColor(), 0xFFFF00);
    EXPECT_EQ(modal.pending(), 0);
}

TEST_F(EditorCommands, TablesThroughTheirDialogAndMenu)
{
    frmTenvoraNxEditor editor;
    open(editor);
    plat::TextDocument& doc = editor.editor().document();

    // Outside a table the properties have nothing to work on.
    item(editor, "Table|&Properties...")->trigger();
    EXPECT_EQ(msgs.lastPrompt(), "No form is selected, select one and try again.");
    EXPECT_EQ(msgs.lastButtons(), plat::MB_OK);

    // Enter on the dialog as it loads: 2 x 2 at the caret.
    doc.setSelection(0, 0);
    modal.expect("frmTableDlg", [](QDialog& d) {
        auto& dlg = dynamic_cast<frmTableDlg&>(d);
        EXPECT_EQ(dlg.windowTitle(), "Table Attributes");
        EXPECT_EQ(dlg.cboRows->count(), 100);
        EXPECT_EQ(dlg.cboColumns->count(), 12);
        EXPECT_EQ(dlg.cboRows->currentText(), "2");
        EXPECT_EQ(dlg.cboColumns->currentText(), "2");
        // Return on the list has to reach the default button, so the dialog is accepted with its
        // values untouched.
        QTest::keyClick(dlg.cboRows, Qt::Key_Return);
    });
    item(editor, "Table Insert|&Table...")->trigger();
    // The document owns the table object. The pointer stays good while rows and columns change,
    // but must not be used once the table itself has been deleted further down.
    QTextTable* table = firstTable(editor);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(tables::CurrentTable(doc), table);

    // A cell, its row and the table selected by their ranges.
    QTextCursor(table->cellAt(0, 0).firstCursorPosition()).insertText(QStringLiteral("Smith"));
    doc.setSelection(table->cellAt(0, 0).firstPosition(), 0);
    item(editor, "Table Select|&Cell")->trigger();
    EXPECT_EQ(doc.selText(), "Smith");
    item(editor, "Table Select|&Row")->trigger();
    // The selection ends at the last position of the row's last cell, (0, 1); for the whole table
    // below that cell is (1, 1).
    EXPECT_EQ(doc.selStart() + doc.selLength(), table->cellAt(0, 1).lastPosition());
    item(editor, "Table Select|&Table")->trigger();
    EXPECT_EQ(doc.selStart() + doc.selLength(), table->cellAt(1, 1).lastPosition());

    // A column to the right, a row below, then the rows and the table deleted.
    doc.setSelection(table->cellAt(0, 0).firstPosition(), 0);
    // From 2 x 2 the two inserts make 3 x 3. With the caret in a single cell each delete then
    // takes one row or one column, back to 2 x 2.
    item(editor, "Table Insert|Column to the &Right")->trigger();
    item(editor, "Table Insert|Row &Below")->trigger();
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(table->rows(), 3);
    item(editor, "Table Delete|&Rows")->trigger();
    EXPECT_EQ(table->rows(), 2);
    item(editor, "Table Delete|&Column")->trigger();
    EXPECT_EQ(table->columns(), 2);

    // The properties of the caret's table; grid lines belong to the view alone.
    modal.expect("TableAttributes", [](QDialog& d) {
        dynamic_cast<TableAttributesDialog&>(d).spnGap->setValue(200);
        d.accept();
    });
    item(editor, "Table|&Properties...")->trigger();
    EXPECT_EQ(tables::CellGap(doc), 200);
    // The RTF is saved before and after the switch. Turning the lines on and painting them has to
    // leave every byte as it was, so they must not become borders stored in the document.
    const QByteArray before = doc.save(plat::DocFormat::Rtf);
    item(editor, "Table|&Grid lines")->trigger();
    EXPECT_TRUE(item(editor, "Table|&Grid lines")->isChecked());
    EXPECT_TRUE(editor.TXTextControl1->tableGridLines());
    editor.TXTextControl1->grab(); // draws them
    EXPECT_EQ(doc.save(plat::DocFormat::Rtf), before);

    item(editor, "Table Delete|&Table")->trigger();
    EXPECT_EQ(firstTable(editor), nullptr);

    // The largest table the lists offer, typed in.
    modal.expect("frmTableDlg", [](QDialog& d) {
        auto& dlg = dynamic_cast<frmTableDlg&>(d);
        dlg.cboRows->setCurrentText(QStringLiteral("100"));
        dlg.cboColumns->setCurrentText(QStringLiteral("12"));
        dlg.btnOK->click();
    });
    item(editor, "Table Insert|&Table...")->trigger();
    ASSERT_NE(firstTable(editor), nullptr);
    EXPECT_EQ(firstTable(editor)->rows(), 100);
    EXPECT_EQ(firstTable(editor)->columns(), 12);
    // Esc cancels and inserts nothing.
    doc.setSelection(0, 0);
    modal.expect("frmTableDlg", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    item(editor, "Table Insert|&Table...")->trigger();
    int count = 0;
    // Counts the top-level tables: after Esc the 100 x 12 one is still alone.
    for (auto it = doc.document().rootFrame()->begin(); !it.atEnd(); ++it)
        count += qobject_cast<QTextTable*>(it.currentFrame()) ? 1 : 0;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(modal.pending(), 0);
}

TEST_F(EditorCommands, ReplaceAllOverAStandingSheetAndUndoPutsEveryOneBack)
{
    frmTenvoraNxEditor editor;
    open(editor);
    plat::TextDocument& doc = editor.editor().document();
    // One more Smith in a table cell, which find must not miss.
    doc.setSelection(doc.document().characterCount() - 1, 0);
    tables::InsertTable(doc, 1, 2);
    tables::CurrentTable(doc)->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Smith"));
    const QString before = doc.text();
    // Three in the sheet, from two bowlers and the high game line, and one in the cell make 4.
    ASSERT_EQ(before.count(QStringLiteral("Smith")), 4);
    doc.setSelection(0, 0);

    // Find first: the next Smith is selected.
    modal.expect("FindDialog", [](QDialog& d) {
        auto& find = dynamic_cast<FindReplaceDialog&>(d);
        // Written in lower case: the search must find Smith all the same, as chkCase is ticked
        // only for the replacement below.
        find.txtFind->setText(QStringLiteral("smith"));
        QTest::keyClick(find.txtFind, Qt::Key_Return); // Find Next is the default
        d.reject();
    });
    editor.buttons.at(QStringLiteral("Find"))->trigger();
    EXPECT_EQ(doc.selText(), "Smith");
    EXPECT_EQ(doc.selStart(), before.indexOf(QStringLiteral("Smith")));

    modal.expect("ReplaceDialog", [](QDialog& d) {
        auto& replace = dynamic_cast<FindReplaceDialog&>(d);
        replace.txtFind->setText(QStringLiteral("Smith"));
        replace.txtReplace->setText(QStringLiteral("Smyth"));
        replace.chkCase->setChecked(true);
        replace.cmdReplaceAll->click();
        replace.cmdClose->click();
    });
    item(editor, "Edit|&Replace...")->trigger();
    EXPECT_EQ(msgs.lastPrompt(), "4 replacement(s) made.");
    EXPECT_EQ(doc.text().count(QStringLiteral("Smith")), 0);
    EXPECT_EQ(doc.text().count(QStringLiteral("Smyth")), 4);
    // Comparing with a plain string replacement of the old text shows that nothing besides the
    // four names changed.
    EXPECT_EQ(doc.text(), QString(before).replace(QStringLiteral("Smith"), QStringLiteral("Smyth")));

    // A single undo brings back all four, so Replace All has to remain one undo step.
    item(editor, "Edit|&Undo")->trigger();
    EXPECT_EQ(doc.text(), before);

    // A text that is nowhere says so.
    modal.expect("FindDialog", [](QDialog& d) {
        auto& find = dynamic_cast<FindReplaceDialog&>(d);
        find.txtFind->setText(QStringLiteral("Zebra"));
        find.cmdFindNext->click();
        d.reject();
    });
    item(editor, "Edit|&Find...")->trigger();
    EXPECT_EQ(msgs.lastPrompt(), kTextNotFound);
    EXPECT_EQ(modal.pending(), 0);
}

TEST_F(EditorCommands, TheRightButtonPopsUpTheMenuOfTheLastOneOpened)
{
    frmTenvoraNxEditor editor;
    open(editor);
    EXPECT_EQ(editor.PopupMenuNow(), nullptr);
    editor.TXTextControl1_RightClick(editor.mapToGlobal(QPoint(50, 50)));
    EXPECT_FALSE(editor.mnuEdit->isVisible());

    // aboutToShow is emitted by hand, which lets the editor note a menu as opened without showing
    // it.
    emit editor.mnuHelp->aboutToShow(); // Help counts for nothing
    EXPECT_EQ(editor.PopupMenuNow(), nullptr);
    emit editor.mnuUpload->aboutToShow();
    EXPECT_EQ(editor.PopupMenuNow(), editor.mnuUpload);
    // Format does not pop up itself: it leads to the Edit menu, and so does Table at the end.
    emit editor.mnuFormat->aboutToShow();
    EXPECT_EQ(editor.PopupMenuNow(), editor.mnuEdit);
    editor.TXTextControl1_RightClick(editor.mapToGlobal(QPoint(50, 50)));
    EXPECT_TRUE(editor.mnuEdit->isVisible());
    editor.mnuEdit->close();
    // Upload comes in between because Edit is already remembered from Format; without this step
    // the Table check would pass even if Table were ignored.
    emit editor.mnuUpload->aboutToShow();
    emit editor.mnuTable->aboutToShow();
    EXPECT_EQ(editor.PopupMenuNow(), editor.mnuEdit);
}

TEST_F(EditorCommands, ASizeFromTheButtonBarWithNothingSelectedTakesTheWholeText)
{
    frmTenvoraNxEditor editor;
    open(editor);
    plat::TextDocument& doc = editor.editor().document();
    doc.setSelection(40, 0);
    editor.cboSize->setFocus();
    editor.cboSize->lineEdit()->setText(QStringLiteral("16"));
    QTest::keyClick(editor.cboSize->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(doc.hasSelection());
    QTextCursor whole = all(editor);
    doc.cursor().swap(whole);
    EXPECT_EQ(doc.fontSize(), 16);
}

TEST_F(EditorCommands, TheCalculatorOpensModallyAndLeavesRetCodeZeroAndHelpHasItsPage)
{
    frmTenvoraNxEditor editor;
    open(editor);
    // A value other than 0, so that the check below can see the reset.
    RetCode = 5;
    modal.expect("frmCalc", [](QDialog& d) { d.reject(); });
    editor.buttons.at(QStringLiteral("Calculator"))->trigger();
    EXPECT_EQ(modal.shown(), QStringList {"frmCalc"});
    EXPECT_EQ(RetCode, 0);
    EXPECT_TRUE(editor.TXTextControl1->isVisible());

    item(editor, "Help|&Tenvora Editor Help")->trigger();
    ASSERT_NE(plat::helpBrowser(), nullptr);
    EXPECT_EQ(plat::helpBrowser()->source().fileName(), "11540.html");
    EXPECT_TRUE(plat::helpBrowser()->toPlainText().contains("Tables"));
    // The help browser is reached through a function in plat and belongs to no member of the
    // fixture, so it is closed here and does not stay open for the next test.
    plat::closeHelp();
}
