// The configuration dialog through its keys, buttons and menus: the count boxes' checks with the
// focus returned, the new league's wizard, Cancel and Exit, the junior-handicap opening, automatic
// capitals, the treasurer-only menu change, and an untouched OK that leaves the file as it was.
#include "setup/ui/frmConfigNx.h"

#include "core/Constants.h"
#include "core/Notifier.h"
#include "core/Startup.h"
#include "core/State.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/ui/Help.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kOddTeams = QStringLiteral(
    "You must be an even number, from 2 to 58\r\nSelect blind team from the Blinds menu\r\nif have an odd number of teams");
const QString kAboveRoster = QStringLiteral(
    "You must enter a number between 1 and maximum bowlers\r\nTo change the number of bowlers on a team, you must\r\n"
    "Go to Edit, Add Remove Teams and Bowlers and Increment\r\nnumber of bowlers bowling and then return to this "
    "screen\r\n");

// Lets the posted focus moves, selections and checks run.
void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

frmConfigNx& openDialog()
{
    ShowConfigNx();
    frmConfigNx* f = ConfigNxFormIfLoaded();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    settle();
    return *f;
}

// Puts the focus in `box` as a click on its tab and in the box would.
void enter(frmConfigNx& f, QLineEdit* box, int tab)
{
    f.SSTab1->setCurrentIndex(tab);
    if (box->hasFocus())
        box->selectAll(); // as entering it again would
    box->setFocus(Qt::MouseFocusReason);
    settle();
    ASSERT_TRUE(box->hasFocus());
}

// Types `text` over the box's selected text and presses Enter.
void typeAndEnter(QLineEdit* box, const QString& text)
{
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    settle();
}

// A league of 4 teams, rosters of 3, 2 bowling, one week posted, with officers; its configuration
// loaded as opening the league does.
void buildLeague()
{
    tnxtest::LeagueBuilder()
        .positions(3)
        .lineupSize(2)
        .weeks(1)
        .configure([](ConstantRec& rec) {
            // No handicap limit and 50 pins a Peterson point, as the dialog saves them.
            rec.MaxTeamHndcp = rec.MaxMaleHndcp = rec.MaxFemaleHndcp = 999;
            rec.PetersonPins = 50;
            rec.President = QStringLiteral("Pat President").leftJustified(25);
            rec.PresPhone = QStringLiteral("555-0101").leftJustified(14);
            rec.OptOfficerTitle = QStringLiteral("Sergeant at Arms").leftJustified(20);
            rec.OptOfficerPhone = QStringLiteral("  555-0199").leftJustified(14);
            rec.AutoProperCase = 1;
        })
        .build();
    ASSERT_TRUE(LoadConstants());
    DataChanged = 0;
}

class ConfigDialog : public ::testing::Test {
protected:
    void TearDown() override
    {
        UnloadConfigNx();
        UnloadMainForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QByteArray constantBytes() const { return fileBytes(folder.filePath("Constant.Tqk")); }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
};

} // namespace

TEST_F(ConfigDialog, RefusedTeamCountsReturnTheFocusAfterEnterMovedOn)
{
    struct Case {
        const char* typed;
        QString message;
    };
    const Case cases[] = {{"7", kOddTeams}, {"60", "You must enter a number between 2 and 58"}};
    frmConfigNx& f = openDialog();
    ASSERT_TRUE(f.WizardMode());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        msgs.forgetShown();
        enter(f, f.Text2[0], 1);
        typeAndEnter(f.Text2[0], QString::fromLatin1(c.typed));
        EXPECT_EQ(msgs.prompts(), QStringList{c.message}); // once, with the program's title
        EXPECT_EQ(msgs.lastButtons(), plat::MB_OK);
        EXPECT_EQ(f.Text2[0]->text(), "6");
        EXPECT_TRUE(f.Text2[0]->hasFocus());
        EXPECT_EQ(f.MovingForward(), 0);
        EXPECT_EQ(msgs.beeps(), 1);
    }
}

TEST_F(ConfigDialog, AcceptedCountsMoveOnAndTheLastBringsUpScoring)
{
    frmConfigNx& f = openDialog();
    enter(f, f.Text2[0], 1);
    typeAndEnter(f.Text2[0], "8");
    EXPECT_TRUE(f.Text2[1]->hasFocus());
    EXPECT_EQ(f.MovingForward(), -1);
    typeAndEnter(f.Text2[1], "4");
    typeAndEnter(f.Text2[2], "5");
    EXPECT_TRUE(msgs.prompts().isEmpty());
    EXPECT_EQ(f.SSTab1->currentIndex(), 2);
    // Up goes back a field, with its tab.
    enter(f, f.Text2[2], 1);
    QTest::keyClick(f.Text2[2], Qt::Key_Up);
    settle();
    EXPECT_TRUE(f.Text2[1]->hasFocus());
    EXPECT_EQ(f.MovingForward(), 0);
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(f.StatusBar1->currentMessage(),
              "Enter the number of bowlers you will enter scores for each week (From 1 to 9)");
}

TEST_F(ConfigDialog, LeagueWithWeeksLocksTheCountsAndRefusesBowlersAboveTheRoster)
{
    buildLeague();
    frmConfigNx& f = openDialog();
    ASSERT_FALSE(f.WizardMode());
    EXPECT_EQ(f.Text2[0]->text(), "4");
    EXPECT_FALSE(f.Text2[0]->isEnabled());
    EXPECT_FALSE(f.Text2[2]->isEnabled());
    EXPECT_TRUE(f.Text2[1]->isEnabled());
    for (int k = 3; k < 6; ++k)
        EXPECT_FALSE(f.Label2[k]->isHidden()) << k;

    enter(f, f.Text2[1], 1);
    typeAndEnter(f.Text2[1], "5");
    EXPECT_EQ(msgs.prompts(), QStringList{kAboveRoster});
    EXPECT_EQ(f.Text2[1]->text(), "2"); // the stored count, not "3"
    EXPECT_TRUE(f.Text2[1]->hasFocus());
}

TEST_F(ConfigDialog, AMessageBoxTakingTheFocusDoesNotRunTheCheckAgain)
{
    frmConfigNx& f = openDialog();
    // The box the user sees is a window of its own that takes the focus while it is open.
    int shown = 0;
    plat::setMessageHooks({[&](const plat::MessageRequest&) {
                               ++shown;
                               QWidget box;
                               box.show();
                               box.activateWindow();
                               EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
                               box.close();
                               f.activateWindow();
                               EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
                               return int(plat::IDOK);
                           },
                           {},
                           [] {}});
    enter(f, f.Text2[0], 1);
    typeAndEnter(f.Text2[0], "7");
    settle();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(f.Text2[0]->text(), "6");
    EXPECT_TRUE(f.Text2[0]->hasFocus());
}

TEST_F(ConfigDialog, WizardSavesOnTheLastTabOnlyAndStartsTheLeague)
{
    frmConfigNx& f = openDialog();
    ASSERT_TRUE(f.WizardMode());
    const QByteArray atOpen = constantBytes();
    ASSERT_EQ(atOpen.size(), 2048);
    EXPECT_EQ(RebuildSched, -1);
    EXPECT_TRUE(f.Text1[0]->hasFocus());
    QTest::keyClicks(f.Text1[0], "monday mixed");
    f.Command2_Click();
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(constantBytes(), atOpen);
    EXPECT_TRUE(msgs.prompts().isEmpty());

    f.SSTab1->setCurrentIndex(6);
    f.Command2_Click();
    EXPECT_EQ(ConfigNxFormIfLoaded(), nullptr);
    EXPECT_EQ(msgs.prompts(),
              QStringList{"Starting a new league is not available yet in this version of TenvoraNx."});
    EXPECT_EQ(constantBytes().mid(0, 30), QByteArray("Monday Mixed").leftJustified(30, ' '));
    EXPECT_EQ(NumTeams, 6);
    EXPECT_EQ(LineupSize, 3);
    EXPECT_EQ(BowlersPerTeam, 3);
}

TEST_F(ConfigDialog, CancelAsksWhenTheWeekChangedAndExitNeverAsks)
{
    buildLeague();
    QSignalSpy saved(&LeagueNotifier(), &Notifier::fileSavedShown);
    frmConfigNx& f = openDialog();
    enter(f, f.Text2[1], 1);
    QTest::keyClicks(f.Text2[1], "1");
    EXPECT_EQ(DataChanged, -1);

    msgs.answer(plat::IDNO);
    f.Command3_Click();
    EXPECT_EQ(msgs.titles(), QStringList{"Abort Configure TenvoraNx"});
    EXPECT_EQ(msgs.lastPrompt(), "Cancel will abort and you will lose any changes\r\n\r\n      Do you wish to continue?");
    ASSERT_EQ(ConfigNxFormIfLoaded(), &f);
    EXPECT_EQ(f.Text2[1]->text(), "1");

    msgs.answer(plat::IDYES);
    saved.clear();
    f.Command3_Click();
    EXPECT_EQ(ConfigNxFormIfLoaded(), nullptr);
    EXPECT_EQ(DataChanged, 0);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(saved.last().at(0).toInt(), 0);
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(LineupSize, 2);

    // Opened again from the pairing dialog's hand-over: Exit hands it back without a question.
    int handedBack = 0;
    SetPairTeamHandBack([&] { ++handedBack; });
    ReportName = QStringLiteral("Schedule Only");
    frmConfigNx& again = openDialog();
    enter(again, again.Text2[1], 1);
    QTest::keyClicks(again.Text2[1], "1");
    RetCode = 5;
    again.mnuExit_Click();
    SetPairTeamHandBack({});
    EXPECT_EQ(ConfigNxFormIfLoaded(), nullptr);
    EXPECT_EQ(RetCode, 5);
    EXPECT_EQ(DataChanged, -1);
    EXPECT_EQ(msgs.prompts().size(), 2);
    EXPECT_EQ(handedBack, 1);
    EXPECT_TRUE(ReportName.isEmpty());
}

TEST_F(ConfigDialog, JuniorNoticeOpensOnScoringAndOkOffersTheRecompute)
{
    buildLeague();
    ConfigStartTab = 2;
    RetCode = 222;
    frmConfigNx& f = openDialog();
    EXPECT_EQ(f.SSTab1->currentIndex(), 2);
    msgs.answer(plat::IDNO);
    f.Command2_Click();
    EXPECT_EQ(msgs.prompts(), QStringList{"             Do you want to\r\nUpdate the bowler's handicaps?"});
    EXPECT_EQ(ConfigStartTab, 0);
}

TEST_F(ConfigDialog, AutoProperCaseAndPhones)
{
    buildLeague();
    frmConfigNx& f = openDialog();
    EXPECT_EQ(f.Text1[3]->text(), QStringLiteral("Pat President").leftJustified(25));
    EXPECT_EQ(f.Text1[13]->text(), QStringLiteral("  555-0199").leftJustified(14));
    struct Case {
        int box;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{3, "mary ann", "Mary Ann"}, {5, "o'neil-smith jr", "O'neil-smith Jr"}};
    for (const Case& c : cases) {
        enter(f, f.Text1[c.box], 0);
        QTest::keyClicks(f.Text1[c.box], QString::fromLatin1(c.typed));
        EXPECT_EQ(f.Text1[c.box]->text(), c.shown);
    }
    // Off: as typed.
    f.Check1->setChecked(false);
    enter(f, f.Text1[7], 0);
    QTest::keyClicks(f.Text1[7], "sue");
    EXPECT_EQ(f.Text1[7]->text(), "sue");
    f.Text1[6]->setText("  555-0102 ");
    f.Text1[13]->setText(" 555-0199");
    f.Command2_Click();
    const QByteArray b = constantBytes();
    EXPECT_EQ(b.mid(45, 25), QByteArray("Mary Ann").leftJustified(25, ' '));
    EXPECT_EQ(b.mid(70, 25), QByteArray("O'neil-smith Jr").leftJustified(25, ' '));
    EXPECT_EQ(b.mid(95, 25), QByteArray("sue").leftJustified(25, ' '));
    EXPECT_EQ(b.mid(184, 14), QByteArray("555-0102").leftJustified(14, ' '));
    EXPECT_EQ(b.mid(1178, 14), QByteArray(" 555-0199").leftJustified(14, ' '));
    EXPECT_EQ(b.mid(1022, 2), QByteArray("\0\0", 2));
}

TEST_F(ConfigDialog, TreasurerBoxRenamesTheInputItemAtOnceAndCancelLeavesIt)
{
    buildLeague();
    frmTenvoraNx& main = LoadMainForm();
    main.show();
    frmConfigNx& f = openDialog();
    QTest::mouseClick(f.Check9, Qt::LeftButton);
    settle();
    EXPECT_EQ(main.mnuInput[1]->text(), "&Weekly Bowler Payments");
    EXPECT_FALSE(main.mnuInput[3]->isVisible());
    f.Command3_Click();
    EXPECT_EQ(main.mnuInput[1]->text(), "&Weekly Bowler Payments");
    EXPECT_EQ(LeagueConst.TreasurerMode, 0);
}

TEST_F(ConfigDialog, UntouchedOkKeepsTheFileAndLeavingTheLeagueClosesTheDialog)
{
    buildLeague();
    const QByteArray before = constantBytes();
    frmConfigNx& first = openDialog();
    QTest::mouseMove(first.SSTab1->tabBar());
    EXPECT_EQ(first.StatusBar1->currentMessage(), "These tabs will allow you to configure Tenvora. Simply follow the "
                                                  "prompts. For more information, click Help");
    first.Command4_Click();
    ASSERT_NE(plat::helpBrowser(), nullptr);
    EXPECT_EQ(plat::helpBrowser()->source().fileName(), "10800.html");
    CloseHelp();
    first.Command2_Click();
    EXPECT_EQ(constantBytes(), before);
    EXPECT_EQ(ConfigNxFormIfLoaded(), nullptr);

    frmConfigNx& f = openDialog();
    f.Text1[0]->setText("Another league's name");
    ReturnToDataPath();
    EXPECT_EQ(ConfigNxFormIfLoaded(), nullptr);
    QDir::setCurrent(folder.path());
    EXPECT_EQ(constantBytes(), before);
}
