// A split season from the Input menu: the question in the week noted "Split Season", the split
// dialog over the standing sheet, the pairing again, the night posted on the zeroed standings and
// the zeroing applied again when the week is entered again; at the season's end the halves combined
// for the printouts and never posted on.
#include "core/Schedule.h"
#include "core/CombinedHalves.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmSaveTqlFiles.h"
#include "core/ui/frmTenvoraNx.h"
#include "scoring/ui/EntryForms.h"
#include "scoring/ui/frmInputScores.h"
#include "platform/ui/GridView.h"
#include "scoring/ui/frmPairTeam.h"
#include "setup/SplitSeason.h"
#include "setup/ui/frmSplitSeason.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/ScheduleFile.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class SplitSeasonRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        window = &LoadMainForm();
    }
    void TearDown() override
    {
        UnloadForms();
        UnloadPairTeam();
        UnloadMainForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSharedState();
    }

    // Four teams of three after two weeks, every team with won-lost; week 3 of the eight-week
    // schedule is noted "Split Season".
    void buildLeague()
    {
        tnxtest::LeagueBuilder builder;
        builder.teams(4).positions(3).subs(0).gamesPerNight(3).weeks(2);
        builder.configure([](ConstantRec& rec) {
            rec.WeeksToBowl = 8;
            rec.OfferUpdates = 0;
            rec.HideHotKeys = 1;
            rec.FreezeSeason = 0;
            rec.ZeroWeekly = 0;
        });
        builder.build();
        for (int t = 1; t <= 4; ++t) {
            TeamWeek[t][12] = static_cast<float>(10 + t);
            TeamWeek[t][13] = static_cast<float>(12 - t);
            TeamWeek[t][14] = static_cast<float>(4 + t);
            TeamWeek[t][15] = static_cast<float>(6 - t);
        }
        ASSERT_TRUE(SaveWeekFile());
        std::vector<tnxtest::ScheduleWeek> weeks;
        for (int w = 1; w <= 8; ++w)
            weeks.push_back({w, QDate(2004, 9, 7).addDays(7 * w).toString("MM/dd/yyyy"), w == 3 ? "Split Season" : "",
                             {1, 2, 3, 4}, 1});
        tnxtest::WriteSchedule(4, weeks);
        LoadNewestWeek();
        LoadNextWeekSchedule();
    }

    static void typeTheNight()
    {
        for (int pair = 0; pair < 2; ++pair) {
            frmInputScores& form = *InputScoresFormIfLoaded(pair);
            const auto side = [&form](int s, const QString& games) {
                form.MSFlexGrid1_GotFocus(s);
                form.Pair.scores(s).setRow(1);
                form.Pair.scores(s).setCol(3);
                tnxtest::typeKeys(form.MSFlexGrid1[static_cast<size_t>(s)], games);
            };
            side(0, "150\r150\r150\r150\r150\r150\r150\r150\r150\r");
            side(1, "140\r140\r140\r140\r140\r140\r140\r140\r140\r\x1b");
            form.Command1->click();
        }
    }

    tnxtest::TempLeagueFolder folder;
    frmTenvoraNx* window = nullptr;
};

TEST_F(SplitSeasonRoad, TheNightIsPostedOnTheZeroedStandingsAndAReInputZeroesThemAgain)
{
    buildLeague();
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES); // "Zero wins and losses"
    tnxtest::ModalScript modal;
    bool pairingAgain = false;
    modal.expect("frmSplitSeason", [](QDialog& dialog) {
        auto& d = static_cast<frmSplitSeason&>(dialog);
        EXPECT_TRUE(d.Check1[3]->isChecked());
        d.Check2[3]->click(); // "Zero season won/lost" too
        d.Command1->click();
    });
    modal.expect("frmPairTeam", [&](QDialog& d) {
        pairingAgain = true;
        EXPECT_EQ(SplitAsked, -1);
        for (int t = 1; t <= 4; ++t) {
            EXPECT_EQ(TeamWeek[t][12], 0.0f);
            EXPECT_EQ(TeamWeek[t][14], 0.0f);
        }
        static_cast<frmPairTeam&>(d).Command1->click();
    });
    window->mnuInput[1]->trigger();
    EXPECT_TRUE(pairingAgain);
    EXPECT_EQ(msgs.titles(), QStringList {"Zero wins and losses"});
    EXPECT_EQ(SplitOpt1, -1);
    EXPECT_EQ(SplitOpt3, -1);

    modal.expect("frmSaveTqlFiles", [](QDialog& d) { static_cast<frmSaveTqlFiles&>(d).cmdSaveDataOK->click(); });
    typeTheNight();
    EXPECT_EQ(modal.pending(), 0);
    ASSERT_EQ(WeekNo, 3);
    const QString posted = WeekFile;

    // The posted week holds the night's points alone, in both columns: nothing of the 11 to 14
    // season wins before the split.
    LoadWeekFile();
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(TeamWeek[t][12], TeamWeek[t][14]) << t;
        EXPECT_EQ(TeamWeek[t][13], TeamWeek[t][15]) << t;
        EXPECT_LE(TeamWeek[t][12] + TeamWeek[t][13], 8.0f) << t;
    }

    // Entered again: its snapshot holds the season before the night, and the split's choices clear
    // it again before the night is typed in anew.
    msgs.answer(plat::IDNO);
    modal.expect("frmPairTeam", [](QDialog& d) { static_cast<frmPairTeam&>(d).Command1->click(); });
    window->mnuInput[2]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    ASSERT_NE(InputScoresFormIfLoaded(0), nullptr);
    EXPECT_EQ(WeekFile, posted);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(TeamWeek[t][12], 0.0f) << t;
        EXPECT_EQ(TeamWeek[t][14], 0.0f) << t;
    }
}

TEST_F(SplitSeasonRoad, CombinedHalvesAreReloadedBeforeScoresAreEntered)
{
    buildLeague();
    const auto stored = TeamWeek;
    SplitWeek = -1;
    QString bad;
    ASSERT_TRUE(CombineSplitHalves(kCombineAll, {WeekFileList()[1]}, &bad));
    ASSERT_EQ(SplitCombined, -1);
    ASSERT_FALSE(TeamWeek == stored);
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDNO); // the week noted "Split Season" asks
    tnxtest::ModalScript modal;
    modal.expect("frmPairTeam", [&](QDialog& d) {
        // The stored week under the pairing, not the combined totals.
        EXPECT_EQ(SplitCombined, 0);
        for (int t = 1; t <= 4; ++t)
            for (int v = 12; v <= 15; ++v)
                EXPECT_EQ(TeamWeek[t][v], stored[t][v]) << t << ' ' << v;
        static_cast<frmPairTeam&>(d).Command2->click();
    });
    window->mnuInput[1]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.titles(), QStringList {"Zero wins and losses"});
}

} // namespace
