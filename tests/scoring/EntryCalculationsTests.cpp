// Totals, averages and handicaps from tonight, team handicaps by method, blind and vacant values,
// and what a commit leaves in the cell.
#include "scoring/EntryFixture.h"

#include "scoring/EntryGrid.h"

#include <ostream>

using namespace scoring;

namespace {

using tnxtest::EntryTest;

// A cell text carries its layout: PlainText has no padding, NumberText keeps the sign's place
// blank for a positive number, and SeriesText adds two blanks at the end. CellNumber has to read
// these forms back, so blanks don't count, and text without a number reads as 0.
TEST(EntryCellTexts, WriteAndReadTheFormsPostingReads)
{
    EXPECT_EQ(PlainText(133), "133");
    EXPECT_EQ(PlainText(-151), "-151");
    EXPECT_EQ(NumberText(5), " 5");
    EXPECT_EQ(NumberText(-2), "-2");
    EXPECT_EQ(SeriesText(399), " 399  ");
    // The fraction is cut, not rounded: 167.9 shows as 167. Averages and handicaps go into the
    // grid this way.
    EXPECT_EQ(WholeText(167.9f), " 167");
    EXPECT_EQ(CellNumber(" 399  "), 399);
    EXPECT_EQ(CellNumber(" 1 5 0"), 150);
    EXPECT_EQ(CellNumber(""), 0);
    // A lone minus is what a cell holds after the first key of a negative score, so it has to read
    // as 0.
    EXPECT_EQ(CellNumber("-"), 0);
    EXPECT_EQ(CellNumber("abc"), 0);
    // The pacer mark is found behind another mark too; a different mark alone does not make a
    // pacer.
    EXPECT_TRUE(IsPacerName(" <PB><PA> Pat"));
    EXPECT_FALSE(IsPacerName(" <PB> Pat"));
}

// The constructor reads LeagueConst, so the league values are set before each PairEntry is made.
// Changing them afterwards would not show what a fresh pair does with them.
TEST_F(EntryTest, AFreshPairHoldsZerosHeadingsAndDefaultColours)
{
    LeagueConst.TeamHndcpType = 3;
    LeagueConst.MaleHndcpBase = 200;
    // Team 2 is on the right in the fixture's match order, so the lower grid's corner cell takes
    // the blind colour while the upper one keeps the default.
    LeagueConst.BlindTeamNo = 2;
    PairEntry e;
    EXPECT_EQ(e.WinRow, 12);
    EXPECT_EQ(e.ShowHandicapCol, -1);
    EXPECT_EQ(e.ReplaceNext, -1);
    EXPECT_EQ(cell(e, 0, 0, kAvgCol), " Avg");
    EXPECT_EQ(cell(e, 0, 0, kHndCol), "Hnd");
    EXPECT_EQ(cell(e, 1, 0, 8), " G6");
    EXPECT_EQ(cell(e, 1, kScratchRow, kNameCol), " Scratch Scores");
    EXPECT_EQ(cell(e, 1, kHandicapRow, kNameCol), " Team Handicap");
    EXPECT_EQ(cell(e, 1, kTotalRow, kNameCol), " Total");
    EXPECT_EQ(e.series(0).TextMatrix(0, kSeriesCol), "  Total");
    EXPECT_EQ(cell(e, 0, 5, 7), "0");
    EXPECT_EQ(seriesCell(e, 1, kTotalRow), "0  ");
    EXPECT_EQ(e.scores(1).CellBackColor(kHandicapRow, kNameCol), kTeamHandicapColour);
    EXPECT_EQ(e.series(1).CellBackColor(kHandicapRow, kSeriesCol), kTeamHandicapColour);
    EXPECT_EQ(e.scores(0).CellBackColor(kTotalRow, 4), TooltipColour());
    EXPECT_EQ(e.scores(0).CellBackColor(3, kHndCol), LightColour());
    EXPECT_EQ(e.scores(0).CellBackColor(0, 0), LightColour());
    EXPECT_EQ(e.scores(1).CellBackColor(0, 0), kBlindTeamColour);

    // Method 1 is scratch: the win is decided on row 10 instead of 12, and both the Hnd column and
    // the team rows are off. The flags use -1 for on and 0 for off.
    LeagueConst.TeamHndcpType = 1;
    PairEntry scratch;
    EXPECT_EQ(scratch.WinRow, 10);
    EXPECT_EQ(scratch.ShowHandicapCol, 0);
    EXPECT_EQ(scratch.ShowTeamRows, 0);
    LeagueConst.TeamHndcpType = 2;
    // With a handicap method but a men's base of 0 there is no bowler handicap to show, so the
    // column goes off here too.
    LeagueConst.MaleHndcpBase = 0;
    EXPECT_EQ(PairEntry().ShowHandicapCol, 0);
}

// ---------------------------------------------------------------- blind and vacant values

struct BlindScoreCase {
    // The size of the drop decides its meaning: a small fraction is the share taken off, a large
    // fraction up to 1 is the share kept, and other values are pins.
    float drop;
    int sex;
    const char* cellText;
};

void PrintTo(const BlindScoreCase& c, std::ostream* os) { *os << "drop " << c.drop << " sex " << c.sex; }

class BlindScore : public EntryTest, public ::testing::WithParamInterface<BlindScoreCase> {};

TEST_P(BlindScore, DropsFromTheWholeAverage)
{
    // An odd sex code uses the men's drop and an even one the women's, so code 4 counts as a
    // woman. The other field gets 3 pins: reading the wrong one would give -164 and fail.
    const BlindScoreCase& c = GetParam();
    (c.sex % 2 ? LeagueConst.BlindDropMale : LeagueConst.BlindDropFemale) = c.drop;
    (c.sex % 2 ? LeagueConst.BlindDropFemale : LeagueConst.BlindDropMale) = 3; // the other sex's drop
    // Lineup is indexed by row and then team. It puts roster member 2 in row 2 of team 1, and the
    // BowlerWeek entries below belong to that member.
    Lineup[2][1] = 2;
    BowlerWeek[2][1][14] = 167.4f;
    BowlerWeek[2][1][31] = static_cast<float>(c.sex);
    PairEntry e;
    typeRow(e, 0, 2, 167.4f, 0, {0, 0, 0});
    e.CurRow = 2;
    e.CurCol = 4;
    EXPECT_TRUE(e.EnterBlindScore());
    EXPECT_EQ(cell(e, 0, 2, 4), c.cellText);
}

// The average 167.4 counts as 167. Dropping 10 % is 16.7, of which 16 pins come off, leaving 151;
// keeping 90 % is 150.3, cut to 150. At 0.49 the drop is 81 pins, leaving 86, but 0.495 is pins:
// 166.505, cut to 166. The score is stored negative to mark it as not bowled.
INSTANTIATE_TEST_SUITE_P(Drops, BlindScore,
                         ::testing::Values(BlindScoreCase{0.1f, 1, "-151"},   // 10 % dropped
                                           BlindScoreCase{0.9f, 1, "-150"},   // 90 % kept
                                           BlindScoreCase{10, 1, "-157"},     // 10 pins
                                           BlindScoreCase{0.495f, 1, "-166"}, // between the bands: pins
                                           BlindScoreCase{0.49f, 2, "-86"},   // a woman's drop, band edge
                                           BlindScoreCase{1, 4, "-167"}));    // all kept

// Without an average there is nothing to drop from: the call returns false and the cell stays 0,
// although a drop is set and the row has a game.
TEST_F(EntryTest, NoBlindScoreWithoutAnAverage)
{
    LeagueConst.BlindDropMale = 0.1f;
    PairEntry e;
    typeRow(e, 0, 1, 0, 0, {150, 0, 0});
    e.CurRow = 1;
    e.CurCol = 4;
    EXPECT_FALSE(e.EnterBlindScore());
    EXPECT_EQ(cell(e, 0, 1, 4), "0");
}

// The blind team's games come from the opponent's average, so the drop applies to the 167 of the
// bowling side and not to the 140 in the blind row.
struct BlindTeamCase {
    int blindTeam;
    float drop;
    int game;
    const char* series;
};

void PrintTo(const BlindTeamCase& c, std::ostream* os) { *os << "blind team " << c.blindTeam << " drop " << c.drop; }

class BlindTeam : public EntryTest, public ::testing::WithParamInterface<BlindTeamCase> {};

TEST_P(BlindTeam, FillsItsRowWhenTheOpponentsRowIsFinished)
{
    const BlindTeamCase& c = GetParam();
    LeagueConst.TeamHndcpType = 3;
    LeagueConst.BlindTeamNo = static_cast<int16_t>(c.blindTeam);
    LeagueConst.VacantWithinPins = c.drop;
    PairEntry e;
    // With a blind team in the pair, EnableGrids disables that team's grid and moves the win to
    // row 10, although method 3 would otherwise use row 12.
    e.EnableGrids();
    EXPECT_EQ(e.WinRow, 10);
    const int blindSide = c.blindTeam - 1;
    const int bowlingSide = 1 - blindSide;
    EXPECT_FALSE(e.scores(blindSide).Enabled());
    // The blind row starts with an average and a handicap so that the checks at the end can tell a
    // cleared cell from one left alone.
    typeRow(e, blindSide, 1, 140, 12, {0, 0, 0});
    typeRow(e, bowlingSide, 1, 167, 20, {160, 170, 180});
    // CommitCell works on ActiveSide, CurRow and CurCol. Column 5 is the last of three games, so
    // this commit finishes the row and fills the blind one opposite.
    e.ActiveSide = static_cast<int16_t>(bowlingSide);
    e.CurRow = 1;
    e.CurCol = 5;
    EXPECT_TRUE(e.CommitCell());

    for (int col = 3; col <= 5; ++col)
        EXPECT_EQ(cell(e, blindSide, 1, col), QString::number(c.game)) << col;
    EXPECT_EQ(seriesCell(e, blindSide, 1), c.series);
    EXPECT_EQ(seriesCell(e, bowlingSide, 1), " 510  ");
    // The upper grid's blind row has no average or handicap; the lower keeps them.
    EXPECT_EQ(cell(e, blindSide, 1, kAvgCol), blindSide == 0 ? "0" : " 140");
    EXPECT_EQ(cell(e, blindSide, 1, kHndCol), blindSide == 0 ? "0" : " 12");
}

// The two sides treat the fraction differently. 80 % of 167 is 133.6: a blind upper team gets 133
// a game, a series of 399, while a blind lower team gets 134, a series of 402. With 10 pins off
// there is no fraction and both get 157.
INSTANTIATE_TEST_SUITE_P(Sides, BlindTeam,
                         ::testing::Values(BlindTeamCase{1, 0.2f, 133, " 399  "},
                                           BlindTeamCase{2, 0.2f, 134, " 402  "},
                                           BlindTeamCase{1, 10, 157, " 471  "},
                                           BlindTeamCase{2, 10, 157, " 471  "}));

TEST_F(EntryTest, VacantScoreIsAFixedNegativeGame)
{
    // The game is negative whichever sign the league stored. The return value tells whether the
    // fixed handicap was put in the Hnd cell. In the third case the average stays 171 although
    // avgIsScore is 1, since the fixed handicap is off.
    struct Case {
        int sex;
        int16_t on, avgIsScore, score;
        const char* game;
        const char* avg;
        const char* hnd;
        bool handicapSet;
    } cases[] = {
        {1, 1, 1, 160, "-160", " 160", " 30", true},   // stored positive
        {1, 1, 0, -150, "-150", " 171", " 30", true},  // average kept
        {2, 0, 1, -140, "-140", " 171", " 9", false},  // no fixed handicap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        LeagueConst.VacantHndcpMaleOn = LeagueConst.VacantHndcpFemaleOn = c.on;
        LeagueConst.VacantAvgIsScore = c.avgIsScore;
        LeagueConst.VacantScoreMale = LeagueConst.VacantScoreFemale = c.score;
        // The two handicaps differ so that a mix-up of the sexes would show; the switches and
        // scores are the same for both.
        LeagueConst.VacantHndcpMale = 30;
        LeagueConst.VacantHndcpFemale = 40;
        Lineup[1][1] = 1;
        BowlerWeek[1][1][31] = static_cast<float>(c.sex);
        PairEntry e;
        typeRow(e, 0, 1, 171, 9, {0, 0, 0});
        e.CurRow = 1;
        e.CurCol = 3;
        EXPECT_EQ(e.EnterVacantScore(), c.handicapSet);
        EXPECT_EQ(cell(e, 0, 1, 3), c.game);
        EXPECT_EQ(cell(e, 0, 1, kAvgCol), c.avg);
        EXPECT_EQ(cell(e, 0, 1, kHndCol), c.hnd);
    }
}

// ---------------------------------------------------------------- a commit

TEST_F(EntryTest, CommitMakesACellANumberWithinTheMaximum)
{
    // On a lineup row an empty cell or a lone minus becomes 0, and a game above the maximum is
    // refused and leaves 0. A maxGame of 0 stands for 300, and a negative score passes. Rows 10 to
    // 12 hold team figures, so 400, 640 and 700 are accepted there, and row 11 keeps a lone minus.
    struct Case {
        int row;
        int16_t maxGame;
        const char* typed;
        bool accepted;
        const char* left;
    } cases[] = {
        {1, 0, "", true, "0"},   {1, 0, "  ", true, "0"}, {1, 0, "-", true, "0"},
        {1, 0, "300", true, "300"}, {1, 0, "301", false, "0"}, {1, 250, "251", false, "0"},
        {1, 0, "-160", true, "-160"}, {11, 0, "", true, "0"}, {11, 0, "-", true, "-"},
        {11, 0, "400", true, "400"}, {10, 0, "640", true, "640"}, {12, 0, "700", true, "700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::fromLatin1(c.typed) + " on row " + QString::number(c.row)).toStdString());
        LeagueConst.MaxGame = c.maxGame;
        PairEntry e;
        e.CurRow = static_cast<int16_t>(c.row);
        e.CurCol = 3;
        // The text goes straight into the grid, as typing would leave it; CommitCell then checks
        // what it finds in the cell.
        e.scores(0).setTextMatrix(c.row, 3, c.typed);
        EXPECT_EQ(e.CommitCell(), c.accepted);
        EXPECT_EQ(cell(e, 0, c.row, 3), c.left);
    }
}

TEST_F(EntryTest, AFinishedRowWithoutAnAverageGetsOneFromTonight)
{
    // Method 2 works from the bowlers' own handicaps, so the row needs one worked out from base,
    // percentage and cap. Sex code 1 selects the men's values.
    LeagueConst.TeamHndcpType = 2;
    LeagueConst.MaleHndcpBase = 200;
    LeagueConst.MaleHndcpPct = 0.8f;
    // The cap lies above the expected 80, so it has no effect. Working from the average of 150
    // instead would give 40.
    LeagueConst.MaxMaleHndcp = 90;
    Lineup[1][2] = 1;
    BowlerWeek[1][2][31] = 1;
    PairEntry e;
    typeRow(e, 1, 1, 0, 0, {140, 0, 160});
    e.ActiveSide = 1;
    e.CurRow = 1;
    e.CurCol = 5;
    e.CommitCell();
    EXPECT_EQ(seriesCell(e, 1, 1), " 300  ");
    EXPECT_EQ(cell(e, 1, 1, kAvgCol), " 150"); // 300 over the 2 games bowled
    EXPECT_EQ(cell(e, 1, 1, kHndCol), " 80");  // from 300 over 3 games: (200 - 100) x 80 %
    // The average is also left in this shared variable, not just in the cell.
    EXPECT_EQ(BowlerAvg, 150);

    // Nothing bowled: no average, no handicap.
    typeRow(e, 1, 2, 0, 0, {0, 0, 0});
    // CurCol is still 5, so this commit finishes row 2 as well. With no games bowled the average
    // must not be divided by zero games.
    e.CurRow = 2;
    e.CommitCell();
    EXPECT_EQ(cell(e, 1, 2, kAvgCol), "0");
    EXPECT_EQ(cell(e, 1, 2, kHndCol), "0");
}

// ---------------------------------------------------------------- team handicaps

struct TeamHandicapCase {
    // A 0 in threshold, minHcp, maxHcp or minAvg means that the league has no such limit.
    const char* what;
    int16_t method;
    int16_t base;
    int16_t threshold;
    int16_t minHcp, maxHcp, minAvg;
    float upperSum, lowerSum;
    const char* upper;
    const char* lower;
};

void PrintTo(const TeamHandicapCase& c, std::ostream* os) { *os << c.what; }

class TeamHandicap : public EntryTest, public ::testing::WithParamInterface<TeamHandicapCase> {};

TEST_P(TeamHandicap, ByTheLeaguesMethod)
{
    const TeamHandicapCase& c = GetParam();
    LeagueConst.TeamHndcpType = c.method;
    LeagueConst.TeamHndcpBase = c.base;
    LeagueConst.TeamHndcpPct = 0.9f;
    LeagueConst.FullHndcpOver = c.threshold;
    LeagueConst.MinTeamHndcp = c.minHcp;
    LeagueConst.MaxTeamHndcp = c.maxHcp;
    LeagueConst.MinTeamAvg = c.minAvg;
    PairEntry e;
    // Three bowlers per team whose averages add up to the team's sum.
    for (int side = 0; side < 2; ++side) {
        const float sum = side == 0 ? c.upperSum : c.lowerSum;
        // For a sum of 560 the first row gets 260 and the other two 150 each. Every game is 150,
        // so a team's scratch score is 450 whatever the averages are.
        typeRow(e, side, 1, sum - 300, 0, {150, 150, 150});
        typeRow(e, side, 2, 150, 0, {150, 150, 150});
        typeRow(e, side, 3, 150, 0, {150, 150, 150});
    }
    e.AutoCalculate();
    for (int col = 3; col <= 5; ++col) {
        EXPECT_EQ(cell(e, 0, kHandicapRow, col), c.upper) << col;
        EXPECT_EQ(cell(e, 1, kHandicapRow, col), c.lower) << col;
    }
    const float upper = CellNumber(c.upper);
    // With a handicap of 126 a game totals 576, the handicap series is 378 and the total series
    // 1728.
    EXPECT_EQ(cell(e, 0, kTotalRow, 3), PlainText(450 + upper));
    EXPECT_EQ(seriesCell(e, 0, kHandicapRow), SeriesText(3 * upper));
    EXPECT_EQ(seriesCell(e, 0, kTotalRow), SeriesText(3 * (450 + upper)));
}

// Method 3 measures a team against the base: (700 - 560) x 90 % is 126. Method 4 gives the weaker
// team its gap to the other: 40 x 90 % is 36. With threshold 580 the 20 pins below it count in
// full and the other 20 at 90 %, making 38. A minimum team average of 590 lifts 560 to 590 first,
// giving 99 or 9. Equal sums give 0 even with a minimum handicap of 10.
INSTANTIATE_TEST_SUITE_P(
    Methods, TeamHandicap,
    ::testing::Values(
        TeamHandicapCase{"method 3", 3, 700, 0, 0, 0, 0, 560, 600, "126", "90"},
        TeamHandicapCase{"method 3, threshold 580", 3, 700, 580, 0, 0, 0, 560, 600, "146", "0"},
        TeamHandicapCase{"method 3, threshold 550", 3, 700, 550, 0, 0, 0, 560, 600, "40", "0"},
        TeamHandicapCase{"method 3, base below the sums", 3, 500, 0, 0, 0, 0, 560, 600, "0", "0"},
        TeamHandicapCase{"method 3, cap and minimum", 3, 700, 0, 95, 100, 0, 560, 600, "100", "95"},
        TeamHandicapCase{"method 3, minimum team average", 3, 700, 0, 0, 0, 590, 560, 600, "99", "90"},
        TeamHandicapCase{"method 4", 4, 0, 0, 0, 0, 0, 560, 600, "36", "0"},
        TeamHandicapCase{"method 4 the other way", 4, 0, 0, 0, 0, 0, 600, 560, "0", "36"},
        TeamHandicapCase{"method 4, threshold 580", 4, 0, 580, 0, 0, 0, 560, 600, "38", "0"},
        TeamHandicapCase{"method 4, both above the threshold", 4, 0, 550, 0, 0, 0, 560, 600, "36", "0"},
        TeamHandicapCase{"method 4, neither above the threshold", 4, 0, 620, 0, 0, 0, 560, 600, "36", "0"},
        TeamHandicapCase{"method 4, threshold 999 is none", 4, 0, 999, 0, 0, 0, 560, 600, "36", "0"},
        TeamHandicapCase{"method 4, cap", 4, 0, 0, 0, 30, 0, 560, 600, "30", "0"},
        TeamHandicapCase{"method 4, equal sums", 4, 0, 0, 10, 0, 0, 580, 580, "0", "0"},
        TeamHandicapCase{"method 4, minimum team average", 4, 0, 0, 0, 0, 590, 560, 600, "9", "0"}));

// With the upper side active, ComputeTeamHndcp leaves both handicap rows at 0 under method 3. A
// caller must run it with the lower side active to get either team's handicap.
TEST_F(EntryTest, Method3WritesBothSidesOnlyFromTheLowerSide)
{
    LeagueConst.TeamHndcpType = 3;
    LeagueConst.TeamHndcpBase = 700;
    LeagueConst.TeamHndcpPct = 0.9f;
    PairEntry e;
    typeRow(e, 0, 1, 560, 0, {150, 150, 150});
    typeRow(e, 1, 1, 600, 0, {150, 150, 150});
    e.ActiveSide = 0;
    e.ComputeTeamHndcp();
    EXPECT_EQ(cell(e, 0, kHandicapRow, 3), "0");
    EXPECT_EQ(cell(e, 1, kHandicapRow, 3), "0");
    e.ActiveSide = 1;
    e.ComputeTeamHndcp();
    EXPECT_EQ(cell(e, 0, kHandicapRow, 3), "126");
    EXPECT_EQ(cell(e, 1, kHandicapRow, 3), "90");
}

TEST_F(EntryTest, Method2AddsTheBowlersHandicapsUpToTheCap)
{
    LeagueConst.TeamHndcpType = 2;
    // A cap of 0 means none, so 50 + 40 + 40 gives 130; with a cap of 100 it gives 100. Game 2
    // lacks the third bowler and stays at 90. The sums row keeps the uncapped 130.
    for (int16_t cap : {0, 100}) {
        LeagueConst.MaxTeamHndcp = cap;
        PairEntry e;
        typeRow(e, 0, 1, 150, 50, {150, 150, 150});
        typeRow(e, 0, 2, 150, 40, {150, 150, 150});
        typeRow(e, 0, 3, 150, 40, {150, 0, 150}); // no game 2: no handicap for it
        e.AutoCalculate();
        EXPECT_EQ(cell(e, 0, kHandicapRow, 3), cap ? "100" : "130");
        EXPECT_EQ(cell(e, 0, kHandicapRow, 4), "90");
        EXPECT_EQ(cell(e, 0, kSumsRow, 3), "130");
    }
}

TEST_F(EntryTest, APacerCountsOnlyInMethod3)
{
    struct Case {
        int16_t method;
        const char* upperHandicap;
    } cases[] = {
        {2, "20"},  // handicaps 20 + the pacer's 30 left out
        {3, "126"}, // (700 - 560) x 90 %: the pacer's 260 counted
        {4, "270"}, // 300 against 600; with the pacer's 260 it would be 36
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        LeagueConst.TeamHndcpType = c.method;
        LeagueConst.TeamHndcpBase = 700;
        LeagueConst.TeamHndcpPct = 0.9f;
        PairEntry e;
        // The pacer's average, handicap and games differ from the first bowler's, so any of them
        // slipping into a team figure would change it: the scratch row would read 350 instead of
        // 150.
        typeRow(e, 0, 1, 300, 20, {150, 150, 150});
        typeRow(e, 0, 2, 260, 30, {200, 200, 200}, QStringLiteral(" <PA> Pat"));
        typeRow(e, 1, 1, 300, 0, {150, 150, 150});
        typeRow(e, 1, 2, 300, 0, {150, 150, 150});
        e.AutoCalculate();
        EXPECT_EQ(cell(e, 0, kScratchRow, 3), "150");
        EXPECT_EQ(seriesCell(e, 0, 2), " 600  "); // the pacer's own series is kept
        EXPECT_EQ(cell(e, 0, kHandicapRow, 3), c.upperHandicap);
    }
}

TEST_F(EntryTest, ATeamHandicapTypedByHandStaysUntilRecalculate)
{
    LeagueConst.TeamHndcpType = 3;
    LeagueConst.TeamHndcpBase = 700;
    LeagueConst.TeamHndcpPct = 0.9f;
    PairEntry e;
    for (int side = 0; side < 2; ++side)
        typeRow(e, side, 1, 560, 0, {150, 150, 150});
    e.AutoCalculate();
    EXPECT_EQ(cell(e, 0, kHandicapRow, 3), "126");

    // The flag must be set before the commit, since it is what makes the typed handicap stand.
    e.ManualTotals = -1; // the mouse went down on the Team Handicap row
    e.CurRow = kHandicapRow;
    e.CurCol = 3;
    e.scores(0).setTextMatrix(kHandicapRow, 3, "50");
    e.CommitCell();
    // The total follows the typed handicap: 150 + 50 is 200. The handicap series is 50 + 126 + 126
    // = 302, and the total series is 450 + 302 = 752.
    EXPECT_EQ(cell(e, 0, kTotalRow, 3), "200");
    EXPECT_EQ(seriesCell(e, 0, kHandicapRow), " 302  ");
    EXPECT_EQ(seriesCell(e, 0, kTotalRow), " 752  ");
    e.AutoCalculate();
    EXPECT_EQ(cell(e, 0, kHandicapRow, 3), "50");
    EXPECT_EQ(cell(e, 0, kTotalRow, 3), "200");

    // This clears the flag and works the handicap out again, so the typed 50 is lost and the total
    // returns to 150 + 126 = 276.
    e.RecalculateClick();
    EXPECT_EQ(e.ManualTotals, 0);
    EXPECT_EQ(cell(e, 0, kHandicapRow, 3), "126");
    EXPECT_EQ(cell(e, 0, kTotalRow, 3), "276");
}

TEST_F(EntryTest, ScratchRowTypedByHandIsKeptToo)
{
    PairEntry e;
    typeRow(e, 0, 1, 150, 0, {150, 150, 150});
    e.CurRow = kScratchRow;
    e.CurCol = 3;
    e.scores(0).setTextMatrix(kScratchRow, 3, "999");
    // Committing a cell of the scratch row sets ManualTotals by itself. AutoCalculate then leaves
    // the 999 alone, although the games add up to 150.
    e.CommitCell();
    EXPECT_EQ(e.ManualTotals, -1);
    e.AutoCalculate();
    EXPECT_EQ(cell(e, 0, kScratchRow, 3), "999");
}

TEST_F(EntryTest, AutoCalculateEnablesTheButtonsForThePair)
{
    // Four teams make two pairs. The first pair can go forward only and the second back only.
    struct Case {
        int16_t leftSlot, pairFormNo;
        bool back, next;
    } cases[] = {{1, 0, false, true}, {3, 1, true, false}};
    for (const Case& c : cases) {
        LeftSlot = c.leftSlot;
        PairFormNo = c.pairFormNo;
        PairEntry e;
        // These start with values other than the expected ones, so the checks prove that
        // AutoCalculate sets them: it clears the points and ends with the upper side active.
        e.Buttons.OkEnabled = false;
        e.TopPoints = 3;
        e.ActiveSide = 1;
        e.AutoCalculate();
        EXPECT_TRUE(e.Buttons.OkEnabled);
        EXPECT_EQ(e.Buttons.BackEnabled, c.back);
        EXPECT_EQ(e.Buttons.NextEnabled, c.next);
        EXPECT_EQ(e.TopPoints, 0);
        EXPECT_EQ(e.ActiveSide, 0);
    }
}

} // namespace
