// "Sort Options" before a bowler sort: its controls, what every showing sets and what it keeps,
// the toggle box, the keys of the limit boxes, OK, Cancel (a fresh dialog next time), Help, and
// the run of a bowler sort through it.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "awards/ui/frmSortOptions.h"
#include "core/State.h"
#include "platform/ui/Help.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sends the press and release straight to the widget, whether or not it has the focus, then runs
// pending events so that focus changes are done when it returns. A line edit inserts the event's
// text, not its key, so keys such as Enter can go without one.
void type(QWidget* widget, int key, const QString& text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &up);
    QCoreApplication::processEvents();
}

// One key at a time, so that each character passes the box's key handling and can be refused
// alone. All go to the given widget even if the focus moves on meanwhile.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        type(widget, c.unicode(), QString(c));
}

// The states in index order, so the toggle box, 17, comes last.
QList<bool> checked(const frmSortOptions& f)
{
    QList<bool> states;
    for (const QCheckBox* box : f.Check1)
        states << box->isChecked();
    return states;
}

// A league of men and women, two teams of two, three games a night.
class SortOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(2)
            .subs(1)
            .configure([](ConstantRec& c) {
                // These make a showing tick boxes 0 and 1, the men's and the women's.
                c.AdultMale = c.AdultFemale = 1;
                c.SubsInSorts = 0;
                c.SortLowToHigh = 0;
                c.MaxGame = 300;
            })
            .build();
        // Stands in for the report window and takes the text at the moment of the request, before
        // a later sort can overwrite it. A file that cannot be opened still adds an empty entry,
        // so the size of the list counts the reports.
        requests.answer(QStringLiteral("ShowReport"), [this] {
            QFile file(QStringLiteral("Screen.Txt"));
            shown << (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString());
        });
    }
    void TearDown() override
    {
        // The dialog is one shared object that OK only hides, so it would carry its boxes into the
        // next test. Its deletion is deferred, and the posted delete has to be sent by hand
        // because no event loop is running here.
        UnloadSortOptions();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(SortOptionsFormIfLoaded(), nullptr);
    }

    // Shows the dialog modally for `item`, driven by `drive`.
    void show(int item, const std::function<void(frmSortOptions&)>& drive)
    {
        modal.expect("frmSortOptions", [&](QDialog& d) {
            d.activateWindow();
            // Checks on the focus are reliable only once the window is active.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            drive(static_cast<frmSortOptions&>(d));
        });
        // Gives the dialog that is already loaded, or a new one if none is, which is how settings
        // survive from one showing to the next.
        frmSortOptions& f = SortOptionsForm();
        f.PrepareFor(item);
        plat::RunModal(f);
        EXPECT_EQ(modal.pending(), 0);
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    tnxtest::RequestScript requests;
    QStringList shown;
};

TEST_F(SortOptionsTest, ControlsAndTheirFirstStates)
{
    // Created but not prepared for a sort, so these are the states before a league or a sort item
    // has had a say.
    frmSortOptions& f = SortOptionsForm();
    EXPECT_EQ(f.objectName(), "frmSortOptions");
    EXPECT_EQ(f.windowTitle(), "Sort Options");
    // Creating the dialog sets this global along with the box.
    EXPECT_EQ(SortHowMany, 999);
    for (QLineEdit* box : {f.Text1, f.Text2, f.Text3}) {
        EXPECT_EQ(box->text(), "0");
        EXPECT_EQ(box->maxLength(), 3);
        // The alignment also has a vertical part, which the mask removes.
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_FALSE(box->accessibleName().isEmpty());
    }
    EXPECT_EQ(f.Text4->text(), "999");
    // The places box has no three-digit limit like the others, so larger counts can be typed.
    EXPECT_GT(f.Text4->maxLength(), 1000);
    EXPECT_EQ(f.Label2->text(), "Ignore games or series lower than");
    EXPECT_EQ(f.Label3->text(), "Ignore bowler hndcp scores through game x ");
    EXPECT_EQ(f.Frame2->title(), "[ Sort on how many ]");
    EXPECT_EQ(f.Label4->text(), "From 1 to all bowlers");
    EXPECT_EQ(f.Frame4->title(), "[ Sort this way ]");
    EXPECT_TRUE(f.Option2[0]->isChecked());
    EXPECT_EQ(f.Option2[1]->text(), "Low to high");
    EXPECT_EQ(f.Check1[0]->text(), "Sort on male bowlers");
    EXPECT_EQ(f.Check1[0]->toolTip(), "Lets you choose what you warnt to sort on");
    EXPECT_EQ(f.Check1[5]->toolTip(), "Lets you decide what to print");
    EXPECT_EQ(f.Check1[16]->text(), "Include subs in sorts");
    EXPECT_EQ(f.Check1[17]->text(), "Toggle state of all checkboxes");
    EXPECT_EQ(f.findChild<QCheckBox*>("Check1(17)"), f.Check1[17]);
    EXPECT_EQ(f.Command1->text(), "OK");
    EXPECT_EQ(f.Command2->toolTip(), "Cancels selection");
    EXPECT_EQ(f.Command3->accessibleName(), "Help");
}

// Every showing checks the sex boxes of the league and box 16 as stored, and takes the direction
// and the handicap games; the junior boxes, the print boxes and the limits stay as left.
TEST_F(SortOptionsTest, EachShowingSetsTheLeaguesBoxesAndOkKeepsTheRest)
{
    LeagueConst.SortLowToHigh = 1;
    BowlerHdcpHighGames = 6;
    show(1, [](frmSortOptions& f) {
        EXPECT_TRUE(f.Option2[1]->isChecked()) << "a league that stored Low to high";
        EXPECT_EQ(f.Text3->text(), "6");
        // The wording follows the sort item: series for 1, games for 3, and both for 5.
        EXPECT_EQ(f.Label2->text(), "Ignore series lower than");
        // Boxes 0 and 1 are cleared to show that the next showing ticks them again, while 2, 8 and
        // the 12 must come back as left.
        f.Check1[0]->setChecked(false);
        f.Check1[1]->setChecked(false);
        f.Check1[2]->setChecked(true);
        f.Check1[8]->setChecked(true);
        f.Check1[16]->setChecked(true);
        f.Text1->setText("12");
        // Set against the stored direction, so that OK has something to write back to the league.
        f.Option2[0]->setChecked(true);
        f.Command1->click();
    });
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(LeagueConst.SortLowToHigh, 0);
    EXPECT_EQ(LeagueConst.SubsInSorts, 1);
    ASSERT_NE(SortOptionsFormIfLoaded(), nullptr);
    EXPECT_FALSE(SortOptionsFormIfLoaded()->isVisible()) << "hidden, not unloaded";

    // Changed while the dialog is hidden with box 16 still ticked; finding it clear next time
    // shows that it is read from the league again.
    LeagueConst.SubsInSorts = 0;
    show(3, [](frmSortOptions& f) {
        EXPECT_TRUE(f.Check1[0]->isChecked());
        EXPECT_TRUE(f.Check1[1]->isChecked());
        EXPECT_TRUE(f.Check1[2]->isChecked());
        EXPECT_TRUE(f.Check1[8]->isChecked());
        EXPECT_FALSE(f.Check1[16]->isChecked());
        EXPECT_EQ(f.Text1->text(), "12");
        EXPECT_EQ(f.Label2->text(), "Ignore games lower than");
        f.Command1->click();
    });
    // The options the sort reads.
    const BowlerSortOptions o = SortOptionsForm().Options();
    EXPECT_EQ(o.minimumGames, 12);
    EXPECT_TRUE(o.box[kSortJuniorMale]);
    EXPECT_FALSE(o.box[kSortJuniorFemale]);
    EXPECT_EQ(o.howMany, 999);
}

TEST_F(SortOptionsTest, TheToggleInvertsBoxes0To15)
{
    show(1, [](frmSortOptions& f) {
        // Gives boxes 2 to 15 a known start; 0 and 1 were ticked by the showing itself.
        for (int i = 2; i <= 15; ++i)
            f.Check1[static_cast<size_t>(i)]->setChecked(false);
        f.Check1[16]->setChecked(true);
        // The press alone must do the inverting. Box 17 changes its own tick only on release, so
        // it is still clear in the comparison.
        QTest::mousePress(f.Check1[17], Qt::LeftButton);
        // Eighteen states: 0 and 1 go off, 2 to 15 come on, 16 stays on and 17 is still off.
        QList<bool> expected {false, false};
        for (int i = 2; i <= 15; ++i)
            expected << true;
        expected << true << false; // box 16 untouched
        EXPECT_EQ(checked(f), expected);
        QTest::mouseRelease(f.Check1[17], Qt::LeftButton);
        f.Command1->click();
    });
}

TEST_F(SortOptionsTest, CancelAndEscMakeItAfreshNextTime)
{
    // The button, Esc in a text box and Esc on a check box must all end alike, wherever the focus
    // is.
    const std::function<void(frmSortOptions&)> cancels[] = {
        [](frmSortOptions& f) { f.Command2->click(); },
        [](frmSortOptions& f) { type(f.Text1, Qt::Key_Escape); },
        [](frmSortOptions& f) { type(f.Check1[4], Qt::Key_Escape); },
    };
    for (const auto& cancel : cancels) {
        show(3, [&](frmSortOptions& f) {
            // Changes settings that OK would have kept, so finding the first values again can only
            // come from a new dialog.
            f.Text1->setText("5");
            f.Text2->setText("400");
            f.Text4->setText("10");
            f.Check1[3]->setChecked(true);
            f.Check1[6]->setChecked(true);
            f.Option2[1]->setChecked(true);
            cancel(f);
        });
        EXPECT_EQ(RetCode, 27);
        // The dialog counts as unloaded at once, although the object itself goes only with the
        // deferred delete sent next.
        EXPECT_EQ(SortOptionsFormIfLoaded(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        show(5, [](frmSortOptions& f) {
            EXPECT_EQ(f.Text1->text(), "0");
            EXPECT_EQ(f.Text2->text(), "0");
            EXPECT_EQ(f.Text4->text(), "999");
            EXPECT_FALSE(f.Check1[3]->isChecked());
            EXPECT_FALSE(f.Check1[6]->isChecked());
            // The direction chosen before the cancel was not stored in the league either.
            EXPECT_TRUE(f.Option2[0]->isChecked()) << "High to low";
            EXPECT_EQ(f.Label2->text(), "Ignore games or series lower than");
            f.Command1->click();
        });
        EXPECT_EQ(SortHowMany, 999);
        // OK has just hidden this dialog, so it is unloaded to give the next way of cancelling a
        // new one.
        UnloadSortOptions();
    }
}

// Text1 takes digits only; the others also "-" and "."; Enter goes forward and an empty box
// shows "0" when left; Text4 sets how many places are printed.
TEST_F(SortOptionsTest, TheLimitBoxesKeys)
{
    tnxtest::MessageScript msgs;
    show(1, [&](frmSortOptions& f) {
        EXPECT_EQ(QApplication::focusWidget(), f.Text1);
        typeText(f.Text1, "2a-");
        EXPECT_EQ(f.Text1->text(), "2");
        // One beep for the letter and one for the minus, which this box refuses though the next
        // one takes it.
        EXPECT_EQ(msgs.beeps(), 2);
        type(f.Text1, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.Text2);
        EXPECT_EQ(f.Text2->selectedText(), "0") << "entering selects the whole text";
        typeText(f.Text2, "-5.x");
        EXPECT_EQ(f.Text2->text(), "-5.");
        f.Text2->clear();
        // Down leads forward as Enter does, and the emptied box is filled with "0" on the way out.
        type(f.Text2, Qt::Key_Down);
        EXPECT_EQ(f.Text2->text(), "0");
        EXPECT_EQ(QApplication::focusWidget(), f.Text3);
        type(f.Text3, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.Text4);
        f.Text4->clear();
        type(f.Text4, Qt::Key_Return);
        EXPECT_EQ(f.Text4->text(), "0");
        EXPECT_EQ(SortHowMany, 0);
        EXPECT_EQ(QApplication::focusWidget(), f.Check1[0]);
        type(f.Check1[0], Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), f.Text4);
        typeText(f.Text4, "40000");
        type(f.Text4, Qt::Key_Return);
        // 40000 is brought down to 32767, the largest signed 16-bit number.
        EXPECT_EQ(SortHowMany, 32767) << "a larger count prints every place";
        f.Text4->setFocus();
        // Entering the box selected the old text, so this replaces it. Of 10.5 only the whole 10
        // counts.
        typeText(f.Text4, "10.5");
        // click() does not move the focus, so OK has to read the box itself and not wait for it to
        // be left.
        f.Command1->click(); // what the box shows counts without leaving it
    });
    EXPECT_EQ(SortHowMany, 10);
}

TEST_F(SortOptionsTest, EnterWalksForwardToOkAndPressesIt)
{
    show(1, [](frmSortOptions& f) {
        QWidget* at = f.Text1;
        // The limit of 40 steps ends the walk if the focus goes round without reaching OK, and the
        // check for null ends it if the focus is lost.
        for (int i = 0; i < 40 && at && at != f.Command1; ++i) {
            type(at, Qt::Key_Return);
            at = QApplication::focusWidget();
        }
        EXPECT_EQ(QApplication::focusWidget(), f.Command1);
        EXPECT_TRUE(f.isVisible());
        // Arriving at OK only gives it the focus; it takes one more Enter to close the dialog.
        type(f.Command1, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(RetCode, 0);
}

TEST_F(SortOptionsTest, OkLowersTheSeriesBaseAndLimitsTheHighestGame)
{
    LeagueConst.GamesPerSession = 3;
    LeagueConst.SeriesGames = 4;
    show(5, [](frmSortOptions& f) {
        // Above the league's highest game of 300, but possible as a series.
        f.Text2->setText("350");
        f.Command1->click();
    });
    // A series base of 4 games cannot stand in a league that bowls 3 a session, so OK brings it
    // down to 3.
    EXPECT_EQ(LeagueConst.SeriesGames, 3);
    // A lowest game above the league's highest game is brought down for the game sorts only.
    show(8, [](frmSortOptions& f) {
        EXPECT_EQ(f.Text2->text(), "350");
        f.Command1->click();
    });
    show(4, [](frmSortOptions& f) {
        // The 350 left in the box by the showings before has become 100 for this game sort, not
        // 300.
        EXPECT_EQ(f.Text2->text(), "100");
        f.Command1->click();
    });
}

TEST_F(SortOptionsTest, HelpOpensItsPage)
{
    // The button works on a dialog that is loaded but was never shown.
    SortOptionsForm().Command3->click();
    ASSERT_NE(plat::helpBrowser(), nullptr);
    EXPECT_EQ(plat::helpBrowser()->source().fileName(), "720.html");
    EXPECT_EQ(plat::helpBrowser()->documentTitle(), "Bowler sort options");
    plat::closeHelp();
}

// Only the dialog's own Cancel stops a sort: a RetCode 27 left by an earlier dialog does not. A
// count of 0 prints the headings only.
TEST_F(SortOptionsTest, RunningASortThroughTheDialog)
{
    tnxtest::MessageScript msgs;
    // Gives all four bowlers a series of 500 in slot 9, so that each has a line in the first
    // report.
    for (int t = 1; t <= 2; ++t)
        for (int p = 1; p <= 2; ++p)
            BowlerWeek[static_cast<size_t>(p)][static_cast<size_t>(t)][9] = 500;
    // A leftover cancel code: the sort must run all the same once OK is pressed.
    RetCode = 27;
    // RunBowlerSorts opens the dialog itself, so the handler is registered directly and not
    // through show().
    modal.expect("frmSortOptions", [](QDialog& d) { static_cast<frmSortOptions&>(d).Command1->click(); });
    RunBowlerSorts(1);
    ASSERT_EQ(shown.size(), 1);
    // Four heading lines and one line for each of the four bowlers.
    EXPECT_EQ(shown[0].count(QStringLiteral("\r\n")), 4 + 4);
    EXPECT_EQ(OperationCode, 100);

    modal.expect("frmSortOptions", [](QDialog& d) {
        auto& f = static_cast<frmSortOptions&>(d);
        // Empty when OK is pressed, the box counts as 0, so the report still appears but lists no
        // places.
        f.Text4->clear();
        f.Command1->click();
    });
    RunBowlerSorts(1);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].count(QStringLiteral("\r\n")), 4) << "headings only";

    modal.expect("frmSortOptions", [](QDialog& d) { static_cast<frmSortOptions&>(d).Command2->click(); });
    RunBowlerSorts(1);
    // Cancel sends no request for a report, so the list keeps its two entries.
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(modal.pending(), 0);
}

} // namespace
