// "Print Score Sheets": the coming week it opens on and puts back, the type's enabling and
// visibility rules, the boxes' stores, the number boxes, what marks the week changed, the comment,
// OK and Cancel, the keyboard and the help page.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/ScheduleFile.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include "core/Schedule.h"
#include "core/State.h"
#include "editor/PrintSettings.h"
#include "platform/Fonts.h"
#include "platform/PrintSurface.h"
#include "platform/ui/Printers.h"
#include "platform/ui/Help.h"
#include "reports/ReportBuffer.h"
#include "reports/ui/frmChangePrinters.h"
#include "reports/ui/frmScoreSheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Looks the name up in the process's current directory. A file that cannot be opened reads as the
// marker "<missing>", so a comparison can tell an absent file from an empty one.
QByteArray ReadFile(const QString& name)
{
    QFile f(QDir::current().filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Four teams of three at week 2 (09/21/2004) of a schedule whose week 3 is dated 10/05/2004.
class ScoreSheetDialog : public ::testing::Test {
protected:
    // Builds the league first, then its schedule file, then sets the score sheet globals that the
    // form reads on opening. A test that needs other stored values assigns them before its first
    // call of ScoreSheetForm().
    void SetUp() override
    {
        tnxtest::LeagueBuilder().teams(4).positions(3).weeks(2).build();
        std::vector<tnxtest::ScheduleWeek> weeks;
        // Weeks 2 and 3 lie two weeks apart on purpose. Adding seven days to 09/21/2004 would give
        // 09/28/2004, so a form showing 10/05/2004 must have taken the date from the schedule.
        for (const auto& [w, date] : {std::pair {1, "09/14/2004"}, std::pair {2, "09/21/2004"}, std::pair {3, "10/05/2004"}})
            weeks.push_back({w, QString::fromLatin1(date), QString(), {1, 2, 3, 4}, 1});
        tnxtest::WriteSchedule(4, weeks);
        LoadLaneNumbers();
        // The type is stored one higher than the index of its button: Option2[0] is type 1,
        // Option2[4] is type 5 and Option2[6] is type 7.
        ScoreSheetType = 1;
        ScoreSheetOptions = 0;
        ScoreSheetLines = 0;
        ScoreSheetBowlers = 0;
        DataChanged = 0;
        // Taken before any form exists, because opening the form already moves WeekDate on to the
        // coming week.
        keptDate = WeekDate;
    }
    // Runs before the fixture's members are destroyed, so the form is unloaded and the report
    // files are closed while the temporary folder still stands. The events are processed in
    // between to let the form's removal finish.
    void TearDown() override
    {
        UnloadScoreSheet();
        QApplication::processEvents();
        CloseReportFiles();
    }

    // Key presses and focus checks need an active window, so tests that type call this first. The
    // ASSERT leaves this helper alone on failure; the calling test records the failure and runs
    // on.
    void ShowActive(QDialog& dialog)
    {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    QString keptDate;
    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
};

} // namespace

// Follows the week through the form's life: creation moves it on, activation shows the date in the
// box, and Cancel restores both number and date. The form is gone once the pending events have
// run.
TEST_F(ScoreSheetDialog, OpensOnTheComingWeekAndCancelPutsBackTheWeekNumberAndDate)
{
    // Without this starting point the later step to week 3 and back to 2 would prove nothing.
    ASSERT_EQ(WeekNo, 2);
    frmScoreSheet& f = ScoreSheetForm();
    EXPECT_EQ(f.windowTitle(), "Print Score Sheets");
    // The week has moved on before Form_Activate is called, so creating the form is enough to
    // change the globals.
    EXPECT_EQ(WeekNo, 3);
    EXPECT_EQ(WeekDate, "10/05/2004");
    EXPECT_EQ(MatchOrder[1], 1);
    f.Form_Activate();
    EXPECT_EQ(f.MaskEdBox1->displayText(), "10/05/2004");
    EXPECT_EQ(StartupFlag, 0);
    // An edited date makes the check after Cancel stronger: neither the scheduled date of week 3
    // nor the typed one may remain in WeekDate.
    f.MaskEdBox1->setText(QStringLiteral("10/06/2004"));
    f.Command2->click();
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(WeekNo, 2);
    EXPECT_EQ(WeekDate, keptDate);
    QApplication::processEvents();
    EXPECT_EQ(ScoreSheetFormIfLoaded(), nullptr);
}

TEST_F(ScoreSheetDialog, StoredLinesOfTwentyOrMoreShowAndStayZeroAndTypeZeroOpensOnFormBWithItsFont)
{
    // The limit lies between the two values tried here: a stored 25 is replaced by 0 in the box
    // and in the global, while the 19 stored further down is shown as it is.
    ScoreSheetLines = 25;
    // Type 0 matches no button, since types count from 1. The form then ticks Option2[0], and the
    // font size of 0 is filled with 12 and bold, where -1 stands for yes.
    ScoreSheetType = 0;
    LeagueConst.ScoreSheetFontSize = 0;
    LeagueConst.ScoreSheetFontBold = 0;
    frmScoreSheet& f = ScoreSheetForm();
    f.Form_Activate();
    EXPECT_EQ(f.Text1->text(), "0");
    EXPECT_EQ(ScoreSheetLines, 0);
    EXPECT_TRUE(f.Option2[0]->isChecked());
    EXPECT_EQ(LeagueConst.ScoreSheetFontSize, 12);
    EXPECT_EQ(LeagueConst.ScoreSheetFontBold, -1);
    // The dialog is not shown in this test, so isVisible() would be false for every control.
    // isHidden() tells whether the control itself was hidden, whatever the state of its window.
    EXPECT_FALSE(f.Text1->isHidden());
    EXPECT_TRUE(f.Text2->isHidden());
    EXPECT_EQ(f.Label1->text(), "Extra lines between");
    EXPECT_EQ(f.Label2->text(), "teams on scoresheets");

    // A size chosen before stays.
    UnloadScoreSheet();
    ScoreSheetLines = 19;
    LeagueConst.ScoreSheetFontSize = 9;
    ScoreSheetForm().Form_Activate();
    EXPECT_EQ(ScoreSheetForm().Text1->text(), "19");
    EXPECT_EQ(LeagueConst.ScoreSheetFontSize, 9);
}

// Two sources feed the boxes: the bits of ScoreSheetOptions and separate fields of LeagueConst.
// Ticking a box during activation runs its click handler, which writes settings back, so merely
// opening the form can change stored values.
TEST_F(ScoreSheetDialog, ActivationTicksTheStoredOptionsAndSettings)
{
    // The sum is 37. Bit 1 ticks box 0, bit 4 ticks box 2 and bit 32 ticks box 11, so a box's
    // index does not always give its bit.
    ScoreSheetOptions = 1 | 4 | 32;
    LeagueConst.NoBowlerName = 1;
    LeagueConst.ScoreSheetDirect = 1;
    // Stored as -1 to show that any such yes is accepted as a tick; the box's click then rewrites
    // it as 1, which is checked below.
    LeagueConst.ExtraSubLine = -1;
    LeagueConst.UseNicknames = 1;
    frmScoreSheet& f = ScoreSheetForm();
    f.Form_Activate();
    for (int i = 0; i < 12; ++i) {
        const bool ticked = i == 0 || i == 2 || i == 11 || i == 5 || i == 6 || i == 10 || i == 7;
        EXPECT_EQ(f.Check1[i]->isChecked(), ticked) << i;
    }
    EXPECT_EQ(LeagueConst.ExtraSubLine, 1);
    EXPECT_EQ(LeagueConst.TeamHndcpOnSheet, 1) << "ticking a box runs its click";
    // Types 3 to 5 never send straight to the printer.
    UnloadScoreSheet();
    // ScoreSheetDirect is still 1 from the first half, so the 0 found after activation comes from
    // opening on type 4.
    ScoreSheetType = 4;
    ScoreSheetForm().Form_Activate();
    EXPECT_EQ(LeagueConst.ScoreSheetDirect, 0);
    EXPECT_FALSE(ScoreSheetForm().Check1[6]->isChecked());
    EXPECT_TRUE(ScoreSheetForm().Check1[9]->isEnabled());
}

// The clicks form one chain, and each type starts from the state the previous one left. Reordering
// them changes what is proved: a box must have been disabled, hidden or ticked before a later type
// can be seen to undo it.
TEST_F(ScoreSheetDialog, TypeChangesEnableShowAndTickTheirBoxes)
{
    frmScoreSheet& f = ScoreSheetForm();
    f.Form_Activate();
    // Set after activation, so the "3" found later in Text2 is filled in when a type is clicked:
    // with no number stored in ScoreSheetBowlers, the box falls back to the team size.
    BowlersPerTeam = 3;
    ScoreSheetBowlers = 0;

    // Card stock: every figure, direct printing and the handicap box; the rest cannot be chosen.
    f.Option2[5]->click();
    for (int i : {0, 1, 2, 3, 4, 6, 11})
        EXPECT_TRUE(f.Check1[i]->isChecked()) << i;
    // Box 6 is in both lists: for card stock, direct printing is ticked and locked, so the user
    // cannot take it off. Box 4 is ticked as well but stays free to change.
    for (int i : {5, 6, 8, 9, 10})
        EXPECT_FALSE(f.Check1[i]->isEnabled()) << i;
    EXPECT_TRUE(f.Check1[4]->isEnabled());

    // Plain paper text: the team-handicap box, the sub line and their caption are shown.
    f.Option2[3]->click();
    for (int i : {4, 5, 6, 8, 9, 10})
        EXPECT_TRUE(f.Check1[i]->isEnabled()) << i;
    EXPECT_FALSE(f.Check1[8]->isHidden());
    EXPECT_FALSE(f.Check1[10]->isHidden());
    EXPECT_FALSE(f.Label4->isHidden());
    EXPECT_EQ(f.Label1->text(), "Number of bowlers");
    EXPECT_EQ(f.Label2->text(), "To print 0 - 15");
    EXPECT_EQ(f.Text2->text(), "3");
    EXPECT_TRUE(f.Text1->isHidden());

    // Form C: at most 8 rows, no team-handicap box, no points.
    f.Check1[8]->setChecked(true);
    f.Check1[9]->setChecked(true);
    EXPECT_EQ(LeagueConst.TeamHndcpBox, 1);
    EXPECT_EQ(LeagueConst.ScoreSheetPoints, 1);
    f.Option2[6]->click();
    EXPECT_TRUE(f.Check1[8]->isHidden());
    EXPECT_FALSE(f.Check1[8]->isChecked());
    EXPECT_FALSE(f.Check1[9]->isEnabled());
    EXPECT_FALSE(f.Check1[9]->isChecked());
    EXPECT_EQ(LeagueConst.TeamHndcpBox, 0);
    EXPECT_EQ(LeagueConst.ScoreSheetPoints, 0);
    EXPECT_EQ(f.Label2->text(), "To print 0 - 8");
    EXPECT_TRUE(f.Check1[10]->isHidden());

    // Form A: no numbers, no comment, no direct printing; the printer fonts instead.
    f.Option2[4]->click();
    // The element type is spelled out because the controls have different classes, from which no
    // common list type could be deduced. The object name in the message tells which control
    // failed.
    for (QWidget* w : std::initializer_list<QWidget*> {f.Text1, f.Text2, f.Text3, f.Label3, f.Command4, f.Check1[6]})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(f.Check3->isHidden());
    EXPECT_EQ(f.Label1->text(), "");

    // Going back to the first type must undo what form A hid, which shows that each type sets the
    // visibility itself and does not rely on the state it finds.
    f.Option2[0]->click();
    EXPECT_TRUE(f.Check3->isHidden());
    EXPECT_FALSE(f.Text3->isHidden());
    EXPECT_FALSE(f.Text1->isHidden());
    EXPECT_TRUE(f.Text2->isHidden());
}

// Leaving the bowlers box runs its check. 16 is over the limit of 15, so it beeps and falls back
// to the team size of 3, both in the box and in ScoreSheetBowlers. 0 lies within the range and is
// stored without a beep or a fallback.
TEST_F(ScoreSheetDialog, NumberOfBowlersAboveFifteenBeepsAndFallsBackZeroIsTaken)
{
    BowlersPerTeam = 3;
    frmScoreSheet& f = ScoreSheetForm();
    ShowActive(f);
    // The first type hides Text2, so a type that shows the bowlers box must be chosen before the
    // box can take the focus.
    f.Option2[1]->click();
    tnxtest::MessageScript msgs;
    f.Text2->setFocus();
    tnxtest::typeFast(QStringLiteral("16\r"));
    EXPECT_EQ(msgs.beeps(), 1);
    EXPECT_EQ(f.Text2->text(), "3");
    EXPECT_EQ(ScoreSheetBowlers, 3);
    EXPECT_EQ(QApplication::focusWidget(), f.Command1) << "the box's check sends the focus to OK";

    f.Text2->setFocus();
    tnxtest::typeFast(QStringLiteral("0\t"));
    // The count runs on from the first entry, so it staying at 1 means that the 0 caused no beep
    // of its own.
    EXPECT_EQ(msgs.beeps(), 1);
    EXPECT_EQ(f.Text2->text(), "0");
    EXPECT_EQ(ScoreSheetBowlers, 0);
    EXPECT_EQ(QApplication::focusWidget(), f.Command1);
}

TEST_F(ScoreSheetDialog, ExtraLinesBoxShowsTheStoredNumberAndStoresItRounded)
{
    frmScoreSheet& f = ScoreSheetForm();
    ShowActive(f);
    // Changed after the form is up, so the "4" can reach the box only through its focus handling,
    // which reads the stored number afresh.
    ScoreSheetLines = 4;
    f.Text1->setFocus();
    EXPECT_EQ(f.Text1->text(), "4");
    // The result is 7 and not 47 or 74, so the typed digit has replaced the number shown. Enter
    // stores it and moves the focus on.
    tnxtest::typeKeys(f.Text1, QStringLiteral("7\r"));
    EXPECT_EQ(ScoreSheetLines, 7);
    EXPECT_NE(QApplication::focusWidget(), f.Text1);
}

// A type or an option bit marks the week changed and refreshes "File Saved"; the comment and the
// date do not, but the comment is saved on every OK.
TEST_F(ScoreSheetDialog, TypeAndBitsMarkTheWeekChangedTheCommentAndDateDoNot)
{
    // One edit and whether it should mark the week. Each edit runs on a fresh form, so the cases
    // do not add up.
    struct Case {
        const char* name;
        std::function<void(frmScoreSheet&)> change;
        bool changed;
    };
    const Case cases[] = {
        {"comment and date", [](frmScoreSheet& f) {
             f.Text3->setPlainText(QStringLiteral("Lanes oiled at 6"));
             f.MaskEdBox1->setText(QStringLiteral("10/06/2004"));
         }, false},
        {"a non-bit box", [](frmScoreSheet& f) { f.Check1[5]->setChecked(true); }, false},
        {"an option bit", [](frmScoreSheet& f) { f.Check1[3]->setChecked(true); }, true},
        {"the type", [](frmScoreSheet& f) { f.Option2[1]->click(); }, true},
    };
    for (const Case& c : cases) {
        // The form writes these three globals, so they are set back for each case. The last case
        // in particular has to start from type 1, or clicking the button of type 2 might be no
        // change.
        DataChanged = 0;
        ScoreSheetType = 1;
        ScoreSheetOptions = 0;
        frmScoreSheet& f = ScoreSheetForm();
        f.Form_Activate();
        c.change(f);
        f.StoreSheetOptions();
        // The flag is -1 when set. It is read after StoreSheetOptions and before the form is
        // unloaded, so it reflects the edit and the storing together.
        EXPECT_EQ(DataChanged, c.changed ? -1 : 0) << c.name;
        UnloadScoreSheet();
    }
    // The text was typed in the first case alone, yet three more forms were opened and stored
    // after it. Each must have loaded the comment and written it back without loss.
    EXPECT_EQ(ReadFile(QStringLiteral("Comment2.txt")), "Lanes oiled at 6\r\n");
}

TEST_F(ScoreSheetDialog, StoreSheetOptionsKeepsTheBoxesAndTheDateForThePrintout)
{
    frmScoreSheet& f = ScoreSheetForm();
    f.Form_Activate();
    f.Option2[6]->click();
    // Four of these boxes are option bits: 0, 2, 4 and 11 give 1 + 4 + 16 + 32 = 53. Boxes 5, 6
    // and 10 go to fields of LeagueConst instead. Box 10 is hidden for this type, yet its tick is
    // still stored.
    for (int i : {0, 2, 4, 5, 6, 10, 11})
        f.Check1[i]->setChecked(true);
    f.MaskEdBox1->setText(QStringLiteral("10/06/2004"));
    f.StoreSheetOptions();
    EXPECT_EQ(ScoreSheetType, 7);
    EXPECT_EQ(ScoreSheetOptions, 1 | 4 | 16 | 32);
    EXPECT_EQ(LeagueConst.NoBowlerName, 1);
    EXPECT_EQ(LeagueConst.ScoreSheetDirect, 1);
    EXPECT_EQ(LeagueConst.ExtraSubLine, 1);
    // The date typed into the box becomes the global WeekDate on storing, with no check against
    // the schedule: week 3 is dated 10/05/2004 there.
    EXPECT_EQ(WeekDate, "10/06/2004");
    const ScoreSheetChoice choice = f.Choice();
    EXPECT_TRUE(choice.Handicap && choice.TeamHandicaps && choice.TotalHandicaps && choice.NoNames &&
                choice.HandicapInBox);
    EXPECT_FALSE(choice.Selective);
}

TEST_F(ScoreSheetDialog, CommentSavedAndReopenedShowsTheSameLines)
{
    frmScoreSheet& f = ScoreSheetForm();
    f.Form_Activate();
    f.Text3->setPlainText(QStringLiteral("Line one\nLine two"));
    // Several rounds are needed because the file ends in a line break that the box does not show.
    // If loading kept it, or saving added one too many, the text would grow by a line each time
    // and a single round could miss it.
    for (int round = 0; round < 3; ++round) {
        ScoreSheetForm().StoreSheetOptions();
        UnloadScoreSheet();
        // This call also creates the form that the next round stores. The reference f is not used
        // in the loop, because it no longer refers to a live form after the first unload.
        EXPECT_EQ(ScoreSheetForm().Text3->toPlainText(), "Line one\nLine two") << round;
    }
    EXPECT_EQ(ReadFile(QStringLiteral("Comment2.txt")), "Line one\r\nLine two\r\n");
    ScoreSheetForm().Command4->click();
    EXPECT_TRUE(ScoreSheetForm().Text3->toPlainText().isEmpty());
}

// The drawn types print without a report to show (RetCode 27). Form A: Cancel in "Change
// Printers" draws nothing; with no printer installed its OK says so and draws nothing; either way
// the printer current before stays current. Card stock draws at once on the current printer.
TEST_F(ScoreSheetDialog, DrawnTypesGoToThePrinterAndFormAAsksForThePrinterFirst)
{
    plat::RecordingPrinter printer;
    // The recorder is a local of this test, so the backend is set back to null at the end, before
    // the recorder goes out of scope.
    plat::setPrinterBackend(&printer);
    const QString current = plat::currentPrinterName();
    for (const bool cancel : {true, false}) {
        frmScoreSheet& f = ScoreSheetForm();
        f.Form_Activate();
        f.Option2[4]->click();
        // The reply has to be queued before OK is clicked, because the click does not return until
        // the modal dialog has closed.
        modal.expect("frmChangePrinters", [cancel](QDialog& d) {
            auto& printers = static_cast<frmChangePrinters&>(d);
            if (cancel) {
                printers.Command2->click();
                return;
            }
            // Emptying the list stands for a machine without printers, whatever is installed where
            // the test runs.
            printers.Combo1->clear();
            printers.Command1->click();
        });
        tnxtest::MessageScript msgs;
        f.Command1->click();
        // Nothing pending means that the dialog really came up and used its reply; without this
        // check a form that skipped the dialog could pass the rest.
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_EQ(msgs.prompts(), cancel ? QStringList() : QStringList {"There is no printer."});
        EXPECT_EQ(RetCode, 27);
        // The chosen type is stored in both rounds, even though nothing is drawn: OK on the score
        // sheet form keeps the choices before the printer is asked for.
        EXPECT_EQ(ScoreSheetType, 5);
        EXPECT_TRUE(printer.jobs.empty());
        EXPECT_EQ(plat::currentPrinterName(), current);
        UnloadScoreSheet();
    }

    frmScoreSheet& f = ScoreSheetForm();
    f.Form_Activate();
    f.Option2[5]->click();
    tnxtest::MessageScript msgs;
    f.Command1->click();
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(RetCode, 27);
    // Stops the test here if the count is wrong, since the lines below index the first job.
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs[0].ended);
    EXPECT_EQ(printer.jobs[0].title, "Score Sheet Cards");
    plat::setPrinterBackend(nullptr);
}

// "Change printer fonts" opens the font dialog on Arial in the stored size before the printer is
// chosen; its OK sets form A's printer font and stores size and boldness, its Cancel changes
// nothing.
TEST_F(ScoreSheetDialog, ChangePrinterFontsSetsFormAsFont)
{
    // Makes Arial resolve to Liberation Sans, so the font shown in the dialog does not depend on
    // the fonts of the machine.
    plat::installFontSubstitutions();
    LeagueConst.ScoreSheetFontSize = 11;
    LeagueConst.ScoreSheetFontBold = -1;
    // The refused round comes first. It must leave 11 and bold in place, because the dialog of the
    // second round is checked against the same starting values.
    for (const bool accept : {false, true}) {
        frmScoreSheet& f = ScoreSheetForm();
        f.Form_Activate();
        f.Option2[4]->click();
        f.Check3->setChecked(true);
        modal.expect("FontDialog", [accept](QDialog& d) {
            auto& fonts = static_cast<QFontDialog&>(d);
            EXPECT_EQ(fonts.currentFont().family(), "Liberation Sans") << "Arial's twin";
            EXPECT_EQ(fonts.currentFont().pointSize(), 11);
            EXPECT_TRUE(fonts.currentFont().bold());
            if (!accept) {
                d.reject();
                return;
            }
            QFont chosen(QStringLiteral("Liberation Serif"));
            chosen.setPointSize(14);
            // Italic has no field among the stored settings checked below, so it can be seen only
            // in the font that FormAFont() returns. Bold is not set on the new font, which is why
            // the stored flag changes from -1 to 0.
            chosen.setItalic(true);
            fonts.setCurrentFont(chosen);
            d.accept();
        });
        // The printer dialog is cancelled in both rounds, so nothing is printed. In the second
        // round the new font is kept all the same: its choice is settled before the printer's.
        modal.expect("frmChangePrinters", [](QDialog& d) { static_cast<frmChangePrinters&>(d).Command2->click(); });
        f.Command1->click();
        EXPECT_EQ(modal.pending(), 0);
        if (!accept) {
            EXPECT_EQ(LeagueConst.ScoreSheetFontSize, 11);
            EXPECT_EQ(ScoreSheetFontName, "Arial");
        } else {
            EXPECT_EQ(LeagueConst.ScoreSheetFontSize, 14);
            EXPECT_EQ(LeagueConst.ScoreSheetFontBold, 0);
            const plat::PrinterFont font = FormAFont();
            EXPECT_EQ(font.name, "Liberation Serif");
            EXPECT_EQ(font.size, 14);
            EXPECT_TRUE(font.italic);
            EXPECT_FALSE(font.bold);
        }
        UnloadScoreSheet();
    }
}

// The remembered printer is selected when it is listed, else the first; the dialog's OK writes
// only the printer's name into record 15 of the print settings.
TEST_F(ScoreSheetDialog, ChangePrintersSelectsTheRememberedPrinter)
{
    for (const auto& [remembered, selected] :
         {std::pair {"Beta", "Beta"}, std::pair {"Removed Long Ago", "Alpha"}, std::pair {"", "Alpha"}}) {
        PrintIniRec rec {};
        // The record keeps the name at a fixed width of 30: "Beta" is followed by 26 blanks. The
        // match against the list entry "Beta" must therefore disregard the padding.
        rec.PrinterName = QString::fromLatin1(remembered).leftJustified(30);
        ASSERT_TRUE(WritePrintIniRecord(15, rec));
        frmChangePrinters printers;
        printers.Form_Load();
        // The list that Form_Load made depends on the machine, so it is replaced by three known
        // names and the matching is run again on those.
        printers.Combo1->clear();
        printers.Combo1->addItems({"Alpha", "Beta", "Gamma"});
        printers.MatchPrinter();
        EXPECT_EQ(printers.Combo1->currentText(), selected) << remembered;
    }
}

TEST_F(ScoreSheetDialog, HelpLinesAndHelpTopic)
{
    frmScoreSheet& f = ScoreSheetForm();
    ShowActive(f);
    // The event is sent by hand, so the help line is tested without moving a real pointer. The
    // same event object serves both controls.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f.Check1[6], &enter);
    EXPECT_EQ(f.Label17->text(), "Sends the score sheets directly to the printer bypassing the editor");
    QApplication::sendEvent(f.Check2, &enter);
    EXPECT_EQ(f.Label17->text(), "Allows you to selectivly print one or more score sheets");
    EXPECT_EQ(frmScoreSheet::Check1Help(5), "Removes the bower's names from the score sheets");
    f.Command3->click();
    // The next line uses the pointer, so a missing browser must end the test here.
    ASSERT_NE(plat::helpBrowser(), nullptr);
    EXPECT_EQ(plat::helpBrowser()->source().fileName(), "4350.html");
}

// From the keyboard alone: Enter walks the choices to OK, never to Cancel, Help or the comment's
// clearing, and Enter on OK prints; Esc in a box is Cancel.
TEST_F(ScoreSheetDialog, EnterWalksToOkAndPrintsEscCancels)
{
    frmScoreSheet& f = ScoreSheetForm();
    ShowActive(f);
    // Box 11 is the starting point, and from there each Enter moves one stop. With type 1 the
    // extra-lines box is the one shown, so the walk goes through Text1 and not Text2.
    f.Check1[11]->setFocus();
    tnxtest::typeFast(QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), f.Text1);
    tnxtest::typeFast(QStringLiteral("2\r"));
    EXPECT_EQ(ScoreSheetLines, 2);
    EXPECT_EQ(QApplication::focusWidget(), f.Check2);
    tnxtest::typeFast(QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), f.MaskEdBox1);
    tnxtest::typeFast(QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), f.Command1);
    tnxtest::typeFast(QStringLiteral("\r"));
    // Code 0 marks a finished text report, in contrast to the 27 left by Cancel and by the drawn
    // types; the report itself is then found in "Screen.Txt".
    EXPECT_EQ(RetCode, 0);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(ReadFile(QStringLiteral("Screen.Txt")).contains("Week #"));

    // The form is only hidden after OK. Unloading it makes the next call build a new one, and f
    // must not be used from here on.
    UnloadScoreSheet();
    frmScoreSheet& g = ScoreSheetForm();
    ShowActive(g);
    g.MaskEdBox1->setFocus();
    tnxtest::typeFast(QStringLiteral("\x1b"));
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(WeekNo, 2);
}
