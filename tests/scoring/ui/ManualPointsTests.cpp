// The two "Wins and Losses" dialogs of points entered by hand, driven from inside their modal
// loops: what they open with, the zero box, the key filter and what they hand back.
#include "scoring/ui/frmManualPoint.h"
#include "scoring/ui/frmManualWin.h"

#include "core/PointTables.h"
#include "core/State.h"
#include "scoring/Points.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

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
        ResetMatchOrder();
        LeftSlot = 1;
        for (int p = 1; p <= 5; ++p)
            for (int t : {1, 2})
                Lineup[static_cast<size_t>(p)][static_cast<size_t>(t)] = static_cast<int16_t>(p);
        for (int t : {1, 2})
            TeamWeek[static_cast<size_t>(t)][32] = 0;
    }
    void TearDown() override { ResetSharedState(); }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
};

QStringList Texts(const std::array<QLineEdit*, 4>& boxes)
{
    QStringList texts;
    for (const QLineEdit* b : boxes)
        texts << b->text();
    return texts;
}

TEST_F(ManualPoints, ManualWinOpensWithTheComputedPointsAndOkKeepsThem)
{
    scoring::PairPoints points{5, 2, 2.5, 4.5};
    modal.expect(QStringLiteral("frmManualWin"), [](QDialog& d) {
        auto& f = static_cast<frmManualWin&>(d);
        EXPECT_EQ(f.windowTitle(), "Wins and Losses");
        EXPECT_EQ(f.Label1[0]->text(), QStringLiteral("Pin Pals").leftJustified(30));
        EXPECT_EQ(f.Label1[1]->text(), QStringLiteral("Gutter Kings").leftJustified(30));
        EXPECT_EQ(Texts(f.Text1), QStringList({"5", "2", "2.5", "4.5"}));
        EXPECT_EQ(f.Text1[0]->maxLength(), 5);
        EXPECT_EQ(f.Text1[0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        f.Command1->click();
    });
    ShowManualWin(points);
    EXPECT_FLOAT_EQ(points.LeftWon, 5);
    EXPECT_FLOAT_EQ(points.LeftLost, 2);
    EXPECT_FLOAT_EQ(points.RightWon, 2.5);
    EXPECT_FLOAT_EQ(points.RightLost, 4.5);
}

TEST_F(ManualPoints, ManualWinZeroBoxAndEscAsOk)
{
    scoring::PairPoints points{5, 2, 2, 5};
    modal.expect(QStringLiteral("frmManualWin"), [](QDialog& d) {
        auto& f = static_cast<frmManualWin&>(d);
        f.Check1->click();
        EXPECT_EQ(Texts(f.Text1), QStringList({"0", "0", "0", "0"}));
        f.Check1->click(); // clearing the tick zeroes them as well
        f.Text1[2]->setText(QStringLiteral("6"));
        f.Text1[3]->setText(QStringLiteral("x")); // no number: 0
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    ShowManualWin(points);
    EXPECT_FLOAT_EQ(points.LeftWon, 0);
    EXPECT_FLOAT_EQ(points.RightWon, 6);
    EXPECT_FLOAT_EQ(points.RightLost, 0);
}

// A lineup of 5 on each side, the fifth left bowler without a name.
TEST_F(ManualPoints, ManualPointShowsTheLineupAndHandsBackWhatTheBoxesHold)
{
    ManualTeamPoints[1][1] = 9;
    ManualTeamPoints[2][1] = 7;
    ManualTeamPoints[1][2] = 7;
    ManualTeamPoints[2][2] = 9;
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
        EXPECT_EQ(f.Text4[0]->text(), ".5");
        EXPECT_EQ(RetCode, 0);

        // No to the question: nothing changes and the tick goes.
        msgs.answer(plat::IDNO);
        f.Check1->click();
        EXPECT_EQ(msgs.lastTitle(), "Set Points to Zero");
        EXPECT_EQ(msgs.lastPrompt(), "Do you really want to set points to zero");
        EXPECT_FALSE(f.Check1->isChecked());
        EXPECT_EQ(f.Text3[0]->text(), "3.5");
        EXPECT_EQ(f.Text1[1]->text(), "7");

        // A letter is refused with a beep; digits and the point are taken.
        f.Text3[0]->setFocus();
        f.Text3[0]->selectAll();
        QTest::keyClicks(f.Text3[0], QStringLiteral("2a.5"));
        EXPECT_EQ(f.Text3[0]->text(), "2.5");
        EXPECT_EQ(msgs.beeps(), 1);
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

} // namespace
