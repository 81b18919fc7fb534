// The bowler and sub grid as data: its rows, headings, colours and columns, the series and the
// temporary average, the record-number lookups, and the write-back found by record number.
#include "roster/BowlerGrid.h"
#include "roster/Locate.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/RecordFile.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace roster;

// Two teams of four slots and three subs: team 1 is "Strikers", team 2 "Pin Pals"; the last slot
// of each team is empty and sub 2 is hidden, so the grid has 2 + 2 x 5 + 1 + 2 = 15 rows.
class BowlerGrid : public ::testing::Test {
protected:
    // The games and decimals set here decide the expected texts: three games leave games 4 to 6
    // out of a series, and one decimal gives averages such as "180.0".
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(4)
            .subs(3)
            .teamName(1, "Strikers")
            .teamName(2, "Pin Pals")
            .bowler(1, 1, "Ann", "Archer", 2)
            .configure([](ConstantRec& c) {
                c.GamesPerSession = 3;
                c.MaleHndcpBase = 200;
                c.AvgDecimals = 1;
            })
            .build();
        // The week array is indexed by slot first and team second, so this empties slot 4 of both
        // teams. Both changes are made after build(), on the week rows in memory.
        for (int team : {1, 2})
            BowlerWeek[4][team] = WeekRow {};
        SubWeek[2][34] = 1;
    }

    // Opens the file anew and reads the raw bytes, so a test sees what was stored on disk and not
    // what the shared record buffer holds.
    QByteArray bowlerRecord(int recNo)
    {
        QByteArray bytes;
        plat::RecordFile(folder.filePath("BowlrRec.Tqk"), BowlerRec::kSize).read(recNo, bytes);
        return bytes;
    }
    // Finds a row by the record number shown in column 0, wherever the row has moved to. It gives
    // -1 when no row has the number, and callers use the result as a row index unchecked, so they
    // must ask for a number that is in the grid.
    int rowOf(int recNo)
    {
        for (int row = kFirstBowlerRow; row < grid.Rows(); ++row)
            if (grid.TextMatrix(row, 0) == QString::number(recNo))
                return row;
        return -1;
    }

    tnxtest::TempLeagueFolder folder;
    plat::Grid grid;
    BowlerPageFigures page;
};

TEST_F(BowlerGrid, RowsFollowTeamsSlotsAndActiveSubsWithHeadingsAndColours)
{
    StuffGrid2(grid, false);
    // Rows 0 and 1 are headings, 2 is the heading of team 1 with its slots in 3 to 6, 7 that of
    // team 2 with slots in 8 to 11, 12 the subs' heading, and 13 and 14 hold subs 1 and 3.
    ASSERT_EQ(grid.Rows(), 15);
    EXPECT_EQ(grid.Cols(), 48);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.FixedCols(), 2);
    EXPECT_EQ(grid.TextMatrix(2, 1), "{ 1} Strikers");
    EXPECT_EQ(grid.TextMatrix(2, 2), "{ 1} Strikers");
    EXPECT_EQ(grid.TextMatrix(7, 1), "{ 2} Pin Pals");
    EXPECT_EQ(grid.TextMatrix(12, 1), " Subs");
    EXPECT_EQ(grid.TextMatrix(3, 0), QString::number(static_cast<int>(BowlerWeek[1][1][0])));
    EXPECT_EQ(grid.TextMatrix(3, 1), "Ann Archer");
    EXPECT_EQ(grid.TextMatrix(13, 0), QString::number(static_cast<int>(SubWeek[1][0])));
    EXPECT_EQ(grid.TextMatrix(14, 0), QString::number(static_cast<int>(SubWeek[3][0]))) << "the hidden sub has no row";
    // An empty slot keeps its row and is only given height 0, so the rows below do not shift when
    // blank rows are shown. A hidden sub, in contrast, gets no row.
    for (int row : {6, 11}) {
        EXPECT_EQ(grid.RowHeight(row), 0) << "empty slot " << row;
        EXPECT_TRUE(grid.TextMatrix(row, 0).isEmpty());
    }
    EXPECT_EQ(grid.RowHeight(2), 240);
    EXPECT_EQ(grid.RowHeight(3), 240);
    ShowBlankRows(grid, true);
    EXPECT_EQ(grid.RowHeight(6), 240);
    ShowBlankRows(grid, false);
    EXPECT_EQ(grid.RowHeight(6), 0);
    // Filling the grid with true shows the blank rows at once, with no call to ShowBlankRows. The
    // last bowler column is 41 although the grid has 48 columns.
    EXPECT_EQ(StuffGrid2(grid, true).LastBowlerCol, 41);
    EXPECT_EQ(grid.RowHeight(11), 240);

    EXPECT_EQ(grid.CellBackColor(2, 5), QColor(192, 192, 192));
    EXPECT_EQ(grid.CellBackColor(3, 0), QColor(255, 192, 255)) << "a woman";
    EXPECT_EQ(grid.CellBackColor(3, 1), QColor(192, 255, 255));
    EXPECT_EQ(grid.CellBackColor(3, 10), QColor(255, 255, 255)) << "odd team";
    // A sub's colour is compared with the one worked out from the sex code in value 31 of the week
    // row, since this test does not choose the sub's sex.
    EXPECT_EQ(grid.CellBackColor(13, 0), SexCodeColour(static_cast<int>(SubWeek[1][31])));
    EXPECT_FALSE(grid.CellBackColor(13, 10).isValid()) << "a sub row colours column 0 only";
}

TEST_F(BowlerGrid, TeamHeadingsRightAlignTheirPosition)
{
    // A second, larger league replaces the one from SetUp. With two slots a team takes three rows,
    // so team t has its heading in row 2 + (t - 1) * 3: row 8 for team 3 and row 35 for team 12.
    // Without subs there is no subs' heading row either.
    tnxtest::LeagueBuilder().teams(12).positions(2).subs(0).teamName(3, "Strikers").teamName(12, "Pin Pals").build();
    StuffGrid2(grid, true);
    EXPECT_EQ(grid.Rows(), 2 + 12 * 3);
    EXPECT_EQ(grid.TextMatrix(2 + 2 * 3, 1), "{ 3} Strikers");
    EXPECT_EQ(grid.TextMatrix(2 + 11 * 3, 1), "{12} Pin Pals");
}

TEST_F(BowlerGrid, ColumnsFollowGamesHandicapBasesAndThresholds)
{
    struct Case {
        int games, male, female, junior;
        std::vector<int> hidden, shown;
    };
    // Game g stands in column 6 + g, so a three-game night hides columns 10 to 12. Columns 19, 20,
    // 22 and 24 are hidden when all three handicap bases are 0; the junior base alone, set to 5 in
    // the second case, is enough to show them.
    const Case cases[] = {
        {3, 0, 0, 0, {2, 6, 10, 11, 12, 19, 20, 22, 24, 42, 47}, {7, 9, 13, 18, 21, 23, 41}},
        {6, 0, 0, 5, {2, 42}, {12, 19, 20, 22, 24}},
    };
    // The same grid is filled again for the second case, so columns that the first case set to
    // width 0 must get their width back.
    for (const Case& c : cases) {
        LeagueConst.GamesPerSession = static_cast<int16_t>(c.games);
        LeagueConst.MaleHndcpBase = static_cast<int16_t>(c.male);
        LeagueConst.FemaleHndcpBase = static_cast<int16_t>(c.female);
        LeagueConst.JrHndcpBase = static_cast<int16_t>(c.junior);
        EXPECT_EQ(StuffGrid2(grid, false).LastBowlerCol, 41);
        for (int col : c.hidden)
            EXPECT_EQ(grid.ColWidth(col), 0) << "column " << col << ", " << c.games << " games";
        for (int col : c.shown)
            EXPECT_GT(grid.ColWidth(col), 0) << "column " << col << ", " << c.games << " games";
    }
    // The thresholds are part of the column headings, and the grid is filled again so that the
    // heading in column 30 takes the new number. The status texts for columns 30 and 31 contain
    // the same numbers.
    LeagueConst.Threshold2 = 200;
    LeagueConst.Threshold3 = 600;
    StuffGrid2(grid, false);
    EXPECT_EQ(grid.TextMatrix(1, 30), "200");
    EXPECT_EQ(BowlerColumnStatus(30), "# Of 200 = Number of 200 games bowled");
    EXPECT_EQ(BowlerColumnStatus(31), "# Of 600 = Number of 600 series bowled");
    EXPECT_EQ(BowlerColumnStatus(19), "Cur Cndcp = Current handicap");
    EXPECT_EQ(BowlerColumnStatus(8), "Game 2 =  Second game bowled");
    EXPECT_EQ(BowlerColumnStatus(12), "Game 6 =  Sixth game bowled");
    EXPECT_TRUE(BowlerColumnStatus(3).isEmpty());

    // Opening the name parts swaps the full name in column 1 for the separate part columns;
    // closing them reverses it. One of the two views has width 0 at a time.
    OpenNameParts(grid, true);
    EXPECT_EQ(grid.ColWidth(1), 0);
    EXPECT_EQ(grid.ColWidth(2), 1800);
    EXPECT_EQ(grid.ColWidth(6), 640);
    OpenNameParts(grid, false);
    EXPECT_EQ(grid.ColWidth(1), 2500);
    EXPECT_EQ(grid.ColWidth(4), 0);
}

TEST_F(BowlerGrid, KeysAndLimitsPerColumn)
{
    struct Case {
        int col;
        QChar key;
        bool accepted;
    };
    // Game columns take a minus sign but no decimal point, the series in column 13 takes neither,
    // and columns 17, 18 and 25 take the point. Name columns accept an accented letter such as
    // 0xE9 but not 0x0101. Backspace, character 8, must pass even in a number column, or typing
    // could not be corrected.
    const Case cases[] = {
        {7, u'7', true}, {7, u'-', true}, {7, u'.', false}, {12, u'-', true}, {13, u'-', false}, {14, u'5', true},
        {16, u'.', false}, {17, u'.', true}, {18, u'.', true}, {19, u'.', false}, {25, u'.', true}, {28, u'.', false},
        {34, u'3', true}, {2, u'a', true}, {4, u'\u00e9', true}, {4, QChar(0x0101), false}, {6, u'j', true},
        {0, u'1', false}, {1, u'a', false}, {35, u'1', false}, {7, QChar(8), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BowlerColumnAcceptsKey(c.col, c.key), c.accepted) << "column " << c.col << " key " << int(c.key.unicode());
    // Columns 0, 1 and 35, which refuse typed keys above, also have the limit 0.
    const std::pair<int, int> limits[] = {{0, 0}, {1, 0}, {2, 16}, {3, 2}, {4, 21}, {5, 11}, {6, 4}, {7, 4},
                                          {13, 5}, {15, 3}, {17, 6}, {25, 5}, {28, 2}, {34, 3}, {35, 0}};
    for (const auto& [col, len] : limits)
        EXPECT_EQ(BowlerColumnMaxLen(col), len) << "column " << col;
    // With proper case on, a letter typed after the space in "Ann " becomes a capital, while one
    // typed straight after "Ann" continues the word and stays small.
    LeagueConst.AutoProperCase = 1;
    EXPECT_EQ(PCaseIt2(u'a', "Ann ", 4), u'A');
    EXPECT_EQ(PCaseIt2(u'a', "Ann", 3), u'a');
}

TEST_F(BowlerGrid, SeriesCountsPositiveGamesOfTheNightAndMovesThePins)
{
    struct Case {
        int games;
        std::vector<QString> scores; // games 1..6
        QString series, pins;
    };
    // The pins lose the old series and gain the new one. In the first case the old series is 500,
    // so 9000 - 500 + 385 gives 8885; with no valid game the new series is 0 and 8500 remains.
    const Case cases[] = {
        {3, {"180", "0", "205", "", "", ""}, "385", "8885"},
        {3, {"180", "-20", "205", "190", "", ""}, "385", "8885"}, // a negative game and game 4 do not count
        {6, {"100", "100", "100", "100", "100", "150"}, "650", "9150"},
        {3, {"", "x", "", "", "", ""}, "0", "8500"},
    };
    StuffGrid2(grid, true);
    for (const Case& c : cases) {
        LeagueConst.GamesPerSession = static_cast<int16_t>(c.games);
        // The calculation overwrites both cells, so each case starts again from a series of 500
        // and 9000 pins.
        grid.setTextMatrix(3, 13, "500");
        grid.setTextMatrix(3, 14, "9000");
        for (int g = 0; g < 6; ++g)
            grid.setTextMatrix(3, 7 + g, c.scores[static_cast<size_t>(g)]);
        // The column passed is the one being left, here the last game of the night: 9 for three
        // games and 12 for six.
        CalcSeriesBowler(grid, 3, 6 + c.games, page);
        EXPECT_EQ(grid.TextMatrix(3, 13), c.series) << c.games << " games";
        EXPECT_EQ(grid.TextMatrix(3, 14), c.pins) << c.games << " games";
    }
    // Leaving column 26 or 27 tidies that cell's own number: 2.5 stays as it is and 3 becomes 3.0.
    grid.setTextMatrix(3, 26, "2.5");
    CalcSeriesBowler(grid, 3, 26, page);
    EXPECT_EQ(grid.TextMatrix(3, 26), "2.5");
    grid.setTextMatrix(3, 27, "3");
    CalcSeriesBowler(grid, 3, 27, page);
    EXPECT_EQ(grid.TextMatrix(3, 27), "3.0");

    // The page: its own series box never counts, and pins without a number give just the series.
    BowlerPageFigures p;
    p.Games = {"100", "200", "150", "", "", ""};
    // The box holds the old series, so it is left out of the new sum of 450 but is still taken off
    // the pins: 5000 - 999 + 450 = 4451.
    p.Series = "999";
    p.Pins = "5000";
    LeagueConst.GamesPerSession = 3;
    CalcBowlerSeries(p);
    EXPECT_EQ(p.Series, "450");
    EXPECT_EQ(p.Pins, "4451");
    // With no pins there is nothing to subtract from. The result is the full 450, not the 0 that
    // taking off the old series of 450 would give.
    p.Pins = "";
    CalcBowlerSeries(p);
    EXPECT_EQ(p.Pins, "450");
}

TEST_F(BowlerGrid, TemporaryAverageShowsTheRulesResultAndPutsTheRowBack)
{
    const int recNo = static_cast<int>(BowlerWeek[2][1][0]);
    const WeekRow before = BowlerWeek[2][1];
    // Both states of the change mark are tried, because a calculation that simply cleared or set
    // it would pass with one of them.
    for (int16_t changed : {int16_t(0), int16_t(-1)}) {
        DataChanged = changed;
        // The average is set back to 0 on each pass, so the 180.0 expected below, 1800 pins over
        // 10 games, must come from this pass.
        page.Pins = "1800";
        page.GamesBowled = "10";
        page.CurAvg = "0";
        page.CurHndcp = "0";
        RecNo = static_cast<int16_t>(recNo);
        CalcTempBowlerAvg(page);
        EXPECT_EQ(DataChanged, changed);
        EXPECT_EQ(BowlerWeek[2][1], before);
        EXPECT_EQ(page.CurAvg, "180.0");
    }
    // A sub, and a number held by nobody: the page stays.
    const WeekRow sub = SubWeek[1];
    // The page still says 10 games from the loop above, so 1500 pins give 150.0.
    RecNo = static_cast<int16_t>(SubWeek[1][0]);
    page.Pins = "1500";
    CalcTempBowlerAvg(page);
    EXPECT_EQ(page.CurAvg, "150.0");
    EXPECT_EQ(SubWeek[1], sub);
    RecNo = 999;
    // Text that no calculation could produce shows that the page was left alone.
    page.CurAvg = "kept";
    CalcTempBowlerAvg(page);
    EXPECT_EQ(page.CurAvg, "kept");
}

TEST_F(BowlerGrid, LookupsFindSlotsBeforeSubsAndMarkWhatIsMissing)
{
    const auto bowlerRec = static_cast<int16_t>(BowlerWeek[3][2][0]);
    SubWeek[3][0] = bowlerRec; // held by a slot and a sub
    struct Case {
        int16_t recNo;
        int16_t subBefore;
        int team, slot, sub;
    };
    // A match in a slot sets team and slot and leaves SubIdx at its earlier 7, so SubIdx alone
    // does not tell whether a sub was found. A sub match sets team and slot to 0. A number held by
    // nobody gives NumSubs + 1, one past the last sub. Record 0 matches the first empty slot, so
    // callers looking for a real bowler must not pass 0.
    const Case cases[] = {
        {bowlerRec, 7, 2, 3, 7},
        {static_cast<int16_t>(SubWeek[1][0]), 7, 0, 0, 1},
        {999, 7, 0, 0, NumSubs + 1},
        {0, 7, 1, 4, 7}, // an empty slot holds record 0
    };
    for (const Case& c : cases) {
        RecNo = c.recNo;
        SubIdx = c.subBefore;
        // The 9 fits no team or slot in this league, so an index the lookup failed to set would
        // show.
        TeamIdx = BowlerIdx = 9;
        LocateBowlerOrSub();
        EXPECT_EQ(TeamIdx, c.team) << "record " << c.recNo;
        EXPECT_EQ(BowlerIdx, c.slot) << "record " << c.recNo;
        EXPECT_EQ(SubIdx, c.sub) << "record " << c.recNo;
    }
    RecNo = static_cast<int16_t>(TeamWeek[2][0]);
    FindTeamByRecNo();
    EXPECT_EQ(TeamIdx, 2);
    RecNo = 99;
    FindTeamByRecNo();
    // A team that is not found is marked like a missing sub, by the index one past the last: 3 in
    // this league.
    EXPECT_EQ(TeamIdx, NumTeams + 1);
}

TEST_F(BowlerGrid, JuniorToggleRecoloursAndTheWriteBackStoresSexCodeFour)
{
    StuffGrid2(grid, false);
    const int recNo = static_cast<int>(BowlerWeek[1][1][0]);
    const QByteArray before = bowlerRecord(recNo);
    ASSERT_EQ(grid.TextMatrix(3, 36), "  F");
    EXPECT_EQ(grid.CellBackColor(3, 0), QColor(255, 192, 255));
    // Ticking the junior mark recolours column 0 at once, but the week row and the record change
    // only with the write-back below.
    EXPECT_TRUE(ToggleBowlerCell(grid, 3, 37));
    EXPECT_EQ(grid.TextMatrix(3, 37), "True");
    EXPECT_EQ(grid.CellBackColor(3, 0), QColor(255, 0, 255));
    EXPECT_FALSE(ToggleBowlerCell(grid, 2, 37)) << "a heading row has nothing to toggle";
    StuffGridScore2(grid);
    EXPECT_FLOAT_EQ(BowlerWeek[1][1][31], 4);
    const QByteArray after = bowlerRecord(recNo);
    ASSERT_EQ(after.size(), 384);
    // The sex code is a 16-bit number stored low byte first at offset 168. Comparing the bytes on
    // both sides of it shows that the write-back changed nothing else in the 384-byte record.
    EXPECT_EQ(after.mid(168, 2), QByteArray("\x04\x00", 2));
    EXPECT_EQ(after.left(168), before.left(168));
    EXPECT_EQ(after.mid(170), before.mid(170));

    ToggleBowlerCell(grid, 3, 36); // "  M": a junior boy
    EXPECT_EQ(grid.CellBackColor(3, 0), QColor(0, 192, 192));
}

TEST_F(BowlerGrid, WriteBackFindsEachOwnerByRecordNumber)
{
    StuffGrid2(grid, false);
    const int annRow = rowOf(static_cast<int>(BowlerWeek[1][1][0]));
    const int subRow = rowOf(static_cast<int>(SubWeek[3][0]));
    // Rows handed to another place (a sort, a find) still reach their own week rows.
    const plat::Grid before = grid;
    for (int row = kFirstBowlerRow; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col)
            grid.setTextMatrix(row, col, before.TextMatrix(grid.Rows() - 1 - row + kFirstBowlerRow, col));
    const int ann = rowOf(static_cast<int>(BowlerWeek[1][1][0]));
    const int sub = rowOf(static_cast<int>(SubWeek[3][0]));
    // Makes sure the reversal really moved both rows; otherwise a write-back that went by row
    // position would pass as well.
    ASSERT_NE(ann, annRow);
    ASSERT_NE(sub, subRow);
    // Pairs a grid column with its place in the week row. The order is not regular: column 25 goes
    // to value 40, between columns that go to 20 and 21. Each cell gets its column number plus
    // 100, so two columns swapped by mistake would show.
    const std::pair<int, int> map[] = {{7, 3}, {8, 4}, {9, 5}, {13, 9}, {14, 10}, {15, 11}, {17, 13}, {18, 14},
                                       {19, 15}, {20, 16}, {21, 17}, {24, 20}, {25, 40}, {26, 21}, {27, 22},
                                       {28, 23}, {29, 24}, {34, 29}};
    for (const auto& [col, value] : map)
        grid.setTextMatrix(ann, col, QString::number(col + 100));
    grid.setTextMatrix(ann, 16, "187.9");     // the book average's whole part
    grid.setTextMatrix(ann, 26, "12abc");     // the number at the start
    grid.setTextMatrix(ann, 27, "x");         // no number: 0
    // Column 35 is stored as 2 for True and 1 for False in value 30, as the bowler and the sub
    // below show, while a True in column 38 is stored as 1 in value 32.
    grid.setTextMatrix(ann, 35, "True");
    grid.setTextMatrix(ann, 38, "True");
    grid.setTextMatrix(sub, 7, "222");
    grid.setTextMatrix(sub, 35, "False");
    const int missing = rowOf(static_cast<int>(SubWeek[1][0]));
    // Sub 1 loses its only link to the grid, so its week row must come through unchanged, and the
    // rows after it must still be written.
    grid.setTextMatrix(missing, 0, "999"); // held by nobody: skipped
    const WeekRow sub1 = SubWeek[1];
    StuffGridScore2(grid);
    const WeekRow& w = BowlerWeek[1][1];
    for (const auto& [col, value] : map) {
        // These two cells were overwritten above with "12abc" and "x" and have their own
        // expectations below.
        if (col != 26 && col != 27) {
            EXPECT_FLOAT_EQ(w[value], col + 100) << "column " << col;
        }
    }
    EXPECT_FLOAT_EQ(w[12], 187);
    EXPECT_FLOAT_EQ(w[21], 12);
    EXPECT_FLOAT_EQ(w[22], 0);
    EXPECT_FLOAT_EQ(w[30], 2);
    EXPECT_FLOAT_EQ(w[32], 1);
    EXPECT_FLOAT_EQ(SubWeek[3][3], 222);
    EXPECT_FLOAT_EQ(SubWeek[3][30], 1);
    EXPECT_EQ(SubWeek[1], sub1);
}

TEST_F(BowlerGrid, MasterRecordChangesOnlyWhenItsMarksDifferAndAFailedWriteIsToldOnce)
{
    tnxtest::MessageScript msgs;
    StuffGrid2(grid, false);
    const QString path = folder.filePath("BowlrRec.Tqk");
    // The time of the last change serves as proof that the file was not written, which comparing
    // the contents could not give.
    const QDateTime stamp = QFileInfo(path).lastModified();
    StuffGridScore2(grid); // nothing changed: the file is not written
    EXPECT_EQ(QFileInfo(path).lastModified(), stamp);

    int row = rowOf(static_cast<int>(BowlerWeek[2][2][0]));
    grid.setTextMatrix(row, 40, "True");
    grid.setTextMatrix(row, 41, "True");
    StuffGridScore2(grid);
    QByteArray rec = bowlerRecord(static_cast<int>(BowlerWeek[2][2][0]));
    // The marks in columns 40 and 41 are stored as 16-bit numbers at offsets 216 and 312 of the
    // record.
    EXPECT_EQ(rec.mid(216, 2), QByteArray("\x01\x00", 2));
    EXPECT_EQ(rec.mid(312, 2), QByteArray("\x01\x00", 2));
    EXPECT_TRUE(msgs.messages().empty());

    // Two changed records and a folder that cannot be written: one message.
    grid.setTextMatrix(row, 40, "False");
    // Together with the mark taken back above, this makes two records that differ from the file,
    // so two writes fail in one write-back and a message for each would be counted as 2.
    grid.setTextMatrix(rowOf(static_cast<int>(BowlerWeek[1][2][0])), 40, "True");
    const QString here = folder.path();
    const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Root may write whatever the permissions say, so the failing write has to run without root
    // rights. The return value and the text in `told` carry the outcome back for the checks below.
    const tnxtest::UnprivilegedRun run = tnxtest::runUnprivileged({here}, [&](QByteArray& told) {
        // Code 3 separates a folder that could not be locked from a finished run, which returns 1.
        if (!QFile::setPermissions(here, QFile::ReadOwner | QFile::ExeOwner))
            return 3;
        StuffGridScore2(grid);
        told = QByteArray::number(static_cast<qlonglong>(msgs.messages().size()));
        QFile::setPermissions(here, writable);
        return 1;
    });
    // Repeated outside the run, so that the folder is writable again for its removal even when the
    // run ended before its own reset.
    QFile::setPermissions(here, writable);
    ASSERT_TRUE(run.ran) << "could not give the folder away or give up root rights";
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.output, "1");
    EXPECT_EQ(bowlerRecord(static_cast<int>(BowlerWeek[2][2][0])), rec) << "the file is as before";
}

TEST_F(BowlerGrid, AverageCellsTakeTheLeaguesDecimalsOnLeaving)
{
    // Decimals are padded with zeros or rounded to the league's number: 187.55 becomes 187.6 with
    // one decimal. With 0 decimals the typed text stays as it is, so 187.5 is not cut to a whole
    // number and "abc" is not replaced.
    const std::tuple<int, QString, QString> cases[] = {
        {2, "187.5", "187.50"}, {3, "187", "187.00"}, {1, "187.55", "187.6"}, {0, "187.5", "187.5"}, {0, "abc", "abc"},
    };
    for (const auto& [decimals, typed, shown] : cases) {
        LeagueConst.AvgDecimals = static_cast<int16_t>(decimals);
        EXPECT_EQ(AverageCellText(typed), shown) << decimals << " " << typed.toStdString();
    }
}

} // namespace
