// A split season headless: the split dialog's boxes and their cascade on plain states, the zeroing
// the ticked boxes apply, and adding the earlier halves' team totals at the season's end.
#include "core/CombinedHalves.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "setup/SplitSeason.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using Boxes = std::initializer_list<int>;

// The boxes as the user finds them after the dialog's first activation.
SplitBoxes atSplit()
{
    // The order matters: activation works on boxes that already have their opening state. After
    // both calls LeagueConst also holds the sort and column choices that go with the ticks.
    SplitBoxes boxes = OpeningSplitBoxes();
    ActivateSplitBoxes(boxes);
    return boxes;
}

// Compares the whole set, so a box that is ticked but not listed fails as well. A cascade that
// ticks one box too many is caught this way.
void expectTicked(const SplitBoxes& b, Boxes ticked)
{
    for (int box = 0; box < kSplitBoxCount; ++box) {
        const bool want = std::find(ticked.begin(), ticked.end(), box) != ticked.end();
        EXPECT_EQ(b.ticked[static_cast<size_t>(box)], want) << "box " << box;
    }
}

// The list names the disabled boxes while the state stores enabled ones, so `want` is true for a
// box that is not in the list.
void expectDisabled(const SplitBoxes& b, Boxes disabled)
{
    for (int box = 0; box < kSplitBoxCount; ++box) {
        const bool want = std::find(disabled.begin(), disabled.end(), box) == disabled.end();
        EXPECT_EQ(b.enabled[static_cast<size_t>(box)], want) << "box " << box;
    }
}

class SplitBoxesTest : public ::testing::Test {
protected:
    // Three of these settings are the opposite of what the split must produce: SortOnCurrent goes
    // from 0 to 1, SortedWonLostOnly from 1 to 0 and PctColumn from 1 to 0. A rule that forgets to
    // store its result is therefore noticed.
    void SetUp() override
    {
        ResetSharedState();
        LeagueConst.PctColumn = 1;
        LeagueConst.NoPctColumn = 1;
        LeagueConst.SortOnCurrent = 0;
        LeagueConst.SortedWonLostOnly = 1;
    }
};

TEST_F(SplitBoxesTest, AtTheSplitBothColumnsShowSortedOnTheCurrentOneWithItsWonLostZeroed)
{
    // The league's own setting decides one tick: with ZeroYearlyHighs at 1 the bowler lists box is
    // ticked as well, and everything else stays equal.
    for (const int16_t zeroYearly : {0, 1}) {
        SCOPED_TRACE(zeroYearly);
        LeagueConst.ZeroYearlyHighs = zeroYearly;
        const SplitBoxes b = atSplit();
        if (zeroYearly == 1)
            expectTicked(b, {kShowCurrentWins, kSortCurrentWins, kZeroCurrentWonLost, kShowSeasonWins, kZeroBowlerLists});
        else
            expectTicked(b, {kShowCurrentWins, kSortCurrentWins, kZeroCurrentWonLost, kShowSeasonWins});
        expectDisabled(b, {kZeroEveryWeekly});
        EXPECT_EQ(LeagueConst.SortOnCurrent, 1);
        EXPECT_EQ(LeagueConst.SortedWonLostOnly, 0);
        EXPECT_EQ(LeagueConst.PctColumn, 0);
    }
}

TEST_F(SplitBoxesTest, EachChangeRunsItsRuleAndTheRulesCascade)
{
    // `changes` are applied in order, and the other fields describe the state after the last of
    // them. The two defaults stand for a league that does not sort on percentages.
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> changes;
        Boxes ticked;
        Boxes disabled;
        int sortOnCurrent;
        int sortedOnly;
        int pctColumn = 0;
        int noPct = 1;
    };
    // One change can move several boxes. Unticking the current column takes its sort box with it,
    // sorts on the season column and sets SortedWonLostOnly, as one column is left. With the
    // current column alone, unticking its sort box has no effect, since nothing else could be
    // sorted on. The enabled state depends on the path as well as the ticks: sorting on season
    // wins disables the freeze box, yet percentages switched on and off end with the same ticks
    // and no box disabled.
    const Case cases[] = {
        {"Sort on season wins", {{kSortSeasonWins, true}},
         {kShowCurrentWins, kZeroCurrentWonLost, kShowSeasonWins, kSortSeasonWins}, {kFreezeSeasonColumn}, 0, 0},
        {"Show current wins unticked", {{kShowCurrentWins, false}},
         {kZeroCurrentWonLost, kShowSeasonWins, kSortSeasonWins},
         {kSortCurrentWins, kZeroEveryWeekly, kFreezeSeasonColumn}, 0, 1},
        {"Show season wins unticked", {{kShowSeasonWins, false}},
         {kShowCurrentWins, kSortCurrentWins, kZeroCurrentWonLost},
         {kSortSeasonWins, kFreezeSeasonColumn, kZeroEveryWeekly}, 1, 1},
        {"Show current wins unticked and ticked again", {{kShowCurrentWins, false}, {kShowCurrentWins, true}},
         {kShowCurrentWins, kZeroCurrentWonLost, kShowSeasonWins, kSortSeasonWins}, {kFreezeSeasonColumn}, 0, 0},
        {"Sort on current wins unticked with both shown", {{kSortCurrentWins, false}},
         {kShowCurrentWins, kZeroCurrentWonLost, kShowSeasonWins, kSortSeasonWins}, {kFreezeSeasonColumn}, 0, 0},
        {"Sort on current wins unticked with only the current column", {{kShowSeasonWins, false}, {kSortCurrentWins, false}},
         {kShowCurrentWins, kSortCurrentWins, kZeroCurrentWonLost}, {kSortSeasonWins, kZeroEveryWeekly}, 1, 1},
        {"Zero every weekly", {{kSortSeasonWins, true}, {kZeroEveryWeekly, true}},
         {kShowCurrentWins, kZeroEveryWeekly, kZeroCurrentWonLost, kShowSeasonWins, kSortSeasonWins},
         {kSortCurrentWins, kFreezeSeasonColumn}, 0, 0},
        {"Zero every weekly unticked", {{kSortSeasonWins, true}, {kZeroEveryWeekly, true}, {kZeroEveryWeekly, false}},
         {kShowCurrentWins, kZeroCurrentWonLost, kShowSeasonWins, kSortSeasonWins}, {}, 0, 0},
        {"Freeze this column", {{kFreezeSeasonColumn, true}},
         {kShowCurrentWins, kSortCurrentWins, kZeroCurrentWonLost, kShowSeasonWins, kFreezeSeasonColumn},
         {kSortSeasonWins, kZeroEveryWeekly}, 1, 0},
        {"Sort on percentages", {{kSortOnPercentages, true}},
         {kZeroCurrentWonLost, kShowSeasonWins, kSortSeasonWins, kSortOnPercentages},
         {kSortCurrentWins, kSortSeasonWins, kFreezeSeasonColumn}, 0, 1, 2, 0},
        {"Sort on percentages on and off", {{kSortOnPercentages, true}, {kSortOnPercentages, false}},
         {kShowCurrentWins, kZeroCurrentWonLost, kShowSeasonWins, kSortSeasonWins}, {}, 0, 0, 0, 1},
        {"Each zeroing box alone", {{kZeroPinsGames, true}, {kZeroSeasonWonLost, true}, {kZeroStandingHighs, true},
                                    {kZeroTeamLists, true}, {kZeroBowlerLists, true}, {kZeroBowlerPoints, true}},
         {kShowCurrentWins, kSortCurrentWins, kZeroCurrentWonLost, kShowSeasonWins, kZeroPinsGames, kZeroSeasonWonLost,
          kZeroStandingHighs, kZeroTeamLists, kZeroBowlerLists, kZeroBowlerPoints},
         {kZeroEveryWeekly}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rules write into LeagueConst, so the settings are put back before each case. Without
        // this a case would open from the sort and column choices of the one before.
        SetUp();
        SplitBoxes b = atSplit();
        for (const auto& [box, ticked] : c.changes)
            SetSplitBox(b, box, ticked);
        expectTicked(b, c.ticked);
        expectDisabled(b, c.disabled);
        EXPECT_EQ(LeagueConst.SortOnCurrent, c.sortOnCurrent);
        EXPECT_EQ(LeagueConst.SortedWonLostOnly, c.sortedOnly);
        EXPECT_EQ(LeagueConst.PctColumn, c.pctColumn);
        EXPECT_EQ(LeagueConst.NoPctColumn, c.noPct);
    }
}

// The same boxes serve all the cases, so each change has to replace the group left by the last
// one. The final box goes from group 4 back to 1, which a rule that kept the highest group would
// fail.
TEST_F(SplitBoxesTest, TheGroupOfTheBoxChangedLast)
{
    const std::pair<int, int> cases[] = {{kZeroPinsGames, 1}, {kZeroStandingHighs, 1}, {kZeroTeamLists, 2},
                                         {kZeroBowlerLists, 3}, {kZeroBowlerPoints, 4}, {kZeroSeasonWonLost, 1}};
    SplitBoxes b = atSplit();
    for (const auto& [box, group] : cases) {
        // Flips the present state, so the call is a real change whichever way the box stood.
        SetSplitBox(b, box, !b.ticked[static_cast<size_t>(box)]);
        EXPECT_EQ(b.lastOptionGroup, group) << "box " << box;
    }
}

// Every value of the loaded tables set to something apart from zero.
void fillTables()
{
    // The three counts size the loops of the code under test and must match the rows filled below.
    NumTeams = 3;
    BowlersPerTeam = 2;
    NumSubs = 1;
    // Each value tells where it came from: team 2, value 14 holds 214. Index 0 is left out because
    // it holds the record number of the row, not a score.
    for (int t = 1; t <= 3; ++t) {
        for (int v = 1; v < kWeekRowValues; ++v)
            TeamWeek[t][v] = static_cast<float>(t * 100 + v);
        for (int p = 1; p <= 2; ++p)
            for (int v = 1; v < kWeekRowValues; ++v)
                BowlerWeek[p][t][v] = static_cast<float>(v + 7);
    }
    for (int v = 1; v < kWeekRowValues; ++v)
        SubWeek[1][v] = static_cast<float>(v + 3);
    // The record number equals the list and the score is 200 plus the place, so a cleared entry
    // cannot be taken for a kept one and a shifted entry shows.
    for (int place = 1; place <= kHiScorePlaces; ++place)
        for (int list = 1; list <= kHiScoreLists; ++list)
            HiScores[place][list] = {static_cast<int16_t>(list), static_cast<int16_t>(200 + place), 0};
}

// One box is ticked at a time, and the whole of the team and high-score tables is compared, so
// zeroing that spills into a neighbouring value or list is found too.
TEST_F(SplitBoxesTest, EachZeroingBoxClearsItsOwnValuesAndSetsOnlyItsOwnChoice)
{
    // `opt` points at the global that must become -1. The default range from 0 to -1 is empty, so
    // a box without lists expects no high score to be cleared.
    struct Case {
        int box;
        int16_t* opt;
        std::vector<int> teamValues;
        int firstList = 0, lastList = -1;
        bool points = false;
    };
    const Case cases[] = {
        {kZeroCurrentWonLost, &SplitOpt1, {14, 15}},
        {kZeroPinsGames, &SplitOpt2, {10, 11, 17}},
        {kZeroSeasonWonLost, &SplitOpt3, {12, 13}},
        {kZeroStandingHighs, &SplitOpt4, {18, 19, 20, 21}},
        {kZeroTeamLists, &SplitOpt5, {}, 1, 4},
        {kZeroBowlerPoints, &SplitOpt6, {}, 0, -1, true},
        {kZeroBowlerLists, &SplitOpt7, {}, 5, 20},
    };
    int16_t* const opts[] = {&SplitOpt1, &SplitOpt2, &SplitOpt3, &SplitOpt4, &SplitOpt5, &SplitOpt6, &SplitOpt7};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Refilled for each case, since the case before has left zeros behind.
        fillTables();
        SplitOpt3 = -1; // from an earlier rebuild: every rebuild starts afresh
        SplitBoxes b;
        b.ticked[static_cast<size_t>(c.box)] = true;
        ApplySplitZeroing(b);
        // The comparison is between addresses: the global this case points at must be -1 and the
        // other six 0, the stale SplitOpt3 among them.
        for (int16_t* opt : opts)
            EXPECT_EQ(*opt, opt == c.opt ? -1 : 0);
        for (int t = 1; t <= 3; ++t)
            for (int v = 1; v < kWeekRowValues; ++v) {
                const bool cleared = std::find(c.teamValues.begin(), c.teamValues.end(), v) != c.teamValues.end();
                EXPECT_EQ(TeamWeek[t][v], cleared ? 0.0f : static_cast<float>(t * 100 + v)) << t << ' ' << v;
            }
        for (int place = 1; place <= kHiScorePlaces; ++place)
            for (int list = 1; list <= kHiScoreLists; ++list) {
                // The team box clears lists 1 to 4 and the bowler box lists 5 to 20; both the
                // score and the record number go.
                const bool cleared = list >= c.firstList && list <= c.lastList;
                EXPECT_EQ(HiScores[place][list].Score, cleared ? 0 : 200 + place);
                EXPECT_EQ(HiScores[place][list].RecNo, cleared ? 0 : list);
            }
        for (int t = 1; t <= 3; ++t)
            for (int p = 1; p <= 2; ++p) {
                // Values 21 and 22 were filled as 21 + 7 and 22 + 7, hence 28 and 29 when the box
                // leaves them alone.
                EXPECT_EQ(BowlerWeek[p][t][21], c.points ? 0.0f : 28.0f);
                EXPECT_EQ(BowlerWeek[p][t][22], c.points ? 0.0f : 29.0f);
            }
        // The subs keep their points.
        EXPECT_EQ(SubWeek[1][21], 24.0f);
    }
    SplitBoxes b;
    b.ticked[kFreezeSeasonColumn] = b.ticked[kZeroEveryWeekly] = true;
    ApplySplitZeroing(b);
    EXPECT_EQ(LeagueConst.FreezeSeason, 1);
    EXPECT_EQ(LeagueConst.ZeroWeekly, 1);
    // Applying boxes with nothing ticked has to write 0 into both flags. Setting them on a tick
    // alone would carry an earlier choice into the next split.
    ApplySplitZeroing(SplitBoxes {});
    EXPECT_EQ(LeagueConst.FreezeSeason, 0);
    EXPECT_EQ(LeagueConst.ZeroWeekly, 0);
}

// ---- Combining the halves ----

class CombineSplitTest : public ::testing::Test {
protected:
    // Leaves week 4 loaded, with two weeks on disk whose numbers differ enough for each sum to be
    // recognised. Team 2 has won-lost values of its own; the other teams share small ones.
    void SetUp() override
    {
        ResetSharedState();
        weeks = tnxtest::LeagueBuilder().teams(4).weeks(4).build();
        // The first half ends with week 2: team 2 (record 2) at 20-10 current, 30-14 season.
        setWeek(weeks[2], [](int t, WeekRow& row) {
            // Values 14 and 15 are the current won and lost, 12 and 13 those of the season. 10, 11
            // and 17 are the ones the pins and games box clears.
            row[14] = t == 2 ? 20.0f : 1.0f;
            row[15] = t == 2 ? 10.0f : 1.0f;
            row[12] = 30;
            row[13] = 14;
            row[10] = 1000;
            row[11] = 1100;
            row[17] = 6;
        });
        // The last week: team 2 at 12-3 current, 44-21 season.
        setWeek(weeks[4], [](int t, WeekRow& row) {
            row[14] = t == 2 ? 12.0f : 2.0f;
            row[15] = t == 2 ? 3.0f : 2.0f;
            row[12] = 44;
            row[13] = 21;
            row[10] = 5000;
            row[11] = 5500;
            row[17] = 12;
        });
        // Offering to combine depends on this mark, with -1 for a season that has been split.
        SplitWeek = -1;
    }

    // Load and save both go by the global WeekFile, so the edit lands in the file named here.
    // NumTeams is read after the load and is that of the week. `edit` is a plain function pointer,
    // so the lambdas passed in cannot capture anything.
    void setWeek(const QString& name, void (*edit)(int, WeekRow&))
    {
        WeekFile = name;
        LoadWeekFile();
        for (int t = 1; t <= NumTeams; ++t)
            edit(t, TeamWeek[t]);
        ASSERT_TRUE(SaveWeekFile());
    }

    // Rows count from 1, so 0 can mean that no row has this record number.
    int rowOfTeam(int recNo) const
    {
        for (int t = 1; t <= NumTeams; ++t)
            if (TeamWeek[t][0] == static_cast<float>(recNo))
                return t;
        return 0;
    }

    tnxtest::TempLeagueFolder folder;
    QStringList weeks;
};

TEST_F(CombineSplitTest, TheChosenValuesOfTheEarlierHalvesAreAddedTeamByTeam)
{
    struct Case {
        int choice;
        std::vector<std::pair<int, float>> team2; // value and its combined amount
        int sortOnCurrent;
    };
    // The sums for team 2 are 12 + 20 = 32 and 3 + 10 = 13 current, 44 + 30 = 74 and 21 + 14 = 35
    // season, 5000 + 1000 = 6000 and 5500 + 1100 = 6600. Value 17 stays at 12 in both choices with
    // pins and becomes 12 + 6 = 18 only when everything is combined.
    const Case cases[] = {
        {kCombineCurrentOnly, {{14, 32}, {15, 13}, {12, 44}, {13, 21}, {10, 5000}, {11, 5500}, {17, 12}}, 1},
        {kCombineSeasonOnly, {{14, 12}, {15, 3}, {12, 74}, {13, 35}, {10, 5000}}, 0},
        {kCombineCurrentAndPins, {{14, 32}, {15, 13}, {12, 44}, {10, 6000}, {11, 6600}, {17, 12}}, 1},
        {kCombineSeasonAndPins, {{14, 12}, {12, 74}, {13, 35}, {10, 6000}, {11, 6600}, {17, 12}}, 0},
        {kCombineAll, {{14, 32}, {15, 13}, {12, 74}, {13, 35}, {10, 6000}, {11, 6600}, {17, 18}}, 7},
        {kCombineNothing, {{14, 12}, {15, 3}, {12, 44}, {10, 5000}}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // Combining adds to the rows in memory, so each case starts from the stored week.
        // Otherwise the second case would add the first half once more.
        WeekFile = weeks[4];
        LoadWeekFile();
        LeagueConst.SortOnCurrent = 7; // left alone by the choices that name no column
        LeagueConst.SortedWonLostOnly = 1;
        const QString date = WeekDate;
        const int16_t week = WeekNo;
        // The loaded week's own file, chosen too, adds nothing.
        QString bad;
        // The name in capitals checks that the loaded week is recognised whatever its letter case.
        // Added to itself, value 14 would come to 44 instead of 32.
        ASSERT_TRUE(CombineSplitHalves(c.choice, {weeks[2], weeks[4].toUpper()}, &bad));
        for (const auto& [v, amount] : c.team2)
            EXPECT_EQ(TeamWeek[2][v], amount) << "value " << v;
        EXPECT_EQ(LeagueConst.SortOnCurrent, c.sortOnCurrent);
        // This is reset by each choice, even the one that combines nothing, unlike SortOnCurrent.
        EXPECT_EQ(LeagueConst.SortedWonLostOnly, 0);
        // The earlier week is read on the way, yet its date and number must not replace those of
        // the week on screen.
        EXPECT_EQ(WeekDate, date);
        EXPECT_EQ(WeekNo, week);
        EXPECT_EQ(SplitCombined, c.choice == kCombineNothing ? 0 : -1);
    }
}

TEST_F(CombineSplitTest, TotalsFollowTheTeamAfterAnOrderChange)
{
    // The last week lists the teams in another order: rows follow the record numbers.
    WeekFile = weeks[4];
    LoadWeekFile();
    // Whole rows are swapped, record numbers included: team 2 is now in row 1 and team 1 in row 2,
    // while the earlier half still has them the other way round.
    std::swap(TeamWeek[1], TeamWeek[2]);
    std::swap(TeamWeek[3], TeamWeek[4]);
    TeamWeek[4][0] = 0; // a row whose record matches nothing in the earlier half... and is passed over
    const float before4 = TeamWeek[4][14];
    QString bad;
    ASSERT_TRUE(CombineSplitHalves(kCombineCurrentOnly, {weeks[2]}, &bad));
    EXPECT_EQ(rowOfTeam(2), 1);
    // 12 + 20 and 3 + 10, the record of team 2. Adding row by row would have given 12 + 1 = 13
    // here.
    EXPECT_EQ(TeamWeek[1][14], 32.0f);
    EXPECT_EQ(TeamWeek[1][15], 13.0f);
    EXPECT_EQ(TeamWeek[2][14], 3.0f); // team 1: 2 + 1
    EXPECT_EQ(TeamWeek[4][14], before4);
}

TEST_F(CombineSplitTest, ADamagedWeekCombinesNothingAndNamesTheFile)
{
    WeekFile = weeks[4];
    LoadWeekFile();
    // The good week 2 comes first in the list and the damaged week 3 second. The totals may change
    // only after every chosen file has been read, or week 2 would already have been added when the
    // failure is met.
    QFile damaged(weeks[3]);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("QM , 1.1.00 , 01/01/2005\r\n 4 , 3\r\n");
    damaged.close();
    // A copy of the entire table, so a single value added before the failure makes the comparison
    // fail.
    const auto teams = TeamWeek;
    QString bad;
    EXPECT_FALSE(CombineSplitHalves(kCombineAll, {weeks[2], weeks[3]}, &bad));
    EXPECT_EQ(bad, weeks[3]);
    EXPECT_EQ(TeamWeek, teams);
    EXPECT_EQ(SplitCombined, 0);
}

TEST_F(CombineSplitTest, CombinedTotalsAreNeverSavedAndAnyWeekLoadEndsThem)
{
    WeekFile = weeks[4];
    LoadWeekFile();
    // Reads the file before anything is combined. The lambda returns a value, and ASSERT_TRUE
    // works only in a function returning void, so a failed open yields empty bytes, which the
    // comparison further down would then reject.
    const QByteArray stored = [&] {
        QFile f(weeks[4]);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QString bad;
    ASSERT_TRUE(CombineSplitHalves(kCombineCurrentOnly, {weeks[2]}, &bad));
    tnxtest::MessageScript msgs;
    // Marks the data as changed, so there is something to save and the refusal comes from the
    // combined totals.
    DataChanged = -1;
    EXPECT_FALSE(SaveWeekFile());
    EXPECT_EQ(msgs.prompts(), QStringList {"Scores are combined, do not save this file\r\n"
                                           "Reload last weeks data before saving"});
    QFile f(weeks[4]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), stored);
    // Loading the week again brings back its stored numbers, 12 for team 2 instead of 32, and
    // lifts the block, so the save that follows succeeds.
    LoadWeekFile();
    EXPECT_EQ(SplitCombined, 0);
    EXPECT_EQ(TeamWeek[2][14], 12.0f);
    EXPECT_TRUE(SaveWeekFile());
}

TEST_F(CombineSplitTest, TheOfferNeedsASplitWeekAndAWeekOfTheSeason)
{
    WeekFile = weeks[4];
    EXPECT_TRUE(OffersCombineSplit());
    SplitWeek = 0;
    EXPECT_FALSE(OffersCombineSplit());
    // Set back so that the last refusal is due to the file name alone.
    SplitWeek = -1;
    WeekFile = "99xxxxx.Tql";
    EXPECT_FALSE(OffersCombineSplit());
}

} // namespace
