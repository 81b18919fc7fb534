// "Edit High Scores" and "Edit High Games": the list picked, the names offered, a holder replaced
// from the name list, scores typed and left, paging, Cancel, the keys and help.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "awards/ui/frmEdHigh.h"
#include "awards/ui/frmGetHiScores.h"
#include "core/HiScores.h"
#include "core/State.h"
#include "core/ui/WindowServices.h"
#include "platform/ui/Help.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Drives the high-score picker and the editor with key, mouse and button events, then checks the
// shared HiScores table, DataChanged and RetCode. RetCode links the two dialogs: the picker leaves
// the chosen list number in it and the editor opens on that list. Both are modal, so a test queues
// a script first and then calls the Show function, which returns when the dialog has closed.
// HiScores is indexed by place and then list, both from 1, while the form's Option1 and Text2
// arrays count places from 0.
frmEdHigh& Picker(QDialog& d)
{
    return static_cast<frmEdHigh&>(d);
}
// The cast is unchecked, so it may be used only on the dialog of a script queued for
// "frmGetHiScores".
frmGetHiScores& Editor(QDialog& d)
{
    return static_cast<frmGetHiScores&>(d);
}

// Keeps the order and the duplicates, so a comparison also shows how often "John Smith" is
// offered.
QStringList names(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Lets posted focus moves and deferred work run.
void settle()
{
    // The second pass can pick up what handlers posted during the first, such as a focus move
    // asked for when a box is left.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The league of the model tests: team 1 John Smith (1), Mary Jones (2, a woman), Tim Young (3, a
// junior boy); team 2 Al Old (4), a man without a name (5), John Smith (6); sub 1 Sue Sub (7, a
// junior girl), sub 2 John Smith (8). List 5 holds 240, 230, 220, 210, 200; list 6 one place.
class HiScoreEditor : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the folder outlives the dialog script.
    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;

    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(3)
            .subs(2)
            .bowler(1, 1, "John", "Smith", 1)
            .bowler(1, 2, "Mary", "Jones", 2)
            .bowler(1, 3, "Tim", "Young", 3)
            .bowler(2, 1, "Al", "Old", 1)
            .bowler(2, 2, "", "", 1)
            .bowler(2, 3, "John", "Smith", 1)
            .sub(1, "Sue", "Sub", 4)
            .sub(2, "John", "Smith", 1)
            .build();
        HiScores = {};
        const int16_t holders[] = {1, 4, 6, 5, 8};
        // Place p gets 250 - 10 * p, so place 1 is 240 for record 1 and place 5 is 200 for record
        // 8. The scores start in falling order, which makes a later re-sort visible.
        for (int p = 1; p <= 5; ++p)
            HiScores[static_cast<size_t>(p)][5] = {holders[p - 1], static_cast<int16_t>(250 - 10 * p), 0};
        HiScores[1][6] = {4, 270, 0};
        LeagueConst.SubsInHighs = 0;
        LeagueConst.BowlerPrecedence = 1;
        LeagueConst.TeamPrecedence = 1;
        // These globals outlive a test, so both are cleared here; otherwise a change made by one
        // test would show up in the next.
        DataChanged = 0;
        RetCode = 0;
    }
    void TearDown() override
    {
        CloseHelp();
        UnloadEdHigh();
        // Deferred deletions normally wait for an event loop to take over again; sending them by
        // hand destroys the unloaded forms before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs the editor on list `list`, `drive` working inside it.
    void edit(int list, std::function<void(frmGetHiScores&)> drive)
    {
        modal.expect("frmGetHiScores", [drive](QDialog& d) {
            // A widget gets the keyboard focus only in an active window, and the scripts check
            // focusWidget().
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            drive(Editor(d));
            // A script may have closed the editor itself with Cancel or Esc. If it has not,
            // Command1 closes it here, since ShowGetHiScores would otherwise not return.
            if (d.isVisible())
                Editor(d).Command1_Click();
        });
        // The editor takes its list number from RetCode, so this must come before the call.
        RetCode = static_cast<int16_t>(list);
        ShowGetHiScores();
        // A script still pending means that the editor never opened and that the expectations
        // inside it were not checked.
        EXPECT_EQ(modal.pending(), 0);
    }
};

TEST_F(HiScoreEditor, PickerLeftWithoutAChoiceEditsListOneAndADoubleClickOpensItsList)
{
    struct Case {
        const char* name;
        std::function<void(frmEdHigh&)> drive;
        int retCode;
    };
    // Options count from 0 and lists from 1, so Option1[4] gives list 5 and Option1[19] list 20.
    // Cancel and Esc leave 27 whatever was clicked: the Cancel case marks list 4 first.
    const std::vector<Case> cases = {
        {"OK at once", [](frmEdHigh& f) { f.Command1->click(); }, 1},
        {"Enter at once", [](frmEdHigh& f) { QTest::keyClick(f.Option1[0], Qt::Key_Return); }, 1},
        {"double-click", [](frmEdHigh& f) { QTest::mouseDClick(f.Option1[4], Qt::LeftButton); }, 5},
        {"click, OK", [](frmEdHigh& f) { QTest::mouseClick(f.Option1[19], Qt::LeftButton); f.Command1->click(); }, 20},
        {"Cancel", [](frmEdHigh& f) { QTest::mouseClick(f.Option1[3], Qt::LeftButton); f.Command2->click(); }, 27},
        {"Esc", [](frmEdHigh& f) { QTest::keyClick(f.Option1[0], Qt::Key_Escape); }, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modal.expect("frmEdHigh", [&c](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Edit High Scores");
            // RetCode was 0 before the call, so the picker itself has set it to 1 by now. That is
            // why leaving at once with OK edits list 1.
            EXPECT_EQ(RetCode, 1);
            c.drive(Picker(d));
        });
        RetCode = 0;
        ShowEdHigh();
        EXPECT_EQ(RetCode, c.retCode);
        // After a cancel RetCode holds 27, which is no list, so the editor is opened for the other
        // four cases.
        if (c.retCode != 27) {
            edit(RetCode, [&](frmGetHiScores& f) {
                EXPECT_EQ(f.List(), c.retCode);
                // The heading must equal the caption of the option picked; for list 5 both read
                // "Male Scratch Game".
                EXPECT_EQ(f.Label1_0->text(), EdHighForm().Option1[static_cast<size_t>(c.retCode - 1)]->text());
            });
        }
        // Unloading makes the next case start from a new picker, without the option that this one
        // marked.
        UnloadEdHigh();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(EdHighForm().Option1[4]->text(), "Male Scratch Game");
    EXPECT_EQ(EdHighForm().Option1[19]->text(), "Junior  Female Handicap Series");
}

TEST_F(HiScoreEditor, EditorOnListZeroShowsListOneWithItsTeams)
{
    // In a team list the holder is a team number: 2 shows as "Team 2" here, although bowler record
    // 2 is Mary Jones.
    HiScores[1][1] = {2, 690, 0};
    edit(0, [](frmGetHiScores& f) {
        EXPECT_EQ(f.windowTitle(), "Edit High Games");
        EXPECT_EQ(f.Label1_0->text(), "Team Scratch Game");
        EXPECT_EQ(names(f.Combo1), (QStringList{"Team 1", "Team 2"}));
        EXPECT_EQ(f.Option1[0]->text(), "Team 2");
        EXPECT_EQ(f.Text2[0]->text(), "690");
        // A place without a holder shows an empty caption and a score of 0.
        EXPECT_EQ(f.Option1[1]->text(), "");
        EXPECT_EQ(f.Text2[1]->text(), "0");
    });
    EXPECT_EQ(DataChanged, 0); // a mere fill changes nothing
}

TEST_F(HiScoreEditor, NameListOffersTheCategoryAndReplacesTheHolderWithTheLastOfTheName)
{
    struct Case {
        bool subs;
        QString pick;
        int16_t recNo; // place 2's holder afterwards
        QStringList offered;
    };
    // The two John Smiths are records 1 and 6. The man without a name is not offered, nor are the
    // woman and the juniors; with subs allowed, record 8 adds a third John Smith.
    const QStringList men = {"Al Old", "John Smith", "John Smith", "Zzzzz"};
    const QStringList menAndSubs = {"Al Old", "John Smith", "John Smith", "John Smith", "Zzzzz"};
    // A name stands for the last record that bears it: 6 without subs, 8 with them. No record is
    // called "Zzzzz", so that pick changes the caption while holder 4 stays.
    const std::vector<Case> cases = {
        {false, "John Smith", 6, men},
        {true, "John Smith", 8, menAndSubs},
        {false, "Zzzzz", 4, men}, // the caption only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick.toStdString() + (c.subs ? " with subs" : ""));
        LeagueConst.SubsInHighs = c.subs ? 1 : 0;
        // The case before may have replaced this holder, so place 2 goes back to Al Old with 230.
        HiScores[2][5] = {4, 230, 0};
        DataChanged = 0;
        edit(5, [&c](frmGetHiScores& f) {
            EXPECT_EQ(names(f.Combo1), c.offered); // never the junior boy Tim Young
            EXPECT_FALSE(f.Combo1->isEditable());
            QTest::mouseClick(f.Option1[1], Qt::LeftButton);
            EXPECT_EQ(f.Place(), 1);
            f.Combo1->setFocus();
            settle();
            // While the name list has the focus the dialog's own keys are off, which the Esc and
            // letter checks below rely on.
            EXPECT_TRUE(f.KeysOff());
            f.Combo1->setCurrentIndex(static_cast<int>(c.offered.lastIndexOf(c.pick)));
            f.Command5->click();
            EXPECT_EQ(f.Option1[1]->text(), c.pick);
            // Enter in the name list copies as well; the page is then filled again from the list
            // and the focus stays in the name list.
            f.Combo1->setFocus();
            settle();
            QTest::keyClick(f.Combo1, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), f.Combo1);
            // Keys of the dialog do nothing in the name list: Esc does not cancel, a letter is
            // swallowed.
            QTest::keyClick(f.Combo1, Qt::Key_Escape);
            QTest::keyClick(f.Combo1, Qt::Key_J);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.Combo1->currentText(), c.pick);
        });
        EXPECT_EQ(HiScores[2][5].RecNo, c.recNo);
        EXPECT_EQ(HiScores[2][5].Score, 230);
        // A changed holder sets -1; in the "Zzzzz" case record 4 remains, so the flag stays 0.
        EXPECT_EQ(DataChanged, c.recNo != 4 ? -1 : 0);
    }
}

TEST_F(HiScoreEditor, ALeftScoreBoxIsStoredAndResortedAndBadValuesKeepTheFocus)
{
    tnxtest::MessageScript msgs;
    edit(5, [&msgs](frmGetHiScores& f) {
        EXPECT_EQ(DataChanged, 0);
        f.Text2[4]->setFocus();
        settle();
        QTest::keyClicks(f.Text2[4], "250");
        EXPECT_EQ(DataChanged, -1);
        // Typing sets DataChanged at once, but the score is stored and sorted when the box is
        // left. Record 8 goes from place 5 with 200 to the top with 250, and the old 240 moves
        // down to place 2.
        QTest::keyClick(f.Text2[4], Qt::Key_Tab);
        settle();
        EXPECT_EQ(f.Text2[0]->text(), "250");
        EXPECT_EQ(f.Option1[0]->text(), "John Smith");
        EXPECT_EQ(HiScores[1][5].RecNo, 8);
        EXPECT_EQ(HiScores[2][5].Score, 240);

        struct Bad {
            const char* text;
            int beeps;
        };
        // 40000 is above 32767, the most an int16_t can hold, and beeps once; an empty box and
        // letters become 0 silently.
        for (const Bad& bad : {Bad{"40000", 1}, Bad{"", 0}, Bad{"abc", 0}}) {
            SCOPED_TRACE(bad.text);
            // The beep count runs on through the loop, so each case compares with its own start.
            const int before = msgs.beeps();
            f.Text2[2]->setFocus();
            settle();
            f.Text2[2]->selectAll();
            QTest::keyClick(f.Text2[2], Qt::Key_Delete);
            QTest::keyClicks(f.Text2[2], bad.text);
            QTest::keyClick(f.Text2[2], Qt::Key_Return);
            // The focus comes back to the rejected box through posted events, so they must run
            // before it is checked.
            settle();
            EXPECT_EQ(f.Text2[2]->text(), "0");
            EXPECT_EQ(QApplication::focusWidget(), f.Text2[2]);
            EXPECT_EQ(msgs.beeps() - before, bad.beeps);
        }
    });
    EXPECT_EQ(HiScores[1][5].Score, 250);
}

TEST_F(HiScoreEditor, PagingStoresAndCancelPutsBackOnlyThePageOnDisplay)
{
    tnxtest::MessageScript msgs;
    edit(1, [&msgs](frmGetHiScores& f) {
        f.Command3->click(); // Back at list 1
        EXPECT_EQ(f.List(), 1);
        EXPECT_EQ(msgs.beeps(), 1);
        f.Option1[0]->setFocus();
        settle();
        QTest::keyClick(f.Option1[0], Qt::Key_PageDown);
        EXPECT_EQ(f.List(), 2);
        EXPECT_EQ(f.Label1_0->text(), "Team Handicap Game");
        // Three more steps from list 2 lead to list 5.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f.Option1[0], Qt::Key_PageDown);
        EXPECT_EQ(f.List(), 5);
        f.Text2[0]->setText("245"); // stored by Next without leaving the box
        f.Command4->click();
        EXPECT_EQ(f.List(), 6);
        EXPECT_EQ(HiScores[1][5].Score, 245);
        // List 6 is now on display: 999 goes over the 270 of record 4, and 111 into place 2, which
        // has no holder.
        f.Text2[0]->setText("999");
        f.Text2[1]->setText("111"); // an empty place
        f.Command5->click();     // Copy stores too
        EXPECT_EQ(HiScores[1][6].Score, 999);
        f.Command2->click();
    });
    EXPECT_EQ(HiScores[1][6].RecNo, 4);
    EXPECT_EQ(HiScores[1][6].Score, 270);
    EXPECT_EQ(HiScores[2][6].Score, 111); // a place empty when shown keeps what was put there
    // List 5 was stored when Next left it, so cancelling on list 6 does not bring back its 240.
    EXPECT_EQ(HiScores[1][5].Score, 245);

    edit(20, [&msgs](frmGetHiScores& f) {
        const int before = msgs.beeps();
        f.Option1[0]->setFocus();
        settle();
        // List 20 is the last, so paging on beeps and stays there, just as Back does at list 1.
        QTest::keyClick(f.Option1[0], Qt::Key_PageDown);
        EXPECT_EQ(f.List(), 20);
        EXPECT_EQ(msgs.beeps() - before, 1);
        QTest::keyClick(f.Option1[0], Qt::Key_PageUp);
        EXPECT_EQ(f.List(), 19);
        // Outside the name list Esc does close the editor; edit() then finds it hidden and does
        // not press Command1.
        QTest::keyClick(f.Option1[0], Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
}

TEST_F(HiScoreEditor, KeysWalkThePlacesAndF3OpensTheCalculatorOnTheSamePage)
{
    tnxtest::RequestScript requests;
    edit(5, [](frmGetHiScores& f) {
        EXPECT_EQ(QApplication::focusWidget(), f.Option1[0]);
        // The walk alternates between a place's option and its score: Option1[0], Text2[0],
        // Option1[1]. Up runs it backwards, and arriving at an option also checks it and makes its
        // place current.
        QTest::keyClick(f.Option1[0], Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), f.Text2[0]);
        QTest::keyClick(f.Text2[0], Qt::Key_Return);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), f.Option1[1]);
        EXPECT_EQ(f.Place(), 1);
        EXPECT_TRUE(f.Option1[1]->isChecked());
        QTest::keyClick(f.Option1[1], Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), f.Text2[0]);
        QTest::keyClick(f.Text2[0], Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), f.Option1[0]);
        // Entering a place puts the name list back on its first name.
        f.Combo1->setCurrentIndex(2);
        QTest::keyClick(f.Option1[0], Qt::Key_Down);
        QTest::keyClick(f.Text2[0], Qt::Key_Down);
        EXPECT_EQ(f.Combo1->currentIndex(), 0);
        QTest::keyClick(f.Option1[1], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.Combo1);
        // Text2[11] is the score of place 12, where the walk ends: Return goes on to Command1
        // instead of another option.
        f.Text2[11]->setFocus();
        settle();
        QTest::keyClick(f.Text2[11], Qt::Key_Return);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), f.Command1);
        // F3 must leave the list and its scores as they are; the request it made is checked after
        // the editor has closed.
        QTest::keyClick(f.Command1, Qt::Key_F3);
        EXPECT_EQ(f.List(), 5);
        EXPECT_EQ(f.Label1_0->text(), "Male Scratch Game");
        EXPECT_EQ(f.Text2[0]->text(), "240");
    });
    EXPECT_EQ(requests.shown(), QStringList{"ShowCalculator"});
}

TEST_F(HiScoreEditor, HelpOpensTopics520And530)
{
    modal.expect("frmEdHigh", [](QDialog& d) {
        Picker(d).Command3->click();
        ASSERT_NE(plat::helpBrowser(), nullptr);
        EXPECT_EQ(plat::helpBrowser()->source().fileName(), "520.html");
        d.accept();
    });
    ShowEdHigh();
    // Closed so that the browser found next is one the editor opened, not the picker's page 520
    // still on display.
    CloseHelp();
    edit(5, [](frmGetHiScores& f) {
        f.Command6->click();
        ASSERT_NE(plat::helpBrowser(), nullptr);
        EXPECT_EQ(plat::helpBrowser()->source().fileName(), "530.html");
    });
}

} // namespace
