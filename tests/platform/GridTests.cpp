#include "platform/Grid.h"

#include <QStringList>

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

// Three heading rows as the sorts window has them: group captions over pairs, the number and name
// columns merged down, one equal pair of row 1 split by two groups of row 0.
TEST(Grid, HeadingCellsMergeAcrossAndDown)
{
    plat::Grid grid(5, 7, 3, 2);
    const QStringList rows[3] = {
        {"No", "Name", "Highs", "Highs", "Points", "Points", ""},
        {"No", "Name", "Total", "Total", "Total", "Won", ""},
        {"No", "Name", "Game", "Game", "PinsS", "PinsH", ""},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c)
            grid.setTextMatrix(r, c, rows[r][c]);
    grid.setTextMatrix(3, 1, "Ann");
    grid.setTextMatrix(4, 1, "Ann");
    EXPECT_EQ(grid.MergedCell(0, 2), (plat::GridSpan{0, 2, 1, 1})); // nothing marked yet
    grid.setMergeRow(0, true);
    grid.setMergeRow(1, true);
    grid.setMergeCol(0, true);
    grid.setMergeCol(1, true);

    struct Case {
        int row, col;
        plat::GridSpan span;
    };
    const Case cases[] = {
        {0, 0, {0, 0, 3, 1}}, {2, 1, {0, 1, 3, 1}},  // number and name columns down the headings
        {0, 3, {0, 2, 1, 2}}, {0, 4, {0, 4, 1, 2}},  // captions across their groups
        {1, 2, {1, 2, 1, 2}}, {1, 4, {1, 4, 1, 1}},  // "Total" of the next group stays apart
        {2, 2, {2, 2, 1, 1}},                        // row 2 does not merge
        {0, 6, {0, 6, 1, 1}}, {1, 6, {1, 6, 1, 1}},  // empty cells never merge
        {3, 1, {3, 1, 1, 1}},                        // data rows never merge
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.MergedCell(c.row, c.col), c.span) << c.row << "," << c.col;

    plat::Grid copy = grid; // the marks go with the cells
    EXPECT_EQ(copy.MergedCell(0, 2), (plat::GridSpan{0, 2, 1, 2}));
}

TEST(Grid, SortNumbersReadTextThatIsNoNumberAsZero)
{
    const std::pair<const char*, double> cases[] = {
        {" 190", 190}, {".00", 0}, {"-3.250", -3.25}, {"+7", 7}, {"No Book", 0}, {"12abc", 0}, {"", 0}, {" Smith", 0},
        {"1E+03", 1000}, {"inf", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(plat::Grid::SortNumber(text), number) << text;
}

// The data rows move whole under the headings; equal keys keep their order in both directions.
TEST(Grid, SortOrdersDataRowsOnOneColumn)
{
    const QStringList names = {"bob", "Ann", "cy", "al", "Dee"};
    const QStringList scores = {"150", "No Avg", "210", "150", "9"};
    auto make = [&] {
        plat::Grid grid(2 + 5, 2, 2, 0);
        grid.setTextMatrix(0, 0, "Name");
        grid.setTextMatrix(1, 1, "Score");
        for (int i = 0; i < 5; ++i) {
            grid.setTextMatrix(2 + i, 0, names[i]);
            grid.setTextMatrix(2 + i, 1, scores[i]);
        }
        grid.setRowHeight(2, 300); // "bob"'s row is taller and keeps its height
        return grid;
    };
    auto column = [](const plat::Grid& grid) {
        QStringList out;
        for (int r = 2; r < grid.Rows(); ++r)
            out << grid.TextMatrix(r, 0);
        return out;
    };
    struct Case {
        int col;
        plat::GridSort order;
        QStringList names;
    };
    const Case cases[] = {
        {1, plat::GridSort::NumericDescending, {"cy", "bob", "al", "Dee", "Ann"}},
        {1, plat::GridSort::NumericAscending, {"Ann", "Dee", "bob", "al", "cy"}},
        {0, plat::GridSort::TextAscending, {"al", "Ann", "bob", "cy", "Dee"}},
        {0, plat::GridSort::TextDescending, {"Dee", "cy", "bob", "Ann", "al"}},
        {0, plat::GridSort::NumericDescending, names}, // names are all 0: left as they were
    };
    for (const Case& c : cases) {
        plat::Grid grid = make();
        grid.setRow(3);
        grid.Sort(c.col, c.order);
        EXPECT_EQ(column(grid), c.names) << static_cast<int>(c.order);
        EXPECT_EQ(grid.TextMatrix(0, 0), "Name");
        EXPECT_EQ(grid.TextMatrix(1, 1), "Score");
        EXPECT_EQ(grid.Row(), 3);
        const int bob = static_cast<int>(column(grid).indexOf("bob")) + 2;
        EXPECT_EQ(grid.TextMatrix(bob, 1), "150");
        EXPECT_EQ(grid.RowHeight(bob), 300);
    }
}

// A column range sorts on its first column and breaks ties on the next; the range is the cursor
// column alone again once the cursor moves.
TEST(Grid, SortOnAColumnRangeBreaksTiesLeftToRight)
{
    plat::Grid grid(1 + 4, 3, 1, 0);
    const char* rows[][3] = {{"Troy", "b", "1"}, {"albany", "z", "2"}, {"troy", "a", "3"}, {"", "", "4"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            grid.setTextMatrix(1 + r, c, QString::fromLatin1(rows[r][c]));
    grid.setRowHeight(4, 0); // a hidden row stays hidden where it goes
    grid.setCol(1);
    grid.setColSel(0);
    EXPECT_EQ(grid.ColSel(), 0);
    auto order = [&grid] {
        QString out;
        for (int r = 1; r < grid.Rows(); ++r)
            out += grid.TextMatrix(r, 2);
        return out;
    };
    grid.Sort(grid.Col(), grid.ColSel(), plat::GridSort::TextAscending);
    EXPECT_EQ(order(), "4231");
    EXPECT_EQ(grid.RowHeight(1), 0);
    grid.Sort(0, 1, plat::GridSort::TextDescending);
    EXPECT_EQ(order(), "1324");
    EXPECT_EQ(grid.RowHeight(4), 0);
    grid.setCol(2);
    EXPECT_EQ(grid.ColSel(), 2);
}

} // namespace

