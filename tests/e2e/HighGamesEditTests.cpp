// Edit > "&High Games" on a built league: a men's list picked, a holder replaced and a score
// changed, OK, then File > Save writes the corrected list into the week file.
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "awards/ui/frmEdHigh.h"
#include "awards/ui/frmGetHiScores.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "formats/WeekText.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Edits a men's high-game list through its dialogs and checks that the corrected, re-sorted list
// reaches the week file. The test plants three holders and saves them, picks the list in one
// dialog and changes the third place in the next, then saves from the File menu and decodes the
// file itself instead of trusting memory. The program's state is shared between tests, so the
// fixture resets it both before the window loads and after it is gone.
class HighGamesEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        window = &LoadMainForm();
    }
    void TearDown() override
    {
        UnloadMainForm();
        // Widgets released with deleteLater wait for an event loop; sending their delete events
        // here removes them before the state is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSharedState();
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    frmTenvoraNx* window = nullptr;
};

TEST_F(HighGamesEdit, ReplacedHolderAndChangedScoreReachTheWeekFileInTheirSortedPlace)
{
    tnxtest::LeagueBuilder()
        .teams(2)
        .positions(2)
        .bowler(1, 1, "John", "Smith", 1)
        .bowler(1, 2, "Al", "Old", 1)
        .bowler(2, 1, "Bob", "Best", 1)
        .bowler(2, 2, "Carl", "Cole", 1)
        .configure([](ConstantRec& rec) {
            rec.OfferUpdates = 0;
            rec.BowlerPrecedence = 1;
        })
        .build();
    LoadNewestWeek();
    HiScores = {};
    // Records run team by team, two to a team: 1 John Smith, 2 Al Old, 3 Bob Best, 4 Carl Cole.
    HiScores[1][5] = {1, 240, 0};
    HiScores[2][5] = {2, 230, 0};
    HiScores[3][5] = {3, 220, 0};
    ASSERT_TRUE(SaveWeekFile());
    // Cleared so that the -1 checked later can only come from the edit.
    DataChanged = 0;

    tnxtest::MessageScript msgs;
    modal.expect("frmEdHigh", [](QDialog& d) {
        QTest::mouseDClick(static_cast<frmEdHigh&>(d).Option1[4], Qt::LeftButton);
    });
    modal.expect("frmGetHiScores", [](QDialog& d) {
        auto& f = static_cast<frmGetHiScores&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(f.Label1_0->text(), "Male Scratch Game");
        // The rows count from 0, so this is third place, Bob Best with 220.
        QTest::mouseClick(f.Option1[2], Qt::LeftButton);
        QTest::keyClick(f.Option1[2], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.Combo1);
        f.Combo1->setCurrentIndex(f.Combo1->findText("Carl Cole"));
        QTest::keyClick(f.Combo1, Qt::Key_Return);
        f.Text2[2]->setFocus();
        QCoreApplication::processEvents();
        // Selecting the old score makes the typed 250 replace it instead of being added to its
        // digits.
        f.Text2[2]->selectAll();
        QTest::keyClicks(f.Text2[2], "250");
        // Leaving the box takes the score over and sorts the list, which puts Carl Cole in the top
        // row.
        QTest::keyClick(f.Text2[2], Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(f.Option1[0]->text(), "Carl Cole");
        f.Command1->click();
    });
    window->mnuEdit[7]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(DataChanged, -1);
    ASSERT_TRUE(window->mnuFiles[2]->text().contains("Save"));
    window->mnuFiles[2]->trigger();
    EXPECT_EQ(msgs.prompts(), (QStringList{"You may also select Edit, Recompute Yearly Highs, to fix high games and series",
                                           "    File Saved"}));

    WeekText week;
    ASSERT_EQ(DecodeWeekText(fileBytes(WeekFile), week), WeekTextRead::Read);
    // Carl Cole's 250 goes from third to first, 240 and 230 each move down one, and Bob Best is
    // gone, leaving place 4 empty.
    EXPECT_EQ(week.highs[1][5].RecNo, 4);
    EXPECT_EQ(week.highs[1][5].Score, 250);
    EXPECT_EQ(week.highs[2][5].RecNo, 1);
    EXPECT_EQ(week.highs[2][5].Score, 240);
    EXPECT_EQ(week.highs[3][5].RecNo, 2);
    EXPECT_EQ(week.highs[3][5].Score, 230);
    EXPECT_EQ(week.highs[4][5].RecNo, 0);
}

} // namespace
