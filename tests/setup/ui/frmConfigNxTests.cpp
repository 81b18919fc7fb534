// The configuration dialog through its keys, buttons and menus: the count boxes' checks with the
// focus returned, the new league's wizard, Cancel and Exit, the junior-handicap opening, automatic
// capitals, the treasurer-only menu change, an untouched OK that leaves the file as it was, and the
// rules of the Scoring, Points and Blinds tabs typed in with keys.
#include "setup/ui/frmConfigNx.h"
#include "ConfigDialogDriver.h"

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
#include "support/ui/ModalScript.h"
#include "setup/ui/frmAverageInfo.h"
#include "setup/ui/frmNewStart.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using namespace configtest;

// Drives the configuration dialog as a user would and checks the box texts, the focus, the
// messages and the bytes of Constant.Tqk. A test that needs an existing league first calls one of
// the builders, which write the record and load it into LeagueConst; without one, the dialog opens
// as the new league's wizard. Entries stay in the boxes until Command2_Click saves them, so many
// tests type first, then save, then look at LeagueConst or the file. References to a dialog are
// good only until it closes, which is why tests that go on open it again.
const QString kOddTeams = QStringLiteral(
    "You must be an even number, from 2 to 58\r\nSelect blind team from the Blinds menu\r\nif have an odd number of teams");
// Compared for equality with the whole prompt, so the line breaks count, including the one at the
// end.
const QString kAboveRoster = QStringLiteral(
    "You must enter a number between 1 and maximum bowlers\r\nTo change the number of bowlers on a team, you must\r\n"
    "Go to Edit, Add Remove Teams and Bowlers and Increment\r\nnumber of bowlers bowling and then return to this "
    "screen\r\n");

// A league of 4 teams, rosters of 3, 2 bowling, one week posted, with officers; its configuration
// loaded as opening the league does.
void buildLeague()
{
    // The roster of 3 and the lineup of 2 differ on purpose: a refused count can then be seen to
    // go back to the 2 and not to the roster's size.
    tnxtest::LeagueBuilder()
        .positions(3)
        .lineupSize(2)
        .weeks(1)
        .configure([](ConstantRec& rec) {
            // No handicap limit and 50 pins a Peterson point, as the dialog saves them.
            rec.MaxTeamHndcp = rec.MaxMaleHndcp = rec.MaxFemaleHndcp = 999;
            rec.PetersonPins = 50;
            // The texts are padded to the widths they have in the record, 25 for a name and 14 for
            // a phone. An untouched OK can then write the same bytes back. The second phone begins
            // with two blanks, which the phone test looks for.
            rec.President = QStringLiteral("Pat President").leftJustified(25);
            rec.PresPhone = QStringLiteral("555-0101").leftJustified(14);
            rec.OptOfficerTitle = QStringLiteral("Sergeant at Arms").leftJustified(20);
            rec.OptOfficerPhone = QStringLiteral("  555-0199").leftJustified(14);
            rec.AutoProperCase = 1;
            rec.TeamHndcpType = 1; // scratch, stored as the dialog saves it
        })
        .build();
    ASSERT_TRUE(LoadConstants());
    DataChanged = 0;
}

// Holds the league folder and the message script for each test. Both exist before the test body
// runs and outlast TearDown, so the forms are closed while their league is still there.
class ConfigDialog : public ::testing::Test {
protected:
    void TearDown() override
    {
        UnloadConfigNx();
        UnloadMainForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Reads the file again at each call, so a copy taken before an action can be compared with one
    // taken after it.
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
    // 7 lies within the range and fails for being odd, while 60 is even and fails for being too
    // large, so each case meets its own rule.
    const Case cases[] = {{"7", kOddTeams}, {"60", "You must enter a number between 2 and 58"}};
    frmConfigNx& f = openDialog();
    ASSERT_TRUE(f.WizardMode());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        msgs.forgetShown();
        focusOn(f, f.Text2[0], 1);
        typeAndEnter(f.Text2[0], QString::fromLatin1(c.typed));
        EXPECT_EQ(msgs.prompts(), QStringList{c.message}); // once, with the program's title
        EXPECT_EQ(msgs.lastButtons(), plat::MB_OK);
        EXPECT_EQ(f.Text2[0]->text(), "6");
        EXPECT_TRUE(f.Text2[0]->hasFocus());
        // Enter had moved forward. The refusal takes that back, so the direction must read 0 when
        // the focus is in the box again.
        EXPECT_EQ(f.MovingForward(), 0);
        // Expected in each pass of the loop, so the count has to start afresh with forgetShown.
        EXPECT_EQ(msgs.beeps(), 1);
    }
}

TEST_F(ConfigDialog, AcceptedCountsMoveOnAndTheLastBringsUpScoring)
{
    frmConfigNx& f = openDialog();
    focusOn(f, f.Text2[0], 1);
    typeAndEnter(f.Text2[0], "8");
    EXPECT_TRUE(f.Text2[1]->hasFocus());
    EXPECT_EQ(f.MovingForward(), -1);
    // No focusOn is needed for these two, because each accepted Enter has put the focus in the
    // next box.
    typeAndEnter(f.Text2[1], "4");
    typeAndEnter(f.Text2[2], "5");
    EXPECT_TRUE(msgs.prompts().isEmpty());
    EXPECT_EQ(f.SSTab1->currentIndex(), 2);
    // Up goes back a field, with its tab.
    focusOn(f, f.Text2[2], 1);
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
    // isHidden tells whether the label itself was hidden. isVisible would also be false just
    // because another tab is in front.
    for (int k = 3; k < 6; ++k)
        EXPECT_FALSE(f.Label2[k]->isHidden()) << k;

    focusOn(f, f.Text2[1], 1);
    // 5 is more than the roster of 3, so the entry is refused.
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
    // Takes over the showing of messages for this test. The callback opens a real window, waits
    // until it is active, closes it and waits for the dialog again, so the box loses and regains
    // the focus while its check is still running.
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
    focusOn(f, f.Text2[0], 1);
    typeAndEnter(f.Text2[0], "7");
    settle();
    // A check that ran again on losing the focus to the message would ask a second time and make
    // this 2.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(f.Text2[0]->text(), "6");
    EXPECT_TRUE(f.Text2[0]->hasFocus());
}

TEST_F(ConfigDialog, WizardSavesOnTheLastTabOnlyAndStartsTheLeague)
{
    frmConfigNx& f = openDialog();
    ASSERT_TRUE(f.WizardMode());
    // The record is already on disk when the wizard opens. The copy shows that OK on an earlier
    // tab changes nothing in it.
    const QByteArray atOpen = constantBytes();
    ASSERT_EQ(atOpen.size(), 2048);
    EXPECT_EQ(RebuildSched, -1);
    EXPECT_TRUE(f.Text1[0]->hasFocus());
    QTest::keyClicks(f.Text1[0], "monday mixed");
    // On the first tab OK only turns to the next one. The same button on the last tab, index 6,
    // saves and starts the league.
    f.Command2_Click();
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(constantBytes(), atOpen);
    EXPECT_TRUE(msgs.prompts().isEmpty());

    f.SSTab1->setCurrentIndex(6);
    // The start-up follows: how averages are seeded, then the pages, abandoned here.
    tnxtest::ModalScript modal;
    // Both callbacks must be in place before the OK below, which runs the two dialogs one after
    // the other before it returns. The dynamic_cast to a reference throws if another kind of
    // dialog turns up.
    modal.expect("frmAverageInfo", [](QDialog& d) { dynamic_cast<frmAverageInfo&>(d).Command1->click(); });
    modal.expect("frmNewStart", [&](QDialog& d) {
        // The answer is given just before the click, as the question comes up during it.
        msgs.answer(plat::IDYES);
        dynamic_cast<frmNewStart&>(d).Command4->click();
    });
    f.Command2_Click();
    EXPECT_EQ(ConfigNxFormIfLoaded(), nullptr);
    EXPECT_EQ(msgs.prompts(), QStringList{"If you quit now, you will lose your information and will have to restart "
                                          "from scratch\r\n\r\nWould you like quit now?"});
    EXPECT_EQ(RetCode, 0);
    // Giving up the start-up pages leaves no starting file behind, but the configuration saved
    // before them stays, as the next checks show.
    EXPECT_FALSE(QFile::exists("00Start.Tql"));
    // Releases the averages form, which TearDown does not unload.
    UnloadAverageInfo();
    // The name typed in small letters is stored with capitals and padded to 30 characters.
    EXPECT_EQ(constantBytes().mid(0, 30), QByteArray("Monday Mixed").leftJustified(30, ' '));
    EXPECT_EQ(NumTeams, 6);
    EXPECT_EQ(LineupSize, 3);
    EXPECT_EQ(BowlersPerTeam, 3);
}

TEST_F(ConfigDialog, CancelAsksWhenTheWeekChangedAndExitNeverAsks)
{
    buildLeague();
    // Must be connected before Cancel, as a spy records only the signals sent after it was made.
    QSignalSpy saved(&LeagueNotifier(), &Notifier::fileSavedShown);
    frmConfigNx& f = openDialog();
    focusOn(f, f.Text2[1], 1);
    QTest::keyClicks(f.Text2[1], "1");
    EXPECT_EQ(DataChanged, -1);

    msgs.answer(plat::IDNO);
    f.Command3_Click();
    EXPECT_EQ(msgs.titles(), QStringList{"Abort Configure TenvoraNx"});
    EXPECT_EQ(msgs.lastPrompt(), "Cancel will abort and you will lose any changes\r\n\r\n      Do you wish to continue?");
    ASSERT_EQ(ConfigNxFormIfLoaded(), &f);
    // Answering No keeps the dialog together with the typed entry.
    EXPECT_EQ(f.Text2[1]->text(), "1");

    msgs.answer(plat::IDYES);
    // Drops the earlier signals, so that the last one checked comes from the Cancel that went
    // through.
    saved.clear();
    f.Command3_Click();
    EXPECT_EQ(ConfigNxFormIfLoaded(), nullptr);
    EXPECT_EQ(DataChanged, 0);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(saved.last().at(0).toInt(), 0);
    EXPECT_EQ(RetCode, 27);
    // The typed 1 is gone and the stored lineup of 2 still holds.
    EXPECT_EQ(LineupSize, 2);

    // Opened again from the pairing dialog's hand-over: Exit hands it back without a question.
    int handedBack = 0;
    SetPairTeamHandBack([&] { ++handedBack; });
    ReportName = QStringLiteral("Schedule Only");
    frmConfigNx& again = openDialog();
    focusOn(again, again.Text2[1], 1);
    QTest::keyClicks(again.Text2[1], "1");
    // A value unlike Cancel's 27, so it shows that Exit leaves RetCode alone.
    RetCode = 5;
    again.mnuExit_Click();
    // The callback refers to a local variable of this test, so it has to be taken out before that
    // variable goes.
    SetPairTeamHandBack({});
    EXPECT_EQ(ConfigNxFormIfLoaded(), nullptr);
    EXPECT_EQ(RetCode, 5);
    EXPECT_EQ(DataChanged, -1);
    // Both prompts come from the two Cancels above, so Exit has added none.
    EXPECT_EQ(msgs.prompts().size(), 2);
    EXPECT_EQ(handedBack, 1);
    EXPECT_TRUE(ReportName.isEmpty());
}

TEST_F(ConfigDialog, JuniorNoticeOpensOnScoringAndOkOffersTheRecompute)
{
    buildLeague();
    // Both values must be set before the dialog opens, since it picks its first tab while opening.
    ConfigStartTab = 2;
    RetCode = 222;
    frmConfigNx& f = openDialog();
    EXPECT_EQ(f.SSTab1->currentIndex(), 2);
    msgs.answer(plat::IDNO);
    f.Command2_Click();
    EXPECT_EQ(msgs.prompts(), QStringList{"             Do you want to\r\nUpdate the bowler's handicaps?"});
    // Used up by this opening, so that the next one does not start on Scoring again.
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
    // A capital is set at the start and after a blank, but not after an apostrophe or a hyphen:
    // "o'neil-smith jr" becomes "O'neil-smith Jr".
    const Case cases[] = {{3, "mary ann", "Mary Ann"}, {5, "o'neil-smith jr", "O'neil-smith Jr"}};
    for (const Case& c : cases) {
        focusOn(f, f.Text1[c.box], 0);
        QTest::keyClicks(f.Text1[c.box], QString::fromLatin1(c.typed));
        EXPECT_EQ(f.Text1[c.box]->text(), c.shown);
    }
    // Off: as typed.
    f.Check1->setChecked(false);
    focusOn(f, f.Text1[7], 0);
    QTest::keyClicks(f.Text1[7], "sue");
    EXPECT_EQ(f.Text1[7]->text(), "sue");
    // The two phone boxes are saved differently. This one loses its leading blanks and is stored
    // as "555-0102", while box 13 keeps its blank in front.
    f.Text1[6]->setText("  555-0102 ");
    f.Text1[13]->setText(" 555-0199");
    f.Command2_Click();
    const QByteArray b = constantBytes();
    // The three names lie next to each other in the record, 25 bytes each, from 45, 70 and 95.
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
    // The main window has to be loaded before the box is clicked, because the change is looked for
    // in its menu.
    frmTenvoraNx& main = LoadMainForm();
    main.show();
    frmConfigNx& f = openDialog();
    QTest::mouseClick(f.Check9, Qt::LeftButton);
    settle();
    EXPECT_EQ(main.mnuInput[1]->text(), "&Weekly Bowler Payments");
    EXPECT_FALSE(main.mnuInput[3]->isVisible());
    f.Command3_Click();
    // Cancel leaves the setting in LeagueConst at 0 but does not turn the menu back, so the two
    // differ after it.
    EXPECT_EQ(main.mnuInput[1]->text(), "&Weekly Bowler Payments");
    EXPECT_EQ(LeagueConst.TreasurerMode, 0);
}

TEST_F(ConfigDialog, UntouchedOkKeepsTheFileAndLeavingTheLeagueClosesTheDialog)
{
    buildLeague();
    const QByteArray before = constantBytes();
    frmConfigNx& first = openDialog();
    // Moving the mouse over the tabs shows their general help without changing the tab.
    QTest::mouseMove(first.SSTab1->tabBar());
    EXPECT_EQ(first.StatusBar1->currentMessage(), "These tabs will allow you to configure Tenvora. Simply follow the "
                                                  "prompts. For more information, click Help");
    first.Command4_Click();
    ASSERT_NE(plat::helpBrowser(), nullptr);
    EXPECT_EQ(plat::helpBrowser()->source().fileName(), "10800.html");
    CloseHelp();
    first.Command2_Click();
    // first is gone once OK has closed the dialog, so the second half of the test opens a new one.
    EXPECT_EQ(constantBytes(), before);
    EXPECT_EQ(ConfigNxFormIfLoaded(), nullptr);

    frmConfigNx& f = openDialog();
    f.Text1[0]->setText("Another league's name");
    // Leaving the league closes the dialog without saving. The file must not contain the name just
    // typed.
    ReturnToDataPath();
    EXPECT_EQ(ConfigNxFormIfLoaded(), nullptr);
    QDir::setCurrent(folder.path());
    EXPECT_EQ(constantBytes(), before);
}

namespace {

// Clicks a check box or option button with the mouse, its tab in front.
void click(frmConfigNx& f, QAbstractButton* button, int tab)
{
    // The tab comes to the front before the click, because the mouse is aimed at a spot on the
    // button, and a button on a page behind is not shown there.
    f.SSTab1->setCurrentIndex(tab);
    settle();
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

// Gives a 16-bit number as the record holds it, low byte first: 3 becomes 03 00 and -1 becomes FF
// FF.
QByteArray int16Bytes(int v)
{
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF));
}

QByteArray singleBytes(float v)
{
    QByteArray b(4, '\0');
    std::memcpy(b.data(), &v, 4); // the record's Singles are little-endian, as this machine
    return b;
}

// A league whose scoring rules are set: 10 teams, 5 bowling, the team handicap from a base, the
// bowlers' handicaps, match points and a blind team.
void buildRulesLeague()
{
    tnxtest::LeagueBuilder()
        .teams(10)
        .positions(5)
        .lineupSize(5)
        .weeks(1)
        .configure([](ConstantRec& rec) {
            // Later expectations are worked out from these values. The points, for example, come
            // to 3 x 1 + 1 = 4 for the team and 5 x (3 x 1 + 1) = 20 for the bowlers. Neither
            // junior group is switched on although a junior percentage and base are stored.
            rec.TeamHndcpType = 3;
            rec.TeamHndcpPct = 0.9f;
            rec.TeamHndcpBase = 700;
            rec.MaleHndcpPct = 0.9f;
            rec.MaleHndcpBase = 200;
            rec.FemaleHndcpPct = 0.8f;
            rec.FemaleHndcpBase = 210;
            rec.JrHndcpPct = 0.75f;
            rec.JrHndcpBase = 220;
            rec.GamePoints = 1;
            rec.SeriesPoints = 1;
            rec.MatchPoints = 1;
            rec.IndGamePoints = 1;
            rec.IndSeriesPoints = 1;
            rec.GamesPerSession = 3;
            rec.MaxGame = 300;
            rec.BlindDropMale = 0.25f;
            rec.BlindDropFemale = 10;
            rec.VacantScoreMale = -110;
            rec.VacantScoreFemale = -100;
            rec.VacantHndcpMaleOn = 1;
            rec.VacantHndcpMale = 12;
            rec.BlindTeamNo = 9;
            rec.VacantWithinPins = 0.2f;
            rec.VacantTeamHndcpZero = 1;
            rec.VacantWinLossInc = 1;
        })
        .build();
    ASSERT_TRUE(LoadConstants());
    // Set separately after the configuration is loaded. The blind-team test expects OK to clear it
    // when the team is taken away.
    ByeDraw = 1;
    DataChanged = 0;
}

// Types each case's entry into its box with keys and presses Enter: the text the box then holds,
// the message shown (if any), and where the focus is.
struct EntryCase {
    const char* what;
    int tab;
    // Finds the box when the case runs, so a table can name a box without holding a pointer into
    // the dialog.
    std::function<QLineEdit*(frmConfigNx&)> box;
    const char* typed;
    const char* shown;
    QString message; // empty when accepted
};

// Takes all cases through the same open dialog, so an accepted entry is still in its box when the
// next case begins, and the order of a table matters. An accepted entry must show no message and
// let the focus go. A refused one must show its message with an OK button and keep the focus.
void runEntries(frmConfigNx& f, tnxtest::MessageScript& msgs, const std::vector<EntryCase>& cases)
{
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        msgs.forgetShown();
        QLineEdit* box = c.box(f);
        focusOn(f, box, c.tab);
        typeAndEnter(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), c.shown);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(msgs.prompts().isEmpty());
            EXPECT_FALSE(box->hasFocus());
        } else {
            EXPECT_EQ(msgs.prompts(), QStringList{c.message});
            EXPECT_EQ(msgs.lastButtons(), plat::MB_OK);
            EXPECT_TRUE(box->hasFocus());
        }
    }
}

// Returns a function that picks the box by number. The number is captured by value, because the
// function is called long after this one has returned.
auto text3(int i)
{
    return [i](frmConfigNx& f) { return f.Text3[i]; };
}
auto text5(int i)
{
    return [i](frmConfigNx& f) { return f.Text5[i]; };
}

} // namespace

TEST_F(ConfigDialog, PercentagesAreRewrittenAndTheTeamBaseRefused)
{
    buildRulesLeague();
    frmConfigNx& f = openDialog();
    EXPECT_EQ(f.Text3[2]->text(), ".90");
    EXPECT_EQ(f.Text3[0]->text(), "0.9"); // the team percentage of a base amount, plain
    // Whole numbers are read as percentages, so 80 becomes .80 and 150 becomes 1.50. 66 and 66.7
    // both become 0.667 for two thirds, yet a typed .67 stays as it is. A negative entry becomes 0
    // without a message, while the team base of 2500 is refused and goes back to the stored 700.
    runEntries(f, msgs,
               {
                   {"percent", 2, text3(2), "80", ".80", {}},
                   {"two thirds", 2, text3(2), "66", "0.667", {}},
                   {"two thirds with a decimal", 2, text3(4), "66.7", "0.667", {}},
                   {"already two thirds", 2, text3(4), ".667", ".667", {}},
                   {"two decimals", 2, text3(2), ".67", ".67", {}},
                   {"above one", 2, text3(2), "150", "1.50", {}},
                   {"negative", 2, text3(4), "-5", "0", {}},
                   {"team base", 2, text3(1), "2500", "700", "You must enter a number between 0 and 2000"},
                   {"team percentage", 2, text3(0), "85", ".85", {}},
               });

    // Two thirds is saved as the Single 0.667 and shown so again.
    focusOn(f, f.Text3[2], 2);
    // The cases above left this box at 1.50, so two thirds is typed again before saving.
    typeAndEnter(f.Text3[2], "66");
    f.Command2_Click();
    EXPECT_EQ(LeagueConst.MaleHndcpPct, 0.667f);
    EXPECT_EQ(constantBytes().mid(284, 4), singleBytes(0.667f));
    EXPECT_EQ(constantBytes().mid(290, 4), singleBytes(0.0f)); // the female box was left at "0"
    frmConfigNx& again = openDialog();
    // Shown with its three decimals and not cut to two like the .90 above. Otherwise saving it
    // again could change the value.
    EXPECT_EQ(again.Text3[2]->text(), "0.667");
}

TEST_F(ConfigDialog, HandicapBoxesFollowTheMethodAndTheGroupsFromTheRecord)
{
    buildRulesLeague();
    frmConfigNx& f = openDialog();
    // The buttons' numbers are not the stored methods: method 3 ticks button 1, and button 2 is
    // saved as method 4 further down.
    ASSERT_TRUE(f.Option2[1]->isChecked());
    EXPECT_TRUE(f.Text3[1]->isEnabled());
    // Juniors closed: neither junior box is ticked.
    EXPECT_EQ(f.Text3[6]->text(), "0");
    EXPECT_FALSE(f.Text3[6]->isEnabled());

    // Only one team: the saved percentage (not what was typed), the base "0" and closed.
    focusOn(f, f.Text3[0], 2);
    QTest::keyClicks(f.Text3[0], ".5");
    click(f, f.Option2[2], 2);
    // The .5 typed just before is dropped, because changing the method fills the box from the
    // record again.
    EXPECT_EQ(f.Text3[0]->text(), "0.9");
    EXPECT_TRUE(f.Text3[0]->isEnabled());
    EXPECT_EQ(f.Text3[1]->text(), "0");
    EXPECT_FALSE(f.Text3[1]->isEnabled());
    EXPECT_FALSE(f.Label3[1]->isEnabled());

    // Adult male off zeroes and closes its boxes; on again shows the saved values.
    focusOn(f, f.Text3[3], 2);
    QTest::keyClicks(f.Text3[3], "190");
    click(f, f.Check2[1], 2);
    EXPECT_EQ(f.Text3[2]->text(), "0");
    EXPECT_EQ(f.Text3[3]->text(), "0");
    EXPECT_FALSE(f.Text3[2]->isEnabled());
    EXPECT_FALSE(f.Label3[3]->isEnabled());
    click(f, f.Check2[1], 2);
    EXPECT_EQ(f.Text3[2]->text(), ".90");
    EXPECT_EQ(f.Text3[3]->text(), "200");
    EXPECT_TRUE(f.Text3[3]->isEnabled());

    // Either junior box opens the junior boxes.
    for (int junior : {3, 4}) {
        SCOPED_TRACE(junior);
        // Ticks the group for the first half of the loop. The second click unticks it, so the
        // other junior group is tried on its own.
        click(f, f.Check2[junior], 2);
        EXPECT_TRUE(f.Text3[6]->isEnabled());
        EXPECT_EQ(f.Text3[6]->text(), ".75");
        EXPECT_EQ(f.Text3[7]->text(), "220");
        click(f, f.Check2[junior], 2);
        EXPECT_FALSE(f.Text3[6]->isEnabled());
    }

    // "Use handicaps" off: the six boxes are zeroed, so the bases are saved as 0 and the box
    // opens unticked next time.
    click(f, f.Check2[0], 2);
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(f.Text3[i]->text(), "0") << i;
    f.Command2_Click();
    EXPECT_EQ(LeagueConst.MaleHndcpBase, 0);
    EXPECT_EQ(LeagueConst.TeamHndcpType, 4);
    frmConfigNx& again = openDialog();
    EXPECT_FALSE(again.Check2[0]->isChecked());
    EXPECT_FALSE(again.Text3[3]->isEnabled());
    // Only the main box opens unticked. The group's own box keeps its tick although its amounts
    // were saved as 0.
    EXPECT_TRUE(again.Check2[1]->isChecked());
}

TEST_F(ConfigDialog, TotalLineAndGameOptions)
{
    {
        frmConfigNx& wizard = openDialog();
        ASSERT_TRUE(wizard.WizardMode());
        EXPECT_EQ(wizard.Label12->text(), "4");
        // The wizard must be closed before a league is built, so that the next openDialog makes a
        // new dialog from the new record.
        UnloadConfigNx();
    }
    buildRulesLeague();
    frmConfigNx& f = openDialog();
    // 1 a game over 3 games and 1 for the series, and 5 bowlers with 1 a game and 1 for the series.
    EXPECT_EQ(f.Label12->text(), "24");
    click(f, f.Check14, 3);
    // Counting the bowlers' points separately takes their 20 out of the 24. The second click puts
    // them back.
    EXPECT_EQ(f.Label12->text(), "4");
    click(f, f.Check14, 3);

    // 0 is accepted for the highest game and means that there is none, though 250 is refused for
    // being under 300. The other refusals go back to the stored 3 and 1.
    runEntries(f, msgs,
               {
                   {"seven games", 3, [](frmConfigNx& d) { return d.Text7[0]; }, "7", "3",
                    "Must be between 1 and 6"},
                   {"highest game too low", 3, [](frmConfigNx& d) { return d.Text7[1]; }, "250", "300",
                    "Must be 300 or higher"},
                   {"no highest game", 3, [](frmConfigNx& d) { return d.Text7[1]; }, "0", "0", {}},
                   {"eleven points", 3, [](frmConfigNx& d) { return d.Text4[0]; }, "11", "1",
                    "You must enter a number between 0 and 10"},
               });
    // The refused entry keeps its tab up with the focus in it.
    EXPECT_EQ(f.SSTab1->currentIndex(), 3);

    // Match play off: "separate" cleared, the bowlers' points zeroed, the total follows.
    click(f, f.Check14, 3);
    click(f, f.Check3, 3);
    EXPECT_FALSE(f.Check14->isChecked());
    EXPECT_FALSE(f.Check14->isEnabled());
    EXPECT_EQ(f.Text6[0]->text(), "0");
    EXPECT_EQ(f.Text6[1]->text(), "0");
    EXPECT_EQ(f.Label12->text(), "4");

    // 2 a game, 3 games, 2 for the series, scratch games too.
    focusOn(f, f.Text4[0], 3);
    typeAndEnter(f.Text4[0], "2");
    typeAndEnter(f.Text4[1], "2");
    click(f, f.Check12, 3);
    // 2 x 3 games + 2 for the series is 8, and counting the scratch games as well doubles it to
    // 16.
    EXPECT_EQ(f.Label12->text(), "16");
    f.Command2_Click();
    EXPECT_EQ(LeagueConst.MatchPoints, 0);
    EXPECT_EQ(LeagueConst.IndGamePoints, 0);
    EXPECT_EQ(LeagueConst.ScratchPoints, 1);
    EXPECT_EQ(LeagueConst.MaxGame, 0);
    EXPECT_EQ(LeagueConst.GamePoints, 2);
}

TEST_F(ConfigDialog, BlindAndVacantEntries)
{
    buildRulesLeague();
    frmConfigNx& f = openDialog();
    EXPECT_EQ(f.Text5[0]->text(), ".25");
    EXPECT_EQ(f.Text5[6]->text(), "9");
    const QString teams = QStringLiteral("Must be a number from 0 to 10");
    const QString within = QStringLiteral("Must be a number from -30 to 100");
    // What a refusal puts back differs from box to box. Some show the stored value, with 0.25
    // written plainly and not as .25. Team 12 becomes 10, the number of teams, and not the stored
    // 9, and the pins-within box goes to 0 although .2 is stored.
    runEntries(f, msgs,
               {
                   {"pins as a percentage", 4, text5(0), ".1", ".10", {}},
                   {"too many pins", 4, text5(1), "95", "10", "Must be a number from 0 to 90"},
                   {"too many pins, stored unformatted", 4, text5(0), "95", "0.25",
                    "Must be a number from 0 to 90"},
                   {"vacant score made negative", 4, text5(2), "120", "-120", {}},
                   {"vacant score too low", 4, text5(4), "-350", "-100", "Must be a number from -300 to 0"},
                   {"vacant handicap", 4, text5(3), "200", "12", "Must be a number from 0 to 199"},
                   {"team beyond the teams", 4, text5(6), "12", "10", teams},
                   {"pins within too low", 4, text5(7), "-40", "0", within},
                   {"pins within too high", 4, text5(7), "150", "0", within},
               });

    focusOn(f, f.Text5[0], 4);
    // Typed again because the refused 95 has left 0.25 in the box.
    typeAndEnter(f.Text5[0], ".1");
    f.Command2_Click();
    EXPECT_EQ(LeagueConst.BlindDropMale, 0.1f);
    EXPECT_EQ(LeagueConst.VacantScoreMale, -120);
    // The 10 put there by the refusal is saved like any other entry, in place of the stored 9.
    EXPECT_EQ(LeagueConst.BlindTeamNo, 10);
}

TEST_F(ConfigDialog, BlindTeamBoxClearsItsOptionsAndTheCheckBoxesMarkTheWeek)
{
    buildRulesLeague();
    frmConfigNx& f = openDialog();
    ASSERT_TRUE(f.Check4[7]->isChecked());
    EXPECT_TRUE(f.Check4[7]->isHidden());
    // Opening the dialog must not mark the data changed, or the check after the Tab keys would
    // prove nothing.
    EXPECT_EQ(DataChanged, 0);
    // Tabbing onto a check box marks the week changed.
    focusOn(f, f.Text5[1], 4);
    QTest::keyClick(f.Text5[1], Qt::Key_Tab);
    settle();
    ASSERT_TRUE(f.Command7->hasFocus());
    QTest::keyClick(f.Command7, Qt::Key_Tab);
    settle();
    EXPECT_TRUE(f.Check4[0]->hasFocus());
    EXPECT_EQ(DataChanged, -1);
    EXPECT_EQ(f.StatusBar1->currentMessage(),
              "You can use a set handicap for vacant bowlers by checking this box and entering that amount next");
    // Enter passes More Options, which would only show its message again and again.
    focusOn(f, f.Text5[1], 4);
    QTest::keyClick(f.Text5[1], Qt::Key_Return);
    settle();
    EXPECT_TRUE(f.Check4[0]->hasFocus());
    EXPECT_EQ(msgs.prompts(), QStringList());

    // The league has a blind team, so this click takes the tick off. The options that depend on it
    // are cleared and closed with it, and the team number goes from 9 to 0.
    click(f, f.Check4[2], 4);
    for (int i : {3, 4, 5, 7}) {
        EXPECT_FALSE(f.Check4[i]->isChecked()) << i;
        EXPECT_FALSE(f.Check4[i]->isEnabled()) << i;
    }
    EXPECT_EQ(f.Text5[6]->text(), "0");
    EXPECT_EQ(f.Text5[7]->text(), "0");
    EXPECT_FALSE(f.Text5[6]->isEnabled());
    // The female set handicap off: its box zeroed and closed, its label too.
    EXPECT_FALSE(f.Text5[5]->isEnabled());
    EXPECT_FALSE(f.Label5[3]->isEnabled());

    msgs.forgetShown();
    f.Command7_Click();
    EXPECT_EQ(msgs.lastPrompt(),
              "Additional options for the number of pins to drop for a blind bowler's average (other than the "
              "standard 10 pins).\r\n"
              "You can use a percentage drop in two different ways, and we will give you an example of both ways "
              "below.\r\n"
              "\r\n"
              "Using .10 will take the bowlers average times 10% and subtract this amount from the bowler's "
              "average.\r\n"
              "Lets say a bowler has a 148 average and you take 10% off the average. (.10 X 148 = 14.8) (We drop the "
              "decimal).\r\n"
              "this leaves us with 14 pins, 148 - 14 = 134 so the bowlers blind score will be 134.\r\n"
              "\r\n"
              "Using .90 will take the bowlers average times 90% and this amount will be the bowlers blind score.\r\n"
              "Lets say a bowler has a 148 average and you take 90% of the average. (.90 X 148 = 133), so the blind "
              "score will be 133\r\n");
    EXPECT_EQ(msgs.lastButtons(), plat::MB_OK);

    f.Command2_Click();
    EXPECT_EQ(LeagueConst.BlindTeamNo, 0);
    EXPECT_EQ(LeagueConst.VacantTeamHndcpZero, 0);
    // Was 1 when the dialog opened. Saving without a blind team clears it.
    EXPECT_EQ(ByeDraw, 0);
}

// Records with unusual values come back from an untouched OK byte for byte; a stored method 0
// alone is saved as scratch's 1.
TEST_F(ConfigDialog, UnusualRecordsSurviveAnUntouchedOk)
{
    struct Case {
        const char* what;
        std::function<void(ConstantRec&)> edit;
        // The method expected in the file after OK. It differs from the stored one in the first
        // case only, where 0 turns into 1.
        int16_t savedMethod;
    };
    const Case cases[] = {
        {"method 0, two thirds, match play, vacant handicaps, a blind team",
         [](ConstantRec& rec) {
             rec.TeamHndcpType = 0;
             rec.MaleHndcpPct = 0.667f;
             rec.MaleHndcpBase = 200;
             rec.FemaleHndcpPct = 0.85f;
             rec.FemaleHndcpBase = 210;
             rec.JrMale = 1;
             rec.JrHndcpPct = 1.0f;
             rec.JrHndcpBase = 180;
             rec.GamePoints = 2;
             rec.SeriesPoints = 3;
             rec.ScratchPoints = 1;
             rec.MatchPoints = 1;
             rec.IndGamePoints = 1;
             rec.IndSeriesPoints = 2;
             rec.SeparateMatchPts = 1;
             rec.GamesPerSession = 4;
             rec.MaxGame = 300;
             rec.BlindDropMale = 0.1f;
             rec.BlindDropFemale = 8;
             rec.VacantHndcpMaleOn = 1;
             rec.VacantHndcpMale = 15;
             rec.VacantHndcpFemaleOn = 1;
             rec.VacantHndcpFemale = 20;
             rec.VacantScoreMale = -120;
             rec.VacantScoreFemale = -130;
             rec.VacantAvgIsScore = 1;
             rec.BlindTeamNo = 3;
             rec.VacantWithinPins = 0.25f; // longer than its box's three characters
             rec.BlindBowlerHndcpZero = 1;
         },
         1},
        {"a team handicap from a base",
         [](ConstantRec& rec) {
             rec.TeamHndcpType = 3;
             rec.TeamHndcpPct = 0.9f;
             rec.TeamHndcpBase = 850;
             rec.MaleHndcpPct = 0.9f;
             rec.MaleHndcpBase = 220;
             rec.MaxGame = 0;
             rec.BlindTeamNo = 2;
             rec.VacantWithinPins = -12;
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tnxtest::LeagueBuilder()
            .weeks(1)
            .configure([&](ConstantRec& rec) {
                // No handicap limit and 50 pins a Peterson point, as the dialog saves them.
                rec.MaxTeamHndcp = rec.MaxMaleHndcp = rec.MaxFemaleHndcp = 999;
                rec.PetersonPins = 50;
                // Runs after the common values, so a case can override them.
                c.edit(rec);
            })
            .build();
        ASSERT_TRUE(LoadConstants());
        // Set again for each case. Both records have a blind team, so an untouched OK must leave
        // it at 1.
        ByeDraw = 1;
        const QByteArray before = constantBytes();
        frmConfigNx& f = openDialog();
        f.Command2_Click();
        QByteArray expected = before;
        // The method takes two bytes from offset 270. In the second case they already hold 3, so
        // the whole file is expected to be unchanged.
        expected.replace(270, 2, int16Bytes(c.savedMethod));
        EXPECT_EQ(constantBytes(), expected);
        EXPECT_EQ(ByeDraw, 1);
    }
}
