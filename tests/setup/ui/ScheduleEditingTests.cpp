// The schedule dialog's editing pop-ups, "Manually Pair Teams" and the printed schedule, through
// the dialogs themselves.
#include "setup/ui/frmManualSchedule.h"
#include "setup/ui/frmSchedule.h"

#include "core/Requests.h"
#include "core/State.h"
#include "platform/ui/GridView.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace {

QByteArray LeagueFileBytes(const char* name)
{
    return fileBytes(QDir::current().filePath(QString::fromLatin1(name)));
}

// A test calls build() first and shownForm() second, so the form opens on a league that is already
// set up. ScheduleForm() hands out a form that lives outside the fixture, which is why each test
// has to end by unloading it.
class ScheduleEditing : public ::testing::Test {
protected:
    void build(int teams, int weeks)
    {
        tnxtest::LeagueBuilder()
            .teams(teams)
            .schedule(weeks)
            .configure([](ConstantRec& c) {
                c.StartDate = QStringLiteral("09/06/2004");
                c.DaysBetween = 7;
                c.PrintIniState = 2;
                c.EuroDates = 0;
            })
            .build();
        WeekNo = 0;
        DataChanged = 0;
        ReportName.clear();
    }
    // TearDown() runs before the fixture's members are destroyed, so the form goes away while the
    // league folder and the message and modal scripts still exist.
    void TearDown() override { UnloadScheduleForm(); }

    frmSchedule& shownForm()
    {
        frmSchedule& form = ScheduleForm();
        form.show();
        form.MSFlexGrid1->flush();
        return form;
    }
    // A press of the left button on grid cell (row, col).
    static void press(plat::GridView& view, int row, int col)
    {
        // The view is flushed before its geometry is read, and viewRow() turns the grid's row into
        // the view's. visualRect() answers in viewport coordinates, so the events go to the
        // viewport and not to the view itself.
        view.flush();
        const QRect cell = view.visualRect(view.model()->index(view.viewRow(row), col));
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, cell.center());
    }
    static void space(QWidget& view)
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(&view, &key);
    }
    // Presses the list's entry of `team`.
    static void pick(frmManualSchedule& d, int team)
    {
        // Placed teams leave the list, so an entry is found by the team number stored with it, not
        // by its position. The click can remove the entry, so the loop has to end right after it.
        for (int i = 0; i < d.List1->count(); ++i) {
            QListWidgetItem* item = d.List1->item(i);
            if (item->data(Qt::UserRole).toInt() == team) {
                QTest::mouseClick(d.List1->viewport(), Qt::LeftButton, {}, d.List1->visualItemRect(item).center());
                return;
            }
        }
        ADD_FAILURE() << "team " << team << " is not in the list";
    }
    static QStringList placed(const frmManualSchedule& d)
    {
        QStringList teams;
        for (int c = 0; c < d.Pairing.Grid.Cols(); ++c)
            teams << d.Pairing.Grid.TextMatrix(1, c);
        return teams;
    }
    static QStringList teamsOf(const frmSchedule& form, int row)
    {
        QStringList teams;
        for (int c = kLaneCol0; c < form.Schedule.Cols(); ++c)
            teams << form.Schedule.Grid.TextMatrix(row, c);
        return teams;
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
};

TEST_F(ScheduleEditing, ManualPairingPlacesTheTeamsInTheOrderPicked)
{
    build(8, 32);
    frmSchedule& form = shownForm();
    for (int k = 0; k < 8; ++k)
        form.Schedule.Grid.SetTextMatrix(0, kLaneCol0 + k, QString::number(11 + k));

    struct Case {
        QString comment, description;
    };
    // A typed comment comes back in angle brackets, while an empty one leaves the note cell empty,
    // without a bare pair of brackets.
    const Case cases[] = {{QStringLiteral("Bye week"), QStringLiteral("<Bye week>")}, {QString(), QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment.toStdString());
        // The handler is set up before the menu call, because mnuInsert_Click(9) does not return
        // until the dialog has closed.
        modal.expect("frmManualSchedule", [&](QDialog& dialog) {
            auto& d = static_cast<frmManualSchedule&>(dialog);
            EXPECT_FALSE(form.isVisible()) << "the schedule steps aside";
            EXPECT_EQ(d.windowTitle(), "Manually Pair Teams");
            EXPECT_EQ(form.Schedule.Grid.TextMatrix(5, kNoteCol), "Manually Pair Teams");
            ASSERT_EQ(d.Pairing.Grid.Cols(), 8);
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(d.Pairing.Grid.TextMatrix(0, k), QString::number(11 + k));
            ASSERT_EQ(d.List1->count(), 8);
            // The number is right-aligned in two places and the name padded to 30 characters:
            // "Team 3" has 6, so 24 spaces follow.
            EXPECT_EQ(d.List1->item(2)->text(), "[ 3] Team 3" + QString(24, u' '));
            EXPECT_EQ(d.Text1->text(), "Manually Pair Teams");

            // Redo after four placements starts over.
            for (int team : {3, 7, 1, 5})
                pick(d, team);
            EXPECT_EQ(placed(d), (QStringList{"3", "7", "1", "5", "", "", "", ""}));
            EXPECT_EQ(d.List1->count(), 4);
            d.Command4->click();
            EXPECT_EQ(placed(d), QStringList(8, QString()));
            EXPECT_EQ(d.List1->count(), 8);
            EXPECT_FALSE(d.Command1->isEnabled());

            for (int team : {3, 7, 1, 5, 2, 8, 4})
                pick(d, team);
            EXPECT_FALSE(d.Command1->isEnabled());
            pick(d, 6);
            EXPECT_TRUE(d.Command1->isEnabled()) << "OK once every lane has its team";
            EXPECT_EQ(d.List1->count(), 0);
            d.Text1->setText(c.comment);
            d.Command1->click();
        });
        form.Schedule.Grid.setRow(5);
        form.Schedule.Grid.setCol(kNoteCol);
        form.mnuInsert_Click(9);
        // An expectation left over would mean that the dialog never opened and none of the checks
        // in the handler ran.
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(teamsOf(form, 5), (QStringList{"3", "7", "1", "5", "2", "8", "4", "6"}));
        EXPECT_EQ(form.Schedule.Grid.TextMatrix(5, kNoteCol), c.description);
    }
}

TEST_F(ScheduleEditing, PopUpsOfferTheirItemsByRow)
{
    build(8, 32);
    frmSchedule& form = shownForm();
    plat::GridView& view = *form.MSFlexGrid1;

    press(view, 3, kNoteCol);
    EXPECT_TRUE(form.mnuInsertMenu->isVisible());
    EXPECT_TRUE(form.mnuInsert[17]->isEnabled());
    // A doubled ampersand is how Qt writes a literal one in a menu text; a single one would mark a
    // shortcut key.
    EXPECT_EQ(form.mnuInsert[13]->text(), "Insert Comment && Move Schedule Down ");
    // trigger() does not close an open menu, so it is hidden by hand before the next press.
    form.mnuInsertMenu->hide();
    form.mnuInsert[3]->trigger();
    EXPECT_EQ(form.Schedule.Grid.TextMatrix(3, kNoteCol), "Christmas");
    // The heading row, 32 weeks and the inserted holiday: 1 + 32 + 1 = 34.
    EXPECT_EQ(form.Schedule.Rows(), 34);

    // The lanes of the first paired row: nothing above it to move to.
    press(view, 1, kLaneCol0 + 1);
    ASSERT_TRUE(form.mnuMoveScheduleMenu->isVisible());
    EXPECT_FALSE(form.mnuMoveSchedule[1]->isEnabled());
    EXPECT_TRUE(form.mnuMoveSchedule[2]->isEnabled());
    EXPECT_TRUE(form.mnuMoveSchedule[3]->isEnabled());
    view.flush();
    // The press was on the second lane column and the colour is read from the first, so the
    // highlight reaches beyond the pressed cell.
    EXPECT_EQ(view.item(view.viewRow(1), kLaneCol0)->background().color(), QColor(0, 255, 255));
    form.mnuMoveScheduleMenu->hide();

    // The holiday has no pairing: a press opens nothing, the space bar offers manual pairing only.
    press(view, 3, kLaneCol0 + 1);
    EXPECT_FALSE(form.mnuMoveScheduleMenu->isVisible());
    view.setFocus();
    space(view);
    ASSERT_TRUE(form.mnuMoveScheduleMenu->isVisible());
    EXPECT_FALSE(form.mnuMoveSchedule[1]->isEnabled());
    EXPECT_FALSE(form.mnuMoveSchedule[2]->isEnabled());
    form.mnuMoveScheduleMenu->hide();
}

TEST_F(ScheduleEditing, CancelAfterSwapsAndAManualPairingPutsBothFilesBack)
{
    build(8, 32);
    // Both copies are taken before the form opens, so they are the state Cancel has to restore.
    const QByteArray lanes = LeagueFileBytes("Lanes.tqk");
    const QByteArray constants = LeagueFileBytes("Constant.Tqk");
    frmSchedule& form = shownForm();

    form.Schedule.Grid.setRow(5);
    form.Schedule.Grid.setCol(kLaneCol0);
    form.mnuMoveSchedule_Click(2);
    // Without a change on disk at this point, the comparison after Cancel would prove nothing.
    EXPECT_NE(LeagueFileBytes("Lanes.tqk"), lanes) << "a swap is saved at once";

    modal.expect("frmManualSchedule", [&](QDialog& dialog) {
        auto& d = static_cast<frmManualSchedule&>(dialog);
        for (int team = 8; team >= 1; --team)
            pick(d, team);
        d.Command1->click();
    });
    form.Schedule.Grid.setRow(7);
    form.mnuMoveSchedule_Click(3);
    EXPECT_EQ(teamsOf(form, 7), (QStringList{"8", "7", "6", "5", "4", "3", "2", "1"}));
    // The dialog's comment box was left at its preset text, which is bracketed like a typed
    // comment.
    EXPECT_EQ(form.Schedule.Grid.TextMatrix(7, kNoteCol), "<Manually Pair Teams>");

    // A holiday makes the saved schedule a row longer, and the configuration says so.
    form.Schedule.Grid.setRow(10);
    form.mnuInsert_Click(8);
    form.Schedule.Grid.setRow(12);
    form.mnuMoveSchedule_Click(1);
    EXPECT_EQ(LeagueConst.SchedRows, 34);

    form.Command2_Click();
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(LeagueFileBytes("Lanes.tqk"), lanes);
    EXPECT_EQ(LeagueFileBytes("Constant.Tqk"), constants);
}

TEST_F(ScheduleEditing, PrintScheduleSavesFirstAndThePrintMenuShowsTheGridUnsaved)
{
    build(4, 32);
    QStringList lines;
    tnxtest::RequestScript requests;
    // The same handler serves both printouts and refills lines each time. The ASSERT leaves only
    // the lambda, so the size of lines is checked again before it is indexed.
    requests.answer("ShowReport", [&] {
        EXPECT_EQ(ReportName, "PrintSchedule");
        EXPECT_EQ(PrintoutNo, 3);
        EXPECT_EQ(ReportIsText, -1);
        QFile file(QDir::current().filePath(QStringLiteral("Screen.Txt")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    });
    frmSchedule& form = shownForm();

    form.Schedule.Grid.SetTextMatrix(2, kNoteCol, QStringLiteral("Split Season"));
    form.Command6->click();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[1], "   Date    1-2   3-4  ");
    // lines[1] holds the headings and row 1 follows in lines[2], so row 2 is in lines[3]. Its date
    // is the start date plus 7 days: 09/06 gives 09/13.
    EXPECT_EQ(lines[3].left(10), " 2 09/13:*");
    // "Split Season" has 12 characters and is padded with 8 spaces to fill the 20 that are read.
    // Finding it in the file shows that the button saved the grid.
    EXPECT_EQ(LeagueFileBytes("Lanes.tqk").mid(93 + 12, 20), "Split Season        ");

    // A new starting lane, not saved: the printout shows it, the file keeps the old lanes.
    const QByteArray saved = LeagueFileBytes("Lanes.tqk");
    LeagueConst.EndLane = 0;
    LeagueConst.NextStartLane = 0;
    // Four lanes counted from 5 give the pairs 5-6 and 7-8 once PrintLaneHeading() has rebuilt the
    // headings.
    StartLane = 5;
    form.Schedule.PrintLaneHeading();
    form.mnuPrint_Click(1);
    EXPECT_EQ(lines[1], "   Date    5-6   7-8  ");
    EXPECT_EQ(LeagueFileBytes("Lanes.tqk"), saved);
    EXPECT_EQ(requests.shown(), (QStringList{"ShowReport", "ShowReport"}));
}

} // namespace
