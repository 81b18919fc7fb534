// The model side of a league night's input: the week roll-over and default lineups, the pairing
// lists and the split-season week, the schedule marks and the schedule's copy "Lanes.$$$".
#include "core/Constants.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/RecordCodec.h"
#include "scoring/PairTeams.h"
#include "scoring/WeekInput.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/QtPrint.h"
#include "support/RedoSnapshotText.h"
#include "support/ScheduleFile.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class WeekInput : public ::testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
    void TearDown() override { ResetSharedState(); }
    tnxtest::TempLeagueFolder folder;
};

void fillRow(WeekRow& row)
{
    for (size_t v = 1; v < row.size(); ++v)
        row[v] = static_cast<float>(100 + v);
}

// Every value the roll-over changes, for a member whose games are or are not kept.
// Team and slot are checked with the default lineup.
void expectRolledOver(const WeekRow& row, bool keepsGames, bool isSub, const char* who)
{
    SCOPED_TRACE(who);
    if (isSub) {
        EXPECT_EQ(row[1], 0);
        EXPECT_EQ(row[2], 0);
    }
    for (size_t v = 3; v <= 8; ++v)
        EXPECT_EQ(row[v], keepsGames ? 100 + v : 0) << "game value " << v;
    EXPECT_EQ(row[9], 0);
    EXPECT_EQ(row[33], 0);
    EXPECT_EQ(row[13], 114); // the prior average takes the current one
    EXPECT_EQ(row[14], 114);
    EXPECT_EQ(row[38], isSub ? 138 : 137);
    EXPECT_EQ(row[35], isSub ? 0 : 135);
    EXPECT_EQ(row[40], 0);
    EXPECT_EQ(row[37], 137);
    EXPECT_EQ(row[10], 110); // untouched values stay
}

} // namespace

TEST_F(WeekInput, RollOverClearsTheWeekButKeepsTheGamesOfBlindAndVacantMembers)
{
    tnxtest::LeagueBuilder()
        .teams(2)
        .positions(12)
        .lineupSize(4)
        .subs(3)
        .bowler(1, 1, "Ann", "Lee")
        .bowler(1, 2, "Blind", "Score")
        .bowler(2, 3, "vacant", "Spot")
        .sub(1, "Sam", "Spare")
        .sub(2, "BLINDY", "Sub")
        .build();
    for (int t = 1; t <= 2; ++t) {
        fillRow(TeamWeek[t]);
        for (int p = 1; p <= 12; ++p)
            fillRow(BowlerWeek[p][t]), BowlerWeek[p][t][0] = static_cast<float>((t - 1) * 12 + p);
    }
    for (int s = 1; s <= 3; ++s)
        fillRow(SubWeek[s]), SubWeek[s][0] = static_cast<float>(24 + s);
    for (int p = 1; p <= 15; ++p)
        Lineup[p][1] = 77;
    FiftyFiftyToday = 12;
    ChargesInitialized = -1;

    RollOverWeek();

    expectRolledOver(BowlerWeek[1][1], false, false, "Ann Lee");
    expectRolledOver(BowlerWeek[2][1], true, false, "Blind Score");
    expectRolledOver(BowlerWeek[3][2], true, false, "vacant Spot");
    expectRolledOver(BowlerWeek[12][2], false, false, "position 12");
    expectRolledOver(SubWeek[1], false, true, "Sam Spare");
    expectRolledOver(SubWeek[2], true, true, "BLINDY Sub");
    for (size_t v : {3, 4, 5, 6, 7, 8, 9, 30, 32})
        EXPECT_EQ(TeamWeek[1][v], 0) << "team value " << v;
    EXPECT_EQ(TeamWeek[1][10], 110);
    EXPECT_EQ(FiftyFiftyToday, 0);
    EXPECT_EQ(ChargesInitialized, 0);

    // The default lineup of LineupSize 4: positions 1-4 bowl in their own slot, 5-10 are out of
    // it (their rows had team and slot cleared anyway), 11-15 are left alone.
    for (int p = 1; p <= 15; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Lineup[p][1], p <= 4 ? p : p <= 10 ? 0 : 77);
        if (p <= 12) {
            EXPECT_EQ(BowlerWeek[p][2][1], p <= 4 ? 2 : 0);
            EXPECT_EQ(BowlerWeek[p][2][2], p <= 4 ? p : 0);
        }
    }
}

TEST_F(WeekInput, PrepareLineupsRollsANewWeekOverAndRestartsTheTestKeysNumbers)
{
    tnxtest::LeagueBuilder().teams(2).positions(4).lineupSize(3).build();
    BowlerWeek[1][1][4] = 180;
    TeamWeek[1][32] = 1;
    const float first = EntryRandom();
    EntryRandom();

    ReInputMode = 0;
    PrepareLineups();
    EXPECT_EQ(LineupCount[0], 3);
    EXPECT_EQ(LineupCount[1], 3);
    EXPECT_EQ(BowlerWeek[1][1][4], 0);
    EXPECT_EQ(EntryRandom(), first);

    // A re-input keeps the week's games, restores the season before it and counts the extra
    // lineup places of the first pair.
    BowlerWeek[1][1][4] = 180;
    TeamWeek[2][32] = 2;
    MatchOrder = {0, 1, 2, 0, 0};
    tnxtest::RedoSnapshotText snap;
    for (int line = 0; line < 2 + 2 * 4 + 2 + 20; ++line)
        for (int i = 0; i < (line < 2 ? 10 : line < 12 ? 37 : 24); ++i)
            snap.number(line == 2 && i == 1 ? 99 : 0); // the first bowler's pins before the week
    for (int e : {1, 2, 3, 1, 2, 3, 4, 1001}) // the roll-over above cleared team 1's extra place
        snap.number(e);
    writeFileBytes("RedoScores.tqk", snap.bytes);
    ReInputMode = -1;
    ASSERT_TRUE(PrepareLineups());
    EXPECT_EQ(BowlerWeek[1][1][10], 99);
    EXPECT_EQ(Lineup[5][2], 1001);
    EXPECT_EQ(LineupCount[0], 3);
    EXPECT_EQ(LineupCount[1], 5);
    EXPECT_EQ(BowlerWeek[1][1][4], 180);
}

TEST_F(WeekInput, SplitQuestionComesInTheFirstWeekOfTheSecondHalf)
{
    // Halves go to even: 15.5 gives 16, 16.5 gives 16, 17.5 gives 18.
    const std::pair<int, int> cases[] = {{32, 17}, {33, 16}, {35, 18}, {31, 16}, {30, 16}, {2, 2}};
    for (const auto& [weeks, week] : cases)
        EXPECT_EQ(SplitQuestionWeek(weeks), week) << weeks << " weeks";

    LeagueConst.WeeksToBowl = 32;
    LaneRecord.Note = QStringLiteral("Regular Week        ");
    WeekNo = 16;
    EXPECT_FALSE(OffersSplitSeason());
    WeekNo = 17;
    EXPECT_TRUE(OffersSplitSeason());
    WeekNo = 5;
    LaneRecord.Note = QStringLiteral("Split Season        ");
    EXPECT_TRUE(OffersSplitSeason());

    EXPECT_EQ(SplitQuestionTitle(), "Zero wins and losses");
    EXPECT_EQ(SplitQuestionText().split("\r\n"),
              (QStringList{"This is the first week of the second half, or the schedule shows a split season",
                           "if you want to do a split season, we will take you to the routine where the team",
                           "standings can be zeroed out to start the next session", "", "Do you wish do a split season now?"}));
}

TEST_F(WeekInput, PairListsShowTheScheduledPairsOrTheStoredOnesInAReInput)
{
    tnxtest::LeagueBuilder().teams(12).teamName(5, "Pin Pals").teamName(12, "Strike Force").build();
    MatchOrder.assign(15, 0);
    for (int slot = 1; slot <= 12; ++slot)
        MatchOrder[slot] = static_cast<int16_t>(13 - slot);
    MatchOrder[1] = 5;
    MatchOrder[2] = 12;
    LaneNos[1] = 7;
    LaneNos[2] = 12;
    WeekNo = 3;
    LaneRecord.WeekDate = "09/28/2004";
    LaneRecord.Note = QString(20, u' ');

    NewWeek = -1;
    PairLists lists = FillPairLists();
    ASSERT_EQ(lists.left.size(), 6);
    EXPECT_EQ(lists.left[0], "[ 5] " + QString("Pin Pals").leftJustified(30));
    EXPECT_EQ(lists.right[0], "[12] " + QString("Strike Force").leftJustified(30));
    EXPECT_EQ(lists.leftTeams[0], 5);
    EXPECT_EQ(lists.rightTeams[0], 12);
    EXPECT_EQ(lists.lane1, " 7");
    EXPECT_EQ(lists.lane2, "12");
    EXPECT_EQ(lists.week, " 3");
    EXPECT_EQ(lists.date, "09/28/2004");
    EXPECT_EQ(WeekDate, "09/28/2004");
    EXPECT_EQ(lists.note, "Regular Week");

    // Entering the week again shows the pairs that bowled it (value 1 of the team rows).
    for (int t = 1; t <= 12; ++t)
        TeamWeek[t][1] = static_cast<float>(t);
    LaneRecord.Note = "Position Round      ";
    NewWeek = 0;
    ReInputMode = -1;
    lists = FillPairLists();
    EXPECT_EQ(lists.leftTeams, (QList<int>{1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(lists.rightTeams, (QList<int>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(lists.note, "Position Round");
}

TEST_F(WeekInput, ScheduleMarksAreWrittenInPlace)
{
    std::vector<tnxtest::ScheduleWeek> weeks;
    for (int w = 1; w <= 3; ++w)
        weeks.push_back({w, QString("09/%1/2004").arg(7 * w, 2, 10, QChar('0')), "", {1, 2, 3, 4}, 1});
    tnxtest::WriteSchedule(4, weeks);
    const QString path = QDir::current().filePath("Lanes.tqk");
    const QByteArray before = fileBytes(path);

    WeekNo = 2;
    EXPECT_TRUE(MarkScheduleWeek("Split Season"));
    QByteArray expected = before;
    expected.replace(93 + 12, 20, "Split Season        ");
    EXPECT_EQ(fileBytes(path), expected);

    WeekNo = 1;
    SchedWeekOffset = 1; // a record's week plus the offset must be WeekNo: no record holds week 0
    EXPECT_FALSE(MarkScheduleWeek("Position Round"));
    SchedWeekOffset = 0;
    EXPECT_TRUE(MarkScheduleWeek("Position Round"));
    expected.replace(12, 20, "Position Round      ");
    EXPECT_EQ(fileBytes(path), expected);

    WeekNo = 9;
    EXPECT_FALSE(MarkScheduleWeek("Split Season"));
    EXPECT_EQ(fileBytes(path), expected);
}

TEST_F(WeekInput, ScheduleCopyGoesBackOnlyForTheInputThatMadeIt)
{
    tnxtest::LeagueBuilder().teams(4).build();
    tnxtest::WriteSchedule(4);
    // Leagues copied from Windows spell the file in any case.
    ASSERT_TRUE(QFile::rename("Lanes.tqk", "Lanes.Tqk"));
    const QByteArray schedule = fileBytes("Lanes.Tqk");
    writeFileBytes("Lanes.$$$", "an older copy");

    SaveScheduleCopy();
    EXPECT_EQ(ScheduleCopyMade, -1);
    EXPECT_EQ(fileBytes("Lanes.$$$"), schedule);

    // The week's input changes the schedule and its size; abandoning it puts both back.
    writeFileBytes("Lanes.Tqk", QByteArray(3 * 93, 'x'));
    LeagueConst.SchedRows = 3;
    ASSERT_TRUE(SaveConstants());
    AbandonNewWeekInput();
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(fileBytes("Lanes.Tqk"), schedule);
    EXPECT_FALSE(QFile::exists("Lanes.$$$"));
    EXPECT_EQ(LeagueConst.SchedRows, 2);
    LeagueConst = {};
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.SchedRows, 2);
    EXPECT_EQ(LeagueConst.SchedCols, 8);

    // A copy this input did not make (a re-input, a makeup) is never put back.
    writeFileBytes("Lanes.$$$", "stale");
    writeFileBytes("Lanes.Tqk", schedule + "new");
    PutScheduleCopyBack();
    EXPECT_EQ(fileBytes("Lanes.Tqk"), schedule + "new");

    SaveScheduleCopy();
    DropScheduleCopy();
    EXPECT_FALSE(QFile::exists("Lanes.$$$"));
    PutScheduleCopyBack();
    EXPECT_EQ(fileBytes("Lanes.Tqk"), schedule + "new");
}
