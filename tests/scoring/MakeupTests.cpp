// The model side of makeup games: the teams offered, the pair's lineups and the check for a zero
// series, the member lookups, and the subs added after the missed week.
#include "scoring/Makeups.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

namespace {

// Builds a league of four teams and pairs team 3, which bowled in week 3, with team 4, which did
// not, then calls the makeup services on that shared state. SetMakeupLineups decides which side
// makes up and fills the lineups; the lookups turn a record number into a pointer to the member's
// week row. Refusals and missing members show as a message together with a false or null result.
// The tests change the week rows directly, so each one starts from a newly built league.
class Makeups : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset has to come before the build, as it would wipe the rows the tests read.
        ResetSharedState();
        weeks = tnxtest::LeagueBuilder()
                    .teams(4)
                    .positions(3)
                    .subs(2)
                    .weeks(3)
                    .teamName(3, "Gutter Kings")
                    .teamName(4, "Lucky Strikes")
                    .build();
        // Team 4 did not bowl in week 3.
        TeamWeek[4][9] = 0;
        // The members' value 9 is cleared along with the team's, so both levels agree that nothing
        // was bowled.
        for (int p = 1; p <= 3; ++p)
            BowlerWeek[p][4][9] = 0;
        // The pair is read from index 1: team 3 on the left, team 4 on the right.
        MatchOrder = {0, 3, 4, 0, 0, 0};
    }
    void TearDown() override { ResetSharedState(); }

    tnxtest::TempLeagueFolder folder;
    QStringList weeks;
};

TEST_F(Makeups, TheChooserOffersTheTeamsWithFewerPointsPlayed)
{
    struct Case {
        const char* name;
        int16_t sortOnCurrent;
        bool allTeams;
        std::vector<int16_t> teams;
    };
    // Season won + lost: 10, 10, 9.5, 8; current: 4, 4, 4, 5 (team 4 played most there).
    const float season[5][2] = {{0, 0}, {6, 4}, {5, 5}, {6, 3.5f}, {4, 4}};
    const float current[5][2] = {{0, 0}, {2, 2}, {3, 1}, {2, 2}, {3, 2}};
    // A team is offered when its won plus lost is below the highest total. By season the highest
    // is 10, leaving teams 3 (9.5) and 4 (8); by current values it is 5, leaving teams 1 to 3 with
    // 4 each.
    for (const Case& c : {Case{"season values", 0, false, {3, 4}}, Case{"current values", 1, false, {1, 2, 3}},
                          Case{"every team", 0, true, {1, 2, 3, 4}}}) {
        SCOPED_TRACE(c.name);
        for (int t = 1; t <= 4; ++t) {
            TeamWeek[t][12] = season[t][0];
            TeamWeek[t][13] = season[t][1];
            TeamWeek[t][14] = current[t][0];
            TeamWeek[t][15] = current[t][1];
        }
        LeagueConst.SortOnCurrent = c.sortOnCurrent;
        std::vector<int16_t> listed;
        for (const MakeupTeamItem& item : MakeupTeamItems(c.allTeams))
            listed.push_back(item.Team);
        EXPECT_EQ(listed, c.teams);
    }
    const std::vector<MakeupTeamItem> all = MakeupTeamItems(true);
    // The number is padded to two places and the name to 30, which keeps the list in columns.
    EXPECT_EQ(all[3].Text, QStringLiteral("[ 4] ") + QStringLiteral("Lucky Strikes").leftJustified(30));
}

TEST_F(Makeups, ATeamWithoutSeriesMakesUpAndTwoTeamsThatBowledAreRefused)
{
    tnxtest::MessageScript messages;
    LineupSize = 3;
    ASSERT_TRUE(SetMakeupLineups());
    EXPECT_EQ(LeftIsMakeup, 0);
    // The side flags use -1 for true, while MakeupMode uses 1.
    EXPECT_EQ(RightIsMakeup, -1);
    EXPECT_EQ(MakeupMode, 1);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // Team 3 bowled: its members of the week by their slots; team 4 bowls its roster in order.
        EXPECT_EQ(MakeupLineup[1][i][0], BowlerWeek[i][3][0]);
        // MakeupLineup is indexed by side (1 or 2), then slot; its value 0 is the record number.
        EXPECT_EQ(MakeupLineup[2][i][0], BowlerWeek[i][4][0]);
        EXPECT_EQ(Lineup[i][4], i);
    }
    EXPECT_TRUE(messages.prompts().isEmpty());

    // Teams 1 and 2 both have a series, so neither side has anything to make up.
    MatchOrder = {0, 1, 2, 0, 0, 0};
    EXPECT_FALSE(SetMakeupLineups());
    EXPECT_EQ(messages.prompts(),
              QStringList{"One or more teams must have a zero series in order to do a makeup for this week."});
}

TEST_F(Makeups, MembersAreFoundByRecordNumberAmongRosterAndActiveSubs)
{
    tnxtest::MessageScript messages;
    SavedNumTeams = 4;
    SubWeek[2][34] = 1; // sub 2 has left the league
    const int16_t roster = static_cast<int16_t>(BowlerWeek[2][3][0]);
    const int16_t active = static_cast<int16_t>(SubWeek[1][0]);
    const int16_t inactive = static_cast<int16_t>(SubWeek[2][0]);
    struct Case {
        const char* name;
        int16_t recNo;
        WeekRow* row;
        bool isSub;
    };
    // Record number 0 has to be turned away explicitly, as it could otherwise match a row that
    // holds no member.
    for (const Case& c : {Case{"roster", roster, &BowlerWeek[2][3], false}, Case{"active sub", active, &SubWeek[1], true},
                          Case{"inactive sub", inactive, nullptr, false}, Case{"nobody", 0, nullptr, false},
                          Case{"not in the week", 999, nullptr, false}}) {
        SCOPED_TRACE(c.name);
        // The 77s are markers: a failed lookup must leave all three indexes alone, so their sum
        // stays 231.
        TeamIdx = BowlerIdx = SubIdx = 77;
        bool isSub = false;
        // The address is compared, not the contents: callers get the shared row itself, and what
        // they write through it changes the week.
        EXPECT_EQ(FindMakeupMember(c.recNo, isSub), c.row);
        if (c.row)
            EXPECT_EQ(isSub, c.isSub);
        else
            EXPECT_EQ(TeamIdx + BowlerIdx + SubIdx, 3 * 77) << "nothing is set for nobody";
    }

    // The wider lookup also takes a sub that left; a member missing is reported.
    bool isSub = false;
    EXPECT_EQ(FindRightBowler(inactive, isSub), &SubWeek[2]);
    EXPECT_TRUE(messages.prompts().isEmpty());
    RecNo = roster;
    BowlerWeek[2][3][0] = 0; // the bowler is not in this week
    EXPECT_EQ(FindRightBowler(roster, isSub), nullptr);
    // A missing member is reported three ways: a null row, RetCode 27 and one message.
    EXPECT_EQ(RetCode, 27);
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_TRUE(messages.prompts()[0].endsWith(" Does not exist in the makeup week. Makeup cannot be completed."));
    EXPECT_FALSE(messages.prompts()[0].startsWith(" Does")) << "the member's name comes first";
}

TEST_F(Makeups, SubsAddedSinceTheMissedWeekBowledNothingInIt)
{
    SavedNumSubs = 2;
    for (int k = 1; k <= 2; ++k)
        SubWeek[k].fill(5);
    // The argument is the number of subs in the missed week, so rows after it, up to SavedNumSubs,
    // are cleared: here row 2 only.
    ClearNewSubRows(1);
    WeekRow untouched;
    untouched.fill(5);
    EXPECT_EQ(SubWeek[1], untouched) << "a sub of the missed week keeps its row";
    for (int v = 0; v < kWeekRowValues; ++v) {
        // Kept are 0 to 2, 12 to 16, 23, 30 to 34 and 39. Among them are the record number (0),
        // team and slot (1, 2), averages and handicaps (13 to 16), the sex code (31) and the mark
        // of a sub who left (34).
        const bool cleared = (v >= 3 && v <= 11) || (v >= 17 && v <= 22) || (v >= 24 && v <= 29) || (v >= 35 && v <= 38)
                             || v >= 40;
        EXPECT_EQ(SubWeek[2][v], cleared ? 0.0f : 5.0f) << "value " << v;
    }
}

} // namespace
