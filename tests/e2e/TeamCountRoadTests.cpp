// Edit > "&Add, Remove, Hide, Swap, Teams or Bowlers" > "&Remove Two Teams" on a built league: the
// two last teams removed through the main window, the program left and the league read again as
// the opening reads it: it opens on the pending week "99xxxxx.Tql" with two teams fewer, while the
// week file before it still holds the old number of teams. The blind team, asked again, is kept.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "roster/ui/frmArrangeTeam.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TeamCountRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        window = &LoadMainForm();
    }
    void TearDown() override
    {
        UnloadArrangeTeam();
        UnloadMainForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSharedState();
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    frmTenvoraNx* window = nullptr;
};

TEST_F(TeamCountRoad, TheLeagueOpensOnThePendingWeekWithTwoTeamsFewer)
{
    const QStringList weeks = tnxtest::LeagueBuilder().teams(6).positions(3).subs(2).weeks(4).schedule(20).build();
    LoadNewestWeek();
    ASSERT_EQ(WeekFile, weeks.last());
    const auto teams = TeamWeek;
    LeagueConst.BlindTeamNo = 3; // still within the four teams left: asked again
    {
        tnxtest::MessageScript msgs;
        tnxtest::RequestScript requests;
        // The warning, the explanation, and No to moving the removed teams' bowlers.
        msgs.answer({plat::IDYES, plat::IDOK, plat::IDNO}).type("1");
        modal.expect("frmArrangeTeam", [](QDialog& d) {
            auto& f = static_cast<frmArrangeTeam&>(d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            // Teams 1 and 2 go last and are removed.
            for (int k = 0; k < 6; ++k) {
                f.List1->setCurrentRow(k < 4 ? 2 : 0);
                QTest::keyClick(f.List1, Qt::Key_Return);
            }
            f.Command1->click();
        });
        window->mnuArrangeMain[11]->trigger();
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(requests.shown(), QStringList{"ShowScheduleDialog"});
        EXPECT_TRUE(msgs.prompts().contains("Last teams Removed"));
        ASSERT_EQ(msgs.inputs().size(), 1u);
        EXPECT_EQ(msgs.inputs()[0].title, "Blind team number 0 - 4");
    }
    ASSERT_EQ(NumTeams, 4);
    EXPECT_EQ(TeamWeek[1][0], teams[3][0]);

    // The program is left: nothing of the league stays in memory.
    UnloadArrangeTeam();
    UnloadMainForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetSharedState();

    window = &LoadMainForm();
    LoadNewestWeek();
    EXPECT_EQ(WeekFile, "99xxxxx.Tql");
    EXPECT_EQ(LeagueConst.BlindTeamNo, 1);
    EXPECT_EQ(NumTeams, 4);
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(TeamWeek[t][0], teams[static_cast<size_t>(t + 2)][0]) << t;
    EXPECT_EQ(SeasonWeekList(), weeks);

    WeekFile = weeks.last();
    RetCode = 0;
    LoadWeekFile();
    EXPECT_EQ(NumTeams, 6);
    EXPECT_EQ(TeamWeek, teams);
}

} // namespace
