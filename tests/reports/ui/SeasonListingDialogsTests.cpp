// "Most Improved" and "Final Average": the categories a league has, the keyboard, what OK and
// Cancel leave behind, the question about missing book averages and the help page.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/State.h"
#include "platform/ui/Help.h"
#include "reports/ReportBuffer.h"
#include "reports/ui/frmFinalAvg.h"
#include "reports/ui/frmMostImproved.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Keys as typed faster than the dialog draws: each goes to whatever has the focus when it comes.
// "\r" is Enter, "\x1b" Esc.
void TypeIntoFocus(const QString& keys)
{
    for (const QChar c : keys) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no focus for key " << int(c.unicode());
        if (c == u'\r')
            QTest::keyClick(target, Qt::Key_Return);
        else if (c == u'\x1b')
            QTest::keyClick(target, Qt::Key_Escape);
        else
            QTest::keyClick(target, c.toLatin1());
    }
}

void ShowActive(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

QByteArray ScreenTxtBytes()
{
    QFile f(QDir::current().filePath("Screen.Txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SeasonListingDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder().teams(2).positions(3).subs(1).weeks(8).build();
        // Every lineup bowler has his book average: no question unless a test wants one.
        LeagueConst.EntAvgGames = 21;
    }
    void TearDown() override
    {
        UnloadMostImproved();
        QApplication::processEvents();
        CloseReportFiles();
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(SeasonListingDialogs, CategoriesTheLeagueLacksAreDisabledAndAMixedLeagueStartsOnTheMen)
{
    struct Case {
        const char* name;
        int16_t men, women, boys, girls;
        int chosen; // 0..4, -1 none
        std::array<bool, 5> enabled;
    };
    const Case cases[] = {
        {"mixed", 1, 1, 0, 0, 0, {true, true, false, false, true}},
        {"women only", 0, 1, 0, 0, 1, {false, true, false, false, true}},
        {"adult junior", 1, 1, 1, 1, 0, {true, true, true, true, true}},
        {"juniors only", 0, 0, 1, 1, -1, {false, false, true, true, true}},
    };
    for (const Case& c : cases) {
        LeagueConst.AdultMale = c.men;
        LeagueConst.AdultFemale = c.women;
        LeagueConst.JrMale = c.boys;
        LeagueConst.JrFemale = c.girls;
        frmMostImproved& improved = MostImprovedForm();
        frmFinalAvg final;
        improved.Form_Activate();
        final.Form_Activate();
        for (const CategoryButtons* buttons : {&improved.Option1, &final.Option1}) {
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ((*buttons)[i]->isEnabled(), c.enabled[i]) << c.name << " " << i;
                EXPECT_EQ((*buttons)[i]->isChecked(), i == c.chosen) << c.name << " " << i;
            }
        }
        UnloadMostImproved();
        QApplication::processEvents();
    }
}

TEST_F(SeasonListingDialogs, MostImprovedOkStoresItsChoicesAndStaysLoadedForTheMenu)
{
    LeagueConst.AdultMale = LeagueConst.AdultFemale = 1;
    LeagueConst.TieDecimals = 1;
    LeagueConst.MostImprovedGender = 0;
    LeagueConst.UseNicknames = 0;
    modal.expect("frmMostImproved", [](QDialog& d) {
        auto& f = static_cast<frmMostImproved&>(d);
        EXPECT_EQ(f.windowTitle(), "Most Improved");
        EXPECT_TRUE(f.Check5->isChecked());
        EXPECT_EQ(ReportMinGames, 21);
        ShowActive(f);
        // The men's button has the focus: the arrow moves to the women; Enter to the games box,
        // 5 games (an "x" refused with a beep), then down the boxes: subs ticked, "Use Nicknames"
        // ticked, "Recompute" ticked, decimals unticked, and OK.
        ASSERT_EQ(QApplication::focusWidget(), f.Option1[0]);
        QTest::keyClick(f.Option1[0], Qt::Key_Down);
        EXPECT_TRUE(f.Option1[1]->isChecked());
        tnxtest::MessageScript msgs;
        TypeIntoFocus(QStringLiteral("\r"));
        EXPECT_EQ(QApplication::focusWidget(), f.Text1);
        TypeIntoFocus(QStringLiteral("x5\r \r\r \r \r \r"));
        EXPECT_EQ(msgs.beeps(), 1);
        EXPECT_EQ(f.Text1->text(), "5");
        EXPECT_EQ(ReportMinGames, 5);
        EXPECT_EQ(ImprovedIncludeSubs, 1);
        EXPECT_EQ(ImprovedIncludeZeroEntering, 0);
        EXPECT_EQ(LeagueConst.UseNicknames, 1);
        EXPECT_EQ(QApplication::focusWidget(), f.Command1);
        TypeIntoFocus(QStringLiteral("\r"));
    });
    ShowMostImproved();
    // Made for the list's request: unloaded again once it closed.
    QApplication::processEvents();
    EXPECT_EQ(MostImprovedFormIfLoaded(), nullptr);
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(LeagueConst.MostImprovedGender, 2);
    EXPECT_EQ(LeagueConst.TieDecimals, 0);

    // Run by the menu, the dialog stays loaded and hidden after OK, its boxes readable.
    frmMostImproved& form = MostImprovedForm();
    modal.expect("frmMostImproved", [](QDialog& d) {
        auto& f = static_cast<frmMostImproved&>(d);
        // A fresh dialog starts on the men again.
        EXPECT_TRUE(f.Option1[0]->isChecked());
        f.Option1[4]->setChecked(true);
        f.Check4->setChecked(true);
        f.Command1->click();
    });
    ShowMostImproved();
    QApplication::processEvents();
    ASSERT_EQ(MostImprovedFormIfLoaded(), &form);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.Check4->isChecked());
    EXPECT_EQ(LeagueConst.MostImprovedGender, 5);
}

TEST_F(SeasonListingDialogs, EscCancelsFromAnyControlAndUnloads)
{
    LeagueConst.AdultMale = 1;
    LeagueConst.MostImprovedGender = 4;
    for (const char* control : {"Text1", "Check2", "Command4"}) {
        modal.expect("frmMostImproved", [control](QDialog& d) {
            ShowActive(d);
            d.findChild<QWidget*>(QString::fromLatin1(control))->setFocus();
            TypeIntoFocus(QStringLiteral("\x1b"));
        });
        MostImprovedForm();
        RetCode = 0;
        ShowMostImproved();
        QApplication::processEvents();
        EXPECT_EQ(RetCode, 27) << control;
        EXPECT_EQ(MostImprovedFormIfLoaded(), nullptr) << control;
        EXPECT_EQ(LeagueConst.MostImprovedGender, 4) << control;
    }
}

TEST_F(SeasonListingDialogs, MissingBookAveragesAreOfferedOncePerRun)
{
    LeagueConst.AdultMale = 1;
    BowlerWeek[2][1][12] = 0; // 24 games, no book average
    ASSERT_GE(BowlerWeek[2][1][11], 21);
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES);
    modal.expect("frmEnteringAvg", [](QDialog& d) { d.reject(); });
    frmMostImproved& form = MostImprovedForm();
    form.Check1->setChecked(true);
    form.Option1[4]->setChecked(true);
    form.Form_Activate();
    ASSERT_EQ(msgs.messages().size(), 1u);
    EXPECT_EQ(msgs.messages()[0].title, "Bowler's Entering Averages");
    EXPECT_EQ(msgs.messages()[0].prompt,
        "One or more bowlers do not have a book average after 21 games\r\nWould you like to recalculate them now?");
    EXPECT_EQ(modal.shown(), QStringList {"frmEnteringAvg"});
    // Back from the entering averages: the boxes count again, the user's category stays.
    EXPECT_EQ(ImprovedIncludeSubs, 1);
    EXPECT_TRUE(form.Option1[4]->isChecked());

    form.Form_Activate();
    UnloadMostImproved();
    QApplication::processEvents();
    MostImprovedForm().Form_Activate();
    EXPECT_EQ(msgs.messages().size(), 1u);

    // A new run asks again.
    const float games = BowlerWeek[2][1][11];
    const ConstantRec config = LeagueConst;
    const int16_t lineup = LineupSize;
    const int16_t teams = NumTeams;
    ResetSharedState();
    LeagueConst = config;
    NumTeams = teams;
    LineupSize = lineup;
    BowlerWeek[2][1][12] = 0;
    BowlerWeek[2][1][11] = games;
    msgs.answer(plat::IDNO);
    MostImprovedForm().Form_Activate();
    EXPECT_EQ(msgs.messages().size(), 2u);
}

TEST_F(SeasonListingDialogs, MostImprovedHelpIsItsOwnPage)
{
    frmMostImproved& form = MostImprovedForm();
    form.Command3->click();
    ASSERT_NE(plat::helpBrowser(), nullptr);
    EXPECT_EQ(plat::helpBrowser()->source().fileName(), "4510.html");
    EXPECT_EQ(plat::helpBrowser()->documentTitle(), "Most improved bowler and final averages");
    plat::closeHelp();
}

TEST_F(SeasonListingDialogs, FinalAverageOkWritesTheListingWithTheChosenLayout)
{
    LeagueConst.AdultMale = LeagueConst.AdultFemale = 1;
    LeagueConst.UseNicknames = 1;
    OpenScreenTxt();
    modal.expect("frmFinalAvg", [](QDialog& d) {
        auto& f = static_cast<frmFinalAvg&>(d);
        EXPECT_EQ(f.windowTitle(), "Final Average");
        // Nicknames off while it is open; the social security number is not printed unless asked.
        EXPECT_EQ(LeagueConst.UseNicknames, 0);
        EXPECT_FALSE(f.Check3->isChecked());
        EXPECT_TRUE(f.Check4->isChecked());
        EXPECT_TRUE(f.Check1->isChecked());
        ShowActive(f);
        f.Option1[4]->setChecked(true);
        f.Text1->setFocus();
        // The box emptied counts as 0 when Enter leaves it; then "two wide", the heading unticked.
        TypeIntoFocus(QStringLiteral("\b\b\r"));
        EXPECT_EQ(f.Text1->text(), "0");
        EXPECT_EQ(ReportMinGames, 0);
        f.Option4->setChecked(true);
        f.Check1->setChecked(false);
        f.Command1->setFocus();
        TypeIntoFocus(QStringLiteral("\r"));
    });
    ShowFinalAvg();
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(FinalAvgHeading, 0);
    CloseScreenTxt();
    const QByteArray text = ScreenTxtBytes();
    // Two wide: the column heading, then every bowler (six and the sub) in three lines and a half.
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 8) << text.constData();
    EXPECT_TRUE(lines[1].startsWith("Name                   Pins Gms   Avg     Name")) << lines[1].constData();
}

TEST_F(SeasonListingDialogs, FinalAverageCancelWritesNothing)
{
    LeagueConst.AdultMale = 1;
    OpenScreenTxt();
    modal.expect("frmFinalAvg", [](QDialog& d) {
        ShowActive(d);
        static_cast<frmFinalAvg&>(d).Text1->setFocus();
        TypeIntoFocus(QStringLiteral("7\x1b"));
    });
    RetCode = 0;
    ShowFinalAvg();
    EXPECT_EQ(RetCode, 27);
    CloseScreenTxt();
    EXPECT_EQ(ScreenTxtBytes(), QByteArray());
}
