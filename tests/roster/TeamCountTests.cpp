// The league's size changed on the loaded week: the limits, two new teams numbered from the
// counters and their undo, the last two teams' slots moved to the sub list, the blind team after
// two teams fewer and its question, one roster slot fewer, and the pending team-count week.
#include "roster/TeamCount.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "setup/NewLeagueStart.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

WeekRow& Bowler(int team, int slot) { return BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)]; }

QByteArray Bytes(const QString& name)
{
    QFile file(QDir::current().filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TeamCount : public ::testing::Test {
protected:
    void SetUp() override { DataChanged = 0; }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
};

TEST_F(TeamCount, LimitsRefuseWithAMessageNamingThem)
{
    struct Case {
        bool (*check)();
        int16_t teams;
        int16_t roster;
        bool refused;
        const char* message;
    };
    const Case cases[] = {
        {NoRoomForTwoTeams, 56, 3, false, nullptr},
        {NoRoomForTwoTeams, 57, 3, true, "A league can have at most 58 teams"},
        {TooFewTeamsToRemove, 4, 3, false, nullptr},
        {TooFewTeamsToRemove, 3, 3, true, "A league must keep at least 2 teams"},
        {TooFewTeamsToRemove, 2, 3, true, "A league must keep at least 2 teams"},
        {RosterAtItsSmallest, 4, 2, false, nullptr},
        {RosterAtItsSmallest, 4, 1, true, "A team must keep at least 1 bowler on its roster"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.teams << " teams, " << c.roster << " slots");
        msgs.forgetShown();
        NumTeams = c.teams;
        BowlersPerTeam = c.roster;
        EXPECT_EQ(c.check(), c.refused);
        EXPECT_EQ(NumTeams, c.teams);
        EXPECT_EQ(BowlersPerTeam, c.roster);
        EXPECT_EQ(msgs.prompts(), c.message ? QStringList{c.message} : QStringList{});
    }
}

TEST_F(TeamCount, TwoNewTeamsAreNumberedPastTheCountersAndTheUndoTakesEverythingBack)
{
    tnxtest::LeagueBuilder().teams(10).positions(4).subs(2).weeks(2).build();
    LeagueConst.TeamSlots = 12; // above the highest team number in use, 10
    LeagueConst.BowlerSlots = 20;
    const int16_t bowlerSlots = LeagueConst.BowlerSlots;
    float highest = 0;
    for (int team = 1; team <= 10; ++team)
        for (int slot = 1; slot <= 4; ++slot)
            highest = std::max(highest, Bowler(team, slot)[0]);
    for (int sub = 1; sub <= NumSubs; ++sub)
        highest = std::max(highest, SubWeek[static_cast<size_t>(sub)][0]);
    ASSERT_GT(highest, 20);
    const TwoNewTeams before = BeginTwoNewTeams();
    EXPECT_EQ(NumTeams, 12);
    EXPECT_GE(MatchOrder.size(), 15u); // the new count + 2
    EXPECT_GE(StandingLines.size(), 15u);
    EXPECT_EQ(MatchOrder[12], 12);
    // What the team pages do on opening in their add-two-teams mode.
    InitNewTeamsRecords();
    EXPECT_EQ(TeamWeek[11][0], 13);
    EXPECT_EQ(TeamWeek[12][0], 14);
    const float firstNew = Bowler(11, 1)[0];
    EXPECT_EQ(firstNew, highest + 2); // FindNextBowlerNo's one past the highest, then the next
    EXPECT_EQ(Bowler(12, 4)[0], firstNew + 7);

    UndoTwoNewTeams(before);
    EXPECT_EQ(NumTeams, 10);
    EXPECT_EQ(LeagueConst.BowlerSlots, bowlerSlots);
    EXPECT_EQ(LeagueConst.TeamSlots, 12);
    for (int team : {11, 12}) {
        EXPECT_EQ(TeamWeek[team][0], 0);
        for (int slot = 1; slot <= 4; ++slot)
            EXPECT_EQ(Bowler(team, slot)[0], 0) << team << "/" << slot;
    }
    EXPECT_NE(TeamWeek[10][0], 0);
}

TEST_F(TeamCount, TheLastTwoTeamsMoveToTheSubListInTeamAndSlotOrderBlankSlotsIncluded)
{
    tnxtest::LeagueBuilder().teams(4).positions(8).lineupSize(4).subs(3).weeks(1).build();
    Bowler(4, 5)[0] = 0; // a blank slot moves too
    const auto rows = BowlerWeek;
    const auto subs = SubWeek;
    ASSERT_TRUE(MoveLastTwoTeamsToSubs());
    EXPECT_EQ(NumSubs, 3 + 16);
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(SubWeek[s], subs[static_cast<size_t>(s)]);
    int sub = 4;
    for (int team : {3, 4})
        for (int slot = 1; slot <= 8; ++slot, ++sub) {
            EXPECT_EQ(SubWeek[static_cast<size_t>(sub)], rows[static_cast<size_t>(slot)][static_cast<size_t>(team)])
                << team << "/" << slot;
            EXPECT_EQ(Bowler(team, slot), WeekRow{}) << team << "/" << slot;
        }
    EXPECT_EQ(Bowler(2, 8), rows[8][2]);
    EXPECT_EQ(NumTeams, 4); // dropped by DropLastTwoTeams, not here
    EXPECT_TRUE(msgs.prompts().isEmpty());
}

TEST_F(TeamCount, BowlersThatDoNotFitInTheSubListMoveNone)
{
    tnxtest::LeagueBuilder().teams(4).positions(8).subs(85).weeks(1).build();
    const auto rows = BowlerWeek;
    const auto subs = SubWeek;
    EXPECT_FALSE(MoveLastTwoTeamsToSubs()); // 85 + 16 > 100
    EXPECT_EQ(NumSubs, 85);
    EXPECT_EQ(BowlerWeek, rows);
    EXPECT_EQ(SubWeek, subs);
    EXPECT_EQ(msgs.prompts(), (QStringList{"The number of subs has reached 100, please delete some and repair bowler "
                                           "records to make more room."}));
}

TEST_F(TeamCount, TwoTeamsFewerDropABlindTeamBeyondTheCountAndAskAgainForOneWithin)
{
    struct Case {
        int16_t blind;
        int16_t after;
        bool asks;
    };
    for (const Case& c : {Case{11, 0, false}, Case{13, 0, false}, Case{5, 5, true}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.blind);
        NumTeams = 12;
        LeagueConst.BlindTeamNo = c.blind;
        EXPECT_EQ(DropLastTwoTeams(), c.asks);
        EXPECT_EQ(NumTeams, 10);
        EXPECT_EQ(TeamIdx, 10);
        EXPECT_EQ(LeagueConst.BlindTeamNo, c.after);
    }
}

TEST_F(TeamCount, BlindTeamQuestionTakesZeroOrAWholeTeamNumberAndWritesTheConfiguration)
{
    tnxtest::LeagueBuilder().teams(12).build();
    const QString prompt = "Enter the blind team number if one still exists " + kCrLf + "or enter 0 for no blind team." + kCrLf;
    struct Case {
        QStringList typed; // an empty text is Cancel
        int16_t stored;
        int refusals;
    };
    const Case cases[] = {
        {{"2.5", "13", "3abc"}, 3, 2},
        {{"12"}, 12, 0},
        {{"-1", "0"}, 0, 1},
        {{""}, 0, 0},
        {{"x"}, 0, 0}, // no leading number counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.join('|').toStdString());
        msgs.forgetShown();
        auto& own = msgs;
        for (const QString& t : c.typed)
            own.type(t);
        LeagueConst.BlindTeamNo = 7;
        AskBlindTeamNo();
        EXPECT_EQ(LeagueConst.BlindTeamNo, c.stored);
        EXPECT_EQ(own.beeps(), c.refusals);
        EXPECT_EQ(own.prompts(), QStringList(c.refusals, "Must be between and  12"));
        ASSERT_EQ(own.inputs().size(), size_t(c.typed.size()));
        EXPECT_EQ(own.inputs()[0].title, "Blind team number 0 - 12");
        EXPECT_EQ(own.inputs()[0].prompt, prompt);
        EXPECT_EQ(own.inputs()[0].defaultText, "0");
        for (qsizetype k = 1; k < c.typed.size(); ++k)
            EXPECT_EQ(own.inputs()[size_t(k)].defaultText, c.typed[k - 1]); // the refused entry again
        LeagueConst.BlindTeamNo = 9;
        ASSERT_TRUE(LoadConstants());
        EXPECT_EQ(LeagueConst.BlindTeamNo, c.stored);
    }
}

TEST_F(TeamCount, OneSlotFewerLowersTheLineupOnlyWhenItIsLarger)
{
    for (const auto& [lineup, after] : {std::pair<int16_t, int16_t>{4, 3}, {2, 2}}) {
        BowlersPerTeam = 4;
        LineupSize = lineup;
        DropLastRosterSlot();
        EXPECT_EQ(BowlersPerTeam, 3);
        EXPECT_EQ(LineupSize, after);
    }
}

TEST_F(TeamCount, PendingWeekIsWrittenAfterTheStartWeekAndBecomesTheWeekInMemory)
{
    const QStringList weeks = tnxtest::LeagueBuilder().teams(6).positions(3).weeks(5).build();
    ASSERT_EQ(weeks.last(), "05Oct12.Tql");
    const QByteArray week5 = Bytes(weeks.last());
    NumTeams = 4;
    DataChanged = -1;
    ASSERT_TRUE(SaveTeamCountWeek());
    EXPECT_EQ(Bytes(weeks.last()), week5);
    EXPECT_EQ(WeekFile, "99xxxxx.Tql");
    EXPECT_EQ(DataChanged, 0);
    EXPECT_EQ(PendingWeekFile(), "99xxxxx.Tql");
    EXPECT_EQ(msgs.prompts(),
              (QStringList{"To keep the current weeks number of teams the same until you enter scores for next week" +
                           kCrLf +
                           "We have saved the changes in 99xxxxx.Tql. The next time you run Tenvora and enter scores" +
                           kCrLf +
                           "you will have the new number of teams. After you complete the data entry, we will remove it" +
                           kCrLf}));
    EXPECT_TRUE(MsgPrompt.isEmpty());
    NumTeams = 6;
    RetCode = 0;
    LoadWeekFile();
    EXPECT_EQ(NumTeams, 4);
    WeekFile = weeks.last();
    LoadWeekFile();
    EXPECT_EQ(NumTeams, 6);

    // Saved again from the pending week itself: the one file is written over.
    WeekFile = "99xxxxx.Tql";
    LoadWeekFile();
    NumTeams = 2;
    ASSERT_TRUE(SaveTeamCountWeek());
    EXPECT_EQ(WeekFileList().size(), weeks.size() + 1);
}

TEST_F(TeamCount, StartWeekWritesNoPendingWeek)
{
    tnxtest::LeagueBuilder().teams(6).build();
    for (const QString& name : {QStringLiteral("00Start.Tql"), QStringLiteral("00START.TQL")}) {
        WeekFile = name;
        DataChanged = -1;
        EXPECT_TRUE(SaveTeamCountWeek());
        EXPECT_EQ(WeekFile, name);
        EXPECT_EQ(DataChanged, -1);
        EXPECT_TRUE(PendingWeekFile().isEmpty());
        EXPECT_TRUE(msgs.prompts().isEmpty());
    }
}

TEST_F(TeamCount, PendingWeekThatCannotBeWrittenLeavesTheLoadedWeekItsNameAndItsChanges)
{
    const QStringList weeks = tnxtest::LeagueBuilder().teams(6).weeks(2).build();
    QFile old(QDir::current().filePath("99xxxxx.Tql"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("held by its owner");
    old.close();
    ASSERT_TRUE(old.setPermissions(QFileDevice::ReadOwner));
    DataChanged = -1;
    EXPECT_FALSE(SaveTeamCountWeek());
    EXPECT_EQ(WeekFile, weeks.last());
    EXPECT_EQ(DataChanged, -1);
    EXPECT_EQ(Bytes("99xxxxx.Tql"), "held by its owner");
    // The refusal was told; the explanation that it was saved was not.
    ASSERT_EQ(msgs.prompts().size(), 1);
    EXPECT_FALSE(msgs.lastPrompt().contains("We have saved"));
    old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace
