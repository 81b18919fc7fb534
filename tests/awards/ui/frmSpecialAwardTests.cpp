// The earned-awards dialog: the print buttons' enabling, the threshold boxes, Cancel, and the
// Print menu's road through it to the listing.
#include "awards/ui/frmSpecialAward.h"

#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The fixture builds a small league on disk for each test. Forms, configuration and week rows are
// program-wide globals, so a test that loads or changes them relies on SetUp and TearDown to keep
// it apart from the next.
class SpecialAwardTest : public ::testing::Test {
protected:
    // Declared first, so destroyed last: the scripts below go away while the folder object still
    // exists.
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;

    void SetUp() override
    {
        tnxtest::LeagueBuilder().teams(2).positions(1).lineupSize(1).subs(0)
            .bowler(1, 1, "John", "Smith", 1).bowler(2, 1, "Tom", "Brown", 1)
            .configure([](ConstantRec& c) {
                // One include is on and the others off, so the listing test finds a single box to
                // rely on. The zero threshold is what the first test expects to see turned into
                // 999.
                c.IncludeABCAwards = 1;
                c.IncludeWIBCAwards = c.IncludeYABAAwards = c.IncludeSpecialMale = c.IncludeSpecialFemale = 0;
                c.IncludeSeniorAwards = c.IncludeNewsReport = 0;
                c.MaleHiGameSpecial = 0;
            })
            .build();
    }
    void TearDown() override
    {
        // The forms outlive a test unless dropped here. The null date replaces the day pinned by
        // the listing test, which would otherwise carry over.
        DropSpecialAwardForm();
        UnloadMainForm();
        plat::setToday(QDate());
    }

    static void setAllIncludes(int16_t value)
    {
        ConstantRec& c = LeagueConst;
        c.IncludeABCAwards = c.IncludeWIBCAwards = c.IncludeSpecialMale = c.IncludeSpecialFemale = value;
        c.IncludeYABAAwards = c.IncludeNewsReport = c.IncludeSeniorAwards = value;
        ShowAwardsAfterInput = value;
    }
};

TEST_F(SpecialAwardTest, ThePrintButtonsFollowTheBoxesAndAnEmptyThresholdReads999)
{
    // The flags go in before the form is first asked for, because its boxes are filled from them
    // on loading.
    setAllIncludes(0);
    frmSpecialAward& form = SpecialAwardForm();
    // All boxes off does not disable the buttons at opening; that happens when a box is toggled,
    // as the on and off of Check1[3] shows.
    EXPECT_TRUE(form.Command1[0]->isEnabled()) << "opened with every box off";
    EXPECT_TRUE(form.Command1[1]->isEnabled());
    EXPECT_EQ(form.Text1[0]->text(), "999"); // 0 in the configuration
    // Loading alone already puts 999 in the configuration in memory, before Apply.
    EXPECT_EQ(LeagueConst.MaleHiGameSpecial, 999);

    form.Check1[3]->setChecked(true);
    EXPECT_TRUE(form.Command1[0]->isEnabled());
    form.Check1[3]->setChecked(false);
    EXPECT_FALSE(form.Command1[0]->isEnabled());
    EXPECT_FALSE(form.Command1[1]->isEnabled());

    form.Text2[1]->setText("");
    // The handler is called directly, since setText moves no focus.
    form.Threshold_LostFocus(form.Text2[1]);
    EXPECT_EQ(form.Text2[1]->text(), "999");
    form.Text3[0]->setText("240");
    form.Threshold_LostFocus(form.Text3[0]);
    EXPECT_EQ(form.Text3[0]->text(), "240");
    // Emptied again without the lost-focus handler, so Apply itself has to turn the blank into
    // 999.
    form.Text2[1]->setText("");
    form.Command4_Click(); // Apply
    EXPECT_EQ(LeagueConst.MaleOverAvgSeriesSpecial, 999);
    EXPECT_EQ(LeagueConst.FemaleHiGameSpecial, 240);
}

TEST_F(SpecialAwardTest, CancelLeavesTheConfigurationFileAsItWas)
{
    const QString path = plat::findFile(QDir::currentPath(), "Constant.Tqk");
    const QByteArray before = fileBytes(path);
    // The script must be queued before the menu action, because trigger() returns after the dialog
    // has closed. Apply comes before Cancel on purpose: applied values must not reach the file
    // either.
    modal.expect("frmSpecialAward", [](QDialog& d) {
        auto& form = static_cast<frmSpecialAward&>(d);
        form.Check1[1]->setChecked(true);
        form.Text1[1]->setText("650");
        form.Command4_Click();
        form.Command2->click();
    });
    tnxtest::RequestScript requests;
    LoadMainForm().Awards[3]->trigger();
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(requests.shown(), QStringList());
    EXPECT_EQ(RetCode, 0);
}

TEST_F(SpecialAwardTest, PrintWeeklyAwardsFromThePrintMenuShowsTheListing)
{
    WeekDate = "03/07/2004";
    plat::setToday(QDate(2004, 3, 7));
    // Record number and sex are kept while the rest of the row is cleared. Team 1 then has games
    // 210, 100, 100 and series 410; team 2 has 205 and 405.
    for (int team = 1; team <= 2; ++team) {
        WeekRow& row = BowlerWeek[1][team];
        const float recNo = row[0];
        const float sex = row[31];
        row = {};
        row[0] = recNo;
        row[31] = sex;
        row[3] = team == 1 ? 210 : 205;
        row[4] = row[5] = 100;
        row[9] = row[3] + 200;
        row[11] = 24;
        row[13] = 139.6f;
    }
    LeagueConst.UseNicknames = 1;
    modal.expect("frmSpecialAward", [](QDialog& d) {
        auto& form = static_cast<frmSpecialAward&>(d);
        EXPECT_TRUE(form.Check1[0]->isChecked());
        form.Command1[0]->click();
    });
    tnxtest::RequestScript requests;
    QStringList listing;
    // The answer runs at the moment the report is requested, so Screen.Txt is read as the viewer
    // would find it.
    requests.answer("ShowReport", [&] {
        EXPECT_EQ(ReportName, "SpecialAwards2");
        EXPECT_EQ(PrintoutNo, 26);
        EXPECT_EQ(ReportIsText, -1);
        listing = QString::fromLatin1(fileBytes(plat::findFile(QDir::currentPath(), "Screen.Txt")))
                      .split("\r\n", Qt::SkipEmptyParts);
    });
    LoadMainForm().Awards[3]->trigger();
    EXPECT_EQ(requests.shown(), QStringList{"ShowReport"});
    // Guards the mid() below, whose start would be negative for a shorter listing.
    ASSERT_GE(listing.size(), 6);
    // 139.6 is under the 140 limit and prints as 139; the 24 games of slot 11 print as 21. Brown's
    // 205 stands before Smith's 210, though Smith was built first.
    EXPECT_EQ(listing.mid(listing.size() - 6),
              (QStringList{"1=Male 2=Female 3=JrMale 4=JrFemale",
                           "<<< Without a book average, some awards will not count until they bowl more than 21 games >>>",
                           "Sex Date Name              Game1 Game2 Game3  Ser. Games Score Average Qualifier ",
                           "===================[Male 200 Game if Average is 140 or Less]===================",
                           "1 03/07 Tom Brown           205   100   100   405    21   205  Cur. 139     205",
                           "1 03/07 John Smith          210   100   100   410    21   210  Cur. 139     210"}));
    // Printing has to leave the nickname option as it was set above.
    EXPECT_EQ(LeagueConst.UseNicknames, 1);
    EXPECT_EQ(SpecialAwardFormIfLoaded(), nullptr);
    EXPECT_EQ(RetCode, 0);
}

} // namespace
