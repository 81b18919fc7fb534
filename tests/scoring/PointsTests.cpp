// The points systems of a posted week: match play, the individual bonus, the field system and the
// crediting of manual points, on numbers worked out by hand.
#include "EntryFixture.h"

#include "core/PointTables.h"
#include "scoring/Points.h"

#include <gtest/gtest.h>

#include <vector>

using namespace scoring;

namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;

WeekRow& bowler(int position, int team) { return BowlerWeek[static_cast<size_t>(position)][static_cast<size_t>(team)]; }

class PointsTest : public tnxtest::EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        LeagueConst.TeamHndcpType = 2;
        LeagueConst.IndGamePoints = 1;
        LeagueConst.IndSeriesPoints = 1;
        LeagueConst.GamePoints = 2;
        LeagueConst.SeriesPoints = 2;
        setLineup(2);
    }

    // Lineups of `size`: roster positions 1.. on both teams.
    static void setLineup(int size)
    {
        LineupSize = static_cast<int16_t>(size);
        LineupCount = {static_cast<int16_t>(size), static_cast<int16_t>(size)};
        for (int p = 1; p <= size; ++p) {
            Lineup[static_cast<size_t>(p)][kLeft] = static_cast<int16_t>(p);
            Lineup[static_cast<size_t>(p)][kRight] = static_cast<int16_t>(p);
        }
    }

    // A lineup row on the form with its series cell.
    static void row(PairEntry& e, int side, int position, float hnd, std::initializer_list<int> games)
    {
        typeRow(e, side, position, 150, hnd, games);
        int series = 0;
        for (int g : games)
            series += g;
        e.series(side).setTextMatrix(position, kSeriesCol, SeriesText(static_cast<float>(series)));
    }

    static void expectPoints(const PairPoints& p, float lw, float ll, float rw, float rl)
    {
        EXPECT_FLOAT_EQ(p.LeftWon, lw);
        EXPECT_FLOAT_EQ(p.LeftLost, ll);
        EXPECT_FLOAT_EQ(p.RightWon, rw);
        EXPECT_FLOAT_EQ(p.RightLost, rl);
    }
    static void expectMember(const WeekRow& r, float won, float lost, float today)
    {
        EXPECT_FLOAT_EQ(r[21], won);
        EXPECT_FLOAT_EQ(r[22], lost);
        EXPECT_FLOAT_EQ(r[40], today);
    }
};

// Two positions with handicap: the first wins two games and the series and ties one, the second
// loses the same way; every member is credited with its own position's points.
TEST_F(PointsTest, MatchPlayComparesEachPositionWithHandicapAndCreditsItsMembers)
{
    PairEntry e;
    row(e, 0, 1, 20, {180, 170, 160});
    row(e, 1, 1, 0, {195, 190, 150});
    row(e, 0, 2, 30, {150, 150, 150});
    row(e, 1, 2, 10, {200, 170, 190});
    bowler(1, kLeft)[21] = 10; // points of earlier weeks stay
    bowler(1, kLeft)[40] = 9;  // won today is replaced

    expectPoints(MatchWins(kLeft, kRight, e), 4, 4, 4, 4);
    expectMember(bowler(1, kLeft), 13.5, 0.5, 3.5);
    expectMember(bowler(1, kRight), 0.5, 3.5, 0.5);
    expectMember(bowler(2, kLeft), 0.5, 3.5, 0.5);
    expectMember(bowler(2, kRight), 3.5, 0.5, 3.5);
    EXPECT_EQ(ManualBowlerPoints, decltype(ManualBowlerPoints){});
}

// Wins overridden in score entry (or a league that enters points by hand): the positions' points
// wait in ManualBowlerPoints for the dialog and nobody is credited yet. A lineup of 9 reaches the
// table's last position; the crediting afterwards reaches the ninth member too.
TEST_F(PointsTest, PointsByHandWaitInTheTableUpToTheNinthPosition)
{
    setLineup(9);
    PairEntry e;
    for (int p = 1; p <= 9; ++p) {
        row(e, 0, p, 0, {200, 200, 200});
        row(e, 1, p, 0, {100, 100, 300});
    }
    TeamWeek[kRight][30] = -1;

    expectPoints(MatchWins(kLeft, kRight, e), 27, 9, 9, 27);
    for (int p = 1; p <= 9; ++p) {
        SCOPED_TRACE(p);
        EXPECT_FLOAT_EQ(ManualBowlerPoints[1][static_cast<size_t>(p)][1], 3); // two games and the series
        EXPECT_FLOAT_EQ(ManualBowlerPoints[2][static_cast<size_t>(p)][1], 1);
        EXPECT_FLOAT_EQ(ManualBowlerPoints[1][static_cast<size_t>(p)][2], 1);
        EXPECT_FLOAT_EQ(ManualBowlerPoints[2][static_cast<size_t>(p)][2], 3);
        expectMember(bowler(p, kLeft), 0, 0, 0);
    }

    CreditManualBowlerPoints(kLeft, kRight);
    expectMember(bowler(9, kLeft), 3, 1, 3);
    expectMember(bowler(9, kRight), 1, 3, 1);
    // A later match empties the table.
    TeamWeek[kRight][30] = 0;
    MatchWins(kLeft, kRight, e);
    EXPECT_FLOAT_EQ(ManualBowlerPoints[1][9][1], 0);
}

// One position, three games, no series points: who takes each game in the special cases.
TEST_F(PointsTest, GamesOfBlindAndScratchMatches)
{
    struct Case {
        const char* what;
        int blindTeam;
        int blindMatchPoint;
        int hndcpType;
        std::array<int, 3> left, right;
        float leftHnd;
        std::array<int, 3> leftBox, rightBox; // W boxes of the teams' games
        float leftWon, rightWon;              // the lost points mirror them
    };
    const std::vector<Case> cases = {
        {"handicap decides", 0, 0, 2, {150, 150, 150}, {160, 165, 140}, 15, {}, {}, 2.5, 0.5},
        {"scratch league compares scratch", 0, 0, 1, {150, 150, 150}, {160, 165, 140}, 15, {}, {}, 1, 2},
        {"blind match: no handicap, magnitudes, tie to the left", 2, 0, 2, {150, 150, 150}, {-160, -140, -150}, 30, {}, {}, 2, 1},
        {"blind scores follow the W boxes", 0, 1, 2, {150, 150, 150}, {-100, -200, -150}, 0, {1, 0, 1}, {0, 1, 1}, 1.5, 1.5},
        {"blind score with both boxes clear gives nothing", 0, 1, 2, {150, 150, 150}, {-100, -200, -150}, 0, {0, 0, 0}, {0, 1, 0}, 0, 1},
        {"vacant score on the left follows the boxes too", 2, 1, 2, {-120, 150, 150}, {200, 100, 100}, 0, {1, 0, 0}, {0, 0, 0}, 3, 0},
    };
    LeagueConst.IndSeriesPoints = 0;
    setLineup(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueConst.BlindTeamNo = static_cast<int16_t>(c.blindTeam);
        LeagueConst.BlindMatchPoint = static_cast<int16_t>(c.blindMatchPoint);
        LeagueConst.TeamHndcpType = static_cast<int16_t>(c.hndcpType);
        PairEntry e;
        row(e, 0, 1, c.leftHnd, {c.left[0], c.left[1], c.left[2]});
        row(e, 1, 1, 0, {c.right[0], c.right[1], c.right[2]});
        for (size_t g = 0; g < 3; ++g) {
            e.Check1[g].Value = static_cast<int16_t>(c.leftBox[g]);
            e.Check2[g].Value = static_cast<int16_t>(c.rightBox[g]);
        }
        expectPoints(MatchWins(kLeft, kRight, e), c.leftWon, c.rightWon, c.rightWon, c.leftWon);
    }
}

// Series of a blind match: the higher wins, equal series share the points.
TEST_F(PointsTest, BlindMatchSeries)
{
    LeagueConst.BlindTeamNo = 2;
    LeagueConst.IndGamePoints = 0;
    setLineup(1);
    struct Case {
        int leftSeries, rightSeries;
        float leftWon, rightWon;
    };
    for (const Case& c : std::vector<Case>{{450, 440, 1, 0}, {440, 450, 0, 1}, {450, 450, 0.5, 0.5}}) {
        SCOPED_TRACE(c.leftSeries - c.rightSeries);
        PairEntry e;
        row(e, 0, 1, 40, {150, 150, 150});
        row(e, 1, 1, 0, {150, 150, 150});
        e.series(0).setTextMatrix(1, kSeriesCol, SeriesText(static_cast<float>(c.leftSeries)));
        e.series(1).setTextMatrix(1, kSeriesCol, SeriesText(static_cast<float>(c.rightSeries)));
        expectPoints(MatchWins(kLeft, kRight, e), c.leftWon, c.rightWon, c.rightWon, c.leftWon);
    }
}

// ---------------------------------------------------------------- individual bonus

class BonusTest : public PointsTest {
protected:
    void SetUp() override
    {
        PointsTest::SetUp();
        LeagueConst.MaleHighGameBonus = 1;
        LeagueConst.FemaleHighGameBonus = 1;
    }
    // The member's games and sex on the week row, the handicap on the form.
    static void member(PairEntry& e, int side, int position, int sex, float hnd, std::array<int, 3> games)
    {
        WeekRow& r = bowler(position, side == 0 ? kLeft : kRight);
        r[31] = static_cast<float>(sex);
        for (size_t g = 0; g < 3; ++g)
            r[3 + g] = static_cast<float>(games[g]);
        typeRow(e, side, position, 150, hnd, {});
    }
};

TEST_F(BonusTest, EachSideTakesTheBonusOfTheSexItsBestBeats)
{
    PairEntry e;
    member(e, 0, 1, 1, 10, {190, 150, 120}); // man, best 200 with handicap
    member(e, 0, 2, 2, 0, {180, 170, 160});  // woman 180
    member(e, 1, 1, 3, 0, {195, 100, 100});  // junior boy 195
    member(e, 1, 2, 4, 0, {150, 210, 140});  // junior girl 210
    bowler(1, kLeft)[21] = 5;
    bowler(1, kLeft)[40] = 2; // points MatchWins or IndWins set today
    bowler(2, kRight)[40] = 1.5;

    const SideBonus b = IndBonusPoints(kLeft, kRight, e);
    EXPECT_FLOAT_EQ(b.Left, 1);
    EXPECT_FLOAT_EQ(b.Right, 1);
    EXPECT_FLOAT_EQ(bowler(1, kLeft)[21], 6);
    EXPECT_FLOAT_EQ(bowler(1, kLeft)[40], 3);
    EXPECT_FLOAT_EQ(bowler(2, kRight)[40], 2.5);
    EXPECT_FLOAT_EQ(bowler(2, kLeft)[40], 0);
    EXPECT_FLOAT_EQ(bowler(1, kRight)[40], 0);
}

TEST_F(BonusTest, EqualBestsGiveNothingAndAMissingSexHasBestZero)
{
    LeagueConst.FemaleHighGameBonus = 2;
    PairEntry e;
    member(e, 0, 1, 1, 0, {200, 150, 120});
    member(e, 0, 2, 1, 0, {120, 200, 120}); // equal to his team mate: the first holds it
    member(e, 1, 1, 1, 5, {195, 100, 100}); // 200 with handicap: equal bests
    member(e, 1, 2, 2, 0, {90, 100, 80});   // the only woman of the pair

    const SideBonus b = IndBonusPoints(kLeft, kRight, e);
    EXPECT_FLOAT_EQ(b.Left, 0);
    EXPECT_FLOAT_EQ(b.Right, 2);
    EXPECT_FLOAT_EQ(bowler(2, kRight)[21], 2);
    for (int p : {1, 2})
        EXPECT_FLOAT_EQ(bowler(p, kLeft)[21], 0);
}

// ---------------------------------------------------------------- field system

TEST(FieldPlaces, PointsFallByStepAndTiesShareTheirPlaces)
{
    struct Case {
        const char* what;
        std::vector<long> scores;
        float top, step;
        std::vector<float> points;
    };
    const std::vector<Case> cases = {
        {"three tied first of 8", {900, 800, 900, 700, 900, 600, 500, 400}, 8, 1, {7, 5, 7, 4, 7, 3, 2, 1}},
        {"12 teams from 9: below zero", {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 9, 1,
         {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2}},
        {"a tie in the middle, step 2", {5, 7, 5, 9}, 10, 2, {5, 8, 5, 10}},
        {"all equal", {3, 3, 3}, 3, 1, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FieldPlacePoints(c.scores, c.top, c.step), c.points);
    }
}

TEST_F(PointsTest, FieldSystemRanksEveryGameAndTheSeriesOfTheWholeLeague)
{
    LeagueConst.FieldSystem = 1;
    LeagueConst.FieldSeries = 1;
    LeagueConst.FieldTopPoints = 4;
    LeagueConst.FieldStep = 1;
    struct Team {
        std::array<int, 3> games;
        int handicap; // each game
    };
    // With handicap: games 210/190/200, 210/220/190, 180/170/200, 190/230/200;
    // series 600, 620, 550, 620.
    const std::array<Team, 4> teams = {{{{200, 180, 190}, 10}, {{190, 200, 170}, 20}, {{180, 170, 200}, 0},
                                        {{150, 190, 160}, 40}}};
    for (size_t t = 1; t <= 4; ++t) {
        WeekRow& r = TeamWeek[t];
        r[9] = 0;
        for (size_t g = 0; g < 3; ++g) {
            r[3 + g] = static_cast<float>(teams[t - 1].games[g]);
            r[23 + g] = static_cast<float>(teams[t - 1].handicap);
            r[9] += r[3 + g];
        }
        r[12] = 20;
        r[13] = 7;
        r[15] = 8;
    }
    TeamWeek[4][14] = 6; // the current won of earlier weeks is kept

    FieldSystemPoints();

    // game 1: 3.5 3.5 1 2; game 2: 2 3 1 4; game 3: 3 1 3 3; series: 2 3.5 1 3.5
    const std::array<float, 4> week = {10.5, 11, 6, 12.5};
    for (size_t t = 1; t <= 4; ++t) {
        SCOPED_TRACE(t);
        EXPECT_FLOAT_EQ(TeamWeek[t][34], week[t - 1]);
        EXPECT_FLOAT_EQ(TeamWeek[t][12], 20 + week[t - 1]);
        EXPECT_FLOAT_EQ(TeamWeek[t][13], 7);
        EXPECT_FLOAT_EQ(TeamWeek[t][15], 8);
    }
    for (size_t t = 1; t <= 3; ++t)
        EXPECT_FLOAT_EQ(TeamWeek[t][14], TeamWeek[t][34]);
    EXPECT_FLOAT_EQ(TeamWeek[4][14], 18.5);
}

} // namespace
