// The standing sheet's options: what each tab shows of the settings, the checks of its boxes with
// their messages, the rules between its rows, and which stores mark the week changed.
#include "reports/PrintoutOptions.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

namespace {

// Twelve teams, which is also the upper limit the team boxes name in their message, and two named
// bowlers for the officer search. The changed mark is cleared last, so whatever a test finds in it
// comes from its own stores.
class PrintoutOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(12)
            .positions(3)
            .weeks(1)
            .bowler(7, 2, QStringLiteral("John"), QStringLiteral("Smith"))
            .bowler(9, 1, QStringLiteral("Mary"), QStringLiteral("Jones"))
            .build();
        DataChanged = 0;
    }

    tnxtest::TempLeagueFolder folder_;
    tnxtest::MessageScript messages_;
};

TEST_F(PrintoutOptionsTest, HeadingBoxesTakeTheirRangeAndRefuseTheRestWithTheirMessage)
{
    struct Case {
        int index;
        const char* text;
        bool accepted;
        const char* message;
        int16_t stored; // the field afterwards
    };
    const Case cases[] = {
        {0, "13", false, "Must be a number between 0 and  12", 4},
        {0, "12", true, "", 12},
        {1, "-1", false, "Must be a number between 0 and  12", 4},
        {1, "0", true, "", 0},
        {2, "100", false, "Must be a number between 0 and 99", 4},
        {2, "99", true, "", 99},
        {2, "", true, "", 0},
    };
    // The fields start at 4 in each case, a value that no input uses, so a refusal is seen as an
    // unchanged 4. An empty box is accepted and stored as 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LeagueConst.SecretaryTeam = LeagueConst.TreasurerTeam = LeagueConst.LaneWeeksToShow = 4;
        messages_.forgetShown();
        // Beeps are counted as a difference, since the counter is read before and after and not
        // reset between cases.
        const int beeps = messages_.beeps();
        EXPECT_EQ(StoreHeadingBox(c.index, QString::fromLatin1(c.text)), c.accepted);
        const int16_t fields[] = {LeagueConst.SecretaryTeam, LeagueConst.TreasurerTeam, LeagueConst.LaneWeeksToShow};
        EXPECT_EQ(fields[c.index], c.stored);
        EXPECT_EQ(messages_.prompts(), c.accepted ? QStringList() : QStringList {QString::fromLatin1(c.message)});
        EXPECT_EQ(messages_.beeps() - beeps, c.accepted ? 0 : 1);
        // The box shows the stored value again after a refusal, not the text that was typed.
        EXPECT_EQ(HeadingBoxTexts()[static_cast<size_t>(c.index)], QString::number(c.stored));
    }
}

TEST_F(PrintoutOptionsTest, HighsBoxesCheckTheirRangesAsNumbers)
{
    struct Case {
        int index;
        const char* text;
        const char* message; // empty: accepted
        const char* boxAfter;
    };
    const Case cases[] = {
        {0, "150", "Must be a number between 0 and 99", "5"},
        {0, "99", "", "99"},
        {0, "", "", "0"},
        {1, "7", "Must be a number between 0 and 6", "2"},
        {2, "7", "Must be a number between 0 and 6", "3"}, // the games of a night
        {3, "13", "Must be a number between 0 and 12", "6"},
        {4, "12", "", "12"},
    };
    // A refused box gets the standing value back as its text, except box 2: there 7 exceeds the
    // limit of 6 and the series length drops from 4 to the 3 games of a night. Boxes 3 and 4 both
    // work on the number of highs to print, and neither of the other boxes changes it.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + c.text);
        TeamHdcpHighGames = 5;
        BowlerHdcpHighGames = 2;
        LeagueConst.GamesPerSession = 3;
        LeagueConst.SeriesGames = 4;
        LeagueConst.HighsToPrint = 6;
        messages_.forgetShown();
        const BoxCheck check = CheckHighsBox(c.index, QString::fromLatin1(c.text));
        const bool accepted = *c.message == 0;
        EXPECT_EQ(check.accepted(), accepted);
        EXPECT_EQ(check.text, QString::fromLatin1(c.boxAfter));
        EXPECT_EQ(messages_.prompts(), accepted ? QStringList() : QStringList {QString::fromLatin1(c.message)});
        EXPECT_EQ(LeagueConst.SeriesGames, c.index == 2 ? 3 : 4);
        EXPECT_EQ(LeagueConst.HighsToPrint, c.index == 4 ? 12 : 6);
    }
}

// The list positions count from 0 and the stored codes from 1, so 7 becomes 8 and 9 becomes 10.
// The text 4.6 is rounded to 5. None of these three marks the week, as they belong to the
// configuration.
TEST_F(PrintoutOptionsTest, PrecedenceStoresRoundedBoxesAndMarksTheWeekOnlyForItsOwnValues)
{
    PrecedenceValues v = PrecedenceFromSettings();
    v.Combo1 = 7;
    v.Combo2 = 9;
    v.Text3 = {QString::number(TeamHdcpHighGames), QString::number(BowlerHdcpHighGames), QStringLiteral("4.6")};
    StorePrecedence(v);
    EXPECT_EQ(LeagueConst.TeamPrecedence, 8);
    EXPECT_EQ(LeagueConst.BowlerPrecedence, 10);
    EXPECT_EQ(LeagueConst.SeriesGames, 5);
    EXPECT_EQ(DataChanged, 0);

    v.Text3[1] = QStringLiteral("3");
    // Makes the stored value differ from the 3 in the box. The handicap game counts are the week's
    // own, and a real difference in them sets the mark to -1.
    BowlerHdcpHighGames = 1;
    StorePrecedence(v);
    EXPECT_EQ(BowlerHdcpHighGames, 3);
    EXPECT_EQ(DataChanged, -1);
    EXPECT_EQ(PrecedenceTexts().size(), 10);
    EXPECT_EQ(PrecedenceTexts().back(), QStringLiteral("SSeries HSeries and SGame HGame"));
}

TEST_F(PrintoutOptionsTest, PointsWonOnlyIsRefusedInAFieldSystemLeague)
{
    LeagueConst.FieldSystem = 1;
    LeagueConst.PointsWonOnly = 0;
    TeamTabValues v = TeamTabFromSettings();
    // The row is refused when the Field System is on. The store changes the caller's values as
    // well, so the tick is taken back on the tab and the setting stays 0.
    v.List1[7] = true;
    StoreTeamTab(v);
    EXPECT_EQ(messages_.prompts(), QStringList {QStringLiteral("You cannot have points lost, using the Field System")});
    EXPECT_FALSE(v.List1[7]);
    EXPECT_EQ(LeagueConst.PointsWonOnly, 0);

    LeagueConst.FieldSystem = 0;
    v.List1[7] = true;
    StoreTeamTab(v);
    EXPECT_EQ(LeagueConst.PointsWonOnly, 1);
    // The count is still 1 because the message script keeps what was shown earlier; the accepted
    // store added nothing.
    EXPECT_EQ(messages_.prompts().size(), 1);
}

TEST_F(PrintoutOptionsTest, TeamOptionsShowAndStoreTheirCodes)
{
    // The first option runs opposite to its setting: a stored 1 shows as choice 0, and choice 1
    // stores 0. The percentage column counts from 1, so choice 3 stores 4, and a stored 0 shows as
    // the first choice.
    LeagueConst.SortWinsScratch = 1;
    LeagueConst.PctColumn = 0;
    TeamTabValues v = TeamTabFromSettings();
    EXPECT_EQ(v.Option1, 0);
    EXPECT_EQ(v.Option2, 0);
    v.Option1 = 1;
    v.Option2 = 3;
    v.List1[8] = true;
    StoreTeamTab(v);
    EXPECT_EQ(LeagueConst.SortWinsScratch, 0);
    EXPECT_EQ(LeagueConst.PctColumn, 4);
    EXPECT_EQ(LeagueConst.NoPctColumn, 1);
    EXPECT_EQ(DataChanged, 0); // configuration only

    // Toggled and not set, so there is a difference to store whatever the builder chose. Double
    // spacing belongs to the week and marks it, unlike the options above.
    v.List1[11] = !v.List1[11];
    StoreTeamTab(v);
    EXPECT_EQ(DoubleSpaceTeams, v.List1[11] ? 1 : 0);
    EXPECT_EQ(DataChanged, -1);
}

TEST_F(PrintoutOptionsTest, ZeroingCurrentWonLostRewritesBowledTeamsAndOffReadsTheWeekBack)
{
    LeagueConst.ZeroWeekly = 0;
    // All bonus points have to be off here, because the lost points are worked out from the fixed
    // game and series points alone. With one bonus on, the store leaves the won-lost as it is.
    LeagueConst.PetersonPoints = LeagueConst.HighTeamGameBonus = LeagueConst.BeatTeamBonus = 0;
    LeagueConst.MaleHighGameBonus = LeagueConst.FemaleHighGameBonus = LeagueConst.BeatAvgBonus = 0;
    LeagueConst.GamePoints = 2;
    LeagueConst.GamesPerSession = 3;
    LeagueConst.SeriesPoints = 1;
    // Copied before the test overwrites them, to compare with what the read-back from the week's
    // file brings.
    const float won2 = TeamWeek[2][14];
    const float lost2 = TeamWeek[2][15];
    // Column 17 tells whether the team bowled: team 1 with 30 is rewritten, team 2 with 0 keeps
    // its 11 and 12. Column 34 holds the 5 that becomes the points won.
    TeamWeek[1][17] = 30;
    TeamWeek[1][34] = 5;
    TeamWeek[2][17] = 0;
    TeamWeek[2][14] = 11;
    TeamWeek[2][15] = 12;
    const float lost3 = TeamWeek[3][15];

    TeamTabValues v = TeamTabFromSettings();
    v.List1[1] = true;
    StoreTeamTab(v);
    EXPECT_EQ(TeamWeek[1][14], 5.0f);
    EXPECT_EQ(TeamWeek[1][15], 2.0f); // 2 x 3 + 1 - 5
    EXPECT_EQ(TeamWeek[2][14], 11.0f); // not bowled: kept
    EXPECT_EQ(TeamWeek[2][15], 12.0f);
    EXPECT_EQ(LeagueConst.ZeroWeekly, 1);
    EXPECT_EQ(DataChanged, -1);

    // With bonus points the won-lost stays as posted.
    LeagueConst.ZeroWeekly = 0;
    LeagueConst.BeatAvgBonus = 1;
    TeamWeek[1][15] = 9;
    StoreTeamTab(v);
    EXPECT_EQ(TeamWeek[1][15], 9.0f);

    // Off: the week is read back from its file.
    v.List1[1] = false;
    StoreTeamTab(v);
    EXPECT_EQ(TeamWeek[2][14], won2);
    EXPECT_EQ(TeamWeek[2][15], lost2);
    EXPECT_EQ(TeamWeek[3][15], lost3);
    // Reading the week back drops the changes made in memory, so the changed mark is cleared too,
    // while the option itself is stored as off.
    EXPECT_EQ(DataChanged, 0);
    EXPECT_EQ(LeagueConst.ZeroWeekly, 0);
}

TEST_F(PrintoutOptionsTest, HighsRowsAreCodedScratchOneHandicapTwoBoth)
{
    struct Case {
        bool scratch, handicap;
        int16_t code;
    };
    const Case cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}};
    // Both codes start at -5, so even the expected 0 must have been written by the store. Scratch
    // adds 1 and handicap adds 2, and reading the tab back must give the same ticks.
    for (const Case& c : cases) {
        TeamHighsCode = -5;
        LeagueConst.BowlerHighsCode = -5;
        HighsTabValues v;
        v.List2[0] = v.List2[2] = c.scratch;
        v.List2[1] = v.List2[3] = c.handicap;
        v.List2[11] = true;
        StoreHighsTab(v);
        EXPECT_EQ(TeamHighsCode, c.code);
        EXPECT_EQ(LeagueConst.BowlerHighsCode, c.code);
        EXPECT_EQ(LeagueConst.SubsInHighs, 1);
        EXPECT_EQ(HighsTabFromSettings().List2, v.List2);
    }
    DataChanged = 0;
    // Storing exactly what the settings show must not mark the week.
    StoreHighsTab(HighsTabFromSettings());
    EXPECT_EQ(DataChanged, 0); // nothing changed
}

TEST_F(PrintoutOptionsTest, TeamHandicapsNeedBowlingOrderWhenOneTeamGetsTheDifference)
{
    // With this handicap type the sheet's team handicaps depend on row 4, the bowling order.
    // Ticking row 2 alone is refused and taken back, while both ticked together in one store are
    // accepted without a message.
    LeagueConst.TeamHndcpType = 4;
    LeagueConst.TeamHndcpOnSheet = 0;
    LeagueConst.BowlersBySchedule = 0;
    BowlersTabValues v = BowlersTabFromSettings();
    v.List3[2] = true;
    StoreBowlersTab(v, 2);
    EXPECT_EQ(messages_.prompts(),
        QStringList {QStringLiteral("We must have the teams in the order they bowl to print the team handicaps")});
    EXPECT_FALSE(v.List3[2]);
    EXPECT_EQ(LeagueConst.TeamHndcpOnSheet, 0);

    v.List3[2] = v.List3[4] = true;
    StoreBowlersTab(v, 4);
    EXPECT_EQ(LeagueConst.TeamHndcpOnSheet, 1);
    EXPECT_EQ(LeagueConst.BowlersBySchedule, 1);
    EXPECT_EQ(messages_.prompts().size(), 1);
}

TEST_F(PrintoutOptionsTest, HandicapTotalsAndBookAveragesAreNeverBothOn)
{
    struct Case {
        bool row0, row6;
        int current;
        bool after0, after6;
    };
    const Case cases[] = {
        {true, true, 0, true, false},
        {true, true, 6, false, true},
        {true, true, 3, true, false},
        {false, true, 0, false, true},
    };
    // When both rows are ticked, the current row decides: row 6 wins if it is the current one, and
    // row 0 wins in the other cases, as with 3. A single tick is left alone, even if the current
    // row is the other one.
    for (const Case& c : cases) {
        BowlersTabValues v = BowlersTabFromSettings();
        v.List3[0] = c.row0;
        v.List3[6] = c.row6;
        StoreBowlersTab(v, c.current);
        EXPECT_EQ(v.List3[0], c.after0);
        EXPECT_EQ(v.List3[6], c.after6);
        EXPECT_EQ(TotalHandicaps, c.after0 ? 1 : 0);
        EXPECT_EQ(LeagueConst.BookAverages, c.after6 ? 1 : 0);
    }
}

TEST_F(PrintoutOptionsTest, NextToNameTextsCarryTheThresholdsAndAStoredZeroShowsAsTheFirst)
{
    LeagueConst.Threshold1 = 175;
    LeagueConst.Threshold6 = 700;
    const QStringList texts = NextToNameTexts();
    ASSERT_EQ(texts.size(), 18);
    EXPECT_EQ(texts[3], QStringLiteral("Number of  175 Games"));
    EXPECT_EQ(texts[8], QStringLiteral("Number of  700 Series"));
    EXPECT_EQ(texts[17], QStringLiteral("High Scratch Game, High Scratch Series"));

    // The item counts from 1 and the list from 0. Both 0 and 1 show as the first entry, so storing
    // that entry over a 0 must not mark the week. Entry 4 then stores 5 and does.
    NextToNameItem = 0;
    BowlersTabValues v = BowlersTabFromSettings();
    EXPECT_EQ(v.Combo4, 0);
    StoreBowlersTab(v, 1);
    EXPECT_EQ(DataChanged, 0); // the first item is what a 0 prints
    v.Combo4 = 4;
    StoreBowlersTab(v, 1);
    EXPECT_EQ(NextToNameItem, 5);
    EXPECT_EQ(DataChanged, -1);
}

TEST_F(PrintoutOptionsTest, OfficersAreFoundByBothNamesOnTheRoster)
{
    struct Case {
        const char* officer;
        int16_t team;
    };
    // A title, a middle initial and the case of the letters don't matter, but first and last name
    // must belong to one bowler: John and Jones are both on the roster, in different teams, and
    // give 0. So does an empty name.
    const Case cases[] = {
        {"Mr. John Q. Smith", 7},
        {"mary JONES", 9},
        {"John Jones", 0}, // no one bowler
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindOfficerTeam(QString::fromLatin1(c.officer)), c.team) << c.officer;

    // The secretary is found and the team goes from 0 to 7. The treasurer is on no roster, and the
    // team entered before, 3, has to stay and not be replaced by the 0 of a failed search.
    LeagueConst.Secretary = QStringLiteral("John Smith");
    LeagueConst.SecretaryTeam = 0;
    LeagueConst.Treasurer = QStringLiteral("Nobody Here");
    LeagueConst.TreasurerTeam = 3;
    FindSecretaryTeam();
    FindTreasurerTeam();
    EXPECT_EQ(LeagueConst.SecretaryTeam, 7);
    EXPECT_EQ(LeagueConst.TreasurerTeam, 3);
}

TEST_F(PrintoutOptionsTest, AnEmptyRosterSlotNeverMatches)
{
    // A slot without a bowler reads blank names, which every text "contains".
    for (int slot = 1; slot <= 3; ++slot)
        BowlerWeek[slot][1][0] = 0;
    // The emptied slots are in team 1, so a match on their blank names would answer 1 in place of
    // John Smith's team 7.
    EXPECT_EQ(FindOfficerTeam(QStringLiteral("John Smith")), 7);
}

} // namespace
