// The league data model: allocating the tables, finding bowlers and subs, handing out record
// numbers and working out who bowls in a lineup slot.
#include "support/QtPrint.h"

#include "core/LineupEntry.h"
#include "core/State.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DataModel : public ::testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
    void TearDown() override { ResetSharedState(); }

    // Sets how many teams, positions and subs are in use. The tables keep their full size, so rows
    // past these counts exist and can hold data that searches must ignore.
    static void league(int teams, int positions, int subs)
    {
        NumTeams = static_cast<int16_t>(teams);
        BowlersPerTeam = static_cast<int16_t>(positions);
        NumSubs = static_cast<int16_t>(subs);
    }
};

// A row placed in the tables for a case: a bowler (team, position) or a sub (index).
struct Placed {
    int team; // 0: a sub
    int index; // roster position, or sub index
    float recNo;
    float status = 0; // value 34
};

void place(const std::vector<Placed>& rows)
{
    for (const auto& r : rows) {
        // Bowler rows are indexed by position first and team second, the reverse of the order in
        // Placed. Team 0 is free to mean a sub because teams count from 1.
        WeekRow& row = r.team ? BowlerWeek[r.index][r.team] : SubWeek[r.index];
        row[0] = r.recNo;
        row[34] = r.status;
    }
}

} // namespace

// A value goes into the last place of the larger tables, so clearing that stops short is noticed.
// Indexes count from 1 and place 0 exists too, hence 59 lines for 58 teams.
TEST_F(DataModel, AllocateWeekTablesEmptiesEveryTableToItsFullShape)
{
    TeamWeek[58][45] = 1;
    BowlerWeek[15][58][0] = 2;
    SubWeek[100][3] = 3;
    HiScores[12][20] = {5, 250, 1};
    Lineup[15][58] = 1001;
    LaneNos[58] = 12;
    StandingLines = {"old line"};

    AllocateWeekTables();

    for (const auto& row : TeamWeek)
        EXPECT_EQ(row, WeekRow{});
    for (const auto& position : BowlerWeek)
        for (const auto& row : position)
            EXPECT_EQ(row, WeekRow{});
    for (const auto& row : SubWeek)
        EXPECT_EQ(row, WeekRow{});
    EXPECT_EQ(HiScores[12][20].RecNo, 0);
    EXPECT_EQ(HiScores[12][20].Score, 0);
    EXPECT_EQ(Lineup[15][58], 0);
    EXPECT_EQ(LaneNos[58], 0);
    EXPECT_EQ(StandingLines, std::vector<QString>(59));
}

// Six teams give nine places: an unused 0, teams 1 to 6, then two zeros. StandingLines is resized
// along with it and its old texts are dropped.
TEST_F(DataModel, ResetMatchOrderNumbersTheTeamsAndLeavesTwoEmptySlots)
{
    league(6, 4, 0);
    MatchOrder = {0, 4, 3, 2, 1};
    StandingLines = {"a", "b"};
    ResetMatchOrder();
    EXPECT_EQ(MatchOrder, (std::vector<int16_t>{0, 1, 2, 3, 4, 5, 6, 0, 0}));
    EXPECT_EQ(StandingLines, std::vector<QString>(9));
}

TEST_F(DataModel, ClearBowlerRowKeepsOnlyTheRecordNumber)
{
    for (int i = 0; i < kWeekRowValues; ++i) {
        BowlerWeek[3][2][i] = static_cast<float>(i + 100);
        BowlerWeek[4][2][i] = 7;
    }
    // The row to clear is chosen by these cursors: position 3 of team 2 is BowlerWeek[3][2].
    TeamIdx = 2;
    BowlerIdx = 3;
    RetCode = 27;
    ClearBowlerRow();
    WeekRow expected{};
    expected[0] = 100;
    EXPECT_EQ(BowlerWeek[3][2], expected);
    EXPECT_EQ(BowlerWeek[4][2][45], 7); // the next row is untouched
    EXPECT_EQ(RetCode, 0);
}

struct FindCase {
    const char* name;
    std::vector<Placed> rows;
    int16_t recNo;
    int16_t team, position, sub, found;
};

// The search goes through the teams in order, each by position, and turns to the subs if no bowler
// matches. In the second case team 2 position 4 beats team 3 position 1, so the team outranks the
// position. Hidden and deleted rows still match.
TEST_F(DataModel, FindBowlerPrefersBowlersThenLowestTeamThenPosition)
{
    const std::vector<FindCase> cases = {
        {"bowler before sub", {{0, 1, 40}, {2, 3, 40}}, 40, 2, 3, 0, -1},
        {"lowest team first", {{3, 1, 40}, {2, 4, 40}}, 40, 2, 4, 0, -1},
        {"then lowest position", {{2, 4, 40}, {2, 2, 40}}, 40, 2, 2, 0, -1},
        {"first sub", {{0, 9, 40}, {0, 7, 40}}, 40, 0, 0, 7, -1},
        {"hidden bowler counts", {{1, 1, 40, 1}}, 40, 1, 1, 0, -1},
        {"deleted sub counts", {{0, 5, 40, 2}}, 40, 0, 0, 5, -1},
        {"rows past the league's counts are not searched", {{5, 1, 40}, {1, 5, 40}, {0, 11, 40}}, 40, 0, 0, 0, 0},
        {"nobody", {{1, 1, 41}}, 40, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSharedState();
        league(4, 4, 10);
        place(c.rows);
        RecNo = c.recNo;
        // Cursors that do not apply to the result must come back as 0, as callers could otherwise
        // go on with a row from an earlier search.
        TeamIdx = BowlerIdx = SubIdx = 9; // stale cursors from an earlier search
        RecFound = -1;
        FindBowler();
        EXPECT_EQ(TeamIdx, c.team);
        EXPECT_EQ(BowlerIdx, c.position);
        EXPECT_EQ(SubIdx, c.sub);
        EXPECT_EQ(RecFound, c.found);
    }
}

TEST_F(DataModel, FindNextBowlerNoIsOneMoreThanStoredOrHighestInUse)
{
    struct Case {
        float highestBowler, highestSub;
        int16_t stored, expected;
    };
    for (const Case c : {Case{48, 12, 40, 49}, Case{48, 12, 60, 61}, Case{30, 70, 40, 71}, Case{0, 0, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.highestBowler << "/" << c.highestSub << "/" << c.stored);
        ResetSharedState();
        league(4, 3, 5);
        // The two highest numbers sit in the last rows that count, team 4 position 3 and sub 5.
        // The 900s lie just past them and would give 901 if the search ran too far.
        place({{4, 3, c.highestBowler}, {0, 5, c.highestSub}, {0, 6, 900}, {5, 1, 900}});
        LeagueConst.BowlerSlots = c.stored;
        FindNextBowlerNo();
        EXPECT_EQ(LeagueConst.BowlerSlots, c.expected);
    }
}

// Works differently from the bowler number: the highest team in use is stored as it is, without
// adding 1. A larger stored value stays, so 9 is not lowered to 6.
TEST_F(DataModel, FindLastTeamNoRaisesToTheHighestTeamWithoutIncrement)
{
    league(4, 3, 0);
    TeamWeek[1][0] = 2;
    TeamWeek[3][0] = 6;
    TeamWeek[5][0] = 30; // past the league's teams
    LeagueConst.TeamSlots = 4;
    FindLastTeamNo();
    EXPECT_EQ(LeagueConst.TeamSlots, 6);
    LeagueConst.TeamSlots = 9;
    FindLastTeamNo();
    EXPECT_EQ(LeagueConst.TeamSlots, 9);
}

namespace {

// Who bowls: value 1 the team bowled for, value 2 the position (1000 + it under the sub coding).
void bowls(WeekRow& row, int team, int code, float status = 0)
{
    row[1] = static_cast<float>(team);
    row[2] = static_cast<float>(code);
    row[34] = status;
}

} // namespace

TEST_F(DataModel, FillLineupSlotTakesTheTeamsBowlerFirst)
{
    league(4, 5, 3);
    bowls(BowlerWeek[5][2], 2, 3);
    bowls(SubWeek[1], 2, 1003); // a sub coded for the same place loses to the team's bowler
    TeamIdx = 4;
    FillLineupSlot(2, 3);
    // The team's own bowler is entered by his roster position, 5, not by the lineup slot he fills.
    EXPECT_EQ(Lineup[3][2], 5);
    EXPECT_EQ(BowlerIdx, 5);
    EXPECT_EQ(TeamIdx, 4);
}

TEST_F(DataModel, FillLineupSlotSkipsHiddenAndDeletedSubs)
{
    league(4, 5, 4);
    bowls(SubWeek[1], 2, 1003, 1);
    bowls(SubWeek[2], 2, 1003, 2);
    bowls(SubWeek[3], 2, 1003);
    bowls(SubWeek[4], 2, 1003);
    bowls(BowlerWeek[1][1], 2, 1003); // a borrowed bowler loses to the sub
    FillLineupSlot(2, 3);
    // The two codings look alike here: 1003 in a sub's row means position 3, while 1003 in the
    // lineup means sub 3. The first sub who is neither hidden nor deleted wins, so sub 4 is passed
    // over.
    EXPECT_EQ(Lineup[3][2], 1003);
    EXPECT_EQ(SubIdx, 3);
}

TEST_F(DataModel, FillLineupSlotFindsBorrowedBowlerAndTheLastOneWins)
{
    league(4, 5, 2);
    bowls(SubWeek[1], 2, 1004, 1); // hidden: passed over
    bowls(BowlerWeek[2][1], 2, 1004);
    bowls(BowlerWeek[5][3], 2, 1004);
    SubIdx = 9;
    FillLineupSlot(2, 4);
    // A borrowed bowler's entry is 2000 + 100 x his team + his position, here 2000 + 300 + 5. Team
    // 3 is searched after team 1 and overwrites its match.
    EXPECT_EQ(Lineup[4][2], BorrowedEntry(3, 5)); // 2305: his own row, not position 5 of team 2
    EXPECT_EQ(BowlerIdx, 5);
    // No sub was taken, so the 9 from before must not remain.
    EXPECT_EQ(SubIdx, 0);
}

TEST_F(DataModel, FillLineupSlotNamesTheBorrowedBowlersOwnRow)
{
    league(4, 5, 2);
    // The plain slot number is used here, without the added 1000; a bowler of another team is
    // found under either coding.
    bowls(BowlerWeek[3][4], 2, 1); // bowler 3 of team 4 bowled slot 1 for team 2
    FillLineupSlot(2, 1);
    EXPECT_EQ(Lineup[1][2], 2403);
    EXPECT_EQ(LineupMemberRow(2, Lineup[1][2]), &BowlerWeek[3][4]);
    EXPECT_EQ(BowlerIdx, 3);
}

TEST_F(DataModel, FillLineupSlotNobodyLeavesTheEntryButClearsSubIdx)
{
    league(4, 5, 2);
    // Each row misses in a single respect, so a check dropped from the search would fill the slot.
    bowls(BowlerWeek[1][2], 2, 2);       // another position
    bowls(BowlerWeek[2][2], 3, 4);       // another team
    bowls(SubWeek[2], 2, 1004, 2);       // deleted sub
    bowls(BowlerWeek[1][6], 2, 4);       // row past the league's teams
    Lineup[4][2] = 7;
    BowlerIdx = 3;
    SubIdx = 2;
    FillLineupSlot(2, 4);
    EXPECT_EQ(Lineup[4][2], 7);
    EXPECT_EQ(BowlerIdx, 3);
    EXPECT_EQ(SubIdx, 0);
}

// Uses the last row of the tables at their limits, where an index that is off by one would show.
// 58 teams of 15 make 870 bowlers, and 100 subs bring the record numbers to 970.
TEST_F(DataModel, LargestLeagueFitsEveryTable)
{
    AllocateWeekTables();
    league(kMaxTeams, kMaxPositions, kMaxSubs);
    int recNo = 0;
    for (int t = 1; t <= kMaxTeams; ++t) {
        TeamWeek[t][0] = static_cast<float>(t);
        for (int p = 1; p <= kMaxPositions; ++p)
            BowlerWeek[p][t][0] = static_cast<float>(++recNo);
    }
    for (int s = 1; s <= kMaxSubs; ++s)
        SubWeek[s][0] = static_cast<float>(++recNo);
    EXPECT_EQ(recNo, 970);

    // Number 870 belongs to the last position of the last team, so the search has to run through
    // the whole bowler table to find it.
    RecNo = static_cast<int16_t>(kMaxTeams * kMaxPositions);
    FindBowler();
    EXPECT_EQ(TeamIdx, kMaxTeams);
    EXPECT_EQ(BowlerIdx, kMaxPositions);
    RecNo = 970;
    FindBowler();
    EXPECT_EQ(SubIdx, kMaxSubs);

    FindNextBowlerNo();
    EXPECT_EQ(LeagueConst.BowlerSlots, 971);
    FindLastTeamNo();
    EXPECT_EQ(LeagueConst.TeamSlots, kMaxTeams);

    // The sub is coded for position 15 as 1015, but the lineup entry names sub 100 and becomes
    // 1100.
    bowls(SubWeek[kMaxSubs], kMaxTeams, 1000 + kMaxPositions);
    FillLineupSlot(kMaxTeams, kMaxPositions);
    EXPECT_EQ(Lineup[kMaxPositions][kMaxTeams], 1000 + kMaxSubs);

    ResetMatchOrder();
    EXPECT_EQ(MatchOrder.size(), std::size_t(kMaxTeams + 3));
    EXPECT_EQ(MatchOrder[kMaxTeams], kMaxTeams);
}
