// The grid view's double click: reported with the grid's own row (the heading rows counted), on
// the scrolling cells and on the fixed columns alike, and the clicked cell made the cursor even
// when no press came first.
#include "platform/Grid.h"
#include "platform/ui/GridView.h"

#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(GridView, DoubleClickReportsTheGridRowAndMovesTheCursorThere)
{
    plat::Grid grid(6, 4, 2, 1);
    plat::GridView view;
    view.setGrid(&grid);
    view.resize(600, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    std::vector<std::pair<int, int>> clicks;
    QObject::connect(&view, &plat::GridView::gridDoubleClicked, &view, [&](int row, int col) { clicks.emplace_back(row, col); });

    const QRect scrolling = view.visualRect(view.model()->index(view.viewRow(4), 2));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, scrolling.center());
    QTableView* frozen = view.frozenView();
    const QRect fixed = frozen->visualRect(view.model()->index(view.viewRow(3), 0));
    QTest::mouseDClick(frozen->viewport(), Qt::LeftButton, {}, fixed.center());

    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0], std::make_pair(4, 2));
    EXPECT_EQ(clicks[1], std::make_pair(3, 0));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 0);
}

} // namespace
