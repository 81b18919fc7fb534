// The sorts window's grids as data: each row's texts, the gender filter's rows, the headings of a
// scratch league, and a filter that matches nobody.
#include "awards/Sorts.h"

#include "support/QtPrint.h"

#include "core/Constants.h"
#include "core/State.h"
#include "support/LeagueBuilder.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// Values not given are 0, so a case states just the ones that matter to it.
WeekRow rowOf(std::initializer_list<std::pair<int, float>> values)
{
    WeekRow row{};
    for (const auto& [index, value] : values)
        row[static_cast<size_t>(index)] = value;
    return row;
}

// Takes the cells of one row over the full width of the grid, so a text left in any column shows
// up in the comparison.
QStringList dataRow(const plat::Grid& grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid.Cols(); ++c)
        cells << grid.TextMatrix(row, c);
    return cells;
}

// Column by column: the whole row of a bowler who bowled, then the cells where the cases differ.
TEST(SortRows, BowlerCellsHighsAveragesAndBook)
{
    //                  record    games 1-5                                        series     pins       games
    const WeekRow row = rowOf({{0, 12}, {3, 190}, {4, 210}, {5, 180}, {6, 200}, {7, 170}, {9, 950}, {10, 1000}, {11, 6},
                               // book       handicap   yearly highs                          points won, lost  sex
                               {12, 160}, {16, 10}, {17, 245}, {18, 255}, {19, 600}, {20, 630}, {21, 3.5f}, {22, 0}, {31, 2}});
    // The best game is 210, or 220 with the handicap of 10, and the series of 950 gains 5 x 10.
    // The average is 1000 / 6 = 166.67, which is 6.667 above the book of 160. The name is trimmed
    // and gets one blank in front.
    const QStringList five = {"12", " Ann Lee", "210", "220", "950", "1000", "245", "255", "600", "630", "1000",
                              "3.5", ".0", "166.67", "160", "6.667", "6", "Female", "Bowler"};
    EXPECT_EQ(BowlerSortCells(row, " Ann Lee ", false, 5), five);
    // Three games a night: games 4 and 5 are not looked at.
    EXPECT_EQ(BowlerSortCells(row, "Ann Lee", false, 3)[2], "210");
    // The series itself is taken as stored, so with three games just the handicap part shrinks:
    // 950 + 3 x 10.
    EXPECT_EQ(BowlerSortCells(row, "Ann Lee", false, 3)[5], "980");

    struct Case {
        const char* what;
        WeekRow row;
        bool sub;
        int col;
        QString text;
    };
    // Column 15 is the average less the book, 900 / 6 - 153.5 = -3.5, and turns to words when one
    // of them is missing. Without games a bowler gets "No Avg" but a sub "No Book". Column 3 is
    // held at 0 when the handicap does not lift a negative game above it, as in -150 + 20, while
    // an unbowled game still shows the 20.
    const Case cases[] = {
        {"no games: true average", rowOf({{12, 150}}), false, 13, ".00"},
        {"no games", rowOf({{12, 150}}), false, 15, "No Avg"},
        {"sub without games", rowOf({{12, 150}}), true, 15, "No Book"},
        {"games, book 0", rowOf({{10, 900}, {11, 6}}), false, 15, "No Book"},
        {"below the book", rowOf({{10, 900}, {11, 6}, {12, 153.5f}}), true, 15, "-3.500"},
        {"sub", rowOf({}), true, 18, "Sub"},
        {"no game above 0", rowOf({{3, -150}}), false, 2, "0"},
        {"handicap game at least 0", rowOf({{3, -150}, {4, -150}, {5, -150}, {16, 20}}), false, 3, "0"},
        {"handicap on an unbowled game", rowOf({{16, 20}}), false, 3, "20"},
        {"man", rowOf({{31, 1}}), false, 17, "Male"},
        {"junior boy", rowOf({{31, 3}}), false, 17, "Jr Male"},
        {"junior girl", rowOf({{31, 4}}), false, 17, "Jr Female"},
        {"no sex code", rowOf({}), false, 17, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BowlerSortCells(c.row, "X", c.sub, 3)[c.col], c.text) << c.what;
}

TEST(SortRows, TeamCellsHighsPointsAndPeterson)
{
    //                  record   games                       series       pins total, with handicap
    const WeekRow row = rowOf({{0, 7}, {3, 600}, {4, 650}, {5, 620}, {9, 1870}, {10, 20000}, {11, 22000},
                               // season won/lost, current won/lost, Peterson, games, yearly highs
                               {12, 20.5f}, {13, 9.5f}, {14, 6}, {15, 0}, {16, 3.25f}, {17, 30}, {18, 700}, {19, 760},
                               {20, 1900}, {21, 2080},
                               // handicaps of games 1 to 3, team handicap of the week
                               {23, 40}, {24, 40}, {25, 90}, {29, 170}});
    // The best game with handicap is sought separately: 650 is the best scratch game, but 620 + 90
    // = 710 beats 650 + 40 = 690. The series adds the week's team handicap, 1870 + 170. The
    // current points, 6 and 0, come before the season's 20.5 and 9.5, the reverse of their order
    // in the row.
    const QStringList expected = {"7", " Strikers", "650", "710", "1870", "2040", "700", "760", "1900", "2080",
                                  "20000", "22000", "6.0", ".0", "20.5", "9.5", "3.250", "30"};
    EXPECT_EQ(TeamSortCells(row, "Strikers  ", 3), expected);
}

// A small league: team 1 of a man and a woman, team 2 of a junior boy and a junior girl, and
// three subs of which the second is hidden.
class SortGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(2)
            .subs(3)
            .weeks(1)
            .bowler(1, 1, "Al", "Man", 1)
            .bowler(1, 2, "Bea", "Woman", 2)
            .bowler(2, 1, "Cy", "Boy", 3)
            .bowler(2, 2, "Di", "Girl", 4)
            .sub(1, "Ed", "Sub", 1)
            .sub(2, "Flo", "Hidden", 2)
            .sub(3, "Gus", "Sub", 3)
            .build();
        // Done after the build, which sets up the sub rows; value 34 is what takes the second sub
        // out of the lists.
        SubWeek[2][34] = 1;
    }

    // Skips the heading rows and reads the name column. A grid without a match would give one
    // empty name, not an empty list, because it keeps an empty data row.
    static QStringList names(const plat::Grid& grid)
    {
        QStringList out;
        for (int r = kSortHeadingRows; r < grid.Rows(); ++r)
            out << grid.TextMatrix(r, 1);
        return out;
    }

    tnxtest::TempLeagueFolder folder;
};

TEST_F(SortGridTest, GenderFilterTakesItsRowsInTeamAndSlotOrderThenActiveSubs)
{
    // The filter number is not the sex code: filter 4 takes code 3 and filter 5 takes code 4,
    // while 3 and 6 join two codes. Ed Sub has code 1 but is missing from filter 1, as subs come
    // in with filter 7 alone.
    const std::pair<int, QStringList> cases[] = {
        {1, {" Al Man"}},
        {2, {" Bea Woman"}},
        {3, {" Al Man", " Bea Woman"}},
        {4, {" Cy Boy"}},
        {5, {" Di Girl"}},
        {6, {" Cy Boy", " Di Girl"}},
        {7, {" Al Man", " Bea Woman", " Cy Boy", " Di Girl", " Ed Sub", " Gus Sub"}},
    };
    // One grid serves all the cases, so rows left over from an earlier filter would show up as
    // extra names.
    plat::Grid grid;
    for (const auto& [gender, expected] : cases) {
        FillBowlerSortGrid(grid, gender);
        EXPECT_EQ(names(grid), expected) << gender;
        EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, 18), gender == 7 ? "Sub" : "Bowler");
    }
    EXPECT_EQ(BowlerSortRows(7).size(), 6u);
}

// A longer earlier fill leaves nothing behind; a filter that matches nobody keeps the headings and
// one empty data row.
TEST_F(SortGridTest, NobodyLeavesTheHeadingsAndOneEmptyRow)
{
    // Every team bowler becomes a woman, so filter 1 finds nobody; the sub with code 1 does not
    // count for it.
    for (int slot = 1; slot <= 2; ++slot)
        for (int team = 1; team <= 2; ++team)
            BowlerWeek[slot][team][31] = 2;
    plat::Grid grid;
    FillBowlerSortGrid(grid, 7);
    ASSERT_EQ(grid.Rows(), kSortHeadingRows + 6);
    FillBowlerSortGrid(grid, 1);
    ASSERT_EQ(grid.Rows(), kSortHeadingRows + 1);
    // Row 3 is the first below the headings, and its cells held a bowler's texts after the fill
    // with filter 7.
    EXPECT_EQ(dataRow(grid, 3), QStringList(kBowlerSortCols, QString()));
    EXPECT_EQ(grid.TextMatrix(0, 2), " Weekly Highs");
    EXPECT_EQ(grid.TextMatrix(2, 18), "or Sub");
    // The current cell is set to the first data row even when that row is empty.
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);
}

TEST_F(SortGridTest, ScratchLeagueHidesTheHandicapColumns)
{
    for (const int type : {0, 1}) {
        LeagueConst.TeamHndcpType = static_cast<int16_t>(type);
        plat::Grid teams;
        plat::Grid bowlers;
        FillTeamSortGrid(teams);
        FillBowlerSortGrid(bowlers, 7);
        QList<int> hiddenTeams;
        QList<int> hiddenBowlers;
        for (int c = 0; c < kBowlerSortCols; ++c) {
            // The loop runs over the bowler columns, so the check on c has to come first to keep
            // it from asking the team grid for a column it does not have.
            if (c < kTeamSortCols && teams.colHidden(c))
                hiddenTeams << c;
            if (bowlers.colHidden(c))
                hiddenBowlers << c;
        }
        // Type 1 hides the columns with handicap figures. Teams have one more than bowlers, column
        // 11, which holds the pins with handicap.
        EXPECT_EQ(hiddenTeams, type == 1 ? QList<int>({3, 5, 7, 9, 11}) : QList<int>()) << type;
        EXPECT_EQ(hiddenBowlers, type == 1 ? QList<int>({3, 5, 7, 9}) : QList<int>()) << type;
        EXPECT_EQ(teams.ColWidth(1), 2000);
        EXPECT_EQ(bowlers.ColWidth(16), 900);
    }
}

TEST_F(SortGridTest, TeamGridHoldsEveryTeamUnderMergedHeadings)
{
    plat::Grid grid;
    FillTeamSortGrid(grid);
    ASSERT_EQ(grid.Rows(), NumTeams + 3);
    EXPECT_EQ(grid.Cols(), kTeamSortCols);
    EXPECT_EQ(grid.TextMatrix(3, 1), " Team 1");
    EXPECT_EQ(grid.TextMatrix(4, 0), "2");
    // A span is row, column, rows and columns. Asking for a cell inside a merged block gives the
    // whole block: row 1 of column 0 belongs to one that starts at row 0 and is three rows high. A
    // cell that is not merged, such as row 2 of column 12, gives itself as 1 by 1.
    EXPECT_EQ(grid.MergedCell(1, 0), (plat::GridSpan{0, 0, 3, 1}));
    EXPECT_EQ(grid.MergedCell(0, 7), (plat::GridSpan{0, 6, 1, 6}));
    EXPECT_EQ(grid.MergedCell(1, 11), (plat::GridSpan{1, 10, 1, 2}));
    EXPECT_EQ(grid.MergedCell(1, 14), (plat::GridSpan{1, 14, 1, 2}));
    EXPECT_EQ(grid.MergedCell(2, 12), (plat::GridSpan{2, 12, 1, 1}));
    EXPECT_EQ(grid.CellAlignment(0, 12), Qt::AlignCenter);
}

TEST(SortRows, ColumnKindsAndHints)
{
    for (int c = 0; c < kBowlerSortCols; ++c) {
        // The first argument picks the bowler grid. Its record number column counts as text, while
        // the name column does not.
        EXPECT_EQ(SortsColumnIsText(true, c), c == 0 || c == 17 || c == 18) << c;
        EXPECT_FALSE(SortsColumnIsText(false, c)) << c;
    }
    // Columns without a hint give an empty text, and so does 19, which is past the last bowler
    // column, 18.
    EXPECT_EQ(TeamSortHint(1), "");
    EXPECT_EQ(TeamSortHint(17), "Games Bowled = The total number of games the team has bowled");
    EXPECT_EQ(BowlerSortHint(18), "Is this bowler a regular bowler or a sub");
    EXPECT_EQ(BowlerSortHint(19), "");
    // The ampersand marks the letter that serves as the shortcut key, so it is part of the
    // expected caption.
    EXPECT_EQ(GenderFilterCaption(1), "&Sort Only Male Bowlers, Hide Others");
    EXPECT_EQ(GenderFilterCaption(7), "Show &Every Bowler Including Subs");
}

} // namespace
