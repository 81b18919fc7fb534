// Edit > "&Arrange Team Order" on a built league: the re-input warning answered Yes, the teams
// moved into the order 3, 1, 4, 2, OK, then File > Save: the week file holds the old file's rows
// in the new order with the recorded team positions renumbered, and nothing else changed.
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "formats/WeekText.h"
#include "roster/ui/frmArrangeTeam.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ArrangeTeamOrder : public ::testing::Test {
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

TEST_F(ArrangeTeamOrder, TheSavedWeekHoldsTheOldRowsInTheNewOrderWithTheirPositionsRenumbered)
{
    tnxtest::LeagueBuilder().teams(4).positions(3).subs(3).weeks(2).build();
    LoadNewestWeek();
    // Who bowled where this week: pairing slots 1 to 4 held teams 2, 4, 1 and 3; the third
    // bowler of team 1 sat out; sub 1 bowled for team 4, sub 2 for team 2.
    const float pairing[] = {0, 2, 4, 1, 3};
    for (int t = 1; t <= 4; ++t) {
        TeamWeek[t][1] = pairing[t];
        for (int s = 1; s <= 3; ++s)
            BowlerWeek[s][t][1] = static_cast<float>(t);
    }
    BowlerWeek[3][1][1] = 0;
    SubWeek[1][1] = 4;
    SubWeek[2][1] = 2;
    SubWeek[3][1] = 0;
    ASSERT_TRUE(SaveWeekFile());
    DataChanged = 0;
    WeekText before;
    ASSERT_EQ(DecodeWeekText(fileBytes(WeekFile), before), WeekTextRead::Read);

    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES);
    modal.expect("frmArrangeTeam", [](QDialog& d) {
        auto& f = static_cast<frmArrangeTeam&>(d);
        for (int row : {2, 0, 1, 0}) { // teams 3, 1, 4, 2
            f.List1->setCurrentRow(row);
            QTest::keyClick(f.List1, Qt::Key_Return);
        }
        QTest::keyClick(f.Command1, Qt::Key_Return);
    });
    window->mnuEdit[8]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(DataChanged, -1);
    window->mnuFiles[2]->trigger();
    EXPECT_EQ(DataChanged, 0);

    WeekText after;
    ASSERT_EQ(DecodeWeekText(fileBytes(WeekFile), after), WeekTextRead::Read);
    const int origin[] = {0, 3, 1, 4, 2};
    const float newPosition[] = {0, 2, 4, 1, 3};
    auto renumbered = [&](WeekRow row) {
        const int old = static_cast<int>(row[1]);
        if (old >= 1 && old <= 4)
            row[1] = newPosition[old];
        return row;
    };
    ASSERT_EQ(after.teams.size(), before.teams.size());
    ASSERT_EQ(after.bowlers.size(), before.bowlers.size());
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const size_t from = static_cast<size_t>(origin[i] - 1);
        const size_t to = static_cast<size_t>(i - 1);
        WeekRow team = before.teams[from];
        team[1] = before.teams[to][1]; // the pairing slot's own value stays with the slot
        EXPECT_EQ(after.teams[to], renumbered(team));
        for (size_t s = 0; s < 3; ++s)
            EXPECT_EQ(after.bowlers[to * 3 + s], renumbered(before.bowlers[from * 3 + s])) << s;
    }
    ASSERT_EQ(after.subs.size(), before.subs.size());
    for (size_t s = 0; s < before.subs.size(); ++s)
        EXPECT_EQ(after.subs[s], renumbered(before.subs[s]));
    EXPECT_EQ(after.subs[0][1], 3);
    EXPECT_EQ(after.subs[1][1], 4);
    // Nothing else.
    EXPECT_EQ(after.version, before.version);
    EXPECT_EQ(after.date, before.date);
    EXPECT_EQ(after.integers, before.integers);
    EXPECT_EQ(after.singles, before.singles);
    EXPECT_EQ(after.comments, before.comments);
    for (int place = 0; place <= kHiScorePlaces; ++place) {
        for (int list = 0; list <= kHiScoreLists; ++list) {
            EXPECT_EQ(after.highs[place][list].RecNo, before.highs[place][list].RecNo);
            EXPECT_EQ(after.highs[place][list].Score, before.highs[place][list].Score);
        }
    }
}

} // namespace
