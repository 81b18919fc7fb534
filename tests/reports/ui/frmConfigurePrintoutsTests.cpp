// "Configure Standing Sheets" through its handlers: the checks of its boxes, the refusals of its
// rows, the rebuilds of the preview, and what OK and Cancel leave in memory and on disk.
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/Fonts.h"
#include "reports/Highs.h"
#include "reports/ReportBuffer.h"
#include "reports/ui/frmConfigurePrintouts.h"
#include "editor/ui/frmPreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& name)
{
    return fileBytes(QDir::current().filePath(name));
}

// A deleteLater() takes effect only when its event is delivered. These tests call handlers without
// running an event loop, so a closed dialog would still be found as open without this.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Changing the check state from code raises the list's item signal just as a click on the box
// does, so the dialog's checks run before this returns.
void toggle(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    list->setCurrentRow(row);
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// A key pressed and released in `widget`, as typed.
void type(QWidget* widget, int key, const QString& text = QString())
{
    // The events go straight to the widget, so neither an active window nor the focus is needed.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// The character's code serves as the key code. That holds for digits, where '1' equals Qt::Key_1,
// but not for lower-case letters, which need type() with the key given.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        type(widget, c.unicode(), QString(c));
}

bool checked(QListWidget* list, int row)
{
    return list->item(row)->checkState() == Qt::Checked;
}

// A league of 12 teams whose last week is loaded.
class ConfigurePrintoutsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::installFontSubstitutions();
        weeks_ = tnxtest::LeagueBuilder()
                     .teams(12)
                     .positions(3)
                     .subs(2)
                     .weeks(2)
                     .configure([](ConstantRec& c) {
                         c.Threshold1 = 175;
                         c.Threshold2 = 200;
                     })
                     .build();
        // Memory as on disk, as after opening the league.
        LoadConstants();
        LoadWeekFile();
        OperationCode = 93;
    }
    void TearDown() override
    {
        // A test that ends with its dialog open has it cancelled here, so neither the dialog nor
        // its changes reach the next test.
        if (frmConfigurePrintouts* open = ConfigurePrintoutsIfOpen())
            open->Command2_Click();
        flushDeletes();
    }

    // Uses a check that does not return, because the fatal kind cannot be used in a function that
    // returns a value.
    frmConfigurePrintouts& open()
    {
        ShowConfigurePrintouts();
        frmConfigurePrintouts* dialog = ConfigurePrintoutsIfOpen();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    // A preview that is loaded but hidden counts as none, so a null result means that nothing is
    // on screen.
    static frmPreview* preview()
    {
        frmPreview* p = PreviewFormIfLoaded();
        return p && p->isVisible() ? p : nullptr;
    }

    tnxtest::TempLeagueFolder folder_;
    tnxtest::MessageScript messages_;
    QStringList weeks_;
};

TEST_F(ConfigurePrintoutsTest, OpeningFillsEveryTabAndChangesNothing)
{
    LeagueConst.HighsToPrint = 5;
    LeagueConst.ColorStandings = 1;
    LeagueConst.BypassComments = 0;
    NextToNameItem = 0;
    const QByteArray week = bytesOf(WeekFile);
    // A copy that differs in BypassComments alone. Comparing it in encoded form at the end catches
    // any other stored field that opening might alter.
    ConstantRec whileOpen = LeagueConst;
    whileOpen.BypassComments = 1;

    frmConfigurePrintouts& d = open();
    EXPECT_TRUE(d.ready());
    EXPECT_EQ(d.windowTitle(), "Configure Standing Sheets");
    EXPECT_EQ(d.SSTab2->currentIndex(), 0);
    EXPECT_EQ(d.SSTab2->count(), 6);
    EXPECT_EQ(d.Text3[3]->text(), "5");
    EXPECT_EQ(d.Text3[4]->text(), "5");
    EXPECT_EQ(d.Combo4->currentIndex(), 0);
    // The 175 comes from Threshold1 as set in SetUp, so the entry follows the league's own mark.
    EXPECT_EQ(d.Combo4->itemText(3), "Number of  175 Games");
    EXPECT_TRUE(d.Check4->isChecked());
    EXPECT_EQ(d.List1->currentRow(), 0);
    EXPECT_TRUE(messages_.prompts().isEmpty());
    EXPECT_EQ(DataChanged, 0);
    EXPECT_EQ(LeagueConst.BypassComments, 1); // while the dialog is open
    EXPECT_EQ(bytesOf(WeekFile), week);
    EXPECT_FALSE(QFile::exists("Screen.Rtf")); // no rebuild while filling
    EXPECT_EQ(encodeConstantRec(LeagueConst), encodeConstantRec(whileOpen));
}

TEST_F(ConfigurePrintoutsTest, HeadingBoxesRefuseOutOfRangeAfterEveryKey)
{
    LeagueConst.SecretaryTeam = 4;
    frmConfigurePrintouts& d = open();
    d.Text1[0]->setFocus();
    // Selected first so that the 1 replaces the stored 4; otherwise the box would go on from the
    // old digit.
    d.Text1[0]->selectAll();
    typeText(d.Text1[0], "13");
    // The upper limit is the number of teams, 12 in this league. The 3 that makes 13 is therefore
    // the first key refused.
    EXPECT_EQ(messages_.prompts(), QStringList {"Must be a number between 0 and  12"});
    EXPECT_EQ(messages_.beeps(), 1);
    EXPECT_EQ(d.Text1[0]->text(), "1"); // "1" was taken after its key, "13" refused
    EXPECT_EQ(LeagueConst.SecretaryTeam, 1);
    // The whole sheet was rebuilt for the preview.
    EXPECT_TRUE(QFile::exists("Screen.Rtf"));

    // Letters are swallowed with a beep.
    type(d.Text1[2], Qt::Key_A, "a");
    EXPECT_EQ(messages_.beeps(), 2);
    EXPECT_EQ(d.Text1[2]->text(), QString::number(LeagueConst.LaneWeeksToShow));
}

TEST_F(ConfigurePrintoutsTest, HighsBoxesAreCheckedWhenLeft)
{
    LeagueConst.GamesPerSession = 3;
    LeagueConst.SeriesGames = 3;
    LeagueConst.HighsToPrint = 3;
    TeamHdcpHighGames = 9;
    frmConfigurePrintouts& d = open();

    // Setting the text from code moves no focus, so the handler for leaving the box is called by
    // hand each time.
    d.Text3[0]->setText("150");
    d.Text3_LostFocus(0);
    d.Text3[2]->setText("7");
    d.Text3_LostFocus(2);
    d.Text3[4]->setText("8");
    d.Text3_LostFocus(4);
    EXPECT_EQ(
        messages_.prompts(), (QStringList {"Must be a number between 0 and 99", "Must be a number between 0 and 6"}));
    // The refused 150 gives way to the stored 9 and the refused 7 to the stored 3, while the 8
    // lies in range and is kept.
    EXPECT_EQ(d.Text3[0]->text(), "9");
    EXPECT_EQ(TeamHdcpHighGames, 9);
    EXPECT_EQ(d.Text3[2]->text(), "3");
    EXPECT_EQ(LeagueConst.SeriesGames, 3);
    // Both boxes of the highs to print show the one stored value.
    EXPECT_EQ(LeagueConst.HighsToPrint, 8);
    EXPECT_EQ(d.Text3[3]->text(), "8");
    // Nothing in the week changed: the refused values were put back, and HighsToPrint belongs to
    // the configuration.
    EXPECT_EQ(DataChanged, 0);
}

TEST_F(ConfigurePrintoutsTest, RefusedRowsAreUnselectedAgain)
{
    // FieldSystem at 1 is what rules out points lost, and BowlersBySchedule at 0 what rules out
    // the team handicaps, so two of the three rows below have to be refused.
    LeagueConst.FieldSystem = 1;
    LeagueConst.TeamHndcpType = 4;
    LeagueConst.BowlersBySchedule = 0;
    LeagueConst.TeamHndcpOnSheet = 0;
    TotalHandicaps = 1;
    LeagueConst.BookAverages = 0;
    frmConfigurePrintouts& d = open();

    toggle(d.List1, 7);
    toggle(d.List3, 2);
    toggle(d.List3, 6);
    EXPECT_EQ(messages_.prompts(),
        (QStringList {"You cannot have points lost, using the Field System",
            "We must have the teams in the order they bowl to print the team handicaps"}));
    EXPECT_FALSE(checked(d.List1, 7));
    EXPECT_FALSE(checked(d.List3, 2));
    // The third toggle raises no message and stays checked, so refusing one row does not undo
    // another.
    EXPECT_TRUE(checked(d.List3, 6));
    EXPECT_FALSE(checked(d.List3, 0));
    EXPECT_EQ(TotalHandicaps, 0);
    EXPECT_EQ(DataChanged, -1); // TotalHandicaps lives in the week
}

TEST_F(ConfigurePrintoutsTest, AHighsChangeRewritesTheHighsAloneAndKeepsTheWeek)
{
    LeagueConst.BowlerHighsCode = 1;
    LeagueConst.SortHighsByPrecedence = 0;
    LeagueConst.ColorStandings = 1;
    frmConfigurePrintouts& d = open();
    // An arbitrary value that the rebuild must leave standing, along with the week number and date
    // copied below.
    WeekNo2 = 7;
    const int16_t weekNo = WeekNo;
    const QString weekDate = WeekDate;

    toggle(d.List2, 3); // the bowlers' handicap highs too
    EXPECT_EQ(LeagueConst.BowlerHighsCode, 3);
    // Kept as a copy, because the same file is written again further down for the comparison.
    const QByteArray rebuilt = bytesOf("Screen.Rtf");
    EXPECT_EQ(WeekNo, weekNo);
    EXPECT_EQ(WeekDate, weekDate);
    EXPECT_EQ(WeekNo2, 7);
    EXPECT_EQ(LeagueConst.SortHighsByPrecedence, 0);
    EXPECT_EQ(DataChanged, 0); // a configuration option only
    // This line is absent because only the highs were written, not the whole sheet.
    EXPECT_FALSE(rebuilt.contains("Tenvora (Zenth Edition)"));

    // The same highs as the sheet's own highs step writes them, sorted by precedence.
    LeagueConst.SortHighsByPrecedence = 1;
    SetColorPars();
    OpenScreenRtf();
    RetCode = 0;
    PrintHighsSection();
    WarnNoHighs();
    CloseScreenRtf();
    LeagueConst.SortHighsByPrecedence = 0;
    // The two agree only because the reference was sorted by precedence. The dialog's rebuild
    // therefore sorts that way even with the option at 0, and the option was still 0 afterwards.
    EXPECT_EQ(rebuilt, bytesOf("Screen.Rtf"));
    // Guards the comparison above, which two empty files would pass as well.
    EXPECT_GT(rebuilt.size(), 1000);
}

TEST_F(ConfigurePrintoutsTest, CancelPutsBackTheConfigurationAndTheWeek)
{
    LeagueConst.ZeroWeekly = 0;
    // Saved before the copies are taken, so that file and memory agree and both can be compared
    // after Cancel.
    SaveConstants();
    const QByteArray record = bytesOf("Constant.Tqk");
    const QByteArray week = bytesOf(WeekFile);
    const QByteArray memoryRecord = encodeConstantRec(LeagueConst);
    const WeekRow team1 = TeamWeek[1];
    const int16_t doubleSpace = DoubleSpaceTeams;
    const int16_t highsCode = TeamHighsCode;
    const int16_t nextToName = NextToNameItem;

    frmConfigurePrintouts& d = open();
    d.Check1[0]->click();
    d.Text1[2]->setText("7");
    // Setting text or an index from code sends no key events, so here and below the handlers are
    // called by hand after each change.
    d.Text1_KeyUp(2);
    toggle(d.List1, 11);
    toggle(d.List1, 1);
    toggle(d.List2, 0);
    d.Combo1->setCurrentIndex(5);
    d.FillPresedenceVar();
    d.Text3[1]->setText("4");
    d.Text3_LostFocus(1);
    d.Combo4->setCurrentIndex(6);
    d.FillBowlersVars();
    d.Check2[1]->click();
    d.Check4->click();
    // Makes sure the changes reached the week; without this, the 0 expected after Cancel would
    // prove nothing.
    ASSERT_EQ(DataChanged, -1);

    d.Command2_Click();
    flushDeletes();
    EXPECT_EQ(ConfigurePrintoutsIfOpen(), nullptr);
    EXPECT_EQ(preview(), nullptr);
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(bytesOf("Constant.Tqk"), record);
    EXPECT_EQ(bytesOf(WeekFile), week);
    // The file alone would not be enough: the dialog changes LeagueConst while it is open, so
    // Cancel has to put memory back too.
    EXPECT_EQ(encodeConstantRec(LeagueConst), memoryRecord);
    EXPECT_EQ(TeamWeek[1], team1);
    EXPECT_EQ(DoubleSpaceTeams, doubleSpace);
    EXPECT_EQ(TeamHighsCode, highsCode);
    EXPECT_EQ(NextToNameItem, nextToName);
    EXPECT_EQ(DataChanged, 0);
}

TEST_F(ConfigurePrintoutsTest, OkWritesTheConfigurationAndOffersTheChangedWeek)
{
    struct Case {
        int answer;
        bool weekWritten;
    };
    // No leaves the week's file alone and DataChanged at -1, so the change still counts as
    // unsaved; Yes writes the file and brings it back to 0.
    for (const Case c : {Case {plat::IDNO, false}, Case {plat::IDYES, true}}) {
        SCOPED_TRACE(c.answer);
        // Read again in each round, since answering No leaves the changed week in memory and the
        // second round would start from it.
        LoadWeekFile();
        const QByteArray week = bytesOf(WeekFile);
        LeagueConst.BypassComments = 0;
        frmConfigurePrintouts& d = open();
        toggle(d.List1, 11);
        d.Check2[0]->click();
        // Drops messages raised while the boxes were being changed, so that only the question
        // asked by OK is compared.
        messages_.forgetShown();
        messages_.answer(c.answer);
        d.Command1_Click();
        flushDeletes();
        EXPECT_EQ(ConfigurePrintoutsIfOpen(), nullptr);
        EXPECT_EQ(messages_.prompts(), QStringList {"Would you like save the modifications now?"});
        EXPECT_EQ(messages_.titles(), QStringList {"Save data"});
        EXPECT_EQ(bytesOf(WeekFile) != week, c.weekWritten);
        EXPECT_EQ(DataChanged, c.weekWritten ? 0 : -1);
        // The option stands at 1 while the dialog is open, so OK has to restore the old value and
        // not store the temporary one.
        EXPECT_EQ(LeagueConst.BypassComments, 0);
        EXPECT_EQ(decodeConstantRec(bytesOf("Constant.Tqk")).SubsWithPhones, LeagueConst.SubsWithPhones);
        // The round answered with No ends at -1, which would otherwise still mark the week as
        // changed for whatever runs next.
        DataChanged = 0;
    }
}

TEST_F(ConfigurePrintoutsTest, EscIsOkAndAnUnchangedWeekIsNotAsked)
{
    frmConfigurePrintouts& d = open();
    // This box changes a configuration option and not the week, which is why no question about
    // saving is expected.
    d.Check2[0]->click();
    type(d.Text1[1], Qt::Key_Escape);
    flushDeletes();
    EXPECT_EQ(ConfigurePrintoutsIfOpen(), nullptr);
    EXPECT_TRUE(messages_.prompts().isEmpty());
    EXPECT_EQ(decodeConstantRec(bytesOf("Constant.Tqk")).SubsWithPhones, LeagueConst.SubsWithPhones);
}

TEST_F(ConfigurePrintoutsTest, TheSheetsTextShowsAndHidesTheDialogAndClosingThePreviewCancels)
{
    frmConfigurePrintouts& d = open();
    frmPreview* p = preview();
    ASSERT_NE(p, nullptr);
    d.Command4_Click();
    EXPECT_FALSE(d.isVisible());
    p->TXTextControl1_Click();
    EXPECT_TRUE(d.isVisible());
    // With another operation code the click on the sheet leaves the visible dialog as it is.
    OperationCode = 1;
    p->TXTextControl1_Click();
    EXPECT_TRUE(d.isVisible());

    // A change is made first, so that closing the preview has something to take back.
    d.Check2[1]->click();
    p->close();
    flushDeletes();
    EXPECT_EQ(ConfigurePrintoutsIfOpen(), nullptr);
    EXPECT_EQ(RetCode, 27);
    // File and memory have to agree on the changed option, so the cancel that came through the
    // preview restored it in both.
    EXPECT_EQ(decodeConstantRec(bytesOf("Constant.Tqk")).NoSubsList, LeagueConst.NoSubsList);
}

} // namespace
