// A new league from an empty data path: the program starts, the league folder is made, the
// wizard is gone through, the averages option chosen, every team's page typed and saved, and the
// first schedule confirmed; the start week and the records are then read back.
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include "../setup/ui/ConfigDialogDriver.h"

#include "core/MasterRecords.h"
#include "core/Constants.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/Startup.h"
#include "core/ui/frmTenvoraNx.h"
#include "formats/PrintIniRec.h"
#include "platform/Messages.h"
#include "platform/RecordFile.h"
#include "setup/ui/frmAverageInfo.h"
#include "setup/ui/frmConfigNx.h"
#include "setup/ui/frmCreateLeague.h"
#include "setup/ui/frmNewLeagueOptions.h"
#include "setup/ui/frmNewStart.h"
#include "setup/ui/frmSchedule.h"
#include "scoring/ui/EntryForms.h"
#include "scoring/ui/frmBowlerLineup.h"
#include "scoring/ui/frmInputScores.h"
#include "scoring/ui/frmPairTeam.h"
#include "platform/ui/GridView.h"
#include "core/ui/frmSaveTqlFiles.h"
#include "editor/ui/frmNameEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using tnxtest::MessageScript;
using tnxtest::ModalScript;

namespace {

// The dialogs of the first night after the pairing: the key card, four lineups, the save, and the
// newspaper report that a new league shows after input even with no award pending, with the
// choice of viewer that a new league asks before every report.
constexpr int kRoadDialogs = 8;

// A picture of each dialog of the road for a reviewer, when asked for (run under a real display
// with TNX_SCREENSHOT_DIR set); nothing otherwise.
void shot(QWidget& w, const QString& name)
{
    // An unset variable reads as an empty string, so an ordinary run stops here.
    const QString dir = qEnvironmentVariable("TNX_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // Lets pending layout and paint events run first, so the picture shows the values just set.
    QCoreApplication::processEvents();
    w.grab().save(dir + "/" + name + ".png");
}

} // namespace

// The stages share one test because each needs what the one before left on disk and in memory:
// startup, wizard, teams, pairing, first night, reload. Answers are queued before the action that
// opens their dialogs, and a pending count of 0 after a stage shows that all of them came up.
TEST(NewLeagueRoad, FromAnEmptyDataPathToTheStartWeekAndTheFirstSchedule)
{
    QTemporaryDir locks;
    tnxtest::TempLeagueFolder data;
    ResetSharedState();
    DataPath = data.path();
    {
        ProgramIniRec rec;
        rec.ShowAboutBypass = 1;
        // Written before the program starts, so that startup finds it in the data path.
        ASSERT_TRUE(plat::RecordFile(data.filePath("QmInfoNx.Ini"), 256).write(1, encodeProgramIniRec(rec)));
    }
    MessageScript msgs;
    ModalScript modal;
    modal.expect("frmCreateLeague", [](QDialog& d) {
        auto& create = dynamic_cast<frmCreateLeague&>(d);
        create.Text1->setText("Tuesday Mixed");
        shot(create, "01-CreateLeague");
        create.Command1->click();
    });
    modal.expect("frmNewLeagueOptions", [](QDialog& d) {
        auto& options = dynamic_cast<frmNewLeagueOptions&>(d);
        EXPECT_EQ(options.Option1[0]->text(), "Start a new league ");
        options.Option1[0]->setChecked(true);
        shot(options, "02-NewLeagueOptions");
        options.Command1->click();
    });
    ASSERT_TRUE(StartProgram({}, {QString(), locks.path()}));
    // The new league's folder is now the current directory, which is why later checks can name its
    // files without a path.
    ASSERT_EQ(QDir::currentPath(), QDir(data.path()).filePath("Tuesday Mixed"));
    // The wizard is not a scripted modal dialog; the test holds a pointer to it and works its
    // boxes directly.
    frmConfigNx* wizard = ConfigNxFormIfLoaded();
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(wizard->WizardMode());
    configtest::settle();
    // Drops the prompts of the startup, so the check after the boxes are filled sees only what the
    // wizard itself raised.
    msgs.forgetShown();

    // The wizard: the name, 8 teams, 3 bowling, 4 on a roster, then OK through the tabs.
    configtest::focusOn(*wizard, wizard->Text1[0], 0);
    QTest::keyClicks(wizard->Text1[0], "tuesday mixed");
    configtest::focusOn(*wizard, wizard->Text2[0], 1);
    configtest::typeAndEnter(wizard->Text2[0], "8");
    configtest::typeAndEnter(wizard->Text2[1], "3");
    configtest::typeAndEnter(wizard->Text2[2], "4");
    // 90 % of 220 for men and women, 2 points a game.
    for (int box : {2, 4}) {
        // Boxes 2 and 4 take the percentages and the box after each takes the base; the reload
        // reads them as 0.9 and 220.
        configtest::focusOn(*wizard, wizard->Text3[box], 2);
        configtest::typeAndEnter(wizard->Text3[box], "90");
        configtest::focusOn(*wizard, wizard->Text3[box + 1], 2);
        configtest::typeAndEnter(wizard->Text3[box + 1], "220");
    }
    configtest::focusOn(*wizard, wizard->Text4[0], 3);
    configtest::typeAndEnter(wizard->Text4[0], "2");
    ASSERT_TRUE(msgs.prompts().isEmpty()) << msgs.prompts().join("|").toStdString();
    // This pass through the tabs only takes pictures. It ends back on the first tab, from where
    // the wizard is stepped through below.
    for (int tab = 0; tab < wizard->SSTab1->count(); ++tab) {
        wizard->SSTab1->setCurrentIndex(tab);
        shot(*wizard, QStringLiteral("03-Configuration-tab%1").arg(tab));
    }
    wizard->SSTab1->setCurrentIndex(0);

    // The scripted answer captures this array by reference and runs later, and the reload at the
    // end uses it again, so it has to live as long as the test.
    const char* const first[] = {"ann", "bob", "cy", "di"};
    modal.expect("frmAverageInfo", [](QDialog& d) {
        auto& f = dynamic_cast<frmAverageInfo&>(d);
        EXPECT_TRUE(f.StartupMode());
        f.Combo1->setCurrentIndex(2); // mixed men and women
        f.Option1[0]->setChecked(true);
        shot(f, "04-AverageInformation");
        f.Command1->click();
    });
    modal.expect("frmNewStart", [&](QDialog& d) {
        auto& f = dynamic_cast<frmNewStart&>(d);
        for (int team = 1; team <= 8; ++team) {
            EXPECT_EQ(f.Label1->text(), QStringLiteral("# %1").arg(team));
            // Team 1 types "team a" and team 8 "team h"; the records are expected back as "Team A"
            // to "Team H".
            QTest::keyClicks(f.Text1, QStringLiteral("team %1").arg(QChar(u'a' + team - 1)));
            for (int k = 1; k <= 4; ++k) {
                QTest::keyClicks(f.txtFirst[k], QString::fromLatin1(first[k - 1]));
                f.txtLast[k]->setText(QStringLiteral("Last%1").arg(team));
                // Gives each of the 32 bowlers a different average, so a mixed-up record would
                // show. Team 3's second bowler gets 140 + 20 + 3 = 163.
                f.txtAverage[k]->setText(QString::number(140 + 10 * k + team));
                if (k % 2 == 0)
                    f.chkSex[k][2]->click();
            }
            if (team == 1 || team == 8)
                shot(f, QStringLiteral("05-TeamsAndBowlers-page%1").arg(team));
            if (team < 8)
                f.Command1->click();
        }
        // Takes over page 8. It stands outside the loop because no ninth page follows whose label
        // could be checked; the other button must now read OK.
        f.Command1->click();
        ASSERT_EQ(f.Command4->text(), "&OK");
        // Queued before the click, because the question whether to leave and save comes up while
        // the click is still running.
        msgs.answer(plat::IDYES);
        f.Command4->click();
    });
    modal.expect("frmStartingLanes", [](QDialog& d) {
        shot(d, "06-StartingLanes");
        d.accept();
    });
    modal.expect("frmSchedule", [](QDialog& d) {
        shot(d, "07-Schedule");
        dynamic_cast<frmSchedule&>(d).Command1->click();
    });
    // Each call moves one tab on, and the loop stops on the last one. The call after it finishes
    // the wizard and brings up the four dialogs queued above.
    while (wizard->SSTab1->currentIndex() < wizard->SSTab1->count() - 1)
        wizard->Command2_Click();
    wizard->Command2_Click();
    configtest::settle();

    EXPECT_EQ(modal.pending(), 0);
    ASSERT_FALSE(msgs.prompts().isEmpty());
    // The first prompt is the question answered with yes on the team pages, the last one the
    // closing notice.
    EXPECT_EQ(msgs.prompts().first(), "Startup completed. Leave this portion and save?");
    EXPECT_EQ(msgs.lastPrompt(), "Startup is now complete, you can printout your\r\n"
                                 "standing sheets, or go directly to input weekly\r\n"
                                 "scores now. your data is saved as 00Start.Tql\r\n"
                                 "\r\n"
                                 "We strongly recommend you backup your data at this time\r\n"
                                 "Go to Files and Backup Files from the main menu");

    // Input > Weekly Scores: week 1's pairs of the first schedule, every team once.
    modal.expect("frmPairTeam", [](QDialog& dialog) {
        auto& d = static_cast<frmPairTeam&>(dialog);
        EXPECT_EQ(WeekNo, 1);
        QStringList teams;
        // Eight teams make four pairs, with one team of each pair in either list.
        for (const QListWidget* list : {d.lstPairTeam, d.lstPairTeam2}) {
            EXPECT_EQ(list->count(), 4);
            for (int i = 0; i < list->count(); ++i)
                teams << list->item(i)->text().mid(5).trimmed();
        }
        // Sorting makes the check independent of who meets whom, while a team listed twice or left
        // out still fails it.
        teams.sort();
        EXPECT_EQ(teams, (QStringList{"Team A", "Team B", "Team C", "Team D", "Team E", "Team F", "Team G", "Team H"}));
        // Leaves the pairing without entering scores; the same menu item is triggered again below
        // and goes on with the other button.
        d.Command2->click();
    });
    MainFormIfLoaded()->mnuInput[1]->trigger();
    EXPECT_EQ(modal.pending(), 0);

    // The first night entered and posted: every bowler of every pair bowls 150, 160 and 170 and
    // the save writes week 1 beside the start week.
    auto drive = [](QDialog& d) {
        // One handler serves the whole evening and tells the dialogs apart by object name, so the
        // test does not fix their order. A name it does not know is recorded as a failure.
        const QString name = d.objectName();
        if (name == "frmHotKeys")
            QTest::keyClick(&d, Qt::Key_Escape);
        else if (name == "frmBowlerLineup") {
            shot(d, "09-Lineup");
            static_cast<frmBowlerLineup&>(d).Command1->click();
        }
        else if (name == "frmSaveTqlFiles")
            static_cast<frmSaveTqlFiles&>(d).cmdSaveDataOK->click();
        else if (name == "frmNameEditor")
            static_cast<frmNameEditor&>(d).Command1->click();
        else if (name == "frmTenvoraNxEditor")
            d.accept();
        else
            ADD_FAILURE() << "unexpected dialog " << name.toStdString();
    };
    modal.expect("frmPairTeam", [](QDialog& d) {
        shot(d, "08-Pairing");
        static_cast<frmPairTeam&>(d).Command1->click();
    });
    // One key card, four lineups, one save, one choice of viewer and one report make the eight.
    for (int i = 0; i < kRoadDialogs; ++i)
        modal.expectAny(drive);
    MainFormIfLoaded()->mnuInput[1]->trigger();
    // A new league commits a game by the turbo key as soon as its third digit is typed.
    EXPECT_EQ(LeagueConst.TurboKey, 1);
    const QStringList games = {"150", "160", "170"};
    for (int pair = 0; pair < 4; ++pair) {
        frmInputScores* form = InputScoresFormIfLoaded(pair);
        ASSERT_NE(form, nullptr) << pair;
        for (int side = 0; side < 2; ++side) {
            form->MSFlexGrid1_GotFocus(side);
            form->Pair.scores(side).setRow(1);
            form->Pair.scores(side).setCol(3);
            // The nine digits 150160170 are repeated for three bowlers, 27 keys a side and no
            // Enter, since the third digit commits a game. Escape follows only on the second side.
            tnxtest::typeKeys(form->MSFlexGrid1[static_cast<size_t>(side)],
                     games.join("").repeated(3) + (side == 1 ? "\x1b" : ""));
        }
        if (pair == 0)
            shot(*form, "10-ScoreEntry");
        form->Command1->click();
    }
    EXPECT_EQ(modal.pending(), 0) << modal.shown().join(", ").toStdString();
    EXPECT_EQ(WeekNo, 1);
    EXPECT_TRUE(WeekFile.startsWith("01")) << WeekFile.toStdString();
    EXPECT_TRUE(QFile::exists(WeekFile));
    for (int team = 1; team <= 8; ++team)
        for (int k = 1; k <= 3; ++k) {
            // The first index is the position in the lineup, the second the team.
            const WeekRow& row = BowlerWeek[static_cast<size_t>(k)][static_cast<size_t>(team)];
            // The three games, their total 150 + 160 + 170 = 480, and the count of 3 games.
            EXPECT_EQ((std::array<float, 5>{row[3], row[4], row[5], row[9], row[11]}),
                      (std::array<float, 5>{150, 160, 170, 480, 3}))
                << team << "/" << k;
        }

    // Read back as the program opens the league.
    EXPECT_TRUE(QFile::exists("00Start.Tql"));
    EXPECT_FALSE(QFile::exists("00Start.$$$"));
    EXPECT_TRUE(QFile::exists("Lanes.tqk"));
    // Clears memory, so that the values checked from here on can only come from the files.
    ResetSharedState();
    // Names the start week, not week 1 just saved, so the reload must give week number 0 and the
    // averages as typed.
    WeekFile = "00Start.Tql";
    ASSERT_TRUE(LoadConstants());
    LoadWeekFile();
    ASSERT_EQ(RetCode, 0);
    EXPECT_EQ(LeagueConst.LeagueName.trimmed(), "Tuesday Mixed");
    // 8 teams x 4 on a roster.
    EXPECT_EQ(LeagueConst.BowlerSlots, 32);
    EXPECT_EQ(LeagueConst.AdultMale, 1);
    EXPECT_EQ(LeagueConst.AdultFemale, 1);
    EXPECT_EQ(LeagueConst.MaleHndcpPct, 0.9f);
    EXPECT_EQ(LeagueConst.FemaleHndcpBase, 220);
    EXPECT_EQ(LeagueConst.GamePoints, 2);
    EXPECT_EQ(NumTeams, 8);
    EXPECT_EQ(LineupSize, 3);
    EXPECT_EQ(BowlersPerTeam, 4);
    EXPECT_EQ(WeekNo, 0);
    for (int team = 1; team <= 8; ++team) {
        // The record readers take their number from this shared variable, so it is set before each
        // call.
        RecNo = static_cast<int16_t>(team);
        GetTeamRec();
        EXPECT_EQ(TempStr, QStringLiteral("Team %1").arg(QChar(u'A' + team - 1)));
        EXPECT_EQ(TeamWeek[team][0], team);
        for (int k = 1; k <= 4; ++k) {
            const WeekRow& row = BowlerWeek[k][team];
            // Records run team by team: the second bowler of team 3 is (3 - 1) x 4 + 2 = 10.
            const int rec = (team - 1) * 4 + k;
            EXPECT_EQ(row[0], rec);
            EXPECT_EQ(row[1], team);
            EXPECT_EQ(row[2], k);
            const float avg = static_cast<float>(140 + 10 * k + team);
            EXPECT_EQ(row[12], avg);
            EXPECT_EQ(row[14], avg);
            // The handicap is cut, not rounded: an average of 151 gives (220 - 151) x 0.9 = 62.1,
            // kept as 62.
            EXPECT_EQ(row[15], std::trunc((220.0f - avg) * 0.9f));
            EXPECT_EQ(row[30], LeagueConst.KeepAvgGames > 0 ? 2 : 0);
            // The even positions were ticked as women on the team pages and read back as 2, the
            // others as 1.
            EXPECT_EQ(row[31], k % 2 == 0 ? 2 : 1);
            RecNo = static_cast<int16_t>(rec);
            GetBowlerRec();
            // First names were typed in lower case and must come back with a capital, "ann" as
            // "Ann".
            EXPECT_EQ(BowlerRecBuf.FirstName.trimmed(),
                      QString::fromLatin1(first[k - 1]).left(1).toUpper() + QString::fromLatin1(first[k - 1]).mid(1));
            EXPECT_EQ(BowlerRecBuf.BookAverage, avg);
        }
    }
    UnloadAverageInfo();
    UnloadPairTeam();
    UnloadConfigNx();
    UnloadMainForm();
    // Deletes the closed forms now, before the state they worked on is reset for the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetSharedState();
}
