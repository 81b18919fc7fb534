// The team editor's window with its team grid: typing over cells as fast as a macro, the series
// recalculation on Enter and on leaving by mouse, the keys each column refuses, the write-back
// by OK and Esc, Cancel and the week's saved state, the blind team's question, and the end of a
// row; then the road from the main window's menus.
#include "roster/ui/frmEditTeams.h"

#include "core/Requests.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/RecordFile.h"
#include "platform/ui/GridView.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each key goes to whatever has the focus when it arrives, with no event processing between
// keys: a key typed after Enter must land where Enter moved to.
void typeOnFocus(const QString& keys)
{
    for (QChar c : keys) {
        int key = c.unicode();
        QString text(c);
        if (c == u'\r' || c == u'\x1b' || c == u'\x7f') {
            key = c == u'\r' ? Qt::Key_Return : c == u'\x1b' ? Qt::Key_Escape : Qt::Key_Delete;
            text.clear();
        }
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
    }
    QCoreApplication::processEvents();
}

class EditTeams : public ::testing::Test {
protected:
    void SetUp() override
    {
        LeagueConst.GamesPerSession = 3;
        LeagueConst.TeamHndcpType = 0;
        LeagueConst.AutoProperCase = 1;
        NumTeams = 3;
        plat::RecordFile file(folder.filePath("TeamRec.Tqk"), TeamRec::kSize);
        const char* names[] = {"Alley Cats", "Blind", "Pin Pals"};
        for (int rec = 1; rec <= 3; ++rec)
            ASSERT_TRUE(file.write(rec, QByteArray(names[rec - 1]).leftJustified(TeamRec::kSize, ' ')));
        const float recNos[] = {0, 3, 1, 2};
        for (int team = 1; team <= 3; ++team) {
            TeamWeek[team] = WeekRow {};
            TeamWeek[team][0] = recNos[team];
        }
        WeekRow& t = TeamWeek[1];
        t[3] = 150, t[4] = 160, t[5] = 170, t[9] = 480, t[10] = 4800, t[11] = 5400;
    }
    void TearDown() override
    {
        if (frmEditTeams* open = EditTeamsIfLoaded()) {
            open->GridEdited = false;
            open->mnuFiles_Click();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmEditTeams& open()
    {
        ShowEditTeamsForm();
        frmEditTeams* form = EditTeamsIfLoaded();
        EXPECT_NE(form, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([form] { return QGuiApplication::focusWindow() == form->windowHandle(); }));
        return *form;
    }
    // Puts the cursor on (row, col) as a click on the grid would, the grid focused.
    static void at(frmEditTeams& form, int row, int col)
    {
        form.Grid1.setRow(row);
        form.Grid1.setCol(col);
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
    EXPECT_EQ(cell(form, 2, 9), "400");
    EXPECT_EQ(cell(form, 2, 10), "4720");
    EXPECT_EQ(cell(form, 2, 11), "5320");
    EXPECT_EQ(DataChanged, -1);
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
    EXPECT_TRUE(form.Text1->isVisible());
    const QRect target = form.MSFlexGrid1->visualRect(form.MSFlexGrid1->model()->index(form.MSFlexGrid1->viewRow(3), 4));
    QTest::mouseClick(form.MSFlexGrid1->viewport(), Qt::LeftButton, {}, target.center());
    EXPECT_EQ(cell(form, 2, 9), "570");
    EXPECT_EQ(cell(form, 2, 10), "4890");
    EXPECT_EQ(cell(form, 2, 11), "5490");
}

TEST_F(EditTeams, KeysEachColumnRefusesBeepAndPointsStayAsTyped)
{
    frmEditTeams& form = open();
    at(form, 2, 4);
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
    EXPECT_FLOAT_EQ(TeamWeek[1][34], 1.5f);
    QByteArray rec;
    plat::RecordFile(folder.filePath("TeamRec.Tqk"), TeamRec::kSize).read(3, rec);
    EXPECT_EQ(rec.left(30), QByteArray("The Ce Team").leftJustified(30, ' '));
}

TEST_F(EditTeams, EnterEndsRowsAtTheLastShownColumnAndTheLastTeamOpensTheBowlers)
{
    LeagueConst.TeamHndcpType = 1; // scratch: the row ends at the division
    frmEditTeams& form = open();
    EXPECT_EQ(form.TeamFill.LastTeamCol, 23);
    at(form, 2, 23);
    typeOnFocus(QStringLiteral("\r"));
    EXPECT_EQ(form.Grid1.Row(), 3);
    EXPECT_EQ(form.Grid1.Col(), 1);
    at(form, 4, 8 - 3 + 18); // column 23 of the last team
    typeOnFocus(QStringLiteral("\r"));
    EXPECT_EQ(form.SSTab1->currentIndex(), 1);
    EXPECT_EQ(form.SSTab1->tabText(1), "&Bowlers and Subs");
}

TEST_F(EditTeams, RenamingTheBlindTeamAsksAtEachLeavingUntilYesAndCancelRestoresIt)
{
    LeagueConst.BlindTeamNo = 3;
    frmEditTeams& form = open();
    msgs.answer({plat::IDNO, plat::IDYES, plat::IDYES});
    at(form, 4, 1);
    typeOnFocus(QStringLiteral("Strikers\r"));
    QCoreApplication::processEvents();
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
    EXPECT_EQ(LeagueConst.BlindTeamNo, 3);
}

TEST_F(EditTeams, CancelPutsTheWeeksSavedStateBackOnlyWithoutAWriteBack)
{
    for (bool esc : {false, true}) {
        DataChanged = 0;
        frmEditTeams& form = open();
        at(form, 2, 4);
        typeOnFocus(esc ? QStringLiteral("9\r\x1b") : QStringLiteral("9\r"));
        EXPECT_EQ(DataChanged, -1);
        EXPECT_NE(EditTeamsIfLoaded(), nullptr) << "Esc leaves the window open";
        msgs.answer(plat::IDYES);
        form.Command2_Click();
        EXPECT_EQ(DataChanged, esc ? -1 : 0) << (esc ? "after Esc" : "without Esc");
        EXPECT_FLOAT_EQ(TeamWeek[1][4], esc ? 9 : 160);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EditTeams, ControlsCarryTheirNames)
{
    frmEditTeams& form = open();
    for (const char* name : {"MSFlexGrid1", "Text1", "Command1", "Command2", "Check1", "SSTab1", "StatusBar1", "Toolbar1"}) {
        auto* w = form.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
    }
    EXPECT_EQ(form.Buttons[3]->text(), "&Save Tql");
    form.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(form.Buttons[3]->text(), "&Save Tqk");
    EXPECT_TRUE(form.Buttons[7]->isEnabled());
}

} // namespace
