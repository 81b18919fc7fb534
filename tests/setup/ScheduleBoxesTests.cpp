// The schedule dialog without its window: the opening, the four boxes and their checks, the
// current week, OK, Cancel and Rebuild, and where a press or a key in the grid leads.
#include "setup/ScheduleModel.h"

#include "core/Constants.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The model reads and writes in the current folder, so the tests look for its files there as well.
QString LeagueFile(const char* name)
{
    return QDir::current().filePath(QString::fromLatin1(name));
}

// A 4-team league with weeks loaded; its schedule made (or not) by the builder.
class ScheduleDialogModel : public ::testing::Test {
protected:
    // The starting lanes dialog is replaced by a function that counts the request and accepts the
    // lanes at once. It holds a pointer to this fixture.
    void SetUp() override { SetStartingLanesOpener([this](ScheduleModel& m) { ++lanesAsked; AcceptStartingLanes(m); }); }
    // The opener is global and points into the fixture, so it must be removed before the fixture
    // is destroyed.
    void TearDown() override { SetStartingLanesOpener({}); }
    // Zero weeks leave the league without a schedule file. PrintIniState 2 stands for a schedule
    // already confirmed, and with 0 the model still asks for the starting lanes. The builder's
    // changes are wiped from DataChanged at the end, so a later value comes from the model.
    void build(int scheduleWeeks, int printIniState)
    {
        tnxtest::LeagueBuilder()
            .teams(4)
            .weeks(1)
            .schedule(scheduleWeeks)
            .configure([printIniState](ConstantRec& c) {
                c.StartDate = QStringLiteral("09/06/2004");
                c.DaysBetween = 7;
                c.PrintIniState = static_cast<int16_t>(printIniState);
            })
            .build();
        DataChanged = 0;
    }

    // The folder is declared first and therefore destroyed last, after the model and the message
    // script.
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    ScheduleModel model;
    int lanesAsked = 0;
};

// ---- Opening and OK ----

TEST_F(ScheduleDialogModel, OpeningWithoutAScheduleBuildsTheFirstAndOkConfirmsIt)
{
    build(0, 0);
    ASSERT_FALSE(QFile::exists(LeagueFile("Lanes.tqk")));
    WeekNo = 0;
    // Without a stored number of weeks the first schedule gets 32, which makes 33 rows with the
    // one for the lane numbers. The 8 columns are four fixed ones and four teams.
    LeagueConst.WeeksToBowl = 0;

    model.Open();
    EXPECT_TRUE(QFile::exists(LeagueFile("Lanes.tqk")));
    EXPECT_EQ(model.Rows(), 33);
    EXPECT_EQ(model.Cols(), 8);
    // Week 32 is 31 steps of 7 days, or 217 days, after 09/06/2004.
    EXPECT_EQ(model.Grid.TextMatrix(32, kDateCol), "04/11/2005");
    // There was no earlier schedule to return to, so Cancel is not offered.
    EXPECT_FALSE(model.CancelShown);
    EXPECT_TRUE(model.OkShown);
    EXPECT_EQ(lanesAsked, 1) << "the first schedule and the unconfirmed schedule ask once";
    EXPECT_EQ(model.StartDateBox, "09/06/2004");

    model.DaysBox = QStringLiteral("14");
    // A box is left in two steps: the new text is put into the box, and the old text is passed
    // along so that it can be put back on a refusal.
    ASSERT_TRUE(model.DaysBoxLeft(QStringLiteral("7")));
    ASSERT_TRUE(model.Ok());
    LoadNextWeekSchedule();

    // The constants are wiped first, so that the values checked next can have come only from the
    // file that Ok wrote.
    LeagueConst = ConstantRec{};
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.WeeksToBowl, 32);
    EXPECT_EQ(LeagueConst.DaysBetween, 14);
    EXPECT_EQ(LeagueConst.StartDate, "09/06/2004");
    EXPECT_EQ(LeagueConst.SchedRows, 33);
    EXPECT_EQ(LeagueConst.SchedCols, 8);
    // Ok has raised this from the 0 the league was built with, so the next opening treats the
    // schedule as confirmed.
    EXPECT_EQ(LeagueConst.PrintIniState, 2);
    EXPECT_EQ(RebuildSched, 0);
    // The file holds the redated weeks; week 1 is the next week to bowl.
    ScheduleModel reread;
    // A second model reads the file, which shows that the change to 14 days was saved and not just
    // shown: week 2 is 09/06 plus 14 days.
    ASSERT_TRUE(reread.LoadLaneNos());
    EXPECT_EQ(reread.Grid.TextMatrix(2, kDateCol), "09/20/2004");
    LoadNextWeekSchedule();
    EXPECT_EQ(LeagueConst.WeekDate, "09/06/2004");
}

TEST_F(ScheduleDialogModel, CancelAfterEditsAndARebuildPutsBothFilesBackByteForByte)
{
    build(32, 2);
    WeekNo = 1;
    // Both files are read before the dialog opens, because opening and rebuilding may write to
    // them.
    const QByteArray lanes = fileBytes(LeagueFile("Lanes.tqk"));
    const QByteArray constants = fileBytes(LeagueFile("Constant.Tqk"));

    model.Open();
    EXPECT_TRUE(model.CancelShown);
    EXPECT_EQ(lanesAsked, 0) << "a confirmed schedule does not ask for the lanes";
    // Opening puts a copy of the schedule aside in this file, byte for byte the same as the one on
    // disk at that point.
    EXPECT_EQ(fileBytes(LeagueFile("LanesSch.$$$")), lanes);
    model.Grid.SetTextMatrix(3, kNoteCol, QStringLiteral("Holiday"));
    // Changing the number of weeks asks a question, and its answer has to be waiting before the
    // box is left.
    msgs.answer(plat::IDYES);
    model.WeeksBox = QStringLiteral("40");
    ASSERT_TRUE(model.WeeksBoxLeft(QStringLiteral("32")));
    ASSERT_EQ(model.Rows(), 41);
    // The rebuild goes to disk at once, as 40 weeks and the lane row of 93 bytes each. Cancel
    // therefore has to restore files, not just drop changes in memory.
    EXPECT_EQ(fileBytes(LeagueFile("Lanes.tqk")).size(), 41 * 93);
    // Every write of the schedule says where its lane-number record is.
    ConstantRec written = LeagueConst;
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.SchedRows, 41);
    // The loading above was only a look at the file; the dialog's own constants are put back so
    // that Cancel starts from them.
    LeagueConst = written;

    model.Cancel();
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(fileBytes(LeagueFile("Lanes.tqk")), lanes);
    EXPECT_EQ(fileBytes(LeagueFile("Constant.Tqk")), constants);
    // The row count in memory returns to 33 with the files. If it stayed at 41 it would point to a
    // lane record that the restored file does not have.
    EXPECT_EQ(LeagueConst.SchedRows, 33);
    EXPECT_EQ(WeekNo, 1);
    EXPECT_EQ(DataChanged, 0);
}

TEST_F(ScheduleDialogModel, RebuildTakesACompleteTypedStartDate)
{
    build(32, 2);
    model.Open();
    // Week 2 tells which start date was used, since it lies 7 days after it. The two unusable
    // dates fall back to the 09/06/2004 of the built league, not to the date typed in the case
    // before.
    const std::pair<const char*, const char*> cases[] = {
        {"10/04/2004", "10/11/2004"}, // a typed date counts
        {"13/45/2004", "09/13/2004"}, // an impossible one does not
        {"10/__/2004", "09/13/2004"}, // nor an incomplete one
    };
    for (const auto& [typed, week2] : cases) {
        SCOPED_TRACE(typed);
        model.StartDateBox = QString::fromLatin1(typed);
        // Each rebuild asks first, so an answer is queued in each round.
        msgs.answer(plat::IDYES);
        ASSERT_TRUE(model.RebuildSchedule());
        EXPECT_EQ(model.Grid.TextMatrix(2, kDateCol), QString::fromLatin1(week2));
    }
    EXPECT_EQ(msgs.lastTitle(), "[ Set Schedule ]");
    EXPECT_EQ(msgs.lastPrompt(), "This option will set the schedule to default settings" + kCrLf + kCrLf
                                     + "       Would you like to reset them now?");
    msgs.answer(plat::IDNO);
    // This text is no date, so a rebuild that ran in spite of the "No" would overwrite it.
    model.Grid.SetTextMatrix(2, kDateCol, QStringLiteral("kept"));
    EXPECT_FALSE(model.RebuildSchedule());
    EXPECT_EQ(model.Grid.TextMatrix(2, kDateCol), "kept");
}

// ---- Dates and boxes ----

TEST_F(ScheduleDialogModel, DatesComeFromTheStartDateAndTheDaysBetween)
{
    build(32, 2);
    model.Open();
    model.StartDateBox = QStringLiteral("09/06/2004");
    model.WeeksBox = QStringLiteral("30");
    model.DaysBox = QStringLiteral("14");
    model.CurrentWeekBox = QString();
    // StuffSchedList takes its start date, weeks and days from the boxes, so they have to be
    // filled before the call. It also turns the empty current week into "0" and stores the days in
    // the constants.
    model.StuffSchedList();
    EXPECT_EQ(model.Rows(), 31);
    EXPECT_EQ(model.Grid.TextMatrix(2, kDateCol), "09/20/2004");
    // Week 30 is 29 steps of 14 days, or 406 days, after the start date.
    EXPECT_EQ(model.Grid.TextMatrix(30, kDateCol), "10/17/2005");
    EXPECT_EQ(model.CurrentWeekBox, "0");
    EXPECT_EQ(LeagueConst.DaysBetween, 14);

    // From 7 to 14 days: every row redated; an inserted holiday becomes a numbered week.
    model.DaysBox = QStringLiteral("7");
    model.StuffSchedList();
    // The new row pushes the weeks below it down by one. After the redating it counts as week 3,
    // at 2 * 14 = 28 days from the start, and the row after it lies at 42 days.
    model.Grid.InsertRow(3);
    model.Grid.SetTextMatrix(3, kNoteCol, QStringLiteral("Holiday"));
    model.DaysBox = QStringLiteral("14");
    ASSERT_TRUE(model.DaysBoxLeft(QStringLiteral("7")));
    EXPECT_EQ(model.Grid.TextMatrix(3, kWeekCol), "3");
    EXPECT_EQ(model.Grid.TextMatrix(3, kDateCol), "10/04/2004");
    EXPECT_EQ(model.Grid.TextMatrix(3, kNoteCol), "Holiday");
    EXPECT_EQ(model.Grid.TextMatrix(4, kDateCol), "10/18/2004");
}

TEST_F(ScheduleDialogModel, BoxesRefuseValuesOutOfRangeAndKeepTheOldOne)
{
    build(32, 2);
    model.Open();
    // Pointers to members let one table run the same steps for three boxes and their handlers.
    struct Case {
        QString ScheduleModel::*box;
        bool (ScheduleModel::*left)(const QString&);
        const char* typed;
        bool accepted;
        const char* message;
        int beeps;
    };
    // The current week ends at 32 because the schedule has that many weeks, while the other two
    // ranges are fixed. The days box refuses with a message but without a beep.
    const Case cases[] = {
        {&ScheduleModel::WeeksBox, &ScheduleModel::WeeksBoxLeft, "60", false, "Must be a number from 1 to 52", 1},
        {&ScheduleModel::WeeksBox, &ScheduleModel::WeeksBoxLeft, "0", false, "Must be a number from 1 to 52", 1},
        {&ScheduleModel::WeeksBox, &ScheduleModel::WeeksBoxLeft, "-3", false, "Must be a number from 1 to 52", 1},
        {&ScheduleModel::WeeksBox, &ScheduleModel::WeeksBoxLeft, "abc", false, "Must be a number from 1 to 52", 1},
        {&ScheduleModel::WeeksBox, &ScheduleModel::WeeksBoxLeft, "32", true, nullptr, 0},
        {&ScheduleModel::CurrentWeekBox, &ScheduleModel::CurrentWeekBoxLeft, "33", false, "Must be a number from 0 to 32", 1},
        {&ScheduleModel::CurrentWeekBox, &ScheduleModel::CurrentWeekBoxLeft, "-1", false, "Must be a number from 0 to 32", 1},
        {&ScheduleModel::CurrentWeekBox, &ScheduleModel::CurrentWeekBoxLeft, "32", true, nullptr, 0},
        {&ScheduleModel::DaysBox, &ScheduleModel::DaysBoxLeft, "31", true, nullptr, 0},
        {&ScheduleModel::DaysBox, &ScheduleModel::DaysBoxLeft, "32", false, "Must be a number from 1 to 31", 0},
        {&ScheduleModel::DaysBox, &ScheduleModel::DaysBoxLeft, "0", false, "Must be a number from 1 to 31", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        msgs.forgetShown();
        // The script counts beeps over the whole test, so the number is noted here and the
        // difference compared below.
        const int beeps = msgs.beeps();
        const QString before = model.*c.box;
        model.*c.box = QString::fromLatin1(c.typed);
        EXPECT_EQ((model.*c.left)(before), c.accepted);
        EXPECT_EQ(msgs.prompts(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
        EXPECT_EQ(msgs.beeps() - beeps, c.beeps);
        // After a refusal the box shows the old text again, so a bad value does not reach the next
        // case.
        EXPECT_EQ(model.*c.box, c.accepted ? QString::fromLatin1(c.typed) : before);
    }
}

TEST_F(ScheduleDialogModel, AWeekMadeCurrentTurnsYellowAndMarksTheDataChanged)
{
    build(32, 2);
    model.Open();
    ASSERT_EQ(DataChanged, 0);
    msgs.answer(plat::IDYES);
    // The answer is yes, so one call updates the box, the grid colours, the week's date and the
    // change mark. Week 5 is four weeks after 09/06/2004, hence 10/04/2004.
    ASSERT_TRUE(model.MakeCurrentWeek(5));
    EXPECT_EQ(msgs.lastTitle(), "Make Default Week");
    EXPECT_EQ(msgs.lastPrompt(), "Would you like to make week 5 The current week?" + kCrLf + kCrLf);
    EXPECT_EQ(model.CurrentWeekBox, "5");
    EXPECT_EQ(model.Grid.CellColor(5, kWeekCol), CellColour::Yellow);
    EXPECT_EQ(model.Grid.CellColor(1, kWeekCol), CellColour::ButtonFace);
    EXPECT_EQ(WeekDate, "10/04/2004");
    EXPECT_EQ(DataChanged, -1);

    msgs.answer(plat::IDNO);
    EXPECT_FALSE(model.MakeCurrentWeek(7));
    // The "No" left week 5 current.
    EXPECT_EQ(model.CurrentWeekBox, "5");
    model.Grid.InsertRow(3); // a holiday row has no week to make current
    EXPECT_FALSE(model.MakeCurrentWeek(3));
}

TEST_F(ScheduleDialogModel, AnIncompleteDateHidesOkAndABadOneIsToldUnlessCancelling)
{
    build(0, 2);
    model.Open();
    model.StartDateBox = QStringLiteral("09/__/2004");
    // A date with placeholders still in it takes OK away, so a half-typed date cannot be
    // confirmed.
    model.StartDateEdited();
    EXPECT_FALSE(model.OkShown);
    EXPECT_FALSE(model.CancelShown) << "without \"Lanes.tqk\"";

    model.StartDateBox = QStringLiteral("09/13/2004");
    msgs.forgetShown();
    // Completing the date brings OK back, stores the date in the constants and redates the rows:
    // week 2 moves to 09/20/2004.
    ASSERT_TRUE(model.StartDateCompleted());
    EXPECT_TRUE(model.OkShown);
    EXPECT_EQ(LeagueConst.StartDate, "09/13/2004");
    EXPECT_EQ(model.Grid.TextMatrix(2, kDateCol), "09/20/2004");
    EXPECT_EQ(msgs.prompts(), QStringList{"Click on any week to enter or change holidays and/or position rounds" + kCrLf
                                          + "When they are all entered, the ending date will be calculated for you" + kCrLf});

    msgs.forgetShown();
    model.StartDateBox = QStringLiteral("13/01/2004");
    // While the dialog is being cancelled a bad date passes without a message, so that the user is
    // not held back by an entry that is being thrown away.
    model.Cancelling = true;
    EXPECT_TRUE(model.ValidateDate());
    EXPECT_TRUE(msgs.prompts().isEmpty());
    model.Cancelling = false;
    EXPECT_FALSE(model.ValidateDate());
    EXPECT_EQ(msgs.prompts(), QStringList{"Invalid Date! Enter the date with a 4 digit year mm/dd/yyyy"});
    // OK does not store a start date that is no date.
    const QByteArray constants = fileBytes(LeagueFile("Constant.Tqk"));
    msgs.forgetShown();
    // Ok checks the date again by itself. On a refusal it returns false and leaves the constants
    // file unchanged.
    EXPECT_FALSE(model.Ok());
    EXPECT_EQ(msgs.prompts(), QStringList{"Invalid Date! Enter the date with a 4 digit year mm/dd/yyyy"});
    EXPECT_EQ(fileBytes(LeagueFile("Constant.Tqk")), constants);
    // Years from 1000 to 5000 are accepted, both ends included. The bad dates lie just outside a
    // limit or are still blank.
    for (const char* good : {"01/01/1000", "12/31/5000"})
        EXPECT_TRUE(ScheduleModel::DateTextValid(QString::fromLatin1(good))) << good;
    for (const char* bad : {"00/10/2004", "01/32/2004", "01/01/0999", "01/01/5001", "__/__/____"})
        EXPECT_FALSE(ScheduleModel::DateTextValid(QString::fromLatin1(bad))) << bad;
}

// ---- The grid's zones and keys ----

TEST(ScheduleZones, PressesStatusTextsAndToolTipsFollowTheTwips)
{
    // The zones are told apart by the horizontal position in twips. For each zone the first
    // position it covers is listed and then its last, such as 0 and 585 for the week, so a shifted
    // border fails on one side or the other. The last zone has no right border, and 20000 is
    // simply a point far inside it.
    const struct {
        int x;
        ScheduleZone zone;
        const char* status;
        const char* tip;
    } cases[] = {
        {0, ScheduleZone::Week, "This is the week number your league will bowl. Holidays do not have a week number",
         "Click here to change the current week number"},
        {585, ScheduleZone::Week, nullptr, nullptr},
        {586, ScheduleZone::Date,
         "Click on the date to bring up calander. Change the date to change the date in the selected cell",
         "Click here to change the date for this week."},
        {1680, ScheduleZone::Date, nullptr, nullptr},
        {1681, ScheduleZone::Description,
         "Click on the description to bring up a menu to set position rounds, holidays, split seasons etc.",
         "Click here to add position rounds, holidays etc."},
        {3660, ScheduleZone::Description, nullptr, nullptr},
        {3661, ScheduleZone::StartLane, "To change the starting lane, it must be a position round",
         "Click here to change the starting lane"},
        {3990, ScheduleZone::StartLane, nullptr, nullptr},
        {3991, ScheduleZone::Lanes,
         "Click the schedule column to modify that weeks schedule, move schedule or manually pair teams",
         "Click here to move schedule or manually pair teams"},
        {20000, ScheduleZone::Lanes, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ZoneAt(c.x), c.zone);
        // The texts belong to the zone and not to the position, so they are given once per zone
        // and left out in its second row.
        if (c.status) {
            EXPECT_EQ(ZoneStatus(c.zone), QString::fromLatin1(c.status));
            EXPECT_EQ(ZoneToolTip(c.zone), QString::fromLatin1(c.tip));
        }
    }
}

TEST(ScheduleZones, EnteringACellAndTheSpaceBarActByColumn)
{
    // The team columns start at 4. Later ones, up to 61 in this table, act on the space bar in the
    // same way but bring no status text of their own.
    const struct {
        int col;
        SpaceAction space;
        const char* status; // nullptr: left as it was
    } cases[] = {
        {0, SpaceAction::None, "Select the week number you are currently in by clicking on the week number in this column"},
        {1, SpaceAction::ToggleCalendar,
         "Select the week to change by clicking on the date and then click on the new date on the calendar"},
        {2, SpaceAction::AddOrRemoveWeeks,
         "Click on this column with the mouse or hit the spacebar to bring up a pop up menu to select from"},
        {3, SpaceAction::StartingLanes,
         "This column is the starting lane, click on Modify Starting Lane button under the yellow to change"},
        {4, SpaceAction::SwapSchedule,
         "Click or space bar this column to bring up a menu to move the schedule or to insert lanes manually"},
        {5, SpaceAction::SwapSchedule, nullptr},
        {61, SpaceAction::SwapSchedule, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        EXPECT_EQ(SpaceBarAction(c.col), c.space);
        // For the columns without a text a null string is required, which Qt keeps apart from one
        // that is merely empty.
        if (c.status)
            EXPECT_EQ(ColumnStatus(c.col), QString::fromLatin1(c.status));
        else
            EXPECT_TRUE(ColumnStatus(c.col).isNull());
    }
}

} // namespace
