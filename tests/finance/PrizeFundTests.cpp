// The prize fund as data: the rows built from the week, the totals and the copy-down, the grid
// cursor's moves over hidden rows and columns, and the two files "Prize.Tqk" and "Prize.$$$".
#include "core/State.h"
#include "core/WeekFile.h"
#include "finance/PrizeFund.h"
#include "platform/Files.h"
#include "platform/OldRuntime.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

namespace {

// Two teams of three; team 1 slot 2 has no name; five subs: 1 active, 2 hidden, 3 deleted,
// 4 without a name, 5 active.
class PrizeFund : public ::testing::Test {
protected:
    // Googletest constructs the fixture's members before it calls SetUp, so the folder, the
    // message script and the model exist by now. The week's arrays are filled here and the model
    // is left alone; a test that needs rows calls LoadGrid or OpenPrizeFund itself.
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(3)
            .subs(5)
            .teamName(1, QStringLiteral("Alley Cats"))
            .teamName(2, QStringLiteral("Pin Pals"))
            .bowler(1, 1, QStringLiteral("Ann"), QStringLiteral("Arc"))
            .bowler(1, 2, QString(), QString())
            .bowler(1, 3, QStringLiteral("Cy"), QStringLiteral("Cole"))
            .bowler(2, 1, QStringLiteral("Di"), QStringLiteral("Dorn"))
            .bowler(2, 2, QStringLiteral("Ed"), QStringLiteral("Eck"))
            .bowler(2, 3, QStringLiteral("Flo"), QStringLiteral("Fay"))
            .sub(1, QStringLiteral("Sam"), QStringLiteral("Sub"))
            .sub(2, QStringLiteral("Hid"), QStringLiteral("Den"))
            .sub(3, QStringLiteral("Del"), QStringLiteral("Eted"))
            .sub(4, QString(), QString())
            .sub(5, QStringLiteral("Sue"), QStringLiteral("Sub"))
            .build();
        // Element 34 tells a sub's state: 0 is listed, 1 is hidden, 2 is deleted. Sub 4 drops out
        // for its empty name.
        SubWeek[5][34] = 0;
        SubWeek[2][34] = 1;
        SubWeek[3][34] = 2;
        // Team 1: season won above current; team 2: current won equal to season won.
        setTeam(1, 30, 10, 4, 2);
        // Both pairs have 20 wins here, so the wins cell cannot tell which pair was taken. The
        // losses differ, 12 for the season and 6 for the current pair, and they settle it.
        setTeam(2, 20, 12, 20, 6);
        // A bowler's wins equal the slot number, which makes the money on each row predictable: at
        // 5.00 a win, slots 1 to 3 get 5, 10 and 15.
        for (int slot = 1; slot <= 3; ++slot)
            for (int team = 1; team <= 2; ++team) {
                BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)][21] = static_cast<float>(slot);
                BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)][22] = 1.5f;
            }
        // Sub 1 gets wins of its own, so a hidden sub wrongly counted would change the grand
        // total. Sub 5 has 0 wins, for the ".0" form.
        SubWeek[1][21] = 2;
        SubWeek[1][22] = 1;
        SubWeek[5][21] = 0;
        SubWeek[5][22] = 3;
    }

    static void setTeam(int team, float seasonWon, float seasonLost, float won, float lost)
    {
        // Elements 12 and 13 are the season pair, 14 and 15 the current pair. LoadGrid shows one
        // whole pair or the other, never wins from one and losses from the other.
        WeekRow& t = TeamWeek[static_cast<size_t>(team)];
        t[12] = seasonWon;
        t[13] = seasonLost;
        t[14] = won;
        t[15] = lost;
    }
    QString cell(int row, int col) const { return model.Grid.TextMatrix(row, col); }
    // Types `text` into cell (row, col) as the editor commits it.
    void type(int row, int col, const QString& text)
    {
        // The cursor and the edit position both go to the cell, and the formatted text is stored,
        // before ComputeColumns runs. The typed text is passed by pointer; calling ComputeColumns
        // without it means a plain recompute, with no copy-down and no typed total kept.
        model.Grid.setRow(row);
        model.Grid.setCol(col);
        model.EditRow = row;
        model.EditCol = col;
        model.Grid.setTextMatrix(row, col, PrizeCellFormat(col, text));
        ComputeColumns(model, &text);
    }

    // Members are destroyed in reverse order, so the folder outlives both the message script and
    // the model.
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
    PrizeFundModel model;
};

TEST_F(PrizeFund, RowsAreTeamsNamedBowlersAndActiveNamedSubs)
{
    // Expected rows: 1 Alley Cats, 2 Ann, 3 Cy, 4 Pin Pals, 5 Di, 6 Ed, 7 Flo, 8 Sam, 9 Sue. The
    // other tests rely on these numbers.
    LoadGrid(model);
    const std::vector<std::pair<QString, PrizeRowKind>> expected = {
        {QStringLiteral("Alley Cats").leftJustified(30), PrizeRowKind::Team},
        {QStringLiteral("Ann Arc"), PrizeRowKind::Bowler},
        {QStringLiteral("Cy Cole"), PrizeRowKind::Bowler},
        {QStringLiteral("Pin Pals").leftJustified(30), PrizeRowKind::Team},
        {QStringLiteral("Di Dorn"), PrizeRowKind::Bowler},
        {QStringLiteral("Ed Eck"), PrizeRowKind::Bowler},
        {QStringLiteral("Flo Fay"), PrizeRowKind::Bowler},
        {QStringLiteral("Sam Sub"), PrizeRowKind::Sub},
        {QStringLiteral("Sue Sub"), PrizeRowKind::Sub},
    };
    // A wrong count stops the test here, because the loop below indexes Kinds by row.
    ASSERT_EQ(model.DataRows, static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        // Row 0 is the heading, so entry 0 of the list belongs to row 1.
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(cell(row, kPrizeName), expected[i].first) << row;
        EXPECT_EQ(model.Kinds[static_cast<size_t>(row)], expected[i].second) << row;
    }
    // Team 1 shows its season pair, team 2 (current won not below season won) its current pair.
    EXPECT_EQ(cell(1, kPrizeWins), QStringLiteral("30.0"));
    EXPECT_EQ(cell(1, kPrizeLosses), QStringLiteral("10.0"));
    EXPECT_EQ(cell(4, kPrizeWins), QStringLiteral("20.0"));
    // This cell decides the case: 6.0 comes from the current pair, while the season pair would
    // give 12.0.
    EXPECT_EQ(cell(4, kPrizeLosses), QStringLiteral("6.0"));
    EXPECT_EQ(cell(3, kPrizeWins), QStringLiteral("3.0"));
    EXPECT_EQ(cell(3, kPrizeLosses), QStringLiteral("1.5"));
    // Zero is shown without a digit before the point, as ".0".
    EXPECT_EQ(cell(9, kPrizeWins), QStringLiteral(".0"));
    // The colours only show the kinds.
    EXPECT_EQ(model.Grid.CellBackColor(1, 0), QColor(0, 255, 255));
    EXPECT_EQ(model.Grid.CellBackColor(8, 0), QColor(0, 255, 0));
    // An invalid QColor means that the cell has no background of its own, which is how a bowler
    // row differs from the coloured team and sub rows.
    EXPECT_FALSE(model.Grid.CellBackColor(2, 0).isValid());
    EXPECT_EQ(PrizeTabTrap, -1);
}

TEST_F(PrizeFund, PerWinTypedOnRowOneIsCopiedIntoEveryVisibleRow)
{
    // The flag is set before LoadGrid so that the sub rows are already hidden when the amount is
    // typed. They still exist in the grid and count in DataRows.
    model.Hide[kHideSubs] = true;
    LoadGrid(model);
    type(1, kPrizePerWin, QStringLiteral("5"));
    for (int row = 1; row <= model.DataRows; ++row) {
        // Kinds tells the hidden rows from the others. A sub's cell must stay empty, since the
        // copy-down skips rows that are not shown.
        const bool sub = model.Kinds[static_cast<size_t>(row)] == PrizeRowKind::Sub;
        EXPECT_EQ(cell(row, kPrizePerWin), sub ? QString() : QStringLiteral("5.00")) << row;
    }
    // Wins times the copied amount: row 1 has 30 x 5, row 3 has 3 x 5 and row 4 has 20 x 5. One
    // edit recomputes the other visible rows too.
    EXPECT_EQ(cell(1, kPrizeTotal), QStringLiteral("150.00"));
    EXPECT_EQ(cell(3, kPrizeTotal), QStringLiteral("15.00"));
    EXPECT_EQ(cell(4, kPrizeTotal), QStringLiteral("100.00"));
    // 150 + 5 + 15 + 100 + 5 + 10 + 15; the hidden subs count nothing.
    EXPECT_EQ(model.GrandTotal, plat::Currency::fromWhole(300));

    // On row 3 only row 3 changes; a later recompute without an edit copies nothing.
    type(3, kPrizePerWin, QStringLiteral("2.5"));
    // Cy's 3 wins at 2.50 make 7.50, while row 4 keeps the 5.00 copied earlier.
    EXPECT_EQ(cell(3, kPrizePerWin), QStringLiteral("2.50"));
    EXPECT_EQ(cell(3, kPrizeTotal), QStringLiteral("7.50"));
    EXPECT_EQ(cell(4, kPrizePerWin), QStringLiteral("5.00"));
    // Row 1 is where a typed amount would be copied down. With the cursor there but no text
    // passed, row 3 must keep its 2.50 and not fall back to 5.00.
    model.Grid.setRow(1);
    ComputeColumns(model);
    EXPECT_EQ(cell(3, kPrizePerWin), QStringLiteral("2.50"));
}

TEST_F(PrizeFund, TotalsFollowTheHiddenColumnsAndATypedTotalStays)
{
    LoadGrid(model);
    type(2, kPrizePerWin, QStringLiteral("2")); // row 2 copies down too
    type(2, kPrizePerLoss, QStringLiteral("1"));
    type(2, kPrizePlace, QStringLiteral("10"));
    type(2, kPrizeHigh, QStringLiteral("3.25"));
    type(2, kPrizeOwed, QStringLiteral("4"));
    // Ann: 1 win x 2 + 1.5 losses x 1 + 10 + 3.25 - 4
    EXPECT_EQ(cell(2, kPrizeTotal), QStringLiteral("12.75"));

    // Hiding the wins takes their money out of the total: 12.75 less 1 win x 2 leaves 10.75. The
    // flag has to be applied to the grid before the recompute, and the cursor is put on Ann's row
    // because that row's total is checked.
    model.Hide[kHideWins] = true;
    ApplyColumnHides(model);
    model.Grid.setRow(2);
    ComputeColumns(model);
    EXPECT_EQ(cell(2, kPrizeTotal), QStringLiteral("10.75"));

    // An edit of the total column itself is kept as typed; the sum of the row's other columns does
    // not replace it.
    type(2, kPrizeTotal, QStringLiteral("99"));
    EXPECT_EQ(cell(2, kPrizeTotal), QStringLiteral("99.00"));
    model.MiscAmount = QStringLiteral("20.50");
    // No text is passed this time, so row 2 is an ordinary row again and its typed 99.00 gives way
    // to the computed 10.75.
    ComputeColumns(model);
    EXPECT_EQ(cell(2, kPrizeTotal), QStringLiteral("10.75")) << "recomputed by the next run on its row";

    // The override is typed again so that the grand total is checked against a row whose total
    // does not follow from its other cells.
    type(2, kPrizeTotal, QStringLiteral("99"));
    plat::Currency visible;
    // The expected sum is read from the cells themselves. No row is hidden yet, so each of them
    // counts, and the miscellaneous amount comes on top.
    for (int row = 1; row <= model.DataRows; ++row)
        visible += plat::Currency::fromText(cell(row, kPrizeTotal));
    EXPECT_EQ(model.GrandTotal, visible + plat::Currency::fromText(u"20.50"));
    // A hidden row leaves the grand total; text that is no number counts 0.
    model.Hide[kHideTeams] = true;
    ApplyRowHides(model);
    // Row 3's amount is kept before "abc" overwrites it, because the expected total has to be
    // reduced by what the row used to add.
    const plat::Currency row3 = plat::Currency::fromText(cell(3, kPrizeTotal));
    model.Grid.setTextMatrix(3, kPrizeTotal, QStringLiteral("abc"));
    // ComputeGrandTotal adds up the totals as they stand. Ann's typed 99.00 therefore survives,
    // which a full recompute on row 2 would have replaced.
    ComputeGrandTotal(model);
    EXPECT_EQ(model.GrandTotal, visible - plat::Currency::fromText(cell(1, kPrizeTotal))
                                    - plat::Currency::fromText(cell(4, kPrizeTotal)) - row3
                                    + plat::Currency::fromText(u"20.50"));
}

// A 5-row grid; widths and heights of 10 twips count as hidden.
struct CursorCase {
    // Names the case in failure messages. The test also compares it to pick the one case that
    // needs a narrow column.
    const char* what;
    // Rows listed here get height 0 and the columns below get width 0. Row 0 and column 0 are the
    // headings, so the positions count from 1.
    std::vector<int> hiddenRows;
    std::vector<int> hiddenCols;
    int row, col;
    bool backwards;
    int toRow, toCol;
    // The value MoveGridCursor returns. It is true when the rows below the cursor exist but are
    // all hidden: from row 3 with 4 and 5 hidden, the cursor stops on hidden row 5. Leaving row 5
    // itself wraps to the top and gives false.
    bool atEnd;
};

TEST(PrizeFundCursor, MovesToTheNextVisibleCell)
{
    const std::vector<CursorCase> cases = {
        {"right", {}, {}, 2, 1, false, 2, 2, false},
        {"right past hidden columns", {}, {2, 3, 4}, 2, 1, false, 2, 5, false},
        {"last column to the next row", {}, {}, 2, 8, false, 3, 1, false},
        {"first visible data column", {}, {1, 2}, 2, 8, false, 3, 3, false},
        {"past hidden rows", {3, 4}, {}, 2, 8, false, 5, 1, false},
        {"last row wraps to row 1", {}, {}, 5, 8, false, 1, 1, false},
        {"wraps to the first shown row", {1}, {1}, 5, 8, false, 2, 2, false},
        {"every row below hidden", {4, 5}, {}, 3, 8, false, 5, 1, true},
        {"left", {}, {}, 2, 3, true, 2, 2, false},
        {"left past hidden columns", {}, {5, 6, 7}, 2, 8, true, 2, 4, false},
        {"first column to the row above", {}, {}, 3, 1, true, 2, 8, false},
        {"up past hidden rows", {2, 3}, {}, 4, 1, true, 1, 8, false},
        {"row 1 wraps to the bottom right", {}, {}, 1, 1, true, 5, 8, false},
        {"first visible data column wraps", {}, {1, 2}, 1, 3, true, 5, 8, false},
        {"first visible data column goes up", {}, {1, 2}, 3, 3, true, 2, 8, false},
        {"10 twips is hidden", {}, {}, 2, 1, false, 2, 3, false},
    };
    for (const CursorCase& c : cases) {
        // Six rows are the heading and five data rows. Each case gets a new grid, so hidden rows
        // and columns do not carry over to the next one.
        plat::Grid grid(6, kPrizeCols, 1, 1);
        // Widths and heights are set outright, so a cell is visible unless the case hides it.
        for (int col = 0; col < kPrizeCols; ++col)
            grid.setColWidth(col, 900);
        for (int row = 0; row < 6; ++row)
            grid.setRowHeight(row, kPrizeRowHeight);
        for (int row : c.hiddenRows)
            grid.setRowHeight(row, 0);
        for (int col : c.hiddenCols)
            grid.setColWidth(col, 0);
        // The case lists can express a size of 0 but not 10, so column 2 is narrowed here. The
        // cursor then has to go from column 1 to 3.
        if (std::string(c.what) == "10 twips is hidden")
            grid.setColWidth(2, 10);
        grid.setRow(c.row);
        grid.setCol(c.col);
        const bool atEnd = MoveGridCursor(grid, c.backwards);
        EXPECT_EQ(grid.Row(), c.toRow) << c.what;
        EXPECT_EQ(grid.Col(), c.toCol) << c.what;
        EXPECT_EQ(atEnd, c.atEnd) << c.what;
    }
}

TEST_F(PrizeFund, FirstCloseWritesFortyThreeLines)
{
    // The file must not exist yet, since the expected lines are the defaults that LoadPrize gives
    // without one.
    ASSERT_FALSE(plat::fileExists(folder.path(), QStringLiteral("Prize.Tqk")));
    LoadPrize(model);
    ASSERT_TRUE(SavePrize(model));
    const QByteArray bytes = fileBytes(folder.filePath(QStringLiteral("Prize.Tqk")));
    const QList<QByteArray> lines = bytes.split('\n');
    // The lines are 20 states, 16 names, 4 "Temp", 16 values, 4 ".00", 20 zeros and 8 hide marks:
    // 1 + 16 + 4 + 16 + 4 + 1 + 1 = 43. Splitting at the last LF adds an empty 44th piece.
    ASSERT_EQ(lines.size(), 44); // 43 lines, each ending in CR LF
    EXPECT_EQ(lines[0], QByteArray(" 0 ").repeated(20) + '\r');
    EXPECT_EQ(lines[1], "One Hundreds\r");
    EXPECT_EQ(lines[17], "Temp\r");
    EXPECT_EQ(lines[21], "100\r");
    // Values start at index 21, so index 29 belongs to denomination 8, the one worth .50.
    EXPECT_EQ(lines[29], ".50\r");
    EXPECT_EQ(lines[37], ".00\r");
    EXPECT_EQ(lines[41], QByteArray(" 0 ").repeated(20) + '\r');
    EXPECT_EQ(lines[42], QByteArray(" 0 ").repeated(8) + '\r');
}

TEST_F(PrizeFund, SettingsComeBackAndAShortFileKeepsTheMarks)
{
    // The comma and the quotes in the name would break a reader that split lines into fields, so
    // the name has to come back whole.
    model.Denominations[0] = {1, QStringLiteral("Big, \"Bills\""), QStringLiteral("100")};
    model.Denominations[8] = {2, QStringLiteral("Halves"), QStringLiteral(".50")};
    model.Denominations[6] = {1, QStringLiteral("Tokens"), QStringLiteral("lots")};
    model.Hide[kHideSubs] = true;
    model.Hide[kHidePlace] = true;
    ASSERT_TRUE(SavePrize(model));
    PrizeFundModel back;
    LoadPrize(back);
    EXPECT_EQ(back.Denominations[0].Name, QStringLiteral("Big, \"Bills\""));
    EXPECT_EQ(back.Denominations[0].State, 1);
    EXPECT_EQ(back.Denominations[8].State, 2);
    // A value is read as a number and turned back into text, so ".50" returns as "0.5".
    EXPECT_EQ(back.Denominations[8].Value, QStringLiteral("0.5"));
    EXPECT_EQ(back.Denominations[6].Value, QStringLiteral("0")) << "a value that is no number reads as 0";
    EXPECT_EQ(back.Hide, model.Hide);

    // Written by hand without line 43: read, and the marks stay as they were.
    QByteArray hand = "1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    // Same order as a saved file: 16 names, 4 fillers, 16 values, 4 amounts and the line of zeros.
    // The states above are separated by commas where SavePrize writes blanks, and both forms are
    // read.
    for (int i = 0; i < 16; ++i)
        hand += "Name" + QByteArray::number(i) + "\r\n";
    hand += QByteArray("Temp\r\n").repeated(4);
    for (int i = 0; i < 16; ++i)
        hand += QByteArray::number(i + 1) + "\r\n";
    hand += QByteArray(".00\r\n").repeated(4) + QByteArray(" 0 ").repeated(20) + "\r\n";
    writeFileBytes(folder.filePath(QStringLiteral("Prize.Tqk")), hand);
    PrizeFundModel shortFile;
    // Set before loading, so that a mark left alone can be told from one reset to false.
    shortFile.Hide[kHideTeams] = true;
    LoadPrize(shortFile);
    // The first line begins "1,0,1", so the third state belongs to index 2.
    EXPECT_EQ(shortFile.Denominations[2].State, 1);
    EXPECT_EQ(shortFile.Denominations[15].Name, QStringLiteral("Name15"));
    EXPECT_EQ(shortFile.Denominations[15].Value, QStringLiteral("16"));
    EXPECT_TRUE(shortFile.Hide[kHideTeams]);
    EXPECT_FALSE(shortFile.Hide[kHideSubs]);
}

TEST_F(PrizeFund, WorkingCopyComesBackUntilTheWeekIsSaved)
{
    OpenPrizeFund(model);
    EXPECT_FALSE(model.LastSessionAvailable);
    type(1, kPrizePerWin, QStringLiteral("1.5"));
    type(5, kPrizePlace, QStringLiteral("12.25"));
    // A typed total that the row's other amounts do not add up to. It comes back only if the
    // file's total is used and not a fresh sum.
    type(6, kPrizeTotal, QStringLiteral("77.7"));
    model.MiscDescription = QStringLiteral("Secretary, \"thanks\"");
    model.MiscAmount = QStringLiteral("15");
    // The miscellaneous amount was assigned directly, so the sum is brought up to date before
    // saving. ComputeColumns would have recomputed row 6 and lost the 77.70.
    ComputeGrandTotal(model);
    ASSERT_TRUE(SaveWorkingCopy(model));
    const QStringList lines = QString::fromLatin1(fileBytes(folder.filePath(QStringLiteral("Prize.$$$")))).split(QStringLiteral("\r\n"));
    // The eight amounts of row 1 in column order: 30 wins at 1.5, 10 losses, and 45 as the total.
    EXPECT_EQ(lines[0], QStringLiteral(" 30  1.5  10  0  0  0  0  45 "));
    // Rows take indexes 0 to DataRows - 1, then come the description, the miscellaneous amount and
    // the grand total at DataRows + 2.
    EXPECT_EQ(lines[model.DataRows + 2], plat::PrintForm(model.GrandTotal.toSingle()));

    PrizeFundModel back;
    OpenPrizeFund(back);
    EXPECT_TRUE(back.LastSessionAvailable);
    // Every amount back (an empty cell comes back as its number form, ".00").
    for (int row = 1; row <= model.DataRows; ++row)
        for (int col = 1; col < kPrizeCols; ++col)
            EXPECT_EQ(back.Grid.TextMatrix(row, col), PrizeCellFormat(col, model.Grid.TextMatrix(row, col)))
                << row << "," << col;
    // The loop compares with the first model, so it would pass if both had lost the typed amounts.
    // These literal values rule that out.
    EXPECT_EQ(back.Grid.TextMatrix(5, kPrizePlace), QStringLiteral("12.25"));
    EXPECT_EQ(back.Grid.TextMatrix(6, kPrizeTotal), QStringLiteral("77.70"));
    EXPECT_EQ(back.MiscDescription, model.MiscDescription);
    EXPECT_EQ(back.MiscAmount, QStringLiteral("15.00"));
    EXPECT_EQ(back.GrandTotal, model.GrandTotal);

    // Fewer rows in the file than in the grid: the rows past its end keep what the week gave.
    writeFileBytes(folder.filePath(QStringLiteral("Prize.$$$")),
                   " 1  2  3  4  5  6  7  8 \r\nMisc\r\n 4 \r\n 12.5 \r\n");
    PrizeFundModel fewer;
    OpenPrizeFund(fewer);
    // The single row in the file replaces row 1, its eighth number being the total. Row 2 shows
    // the week's 1.0 win and no amount per win.
    EXPECT_EQ(fewer.Grid.TextMatrix(1, kPrizeTotal), QStringLiteral("8.00"));
    EXPECT_EQ(fewer.Grid.TextMatrix(2, kPrizeWins), QStringLiteral("1.0"));
    EXPECT_EQ(fewer.Grid.TextMatrix(2, kPrizePerWin), QString());

    // Saving the week deletes the working copy, so the next opening has no last session to offer.
    SaveWeekFile();
    EXPECT_FALSE(plat::fileExists(folder.path(), QStringLiteral("Prize.$$$")));
    PrizeFundModel afterSave;
    OpenPrizeFund(afterSave);
    EXPECT_FALSE(afterSave.LastSessionAvailable);
}

TEST_F(PrizeFund, AFailedWriteIsTold)
{
    // A directory takes the file's name, so the file cannot be opened for writing. An existing
    // file goes first, as mkdir would fail on it; the result of the removal does not matter.
    QFile::remove(folder.filePath(QStringLiteral("Prize.Tqk")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Prize.Tqk")));
    EXPECT_FALSE(SavePrize(model));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages()[0].prompt.contains(QStringLiteral("could not be saved")));
}

} // namespace
