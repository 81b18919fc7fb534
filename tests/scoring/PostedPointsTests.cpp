// The points systems as the team posting of a night runs them: match play beside the W boxes,
// the individual bonus, the field system in place of the pair's points, and the manual dialogs
// (answered here through the request table, as a headless run does).
#include "core/PointTables.h"
#include "core/State.h"
#include "scoring/PairEntry.h"
#include "scoring/Posting.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace {

using namespace scoring;

// Teams 1 (left) and 2 (right), lineups of two in roster order, three games, match play with
// team handicap method 2: game and series points 2, individual game and series points 1.
class PostedPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        NumTeams = 2;
        BowlersPerTeam = 2;
        LineupSize = 2;
        MatchOrder = {0, 1, 2, 0, 0};
        LeftSlot = 1;
        LineupCount = {2, 2};
        LeagueConst.GamesPerSession = 3;
        LeagueConst.TeamHndcpType = 2;
        LeagueConst.GamePoints = 2;
        LeagueConst.SeriesPoints = 2;
        LeagueConst.MatchPoints = 1;
        LeagueConst.IndGamePoints = 1;
        LeagueConst.IndSeriesPoints = 1;
        for (int t = 1; t <= 2; ++t)
            for (int p = 1; p <= 2; ++p)
                Lineup[p][t] = static_cast<int16_t>(p);

        // Position 1: 200/190/180 with handicap against 195/190/150; position 2: 180 x 3 against
        // 210/180/200: 3.5 to 0.5 each way, match totals 4 all round.
        row(0, 1, 20, {180, 170, 160});
        row(1, 1, 0, {195, 190, 150});
        row(0, 2, 30, {150, 150, 150});
        row(1, 2, 10, {200, 170, 190});
        // The teams' games: left wins game 1, game 2 is tied, right wins game 3 and the series.
        tickBoxes("LTRR");
    }
    void TearDown() override { ResetSharedState(); }

    void row(int side, int position, float hnd, std::initializer_list<int> games)
    {
        pair.scores(side).setTextMatrix(position, kHndCol, WholeText(hnd));
        int col = kFirstGameCol;
        int series = 0;
        for (int g : games) {
            pair.scores(side).setTextMatrix(position, col++, PlainText(static_cast<float>(g)));
            series += g;
        }
        pair.series(side).setTextMatrix(position, kSeriesCol, SeriesText(static_cast<float>(series)));
    }
    void tickBoxes(const char* boxes)
    {
        for (int i = 0; boxes[i]; ++i) {
            const size_t box = i < 3 ? static_cast<size_t>(i) : static_cast<size_t>(kSeriesBox);
            pair.Check1[box].Value = boxes[i] == 'L' || boxes[i] == 'T';
            pair.Check2[box].Value = boxes[i] == 'R' || boxes[i] == 'T';
        }
    }
    static std::array<float, 5> teamPoints(int team)
    {
        const WeekRow& r = TeamWeek[static_cast<size_t>(team)];
        return {r[12], r[13], r[14], r[15], r[34]};
    }
    static std::array<float, 3> memberPoints(int position, int team)
    {
        const WeekRow& r = BowlerWeek[static_cast<size_t>(position)][static_cast<size_t>(team)];
        return {r[21], r[22], r[40]};
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::RequestScript requests;
    PairEntry pair;
};

TEST_F(PostedPoints, MatchTotalsJoinTheWBoxPointsUnlessKeptSeparate)
{
    struct Case {
        int separate;
        std::array<float, 5> left, right; // values 12, 13, 14, 15, 34
    };
    for (const Case& c : {Case{0, {7, 9, 7, 9, 7}, {9, 7, 9, 7, 9}}, Case{1, {3, 5, 3, 5, 3}, {5, 3, 5, 3, 5}}}) {
        SCOPED_TRACE(c.separate);
        TeamWeek = {};
        BowlerWeek = {};
        LeagueConst.SeparateMatchPts = static_cast<int16_t>(c.separate);
        BumpTeamScores({&pair});
        EXPECT_EQ(teamPoints(1), c.left);
        EXPECT_EQ(teamPoints(2), c.right);
        // Credited once, by match play alone.
        EXPECT_EQ(memberPoints(1, 1), (std::array<float, 3>{3.5, 0.5, 3.5}));
        EXPECT_EQ(memberPoints(1, 2), (std::array<float, 3>{0.5, 3.5, 0.5}));
        EXPECT_EQ(memberPoints(2, 1), (std::array<float, 3>{0.5, 3.5, 0.5}));
        EXPECT_EQ(memberPoints(2, 2), (std::array<float, 3>{3.5, 0.5, 3.5}));
    }
    EXPECT_TRUE(requests.shown().isEmpty());
}

// Without match play every member gets its team's points, and the holder of the high game bonus
// gets the bonus on top of them.
TEST_F(PostedPoints, IndividualBonusAddsToTheTeamAndToTheHoldersPointsOfToday)
{
    LeagueConst.MatchPoints = 0;
    LeagueConst.MaleHighGameBonus = 1;
    BowlerWeek[1][1][31] = 1;
    BowlerWeek[1][1][3] = 230; // the men's best of the pair
    BowlerWeek[1][2][31] = 1;
    BowlerWeek[1][2][3] = 200;
    BumpTeamScores({&pair});
    EXPECT_EQ(teamPoints(1), (std::array<float, 5>{4, 5, 4, 5, 4}));
    EXPECT_EQ(memberPoints(1, 1), (std::array<float, 3>{4, 5, 4}));
    EXPECT_EQ(memberPoints(2, 1), (std::array<float, 3>{3, 5, 3}));
    EXPECT_EQ(teamPoints(2), (std::array<float, 5>{5, 3, 5, 3, 5}));
}

// Points by hand: the dialog of the pair opens with the points the rules gave; what it leaves is
// posted. Match play takes the members' points back too, up to the ninth position.
TEST_F(PostedPoints, ManualDialogsGetTheComputedPointsAndPostWhatTheyLeave)
{
    TeamWeek[2][30] = -1; // wins overridden in score entry
    requests.answer(QStringLiteral("ShowManualPointDialog"), [] {
        EXPECT_EQ(LeftTeam, 1);
        EXPECT_EQ(RightTeam, 2);
        EXPECT_EQ(ManualTeamPoints[1][1], 7);
        EXPECT_EQ(ManualTeamPoints[2][2], 7);
        EXPECT_EQ(ManualBowlerPoints[1][1][1], 3.5);
        ManualTeamPoints[1][1] = 8;
        ManualBowlerPoints[1][2][2] = 4;
    });
    BumpTeamScores({&pair});
    EXPECT_EQ(teamPoints(1), (std::array<float, 5>{8, 9, 8, 9, 8}));
    EXPECT_EQ(memberPoints(1, 1), (std::array<float, 3>{3.5, 0.5, 3.5}));
    EXPECT_EQ(memberPoints(2, 2), (std::array<float, 3>{4, 0.5, 4}));

    TeamWeek = {};
    BowlerWeek = {};
    LeagueConst.MatchPoints = 0;
    LeagueConst.ManualWinLoss = 1;
    LeftSlot = 0;
    requests.answer(QStringLiteral("ShowManualWinDialog"), [] {
        EXPECT_EQ(LeftSlot, 1);
        EXPECT_EQ(LeftWon, 3);
        EXPECT_EQ(RightWon, 5);
        LeftWon = 4;
        RightLost = 4;
    });
    BumpTeamScores({&pair});
    EXPECT_EQ(teamPoints(1), (std::array<float, 5>{4, 5, 4, 5, 4}));
    EXPECT_EQ(teamPoints(2), (std::array<float, 5>{5, 4, 5, 4, 5}));
    EXPECT_EQ(requests.shown(), QStringList({"ShowManualPointDialog", "ShowManualWinDialog"}));
}

// With the field system no pair is scored: no W-box, match or manual points, only the ranking.
TEST_F(PostedPoints, FieldSystemReplacesThePairsPoints)
{
    LeagueConst.FieldSystem = 1;
    LeagueConst.FieldTopPoints = 2;
    LeagueConst.FieldStep = 1;
    LeagueConst.ManualWinLoss = 1;
    const std::array<std::array<int, 3>, 2> games = {{{200, 150, 185}, {190, 160, 180}}};
    for (int side = 0; side < 2; ++side)
        for (int g = 0; g < 3; ++g) {
            pair.scores(side).setTextMatrix(kScratchRow, kFirstGameCol + g, PlainText(static_cast<float>(games[side][g])));
            pair.scores(side).setTextMatrix(kHandicapRow, kFirstGameCol + g, QStringLiteral("0"));
        }
    BumpTeamScores({&pair});
    EXPECT_EQ(teamPoints(1), (std::array<float, 5>{5, 0, 5, 0, 5}));
    EXPECT_EQ(teamPoints(2), (std::array<float, 5>{4, 0, 4, 0, 4}));
    EXPECT_EQ(memberPoints(1, 1), (std::array<float, 3>{0, 0, 0}));
    EXPECT_TRUE(requests.shown().isEmpty());
}

} // namespace
