// "Set Starting and Split Lanes" and the starting lane of a position round.
#include "setup/ui/frmStartingLanes.h"

#include "core/State.h"
#include "setup/ScheduleModel.h"
#include "support/MessageScript.h"
#include "support/ui/ModalScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

namespace {

// Both ends are included, so Numbers(7, 18) gives twelve entries. The tests join two such runs to
// spell a heading whose lanes split into two blocks.
QStringList Numbers(int from, int to)
{
    QStringList list;
    for (int n = from; n <= to; ++n)
        list << QString::number(n);
    return list;
}

// Takes the lane columns of heading row 0, from kLaneCol0 to the last column. A comparison with it
// therefore checks the number of columns as well as the lanes in them.
QStringList Heading(const ScheduleModel& m)
{
    QStringList cells;
    for (int c = kLaneCol0; c < m.Cols(); ++c)
        cells << m.Grid.TextMatrix(0, c);
    return cells;
}

// A 12-team league with a 32-week schedule from the shipped table, lanes 1 to 12.
class StartingLanes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The opener outlives a test, so it is cleared here and again in TearDown; one that a test
        // leaves behind would otherwise reach the next.
        SetStartingLanesOpener({});
        NumTeams = 12;
        StartLane = 1;
        LeagueConst.StartDate = QStringLiteral("09/06/2004");
        LeagueConst.EndLane = 12;
        LeagueConst.NextStartLane = 1;
        schedule.RememberOpeningValues();
        // A failed ASSERT in SetUp keeps the test body from running, so no test works on a
        // schedule that was not made.
        ASSERT_TRUE(schedule.FirstTimeSchedule());
    }
    void TearDown() override { SetStartingLanesOpener({}); }

    // Declared first, so the folder exists before the schedule is constructed and goes away after
    // it is destroyed.
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    ScheduleModel schedule;
};

TEST_F(StartingLanes, ListsHoldTheOddAndEvenLanes)
{
    frmStartingLanes dialog(schedule);
    EXPECT_EQ(dialog.windowTitle(), "Set Starting and Split Lanes");
    // Item i of the odd list is lane 2i + 1 and of the even list 2i + 2: item 5 is lane 11 or 12,
    // item 37 is lane 75 or 76.
    EXPECT_EQ(dialog.Combo1[0]->count(), 38);
    EXPECT_EQ(dialog.Combo1[0]->itemText(0), "Lane =  1");
    EXPECT_EQ(dialog.Combo1[0]->itemText(5), "Lane = 11");
    EXPECT_EQ(dialog.Combo1[0]->itemText(37), "Lane = 75");
    EXPECT_EQ(dialog.Combo1[1]->itemText(0), "Lane =  2");
    EXPECT_EQ(dialog.Combo1[1]->itemText(37), "Lane = 76");
    // The item data holds the plain lane number, which findData searches for in the tests below.
    EXPECT_EQ(dialog.Combo1[1]->itemData(5).toInt(), 12);
    EXPECT_EQ(dialog.Combo1[2]->accessibleName(), "Next Starting Lane");
    EXPECT_EQ(dialog.Command2->text(), "&Set to Default Settings");
    EXPECT_EQ(dialog.ListLane(0), 1);
    EXPECT_EQ(dialog.ListLane(1), 12);
    EXPECT_EQ(dialog.ListLane(2), 1);
}

TEST_F(StartingLanes, AChoiceIsInForceAtOnce)
{
    frmStartingLanes dialog(schedule);
    struct Case {
        int list, lane;
        int start, end, next;
        QStringList heading;
        int endListed;
    };
    // The cases run in order on one dialog, and each starts from the state the one before left.
    // Twelve lanes from 7 end at 7 + 11 = 18; from 69 they would end at 80, past the list's last
    // lane 76. In the fourth case lanes 5 to 12 fill eight columns, and the other four start again
    // at the next starting lane, 5 to 8. The last case moves that second block to 1 to 4.
    const Case cases[] = {
        // A new starting lane carries the ending and next starting lanes with it.
        {0, 7, 7, 18, 7, Numbers(7, 18), 18},
        // 80 is no lane of the list: the ending-lane list keeps its choice, no column ends a block.
        {0, 69, 69, 80, 69, Numbers(69, 80), 18},
        {0, 5, 5, 16, 5, Numbers(5, 16), 16},
        {1, 12, 5, 12, 5, Numbers(5, 12) + Numbers(5, 8), 12},
        {2, 1, 5, 12, 1, Numbers(5, 12) + Numbers(1, 4), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lane);
        QComboBox* list = dialog.Combo1[static_cast<size_t>(c.list)];
        // Selecting the item is all the test does; OK is not pressed, so the checks below see what
        // the choice alone changed.
        list->setCurrentIndex(list->findData(c.lane));
        EXPECT_EQ(StartLane, c.start);
        EXPECT_EQ(LeagueConst.EndLane, c.end);
        EXPECT_EQ(LeagueConst.NextStartLane, c.next);
        EXPECT_EQ(Heading(schedule), c.heading);
        EXPECT_EQ(dialog.ListLane(1), c.endListed);
        // Row 0 is the heading, so weeks 1 to 32 are rows 1 to 32. ASSERT stops the test at the
        // first wrong row.
        for (int row = 1; row <= 32; ++row)
            ASSERT_EQ(schedule.Grid.TextMatrix(row, kStartLaneCol), QString::number(c.start)) << row;
    }
    EXPECT_EQ(DataChanged, -1);

    dialog.Command2->click();
    EXPECT_EQ(StartLane, 1);
    EXPECT_EQ(LeagueConst.EndLane, 12);
    EXPECT_EQ(LeagueConst.NextStartLane, 1);
    EXPECT_EQ(Heading(schedule), Numbers(1, 12));
    EXPECT_EQ(dialog.ListLane(0), 1);
    EXPECT_EQ(dialog.ListLane(1), 12);
}

TEST_F(StartingLanes, ALaneThatIsNoItemGivesTheDefaults)
{
    // The ending-lane list holds even lanes, so 13 matches none of its items. Lane 5 is a valid
    // starting lane, yet it is reset too: one lane without an item brings back all three defaults.
    // Both values must be set before the dialog is constructed, because the constructor does the
    // reset.
    LeagueConst.EndLane = 13;
    StartLane = 5;
    frmStartingLanes dialog(schedule);
    EXPECT_EQ(StartLane, 1);
    EXPECT_EQ(LeagueConst.EndLane, 12);
    EXPECT_EQ(LeagueConst.NextStartLane, 1);
    EXPECT_EQ(dialog.ListLane(1), 12);
    EXPECT_EQ(Heading(schedule), Numbers(1, 12));
}

TEST_F(StartingLanes, TheScheduleOpensTheDialogOnceAndOkSetsEveryWeek)
{
    InstallStartingLanesDialog();
    tnxtest::ModalScript modal;
    // The script must be in place before ModifyStartingLanes opens the dialog. The cast relies on
    // the dialog being the one expected by name.
    modal.expect(QStringLiteral("frmStartingLanes"), [](QDialog& d) {
        auto& form = static_cast<frmStartingLanes&>(d);
        form.Combo1[0]->setCurrentIndex(form.Combo1[0]->findData(3));
        form.Command1->click();
    });
    // With the flag false the first call opens the dialog; the single name in modal.shown() proves
    // that the second did not.
    schedule.StartLanesShown = false;
    // Week 10 becomes a position round before the lanes are set, to show that it gets starting
    // lane 3 as well.
    schedule.Grid.SetTextMatrix(10, kNoteCol, QStringLiteral("Position Round"));
    schedule.ModifyStartingLanes();
    schedule.ModifyStartingLanes(); // a second press opens nothing
    EXPECT_EQ(modal.shown(), QStringList{"frmStartingLanes"});
    EXPECT_EQ(StartLane, 3);
    EXPECT_EQ(schedule.Grid.TextMatrix(10, kStartLaneCol), "3");
    EXPECT_EQ(Heading(schedule), Numbers(3, 14));
    EXPECT_EQ(msgs.prompts(), QStringList{"Click on the green starting lane for any position round if you need to change the starting lane."});
}

TEST_F(StartingLanes, APositionRoundAsksItsLaneUntilItStartsAPair)
{
    schedule.Grid.SetTextMatrix(10, kStartLaneCol, QString());
    // With 12 lanes the last pair starts at 11, so 13 and 15 are too high, 0 is too low and 4 is
    // even. Those four are refused and asked again; the empty fifth answer ends the questions.
    msgs.type(QStringLiteral("13")).type(QStringLiteral("15")).type(QStringLiteral("0")).type(QStringLiteral("4")).type(QString());
    InsertStartLane(schedule, 10);
    const QString refused = QStringLiteral("Starting lane must be an odd number between 1 and 11");
    EXPECT_EQ(msgs.prompts(), (QStringList{refused, refused, refused, refused}));
    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(msgs.inputs().size(), 5u);
    EXPECT_EQ(msgs.inputs()[0].prompt, "Enter a new starting lane for the position round if needed");
    EXPECT_EQ(msgs.inputs()[0].title, "Enter Starting Lane");
    EXPECT_EQ(msgs.inputs()[0].defaultText, " 1");
    EXPECT_EQ(schedule.Grid.TextMatrix(10, kStartLaneCol), "1") << "an empty answer keeps the lane";

    msgs.type(QStringLiteral("9"));
    InsertStartLane(schedule, 10);
    EXPECT_EQ(schedule.Grid.TextMatrix(10, kStartLaneCol), "9");
    EXPECT_EQ(msgs.inputs().back().defaultText, " 1");
    // The offered default follows the lane now in the cell, padded to two characters, and an empty
    // answer leaves 9 there.
    msgs.type(QString());
    InsertStartLane(schedule, 10);
    EXPECT_EQ(msgs.inputs().back().defaultText, " 9");
    EXPECT_EQ(schedule.Grid.TextMatrix(10, kStartLaneCol), "9");
}

} // namespace
