// "Schedule": the dialog on the grid view, its pointer zones in twips, its boxes and keys, and the
// roads that open it.
#include "setup/ui/frmSchedule.h"

#include "core/Constants.h"
#include "core/Requests.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// A league with a confirmed schedule of `weeks` weeks.
class ScheduleDialog : public ::testing::Test {
protected:
    void build(int teams, int weeks, int printIniState = 2)
    {
        tnxtest::LeagueBuilder()
            .teams(teams)
            .weeks(1)
            .schedule(weeks)
            .configure([printIniState](ConstantRec& c) {
                c.StartDate = QStringLiteral("09/06/2004");
                c.DaysBetween = 7;
                c.PrintIniState = static_cast<int16_t>(printIniState);
            })
            .build();
        WeekNo = 0;
        DataChanged = 0;
    }
    void TearDown() override { UnloadScheduleForm(); }

    // The centre of grid cell (row, col) in the grid widget's own coordinates.
    static QPoint cellCentre(plat::GridView& view, int row, int col)
    {
        const QRect cell = view.visualRect(view.model()->index(view.viewRow(row), col));
        return view.viewport()->mapTo(&view, cell.center());
    }
    // Presses the left button at `at` (grid widget coordinates) on whatever view lies there.
    static void press(plat::GridView& view, QPoint at)
    {
        QWidget* target = view.frozenView()->isVisible() && view.frozenView()->geometry().contains(at)
                              ? view.frozenView()->viewport()
                              : view.viewport();
        const QPointF local = target->mapFrom(&view, at);
        QMouseEvent down(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(target, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(target, &up);
    }
    static void space(QWidget& view)
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(&view, &key);
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
};

TEST_F(ScheduleDialog, TheLargestScheduleScrollsItsLanesBesideTheFixedWeekColumn)
{
    build(58, 52);
    frmSchedule& form = ScheduleForm();
    form.resize(900, 600);
    form.show();
    plat::GridView& view = *form.MSFlexGrid1;
    view.flush();
    const int dpi = view.logicalDpiX();

    EXPECT_EQ(form.windowTitle(), "Schedule");
    EXPECT_EQ(view.columnCount(), 62);
    EXPECT_EQ(view.rowCount(), 52);
    EXPECT_EQ(view.horizontalHeaderItem(1)->text(), "     Date");
    EXPECT_EQ(view.horizontalHeaderItem(4)->text(), "1");
    EXPECT_EQ(view.horizontalHeaderItem(61)->text(), "58");
    EXPECT_EQ(view.columnWidth(2), plat::twipsToPixels(2000, dpi));
    EXPECT_EQ(view.columnWidth(40), plat::twipsToPixels(300, dpi));
    EXPECT_EQ(view.item(0, 0)->background().color(), QColor(255, 255, 0)) << "week 1 is the current week";
    EXPECT_EQ(view.item(10, 3)->background().color(), QColor(0, 255, 0));

    // The week column stays in view while the lanes scroll.
    ASSERT_TRUE(view.frozenView()->isVisible());
    EXPECT_EQ(view.frozenView()->width(), view.columnWidth(0));
    ASSERT_GT(view.horizontalScrollBar()->maximum(), 0);
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    EXPECT_EQ(view.frozenView()->columnViewportPosition(0), 0);

    // Far to the right the date column is fixed too; a press on a date frees it again.
    QMouseEvent move(QEvent::MouseMove, QPointF(plat::twipsToPixels(6500, dpi), 40), QPointF(), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(view.viewport(), &move);
    EXPECT_EQ(form.Schedule.Grid.FixedCols(), 2);
    view.flush();
    EXPECT_EQ(view.frozenView()->width(), view.columnWidth(0) + view.columnWidth(1));
    EXPECT_EQ(form.StatusBar1->currentMessage(),
              "Click the schedule column to modify that weeks schedule, move schedule or manually pair teams");
    EXPECT_EQ(view.viewport()->toolTip(), "Click here to move schedule or manually pair teams");
    // A press on a fixed column leaves the lanes where they were scrolled to.
    const int scrolled = view.horizontalScrollBar()->value();
    msgs.answer(plat::IDNO);
    press(view, QPoint(view.frameWidth() + 5, cellCentre(view, 4, 1).y()));
    EXPECT_EQ(msgs.lastTitle(), "Make Default Week");
    EXPECT_EQ(view.horizontalScrollBar()->value(), scrolled);
    view.horizontalScrollBar()->setValue(0);
    press(view, cellCentre(view, 3, 1));
    EXPECT_EQ(form.Schedule.Grid.FixedCols(), 1);
    EXPECT_TRUE(form.MonthView1->isVisible());
}

TEST_F(ScheduleDialog, PressesActByTwipsFromTheGridsLeftEdge)
{
    build(12, 32);
    frmSchedule& form = ScheduleForm();
    form.show();
    plat::GridView& view = *form.MSFlexGrid1;
    view.flush();

    // The week column: week 5 becomes the current week, its cell yellow.
    msgs.answer(plat::IDYES);
    press(view, cellCentre(view, 5, 0));
    EXPECT_EQ(msgs.lastTitle(), "Make Default Week");
    EXPECT_EQ(form.Text1[3]->text(), "5");
    view.flush();
    EXPECT_EQ(view.item(view.viewRow(5), 0)->background().color(), QColor(255, 255, 0));
    EXPECT_EQ(DataChanged, -1);

    // The starting-lane column of a week that is no position round.
    msgs.forgetShown();
    press(view, cellCentre(view, 6, kStartLaneCol));
    EXPECT_EQ(msgs.prompts(), QStringList{"Only the Position rounds can have their starting lane different than the rest"});

    // A position round asks its own starting lane.
    form.Schedule.Grid.SetTextMatrix(7, kNoteCol, QStringLiteral("Position Round"));
    msgs.type(QStringLiteral("5"));
    press(view, cellCentre(view, 7, kStartLaneCol));
    EXPECT_EQ(form.Schedule.Grid.TextMatrix(7, kStartLaneCol), "5");

    // The space bar: the date column toggles the calendar, the starting-lane column opens the
    // starting lanes once.
    const QString caption = form.Command4->text();
    view.setCurrentCell(2, kDateCol);
    space(view);
    EXPECT_NE(form.Command4->text(), caption);
    view.setCurrentCell(2, kStartLaneCol);
    EXPECT_EQ(form.StatusBar1->currentMessage(),
              "This column is the starting lane, click on Modify Starting Lane button under the yellow to change");
    modal.expect("frmStartingLanes", [](QDialog& d) { d.accept(); });
    space(view);
    space(view);
    EXPECT_EQ(modal.shown(), QStringList{"frmStartingLanes"});
}

TEST_F(ScheduleDialog, BoxesAreCheckedWhenTheyLoseTheFocus)
{
    build(4, 32);
    frmSchedule& form = ScheduleForm();
    const auto entered = [](QWidget* box) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &in);
    };
    const auto left = [](QWidget* box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    };
    entered(form.Text1[1]);
    form.Text1[1]->setText(QStringLiteral("60"));
    left(form.Text1[1]);
    EXPECT_EQ(msgs.prompts(), QStringList{"Must be a number from 1 to 52"});
    EXPECT_EQ(form.Text1[1]->text(), "32");

    // Another window taking the focus is no leaving of the box.
    msgs.forgetShown();
    form.Text1[6]->setText(QStringLiteral("40"));
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form.Text1[6], &away);
    EXPECT_TRUE(msgs.prompts().isEmpty());

    // An incomplete date hides OK; a bad one is told, except on the way to Cancel.
    form.MaskEdBox1->setText(QStringLiteral("0906"));
    EXPECT_EQ(form.MaskEdBox1->displayText(), "09/06/____");
    EXPECT_FALSE(form.Command1->isVisibleTo(&form));
    EXPECT_TRUE(form.Command2->isVisibleTo(&form)) << "the league has its \"Lanes.tqk\"";
    EXPECT_EQ(form.StatusBar1->currentMessage(),
              "The OK button will appear after the starting date has been entered and schedule built");
    form.MaskEdBox1->setText(QStringLiteral("13062004"));
    msgs.forgetShown();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(form.Command2, &enter);
    left(form.MaskEdBox1);
    EXPECT_FALSE(msgs.prompts().contains("Invalid Date! Enter the date with a 4 digit year mm/dd/yyyy"));
    form.Schedule.Cancelling = false;
    left(form.MaskEdBox1);
    EXPECT_TRUE(msgs.prompts().contains("Invalid Date! Enter the date with a 4 digit year mm/dd/yyyy"));
}

TEST_F(ScheduleDialog, TheWeekLoaderAndAScheduleThatNoLongerFitsOpenTheDialog)
{
    build(4, 32);
    // A week that asks for a new schedule.
    RebuildSched = -1;
    ASSERT_TRUE(SaveWeekFile());
    modal.expect("frmStartingLanes", [](QDialog& d) { d.accept(); });
    modal.expect("frmSchedule", [](QDialog& d) { static_cast<frmSchedule&>(d).Command1_Click(); });
    LoadWeekFile();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(RebuildSched, 0);
    EXPECT_EQ(LeagueConst.PrintIniState, 2);

    // A schedule put aside because it no longer fits the teams: the dialog opens again.
    LeagueConst.SchedCols = 99;
    modal.expect("frmStartingLanes", [](QDialog& d) { d.accept(); });
    modal.expect("frmSchedule", [](QDialog& d) { d.reject(); });
    LoadNextWeekSchedule();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_TRUE(QFile::exists(QDir::current().filePath("Lanes.bak")));
}

TEST_F(ScheduleDialog, OkThatFindsAFaultyScheduleOpensItAgainOnlyOnceItIsGone)
{
    build(4, 32);
    QPointer<frmSchedule> first;
    int visibleSchedules = -1;
    modal.expect("frmSchedule", [&first](QDialog& d) {
        first = &static_cast<frmSchedule&>(d);
        // A lane number 0 in the heading: OK's reading of the lanes finds the fault.
        first->Schedule.Grid.SetTextMatrix(0, kLaneCol0 + 1, QString());
        first->Command1_Click();
    });
    modal.expect("frmStartingLanes", [](QDialog& d) { d.accept(); });
    modal.expect("frmSchedule", [&](QDialog& d) {
        visibleSchedules = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmSchedule" && w->isVisible())
                ++visibleSchedules;
        EXPECT_NE(&d, first.data());
        d.reject();
    });
    ShowScheduleDialog();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(visibleSchedules, 1);
    EXPECT_TRUE(msgs.prompts().contains("There is a problem with the starting and ending lanes and must be corrected"));
    EXPECT_NE(RetCode, 27);
}

TEST_F(ScheduleDialog, CancelIsOfferedOnlyForAConfirmedSchedule)
{
    build(4, 32, 1);
    modal.expect("frmStartingLanes", [](QDialog& d) { d.accept(); });
    frmSchedule& form = ScheduleForm();
    EXPECT_FALSE(form.Command2->isVisibleTo(&form));
    EXPECT_TRUE(form.Command1->isVisibleTo(&form));
    form.Command2_Click();
    EXPECT_EQ(RetCode, 27);
}

} // namespace
