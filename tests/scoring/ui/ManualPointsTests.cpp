// The two "Wins and Losses" dialogs of points entered by hand, driven from inside their modal
// loops: what they open with, the zero box, the key filter and what they hand back.
#include "scoring/ui/frmManualPoint.h"
#include "scoring/ui/frmManualWin.h"

#include "core/PointTables.h"
#include "editor/ui/frmCalc.h"
#include "core/State.h"
#include "scoring/PairEntry.h"
#include "scoring/Points.h"
#include "scoring/Posting.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture for the two dialogs opened directly. Each test puts points in the shared variables,
// queues a handler that plays the user, and then calls ShowManualWin or ShowManualPoint. The
// handler runs while the dialog is open, and the checks after the call read what the dialog wrote
// back to the same variables.
class ManualPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(4)
            .positions(5)
            .lineupSize(5)
            .teamName(1, QStringLiteral("Pin Pals"))
            .teamName(2, QStringLiteral("Gutter Kings"))
            .bowler(1, 5, QString(), QString())
            .build();
        // ShowManualWin takes no team numbers, so the pair has to be set up in shared state. With
        // slot 1 on the left, team 1 is the left side and team 2 the right.
        ResetMatchOrder();
        LeftSlot = 1;
        // Lineup is indexed by position and then side, both from 1. Every lineup row holds the
        // same roster position, so points entered in row m belong to BowlerWeek[m].
        for (int p = 1; p <= 5; ++p)
            for (int t : {1, 2})
                Lineup[static_cast<size_t>(p)][static_cast<size_t>(t)] = static_cast<int16_t>(p);
        for (int t : {1, 2})
            TeamWeek[static_cast<size_t>(t)][32] = 0;
    }
    // The points, lineups and week tables are globals that outlive the fixture, so without this
    // reset one test's points would reach the next. It runs before the temporary folder member is
    // destroyed.
    void TearDown() override { ResetSharedState(); }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
};

// Reads the boxes in index order. For frmManualWin that is left won, left lost, right won, right
// lost.
QStringList Texts(const std::array<QLineEdit*, 4>& boxes)
{
    QStringList texts;
    for (const QLineEdit* b : boxes)
        texts << b->text();
    return texts;
}

TEST_F(ManualPoints, ManualWinOpensWithTheComputedPointsAndOkKeepsThem)
{
    // Four different values, so a box tied to the wrong variable shows up in the text comparison.
    // The halves also check that fractions survive the trip to text and back.
    LeftWon = 5;
    LeftLost = 2;
    RightWon = 2.5;
    RightLost = 4.5;
    // The handler has to be queued before ShowManualWin is called, because that call does not
    // return until the dialog is closed.
    modal.expect(QStringLiteral("frmManualWin"), [](QDialog& d) {
        auto& f = static_cast<frmManualWin&>(d);
        EXPECT_EQ(f.windowTitle(), "Wins and Losses");
        // Names are shown padded with blanks to 30 characters, so comparing with the bare name
        // would fail.
        EXPECT_EQ(f.Label1[0]->text(), QStringLiteral("Pin Pals").leftJustified(30));
        EXPECT_EQ(f.Label1[1]->text(), QStringLiteral("Gutter Kings").leftJustified(30));
        EXPECT_EQ(Texts(f.Text1), QStringList({"5", "2", "2.5", "4.5"}));
        EXPECT_EQ(f.Text1[0]->maxLength(), 5);
        EXPECT_EQ(f.Text1[0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        f.Command1->click();
    });
    ShowManualWin();
    EXPECT_FLOAT_EQ(LeftWon, 5);
    EXPECT_FLOAT_EQ(LeftLost, 2);
    EXPECT_FLOAT_EQ(RightWon, 2.5);
    EXPECT_FLOAT_EQ(RightLost, 4.5);
}

TEST_F(ManualPoints, ManualWinZeroBoxAndEscAsOk)
{
    LeftWon = RightLost = 5;
    LeftLost = RightWon = 2;
    modal.expect(QStringLiteral("frmManualWin"), [](QDialog& d) {
        auto& f = static_cast<frmManualWin&>(d);
        f.Check1->click();
        EXPECT_EQ(Texts(f.Text1), QStringList({"0", "0", "0", "0"}));
        f.Check1->click(); // clearing the tick zeroes them as well
        f.Text1[2]->setText(QStringLiteral("6"));
        f.Text1[3]->setText(QStringLiteral("x")); // no number: 0
        // Esc hands the boxes back just as OK does. LeftWon therefore ends as the 0 in its box and
        // not the 5 it started with, and RightWon takes the typed 6.
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    ShowManualWin();
    EXPECT_FLOAT_EQ(LeftWon, 0);
    EXPECT_FLOAT_EQ(RightWon, 6);
    EXPECT_FLOAT_EQ(RightLost, 0);
}

// The "Calculator" button of both dialogs opens the calculator modally above them; they go on
// with their points once it is closed.
TEST_F(ManualPoints, CalculatorButtonOpensTheCalculatorModally)
{
    LeftWon = 5;
    // Shared by both dialogs. The closing Esc matters: the click that opened the calculator
    // returns only when the calculator's modal loop ends.
    auto useCalculator = [](QDialog& c) {
        auto& calc = static_cast<frmCalc&>(c);
        EXPECT_EQ(calc.windowTitle(), "Calculator");
        tnxtest::typeKeys(calc.Number[0], "2.5+2.5=");
        EXPECT_EQ(calc.Readout->text(), "5");
        tnxtest::typeKeys(calc.Number[0], "\x1b");
    };
    modal.expect(QStringLiteral("frmManualWin"), [](QDialog& d) {
        auto& f = static_cast<frmManualWin&>(d);
        f.Picture1->click();
        EXPECT_EQ(f.Text1[0]->text(), "5");
        f.Command1->click();
    });
    // Queued second because it opens second, from inside the handler of frmManualWin. The order of
    // the queue has to match the order in which the dialogs appear.
    modal.expect(QStringLiteral("frmCalc"), useCalculator);
    ShowManualWin();
    modal.expect(QStringLiteral("frmManualPoint"), [](QDialog& d) {
        auto& f = static_cast<frmManualPoint&>(d);
        f.Picture1->click();
        f.Command1->click();
    });
    modal.expect(QStringLiteral("frmCalc"), useCalculator);
    ShowManualPoint(1, 2);
    // The list covers both halves of the test, each dialog ahead of the calculator it opened.
    // Nothing pending means that no queued handler was left unused.
    EXPECT_EQ(modal.shown(), (QStringList{"frmManualWin", "frmCalc", "frmManualPoint", "frmCalc"}));
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_FLOAT_EQ(LeftWon, 5);
    EXPECT_TRUE(msgs.prompts().isEmpty());
}

// A lineup of 5 on each side, the fifth left bowler without a name.
TEST_F(ManualPoints, ManualPointShowsTheLineupAndHandsBackWhatTheBoxesHold)
{
    // The first index is 1 for points won and 2 for points lost, and the last is the side, 1 left
    // and 2 right. The left team thus has 9 won and 7 lost, and the right team the reverse.
    ManualTeamPoints[1][1] = 9;
    ManualTeamPoints[2][1] = 7;
    ManualTeamPoints[1][2] = 7;
    ManualTeamPoints[2][2] = 9;
    // Same indexing with the lineup row in the middle. Each row shares 4 points, 3.5 to the left
    // bowler and 0.5 to the right.
    for (size_t m = 1; m <= 5; ++m) {
        ManualBowlerPoints[1][m][1] = 3.5;
        ManualBowlerPoints[2][m][1] = 0.5;
        ManualBowlerPoints[1][m][2] = 0.5;
        ManualBowlerPoints[2][m][2] = 3.5;
    }
    modal.expect(QStringLiteral("frmManualPoint"), [this](QDialog& d) {
        auto& f = static_cast<frmManualPoint&>(d);
        EXPECT_EQ(f.windowTitle(), "Wins and Losses");
        EXPECT_EQ(f.Label1->text(), QStringLiteral("# 1 ") + QStringLiteral("Pin Pals").leftJustified(30));
        EXPECT_EQ(f.Label2->text(), QStringLiteral("# 2 ") + QStringLiteral("Gutter Kings").leftJustified(30));
        EXPECT_EQ(f.Text1[0]->text(), "9");
        EXPECT_EQ(f.Text2[1]->text(), "9");
        // The form has a fixed set of rows, and those past the lineup of 5 must be hidden.
        // isVisibleTo asks about the box relative to the form, so the answer does not depend on
        // the form itself being on screen.
        for (int m = 0; m < frmManualPoint::kRows; ++m) {
            SCOPED_TRACE(m);
            const bool shown = m < 5;
            EXPECT_EQ(f.Text3[static_cast<size_t>(m)]->isVisibleTo(&f), shown);
            EXPECT_EQ(f.Text6[static_cast<size_t>(m)]->isVisibleTo(&f), shown);
            EXPECT_EQ(f.Label4[static_cast<size_t>(m)]->isVisibleTo(&f), shown);
        }
        EXPECT_EQ(f.Label3[0]->text(), "Bowler 1");
        EXPECT_EQ(f.Label3[4]->text(), "Vacant");
        EXPECT_EQ(f.Text3[0]->text(), "3.5");
        // Fractions below one are shown without the leading zero.
        EXPECT_EQ(f.Text4[0]->text(), ".5");
        EXPECT_EQ(RetCode, 0);

        // No to the question: nothing changes and the tick goes.
        msgs.answer(plat::IDNO);
        // The question is asked inside click(), so its answer has to be queued beforehand.
        f.Check1->click();
        EXPECT_EQ(msgs.lastTitle(), "Set Points to Zero");
        EXPECT_EQ(msgs.lastPrompt(), "Do you really want to set points to zero");
        EXPECT_FALSE(f.Check1->isChecked());
        EXPECT_EQ(f.Text3[0]->text(), "3.5");
        EXPECT_EQ(f.Text1[1]->text(), "7");

        // A letter is refused with a beep; digits and the point are taken.
        f.Text3[0]->setFocus();
        f.Text3[0]->selectAll();
        // With the old text selected, the first key replaces 3.5 and does not add to it. The four
        // keys then leave 2.5 and a single beep.
        QTest::keyClicks(f.Text3[0], QStringLiteral("2a.5"));
        EXPECT_EQ(f.Text3[0]->text(), "2.5");
        EXPECT_EQ(msgs.beeps(), 1);
        // Text3 and Text4 are the left bowler's points won and lost, Text5 and Text6 the right
        // bowler's. Index 4 is lineup row 5, so this box comes back as
        // ManualBowlerPoints[1][5][2].
        f.Text5[4]->setText(QStringLiteral("1"));
        f.Text6[4]->setText(QStringLiteral("1..")); // not a number: the value stays
        f.Text1[0]->setText(QStringLiteral("10"));
        QTest::keyClick(&f, Qt::Key_Escape); // no cancelling
        EXPECT_TRUE(f.isVisible());
        f.close(); // closing keeps the boxes
    });
    ShowManualPoint(1, 2);
    EXPECT_FLOAT_EQ(ManualTeamPoints[1][1], 10);
    EXPECT_FLOAT_EQ(ManualTeamPoints[2][1], 7);
    EXPECT_FLOAT_EQ(ManualBowlerPoints[1][1][1], 2.5);
    EXPECT_FLOAT_EQ(ManualBowlerPoints[1][5][2], 1);
    EXPECT_FLOAT_EQ(ManualBowlerPoints[2][5][2], 3.5);

    // Crediting adds to the season values 21 and 22, so they are read first and the checks are
    // made on the difference. Value 40 is expected to hold the newly entered points alone.
    const float won = BowlerWeek[1][1][21];
    const float lost = BowlerWeek[1][1][22];
    scoring::CreditManualBowlerPoints(1, 2);
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][21], won + 2.5F);
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][22], lost + 0.5F);
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][40], 2.5);
    EXPECT_FLOAT_EQ(BowlerWeek[5][2][40], 1);
}

TEST_F(ManualPoints, ManualPointZeroBoxAnsweredYes)
{
    ManualTeamPoints[1][1] = 4;
    // Points lost by the right bowler in row 3, which is the box Text6[2] checked below.
    ManualBowlerPoints[2][3][2] = 2;
    modal.expect(QStringLiteral("frmManualPoint"), [this](QDialog& d) {
        auto& f = static_cast<frmManualPoint&>(d);
        msgs.answer(plat::IDYES);
        f.Check1->click();
        EXPECT_TRUE(f.Check1->isChecked());
        EXPECT_EQ(f.Text1[0]->text(), "0");
        EXPECT_EQ(f.Text6[2]->text(), "0");
        f.Command1->click();
    });
    ShowManualPoint(1, 2);
    EXPECT_FLOAT_EQ(ManualTeamPoints[1][1], 0);
    EXPECT_FLOAT_EQ(ManualBowlerPoints[2][3][2], 0);
}

// The posting of a night opens the dialogs of a pair whose points are entered by hand.
class PostingByHand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        NumTeams = 2;
        // Slots count from 1 and slot 0 is unused: team 1 is on the left and team 2 on the right.
        MatchOrder = {0, 1, 2, 0, 0};
        LeagueConst.GamesPerSession = 3;
        LeagueConst.TeamHndcpType = 2;
        // One point for each of three games and one for the series, so a pair shares 4 points, and
        // so do two bowlers in match play.
        LeagueConst.GamePoints = 1;
        LeagueConst.SeriesPoints = 1;
        LeagueConst.IndGamePoints = 1;
        LeagueConst.IndSeriesPoints = 1;
    }
    void TearDown() override { ResetSharedState(); }

    // Lineups of `size` in roster order, every position 200 x 3 on the left against 100, 100, 300.
    void lineups(int size)
    {
        LineupSize = BowlersPerTeam = static_cast<int16_t>(size);
        LineupCount = {LineupSize, LineupSize};
        for (int p = 1; p <= size; ++p)
            for (int side = 0; side < 2; ++side) {
                Lineup[static_cast<size_t>(p)][static_cast<size_t>(side + 1)] = static_cast<int16_t>(p);
                // Left takes games 1 and 2 and the series, 600 to 500, and right takes game 3. By
                // pins each position is therefore worth 3 points to 1.
                const std::array<int, 3> games = side == 0 ? std::array<int, 3>{200, 200, 200} : std::array<int, 3>{100, 100, 300};
                for (int g = 0; g < 3; ++g)
                    pair.scores(side).setTextMatrix(p, scoring::kFirstGameCol + g, scoring::PlainText(static_cast<float>(games[static_cast<size_t>(g)])));
                // The series has its own grid and is filled in here by hand, so it must be kept
                // equal to the sum of the games above.
                pair.series(side).setTextMatrix(p, scoring::kSeriesCol, scoring::SeriesText(side == 0 ? 600 : 500));
            }
    }
    // A bowler's points won, points lost and value 40, which in these tests equals the points won
    // because the totals start from zero.
    static std::array<float, 3> member(int position, int team)
    {
        const WeekRow& r = BowlerWeek[static_cast<size_t>(position)][static_cast<size_t>(team)];
        return {r[21], r[22], r[40]};
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    scoring::PairEntry pair;
};

TEST_F(PostingByHand, AnOverriddenPairOpensManualWinAndOkPostsThePointsUnchanged)
{
    lineups(1);
    // Left wins games 1 and 3, game 2 is tied, right wins the series: 2.5 to 1.5.
    const std::array<int, 7> left = {1, 1, 1, 0, 0, 0, 0};
    // Entries 0 to 2 are the games and entry 6 is the series. A box ticked on both sides splits
    // its point, so left has 1 + 0.5 + 1 = 2.5 and right 0.5 + 1 = 1.5. The pins alone would give
    // 3 to 1, so the dialog's figures must come from the ticks.
    const std::array<int, 7> right = {0, 1, 0, 0, 0, 0, 1};
    for (size_t b = 0; b < 7; ++b) {
        pair.Check1[b].Value = static_cast<int16_t>(left[b]);
        pair.Check2[b].Value = static_cast<int16_t>(right[b]);
    }
    // Marks the pair as overridden on the left team's row. This test does not set ManualWinLoss,
    // so the mark is what brings up frmManualWin during posting.
    TeamWeek[1][30] = -1;
    modal.expect(QStringLiteral("frmManualWin"), [](QDialog& d) {
        auto& f = static_cast<frmManualWin&>(d);
        EXPECT_EQ(Texts(f.Text1), QStringList({"2.5", "1.5", "1.5", "2.5"}));
        f.Command1->click();
    });
    BumpTeamScores({&pair});
    EXPECT_EQ((std::array<float, 4>{TeamWeek[1][12], TeamWeek[1][13], TeamWeek[2][12], TeamWeek[2][13]}),
              (std::array<float, 4>{2.5, 1.5, 1.5, 2.5}));
    // The bowler is credited with the points of his team.
    EXPECT_EQ(member(1, 1), (std::array<float, 3>{2.5, 1.5, 2.5}));
}

// Nine bowlers a side: the dialog offers eight, the ninth keeps the points match play gave him.
TEST_F(PostingByHand, NineBowlerMatchPlayByHand)
{
    lineups(9);
    // Match play with points by hand leads to frmManualPoint. Nine positions at 3 to 1 make the 27
    // and 9 that the team boxes open with.
    LeagueConst.MatchPoints = 1;
    LeagueConst.ManualWinLoss = 1;
    modal.expect(QStringLiteral("frmManualPoint"), [](QDialog& d) {
        auto& f = static_cast<frmManualPoint&>(d);
        EXPECT_EQ(f.Text1[0]->text(), "27");
        EXPECT_EQ(f.Text2[0]->text(), "9");
        EXPECT_TRUE(f.Text3[7]->isVisibleTo(&f));
        EXPECT_EQ(f.Text3[7]->text(), "3");
        // Raises the points lost by the first left bowler from 1 to 2, and the next line those of
        // his team from 9 to 10. The posted values below are 3 and 2 for him and 27 and 10 for the
        // team.
        f.Text4[0]->setText(QStringLiteral("2"));
        f.Text1[1]->setText(QStringLiteral("10"));
        f.Command1->click();
    });
    BumpTeamScores({&pair});
    EXPECT_EQ((std::array<float, 2>{TeamWeek[1][12], TeamWeek[1][13]}), (std::array<float, 2>{27, 10}));
    EXPECT_EQ(member(1, 1), (std::array<float, 3>{3, 2, 3}));
    EXPECT_EQ(member(8, 2), (std::array<float, 3>{1, 3, 1}));
    // Position 9 has no boxes in the dialog, so its 3 to 1 comes straight from the pins.
    EXPECT_EQ(member(9, 1), (std::array<float, 3>{3, 1, 3}));
    EXPECT_EQ(member(9, 2), (std::array<float, 3>{1, 3, 1}));
}

} // namespace
