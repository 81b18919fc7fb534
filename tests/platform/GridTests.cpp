#include "platform/Grid.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(Grid, CellsHoldTextColourAndAlignment)
{
    plat::Grid grid(3, 4, 1, 1);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 4);
    EXPECT_EQ(grid.FixedRows(), 1);
    grid.setTextMatrix(2, 3, " 150");
    grid.setCellBackColor(2, 3, QColor(255, 255, 0));
    grid.setCellAlignment(2, 3, Qt::AlignRight);
    EXPECT_EQ(grid.TextMatrix(2, 3), " 150");
    EXPECT_EQ(grid.CellBackColor(2, 3), QColor(255, 255, 0));
    EXPECT_EQ(grid.CellAlignment(2, 3), Qt::AlignRight);
    EXPECT_FALSE(grid.CellBackColor(1, 1).isValid());

    // Outside the grid: nothing read, nothing written.
    grid.setTextMatrix(3, 0, "x");
    grid.setTextMatrix(-1, 0, "x");
    EXPECT_EQ(grid.TextMatrix(3, 0), "");
    EXPECT_EQ(grid.TextMatrix(0, 4), "");
    EXPECT_EQ(grid.ColWidth(9), 0);

    grid.setSize(4, 2);
    EXPECT_EQ(grid.TextMatrix(2, 3), "");
    grid.setSize(4, 4);
    EXPECT_EQ(grid.TextMatrix(2, 3), ""); // cut off by the narrower grid
    grid.setTextMatrix(1, 1, "kept");
    grid.setSize(5, 5);
    EXPECT_EQ(grid.TextMatrix(1, 1), "kept");
}

TEST(Grid, SizesCursorAndObserver)
{
    plat::Grid grid(3, 3);
    std::vector<std::pair<int, int>> told;
    grid.setObserver([&](int row, int col) { told.emplace_back(row, col); });
    grid.setColWidth(2, 0);
    grid.setRowHeight(1, -5);
    EXPECT_TRUE(grid.colHidden(2));
    EXPECT_TRUE(grid.rowHidden(1));
    EXPECT_FALSE(grid.colHidden(1));
    grid.setRow(2);
    grid.setCol(7); // outside: the cursor stays
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 0);
    grid.setTextMatrix(1, 1, "a");
    grid.setTextMatrix(1, 1, "a"); // no change, no news
    grid.setEnabled(false);
    EXPECT_FALSE(grid.Enabled());
    const std::vector<std::pair<int, int>> expected = {{-1, -1}, {-1, -1}, {-1, -1}, {1, 1}, {-1, -1}};
    EXPECT_EQ(told, expected);

    // The observer stays with the grid object.
    plat::Grid copy = grid;
    copy.setTextMatrix(0, 0, "copy");
    EXPECT_EQ(told.size(), expected.size());
    EXPECT_EQ(copy.TextMatrix(1, 1), "a");
    grid = plat::Grid(2, 2);
    EXPECT_EQ(told.back(), std::make_pair(-1, -1));
    EXPECT_EQ(told.size(), expected.size() + 1);
    grid.setTextMatrix(0, 1, "b");
    EXPECT_EQ(told.back(), std::make_pair(0, 1));
}

} // namespace
