// Two teams more or fewer and one roster slot fewer, driven from the roster submenu as the user
// drives them: the average dialog and the team pages for the two new teams (OK and abort), the
// blind team asked again, the schedule and the end lane around it, the explanation, the team
// order and the move of the removed teams' bowlers, the bowler orders of every team, and the
// pending team-count week after a week of the season (never after the start week).
#include "roster/ui/frmArrangeTeam.h"
#include "roster/ui/frmNewOrder.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "setup/ui/frmAverageInfo.h"
#include "setup/ui/frmNewStart.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kWarning = QStringList{"We must dissable the Re Input weekly scores for this week only.",
                                     "if you continue, but next time you input scores, it will be available again",
                                     "Do any re input weekly scores before you do this function.", "",
                                     "Do you want to continue anyway?"}
                             .join(kCrLf);
const QString kPendingSaved =
    "To keep the current weeks number of teams the same until you enter scores for next week" + kCrLf +
    "We have saved the changes in 99xxxxx.Tql. The next time you run Tenvora and enter scores" + kCrLf +
    "you will have the new number of teams. After you complete the data entry, we will remove it" + kCrLf;

WeekRow& Bowler(int team, int slot) { return BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)]; }

QByteArray Bytes(const QString& name)
{
    QFile file(QDir::current().filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TeamCountDialogs : public ::testing::Test {
protected:
    void SetUp() override { window = &LoadMainForm(); }
    void TearDown() override
    {
        UnloadArrangeTeam();
        UnloadAverageInfo();
        UnloadMainForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The league with week `week` loaded, nothing unsaved.
    QStringList build(tnxtest::LeagueBuilder builder, int week)
    {
        const QStringList weeks = builder.build();
        WeekFile = weeks[week];
        RetCode = 0;
        LoadWeekFile();
        EXPECT_EQ(RetCode, 0);
        DataChanged = 0;
        ShowFileSaved();
        OperationCode = RetCode = AvgOption = 0;
        return weeks;
    }

    void item(int index) { window->mnuArrangeMain[index]->trigger(); }
    QString statusLine() const { return window->Text1->text(); }
    bool fileSavedTicked() const { return window->Check1->isChecked(); }

    // The average dialog's OK, then the two team pages named and finished with OK.
    void expectTwoTeamPages()
    {
        modal.expect("frmAverageInfo", [](QDialog& d) { static_cast<frmAverageInfo&>(d).Command1->click(); });
        modal.expect("frmNewStart", [](QDialog& d) {
            auto& f = static_cast<frmNewStart&>(d);
            EXPECT_TRUE(f.AddTeamsMode());
            f.Text1->setText("Eleven");
            f.Command1->click();
            f.Text1->setText("Twelve");
            ASSERT_EQ(f.Command4->text(), "&OK");
            f.Command4->click();
        });
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    tnxtest::RequestScript requests;
    frmTenvoraNx* window = nullptr;
};

TEST_F(TeamCountDialogs, TwoTeamsAddedOnAWeekAreNumberedPastTheCountersAndWaitInThePendingWeek)
{
    const QStringList weeks =
        build(tnxtest::LeagueBuilder().teams(10).positions(4).lineupSize(3).subs(2).weeks(5).schedule(30), 5);
    ASSERT_EQ(weeks[5], "05Oct12.Tql");
    const QByteArray week5 = Bytes(weeks[5]);
    const QByteArray schedule = Bytes("Lanes.tqk");
    LeagueConst.TeamSlots = 12; // the highest team number in use is 10
    LeagueConst.BlindTeamNo = 4;
    LeagueConst.EndLane = 10;
    msgs.answer(plat::IDYES).type("4");
    expectTwoTeamPages();
    int16_t endLaneSeen = 0;
    requests.answer("ShowScheduleDialog", [&] {
        EXPECT_EQ(NumTeams, 12);
        EXPECT_FALSE(QFile::exists("Lanes.tqk")); // put aside, not deleted
        EXPECT_EQ(RebuildSched, -1);
        endLaneSeen = LeagueConst.EndLane;
        LeagueConst.EndLane = 12; // what the schedule dialog stores
    });
    item(1);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(requests.shown(), QStringList{"ShowScheduleDialog"});
    EXPECT_EQ(Bytes("Lanes.bak"), schedule);
    EXPECT_EQ(msgs.prompts(), (QStringList{kWarning, kPendingSaved}));
    ASSERT_EQ(msgs.inputs().size(), 1u);
    EXPECT_EQ(msgs.inputs()[0].title, "Blind team number 0 - 12");
    EXPECT_EQ(NumTeams, 12);
    EXPECT_EQ(TeamWeek[11][0], 13);
    EXPECT_EQ(TeamWeek[12][0], 14);
    EXPECT_GT(Bowler(11, 1)[0], 0);
    EXPECT_EQ(endLaneSeen, 10);
    EXPECT_EQ(LeagueConst.EndLane, 14);
    EXPECT_EQ(AvgOption, 0);

    // The week in memory is the pending week, saved; the week's own file kept its bytes.
    EXPECT_EQ(WeekFile, "99xxxxx.Tql");
    EXPECT_EQ(DataChanged, 0);
    EXPECT_TRUE(fileSavedTicked());
    EXPECT_TRUE(statusLine().endsWith("99xxxxx.Tql"));
    EXPECT_EQ(Bytes(weeks[5]), week5);
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.EndLane, 14);
    EXPECT_EQ(LeagueConst.BlindTeamNo, 4);
    RetCode = 0;
    LoadWeekFile();
    EXPECT_EQ(NumTeams, 12);
}

TEST_F(TeamCountDialogs, TwoTeamsAddedOnTheStartWeekWriteNoPendingWeekAndWaitForTheSave)
{
    build(tnxtest::LeagueBuilder().teams(4).positions(3).weeks(0), 0);
    const QByteArray start = Bytes("00Start.Tql");
    msgs.answer(plat::IDYES);
    expectTwoTeamPages();
    item(1);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), QStringList{kWarning});
    EXPECT_EQ(NumTeams, 6);
    EXPECT_EQ(WeekFile, "00Start.Tql");
    EXPECT_EQ(DataChanged, -1);
    EXPECT_FALSE(fileSavedTicked());
    EXPECT_EQ(Bytes("00Start.Tql"), start);
    EXPECT_TRUE(PendingWeekFile().isEmpty());
}

TEST_F(TeamCountDialogs, AbortedTeamPagesUndoTheTwoTeams)
{
    const QStringList weeks = build(tnxtest::LeagueBuilder().teams(10).positions(4).subs(2).weeks(2), 2);
    const auto files = QDir::current().entryList(QDir::Files);
    LeagueConst.TeamSlots = 12;
    const int16_t bowlerSlots = LeagueConst.BowlerSlots;
    msgs.answer({plat::IDYES, plat::IDYES}); // the warning, then "Would you like quit now?"
    modal.expect("frmAverageInfo", [](QDialog& d) { static_cast<frmAverageInfo&>(d).Command1->click(); });
    modal.expect("frmNewStart", [](QDialog& d) {
        auto& f = static_cast<frmNewStart&>(d);
        ASSERT_EQ(f.Command4->text(), "&Abort");
        f.Command4->click();
    });
    item(1);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.lastPrompt(), "Add Two teams aborted. Teams were not added");
    EXPECT_TRUE(requests.shown().isEmpty());
    EXPECT_EQ(NumTeams, 10);
    EXPECT_EQ(TeamWeek[11][0], 0);
    EXPECT_EQ(TeamWeek[12][0], 0);
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(Bowler(11, slot)[0] + Bowler(12, slot)[0], 0);
    EXPECT_EQ(LeagueConst.BowlerSlots, bowlerSlots);
    EXPECT_EQ(LeagueConst.TeamSlots, 12);
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(WeekFile, weeks[2]);
    EXPECT_EQ(DataChanged, 0);
    // The new teams' master records stay in the record files; no file was added.
    EXPECT_EQ(QDir::current().entryList(QDir::Files), files);
}

TEST_F(TeamCountDialogs, TwoTeamsRemovedWithTheirBowlersMovedToTheSubList)
{
    const QStringList weeks = build(tnxtest::LeagueBuilder().teams(4).positions(8).lineupSize(4).subs(2).weeks(3), 3);
    const QByteArray week3 = Bytes(weeks[3]);
    Bowler(4, 6)[0] = 0; // a blank slot moves too
    LeagueConst.EndLane = 8;
    LeagueConst.BlindTeamNo = 4;
    const auto rows = BowlerWeek;
    msgs.answer({plat::IDYES, plat::IDOK, plat::IDYES}); // the warning, the explanation, the move
    modal.expect("frmArrangeTeam", [](QDialog& d) {
        auto& f = static_cast<frmArrangeTeam&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        for (int k = 0; k < 4; ++k)
            QTest::keyClick(f.List1, Qt::Key_Return); // the order as it is
        f.Command1->click();
    });
    int16_t endLaneSeen = 0;
    requests.answer("ShowScheduleDialog", [&] { endLaneSeen = LeagueConst.EndLane; });
    item(11);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(),
              (QStringList{kWarning,
                           "This routine will save a temorary file called 99xxxxx.Tql." + kCrLf +
                               "This will keep this weeks data as it was before removing the teams." + kCrLf + kCrLf +
                               "Arrange the teams and place the two teams to remove as the last two teams" + kCrLf +
                               "When you enter scores for the next week, this file will be removed" + kCrLf,
                           "Would you like to move the bowlers on the deleted teams to the sub list?",
                           "Last teams Removed", kPendingSaved}));
    EXPECT_EQ(msgs.titles()[1], "Remove Last Two Teams");
    EXPECT_EQ(msgs.titles()[2], "Save Bowlers to Sub List");
    EXPECT_EQ(NumTeams, 2);
    EXPECT_EQ(LeagueConst.BlindTeamNo, 0); // beyond the two teams left: not asked
    EXPECT_TRUE(msgs.inputs().empty());
    ASSERT_EQ(NumSubs, 2 + 16);
    int sub = 3;
    for (int team : {3, 4})
        for (int slot = 1; slot <= 8; ++slot, ++sub) {
            EXPECT_EQ(SubWeek[static_cast<size_t>(sub)], rows[static_cast<size_t>(slot)][static_cast<size_t>(team)])
                << team << "/" << slot;
            EXPECT_EQ(Bowler(team, slot), WeekRow{});
        }
    EXPECT_FALSE(window->mnuInput[2]->isEnabled());
    EXPECT_EQ(endLaneSeen, 6); // lowered before the schedule dialog
    EXPECT_EQ(requests.shown(), QStringList{"ShowScheduleDialog"});
    EXPECT_EQ(WeekFile, "99xxxxx.Tql");
    EXPECT_TRUE(statusLine().endsWith("99xxxxx.Tql"));
    // Changed again after the pending week was saved: the save offers the pending week.
    EXPECT_EQ(DataChanged, -1);
    EXPECT_FALSE(fileSavedTicked());
    EXPECT_EQ(Bytes(weeks[3]), week3);
}

TEST_F(TeamCountDialogs, CancelsAndLimitsOfTwoTeamsFewerChangeNothing)
{
    build(tnxtest::LeagueBuilder().teams(4).positions(3).subs(96).weeks(2), 2);
    const auto teams = TeamWeek;
    const auto subs = SubWeek;
    // The explanation cancelled.
    msgs.answer({plat::IDYES, plat::IDCANCEL});
    item(11);
    EXPECT_EQ(NumTeams, 4);
    EXPECT_EQ(modal.pending(), 0);
    // The bowlers do not fit in the sub list: no team removed, the new order stays.
    msgs.forgetShown();
    msgs.answer({plat::IDYES, plat::IDOK, plat::IDYES});
    modal.expect("frmArrangeTeam", [](QDialog& d) {
        auto& f = static_cast<frmArrangeTeam&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        f.List1->setCurrentRow(3);
        for (int k = 0; k < 4; ++k)
            QTest::keyClick(f.List1, Qt::Key_Return); // team 4 first
        f.Command1->click();
    });
    item(11);
    EXPECT_EQ(msgs.lastPrompt(), "The number of subs has reached 100, please delete some and repair bowler records "
                                 "to make more room.");
    EXPECT_EQ(NumTeams, 4);
    EXPECT_EQ(TeamWeek[1][0], teams[4][0]);
    EXPECT_EQ(SubWeek, subs);
    EXPECT_EQ(DataChanged, -1);
    EXPECT_TRUE(PendingWeekFile().isEmpty());
    EXPECT_TRUE(requests.shown().isEmpty());
    // A league of two teams keeps them: refused before anything is asked.
    msgs.forgetShown();
    NumTeams = 2;
    item(11);
    EXPECT_EQ(msgs.prompts(), QStringList{"A league must keep at least 2 teams"});
    EXPECT_EQ(NumTeams, 2);
}

TEST_F(TeamCountDialogs, OneSlotFewerAfterEveryTeamsBowlerOrder)
{
    const QStringList weeks = build(tnxtest::LeagueBuilder().teams(4).positions(4).lineupSize(4).weeks(2), 2);
    const QString arrange = "Arrange the bowler lineup so the bowler to drop is the last bowler in the lineup.";
    const QString really = "Do you really wish decrement your roster by one bowler?";
    const auto rows = BowlerWeek;

    // No: nothing done.
    msgs.answer({plat::IDYES, plat::IDNO});
    item(14);
    EXPECT_EQ(msgs.prompts(), (QStringList{kWarning, arrange, really, "No Action Taken"}));
    EXPECT_EQ(msgs.titles()[2], "Arrange Bowler Lineup");
    EXPECT_EQ(BowlersPerTeam, 4);

    // A cancel at the third team: the first two orders stay, nothing else is done.
    msgs.forgetShown();
    msgs.answer({plat::IDYES, plat::IDYES});
    auto lastFirst = [](QDialog& d) {
        auto& f = static_cast<frmNewOrder&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        f.List1->setCurrentRow(3);
        QTest::keyClick(f.List1, Qt::Key_Space);
        f.Command5->click();
        f.Command1->click();
    };
    modal.expect("frmNewOrder", lastFirst);
    modal.expect("frmNewOrder", lastFirst);
    modal.expect("frmNewOrder", [](QDialog& d) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(static_cast<frmNewOrder&>(d).List1, Qt::Key_Escape);
    });
    item(14);
    EXPECT_EQ(modal.pending(), 0);
    for (int team : {1, 2})
        EXPECT_EQ(Bowler(team, 1), rows[4][static_cast<size_t>(team)]) << team;
    EXPECT_EQ(Bowler(3, 1), rows[1][3]);
    EXPECT_EQ(BowlersPerTeam, 4);
    EXPECT_EQ(TeamIdx, 1);
    EXPECT_TRUE(PendingWeekFile().isEmpty());

    // Yes to all, the two orders not saved to the week's own file, no move to the sub list: one
    // slot fewer, the lineup with it.
    msgs.forgetShown();
    msgs.answer({plat::IDYES, plat::IDNO, plat::IDYES, plat::IDNO, plat::IDYES});
    for (int team = 1; team <= 4; ++team)
        modal.expect("frmNewOrder", [](QDialog& d) {
            auto& f = static_cast<frmNewOrder&>(d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            f.Command5->click();
            f.Command1->click();
        });
    item(14);
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts().mid(4), (QStringList{"Would you like to move any of these deleted bowlers to the sub list?",
                                                  "Proceed with the removal of bowlers?",
                                                  "All teams now have  3 Bowlers on the roster", kPendingSaved}));
    EXPECT_EQ(BowlersPerTeam, 3);
    EXPECT_LE(LineupSize, 3);
    EXPECT_EQ(WeekFile, "99xxxxx.Tql");
    EXPECT_EQ(DataChanged, 0);
    RetCode = 0;
    LoadWeekFile();
    EXPECT_EQ(BowlersPerTeam, 3);
    WeekFile = weeks[2];
    LoadWeekFile();
    EXPECT_EQ(BowlersPerTeam, 4);

    // A roster of one slot keeps it.
    msgs.forgetShown();
    BowlersPerTeam = 1;
    item(14);
    EXPECT_EQ(msgs.prompts(), QStringList{"A team must keep at least 1 bowler on its roster"});
    EXPECT_EQ(BowlersPerTeam, 1);
}

TEST_F(TeamCountDialogs, UnsavedEditsOfTheLoadedWeekAreOfferedForItsOwnFileFirst)
{
    const QStringList weeks = build(tnxtest::LeagueBuilder().teams(4).positions(4).weeks(2), 2);
    TeamWeek[1][3] = 201; // an edit not saved yet
    DataChanged = -1;
    // Cancel on the save prompt: the item ends, nothing written.
    msgs.answer({plat::IDYES, plat::IDCANCEL});
    item(14);
    EXPECT_EQ(msgs.prompts(), (QStringList{kWarning, "Data has not been saved! Save it Now?"}));
    EXPECT_EQ(BowlersPerTeam, 4);
    EXPECT_EQ(DataChanged, -1);
    // Yes: the week's own file takes the edit before anything changes.
    msgs.forgetShown();
    msgs.answer({plat::IDYES, plat::IDYES, plat::IDNO});
    item(14);
    EXPECT_EQ(msgs.prompts().last(), "No Action Taken");
    EXPECT_EQ(WeekFile, weeks[2]);
    TeamWeek[1][3] = 0;
    RetCode = 0;
    LoadWeekFile();
    EXPECT_EQ(TeamWeek[1][3], 201);
}

} // namespace
