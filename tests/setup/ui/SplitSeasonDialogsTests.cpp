// The split-season dialog over its preview and the combining of the halves at the season's end,
// through their controls.
#include "support/FileBytes.h"
#include "support/Golden.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/CombinedHalves.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmBackup.h"
#include "editor/ui/frmPreview.h"
#include "setup/SplitSeason.h"
#include "setup/ui/frmCmbinSplit.h"
#include "setup/ui/frmSplitSeason.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Runs the split-season dialog and the combining of the halves against league files on disk, and
// judges them by the shared state they leave. ModalScript callbacks are registered first, because
// ShowSplitSeason and AskCombineSplit do not return until their dialogs are closed. The callbacks
// then click the controls and read TeamWeek, LeagueConst and the written sheet between clicks.
// Each fixture keeps a copy of TeamWeek to compare with afterwards. Forms are unloaded and their
// posted deletions delivered by hand, since a test returns to no event loop that would do it.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reads Screen.Rtf from the current directory again at each call, so the lines are those of the
// latest rebuild and not of an earlier one.
QStringList sheetLines()
{
    return tnxtest::rtfTextLines(fileBytes(QDir::current().filePath("Screen.Rtf")));
}

bool sheetHas(const QString& text)
{
    for (const QString& line : sheetLines())
        if (line.contains(text))
            return true;
    return false;
}

// Four teams after three weeks; every team has current and season won-lost, bowler points and
// high-score lists. The newest week is loaded, the input road has moved WeekNo on.
class SplitSeasonDialog : public ::testing::Test {
protected:
    // Gives each team its own nonzero figures, so that both a zeroed column and a mixed-up team
    // show. Team 2, for example, gets 12 and 7 in columns 14 and 15, and 22 and 17 in columns 12
    // and 13. The week is saved and copied before WeekNo moves to 4, because the cancel test
    // expects week 3 and these same figures back.
    void SetUp() override
    {
        ResetSharedState();
        weeks = tnxtest::LeagueBuilder()
                    .teams(4)
                    .weeks(3)
                    .configure([](ConstantRec& c) {
                        c.ShowOfficerLanes = 1;
                        c.ZeroYearlyHighs = 0;
                    })
                    .build();
        for (int t = 1; t <= 4; ++t) {
            TeamWeek[t][14] = static_cast<float>(10 + t);
            TeamWeek[t][15] = static_cast<float>(9 - t);
            TeamWeek[t][12] = static_cast<float>(20 + t);
            TeamWeek[t][13] = static_cast<float>(19 - t);
            for (int p = 1; p <= BowlersPerTeam; ++p)
                BowlerWeek[p][t][21] = 5;
        }
        HiScores[1][1] = {1, 650, 0};
        HiScores[1][5] = {3, 280, 0};
        ASSERT_TRUE(SaveWeekFile());
        stored = TeamWeek;
        WeekNo = 4;
        OperationCode = 99;
    }
    // Also runs when a test has failed halfway, so a preview left open does not reach the next
    // test. The folder member still exists at this point, as members are destroyed after TearDown.
    void TearDown() override
    {
        UnloadPreview();
        flushDeletes();
    }

    tnxtest::TempLeagueFolder folder;
    QStringList weeks;
    // Has TeamWeek's own type, so the whole table can be copied by assignment and compared with
    // ==.
    decltype(TeamWeek) stored {};
};

TEST_F(SplitSeasonDialog, OpensOverThePreviewWithCurrentWonLostZeroedAndEveryChangeRebuildsIt)
{
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    // The callback runs inside ShowSplitSeason below. It must end by closing the dialog, or that
    // call would not come back.
    modal.expect("frmSplitSeason", [&](QDialog& dialog) {
        auto& d = static_cast<frmSplitSeason&>(dialog);
        EXPECT_EQ(d.windowTitle(), "Split Season");
        EXPECT_EQ(SplitSeasonIfOpen(), &d);
        // A failed ASSERT leaves this callback alone, not the test. It stands before the next
        // line, which uses the pointer.
        ASSERT_NE(PreviewFormIfLoaded(), nullptr);
        EXPECT_GT(PreviewFormIfLoaded()->pageCount(), 0);
        // As the first activation leaves them.
        for (QCheckBox* box : {d.Check1[0], d.Check1[1], d.Check1[3], d.Check2[0]})
            EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
        for (QCheckBox* box : {d.Check1[2], d.Check2[1], d.Check2[2], d.Check2[3], d.Check3[0], d.Check4[0],
                               d.Check4[1], d.Check5[0], d.Check5[1], d.Check6})
            EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
        EXPECT_FALSE(d.Check1[2]->isEnabled());
        EXPECT_EQ(d.Check6->text(), "Zero bowler's individual  wins and losses (Points)");
        EXPECT_EQ(d.Check2[2]->toolTip(),
                  "Freezes the season wins and losses, only the current won lost column chnages");
        // The sheet: both columns, the current one zeroed and sorted on.
        EXPECT_TRUE(sheetHas("Current     Season"));
        EXPECT_EQ(LeagueConst.SortOnCurrent, 1);
        EXPECT_EQ(LeagueConst.SortedWonLostOnly, 0);
        // The league was built with officer lanes on. The dialog holds them off while it is open,
        // and both OK and Cancel bring the 1 back.
        EXPECT_EQ(LeagueConst.ShowOfficerLanes, 0);
        for (int t = 1; t <= 4; ++t) {
            EXPECT_EQ(TeamWeek[t][14], 0.0f);
            EXPECT_EQ(TeamWeek[t][12], stored[t][12]);
        }
        EXPECT_EQ(SplitOpt1, -1);
        EXPECT_EQ(WeekNo, 4);

        // Season won-lost zeroed, then back as stored: every rebuild starts from the stored week.
        d.Check2[3]->click();
        // Team 2's season wins go from 22 to 0, and the second click brings back 22 and 17 from
        // the stored week.
        EXPECT_EQ(TeamWeek[2][12], 0.0f);
        EXPECT_EQ(SplitOpt3, -1);
        d.Check2[3]->click();
        EXPECT_EQ(TeamWeek[2][12], stored[2][12]);
        EXPECT_EQ(TeamWeek[2][13], stored[2][13]);
        EXPECT_EQ(SplitOpt3, 0);

        // The rules run when code sets a box too; the preview follows the user's changes only.
        d.Check2[1]->setChecked(true);
        // setChecked emits toggled but not clicked, which is how a change made by code differs
        // from the user's click() calls around it.
        EXPECT_FALSE(d.Check1[1]->isChecked());
        EXPECT_FALSE(d.Check2[2]->isEnabled());
        EXPECT_EQ(LeagueConst.SortOnCurrent, 0);

        // The bowlers' points: said each time the box changes.
        d.Check6->click();
        EXPECT_EQ(BowlerWeek[1][1][21], 0.0f);
        d.Check6->click();
        EXPECT_EQ(BowlerWeek[1][1][21], 5.0f);
        EXPECT_EQ(msgs.prompts(), (QStringList {"Bowler's wins and losses have been set to zero",
                                                "Bowler's wins and losses have NOT!!! been set to zero"}));
        // Coming back from those messages kept the user's boxes.
        EXPECT_FALSE(d.Check1[1]->isChecked());
        // Ticks the box again that the rule above cleared, which is why SortOnCurrent is 1 once
        // more after OK.
        d.Check1[1]->click();
        d.Command1->click();
    });
    // Starts from a known value, since Cancel would leave 27 in RetCode and OK has to leave it
    // alone.
    RetCode = 0;
    ShowSplitSeason();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(SplitAsked, -1);
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(SplitSeasonIfOpen(), nullptr);
    flushDeletes();
    EXPECT_EQ(PreviewFormIfLoaded(), nullptr);
    // OK keeps the last rebuild's zeroing and settings for the week being entered.
    EXPECT_EQ(LeagueConst.ShowOfficerLanes, 1);
    EXPECT_EQ(LeagueConst.SortOnCurrent, 1);
    EXPECT_EQ(TeamWeek[3][14], 0.0f);
    EXPECT_EQ(SplitOpt1, -1);
    EXPECT_EQ(SplitOpt6, 0);
}

TEST_F(SplitSeasonDialog, WithTheBowlersYearlyHighsZeroedItOpensTickedAndTheirListsCleared)
{
    // Changed in memory after SetUp saved the league with 0, so the dialog has to take the setting
    // from LeagueConst as it stands. The bowler's list at index 5 is cleared while the team's 650
    // at index 1 stays.
    LeagueConst.ZeroYearlyHighs = 1;
    tnxtest::ModalScript modal;
    modal.expect("frmSplitSeason", [&](QDialog& dialog) {
        auto& d = static_cast<frmSplitSeason&>(dialog);
        EXPECT_TRUE(d.Check5[1]->isChecked());
        EXPECT_EQ(HiScores[1][5].Score, 0);
        EXPECT_EQ(HiScores[1][1].Score, 650);
        EXPECT_EQ(SplitOpt7, -1);
        d.Command1->click();
    });
    ShowSplitSeason();
    EXPECT_EQ(modal.pending(), 0);
}

TEST_F(SplitSeasonDialog, CancelAbandonsTheInputWithTheNewestWeekAndTheSavedConfiguration)
{
    tnxtest::ModalScript modal;
    modal.expect("frmSplitSeason", [&](QDialog& dialog) {
        auto& d = static_cast<frmSplitSeason&>(dialog);
        // Three changes are made first, so that Cancel has something to undo. Without them the
        // comparison with the stored week would prove little.
        d.Check2[3]->click();
        d.Check3[0]->click();
        d.Check4[1]->click();
        d.Command2->click();
    });
    ShowSplitSeason();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(SplitAsked, 0); // asked again at the next input
    EXPECT_EQ(LeagueConst.ShowOfficerLanes, 1);
    // The input had moved WeekNo to 4. Loading the newest week again sets it back to 3.
    EXPECT_EQ(WeekNo, 3);
    EXPECT_TRUE(TeamWeek == stored);
    flushDeletes();
    EXPECT_EQ(PreviewFormIfLoaded(), nullptr);
}

// ---- Combining the halves ----

class CombineHalves : public ::testing::Test {
protected:
    // Prepares two halves that differ for team 2: 20 and 10 in week 2's file, 12 and 3 in week
    // 4's. Week 4 is loaded last and stays the current week, and the copy is taken from it. Team
    // 1's 7 is the figure the first dialog is expected to show. The list can be indexed by week
    // number, as index 4 is valid after building four weeks.
    void SetUp() override
    {
        ResetSharedState();
        weeks = tnxtest::LeagueBuilder().teams(4).weeks(4).teamName(1, "Alley Cats").build();
        WeekFile = weeks[2];
        LoadWeekFile();
        TeamWeek[2][14] = 20;
        TeamWeek[2][15] = 10;
        ASSERT_TRUE(SaveWeekFile());
        WeekFile = weeks[4];
        LoadWeekFile();
        TeamWeek[1][14] = 7;
        TeamWeek[2][14] = 12;
        TeamWeek[2][15] = 3;
        ASSERT_TRUE(SaveWeekFile());
        stored = TeamWeek;
        SplitWeek = -1;
        ReportName = "Standing Sheet";
    }
    void TearDown() override
    {
        UnloadBackup();
        flushDeletes();
    }

    tnxtest::TempLeagueFolder folder;
    QStringList weeks;
    decltype(TeamWeek) stored {};
};

TEST_F(CombineHalves, YesChoosesTheValuesThenTheWeeksAndAddsThem)
{
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES);
    tnxtest::ModalScript modal;
    modal.expect("frmCmbinSplit", [](QDialog& dialog) {
        auto& d = static_cast<frmCmbinSplit&>(dialog);
        EXPECT_EQ(d.windowTitle(), "Split Season");
        EXPECT_TRUE(d.Option1[0]->isChecked());
        EXPECT_EQ(d.Option1[3]->text(), "Combine current won/lost only");
        EXPECT_EQ(d.Label2->text(), "Alley Cats");
        EXPECT_EQ(d.Text1[0]->text(), "7");
        // Picks current won/lost only, so columns 12 and 10 must come out as stored while 14 and
        // 15 are added up.
        d.Option1[3]->click();
        d.Command1->click();
    });
    modal.expect("frmBackup", [this](QDialog& dialog) {
        auto& picker = static_cast<frmBackup&>(dialog);
        EXPECT_EQ(picker.windowTitle(), "Combine Split Season");
        EXPECT_EQ(picker.Label1->text(), "Select the last week of each");
        // The first half's last week, and the loaded week itself, which adds nothing.
        EXPECT_EQ(picker.Entries(), weeks);
        picker.File1->item(2)->setSelected(true);
        picker.File1->item(4)->setSelected(true);
        picker.Command1->click();
    });
    AskCombineSplit();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.titles(), (QStringList {"Combine Split Season", ""}));
    // Week 2's 20 and the loaded 12 make 32, and 10 and 3 make 13. Had the loaded week been
    // counted a second time, the results would be 44 and 16.
    EXPECT_EQ(TeamWeek[2][14], 32.0f);
    EXPECT_EQ(TeamWeek[2][15], 13.0f);
    EXPECT_EQ(TeamWeek[2][12], stored[2][12]);
    EXPECT_EQ(TeamWeek[2][10], stored[2][10]);
    EXPECT_EQ(LeagueConst.SortOnCurrent, 1);
    EXPECT_EQ(SplitCombined, -1);
    // Reading the other week's file must not change which week is current.
    EXPECT_EQ(WeekFile, weeks[4]);
}

TEST_F(CombineHalves, CancelOrADamagedWeekCombinesNothing)
{
    {
        // The inner block ends this pair of scripts before the second pair is set up, so the two
        // runs do not share answers or recorded messages.
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDYES);
        tnxtest::ModalScript modal;
        modal.expect("frmCmbinSplit", [](QDialog& d) { static_cast<frmCmbinSplit&>(d).Command2->click(); });
        AskCombineSplit();
        EXPECT_EQ(RetCode, 27);
        EXPECT_TRUE(TeamWeek == stored);
    }
    // Leaves one line in week 3's file. Week 2 is still good and is selected along with it, so the
    // test shows that a readable week is not added on its own when another selected week fails.
    writeFileBytes(weeks[3], "QM , 1.1.00 , 01/01/2005\r\n");
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES);
    tnxtest::ModalScript modal;
    modal.expect("frmCmbinSplit", [](QDialog& d) { static_cast<frmCmbinSplit&>(d).Command1->click(); });
    modal.expect("frmBackup", [](QDialog& dialog) {
        auto& picker = static_cast<frmBackup&>(dialog);
        picker.File1->item(2)->setSelected(true);
        picker.File1->item(3)->setSelected(true);
        picker.Command1->click();
    });
    AskCombineSplit();
    EXPECT_TRUE(TeamWeek == stored);
    EXPECT_EQ(SplitCombined, 0);
    // An ASSERT, because the next line indexes the third prompt.
    ASSERT_EQ(msgs.prompts().size(), 3);
    EXPECT_TRUE(msgs.prompts()[2].startsWith(weeks[3] + "will not load properly"));
    EXPECT_EQ(WeekFile, weeks[4]);
}

} // namespace
