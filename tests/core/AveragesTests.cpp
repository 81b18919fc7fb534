/*
 * Checks how a bowler's and a sub's averages, handicaps and display text come out of a week's
 * figures, and how a team's slots are seeded from stored records. The functions under test take no
 * arguments: they read LeagueConst, find their row through TeamIdx, BowlerIdx and SubIdx, and
 * write results back into shared tables or globals. So a test fills the globals, calls, then reads
 * the row again. The globals outlive a test, hence the resets around it. Floats are compared
 * exactly, so the way a number is cut or rounded is part of what is checked.
 */
#include "support/QtPrint.h"

#include "core/Averages.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace {

// Positions of the values inside a WeekRow of a bowler or sub. A team's row uses the same numbers
// for other things: 31 is the team average there, not SexAge.
enum : int { Pins = 10, Games = 11, Book = 12, Prior = 13, Cur = 14, CurHcp = 15, PriorHcp = 16, Mode = 30, SexAge = 31 };

class Averages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        // The three bases and percentages all differ, so a handicap worked out with the wrong
        // class gives a visibly different number. An average of 150 gives 45 for a man, 48 for a
        // woman and 21 for a junior.
        LeagueConst.MaleHndcpBase = 200;
        LeagueConst.MaleHndcpPct = 0.9f;
        LeagueConst.FemaleHndcpBase = 210;
        LeagueConst.FemaleHndcpPct = 0.8f;
        LeagueConst.JrHndcpBase = 180;
        LeagueConst.JrHndcpPct = 0.7f;
        LeagueConst.MaxMaleHndcp = 60;
        LeagueConst.MaxFemaleHndcp = 50;
        LeagueConst.MinHndcp = 0;
        LeagueConst.KeepAvgGames = 0;
        // These cursors must name the same rows as bowler() and sub() below. The tables are
        // indexed by roster position first and team second, so bowler 3 of team 2 is
        // BowlerWeek[3][2].
        TeamIdx = 2;
        BowlerIdx = 3;
        SubIdx = 7;
    }
    void TearDown() override { ResetSharedState(); }

    static WeekRow& bowler() { return BowlerWeek[3][2]; }
    static WeekRow& sub() { return SubWeek[7]; }
};

TEST_F(Averages, DecimalModesCutTheQuotientByCharacters)
{
    struct Case {
        int16_t mode;
        float pins, games;
        float average;
    } const cases[] = {
        {0, 1565, 9, 173.0f},   {1, 1565, 9, 173.8f},  {2, 1565, 9, 173.88f}, {3, 1565, 9, 173.08f},
        {0, 1567, 10, 156.0f},  {1, 1567, 10, 156.7f},
        {1, 2679, 28, 95.67f},  // 95.6786: below 100 the five characters keep two decimals
        {2, 1505, 16, 94.063f}, // 94.0625 exactly: the half goes away from zero
        {1, 1500, 10, 150.0f},  // "150." reads back as 150
        {4, 1565, 9, 123.0f},   // unknown mode: the average is left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.pins << "/" << c.games);
        bowler() = {};
        bowler()[Pins] = c.pins;
        bowler()[Games] = c.games;
        // A value none of the quotients gives, so the row with mode 4 can show that the average
        // was not written.
        bowler()[Cur] = 123;
        LeagueConst.AvgDecimals = c.mode;
        ComputeBowlerAverage();
        EXPECT_EQ(bowler()[Cur], c.average);
    }
}

// A damaged week can hold pins or games far out of any season's reach: in every decimals mode, for
// a bowler and a sub, the average stays as it stood and the handicap is the one it gives.
TEST_F(Averages, PinsOrGamesOutOfRangeLeaveTheAverageAsItStood)
{
    // The handicap of an average of 150 left alone (no games, so nothing to divide).
    const auto handicapOf150 = [](bool isSub) {
        // This is the same row the caller tests, so calling the helper overwrites it. The caller
        // has to fill the row after asking for the handicap, not before.
        WeekRow& row = isSub ? sub() : bowler();
        row = {};
        row[Cur] = 150;
        row[Prior] = 150;
        isSub ? ComputeSubAverage() : ComputeBowlerAverage();
        return row[CurHcp];
    };
    const float huge = 3.4E+38f;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The inputs themselves have to be checked, not just the quotient: huge / huge is a harmless
    // looking 1, and 3.0E+9 / 9 fits a 32-bit integer although the pins do not.
    const std::pair<float, float> cases[] = {{huge, 10},  {-huge, 10}, {1565, huge}, {1565, -huge},
                                             {huge, huge}, {inf, 9},   {1565, nan},  {3.0E+9f, 9}};
    for (int16_t mode = 0; mode <= 3; ++mode)
        for (const auto& [pins, games] : cases)
            for (const bool isSub : {false, true}) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << pins << "/" << games << (isSub ? " sub" : ""));
                LeagueConst.AvgDecimals = mode;
                const float handicap = handicapOf150(isSub);
                WeekRow& row = isSub ? sub() : bowler();
                row = {};
                row[Pins] = pins;
                row[Games] = games;
                row[Cur] = 150;
                row[Prior] = 150;
                LeagueConst.AvgDecimals = mode;
                isSub ? ComputeSubAverage() : ComputeBowlerAverage();
                EXPECT_EQ(row[Cur], 150.0f);
                // SexAge is 0 here, which for a bowler means the women's base and percentage: 0.8
                // x (210 - 150) is 48. Bad pins or games must not stop the handicap from being
                // worked out.
                EXPECT_EQ(row[CurHcp], handicap);
            }
}

// With no prior average yet, the first computed average fills it in. The bowler's prior loses its
// decimals while the sub's keeps them, so the two functions cannot be merged without changing
// stored values.
TEST_F(Averages, PriorAverageOfZeroTakesWholeAverageForBowlerFullAverageForSub)
{
    LeagueConst.AvgDecimals = 3;
    for (WeekRow* row : {&bowler(), &sub()}) {
        (*row)[Pins] = 1565;
        (*row)[Games] = 9;
        (*row)[SexAge] = 1;
    }
    ComputeBowlerAverage();
    ComputeSubAverage();
    EXPECT_EQ(bowler()[Cur], 173.08f);
    EXPECT_EQ(bowler()[Prior], 173.0f);
    EXPECT_EQ(sub()[Cur], 173.08f);
    EXPECT_EQ(sub()[Prior], 173.08f);
    // Handicaps from the whole averages either way: Fix(0.9 x 27) = 24.
    EXPECT_EQ(bowler()[CurHcp], 24.0f);
    EXPECT_EQ(sub()[CurHcp], 24.0f);
    EXPECT_EQ(sub()[PriorHcp], 24.0f);

    // A prior average already there stays.
    bowler()[Prior] = 160;
    // 1575 / 9 is 175, so the current average moves away from 173.08 while the prior of 160 must
    // stay. Its handicap then follows the 160: 0.9 x 40 is 36.
    bowler()[Pins] = 1575;
    ComputeBowlerAverage();
    EXPECT_EQ(bowler()[Prior], 160.0f);
    EXPECT_EQ(bowler()[PriorHcp], 36.0f);
}

// Mode 2 holds the average until the games reach KeepAvgGames. At 6 games the calculated 900 / 6 =
// 150 is ignored in favour of 160. At 9 games the limit itself counts as reached: the mode turns
// to 1 and 1530 / 9 = 170 takes over.
TEST_F(Averages, KeptBookAverageUntilKeepGamesThenCalculated)
{
    LeagueConst.AvgDecimals = 0;
    LeagueConst.KeepAvgGames = 9;
    bowler()[SexAge] = 1;
    bowler()[Mode] = 2;
    bowler()[Book] = bowler()[Prior] = bowler()[Cur] = 160;
    bowler()[Pins] = 900;
    bowler()[Games] = 6;
    bowler()[CurHcp] = bowler()[PriorHcp] = 99; // stale: recomputed even while the average is kept
    ComputeBowlerAverage();
    EXPECT_EQ(bowler()[Mode], 2.0f);
    EXPECT_EQ(bowler()[Cur], 160.0f);
    EXPECT_EQ(bowler()[CurHcp], 36.0f);
    EXPECT_EQ(bowler()[PriorHcp], 36.0f);
    // Both handicaps went from 99 to 36, yet the week is not marked as changed: a corrected
    // handicap alone does not set DataChanged.
    EXPECT_EQ(DataChanged, 0);

    bowler()[Pins] = 1530;
    bowler()[Games] = 9;
    ComputeBowlerAverage();
    EXPECT_EQ(bowler()[Mode], 1.0f);
    EXPECT_EQ(bowler()[Cur], 170.0f);
    EXPECT_EQ(bowler()[CurHcp], 27.0f);
    // The prior average is still 160, so its handicap stays at 36 while the current one drops to
    // 0.9 x 30 = 27.
    EXPECT_EQ(bowler()[PriorHcp], 36.0f);
    EXPECT_EQ(DataChanged, -1);
}

// The floor is the book average less MaxAvgDrop: 160 - 10 is 150, so 1323 / 9 = 147 is lifted and
// 1359 / 9 = 151 passes. A drop of 0 switches the floor off, and an average of 0 is not lifted to
// 150, since that would give an average to someone with no pins.
TEST_F(Averages, FloorHoldsTheAverageWithinTheDropOfTheBookAverage)
{
    LeagueConst.AvgDecimals = 0;
    struct Case {
        int16_t maxDrop;
        float book, pins, games;
        float average;
    } const cases[] = {
        {10, 160, 1323, 9, 150}, // 147 is raised to 150
        {10, 160, 1359, 9, 151}, // within the drop
        {0, 160, 1323, 9, 147},  // no floor
        {10, 160, 0, 9, 0},      // no average, no floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drop " << c.maxDrop << ", pins " << c.pins);
        LeagueConst.MaxAvgDrop = c.maxDrop;
        for (WeekRow* row : {&bowler(), &sub()}) {
            *row = {};
            (*row)[Book] = c.book;
            (*row)[Pins] = c.pins;
            (*row)[Games] = c.games;
        }
        ComputeBowlerAverage();
        ComputeSubAverage();
        EXPECT_EQ(bowler()[Cur], c.average);
        EXPECT_EQ(sub()[Cur], c.average);
    }
}

// DataChanged is set to -1 when an average really changes and is not cleared by the functions, so
// the test puts it back to 0 before each check. A recompute that marked the week without need
// would make untouched weeks look edited.
TEST_F(Averages, RecomputingAnUnchangedAverageLeavesTheWeekUnchanged)
{
    LeagueConst.AvgDecimals = 1;
    bowler()[Pins] = sub()[Pins] = 1565;
    bowler()[Games] = sub()[Games] = 9;
    ComputeBowlerAverage();
    EXPECT_EQ(DataChanged, -1);
    DataChanged = 0;
    ComputeBowlerAverage();
    ComputeSubAverage();
    EXPECT_EQ(DataChanged, -1); // the sub's average was new
    DataChanged = 0;
    // The order is swapped against the first round, so neither call can depend on the other having
    // just run.
    ComputeSubAverage();
    ComputeBowlerAverage();
    EXPECT_EQ(DataChanged, 0);
    // No games: nothing computed, nothing changed.
    bowler() = {};
    ComputeBowlerAverage();
    EXPECT_EQ(DataChanged, 0);
}

// The handicap is the percentage of the distance to the base, cut to a whole number, then held
// between the minimum and the cap. The product must be rounded to single precision before the cut:
// 0.9f is slightly below 0.9, so 0.9f x 30 would otherwise be cut to 26. With -99 an average above
// the base gives the plain difference, 200 - 215 = -15, not 0.9 x -15. A missing average gives 0,
// even where the minimum is 10.
TEST_F(Averages, BowlerHandicapByClassBaseCapAndMinimum)
{
    struct Case {
        const char* what;
        float sexAge;
        int16_t minHndcp;
        float cur, prior;
        float curHcp, priorHcp;
    } const cases[] = {
        {"single product: 0.9 x 30 is 27", 1, 0, 170.6f, 170.6f, 27, 27},
        {"woman's base and percentage", 2, 0, 150, 160, 48, 40},
        {"woman's cap", 2, 0, 140, 150, 50, 48},
        {"junior boy: junior base, men's cap", 3, 0, 100, 80, 56, 60},
        {"junior girl: junior base, women's cap", 4, 0, 100, 120, 50, 42},
        {"class 0: women's base, men's cap", 0, 0, 140, 100, 56, 60},
        {"men's cap", 1, 0, 120, 130, 60, 60},
        {"-99: full difference under the base", 1, -99, 215, 190, -15, 9},
        {"-99: both above the base", 1, -99, 215, 230, -15, -30},
        {"minimum 0", 1, 0, 215, 215, 0, 0},
        {"minimum 10", 1, 10, 215, 190, 10, 10},
        {"minimum 10, no current average", 1, 10, 0, 215, 0, 10},
        {"no prior average", 1, 10, 150, 0, 45, 0},
        {"average below 1 counts as none", 1, 10, 0.5f, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueConst.MinHndcp = c.minHndcp;
        bowler() = {};
        bowler()[SexAge] = c.sexAge;
        bowler()[Cur] = c.cur;
        bowler()[Prior] = c.prior;
        ComputeBowlerHandicap();
        EXPECT_EQ(bowler()[CurHcp], c.curHcp);
        EXPECT_EQ(bowler()[PriorHcp], c.priorHcp);
    }
}

TEST_F(Averages, SubHandicapDiffersFromBowlerHandicap)
{
    struct Case {
        const char* what;
        float sexAge;
        int16_t minHndcp;
        float cur, prior, oldCurHcp, oldPriorHcp;
        float bowlerCurHcp, bowlerPriorHcp;
        float subCurHcp, subPriorHcp;
    } const cases[] = {
        {"no current average: the prior handicap is kept", 1, 0, 0, 150, 33, 44, 0, 45, 0, 44},
        {"no current average, kept handicap raised to the minimum", 1, 10, 0, 150, 33, 4, 0, 45, 0, 10},
        {"-99: only the current handicap takes the difference", 1, -99, 215, 215, 0, 0, -15, -15, -15, -13},
        {"cap on the current handicap only", 2, 0, 140, 140, 0, 0, 50, 50, 50, 56},
        {"a prior average of 0 leaves the prior handicap", 1, 0, 150, 0, 0, 0, 45, 0, 45, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueConst.MinHndcp = c.minHndcp;
        // Lifts the men's cap out of the way, so the cap row for the woman is the one place where
        // a cap shows.
        LeagueConst.MaxMaleHndcp = 999;
        for (WeekRow* row : {&bowler(), &sub()}) {
            *row = {};
            (*row)[SexAge] = c.sexAge;
            (*row)[Cur] = c.cur;
            (*row)[Prior] = c.prior;
            (*row)[CurHcp] = c.oldCurHcp;
            (*row)[PriorHcp] = c.oldPriorHcp;
        }
        ComputeBowlerHandicap();
        ComputeSubHandicap();
        EXPECT_EQ(bowler()[CurHcp], c.bowlerCurHcp);
        EXPECT_EQ(bowler()[PriorHcp], c.bowlerPriorHcp);
        EXPECT_EQ(sub()[CurHcp], c.subCurHcp);
        EXPECT_EQ(sub()[PriorHcp], c.subPriorHcp);
    }
}

// Decimals are dropped from each average before adding: 150 + 160 + 170 is 480, where adding first
// would give 481.6. An empty slot adds 0. The 55 in row 0 shows that this row is reset as well.
TEST_F(Averages, TeamAverageSumsWholeAveragesOfTheFirstRosterSlots)
{
    NumTeams = 2;
    BowlersPerTeam = 4;
    LineupSize = 3;
    TeamWeek[0][31] = 55;
    const float team1[] = {150.9f, 160.5f, 170.2f, 180};
    const float team2[] = {100, 0, 120.99f, 999};
    for (int slot = 1; slot <= 4; ++slot) {
        BowlerWeek[slot][1][Cur] = team1[slot - 1];
        BowlerWeek[slot][2][Cur] = team2[slot - 1];
    }
    // Slot 5 lies past the roster of 4. If the longer lineup below counted it, team 1 would come
    // to 860 instead of 480 + 180 = 660.
    BowlerWeek[5][1][Cur] = 200;
    CalcTeamAverages();
    EXPECT_EQ(TeamWeek[0][31], 0.0f);
    EXPECT_EQ(TeamWeek[1][31], 480.0f);
    EXPECT_EQ(TeamWeek[2][31], 220.0f);

    // A lineup longer than the roster stops at the roster.
    LineupSize = 5;
    CalcTeamAverages();
    EXPECT_EQ(TeamWeek[1][31], 660.0f);
}

TEST_F(Averages, TeamHandicapOfTheNightSumsTheNightsGames)
{
    NumTeams = 2;
    LeagueConst.GamesPerSession = 3;
    // Six values are filled but a night has three games, so 23 to 25 count: 10 + 20 + 30 is 60.
    // The 1.5 in team 2 shows that the sum keeps its decimals.
    for (int v = 23; v <= 28; ++v) {
        TeamWeek[1][v] = float(v - 22) * 10;
        TeamWeek[2][v] = 1.5f;
    }
    TeamWeek[3][29] = 77;
    SumTeamHandicap();
    EXPECT_EQ(TeamWeek[1][29], 60.0f);
    EXPECT_EQ(TeamWeek[2][29], 4.5f);
    EXPECT_EQ(TeamWeek[3][29], 77.0f); // beyond NumTeams
}

// Display rounds where the calculation cuts: 173.8 shows as 174 and 95.67 as 95.7. Decimals are
// padded to the mode's count, a number below 1 has no leading zero, and an unknown mode leaves the
// text as it is. TempStr is both input and output.
TEST_F(Averages, DisplayFormByDecimalsMode)
{
    struct Case {
        int16_t mode;
        const char* in;
        const char* out;
    } const cases[] = {
        {0, "173.8", "174"},    {1, "95.67", "95.7"},   {1, "150", "150.0"},  {1, ".5", ".5"},
        {2, "173.88", "173.88"}, {3, "173.08", "173.08"}, {2, "0", ".00"},     {4, "173.888", "173.888"},
    };
    for (const Case& c : cases) {
        LeagueConst.AvgDecimals = c.mode;
        TempStr = QString::fromLatin1(c.in);
        FormatAverage();
        EXPECT_EQ(TempStr, QString::fromLatin1(c.out)) << "mode " << c.mode << ", " << c.in;
    }
}

TEST_F(Averages, AvgOptionFromTheDialogsChoice)
{
    struct Case {
        int16_t option;
        int16_t avgOption;
    } const cases[] = {{0, 6}, {1, 96}, {2, 99}, {3, 100}, {-1, 42}};
    for (const Case& c : cases) {
        // Put back before each case, so the choice of -1 shows that AvgOption is left alone rather
        // than left over from the case before.
        AvgOption = 42;
        AverageInfo.Option = c.option;
        GetAvgOption();
        EXPECT_EQ(AvgOption, c.avgOption) << "button " << c.option;
    }
}

} // namespace

namespace {

// Options 6 and 96 take the whole book average into the row, while 6 and 99 copy the full one to
// prior and current. Under 100 both handicaps are 0.9 x (200 - 190) = 9: the prior one also
// follows the current average, as 150 would give 45.
TEST(SeedTeamAverages, SeedsEachSlotFromItsBowlersBookAverageByTheAverageOption)
{
    tnxtest::TempLeagueFolder league;
    ASSERT_TRUE(league.isValid());
    const float books[] = {170.6f, 0, 180.9f};
    for (int i = 0; i < 3; ++i) {
        ClearBowlerRec();
        BowlerRecBuf.BookAverage = books[i];
        // Record numbers 11 to 13 match row[0] of slots 1 to 3 below; that number is how a slot
        // finds its record.
        RecNo = int16_t(11 + i);
        ASSERT_TRUE(PutBowlerRec());
    }

    struct Slot {
        float book, prior, cur, curHcp, priorHcp, mode;
    };
    struct Case {
        int16_t avgOption;
        Slot rows[3];
    } const cases[] = {
        {6, {{170, 170.6f, 170.6f, 27, 27, 2}, {0, 0, 0, 11, 12, 1}, {180, 180.9f, 180.9f, 18, 18, 0}}},
        {96, {{170, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1}, {180, 0, 0, 0, 0, 1}}},
        {99, {{0, 170.6f, 170.6f, 27, 27, 2}, {0, 0, 0, 11, 12, 1}, {0, 180.9f, 180.9f, 18, 18, 0}}},
        // Without an average (slot 2) the handicaps are left to the caller; only 96 clears them.
        // 100 takes nothing from the records; a row that has an average still gets its handicaps.
        {100, {{5, 150, 190, 9, 9, 2}, {5, 0, 0, 11, 12, 1}, {5, 150, 190, 9, 9, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "AvgOption " << c.avgOption);
        ResetSharedState();
        LeagueConst.MaleHndcpBase = 200;
        LeagueConst.MaleHndcpPct = 0.9f;
        LeagueConst.MaxMaleHndcp = 999;
        LeagueConst.KeepAvgGames = 9;
        BowlersPerTeam = 3;
        TeamIdx = 4;
        AvgOption = c.avgOption;
        for (int slot = 1; slot <= 4; ++slot) {
            WeekRow& row = BowlerWeek[slot][4];
            row[0] = float(10 + slot);
            row[SexAge] = 1;
            row[Book] = 5;
            row[Prior] = slot == 2 ? 0 : 150;
            row[Cur] = slot == 2 ? 0 : 190;
            row[CurHcp] = 11;
            row[PriorHcp] = 12;
        }
        BowlerWeek[3][4][Games] = 12; // past the keep games: the mode is left alone

        SeedTeamAverages();

        for (int slot = 1; slot <= 3; ++slot) {
            SCOPED_TRACE(testing::Message() << "slot " << slot);
            const WeekRow& row = BowlerWeek[slot][4];
            const Slot& want = c.rows[slot - 1];
            EXPECT_EQ(row[1], 4.0f);
            EXPECT_EQ(row[2], float(slot));
            EXPECT_EQ(row[Book], want.book);
            EXPECT_EQ(row[Prior], want.prior);
            EXPECT_EQ(row[Cur], want.cur);
            EXPECT_EQ(row[CurHcp], want.curHcp);
            EXPECT_EQ(row[PriorHcp], want.priorHcp);
            EXPECT_EQ(row[Mode], want.mode);
        }
        EXPECT_EQ(BowlerWeek[4][4][1], 0.0f); // beyond the roster
        // Seeding rewrites the rows without marking the week as changed.
        EXPECT_EQ(DataChanged, 0);
    }
}

} // namespace
