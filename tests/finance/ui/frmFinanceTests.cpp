// "League Financial Sheet" typed into from the keyboard: the first opening, the weeks of 0, the
// boxes rewritten and the totals as each box is left, the two modes, the tab order of the tied
// expenditures, OK, Cancel and a save that fails.
#include "finance/ui/frmFinance.h"

#include "core/State.h"
#include "core/ui/WindowServices.h"
#include "platform/Files.h"
#include "platform/ui/Help.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// Keys sent one after another to whichever widget has the focus, as a macro types them.
void typeAhead(const QString& keys)
{
    // Each character is one key press: '\r' stands for Return and '\x1b' for Esc, and the rest are
    // typed as they are.
    for (const QChar c : keys) {
        // The focus is looked up again for each key, because the Return just sent may have moved
        // it to the next box.
        QWidget* target = QApplication::focusWidget();
        // A failed assertion only leaves this helper; the calling test goes on with its own
        // checks.
        ASSERT_NE(target, nullptr);
        const bool enter = c == u'\r';
        const bool esc = c == u'\x1b';
        // Qt's key codes for letters are those of the capitals, so 'h' is sent as Key_H while the
        // event's text keeps the small letter that the box inserts.
        const int key = enter ? int(Qt::Key_Return) : esc ? int(Qt::Key_Escape) : int(c.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, enter || esc ? QString() : QString(c));
        // sendEvent runs the handlers before it returns, but the event loop does not turn between
        // keys. Anything a handler posts waits until processEvents below, so the keys must land
        // properly without it.
        QApplication::sendEvent(target, &press);
    }
    QApplication::processEvents();
}

// The cast is unchecked, so this may only be called from a callback expected under the name
// "frmFinance".
frmFinance& Form(QDialog& d)
{
    return static_cast<frmFinance&>(d);
}

// focusWidget() reports a widget only while its window is active, so the wait must come before
// setFocus or typeAhead would find no target.
void focusOn(frmFinance& f, QWidget* w)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

// The folder and the two scripts are members, so they exist before SetUp builds the league, and
// each test starts with fresh ones.
class FinanceDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With 6 teams of 4, one week makes 24 bowler-weeks, the factor behind the totals expected
        // below. 120.5 has an exact float form, so it shows as 120.50 without rounding trouble.
        tnxtest::LeagueBuilder().teams(6).positions(4).configure([](ConstantRec& c) { c.SponsorTotal = 120.5f; }).build();
    }
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    tnxtest::ModalScript modal;
};

} // namespace

TEST_F(FinanceDialog, FirstOpeningShowsTheWeeksTeamsAndRefusesWeeksOfZeroButNeverBeforeCancel)
{
    const QString refused = QStringLiteral("No calculations can be done with number of weeks = 0");
    // The callback is registered before ShowFinance, which runs the dialog; the checks inside it
    // work on the open form.
    modal.expect("frmFinance", [&](QDialog& d) {
        frmFinance& f = Form(d);
        EXPECT_EQ(f.windowTitle(), "League Financial Sheet");
        EXPECT_EQ(f.Text1[kFinTeams]->text(), "6");
        EXPECT_EQ(f.Text1[kFinBowlers]->text(), "4");
        EXPECT_EQ(f.Text1[kFinWeeks]->text(), "0");
        EXPECT_EQ(f.Text1[kFinFromYear]->text(), "1999");
        EXPECT_EQ(f.Text1[kFinSponsor]->text(), "120.50");
        EXPECT_EQ(f.Text2[3]->text(), "Type in any misc. items in the cyan fields");
        EXPECT_TRUE(f.Option1[0]->isChecked());
        EXPECT_EQ(f.LblIncome->text(), "120.50");

        // Leaving the weeks at 0 is refused and the focus comes back.
        focusOn(f, f.Text1[kFinWeeks]);
        // Return with the 0 untouched is an attempt to leave the box, which brings the message.
        typeAhead(QStringLiteral("\r"));
        EXPECT_EQ(messages.prompts(), QStringList{refused});
        EXPECT_EQ(QApplication::focusWidget(), f.Text1[kFinWeeks]);
        // Keys typed right after land in the weeks box, in order.
        typeAhead(QStringLiteral("12\r"));
        EXPECT_EQ(f.Text1[kFinWeeks]->text(), "12");
        // 6 teams * 4 bowlers * 12 weeks = 288. The 12 replaced the old 0 instead of being added
        // to it.
        EXPECT_EQ(f.LblTotalBowlers->text(), "288");
        EXPECT_EQ(messages.prompts().size(), 1);

        // Back to 0, then off to Cancel: nothing stands in the way.
        focusOn(f, f.Text1[kFinWeeks]);
        // No Return follows, so the box still has the focus and an unaccepted 0 when Cancel is
        // pressed.
        typeAhead(QStringLiteral("0"));
        // A simulated mouse click goes through the mouse events, focus handling included; click()
        // would press the button without moving the focus.
        QTest::mouseClick(f.Command2, Qt::LeftButton);
    });
    ShowFinance();
    EXPECT_EQ(modal.pending(), 0);
    // Still the one message from the first Return, so the way to Cancel added none.
    EXPECT_EQ(messages.prompts(), QStringList{refused});
    EXPECT_FALSE(plat::fileExists(folder.path(), QStringLiteral("Finance.Tqk")));
    EXPECT_EQ(RetCode, 0);

    // Esc from the weeks box: no message either.
    modal.expect("frmFinance", [&](QDialog& d) {
        frmFinance& f = Form(d);
        focusOn(f, f.Text1[kFinWeeks]);
        typeAhead(QStringLiteral("\x1b"));
        EXPECT_FALSE(d.isVisible());
    });
    ShowFinance();
    // The message script is shared by both openings, so a count of 1 means that the second one
    // brought nothing new.
    EXPECT_EQ(messages.prompts().size(), 1);
}

TEST_F(FinanceDialog, AmountsTypedAreRewrittenAndTotalledAndCancelPutsTheSponsorTotalBack)
{
    modal.expect("frmFinance", [&](QDialog& d) {
        frmFinance& f = Form(d);
        focusOn(f, f.Text1[kFinTeams]);
        // Each Return goes on to the next box, so one string fills all three: 2 * 4 * 10 = 80
        // bowler-weeks.
        typeAhead(QStringLiteral("2\r4\r10\r")); // teams, bowlers, weeks
        focusOn(f, f.Text1[kFinLineage]);
        typeAhead(QStringLiteral("9\r.5\r"));
        EXPECT_EQ(QApplication::focusWidget(), f.Text1[kFinTreasurer]);
        EXPECT_EQ(f.Text1[kFinLineage]->text(), "9.00");
        // An amount below one is rewritten with two decimals and no leading zero.
        EXPECT_EQ(f.Text1[kFinSecretary]->text(), ".50");
        EXPECT_EQ(f.LblTotalBowlers->text(), "80");
        EXPECT_EQ(f.LblWeekly->text(), "9.50");
        // 80 bowler-weeks at 9.00 + .50 = 9.50 make 760.00, which the tied expenditures split into
        // 80 * 9.00 = 720.00 and 80 * .50 = 40.00.
        EXPECT_EQ(f.Text1[kFinBowlingFees]->text(), "760.00");
        EXPECT_EQ(f.Text1[kFinExpLineage]->text(), "720.00");
        EXPECT_EQ(f.Text1[kFinExpLineage + 1]->text(), "40.00");
        // 760.00 in fees plus the sponsors' 120.50. The expenditure side has to come to the same
        // sum.
        EXPECT_EQ(f.LblIncome->text(), "880.50");
        EXPECT_EQ(f.LblExpence->text(), "880.50");

        focusOn(f, f.Text1[kFinSponsor]);
        typeAhead(QStringLiteral("300\r"));
        EXPECT_EQ(f.Text1[kFinSponsor]->text(), "300.00");
        // The typed amount reaches the shared league constants as soon as the box is left, before
        // OK or Cancel, which is why Cancel has something to undo.
        EXPECT_FLOAT_EQ(LeagueConst.SponsorTotal, 300.0f);
        // 760.00 in fees + 300.00 from the sponsors.
        EXPECT_EQ(f.LblIncome->text(), "1060.00");
        f.Command2->click();
    });
    ShowFinance();
    EXPECT_FLOAT_EQ(LeagueConst.SponsorTotal, 120.5f) << "Cancel keeps nothing";
    EXPECT_FALSE(plat::fileExists(folder.path(), QStringLiteral("Finance.Tqk")));
}

TEST_F(FinanceDialog, TheModesHideZeroAndColourTheirBoxesAndATiedMiscItemLeavesTheTabOrder)
{
    modal.expect("frmFinance", [&](QDialog& d) {
        frmFinance& f = Form(d);
        focusOn(f, f.Text1[kFinWeeks]);
        typeAhead(QStringLiteral("10\r"));
        focusOn(f, f.Text1[kFinSecretary]);
        // Five amounts in a row from the secretary's box on, so that the change of mode has
        // something to clear.
        typeAhead(QStringLiteral("1\r1\r1\r1\r1\r"));
        EXPECT_EQ(f.ExpenseCaption[0]->styleSheet(), "QLabel { background-color: rgb(255, 255, 128); }");
        EXPECT_TRUE(f.Text1[kFinLumpFee]->isHidden());
        EXPECT_TRUE(f.LblUnspent->isHidden());
        EXPECT_FALSE(f.LblMiscTotal->isHidden());

        f.Option1[1]->click();
        // The boxes of the weekly mode are set to 0 as well as hidden; an amount left in a hidden
        // box could still count in the totals.
        for (int box : {3, 4, 5, 6, 7, 25, 26}) {
            EXPECT_EQ(f.Text1[static_cast<size_t>(box)]->text(), "0") << box;
            EXPECT_TRUE(f.Text1[static_cast<size_t>(box)]->isHidden()) << box;
        }
        EXPECT_TRUE(f.Caption[kFinSecretary]->isHidden());
        EXPECT_FALSE(f.Text1[kFinLumpFee]->isHidden());
        EXPECT_FALSE(f.Text1[kFinLumpPlace]->isHidden());
        EXPECT_FALSE(f.LblUnspent->isHidden());
        EXPECT_EQ(f.ExpenseCaption[0]->styleSheet(), "QLabel { background-color: rgb(224, 224, 224); }");
        focusOn(f, f.Text1[kFinLumpFee]);
        typeAhead(QStringLiteral("7\r"));
        EXPECT_EQ(f.LblWeekly->text(), "7.00");
        // 6 * 4 * 10 = 240 bowler-weeks at 7.00 make 1680.00.
        EXPECT_EQ(f.Text1[kFinBowlingFees]->text(), "1680.00");

        // Back by week: the lump-sum fee is gone from the sheet, not only from sight.
        f.Option1[0]->click();
        EXPECT_EQ(f.Text1[kFinLumpFee]->text(), "0");
        // The five amounts of 1 do not come back either: the change of mode cleared them, so the
        // weekly fee is zero, shown as .00.
        EXPECT_EQ(f.LblWeekly->text(), ".00");
        EXPECT_FALSE(f.Text1[kFinSecretary]->isHidden());

        // A per-person misc item with an amount: its title goes with it to the tied expenditure,
        // and Enter from the last tied expenditure passes both by.
        focusOn(f, f.Text2[0]);
        // The first Return moves from the title to its amount, and the second accepts the amount:
        // 240 bowler-weeks at 2.00 make the 480.00 below.
        typeAhead(QStringLiteral("Shirts\r2\r"));
        EXPECT_EQ(f.Text2[8]->text(), "Shirts");
        EXPECT_EQ(f.Text1[kFinExpMisc]->text(), "480.00");
        focusOn(f, f.Text1[kFinExpPlaceMoney]);
        typeAhead(QStringLiteral("\r"));
        // The tied title and amount are filled in from the income side, so the next stop is the
        // title after them.
        EXPECT_EQ(QApplication::focusWidget(), f.Text2[9]);
        EXPECT_EQ(f.SSTab1->currentIndex(), 1);
        f.Command2->click();
    });
    ShowFinance();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(messages.prompts(), QStringList());
}

TEST_F(FinanceDialog, OkKeepsTheSheetForTheNextOpeningAndAFailedSaveKeepsTheDialogOpen)
{
    modal.expect("frmFinance", [&](QDialog& d) {
        frmFinance& f = Form(d);
        // A folder where the file should go: no file can be put over it.
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Finance.Tqk")));
        focusOn(f, f.Text1[kFinWeeks]);
        typeAhead(QStringLiteral("30\r"));
        // The save fails here, and the dialog must survive it because the callback goes on typing
        // into the same form.
        f.Command1->click();
        EXPECT_TRUE(d.isVisible()) << "nothing was kept, so the sheet stays open";
        ASSERT_EQ(messages.prompts().size(), 1);
        EXPECT_TRUE(messages.prompts()[0].startsWith("Finance.Tqk could not be saved"));
        // With the folder gone the name is free again, so the second OK can write the file.
        ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("Finance.Tqk")));
        focusOn(f, f.Text2[18]);
        // The title's Return leads to the amount beside it, which is the kFinPrizeLeft box read
        // back below.
        typeAhead(QStringLiteral("High Game\r15\r"));
        f.Command1->click();
    });
    ShowFinance();
    const QByteArray bytes = fileBytes(folder.filePath(QStringLiteral("Finance.Tqk")));
    EXPECT_EQ(bytes.count("\r\n"), kFinanceFileLines);
    EXPECT_TRUE(bytes.startsWith("1999\r\n2000\r\n0\r\n"));
    // The file is read over a default sheet, so the values checked differ from the defaults only
    // if they came from the bytes.
    FinanceSheet kept = DefaultFinanceSheet();
    ReadFinanceBytes(kept, bytes);
    EXPECT_EQ(kept.Text1[kFinWeeks], "30");
    EXPECT_EQ(kept.Text1[kFinPrizeLeft], "15.00");
    EXPECT_EQ(kept.Text2[18], "High Game");
    EXPECT_EQ(kept.Text1[kFinSponsor], "120.50");

    modal.expect("frmFinance", [&](QDialog& d) {
        frmFinance& f = Form(d);
        EXPECT_EQ(f.Text1[kFinWeeks]->text(), "30");
        EXPECT_EQ(f.Text1[kFinPrizeLeft]->text(), "15.00");
        // This label repeats the one prize amount entered, so it must be worked out on opening and
        // not only when a box is left.
        EXPECT_EQ(f.Label4->text(), "15.00");
        f.Command3->click();
        ASSERT_NE(plat::helpBrowser(), nullptr);
        EXPECT_EQ(plat::helpBrowser()->source().fileName(), "6960.html");
        EXPECT_TRUE(plat::helpBrowser()->toPlainText().contains("League Financial Sheet"));
        // Help is closed before the sheet, so that its window does not outlive the dialog under
        // test.
        CloseHelp();
        f.mnuExit->trigger();
    });
    ShowFinance();
    // Opening the sheet and leaving by the menu must not change a byte, whether or not the file is
    // written again.
    EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("Finance.Tqk"))), bytes);
}
