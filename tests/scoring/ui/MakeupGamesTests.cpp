// Input > "&Makeup Games": the team chooser, and the makeup road from the menu through the load
// dialog, the chooser, the lineups and the entry form, with its ways out.
#include "scoring/ui/MakeupGames.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmLoadData.h"
#include "core/ui/frmTenvoraNx.h"
#include "scoring/EntryGrid.h"
#include "scoring/ui/EntryForms.h"
#include "scoring/ui/frmGetMakeupTeam.h"
#include "platform/ui/GridView.h"
#include "scoring/ui/frmInputScores.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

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
        WeekFile = weeks[3];
        LoadConstants();
        LoadWeekFile();
        for (int v : {3, 4, 5, 9, 23, 24, 25})
            TeamWeek[4][v] = 0;
        // It has played fewer points than the rest.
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
    void startMakeup(const QString& week, std::vector<int> teams = {3, 4})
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
        modal.expect("frmGetMakeupTeam", [teams](QDialog& d) {
            auto& chooser = static_cast<frmGetMakeupTeam&>(d);
            if (teams.empty()) {
                chooser.Command2->click();
                return;
            }
            chooser.Option1[1]->click();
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
        QWidget* grid = form.MSFlexGrid1[static_cast<size_t>(side)];
        for (QChar c : text) {
            int key = c.unicode();
            QString typed(c);
            if (c == u'\r' || c == u'\x1b') {
                key = c == u'\r' ? Qt::Key_Return : Qt::Key_Escape;
                typed.clear();
            }
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
            QCoreApplication::sendEvent(grid, &press);
        }
        QCoreApplication::processEvents();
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

} // namespace
