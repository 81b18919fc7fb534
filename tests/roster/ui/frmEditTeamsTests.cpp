// The team editor's window with its team grid: typing over cells as fast as a macro, the series
// recalculation on Enter and on leaving by mouse, the keys each column refuses, the write-back
// by OK and Esc, Cancel and the week's saved state, the blind team's question, and the end of a
// row; then the road from the main window's menus. The bowler tab: its rows and blank slots, the
// junior toggle by double click, games typed with the series following, averages in the league's
// decimals, the cursor passing over headings and empty slots, and the Options menu's settings.
#include "roster/ui/frmEditTeams.h"

#include "core/Requests.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "core/MasterRecords.h"
#include "platform/Files.h"
#include "platform/RecordFile.h"
#include "platform/ui/GridView.h"
#include "support/LeagueBuilder.h"
#include "support/FileBytes.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each key goes to whatever has the focus when it arrives, with no event processing between
// keys: a key typed after Enter must land where Enter moved to.
void typeOnFocus(const QString& keys)
{
    // The loop only sends key presses, without releases, and sends them synchronously. Work that
    // the window queues while handling a key is therefore still waiting when the next key arrives,
    // just as with a keyboard macro. A handler that moved the cursor or focus only through the
    // event queue would fail the tests that type past an Enter.
    for (QChar c : keys) {
        int key = c.unicode();
        QString text(c);
        // Three control characters in the string stand for keys that have no printable text: \r is
        // Return, \x1b is Escape and \x7f is Delete. Their text is emptied so that a line edit
        // cannot insert the control character. For ordinary characters the key code is simply the
        // Unicode value, so 'a' arrives as 0x61 and not as Qt::Key_A, and the text carries the
        // letter.
        if (c == u'\r' || c == u'\x1b' || c == u'\x7f') {
            key = c == u'\r' ? Qt::Key_Return : c == u'\x1b' ? Qt::Key_Escape : Qt::Key_Delete;
            text.clear();
        }
        // Looked up again for each character, because one key may open an edit box that must
        // receive the next one, and Enter may give the focus back to the grid.
        QWidget* target = QApplication::focusWidget();
        // A failed ASSERT in a helper ends only the helper. The calling test goes on with its own
        // checks, with the remaining keys unsent.
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
    }
    // Queued work runs only now, after the last key, so checks made after the call see the settled
    // state.
    QCoreApplication::processEvents();
}

// Base fixture for the window's tests. The league lives in global variables (LeagueConst,
// NumTeams, TeamWeek) and in record files under a temporary folder, so SetUp assigns what the
// tests rely on. The folder and the message script are members, hence they outlive TearDown, which
// closes a window that a test left open. In the team grid, team n stands on row n + 1.
class EditTeams : public ::testing::Test {
protected:
    void SetUp() override
    {
        LeagueConst.GamesPerSession = 3;
        LeagueConst.TeamHndcpType = 0;
        LeagueConst.AutoProperCase = 1;
        NumTeams = 3;
        // The team names come from the record file, while the week's figures come from TeamWeek.
        // Each record is the name followed by blanks up to the full record size.
        plat::RecordFile file(folder.filePath("TeamRec.Tqk"), TeamRec::kSize);
        const char* names[] = {"Alley Cats", "Blind", "Pin Pals"};
        for (int rec = 1; rec <= 3; ++rec)
            ASSERT_TRUE(file.write(rec, QByteArray(names[rec - 1]).leftJustified(TeamRec::kSize, ' ')));
        // Column 0 of a week row holds the team's record number, deliberately not equal to the
        // team number: team 1 uses record 3 (Pin Pals), team 2 record 1 (Alley Cats), team 3
        // record 2 (Blind). A write-back that confused the two would change the wrong record.
        // Entry 0 is a filler, since teams count from 1.
        const float recNos[] = {0, 3, 1, 2};
        for (int team = 1; team <= 3; ++team) {
            TeamWeek[team] = WeekRow {};
            TeamWeek[team][0] = recNos[team];
        }
        WeekRow& t = TeamWeek[1];
        // Figures that agree with each other: games 150 + 160 + 170 make the series 480 in column
        // 9, and columns 10 and 11 hold running totals which include that series. Any change in
        // the series must move both totals by the same amount.
        t[3] = 150, t[4] = 160, t[5] = 170, t[9] = 480, t[10] = 4800, t[11] = 5400;
    }
    void TearDown() override
    {
        // A test may already have closed the window by OK or Cancel, in which case there is
        // nothing to close here.
        if (frmEditTeams* open = EditTeamsIfLoaded()) {
            open->GridEdited = false;
            open->mnuFiles_Click();
        }
        // Qt holds back deferred deletions until control returns to the right event loop, which a
        // test does not do by itself. Sending them by hand destroys the closed window before the
        // next test opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmEditTeams& open()
    {
        // Options and requests that a test wants the window to start with have to be in the
        // globals before this call.
        ShowEditTeamsForm();
        frmEditTeams* form = EditTeamsIfLoaded();
        // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_NE(form, nullptr);
        // Showing a window does not make it active at once. Until it is,
        // QApplication::focusWidget() may be null and typeOnFocus would have nowhere to send its
        // keys.
        EXPECT_TRUE(QTest::qWaitFor([form] { return QGuiApplication::focusWindow() == form->windowHandle(); }));
        return *form;
    }
    // Puts the cursor on (row, col) as a click on the grid would, the grid focused.
    static void at(frmEditTeams& form, int row, int col)
    {
        form.Grid1.setRow(row);
        form.Grid1.setCol(col);
        // The handler is called directly with the cell, so the form's own idea of the current cell
        // matches the grid before the first key arrives.
        form.MSFlexGrid1_EnterCell(row, col);
        form.MSFlexGrid1->setFocus();
        QCoreApplication::processEvents();
    }
    static QString cell(frmEditTeams& form, int row, int col) { return form.Grid1.TextMatrix(row, col); }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
};

TEST_F(EditTeams, GameTypedOverWithEnterMovesSeriesAndPinsAndOkStoresThem)
{
    frmEditTeams& form = open();
    EXPECT_EQ(form.windowTitle(), "Edit Teams Bowlers and Subs");
    at(form, 2, 4);
    // 250 over game 2, then at once "" over game 3 (Delete opens the box empty): Enter moved on.
    typeOnFocus(QStringLiteral("250\r\x7f\r"));
    EXPECT_EQ(cell(form, 2, 4), "250");
    EXPECT_EQ(cell(form, 2, 5), "");
    // Game 2 went from 160 to 250 and game 3 was emptied, so the series is 150 + 250 = 400. It
    // fell by 80 from 480, and both totals follow: 4800 - 80 = 4720 and 5400 - 80 = 5320.
    EXPECT_EQ(cell(form, 2, 9), "400");
    EXPECT_EQ(cell(form, 2, 10), "4720");
    EXPECT_EQ(cell(form, 2, 11), "5320");
    EXPECT_EQ(DataChanged, -1);
    // OK copies the grid into TeamWeek and closes the window, so the checks after this use only
    // the globals and leave the form reference alone. The emptied game is stored as 0.
    form.Command1_Click();
    EXPECT_EQ(EditTeamsIfLoaded(), nullptr);
    EXPECT_FLOAT_EQ(TeamWeek[1][4], 250);
    EXPECT_FLOAT_EQ(TeamWeek[1][5], 0);
    EXPECT_FLOAT_EQ(TeamWeek[1][9], 400);
    EXPECT_FLOAT_EQ(TeamWeek[1][10], 4720);
}

TEST_F(EditTeams, LeavingByMouseRecalculatesAsEnterDoes)
{
    frmEditTeams& form = open();
    at(form, 2, 4);
    typeOnFocus(QStringLiteral("250"));
    // The box is still open here, so the click that follows is what ends the edit, with no Enter
    // involved.
    EXPECT_TRUE(form.Text1->isVisible());
    // Grid rows and rows of the Qt model are numbered differently, and viewRow() translates
    // between them. The rectangle is in viewport coordinates, which is why the click is sent to
    // the viewport.
    const QRect target = form.MSFlexGrid1->visualRect(form.MSFlexGrid1->model()->index(form.MSFlexGrid1->viewRow(3), 4));
    QTest::mouseClick(form.MSFlexGrid1->viewport(), Qt::LeftButton, {}, target.center());
    // Only game 2 changed this time: 150 + 250 + 170 = 570, which is 90 more than 480, so the
    // totals become 4890 and 5490.
    EXPECT_EQ(cell(form, 2, 9), "570");
    EXPECT_EQ(cell(form, 2, 10), "4890");
    EXPECT_EQ(cell(form, 2, 11), "5490");
}

TEST_F(EditTeams, KeysEachColumnRefusesBeepAndPointsStayAsTyped)
{
    frmEditTeams& form = open();
    at(form, 2, 4);
    // A refused first key must not open the box at all, otherwise the old 160 would be lost to an
    // empty edit. The same point is accepted in column 12, whose value may have a fraction.
    typeOnFocus(QStringLiteral("."));
    EXPECT_EQ(msgs.beeps(), 1);
    EXPECT_FALSE(form.Text1->isVisible());
    EXPECT_EQ(cell(form, 2, 4), "160");
    at(form, 2, 12);
    typeOnFocus(QStringLiteral("1.5\r"));
    EXPECT_EQ(cell(form, 2, 12), "1.5");
    at(form, 2, 1);
    typeOnFocus(QStringLiteral("the \u0101ce team\r"));
    EXPECT_EQ(msgs.beeps(), 2);
    EXPECT_EQ(cell(form, 2, 1), "The Ce Team");
    form.Command1_Click();
    // Grid columns and week slots do not share numbers throughout: column 12 of the grid is stored
    // in slot 34.
    EXPECT_FLOAT_EQ(TeamWeek[1][34], 1.5f);
    QByteArray rec;
    // Team 1 holds record 3, so its new name belongs there. The name takes the first 30 bytes,
    // padded with blanks, so that nothing of a longer old name would remain behind it.
    plat::RecordFile(folder.filePath("TeamRec.Tqk"), TeamRec::kSize).read(3, rec);
    EXPECT_EQ(rec.left(30), QByteArray("The Ce Team").leftJustified(30, ' '));
}

TEST_F(EditTeams, EnterEndsRowsAtTheLastShownColumnAndTheLastTeamOpensTheBowlers)
{
    // Set before the window opens, since the last column is already expected to be 23 right after
    // open().
    LeagueConst.TeamHndcpType = 1; // scratch: the row ends at the division
    frmEditTeams& form = open();
    EXPECT_EQ(form.TeamFill.LastTeamCol, 23);
    at(form, 2, 23);
    typeOnFocus(QStringLiteral("\r"));
    EXPECT_EQ(form.Grid1.Row(), 3);
    EXPECT_EQ(form.Grid1.Col(), 1);
    // Row 4 is the third and last team. With no further row to go to, Enter switches to the next
    // tab instead of wrapping round.
    at(form, 4, 8 - 3 + 18); // column 23 of the last team
    typeOnFocus(QStringLiteral("\r"));
    EXPECT_EQ(form.SSTab1->currentIndex(), 1);
    EXPECT_EQ(form.SSTab1->tabText(1), "&Bowlers and Subs");
}

TEST_F(EditTeams, RenamingTheBlindTeamAsksAtEachLeavingUntilYesAndCancelRestoresIt)
{
    LeagueConst.BlindTeamNo = 3;
    frmEditTeams& form = open();
    // The answers are used in order: No to the first question, Yes to the second, and the last Yes
    // confirms Cancel.
    msgs.answer({plat::IDNO, plat::IDYES, plat::IDYES});
    at(form, 4, 1);
    typeOnFocus(QStringLiteral("Strikers\r"));
    QCoreApplication::processEvents();
    // The question came once and was declined, so the blind team number stays 3. Typing the name
    // again has to ask again: a No is not remembered.
    ASSERT_EQ(msgs.messages().size(), 1u);
    EXPECT_EQ(msgs.lastTitle(), "Blind Team");
    EXPECT_EQ(msgs.lastPrompt(), "Would you like to change this team from a blind team to a regular team?\r\n\r\n");
    EXPECT_EQ(LeagueConst.BlindTeamNo, 3);
    at(form, 4, 1);
    typeOnFocus(QStringLiteral("Strikers\r"));
    QCoreApplication::processEvents();
    EXPECT_EQ(msgs.messages().size(), 2u);
    EXPECT_EQ(LeagueConst.BlindTeamNo, 0);
    form.Command2_Click(); // "Do you really want to exit without saving?" Yes
    EXPECT_EQ(msgs.lastPrompt(), "Do you really want to exit without saving?");
    // The Yes had already set the number to 0 in the global configuration, not just in the grid.
    // Cancel therefore has to restore this setting as well as the week's figures.
    EXPECT_EQ(LeagueConst.BlindTeamNo, 3);
}

TEST_F(EditTeams, CancelPutsTheWeeksSavedStateBackOnlyWithoutAWriteBack)
{
    // The round without Esc must come first. It leaves TeamWeek at 160, whereas the Esc round ends
    // with 9 stored, and a round without Esc run after that could not find 160 again.
    for (bool esc : {false, true}) {
        DataChanged = 0;
        frmEditTeams& form = open();
        at(form, 2, 4);
        // Enter finishes the cell and marks the data as changed. The Esc that follows then writes
        // the grid back to TeamWeek but keeps the window open, so a later Cancel finds nothing to
        // undo and the changed mark stays at -1.
        typeOnFocus(esc ? QStringLiteral("9\r\x1b") : QStringLiteral("9\r"));
        EXPECT_EQ(DataChanged, -1);
        EXPECT_NE(EditTeamsIfLoaded(), nullptr) << "Esc leaves the window open";
        msgs.answer(plat::IDYES);
        form.Command2_Click();
        EXPECT_EQ(DataChanged, esc ? -1 : 0) << (esc ? "after Esc" : "without Esc");
        EXPECT_FLOAT_EQ(TeamWeek[1][4], esc ? 9 : 160);
        // The closed window has to be destroyed before the second round calls open() again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EditTeams, ControlsCarryTheirNames)
{
    frmEditTeams& form = open();
    for (const char* name : {"MSFlexGrid1", "Text1", "Command1", "Command2", "Check1", "SSTab1", "StatusBar1", "Toolbar1"}) {
        // The lookup goes by Qt object name, so renaming a control in the form breaks this test
        // even if the C++ member keeps its name.
        auto* w = form.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
    }
    // The same button changes its caption with the tab: Tql on the team tab, Tqk on the address
    // tab, where button 7, a sort, is enabled too.
    EXPECT_EQ(form.Buttons[3]->text(), "&Save Tql");
    form.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(form.Buttons[3]->text(), "&Save Tqk");
    EXPECT_TRUE(form.Buttons[7]->isEnabled());
}


// Two teams of four slots and three subs, the last slot of each team empty and sub 2 hidden: 15
// rows. Bowler 1 of team 1 is a woman, "Ann Archer"; the league bowls three games.
class BowlerTab : public EditTeams {
protected:
    // Replaces the base SetUp without calling it: the builder supplies the teams, records and
    // configuration instead. The base TearDown still applies.
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(4)
            .subs(3)
            .teamName(1, "Strikers")
            .teamName(2, "Pin Pals")
            .bowler(1, 1, "Ann", "Archer", 2)
            .configure([](ConstantRec& c) {
                c.GamesPerSession = 3;
                c.AvgDecimals = 2;
                c.OpenBlankRows = 0;
                c.AutoProperCase = 0;
            })
            .build();
        // BowlerWeek is indexed by slot first and team second, so this empties slot 4 in both
        // teams. The rows then run: two at the top, heading 2 with slots 3 to 6, heading 7 with
        // slots 8 to 11, the subs' heading 12, and the two visible subs on 13 and 14.
        for (int team : {1, 2})
            BowlerWeek[4][team] = WeekRow {};
        SubWeek[2][34] = 1;
        // A series of 500 within 9000 total pins leaves 8500 pins from earlier weeks. The expected
        // totals in the tests below are that 8500 plus the new series.
        BowlerWeek[1][1][9] = 500;
        BowlerWeek[1][1][10] = 9000;
        // Building the league may touch the changed mark, so it is cleared last for the tests that
        // expect their own edit to set it.
        DataChanged = 0;
    }
    frmEditTeams& openBowlers()
    {
        frmEditTeams& form = open();
        form.SSTab1->setCurrentIndex(1);
        QCoreApplication::processEvents();
        return form;
    }
    // Puts the bowler grid's cursor on (row, col), the grid focused.
    static void at2(frmEditTeams& form, int row, int col)
    {
        form.Grid2.setRow(row);
        form.Grid2.setCol(col);
        form.MSFlexGrid2_EnterCell(row, col);
        form.MSFlexGrid2->setFocus();
        QCoreApplication::processEvents();
    }
    static QString cell2(frmEditTeams& form, int row, int col) { return form.Grid2.TextMatrix(row, col); }
    static QPoint cellCentre(frmEditTeams& form, int row, int col)
    {
        const QModelIndex index = form.MSFlexGrid2->model()->index(form.MSFlexGrid2->viewRow(row), col);
        // Scrolling has to come before visualRect(): a column as far right as 37 may lie outside
        // the viewport, and a click at its unscrolled position would miss the grid.
        static_cast<QTableWidget*>(form.MSFlexGrid2)->scrollTo(index);
        return form.MSFlexGrid2->visualRect(index).center();
    }
};

TEST_F(BowlerTab, RowsHideEmptySlotsUntilBlankRowsAreOpened)
{
    frmEditTeams& form = openBowlers();
    ASSERT_EQ(form.Grid2.Rows(), 15);
    EXPECT_EQ(cell2(form, 2, 1), "{ 1} Strikers");
    EXPECT_EQ(cell2(form, 7, 1), "{ 2} Pin Pals");
    EXPECT_EQ(cell2(form, 12, 1), " Subs");
    // Rows 6 and 11 are the empty fourth slots. A hidden row keeps its place with height 0, so row
    // numbers do not shift when blank rows are opened. The grid's height and the Qt view's hidden
    // state are both checked because they have to change together.
    EXPECT_EQ(form.Grid2.RowHeight(6), 0);
    EXPECT_EQ(form.Grid2.RowHeight(11), 0);
    EXPECT_TRUE(form.MSFlexGrid2->isRowHidden(form.MSFlexGrid2->viewRow(6)));
    form.Check1->setChecked(true);
    EXPECT_EQ(form.Grid2.RowHeight(6), 240);
    EXPECT_FALSE(form.MSFlexGrid2->isRowHidden(form.MSFlexGrid2->viewRow(6)));
    EXPECT_EQ(LeagueConst.OpenBlankRows, 1);
    form.Check1->setChecked(false);
    EXPECT_EQ(form.Grid2.RowHeight(11), 0);
}

TEST_F(BowlerTab, ARequestOpensTheBowlerTabOnItsColumn)
{
    // The request is read when the window opens: 205 gives the bowler tab with the cursor in
    // column 5. It is reset to 0 afterwards, so a later opening does not repeat it.
    RetCode = 205;
    frmEditTeams& form = open();
    EXPECT_EQ(form.SSTab1->currentIndex(), 1);
    EXPECT_EQ(form.Grid2.Col(), 5);
    EXPECT_EQ(RetCode, 0);
}

TEST_F(BowlerTab, DoubleClickingJuniorRecoloursTheRowAndOkStoresSexCodeFour)
{
    const int recNo = static_cast<int>(BowlerWeek[1][1][0]);
    QByteArray before;
    // The record is copied before the window opens, to compare the untouched bytes at the end.
    plat::RecordFile(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize).read(recNo, before);
    frmEditTeams& form = openBowlers();
    EXPECT_EQ(form.Grid2.CellBackColor(3, 0), QColor(255, 192, 255));
    QTest::mouseDClick(form.MSFlexGrid2->viewport(), Qt::LeftButton, {}, cellCentre(form, 3, 37));
    EXPECT_EQ(cell2(form, 3, 37), "True");
    // The row's colour follows the sex code. Code 2 gives the light shade, and turning junior on
    // makes it code 4 with the stronger one, at once and before anything is stored.
    EXPECT_EQ(form.Grid2.CellBackColor(3, 0), QColor(255, 0, 255));
    EXPECT_EQ(form.Grid2.Col(), 37) << "the cursor stays";
    EXPECT_EQ(DataChanged, -1);
    // The space bar toggles as a double click does.
    at2(form, 3, 38);
    typeOnFocus(QStringLiteral(" "));
    EXPECT_EQ(cell2(form, 3, 38), "True");
    form.Command1_Click();
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][31], 4);
    // Column 38 goes to slot 32 of the week row, while the junior mark has no slot of its own and
    // is folded into the code in slot 31.
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][32], 1);
    QByteArray after;
    plat::RecordFile(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize).read(recNo, after);
    ASSERT_EQ(after.size(), 384);
    // The code is a 16-bit number with the low byte first. The length 2 is given explicitly
    // because the zero byte would otherwise end the string.
    EXPECT_EQ(after.mid(168, 2), QByteArray("\x04\x00", 2));
    // With those two bytes cut out, the rest of the 384 must be identical, so the write-back keeps
    // every other field of the bowler's record.
    EXPECT_EQ(after.left(168) + after.mid(170), before.left(168) + before.mid(170));
}

TEST_F(BowlerTab, GamesTypedAsFastAsAMacroKeepTheSeriesAndPinsInStep)
{
    frmEditTeams& form = openBowlers();
    at2(form, 3, 7);
    // A point beeps in a game column; a minus is taken and a negative game does not count.
    typeOnFocus(QStringLiteral("180\r.-5\r205\r"));
    EXPECT_EQ(msgs.beeps(), 1);
    EXPECT_EQ(cell2(form, 3, 7), "180");
    EXPECT_EQ(cell2(form, 3, 8), "-5");
    EXPECT_EQ(cell2(form, 3, 9), "205");
    // Only 180 and 205 count, which gives 385, and 8500 + 385 = 8885 total pins. With three games
    // per session Enter goes from column 9 past the columns for games 4 to 6 and the computed
    // series in 13, and lands on 14.
    EXPECT_EQ(cell2(form, 3, 13), "385");
    EXPECT_EQ(cell2(form, 3, 14), "8885");
    EXPECT_EQ(form.Grid2.Col(), 14) << "Enter passes over the series";
    form.Command1_Click();
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][9], 385);
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][10], 8885);
}

TEST_F(BowlerTab, EnterOnTheSixthGameRecalculates)
{
    // Overrides the fixture's three games before the window opens, so columns 7 to 12 are all in
    // use and column 12 is the last game.
    LeagueConst.GamesPerSession = 6;
    frmEditTeams& form = openBowlers();
    for (int col = 7; col <= 12; ++col)
        form.Grid2.setTextMatrix(3, col, "100");
    at2(form, 3, 12);
    typeOnFocus(QStringLiteral("150\r"));
    // Five games of 100 and one of 150 make 650, and 8500 + 650 = 9150.
    EXPECT_EQ(cell2(form, 3, 13), "650");
    EXPECT_EQ(cell2(form, 3, 14), "9150");
}

TEST_F(BowlerTab, AveragesTakeTheLeaguesDecimalsWhenTheBoxIsLeft)
{
    for (int decimals : {2, 0}) {
        LeagueConst.AvgDecimals = static_cast<int16_t>(decimals);
        frmEditTeams& form = openBowlers();
        at2(form, 3, 18);
        EXPECT_EQ(form.StatusBar1->currentMessage(),
                  "Bowler Avg. = Current average (Calculated from total pins divided by number of games)");
        typeOnFocus(QStringLiteral("187.5\r"));
        QCoreApplication::processEvents();
        // With two decimals the typed 187.5 is padded to 187.50. A setting of 0 does not round it:
        // the text stays as typed.
        EXPECT_EQ(cell2(form, 3, 18), decimals == 2 ? "187.50" : "187.5") << decimals << " decimals";
        form.GridEdited = false;
        form.mnuFiles_Click();
        // Destroys the first window so that the next round opens a new one under the other
        // decimals setting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(BowlerTab, TheCursorNeverRestsOnAHeadingOrAnEmptySlot)
{
    frmEditTeams& form = openBowlers();
    at2(form, 3, 7);
    // Row 2 above is a heading and no bowler stands before it, so the cursor stays where it is
    // instead of stopping on the heading.
    QTest::keyClick(form.MSFlexGrid2, Qt::Key_Up);
    EXPECT_EQ(form.Grid2.Row(), 3) << "up from the first bowler";
    at2(form, 5, 7);
    QTest::keyClick(form.MSFlexGrid2, Qt::Key_Down); // over the hidden slot and team 2's heading
    EXPECT_EQ(form.Grid2.Row(), 8);
    QTest::keyClick(form.MSFlexGrid2, Qt::Key_Up);
    EXPECT_EQ(form.Grid2.Row(), 5);
    at2(form, 10, 7);
    QTest::keyClick(form.MSFlexGrid2, Qt::Key_Down); // over the " Subs" heading
    EXPECT_EQ(form.Grid2.Row(), 13);
    form.Check1->setChecked(true); // the empty slots shown are still passed over
    at2(form, 5, 7);
    QTest::keyClick(form.MSFlexGrid2, Qt::Key_Down);
    EXPECT_EQ(form.Grid2.Row(), 8);
}

TEST_F(BowlerTab, NamePartsOpenOnTheNameAndTakeProperCaseFromTheOptionsMenu)
{
    frmEditTeams& form = openBowlers();
    form.mnuOptions[3]->trigger();
    EXPECT_EQ(LeagueConst.AutoProperCase, 1);
    EXPECT_TRUE(form.mnuOptions[3]->isChecked());
    // The name column belongs to the frozen part on the left, a view of its own, so the click has
    // to go to that view's viewport. Clicking the full name hides its column and opens the
    // separate name parts, with the cursor on the first of them.
    QTest::mouseClick(form.MSFlexGrid2->frozenView()->viewport(), Qt::LeftButton, {},
                      form.MSFlexGrid2->frozenView()->visualRect(form.MSFlexGrid2->model()->index(form.MSFlexGrid2->viewRow(4), 1)).center());
    EXPECT_EQ(form.Grid2.ColWidth(1), 0);
    EXPECT_EQ(form.Grid2.ColWidth(2), 1800);
    EXPECT_EQ(form.Grid2.Col(), 2);
    // The click went to the frozen view, so the focus is put on the main grid before any keys are
    // typed.
    form.MSFlexGrid2->setFocus();
    typeOnFocus(QStringLiteral("mary ann\r"));
    EXPECT_EQ(cell2(form, 4, 2), "Mary Ann");
    EXPECT_EQ(form.Grid2.Col(), 3);
    at2(form, 4, 7);
    typeOnFocus(QStringLiteral("1"));
    EXPECT_EQ(form.Grid2.ColWidth(2), 0) << "a key past the parts closes them";
    EXPECT_EQ(form.Grid2.ColWidth(1), 2500);
}

TEST_F(BowlerTab, TheTeamGridsLastCellLeadsToTheFirstBowler)
{
    frmEditTeams& form = open();
    // The builder made two teams, so row 3 is the last one here, unlike the three teams of the
    // base fixture.
    at(form, 3, form.TeamFill.LastTeamCol);
    typeOnFocus(QStringLiteral("\r"));
    EXPECT_EQ(form.SSTab1->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), form.MSFlexGrid2);
    EXPECT_EQ(form.Grid2.Row(), 3);
    // Nothing places the cursor in between, so this also proves that the bowler grid arrives ready
    // for typing, on the first bowler's first game in column 7.
    typeOnFocus(QStringLiteral("199\r"));
    EXPECT_EQ(cell2(form, 3, 7), "199");
}

// The address tab on two teams of three slots and one sub: record 1 "Ann Archer" lives in Troy,
// NY 12180; record 2 in Springfield; record 4 (team 2, slot 1) in Spring Lake.
class AddressTab : public EditTeams {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(3)
            .subs(1)
            .bowler(1, 1, "Ann", "Archer", 2)
            .configure([](ConstantRec& c) {
                c.AutoProperCase = 1;
                c.USAFormat = 1;
                c.OpenBlankRows = 0;
            })
            .build();
        // The record number is kept as text so that one table of strings can hold it. Records
        // count through the teams slot by slot, which makes team 2, slot 1 number 1 * 3 + 1 = 4.
        const char* places[][4] = {{"1", "Troy", "NY", "12180"}, {"2", "Springfield", "", ""}, {"4", "Spring Lake", "MI", "49456"}};
        plat::RecordFile file(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize);
        for (const auto& place : places) {
            QByteArray bytes;
            ASSERT_TRUE(file.read(QByteArray(place[0]).toInt(), bytes));
            // City, state and zip code sit at fixed offsets with widths 20, 20 and 10. Each value
            // is padded to its full width, so the replacement neither shifts the later fields nor
            // changes the record's size.
            bytes.replace(81, 20, QByteArray(place[1]).leftJustified(20, ' '));
            bytes.replace(101, 20, QByteArray(place[2]).leftJustified(20, ' '));
            bytes.replace(121, 10, QByteArray(place[3]).leftJustified(10, ' '));
            ASSERT_TRUE(file.write(QByteArray(place[0]).toInt(), bytes));
        }
    }
    frmEditTeams& openAddresses()
    {
        // This request opens the window directly on the address tab.
        RetCode = 26;
        frmEditTeams& form = open();
        QCoreApplication::processEvents();
        return form;
    }
    // Puts the address grid's cursor on (row, col), the grid focused.
    static void at3(frmEditTeams& form, int row, int col)
    {
        form.Grid3.setRow(row);
        form.Grid3.setCol(col);
        form.MSFlexGrid3->flush();
        form.MSFlexGrid3_EnterCell(row, col);
        form.MSFlexGrid3->setFocus();
        QCoreApplication::processEvents();
    }
    static QString cell3(frmEditTeams& form, int row, int col) { return form.Grid3.TextMatrix(row, col); }
};

TEST_F(AddressTab, OpensOnItsTabWithItsButtonsAndARequestChoosesTheColumn)
{
    frmEditTeams& form = openAddresses();
    EXPECT_EQ(form.SSTab1->currentIndex(), 2);
    EXPECT_EQ(form.Buttons[3]->text(), "&Save Tqk");
    for (int b : {4, 7, 8})
        EXPECT_TRUE(form.Buttons[static_cast<size_t>(b)]->isEnabled()) << b;
    EXPECT_TRUE(form.mnuMainPrint->isEnabled());
    EXPECT_TRUE(form.Check1->isEnabled());
    // One heading row, two teams of three slots, and one sub: 8 rows. Unlike the bowler grid, this
    // one has no heading rows between the teams, so row n holds a bowler from row 1 on.
    EXPECT_EQ(form.Grid3.Rows(), 1 + 2 * 3 + 1);
    EXPECT_EQ(cell3(form, 1, 1), "Ann Archer");
    EXPECT_TRUE(form.mnuOptions[1]->isChecked());
    EXPECT_TRUE(form.mnuOptions[1]->isEnabled());
    for (const char* name : {"MSFlexGrid3", "Text3", "CboAuto", "MaskEdBox1", "MaskEdBox2"}) {
        auto* w = form.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
    }
    form.mnuFiles_Click();
    // The first window must be gone before the second request is made, since a request is read at
    // opening. 311 then gives the address tab with the cursor in column 11.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RetCode = 311;
    frmEditTeams& again = open();
    EXPECT_EQ(again.SSTab1->currentIndex(), 2);
    EXPECT_EQ(again.Grid3.Col(), 11);
    EXPECT_EQ(again.Buttons[3]->text(), "&Save Tqk");
    EXPECT_EQ(again.StatusBar1->currentMessage(), "Enter the Zip Code");
    EXPECT_EQ(RetCode, 0);
}

TEST_F(AddressTab, KeysOpenTheRightEditorWithTheRightFirstCharacter)
{
    frmEditTeams& form = openAddresses();
    at3(form, 1, 10);
    typeOnFocus(QStringLiteral("sd\r"));
    EXPECT_EQ(cell3(form, 1, 10), "Sd") << "only the first letter of the State is upper-cased";
    at3(form, 1, 7);
    typeOnFocus(QStringLiteral("main street\r"));
    EXPECT_EQ(cell3(form, 1, 7), "Main Street");
    at3(form, 1, 4);
    typeOnFocus(QStringLiteral("mcdonald\r"));
    EXPECT_EQ(cell3(form, 1, 4), "Mcdonald");
    at3(form, 1, 15);
    typeOnFocus(QStringLiteral("xy"));
    // The x opened the box without a beep and became a capital. The y reached the open box and was
    // refused, which is the single beep.
    EXPECT_EQ(form.Text3->text(), "X") << "the first letter opens the box, with automatic capitals";
    EXPECT_EQ(msgs.beeps(), 1);
    typeOnFocus(QStringLiteral("\r"));

    at3(form, 1, 12);
    typeOnFocus(QStringLiteral("4"));
    ASSERT_TRUE(form.MaskEdBox2->isVisible());
    // The first digit replaces the first place of an all-zero number, and the other ten characters
    // are selected. The next digit typed therefore overwrites the zeros instead of being inserted
    // before them, and "12" leads to 412 with blanks after it.
    EXPECT_EQ(form.MaskEdBox2->displayText(), "400-00-0000");
    EXPECT_EQ(form.MaskEdBox2->selectionStart(), 1);
    EXPECT_EQ(form.MaskEdBox2->selectionLength(), 10);
    EXPECT_EQ(cell3(form, 1, 12), "400-00-0000");
    typeOnFocus(QStringLiteral("12\r"));
    EXPECT_EQ(cell3(form, 1, 12), "412-__-____");
    EXPECT_EQ(form.Grid3.Col(), 13);
    at3(form, 1, 12);
    QTest::keyClick(form.MSFlexGrid3, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(form.MaskEdBox2->displayText(), "000-00-0000") << "an unfinished number opens as zeros";
    typeOnFocus(QStringLiteral("\r"));

    // A birthday typed as fast as a macro: the age follows once the box is left.
    at3(form, 1, 14);
    typeOnFocus(QStringLiteral("05141960\r"));
    EXPECT_EQ(cell3(form, 1, 14), "05/14/1960");
    // The age depends on the day the test runs, so only a lower bound is checked.
    EXPECT_GT(cell3(form, 1, 15).toInt(), 60);
    at3(form, 1, 18);
    typeOnFocus(QStringLiteral("12\r"));
    EXPECT_EQ(cell3(form, 1, 18), "00/00/0000") << "an unfinished date";

    // The fee toggles by double click and space bar.
    at3(form, 1, 17);
    const QString fee = cell3(form, 1, 17);
    typeOnFocus(QStringLiteral(" "));
    // The starting text comes from the league that was built, so the expected value is taken from
    // the same function the window should follow. The double click below starts from a known text
    // and can be checked against a literal.
    EXPECT_EQ(cell3(form, 1, 17), roster::NextFeeText(fee));
    form.Grid3.setTextMatrix(1, 17, "Local Association");
    form.MSFlexGrid3_DblClick();
    EXPECT_EQ(cell3(form, 1, 17), "Have not been paid");
}

TEST_F(AddressTab, PhonesTakeTheUsaFormatWhenLeft)
{
    frmEditTeams& form = openAddresses();
    at3(form, 1, 13);
    typeOnFocus(QStringLiteral("(707)555 1234\r"));
    // Brackets are accepted while typing but do not count. Ten digits remain, and they are grouped
    // 3-3-4 when the box is left.
    EXPECT_EQ(cell3(form, 1, 13), "707-555-1234");
    EXPECT_EQ(msgs.beeps(), 1) << "the blank is refused";
    at3(form, 1, 24);
    typeOnFocus(QStringLiteral("12\r"));
    // A number too short for grouping is filled with zeros on the left to four digits.
    EXPECT_EQ(cell3(form, 1, 24), "0012");
    at3(form, 1, 25);
    QTest::keyClick(form.MSFlexGrid3, Qt::Key_Control, Qt::ControlModifier);
    typeOnFocus(QStringLiteral("\r"));
    EXPECT_EQ(cell3(form, 1, 25), "") << "an empty phone stays empty";
}

TEST_F(AddressTab, CitiesCompleteAndAKnownCityBringsStateAndZip)
{
    frmEditTeams& form = openAddresses();
    EXPECT_EQ(form.CityList, QStringList({"Troy", "Springfield", "Spring Lake"}));
    at3(form, 3, 9);
    typeOnFocus(QStringLiteral("spr"));
    ASSERT_TRUE(form.CboAuto->isVisible());
    // Both spring cities match "spr", and the first in the list's order wins. The untyped
    // remainder is selected, so the next letter replaces it. Only the blank after "spring" rules
    // out Springfield and turns the match to Spring Lake.
    EXPECT_EQ(form.CboAuto->currentText(), "Springfield");
    EXPECT_EQ(form.CboAuto->lineEdit()->selectedText(), "ingfield");
    typeOnFocus(QStringLiteral("ing "));
    EXPECT_EQ(form.CboAuto->currentText(), "Spring Lake");
    typeOnFocus(QStringLiteral("\r"));
    EXPECT_EQ(cell3(form, 3, 9), "Spring Lake");
    // State and zip code are taken from record 4, where this city is already known.
    EXPECT_EQ(cell3(form, 3, 10), "MI");
    EXPECT_EQ(cell3(form, 3, 11), "49456");
    EXPECT_EQ(form.Grid3.Col(), 12) << "the cursor passes the filled State and Zip Code";
    // A new city: the cursor stops on State and the city joins the list.
    at3(form, 5, 9);
    typeOnFocus(QStringLiteral("new york\r"));
    EXPECT_EQ(cell3(form, 5, 9), "New york");
    EXPECT_EQ(form.Grid3.Col(), 10);
    EXPECT_EQ(form.CityList.last(), "New york");
}

TEST_F(AddressTab, NamePartsFollowBetweenTheGridsAndSortsKeepBlankRowsHidden)
{
    // Emptied before the window opens, so that the grids are filled with one blank row.
    BowlerWeek[3][2] = WeekRow {}; // team 2's last slot is empty
    frmEditTeams& form = openAddresses();
    at3(form, 1, 2);
    typeOnFocus(QStringLiteral("anna\r"));
    EXPECT_EQ(cell3(form, 1, 1), "Anna Archer");
    int bowlerRow = -1;
    // The two grids number their rows differently because of the bowler grid's headings. Column 0
    // holds the record number in both, so the row is found by that.
    for (int row = 0; row < form.Grid2.Rows(); ++row)
        if (form.Grid2.TextMatrix(row, 0) == "1")
            bowlerRow = row;
    // Stops the test if the bowler was not found, so that -1 is not used as a row below.
    ASSERT_GT(bowlerRow, 0);
    EXPECT_EQ(form.Grid2.TextMatrix(bowlerRow, 1), "Anna Archer");
    EXPECT_EQ(form.Grid2.TextMatrix(bowlerRow, 2), "Anna");

    form.SSTab1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    roster::OpenNameParts(form.Grid2, true);
    form.Grid2.setRow(bowlerRow);
    form.Grid2.setCol(5);
    form.MSFlexGrid2_EnterCell(bowlerRow, 5);
    form.MSFlexGrid2->setFocus();
    typeOnFocus(QStringLiteral("A"));
    EXPECT_EQ(cell3(form, 1, 5), "A") << "each key of a name part reaches the address grid";
    typeOnFocus(QStringLiteral("nn\r"));
    EXPECT_EQ(cell3(form, 1, 5), "Ann");

    form.SSTab1->setCurrentIndex(2);
    QCoreApplication::processEvents();
    at3(form, 1, 9);
    // Button 8 sorts descending on the cursor's column and button 7 ascending, so Troy is first
    // now and in the last row at the end.
    form.Toolbar1_ButtonClick(8);
    EXPECT_EQ(cell3(form, 1, 9), "Troy");
    int blanks = 0;
    // Sorting moves the blank row to another place, and its hidden state has to move with it.
    // Otherwise a real bowler would disappear and the blank one would show. An empty record number
    // in column 0 identifies it.
    for (int row = 1; row < form.Grid3.Rows(); ++row)
        if (cell3(form, row, 0).isEmpty()) {
            ++blanks;
            EXPECT_EQ(form.Grid3.RowHeight(row), 0);
            EXPECT_TRUE(form.MSFlexGrid3->isRowHidden(form.MSFlexGrid3->viewRow(row)));
        }
    EXPECT_EQ(blanks, 1);
    form.Toolbar1_ButtonClick(7);
    EXPECT_EQ(cell3(form, form.Grid3.Rows() - 1, 9), "Troy");
}

TEST_F(AddressTab, EnterAtTheEndOfTheLastRowWritesBackAndTheExportAppends)
{
    frmEditTeams& form = openAddresses();
    const int last = form.Grid3.Rows() - 1;
    at3(form, last, 7);
    typeOnFocus(QStringLiteral("9 Elm Court\r"));
    at3(form, last, 26);
    typeOnFocus(QStringLiteral("\r"));
    // Enter in the last column of the last row stores the grid without closing the window, and
    // returns to column 2 of the same row. The address is therefore already in the file, at offset
    // 41 with 25 bytes, without OK.
    EXPECT_NE(EditTeamsIfLoaded(), nullptr);
    EXPECT_EQ(form.Grid3.Row(), last);
    EXPECT_EQ(form.Grid3.Col(), 2);
    QByteArray rec;
    plat::RecordFile(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize).read(cell3(form, last, 0).toInt(), rec);
    EXPECT_EQ(rec.mid(41, 25), QByteArray("9 Elm Court").leftJustified(25, ' '));

    form.mnuOptions[1]->trigger(); // the USA format off
    EXPECT_EQ(form.Grid3.ColWidth(10), 1800);
    EXPECT_EQ(LeagueConst.USAFormat, 0);
    form.mnuOptions[4]->trigger();
    // Exporting twice must add to the file and not replace it, so the bowler is found two times
    // below.
    form.mnuOptions[4]->trigger();
    EXPECT_TRUE(msgs.lastPrompt().startsWith("NameAddress.txt was saved in a comma delimited format. \r\n\r\n"));
    EXPECT_TRUE(msgs.lastPrompt().endsWith("\r\n\r\nThe order is the same as the heading "));
    QFile file(folder.filePath("NameAddress.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\"Ann Archer\""), 2);
    EXPECT_FALSE(form.mnuOptions[1]->isChecked());
}

// The Print menu and the export: what each printout and each export line takes, in the grid's order.
class AddressPrints : public AddressTab {
protected:
    QByteArray screenTxt() const { return fileBytes(plat::findFile(folder.path(), QStringLiteral("Screen.Txt"))); }
    QByteArray config() const { return fileBytes(plat::findFile(folder.path(), QStringLiteral("Constant.Tqk"))); }
    // Low byte first, the way the configuration file stores its 16-bit numbers.
    static QByteArray int16(int value) { return QByteArray(1, char(value & 0xff)) + QByteArray(1, char((value >> 8) & 0xff)); }
};

TEST_F(AddressPrints, TheTopLinesQuestionAsksAgainUntilAnAnswerFitsAndCancelPrintsNothing)
{
    LeagueConst.LabelTopLines5160 = 5;
    LeagueConst.EuroDates = 2; // set elsewhere to another value than 1: stored as ticked, 1
    frmEditTeams& form = openAddresses();
    tnxtest::RequestScript requests;
    QByteArray sheet;
    int16_t reportIsText = 0;
    // Stands in for the report window. The text file and the flag are captured at the moment the
    // report would be shown, because later steps may change them.
    requests.answer("ShowReport", [&] {
        sheet = screenTxt();
        reportIsText = ReportIsText;
    });
    // The toolbar's "&Print..." pops the same menu up.
    form.Buttons[4]->trigger();
    EXPECT_TRUE(form.mnuMainPrint->isVisible());
    // An open popup menu takes the keyboard and mouse, so it is closed before the test goes on.
    form.mnuMainPrint->hide();

    // A fraction and a number above 10 are each refused with a beep and a message, and the
    // question returns. The empty answer is Cancel: it adds no third message, shows no report and
    // leaves the old 5 in place.
    msgs.type("2.5").type("11").type("");
    form.mnuPrint[2]->trigger();
    EXPECT_EQ(msgs.beeps(), 2);
    EXPECT_EQ(msgs.prompts(), QStringList(2, QStringLiteral("Must be between 0  and 10  no decimals")));
    ASSERT_EQ(msgs.inputs().size(), 3u);
    EXPECT_EQ(msgs.inputs()[0].prompt,
              "To adjust for the many printers, we can set the number of blank lines to print at the top of the label, from 0 to 10");
    EXPECT_EQ(msgs.inputs()[0].title, "Number of from top of label (0 - 10)");
    EXPECT_EQ(msgs.inputs()[0].defaultText, "5");
    EXPECT_EQ(requests.shown(), QStringList());
    EXPECT_EQ(LeagueConst.LabelTopLines5160, 5);
    EXPECT_EQ(RetCode, 0);

    msgs.type("3");
    form.mnuPrint[2]->trigger();
    EXPECT_EQ(requests.shown(), QStringList {"ShowReport"});
    EXPECT_EQ(ReportName, "Label5160");
    EXPECT_EQ(PrintoutNo, 12);
    EXPECT_EQ(reportIsText, -1);
    EXPECT_TRUE(sheet.startsWith("\r\n\r\n\r\n\r\nAnn Archer ")) << sheet.constData();
    EXPECT_EQ(LeagueConst.LabelTopLines5160, 3);
    // The number is kept in memory and goes with the next write of the configuration, as any
    // Options click makes one, the three settings stored as 1 or 0.
    form.mnuOptions[3]->trigger();
    const QByteArray bytes = config();
    // The setting is read straight from the file's bytes, so the test does not depend on the
    // program's own reader. The European dates setting was 2 in memory and is stored as 1.
    EXPECT_EQ(bytes.mid(508, 2), int16(3));
    EXPECT_EQ(bytes.mid(1056, 2), int16(1)); // USA format
    EXPECT_EQ(bytes.mid(266, 2), int16(1));  // European dates
    EXPECT_EQ(bytes.mid(1022, 2), int16(0)); // automatic capitals, just turned off
}

TEST_F(AddressPrints, PrintoutsShowFormalNamesAndTheNicknameOptionComesBackEvenAfterAFailure)
{
    // Reading and writing go through the globals RecNo and BowlerRecBuf. The record is read first
    // so that only the nickname changes.
    RecNo = 1;
    GetBowlerRec();
    BowlerRecBuf.NickName = QStringLiteral("Annie");
    ASSERT_TRUE(PutBowlerRec());
    LeagueConst.UseNicknames = 1;
    frmEditTeams& form = openAddresses();
    tnxtest::RequestScript requests;
    QByteArray sheet;
    // Starts at -1, a value the option never takes here, so a report that was not shown cannot
    // pass for the option being off.
    int16_t during = -1;
    requests.answer("ShowReport", [&] {
        during = LeagueConst.UseNicknames;
        sheet = screenTxt();
    });
    form.mnuPrint[1]->trigger();
    EXPECT_EQ(during, 0);
    EXPECT_TRUE(sheet.startsWith("Ann Archer\r\n")) << sheet.constData();
    EXPECT_EQ(LeagueConst.UseNicknames, 1);
    EXPECT_EQ(ReportName, "SingleLabel");
    EXPECT_EQ(PrintoutNo, 34);

    // "Screen.Txt" cannot be written: told by name, nothing shown, the option back all the same.
    ASSERT_TRUE(QFile::remove(plat::findFile(folder.path(), QStringLiteral("Screen.Txt"))));
    // A directory of that name makes it impossible to open the file for writing.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Screen.Txt")));
    form.mnuPrint[7]->trigger();
    // Still the one report from the first printout: the failed one did not get as far as showing
    // anything.
    EXPECT_EQ(requests.shown().size(), 1);
    EXPECT_TRUE(msgs.lastPrompt().startsWith("Screen.Txt")) << msgs.lastPrompt().toStdString();
    EXPECT_EQ(LeagueConst.UseNicknames, 1);
    EXPECT_EQ(RetCode, 0);
}

TEST_F(AddressPrints, AfterASortOnTheCityEveryPrintoutAndTheExportFollowThatOrder)
{
    frmEditTeams& form = openAddresses();
    at3(form, 1, 9);
    form.Toolbar1_ButtonClick(8); // "&D_Sorts"
    ASSERT_EQ(cell3(form, 1, 9), "Troy");
    ASSERT_EQ(cell3(form, 2, 9), "Springfield");
    ASSERT_EQ(cell3(form, 3, 9), "Spring Lake");
    // Taken after the sort, so these are the names in the order that every output has to follow.
    const QString names[] = {cell3(form, 1, 1), cell3(form, 2, 1), cell3(form, 3, 1)};
    tnxtest::RequestScript requests;
    QList<QByteArray> outputs;
    // The printouts share one text file, so each is copied when it is shown, before the next
    // overwrites it.
    requests.answer("ShowReport", [&] { outputs << screenTxt(); });
    for (int item = 1; item <= 8; ++item) {
        // Items 2 to 5 are the labels that first ask for the number of blank top lines, and each
        // needs its own answer.
        if (item >= 2 && item <= 5)
            msgs.type("0");
        form.mnuPrint[static_cast<size_t>(item)]->trigger();
    }
    // The hint about sorting before printing appears only once in the whole series of eight
    // printouts.
    EXPECT_EQ(msgs.prompts().filter("You may click on any column and sort it ascending or decending before printing").size(), 1);
    form.mnuOptions[4]->trigger();
    outputs << fileBytes(folder.filePath("NameAddress.txt"));
    ASSERT_EQ(outputs.size(), 9);
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        const qsizetype first = outputs[i].indexOf(names[0].toLatin1());
        const qsizetype second = outputs[i].indexOf(names[1].toLatin1());
        const qsizetype third = outputs[i].indexOf(names[2].toLatin1());
        // A missing name gives -1, which fails one of these comparisons, so the chain checks
        // presence as well as order.
        EXPECT_TRUE(first >= 0 && first < second && second < third) << i << "\n" << outputs[i].constData();
    }
}

TEST_F(AddressPrints, TheExportLeavesOutHiddenAndBlankRowsAndAFailedOneStillStoresTheSettings)
{
    BowlerWeek[3][2] = WeekRow {}; // an empty slot
    // With three slots per team, record 5 is team 2, slot 2. Its slot is occupied but its name is
    // blank, which is a different case from the empty slot above.
    RecNo = 5;                     // a record whose name is blank
    GetBowlerRec();
    BowlerRecBuf.FirstName = BowlerRecBuf.LastName = BowlerRecBuf.MidInit = BowlerRecBuf.Suffix = QString();
    ASSERT_TRUE(PutBowlerRec());
    frmEditTeams& form = openAddresses();
    // Quotes inside a field test the export's escaping: each is doubled and the field is quoted as
    // a whole, so "Bud" with its quotes becomes """Bud""".
    form.Grid3.setTextMatrix(1, 5, QStringLiteral("\"Bud\""));
    form.Check1->click(); // "Open up blank rows": the blank slot shows, but is never exported
    int blankRows = 0;
    for (int row = 1; row < form.Grid3.Rows(); ++row)
        if (cell3(form, row, 1).trimmed().isEmpty()) {
            ++blankRows;
            EXPECT_GT(form.Grid3.RowHeight(row), 10);
        }
    ASSERT_EQ(blankRows, 2);
    // Only the path shown in the message is built from these two values. The export itself still
    // goes to the temporary folder, where it is read below.
    DataPath = QStringLiteral("/srv/bowling");
    LeagueFolder = QStringLiteral("Bowl");
    // Removed so that finding the file again proves that the export wrote it.
    ASSERT_TRUE(QFile::remove(plat::findFile(folder.path(), QStringLiteral("Constant.Tqk"))));
    form.mnuOptions[4]->trigger();
    form.mnuOptions[4]->trigger();
    EXPECT_EQ(msgs.prompts(), QStringList(2, QStringLiteral("NameAddress.txt was saved in a comma delimited format. \r\n\r\n"
                                                            "/srv/bowling/Bowl\r\n\r\nThe order is the same as the heading ")));
    EXPECT_FALSE(config().isEmpty()) << "the export writes the configuration too";
    const QList<QByteArray> lines = fileBytes(folder.filePath("NameAddress.txt")).split('\n');
    const int named = form.Grid3.Rows() - 1 - blankRows;
    // Five named rows exported twice give ten lines, and the line end after the last adds one
    // empty piece to the split: 2 * 5 + 1 = 11. The second export starts at index 5 and must
    // repeat the first line exactly.
    ASSERT_EQ(lines.size(), 2 * named + 1);
    EXPECT_TRUE(lines[0].startsWith("\"1\",\"Ann Archer\",\"Ann\",\"\",\"Archer\",\"\"\"Bud\"\"\",")) << lines[0].constData();
    EXPECT_EQ(lines[0], lines[named]);
    for (const QByteArray& line : lines)
        EXPECT_FALSE(line.startsWith("\"\",")) << line.constData();

    // A file that cannot be written is told by name; the click's settings are written all the same.
    ASSERT_TRUE(QFile::remove(folder.filePath("NameAddress.txt")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("NameAddress.txt")));
    ASSERT_TRUE(QFile::remove(plat::findFile(folder.path(), QStringLiteral("Constant.Tqk"))));
    // Clears the two earlier messages, so that the count of 1 below belongs to the failed export
    // alone.
    msgs.forgetShown();
    form.mnuOptions[4]->trigger();
    ASSERT_EQ(msgs.prompts().size(), 1);
    EXPECT_TRUE(msgs.lastPrompt().contains("NameAddress.txt")) << msgs.lastPrompt().toStdString();
    EXPECT_FALSE(msgs.lastPrompt().startsWith("NameAddress.txt was saved"));
    EXPECT_FALSE(config().isEmpty());
}

} // namespace
