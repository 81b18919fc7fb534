// The text score sheets of the pre-printed forms B, the full sheet and C, read back whole from
// "Screen.Txt", and the score sheets' comment file.
#include "reports/ScoreSheets.h"

#include "SectionText.h"
#include "core/Averages.h"
#include "core/PairHandicaps.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "platform/Files.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/ScheduleFile.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

using tnxtest::Blanks;
using tnxtest::ReadBufferFile;
using tnxtest::Row;

namespace {

const QString kGoldenDir = QStringLiteral(TNX_FIXTURES_DIR "/score-sheets/");

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Compares "Screen.Txt" with its checked-in copy; TNX_UPDATE_GOLDEN=1 writes the copy instead, to
// be read through by a person before it is checked in.
void ExpectGolden(const char* golden)
{
    const QByteArray got = ReadBufferFile("Screen.Txt");
    const QString path = kGoldenDir + QLatin1String(golden);
    if (qEnvironmentVariable("TNX_UPDATE_GOLDEN") == u"1") {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(got);
        return;
    }
    EXPECT_EQ(got, ReadFile(path)) << golden;
}

// The lines of a page of "Screen.Txt" (CR LF cut off).
QList<QByteArray> PageLines(const QByteArray& page)
{
    QList<QByteArray> lines = page.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

QByteArray LineWith(const QByteArray& text, const QByteArray& needle)
{
    for (const QByteArray& line : PageLines(text))
        if (line.contains(needle))
            return line;
    return "<none>";
}

// A league of `teams` teams of `positions` (three bowl) at its start week, with a hand-written
// schedule whose week 1 (09/14/2004) pairs team i in slot i on lane i; the dialog's opening step
// done: the coming week 1, its pairing, lanes and date.
class ScoreSheetsTest : public ::testing::Test {
protected:
    void TearDown() override { CloseReportFiles(); }

    void Build(int teams, int positions, const std::function<void(ConstantRec&)>& configure = {})
    {
        tnxtest::LeagueBuilder()
            .teams(teams)
            .positions(positions)
            .lineupSize(3)
            .leagueName(QStringLiteral("Tuesday Night Mixed"))
            .bowler(1, 1, QStringLiteral("Robert"), QStringLiteral("Smithfield-Jones"))
            .bowler(2, 1, QStringLiteral("Amy"), QStringLiteral("Adams"), 2)
            .teamName(1, QStringLiteral("Pin Pals of the Northern Lanes Club"))
            .configure([&](ConstantRec& c) {
                c.TeamHndcpOnSheet = 1;
                // 90 % of 600 minus the team average.
                c.TeamHndcpType = 3;
                c.TeamHndcpPct = 0.9f;
                c.TeamHndcpBase = 600;
                c.FullHndcpOver = 0;
                c.MaxTeamHndcp = 0;
                c.MinTeamHndcp = 0;
                c.MinTeamAvg = 0;
                c.EuroDates = 0;
                c.NoBowlerName = 0;
                if (configure)
                    configure(c);
            })
            .build();
        tnxtest::WriteSchedule(teams);
        LoadLaneNumbers();
        // An average with a fraction prints its whole part.
        BowlerWeek[1][1][14] = 165.7f;
        for (int t = 1; t <= teams; ++t)
            for (int p = 1; p <= positions; ++p) {
                WeekRow& b = BowlerWeek[p][t];
                b[11] = static_cast<float>(9 + p);
                b[17] = static_cast<float>(200 + 10 * t + p);
                b[18] = static_cast<float>(230 + 10 * t + p);
                b[19] = static_cast<float>(500 + 10 * t + p);
                b[20] = static_cast<float>(600 + 10 * t + p);
            }
        for (int t = 1; t <= teams; ++t) {
            TeamWeek[t][29] = static_cast<float>(10 + t);
            TeamWeek[t][31] = static_cast<float>(400 + t);
        }
        WeekNo = 1;
        ASSERT_TRUE(LoadWeekPairing());
        WeekDate = LaneRecord.WeekDate;
        ScoreSheetLines = 0;
    }

    static ScoreSheetChoice Choice(const QString& comment = QString())
    {
        ScoreSheetChoice c;
        c.Comment = comment;
        return c;
    }

    tnxtest::TempLeagueFolder folder;
};

const QString kComment = QStringLiteral("Bring a friend next week.\r\nBanquet on May 5.");

} // namespace

// Type 1: two sheets to a page, the first padded to 33 + ScoreSheetLines lines; every option on,
// a blind team, an average with a fraction, the comment under every sheet.
TEST_F(ScoreSheetsTest, TypeOneSixMatchesTwoToAPageEveryOptionGolden)
{
    Build(12, 3, [](ConstantRec& c) { c.BlindTeamNo = 12; });
    ScoreSheetType = 1;
    ScoreSheetOptions = 1 | 2 | 4 | 8 | 16;
    ScoreSheetLines = 3;
    PrintCarbonScoreSheets(Choice(kComment));
    EXPECT_EQ(ReportName, "Score Sheet Carbon");
    EXPECT_EQ(PrintoutNo, 4);
    EXPECT_EQ(ReportIsText, -1);
    ExpectGolden("Type1.Txt");

    const QByteArray text = ReadBufferFile("Screen.Txt");
    // Page breaks after sheets 2 and 4 only: three pages, the last one without a break after it.
    const QList<QByteArray> pages = text.split('\f');
    ASSERT_EQ(pages.size(), 3);
    for (const QByteArray& page : pages) {
        const QList<QByteArray> lines = PageLines(page);
        // The second sheet of every page starts on line 37.
        ASSERT_GE(lines.size(), 37);
        EXPECT_TRUE(lines[36].startsWith(Blanks(6) + "Tuesday Night Mixed")) << lines[36].constData();
        EXPECT_TRUE(lines[0].startsWith(Blanks(6) + "Tuesday Night Mixed"));
    }
    EXPECT_EQ(LineWith(text, "Team 12").mid(4, 13), "Team 11      ");
    // The blind team has no team handicap; its opponent's is computed for the pair.
    EXPECT_TRUE(LineWith(text, "Team Handicap   0").startsWith(Blanks(4) + "Team Hndcp")) << LineWith(text, "Team Handicap").constData();
    EXPECT_EQ(LineWith(text, "Robert").left(15), "Robert Smithfi ");
    EXPECT_EQ(PageLines(pages[0])[5].mid(15, 3), "165") << "the upper line carries the whole average";
}

TEST_F(ScoreSheetsTest, TypeOneLinesAboveThirtyCountAsNone)
{
    Build(4, 3);
    ScoreSheetType = 1;
    ScoreSheetOptions = 0;
    ScoreSheetLines = 31;
    PrintCarbonScoreSheets(Choice());
    EXPECT_EQ(ScoreSheetLines, 0);
    const QList<QByteArray> lines = PageLines(ReadBufferFile("Screen.Txt"));
    ASSERT_GE(lines.size(), 34);
    EXPECT_TRUE(lines[33].startsWith(Blanks(6) + "Tuesday Night Mixed"));
    EXPECT_FALSE(ReadBufferFile("Screen.Txt").contains('\f')) << "one page, the last match ends it";
}

// Type 2: one sheet to a page, a page break after every sheet, the last included.
TEST_F(ScoreSheetsTest, TypeTwoFullSheetGolden)
{
    Build(4, 3);
    ScoreSheetType = 2;
    ScoreSheetOptions = 1 | 16;
    PrintCarbonScoreSheets(Choice(kComment));
    ExpectGolden("Type2.Txt");
    const QByteArray text = ReadBufferFile("Screen.Txt");
    EXPECT_EQ(text.count('\f'), 2);
    EXPECT_TRUE(text.endsWith('\f'));
    const QList<QByteArray> lines = PageLines(text.split('\f')[0]);
    ASSERT_GE(lines.size(), 36);
    EXPECT_EQ(lines[33], "Bowler's Name Hndcp Avg Gms HiG HiS    Bowler's Name  Hndcp Avg Gms HiG HiS");
    EXPECT_EQ(lines[34], QByteArray(79, '='));
}

// What follows the names on the full sheet: the handicap option alone shows the highs with
// handicap, with the average option too the scratch highs, without it the names only.
TEST_F(ScoreSheetsTest, TypeTwoBowlerLineByOptions)
{
    struct Case {
        int16_t options;
        QByteArray line;
    };
    const Case cases[] = {
        {1, Row({{1, "Robert Smithfi"}, {16, " 22"}, {21, "165"}, {25, " 10"}, {29, "241"}, {33, "611"},
                {40, "Amy Adams"}, {56, " 22"}, {61, "142"}, {65, " 10"}, {69, "251"}, {73, "621"}})
                .leftJustified(80)},
        {1 | 2, Row({{1, "Robert Smithfi"}, {16, " 22"}, {21, "165"}, {25, " 10"}, {29, "211"}, {33, "511"},
                    {40, "Amy Adams"}, {56, " 22"}, {61, "142"}, {65, " 10"}, {69, "221"}, {73, "521"}})
                    .leftJustified(80)},
        {2, Row({{1, "Robert Smithfi"}, {40, "Amy Adams"}}).leftJustified(80)},
    };
    for (const Case& c : cases) {
        Build(4, 3);
        BowlerWeek[1][1][15] = 22;
        BowlerWeek[1][2][15] = 22;
        BowlerWeek[1][2][14] = 142.9f;
        ScoreSheetType = 2;
        ScoreSheetOptions = c.options;
        PrintCarbonScoreSheets(Choice());
        EXPECT_EQ(PageLines(ReadBufferFile("Screen.Txt"))[35], c.line) << c.options;
    }
}

// Type 7: the wide form C, 8 rows at most for a large roster, empty rows past a small one.
TEST_F(ScoreSheetsTest, TypeSevenFormCGolden)
{
    Build(4, 5, [](ConstantRec& c) {
        c.EuroDates = 1;
        c.GamesPerSession = 3;
    });
    ScoreSheetType = 7;
    ScoreSheetOptions = 1 | 16;
    ScoreSheetChoice choice = Choice(kComment);
    choice.Bowlers = QStringLiteral("8");
    choice.Handicap = true;
    choice.TeamHandicaps = true;
    choice.HandicapInBox = true;
    PrintFormCScoreSheets(choice);
    EXPECT_EQ(ReportName, "Score Sheet 7");
    EXPECT_EQ(PrintoutNo, 30);
    ExpectGolden("Type7.Txt");

    const QByteArray text = ReadBufferFile("Screen.Txt");
    // Two matches: the last one, second on its page, ends without a page break.
    EXPECT_EQ(text.count('\f'), 0);
    const QList<QByteArray> lines = PageLines(text);
    // The date from WeekDate's characters, day first for this league.
    EXPECT_EQ(lines[0], Row({{9, "Tuesday Night Mixed           "}, {79, " 1"}, {91, "14/09/2004"}}));
    // Rows 6 to 8 of the five-bowler roster are empty lines of 85 blanks.
    for (int row = 6; row <= 8; ++row)
        EXPECT_EQ(lines[6 + 2 * row - 1], Blanks(85)) << row;
    EXPECT_NE(lines[6 + 2 * 5 - 1], Blanks(85));
}

TEST_F(ScoreSheetsTest, TypeSevenRowsFollowTheRosterAndTheBox)
{
    struct Case {
        int positions;
        QString typed;
        int rows;
    };
    const Case cases[] = {{12, QStringLiteral("3"), 8}, {12, QStringLiteral("15"), 8}, {5, QStringLiteral("2"), 2},
        {5, QStringLiteral("0"), 0}, {5, QStringLiteral("x"), 0}};
    for (const Case& c : cases) {
        Build(2, c.positions);
        ScoreSheetType = 7;
        ScoreSheetOptions = 0;
        ScoreSheetChoice choice = Choice();
        choice.Bowlers = c.typed;
        PrintFormCScoreSheets(choice);
        const QList<QByteArray> lines = PageLines(ReadBufferFile("Screen.Txt"));
        // Six heading lines, two lines a row, then the blank line before the totals.
        int rows = 0;
        for (int i = 7; i < lines.size() && lines[i].size() == 85; i += 2)
            ++rows;
        EXPECT_EQ(rows, c.rows) << c.positions << " " << c.typed.toStdString();
        // Month first for a league without day-first dates.
        EXPECT_EQ(lines[0].mid(90), "09/14/2004");
        // Names only when Check1(5) is not ticked: the no-names choice leaves every row empty.
        if (c.rows > 0) {
            EXPECT_TRUE(lines[7].contains("Robert Smithfiel"));
            choice.NoNames = true;
            PrintFormCScoreSheets(choice);
            EXPECT_EQ(PageLines(ReadBufferFile("Screen.Txt"))[7], Blanks(85));
        }
    }
}

TEST_F(ScoreSheetsTest, SelectivePrintingAsksForEveryMatchAndYesSkipsIt)
{
    for (const int type : {1, 7}) {
        Build(4, 3);
        ScoreSheetType = static_cast<int16_t>(type);
        ScoreSheetOptions = 0;
        ScoreSheetChoice choice = Choice();
        choice.Selective = true;
        choice.Bowlers = QStringLiteral("3");
        tnxtest::MessageScript msgs;
        msgs.answer({plat::IDYES, plat::IDNO});
        type == 1 ? PrintCarbonScoreSheets(choice) : PrintFormCScoreSheets(choice);
        ASSERT_EQ(msgs.messages().size(), 2u);
        EXPECT_EQ(msgs.prompts()[0], "Skip these two teams?\r\n\r\n" +
                                         QStringLiteral("Pin Pals of the Northern Lanes").leftJustified(30) + u' ' +
                                         QStringLiteral("Team 2").leftJustified(30));
        EXPECT_EQ(msgs.prompts()[1], "Skip these two teams?\r\n\r\n" + QStringLiteral("Team 3").leftJustified(30) +
                                         u' ' + QStringLiteral("Team 4").leftJustified(30));
        EXPECT_EQ(msgs.titles()[0], "[ Selectively print sheets ]");
        // Yes and No, No the default.
        EXPECT_EQ(msgs.messages()[0].buttons, plat::MB_YESNO | plat::MB_DEFBUTTON2);
        const QByteArray text = ReadBufferFile("Screen.Txt");
        EXPECT_FALSE(text.contains("Team 2")) << type;
        EXPECT_TRUE(text.contains("Team 3")) << type;
        EXPECT_TRUE(text.contains("Team 4")) << type;
    }
}

// Type 4, three games: the ruled sheet of every team, two to a page; handicap column, a row with
// name, average and handicap, the totals row, the handicap box line and, on the odd slots under
// the difference method with the box asked for, the handicap calculation box; the blank lines
// after an odd slot's sheet and the comment after an even one.
TEST_F(ScoreSheetsTest, TypeFourRuledSheetsGolden)
{
    Build(4, 3, [](ConstantRec& c) {
        c.GamesPerSession = 3;
        c.TeamHndcpType = 4;
        c.TeamHndcpBox = 1;
        c.ScoreSheetPoints = 1;
        c.ExtraSubLine = 0;
    });
    BowlerWeek[1][1][15] = 22;
    BowlerWeek[2][1][15] = 31;
    TeamWeek[1][12] = 17.5f;
    ScoreSheetType = 4;
    ScoreSheetOptions = 1 | 2 | 4 | 8 | 16 | 32;
    ScoreSheetChoice choice = Choice(kComment);
    choice.Bowlers = QStringLiteral("3");
    choice.Handicap = true;
    choice.TotalHandicaps = true;
    choice.HandicapInBox = true;
    OpenScreenTxt();
    PrintPlainScoreSheets(choice);
    CloseScreenTxt();
    EXPECT_EQ(ReportName, "Score Sheet Text");
    EXPECT_EQ(PrintoutNo, 6);
    ExpectGolden("Type4.Txt");

    const QByteArray text = ReadBufferFile("Screen.Txt");
    const QList<QByteArray> pages = text.split('\f');
    ASSERT_EQ(pages.size(), 2) << "two teams a page, no break after the last";
    const QList<QByteArray> lines = PageLines(pages[0]);
    EXPECT_EQ(lines[4].mid(37), "| Avg |Hndcp| Game1 | Game2 | Game3 | Total |");
    EXPECT_EQ(LineWith(text, "Robert"),
              Row({{1, "       |Robert Smithfield-Jo"}, {38, "| 165 |  22 |       |       |       |       |"}}));
    // The calculation box only under the odd slots' sheets.
    EXPECT_EQ(text.count("|---HANDICAP CALCULATION---|"), 2);
    // Three rows and the totals row: four blank lines after the first sheet of a page.
    const int won = static_cast<int>(lines.indexOf(
        Row({{38, "Won / Lost       [ ]     [ ]     [ ]    [ ]  "}})));
    ASSERT_GT(won, 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(lines[won + i], "") << i;
    EXPECT_NE(lines[won + 5], "");
}

// Type 3, no rules and no handicap column; the extra sub line under each bowler; six blank lines
// after an odd slot's sheet.
TEST_F(ScoreSheetsTest, TypeThreeGraphicSheetsGolden)
{
    Build(2, 3, [](ConstantRec& c) {
        c.GamesPerSession = 3;
        c.TeamHndcpType = 2;
        c.ExtraSubLine = 1;
        c.ScoreSheetPoints = 0;
    });
    ScoreSheetType = 3;
    ScoreSheetOptions = 2 | 8;
    ScoreSheetChoice choice = Choice();
    choice.Bowlers = QStringLiteral("2");
    OpenScreenTxt();
    PrintPlainScoreSheets(choice);
    CloseScreenTxt();
    EXPECT_EQ(ReportName, "Score Sheet Graphic");
    EXPECT_EQ(PrintoutNo, 5);
    ExpectGolden("Type3.Txt");
    const QByteArray text = ReadBufferFile("Screen.Txt");
    EXPECT_FALSE(text.contains(QByteArray(73, '-'))) << "no rules";
    EXPECT_EQ(LineWith(text, "Pin Pals").mid(37), "| Avg |     | Game1 | Game2 | Game3 | Total |");
    // Two bowlers typed and the totals row: each bowler row is followed by the "or" line and the
    // sub row, the totals row (within the roster of three) too.
    EXPECT_EQ(text.count("----------or---"), 6);
    // The totals row carries the total of the printed averages in 4 columns at column 39.
    EXPECT_TRUE(text.contains(Row({{1, "       |"}, {38, "| 307 |     | |"}}).left(49)));
}

// The handicap box line by team-handicap method: the pair's handicap (methods 3 and 4) or the
// team's total of handicaps (method 2) in each of the three cells and three times in the total.
TEST_F(ScoreSheetsTest, TypesThreeAndFourHandicapLineByMethod)
{
    struct Case {
        int16_t method;
        float expected;
    };
    // Team 1 is the weaker team of the pair, so that the difference method gives it a handicap.
    const auto build = [this](int16_t method) {
        Build(2, 3, [&](ConstantRec& k) {
            k.GamesPerSession = 3;
            k.TeamHndcpType = method;
        });
        for (int p = 1; p <= 3; ++p)
            BowlerWeek[p][1][14] = 120;
        BowlerWeek[1][1][15] = 22;
        BowlerWeek[2][1][15] = 31;
        BowlerWeek[3][1][15] = 0;
    };
    for (const Case c : {Case {2, 53}, Case {3, -1}, Case {4, -1}}) {
        build(c.method);
        ScoreSheetType = 4;
        ScoreSheetOptions = 32;
        ScoreSheetChoice choice = Choice();
        choice.Bowlers = QStringLiteral("3");
        choice.HandicapInBox = true;
        float h = c.expected;
        if (h < 0) {
            // The pair's handicap as the standing sheets compute it, the rows then built afresh.
            CalcTeamAverages();
            CalcPairHandicaps(1, 2);
            h = TeamWeek[1][29];
            ASSERT_GT(h, 0) << c.method;
            build(c.method);
        }
        OpenScreenTxt();
        PrintPlainScoreSheets(choice);
        CloseScreenTxt();
        const QByteArray cell = plat::RightIn(6, h).toLatin1();
        const QByteArray expected = "       |    Lost:_______ | Handicap              |" + cell + " |" + cell + " |" +
                                    cell + " |" + plat::RightIn(6, 3 * h).toLatin1() + " |";
        EXPECT_EQ(LineWith(ReadBufferFile("Screen.Txt"), "Lost:"), expected) << c.method;
    }
}

// 0 bowlers typed: an empty row for every roster position, no names, averages or handicaps.
TEST_F(ScoreSheetsTest, TypeFourWithNoBowlersTypedPrintsTheWholeRosterEmpty)
{
    Build(2, 5, [](ConstantRec& c) {
        c.GamesPerSession = 3;
        c.ExtraSubLine = 0;
    });
    ScoreSheetType = 4;
    ScoreSheetOptions = 1 | 2;
    ScoreSheetChoice choice = Choice();
    choice.Bowlers = QStringLiteral("0");
    choice.Handicap = true;
    OpenScreenTxt();
    PrintPlainScoreSheets(choice);
    CloseScreenTxt();
    const QList<QByteArray> lines = PageLines(ReadBufferFile("Screen.Txt").split('\f')[0]);
    const QByteArray empty = Row({{1, "       |"}, {38, "|     |     |       |       |       |       |"}});
    // Both sheets of the page: five empty rows each.
    EXPECT_EQ(lines.count(empty), 10);
    EXPECT_FALSE(ReadBufferFile("Screen.Txt").contains("Robert"));
}

// Selective printing asks team by team; Cancel at the second ends the run with the first sheet
// written, the files closed and RetCode 27, so that nothing is shown.
TEST_F(ScoreSheetsTest, TypeFourCancelAtTheSecondTeamKeepsTheFirstSheet)
{
    Build(4, 3, [](ConstantRec& c) { c.GamesPerSession = 3; });
    ScoreSheetType = 4;
    ScoreSheetOptions = 0;
    ScoreSheetChoice choice = Choice();
    choice.Selective = true;
    choice.Bowlers = QStringLiteral("3");
    tnxtest::MessageScript msgs;
    msgs.answer({plat::IDNO, plat::IDCANCEL});
    RetCode = 0;
    OpenScreenTxt();
    PrintPlainScoreSheets(choice);
    EXPECT_EQ(RetCode, 27);
    ASSERT_EQ(msgs.prompts().size(), 2);
    EXPECT_EQ(msgs.prompts()[1], "Skip this team?\r\n\r\n" + QStringLiteral("Team 2").leftJustified(30));
    EXPECT_EQ(msgs.messages()[0].buttons, plat::MB_YESNOCANCEL | plat::MB_DEFBUTTON2);
    const QByteArray text = ReadBufferFile("Screen.Txt");
    EXPECT_TRUE(text.contains("Pin Pals of the Northern L"));
    EXPECT_FALSE(text.contains("Team 2"));
}

// The pairs' team averages and handicaps are printed, never kept: the next save must find the
// posted week's values.
TEST_F(ScoreSheetsTest, TeamValuesTwentyNineAndThirtyOneStayAsTheyWere)
{
    Build(6, 3, [](ConstantRec& c) { c.BlindTeamNo = 6; });
    const auto before = TeamWeek;
    ScoreSheetOptions = 31;
    for (const int type : {1, 2, 7, 3, 4}) {
        ScoreSheetType = static_cast<int16_t>(type);
        ScoreSheetChoice choice = Choice();
        choice.TeamHandicaps = true;
        choice.Bowlers = QStringLiteral("3");
        if (type == 3 || type == 4) {
            OpenScreenTxt();
            PrintPlainScoreSheets(choice);
            CloseScreenTxt();
        } else {
            type == 7 ? PrintFormCScoreSheets(choice) : PrintCarbonScoreSheets(choice);
        }
        for (int t = 0; t <= kMaxTeams; ++t)
            EXPECT_EQ(TeamWeek[t], before[t]) << "type " << type << " team " << t;
        // The sheets did print computed handicaps, not the week's.
        EXPECT_FALSE(ReadBufferFile("Screen.Txt").contains("Team Hndcp  11")) << type;
    }
}

TEST_F(ScoreSheetsTest, CommentFileIsWrittenWholeAndReadBackWithoutAnAddedLine)
{
    Build(2, 3);
    EXPECT_EQ(LoadScoreSheetComment(), QString());
    ASSERT_TRUE(SaveScoreSheetComment(kComment));
    const QString path = plat::findFile(QDir::currentPath(), QStringLiteral("Comment2.txt"));
    EXPECT_EQ(ReadFile(path), "Bring a friend next week.\r\nBanquet on May 5.\r\n");
    for (int round = 0; round < 2; ++round) {
        const QString read = LoadScoreSheetComment();
        EXPECT_EQ(read, kComment);
        ASSERT_TRUE(SaveScoreSheetComment(read));
        EXPECT_EQ(ReadFile(path), "Bring a friend next week.\r\nBanquet on May 5.\r\n");
    }
    // An empty comment is one empty line, read back empty.
    ASSERT_TRUE(SaveScoreSheetComment(QString()));
    EXPECT_EQ(ReadFile(path), "\r\n");
    EXPECT_EQ(LoadScoreSheetComment(), QString());

    // A file that cannot be replaced is told by name and kept as it was.
    plat::setWriteFault({plat::WriteFault::Fail, 0, QStringLiteral("Comment2.txt")});
    tnxtest::MessageScript msgs;
    EXPECT_FALSE(SaveScoreSheetComment(QStringLiteral("lost")));
    plat::clearWriteFault();
    EXPECT_TRUE(msgs.lastPrompt().startsWith("Comment2.txt could not be saved")) << msgs.lastPrompt().toStdString();
    EXPECT_EQ(ReadFile(path), "\r\n");
}
