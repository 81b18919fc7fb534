// The sorts window offscreen: its controls and names, the merged headings, the tab and column a
// RetCode asks for, the sorts, the gender filter kept in the configuration, Open and closing
// with the week loaded before, Clear, the printouts and the hints.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "awards/Sorts.h"
#include "awards/ui/frmSortBowlerOptions.h"
#include "awards/ui/frmSorts.h"
#include "core/Constants.h"
#include "core/State.h"
#include "core/ui/frmLoadData.h"
#include "platform/Fonts.h"
#include "platform/ui/GridView.h"
#include "reports/ui/frmConfigurePrintouts.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void press(QWidget* widget, int key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &up);
    QCoreApplication::processEvents();
}

QStringList column(const plat::Grid& grid, int col)
{
    QStringList cells;
    for (int r = kSortHeadingRows; r < grid.Rows(); ++r)
        cells << grid.TextMatrix(r, col);
    return cells;
}

// Four teams of three, two subs, three weeks; week 3 is loaded.
class SortsWindowTest : public ::testing::Test {
protected:
    void SetUp() override { build(tnxtest::LeagueBuilder()); }
    void TearDown() override
    {
        if (frmSorts* w = SortsIfOpen()) {
            w->OtherWeekOpened = 0;
            w->close();
        }
        flushDeletes();
        ASSERT_EQ(SortsIfOpen(), nullptr);
    }

    void build(tnxtest::LeagueBuilder builder)
    {
        weeks = builder.teams(4).positions(3).subs(2).weeks(3).schedule(10).build();
    }

    frmSorts& open(int retCode)
    {
        RetCode = static_cast<int16_t>(retCode);
        ShowSorts();
        frmSorts* w = SortsIfOpen();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    QStringList weeks;
};

TEST_F(SortsWindowTest, ControlsCarryTheirNamesAndAccessibleNames)
{
    frmSorts& w = open(100);
    EXPECT_EQ(w.objectName(), "frmSorts");
    EXPECT_EQ(w.windowTitle(), "Bowler Sorts");
    EXPECT_EQ(w.SSTab1->objectName(), "SSTab1");
    EXPECT_EQ(w.SSTab1->tabText(0), "&Teams");
    EXPECT_EQ(w.SSTab1->tabText(1), "&Bowlers");
    for (plat::GridView* grid : {w.MSFlexGrid1, w.MSFlexGrid2}) {
        EXPECT_FALSE(grid->accessibleName().isEmpty()) << grid->objectName().toStdString();
        EXPECT_EQ(w.findChild<plat::GridView*>(grid->objectName()), grid);
    }
    EXPECT_EQ(w.MSFlexGrid1->objectName(), "MSFlexGrid1");
    EXPECT_EQ(w.MSFlexGrid2->objectName(), "MSFlexGrid2");

    const std::pair<QString, QString> buttons[] = {
        {"E&xit", "Exit"}, {"&Open", "Open"},       {"&Print...", "Print..."}, {"&D Sorts", "D Sorts"},
        {"&A Sorts", "A Sorts"}, {"&Gender", "Gender"}, {"&Clear", "Clear"},
    };
    for (int i = 1; i <= 7; ++i) {
        QToolButton* b = w.findChild<QToolButton*>(QStringLiteral("Toolbar1(%1)").arg(i));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->text(), buttons[i - 1].first);
        EXPECT_EQ(b->accessibleName(), buttons[i - 1].second);
    }
    EXPECT_EQ(w.Buttons[1]->toolTip(), "Exit and return to Tenvora's main menu");
    EXPECT_EQ(w.Buttons[4]->toolTip(), "Decending sorts.  Click on the column to sort from low to high");

    const std::pair<QString, QString> menus[] = {{"mnuFiles", "&Files"},
                                                 {"mnuTSorts", "Print && Sort &Teams"},
                                                 {"mnuBSorts", "Print && Sort &Bowlers"},
                                                 {"mnuPrint", "&Print as Configured Below"}};
    QStringList bar;
    for (QAction* a : w.menuBar()->actions())
        bar << a->text();
    QStringList expectedBar;
    for (const auto& [name, title] : menus) {
        QMenu* menu = w.findChild<QMenu*>(name);
        ASSERT_NE(menu, nullptr) << name.toStdString();
        EXPECT_FALSE(menu->accessibleName().isEmpty());
        expectedBar << title;
    }
    EXPECT_EQ(bar, expectedBar);
    EXPECT_EQ(w.mnuTSortsMenu->actions().size(), 10);
    EXPECT_EQ(w.mnuBSortsMenu->actions().size(), 13);
    EXPECT_EQ(w.mnuBSorts[13]->text(), "&Pins Over Average");
    EXPECT_EQ(w.mnuPrint[2]->text(), "Print &Bowlers");
    EXPECT_EQ(w.mnuGender->actions().size(), 7);

    // Gender and Clear serve the bowlers tab only.
    EXPECT_FALSE(w.Buttons[6]->isEnabled());
    EXPECT_FALSE(w.Buttons[7]->isEnabled());
    w.SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(w.Buttons[6]->isEnabled());
    EXPECT_TRUE(w.Buttons[7]->isEnabled());
}

// The heading's three rows with the group captions across their columns and the number and name
// columns down all three rows; each column named by its heading texts.
TEST_F(SortsWindowTest, MergedHeadingsAreDrawnAsSpans)
{
    frmSorts& w = open(100);
    plat::GridView* view = w.MSFlexGrid1;
    view->flush();
    ASSERT_EQ(view->headingRows(), 3);
    const QRect weekly = view->headingCellRect(0, 2);
    EXPECT_EQ(view->headingCellRect(0, 5), weekly);
    EXPECT_EQ(weekly.width(), view->columnWidth(2) + view->columnWidth(3) + view->columnWidth(4) + view->columnWidth(5));
    const QRect scratch = view->headingCellRect(1, 2);
    EXPECT_EQ(scratch.width(), view->columnWidth(2));
    EXPECT_EQ(scratch.top(), weekly.bottom() + 1);
    EXPECT_EQ(view->headingCellRect(1, 13), view->headingCellRect(1, 12)); // "Current" over its pair
    const QRect number = view->headingCellRect(0, 0);
    EXPECT_EQ(view->headingCellRect(2, 0), number);
    EXPECT_EQ(number.top(), 0);
    EXPECT_EQ(number.height(), view->horizontalHeader()->height());
    EXPECT_EQ(view->horizontalHeaderItem(2)->text(), "Weekly Highs Scratch Game");
    EXPECT_EQ(view->horizontalHeaderItem(1)->text(), "Team Name");
    // The data rows start under the heading.
    EXPECT_EQ(view->item(0, 1)->text(), w.TeamGrid.TextMatrix(3, 1));

    w.MSFlexGrid2->flush();
    EXPECT_EQ(w.MSFlexGrid2->headingCellRect(0, 13).width(), [&] {
        int width = 0;
        for (int c = 13; c <= 18; ++c)
            width += w.MSFlexGrid2->columnWidth(c);
        return width;
    }());
}

TEST_F(SortsWindowTest, RetCodeChoosesTabAndColumnAndIsCleared)
{
    frmSorts& w = open(203);
    EXPECT_EQ(w.SSTab1->currentIndex(), 1);
    EXPECT_EQ(w.BowlerGrid.Col(), 3);
    EXPECT_EQ(RetCode, 0);
    // The team grid's cursor went to row 2 and its first column that scrolls.
    EXPECT_EQ(w.TeamGrid.Row(), 2);
    EXPECT_EQ(w.TeamGrid.Col(), 2);

    // A second use shows the same window on the other tab.
    frmSorts& again = open(100);
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_EQ(w.TeamGrid.Col(), 0);
    EXPECT_EQ(RetCode, 0);
}

TEST_F(SortsWindowTest, DSortsOnScratchSeriesAndASortsOnGenderAsText)
{
    frmSorts& w = open(104);
    ASSERT_EQ(w.TeamGrid.Col(), 4);
    QStringList series = column(w.TeamGrid, 4);
    w.Buttons[4]->click(); // "&D Sorts"
    std::sort(series.begin(), series.end(), [](const QString& a, const QString& b) { return a.toDouble() > b.toDouble(); });
    EXPECT_EQ(column(w.TeamGrid, 4), series);
    EXPECT_EQ(w.SortDescending, -1);
    // Whole rows move: each name still stands beside its own series.
    for (int r = 3; r < w.TeamGrid.Rows(); ++r) {
        const int team = w.TeamGrid.TextMatrix(r, 0).toInt();
        EXPECT_EQ(w.TeamGrid.TextMatrix(r, 4), QString::number(TeamWeek[team][9]));
    }

    // The gender column sorts as text whatever its case; equal genders keep their order.
    RetCode = 217;
    ShowSorts();
    ASSERT_EQ(w.BowlerGrid.Col(), 17);
    w.BowlerGrid.setTextMatrix(3, 17, "male");
    const QStringList numbersBefore = column(w.BowlerGrid, 0);
    w.Buttons[5]->click(); // "&A Sorts"
    EXPECT_EQ(w.SortDescending, 0);
    const QStringList genders = column(w.BowlerGrid, 17);
    QStringList folded;
    for (const QString& g : genders)
        folded << g.toLower();
    QStringList sorted = folded;
    std::stable_sort(sorted.begin(), sorted.end());
    EXPECT_EQ(folded, sorted);
    EXPECT_TRUE(genders.contains("male"));
    // The women (and then the men) are in their former order.
    for (const QString& sex : {QStringLiteral("Female"), QStringLiteral("Male")}) {
        QStringList before;
        QStringList after;
        for (int i = 0; i < numbersBefore.size(); ++i)
            if (genders[i].compare(sex, Qt::CaseInsensitive) == 0)
                after << column(w.BowlerGrid, 0)[i];
        for (const QString& n : numbersBefore)
            if (after.contains(n))
                before << n;
        EXPECT_EQ(after, before) << sex.toStdString();
    }
}

TEST_F(SortsWindowTest, ThePrintCommandsPrintTheGridsAndTheMenusRunTheSortsReports)
{
    frmSorts& w = open(100);
    tnxtest::MessageScript msgs;
    tnxtest::RequestScript requests;
    QStringList shown;
    QString text;
    requests.answer(QStringLiteral("ShowReport"), [&] {
        shown << ReportName;
        QFile file(QStringLiteral("Screen.Txt"));
        text = file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    });
    w.Buttons[3]->click();
    EXPECT_EQ(shown, QStringList{"TeamHiSorts"});
    EXPECT_TRUE(text.contains(w.TeamGrid.TextMatrix(3, 1))) << "the team grid's first row";
    // The report menus run the reports, the bowler sorts after "Sort Options" (cancelled here).
    w.mnuTSorts[1]->trigger();
    EXPECT_EQ(shown, (QStringList{"TeamHiSorts", "TeamSorts"}));
    modal.expect("frmSortOptions", [](QDialog& d) { d.reject(); });
    w.mnuBSorts[13]->trigger();
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(msgs.prompts(), QStringList());
    shown.removeLast();

    // On the bowlers tab the print asks for the minimum games first; Enter goes from the box to
    // OK and prints.
    msgs.forgetShown();
    w.SSTab1->setCurrentIndex(1);
    modal.expect("frmSortBowlerOptions", [](QDialog& d) {
        auto& options = static_cast<frmSortBowlerOptions&>(d);
        EXPECT_EQ(options.windowTitle(), "Sort Options");
        EXPECT_EQ(options.Text1->text(), "21");
        EXPECT_EQ(options.Text1->maxLength(), 3);
        EXPECT_EQ(options.Text1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        options.Text1->setFocus();
        QCoreApplication::processEvents();
        options.Text1->setText("0");
        press(options.Text1, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), options.Command1);
        EXPECT_EQ(options.MinimumGames(), 0);
        press(options.Command1, Qt::Key_Return);
    });
    w.Buttons[3]->click();
    EXPECT_EQ(shown, (QStringList{"TeamHiSorts", "BowlerHiSorts"}));
    EXPECT_TRUE(text.contains(w.BowlerGrid.TextMatrix(3, 1).trimmed().left(19))) << "the bowler grid's first row";
    modal.expect("frmSortBowlerOptions", [](QDialog& d) { static_cast<frmSortBowlerOptions&>(d).Command2->click(); });
    w.mnuPrint[2]->trigger();
    EXPECT_EQ(shown.size(), 2); // Cancel prints nothing
    EXPECT_EQ(msgs.prompts(), QStringList());
    EXPECT_EQ(modal.pending(), 0);
}

TEST_F(SortsWindowTest, EnteringACellShowsItsColumnsHint)
{
    frmSorts& w = open(100);
    w.MSFlexGrid1->flush();
    w.MSFlexGrid1->setCurrentCell(0, 4);
    EXPECT_EQ(w.StatusBar1->currentMessage(), "Highest scratch series bowled this week");
    w.MSFlexGrid1->setCurrentCell(1, 1); // the name column has no hint
    EXPECT_EQ(w.StatusBar1->currentMessage(), "Highest scratch series bowled this week");
    w.SSTab1->setCurrentIndex(1);
    w.MSFlexGrid2->flush();
    w.MSFlexGrid2->setCurrentCell(1, 15);
    EXPECT_EQ(w.StatusBar1->currentMessage(), "Number of pins over the bowler's book average");
}

TEST_F(SortsWindowTest, RightButtonPopsUpTheGridsReports)
{
    frmSorts& w = open(100);
    w.show();
    for (auto [view, menu] : {std::pair{w.MSFlexGrid1, w.mnuTSortsMenu}, std::pair{w.MSFlexGrid2, w.mnuBSortsMenu}}) {
        w.SSTab1->setCurrentWidget(view);
        view->flush();
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, view->visualItemRect(view->item(0, 3)).center());
        EXPECT_TRUE(menu->isVisible()) << menu->objectName().toStdString();
        menu->hide();
    }
}

TEST_F(SortsWindowTest, ClearEmptiesTheBowlerGridWithItsHeadings)
{
    frmSorts& w = open(200);
    const int rows = w.BowlerGrid.Rows();
    w.Buttons[7]->click();
    ASSERT_EQ(w.BowlerGrid.Rows(), rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kBowlerSortCols; ++c)
            ASSERT_EQ(w.BowlerGrid.TextMatrix(r, c), "") << r << "," << c;
    // A gender entry fills it again.
    w.mnuGenderItems[7]->trigger();
    EXPECT_EQ(w.BowlerGrid.TextMatrix(0, 2), " Weekly Highs");
    EXPECT_EQ(w.BowlerGrid.Rows(), 3 + 12 + 2);
}

// Open, with the save prompt first, shows an older week in both grids; closing asks again for
// the week Open brought (Cancel keeps the window) and then loads the week of the opening.
TEST_F(SortsWindowTest, OpenShowsAnOlderWeekAndClosingLoadsTheWeekBefore)
{
    frmSorts& w = open(200);
    const QString week3Series = w.TeamGrid.TextMatrix(3, 4);
    // A longer earlier fill: a row below the last bowler that Open must not leave behind.
    w.BowlerGrid.setSize(w.BowlerGrid.Rows() + 1, kBowlerSortCols);
    w.BowlerGrid.setTextMatrix(w.BowlerGrid.Rows() - 1, 1, " Stale");
    const int bowlerRows = w.BowlerGrid.Rows() - 1;

    tnxtest::MessageScript msgs;
    DataChanged = -1;
    msgs.answer(plat::IDNO);
    modal.expect("frmLoadData", [this](QDialog& d) {
        auto& load = static_cast<frmLoadData&>(d);
        load.File1->setCurrentItem(load.File1->findItems(weeks[1], Qt::MatchFixedString).value(0));
        load.Command1->click();
    });
    w.mnuFiles[1]->trigger();
    EXPECT_EQ(msgs.prompts(), QStringList{"Data has not been saved! Save it Now?"});
    ASSERT_EQ(WeekFile, weeks[1]);
    EXPECT_EQ(WeekNo, 1);
    EXPECT_EQ(w.OtherWeekOpened, -1);
    EXPECT_EQ(w.TeamGrid.TextMatrix(3, 4), QString::number(TeamWeek[1][9]));
    EXPECT_NE(w.TeamGrid.TextMatrix(3, 4), week3Series);
    EXPECT_EQ(w.BowlerGrid.Rows(), bowlerRows);
    EXPECT_FALSE(column(w.BowlerGrid, 1).contains(" Stale"));
    EXPECT_EQ(w.BowlerGrid.TextMatrix(3, 10), QString::number(BowlerWeek[1][1][10]));

    // The week Open brought was changed meanwhile: closing asks first, and Cancel keeps it all.
    msgs.forgetShown();
    DataChanged = -1;
    msgs.answer(plat::IDCANCEL);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(SortsIfOpen(), &w);
    EXPECT_EQ(WeekFile, weeks[1]);
    EXPECT_EQ(RetCode, 0);
    msgs.answer(plat::IDNO);
    w.Buttons[1]->click(); // "E&xit"
    flushDeletes();
    EXPECT_EQ(msgs.prompts().size(), 2);
    EXPECT_EQ(SortsIfOpen(), nullptr);
    EXPECT_EQ(WeekFile, weeks[3]);
    EXPECT_EQ(WeekNo, 3);
}

TEST_F(SortsWindowTest, StandingSheetOptionsCloseTheWindowWhenTheyClose)
{
    plat::installFontSubstitutions();
    open(100);
    ShowConfigurePrintouts();
    ASSERT_NE(ConfigurePrintoutsIfOpen(), nullptr);
    ConfigurePrintoutsIfOpen()->Command2_Click();
    flushDeletes();
    EXPECT_EQ(SortsIfOpen(), nullptr);
}

// A league of women only.
class WomenOnlySortsTest : public SortsWindowTest {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder builder;
        for (int team = 1; team <= 4; ++team)
            for (int slot = 1; slot <= 3; ++slot)
                builder.bowler(team, slot, QStringLiteral("Woman"), QString::number(team * 10 + slot), 2);
        builder.sub(1, "Sub", "One", 2).sub(2, "Sub", "Two", 2);
        build(builder);
    }
};

TEST_F(WomenOnlySortsTest, OnlyMaleBowlersLeavesOneEmptyRowAndIsKept)
{
    frmSorts& w = open(200);
    EXPECT_EQ(LeagueConst.SortGender, 7); // never chosen: every bowler
    w.mnuGenderItems[1]->trigger();
    ASSERT_EQ(w.BowlerGrid.Rows(), 4);
    EXPECT_EQ(w.BowlerGrid.TextMatrix(2, 1), "Bowler's Name");
    for (int c = 0; c < kBowlerSortCols; ++c)
        EXPECT_EQ(w.BowlerGrid.TextMatrix(3, c), "") << c;
    EXPECT_EQ(LeagueConst.SortGender, 1);
    LeagueConst.SortGender = 0;
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.SortGender, 1);

    // The next opening uses the same filter; filter 7 takes the subs after the team bowlers.
    w.close();
    flushDeletes();
    frmSorts& again = open(200);
    EXPECT_EQ(again.BowlerGrid.Rows(), 4);
    again.mnuGenderItems[7]->trigger();
    ASSERT_EQ(again.BowlerGrid.Rows(), 3 + 12 + 2);
    EXPECT_EQ(again.BowlerGrid.TextMatrix(14, 18), "Bowler");
    EXPECT_EQ(again.BowlerGrid.TextMatrix(15, 1), " Sub One");
    EXPECT_EQ(again.BowlerGrid.TextMatrix(16, 18), "Sub");
}


// From the keyboard alone: the arrows pick the column, Alt+D sorts on it, Alt+A the other way.
TEST_F(SortsWindowTest, KeyboardPicksAColumnAndSorts)
{
    frmSorts& w = open(100);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.MSFlexGrid1->setFocus();
    w.MSFlexGrid1->flush();
    w.MSFlexGrid1->setCurrentCell(0, 2);
    QTest::keyClick(w.MSFlexGrid1, Qt::Key_Right);
    QTest::keyClick(w.MSFlexGrid1, Qt::Key_Right);
    ASSERT_EQ(w.TeamGrid.Col(), 4);
    EXPECT_EQ(w.StatusBar1->currentMessage(), "Highest scratch series bowled this week");
    // The button's Alt key clicks it as a press shown for a moment.
    QTest::keyClick(&w, Qt::Key_D, Qt::AltModifier);
    QTest::qWait(250);
    QStringList series = column(w.TeamGrid, 4);
    QStringList sorted = series;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    EXPECT_EQ(series, sorted);
    QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier);
    QTest::qWait(250);
    std::reverse(sorted.begin(), sorted.end());
    EXPECT_EQ(column(w.TeamGrid, 4), sorted);
}

} // namespace
