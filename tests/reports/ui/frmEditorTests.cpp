// "Comment Editor": the comments typed before the standing sheet, its keys, and the ways it closes.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/ui/frmNameEditor.h"
#include "reports/StandingSheet.h"
#include "reports/ui/frmEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives the comment form as a user would and checks what it leaves in the global state. A test
// sets WeekComments and LeagueConst, queues a handler with modal.expect under the dialog's name,
// then makes the call that opens the form; that call blocks, so the handler has to be queued first
// and has to close the form itself. Once the call returns, RetCode tells the outcome: 0 for OK, 27
// for a cancel. Editor() only casts, so it must be given the dialog that was queued as
// "frmEditor".
frmEditor& Editor(QDialog& d)
{
    return static_cast<frmEditor&>(d);
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The league is built first and the globals are set afterwards, so the form reads these
        // values whatever the builder put there.
        tnxtest::LeagueBuilder().teams(4).weeks(1).build();
        WeekComments = QStringLiteral("Banquet\r\nSunday");
        LeagueConst.BypassComments = 0;
        LeagueConst.ColorStandings = 1;
        LeagueConst.LeagueAverage = 165.5f;
        // The choice is padded with blanks to 60 characters, so the caption test also proves that
        // trailing blanks do not stop "RICHEDIT" from being recognised.
        LeagueConst.EditorChoice = QStringLiteral("RICHEDIT").leftJustified(60);
        DataChanged = 0;
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(EditorTest, LoadsTheWeeksCommentsAndTheLeaguesChoices)
{
    modal.expect("frmEditor", [](QDialog& d) {
        frmEditor& f = Editor(d);
        EXPECT_EQ(f.windowTitle(), "Comment Editor");
        // The stored text has CR LF between the lines, while QPlainTextEdit hands back a bare LF.
        EXPECT_EQ(f.Text1->toPlainText(), "Banquet\nSunday");
        EXPECT_TRUE(f.Option1->isChecked());
        EXPECT_FALSE(f.Check1->isChecked());
        EXPECT_EQ(f.Command6->text(), "Change Editors (RichText Editor)");
        EXPECT_EQ(f.Label7->text(), "165.50");
        EXPECT_FALSE(f.overwriteMode());
        // Cancel ends the modal call; without it ShowCommentEditorForm() would not return.
        f.Command2_Click();
    });
    ShowCommentEditorForm();
    EXPECT_EQ(RetCode, 27);
}

// OK keeps the text with CR LF line ends; Cancel, Esc and the close box keep the old comments and
// cancel the sheet, while the choices made in the form stay.
TEST_F(EditorTest, OkStoresCrLfCommentsAndEveryOtherWayOutCancelsTheSheet)
{
    struct Case {
        const char* name;
        std::function<void(frmEditor&)> close;
        int retCode;
        QString comments;
    };
    const Case cases[] = {
        {"OK", [](frmEditor& f) { QTest::mouseClick(f.Command1, Qt::LeftButton); }, 0, "Banquet\r\nSunday!\r\nBring food"},
        {"Cancel", [](frmEditor& f) { QTest::mouseClick(f.Command2, Qt::LeftButton); }, 27, "Banquet\r\nSunday"},
        {"Esc in the text", [](frmEditor& f) { QTest::keyClick(f.Text1, Qt::Key_Escape); }, 27, "Banquet\r\nSunday"},
        {"Esc on the form", [](frmEditor& f) { QTest::keyClick(f.Check1, Qt::Key_Escape); }, 27, "Banquet\r\nSunday"},
        {"close box", [](frmEditor& f) { f.close(); }, 27, "Banquet\r\nSunday"},
    };
    // The same edits are made for every row and only the way out differs, so a difference in the
    // results comes from the close action alone.
    for (const Case& c : cases) {
        // The handler turns ColorStandings from 1 to 0 and BypassComments from 0 to 1, and typing
        // sets DataChanged. Without this reset a later row would find the expected values already
        // there and prove nothing.
        WeekComments = QStringLiteral("Banquet\r\nSunday");
        LeagueConst.ColorStandings = 1;
        LeagueConst.BypassComments = 0;
        DataChanged = 0;
        modal.expect("frmEditor", [&](QDialog& d) {
            frmEditor& f = Editor(d);
            // With the cursor at the end, "!" lands after "Sunday" and Return starts a third line,
            // which OK stores as "Banquet\r\nSunday!\r\nBring food".
            f.Text1->moveCursor(QTextCursor::End);
            QTest::keyClicks(f.Text1, "!");
            QTest::keyClick(f.Text1, Qt::Key_Return);
            QTest::keyClicks(f.Text1, "Bring food");
            f.Option2->setChecked(true);
            f.Check1->setChecked(true);
            c.close(f);
            EXPECT_FALSE(f.isVisible()) << c.name;
        });
        // The form is reached through the sheet here, not opened directly, so that the test can
        // see whether a cancel also stops the report from being written.
        PrintStandingSheet();
        EXPECT_EQ(modal.pending(), 0) << c.name;
        EXPECT_EQ(RetCode, c.retCode) << c.name;
        EXPECT_EQ(WeekComments, c.comments) << c.name;
        // Screen.Rtf stands for the finished sheet: it must be there after OK and absent after the
        // four cancels.
        EXPECT_EQ(QFile::exists(QDir::current().filePath("Screen.Rtf")), c.retCode == 0) << c.name;
        // The OK row comes first and leaves the file behind; if it stayed, the Cancel row would
        // find it and fail.
        QFile::remove(QDir::current().filePath("Screen.Rtf"));
        // Typing marks the week changed, also when the form is then cancelled; the choices stay.
        EXPECT_EQ(DataChanged, -1) << c.name;
        EXPECT_EQ(LeagueConst.ColorStandings, 0) << c.name;
        EXPECT_EQ(LeagueConst.BypassComments, 1) << c.name;
        EXPECT_EQ(SkipEditorCancel, c.retCode == 0 ? 0 : -1) << c.name;
    }
}

TEST_F(EditorTest, InsertTogglesOverwriteAndClearEmptiesTheText)
{
    WeekComments = QStringLiteral("abc");
    modal.expect("frmEditor", [](QDialog& d) {
        frmEditor& f = Editor(d);
        f.Text1->moveCursor(QTextCursor::Start);
        QTest::keyClick(f.Text1, Qt::Key_Insert);
        EXPECT_TRUE(f.overwriteMode());
        // Overwriting from the start of "abc", X replaces a and Y replaces b, which leaves "XYc"
        // with the cursor before c.
        QTest::keyClicks(f.Text1, "XY");
        EXPECT_EQ(f.Text1->toPlainText(), "XYc");
        QTest::keyClicks(f.Text1, "Z!"); // past the end it appends
        EXPECT_EQ(f.Text1->toPlainText(), "XYZ!");
        // With text selected, typing replaces the selection as usual.
        f.Text1->selectAll();
        QTest::keyClicks(f.Text1, "q");
        EXPECT_EQ(f.Text1->toPlainText(), "q");
        QTest::keyClick(f.Text1, Qt::Key_Insert);
        EXPECT_FALSE(f.overwriteMode());
        f.Text1->moveCursor(QTextCursor::Start);
        QTest::keyClicks(f.Text1, "p");
        EXPECT_EQ(f.Text1->toPlainText(), "pq");
        // The typing above has already set the flag, so it is cleared to show that Command3 marks
        // the week changed by itself.
        DataChanged = 0;
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        EXPECT_EQ(f.Text1->toPlainText(), "");
        EXPECT_EQ(DataChanged, -1);
        f.Command1_Click();
    });
    ShowCommentEditorForm();
    EXPECT_EQ(WeekComments, "");
    EXPECT_EQ(RetCode, 0);
}

TEST_F(EditorTest, OtherEditorsButtonChoosesTheOwnEditorAndExplains)
{
    // A path to an outside program gives empty brackets in the caption, which makes the switch to
    // the built-in editor visible.
    LeagueConst.EditorChoice = QStringLiteral("/usr/bin/abiword");
    tnxtest::MessageScript msgs;
    modal.expect("frmEditor", [](QDialog& d) {
        frmEditor& f = Editor(d);
        EXPECT_EQ(f.Command6->text(), "Change Editors ()");
        f.Command7_Click();
        EXPECT_EQ(f.Command6->text(), "Change Editors (RichText Editor)");
        // The form is cancelled on purpose: the editor choice made by Command7 must survive even
        // so.
        f.Command2_Click();
    });
    ShowCommentEditorForm();
    EXPECT_EQ(LeagueConst.EditorChoice.trimmed(), "RICHEDIT");
    // Comparing the whole list also proves that exactly one message was shown.
    EXPECT_EQ(msgs.prompts(),
              QStringList{"Tenvora can now configure the settings of the other word processors such as Word.\r\n"
                          "Simply change to Tenvora's Editor and configure your printouts your way and exit.\r\n"
                          "Now change to your editor and the settings you have made will be retained.\r\n"
                          "\r\n"
                          "These settings can be font size, page breaks, landscape, underline and more.\r\n"
                          "Each printout can have it's own settings and will be retained until changed."});
}

TEST_F(EditorTest, ChangeEditorsButtonAsksTheChoiceAndNamesIt)
{
    modal.expect("frmEditor", [this](QDialog& d) {
        // The inner dialog is queued from inside the outer handler, before the click that opens
        // it, because click() does not return until that dialog has closed.
        modal.expect("frmNameEditor", [](QDialog& names) {
            auto* simple = names.findChild<QRadioButton*>("Option1(1)");
            // A click without a position goes to the middle of the widget, which can lie beyond
            // the clickable area of a radio button wider than its label. Six pixels from the left
            // edge hits the button itself.
            QTest::mouseClick(simple, Qt::LeftButton, {}, QPoint(6, simple->height() / 2));
            names.findChild<QPushButton*>("Command1")->click();
        });
        Editor(d).Command6->click();
        EXPECT_EQ(Editor(d).Command6->text(), "Change Editors (Simple Editor)");
        Editor(d).Command1_Click();
    });
    ShowCommentEditorForm();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(LeagueConst.EditorChoice, "SIMPLE EDITOR");
    EXPECT_EQ(RetCode, 0);
    // Left loaded by its OK until a report is handed on.
    EXPECT_NE(NameEditorFormIfLoaded(), nullptr);
    // The chooser outlives the comment form, so it is unloaded here to keep it from reaching the
    // next test.
    UnloadNameEditor();
}

TEST_F(EditorTest, ConfigureMenuOpensTheEditor)
{
    frmTenvoraNx& window = LoadMainForm();
    modal.expect("frmEditor", [](QDialog& d) {
        // The cursor of a freshly loaded text is at the start, so "x" ends up before "Banquet".
        QTest::keyClicks(Editor(d).Text1, "x");
        Editor(d).Command1_Click();
    });
    // trigger() runs the menu handler directly and returns once the dialog has closed.
    window.mnuCnfg[7]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(WeekComments, "xBanquet\r\nSunday");
    UnloadMainForm();
}
