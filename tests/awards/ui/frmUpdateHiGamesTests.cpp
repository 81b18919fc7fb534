// "Update High Games": its boxes from the keyboard, the options it shows and stores, the closing
// question, Cancel and Esc, and the box read while the recount runs.
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include "awards/ui/frmUpdateHiGames.h"
#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/Messages.h"
#include "platform/ui/Help.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// The cast is unchecked. It holds because each script here is registered under the name
// frmUpdateHiGames.
frmUpdateHiGames& Form(QDialog& d)
{
    return static_cast<frmUpdateHiGames&>(d);
}

// LoadConstants reads into the global LeagueConst, so the copy in memory is set aside and put
// back. A test can thus compare file and memory without disturbing either.
ConstantRec ConfigOnDisk()
{
    const ConstantRec inMemory = LeagueConst;
    LoadConstants();
    const ConstantRec onDisk = LeagueConst;
    LeagueConst = inMemory;
    return onDisk;
}

// Four teams of three, three games a night, three weeks; team handicap method `teamHandicap`.
class UpdateHiGamesDialog : public ::testing::Test {
protected:
    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    // The week file names as the builder returns them, counted from 0: weeks[2] is the third and
    // last week.
    QStringList weeks;

    // Method 4 is the default because it is the one that enables Check5. A test may call this more
    // than once to start over with another method.
    void build(int teamHandicap = 4)
    {
        weeks = tnxtest::LeagueBuilder()
                    .teams(4)
                    .positions(3)
                    .weeks(3)
                    .configure([=](ConstantRec& c) {
                        c.TeamHndcpType = static_cast<int16_t>(teamHandicap);
                        // On for any method, so that its being cleared under method 2 can be seen.
                        c.IgnoreZeroHdcpTeamHighs = 1;
                        // Three games is also the ceiling for the series games: the OK test types
                        // 4 and expects 3.
                        c.GamesPerSession = 3;
                        c.SeriesGames = 3;
                    })
                    .build();
    }
};

} // namespace

TEST_F(UpdateHiGamesDialog, TheNumberBoxesFromTheKeyboard)
{
    build();
    tnxtest::MessageScript msgs;
    modal.expect("frmUpdateHiGames", [&](QDialog& d) {
        auto& f = Form(d);
        EXPECT_EQ(f.windowTitle(), "Update High Games");
        // Typed keys go to the focused widget, so the window has to be active before the first one
        // is sent.
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        ASSERT_EQ(QApplication::focusWidget(), f.Text6);
        // Enter walks the boxes forward; typed over, the whole text goes.
        tnxtest::typeFast(QStringLiteral("2\r\r\r15\r"));
        // The 2 replaces the text of Text6, three Enters walk on to Text5, and 15 is refused
        // there: above 12, it brings the prompt and the box returns to 3.
        EXPECT_EQ(f.Text6->text(), "2");
        EXPECT_EQ(msgs.prompts(), QStringList {"Please enter a number between 0 and 12"});
        EXPECT_EQ(f.Text5->text(), "3");
        EXPECT_EQ(QApplication::focusWidget(), f.Text5); // the refused value keeps the focus
        // A letter beeps and moves on; at most four digits; Up goes back.
        tnxtest::typeFast(QStringLiteral("x123456"));
        // The x is spent on leaving Text5, so the digits land in Text4, which takes 1234 and drops
        // 5 and 6.
        EXPECT_EQ(msgs.beeps(), 1);
        EXPECT_EQ(QApplication::focusWidget(), f.Text4);
        EXPECT_EQ(f.Text4->text(), "1234");
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(f.Text4, &up);
        EXPECT_EQ(QApplication::focusWidget(), f.Text5);
        // The hint line follows the mouse.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(f.Check4, &enter);
        EXPECT_EQ(f.Label8->text(), "This option will zero out the high games every week before computing the new ones.");
        // Esc in a box cancels.
        tnxtest::typeFast(QStringLiteral("\x1b"));
    });
    EXPECT_FALSE(ShowUpdateHiGames(false));
    EXPECT_EQ(RetCode, 27);
    // Proves the script ran. Had the dialog not opened, the checks inside it would have been
    // skipped without a failure.
    EXPECT_EQ(modal.pending(), 0);
}

TEST_F(UpdateHiGamesDialog, TheTeamHandicapBoxOnlyForTheFourthMethod)
{
    // Method 4 leaves the option at 1. Method 2 shows the box disabled and unchecked, and closing
    // the dialog leaves 0 in the configuration although it was built with 1.
    for (const int method : {4, 2}) {
        SCOPED_TRACE(method);
        build(method);
        modal.expect("frmUpdateHiGames", [&](QDialog& d) {
            auto& f = Form(d);
            EXPECT_EQ(f.Check5->isEnabled(), method == 4);
            EXPECT_EQ(f.Check5->isChecked(), method == 4);
            EXPECT_EQ(f.Combo1->count(), 10);
            EXPECT_EQ(f.Combo1->itemText(5), "No precedence win all awards");
            f.Command2->click();
        });
        ShowUpdateHiGames(false);
        EXPECT_EQ(LeagueConst.IgnoreZeroHdcpTeamHighs, method == 4 ? 1 : 0);
    }
}

TEST_F(UpdateHiGamesDialog, OkLowersTheSeriesGamesAndRecountsWithTheNewPrecedenceKeptOnlyWhenAsked)
{
    build();
    // The starting value must differ from the one chosen below, or the later checks for 1 would
    // prove nothing.
    ASSERT_EQ(LeagueConst.TeamPrecedence, 1);
    tnxtest::MessageScript msgs;
    // Queued ahead, because the question comes up while the OK click is still being handled.
    msgs.answer(plat::IDNO); // "Would you like to keep the new settings?"
    modal.expect("frmUpdateHiGames", [&](QDialog& d) {
        auto& f = Form(d);
        // One more than the three games of a session, so OK has to lower it.
        f.Text4->setText(QStringLiteral("4"));
        f.Combo1->setCurrentIndex(5); // no precedence: a team may hold several places
        f.Command1->click();
        EXPECT_EQ(f.Text4->text(), "3");
    });
    EXPECT_TRUE(ShowUpdateHiGames(false));
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(msgs.prompts(), QStringList {"Would you like to keep the new settings?"});
    EXPECT_EQ(msgs.lastTitle(), "Keep Precedence");
    // Answering No keeps the old precedence both in memory and on disk, while the lowered series
    // games are stored.
    EXPECT_EQ(LeagueConst.TeamPrecedence, 1);
    EXPECT_EQ(ConfigOnDisk().TeamPrecedence, 1);
    EXPECT_EQ(ConfigOnDisk().SeriesGames, 3);
    EXPECT_EQ(DataChanged, 0);
    EXPECT_EQ(RecountAwardCounts, 0);
    // The weeks were recounted under the chosen precedence: list 1 holds a team twice.
    EXPECT_EQ(WeekFile, weeks.last());
    // A multiset keeps repeated teams and a set drops them. Places holding teams 1, 1 and 3 would
    // count 3 against 2, so a larger multiset means some team holds two places. Places without a
    // score are skipped.
    std::multiset<int> teams;
    for (int place = 1; place <= kHiScorePlaces; ++place)
        if (HiScores[place][1].Score > 0)
            teams.insert(HiScores[place][1].RecNo);
    EXPECT_GT(teams.size(), std::set<int>(teams.begin(), teams.end()).size());
}

TEST_F(UpdateHiGamesDialog, ZeroScoresIfThereIsNoNameIsReadWhileTheDialogIsLoaded)
{
    build();
    // The global RecNo selects the record that is written, so bowler 2 is left without a name.
    RecNo = 2;
    ClearBowlerRec();
    PutBowlerRec();
    ReportName = QStringLiteral("UpdateHighs");
    // With the dialog not loaded the answer is false, even under this report name.
    EXPECT_FALSE(ZeroScoresIfNoName());
    tnxtest::MessageScript msgs;
    modal.expect("frmUpdateHiGames", [](QDialog& d) {
        auto& f = Form(d);
        f.Check3->setChecked(true);
        EXPECT_TRUE(ZeroScoresIfNoName());
        f.Command1->click();
    });
    ShowUpdateHiGames(false);
    // Lets events still queued from the closing dialog run before the question is asked again.
    QApplication::processEvents();
    EXPECT_FALSE(ZeroScoresIfNoName());
    ReportName.clear();
    // The week is loaded again from disk, so the checks see what the recount stored and not rows
    // left in memory.
    WeekFile = weeks[2];
    RetCode = 0;
    LoadWeekFile();
    // Position 2 of team 1 is the nameless bowler, whose series is now zero. Position 1 has a name
    // and keeps its scores, so the option did not clear the whole team.
    EXPECT_EQ(BowlerWeek[2][1][9], 0);
    EXPECT_NE(BowlerWeek[1][1][9], 0);
}

TEST_F(UpdateHiGamesDialog, HelpOpensItsPage)
{
    build();
    modal.expect("frmUpdateHiGames", [](QDialog& d) {
        Form(d).Command3->click();
        // Help leaves the dialog open, so the script closes it; reject() gives the same RetCode 27
        // as Esc.
        d.reject();
    });
    ShowUpdateHiGames(false);
    ASSERT_NE(plat::helpBrowser(), nullptr);
    EXPECT_EQ(plat::helpBrowser()->source().fileName(), "10530.html");
    EXPECT_EQ(RetCode, 27);
}
