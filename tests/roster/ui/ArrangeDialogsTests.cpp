// The arranging dialogs driven as the user drives them, from inside their modal loops: the team
// order (moves by mouse down, Enter, Space and double click; the blind-team box; Cancel; a fresh
// start at each opening), the team picker and a team's roster order, the two swap dialogs, and
// the roster submenu's frame.
#include "roster/ui/SwapForms.h"
#include "roster/ui/frmGetSub.h"
#include "roster/ui/frmArrangeTeam.h"
#include "roster/ui/frmGetTeam.h"
#include "roster/ui/frmNewOrder.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/Places.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/Help.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Rows come back in display order, so one comparison with an expected list checks the wording, the
// order and the number of rows together.
QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// The mouse button goes down on row `row` (and comes up again).
void Press(QListWidget* list, int row)
{
    // The point is worked out before the press because the press itself may take the row out of
    // the list; the release then lands on whatever has moved up under the same point. Both go to
    // the viewport, since visualItemRect gives viewport coordinates.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// A double click as the platform delivers it: both presses, then the double click itself.
void RealDoubleClick(QListWidget* list, int row)
{
    // One point serves all five events. If the first press moves the row away, the later ones fall
    // on the row that slid into its place, which is how a careless handler would move two rows for
    // one double click.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    // Built by hand with the left button both as the cause and as the state. sendEvent delivers it
    // at once and does not take ownership, so an event on the stack is enough.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &dbl);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// Exactly one row may carry the text; with two matches the click would be ambiguous. The assertion
// leaves this helper only, so after a failure the calling test still runs on without the click
// having been made.
void ClickLine(QListWidget* list, const QString& text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// Week rows hold record numbers as floats, hence the parameter type and the narrowing. The lookup
// goes through globals: each call changes RecNo and the loaded bowler record, so names needed
// later are fetched into locals before a dialog starts.
QString Name(float recNo)
{
    RecNo = static_cast<int16_t>(recNo);
    GetBowlerRec();
    return BowlerName;
}

// The arguments are team then slot, while the array is indexed slot first: Bowler(2, 4) is
// BowlerWeek[4][2]. Both count from 1 here. The result is a reference, so tests also write through
// it, and a test that needs the old row must copy it.
WeekRow& Bowler(int team, int slot) { return BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)]; }

// The dialogs work on global league state and their forms outlive a closing, so the fixture builds
// a new league before each test and unloads the forms after it. Tests queue their steps in modal
// and their replies in msgs before calling the code that blocks.
class ArrangeDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four teams of five slots give rosters long enough to reorder. Team 3's name has 32
        // characters, more than the lists show, so that cutting to 30 and to 20 can be told from
        // padding.
        tnxtest::LeagueBuilder()
            .teams(4)
            .positions(5)
            .lineupSize(4)
            .subs(3)
            .weeks(1)
            .teamName(3, "The Very Long Team Name Of Three")
            .build();
        // Cleared after the build, so that what a test finds here comes from the dialog:
        // DataChanged turns to -1 when an order or a swap is applied, and RetCode to 27 on a
        // cancel.
        DataChanged = 0;
        RetCode = 0;
        OperationCode = 0;
    }
    void TearDown() override
    {
        // A form is merely hidden when its dialog ends, so without unloading, the next test would
        // meet a form filled from this test's league.
        UnloadArrangeTeam();
        UnloadGetTeam();
        UnloadGetSub();
        UnloadMainForm();
        // Objects given to deleteLater wait for an event loop, and none is running here. Sending
        // the deferred deletes by hand destroys them while the members below still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared first, so it is constructed before the two scripts and destroyed after them. As a
    // member it is also in place before SetUp builds the league.
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
};

TEST_F(ArrangeDialogs, TeamsMoveOnMouseDownEnterSpaceAndDoubleClickAndOkAppliesTheOrder)
{
    // The old order, taken before the dialog runs, is what the rows are compared with once OK has
    // rearranged the globals.
    const auto teams = TeamWeek;
    const auto bowlers = BowlerWeek;
    const QString name3 = QStringLiteral("The Very Long Team Name Of Three").left(30);
    // The step has to be queued before ShowArrangeTeam, which does not return until the dialog
    // closes. Capturing by reference is sound because the step runs inside that call, while the
    // test's locals are alive. The cast below relies on the form's name matching its class.
    modal.expect("frmArrangeTeam", [&](QDialog& d) {
        auto& f = static_cast<frmArrangeTeam&>(d);
        // Focus is checked and used further down, and QApplication::focusWidget() reports a widget
        // only in an active window, so the step waits for activation first.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(f.windowTitle(), "Select Team");
        // A line is the team number right-aligned to two places in brackets, then the name padded
        // or cut to 30 characters. The second list uses the same form with 20, so team 3 appears
        // there as "The Very Long Team N".
        EXPECT_EQ(Texts(f.List1), (QStringList{"[ 1] " + QStringLiteral("Team 1").leftJustified(30),
                                               "[ 2] " + QStringLiteral("Team 2").leftJustified(30), "[ 3] " + name3,
                                               "[ 4] " + QStringLiteral("Team 4").leftJustified(30)}));
        EXPECT_EQ(f.Label2->text(), "Click on each team one at a time in the new order");
        EXPECT_FALSE(f.Command1->isEnabled());
        EXPECT_TRUE(f.Text1->isHidden()); // no blind team
        EXPECT_TRUE(f.Label1->isHidden());

        Press(f.List1, 2); // team 3, as the button goes down
        EXPECT_EQ(Texts(f.List2), (QStringList{"[ 1] " + name3.left(20)}));
        EXPECT_EQ(f.List1->currentRow(), 0);
        QTest::keyClick(f.List1, Qt::Key_Return); // team 1, selected first
        QTest::keyClick(f.List1, Qt::Key_X);      // swallowed: no jump, no move
        EXPECT_EQ(f.List1->count(), 2);
        EXPECT_EQ(f.List1->currentRow(), 0);
        // Teams 3 and 1 are gone, so the first list now holds 2 and 4, and row 1 is team 4. Space
        // leaves one team behind, which is why OK must still be off on the next check.
        f.List1->setCurrentRow(1);
        QTest::keyClick(f.List1, Qt::Key_Space); // team 4
        EXPECT_FALSE(f.Command1->isEnabled());
        QTest::mouseDClick(f.List1->viewport(), Qt::LeftButton, {},
                           f.List1->visualItemRect(f.List1->item(0)).center()); // team 2, once
        EXPECT_EQ(f.List2->count(), 4);
        EXPECT_EQ(f.List2->item(1)->text(), "[ 2] " + QStringLiteral("Team 1").leftJustified(20));
        EXPECT_TRUE(f.Command1->isEnabled());
        // Taking the last team moves the focus to OK, so the Enter that follows presses the button
        // without any click.
        EXPECT_EQ(QApplication::focusWidget(), f.Command1);
        QTest::keyClick(f.Command1, Qt::Key_Return);
    });
    ShowArrangeTeam();
    EXPECT_EQ(modal.pending(), 0);
    // origin[i] is the old number of the team now in place i; entry 0 is filler because teams
    // count from 1. Teams were taken as 3, 1, 4, 2, so TeamWeek[2] must hold what teams[1] held.
    const int origin[] = {0, 3, 1, 4, 2};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(TeamWeek[i][0], teams[static_cast<size_t>(origin[i])][0]);
        // Slot 3 stands in for the roster: the bowlers must travel with their team. For i = 1 the
        // row now at BowlerWeek[3][1] must be the one from BowlerWeek[3][3].
        EXPECT_EQ(Bowler(i, 3)[0], bowlers[3][static_cast<size_t>(origin[i])][0]);
    }
    EXPECT_EQ(DataChanged, -1);
    EXPECT_EQ(LeagueConst.BlindTeamNo, 0);
    EXPECT_EQ(RetCode, 0);
    EXPECT_TRUE(msgs.prompts().isEmpty());
    // Hidden, still loaded.
    EXPECT_TRUE(ArrangeTeamForm().isHidden());
}

TEST_F(ArrangeDialogs, CancelOrEscSaysWhatItTakesAndChangesNothing)
{
    const auto teams = TeamWeek;
    modal.expect("frmArrangeTeam", [](QDialog& d) {
        auto& f = static_cast<frmArrangeTeam&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        // One team is moved over first, so that Esc has a half-made order to throw away rather
        // than an untouched form.
        Press(f.List1, 3);
        QTest::keyClick(f.List1, Qt::Key_Escape);
    });
    ShowArrangeTeam();
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(TeamWeek, teams);
    EXPECT_EQ(DataChanged, 0);
    EXPECT_EQ(msgs.prompts(), (QStringList{"You must arrange all teams and click OK for any action to be taken"}));
}

TEST_F(ArrangeDialogs, BlindBoxTakesDigitsRefusesATeamPastTheLastAndEachOpeningStartsAfresh)
{
    LeagueConst.BlindTeamNo = 2;
    // Set before the form opens, since the hint depends on it. With four teams the wording changes
    // once two have been taken: it is still the usual one after the first press and speaks of
    // removal after the second.
    OperationCode = 495; // two teams to be removed
    modal.expect("frmArrangeTeam", [&](QDialog& d) {
        auto& f = static_cast<frmArrangeTeam&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_FALSE(f.Text1->isHidden());
        EXPECT_EQ(f.Text1->text(), "2");
        Press(f.List1, 1);
        EXPECT_EQ(f.Label2->text(), "Click on each team one at a time in the new order");
        Press(f.List1, 0);
        EXPECT_EQ(f.Label2->text(), "Move the last two over and they will be removed");
        QTest::keyClick(f.List1, Qt::Key_Return);
        QTest::keyClick(f.List1, Qt::Key_Return);
        EXPECT_EQ(msgs.beeps(), 0);
        QTest::keyClick(f.List1, Qt::Key_Return); // nothing left: a beep
        EXPECT_EQ(msgs.beeps(), 1);
        f.Text1->setFocus();
        f.Text1->selectAll();
        // The box's "2" is selected when typing starts. The refused "a" beeps and leaves the
        // selection alone, so the 9 replaces the 2 and the box reads "9", not "29".
        QTest::keyClicks(f.Text1, "a9");
        EXPECT_EQ(msgs.beeps(), 2);
        EXPECT_EQ(f.Text1->text(), "9");
        QTest::keyClick(f.Text1, Qt::Key_Return); // on to OK, nothing typed
        EXPECT_EQ(QApplication::focusWidget(), f.Command1);
        // 9 is past the fourth team, so OK refuses with a prompt and a beep, keeps the form open
        // and leaves the league unmarked. The same order can then be accepted once the box is
        // corrected.
        f.Command1->click();
        EXPECT_EQ(msgs.lastPrompt(), "Must be between and  4");
        EXPECT_EQ(msgs.beeps(), 3);
        EXPECT_TRUE(f.isVisible()); // OK did nothing
        EXPECT_EQ(DataChanged, 0);
        f.Text1->clear(); // an empty box: no blind team
        f.Command1->click();
    });
    ShowArrangeTeam();
    EXPECT_EQ(LeagueConst.BlindTeamNo, 0);
    EXPECT_EQ(DataChanged, -1);

    // The same form again: from the league as it is now, no order taken, OK off.
    OperationCode = 480;
    // BlindTeamNo is 0 after the first round, so the box is hidden this time. Four teams are
    // listed again: arranging with the removal code set reorders the teams, and taking two away is
    // not done by this dialog.
    modal.expect("frmArrangeTeam", [](QDialog& d) {
        auto& f = static_cast<frmArrangeTeam&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_TRUE(f.Text1->isHidden());
        EXPECT_FALSE(f.Command1->isEnabled());
        EXPECT_EQ(f.List1->count(), 4);
        EXPECT_EQ(f.List2->count(), 0);
        f.Command2->click();
    });
    ShowArrangeTeam();
    EXPECT_EQ(RetCode, 27);
}

// Edit > "&Arrange Bowler's Lineup": the team picked, then its roster order with two blank slots.
TEST_F(ArrangeDialogs, LineupOrderOfThePickedTeamPutsNamedBowlersWhereChosenAndDummiesInTheRest)
{
    // A slot numbered 0 has no bowler behind it and is listed as "Dummy" with its slot number,
    // here 2 and 4. The copy of the rows is taken after these two changes, so it holds the blanks
    // as well.
    Bowler(2, 2)[0] = 0;
    Bowler(2, 4)[0] = 0;
    const auto rows = BowlerWeek;
    const QString b1 = Name(Bowler(2, 1)[0]), b3 = Name(Bowler(2, 3)[0]), b5 = Name(Bowler(2, 5)[0]);
    frmTenvoraNx& window = LoadMainForm();
    // The menu command asks a question before it opens the picker; the Yes must already be queued,
    // because the trigger below runs through both dialogs before it returns.
    msgs.answer(plat::IDYES);
    modal.expect("frmGetTeam", [](QDialog& d) {
        auto& f = static_cast<frmGetTeam&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(f.List1->currentRow(), 0);
        // The picker opens on row 0, team 1; one Down makes it team 2, which TeamIdx confirms at
        // the end.
        QTest::keyClick(f.List1, Qt::Key_Down);
        QTest::keyClick(f.List1, Qt::Key_Return);
    });
    modal.expect("frmNewOrder", [&](QDialog& d) {
        auto& f = static_cast<frmNewOrder&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(f.windowTitle(), "Arrange Bowler's Lineup");
        EXPECT_EQ(Texts(f.List1), (QStringList{b1, "Dummy 2", b3, "Dummy 4", b5}));
        f.List1->setCurrentRow(4);
        QTest::keyClick(f.List1, Qt::Key_Space); // b5 first
        // b5 has gone, leaving b1, "Dummy 2", b3, "Dummy 4". When row 1 leaves, b3 slides under
        // the pointer, and it must still be there for the Enter that follows: the rest of the
        // double click may not take it too.
        RealDoubleClick(f.List1, 1);              // "Dummy 2", once
        f.List1->setCurrentRow(1);
        QTest::keyClick(f.List1, Qt::Key_Return); // b3
        EXPECT_FALSE(f.Command1->isEnabled());
        f.Command5->click(); // the rest in their order: b1, "Dummy 4"
        EXPECT_EQ(Texts(f.List2), (QStringList{b5, "Dummy 2", b3, b1, "Dummy 4"}));
        EXPECT_TRUE(f.Command1->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), f.Command1);
        QTest::keyClick(f.Command1, Qt::Key_Return);
    });
    window.mnuEdit[9]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(TeamIdx, 2);
    // chosen[s] is the old slot whose row now sits in slot s: b5, blank 2, b3, b1, blank 4 gives
    // 5, 2, 3, 1, 4. Whole rows are compared, so the data of a blank slot has to move with it:
    // slot 5 must hold old slot 4.
    const int chosen[] = {0, 5, 2, 3, 1, 4};
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(Bowler(2, s), rows[static_cast<size_t>(chosen[s])][2]) << s;
    EXPECT_EQ(Bowler(1, 1), rows[1][1]);
    EXPECT_EQ(DataChanged, -1);
}

TEST_F(ArrangeDialogs, CancelledLineupOrderLeavesTheTeamAsItWas)
{
    const auto rows = BowlerWeek;
    // There is no picker on this path; ShowNewOrder works on the team number already in the
    // global.
    TeamIdx = 1;
    modal.expect("frmNewOrder", [](QDialog& d) {
        auto& f = static_cast<frmNewOrder&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        f.Command5->click();
        f.Command4->click(); // Redo: from the start again
        EXPECT_EQ(f.List2->count(), 0);
        EXPECT_EQ(f.List1->count(), 5);
        QTest::keyClick(f.List1, Qt::Key_Escape);
    });
    ShowNewOrder();
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(BowlerWeek, rows);
}

TEST_F(ArrangeDialogs, SwapTwoBowlersRefusesHeadingsAndReportsEachSwap)
{
    // Copies, not references: the swap overwrites both slots, and the old rows are needed to show
    // that whole rows changed places and not just the record numbers.
    const WeekRow a = Bowler(1, 2), b = Bowler(3, 5);
    const QString lineA = "      " + Name(a[0]), lineB = "      " + Name(b[0]);
    modal.expect("frmSwapMember", [&](QDialog& d) {
        auto& f = static_cast<frmSwapMember&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(f.windowTitle(), "Swap Two Bowlers");
        // Each team takes one heading and five slots, so slot s of team t is at row (t - 1) * 6 +
        // s. Team 3's heading is therefore row 12, and row 2, checked after the swap, is team 1's
        // slot 2.
        EXPECT_EQ(f.List1->count(), 4 * 6);
        EXPECT_EQ(f.List1->item(12)->text(), "[ 3] " + QStringLiteral("The Very Long Team Name Of Three").toUpper().left(30));
        EXPECT_FALSE(f.Command1->isEnabled());
        EXPECT_FALSE(f.Command3->isEnabled());
        ClickLine(f.List1, f.List1->item(0)->text()); // a heading: a beep
        EXPECT_EQ(msgs.beeps(), 1);
        EXPECT_TRUE(f.Label3[0]->text().isEmpty());
        // One choice is not enough: the swap button stays off until both sides are filled.
        ClickLine(f.List1, lineA);
        EXPECT_FALSE(f.Command1->isEnabled());
        // From the keyboard: Enter chooses and goes on to the swap button.
        f.List2->setFocus();
        f.List2->setCurrentRow(f.List2->row(f.List2->findItems(lineB, Qt::MatchExactly).first()));
        QTest::keyClick(f.List2, Qt::Key_Return);
        EXPECT_EQ(f.Label3[1]->text(), lineB);
        EXPECT_EQ(QApplication::focusWidget(), f.Command1);
        QTest::keyClick(f.Command1, Qt::Key_Return);
        // After a swap the choices are emptied, so a second Enter has nothing to repeat, and the
        // lists are refilled in place: the other bowler's name now stands in team 1's slot.
        EXPECT_TRUE(f.Label3[0]->text().isEmpty());
        EXPECT_TRUE(f.Command3->isEnabled());
        EXPECT_EQ(f.List1->item(2)->text(), lineB);
        f.Command3->click();
    });
    ShowSwapMember();
    EXPECT_EQ(msgs.prompts(), (QStringList{lineA + " and " + lineB + " were Swapped Successfully"}));
    EXPECT_EQ(Bowler(1, 2), b);
    EXPECT_EQ(Bowler(3, 5), a);
    EXPECT_EQ(DataChanged, -1);
}

TEST_F(ArrangeDialogs, SwapSubTakesTheChosenSlotAndListsTheFormerBowlerAmongTheSubs)
{
    // The same person in two slots: the slot chosen is the one exchanged, not the first.
    Bowler(4, 3)[0] = Bowler(1, 1)[0];
    const WeekRow first = Bowler(1, 1);
    const QString bowler = "      " + Name(Bowler(4, 3)[0]);
    const QString sub = "      " + Name(SubWeek[2][0]);
    const int subRec = static_cast<int>(SubWeek[2][0]);
    modal.expect("frmSwapSub", [&](QDialog& d) {
        auto& f = static_cast<frmSwapSub&>(d);
        EXPECT_EQ(f.Label3[2]->text(), "BowlerRec");
        EXPECT_EQ(f.Label3[3]->text(), "SubRec");
        EXPECT_EQ(f.List2->count(), 3);
        // Row 21: team 4's heading is row 18 and slot 3 lies three below it. The row is set by
        // number because this name is in the list twice, and ClickLine insists on a single match.
        f.List1->setCurrentRow(4 * 6 - 3); // team 4, slot 3
        QTest::keyClick(f.List1, Qt::Key_Space);
        EXPECT_EQ(f.Label3[0]->text(), bowler);
        EXPECT_EQ(f.Label3[2]->text(), QString::number(static_cast<int>(first[0])));
        ClickLine(f.List2, sub);
        EXPECT_EQ(f.Label3[3]->text(), QString::number(subRec));
        f.Command1->click();
        EXPECT_TRUE(f.List2->findItems(bowler, Qt::MatchExactly).size() == 1);
        EXPECT_EQ(f.List1->item(4 * 6 - 3)->text(), sub);
        // The exchange was made when the button was clicked, so leaving by Esc does not take it
        // back.
        QTest::keyClick(f.List1, Qt::Key_Escape);
    });
    ShowSwapSub();
    EXPECT_EQ(Bowler(1, 1), first);
    EXPECT_EQ(Bowler(4, 3)[0], subRec);
    EXPECT_EQ(SubWeek[2][0], first[0]);
    // Field 34 is a sub's state, and 0 means active. The bowler who moved into the sub list must
    // carry 0 there, or the list would leave them out.
    EXPECT_EQ(SubWeek[2][34], 0);
}

TEST_F(ArrangeDialogs, SwapSubWithoutAnActiveSubSaysSoAndOpensNothing)
{
    // Sub 1 is marked 1 and the rest 2. Neither state counts as available, so the dialog would
    // have nothing to offer and must give way to a message.
    for (int s = 1; s <= NumSubs; ++s)
        SubWeek[static_cast<size_t>(s)][34] = s == 1 ? 1 : 2;
    ShowSwapSub();
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(msgs.prompts(), (QStringList{"No Subs to swap"}));
}

TEST_F(ArrangeDialogs, RosterSubmenuFrame)
{
    frmTenvoraNx& window = LoadMainForm();
    QStringList items;
    for (const auto& [index, action] : window.mnuArrangeMain.items)
        items << QString::number(index) + " " + action->text();
    // Items are addressed by number and not by position, and the numbers have gaps. The separators
    // at 10, 20 and 30 have no text, which leaves the bare number and a space in the list.
    EXPECT_EQ(items, (QStringList{"1 Add &Two New Teams", "2 Add New &Bowler", "3 Add &New Sub",
                                  "4 &Increment # of Bowlers on Each Team by One", "10 ", "11 &Remove Two Teams",
                                  "12 Remove &Bowler", "13 Remove &Sub",
                                  "14 &Decrement # of Bowlers on Each Team by One", "20 ", "21 &Hide Sub",
                                  "22 R&ecall Hidden Sub", "30 ", "31 Sw&ap Two Bowlers", "32 Swap Sub &With Bowler"}));
    for (int separator : {10, 20, 30})
        EXPECT_TRUE(window.mnuArrangeMain[separator]->isSeparator());
    EXPECT_EQ(window.mnuEdit[2]->menu(), window.mnuArrangeMain.menu);

    // Item 31: the swap dialog straight away, then the common ending.
    AvgOption = 6;
    // AvgOption was set to 6 beforehand so that its return to 0 shows the common ending ran, even
    // though no swap was made.
    modal.expect("frmSwapMember", [](QDialog& d) { static_cast<frmSwapMember&>(d).Command2->click(); });
    window.mnuArrangeMain[31]->trigger();
    // The operation code is the item number times 45: 1395 here and 1440 for item 32.
    EXPECT_EQ(OperationCode, 31 * 45);
    EXPECT_EQ(AvgOption, 0);
    EXPECT_TRUE(DataMenusEnabled());

    // Item 32: the re-input warning first; No ends it with nothing opened.
    AvgOption = 6;
    msgs.answer(plat::IDNO);
    window.mnuArrangeMain[32]->trigger();
    EXPECT_EQ(OperationCode, 32 * 45);
    // Still 6: answering No leaves before the common ending that would have cleared it.
    EXPECT_EQ(AvgOption, 6);
    EXPECT_TRUE(msgs.lastPrompt().startsWith("We must dissable the Re Input weekly scores"));
}


TEST_F(ArrangeDialogs, HelpButtonsOpenTheirPagesWhichTheContentsLink)
{
    frmNewOrder order;
    const std::pair<QPushButton*, QString> cases[] = {{ArrangeTeamForm().Command3, "4800.html"},
                                                      {GetTeamForm().Command3, "8260.html"},
                                                      {order.Command3, "6110.html"},
                                                      {GetSubForm().Command5, "6380.html"}};
    const QString help = FindShipped("help");
    QFile index(QDir(help).filePath("index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString contents = QString::fromUtf8(index.readAll());
    // The buttons are clicked on forms that were never shown. The browser is closed after each
    // page, so that a button which opens nothing cannot pass on the page left by the one before.
    for (const auto& [button, page] : cases) {
        button->click();
        ASSERT_NE(plat::helpBrowser(), nullptr);
        EXPECT_EQ(plat::helpBrowser()->source().fileName(), page);
        plat::closeHelp();
        QFile file(QDir(help).filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        // The dot does not match a line break, so the title must have at least one character and
        // stand on one line with its tags.
        EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QRegularExpression("<title>.+</title>")));
        EXPECT_TRUE(contents.contains("href=\"" + page + "\"")) << page.toStdString();
    }
}

} // namespace
