// Rearranging the loaded week: the team order with its recorded team positions, a team's roster
// order, and the swaps of two slots or of a slot and a sub with the weeks-exempt counts.
#include "roster/RosterArrange.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/RecordFile.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>

#include <array>
#include <vector>

namespace {

constexpr int kTeams = 4;
constexpr int kSlots = 5;
constexpr int kSubs = 3;
// Byte position of the count inside a bowler's master record, where it is a little-endian 16-bit
// number.
constexpr int kWeeksExemptOffset = 294;

// BowlerWeek is indexed by slot first and team second. This helper takes the team first and
// returns a reference, so tests can also write through it. Both numbers start at 1.
WeekRow& Bowler(int team, int slot) { return BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)]; }

// Each test gets its own league folder and a freshly built week. DataChanged is cleared after the
// build, so a -1 seen later comes from the call under test.
class RosterArrange : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(kTeams)
            .positions(kSlots)
            .lineupSize(4)
            .subs(kSubs)
            .weeks(1)
            .teamName(3, "The Very Long Team Name Of Three")
            .build();
        DataChanged = 0;
    }

    // The weeks-exempt count as the master record file holds it.
    int16_t weeksExemptOnDisk(int recNo) const
    {
        // Reads the file itself and not BowlerRecBuf, so a count changed only in memory would not
        // pass.
        QByteArray bytes;
        plat::RecordFile(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize).read(recNo, bytes);
        return qFromLittleEndian<int16_t>(bytes.constData() + kWeeksExemptOffset);
    }

    void setWeeksExempt(int recNo, int16_t weeks)
    {
        // RecNo selects the record for both calls. The record is read first so that writing it
        // back changes nothing but the count. A failed ASSERT here ends this helper only, not the
        // calling test.
        RecNo = static_cast<int16_t>(recNo);
        GetBowlerRec();
        BowlerRecBuf.WeeksExempt = weeks;
        ASSERT_TRUE(PutBowlerRec());
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
};

TEST_F(RosterArrange, TeamOrderMovesEachTeamWithItsBowlersAndRenumbersTheRecordedPositions)
{
    // The week's record of who bowled where: pairing slots 1-2 held teams 2 and 4, slots 3-4
    // teams 1 and 3; a bowler of team 1 sat out (0); sub 1 bowled for team 4, sub 2 for team 3.
    const float pairing[] = {0, 2, 4, 1, 3};
    // Entry 0 of the pairing is filler, because positions count from 1. Every bowler starts out
    // recorded with his own team number, and the exceptions follow below.
    for (int t = 1; t <= kTeams; ++t) {
        TeamWeek[t][1] = pairing[t];
        for (int s = 1; s <= kSlots; ++s)
            Bowler(t, s)[1] = static_cast<float>(t);
    }
    Bowler(1, 5)[1] = 0;
    SubWeek[1][1] = 4;
    SubWeek[2][1] = 3;
    SubWeek[3][1] = 0;
    // Copies of all three tables let each order start from the same week.
    const auto teamsBefore = TeamWeek;
    const auto bowlersBefore = BowlerWeek;
    const auto subsBefore = SubWeek;

    // Each new order by the old positions, new position 1 first.
    const std::array<int, 4> orders[] = {{3, 1, 4, 2}, {1, 2, 3, 4}, {4, 3, 2, 1}, {2, 1, 3, 4}};
    // Traced for the order 3, 1, 4, 2: old team 3 becomes 1, team 1 becomes 2, team 4 becomes 3
    // and team 2 becomes 4. Pairing slot 1 held team 2 before, so it must hold 4 afterwards.
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        TeamWeek = teamsBefore;
        BowlerWeek = bowlersBefore;
        SubWeek = subsBefore;
        DataChanged = 0;
        std::vector<int16_t> recNos;
        std::array<float, kTeams + 1> newPosition{};
        for (int i = 1; i <= kTeams; ++i) {
            const int old = order[static_cast<size_t>(i - 1)];
            // ApplyTeamOrder is given the record numbers in their new order, not the old
            // positions.
            recNos.push_back(static_cast<int16_t>(teamsBefore[static_cast<size_t>(old)][0]));
            newPosition[static_cast<size_t>(old)] = static_cast<float>(i);
        }
        ApplyTeamOrder(recNos);

        for (int i = 1; i <= kTeams; ++i) {
            const int old = order[static_cast<size_t>(i - 1)];
            const WeekRow& was = teamsBefore[static_cast<size_t>(old)];
            for (int v = 0; v < kWeekRowValues; ++v) {
                // Value 1 belongs to the pairing slot and not to the team, so it is left out here
                // and checked on its own.
                if (v != 1) {
                    EXPECT_EQ(TeamWeek[i][v], was[v]) << "team " << i << " value " << v;
                }
            }
            // The pairing slot's own value stays with the slot, renumbered.
            EXPECT_EQ(TeamWeek[i][1], newPosition[static_cast<size_t>(teamsBefore[i][1])]);
            for (int s = 1; s <= kSlots; ++s) {
                const WeekRow& bowlerWas = bowlersBefore[static_cast<size_t>(s)][static_cast<size_t>(old)];
                for (int v = 0; v < kWeekRowValues; ++v) {
                    if (v != 1) {
                        EXPECT_EQ(Bowler(i, s)[v], bowlerWas[v]) << "slot " << s << " value " << v;
                    }
                }
                // A bowler's recorded team follows him to the new position, but the 0 of one who
                // sat out stays 0. In the first order old team 1 lands on 2, so its slots 1 to 4
                // show 2 and slot 5 shows 0.
                EXPECT_EQ(Bowler(i, s)[1], bowlerWas[1] == 0 ? 0.f : static_cast<float>(i));
            }
        }
        // Subs keep their rows, and only the team they bowled for is renumbered. In the first
        // order sub 1 goes from 4 to 3, sub 2 from 3 to 1, and sub 3 keeps 0.
        EXPECT_EQ(SubWeek[1][1], newPosition[4]);
        EXPECT_EQ(SubWeek[2][1], newPosition[3]);
        EXPECT_EQ(SubWeek[3][1], 0);
        for (int s = 1; s <= kSubs; ++s) {
            for (int v = 0; v < kWeekRowValues; ++v) {
                if (v != 1) {
                    EXPECT_EQ(SubWeek[s][v], subsBefore[static_cast<size_t>(s)][v]);
                }
            }
        }
        // This holds for the order 1, 2, 3, 4 as well, which moves nothing.
        EXPECT_EQ(DataChanged, -1);
    }
}

TEST_F(RosterArrange, TeamListLinesShowThePositionAndTheNameCut)
{
    // The built name has 32 characters and the stored one 30, so it ends in "Thr".
    const QString stored = QStringLiteral("The Very Long Team Name Of Three").left(30);
    EXPECT_EQ(TeamOrderLine(3), "[ 3] " + stored);
    // The new line takes the name out of the old line, replaces the position and cuts the name to
    // 20 characters, "The Very Long Team N". The swap heading keeps all 30 in capitals.
    EXPECT_EQ(NewTeamOrderLine(1, TeamOrderLine(3)), "[ 1] " + stored.left(20));
    EXPECT_EQ(NewTeamOrderLine(10, TeamOrderLine(3)), "[ 10] " + stored.left(20));
    EXPECT_EQ(SwapTeamHeading(3), "[ 3] " + stored.toUpper());
}

TEST_F(RosterArrange, SlotOrderPutsTheChosenSlotsInPlaceWithTheBlankOnesAmongThem)
{
    // Record number 0 makes a slot blank. The list then shows "Dummy" with the slot's number, so
    // two blank slots can be told apart.
    Bowler(2, 2)[0] = 0;
    Bowler(2, 4)[0] = 0;
    EXPECT_EQ(NewOrderName(2, 2), "Dummy 2");
    EXPECT_EQ(NewOrderName(2, 4), "Dummy 4");
    const auto before = BowlerWeek;
    // The same order as in the call, with a filler at 0 so it can be indexed by slot. New slot 1
    // takes old slot 5, and new slot 2 takes the blank old slot 4.
    const int chosen[] = {0, 5, 4, 1, 2, 3};
    ApplyNewSlotOrder(2, {5, 4, 1, 2, 3});
    for (int s = 1; s <= kSlots; ++s)
        EXPECT_EQ(Bowler(2, s), before[static_cast<size_t>(chosen[s])][2]) << s;
    // Another team's slot must not move.
    EXPECT_EQ(Bowler(1, 1), before[1][1]);
    EXPECT_EQ(DataChanged, -1);
}

TEST_F(RosterArrange, TwoSlotsTradeTheirRowsWholeAndKeepTheirWeeksExempt)
{
    const int recA = static_cast<int>(Bowler(1, 2)[0]);
    const int recB = static_cast<int>(Bowler(3, 5)[0]);
    setWeeksExempt(recA, 2);
    setWeeksExempt(recB, 7);
    // Copies, not references, because the swap overwrites both rows.
    const WeekRow a = Bowler(1, 2);
    const WeekRow b = Bowler(3, 5);

    EXPECT_TRUE(SwapRosterSlots(1, 2, 3, 5));
    EXPECT_EQ(Bowler(1, 2), b);
    EXPECT_EQ(Bowler(3, 5), a);
    // The rows trade places but the counts stay with the positions: team 1 slot 2 had 2 weeks, so
    // the bowler who arrives there now has 2 and the one who left has 7.
    EXPECT_EQ(weeksExemptOnDisk(recA), 7);
    EXPECT_EQ(weeksExemptOnDisk(recB), 2);
    EXPECT_EQ(DataChanged, -1);

    // The same slot on both sides changes nothing.
    const auto rows = BowlerWeek;
    EXPECT_TRUE(SwapRosterSlots(1, 2, 1, 2));
    EXPECT_EQ(BowlerWeek, rows);
    EXPECT_EQ(weeksExemptOnDisk(recB), 2);
    EXPECT_TRUE(msgs.prompts().isEmpty());
}

TEST_F(RosterArrange, AVacantSlotHasNoCountToExchange)
{
    const int rec = static_cast<int>(Bowler(1, 1)[0]);
    setWeeksExempt(rec, 3);
    // An all-zero row has record number 0, so there is no master record to trade a count with, and
    // the moving bowler keeps his 3.
    Bowler(2, 1) = WeekRow{};
    EXPECT_TRUE(SwapRosterSlots(1, 1, 2, 1));
    EXPECT_EQ(Bowler(2, 1)[0], rec);
    EXPECT_EQ(weeksExemptOnDisk(rec), 3);
    EXPECT_TRUE(msgs.prompts().isEmpty()); // no refused write of record 0
}

TEST_F(RosterArrange, ASubSwappedInLeavesTheMoneyWithThePositionsAndTheBowlerActiveAmongTheSubs)
{
    const int recBowler = static_cast<int>(Bowler(2, 3)[0]);
    const int recSub = static_cast<int>(SubWeek[2][0]);
    setWeeksExempt(recBowler, 4);
    setWeeksExempt(recSub, 1);
    Bowler(2, 3)[34] = 1; // a value the bowler row holds that the sub list reads as status
    SubWeek[2][34] = 0;
    // Values 35 to 38 get 35 to 38 on the bowler and 135 to 138 on the sub, so each side's origin
    // can be recognised after the swap.
    for (int v = 35; v <= 38; ++v) {
        Bowler(2, 3)[v] = static_cast<float>(v);
        SubWeek[2][v] = static_cast<float>(100 + v);
    }
    const WeekRow bowler = Bowler(2, 3);
    const WeekRow sub = SubWeek[2];

    EXPECT_TRUE(SwapSubWithSlot(2, 2, 3));
    for (int v = 0; v < kWeekRowValues; ++v) {
        // These four values stay where they were while the rest of each row changes sides.
        const bool money = v >= 35 && v <= 38;
        EXPECT_EQ(Bowler(2, 3)[v], money ? bowler[v] : sub[v]) << v;
        EXPECT_EQ(SubWeek[2][v], money ? sub[v] : bowler[v]) << v;
    }
    EXPECT_EQ(SubWeek[2][0], recBowler);
    // Value 34 is not one of the money values, so the 1 set on the bowler's row arrives in the
    // sub's row.
    EXPECT_EQ(SubWeek[2][34], 1);
    // As with two slots, the counts trade owners: 4 goes to the sub who takes the slot and 1 to
    // the bowler who leaves it.
    EXPECT_EQ(weeksExemptOnDisk(recBowler), 1);
    EXPECT_EQ(weeksExemptOnDisk(recSub), 4);
}

TEST_F(RosterArrange, SwapListLinesNameTheVacantPositions)
{
    Bowler(1, 2)[0] = 0;
    SubWeek[1][0] = 0;
    EXPECT_EQ(SwapSlotLine(1, 2), "      Vacant Bowler");
    EXPECT_EQ(SwapSubLine(1), "      Vacant Sub");
    // GetBowlerRec loads the record named by RecNo, which fills BowlerName for the comparison.
    RecNo = static_cast<int16_t>(Bowler(1, 1)[0]);
    GetBowlerRec();
    EXPECT_EQ(SwapSlotLine(1, 1), "      " + BowlerName);
    // Sub 1 has no record but still counts, because only value 34 decides. Any status other than 0
    // takes a sub out, so 1 and 2 bring the count from 3 to 1.
    EXPECT_EQ(ActiveSubCount(), kSubs);
    SubWeek[3][34] = 1;
    SubWeek[2][34] = 2;
    EXPECT_EQ(ActiveSubCount(), 1);
}

} // namespace
