// The lineup dialog on a league of 4 teams, 5 roster positions, 4 bowling, 6 subs (sub 5 hidden),
// opened for the first pair (teams 1 and 2) of a new week, driven from inside its modal loop.
#include "scoring/ui/frmBowlerLineup.h"

#include "core/Constants.h"
#include "core/LineupEntry.h"
#include "core/State.h"
#include "scoring/Lineups.h"
#include "scoring/WeekInput.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "roster/ui/SwapForms.h"
#include "roster/ui/frmNewSub.h"
#include "setup/ui/frmAverageInfo.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Drives the lineup dialog with mouse and key events, then checks the global week tables it fills.
// Run opens the dialog and works it through a queued handler, so checks inside the handler see the
// widgets and checks after Run see the stored result. Lineup[slot][team] holds a roster position,
// 1000 plus a sub number, or a BorrowedEntry code. The person's own row mirrors this: element 1 is
// the team bowled for and element 2 the slot, with 1000 added for a sub. TeamWeek[team][32] holds
// the number of entries minus the four that bowl.
const QString kFull = QStringLiteral("Maximum number of bowlers and subs have been reached.");

// Keeps the display order, so one comparison with a QStringList checks content, order and length
// together.
QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Matches the whole text, so "Bowler 1" does not find "Bowler 10". Gives the first match or null;
// the list keeps ownership of the item.
QListWidgetItem* Find(QListWidget* list, const QString& text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// A mouse press on the item, as the user clicks it.
void Click(QListWidget* list, const QString& text)
{
    QListWidgetItem* item = Find(list, text);
    // A failed ASSERT leaves only Click, not the calling test, whose later steps still run. The
    // printed text tells which click missed.
    ASSERT_NE(item, nullptr) << text.toStdString();
    // visualItemRect gives viewport coordinates and an item view takes its mouse events through
    // the viewport, so the event goes there and not to the list itself.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Takes the int indexes used in the tests and spares them the cast. The teams and slots read this
// way are small whole numbers, which a float holds exactly, so EXPECT_EQ can compare them with
// ints.
float Value(const WeekRow& row, int index) { return row[static_cast<size_t>(index)]; }

// The members are constructed before SetUp builds the league and destroyed in reverse order, so
// the folder outlives both scripts.
class BowlerLineupDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder().teams(4).positions(5).lineupSize(4).subs(6).weeks(1).build();
        // The lineup state is global and would carry over from a test run earlier in the same
        // process, so it is set again here for each test.
        ResetMatchOrder();
        NewWeek = -1;
        PrepareLineups();
        // Slot 1 puts team 1 on the left and team 2 on the right. PairStepped at -1 makes the left
        // side the working one, which later clicks on a sub depend on.
        LeftSlot = 1;
        PairStepped = -1;
        // The first accepted opening takes this count from 1 to 3; opening the same pair again
        // leaves it at 3.
        LineupFillCount = 1;
    }

    // Opens the dialog and runs `steps` inside its modal loop; the dialog must be closed by them
    // (or is closed with Esc).
    void Run(const std::function<void(frmBowlerLineup&)>& steps)
    {
        // The handler has to be queued before ShowBowlerLineup, which does not return until the
        // dialog is closed. The static_cast relies on the name given here belonging to a
        // frmBowlerLineup.
        modal.expect(QStringLiteral("frmBowlerLineup"), [&](QDialog& d) {
            auto& form = static_cast<frmBowlerLineup&>(d);
            steps(form);
            // Steps that pressed OK or Esc themselves have already closed the form. Otherwise Esc
            // closes it, and that still stores the order as it stands.
            if (form.isVisible())
                QTest::keyClick(&form, Qt::Key_Escape);
        });
        accepted = ShowBowlerLineup();
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    bool accepted = false;
};

TEST_F(BowlerLineupDialog, OkUntouchedKeepsTheDefaultLineup)
{
    TeamWeek[1][32] = 2; // a count left over from an earlier pass
    Run([](frmBowlerLineup& f) {
        EXPECT_EQ(f.windowTitle(), "[ Collect subs and arrange bowler order ] ");
        EXPECT_EQ(f.Label5->text(), "Team # 1");
        EXPECT_EQ(f.Label6->text(), "Team # 2");
        EXPECT_EQ(Texts(f.List1), QStringList({"Bowler 1", "Bowler 2", "Bowler 3", "Bowler 4", "Bowler 5"}));
        EXPECT_EQ(Texts(f.List4), QStringList({"Bowler 1", "Bowler 2", "Bowler 3", "Bowler 4"}));
        EXPECT_EQ(Texts(f.List5), QStringList({"Bowler 6", "Bowler 7", "Bowler 8", "Bowler 9"}));
        EXPECT_EQ(Texts(f.List3), QStringList({"21 Sub", "22 Sub", "23 Sub", "24 Sub", "26 Sub"}));
        // All bowlers of the league can be borrowed: 4 teams of 5 positions. No entry is selected
        // until the user picks one.
        EXPECT_EQ(f.Combo1->count(), 20);
        EXPECT_EQ(f.Combo1->currentIndex(), -1);
        // The default order already has the four entries that OK requires.
        EXPECT_TRUE(f.Command1->isEnabled());
        // The working side (the left one, as PairStepped asks) is painted.
        EXPECT_EQ(f.List1->palette().color(QPalette::Base), QColor(192, 255, 255));
        EXPECT_EQ(f.List4->palette().color(QPalette::Base), QColor(192, 255, 255));
        EXPECT_NE(f.List2->palette().color(QPalette::Base), QColor(192, 255, 255));
        QTest::keyClick(f.Command1, Qt::Key_Return);
    });
    EXPECT_TRUE(accepted);
    for (int t : {1, 2}) {
        // The 2 set for team 1 has to be replaced, not added to: four entries against four bowling
        // give 0.
        EXPECT_EQ(TeamWeek[static_cast<size_t>(t)][32], 0);
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(Lineup[static_cast<size_t>(p)][static_cast<size_t>(t)], p);
    }
    // Index 0 is the left side, index 1 the right.
    EXPECT_EQ(LineupCount, (std::array<int16_t, 2>{4, 4}));
    EXPECT_EQ(LineupFillCount, 3);
}

// The default order counts as not yet started, so the first pick replaces it and later picks
// append. Everyone the team had placed is released first, while the other team's sub is left
// alone.
TEST_F(BowlerLineupDialog, FirstRosterClickEmptiesTheOrderAndReleasesTheTeamsSubs)
{
    // Sub 2 stood in slot 3 of team 1 on an earlier pass; position 3 was out.
    SubWeek[2][1] = 1;
    // Slot 3 with the 1000 that marks a sub's row. Lineup[3][1] below points back with 1002, sub
    // 2, so both directions agree before the dialog opens.
    SubWeek[2][2] = 1003;
    SubWeek[3][1] = 2; // team 2's sub stays
    SubWeek[3][2] = 1001;
    Lineup[3][1] = 1002;
    Run([](frmBowlerLineup& f) {
        Click(f.List1, QStringLiteral("Bowler 5"));
        EXPECT_EQ(Texts(f.List4), QStringList({"Bowler 5"}));
        EXPECT_FALSE(f.Command1->isEnabled());
        EXPECT_EQ(Texts(f.List1), QStringList({"Bowler 1", "Bowler 2", "Bowler 3", "Bowler 4"}));
        Click(f.List1, QStringLiteral("Bowler 2")); // the order is started: appended, not cleared
        EXPECT_EQ(Texts(f.List4), QStringList({"Bowler 5", "Bowler 2"}));
    });
    // Only the left order was started afresh, so only its flag is set.
    EXPECT_EQ(LineupRebuilt, (std::array<int16_t, 2>{-1, 0}));
    EXPECT_EQ(Lineup[1][1], 5);
    EXPECT_EQ(Lineup[2][1], 2);
    EXPECT_EQ(Lineup[3][1], 3); // reset to its own slot
    // Bowler 5 is position 5 of team 1 and was picked first: he bowls for team 1 in slot 1.
    EXPECT_EQ(Value(BowlerWeek[5][1], 1), 1);
    EXPECT_EQ(Value(BowlerWeek[5][1], 2), 1);
    EXPECT_EQ(Value(BowlerWeek[2][1], 2), 2);
    EXPECT_EQ(Value(BowlerWeek[1][1], 1), 0); // out of the order now
    EXPECT_EQ(Value(BowlerWeek[1][1], 2), 0);
    EXPECT_EQ(Value(SubWeek[2], 1), 0);
    EXPECT_EQ(Value(SubWeek[2], 2), 0);
    EXPECT_EQ(Value(SubWeek[3], 1), 2);
    // Esc took the short order: two names against four bowling.
    EXPECT_EQ(LineupCount[0], 2);
    // 2 - 4 = -2.
    EXPECT_EQ(TeamWeek[1][32], -2);
}

// An order holds at most nine entries. Five bowlers and four subs fill it, and the next pick gives
// a beep and a message and leaves the sub in his list.
TEST_F(BowlerLineupDialog, ATenthEntryIsRefused)
{
    Run([&](frmBowlerLineup& f) {
        for (const char* name : {"Bowler 1", "Bowler 2", "Bowler 3", "Bowler 4", "Bowler 5"})
            Click(f.List1, QString::fromUtf8(name));
        for (const char* name : {"21 Sub", "22 Sub", "23 Sub", "24 Sub"})
            Click(f.List3, QString::fromUtf8(name));
        EXPECT_EQ(f.List4->count(), 9);
        EXPECT_EQ(msgs.beeps(), 0);
        Click(f.List3, QStringLiteral("26 Sub"));
        EXPECT_EQ(f.List4->count(), 9);
        EXPECT_EQ(msgs.beeps(), 1);
        EXPECT_EQ(msgs.prompts(), QStringList({kFull}));
        EXPECT_EQ(Texts(f.List3), QStringList({"26 Sub"}));
        // The same key on a roster list appends the current bowler while OK is disabled, as the
        // next test shows.
        QTest::keyClick(f.List1, Qt::Key_Return); // OK is enabled: Enter is OK
        EXPECT_FALSE(f.isVisible());
    });
    // 9 - 4 = 5.
    EXPECT_EQ(TeamWeek[1][32], 5);
    EXPECT_EQ(LineupCount[0], 9);
    // The ninth entry is sub 4, so the slot holds 1004 and his own row holds 1009 for slot 9.
    EXPECT_EQ(Lineup[9][1], 1004);
    EXPECT_EQ(Value(SubWeek[4], 2), 1009);
}

// Covers the keyboard on the right roster, Redo, and leaving with too few entries.
TEST_F(BowlerLineupDialog, AShortOrderKeepsOkDisabledAndEscAcceptsIt)
{
    Run([](frmBowlerLineup& f) {
        f.DefaultRight(); // selects the right roster's first bowler
        QTest::keyClick(f.List2, Qt::Key_Space);
        // A picked bowler leaves the roster once an order is started. Without Bowler 6 the rows
        // are 7, 8, 9 and 10, so row 1 is Bowler 8.
        f.List2->setCurrentRow(1);
        QTest::keyClick(f.List2, Qt::Key_Space);
        Click(f.List2, QStringLiteral("Bowler 10"));
        EXPECT_EQ(Texts(f.List5), QStringList({"Bowler 6", "Bowler 8", "Bowler 10"}));
        EXPECT_FALSE(f.Command1->isEnabled());
        // Bowlers 7 and 9 remain, so row 0 adds Bowler 7 as the fourth entry and OK comes on.
        f.List2->setCurrentRow(0);
        QTest::keyClick(f.List2, Qt::Key_Return); // Enter while OK is disabled appends
        EXPECT_EQ(f.List5->count(), 4);
        EXPECT_TRUE(f.Command1->isEnabled());
        f.Command7_Click(); // Redo: the right side as it was
        EXPECT_EQ(Texts(f.List5), QStringList({"Bowler 6", "Bowler 7", "Bowler 8", "Bowler 9"}));
        // Redo also makes the order count as not started, so this click clears it again instead of
        // appending a fifth entry.
        Click(f.List2, QStringLiteral("Bowler 7"));
        Click(f.List2, QStringLiteral("Bowler 6"));
        Click(f.List2, QStringLiteral("Bowler 10"));
        EXPECT_FALSE(f.Command1->isEnabled());
        QTest::keyClick(f.List5, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(accepted);
    // 3 - 4 = -1; the untouched left side stays at 0.
    EXPECT_EQ(TeamWeek[2][32], -1);
    EXPECT_EQ(TeamWeek[1][32], 0);
    EXPECT_EQ(LineupCount, (std::array<int16_t, 2>{4, 3}));
    // Stored as positions within team 2: Bowler 7 is position 2, Bowler 6 position 1 and Bowler 10
    // position 5.
    EXPECT_EQ(Lineup[1][2], 2);
    EXPECT_EQ(Lineup[2][2], 1);
    EXPECT_EQ(Lineup[3][2], 5);
}

// The sub list serves both sides, so a pick goes to the side in LineupSide, and a sub placed on
// either side is gone from the list for both. Redo of a side returns only that side's subs.
TEST_F(BowlerLineupDialog, ASubTakesOnePositionAndRedoBringsHimBack)
{
    Run([](frmBowlerLineup& f) {
        Click(f.List1, QStringLiteral("Bowler 1"));
        QTest::keyClick(f.List1, Qt::Key_Right); // to the subs
        // Moving to the subs paints their list but leaves the left side as the working one.
        EXPECT_TRUE(f.SubListPainted());
        EXPECT_EQ(f.List3->palette().color(QPalette::Base), QColor(192, 255, 255));
        Click(f.List3, QStringLiteral("22 Sub")); // goes to the left side, still the working one
        EXPECT_EQ(Texts(f.List4), QStringList({"Bowler 1", "Sub 22"}));
        EXPECT_EQ(Find(f.List3, QStringLiteral("22 Sub")), nullptr);
        QTest::keyClick(f.List3, Qt::Key_Right);
        // A second Right moves on to the right team: LineupSide is -1 for left and 0 for right.
        EXPECT_EQ(LineupSide, 0);
        EXPECT_EQ(f.List5->palette().color(QPalette::Base), QColor(192, 255, 255));
        Click(f.List3, QStringLiteral("21 Sub"));
        // A sub can also be the first pick; he empties the default order just as a roster click
        // does.
        EXPECT_EQ(Texts(f.List5), QStringList({"Sub 21"}));
        EXPECT_EQ(Texts(f.List3), QStringList({"23 Sub", "24 Sub", "26 Sub"}));
        f.Command6_Click();
        EXPECT_EQ(Texts(f.List3), QStringList({"22 Sub", "23 Sub", "24 Sub", "26 Sub"}));
        EXPECT_EQ(LineupSide, -1);
        f.Command7_Click();
        EXPECT_EQ(Texts(f.List3), QStringList({"21 Sub", "22 Sub", "23 Sub", "24 Sub", "26 Sub"}));
    });
    EXPECT_EQ(Value(SubWeek[2], 1), 0);
    EXPECT_EQ(Value(SubWeek[1], 1), 0);
    EXPECT_EQ(Lineup[2][1], 2);
}

// A borrowed bowler keeps his row under his own team, and only its elements 1 and 2 say where he
// bowls.
TEST_F(BowlerLineupDialog, ABorrowedBowlerBowlsFromHisOwnRow)
{
    Run([](frmBowlerLineup& f) {
        Click(f.List1, QStringLiteral("Bowler 1"));
        f.Combo1->setCurrentIndex(f.Combo1->findText(QStringLiteral("Bowler 7")));
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit f.Combo1->activated(f.Combo1->currentIndex());
        EXPECT_EQ(Texts(f.List4), QStringList({"Bowler 1", "Bowler 7"}));
        EXPECT_EQ(f.Combo1->currentIndex(), -1);
        Click(f.List1, QStringLiteral("Bowler 3"));
        Click(f.List1, QStringLiteral("Bowler 4"));
        f.Command1_Click();
    });
    // Bowler 7 is position 2 of team 2.
    EXPECT_EQ(Lineup[2][1], BorrowedEntry(2, 2));
    EXPECT_EQ(Lineup[2][1], 2202);
    EXPECT_EQ(Value(BowlerWeek[2][2], 1), 1); // bowls for team 1 ...
    EXPECT_EQ(Value(BowlerWeek[2][2], 2), 2); // ... in slot 2
    EXPECT_EQ(Value(BowlerWeek[2][1], 1), 0); // team 1's own position 2 is out

    // What the entry form's row 2 reads for the left side.
    LineupSide = -1;
    TeamIdx = 1;
    BowlerIdx = 2;
    // Reads through the borrowed code into team 2's row and leaves the name, average and handicap
    // in globals. TeamIdx must still be 1 afterwards.
    GetLineupSlotValues(1, Lineup[2][1]);
    EXPECT_EQ(TempStr, "Bowler 7");
    EXPECT_EQ(BowlerAvg, BowlerWeek[2][2][14]);
    EXPECT_EQ(BowlerHndcp, BowlerWeek[2][2][15]);
    EXPECT_EQ(TeamIdx, 1);
    // Writing the values back must not lose the loan: team 1, slot 2.
    PutInLineupSlot(1, Lineup[2][1], 2);
    EXPECT_EQ(Value(BowlerWeek[2][2], 1), 1);
    EXPECT_EQ(Value(BowlerWeek[2][2], 2), 2);

    // Reopened, his team's order gives him back where his own lineup has him.
    Run([](frmBowlerLineup& f) {
        EXPECT_EQ(Texts(f.List4), QStringList({"Bowler 1", "Bowler 7", "Bowler 3", "Bowler 4"}));
        Click(f.List1, QStringLiteral("Bowler 2"));
    });
    // The first click released him. Team 2's own lineup still had position 2 in slot 2, so his row
    // returns to team 2, slot 2.
    EXPECT_EQ(Value(BowlerWeek[2][2], 1), 2);
    EXPECT_EQ(Value(BowlerWeek[2][2], 2), 2);
}

TEST_F(BowlerLineupDialog, ReopeningAVisitedPairShowsTheStoredLineup)
{
    Run([](frmBowlerLineup& f) {
        Click(f.List2, QStringLiteral("Bowler 10"));
        for (const char* name : {"Bowler 9", "Bowler 8", "Bowler 7", "Bowler 6"})
            Click(f.List2, QString::fromUtf8(name));
        f.Command1_Click();
    });
    // 5 - 4 = 1.
    EXPECT_EQ(TeamWeek[2][32], 1);
    Run([](frmBowlerLineup& f) {
        EXPECT_EQ(Texts(f.List5), QStringList({"Bowler 10", "Bowler 9", "Bowler 8", "Bowler 7", "Bowler 6"}));
        // On opening, the roster lists the whole team, even those in the order; names leave it
        // only once a new order is started.
        EXPECT_EQ(Texts(f.List2), QStringList({"Bowler 6", "Bowler 7", "Bowler 8", "Bowler 9", "Bowler 10"}));
        EXPECT_EQ(Texts(f.List4), QStringList({"Bowler 1", "Bowler 2", "Bowler 3", "Bowler 4"}));
    });
    EXPECT_EQ(LineupCount, (std::array<int16_t, 2>{4, 5}));
    EXPECT_EQ(LineupFillCount, 3);
}

// The limit is tested first, with the count put back to 6 before a real sub is added through the
// two dialogs.
TEST_F(BowlerLineupDialog, AddNewSubHidesTheDialogOnlyBelowOneHundredSubs)
{
    Run([&](frmBowlerLineup& f) {
        NumSubs = 100;
        f.Command3_Click();
        EXPECT_EQ(msgs.lastPrompt(), "The number of subs has reached 100, please delete some and repair bowler "
                                     "records to make more room.");
        EXPECT_TRUE(f.isVisible());
        NumSubs = 6;
        msgs.forgetShown();
        // Starts an order with one entry, so the reopened dialog has something stored to show.
        Click(f.List1, QStringLiteral("Bowler 5"));
        // The average dialog in its plain mode, then the new sub's form.
        modal.expect(QStringLiteral("frmAverageInfo"), [](QDialog& d) {
            // A reference dynamic_cast throws if another kind of dialog comes up. The two handlers
            // are queued in the order the dialogs appear.
            auto& info = dynamic_cast<frmAverageInfo&>(d);
            EXPECT_TRUE(info.Command2->isEnabled());
            EXPECT_FALSE(info.Combo1->isVisible());
            info.Command1->click();
        });
        // A sub typed with an average.
        modal.expect(QStringLiteral("frmNewSub"), [&](QDialog& d) {
            auto& form = dynamic_cast<frmNewSub&>(d);
            EXPECT_FALSE(f.isVisible());
            QTest::keyClicks(form.Text1[1], QStringLiteral("Nina"));
            QTest::keyClicks(form.Text1[3], QStringLiteral("Newsub"));
            form.Text1[6]->setText(QStringLiteral("150"));
            form.Command1->click();
        });
        f.mnuModify[1]->trigger();
        EXPECT_EQ(msgs.prompts(), QStringList({"Nina Newsub was added as a new sub"}));
        // The average form is only hidden after use, so it is unloaded here by hand.
        ASSERT_NE(AverageInfoFormIfLoaded(), nullptr);
        EXPECT_FALSE(AverageInfoFormIfLoaded()->isVisible());
        UnloadAverageInfo();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(RetCode, 0);
        EXPECT_EQ(NumSubs, 7);
        EXPECT_EQ(AvgOption, 6);
        EXPECT_EQ(SubWeek[7][14], 150);
        // Shown again, activated afresh: the visited pair's lineup as stored, a new order to
        // start, and the new sub among the subs.
        EXPECT_EQ(Texts(f.List4), QStringList({"Bowler 5", "Bowler 2", "Bowler 3", "Bowler 4"}));
        EXPECT_EQ(Texts(f.List3).last(), "Newsub Nina");
        EXPECT_FALSE(f.mnuModify[2]->isEnabled());
    });
    EXPECT_TRUE(accepted);
}

TEST_F(BowlerLineupDialog, SwapsOpenTheirDialogsAndTheLineupShowsTheNewPersonAfterwards)
{
    Run([&](frmBowlerLineup& f) {
        ASSERT_EQ(f.Command2->text(), "&Swap Two Bowlers");
        // Slot 2 of team 1 with slot 1 of team 3.
        modal.expect(QStringLiteral("frmSwapMember"), [](QDialog& d) {
            auto* swap = static_cast<SwapForm*>(&d);
            // Rows are not bowler numbers: row 2 is Bowler 2, but row 13 is Bowler 11, as the
            // final message confirms.
            swap->List1->setCurrentRow(2);
            QTest::keyClick(swap->List1, Qt::Key_Space);
            swap->List2->setCurrentRow(13);
            QTest::keyClick(swap->List2, Qt::Key_Space);
            swap->Command1->click();
            swap->Command3->click();
        });
        QTest::mouseClick(f.Command2, Qt::LeftButton);
        // Both the roster and the default order are read again after the swap, without reopening
        // the dialog.
        EXPECT_EQ(Texts(f.List1), QStringList({"Bowler 1", "Bowler 11", "Bowler 3", "Bowler 4", "Bowler 5"}));
        EXPECT_EQ(Texts(f.List4), QStringList({"Bowler 1", "Bowler 11", "Bowler 3", "Bowler 4"}));
        EXPECT_EQ(RetCode, 0);
        modal.expect(QStringLiteral("frmSwapSub"), [](QDialog& d) { d.reject(); });
        QTest::mouseClick(f.Command4, Qt::LeftButton);
        EXPECT_EQ(RetCode, 0);
    });
    // The sub swap that was rejected adds no message.
    EXPECT_EQ(msgs.prompts(), QStringList({"      Bowler 2 and       Bowler 11 were Swapped Successfully"}));
}

// In a makeup only the team that still has to bowl can be changed; the other side shows who really
// bowled.
TEST_F(BowlerLineupDialog, MakeupLocksTheSideThatBowledAndReInputTheSwaps)
{
    // Team 2 bowled the missed week with sub 3 in slot 2; team 1 makes up.
    MakeupMode = 1;
    LeftIsMakeup = -1;
    RightIsMakeup = 0;
    SavedNumSubs = NumSubs;
    TeamWeek[1][9] = 0;
    TeamWeek[2][9] = 600;
    // Position 2 sat out, so his team and slot are zero and sub 3 holds slot 2 as 1002.
    BowlerWeek[2][2][1] = BowlerWeek[2][2][2] = 0;
    SubWeek[3][1] = 2;
    SubWeek[3][2] = 1002;
    SubWeek[3][13] = 151;
    SubWeek[3][16] = 44;
    Run([](frmBowlerLineup& f) {
        EXPECT_TRUE(f.Command3->isHidden());
        EXPECT_TRUE(f.List1->isEnabled());
        EXPECT_FALSE(f.List2->isEnabled());
        EXPECT_FALSE(f.List5->isEnabled());
        EXPECT_FALSE(f.Command7->isEnabled());
        EXPECT_TRUE(f.Command2->isEnabled());
        EXPECT_EQ(Texts(f.List5), QStringList({"Bowler 6", "Sub 23", "Bowler 8", "Bowler 9"}));
    });
    // The lineup is rebuilt from the rows of the week: slot 2 becomes sub 3 instead of the default
    // position 2.
    EXPECT_EQ(Lineup[2][2], 1003);
    // Elements 0, 13 and 16 of the sub's row are kept for the makeup.
    EXPECT_EQ(MakeupLineup[2][2], (std::array<float, 3>{SubWeek[3][0], 151, 44}));
    EXPECT_EQ(Value(BowlerWeek[3][1], 2), 3);

    MakeupMode = 0;
    ReInputMode = -1;
    Run([](frmBowlerLineup& f) {
        EXPECT_FALSE(f.Command2->isEnabled());
        EXPECT_FALSE(f.Command4->isEnabled());
        EXPECT_TRUE(f.Command3->isVisible());
    });
}

TEST_F(BowlerLineupDialog, AlwaysShowIsStoredAtOnce)
{
    Run([](frmBowlerLineup& f) {
        EXPECT_FALSE(f.Check1->isChecked());
        f.Check1->click();
    });
    // Clearing the value in memory makes the reload prove that the click reached the disk.
    LeagueConst.AlwaysShowLineup = 0;
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.AlwaysShowLineup, 1);
}

} // namespace
