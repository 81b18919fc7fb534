// The entry form's work on the pair model: the layout for the league's games, lineups and
// handicap method, the names and known scores of a pair, typing and committing a score, and
// the printout of the form.
#include "EntryFixture.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/PrintSurface.h"
#include "scoring/EntryForm.h"
#include "scoring/WeekInput.h"
#include "support/LeagueBuilder.h"
#include "support/PdfTools.h"
#include "support/TempLeagueFolder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace scoring;
using tnxtest::EntryTest;

// Drives the form's key functions on a PairEntry without a window. The tests place the cursor,
// type a string of keys and then look at the cells, the cursor and the result of the last commit.
class EntryForm : public EntryTest {
protected:
    // A carriage return stands for Enter and commits the cell; a backspace character stands for
    // the Backspace key. BeginKey comes before every key, as on the form. A commit moves the
    // cursor on, so "150\r160\r" fills two games in a row.
    static void type(PairEntry& e, const QString& keys)
    {
        for (QChar k : keys) {
            BeginKey(e);
            if (k == u'\r')
                lastCommit = CommitKey(e);
            else if (k == u'\b')
                Backspace(e);
            else
                TypeCharacter(e, k);
        }
    }
    // This sets the grid's own Row and Col rather than CurRow and CurCol, which the calculation
    // tests set directly.
    static void cursor(PairEntry& e, int side, int row, int col)
    {
        e.ActiveSide = static_cast<int16_t>(side);
        e.scores(side).setRow(row);
        e.scores(side).setCol(col);
    }
    // It is static because type is, so it outlives a test. Read it after typing a string with a
    // carriage return, or it still holds an earlier result.
    static inline CommitResult lastCommit;
};

TEST_F(EntryForm, LayoutFollowsGamesLineupsAndHandicapMethod)
{
    struct Case {
        const char* what;
        int games, lineup, method, maleBase;
        int width, height;
        bool hndShown, teamRowsShown;
        int winRow;
    };
    // Full size is 6550 by 3275. A hidden game column or the Hnd column takes 500 off the width,
    // so three games less is 1500. A hidden lineup row takes off 250 and the two team rows 500
    // together; a lineup of 5 loses 30 more. In the last case the Hnd column goes but the team
    // rows stay, so the win remains on row 12.
    const Case cases[] = {
        {"six games, lineup of 4, handicap", 6, 4, 2, 200, 6550, 3275 - 5 * 250, true, true, 12},
        {"three games hide G4 to G6", 3, 4, 2, 200, 6550 - 1500, 3275 - 5 * 250, true, true, 12},
        {"lineup of 5 hides rows 6 to 9", 6, 5, 2, 200, 6550, 3275 - 4 * 250 - 30, true, true, 12},
        {"scratch hides Hnd and the team rows", 3, 3, 1, 200, 6550 - 1500 - 500, 3275 - 500 - 6 * 250, false, false, 10},
        {"handicap bases 0 hide Hnd only", 3, 3, 3, 0, 6550 - 1500 - 500, 3275 - 6 * 250, false, true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueConst.GamesPerSession = static_cast<int16_t>(c.games);
        LeagueConst.TeamHndcpType = static_cast<int16_t>(c.method);
        LeagueConst.MaleHndcpBase = static_cast<float>(c.maleBase);
        LineupCount = {static_cast<int16_t>(c.lineup), static_cast<int16_t>(c.lineup)};
        PairEntry e;
        const EntryLayout l = ResizeGrid(e, false);
        EXPECT_EQ(l.gridWidth[0], c.width);
        EXPECT_EQ(l.gridHeight[1], c.height);
        EXPECT_EQ(e.WinRow, c.winRow);
        for (int side = 0; side < 2; ++side) {
            const plat::Grid& g = e.scores(side);
            EXPECT_EQ(!g.colHidden(kHndCol), c.hndShown);
            EXPECT_EQ(!g.rowHidden(kHandicapRow), c.teamRowsShown);
            EXPECT_EQ(!g.rowHidden(kTotalRow), c.teamRowsShown);
            EXPECT_EQ(e.series(side).rowHidden(kTotalRow), !c.teamRowsShown);
            // The sums row is a working row and stays hidden in every layout here, even when the
            // team rows are shown.
            EXPECT_TRUE(g.rowHidden(kSumsRow));
            for (int row = 1; row <= kLastLineupRow; ++row)
                EXPECT_EQ(g.rowHidden(row), row > c.lineup) << row;
            for (int game = 0; game < kMaxGames; ++game) {
                EXPECT_EQ(g.colHidden(kFirstGameCol + game), game >= c.games) << game;
                EXPECT_EQ(l.boxShown[static_cast<size_t>(game)], game < c.games) << game;
            }
        }
        EXPECT_TRUE(l.boxShown[kSeriesBox]);
        // The lower grid and the buttons move up as rows are hidden. With both grids 2025 high,
        // the lower one starts at 2575 and the buttons at 5050.
        EXPECT_EQ(l.gridTop[1], l.gridHeight[0] + 550);
        EXPECT_EQ(l.buttonTop, l.gridHeight[0] + l.gridHeight[1] + 1000);
    }
}

TEST_F(EntryForm, HiddenRowsStillCountInTheScratchRow)
{
    LineupCount = {2, 2};
    PairEntry e;
    ResizeGrid(e, false);
    // Hiding a row does not empty it, and the scratch row adds it up all the same: 100 + 120 =
    // 220. A shorter lineup therefore needs its leftover rows cleared if they should not count.
    typeRow(e, 0, 3, 150, 0, {120, 0, 0}); // a row beyond the lineup, hidden
    cursor(e, 0, 1, 3);
    type(e, "100\r");
    EXPECT_EQ(cell(e, 0, kScratchRow, 3), "220");
}

TEST_F(EntryForm, TypingAndCommittingARow)
{
    PairEntry e;
    ResizeGrid(e, false);
    cursor(e, 0, 1, 3);
    type(e, "150\r160\r");
    // Two commits have moved the cursor to the third game. OK stays disabled while the pair is
    // being entered.
    EXPECT_EQ(e.scores(0).Col(), 5);
    EXPECT_FALSE(e.Buttons.OkEnabled);
    type(e, "170\r");
    EXPECT_EQ(cell(e, 0, 1, 3), "150");
    // The series and the scratch row are up to date right after the commit: 150 + 160 + 170 = 480.
    EXPECT_EQ(seriesCell(e, 0, 1), " 480  ");
    EXPECT_EQ(cell(e, 0, kScratchRow, 4), "160");
    EXPECT_EQ(seriesCell(e, 0, kScratchRow), " 480  ");
    // The next row's first game.
    EXPECT_EQ(e.scores(0).Row(), 2);
    EXPECT_EQ(e.scores(0).Col(), 3);
    // The side has more lineup rows, so the focus stays in this grid.
    EXPECT_FALSE(lastCommit.nextControl);

    // After a commit a digit replaces the cell; Backspace lets the next digit extend it; a first
    // 0 makes the cell "0" and the digit after it replaces that.
    struct Case {
        const char* keys;
        const char* cell;
    };
    const Case cases[] = {{"7", "7"}, {"\b", "15"}, {"\b7", "157"}, {"0", "0"}, {"05", "5"}, {"-", "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        cursor(e, 0, 1, 3);
        e.scores(0).setTextMatrix(1, 3, "150");
        // An earlier case may have changed this flag, so it is set again to the state after a
        // commit. Without that, a digit could extend the 150 instead of replacing it.
        e.ReplaceNext = -1;
        type(e, c.keys);
        EXPECT_EQ(cell(e, 0, 1, 3), c.cell);
    }
}

TEST_F(EntryForm, TheLastRowOfASideHandsOnAndARefusedGameKeepsItsCell)
{
    PairEntry e;
    ResizeGrid(e, false);
    // The lineup is three, so row 3 is the side's last row and its third game ends the side.
    cursor(e, 0, 3, 3);
    type(e, "100\r100\r");
    // The last game of the side's last row is still to come.
    EXPECT_FALSE(lastCommit.nextControl);
    EXPECT_EQ(e.scores(0).Col(), 5);
    type(e, "100\r");
    EXPECT_TRUE(lastCommit.nextControl);
    // The commit itself makes the lower side active, besides asking the form to move the focus.
    EXPECT_EQ(e.ActiveSide, 1);
    cursor(e, 1, 3, 3);
    type(e, "90\r90\r90\r");
    // The lower grid's last row totals the pair: OK is back.
    EXPECT_TRUE(lastCommit.nextControl);
    EXPECT_TRUE(e.Buttons.OkEnabled);
    // The upper team's 100 beats the 90 of the lower team, so its box shows the win.
    EXPECT_EQ(e.Check1[0].Caption, "W");

    // MaxGame 0 means 300.
    cursor(e, 0, 1, 4);
    type(e, "301\r");
    // A refused game goes back to 0 and the cursor does not move, so the next number can be typed
    // at once in the same cell.
    EXPECT_TRUE(lastCommit.refused);
    EXPECT_EQ(cell(e, 0, 1, 4), "0");
    EXPECT_EQ(e.scores(0).Row(), 1);
    EXPECT_EQ(e.scores(0).Col(), 4);
    type(e, "300\r");
    EXPECT_FALSE(lastCommit.refused);
    EXPECT_EQ(e.scores(0).Col(), 5);
}

// SetNames takes its names from the league's records, so this fixture builds a small league on
// disk instead of using the empty roster of EntryTest.
class EntryNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder builder;
        builder.teams(4).positions(3).gamesPerNight(3).teamName(1, "Pin Pals").teamName(2, "Blind");
        builder.bowler(1, 1, "Ann", "Able", 2).bowler(1, 2, "Vacancy", "Female", 2).bowler(2, 1, "Vacancy", "Female", 2);
        builder.configure([](ConstantRec& c) {
            c.TeamHndcpType = 2;
            c.MaleHndcpBase = 200;
            c.VacantScoreFemale = 120;
            c.VacantHndcpFemale = 40;
            c.BlindTeamNo = 2;
        });
        builder.build();
        ResetMatchOrder();
        ReInputMode = 0;
        RollOverWeek();
        // Element 14 holds the average and 15 the handicap. The fraction shows that the cell gets
        // 150 and not a rounded 151.
        BowlerWeek[1][1][14] = 150.6f;
        BowlerWeek[1][1][15] = 44;
        // Nobody in the third slot of team 1.
        Lineup[3][1] = 1000;
        LeftSlot = 1;
        LineupCount = {3, 3};
    }
    static QString cell(const PairEntry& e, int side, int row, int col) { return e.scores(side).TextMatrix(row, col); }
    // As a member it is created before SetUp runs, so the folder is there when the league is
    // built.
    tnxtest::TempLeagueFolder folder;
};

TEST_F(EntryNames, NewWeekNamesVacanciesAndNobody)
{
    PairEntry e;
    ResizeGrid(e, false);
    SetNames(e);
    EXPECT_EQ(cell(e, 0, 0, 0), " Pin Pals                      ");
    EXPECT_EQ(cell(e, 0, 1, 0), " Ann Able");
    EXPECT_EQ(cell(e, 0, 1, kAvgCol), " 150");
    EXPECT_EQ(cell(e, 0, 1, kHndCol), " 44");
    EXPECT_EQ(e.series(0).TextMatrix(1, kRecNoCol), "1");
    EXPECT_EQ(TeamWeek[1][1], 1);
    EXPECT_EQ(BowlerWeek[1][1][2], 1);
    // A roster member named "Vacancy Female" bowls the vacant score every game...
    EXPECT_EQ(cell(e, 0, 2, 0), " Vacancy Female");
    EXPECT_EQ(cell(e, 0, 2, kAvgCol), " 120");
    EXPECT_EQ(cell(e, 0, 2, kHndCol), " 40");
    for (int col = 3; col <= 5; ++col)
        EXPECT_EQ(cell(e, 0, 2, col), "-120");
    // The minus marks a vacant score but is not subtracted: three games of -120 make a series of
    // 360.
    EXPECT_EQ(e.series(0).TextMatrix(2, 0), " 360  ");
    // ... except on the blind team.
    EXPECT_EQ(cell(e, 1, 1, 0), " Vacancy Female");
    EXPECT_EQ(cell(e, 1, 1, 3), "0");
    // Nobody in the slot: not the name of the row before.
    EXPECT_EQ(cell(e, 0, 3, 0), " Vacant Bowler");
    // Record number 0 marks a row with no bowler record behind it.
    EXPECT_EQ(e.series(0).TextMatrix(3, kRecNoCol), "0");

    // Shown again (Next, Back): typed scores and marks stay, and so do the average and
    // handicap of a row that has scores.
    e.scores(0).setTextMatrix(1, 3, "199");
    // The typed average differs from the stored 150, so it shows whether SetNames has written over
    // it.
    e.scores(0).setTextMatrix(1, kAvgCol, " 199");
    e.scores(0).setTextMatrix(1, 0, "<PA> Ann Able");
    e.ActiveSide = 0;
    e.CurRow = 1;
    // This brings the series of the row named by ActiveSide and CurRow up to date, as a commit
    // would, before the names are shown again.
    e.BowlerScratchSeries();
    SetNames(e);
    EXPECT_EQ(cell(e, 0, 1, 3), "199");
    EXPECT_EQ(cell(e, 0, 1, kAvgCol), " 199");
    EXPECT_EQ(cell(e, 0, 1, 0), "<PA> Ann Able");
    // A rebuilt lineup takes the stored values again.
    LineupRebuilt[0] = -1;
    SetNames(e);
    EXPECT_EQ(cell(e, 0, 1, kAvgCol), " 150");
    // The flag works once: SetNames clears it after loading the stored values, so the next showing
    // keeps typed ones again.
    EXPECT_EQ(LineupRebuilt[0], 0);
}

TEST_F(EntryNames, ReInputShowsTheStoredGamesAndKeepsTypedOnes)
{
    ReInputMode = -1;
    // Elements 3 to 5 hold the first three games and match the grid's columns 3 to 5.
    BowlerWeek[1][1][3] = 150;
    BowlerWeek[1][1][4] = 160;
    BowlerWeek[1][1][5] = 170;
    PairEntry e;
    ResizeGrid(e, false);
    SetNames(e);
    EXPECT_EQ(cell(e, 0, 1, 3), "150");
    EXPECT_EQ(cell(e, 0, 1, 5), "170");
    EXPECT_EQ(e.series(0).TextMatrix(1, 0), " 480  ");
    // The stored 160 must not come back over the typed 210. The series is worked out from what the
    // cells hold: 150 + 210 + 170 = 530.
    e.scores(0).setTextMatrix(1, 4, "210");
    SetNames(e);
    EXPECT_EQ(cell(e, 0, 1, 4), "210");
    EXPECT_EQ(e.series(0).TextMatrix(1, 0), " 530  ");
}

TEST_F(EntryForm, PrintoutHasBothGridsUnderlinesWinsAndEndsWithTheNote)
{
    // Scratch keeps the Hnd column and the team rows off the printout, and the wins are decided on
    // the scratch scores.
    LeagueConst.TeamHndcpType = 1;
    PairEntry e;
    ResizeGrid(e, false);
    e.scores(0).setTextMatrix(0, 0, " Pin Pals");
    typeRow(e, 0, 1, 150, 0, {150, 160, 170}, " Ann Able");
    typeRow(e, 1, 1, 140, 0, {140, 190, 100}, " Bo Bell");
    e.AutoCalculate();

    // The lines as printed: the pieces of a line joined, in the order printed.
    plat::RecordingPrinter recorder;
    {
        plat::PrintSurface printer(recorder, QStringLiteral("Form"));
        ASSERT_TRUE(PrintEntryForm(e, printer));
    }
    ASSERT_EQ(recorder.jobs.size(), 1u);
    ASSERT_EQ(recorder.jobs[0].pages.size(), 1u);
    QStringList lines;
    // No piece is expected at this height, so the first one starts a line. After that a change of
    // height starts the next line.
    double lineY = -1;
    QStringList underlined;
    for (const plat::PrintedText& piece : recorder.jobs[0].pages[0].texts) {
        if (piece.at.y() != lineY)
            lines << QString();
        lineY = piece.at.y();
        lines.last() += piece.text;
        EXPECT_EQ(piece.font.name, "Courier New");
        EXPECT_TRUE(piece.font.bold);
        if (piece.font.underline)
            underlined << piece.text;
    }
    for (QString& line : lines)
        line = line.trimmed().isEmpty() ? QString() : QString(line).remove(QRegularExpression(" +$"));
    lines.removeAll(QString());
    // A grid prints its heading, three lineup rows and the scratch row. Two grids make ten lines,
    // and the closing note is the eleventh.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QString(" Pin Pals").leftJustified(30) + "   Avg    G1    G2    G3        Total");
    EXPECT_EQ(lines[1], QString(" Ann Able").leftJustified(30) + "   150   150   160   170       480");
    EXPECT_EQ(lines[4], QString(" Scratch Scores").leftJustified(30) + "         150   160   170       480");
    EXPECT_EQ(lines[6], QString(" Bo Bell").leftJustified(30) + "   140   140   190   100       430");
    EXPECT_EQ(lines[10], "Wins are shown as underlined");
    // Games 1 and 3 and the series won by the upper team, game 2 by the lower one.
    EXPECT_EQ(underlined, (QStringList{" 150", " 170", "    480  ", " 190"}));

    // The same form drawn into a PDF file reads back with its names and its closing line.
    tnxtest::TempLeagueFolder folder;
    const QString pdf = folder.filePath("form.pdf");
    // The writer asks this function for its file name. It holds pdf by reference, so pdf has to
    // live as long as the writer.
    plat::PdfPrinter writer([&](int, const QString&) { return pdf; });
    {
        // The inner block ends the surface's life before the file is read back below.
        plat::PrintSurface printer(writer, QStringLiteral("Form"));
        ASSERT_TRUE(PrintEntryForm(e, printer));
    }
    const QList<QStringList> pages = tnxtest::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString text = pages[0].join('\n');
    EXPECT_TRUE(text.contains("Ann Able")) << text.toStdString();
    EXPECT_TRUE(text.contains("Bo Bell")) << text.toStdString();
    EXPECT_TRUE(pages[0].last().trimmed() == "Wins are shown as underlined") << text.toStdString();
}

} // namespace
