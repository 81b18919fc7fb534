// "Alternate Standing Sheet": the list and its regroup, the count and OK, the move buttons, Clear,
// the toolbar's pairs acting at once while the order waits for OK, the keys, the status texts and
// tooltips, the options dialogs and help, the standing sheet's options giving the view back, and
// Configure > "Configure &Alternate Standing Sheet".
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "core/WeekFile.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/ui/Help.h"
#include "reports/AltStandingSheet.h"
#include "reports/ui/frmAltStandings.h"
#include "reports/ui/frmConfigurePrintouts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Returns the raw bytes, line ends included, so tests can compare the file exactly. The
// "<missing>" text keeps an absent file apart from an empty one.
QByteArray ReadRecipe()
{
    QFile f(QDir::current().filePath("Menu.Tqk"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Takes the bytes as they are, so a test can also write empty or blank lines that the dialog would
// not write itself.
void WriteRecipe(const QByteArray& bytes)
{
    ASSERT_TRUE(plat::replaceFile(QDir::current().filePath("Menu.Tqk"), bytes));
}

// The ">" that marks a selected item is part of its text, so comparing these strings checks order
// and selection together.
QStringList Items(const frmAltStandings& f)
{
    QStringList items;
    for (int i = 0; i < f.List1->count(); ++i)
        items << f.List1->item(i)->text();
    return items;
}

class AltStandingsDialogTest : public ::testing::Test {
protected:
    // The three options start at 0, so the bypass box is clear and the toolbar pairs start at No
    // Color and Stop.
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .weeks(1)
            .configure([](ConstantRec& c) {
                c.AltStandingsOn = 0;
                c.AltStandingsSet = 0;
                c.ColorStandings = 0;
            })
            .build();
        // Set to a value other than the 0 that Run() expects afterwards, so the check fails unless
        // opening the dialog has really assigned it.
        SplitAsked = -1;
    }

    // Opens the dialog; `drive` works on it and closes it (or leaves it to be rejected).
    void Run(const std::function<void(frmAltStandings&)>& drive)
    {
        // Capturing by reference holds because the function runs inside ShowAltStandings(), while
        // `drive` is still alive.
        modal.expect("frmAltStandings", [&](QDialog& d) { drive(static_cast<frmAltStandings&>(d)); });
        ShowAltStandings();
        // A dialog that never opened would skip every check in `drive` without a sound; this
        // catches it.
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(SplitAsked, 0);
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(AltStandingsDialogTest, TogglingRegroupsWithOneExchangePassAndOkWritesTheOrder)
{
    WriteRecipe("Print Lane Schedule\r\n\r\nPrint Subs\r\n   \r\nPrint Comments\r\n");
    Run([](frmAltStandings& f) {
        // Empty and blank lines are dropped; nothing is selected, so OK waits.
        EXPECT_EQ(Items(f), (QStringList {"Print Lane Schedule", "Print Subs", "Print Comments"}));
        EXPECT_FALSE(f.Command1->isEnabled());
        EXPECT_EQ(f.Label1->text(), "0");

        // List1_Select() works on the current row, so the row is set first.
        f.List1->setCurrentRow(2);
        f.List1_Select();
        // The marked row changes places with the first unmarked one; the rows between are not
        // shifted. From Lane, Subs, >Comments it gives >Comments, Subs, Lane, so Lane Schedule
        // drops to the end and not to second place.
        EXPECT_EQ(Items(f), (QStringList {">Print Comments", "Print Subs", "Print Lane Schedule"}));
        EXPECT_TRUE(f.Command1->isEnabled());
        EXPECT_EQ(f.Label1->text(), "1");
        // The last row stays current.
        EXPECT_EQ(f.List1->currentRow(), 2);

        // Unselecting trims the blank the mark leaves; the selected one moves on down.
        f.List1->setCurrentRow(0);
        f.List1_Select();
        // With no marked item there is nothing to exchange, so the list keeps the order the first
        // selection left and does not return to the one in the file.
        EXPECT_EQ(Items(f), (QStringList {"Print Comments", "Print Subs", "Print Lane Schedule"}));
        EXPECT_FALSE(f.Command1->isEnabled());
        // Row 0 gave way to row 1, so the next List1_Select() below falls on Print Subs without
        // the test setting a row.
        EXPECT_EQ(f.List1->currentRow(), 1);
        f.List1_Select();
        EXPECT_EQ(Items(f), (QStringList {">Print Subs", "Print Comments", "Print Lane Schedule"}));
        f.Check1->setChecked(true);
        f.Command1->click();
    });
    EXPECT_EQ(RetCode, 0);
    // One item per line, each ended by CR LF, with the dropped blank lines gone for good. Unmarked
    // items are written too, so they can be offered again.
    EXPECT_EQ(ReadRecipe(), ">Print Subs\r\nPrint Comments\r\nPrint Lane Schedule\r\n");
    EXPECT_EQ(LeagueConst.AltStandingsOn, 1);
}

TEST_F(AltStandingsDialogTest, MovesAndTheirButtons)
{
    WriteRecipe(">Print Subs\r\n>Print Comments\r\nPrint Lane Schedule\r\n");
    Run([](frmAltStandings& f) {
        // The toolbar array is addressed by number: 7 is up, 8 down, 9 top and 10 bottom.
        QToolButton* up = f.Buttons[7];
        QToolButton* down = f.Buttons[8];
        EXPECT_FALSE(up->isEnabled());
        f.List1->setCurrentRow(0);
        EXPECT_FALSE(up->isEnabled());
        EXPECT_TRUE(down->isEnabled());
        f.List1->setCurrentRow(2);
        EXPECT_TRUE(up->isEnabled());
        EXPECT_FALSE(down->isEnabled());

        up->click();
        // A move swaps the row with its neighbour and takes the current row along. Nothing is
        // regrouped, so an unmarked item may now stand between two marked ones.
        EXPECT_EQ(Items(f), (QStringList {">Print Subs", "Print Lane Schedule", ">Print Comments"}));
        EXPECT_EQ(f.List1->currentRow(), 1);
        EXPECT_TRUE(down->isEnabled());
        f.Buttons[9]->click(); // Top
        // Top slides the rows above down by one: >Print Subs goes from row 0 to row 1, and the two
        // marked items keep their order.
        EXPECT_EQ(Items(f), (QStringList {"Print Lane Schedule", ">Print Subs", ">Print Comments"}));
        EXPECT_FALSE(up->isEnabled());
        EXPECT_TRUE(down->isEnabled());
        f.Buttons[10]->click(); // Bottom
        EXPECT_EQ(Items(f), (QStringList {">Print Subs", ">Print Comments", "Print Lane Schedule"}));
        EXPECT_EQ(f.List1->currentRow(), 2);
        EXPECT_TRUE(up->isEnabled());
        EXPECT_FALSE(down->isEnabled());
        // Down on the last row only disables itself.
        f.MoveDown();
        EXPECT_EQ(f.List1->currentRow(), 2);
        f.Command1->click();
    });
    // The moves cancel out, so OK writes back exactly the text the test began with.
    EXPECT_EQ(ReadRecipe(), ">Print Subs\r\n>Print Comments\r\nPrint Lane Schedule\r\n");
}

TEST_F(AltStandingsDialogTest, ClearWritesTheDefaultListAtOnce)
{
    WriteRecipe(">Print Subs\r\n");
    Run([](frmAltStandings& f) {
        // One marked item read from the file is enough to enable OK; nothing has to be changed
        // first.
        EXPECT_TRUE(f.Command1->isEnabled());
        f.Buttons[2]->click();
        EXPECT_EQ(Items(f), DefaultMenuRecipe());
        EXPECT_FALSE(f.Command1->isEnabled());
        // The four move buttons need a current row, and the refilled list has none.
        for (int i = 7; i <= 10; ++i)
            EXPECT_FALSE(f.Buttons[i]->isEnabled()) << i;
        // Read while the dialog is still open, so the write is the work of Clear itself and not of
        // a later OK.
        EXPECT_EQ(ReadRecipe(), EncodeMenuRecipe(DefaultMenuRecipe()));
        f.Command2->click();
    });
    // Cancel leaves the cleared recipe: Clear wrote it.
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(ReadRecipe(), EncodeMenuRecipe(DefaultMenuRecipe()));
}

TEST_F(AltStandingsDialogTest, ColourAndModeActAtOnceWhileTheOrderWaitsForOk)
{
    WriteRecipe(">Print Subs\r\nPrint Comments\r\n");
    Run([](frmAltStandings& f) {
        // The pairs show the configuration, one button of each pressed.
        EXPECT_TRUE(f.Buttons[4]->isChecked());
        // Buttons 3 and 4 are colour and black and white, 5 and 6 never stop and stop. With both
        // options at 0 the second button of each pair is the one pressed.
        EXPECT_FALSE(f.Buttons[3]->isChecked());
        EXPECT_TRUE(f.Buttons[6]->isChecked());
        EXPECT_FALSE(f.Buttons[5]->isChecked());
        f.Buttons[3]->click();
        f.Buttons[5]->click();
        EXPECT_TRUE(f.Buttons[3]->isChecked());
        EXPECT_FALSE(f.Buttons[4]->isChecked());
        EXPECT_TRUE(f.Buttons[5]->isChecked());
        EXPECT_FALSE(f.Buttons[6]->isChecked());
        // A pressed button pressed again stays pressed.
        f.Buttons[3]->click();
        EXPECT_TRUE(f.Buttons[3]->isChecked());
        EXPECT_FALSE(f.Buttons[4]->isChecked());
        // A move is made before Cancel so that there is a changed order to lose, while the two
        // options set above have to stay.
        f.List1->setCurrentRow(0);
        f.MoveDown();
        f.Command2->click();
    });
    EXPECT_EQ(RetCode, 27);
    // Both options hold their new value although the dialog was cancelled.
    EXPECT_EQ(LeagueConst.ColorStandings, 1);
    EXPECT_EQ(LeagueConst.AltStandingsSet, 1);
    EXPECT_EQ(ReadRecipe(), ">Print Subs\r\nPrint Comments\r\n");

    // Exit is Cancel too; No Color and Stop set their values back.
    Run([](frmAltStandings& f) {
        // The second opening takes its buttons from the values the cancelled first run left, which
        // shows once more that these were kept.
        EXPECT_TRUE(f.Buttons[3]->isChecked());
        f.Buttons[4]->click();
        f.Buttons[6]->click();
        f.Buttons[1]->click();
    });
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(LeagueConst.ColorStandings, 0);
    EXPECT_EQ(LeagueConst.AltStandingsSet, 0);
}

// From the keyboard alone: Space and Enter in the list select and go down, typed faster than the
// dialog draws; Tab reaches the bypass box and OK; Esc is Cancel.
TEST_F(AltStandingsDialogTest, TheKeyboardAlone)
{
    // The full default list is written so that the first rows are known and the keys below can be
    // followed by position.
    WriteRecipe(EncodeMenuRecipe(DefaultMenuRecipe()));
    Run([](frmAltStandings& f) {
        f.activateWindow();
        // Key focus needs an active window; without the wait the check on the list's focus could
        // come too early.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        ASSERT_EQ(QApplication::focusWidget(), f.List1);
        f.List1->setCurrentRow(0);
        // Heading selected (it stays first), lane schedule selected, standings 1 left, then
        // standings 2 selected.
        QTest::keyClick(f.List1, Qt::Key_Space);
        QTest::keyClick(f.List1, Qt::Key_Return);
        QTest::keyClick(f.List1, Qt::Key_Down);
        QTest::keyClick(f.List1, Qt::Key_Enter);
        // Space marks row 0 and goes to row 1, Return marks that and goes to row 2, Down skips to
        // row 3, and Enter marks Standings2. The regroup swaps it with the unmarked row 2, so the
        // three marked items stand first.
        const QStringList items = Items(f);
        EXPECT_EQ(items.mid(0, 3), (QStringList {">Print Heading, League Name etc", ">Print Lane Schedule",
                                       ">Print Standings2"}));
        EXPECT_EQ(f.Label1->text(), "3");
        QTest::keyClick(f.List1, Qt::Key_Tab);
        // Space and Enter are taken by the list for selecting, so Tab is the key that leaves it.
        EXPECT_EQ(QApplication::focusWidget(), f.Check1);
        QTest::keyClick(f.Check1, Qt::Key_Space);
        // Enter on the box only moves on to OK and does not untick it, as the stored
        // AltStandingsOn of 1 shows below.
        QTest::keyClick(f.Check1, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.Command1);
        QTest::keyClick(f.Command1, Qt::Key_Return);
    });
    EXPECT_EQ(RetCode, 0);
    EXPECT_TRUE(ReadRecipe().startsWith(">Print Heading, League Name etc\r\n>Print Lane Schedule\r\n>Print Standings2\r\n"));
    EXPECT_EQ(LeagueConst.AltStandingsOn, 1);

    Run([](frmAltStandings& f) {
        // Row 3 is the first unmarked item here. Moved to the top it would become the first line
        // of the file, so the heading still found there proves that Esc wrote nothing.
        f.List1->setCurrentRow(3);
        f.MoveTop();
        QTest::keyClick(f.List1, Qt::Key_Escape);
    });
    EXPECT_EQ(RetCode, 27);
    EXPECT_TRUE(ReadRecipe().startsWith(">Print Heading, League Name etc\r\n"));
}

TEST_F(AltStandingsDialogTest, StatusTextsAndTooltips)
{
    Run([](frmAltStandings& f) {
        EXPECT_EQ(f.windowTitle(), "Alternate Standing Sheet");
        // Without a recipe the default list stands, nothing selected.
        EXPECT_EQ(Items(f), DefaultMenuRecipe());
        // Sends the enter event directly, so no real pointer is needed. sendEvent() returns after
        // the event has been handled, which is why the message can be read on the next line.
        const auto statusOver = [&f](QWidget* w) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(w, &enter);
            return f.StatusBar1->currentMessage();
        };
        struct Case {
            QWidget* control;
            const char* status;
            const char* tooltip; // null: none checked
        };
        // The texts are matched letter for letter, spelling and spacing included, so a change of
        // wording in the dialog has to be made here as well.
        const Case cases[] = {
            {f.Buttons[1], "Exits the alternate standing sheet and returns to the main menu", "Exits this form"},
            {f.Buttons[2], "Restores the list of items to print, to no items selected",
                "Clears all selected checkmarks from the list"},
            {f.Buttons[3], "Sets the printouts to always print in color", "Prints the alternate standing sheets in color"},
            {f.Buttons[4], "Sets the printouts to always print in black and white",
                "Prints the alternate standing sheets in black and white"},
            {f.Buttons[5], "Never stops to change options before printing",
                "Does not stop for any options before going to the editor"},
            {f.Buttons[6], "Stops for each selected item and allows changes to each selected option before printing",
                "Stops and asks for options on different printouts."},
            {f.Buttons[7], "Moves the selected item on the list box up one row. Select or desect item with space bar",
                "Click to move selected list item up one row"},
            {f.Buttons[8], "Moves the selected item on the list box down one row. Select or desect item with space bar",
                "Click to move selected list item down one row"},
            {f.Buttons[9], "Moves the selected item on the list box to the top. Select or desect item with space bar",
                "Click to move selected list item to the top"},
            {f.Buttons[10], "Moves the selected item on the list box to the bottom. Select or desect item with space bar",
                "Click to move selected list item to the bottom"},
            {f.Command5, "This will bring up the comment editor to allow comments on the standing sheets", nullptr},
            {f.Command6, "Allows you to select what and how you print the number of 175, 200, 500, 600,700 series", nullptr},
            {f.Command7, "Lets you change how many top averages you print", nullptr},
            {f.Command8, "Lets you change how you print the recap sheets", nullptr},
            {f.Command10, "Lets you change the news paper report before printing", nullptr},
            {f.Command11, "Lets you change some items on the most improved bowler before printing", nullptr},
            {f.Command12, "Gives you the option to change the editor you use for printing", nullptr},
            {f.Check1, "Bypass this screen and go directly to the printouts. (Modify from the Config Alt Standings Menu)",
                nullptr},
            {f.Command1, "Completes this screen and prints what you and how you configured the alternate standing sheet",
                "Accepts the changes made to the order of the printout"},
            {f.Command3, "Brings up the help engine and offers more information on this screen", "Brings up the help screen"},
            {f.List1, "Double click any item to select it and move it up to the next position. Unchecked items won't print",
                "Only items starting with a > will print, Select with Space bar or Enter"},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(statusOver(c.control), c.status) << c.control->objectName().toStdString();
            // A null tooltip skips this one check; the status text and the accessible name are
            // still required of that control.
            if (c.tooltip) {
                EXPECT_EQ(c.control->toolTip(), c.tooltip) << c.control->objectName().toStdString();
            }
            EXPECT_FALSE(c.control->accessibleName().isEmpty()) << c.control->objectName().toStdString();
        }
        // Cancel shows its text when a mouse button goes down on it, not on the way over it.
        f.StatusBar1->clearMessage();
        // The bar was cleared just before, since the text of the last control in the table would
        // otherwise still stand there.
        EXPECT_EQ(statusOver(f.Command2), "");
        EXPECT_EQ(f.Command2->toolTip(), "Returns you to the main menu");
        QTest::mousePress(f.Command2, Qt::LeftButton);
        EXPECT_EQ(f.StatusBar1->currentMessage(), "Cancels this screen and returns you to the main menu");
        // The release completes a click on Cancel, so this line also closes the dialog and leads
        // to the 27 checked below.
        QTest::mouseRelease(f.Command2, Qt::LeftButton);
    });
    EXPECT_EQ(RetCode, 27);
}

// An option dialog closing brings the stored recipe back into the list, as an activation does;
// Help opens the dialog's page.
TEST_F(AltStandingsDialogTest, OptionDialogsOpenOnTopAndTheListComesBackFromTheRecipe)
{
    WriteRecipe(">Print Subs\r\nPrint Comments\r\n");
    LeagueConst.TopAvgCount = 2;
    // With all six marks at 0 the marks dialog would ask about defaults when it opens; one mark
    // above 0 avoids the question.
    LeagueConst.Threshold1 = 175;
    tnxtest::MessageScript msgs;
    // The fixture is captured because further dialogs are scripted while this one is open, each
    // just before the click that brings it up.
    Run([this](frmAltStandings& f) {
        f.List1->setCurrentRow(0);
        f.MoveDown();
        modal.expect("frmTopAverages", [](QDialog& d) { d.reject(); });
        f.Command7->click();
        // The item moved down above is first again: the list was read anew from the file, so an
        // order not yet confirmed with OK is lost when an option dialog closes.
        EXPECT_EQ(Items(f), (QStringList {">Print Subs", "Print Comments"}));
        modal.expect("frmConfigureAltStandings", [](QDialog& d) { d.reject(); });
        f.Command6->click();
        f.Command3->click();
        EXPECT_NE(plat::helpBrowser(), nullptr);
        // The check above does not stop the test when it fails, so the pointer is tested again
        // before it is used.
        if (plat::helpBrowser()) {
            EXPECT_EQ(plat::helpBrowser()->source().fileName(), "440.html");
            EXPECT_EQ(plat::helpBrowser()->documentTitle(), "The alternate standing sheet");
        }
        // The help window is separate from the dialog and is closed here so that it does not stay
        // open for later tests.
        plat::closeHelp();
        f.Command2->click();
    });
    EXPECT_EQ(RetCode, 27);
}

// Stands outside the fixture and builds its own league, since the dialog is reached through the
// main form's menu and not through Run().
TEST(AltStandingsConfigureMenu, TheDialogAndTheConfigurationWritten)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::LeagueBuilder().teams(2).weeks(1).configure([](ConstantRec& c) { c.AltStandingsOn = 0; }).build();
    frmTenvoraNx& window = LoadMainForm();
    tnxtest::ModalScript modal;
    modal.expect("frmAltStandings", [](QDialog& d) {
        auto& f = static_cast<frmAltStandings&>(d);
        f.Check1->setChecked(true);
        // Row 9 of the default list is Print Subs. Marked, it changes places with row 0 and so
        // becomes the first line of the file.
        f.List1->setCurrentRow(9);
        f.List1_Select();
        f.Command1->click();
    });
    window.mnuCnfg_Click(5);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(OperationCode, 95);
    // Twelve bytes are the eleven of ">Print Subs" and the CR after them, so a longer item name
    // with the same beginning would not pass.
    EXPECT_EQ(ReadRecipe().left(12), ">Print Subs\r");
    // Memory is set back to 0 before loading, so the 1 found afterwards can only come from the
    // file.
    LeagueConst.AltStandingsOn = 0;
    LoadConstants();
    EXPECT_EQ(LeagueConst.AltStandingsOn, 1);
    UnloadMainForm();
}

// After the split-season dialog the standing sheet's options give the view back to this dialog
// when they close.
TEST_F(AltStandingsDialogTest, TheStandingSheetOptionsClosingBringThisDialogBack)
{
    plat::installFontSubstitutions();
    LoadConstants();
    LoadWeekFile();
    OperationCode = 93;
    // Both ways out of the options are tried: false takes Cancel, true takes OK.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        tnxtest::MessageScript msgs;
        Run([ok](frmAltStandings& f) {
            ShowConfigurePrintouts();
            // ShowConfigurePrintouts() comes back while its dialog is open, unlike the modal
            // dialogs above, so the dialog is fetched and driven directly.
            frmConfigurePrintouts* options = ConfigurePrintoutsIfOpen();
            ASSERT_NE(options, nullptr);
            options->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(options));
            // Reset while both dialogs are open. The 0 that Run() expects at the end must then
            // have been assigned after this point, when the view came back.
            SplitAsked = -1;
            if (ok)
                options->Command1_Click();
            else
                options->Command2_Click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            f.Command2->click();
        });
        // Carries out any deleteLater() still waiting, so that the options dialog of this round is
        // gone before the next one opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
