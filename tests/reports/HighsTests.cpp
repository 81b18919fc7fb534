// The standing sheet's high scores: the combined table, the two mixed layouts, the last-week pass
// and the warning when the highs came out empty.
#include "reports/Highs.h"

#include "SectionText.h"
#include "core/State.h"
#include "reports/ReportBuffer.h"
#include "support/LeagueBuilder.h"
#include "support/TempLeagueFolder.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using tnxtest::Blanks;
using tnxtest::Lines;
using tnxtest::ReadBufferFile;
using tnxtest::Row;
using tnxtest::TextOf;

namespace {

// Takes the list before the place, while the table is indexed by place first. Lists 1 to 4 hold
// team numbers: game scratch, game handicap, series scratch, series handicap. Lists 5 to 8 hold
// men's bowler records in the same order, and the women's lists start at 9.
void Put(int list, int place, int recNo, int score)
{
    HiScores[place][list].RecNo = static_cast<int16_t>(recNo);
    HiScores[place][list].Score = static_cast<int16_t>(score);
}

// Empties the whole table, index 0 included, so that each test starts from places without holder
// or score.
void ClearLists()
{
    for (auto& place : HiScores)
        for (HiScore& h : place)
            h = HiScore {};
}

// Compares holder and score of every place in every list. Places and lists count from 1, so
// whatever stands at index 0 is ignored.
bool SameLists(const HiScoreTable& a, const HiScoreTable& b)
{
    for (int p = 1; p <= kHiScorePlaces; ++p)
        for (int l = 1; l <= kHiScoreLists; ++l)
            if (a[p][l].RecNo != b[p][l].RecNo || a[p][l].Score != b[p][l].Score)
                return false;
    return true;
}

// Builds a small league with empty high score lists and every highs option in a known state. Each
// test then puts in the scores it needs and sets the codes that choose what is printed.
class HighsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Bowler records: team t, position p is (t - 1) * 3 + p.
        tnxtest::LeagueBuilder()
            .teams(4)
            .positions(3)
            .weeks(1)
            .teamName(1, QStringLiteral("Pin Pals"))
            .teamName(2, QStringLiteral("Alley Cats"))
            .teamName(3, QStringLiteral("The Extraordinary Gutter Kings"))
            .teamName(4, QStringLiteral("Split Happens Bowling Club"))
            .bowler(1, 1, QStringLiteral("Bob"), QStringLiteral("Carter"), 1)
            .bowler(1, 2, QStringLiteral("Ann"), QStringLiteral("Baker"), 2)
            .bowler(2, 1, QStringLiteral("Maximilian"), QStringLiteral("Oppenheimer-Smythe"), 1)
            .build();
        // The lists and options are globals, so they are set after the league is built and before
        // a test changes them. The codes start at 0, which prints no highs: a test that expects
        // scores has to set a code or the precedence pair.
        ClearLists();
        ConstantRec& c = LeagueConst;
        c.TeamPrecedence = c.BowlerPrecedence = 0;
        c.SortHighsByPrecedence = c.SeriesFirst = c.LastWeekHighs = 0;
        c.AdultMale = c.AdultFemale = 1;
        c.JrMale = c.JrFemale = 0;
        c.HighsToPrint = 3;
        TeamHighsCode = 0;
        c.BowlerHighsCode = 0;
        SetColorPars();
    }
    void TearDown() override { CloseReportFiles(); }

    tnxtest::TempLeagueFolder folder;
};

} // namespace

// Code 3 prints scratch and handicap together, four columns to a row. A name has 19 columns before
// a score of up to three digits and 18 before one of four: "The Extraordinary G" stands before
// 999, but the name loses its last letter before 1050.
TEST_F(HighsTest, CombinedTableSkipsEmptyPlacesCutsNamesBeforeFourDigitsAndResetsTooManyPlaces)
{
    TeamHighsCode = 3;
    // More places than the table allows. The report falls back to 3 and stores that in the
    // configuration, as the last check of this test shows.
    LeagueConst.HighsToPrint = 15;
    Put(1, 1, 1, 245);
    Put(2, 1, 2, 290);
    Put(3, 1, 3, 1050); // a series of four digits: the name gives way to the blank before it
    Put(4, 1, 4, 1130);
    // Place 2 holds nothing; place 3 prints; place 4 lies beyond the 3 places printed.
    Put(1, 3, 2, 201);
    // The same team as in list 3, now with a three-digit score, so that both name widths are seen
    // in one table.
    Put(4, 3, 3, 999);
    Put(1, 4, 4, 180);
    // A place taken away by the precedence rules prints blank.
    Put(3, 3, 1, -700);

    const QByteArray text = TextOf(PrintHighsTable);
    EXPECT_EQ(text, Lines({Row({{1, "Pin Pals"}, {20, " 245"}, {25, "Alley Cats"}, {44, " 290"},
                               {49, "The Extraordinary "}, {68, "1050"}, {73, "Split Happens Bowl"}, {92, "1130"}}),
                          Row({{1, "Alley Cats"}, {20, " 201"}, {25, ""}, {44, "    "}, {49, ""}, {68, "    "},
                               {73, "The Extraordinary G"}, {92, " 999"}}),
                          ""}));
    // Printing has changed the setting itself, not just a local copy of it.
    EXPECT_EQ(LeagueConst.HighsToPrint, 3);
}

// With code 1 the scratch lists stand alone, game on the left and series on the right. Two places
// are asked for, but the second is empty and gives no row. Ann has a game and no series, so the
// right half of her row is blank.
TEST_F(HighsTest, ScratchOrHandicapAloneAndTheHeadingKinds)
{
    LeagueConst.BowlerHighsCode = 1;
    LeagueConst.HighsToPrint = 2;
    Put(5, 1, 1, 210); // men's game scratch
    Put(7, 1, 4, 612); // men's series scratch
    Put(6, 1, 1, 250); // handicap lists are not printed with code 1
    Put(9, 1, 2, 190); // women's game scratch alone
    EXPECT_EQ(TextOf(PrintHighsTable),
        Lines({Row({{1, "Bob Carter"}, {20, " 210"}, {49, "Maximilian Oppenhe"}, {68, " 612"}}), "",
            Row({{1, "Ann Baker"}, {20, " 190"}, {49, ""}, {68, "    "}}), ""}));

    // The two codes together choose the heading: 1 is scratch, 2 is handicap, 3 is both. Team 2
    // with bowler 1 therefore gives the same four-column heading as a single 3, and two zeros give
    // no heading. The seriesFirst flag puts the series columns before the game columns.
    struct Case {
        int team, bowler, seriesFirst;
        QByteArray line;
    };
    const Case cases[] = {
        {0, 0, 0, ""},
        {1, 0, 0, "Hi Scratch         Game                             Hi Scratch   Series                        \r\n"},
        {1, 1, 1, Row({{1, "Hi Scratch       Series"}, {48, "Hi   Scratch        Game                         "}}) + "\r\n"},
        {0, 2, 0, "                        Hi Handicap        Game                         Hi Handicap      Series\r\n"},
        {2, 1, 0, "High    Scratch    Game High    Handicap   Game High   Scratch   Series High   Handicap  Series\r\n"},
        {3, 0, 1, "High   Scratch   Series High  Handicap   Series High    Scratch    Game High   Handicap    Game\r\n"},
    };
    for (const Case& c : cases) {
        TeamHighsCode = static_cast<int16_t>(c.team);
        LeagueConst.BowlerHighsCode = static_cast<int16_t>(c.bowler);
        LeagueConst.SeriesFirst = static_cast<int16_t>(c.seriesFirst);
        EXPECT_EQ(TextOf(PrintHighsHeading), c.line.isEmpty() ? QByteArray() : c.line)
            << c.team << " " << c.bowler << " " << c.seriesFirst;
    }
}

TEST_F(HighsTest, ATeamPlaceWithoutAScoreIsBlankNotTheNameOfAnotherGroup)
{
    // A place needs both a holder and a score to count. These two entries each lack one of them.
    Put(1, 1, 2, 0);    // a holder without a score
    Put(2, 1, 0, 300);  // a score without a holder
    Put(5, 1, 1, 210);
    // The argument is the first list of a group: 5 for the men, 1 for the teams. The men are
    // filled first on purpose, so that a name carried over from their grid would show up in the
    // teams' blank places.
    const HighGrids men = FillHighGrids(5);
    ASSERT_EQ(men.names[1][1], "Bob Carter");
    const HighGrids teams = FillHighGrids(1);
    // Columns 1 and 2 of the teams' grid are lists 1 and 2. The score of 300 without a holder must
    // read 0 here as well, not just print blank.
    for (int column : {1, 2}) {
        EXPECT_EQ(teams.names[1][column], "");
        EXPECT_EQ(teams.scoreTexts[1][column], "    ");
        EXPECT_EQ(teams.scores[1][column], 0);
    }
}

// The pair 8 and 7 means teams with handicap and bowlers scratch, whatever the codes said before.
// Bowler and team columns alternate, and the women follow in rows of their own.
TEST_F(HighsTest, PrecedenceEightAndSevenStoresTheCodesAndPrintsBowlersFirst)
{
    LeagueConst.TeamPrecedence = 8;
    LeagueConst.BowlerPrecedence = 7;
    // Both codes start at 3, so the 2 and 1 expected after printing can come from nothing but the
    // precedence pair.
    TeamHighsCode = 3;
    LeagueConst.BowlerHighsCode = 3;
    LeagueConst.HighsToPrint = 1;
    Put(5, 1, 1, 210);  // men's game scratch
    Put(2, 1, 2, 290);  // team game with handicap
    Put(7, 1, 4, 580);  // men's series scratch
    Put(4, 1, 4, 1130); // team series with handicap
    Put(9, 1, 2, 190);  // women's game scratch
    Put(11, 1, 2, 520); // women's series scratch

    OpenScreenRtf();
    PrintHighsSection();
    CloseScreenRtf();
    EXPECT_EQ(TeamHighsCode, 2);
    EXPECT_EQ(LeagueConst.BowlerHighsCode, 1);
    const QByteArray body = Lines({Row({{1, "Bob Carter"}, {20, " 210"}, {25, "Alley Cats"}, {44, " 290"},
                                       {49, "Maximilian Oppenhei"}, {68, " 580"}, {73, "Split Happens Bowl"}, {92, "1130"}}),
        "", Row({{1, "Ann Baker"}, {20, " 190"}, {49, "Ann Baker"}, {68, " 520"}}), "", ""});
    EXPECT_EQ(ReadBufferFile("Screen.Txt"), body);
    const QByteArray rtf = ReadBufferFile("Screen.Rtf");
    EXPECT_TRUE(rtf.contains(ParRed.toLatin1() +
        "High    Scratch    Game High    Handicap   Game High   Scratch   Series High  Handicap   Series\r\n"
        "\\par ==[ Bowler ]==============[ Team ]================[ Bowler ] =============[ Team ]=============\r\n" +
        ParGreen.toLatin1()))
        << rtf.constData();

    // The reverse pair prints teams first, series first when asked, names 15 wide.
    LeagueConst.TeamPrecedence = 7;
    // The scores of the first half stay in their lists. The exact comparison below therefore also
    // proves that handicap teams and scratch bowlers are left out this time.
    LeagueConst.BowlerPrecedence = 8;
    LeagueConst.SeriesFirst = 1;
    Put(3, 1, 3, 690);  // team series scratch
    Put(8, 1, 4, 655);  // men's series with handicap
    Put(1, 1, 1, 245);  // team game scratch
    Put(6, 1, 1, 240);  // men's game with handicap
    Put(12, 1, 2, 600); // women's series with handicap
    // The buffer is opened afresh. The text file is compared as a whole, so no line of the first
    // pass may remain in it.
    OpenScreenRtf();
    PrintHighsSection();
    CloseScreenRtf();
    EXPECT_EQ(TeamHighsCode, 1);
    EXPECT_EQ(LeagueConst.BowlerHighsCode, 2);
    EXPECT_EQ(ReadBufferFile("Screen.Txt"),
        Lines({Row({{1, "The Extraordina"}, {20, " 690"}, {25, "Maximilian Oppe"}, {44, " 655"}, {49, "Pin Pals"},
                   {68, " 245"}, {73, "Bob Carter"}, {92, " 240"}}),
            "", Row({{25, "Ann Baker"}, {44, " 600"}}), ""}));
}

// With both codes at 0 the section writes its paragraph marks and no scores. The warning's first
// line then follows the green mark directly, without a paragraph mark of its own, which is why the
// whole RTF is compared byte for byte.
TEST_F(HighsTest, NoCodesPrintEmptyParagraphsAndTheWarningContinuesTheLast)
{
    WeekNo = 1;
    OpenScreenRtf();
    PrintHighsSection();
    WarnNoHighs();
    CloseScreenRtf();
    EXPECT_EQ(ReadBufferFile("Screen.Rtf"),
        QByteArray(kScreenRtfHeader) + "\r\n" + ParHeading.toLatin1() + ParGreen.toLatin1() +
            " None of the check boxes to include team and bowler's high scratch/hndcp scores\r\n"
            "\\par  have been set and you have elected to print more than one high game or series.\r\n"
            "\\par  Go to Configure Tenvora - Configure Standing Sheet- Select the Highs Tab.\r\n"
            "\\par  Select appropriate boxes to print high games and series need on standing sheet.\r\n"
            "\\par  \r\n"
            "\\par }\r\n");

    // No warning in week 0, with no places to print, or after 90 bytes of highs.
    struct Case {
        int week, places;
        QByteArray lastText;
    };
    for (const Case& c : {Case {0, 3, ""}, Case {1, 0, ""}, Case {1, 3, QByteArray(90, 'x')}}) {
        WeekNo = static_cast<int16_t>(c.week);
        LeagueConst.HighsToPrint = static_cast<int16_t>(c.places);
        OpenScreenRtf();
        // Takes the place of the highs section, so that the test decides how long the last printed
        // text is.
        PrintTextSection(ParGreen, [&] { ScreenTxt().text(QString::fromLatin1(c.lastText)); });
        WarnNoHighs();
        CloseScreenRtf();
        EXPECT_FALSE(ReadBufferFile("Screen.Rtf").contains("None of the check boxes")) << c.week << " " << c.places;
    }
}

// The file holds one line for each of the 20 lists, with the holder and score of its 12 places. A
// number is written as a sign or blank, its digits and a blank, so 3 and 245 become " 3  245 ".
TEST_F(HighsTest, WeekHisHoldsTwentyLinesOfBareNumbersAndReadsBack)
{
    // The entries cover the first and last place of a list, the last list, and negative numbers.
    Put(1, 1, 3, 245);
    Put(1, 12, -2, -1);
    Put(20, 5, 14, 612);
    // Kept as a copy, since the live table is cleared before the file is read back.
    const HiScoreTable before = HiScores;
    ASSERT_TRUE(SaveWeekHis());
    const QByteArray bytes = ReadBufferFile("WeekHis.$$$");
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting at LF leaves an empty piece after the last line end, which makes 21 pieces.
    ASSERT_EQ(lines.size(), 21); // 20 lines ended by CR LF
    EXPECT_EQ(lines[0], " 3  245 " + QByteArray(" 0  0 ").repeated(10) + "-2 -1 \r");
    ClearLists();
    RestoreWeekHis();
    EXPECT_TRUE(SameLists(HiScores, before));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("WeekHis.$$$")));

    // A damaged file gives back what it holds up to the damage and is removed all the same.
    QFile damaged(QDir::current().filePath("WeekHis.$$$"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Three numbers: a full first place, then a holder for place 2 whose score is missing. The 7,
    // 300 and 8 must arrive, and the missing score stays 0.
    damaged.write(" 7  300  8\r\n");
    damaged.close();
    ClearLists();
    RestoreWeekHis();
    EXPECT_EQ(HiScores[1][1].RecNo, 7);
    EXPECT_EQ(HiScores[1][1].Score, 300);
    EXPECT_EQ(HiScores[2][1].RecNo, 8);
    EXPECT_EQ(HiScores[2][1].Score, 0);
    EXPECT_FALSE(damaged.exists());
}

// The second pass fills the same global table with the loaded week's scores, so the season's lists
// have to be put aside and brought back. The test compares them before and after and looks at each
// heading's part of the output.
TEST_F(HighsTest, LastWeekPassPrintsBothAndLeavesTheSeasonsListsAsTheyWere)
{
    LeagueConst.LastWeekHighs = 1;
    TeamHighsCode = 1;
    Put(1, 1, 4, 299); // no game of the loaded week reaches this
    Put(3, 1, 4, 877);
    const HiScoreTable season = HiScores;

    OpenScreenRtf();
    PrintSeasonAndLastWeekHighs();
    CloseScreenRtf();
    EXPECT_TRUE(SameLists(HiScores, season));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("WeekHis.$$$")));
    const QByteArray rtf = ReadBufferFile("Screen.Rtf");
    // Finds where each part begins. The season's 299 must stand between the two headings and must
    // not turn up after the second.
    const qsizetype seasonAt = rtf.indexOf(ParRed.toLatin1() + Blanks(38) + "SEASON HIGH SCORES\r\n");
    const qsizetype lastAt = rtf.indexOf(ParRed.toLatin1() + Blanks(37) + "LAST WEEKS TOP SCORES\r\n");
    ASSERT_GE(seasonAt, 0);
    EXPECT_GT(lastAt, seasonAt);
    EXPECT_TRUE(rtf.mid(seasonAt, lastAt - seasonAt).contains("Split Happens Bowli 299"));
    EXPECT_FALSE(rtf.mid(lastAt).contains("Bowli 299"));
}

// In a folder where "WeekHis.$$$" cannot be written, the season's lists still come back whole.
TEST_F(HighsTest, LastWeekPassInAReadOnlyFolderKeepsTheSeasonsLists)
{
    // The same scores as in the test above, so that the sole difference is a folder that refuses
    // new files.
    LeagueConst.LastWeekHighs = 1;
    TeamHighsCode = 1;
    Put(1, 1, 4, 299);
    Put(3, 1, 4, 877);
    // The buffer files are written in place: they exist before the folder is closed.
    for (const char* name : {"Screen.Txt", "Screen.Rtf"}) {
        QFile f(QDir::current().filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The path is taken once, because both the unprivileged run and the clean-up after it need it.
    const QString here = QDir::currentPath();
    // Root ignores file permissions, so the folder would not refuse anything while the test has
    // root rights. The function returns 1 when the lists came back whole, 0 when they did not and
    // 3 when the folder could not be closed.
    const tnxtest::UnprivilegedRun run = tnxtest::runUnprivileged(
        {here, here + "/Screen.Txt", here + "/Screen.Rtf"}, [&](QByteArray& told) {
            // Takes the write permission away but keeps read and execute, so the existing buffer
            // files can still be reached.
            if (!QFile::setPermissions(here, QFile::ReadOwner | QFile::ExeOwner))
                return 3;
            const HiScoreTable season = HiScores;
            OpenScreenRtf();
            PrintSeasonAndLastWeekHighs();
            CloseScreenRtf();
            // Handed out through the argument, so that the caller can check the printed text after
            // the run.
            told = ReadBufferFile("Screen.Rtf");
            const bool same = SameLists(HiScores, season);
            QFile::setPermissions(here, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            return same ? 1 : 0;
        });
    // Write permission is given back here too, since the function returns early when it cannot
    // close the folder.
    QFile::setPermissions(here, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(run.ran) << "could not give the folder away or give up root rights";
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.output.contains("LAST WEEKS TOP SCORES"));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("WeekHis.$$$")));
}
