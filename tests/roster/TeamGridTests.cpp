// The team grid as data: its fill, columns, key rules, series recalculation and write-back.
#include "roster/TeamGrid.h"

#include "core/State.h"
#include "platform/RecordFile.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

using namespace roster;

class TeamGrid : public ::testing::Test {
protected:
    // Three teams with record numbers 3, 1, 2 (week order differs from record order); team 1 of
    // the week bowled 150/160/170, series 480, PinsS 4800, PinsH 5400.
    void SetUp() override
    {
        LeagueConst.GamesPerSession = 3;
        LeagueConst.TeamHndcpType = 0;
        LeagueConst.PetersonPoints = 0;
        LeagueConst.AutoProperCase = 1;
        NumTeams = 3;
        plat::RecordFile file(folder.filePath("TeamRec.Tqk"), TeamRec::kSize);
        const char* names[] = {"Alley Cats", "Blind", "Pin Pals"};
        for (int rec = 1; rec <= 3; ++rec) {
            QByteArray bytes = QByteArray(names[rec - 1]).leftJustified(30, ' ');
            for (int b = 30; b < TeamRec::kSize; ++b)
                bytes.append(static_cast<char>(b + rec));
            ASSERT_TRUE(file.write(rec, bytes));
        }
        const float recNos[] = {0, 3, 1, 2};
        for (int team = 1; team <= 3; ++team) {
            TeamWeek[team] = WeekRow {};
            TeamWeek[team][0] = recNos[team];
        }
        WeekRow& t = TeamWeek[1];
        t[3] = 150, t[4] = 160, t[5] = 170, t[9] = 480, t[10] = 4800, t[11] = 5400;
        t[34] = 2, t[14] = 14, t[15] = 15, t[12] = 12, t[13] = 13, t[17] = 33;
    }

    QByteArray record(int recNo)
    {
        QByteArray bytes;
        plat::RecordFile(folder.filePath("TeamRec.Tqk"), TeamRec::kSize).read(recNo, bytes);
        return bytes;
    }

    // Types `text` into cell (row, col) as the box does and commits it as Enter does.
    static void typeInto(plat::Grid& grid, int row, int col, const QString& text)
    {
        grid.setRow(row);
        grid.setCol(col);
        grid.setTextMatrix(row, col, text);
        CalcTeamSeries(grid);
    }

    tnxtest::TempLeagueFolder folder;
    plat::Grid grid;
};

TEST_F(TeamGrid, FillKeepsWeekOrderAndShowsValuesInTheirColumns)
{
    StuffGrid1(grid);
    EXPECT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid.Cols(), 46);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.TextMatrix(1, 1), "Team Name");
    EXPECT_EQ(grid.TextMatrix(0, 12), "  Won");
    EXPECT_EQ(grid.TextMatrix(2, 0), "3");
    EXPECT_EQ(grid.TextMatrix(2, 1), "Pin Pals");
    EXPECT_EQ(grid.TextMatrix(3, 1), "Alley Cats");
    EXPECT_EQ(grid.TextMatrix(2, 4), "160");
    EXPECT_EQ(grid.TextMatrix(2, 9), "480");
    EXPECT_EQ(grid.TextMatrix(2, 12), "2.0");
    EXPECT_EQ(grid.TextMatrix(2, 15), "12.0");
    EXPECT_EQ(grid.TextMatrix(2, 18), "33");
    EXPECT_EQ(grid.CellAlignment(2, 1) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(grid.CellAlignment(2, 4) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(TeamGrid, ShownColumnsFollowGamesScratchAndPeterson)
{
    struct Case {
        int games, hndcpType, peterson;
        std::vector<int> hidden;
        int lastCol;
    };
    const Case cases[] = {
        {3, 0, 0, {2, 6, 7, 8, 17, 27, 28, 29, 30, 45}, 26},
        {3, 1, 0, {6, 7, 8, 11, 20, 22, 24, 25, 26, 27, 28, 29}, 23},
        {6, 0, 1, {2, 30}, 29},
    };
    for (const Case& c : cases) {
        LeagueConst.GamesPerSession = static_cast<int16_t>(c.games);
        LeagueConst.TeamHndcpType = static_cast<int16_t>(c.hndcpType);
        LeagueConst.PetersonPoints = static_cast<int16_t>(c.peterson);
        const TeamGridFill fill = StuffGrid1(grid);
        EXPECT_EQ(fill.LastTeamCol, c.lastCol) << c.games << " games, type " << c.hndcpType;
        for (int col : c.hidden)
            EXPECT_EQ(grid.ColWidth(col), 0) << "column " << col << ", " << c.games << " games";
        EXPECT_EQ(grid.ColWidth(1), 3000);
        EXPECT_EQ(grid.ColWidth(c.lastCol) > 0, true);
    }
    EXPECT_EQ(grid.ColWidth(17), 800);
}

TEST_F(TeamGrid, GameEditMovesSeriesAndBothPinTotals)
{
    StuffGrid1(grid);
    typeInto(grid, 2, 4, "250");
    EXPECT_EQ(grid.TextMatrix(2, 9), "570");
    EXPECT_EQ(grid.TextMatrix(2, 10), "4890");
    EXPECT_EQ(grid.TextMatrix(2, 11), "5490");
    typeInto(grid, 2, 5, "");
    EXPECT_EQ(grid.TextMatrix(2, 9), "400");
    EXPECT_EQ(grid.TextMatrix(2, 10), "4720");
    typeInto(grid, 2, 12, "1.5");
    EXPECT_EQ(grid.TextMatrix(2, 12), "1.5");
    typeInto(grid, 2, 13, "7");
    EXPECT_EQ(grid.TextMatrix(2, 13), "7.0");
}

TEST_F(TeamGrid, WriteBackMapsColumnsToWeekValues)
{
    StuffGrid1(grid);
    // column -> week value, each cell given a value of its own
    const std::pair<int, int> map[] = {
        {3, 3}, {4, 4}, {5, 5}, {9, 9}, {10, 10}, {11, 11}, {12, 34}, {13, 14}, {14, 15}, {15, 12},
        {16, 13}, {17, 16}, {18, 17}, {19, 18}, {20, 19}, {21, 20}, {22, 21}, {23, 22}, {24, 23},
        {25, 24}, {26, 25}, {27, 26}, {28, 27}, {29, 28},
    };
    for (const auto& [col, value] : map)
        grid.setTextMatrix(3, col, QString::number(col + 100) + (col == 12 ? ".5" : ""));
    grid.setTextMatrix(3, 0, "1");
    TeamWeek[2][0] = 1;
    StuffGridScore1(grid);
    for (const auto& [col, value] : map)
        EXPECT_FLOAT_EQ(TeamWeek[2][value], col + 100 + (col == 12 ? 0.5f : 0.f)) << "column " << col;
    EXPECT_FLOAT_EQ(TeamWeek[2][0], 1) << "the record number is never written";
    EXPECT_FLOAT_EQ(TeamWeek[2][1], 0);
}

TEST_F(TeamGrid, WriteBackOfEmptyAndNonNumberCells)
{
    StuffGrid1(grid);
    typeInto(grid, 2, 5, "");      // emptied game: 0, as the series counted it
    grid.setTextMatrix(2, 10, ""); // emptied total: kept
    grid.setTextMatrix(2, 13, "x");
    grid.setTextMatrix(2, 12, "1.5");
    StuffGridScore1(grid);
    EXPECT_FLOAT_EQ(TeamWeek[1][5], 0);
    EXPECT_FLOAT_EQ(TeamWeek[1][9], 310);
    EXPECT_FLOAT_EQ(TeamWeek[1][10], 4800);
    EXPECT_FLOAT_EQ(TeamWeek[1][14], 14);
    EXPECT_FLOAT_EQ(TeamWeek[1][34], 1.5f);
}

TEST_F(TeamGrid, NamesReachTheTeamRecordsCutTo30WithTheRestKept)
{
    StuffGrid1(grid);
    const QByteArray before = record(3);
    grid.setTextMatrix(2, 1, "A Team Name That Runs Past Thirty Characters");
    grid.setTextMatrix(3, 1, "Caf\u00e9");
    grid.setTextMatrix(4, 0, ""); // no record number: no record written
    grid.setTextMatrix(4, 1, "Lost");
    StuffGridScore1(grid);
    const QByteArray after = record(3);
    EXPECT_EQ(after.left(30), QByteArray("A Team Name That Runs Past Thi"));
    EXPECT_EQ(after.mid(30), before.mid(30));
    EXPECT_EQ(record(1).left(30), QByteArray("Caf\xe9").leftJustified(30, ' '));
    EXPECT_EQ(record(2).left(30), QByteArray("Blind").leftJustified(30, ' '));
}

TEST_F(TeamGrid, KeysAndLimitsPerColumn)
{
    struct Case {
        int col;
        QChar key;
        bool accepted;
    };
    const Case cases[] = {
        {1, u'a', true}, {1, u'?', true}, {1, u'\u00e9', true}, {1, u'\u20ac', true}, {1, QChar(0x0101), false},
        {4, u'7', true}, {4, u'.', false}, {4, u'a', false}, {12, u'.', true}, {17, u'.', true},
        {18, u'.', false}, {0, u'1', false}, {2, u'1', false}, {30, u'1', false}, {4, QChar(8), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TeamColumnAcceptsKey(c.col, c.key), c.accepted) << "column " << c.col << " key " << int(c.key.unicode());
    const std::pair<int, int> limits[] = {{0, 0}, {1, 30}, {3, 4}, {9, 5}, {10, 6}, {11, 6}, {12, 5}, {18, 3}, {29, 4}, {30, 0}};
    for (const auto& [col, len] : limits)
        EXPECT_EQ(TeamColumnMaxLen(col), len) << "column " << col;
    EXPECT_EQ(TeamColumnStatus(6), "Game 4 = Fourth game bowled");
    EXPECT_EQ(TeamColumnStatus(8), "Game 6 = Sixth game bowled");
    EXPECT_TRUE(TeamColumnStatus(2).isEmpty());
}

TEST_F(TeamGrid, ProperCaseCapitalisesAfterBlanksOnly)
{
    struct Case {
        QChar typed;
        QString text;
        int caret;
        QChar result;
    };
    const Case cases[] = {
        {u'p', "", 0, u'P'}, {u'p', "Pin ", 4, u'P'}, {u'p', "Pin-", 4, u'p'}, {u'`', "", 0, u'@'},
        {u'z', "ab", 1, u'z'}, {u'P', "", 0, u'P'}, {u'{', "", 0, u'{'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PCaseIt1(c.typed, c.text, c.caret), c.result) << c.text.toStdString();
    LeagueConst.AutoProperCase = 0;
    EXPECT_EQ(PCaseIt1(u'p', "", 0), u'p');
}

TEST_F(TeamGrid, BlindTeamFoundByRecordNumber)
{
    LeagueConst.BlindTeamNo = 3; // week team 3, record 2 "Blind", grid row 4
    const TeamGridFill fill = StuffGrid1(grid);
    EXPECT_EQ(fill.BlindTeamName, "Blind");
    EXPECT_EQ(fill.SavedBlindTeamNo, 3);
    EXPECT_EQ(BlindTeamRow(grid), 4);
    EXPECT_FALSE(BlindTeamRenamed(grid, fill.BlindTeamName));
    grid.setTextMatrix(4, 1, "Strikers");
    EXPECT_TRUE(BlindTeamRenamed(grid, fill.BlindTeamName));
    LeagueConst.BlindTeamNo = 0;
    EXPECT_EQ(StuffGrid1(grid).SavedBlindTeamNo, 0);
    EXPECT_FALSE(BlindTeamRenamed(grid, "Blind"));
}

} // namespace
