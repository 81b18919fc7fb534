// "News Paper Report": where the focus starts, OK waiting for a part, the team count, the boxes
// from the keyboard, OK building the scratch files and Cancel building nothing.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include "core/Constants.h"
#include "core/State.h"
#include "reports/ui/frmNewsPaper.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

bool ScratchFilesExist()
{
    for (const char* name : {"TeamNews.$$$", "BowlerNewsM.$$$", "BowlerNewsF.$$$"})
        if (QFile::exists(QDir::current().filePath(QLatin1String(name))))
            return true;
    return false;
}

void Activate(QDialog& d)
{
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
}

class NewsPaperDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder().teams(4).positions(3).weeks(1).build();
        ConstantRec& c = LeagueConst;
        c.NewsTeamGame = c.NewsTeamSeries = c.NewsMaleGame = c.NewsMaleSeries = 0;
        c.NewsFemaleGame = c.NewsFemaleSeries = 0;
        c.NewsTeamLines = 5;
        c.NewsTeams = c.NewsMen = c.NewsWomen = 0;
        RetCode = 0;
    }
    void TearDown() override { QApplication::processEvents(); }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(NewsPaperDialog, OkWaitsForAPartAndCancelBuildsNothing)
{
    tnxtest::MessageScript msgs;
    modal.expect("frmNewsPaper", [](QDialog& d) {
        auto& f = static_cast<frmNewsPaper&>(d);
        EXPECT_EQ(f.windowTitle(), "News Paper Report");
        Activate(d);
        // No game minimum: the first box has the focus.
        EXPECT_EQ(QApplication::focusWidget(), f.Text1[0]);
        EXPECT_EQ(f.Text1[6]->text(), "5");
        EXPECT_FALSE(f.OKButton->isEnabled());
        f.Check1[1]->click();
        EXPECT_TRUE(f.OKButton->isEnabled());
        f.Check1[1]->click();
        EXPECT_FALSE(f.OKButton->isEnabled());
        // The team part shows one team line to start with; without it the stored count is 0.
        f.Check1[0]->click();
        EXPECT_EQ(f.Text1[6]->text(), "1");
        EXPECT_TRUE(f.OKButton->isEnabled());
        f.Check1[0]->click();
        EXPECT_EQ(LeagueConst.NewsTeamLines, 0);
        f.Check1[2]->click();
        tnxtest::typeFast("\x1b");
    });
    ShowNewsPaper();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(RetCode, 27);
    EXPECT_FALSE(ScratchFilesExist());
    EXPECT_EQ(LeagueConst.NewsWomen, 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
}

// From the keyboard alone: the boxes filled as fast as a macro types, a bad entry refused with a
// beep, leaving the women's series box resetting the team count, Enter on OK.
TEST_F(NewsPaperDialog, TheBoxesFromTheKeyboardAndOkBuildsTheFiles)
{
    LeagueConst.NewsTeams = 1;
    LeagueConst.NewsMaleGame = 210;
    tnxtest::MessageScript msgs;
    modal.expect("frmNewsPaper", [&](QDialog& d) {
        auto& f = static_cast<frmNewsPaper&>(d);
        Activate(d);
        // A game minimum is set: straight to OK.
        ASSERT_EQ(QApplication::focusWidget(), f.OKButton);
        EXPECT_EQ(f.Text1[6]->text(), "5") << "opening changes no box";
        f.Text1[0]->setFocus();
        tnxtest::typeFast("850\r12a\r");
        EXPECT_EQ(msgs.beeps(), 1);
        EXPECT_EQ(f.Text1[1]->text(), "0") << "the stored value again";
        EXPECT_EQ(QApplication::focusWidget(), f.Text1[2]);
        tnxtest::typeFast("40000\r");
        EXPECT_EQ(msgs.beeps(), 2);
        EXPECT_EQ(f.Text1[2]->text(), "210");
        tnxtest::typeFast("\r\r-3\r");
        EXPECT_EQ(f.Text1[6]->text(), "1") << "leaving the women's series box";
        tnxtest::typeFast("3\r\r \r\r\r");
    });
    ShowNewsPaper();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(RetCode, 0);
    const ConstantRec& c = LeagueConst;
    EXPECT_EQ(c.NewsTeamGame, 850);
    EXPECT_EQ(c.NewsTeamSeries, 0);
    EXPECT_EQ(c.NewsMaleGame, 210);
    EXPECT_EQ(c.NewsFemaleSeries, -3);
    EXPECT_EQ(c.NewsTeamLines, 3);
    EXPECT_EQ(c.NewsTeams, 1);
    EXPECT_EQ(c.NewsMen, 1);
    EXPECT_EQ(c.NewsWomen, 0);
    EXPECT_TRUE(QFile::exists(QDir::current().filePath("TeamNews.$$$")));
    EXPECT_TRUE(QFile::exists(QDir::current().filePath("BowlerNewsM.$$$")));
    // The configuration was written.
    LeagueConst = {};
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.NewsTeamGame, 850);
    EXPECT_EQ(LeagueConst.NewsMen, 1);
}
