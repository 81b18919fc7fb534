// The schedule record "Lanes.tqk" and its readers.
#include "core/Schedule.h"

#include "core/State.h"
#include "platform/RecordFile.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <vector>

namespace {

// One schedule record written byte by byte from the layout: week number (2), date (10) and note
// (20) blank-filled, then 61 lane bytes whose byte 0 is unused.
QByteArray LaneBytes(const char* week, const char* date, const char* note, const std::vector<int>& fromByte1)
{
    QByteArray b(93, '\0');
    const auto text = [&b](int offset, int width, const char* value) {
        const QByteArray v(value);
        for (int i = 0; i < width; ++i)
            b[offset + i] = i < v.size() ? v[i] : ' ';
    };
    text(0, 2, week);
    text(2, 10, date);
    text(12, 20, note);
    for (size_t i = 0; i < fromByte1.size(); ++i)
        b[32 + 1 + static_cast<int>(i)] = static_cast<char>(fromByte1[i]);
    return b;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

void Touch(const QString& path)
{
    WriteAll(path, "QM,\r\n");
}

// ---- Layout ----

TEST(LaneRecLayout, FieldsSitAtTheirDiskOffsets)
{
    const QByteArray disk = LaneBytes("12", "03/15/2004", "Split Season", {5, 3, 8, 1, 6});
    ASSERT_EQ(disk.size(), 93);

    const LaneRec rec = decodeLaneRec(disk);
    EXPECT_EQ(rec.WeekNo, "12");
    EXPECT_EQ(rec.WeekDate, "03/15/2004");
    EXPECT_EQ(rec.Note, "Split Season        ");
    EXPECT_EQ(rec.Lanes.size(), 61);
    EXPECT_EQ(LaneByte(rec, 0), 0);
    EXPECT_EQ(LaneByte(rec, 1), 5);
    EXPECT_EQ(LaneByte(rec, 5), 6);
    EXPECT_EQ(LaneByte(rec, 60), 0);
    EXPECT_EQ(ScheduleWeekNumber(rec), 12);

    LaneRec fresh;
    fresh.WeekNo = "12";
    fresh.WeekDate = "03/15/2004";
    fresh.Note = "Split Season";
    fresh.Lanes = QByteArray("\0\5\3\10\1\6", 6);
    EXPECT_EQ(encodeLaneRec(fresh), disk);

    // The lane-number record: blank texts, byte 1 = 255, a lane above 127 survives.
    const QByteArray laneRecord = LaneBytes("", "", "", {255, 1, 2, 200});
    const LaneRec lanes = decodeLaneRec(laneRecord);
    EXPECT_EQ(LaneByte(lanes, 1), 255);
    EXPECT_EQ(LaneByte(lanes, 4), 200);
    EXPECT_EQ(ScheduleWeekNumber(lanes), 0);
    EXPECT_EQ(encodeLaneRec(lanes), laneRecord);
}

TEST(LaneRecLayout, WeekNumberReadsPastBlanks)
{
    const struct {
        const char* text;
        int week;
    } cases[] = {{" 7", 7}, {"7 ", 7}, {"12", 12}, {"  ", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ScheduleWeekNumber(decodeLaneRec(LaneBytes(c.text, "", "", {}))), c.week) << c.text;
}

// ---- A league of 8 teams on lanes 11 to 18 ----

class Schedule : public ::testing::Test {
protected:
    // Weeks 1 to 6 with a holiday between weeks 2 and 3 and week 5 marked "Split Season";
    // record 8 holds the lane numbers.
    void SetUp() override
    {
        NumTeams = 8;
        WeekNo = 0;
        MatchOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0};
        LeagueConst.SchedRows = 8;
        LeagueConst.SchedCols = 12;
        LeagueConst.WeeksToBowl = 6;
        records = {
            LaneBytes("1", "09/07/2004", "", {11, 1, 2, 3, 4, 5, 6, 7, 8}),
            LaneBytes("2", "09/14/2004", "", {11, 2, 1, 4, 3, 6, 5, 8, 7}),
            LaneBytes("", "09/21/2004", "Holiday", {}),
            LaneBytes("3", "09/28/2004", "", {13, 3, 1, 2, 4, 7, 5, 6, 8}),
            LaneBytes("4", "10/05/2004", "", {11, 4, 1, 3, 2, 8, 5, 7, 6}),
            LaneBytes("5", "10/12/2004", "Split Season", {15, 5, 1, 6, 2, 7, 3, 8, 4}),
            LaneBytes("6", "10/19/2004", "", {11, 6, 1, 5, 2, 8, 3, 7, 4}),
            LaneBytes("", "", "", {255, 11, 12, 13, 14, 15, 16, 17, 18}),
        };
        Save();
        Touch(league.filePath("00Start.Tql"));
        Touch(league.filePath("01Sep07.Tql"));
        WeekFile = "01Sep07.Tql";
    }

    void Save() { WriteAll(league.filePath("Lanes.tqk"), records.join()); }
    QByteArray Saved() const { return ReadAll(league.filePath("Lanes.tqk")); }
    std::vector<int16_t> Order() const { return {MatchOrder.begin() + 1, MatchOrder.begin() + NumTeams + 1}; }

    tnxtest::TempLeagueFolder league;
    QList<QByteArray> records;
};

TEST_F(Schedule, LoadWeekPairingTakesTheWeekAndTheSplitMark)
{
    const struct {
        int weekNo, offset;
        int16_t split, firstLane;
        std::vector<int16_t> order;
    } cases[] = {
        {1, 0, 0, 11, {1, 2, 3, 4, 5, 6, 7, 8}},
        {3, 0, 0, 13, {3, 1, 2, 4, 7, 5, 6, 8}}, // past the holiday
        {2, -1, 0, 13, {3, 1, 2, 4, 7, 5, 6, 8}}, // the week after the loaded one
        {5, 0, 0, 15, {5, 1, 6, 2, 7, 3, 8, 4}}, // the marked week itself
        {6, 0, -1, 11, {6, 1, 5, 2, 8, 3, 7, 4}}, // the week after the mark
        {5, -1, -1, 11, {6, 1, 5, 2, 8, 3, 7, 4}},
        {7, 1, -1, 11, {6, 1, 5, 2, 8, 3, 7, 4}}, // offset 1: the week before
        {9, 0, -1, 0, {1, 2, 3, 4, 5, 6, 7, 8}},  // no such week: the order stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "week " << c.weekNo << " offset " << c.offset);
        MatchOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0};
        SchedFirstLane = 0;
        WeekNo = static_cast<int16_t>(c.weekNo);
        SchedWeekOffset = static_cast<int16_t>(c.offset);

        EXPECT_TRUE(LoadWeekPairing());

        EXPECT_EQ(SplitWeek, c.split);
        EXPECT_EQ(SchedFirstLane, c.firstLane);
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(SchedWeekOffset, 0);
    }
}

TEST_F(Schedule, DashedDateIsRewrittenInTheFile)
{
    records[1] = LaneBytes("2", "03-15-2004", "", {11, 2, 1, 4, 3, 6, 5, 8, 7});
    records[3] = LaneBytes("3", "3-22-2004", "", {13, 3, 1, 2, 4, 7, 5, 6, 8});
    Save();
    QList<QByteArray> expected = records;
    expected[1] = LaneBytes("2", "03/15/2004", "", {11, 2, 1, 4, 3, 6, 5, 8, 7});
    expected[3] = LaneBytes("3", "03/22/2004", "", {13, 3, 1, 2, 4, 7, 5, 6, 8});

    WeekNo = 4;
    EXPECT_TRUE(LoadWeekPairing());

    EXPECT_EQ(Saved(), expected.join());
}

TEST_F(Schedule, AScheduleThatFitsIsNeverTouchedByLoading)
{
    const QByteArray before = Saved();
    tnxtest::MessageScript msgs;

    for (int week = 0; week <= 7; ++week) {
        WeekNo = static_cast<int16_t>(week);
        EXPECT_TRUE(LoadWeekPairing());
        LoadNextWeekSchedule();
    }

    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(QFile::exists(league.filePath("Lanes.bak")));
    EXPECT_TRUE(msgs.messages().empty());
}

TEST_F(Schedule, APairingNamingNoTeamOfTheLeagueIsAScheduleError)
{
    records[0] = LaneBytes("1", "09/07/2004", "", {11, 1, 2, 3, 32, 5, 6, 7, 8});
    Save();
    const QByteArray before = Saved();
    WeekNo = 1;
    LeagueConst.PrintIniState = 2;
    tnxtest::MessageScript msgs;

    EXPECT_FALSE(LoadWeekPairing());

    EXPECT_EQ(msgs.prompts(), QStringList{"There was an error with the schedule"});
    EXPECT_EQ(LeagueConst.PrintIniState, 1);
    EXPECT_EQ(Order(), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8})) << "no team of another league is paired";
    EXPECT_EQ(Saved(), before);
}

TEST_F(Schedule, LoadNextWeekScheduleTakesTheNextDateAndTheLanes)
{
    records[4] = LaneBytes("4", "10-05-2004", "", {11, 4, 1, 3, 2, 8, 5, 7, 6});
    Save();
    const QByteArray before = Saved();

    WeekNo = 2; // past the holiday to week 3
    LoadNextWeekSchedule();
    EXPECT_EQ(LeagueConst.WeekDate, "09/28/2004");
    EXPECT_EQ(std::vector<int16_t>(LaneNos.begin() + 1, LaneNos.begin() + 9),
              (std::vector<int16_t>{11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(SchedFirstLane, 0); // the first lane is the pairing's business

    SchedWeekOffset = 1; // week 4, dated with dashes: rewritten in memory only
    LoadNextWeekSchedule();
    EXPECT_EQ(LeagueConst.WeekDate, "10/05/2004");
    EXPECT_EQ(SchedWeekOffset, 0);
    EXPECT_EQ(Saved(), before);
}

TEST_F(Schedule, AScheduleForAnotherNumberOfTeams)
{
    const QByteArray before = Saved();
    const struct {
        const char* what;
        bool started;
        const char* loaded;
        bool setAside;
        QStringList messages;
    } cases[] = {
        {"newest week of a started league", true, "02Sep14.Tql", true, {}},
        {"an older week: the schedule may be that of the newest", true, "01Sep07.Tql", false, {}},
        {"before the start week", false, "", true,
         {"There is a problem with the starting and ending lanes and must be corrected"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(league.filePath("Lanes.tqk"), before);
        WriteAll(league.filePath("LANES.BAK"), "an older copy");
        QFile::remove(league.filePath("00Start.Tql"));
        QFile::remove(league.filePath("01Sep07.Tql"));
        QFile::remove(league.filePath("02Sep14.Tql"));
        if (c.started) {
            Touch(league.filePath("00Start.Tql"));
            Touch(league.filePath("01Sep07.Tql"));
            Touch(league.filePath("02Sep14.Tql"));
        }
        WeekFile = c.loaded;
        NumTeams = 10; // two teams added since the schedule was made
        WeekNo = 1;
        tnxtest::MessageScript msgs;

        LoadNextWeekSchedule();

        EXPECT_EQ(msgs.prompts(), c.messages);
        EXPECT_EQ(QFile::exists(league.filePath("Lanes.tqk")), !c.setAside);
        EXPECT_EQ(ReadAll(league.filePath("LANES.BAK")), c.setAside ? before : QByteArray("an older copy"));
        if (!c.setAside) {
            EXPECT_EQ(Saved(), before);
        }
    }
}

TEST_F(Schedule, LaneNumbersMissing)
{
    const struct {
        const char* what;
        int16_t schedRows;
        QByteArray laneRecord;
    } cases[] = {
        {"a slot without lane", 8, LaneBytes("", "", "", {255, 11, 12, 13, 0, 15, 16, 17, 18})},
        {"no lane-number record", 0, LaneBytes("", "", "", {255, 11, 12, 13, 14, 15, 16, 17, 18})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        records[7] = c.laneRecord;
        Save();
        const QByteArray before = Saved();
        LeagueConst.SchedRows = c.schedRows;
        tnxtest::MessageScript msgs;

        LoadLaneNumbers();

        EXPECT_EQ(msgs.prompts(), QStringList{"There is a problem with the starting and ending lanes and must be corrected"});
        EXPECT_FALSE(QFile::exists(league.filePath("Lanes.tqk")));
        EXPECT_EQ(ReadAll(league.filePath("Lanes.bak")), before);
    }
}

// ---- Position rounds ----

class PositionRound : public Schedule {
protected:
    // Standings 3, 7, 1, 8, 2, 5, 4, 6 by season wins.
    void SetUp() override
    {
        Schedule::SetUp();
        plat::RecordFile teams(league.filePath("TeamRec.Tqk"), TeamRec::kSize);
        const int wins[] = {0, 14, 12, 16, 10, 11, 9, 15, 13};
        for (int i = 1; i <= 8; ++i) {
            TeamRec rec;
            rec.TeamName = QStringLiteral("Team %1").arg(i);
            ASSERT_TRUE(teams.write(i, encodeTeamRec(rec)));
            TeamWeek[i][0] = static_cast<float>(i);
            TeamWeek[i][12] = static_cast<float>(wins[i]);
        }
        StandingLines.assign(NumTeams + 3, QString());
    }

    void PositionRoundOnLane(int firstLane)
    {
        records[5] = LaneBytes("5", "10/12/2004", "Position Round", {firstLane});
        Save();
        WeekNo = 5;
    }
};

TEST_F(PositionRound, StandingsLaidFromTheStartingLane)
{
    const struct {
        const char* what;
        std::vector<int16_t> lanes;
        int firstLane;
        std::vector<int16_t> order;
    } cases[] = {
        // Places 1-2 on slots 5-6, 3-4 on 7-8, 5-6 on 1-2, 7-8 on 3-4.
        {"lanes 1-8, starting lane 5", {1, 2, 3, 4, 5, 6, 7, 8}, 5, {2, 5, 4, 6, 3, 7, 1, 8}},
        {"lanes 1-8, starting lane 1", {1, 2, 3, 4, 5, 6, 7, 8}, 1, {3, 7, 1, 8, 2, 5, 4, 6}},
        {"lanes 11-18, starting lane 15", {11, 12, 13, 14, 15, 16, 17, 18}, 15, {2, 5, 4, 6, 3, 7, 1, 8}},
        {"lanes 11-18, starting lane 11", {11, 12, 13, 14, 15, 16, 17, 18}, 11, {3, 7, 1, 8, 2, 5, 4, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::copy(c.lanes.begin(), c.lanes.end(), LaneNos.begin() + 1);
        PositionRoundOnLane(c.firstLane);

        EXPECT_TRUE(LoadWeekPairing());

        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(SchedFirstLane, c.firstLane);
    }
}

TEST_F(PositionRound, AsBowledTakesTheOrderTheTeamsBowled)
{
    for (int i = 1; i <= 8; ++i)
        TeamWeek[i][1] = static_cast<float>(9 - i);
    PositionRoundOnLane(5);
    PrintAsBowled = -1;

    EXPECT_TRUE(LoadWeekPairing());

    EXPECT_EQ(Order(), (std::vector<int16_t>{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(PrintAsBowled, 0);
}

TEST_F(PositionRound, AStartingLaneOnNoSlotIsAScheduleErrorTheCallerSees)
{
    for (int firstLane : {20, 9, 0}) {
        SCOPED_TRACE(firstLane);
        std::copy_n(std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8}.begin(), 8, LaneNos.begin() + 1);
        MatchOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0};
        LeagueConst.PrintIniState = 2;
        PositionRoundOnLane(firstLane);
        tnxtest::MessageScript msgs;

        EXPECT_FALSE(LoadWeekPairing());

        EXPECT_EQ(msgs.prompts(), QStringList{"There was an error with the schedule"});
        EXPECT_EQ(LeagueConst.PrintIniState, 1);
        EXPECT_EQ(SchedWeekOffset, 0);
        EXPECT_TRUE(QFile::exists(league.filePath("Lanes.tqk")));
    }
}

} // namespace
