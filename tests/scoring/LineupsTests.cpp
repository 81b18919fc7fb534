// The lineup services: which row a slot reads, what a slot records, the pair's lineup lengths.
#include "core/MasterRecords.h"
#include "core/State.h"
#include "scoring/Lineups.h"
#include "support/LeagueBuilder.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Exercises lineup services that take a slot entry and answer through shared globals, which is why
// the state is reset before and after each test. An entry is a coded number: a small one is a
// position in the team itself, 1000 is nobody, 1000 + n is sub n, and 2000 + 100 x team + position
// is a borrowed bowler, so 2302 is position 2 of team 3. GetLineupSlotValues reads the week row an
// entry names, PutInLineupSlot writes to it, and SetPairLineupCounts sizes the two lineups.
class LineupServices : public ::testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
    void TearDown() override { ResetSharedState(); }
};

// The entry and the four makeup fields go in; the remaining fields are the globals expected
// afterwards.
struct SlotCase {
    const char* what;
    int16_t entry;
    int16_t makeupMode, lineupSide, leftIsMakeup, rightIsMakeup;
    float avg, hcp;
    int16_t sex, teamIdx, subIdx;
};

// GoogleTest finds this by argument-dependent lookup and names the case in a failure instead of
// dumping its bytes.
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.what; }

class SlotValues : public LineupServices, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotValues, ReadTheMembersRow)
{
    const SlotCase& c = GetParam();
    // Bowler 2 of team 3 and sub 4: current values 14/15, the missed week's 13/16, sex code 31.
    for (WeekRow* row : {&BowlerWeek[2][3], &SubWeek[4]}) {
        (*row)[13] = 150.5f;
        (*row)[14] = 160.25f;
        (*row)[15] = 36;
        (*row)[16] = 45;
        (*row)[31] = row == &SubWeek[4] ? 4 : 2;
    }
    // LineupSide is -1 for the left side and 0 for the right. In makeup mode a side that is not
    // making up reads the missed week's values, 150.5 and 45; the side making up reads the current
    // ones.
    MakeupMode = c.makeupMode;
    LineupSide = c.lineupSide;
    LeftIsMakeup = c.leftIsMakeup;
    RightIsMakeup = c.rightIsMakeup;
    TeamIdx = 3;
    BowlerIdx = 1;
    Lineup[1][3] = c.entry;
    SubIdx = 0;
    // These marker values show what the call writes: nobody in the slot still sets average and
    // handicap to 0, but leaves TempStr alone.
    BowlerAvg = BowlerHndcp = 99;
    TempStr = QStringLiteral("kept");
    GetLineupSlotValues(3, c.entry);
    EXPECT_EQ(BowlerAvg, c.avg);
    EXPECT_EQ(BowlerHndcp, c.hcp);
    EXPECT_EQ(BowlerSex, c.sex);
    EXPECT_EQ(TeamIdx, c.teamIdx);
    EXPECT_EQ(SubIdx, c.subIdx);
    const bool readsRow = c.entry != kLineupNobody && c.entry != 1200;
    EXPECT_EQ(TempStr, readsRow ? QString() : QStringLiteral("kept"));
}

// A sub gives TeamIdx 0 and his number in SubIdx, a bowler the reverse, so the two indexes tell
// which table the row came from.
INSTANTIATE_TEST_SUITE_P(
    Slots, SlotValues,
    ::testing::Values(SlotCase{"nobody in the slot", 1000, 0, 0, 0, 0, 0, 0, 0, 3, 0},
                      SlotCase{"a bowler", 2, 0, 0, 0, 0, 160.25f, 36, 2, 3, 0},
                      SlotCase{"a sub", 1004, 0, 0, 0, 0, 160.25f, 36, 4, 0, 4},
                      SlotCase{"a bowler borrowed from team 3", 2302, 0, 0, 0, 0, 160.25f, 36, 2, 3, 0},
                      SlotCase{"makeup, right side not making up", 2, 1, 0, 1, 0, 150.5f, 45, 2, 3, 0},
                      SlotCase{"makeup, left side not making up", 1004, 1, -1, 0, 1, 150.5f, 45, 4, 0, 4},
                      SlotCase{"makeup, the side making up", 2, 1, -1, 1, 0, 160.25f, 36, 2, 3, 0},
                      SlotCase{"an entry naming no row", 1200, 0, 0, 0, 0, 0, 0, 0, 3, 0}));

TEST_F(LineupServices, SlotValuesReadTheMembersName)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::LeagueBuilder().teams(2).positions(3).bowler(2, 3, "Ann", "Lee", 2).build();
    TeamIdx = 2;
    BowlerIdx = 1;
    Lineup[1][2] = 3;
    GetLineupSlotValues(2, 3);
    EXPECT_EQ(TempStr, BowlerName);
    EXPECT_TRUE(TempStr.startsWith("Ann")) << TempStr.toStdString();
    // Value 0 of a week row is the member's record number, left in RecNo by the lookup.
    EXPECT_EQ(RecNo, BowlerWeek[3][2][0]);
}

TEST_F(LineupServices, PutInLineupSlotRecordsTeamAndSlot)
{
    PutInLineupSlot(5, 2, 4);
    EXPECT_EQ(BowlerWeek[2][5][1], 5);
    EXPECT_EQ(BowlerWeek[2][5][2], 4);
    // A sub's slot is stored with 1000 added, so slot 3 becomes 1003.
    PutInLineupSlot(5, 1007, 3);
    EXPECT_EQ(SubWeek[7][1], 5);
    EXPECT_EQ(SubWeek[7][2], 1003);
    PutInLineupSlot(5, 2603, 2); // position 3 of team 6, borrowed: his own row, the plain slot
    EXPECT_EQ(BowlerWeek[3][6][1], 5);
    EXPECT_EQ(BowlerWeek[3][6][2], 2);
    // Both tables are compared whole, so a stray write to any row would show.
    const auto bowlers = BowlerWeek;
    const auto subs = SubWeek;
    PutInLineupSlot(5, 1000, 1); // nobody
    PutInLineupSlot(5, 1200, 1); // no such sub
    PutInLineupSlot(5, 40, 1);   // no such position
    PutInLineupSlot(5, 2016, 1); // no such borrowed position
    EXPECT_EQ(BowlerWeek, bowlers);
    EXPECT_EQ(SubWeek, subs);
}

TEST_F(LineupServices, PairLineupCountsAddTheExtraCount)
{
    LineupSize = 4;
    MatchOrder = {0, 1, 2, 6, 5};
    TeamWeek[6][32] = 2;
    // The pair starts at index 3 of MatchOrder: team 6 on the left gets 4 + 2 = 6 places, team 5
    // on the right the plain 4.
    LeftSlot = 3;
    SetPairLineupCounts();
    EXPECT_EQ(LineupCount[0], 6);
    EXPECT_EQ(LineupCount[1], 4);
}

} // namespace
