// The schedule as data: "Lanes.tqk" read and written, the first schedule from a pairing table,
// the lane heading and the starting lanes.
#include "setup/ScheduleModel.h"

#include "core/Constants.h"
#include "core/InstallSettings.h"
#include "core/State.h"
#include "platform/Messages.h"
#include "support/FileBytes.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Builds, loads and saves lane schedules in temporary folders and compares the grid, the league
// globals and the bytes of "Lanes.tqk" with known results. A pairing table goes into the data
// folder, FirstTimeSchedule turns it into a grid and a file of 93-byte records, and LoadLaneNos
// and SaveTheSchedule carry that file to the grid and back. The model works through process-wide
// globals such as NumTeams, StartLane and LeagueConst, so a test has to set them before it calls
// the model. The last tests look at the heading, the starting lanes and position-round answers in
// the grid rather than at the file.
const QString kFixture = QStringLiteral(TNX_FIXTURES_DIR "/schedule/Lanes-4teams-32weeks-from-09-06-2004.tqk");

// Cells are taken as text without trimming, so an empty description and one of 20 blanks compare
// as different. Row 0 is the heading.
QStringList Row(const ScheduleModel& m, int row)
{
    QStringList cells;
    for (int c = 0; c < m.Cols(); ++c)
        cells << m.Grid.TextMatrix(row, c);
    return cells;
}

// Drops the week, date, description and starting-lane columns. With 4 teams the grid has 8 columns
// and columns 4 to 7 remain.
QStringList Lanes(const ScheduleModel& m, int row)
{
    return Row(m, row).mid(kLaneCol0);
}

// Both ends count: Numbers(5, 8) gives "5", "6", "7", "8". A `from` above `to` gives an empty
// list.
QStringList Numbers(int from, int to)
{
    QStringList list;
    for (int n = from; n <= to; ++n)
        list << QString::number(n);
    return list;
}

// A league folder with its own data path for the pairing tables, the starting-lanes dialog
// taken as it is (no window), and messages answered.
class ScheduleFile : public ::testing::Test {
protected:
    // The globals outlive a test, so the values the tests rely on are set again here: four teams
    // on lanes 1 to 4, with week 1 on 09/06/2004. A test with other teams or lanes overrides them
    // before it builds.
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        DataPath = data.path();
        SetStartingLanesOpener({});
        NumTeams = 4;
        StartLane = 1;
        LeagueConst.StartDate = QStringLiteral("09/06/2004");
        LeagueConst.EndLane = 4;
        LeagueConst.NextStartLane = 1;
    }
    // Runs before the members are destroyed. An opener may hold a reference to a local of the test
    // body, and the installation ini may lie in the temporary data folder, so neither may stay
    // registered for the next test.
    void TearDown() override
    {
        SetStartingLanesOpener({});
        UseInstallationIni(QString());
    }
    // The table's name begins with the number of teams, as in "4Lanes.asn", so `teams` must equal
    // NumTeams for the build to find it under DataPath.
    void Table(int teams, const QByteArray& bytes) { writeFileBytes(data.filePath(QString::number(teams) + "Lanes.asn"), bytes); }
    QString LanesFile() const { return folder.filePath(QStringLiteral("Lanes.tqk")); }

    // The schedule and its backup live in this folder, while the pairing tables live in `data`. A
    // missing table can thus be tested without touching the schedule.
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    QTemporaryDir data;
    ScheduleModel model;
};

// ---- The file, against one written by hand ----

TEST_F(ScheduleFile, FirstScheduleWritesTheRecordsByteForByte)
{
    Table(4, fileBytes(QStringLiteral(TNX_FIXTURES_DIR "/schedule/4Lanes.asn")));
    model.RememberOpeningValues();
    model.WeeksBox = QStringLiteral("32");

    ASSERT_TRUE(model.FirstTimeSchedule());
    EXPECT_EQ(fileBytes(LanesFile()), fileBytes(kFixture));
    // 32 weeks plus one further record that holds the lane numbers of the heading; the 8 columns
    // are four fixed ones plus one for each of the 4 teams.
    EXPECT_EQ(LeagueConst.SchedRows, 33);
    EXPECT_EQ(LeagueConst.SchedCols, 8);
    EXPECT_EQ(Row(model, 1), (QStringList{"1", "09/06/2004", "", "1", "1", "2", "3", "4"}));
    EXPECT_EQ(Row(model, 0), (QStringList{"Week", "     Date", "     Description", "", "1", "2", "3", "4"}));
    EXPECT_EQ(model.FirstPairedRow, 1);
    EXPECT_EQ(model.LastPairedRow, 32);
    EXPECT_EQ(MatchOrder, std::vector<int16_t>(7, 0));
    EXPECT_EQ(RebuildSched, 0);
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(ScheduleFile, LoadingShowsTheRecordsAndSavingWritesThemBack)
{
    QByteArray bytes = fileBytes(kFixture);
    // The date fills bytes 2 to 11 of the first record, so ten characters replace ten and the
    // later records keep their offsets.
    bytes.replace(2, 10, "09-06-2004"); // older editions wrote dashes
    // Record 33 starts at 32 * 93 and its lane numbers start 34 bytes in. Lanes are played in
    // pairs that begin on an odd lane, so a 6 here cannot become StartLane.
    bytes[32 * 93 + 34] = 6;            // an even first lane number: the league starts on lane 1
    writeFileBytes(LanesFile(), bytes);
    // Zero stands for a size that was never stored, which makes the load fall back on its own row
    // count and take the columns from the number of teams.
    LeagueConst.SchedRows = 0;
    LeagueConst.SchedCols = 0;

    ASSERT_TRUE(model.LoadLaneNos());
    EXPECT_EQ(LeagueConst.SchedRows, 32); // a size never stored reads 32 rows
    EXPECT_EQ(LeagueConst.SchedCols, 8);
    // The fallback of 32 rows leaves out the lane-number record, so the full size is set and the
    // file loaded again before the heading is checked.
    LeagueConst.SchedRows = 33;
    ASSERT_TRUE(model.LoadLaneNos());

    EXPECT_EQ(model.Rows(), 33);
    EXPECT_EQ(model.Cols(), 8);
    // The description is a field of 20 characters in the file, so a loaded row has blanks where a
    // freshly built one has an empty cell.
    EXPECT_EQ(Row(model, 1), (QStringList{"1", "09/06/2004", QString(20, u' '), "1", "1", "2", "3", "4"}));
    EXPECT_EQ(Row(model, 32), (QStringList{"32", "04/11/2005", QString(20, u' '), "1", "1", "3", "2", "4"}));
    // The heading shows the stored 6 as it is; the correction to lane 1 applies to StartLane
    // alone.
    EXPECT_EQ(Row(model, 0).mid(kLaneCol0), (QStringList{"6", "2", "3", "4"}));
    EXPECT_EQ(StartLane, 1);
    // The expected bytes still hold the even lane number, so a load that wrote its corrected
    // starting lane into the file would fail here.
    QByteArray slashed = bytes;
    slashed.replace(2, 10, "09/06/2004");
    EXPECT_EQ(fileBytes(LanesFile()), slashed) << "only the date is written back";

    // Saved unchanged: the same bytes. An emptied lane cell is stored as 0.
    ASSERT_TRUE(model.SaveTheSchedule());
    EXPECT_EQ(fileBytes(LanesFile()), slashed);
    // Column 6 is the second lane column and row 2 the second record, so the cell is stored at 93
    // + 34 + 2 = 93 + 36, two bytes for each lane.
    model.Grid.SetTextMatrix(2, 6, QString());
    ASSERT_TRUE(model.SaveTheSchedule());
    EXPECT_EQ(fileBytes(LanesFile()).at(93 + 36), '\0');
    EXPECT_EQ(fileBytes(LanesFile()).size(), 33 * 93);

    // The counterpart of the 6 above: an odd first lane number is taken over as the starting lane.
    bytes[32 * 93 + 34] = 5;
    writeFileBytes(LanesFile(), bytes);
    ASSERT_TRUE(model.LoadLaneNos());
    EXPECT_EQ(StartLane, 5);
}

// The old file has 40 records and the new schedule 33. Overwriting in place would leave 7 records
// of 'x' at the end, which the comparison of whole files would show.
TEST_F(ScheduleFile, SavingWritesExactlyTheRowsOfTheGrid)
{
    // A longer schedule left before: nothing of it stays behind the lane-number record.
    writeFileBytes(LanesFile(), QByteArray(40 * 93, 'x'));
    Table(4, fileBytes(QStringLiteral(TNX_FIXTURES_DIR "/schedule/4Lanes.asn")));
    model.WeeksBox = QStringLiteral("32");
    ASSERT_TRUE(model.FirstTimeSchedule());
    EXPECT_EQ(fileBytes(LanesFile()), fileBytes(kFixture));
}

TEST_F(ScheduleFile, AShortFileIsPutAsideAndNeverDeleted)
{
    // The cut falls on a record boundary, so ten records are whole and the eleventh is absent,
    // while the stored size still asks for 33.
    const QByteArray bytes = fileBytes(kFixture).left(10 * 93);
    writeFileBytes(LanesFile(), bytes);
    LeagueConst.SchedRows = 33;
    LeagueConst.SchedCols = 8;

    EXPECT_FALSE(model.LoadLaneNos());
    EXPECT_EQ(msgs.lastPrompt(), "Lanes.tqk could not be read\n\nIt holds 10 of the 33 records of the schedule. "
                                 "It has been put aside as \"Lanes.bak\".");
    EXPECT_FALSE(QFile::exists(LanesFile()));
    EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("Lanes.bak"))), bytes);
    // Row 10 is nine weeks after 09/06/2004, hence 11/08/2004. The failed load keeps what it had
    // read in the grid even though the file has moved.
    EXPECT_EQ(Row(model, 10).mid(0, 2), (QStringList{"10", "11/08/2004"})) << "the rows read stay";
}

// ---- The first schedule from a pairing table ----

// A 12-team week line whose teams are 1..12 turned by `turn`, so every line differs.
QByteArray WeekLine(int turn)
{
    // Two digits a team and no separators: a turn of 2 gives 0304 and so on up to 12, then 0102.
    // The modulo comes before the + 1, so the numbers stay within 1 to 12.
    QByteArray line;
    for (int k = 0; k < 12; ++k)
        line += QByteArray::number((k + turn) % 12 + 1).rightJustified(2, '0');
    return line + "\r\n";
}

// The same sequence as WeekLine but without leading zeros, since the grid shows plain numbers.
QStringList WeekTeams(int turn)
{
    QStringList teams;
    for (int k = 0; k < 12; ++k)
        teams << QString::number((k + turn) % 12 + 1);
    return teams;
}

// With 11 week lines before the marker, week n takes the line of turn (n - 1) % 11. Weeks 12 and
// 23 give 0 and week 32 gives 31 % 11 = 9. The 11 lines against 12 teams keep a mix-up of the two
// counts from passing.
TEST_F(ScheduleFile, TheCycleMarkerStartsTheTableOver)
{
    NumTeams = 12;
    QByteArray table = "Twelve teams\r\n";
    for (int line = 0; line < 11; ++line)
        table += WeekLine(line);
    Table(12, table + "**//**\r\n");
    LeagueConst.EndLane = 12;
    model.WeeksBox = QStringLiteral("32");

    ASSERT_TRUE(model.FirstTimeSchedule());
    EXPECT_EQ(Lanes(model, 1), WeekTeams(0));
    EXPECT_EQ(Lanes(model, 11), WeekTeams(10));
    EXPECT_EQ(Lanes(model, 12), WeekTeams(0));
    EXPECT_EQ(Lanes(model, 23), WeekTeams(0));
    EXPECT_EQ(Lanes(model, 32), WeekTeams(9)) << "week 32 is the table's 11th line, as week 10";
    EXPECT_EQ(model.Grid.TextMatrix(2, kDateCol), "09/13/2004");
    EXPECT_EQ(model.Grid.TextMatrix(32, kDateCol), "04/11/2005");
    EXPECT_EQ(Row(model, 0).mid(kLaneCol0), Numbers(1, 12));
}

// A build that runs out of week lines must leave the stored schedule and its stored size alone,
// though the grid has already been resized and partly filled.
TEST_F(ScheduleFile, ATableThatEndsTooSoonStopsTheBuildAndKeepsTheFile)
{
    NumTeams = 12;
    const QString ini = data.filePath(QStringLiteral("Installation.ini"));
    writeFileBytes(ini, "[Supplier]\nTablesDownload=https://tables.example.org/\n");
    UseInstallationIni(ini);
    const QByteArray old = fileBytes(kFixture);
    writeFileBytes(LanesFile(), old);
    // Set apart from 0 so that the reset by the failed build can be seen; the loop sets it again
    // for the next case.
    LeagueConst.LaneWeeksToShow = 4;
    LeagueConst.SchedRows = 33;

    // `built` is the number of weeks filled before the table gave out, which is also the last grid
    // row with a week number.
    struct Case {
        const char* what;
        QByteArray table;
        int weeks;
        int built;
    };
    // There are 32 lines for 33 weeks. Without a marker the reader may not start over, so week 33
    // has no line.
    QByteArray noMarker = "Twelve teams\r\n";
    for (int line = 0; line < 32; ++line)
        noMarker += WeekLine(line % 12);
    // A marker ahead of the week lines leaves no cycle to repeat, so the good line behind it is
    // not used and no week is built.
    const Case cases[] = {
        {"32 week lines, no marker, 33 weeks", noMarker, 33, 32},
        {"the marker first", "Twelve teams\r\n**//**\r\n" + WeekLine(0), 5, 0},
        {"only a heading", "Twelve teams\r\n", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table(12, c.table);
        msgs.forgetShown();
        RetCode = 0;
        model.WeeksBox = QString::number(c.weeks);

        EXPECT_FALSE(model.FirstTimeSchedule());
        // This one has to stop the test, because the checks below read the last message shown.
        ASSERT_EQ(msgs.messages().size(), 1u);
        EXPECT_EQ(msgs.lastPrompt(), " 12Lanes Not found\r\nCopy from master disk or download from https://tables.example.org/");
        EXPECT_EQ(msgs.lastTitle(), "Starting Lane");
        EXPECT_EQ(msgs.lastButtons(), plat::MB_OK + plat::MB_ICONSTOP);
        EXPECT_EQ(msgs.beeps(), 1);
        EXPECT_EQ(LeagueConst.LaneWeeksToShow, 0);
        EXPECT_EQ(RetCode, 27);
        EXPECT_EQ(LeagueConst.SchedRows, 33);
        EXPECT_EQ(fileBytes(LanesFile()), old);
        // The grid keeps the size asked for, a heading and c.weeks rows, while SchedRows still
        // describes the file on disk.
        EXPECT_EQ(model.Rows(), c.weeks + 1);
        if (c.built > 0) {
            EXPECT_EQ(Lanes(model, c.built), WeekTeams((c.built - 1) % 12));
            EXPECT_EQ(model.Grid.TextMatrix(c.built, kWeekCol), QString::number(c.built));
        }
        // The row after the last one built has no week number, so the build stopped there instead
        // of numbering an empty week.
        EXPECT_EQ(model.Grid.TextMatrix(c.built + 1, kWeekCol), "");
        msgs.forgetShown();
        LeagueConst.LaneWeeksToShow = 4;
    }
}

// A field is found by its position, not by blanks: team k, counted from 0, owns characters 2k and
// 2k + 1. In "01xx0304" the second field is no number, and the third and fourth still land in
// their own columns.
TEST_F(ScheduleFile, WeekLinesAreReadTwoCharactersATeam)
{
    struct Case {
        const char* what;
        QByteArray line;
        QStringList lanes;
    };
    const Case cases[] = {
        {"blank-padded fields", "01 2 3 4", {"1", "2", "3", "4"}},
        {"fields padded after the digit", "1 2 3 4 ", {"1", "2", "3", "4"}},
        {"a short line leaves the last lanes empty", "0403", {"4", "3", "", ""}},
        {"characters after the last field are ignored", "02010403991234", {"2", "1", "4", "3"}},
        {"a field without a number is an empty lane", "01xx0304", {"1", "", "3", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table(4, "heading\n" + c.line + "\n**//**\n"); // line feeds alone are read too
        model.WeeksBox = QStringLiteral("3");
        ASSERT_TRUE(model.FirstTimeSchedule());
        EXPECT_EQ(Lanes(model, 1), c.lanes);
        // The table has a single week line, so week 3 can only come from starting over at the
        // marker twice.
        EXPECT_EQ(Lanes(model, 3), c.lanes);
    }
}

// The defaults of a new league win over what was typed: 10 weeks become 32. The old schedule is
// put aside because RebuildSched is set, and the dialog opener runs once although both the build
// and ModifyStartingLanes ask for it.
TEST_F(ScheduleFile, ANewLeagueGetsTheDefaultsAndTheStartingLanesDialogOnce)
{
    InitNewLeagueConstants();
    NumTeams = 4;
    // Any lane other than the 1 that is accepted later would do; the difference is what sets
    // DataChanged.
    StartLane = 7;
    RebuildSched = -1;
    writeFileBytes(LanesFile(), "an old schedule");
    Table(4, fileBytes(QStringLiteral(TNX_FIXTURES_DIR "/schedule/4Lanes.asn")));
    int opened = 0;
    SetStartingLanesOpener([&opened](ScheduleModel& m) {
        ++opened;
        AcceptStartingLanes(m);
    });
    model.RememberOpeningValues();
    model.WeeksBox = QStringLiteral("10");

    ASSERT_TRUE(model.FirstTimeSchedule());
    model.ModifyStartingLanes(); // the schedule dialog's own opening asks again
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(model.WeeksBox, "32");
    EXPECT_EQ(model.CurrentWeekBox, "0");
    EXPECT_EQ(model.DaysBox, "7");
    // Week 32 is 31 steps of 7 days, 217 days, after the first week, which puts the default start
    // on 01/01/2004.
    EXPECT_EQ(model.Grid.TextMatrix(32, kDateCol), "08/05/2004");
    EXPECT_EQ(StartLane, 1);
    EXPECT_EQ(LeagueConst.EndLane, 4);
    EXPECT_EQ(LeagueConst.NextStartLane, 1);
    EXPECT_EQ(model.Grid.TextMatrix(32, kStartLaneCol), "1");
    EXPECT_EQ(RebuildSched, 0);
    EXPECT_TRUE(model.ManualPairMoveEnabled);
    EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("Lanes.bak"))), "an old schedule");
    EXPECT_EQ(DataChanged, -1) << "the starting lane changed from 7 to 1";

    // Built again while the dialog stays open: it does not open again, yet the new lanes hold.
    StartLane = 5;
    LeagueConst.EndLane = 8;
    RebuildSched = -1;
    ASSERT_TRUE(model.FirstTimeSchedule());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(model.Grid.TextMatrix(0, kLaneCol0), "1");
    EXPECT_EQ(model.Grid.TextMatrix(7, kStartLaneCol), "1");
}

TEST_F(ScheduleFile, AMissingTableIsReportedWithThePlaceholderAddress)
{
    NumTeams = 3; // no table is shipped for an odd number of teams
    model.WeeksBox = QStringLiteral("32");
    EXPECT_FALSE(model.FirstTimeSchedule());
    EXPECT_EQ(msgs.lastPrompt(), " 3Lanes Not found\r\nCopy from master disk or download from your supplier's web page");
    EXPECT_FALSE(QFile::exists(LanesFile()));

    // A schedule to be rebuilt stays as it was when the new one cannot be built.
    writeFileBytes(LanesFile(), "the schedule of 4 teams");
    // Even with a rebuild pending, no backup may appear: the old file is moved only once a new
    // schedule can be built. The flag stays set, so the rebuild is still due.
    RebuildSched = -1;
    EXPECT_FALSE(model.FirstTimeSchedule());
    EXPECT_EQ(fileBytes(LanesFile()), "the schedule of 4 teams");
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Lanes.bak"))));
    EXPECT_EQ(RebuildSched, -1);
}

// ---- Lanes ----

TEST_F(ScheduleFile, TheHeadingNumbersTheLanesFromTheStartAndAfterTheSplit)
{
    struct Case {
        int start, end, next;
        QStringList heading;
    };
    // The heading counts up from `start`, and the column after lane `end` continues at `next`. For
    // 5, 12, 1 the first eight columns show 5 to 12 and the other four 1 to 4. An `end` of 0 is
    // never met, so 5 counts on to 16.
    const Case cases[] = {
        {1, 12, 1, Numbers(1, 12)},
        {5, 12, 1, Numbers(5, 12) + Numbers(1, 4)},
        {7, 18, 7, Numbers(7, 18)},
        {69, 80, 69, Numbers(69, 80)},
        {5, 0, 0, Numbers(5, 16)},
        {1, 40, 1, Numbers(1, 12)}, // no lane column is the ending lane: nothing moves
        {0, 12, 1, Numbers(1, 12)}, // a league without starting lane starts on lane 1
    };
    NumTeams = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // A fresh grid for each case, so that a heading left by the case before cannot satisfy the
        // check.
        model.SetupFlexGrid();
        StartLane = static_cast<int16_t>(c.start);
        LeagueConst.EndLane = static_cast<int16_t>(c.end);
        LeagueConst.NextStartLane = static_cast<int16_t>(c.next);
        model.PrintLaneHeading();
        EXPECT_EQ(Row(model, 0).mid(kLaneCol0), c.heading);
    }
}

TEST_F(ScheduleFile, ANewStartingLaneReachesEveryWeekAndArmsThePositionRoundReminder)
{
    NumTeams = 4;
    model.WeeksBox = QStringLiteral("4");
    Table(4, fileBytes(QStringLiteral(TNX_FIXTURES_DIR "/schedule/4Lanes.asn")));
    ASSERT_TRUE(model.FirstTimeSchedule());
    model.Grid.SetTextMatrix(2, kNoteCol, QStringLiteral("Position Round      "));
    model.Grid.SetTextMatrix(2, kStartLaneCol, QStringLiteral("3"));
    // The insertion pushes weeks 3 and 4 down to rows 4 and 5, which is why the rows checked below
    // skip 3.
    model.Grid.InsertRow(3); // a holiday has no week number and keeps no lane
    model.Grid.SetTextMatrix(3, kNoteCol, QStringLiteral("Christmas"));

    // Row 2 had been given lane 3 by hand; the new lane overwrites that too. Its "Position Round"
    // note is what arms the reminder.
    model.StartingLanes(7);
    EXPECT_EQ(StartLane, 7);
    for (int row : {1, 2, 4, 5})
        EXPECT_EQ(model.Grid.TextMatrix(row, kStartLaneCol), "7") << row;
    EXPECT_EQ(model.Grid.TextMatrix(3, kStartLaneCol), "");
    EXPECT_TRUE(model.PositionReminderArmed);

    model.ModifyStartingLanes(); // already shown once by the first schedule: only the reminder
    // The second call must stay silent: the list of prompts below holds a single entry.
    model.ModifyStartingLanes();
    EXPECT_EQ(msgs.prompts(), QStringList{"Click on the green starting lane for any position round if you need to change the starting lane."});
    EXPECT_EQ(model.Grid.CellColor(0, kStartLaneCol), CellColour::Green);
    EXPECT_EQ(model.Grid.CellColor(5, kStartLaneCol), CellColour::Green);
}

TEST_F(ScheduleFile, APositionRoundStartsOnALaneThatStartsAPair)
{
    NumTeams = 12;
    model.SetupFlexGrid();
    struct Case {
        int start, end, next;
        const char* answer;
        const char* error; // empty: accepted
    };
    // The bounds are the lowest and highest odd lanes in the heading, not `start` and `end`. With
    // 5, 12, 1 the lanes wrap round to 1 to 4, so 1 is accepted and the range reads 1 to 11; with
    // 69 to 80 it reads 69 to 79.
    const Case cases[] = {
        {1, 12, 1, "1", ""},
        {1, 12, 1, "11", ""},
        {1, 12, 1, " 5", ""},
        {1, 12, 1, "13", "Starting lane must be an odd number between 1 and 11"},
        {1, 12, 1, "15", "Starting lane must be an odd number between 1 and 11"},
        {1, 12, 1, "0", "Starting lane must be an odd number between 1 and 11"},
        {1, 12, 1, "4", "Starting lane must be an odd number between 1 and 11"},
        {1, 12, 1, "3.5", "Starting lane must be an odd number between 1 and 11"},
        {5, 12, 1, "1", ""},
        {5, 12, 1, "13", "Starting lane must be an odd number between 1 and 11"},
        {69, 80, 69, "79", ""},
        {69, 80, 69, "81", "Starting lane must be an odd number between 69 and 79"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        StartLane = static_cast<int16_t>(c.start);
        LeagueConst.EndLane = static_cast<int16_t>(c.end);
        LeagueConst.NextStartLane = static_cast<int16_t>(c.next);
        // The heading is printed again so that the grid agrees with the lanes of this case when
        // the answer is checked.
        model.PrintLaneHeading();
        EXPECT_EQ(PositionRoundLaneError(model, QString::fromLatin1(c.answer)), QString::fromLatin1(c.error));
    }
}

} // namespace
