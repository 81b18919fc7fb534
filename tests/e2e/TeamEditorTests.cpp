// The team editor from the main window: Edit item 1, a game and a team name typed with the name's
// box still open, then File > Save: the editor closes as its OK does before the save, so the
// week file and "TeamRec.Tqk" both hold the edits. The same road on the bowler tab: a game and the
// "Team Captain" toggle reach the week file and "BowlrRec.Tqk".
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/RecordFile.h"
#include "platform/ui/GridView.h"
#include "roster/ui/frmEditTeams.h"

#include <QTabWidget>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void typeOnFocus(const QString& keys)
{
    for (QChar c : keys) {
        const bool enter = c == u'\r';
        QKeyEvent press(QEvent::KeyPress, enter ? int(Qt::Key_Return) : int(c.unicode()), Qt::NoModifier, enter ? QString() : QString(c));
        QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    QCoreApplication::processEvents();
}

TEST(TeamEditorRoad, FileSaveClosesTheEditorAsOkAndSavesItsEdits)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    const QStringList weeks = tnxtest::LeagueBuilder().teams(4).weeks(1).build();
    frmTenvoraNx* window = &LoadMainForm();
    window->show();

    window->mnuEdit[1]->trigger();
    frmEditTeams* editor = EditTeamsIfLoaded();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return QGuiApplication::focusWindow() == editor->windowHandle(); }));
    const int recNo = static_cast<int>(TeamWeek[1][0]);
    editor->Grid1.setRow(2);
    editor->Grid1.setCol(3);
    editor->MSFlexGrid1_EnterCell(2, 3);
    editor->MSFlexGrid1->setFocus();
    typeOnFocus(QStringLiteral("287\r"));
    editor->Grid1.setCol(1);
    editor->MSFlexGrid1_EnterCell(2, 1);
    editor->MSFlexGrid1->setFocus();
    typeOnFocus(QStringLiteral("night owls"));
    EXPECT_TRUE(editor->Text1->isVisible());

    window->mnuFiles[2]->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EditTeamsIfLoaded(), nullptr);
    EXPECT_EQ(messages.lastPrompt(), "    File Saved");
    EXPECT_EQ(DataChanged, 0);

    TeamWeek[1][3] = 0;
    WeekFile = weeks.last();
    LoadWeekFile();
    EXPECT_FLOAT_EQ(TeamWeek[1][3], 287);
    QByteArray rec;
    plat::RecordFile(folder.filePath("TeamRec.Tqk"), TeamRec::kSize).read(recNo, rec);
    EXPECT_EQ(rec.left(30), QByteArray("night owls").leftJustified(30, ' '));
    UnloadMainForm();
}


TEST(TeamEditorRoad, BowlerTabGameAndCaptainReachTheWeekFileAndTheBowlerRecords)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    const QStringList weeks = tnxtest::LeagueBuilder().teams(4).weeks(1).build();
    frmTenvoraNx* window = &LoadMainForm();
    window->show();

    window->mnuEdit[1]->trigger();
    frmEditTeams* editor = EditTeamsIfLoaded();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return QGuiApplication::focusWindow() == editor->windowHandle(); }));
    editor->SSTab1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), editor->MSFlexGrid2);
    const int recNo = static_cast<int>(BowlerWeek[1][1][0]);
    ASSERT_EQ(editor->Grid2.TextMatrix(editor->Grid2.Row(), 0), QString::number(recNo));
    const float games23 = BowlerWeek[1][1][4] + BowlerWeek[1][1][5];
    const float oldSeries = BowlerWeek[1][1][9];
    const float oldPins = BowlerWeek[1][1][10];
    typeOnFocus(QStringLiteral("245\r"));
    editor->Grid2.setCol(40);
    editor->MSFlexGrid2_EnterCell(editor->Grid2.Row(), 40);
    editor->MSFlexGrid2->setFocus();
    const QString captain = editor->Grid2.TextMatrix(editor->Grid2.Row(), 40);
    typeOnFocus(QStringLiteral(" "));
    const bool nowCaptain = captain != "True";

    window->mnuFiles[2]->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EditTeamsIfLoaded(), nullptr);
    EXPECT_EQ(messages.lastPrompt(), "    File Saved");

    BowlerWeek[1][1] = WeekRow {};
    WeekFile = weeks.last();
    LoadWeekFile();
    const float series = 245 + std::max(0.0f, BowlerWeek[1][1][4]) + std::max(0.0f, BowlerWeek[1][1][5]);
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][3], 245);
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][4] + BowlerWeek[1][1][5], games23);
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][9], series);
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][10], oldPins - oldSeries + series);
    QByteArray rec;
    plat::RecordFile(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize).read(recNo, rec);
    EXPECT_EQ(rec.mid(216, 2), nowCaptain ? QByteArray("\x01\x00", 2) : QByteArray("\x00\x00", 2));
    UnloadMainForm();
}

TEST(TeamEditorRoad, TheNameAndAddressDatabaseStoresATypedAddressAndNothingElse)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    tnxtest::LeagueBuilder().teams(4).weeks(1).build();
    frmTenvoraNx* window = &LoadMainForm();
    window->show();
    const int recNo = static_cast<int>(BowlerWeek[1][1][0]);
    QByteArray before;
    plat::RecordFile(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize).read(recNo, before);

    window->mnuUtil[5]->trigger();
    frmEditTeams* editor = EditTeamsIfLoaded();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return QGuiApplication::focusWindow() == editor->windowHandle(); }));
    EXPECT_EQ(editor->SSTab1->currentIndex(), 2);
    EXPECT_EQ(editor->Buttons[3]->text(), "&Save Tqk");
    ASSERT_EQ(QApplication::focusWidget(), editor->MSFlexGrid3);
    ASSERT_EQ(editor->Grid3.TextMatrix(editor->Grid3.Row(), 0), QString::number(recNo));
    editor->Grid3.setCol(7);
    editor->MSFlexGrid3_EnterCell(editor->Grid3.Row(), 7);
    typeOnFocus(QStringLiteral("12 Oak Lane\r"));
    editor->Command1_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EditTeamsIfLoaded(), nullptr);

    QByteArray after;
    plat::RecordFile(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize).read(recNo, after);
    ASSERT_EQ(after.size(), BowlerRec::kSize);
    EXPECT_EQ(after.mid(41, 25), QByteArray("12 Oak Lane").leftJustified(25, ' '));
    EXPECT_EQ(after.left(41), before.left(41));
    EXPECT_EQ(after.mid(66), before.mid(66));
    UnloadMainForm();
}

} // namespace

// The record pages from the main window: Edit item 1, the fourth tab, a game typed on the team
// page and one on the bowler page, OK, File > Save: the week file read back holds both.
TEST(TeamEditorRoad, TeamAndBowlerPageEditsReachTheWeekFile)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    const QStringList weeks = tnxtest::LeagueBuilder().teams(4).weeks(1).build();
    frmTenvoraNx* window = &LoadMainForm();
    window->show();

    window->mnuEdit[1]->trigger();
    frmEditTeams* editor = EditTeamsIfLoaded();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return QGuiApplication::focusWindow() == editor->windowHandle(); }));
    editor->SSTab1->setCurrentIndex(3);
    QCoreApplication::processEvents();
    ASSERT_EQ(editor->SSTab2->currentIndex(), 0);
    ASSERT_EQ(editor->Combo1->currentIndex(), 0);
    editor->Text4[2]->setFocus(); // team 1, game 3
    typeOnFocus(QStringLiteral("233\r"));

    editor->SSTab2->setCurrentIndex(1);
    QCoreApplication::processEvents();
    const int recNo = editor->Label5->text().toInt();
    ASSERT_GT(recNo, 0);
    editor->Text5[0]->setFocus(); // game 1
    typeOnFocus(QStringLiteral("211\r"));
    editor->Command1_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(EditTeamsIfLoaded(), nullptr);
    EXPECT_EQ(DataChanged, -1);

    window->mnuFiles[2]->trigger();
    EXPECT_EQ(messages.lastPrompt(), "    File Saved");
    TeamWeek[1][5] = 0;
    WeekFile = weeks.last();
    LoadWeekFile();
    EXPECT_FLOAT_EQ(TeamWeek[1][5], 233);
    bool found = false;
    for (int team = 1; team <= NumTeams; ++team)
        for (int pos = 1; pos <= BowlersPerTeam; ++pos)
            if (static_cast<int>(BowlerWeek[pos][team][0]) == recNo) {
                found = true;
                EXPECT_FLOAT_EQ(BowlerWeek[pos][team][3], 211);
            }
    EXPECT_TRUE(found);
    UnloadMainForm();
}
