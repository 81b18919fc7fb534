// Input > "&Makeup Games": the team chooser, and the makeup road from the menu through the load
// dialog, the chooser, the lineups and the entry form, with its ways out.
#include "scoring/ui/MakeupGames.h"

#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmLoadData.h"
#include "core/ui/frmTenvoraNx.h"
#include "scoring/EntryGrid.h"
#include "scoring/ui/EntryForms.h"
#include "scoring/ui/frmGetMakeupTeam.h"
#include "platform/Files.h"
#include "platform/ui/GridView.h"
#include "scoring/ui/frmInputScores.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace scoring;

QStringList itemTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void tick(QListWidget* list, int team)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == team)
            list->item(i)->setCheckState(Qt::Checked);
}

// The week tables of a stored week.
struct Tables {
    decltype(TeamWeek) teams{};
    decltype(BowlerWeek) bowlers{};
    decltype(SubWeek) subs{};
    bool operator==(const Tables&) const = default;
};

Tables readWeek(const QString& name)
{
    WeekFile = name;
    LoadWeekFile();
    return {TeamWeek, BowlerWeek, SubWeek};
}

// What the makeup's form held when OK was pressed.
struct Entered {
    float games[2][4]{};    // team scratch games, left and right
    float handicaps[2][4]{}; // team handicap per game
    float series[2]{};
    float handicapSeries[2]{};
    float memberGames[4][3]{}; // right side, lineup rows 1 to 3
    float avg[4]{};
    float hnd[4]{};
    float won[2]{};
    float lost[2]{};
};

Entered readForm(const PairEntry& e)
{
    Entered in;
    for (int side = 0; side < 2; ++side) {
        for (int g = 0; g < 3; ++g) {
            in.games[side][g] = e.value(side, kScratchRow, kFirstGameCol + g);
            in.handicaps[side][g] = e.value(side, kHandicapRow, kFirstGameCol + g);
        }
        in.series[side] = e.seriesValue(side, kScratchRow);
        in.handicapSeries[side] = e.seriesValue(side, kHandicapRow);
    }
    for (int m = 1; m <= 3; ++m) {
        for (int g = 0; g < 3; ++g)
            in.memberGames[m][g] = e.value(1, m, kFirstGameCol + g);
        in.avg[m] = e.value(1, m, kAvgCol);
        in.hnd[m] = e.value(1, m, kHndCol);
    }
    // One point a game and one for the series, both ticked a tie.
    for (int box : {0, 1, 2, kSeriesBox}) {
        const bool l = e.Check1[static_cast<size_t>(box)].Value != 0;
        const bool r = e.Check2[static_cast<size_t>(box)].Value != 0;
        const float share = l && r ? 0.5f : 1.0f;
        if (l) {
            in.won[0] += share;
            in.lost[1] += share;
        }
        if (r) {
            in.won[1] += share;
            in.lost[0] += share;
        }
    }
    return in;
}

// The makeup as the test computes it, on the stored tables of a week: the match (missed week),
// the season totals (current week), or both when they are the same week.
void applyMakeup(Tables& want, const Entered& in, bool missedWeek, float excludeHighs, const Tables& storedMissed)
{
    WeekRow& left = want.teams[3];
    WeekRow& right = want.teams[4];
    if (missedWeek) {
        for (int side = 0; side < 2; ++side) {
            WeekRow& team = side == 0 ? left : right;
            for (int g = 0; g < 3; ++g) {
                team[3 + g] = in.games[side][g];
                team[23 + g] = in.handicaps[side][g];
            }
            team[9] = in.series[side];
        }
    }
    right[10] += in.series[1];
    right[11] += in.series[1] + in.handicapSeries[1];
    right[17] += 3;
    for (int side = 0; side < 2; ++side) {
        WeekRow& team = side == 0 ? left : right;
        team[12] += in.won[side];
        team[13] += in.lost[side];
        team[14] += in.won[side];
        team[15] += in.lost[side];
    }
    for (int m = 1; m <= 3; ++m) {
        // Every member is credited once with his team's points.
        for (int side = 0; side < 2; ++side) {
            // Team 3 bowls as it did in the missed week: a member who bowled no slot then is in
            // no lineup.
            const WeekRow& then = storedMissed.bowlers[m][3];
            if (side == 0 && (then[1] != 3 || then[2] != static_cast<float>(m)))
                continue;
            WeekRow& row = want.bowlers[m][side == 0 ? 3 : 4];
            row[21] += in.won[side];
            row[40] = in.won[side];
            row[22] += in.lost[side];
        }
        WeekRow& row = want.bowlers[m][4];
        float series = 0;
        for (int g = 0; g < 3; ++g) {
            const float game = in.memberGames[m][g];
            if (missedWeek)
                row[3 + g] = game;
            if (game >= 1) {
                series += game;
                row[11] += 1;
                if (missedWeek)
                    row[33] = excludeHighs;
            }
        }
        row[10] += series;
        if (missedWeek) {
            row[1] = 4;
            row[2] = static_cast<float>(m);
            row[9] = series;
            row[13] = in.avg[m];
        }
    }
    for (auto& position : want.bowlers)
        for (WeekRow& row : position)
            if (row[9] == 0)
                row[1] = row[2] = 0;
    for (WeekRow& row : want.subs)
        if (row[9] == 0)
            row[1] = row[2] = 0;
}

// The making-up members' averages and handicaps are recomputed: taken as found, the average
// checked against their pins and games.
void takeAverages(Tables& want, const Tables& got)
{
    // A week read as usual sums its team handicaps afresh (value 29), as any load and save does.
    for (int t = 1; t <= 4; ++t)
        want.teams[t][29] = got.teams[t][29];
    for (int m = 1; m <= 3; ++m) {
        WeekRow& row = want.bowlers[m][4];
        for (int v : {12, 14, 15, 16})
            row[v] = got.bowlers[m][4][v];
        EXPECT_NEAR(row[14], row[10] / row[11], 1.0f) << "member " << m;
    }
}

// Every value of two weeks' tables, the differences named (at most a few).
void expectTables(const Tables& got, const Tables& want)
{
    int told = 0;
    auto compare = [&](const WeekRow& g, const WeekRow& w, const QString& row) {
        for (int v = 0; v < kWeekRowValues && told < 8; ++v)
            if (g[static_cast<size_t>(v)] != w[static_cast<size_t>(v)]) {
                ADD_FAILURE() << row.toStdString() << " value " << v << ": " << g[static_cast<size_t>(v)] << ", expected "
                              << w[static_cast<size_t>(v)];
                ++told;
            }
    };
    for (int t = 1; t <= 4; ++t) {
        compare(got.teams[t], want.teams[t], QString("team %1").arg(t));
        for (int p = 1; p <= 3; ++p)
            compare(got.bowlers[p][t], want.bowlers[p][t], QString("bowler %1 of team %2").arg(p).arg(t));
    }
    for (int k = 1; k <= 2; ++k)
        compare(got.subs[k], want.subs[k], QString("sub %1").arg(k));
}

// A season of weeks 1 to 5 for four teams of three bowlers and two subs, three games a night,
// handicap method 2. Team 4 did not bowl in week 3, against team 3; week 5 is the current week.
class MakeupGamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        window = &LoadMainForm();
        weeks = tnxtest::LeagueBuilder()
                    .teams(4)
                    .positions(3)
                    .subs(2)
                    .weeks(5)
                    .schedule(10)
                    .teamName(3, "Gutter Kings")
                    .teamName(4, "Lucky Strikes")
                    .configure([](ConstantRec& rec) {
                        rec.OfferUpdates = 0;
                        rec.HideHotKeys = 1;
                        rec.TeamHndcpType = 2;
                        rec.GamePoints = 1;
                        rec.SeriesPoints = 1;
                        rec.AlwaysShowLineup = 0;
                    })
                    .build();
        LoadConstants();
        teamFourMisses(3);
    }

    // Team 4 has no games in week `week`, and has played fewer points than the rest; the newest
    // week is loaded again.
    void teamFourMisses(int week)
    {
        WeekFile = weeks[week];
        LoadWeekFile();
        for (int v : {3, 4, 5, 9, 23, 24, 25})
            TeamWeek[4][v] = 0;
        TeamWeek[4][12] -= 2;
        TeamWeek[4][13] -= 2;
        for (int p = 1; p <= 3; ++p)
            for (int v = 1; v <= 9; ++v)
                BowlerWeek[p][4][v] = 0;
        ASSERT_TRUE(SaveWeekFile());
        LoadNewestWeek();
        ASSERT_EQ(WeekFile, weeks[5]);
        before = currentFolderFiles();
    }

    // Types the makeup team's games (the lower grid) and totals the pair with Esc.
    static void typeMakeup(frmInputScores& form, const int (&games)[3][3])
    {
        for (int r = 0; r < 3; ++r)
            for (int g = 0; g < 3; ++g)
                form.Pair.scores(1).setTextMatrix(r + 1, kFirstGameCol + g, PlainText(static_cast<float>(games[r][g])));
        form.MSFlexGrid1_GotFocus(1);
        keys(form, 1, "\x1b");
    }
    void TearDown() override
    {
        UnloadMakeupForm();
        UnloadMainForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSharedState();
    }

    // The makeup from the menu: the missed week chosen in the load dialog, the two teams ticked
    // in the chooser, the lineups taken as offered. `teams` empty cancels the chooser; `week`
    // empty cancels the load dialog.
    void startMakeup(const QString& week, std::vector<int> teams = {3, 4}, bool excludeHighs = false)
    {
        modal.expect("frmLoadData", [week](QDialog& d) {
            auto& load = static_cast<frmLoadData&>(d);
            if (week.isEmpty()) {
                load.Command2->click();
                return;
            }
            load.File1->setCurrentItem(load.File1->findItems(week, Qt::MatchFixedString).value(0));
            load.Command1->click();
        });
        if (week.isEmpty()) {
            window->mnuInput[3]->trigger();
            return;
        }
        modal.expect("frmGetMakeupTeam", [teams, excludeHighs](QDialog& d) {
            auto& chooser = static_cast<frmGetMakeupTeam&>(d);
            if (teams.empty()) {
                chooser.Command2->click();
                return;
            }
            chooser.Option1[1]->click();
            chooser.Check1->setChecked(excludeHighs);
            chooser.Check1_Click();
            for (int t : teams)
                tick(chooser.List1, t);
            chooser.Command1->click();
        });
        if (teams.size() == 2 && (teams[0] == 4 || teams[1] == 4))
            modal.expect("frmBowlerLineup", [](QDialog& d) { d.reject(); });
        window->mnuInput[3]->trigger();
    }

    static void keys(frmInputScores& form, int side, const QString& text)
    {
        tnxtest::typeKeys(form.MSFlexGrid1[static_cast<size_t>(side)], text);
    }

    void expectCurrentWeekBack(const char* step)
    {
        SCOPED_TRACE(step);
        EXPECT_EQ(currentFolderFiles(), before);
        EXPECT_EQ(WeekFile, weeks[5]);
        EXPECT_EQ(WeekNo, 5);
        EXPECT_EQ(NumTeams, 4);
        EXPECT_EQ(LeagueConst.AlwaysShowLineup, 0);
        EXPECT_EQ(MakeupMode, 0);
        EXPECT_EQ(InputScoresFormIfLoaded(0), nullptr);
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    frmTenvoraNx* window = nullptr;
    QStringList weeks;
    std::map<QString, QByteArray> before;
};

TEST_F(MakeupGamesTest, TheChooserOffersTheTeamsThatPlayedLessAndTakesTwo)
{
    WeekFile = weeks[3];
    LoadWeekFile();
    frmGetMakeupTeam chooser;
    EXPECT_EQ(chooser.windowTitle(), "Select Makeup Team");
    EXPECT_EQ(itemTexts(chooser.List1), QStringList{"[ 4] " + QString("Lucky Strikes").leftJustified(30)});
    EXPECT_EQ(chooser.List1->currentRow(), 0);
    EXPECT_FALSE(chooser.Command1->isEnabled());

    chooser.Option1[1]->click();
    ASSERT_EQ(chooser.List1->count(), 4);
    tick(chooser.List1, 4);
    EXPECT_EQ(MatchOrder[1], 4);
    EXPECT_FALSE(chooser.Command1->isEnabled());
    tick(chooser.List1, 3);
    EXPECT_EQ(MatchOrder[2], 3);
    EXPECT_TRUE(chooser.Command1->isEnabled());
    EXPECT_TRUE(msgs.prompts().isEmpty());

    // A third tick clears both choices and every tick.
    tick(chooser.List1, 1);
    EXPECT_EQ(msgs.prompts(), QStringList{"Only two teams at a time can be selected"});
    EXPECT_EQ(MatchOrder[1], 0);
    EXPECT_EQ(MatchOrder[2], 0);
    EXPECT_FALSE(chooser.Command1->isEnabled());
    for (int i = 0; i < chooser.List1->count(); ++i)
        EXPECT_EQ(chooser.List1->item(i)->checkState(), Qt::Unchecked);

    chooser.Check1->click();
    EXPECT_EQ(ExcludeMakeupHighs, 1);

    // Every team has played as much as the rest: they are all offered, after the message.
    msgs.forgetShown();
    TeamWeek[4][12] += 2;
    TeamWeek[4][13] += 2;
    chooser.Option1[0]->click();
    EXPECT_EQ(msgs.prompts(),
              QStringList{"We can't find the makeup teams with fewer wins and losses than the rest.\r\n\r\n"
                          "Another problem may be that you are trying to choose the blind team\r\n"
                          "Pick the teams and then edit the wins and losses when you are through."});
    EXPECT_TRUE(chooser.Option1[1]->isChecked());
    EXPECT_EQ(chooser.List1->count(), 4);
}

TEST_F(MakeupGamesTest, EveryWayOutPutsTheCurrentWeekBackUntouched)
{
    struct Case {
        const char* name;
        QString week;
        std::vector<int> teams;
        QString lastMessage;
    };
    const QString zeroSeries = "One or more teams must have a zero series in order to do a makeup for this week.";
    for (const Case& c : {Case{"load dialog", "", {}, "Enter the week of the makeup"},
                          Case{"team chooser", weeks[3], {}, "Select the two teams involved in the make up (Two teams only)"},
                          Case{"two teams that bowled", weeks[3], {1, 2}, zeroSeries}}) {
        msgs.forgetShown();
        startMakeup(c.week, c.teams);
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(msgs.lastPrompt(), c.lastMessage);
        expectCurrentWeekBack(c.name);
    }

    // The entry form's Cancel, answered Yes.
    msgs.forgetShown();
    startMakeup(weeks[3]);
    frmInputScores* form = InputScoresFormIfLoaded(0);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(NumTeams, 2);
    EXPECT_EQ(MakeupMode, 1);
    EXPECT_FALSE(form->Pair.scores(0).Enabled()) << "team 3 bowled";
    EXPECT_TRUE(form->Pair.scores(1).Enabled());
    EXPECT_TRUE(form->Command3->isHidden());
    form->MSFlexGrid1_GotFocus(1);
    form->Pair.scores(1).setRow(1);
    form->Pair.scores(1).setCol(kFirstGameCol);
    keys(*form, 1, "150\r160\r170\r");
    msgs.answer(plat::IDYES);
    form->Command2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expectCurrentWeekBack("entry form");
}

TEST_F(MakeupGamesTest, TheMatchGoesIntoTheMissedWeekAndTheGamesIntoTheSeasonOnce)
{
    // Row 2 bowls a 0 and a vacant -120: neither adds pins or a game.
    const int games[3][3] = {{150, 160, 170}, {0, -120, 130}, {200, 190, 180}};
    for (const bool inCurrentWeek : {false, true}) {
        SCOPED_TRACE(inCurrentWeek ? "a makeup of the current week" : "week 3 made up in week 5");
        if (inCurrentWeek)
            teamFourMisses(5);
        const QString missed = inCurrentWeek ? weeks[5] : weeks[3];
        const Tables storedMissed = readWeek(missed);
        const Tables storedCurrent = readWeek(weeks[5]);
        LoadNewestWeek();
        msgs.forgetShown();

        startMakeup(missed, {3, 4}, true);
        frmInputScores* form = InputScoresFormIfLoaded(0);
        ASSERT_NE(form, nullptr);
        typeMakeup(*form, games);
        ASSERT_TRUE(form->Command1->isEnabled());
        const Entered in = readForm(form->Pair);
        ASSERT_GT(in.series[1], 0);
        form->Command1->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(msgs.lastPrompt(), "Makeup has been completed");
        EXPECT_EQ(WeekFile, weeks[5]);
        EXPECT_EQ(NumTeams, 4);
        EXPECT_EQ(MakeupMode, 0);
        EXPECT_EQ(LeagueConst.AlwaysShowLineup, 0);
        EXPECT_EQ(DataChanged, 0);
        EXPECT_EQ(InputScoresFormIfLoaded(0), nullptr);
        const std::map<QString, QByteArray> after = currentFolderFiles();
        for (const auto& [name, bytes] : before) {
            if (name != missed && name != weeks[5]) {
                EXPECT_EQ(after.at(name), bytes) << name.toStdString();
            }
        }

        Tables wantMissed = storedMissed;
        applyMakeup(wantMissed, in, true, 1.0f, storedMissed);
        const Tables gotMissed = readWeek(missed);
        takeAverages(wantMissed, gotMissed);
        expectTables(gotMissed, wantMissed);
        if (!inCurrentWeek) {
            Tables wantCurrent = storedCurrent;
            applyMakeup(wantCurrent, in, false, 1.0f, storedMissed);
            const Tables gotCurrent = readWeek(weeks[5]);
            takeAverages(wantCurrent, gotCurrent);
            expectTables(gotCurrent, wantCurrent);
        }
        LoadNewestWeek();
    }
}

// The missed week and the current week are saved together: when the current week cannot be
// written, the missed week is not written either, and the current week is read again as stored.
TEST_F(MakeupGamesTest, ASaveThatFailsLeavesBothWeeksAsTheyWere)
{
    for (const QString& failing : {weeks[5], weeks[3]}) {
        SCOPED_TRACE(failing.toStdString());
        msgs.forgetShown();
        startMakeup(weeks[3]);
        frmInputScores* form = InputScoresFormIfLoaded(0);
        ASSERT_NE(form, nullptr);
        typeMakeup(*form, {{150, 160, 170}, {140, 150, 160}, {200, 190, 180}});
        plat::setWriteFault({plat::WriteFault::Fail, 10, failing, false});
        form->Command1->click();
        plat::clearWriteFault();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(msgs.prompts().contains(failing + " could not be saved\n\nNo space left on device"))
            << msgs.prompts().join(" | ").toStdString();
        EXPECT_FALSE(msgs.prompts().contains("Makeup has been completed"));
        expectCurrentWeekBack("a failed save");
    }
}

TEST_F(MakeupGamesTest, AMemberMissingFromAWeekIsReportedAndSkipped)
{
    // Team 4's third bowler left after week 3; another bowler holds his place in week 5.
    WeekFile = weeks[5];
    LoadWeekFile();
    const int16_t leaver = static_cast<int16_t>(BowlerWeek[3][4][0]);
    BowlerWeek[3][4][0] = 99;
    ASSERT_TRUE(SaveWeekFile());
    const Tables storedCurrent = readWeek(weeks[5]);
    LoadNewestWeek();
    RecNo = leaver;
    GetBowlerRec();
    const QString name = BowlerName;

    startMakeup(weeks[3]);
    frmInputScores* form = InputScoresFormIfLoaded(0);
    ASSERT_NE(form, nullptr);
    typeMakeup(*form, {{150, 160, 170}, {140, 150, 160}, {200, 190, 180}});
    msgs.forgetShown();
    form->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(msgs.prompts(), QStringList({name + " Does not exist in the makeup week. Makeup cannot be completed.",
                                           "Makeup has been completed"}));
    const Tables gotCurrent = readWeek(weeks[5]);
    for (int v : {10, 11})
        EXPECT_EQ(gotCurrent.bowlers[3][4][v], storedCurrent.bowlers[3][4][v]) << "value " << v;
    EXPECT_EQ(gotCurrent.bowlers[1][4][11], storedCurrent.bowlers[1][4][11] + 3);
}

} // namespace
