// The weekly payments dialog: how it opens (the fee-less league, the pre-fill once a week), the
// team page (hidden rows, the sanction boxes and their dates, paging to the last team), Cancel,
// the initialise question, the comment file and the compact page; and the openers' roads.
#include "finance/ui/frmCharges.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "core/ui/UiStart.h"
#include "platform/Files.h"
#include "platform/Twips.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Two teams of four; team 2 slot 2 is "VACANT"; a fee of 10.00 over 32 weeks, in week 3.
class Charges : public ::testing::Test {
protected:
    // Called by each test, not from SetUp, because the number of slots and the fee have to be
    // chosen before the league is built. The form is created after it and reads the week from the
    // globals.
    void build(int positions = 4, float fee = 10.0f)
    {
        builder.teams(2)
            .positions(positions)
            .weeks(3)
            .bowler(2, 2, QStringLiteral("VACANT"), QString())
            .configure([fee](ConstantRec& c) {
                c.WeeklyFee = fee;
                c.WeeksToBowl = 32;
                // Turned off so that paging does not ask for an amount in tests that have no reply
                // scripted. The special fund test turns it on again after build.
                c.AskSpecialFund = 0;
            })
            .build();
        // A global that an earlier test may have left at -1. With 0 the next form pre-fills the
        // payments.
        ChargesInitialized = 0;
    }
    // BowlerWeek is indexed by slot first and team second, the reverse of this helper's arguments.
    // It returns a reference, so tests can write through it.
    static WeekRow& row(int team, int slot) { return BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)]; }
    static BowlerRec record(int recNo)
    {
        // GetBowlerRec reads the record numbered RecNo into the global BowlerRecBuf. The caller
        // gets a copy, but the buffer and RecNo stay set, so a test can change the buffer and
        // store it with PutBowlerRec.
        RecNo = static_cast<int16_t>(recNo);
        GetBowlerRec();
        return BowlerRecBuf;
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::LeagueBuilder builder;
};

TEST_F(Charges, AFeeOfNothingOpensOnTheSettingsWithTheFocusInTheFeeBox)
{
    build(4, 0.0f);
    // Set to 1 first, so the 0 expected below proves that opening without a fee cleared it.
    LeagueConst.HideCharges = 1;
    frmCharges form;
    // The form is never shown here, so its activation handler is called directly.
    form.Form_Activate();
    EXPECT_EQ(form.SSTab1->currentIndex(), 3);
    // QWidget::focusWidget gives the child that last asked for the focus, even while the window is
    // not active.
    EXPECT_EQ(form.focusWidget(), form.Text1[0]);
    EXPECT_EQ(LeagueConst.HideCharges, 0);
    EXPECT_FALSE(form.Check17->isChecked());
}

TEST_F(Charges, OpeningTwiceInAWeekPreFillsOnce)
{
    build();
    {
        // The inner block destroys the first form before the second is made, as closing and
        // reopening the dialog would.
        frmCharges form;
        EXPECT_EQ(form.SSTab1->currentIndex(), 0);
        EXPECT_EQ(form.Text3[1]->text(), "10.00");
    }
    EXPECT_EQ(ChargesInitialized, -1);
    EXPECT_EQ(row(1, 1)[35], 10.0f);
    // An amount other than the fee, so a second pre-fill would show as 10.00.
    row(1, 1)[35] = 4.0f; // typed last time
    frmCharges again;
    EXPECT_EQ(row(1, 1)[35], 4.0f);
    EXPECT_EQ(again.Text3[1]->text(), "4.00");
}

TEST_F(Charges, AVacantRowIsHiddenWithNothingInItAndItsRecordUntouched)
{
    build();
    // Amounts planted in the vacant row; opening the form has to clear them, together with element
    // 36.
    row(2, 2)[35] = 5;
    row(2, 2)[37] = 30;
    // The vacant slot's master record holds sanction data that no page may overwrite.
    const int recNo = static_cast<int>(row(2, 2)[0]);
    // Loads the record into the buffer, and the changes below are made there. PutBowlerRec then
    // writes them back under the same number.
    record(recNo);
    BowlerRecBuf.FeesPaidWhere = 2;
    BowlerRecBuf.CardPaidDate = QStringLiteral("05/05/2005");
    BowlerRecBuf.WeeksExempt = 4;
    ASSERT_TRUE(PutBowlerRec());
    frmCharges form;
    form.Command6->click(); // to team 2
    EXPECT_EQ(TeamIdx, 2);
    // Text3 and Sanction count slots from 1 but MaskEdBox1 counts from 0, so slot 2 is index 2 in
    // the first two and index 1 in the last. isHidden is used because isVisible would be false for
    // every box of a form that is not shown.
    EXPECT_TRUE(form.Text3[2]->isHidden());
    EXPECT_TRUE(form.Sanction[2][1]->isHidden());
    EXPECT_TRUE(form.MaskEdBox1[1]->isHidden());
    EXPECT_FALSE(form.Text3[1]->isHidden());
    EXPECT_EQ((std::array<float, 3>{row(2, 2)[35], row(2, 2)[36], row(2, 2)[37]}), (std::array<float, 3>{0, 0, 0}));
    // Rows beyond the roster stay out of sight.
    EXPECT_TRUE(form.Text3[5]->isHidden());
    // Leaving a team's page stores it. The hidden boxes of slot 2 must not be written over the
    // sanction data set above.
    form.Command5->click(); // back to team 1: team 2's page is stored
    const BowlerRec after = record(recNo);
    EXPECT_EQ(after.FeesPaidWhere, 2);
    // Trimmed so that padding in the record's date field does not affect the comparison.
    EXPECT_EQ(QString(after.CardPaidDate).trimmed(), "05/05/2005");
    EXPECT_EQ(after.WeeksExempt, 4);
}

TEST_F(Charges, TAndLFillTheWeeksDateIntoAnEmptyCardDateOnly)
{
    build();
    frmCharges form;
    QLineEdit* date = form.MaskEdBox1[0];
    // A date of all zeros stands for an empty one; this is the value that "T" may replace.
    EXPECT_EQ(date->text(), "00/00/0000");
    form.Sanction[1][2]->click(); // "O"
    EXPECT_EQ(date->text(), "00/00/0000");
    EXPECT_TRUE(form.Sanction[1][2]->isChecked());
    form.Sanction[1][1]->click(); // "T"
    EXPECT_EQ(date->text(), WeekDate);
    // The four boxes act as one choice: ticking "T" has cleared "O".
    EXPECT_EQ((std::array<bool, 4>{form.Sanction[1][1]->isChecked(), form.Sanction[1][2]->isChecked(),
                                   form.Sanction[1][3]->isChecked(), form.Sanction[1][4]->isChecked()}),
              (std::array<bool, 4>{true, false, false, false}));
    // A plain QCheckBox would be cleared by a second click, so the form has to put the tick back.
    form.Sanction[1][1]->click(); // the ticked box stays ticked
    EXPECT_TRUE(form.Sanction[1][1]->isChecked());
    // A date different from the week's, so that an overwrite by the next click would be noticed.
    date->setText(QStringLiteral("01/02/2003"));
    form.Sanction[1][4]->click(); // "L" keeps an existing date
    EXPECT_EQ(date->text(), "01/02/2003");
    // Stores the page's sanction data without paging to another team. Box 4, "L", is kept in the
    // record as 3.
    form.SaveSanction();
    const BowlerRec rec = record(static_cast<int>(row(1, 1)[0]));
    EXPECT_EQ(rec.FeesPaidWhere, 3);
    EXPECT_EQ(QString(rec.CardPaidDate).trimmed(), "01/02/2003");
}

TEST_F(Charges, EverySanctionBoxTurnsCyanWhileItHasTheFocus)
{
    build(15);
    frmCharges form;
    form.show();
    form.activateWindow();
    // Focus events reach a box only in an active window, so the test waits for that before it
    // moves the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The first slot, one past ten and the last of the fifteen, so the colouring is checked along
    // the whole page.
    for (int r : {1, 11, 15}) {
        QCheckBox* box = form.Sanction[static_cast<size_t>(r)][3];
        box->setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(box->styleSheet().contains("cyan")) << r;
        // Moving the focus to a payment box makes the sanction box lose it, and the cyan must go.
        form.Text3[1]->setFocus();
        QCoreApplication::processEvents();
        EXPECT_FALSE(box->styleSheet().contains("cyan")) << r;
    }
}

TEST_F(Charges, NextOnTheLastTeamAsksForTheSpecialFundBeepsAndStops)
{
    build();
    // Changed after build, which sets it to 0, and before the form is made.
    LeagueConst.AskSpecialFund = 1;
    frmCharges form;
    tnxtest::MessageScript msgs;
    // The reply is scripted ahead of both clicks. The first one moves from team 1 to 2 and must
    // leave it unused; the second finds no further team and takes it.
    msgs.type(QStringLiteral("25"));
    form.Command6->click();
    EXPECT_TRUE(msgs.inputs().empty());
    form.Command6->click(); // on the last team
    EXPECT_EQ(TeamIdx, 2);
    ASSERT_EQ(msgs.inputs().size(), 1u);
    EXPECT_EQ(msgs.inputs()[0].title, kSpecialFundTitle);
    EXPECT_EQ(msgs.beeps(), 1);
    // The button is disabled once the last team is done, so the question cannot be raised again by
    // clicking on.
    EXPECT_FALSE(form.Command6->isEnabled());
    EXPECT_EQ(form.Text4[0]->text(), "25.00");
}

TEST_F(Charges, CancelAnsweredNoKeepsTheDialog)
{
    build();
    tnxtest::MessageScript msgs;
    // Answers are used in order: No for the first Cancel, Yes for the second. Without the Yes the
    // dialog would stay open and ShowCharges would not return.
    msgs.answer({plat::IDNO, plat::IDYES});
    tnxtest::ModalScript modal;
    bool openAfterNo = false;
    // Registered before ShowCharges, which blocks while the dialog is open; the steps run inside
    // that call.
    modal.expect("frmCharges", [&](QDialog& d) {
        auto& form = static_cast<frmCharges&>(d);
        form.Command2->click();
        openAfterNo = form.isVisible();
        form.Command2->click();
    });
    ShowCharges();
    EXPECT_TRUE(openAfterNo);
    // A cancelled dialog leaves 27 in RetCode.
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(msgs.prompts(), (QStringList{"Do you wish to abort editing the charges?", "Do you wish to abort editing the charges?"}));
    EXPECT_EQ(msgs.messages()[0].buttons, plat::MB_YESNO | plat::MB_ICONQUESTION);
}

TEST_F(Charges, TheInitialiseWarningChangesNothingOnNoAndInitialisesOnYes)
{
    build();
    frmCharges form;
    // Set after the form is made, because its pre-fill would have put the fee of 10.00 over the
    // 3.00. FillTextBoxes then brings the boxes into line with the row.
    row(1, 1)[35] = 3.0f; // typed this session
    row(1, 1)[37] = 23.0f;
    form.FillTextBoxes();
    const QString warning = "                   WARNING!!\r\n"
                            "This routine will set all bowlers to paid in full. \r\n"
                            "Now just edit the bowlers with charges or over payment\r\n"
                            "\r\n";
    const QString question = "         Do you wish to continue?\r\n";
    // This sentence appears in the warning of Command3 but not in that of Command11; the two
    // buttons are told apart by it.
    const QString retain = "We will retain the date the bowlers fees were paid and where.\r\n\r\n";
    {
        // Each answer has its own script in its own block, so the Yes part counts its prompts from
        // zero.
        tnxtest::MessageScript msgs;
        msgs.answer(plat::IDNO);
        form.Command3->click();
        EXPECT_EQ(msgs.lastPrompt(), warning + retain + question);
        EXPECT_EQ(msgs.lastTitle(), "Initialize all bowlers to paid");
        // The second button, No, is the default, so pressing Enter at the warning changes nothing.
        EXPECT_EQ(msgs.lastButtons(), plat::MB_YESNO | plat::MB_ICONSTOP | plat::MB_DEFBUTTON2);
        EXPECT_EQ(msgs.beeps(), 1);
        EXPECT_EQ(row(1, 1)[35], 3.0f);
        EXPECT_EQ(row(1, 1)[37], 23.0f);
        EXPECT_EQ(form.Text3[1]->text(), "3.00");
    }
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDYES);
    form.Command11->click();
    ASSERT_EQ(msgs.prompts().size(), 2);
    EXPECT_EQ(msgs.prompts()[0], warning + question);
    EXPECT_EQ(msgs.prompts()[1], "All bowlers have been initialized to amount that should have been paid\r\n"
                                 "if they paid their weekly dues each week, now edit the bowlers\r\n"
                                 "with charges or credits to bring these bowlers up to date\r\n");
    // Paid up to the current week and today's fee pre-filled.
    EXPECT_EQ(row(1, 1)[37], 30.0f);
    // Three weeks at 10.00 give the 30.00 paid up above, in place of 23.00, and the 3.00 typed for
    // this week becomes the full fee.
    EXPECT_EQ(row(1, 1)[35], 10.0f);
    EXPECT_EQ(ChargesInitialized, -1);
}

TEST_F(Charges, ATwoLineCommentReadsBackUnchanged)
{
    build();
    frmCharges form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.SSTab1->setCurrentIndex(1);
    // Entering the box reads the comment file and leaving it writes the file. The text is
    // therefore set after the focus has arrived, or the read would replace it.
    form.Text6->setFocus();
    QCoreApplication::processEvents();
    form.Text6->setPlainText(QStringLiteral("Dues are due\nby week 5"));
    form.Text3[1]->setFocus();
    QCoreApplication::processEvents();
    // Three forms of one text: the file ends each line in CR LF, CommentText has CR LF between the
    // lines but none at the end, and the box uses a bare LF.
    EXPECT_EQ(fileBytes(folder.filePath(QStringLiteral("Comment3.Txt"))), QByteArray("Dues are due\r\nby week 5\r\n"));
    EXPECT_EQ(CommentText, "Dues are due\r\nby week 5");
    // Cleared while the focus is elsewhere, so the text seen afterwards can only have been read
    // back on entry.
    form.Text6->setPlainText(QString());
    form.Text6->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Text6->toPlainText(), "Dues are due\nby week 5");
}

TEST_F(Charges, ACommentThatCannotBeWrittenIsToldAndStaysInTheBox)
{
    build();
    frmCharges form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.SSTab1->setCurrentIndex(1);
    form.Text6->setFocus();
    QCoreApplication::processEvents();
    form.Text6->setPlainText(QStringLiteral("kept"));
    tnxtest::MessageScript msgs;
    // The fault is limited to Comment3.Txt and set after the text is in the box, so it strikes the
    // save made on leaving.
    plat::setWriteFault({plat::WriteFault::Fail, 0, QStringLiteral("Comment3.Txt")});
    form.Text3[1]->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(msgs.lastPrompt().startsWith("Comment3.Txt could not be saved")) << msgs.lastPrompt().toStdString();
    EXPECT_EQ(form.Text6->toPlainText(), "kept");
    // A failed save must not leave a partial file behind, and the box still holds the text for
    // another try.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Comment3.Txt"))));
}

TEST_F(Charges, NineSlotsTakeTheCompactPageAndTenTheFullOne)
{
    // Nine and ten are the two sides of the limit between the layouts. Each size has its own
    // folder and league inside the loop.
    for (int positions : {9, 10}) {
        SCOPED_TRACE(positions);
        tnxtest::TempLeagueFolder league;
        tnxtest::LeagueBuilder().teams(2).positions(positions).configure([](ConstantRec& c) { c.WeeklyFee = 10; }).build();
        frmCharges form;
        EXPECT_EQ(form.compactLayout(), positions == 9);
        if (positions == 9) {
            // The height is converted with the form's own vertical resolution, so the check does
            // not depend on the screen: at 96 dots per inch, 6300 twips are 420 pixels.
            EXPECT_EQ(form.height(), plat::twipsToPixels(6300, form.logicalDpiY()));
        }
    }
}

} // namespace

TEST_F(Charges, ThePrintoutButtonsWriteTheirReportHideTheDialogAndShowItWhereverTheCursorWas)
{
    build();
    struct Case {
        const char* button;
        int16_t printoutNo;
        const char* reportName;
    };
    for (const Case& c : {Case{"Command7", 23, "Charges"}, Case{"Command8", 20, "WeeklySheets"}}) {
        SCOPED_TRACE(c.button);
        tnxtest::RequestScript requests;
        tnxtest::MessageScript msgs;
        tnxtest::ModalScript modal;
        QString text;
        QString rich;
        // Both files are read at the moment the report is asked for, when the button has already
        // written them. The strings are captured by reference and checked after the dialog has
        // closed.
        requests.answer(QStringLiteral("ShowReport"), [&] {
            text = QString::fromLatin1(fileBytes(folder.filePath(QStringLiteral("Screen.Txt"))));
            rich = QString::fromLatin1(fileBytes(folder.filePath(QStringLiteral("Screen.Rtf"))));
        });
        // Removed so that a rich-text copy left by an earlier report is not taken for this one's.
        // The payment sheets are expected to leave none.
        QFile::remove(folder.filePath(QStringLiteral("Screen.Rtf")));
        bool hidden = false;
        int16_t team = 0;
        modal.expect("frmCharges", [&](QDialog& d) {
            auto& form = static_cast<frmCharges&>(d);
            // Moves off the first team, so that the report can be seen to leave TeamIdx at 2
            // although it covers both teams.
            form.Command6->click(); // to team 2
            // A value left by an earlier cancelled dialog; it must not keep the report from being
            // shown.
            RetCode = 27;
            d.findChild<QPushButton*>(QLatin1String(c.button))->click();
            // Read inside the steps, straight after the click, because the dialog would not be
            // visible after ShowCharges returns in either case.
            hidden = !d.isVisible();
            team = TeamIdx;
        });
        ShowCharges();
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(requests.shown(), QStringList{"ShowReport"});
        EXPECT_TRUE(hidden);
        EXPECT_EQ(team, 2);
        EXPECT_EQ(PrintoutNo, c.printoutNo);
        EXPECT_EQ(ReportName, c.reportName);
        if (c.printoutNo == 20) {
            // Two teams make two sheets with one form feed between them, so none follows the last
            // sheet.
            EXPECT_EQ(text.count(u'\f'), 1);
            EXPECT_EQ(text.count(QStringLiteral("WEEKLY PAYMENT SHEET")), 2);
            EXPECT_TRUE(rich.isEmpty()) << "the payment sheets have no rich-text copy";
        } else {
            EXPECT_EQ(text.count(QStringLiteral("Team's Sponsor Fee")), 2);
            EXPECT_TRUE(text.contains(QStringLiteral("League Totals")));
            EXPECT_TRUE(rich.contains(QStringLiteral("League Totals"))) << "the report's rich-text copy";
        }
    }
}
