// The schedule's editing menus on the grid (holidays, comments, position rounds, split weeks,
// manual pairing, swaps) and the printed lane assignment schedule, from a hand-made schedule of
// 32 weeks from 09/06/2004, 7 days apart, whose four teams rotate 1-2 3-4, 1-3 2-4, 1-4 2-3.
#include "setup/ManualPairing.h"
#include "setup/ScheduleModel.h"
#include "setup/SchedulePrintout.h"

#include "core/Requests.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "formats/Records.h"
#include "platform/Messages.h"
#include "platform/ReportLine.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

const QString kFixture = QStringLiteral(TNX_FIXTURES_DIR "/schedule/Lanes-4teams-32weeks-from-09-06-2004.tqk");

QStringList Cells(const ScheduleModel& m, int row, int from = 0)
{
    QStringList cells;
    for (int c = from; c < m.Cols(); ++c)
        cells << m.Grid.TextMatrix(row, c);
    return cells;
}

// The lanes of the table's week `week`: its starting lane 1 and the teams.
QStringList WeekLanes(int week)
{
    static const QStringList rotation[] = {{"1", "2", "3", "4"}, {"1", "3", "2", "4"}, {"1", "4", "2", "3"}};
    return QStringList{"1"} + rotation[(week - 1) % 3];
}

QStringList ScreenLines()
{
    QFile file(QDir::current().filePath(QStringLiteral("Screen.Txt")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class ScheduleEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder().teams(4).build();
        writeFileBytes(QDir::current().filePath(QStringLiteral("Lanes.tqk")), fileBytes(kFixture));
        LeagueConst.SchedRows = 33;
        LeagueConst.SchedCols = 8;
        LeagueConst.EuroDates = 0;
        ReportName.clear();
        SetManualPairingOpener({});
        ASSERT_TRUE(model.LoadLaneNos());
        model.DaysBox = QStringLiteral("7");
    }
    void TearDown() override { SetManualPairingOpener({}); }

    void choose(int row, int item, int col = kNoteCol)
    {
        model.Grid.setRow(row);
        model.Grid.setCol(col);
        model.AddOrRemoveWeeks(item);
    }
    int rowOfWeek(int week) const
    {
        for (int i = 1; i < model.Rows(); ++i)
            if (model.Grid.TextMatrix(i, kWeekCol) == QString::number(week))
                return i;
        return 0;
    }
    LaneRec savedRecord(int record) const
    {
        return decodeLaneRec(fileBytes(QDir::current().filePath(QStringLiteral("Lanes.tqk"))).mid((record - 1) * 93, 93));
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    ScheduleModel model;
};

TEST_F(ScheduleEdits, AHolidayTakesTheDateOfTheWeekItDisplaces)
{
    choose(15, 3);
    EXPECT_EQ(model.Rows(), 34);
    EXPECT_EQ(Cells(model, 15), (QStringList{"", "12/13/2004", "Christmas", "", "", "", "", ""}));
    EXPECT_EQ(model.Grid.CellColor(15, kNoteCol), CellColour::Cyan);
    EXPECT_EQ(Cells(model, 16).mid(0, 2), (QStringList{"15", "12/20/2004"}));
    EXPECT_EQ(Cells(model, 16, kStartLaneCol), WeekLanes(15));
    EXPECT_EQ(Cells(model, 33).mid(0, 2), (QStringList{"32", "04/18/2005"}));
    EXPECT_EQ(model.Grid.Row(), 15);

    // Again on the holiday: a second one above it.
    choose(15, 3);
    EXPECT_EQ(model.Rows(), 35);
    EXPECT_EQ(Cells(model, 16).mid(0, 3), (QStringList{"", "12/20/2004", "Christmas"}));
    EXPECT_EQ(Cells(model, 17).mid(0, 2), (QStringList{"15", "12/27/2004"}));

    // "Split Season (First Week Of)" on an inserted row removes it; nothing moves back and no
    // mark stays on the row that took its place.
    choose(15, 16);
    EXPECT_EQ(model.Rows(), 34);
    EXPECT_EQ(Cells(model, 15).mid(0, 3), (QStringList{"", "12/20/2004", "Christmas"}));
    EXPECT_EQ(Cells(model, 16).mid(0, 2), (QStringList{"15", "12/27/2004"}));
    EXPECT_EQ(model.Grid.CellColor(16, kNoteCol), CellColour::Window);
    EXPECT_EQ(Cells(model, 33).mid(0, 2), (QStringList{"32", "04/25/2005"}));

    // On a week row it marks the first week of the second half.
    choose(16, 16);
    EXPECT_EQ(model.Grid.TextMatrix(16, kNoteCol), "Split Season");
    EXPECT_EQ(model.Grid.CellColor(16, kNoteCol), CellColour::Cyan);
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(ScheduleEdits, APositionRoundMovesThePairingsDown)
{
    // No description from week 30 on: the lanes move down a row, the last week's are dropped.
    msgs.type(QString());
    choose(30, 15);
    EXPECT_EQ(Cells(model, 30).mid(kNoteCol), (QStringList{"Position Round", "1", "", "", "", ""}));
    EXPECT_EQ(Cells(model, 31, kStartLaneCol), WeekLanes(30));
    EXPECT_EQ(Cells(model, 32, kStartLaneCol), WeekLanes(31));
    ASSERT_EQ(msgs.inputs().size(), 1u);
    EXPECT_EQ(msgs.inputs()[0].prompt, "Enter a new starting lane for the position round if needed");
    EXPECT_EQ(msgs.inputs()[0].defaultText, " 1");

    // With a holiday further on, the pairings move to the next row with teams, past the holiday.
    choose(20, 3);
    msgs.type(QStringLiteral("3"));
    choose(10, 15);
    EXPECT_EQ(Cells(model, 10).mid(kNoteCol), (QStringList{"Position Round", "3", "", "", "", ""}));
    EXPECT_EQ(Cells(model, 11, kLaneCol0), WeekLanes(10).mid(1));
    EXPECT_EQ(Cells(model, 19, kLaneCol0), WeekLanes(18).mid(1));
    EXPECT_EQ(Cells(model, 20).mid(kNoteCol), (QStringList{"Christmas", "", "", "", "", ""}));
    EXPECT_EQ(Cells(model, 21, kLaneCol0), WeekLanes(19).mid(1));
    EXPECT_EQ(model.Grid.TextMatrix(21, kStartLaneCol), "1");
}

TEST_F(ScheduleEdits, CommentsAndClearingFollowTheKindOfRow)
{
    choose(20, 1); // "Labor Day" at row 20
    const ScheduleGrid before = model.Grid;
    const auto unchanged = [&] {
        bool same = model.Rows() == before.Rows();
        for (int r = 0; same && r < before.Rows(); ++r)
            for (int c = 0; c < before.Cols(); ++c)
                same = same && model.Grid.TextMatrix(r, c) == before.TextMatrix(r, c);
        return same;
    };
    // On a week row: an empty reason or comment changes nothing; a week without teams cannot
    // have its description cleared.
    struct Case {
        const char* what;
        int item;
        bool unpaired;
        QString message;
    };
    const Case cases[] = {
        {"empty reason", 13, false, QString()},
        {"empty comment", 18, false, QString()},
        {"clearing a week without teams", 20, true,
         "There is no schedule for this week so you may only clear this cell by clearing all cells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        msgs.forgetShown();
        if (c.unpaired)
            model.Grid.SetTextMatrix(5, kLaneCol0 + 1, QString());
        if (c.item != 20)
            msgs.type(QString());
        choose(5, c.item);
        EXPECT_EQ(msgs.lastPrompt(), c.message);
        model.Grid.SetTextMatrix(5, kLaneCol0 + 1, before.TextMatrix(5, kLaneCol0 + 1));
        EXPECT_TRUE(unchanged());
    }

    // On an inserted row items 9, 13 (empty reason), 18 and 20 remove it (the dates it moved
    // stay moved).
    const std::pair<int, const char*> removals[] = {{9, "01/24/2005"}, {13, "01/31/2005"}, {18, "02/07/2005"}, {20, "02/14/2005"}};
    for (const auto& [item, date] : removals) {
        SCOPED_TRACE(item);
        choose(20, 4); // "New Years" above "Labor Day"
        ASSERT_EQ(model.Rows(), 35);
        if (item == 13 || item == 18)
            msgs.type(QString());
        choose(20, item);
        EXPECT_EQ(model.Rows(), 34);
        EXPECT_EQ(Cells(model, 20).mid(0, 3), (QStringList{"", date, "Labor Day"}));
        EXPECT_EQ(model.Grid.CellColor(20, kNoteCol), CellColour::Cyan);
    }

    // A reason inserts a comment row; a comment replaces a week's description; clearing a paired
    // week empties it and takes the mark away.
    msgs.type(QStringLiteral("Bowling banquet"));
    choose(8, 13);
    EXPECT_EQ(Cells(model, 8).mid(0, 3), (QStringList{"", "10/25/2004", "Bowling banquet"}));
    EXPECT_EQ(Cells(model, 9).mid(0, 2), (QStringList{"8", "11/01/2004"}));
    EXPECT_EQ(msgs.inputs().back().title, "Enter Reason");
    msgs.type(QStringLiteral("League meeting"));
    choose(9, 18);
    EXPECT_EQ(model.Grid.TextMatrix(9, kNoteCol), "League meeting");
    EXPECT_EQ(model.Grid.CellColor(9, kNoteCol), CellColour::Cyan);
    EXPECT_EQ(msgs.inputs().back().prompt, "Enter a comment to replace the schedule ");
    choose(9, 20);
    EXPECT_EQ(model.Grid.TextMatrix(9, kNoteCol), "");
    EXPECT_EQ(model.Grid.CellColor(9, kNoteCol), CellColour::Window);
}

TEST_F(ScheduleEdits, SwapsExchangeTeamsWithTheNextPairedRowAndSaveAtOnce)
{
    model.Grid.setRow(1);
    model.Grid.setCol(kLaneCol0);
    ScheduleModel::SwapItems items = model.PrepareSwapSchedule(true);
    EXPECT_FALSE(items.up);
    EXPECT_TRUE(items.down);
    model.Grid.setRow(32);
    items = model.PrepareSwapSchedule(true);
    EXPECT_TRUE(items.up);
    EXPECT_FALSE(items.down);
    EXPECT_EQ(model.Grid.CellColor(32, kLaneCol0 + 2), CellColour::Cyan);

    // Week 5 down: its teams and week 6's change places, the starting lanes stay.
    model.Grid.SetTextMatrix(6, kStartLaneCol, QStringLiteral("3"));
    model.Grid.setRow(5);
    model.Grid.setCol(kLaneCol0 + 1);
    model.PrepareSwapSchedule(true);
    EXPECT_EQ(model.Grid.CellColor(32, kLaneCol0 + 2), CellColour::Window) << "one row highlighted at a time";
    model.SwapSchedule(2);
    EXPECT_EQ(Cells(model, 5, kStartLaneCol), WeekLanes(6));
    EXPECT_EQ(Cells(model, 6, kStartLaneCol), QStringList{"3"} + WeekLanes(5).mid(1));
    EXPECT_EQ(model.Grid.Row(), 6);
    EXPECT_EQ(model.Grid.Col(), kNoteCol);
    EXPECT_EQ(model.Grid.CellColor(6, kLaneCol0), CellColour::Cyan);
    EXPECT_EQ(model.Grid.CellColor(5, kLaneCol0), CellColour::Window);
    EXPECT_EQ(LaneByte(savedRecord(5), 2), 1);
    EXPECT_EQ(LaneByte(savedRecord(5), 3), 4) << "saved at once";
    EXPECT_EQ(LaneByte(savedRecord(6), 1), 3);

    // After a holiday the next paired row is the week beyond it; up goes back.
    choose(6, 8);
    model.Grid.setRow(5);
    model.SwapSchedule(2);
    EXPECT_EQ(model.Grid.Row(), 7);
    EXPECT_EQ(Cells(model, 5, kLaneCol0), WeekLanes(5).mid(1));
    EXPECT_EQ(Cells(model, 6).mid(kNoteCol), (QStringList{"Snow Day", "", "", "", "", ""}));
    EXPECT_EQ(Cells(model, 7, kLaneCol0), WeekLanes(6).mid(1));
    model.SwapSchedule(1);
    EXPECT_EQ(model.Grid.Row(), 5);
    EXPECT_EQ(Cells(model, 5, kLaneCol0), WeekLanes(6).mid(1));
    EXPECT_EQ(LeagueConst.SchedRows, 34);
    EXPECT_EQ(fileBytes(QDir::current().filePath(QStringLiteral("Lanes.tqk"))).size(), 34 * 93);
}

TEST_F(ScheduleEdits, ManualPairingWritesIntoTheRowItWasOpenedFor)
{
    // Cancelled after the schedule was moved down: the moved lanes stay, the description is empty.
    choose(10, 17);
    EXPECT_EQ(model.Grid.TextMatrix(10, kNoteCol), "");
    EXPECT_EQ(Cells(model, 10, kStartLaneCol), WeekLanes(9));
    EXPECT_EQ(Cells(model, 11, kStartLaneCol), WeekLanes(10));
    EXPECT_EQ(Cells(model, 32, kStartLaneCol), WeekLanes(31));

    // The pairing dialog's road pairs week WeekNo on the unseen dialog, whatever row is selected;
    // its comment becomes the description and the file is saved.
    int pairedRow = 0;
    SetManualPairingOpener([&](ScheduleModel& m) {
        pairedRow = m.Grid.Row();
        EXPECT_EQ(m.Grid.TextMatrix(pairedRow, kNoteCol), "Manually Pair Teams");
        ManualPairing pairing;
        pairing.Start(m);
        EXPECT_EQ(pairing.Remaining.front().Text, "[ 1] Team 1" + QString(24, u' '));
        for (int team : {4, 3, 2, 1})
            for (int i = 0; i < static_cast<int>(pairing.Remaining.size()); ++i)
                if (pairing.Remaining[static_cast<size_t>(i)].Number == team) {
                    pairing.Place(i);
                    break;
                }
        pairing.Comment = QStringLiteral(" Bye week ");
        pairing.SaveSchedule(m);
        return true;
    });
    ReportName = QStringLiteral("Pair Teams");
    WeekNo = 12;
    model.Unseen = true;
    model.Grid.setRow(3);
    model.SwapSchedule(3);
    EXPECT_EQ(pairedRow, 12);
    EXPECT_EQ(Cells(model, 12).mid(kNoteCol), (QStringList{"<Bye week>", "1", "4", "3", "2", "1"}));
    EXPECT_EQ(savedRecord(12).Note, "<Bye week>" + QString(10, u' '));

    // A week that is not in the schedule is said so and nothing is paired.
    WeekNo = 40;
    pairedRow = 0;
    model.SwapSchedule(3);
    EXPECT_EQ(pairedRow, 0);
    EXPECT_EQ(msgs.lastPrompt(), "Week 40 is not in the schedule.");
}

// ---- The printout ----

class SchedulePrintout : public ScheduleEdits {
protected:
    QStringList print()
    {
        tnxtest::RequestScript requests;
        PrintoutNo = 3;
        PrintSchedqm(model);
        EXPECT_EQ(requests.shown(), QStringList{"ShowReport"});
        EXPECT_EQ(ReportIsText, -1);
        EXPECT_EQ(ReportName, "PrintSchedule");
        return ScreenLines();
    }
};

TEST_F(SchedulePrintout, WeeksHolidaysAndLegendsInFixedColumns)
{
    choose(17, 3);                                     // Christmas on 12/27
    msgs.type(QString());
    choose(31, 15);                                    // a position round, lanes emptied
    model.Grid.SetTextMatrix(2, kNoteCol, QStringLiteral("Split Season"));
    model.Grid.SetTextMatrix(3, kNoteCol, QStringLiteral("<Bye week>"));
    const QStringList lines = print();
    ASSERT_GE(lines.size(), 40);
    EXPECT_EQ(lines[0], QString(27, u' ') + "Lane Assignment Schedule");
    EXPECT_EQ(lines[1], "   Date    1-2   3-4  ");
    EXPECT_EQ(lines[2], " 1 09/06:  1-2   3-4  ");
    EXPECT_EQ(lines[3], " 2 09/13:* 1-3   2-4  ");
    EXPECT_EQ(lines[4], " 3 09/20:# 1-4   2-3  ");
    EXPECT_EQ(lines[18], "   12/27:        <<<Christmas>>>");
    EXPECT_EQ(lines[19], "17 01/03:  1-3   2-4  ");
    EXPECT_EQ(lines[32], "30 04/04:        <<< Position Round >>>");
    EXPECT_EQ(lines[33], "31 04/11:  1-4   2-3  ");
    EXPECT_EQ(lines[34], "32 04/18:  1-2   3-4  ");
    EXPECT_EQ(lines[35], "");
    EXPECT_EQ(lines[36], "* = Split Season : # = Teams were manually paired together");
    EXPECT_EQ(lines[37], "");
    EXPECT_EQ(lines[38], "Team" + QString(35, u' ') + "Team");
    EXPECT_EQ(lines[39], "Number  Team Name" + QString(22, u' ') + "Number Team Name");
    const auto entry = [](int t) { return " " + QString::number(t) + "      Team " + QString::number(t) + QString(24, u' '); };
    EXPECT_EQ(lines[40], entry(1) + " " + entry(2));
    EXPECT_EQ(lines[41], entry(3) + " " + entry(4));
    EXPECT_EQ(lines.size(), 42);
}

TEST_F(SchedulePrintout, LegendsAloneDatesDayFirstAndTheUnsavedHeading)
{
    struct Case {
        const char* what;
        QString note2;
        bool euro;
        QString week2, legend; // the legend line directly after the last week, "" for none
    };
    const Case cases[] = {
        {"only manual", "<x>", false, " 2 09/13:# 1-3   2-4  ", " : # = Teams were manually paired together"},
        {"only split", "Split Season", true, " 2 09/13:* 1-3   2-4  ", ""},
        {"day first", "", true, " 2 13/09:  1-3   2-4  ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.Grid.SetTextMatrix(2, kNoteCol, c.note2);
        LeagueConst.EuroDates = c.euro ? -1 : 0;
        const QStringList lines = print();
        EXPECT_EQ(lines[3], c.week2);
        EXPECT_EQ(lines[34], c.legend);
        if (c.note2 == u"Split Season") {
            EXPECT_EQ(lines[35], "* = Split Season");
        }
    }
    // The lane numbers are those of the grid's heading, saved or not.
    model.Grid.SetTextMatrix(0, kLaneCol0, QStringLiteral("11"));
    model.Grid.SetTextMatrix(0, kLaneCol0 + 1, QStringLiteral("12"));
    EXPECT_EQ(print()[1], "   Date   11-12  3-4  ");
}

TEST_F(SchedulePrintout, TwentySixTeamsListTheTeamsInFourColumns)
{
    tnxtest::LeagueBuilder().teams(26).schedule(2).build();
    ASSERT_TRUE(model.LoadLaneNos());
    const QStringList lines = print();
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[1].left(22), "   Date    1-2   3-4  ");
    EXPECT_EQ(lines[1].size(), 10 + 13 * 6);
    const auto entry = [](int t) { return plat::RightIn(2, t) + " " + ("Team " + QString::number(t)).leftJustified(30); };
    EXPECT_EQ(lines[5], "Team                             Team                                Team                               Team                             ");
    EXPECT_EQ(lines[7], entry(1) + entry(2) + "   " + entry(3) + "  " + entry(4));
    EXPECT_EQ(lines.last(), entry(25) + entry(26));
    EXPECT_EQ(lines.size(), 14);
}

} // namespace
