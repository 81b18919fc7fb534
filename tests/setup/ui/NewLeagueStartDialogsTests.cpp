// A new league's start-up through its dialogs: the average information in both modes, the team
// pages with their keys, layouts and ways out, and the whole sequence to the start week.
#include "support/FileBytes.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "setup/NewLeagueConfig.h"
#include "setup/ui/StartNewLeague.h"
#include "setup/ui/frmAverageInfo.h"
#include "setup/ui/frmNewStart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using tnxtest::MessageScript;
using tnxtest::ModalScript;

namespace {

// The prompts are compared as whole texts, so these repeat the wording of the dialogs to the
// letter.
const QString kSuspendQuestion = "Would you suspend your configuration and resume at a later time?";
const QString kSaved = "Data has been saved. Run Tenvora again to resume";
const QString kSaveStartup = "Startup completed. Leave this portion and save?";
// A resumed start-up is asked the same question when it is aborted.
const QString kAbortFresh = "If you quit now, you will lose your information and will have to restart from scratch"
                            "\r\n\r\nWould you like quit now?";
// Shown once the schedule has been made. A cancelled schedule goes without it.
const QString kClosing = "Startup is now complete, you can printout your\r\n"
                         "standing sheets, or go directly to input weekly\r\n"
                         "scores now. your data is saved as 00Start.Tql\r\n"
                         "\r\n"
                         "We strongly recommend you backup your data at this time\r\n"
                         "Go to Files and Backup Files from the main menu";

// Files of the current folder without its subfolders, ordered without regard to case so that the
// expected lists read the same everywhere.
QStringList files()
{
    return QDir::current().entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// Runs the start-up dialogs in a temporary folder, with one script answering the message boxes and
// another driving the modal dialogs. The dialogs pass their results on through the program's
// shared state, so it is reset before and after each test.
class NewLeagueStartDialogs : public ::testing::Test {
protected:
    // One test also calls this by hand between its rounds, so it has to be fit for use more than
    // once in a test.
    void SetUp() override
    {
        ResetSharedState();
        // The test's own sizes are set after the reset and this set-up, so that neither can
        // replace them.
        ASSERT_TRUE(InitConfigqm());
        // Three teams of four make twelve bowler records. Team t, slot s has the record (t - 1) *
        // 4 + s, so team 2, slot 3 is record 7.
        NumTeams = 3;
        BowlersPerTeam = 4;
        LineupSize = 3;
        LeagueConst.MaleHndcpPct = LeagueConst.FemaleHndcpPct = 0.9f;
        LeagueConst.MaleHndcpBase = LeagueConst.FemaleHndcpBase = 220;
    }
    // The forms are unloaded and destroyed first and the state is reset after them, so none is
    // left open on values that have changed under it.
    void TearDown() override
    {
        UnloadAverageInfo();
        UnloadMainForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSharedState();
    }
    // Says which groups bowl in the league: 1 for present, 0 for absent. The pages choose their
    // sex boxes by these four.
    void groups(int16_t am, int16_t af, int16_t jm, int16_t jf)
    {
        LeagueConst.AdultMale = am;
        LeagueConst.AdultFemale = af;
        LeagueConst.JrMale = jm;
        LeagueConst.JrFemale = jf;
    }
    // The pages of a fresh start-up (OperationCode 0) run with `steps` inside their loop.
    void runPages(const std::function<void(frmNewStart&)>& steps, bool* ended = nullptr)
    {
        // The steps run while the pages are open and must close them, or ShowNewStart would not
        // return.
        modal.expect("frmNewStart", [&](QDialog& d) { steps(dynamic_cast<frmNewStart&>(d)); });
        OperationCode = 0;
        // True means the program goes on and false that it is to end, so `ended` gets the
        // opposite. Whether the pages were finished or aborted is told by RetCode.
        const bool going = ShowNewStart();
        if (ended)
            *ended = !going;
    }

    tnxtest::TempLeagueFolder folder;
    MessageScript msgs;
    ModalScript modal;
};

} // namespace

// Four runs in a row, three answered and one cancelled, each starting from the state the one
// before it left.
TEST_F(NewLeagueStartDialogs, AverageInformationAsksForTheLeagueInTheStartUpAndOnlyTheOptionLater)
{
    // With no group set, the dialog takes the first league in its list and sets the matching flag
    // before anything is clicked.
    groups(0, 0, 0, 0);
    LeagueConst.KeepAvgGames = 21;
    // This code gives the start-up form with the league list and the game counts. The 45 further
    // down gives the plain one.
    OperationCode = 8;
    modal.expect("frmAverageInfo", [&](QDialog& d) {
        auto& f = dynamic_cast<frmAverageInfo&>(d);
        EXPECT_EQ(f.windowTitle(), "Average information");
        EXPECT_TRUE(f.Combo1->isVisible());
        EXPECT_TRUE(f.Frame3->isVisible());
        EXPECT_EQ(f.Combo1->currentText(), "This is an all male league with no junior bowlers");
        EXPECT_EQ(LeagueConst.AdultMale, 1); // set at once
        EXPECT_EQ(f.Text1[0]->text(), "21");
        EXPECT_TRUE(f.Option1[0]->isChecked());
        EXPECT_FALSE(f.Command2->isEnabled());
        QTest::keyClick(&f, Qt::Key_Escape); // the start-up cannot be abandoned here
        EXPECT_TRUE(f.isVisible());
        // A count out of range is refused on leaving its box; 25 is taken.
        f.Text1[0]->setText("-3");
        // setText() moves no focus, so the check made on leaving the box is called directly.
        f.Text1_LostFocus(0);
        EXPECT_EQ(msgs.prompts(), QStringList{"Must be a number between 0 and 999"});
        EXPECT_EQ(f.Text1[0]->text(), "0");
        f.Text1[1]->setText("25");
        f.Text1_LostFocus(1);
        // Still the one message from -3: 25 went through without another.
        EXPECT_EQ(msgs.prompts().size(), 1);
        // Both halves come out as 2, because a half goes to the even neighbour. Rounding halves up
        // would make 3 of 2.5. The boxes are not left here, so the conversion is the one made by
        // OK.
        f.Text1[0]->setText("2.5");
        f.Text1[1]->setText("1.5");
        // Entry 2 is the league of men and women without juniors, which gives the flags 1, 1, 0, 0
        // below.
        f.Combo1->setCurrentIndex(2);
        f.Option1[2]->setChecked(true);
        // The help text is shown without closing the dialog, and MsgPrompt has to be empty again
        // afterwards.
        f.Command3->click();
        EXPECT_EQ(msgs.lastPrompt(), "This option will do the following...\r\n\r\n"
                                     "1. Enter the average and copy it into the entering average.\r\n"
                                     "2. Enter entering average and leave average 0.\r\n"
                                     "3. Enter current average and leave the entering average 0.\r\n"
                                     "4. Make both average and current average 0.\r\n"
                                     "5. Leave everything as it is but allow you to change it.");
        EXPECT_EQ(MsgPrompt, "");
        f.Command1->click();
    });
    ShowAverageInfo();
    EXPECT_EQ(RetCode, 0);
    // The third option is stored as 99, not as its index 2.
    EXPECT_EQ(AvgOption, 99);
    EXPECT_EQ(LeagueConst.KeepAvgGames, 2);
    EXPECT_EQ(LeagueConst.EntAvgGames, 2);
    EXPECT_EQ(std::make_tuple(LeagueConst.AdultMale, LeagueConst.AdultFemale, LeagueConst.JrMale, LeagueConst.JrFemale),
              std::make_tuple(int16_t{1}, int16_t{1}, int16_t{0}, int16_t{0}));
    // OK hides it: the caller reads it afterwards.
    ASSERT_NE(AverageInfoFormIfLoaded(), nullptr);
    EXPECT_FALSE(AverageInfoFormIfLoaded()->isVisible());

    // Plain mode: the four options, the last one chosen still ticked; Cancel unloads and touches
    // no group and no count.
    OperationCode = 45;
    // Men and junior girls. Cancel must leave exactly these two set, and the third run starts from
    // them.
    groups(1, 0, 0, 1);
    modal.expect("frmAverageInfo", [](QDialog& d) {
        auto& f = dynamic_cast<frmAverageInfo&>(d);
        EXPECT_FALSE(f.Combo1->isVisible());
        EXPECT_FALSE(f.Frame3->isVisible());
        EXPECT_TRUE(f.Option1[2]->isChecked());
        EXPECT_TRUE(f.Command2->isEnabled());
        // Escape works here because Cancel is enabled in the plain form. In the start-up form it
        // did nothing.
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    ShowAverageInfo();
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(LeagueConst.JrFemale, 1);
    EXPECT_EQ(LeagueConst.AdultFemale, 0);
    EXPECT_EQ(LeagueConst.KeepAvgGames, 2);
    // Unloading puts the deletion off, so it is carried out here before the test asks whether the
    // form is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AverageInfoFormIfLoaded(), nullptr);

    // Adult men and junior girls: the mixed adult and junior league.
    OperationCode = 7;
    modal.expect("frmAverageInfo", [](QDialog& d) {
        auto& f = dynamic_cast<frmAverageInfo&>(d);
        EXPECT_EQ(f.Combo1->currentIndex(), 6);
        f.Command1->click();
    });
    ShowAverageInfo();
    // OK writes all the groups of the entry shown, so the two that were absent are now set,
    // although nothing was changed in the dialog.
    EXPECT_EQ(LeagueConst.AdultFemale, 1);
    EXPECT_EQ(LeagueConst.JrMale, 1);
}

// Walks forward and back over three pages with the keyboard. It checks what each end does, how the
// boxes shape what is typed, and that the records hold it after the save.
TEST_F(NewLeagueStartDialogs, PagesTypeTeamNamesWithF11AndF12AndStopAtTheirEnds)
{
    groups(1, 0, 0, 0);
    // With 6 the pages show the average boxes; with 100, in the tests below, they do not.
    AvgOption = 6;
    runPages([&](frmNewStart& f) {
        EXPECT_EQ(f.windowTitle(), "Team and Bowler Stats");
        EXPECT_EQ(f.Label1->text(), "# 1");
        EXPECT_FALSE(f.Command2->isEnabled());
        EXPECT_TRUE(f.Check1->isChecked());
        // All men: no sex boxes, the narrow layout.
        EXPECT_FALSE(f.lblSex->isVisibleTo(&f));
        EXPECT_FALSE(f.chkSex[1][1]->isVisibleTo(&f));
        // A page has as many rows as a team has bowlers: row 4 is there, row 5 is not.
        EXPECT_TRUE(f.txtAverage[4]->isVisibleTo(&f));
        EXPECT_FALSE(f.txtFirst[5]->isVisibleTo(&f));
        QTest::keyClick(f.Text1, Qt::Key_PageUp); // the lowest page: nothing
        EXPECT_EQ(TeamIdx, 1);
        EXPECT_EQ(f.Label1->text(), "# 1");

        // Each word gets its capital while it is typed.
        QTest::keyClicks(f.txtFirst[1], "mary ann");
        EXPECT_EQ(f.txtFirst[1]->text(), "Mary Ann");
        QTest::keyClicks(f.txtAverage[1], "1x8");
        EXPECT_EQ(f.txtAverage[1]->text(), "018"); // "0" was put in when the row was typed in
        f.txtAverage[1]->setText("185");
        // Leaving the page stores it. Two steps lead from team 1 to team 3, the last page, where
        // Next is disabled and Abort turns into "&OK".
        QTest::keyClick(f.Text1, Qt::Key_PageDown);
        QTest::keyClick(f.Text1, Qt::Key_PageDown);
        EXPECT_EQ(f.Label1->text(), "# 3");
        EXPECT_TRUE(f.LastPageReached());
        EXPECT_EQ(f.Command4->text(), "&OK");
        EXPECT_FALSE(f.Command1->isEnabled());
        // F11 fills in a team name made from the page number. F12 does the same for a bowler from
        // team and slot, so slot 4 of team 3 becomes "Team3B4".
        QTest::keyClick(f.Text1, Qt::Key_F11);
        EXPECT_EQ(f.Text1->text(), "Team 3");
        for (int k = 1; k <= 4; ++k)
            QTest::keyClick(f.txtFirst[k], Qt::Key_F12);
        EXPECT_EQ(f.txtFirst[4]->text(), "Team3B4");
        // Page Down on the last page stores it again and keeps "&OK".
        QTest::keyClick(f.Text1, Qt::Key_PageDown);
        EXPECT_EQ(f.Command4->text(), "&OK");
        EXPECT_EQ(TeamIdx, 3);
        QTest::keyClick(f.Text1, Qt::Key_PageUp);
        EXPECT_EQ(f.Label1->text(), "# 2");
        EXPECT_EQ(f.Command4->text(), "&OK"); // Back leaves the caption
        QTest::keyClick(f.Text1, Qt::Key_PageDown);
        // The answers are used in the order given: the first click gets No, the second gets Yes.
        msgs.answer({plat::IDNO, plat::IDYES});
        f.Command4->click(); // No: stays
        EXPECT_TRUE(f.isVisible());
        f.Command4->click();
    });
    EXPECT_EQ(msgs.prompts(), (QStringList{kSaveStartup, kSaveStartup}));
    EXPECT_EQ(msgs.lastTitle(), "Save Startup");
    // 26 means that the pages were finished; an abort gives 27.
    EXPECT_EQ(RetCode, 26);
    EXPECT_EQ(WeekFile, "00Start.Tql");
    EXPECT_TRUE(QFile::exists("Constant.Tqk"));
    RecNo = 1;
    // The record is read into the shared buffers, so RecNo must be set before the call and the
    // fields looked at before the next one.
    GetBowlerRec();
    EXPECT_EQ(BowlerName.trimmed(), "Mary Ann");
    // The average set directly in the box was stored when Page Down left the first page.
    EXPECT_EQ(BowlerRecBuf.BookAverage, 185.0f);
    EXPECT_EQ(BowlerRecBuf.SexCode, 1);
    RecNo = 3;
    GetTeamRec();
    // GetTeamRec leaves the team's name in TempStr.
    EXPECT_EQ(TempStr, "Team 3");
    // Indexed by slot, then team: slot 4 of team 3 carries sex code 1, a man.
    EXPECT_EQ(BowlerWeek[4][3][31], 1);
}

TEST_F(NewLeagueStartDialogs, FourTeamsTypedWithEnterOnlyAreStoredAsTyped)
{
    // A mixed league of four teams of four, typed from the keyboard alone with Enter after each
    // entry and the keys sent back to back, as fast as a macro: each page ends on Next (the last
    // on OK), never on Back; a woman is ticked with the F box on the Enter road.
    NumTeams = 4;
    // Men and women, so each row has an M and an F box and the Enter road leads through both.
    groups(1, 1, 0, 0);
    AvgOption = 6;
    LeagueConst.UseNicknames = 0;
    // What is typed for one bowler, in small letters. An empty initial means that Enter is pressed
    // in an empty box.
    struct Bowler {
        const char* first;
        const char* initial;
        const char* last;
        const char* average;
        bool woman;
    };
    // The averages have one, two and three digits, and some initials are empty, so a box that kept
    // old text or moved on by itself would shift the entries after it.
    const std::array<std::array<Bowler, 4>, 4> teams{{
        {{{"max", "a", "brown", "135", false}, {"quinn", "", "o'hara", "98", false},
          {"mary", "b", "cole", "160", true}, {"al", "", "dunn", "7", false}}},
        {{{"ben", "c", "eddy", "201", false}, {"cy", "", "ford", "135", false},
          {"dan", "d", "gray", "99", false}, {"ed", "", "hall", "100", false}}},
        {{{"fay", "", "ives", "150", true}, {"gus", "e", "jones", "111", false},
          {"hal", "", "king", "222", false}, {"ike", "f", "lane", "123", false}}},
        {{{"jo", "", "moss", "144", true}, {"kim", "g", "nash", "155", false},
          {"lou", "", "orr", "166", false}, {"mo", "h", "park", "177", false}}},
    }};
    const char* const names[4] = {"sharks", "jets", "pin pals", "strikers"};
    QString keys;
    // Builds the keys for all four pages as one string. One Enter too many or too few anywhere
    // would put every later entry in the wrong box, which the comparison with the records brings
    // to light.
    for (int t = 0; t < 4; ++t) {
        keys += QString::fromLatin1(names[t]) + "\r";
        for (const Bowler& b : teams[size_t(t)]) {
            // The second Enter after the last name passes over a box left empty. For "al dunn" the
            // keys are al, Enter, Enter, dunn, Enter, Enter, 7, Enter, and then the two sex boxes.
            keys += QString::fromLatin1(b.first) + "\r" + QString::fromLatin1(b.initial) + "\r" +
                    QString::fromLatin1(b.last) + "\r\r" + QString::fromLatin1(b.average) + "\r";
            keys += b.woman ? "\r \r" : "\r\r"; // M, then F (ticked by Space for a woman)
        }
        keys += "\r"; // on Next (the last page: on OK) and pressed
    }
    // Given before the typing starts, because the last Enter on OK brings up the question while
    // the keys are still being sent.
    msgs.answer(plat::IDYES);
    runPages([&](frmNewStart& f) {
        f.activateWindow();
        // The keys go to whatever has the focus, so the typing may not start before the window is
        // active and the team name has it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        ASSERT_TRUE(f.Text1->hasFocus());
        tnxtest::typeFast(keys);
    });
    EXPECT_EQ(msgs.prompts(), QStringList{kSaveStartup});
    EXPECT_EQ(msgs.lastButtons(), plat::MB_YESNO + plat::MB_ICONQUESTION); // Yes is the default
    ASSERT_EQ(RetCode, 26);
    // Each word of a team name gets its capital, so "pin pals" is stored as "Pin Pals".
    const char* const stored[4] = {"Sharks", "Jets", "Pin Pals", "Strikers"};
    for (int t = 1; t <= 4; ++t) {
        RecNo = int16_t(t);
        GetTeamRec();
        EXPECT_EQ(TempStr.trimmed(), stored[t - 1]) << "team " << t;
        for (int s = 1; s <= 4; ++s) {
            const Bowler& b = teams[size_t(t - 1)][size_t(s - 1)];
            SCOPED_TRACE(QStringLiteral("team %1 slot %2").arg(t).arg(s).toStdString());
            // Team 3, slot 2 is record (3 - 1) * 4 + 2 = 10, which must hold "Gus E Jones".
            RecNo = int16_t((t - 1) * 4 + s);
            GetBowlerRec();
            // Raises the first letter and leaves the rest, so "o'hara" is expected as "O'hara". An
            // empty initial has no first character to change and stays empty.
            const auto capital = [](const char* typed) {
                QString text = QString::fromLatin1(typed);
                if (!text.isEmpty())
                    text[0] = text[0].toUpper();
                return text;
            };
            EXPECT_EQ(QString(BowlerRecBuf.FirstName).trimmed(), capital(b.first));
            EXPECT_EQ(QString(BowlerRecBuf.MidInit).trimmed(), capital(b.initial));
            EXPECT_EQ(QString(BowlerRecBuf.LastName).trimmed(), capital(b.last));
            EXPECT_EQ(BowlerRecBuf.BookAverage, QString::fromLatin1(b.average).toFloat());
            // 1 is a man and 2 a woman. The same code has to be in the record and in the week's
            // table.
            EXPECT_EQ(BowlerRecBuf.SexCode, b.woman ? 2 : 1);
            EXPECT_EQ(BowlerWeek[size_t(s)][size_t(t)][31], b.woman ? 2 : 1); // by slot, then team
        }
    }
}

// The four boxes of a row must behave like option buttons: a tick takes the old one away, and the
// ticked box cannot be cleared by clicking it.
TEST_F(NewLeagueStartDialogs, SexBoxesOfAMixedLeagueActAsOneChoice)
{
    // With all four groups present, each row shows a box for every one of them.
    groups(1, 1, 1, 1);
    AvgOption = 100;
    runPages([&](frmNewStart& f) {
        EXPECT_TRUE(f.lblAdult->isVisibleTo(&f));
        EXPECT_TRUE(f.lblJunior->isVisibleTo(&f));
        EXPECT_FALSE(f.txtAverage[1]->isVisibleTo(&f));
        EXPECT_TRUE(f.chkSex[1][1]->isChecked()); // a blank record reads as a man
        // Indexed by slot, then by sex code, so this makes slot 1 a woman.
        f.chkSex[1][2]->click();
        EXPECT_FALSE(f.chkSex[1][1]->isChecked());
        f.chkSex[2][2]->click();
        f.chkSex[2][4]->click();
        EXPECT_FALSE(f.chkSex[2][2]->isChecked());
        f.chkSex[2][4]->click(); // a ticked box stays ticked
        // If a click could clear the box, the bowler would be left with no code at all.
        EXPECT_TRUE(f.chkSex[2][4]->isChecked());
        // Next stores the first page, so its codes can be checked after the abort.
        f.Command1->click();
        msgs.answer(plat::IDYES);
        // Page 2 of 3 is not the last, so this button still means Abort and not OK.
        f.Command4->click(); // Abort
    });
    EXPECT_EQ(msgs.prompts(), QStringList{kAbortFresh});
    EXPECT_EQ(msgs.lastTitle(), "MsgBox Abort Startup");
    // The second button is the default, so a stray Enter answers No and keeps the start-up.
    EXPECT_EQ(msgs.lastButtons(), plat::MB_YESNO + plat::MB_ICONSTOP + plat::MB_DEFBUTTON2);
    EXPECT_EQ(RetCode, 27);
    // Codes as clicked: 2 for slot 1 and 4 for slot 2. Slot 3 was not touched and keeps the 1 it
    // began with.
    EXPECT_EQ(BowlerWeek[1][1][31], 2);
    EXPECT_EQ(BowlerWeek[2][1][31], 4);
    EXPECT_EQ(BowlerWeek[3][1][31], 1);
    // An abort leaves neither the finished start week nor a suspended one.
    EXPECT_FALSE(QFile::exists("00Start.Tql"));
    EXPECT_FALSE(QFile::exists("00Start.$$$"));
}

// Cancel at the question keeps the pages open. Yes saves what was entered under the name for a
// suspended start-up and ends the program.
TEST_F(NewLeagueStartDialogs, SuspendSavesTheStartUpAndEndsTheProgram)
{
    groups(1, 1, 0, 0);
    AvgOption = 6;
    // The main window is shown first, because the end of the program is seen by its closing.
    frmTenvoraNx& window = LoadMainForm();
    window.show();
    bool ended = false;
    runPages(
        [&](frmNewStart& f) {
            f.Text1->setText("Alley Cats");
            f.txtFirst[1]->setText("Ann");
            f.chkSex[1][2]->click();
            f.Command1->click();
            // One answer is queued for each click. After Cancel the pages must still be open for
            // the second one.
            msgs.answer(plat::IDCANCEL);
            f.Command3->click();
            EXPECT_TRUE(f.isVisible());
            msgs.answer(plat::IDYES);
            f.Command3->click();
        },
        &ended);
    // ShowNewStart returned false, which tells the caller not to go on.
    EXPECT_TRUE(ended);
    EXPECT_EQ(msgs.prompts(), (QStringList{kSuspendQuestion, kSuspendQuestion, kSaved}));
    EXPECT_EQ(msgs.titles().first(), "[Suspend Configuration]");
    EXPECT_FALSE(window.isVisible());
    // "00Start.$$$" holds a start-up to be resumed, and "00Start.Tql" is written when it is
    // finished. The two must not be mixed up, as the name decides how the league opens next time.
    EXPECT_TRUE(QFile::exists("00Start.$$$"));
    EXPECT_FALSE(QFile::exists("00Start.Tql"));
    TempStr.clear();
}

// No means leaving without saving: the program goes on with RetCode 27 and there is nothing to
// resume, though the constants file is on the disk.
TEST_F(NewLeagueStartDialogs, SuspendAnsweredNoAbandonsAFreshStartUp)
{
    groups(1, 0, 0, 0);
    runPages([&](frmNewStart& f) {
        msgs.answer(plat::IDNO);
        f.Command3->click();
    });
    EXPECT_EQ(RetCode, 27);
    EXPECT_FALSE(QFile::exists("00Start.$$$"));
    EXPECT_TRUE(QFile::exists("Constant.Tqk"));
}

// The same pages serve to add teams to a running league. They then begin at the first new team,
// offer no Suspend and close without a question.
TEST_F(NewLeagueStartDialogs, TwoTeamsAddedGetTheirOwnPagesAndLeaveTheWeekToTheCaller)
{
    groups(1, 0, 0, 0);
    AvgOption = 100;
    WeekFile = "03Sep21.Tql";
    // The count is already the new one while the slots below are still the old ones. The
    // difference, 5 against 3, gives the two pages for teams 4 and 5.
    NumTeams = 5; // raised by 2 already
    LeagueConst.TeamSlots = 3;
    // Three teams of four fill slots 1 to 12, so the first bowler of team 4 gets 13.
    LeagueConst.BowlerSlots = 12;
    modal.expect("frmNewStart", [&](QDialog& d) {
        auto& f = dynamic_cast<frmNewStart&>(d);
        EXPECT_TRUE(f.AddTeamsMode());
        EXPECT_FALSE(f.Command3->isVisibleTo(&f));
        EXPECT_EQ(f.Label1->text(), "# 4");
        // Team 4 is the lowest page here, so Page Up must not reach the teams that exist already.
        QTest::keyClick(f.Text1, Qt::Key_PageUp);
        EXPECT_EQ(f.Label1->text(), "# 4");
        f.Text1->setText("New Four");
        // Leads to team 5, the last page, where the button becomes "&OK".
        f.Command1->click();
        EXPECT_EQ(f.Command4->text(), "&OK");
        f.Command4->click();
    });
    // This code puts the pages in their mode for adding teams.
    OperationCode = 640;
    EXPECT_TRUE(ShowNewStart());
    EXPECT_EQ(RetCode, 26);
    EXPECT_TRUE(msgs.prompts().isEmpty());
    EXPECT_FALSE(QFile::exists("03Sep21.Tql")); // the roster change saves the pending week
    // Each new team and bowler is given its own record number in the week's tables.
    EXPECT_EQ(TeamWeek[4][0], 4);
    EXPECT_EQ(TeamWeek[5][0], 5);
    EXPECT_EQ(BowlerWeek[1][4][0], 13);
    RecNo = 4;
    GetTeamRec();
    EXPECT_EQ(TempStr, "New Four");
}

// Runs the whole start-up three times: with the schedule accepted, with the schedule changing the
// week, and with it cancelled. It compares the messages, the files and whether the week counts as
// saved.
TEST_F(NewLeagueStartDialogs, TheStartUpWritesTheStartWeekAndOpensTheSchedule)
{
    // What the schedule does in a round, and what must follow from it: the messages shown and the
    // final DataChanged.
    struct Case {
        bool scheduleCancelled;
        bool scheduleChangesWeek; // as the schedule dialog's start date or lanes do
        QStringList prompts;
        int16_t dataChanged;
    };
    // A change made by the schedule is saved along with the rest and ends at 0. A cancelled
    // schedule ends without the closing message and with -1, so the week still counts as changed.
    const Case cases[] = {
        {false, false, {kSaveStartup, kClosing}, 0},
        {false, true, {kSaveStartup, kClosing}, 0},
        {true, false, {kSaveStartup}, -1},
    };
    // Loaded once for all rounds; its Check1 shows whether the week is saved.
    frmTenvoraNx& window = LoadMainForm();
    for (const Case& c : cases) {
        // A new folder for each round, so that the file list at the end holds nothing from the
        // round before.
        tnxtest::TempLeagueFolder own;
        SetUp();
        groups(1, 0, 0, 0);
        // An old configuration file is put in the folder. It is not in the list checked at the
        // end, so the start-up has to remove it.
        QFile old("Config.tql");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.close();
        tnxtest::RequestScript requests;
        // The schedule is asked for by a request, and this answer takes the place of its dialog:
        // it sets RetCode and DataChanged as a user's choice would.
        requests.answer("ShowScheduleDialog", [&] {
            // The start week is on disk and "File Saved" says so while the schedule is made.
            EXPECT_TRUE(window.Check1->isChecked());
            RetCode = c.scheduleCancelled ? 27 : 0;
            if (c.scheduleChangesWeek)
                DataChanged = -1;
        });
        OperationCode = 45; // a menu changed it while the wizard was open
        modal.expect("frmAverageInfo", [](QDialog& d) {
            auto& f = dynamic_cast<frmAverageInfo&>(d);
            // The dialog must open in its start-up form despite the 45 set above, so the sequence
            // sets its own code first.
            EXPECT_TRUE(f.StartupMode());
            // The fourth option gives AvgOption 100, which is checked below.
            f.Option1[3]->setChecked(true);
            f.Command1->click();
        });
        modal.expect("frmNewStart", [&](QDialog& d) {
            auto& f = dynamic_cast<frmNewStart&>(d);
            // Two steps reach team 3, where Command4 has become OK.
            f.Command1->click();
            f.Command1->click();
            msgs.answer(plat::IDYES);
            f.Command4->click();
        });
        StartNewLeague();
        // 0 in every round: cancelling the schedule does not make the start-up fail.
        EXPECT_EQ(RetCode, 0);
        EXPECT_EQ(requests.shown(), QStringList{"ShowScheduleDialog"});
        EXPECT_EQ(msgs.prompts(), c.prompts);
        EXPECT_EQ(DataChanged, c.dataChanged);
        // "your data is saved as 00Start.Tql" tells the truth: ticked, and no save question.
        EXPECT_EQ(window.Check1->isChecked(), c.dataChanged == 0);
        if (c.dataChanged == 0) {
            msgs.forgetShown();
            // With nothing changed since the save, this must return without asking.
            AskSaveData();
            EXPECT_EQ(msgs.prompts(), QStringList());
        }
        // The full list, so neither a suspended start-up nor the old Config.tql may be left.
        EXPECT_EQ(files(), (QStringList{"00Start.Tql", "BowlrRec.Tqk", "Constant.Tqk", "TeamRec.Tqk"}));
        EXPECT_EQ(LeagueConst.BowlerSlots, 12);
        EXPECT_EQ(AvgOption, 100);
        for (int t = 1; t <= 3; ++t)
            for (int s = 1; s <= 4; ++s) {
                // The bowlers are numbered through the teams, from 1 for team 1, slot 1 to 12 for
                // team 3, slot 4.
                EXPECT_EQ(BowlerWeek[s][t][0], (t - 1) * 4 + s);
                EXPECT_EQ(BowlerWeek[s][t][30], 1);
            }
        msgs.forgetShown();
        // OK only hides this form, so it is unloaded to let the next round build a new one.
        UnloadAverageInfo();
    }
}

// First suspends a start-up to get real files, then opens it again from them and aborts it.
TEST_F(NewLeagueStartDialogs, AResumedStartUpShowsItsEntriesAndItsAbortDeletesItAndEndsTheProgram)
{
    groups(1, 0, 0, 0);
    AvgOption = 6;
    runPages(
        [&](frmNewStart& f) {
            f.Text1->setText("Strikers");
            f.txtLast[2]->setText("Jones");
            msgs.answer(plat::IDYES);
            f.Command3->click();
        },
        nullptr);
    ASSERT_TRUE(QFile::exists("00Start.$$$"));
    TempStr.clear();
    msgs.forgetShown();

    // Opened again: the league opening loads the two files and resumes.
    ResetSharedState();
    // The name tells LoadWeekFile what to read, and the "$$$" makes StartNewLeague resume instead
    // of beginning afresh.
    WeekFile = "00Start.$$$";
    ASSERT_TRUE(LoadConstants());
    LoadWeekFile();
    ASSERT_EQ(RetCode, 0);
    // Must be visible now, so that its closing after the abort can be seen.
    LoadMainForm().show();
    modal.expect("frmAverageInfo", [](QDialog& d) { dynamic_cast<frmAverageInfo&>(d).Command1->click(); });
    modal.expect("frmNewStart", [&](QDialog& d) {
        auto& f = dynamic_cast<frmNewStart&>(d);
        EXPECT_EQ(f.Label1->text(), "# 1");
        // Both entries were typed on the first page and stored by Suspend without a Next.
        EXPECT_EQ(f.Text1->text(), "Strikers");
        EXPECT_EQ(f.txtLast[2]->text(), "Jones");
        // One Yes is enough: the abort asks once and shows nothing more.
        msgs.answer(plat::IDYES);
        f.Command4->click();
    });
    StartNewLeague();
    EXPECT_EQ(msgs.prompts(), QStringList{kAbortFresh});
    EXPECT_FALSE(MainFormIfLoaded()->isVisible());
    // The abort removes the constants and the record files as well as the suspended week, and the
    // folder is empty. The names left over are printed if it is not.
    EXPECT_TRUE(files().isEmpty()) << files().join(", ").toStdString();
    TempStr.clear();
}

// Ends the pages without any of their buttons. The sequence must take that as giving up and
// return, not open the pages again.
TEST_F(NewLeagueStartDialogs, PagesClosedFromOutsideAbandonTheStartUpOnce)
{
    groups(1, 0, 0, 0);
    modal.expect("frmAverageInfo", [](QDialog& d) { dynamic_cast<frmAverageInfo&>(d).Command1->click(); });
    modal.expect("frmNewStart", [](QDialog& d) { d.done(QDialog::Rejected); }); // as the program quitting
    StartNewLeague();
    // Each dialog appears once, and no schedule is asked for after them.
    EXPECT_EQ(modal.shown(), (QStringList{"frmAverageInfo", "frmNewStart"}));
    EXPECT_EQ(RetCode, 0);
    EXPECT_FALSE(QFile::exists("00Start.Tql"));
}
