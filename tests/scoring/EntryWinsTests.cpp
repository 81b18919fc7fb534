// Wins in score entry: the computed results, W boxes set by hand, Override Wins and the
// match-play display.
#include "scoring/EntryFixture.h"
#include "support/MessageScript.h"

using namespace scoring;

namespace {

using tnxtest::EntryTest;

// Types games into a PairEntry, runs AutoCalculate or clicks a box or button, and reads the
// outcome back from cell colours, win boxes and point totals. Check1 belongs to the left team
// (side 0) and Check2 to the right (side 1); box n goes with score column n + 3, and kSeriesBox
// with the series. League rules come from the global LeagueConst, so a test sets them before the
// calculation that reads them. The later tests work the two toggles, Override Wins and the
// match-play display, where a second call undoes the first.
class EntryWins : public EntryTest {
protected:
    // Games 1 to 3 of three bowlers per side; the first row also carries the handicap.
    void threeRows(PairEntry& e, int side, std::initializer_list<int> games, float handicap = 0)
    {
        // Rows 2 and 3 add a fixed 400 to each game, so a team's scratch total is 400 plus the
        // number passed: 200 gives 600.
        typeRow(e, side, 1, 150, handicap, games);
        for (int row = 2; row <= 3; ++row)
            typeRow(e, side, row, 150, 0, {200, 200, 200});
    }
    // Value and caption are checked together because neither number is enough alone: 1 is a win or
    // a tie, 0 a loss or no result.
    static void expectBox(const WinBox& box, int16_t value, const char* caption)
    {
        EXPECT_EQ(box.Value, value);
        EXPECT_EQ(box.Caption, caption);
    }
};

TEST_F(EntryWins, HigherGameWinsEqualGamesTie)
{
    PairEntry e;
    threeRows(e, 0, {200, 240, 200}); // 600 640 600
    threeRows(e, 1, {170, 240, 230}); // 570 640 630
    e.AutoCalculate();
    EXPECT_EQ(e.scores(0).CellBackColor(kScratchRow, 3), kWinColour);
    EXPECT_EQ(e.scores(1).CellBackColor(kScratchRow, 3), kNoWinColour);
    EXPECT_EQ(e.scores(0).CellBackColor(kScratchRow, 4), kTieColour);
    EXPECT_EQ(e.scores(1).CellBackColor(kScratchRow, 4), kTieColour);
    EXPECT_EQ(e.scores(1).CellBackColor(kScratchRow, 5), kWinColour);
    expectBox(e.Check1[0], 1, "W");
    expectBox(e.Check2[0], 0, "L");
    // A tie is held as both boxes ticked; only the caption tells it from a win.
    expectBox(e.Check1[1], 1, "T");
    expectBox(e.Check2[1], 1, "T");
    expectBox(e.Check1[2], 0, "L");
    expectBox(e.Check2[2], 1, "W");
    // Series 1840 against 1840: a tie.
    EXPECT_EQ(e.series(0).CellBackColor(kScratchRow, kSeriesCol), kTieColour);
    expectBox(e.Check1[kSeriesBox], 1, "T");
    expectBox(e.Check2[kSeriesBox], 1, "T");
}

TEST_F(EntryWins, NoResultUntilBothTeamsHaveScoresButBoxesCanBeSetFromTheSecondClick)
{
    PairEntry e;
    // The right team is left without scores, so there is nothing to compare 600 with.
    threeRows(e, 0, {200, 200, 200});
    e.AutoCalculate();
    for (int col = 3; col <= 5; ++col)
        EXPECT_EQ(e.scores(0).CellBackColor(kScratchRow, col), kNoWinColour);
    for (int box = 0; box < kWinBoxes; ++box) {
        expectBox(e.Check1[static_cast<size_t>(box)], 0, " ");
        expectBox(e.Check2[static_cast<size_t>(box)], 0, " ");
    }

    // With no result to edit, the first click only turns ManualWins to -1 and leaves the box
    // blank; the second one sets it.
    e.ClickWinBox(0, 0);
    expectBox(e.Check1[0], 0, " ");
    EXPECT_EQ(e.ManualWins, -1);
    e.ClickWinBox(0, 0);
    expectBox(e.Check1[0], 1, "W");
    // Setting one side fills in the other, so the pair never shows a win without its loss.
    expectBox(e.Check2[0], 0, "L");
    EXPECT_EQ(e.scores(0).CellBackColor(kScratchRow, 3), kWinColour);
    // A tie still needs both teams' scores.
    e.ClickWinBox(1, 0);
    expectBox(e.Check1[0], 0, " ");
    expectBox(e.Check2[0], 0, " ");
    // The series box the same way.
    e.ClickWinBox(1, kSeriesBox);
    // One click is enough here, as the pair has already had its first click.
    expectBox(e.Check2[kSeriesBox], 1, "W");
    EXPECT_EQ(e.series(1).CellBackColor(kScratchRow, kSeriesCol), kWinColour);
}

TEST_F(EntryWins, ABoxSetByHandOverTheScores)
{
    PairEntry e;
    // Game 1 stands at 600 against 500; games 2 and 3 are equal.
    threeRows(e, 0, {200, 200, 200});
    threeRows(e, 1, {100, 200, 200});
    e.AutoCalculate();
    expectBox(e.Check1[0], 1, "W");
    // Both teams have scores, so the first click takes effect at once.
    e.ClickWinBox(1, 0); // both ticked: a tie
    expectBox(e.Check1[0], 1, "T");
    expectBox(e.Check2[0], 1, "T");
    EXPECT_EQ(e.scores(1).CellBackColor(kScratchRow, 3), kTieColour);
    // This click unticks the left box, and the right team wins with its 500 against 600: the boxes
    // outrank the scores.
    e.ClickWinBox(0, 0); // only the right team's: its win
    expectBox(e.Check1[0], 0, "L");
    expectBox(e.Check2[0], 1, "W");
    // Editing a computed result does not switch the pair to manual wins.
    EXPECT_EQ(e.ManualWins, 0);
}

TEST_F(EntryWins, ScratchPointsColourTheScratchRowWhileTheBoxesFollowTheTotals)
{
    LeagueConst.TeamHndcpType = 2;
    LeagueConst.ScratchPoints = 1;
    PairEntry e;
    // The handicap turns the result round: scratch is 480 against 520 for the right team, the
    // total 600 against 520 for the left. The series splits the same way, 1440 to 1560 and 1800 to
    // 1560.
    threeRows(e, 0, {80, 80, 80}, 120); // 480 + 120 = 600 a game
    threeRows(e, 1, {120, 120, 120});   // 520
    e.AutoCalculate();
    EXPECT_EQ(cell(e, 0, kTotalRow, 3), "600");
    EXPECT_EQ(e.scores(0).CellBackColor(kTotalRow, 3), kWinColour);
    EXPECT_EQ(e.scores(1).CellBackColor(kTotalRow, 3), kNoWinColour);
    EXPECT_EQ(e.scores(0).CellBackColor(kScratchRow, 3), kNoWinColour);
    EXPECT_EQ(e.scores(1).CellBackColor(kScratchRow, 3), kWinColour);
    EXPECT_EQ(e.series(1).CellBackColor(kScratchRow, kSeriesCol), kWinColour);
    EXPECT_EQ(e.series(0).CellBackColor(kTotalRow, kSeriesCol), kWinColour);
    expectBox(e.Check1[0], 1, "W");
    expectBox(e.Check2[0], 0, "L");
    expectBox(e.Check1[kSeriesBox], 1, "W");
    EXPECT_EQ(e.WinRow, kTotalRow);
}

TEST_F(EntryWins, NoSeriesPointsNoSeriesBoxesAndNoWinsUnderTheFieldSystem)
{
    PairEntry e;
    // The left team leads the series 1800 to 1500, so the blank series boxes come from the setting
    // and not from a tie.
    LeagueConst.SeriesPoints = 0;
    threeRows(e, 0, {200, 200, 200});
    threeRows(e, 1, {100, 100, 100});
    e.AutoCalculate();
    expectBox(e.Check1[0], 1, "W");
    expectBox(e.Check1[kSeriesBox], 0, " ");
    expectBox(e.Check2[kSeriesBox], 0, " ");

    // Series points are back on, so that the blanks below are down to the field system; the new
    // pair carries over no earlier result.
    LeagueConst.SeriesPoints = 1;
    LeagueConst.FieldSystem = 1;
    PairEntry field;
    threeRows(field, 0, {200, 200, 200});
    threeRows(field, 1, {100, 100, 100});
    field.AutoCalculate();
    expectBox(field.Check1[0], 0, " ");
    expectBox(field.Check1[kSeriesBox], 0, " ");
}

TEST_F(EntryWins, OverrideWinsSwitchesThePairToManualWinsAndBack)
{
    tnxtest::MessageScript msgs;
    PairEntry e;
    EXPECT_EQ(e.OverrideWinsCaption(), "Override Wins &Off");
    e.ClickOverrideWins();
    EXPECT_EQ(msgs.lastPrompt(), "When all teams are entered, you will be allowed to enter wins and losses.");
    // The state is kept in value 30 of both teams' week rows, -1 for on and 0 for off, and the
    // caption follows it.
    EXPECT_EQ(TeamWeek[1][30], -1);
    EXPECT_EQ(TeamWeek[2][30], -1);
    EXPECT_EQ(e.OverrideWinsCaption(), "Override Wins &On");
    e.ClickOverrideWins();
    EXPECT_EQ(TeamWeek[1][30], 0);
    EXPECT_EQ(TeamWeek[2][30], 0);
    EXPECT_EQ(e.OverrideWinsCaption(), "Override Wins &Off");
    // Still one message after two clicks: switching off shows none.
    EXPECT_EQ(msgs.messages().size(), 1u);

    TeamWeek[1][30] = 5; // neither state: the button does nothing
    e.ClickOverrideWins();
    EXPECT_EQ(TeamWeek[1][30], 5);
    // Team 2 holds a valid 0 and is still not switched.
    EXPECT_EQ(TeamWeek[2][30], 0);
}

TEST_F(EntryWins, MatchDisplayAddsHandicapsAndGivesEachPositionItsPoints)
{
    LeagueConst.TeamHndcpType = 2;
    LeagueConst.MatchPoints = 1;
    LeagueConst.IndGamePoints = 2;
    LeagueConst.IndSeriesPoints = 1;
    // Team points are zero, so the totals below come from the individual matches alone.
    LeagueConst.GamePoints = 0;
    LeagueConst.SeriesPoints = 0;
    LineupCount = {1, 1};
    PairEntry e;
    // With the 20 added, the left bowler has 200, 170, 200 against 195, 170, 170, and a series of
    // 570 against 535.
    typeRow(e, 0, 1, 160, 20, {180, 150, 180});
    typeRow(e, 1, 1, 200, 0, {195, 170, 170});
    e.AutoCalculate();

    e.ShowMatchWins();
    EXPECT_TRUE(e.MatchWinsShown);
    EXPECT_EQ(e.ShowMatchWinsCaption(), "&Hide Match Wins");
    // While the display is up the cells hold games with handicap, not the typed ones, and OK,
    // Lineup and Recalculate are withheld.
    EXPECT_FALSE(e.Buttons.OkEnabled);
    EXPECT_FALSE(e.Buttons.LineupEnabled);
    EXPECT_FALSE(e.Buttons.RecalculateVisible);
    EXPECT_EQ(cell(e, 0, 1, 3), "200");
    EXPECT_EQ(cell(e, 1, 1, 3), "195");
    EXPECT_EQ(e.scores(0).CellBackColor(1, 3), kWinColour);
    EXPECT_EQ(e.scores(1).CellBackColor(1, 3), kNoWinColour);
    EXPECT_EQ(e.scores(0).CellBackColor(1, 4), kTieColour); // 170 against 170
    EXPECT_EQ(e.scores(0).CellBackColor(1, 5), kWinColour);
    EXPECT_EQ(seriesCell(e, 0, 1), " 570  ");
    EXPECT_EQ(e.series(0).CellBackColor(1, kSeriesCol), kWinColour);
    // Left takes game 1 (2), half of the tied game 2 (1), game 3 (2) and the series (1), 6 in all;
    // the other half of game 2 is the right bowler's 1.
    EXPECT_EQ(e.TopPoints, 2 + 1 + 2 + 1);
    EXPECT_EQ(e.BottomPoints, 1);
    EXPECT_EQ(RetCode, 0);

    // The same call hides the display again and must bring back the typed games, 180 + 150 + 180 =
    // 510, and clear the colours and points.
    e.ShowMatchWins();
    EXPECT_FALSE(e.MatchWinsShown);
    EXPECT_TRUE(e.Buttons.OkEnabled);
    EXPECT_TRUE(e.Buttons.RecalculateVisible);
    EXPECT_EQ(cell(e, 0, 1, 3), "180");
    EXPECT_EQ(cell(e, 0, 1, 4), "150");
    EXPECT_EQ(seriesCell(e, 0, 1), " 510  ");
    EXPECT_EQ(e.scores(0).CellBackColor(1, 3), kNoWinColour);
    EXPECT_EQ(e.TopPoints, 0);
}

TEST_F(EntryWins, MatchDisplayCountsTheTeamResultsAndBlindGamesFollowThem)
{
    LeagueConst.TeamHndcpType = 1;
    LeagueConst.MatchPoints = 1;
    LeagueConst.IndGamePoints = 1;
    LeagueConst.BlindMatchPoint = 1;
    LeagueConst.GamePoints = 2;
    LeagueConst.SeriesPoints = 4;
    LineupCount = {1, 1};
    PairEntry e;
    typeRow(e, 0, 1, 160, 0, {-150, 100, 100}); // a blind game of 150 against 160
    typeRow(e, 1, 1, 160, 0, {160, 200, 200});
    e.AutoCalculate();
    e.ShowMatchWins();
    // Game 1 follows the team result (the right team won it); games 2 and 3 and the series
    // go right too; team points: 3 games x 2 and the series 4.
    EXPECT_EQ(e.scores(1).CellBackColor(1, 3), kWinColour);
    EXPECT_EQ(e.TopPoints, 0);
    // The right side's 13 is three individual games at 1, three team games at 2 and the team
    // series at 4.
    EXPECT_EQ(e.BottomPoints, 3 * 1 + 3 * 2 + 4);
}

// The number is right-aligned, ending at the ninth character for Top and the tenth for Bottom, so
// "Bottom12.5" has no space left. A fraction below one loses its leading zero (.5), but zero
// itself is printed as 0.
TEST_F(EntryWins, PointCaptionsHoldTenCharacters)
{
    PairEntry e;
    struct Case {
        float top, bottom;
        const char* topCaption;
        const char* bottomCaption;
    } cases[] = {
        {5, 12.5f, "Top     5 ", "Bottom12.5"},
        {0, 3, "Top     0 ", "Bottom   3"},
        {17.5f, 0.5f, "Top  17.5 ", "Bottom  .5"},
    };
    for (const Case& c : cases) {
        e.TopPoints = c.top;
        e.BottomPoints = c.bottom;
        EXPECT_EQ(e.TopCaption(), c.topCaption);
        EXPECT_EQ(e.BottomCaption(), c.bottomCaption);
    }
}

} // namespace
