// The newspaper reports: the scratch files with their keys and order, the configured report and
// the pre-set report.
#include "reports/NewsFiles.h"

#include "SectionText.h"
#include "core/State.h"
#include "reports/ReportBuffer.h"
#include "support/LeagueBuilder.h"
#include "support/TempLeagueFolder.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

using tnxtest::Blanks;
using tnxtest::Lines;
using tnxtest::ReadBufferFile;
using tnxtest::Row;
using tnxtest::TextOf;

namespace {

// A 40-character scratch line: the name in 30, the game and the series right-aligned in 4 (blank
// when not shown).
QByteArray NewsLine(const QByteArray& name, const QByteArray& game, const QByteArray& series)
{
    // An empty value becomes four blanks, so the columns keep their places: game in characters
    // 31-34, series in 36-39, each followed by one blank. Neither padding call truncates, so a
    // name over 30 characters or a number over four digits would shift everything after it.
    const auto field = [](const QByteArray& v) { return v.isEmpty() ? Blanks(4) : v.rightJustified(4); };
    return name.leftJustified(30) + field(game) + ' ' + field(series) + ' ';
}

// Compares record number and score together, because a list can hold the right scores against the
// wrong people. It answers with a plain bool, so the same check also serves inside the
// unprivileged callback, which reports by return code.
bool SameLists(const HiScoreTable& a, const HiScoreTable& b)
{
    // Places and lists both count from 1, so whatever sits at index 0 is left out of the
    // comparison.
    for (int p = 1; p <= kHiScorePlaces; ++p)
        for (int l = 1; l <= kHiScoreLists; ++l)
            if (a[p][l].RecNo != b[p][l].RecNo || a[p][l].Score != b[p][l].Score)
                return false;
    return true;
}

// Fills a team, bowler or sub row alike, since the tests use the same columns in all three: games
// in 3 to 5, series in 9. The series is stored and not derived later, so a test may overwrite
// column 9 afterwards to get a total that its games don't add up to.
void SetGames(WeekRow& row, int g1, int g2, int g3)
{
    row[3] = static_cast<float>(g1);
    row[4] = static_cast<float>(g2);
    row[5] = static_cast<float>(g3);
    row[9] = static_cast<float>(g1 + g2 + g3);
}

// Every row of the week without scores, so that each test says which ones bowled.
void ClearScores()
{
    // The bounds are the league's current counts, so this has to run after the builder has set up
    // the league. Rows count from 1 here as well.
    for (int t = 1; t <= NumTeams; ++t) {
        for (int v = 3; v <= 9; ++v)
            TeamWeek[t][v] = 0;
        // These columns go back to 0 along with the scores. The pre-set report's fixture later
        // fills the same five through its handicap helper.
        for (int v : {17, 23, 24, 25, 29})
            TeamWeek[t][v] = 0;
        // Column 31, which separates men, women and juniors, is not among those cleared; the
        // fixtures set it themselves after this call.
        for (int p = 1; p <= BowlersPerTeam; ++p)
            for (int v : {3, 4, 5, 6, 7, 8, 9, 11, 16, 33})
                BowlerWeek[p][t][v] = 0;
    }
    for (int s = 1; s <= NumSubs; ++s)
        for (int v : {3, 4, 5, 6, 7, 8, 9, 11, 16, 33})
            SubWeek[s][v] = 0;
}

class NewsFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Bowler records: team t, position p is (t - 1) * 3 + p; the sub is record 13.
        tnxtest::LeagueBuilder()
            .teams(4)
            .positions(3)
            .subs(1)
            .weeks(1)
            .teamName(1, QStringLiteral("Pin Busters"))
            .teamName(2, QStringLiteral("Alley Cats"))
            .teamName(3, QStringLiteral("Smith, Jr."))
            .teamName(4, QStringLiteral("Gutter Kings"))
            .bowler(1, 1, QStringLiteral("Bob"), QStringLiteral("Carter"), 1)
            .bowler(1, 2, QStringLiteral("Ann"), QStringLiteral("Lee"), 2)
            .bowler(2, 1, QStringLiteral("Max"), QStringLiteral("Moss"), 1)
            .bowler(2, 2, QStringLiteral("Jim"), QStringLiteral("Junior"), 3)
            .sub(1, QStringLiteral("Sue"), QStringLiteral("Sub"), 2)
            .build();
        // Must come before any scores are set: each test adds just the rows it needs, and a
        // leftover score could reach a minimum and add a line to the expected files.
        ClearScores();
        // Column 31 decides which file a bowler can enter: 1 for the men's, 2 for the women's, 3
        // for a junior. So Ann (team 1, position 2) gets 2, Jim (team 2, position 2) gets 3, and
        // the unnamed bowlers count as men.
        for (int t = 1; t <= 4; ++t)
            for (int p = 1; p <= 3; ++p)
                BowlerWeek[p][t][31] = static_cast<float>(t == 1 && p == 2 ? 2 : t == 2 && p == 2 ? 3 : 1);
        SubWeek[1][31] = 2;
        ConstantRec& c = LeagueConst;
        c.GamesPerSession = c.SeriesGames = 3;
        // All three parts start switched on; a test turns off what it does not want. The minimums
        // below are chosen so that a typical row can reach the game and miss the series, or the
        // reverse.
        c.NewsTeams = c.NewsMen = c.NewsWomen = 1;
        c.NewsTeamLines = 10;
        c.NewsTeamGame = 800;
        c.NewsTeamSeries = 2300;
        c.NewsMaleGame = c.NewsFemaleGame = 200;
        c.NewsMaleSeries = c.NewsFemaleSeries = 600;
    }
    // Runs before the fixture's members are destroyed, so the report files are closed by the time
    // the temporary folder goes away.
    void TearDown() override { CloseReportFiles(); }

    tnxtest::TempLeagueFolder folder;
};

} // namespace

// The two sort keys read the same line differently. The team key is the series alone, hence 0 for
// a line with just a game. The bowler key joins the digits of game and series, so 245 and 680 give
// 245680, while either one alone gives its plain value, far below any joined pair.
TEST_F(NewsFilesTest, KeysOfTheScratchLines)
{
    struct Case {
        QByteArray line;
        double team, bowler;
    } cases[] = {
        {NewsLine("Ann Lee", "245", "680"), 680, 245680},
        {NewsLine("Ann Lee", "", "680"), 680, 680},
        {NewsLine("Ann Lee", "245", ""), 0, 245},
        {NewsLine("Pin Busters", "845", "2410"), 2410, 8452410},
        {"", 0, 0},
    };
    // The last case is an empty line: both keys must cope with text shorter than the columns they
    // read, and give 0.
    for (const Case& c : cases) {
        EXPECT_EQ(TeamNewsKey(QString::fromLatin1(c.line)), c.team) << c.line.constData();
        EXPECT_EQ(BowlerNewsKey(QString::fromLatin1(c.line)), c.bowler) << c.line.constData();
    }
}

// The team file by the minimums: what reaches them, highest series first, equal series in reverse
// team order, a series alone or a game alone.
TEST_F(NewsFilesTest, TeamFileByTheMinimums)
{
    // Teams 2 and 3 tie at 2300 on purpose, to show the order of equal keys: team 3 is expected
    // ahead of team 2. Team 3 also has a game of 810, which lies between the two game minimums
    // used below and the 845 of team 1.
    SetGames(TeamWeek[1], 845, 790, 775);  // 2410
    SetGames(TeamWeek[2], 780, 760, 760);  // 2300, no game of 800
    SetGames(TeamWeek[3], 810, 745, 745);  // 2300
    SetGames(TeamWeek[4], 0, 0, 0);
    struct Case {
        const char* name;
        int game, series;
        QByteArray file;
    } cases[] = {
        {"the league's minimums", 800, 2300,
         Lines({NewsLine("Pin Busters", "845", "2410"), NewsLine("Smith, Jr.", "810", "2300"),
                NewsLine("Alley Cats", "", "2300")})},
        {"a game alone comes after every series", 805, 2350,
         Lines({NewsLine("Pin Busters", "845", "2410"), NewsLine("Smith, Jr.", "810", "")})},
        {"minimums of 0 list every team", 0, 0,
         Lines({NewsLine("Pin Busters", "845", "2410"), NewsLine("Smith, Jr.", "810", "2300"),
                NewsLine("Alley Cats", "780", "2300"), NewsLine("Gutter Kings", "0", "0")})},
        {"minimums above every score", 900, 3000, ""},
    };
    // The scores stay the same and the minimums change, so each pass must rewrite the file from
    // scratch. With 805 and 2350, team 3 keeps its 810 but loses its 2300, and team 2, at 780 and
    // 2300, drops out. With 900 and 3000 nothing is left and the file is empty.
    for (const Case& c : cases) {
        LeagueConst.NewsTeamGame = static_cast<int16_t>(c.game);
        LeagueConst.NewsTeamSeries = static_cast<int16_t>(c.series);
        MakeTeamNews();
        EXPECT_EQ(ReadBufferFile("TeamNews.$$$"), c.file) << c.name;
    }
    // Pins the layout to a literal of 40 characters. The expectations above are built by the
    // helper, so this is the one place in the test where its spacing is checked against something
    // independent.
    EXPECT_EQ(NewsLine("Pin Busters", "845", "2410"), "Pin Busters                    845 2410 ");
}

// Men and women by their minimums, bowlers and subs together, a game with a series above every
// line with only one of them; juniors in neither file, each run writing both.
TEST_F(NewsFilesTest, BowlerFilesBySex)
{
    // Bob stays just under both limits, 199 against 200 and 569 against 600, which shows that a
    // near miss adds no line.
    SetGames(BowlerWeek[1][1], 180, 199, 190); // Bob: 569, nothing reaches
    SetGames(BowlerWeek[2][1], 245, 220, 215); // Ann: 245 680
    SetGames(BowlerWeek[1][2], 190, 199, 260); // Max: 260 649
    // Scores high enough to head either list, so his absence from both files can come only from
    // the 3 in column 31.
    SetGames(BowlerWeek[2][2], 290, 250, 250); // Jim, a junior boy
    SetGames(BowlerWeek[3][2], 210, 150, 160); // Bowler 6 (a man): a game alone
    SetGames(SubWeek[1], 190, 190, 190);       // Sue: a series alone
    // Three games of 190 add up to 570, below the 600 needed. Raising the stored series to 650
    // gives a sub who reaches the series while no game reaches 200.
    SubWeek[1][9] = 650;
    // Switching off the women's part does not stop the women's file: both bowler files are checked
    // below with only the men's part chosen. The team file, in contrast, is not made at all when
    // its part is off.
    LeagueConst.NewsTeams = LeagueConst.NewsWomen = 0;
    MakeNewsFiles();
    EXPECT_EQ(ReadBufferFile("BowlerNewsM.$$$"),
              Lines({NewsLine("Max Moss", "260", "649"), NewsLine("Bowler 6", "210", "")}));
    EXPECT_EQ(ReadBufferFile("BowlerNewsF.$$$"),
              Lines({NewsLine("Ann Lee", "245", "680"), NewsLine("Sue Sub", "", "650")}));
    EXPECT_EQ(ReadBufferFile("BowlerNewsF.$$$").left(40), "Ann Lee                        245  680 ");
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("TeamNews.$$$"))) << "the team part is not chosen";

    // The women's minimums kept above every score: the file is written empty.
    LeagueConst.NewsFemaleGame = LeagueConst.NewsFemaleSeries = 999;
    // Calls the bowler step directly, over the file left by the run above. The two women's lines
    // must be gone, so a run without qualifiers has to empty an old file and not leave it
    // standing.
    MakeBowlerNews();
    EXPECT_EQ(ReadBufferFile("BowlerNewsF.$$$"), "");
}

TEST_F(NewsFilesTest, ConfiguredReport)
{
    WeekDate = QStringLiteral("09/14/2004");
    // Against the minimums of 800 and 2300, team 1 brings 845 and 2410, team 3 just reaches 2300,
    // and team 2 with 2100 stays out. Bob's 201 counts but his 590 does not, so his line has a
    // blank series.
    SetGames(TeamWeek[1], 845, 790, 775);
    SetGames(TeamWeek[3], 810, 745, 745);
    SetGames(TeamWeek[2], 700, 700, 700);
    SetGames(BowlerWeek[1][1], 201, 199, 190);
    SetGames(BowlerWeek[2][1], 245, 220, 215);
    const QByteArray rule(39, '=');
    const QByteArray teams = Lines({"09/14/2004", Blanks(12) + "Team High Scores", rule,
                                    NewsLine("Pin Busters", "845", "2410"), NewsLine("Smith, Jr.", "810", "2300")});
    // The men's and women's blocks each open with an empty line that parts them from what comes
    // before. Each block is expected whole or not at all, so the cases can be put together by
    // adding blocks.
    const QByteArray men = Lines({"", Blanks(9) + "Male Bowler High Scores", rule, NewsLine("Bob Carter", "201", "")});
    const QByteArray women = Lines({"", Blanks(11) + "Female High Scores", rule, NewsLine("Ann Lee", "245", "680")});
    struct Case {
        const char* name;
        std::function<void(ConstantRec&)> edit;
        QByteArray text;
    } cases[] = {
        {"all three parts", [](ConstantRec&) {}, teams + men + women + "\r\n"},
        {"one team line", [](ConstantRec& c) { c.NewsTeamLines = 1; },
         Lines({"09/14/2004", Blanks(12) + "Team High Scores", rule, NewsLine("Pin Busters", "845", "2410")}) + men +
             women + "\r\n"},
        {"a team count of 0", [](ConstantRec& c) { c.NewsTeamLines = 0; }, "09/14/2004\r\n" + men + women + "\r\n"},
        {"no woman reaches", [](ConstantRec& c) { c.NewsFemaleGame = c.NewsFemaleSeries = 999; },
         teams + men + "\r\n"},
        {"no team reaches: the heading stays", [](ConstantRec& c) { c.NewsTeamGame = c.NewsTeamSeries = 9999; },
         Lines({"09/14/2004", Blanks(12) + "Team High Scores", rule}) + men + women + "\r\n"},
        {"no part chosen", [](ConstantRec& c) { c.NewsTeams = c.NewsMen = c.NewsWomen = 0; }, ""},
    };
    // Each case edits the global configuration, so it is put back from this copy before the next
    // edit; otherwise the changes would pile up from case to case.
    const ConstantRec start = LeagueConst;
    for (const Case& c : cases) {
        LeagueConst = start;
        c.edit(LeagueConst);
        // Scratch files from the previous case are deleted first. A part that is switched off may
        // write no file, and the printout could then pick up the lines of an earlier case.
        for (const char* name : {"TeamNews.$$$", "BowlerNewsM.$$$", "BowlerNewsF.$$$"})
            QFile::remove(QDir::current().filePath(QLatin1String(name)));
        MakeNewsFiles();
        // Set to a nonzero value just before printing, so that the 0 checked afterwards must come
        // from the printout, even in the case where no text is written.
        YearlyAwards = -1;
        EXPECT_EQ(TextOf([] { PrintNewsFiles(); }), c.text) << c.name;
        EXPECT_EQ(YearlyAwards, 0) << c.name;
    }
}

namespace {

// The league for the pre-set report: three teams and three bowlers with scores, and a fourth team
// left at zero that must not show up in any list. The season's high lists are filled with
// recognisable values, because the report has to hand them back as it found them.
class PresetNewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(4)
            .positions(3)
            .subs(0)
            .weeks(1)
            .leagueName(QStringLiteral("Tuesday Trios"))
            .teamName(1, QStringLiteral("Pin Pals"))
            .teamName(2, QStringLiteral("Alley Cats"))
            .teamName(3, QStringLiteral("Gutter Kings"))
            .teamName(4, QStringLiteral("Split Happens"))
            .bowler(1, 1, QStringLiteral("Bob"), QStringLiteral("Carter"), 1)
            .bowler(1, 2, QStringLiteral("Ann"), QStringLiteral("Baker"), 2)
            .bowler(2, 1, QStringLiteral("Max"), QStringLiteral("Moss"), 1)
            .build();
        ClearScores();
        ConstantRec& c = LeagueConst;
        c.GamesPerSession = c.SeriesGames = 3;
        // These switches are set outright, so the expected places depend on the scores and codes
        // alone and not on what the builder or an earlier test left in the globals.
        c.SubsInHighs = 0;
        c.BlindTeamNo = 0;
        c.TeamPrecedence = c.BowlerPrecedence = 0;
        c.IgnoreZeroHdcpTeamHighs = c.NoBowlerHndcpHighsAtZero = 0;
        c.SortOnCurrent = 0;
        c.PetersonPoints = 0;
        c.EuroDates = 0;
        TeamHdcpHighGames = BowlerHdcpHighGames = 0;
        WeekDate = QStringLiteral("09/14/2004");
        // Alley Cats lead the league.
        for (int t = 1; t <= 4; ++t) {
            // Team 2 gets 30 and the others 11, 13 and 14, which makes Alley Cats the first place
            // team in the heading. Their lead does not depend on the scores set below.
            TeamWeek[t][12] = static_cast<float>(t == 2 ? 30 : 10 + t);
            TeamWeek[t][13] = 0;
        }
        // Series of 630, 720 and 540, so the order by game and the order by series are the same
        // for the teams. The bowlers differ: Max has the better game, 210 to 200, and Bob the
        // better series, 570 to 520.
        SetGames(TeamWeek[1], 200, 210, 220);
        SetGames(TeamWeek[2], 250, 240, 230);
        SetGames(TeamWeek[3], 190, 180, 170);
        SetGames(BowlerWeek[1][1], 180, 200, 190); // Bob 570
        SetGames(BowlerWeek[1][2], 210, 150, 160); // Max 520
        SetGames(BowlerWeek[2][1], 150, 160, 170); // Ann 480
        BowlerWeek[1][1][31] = BowlerWeek[1][2][31] = 1;
        BowlerWeek[2][1][31] = 2;
        // The season's lists, which the report must leave as they are.
        for (int list = 1; list <= kHiScoreLists; ++list)
            for (int place = 1; place <= kHiScorePlaces; ++place)
                HiScores[place][list] = HiScore {static_cast<int16_t>(place), static_cast<int16_t>(900 - place - list)};
    }
    void TearDown() override { CloseReportFiles(); }

    // Handicaps for the week: per game for the teams and the bowlers; 0 leaves the handicap lists
    // empty.
    static void Handicaps(int team, int bowler)
    {
        for (int t = 1; t <= 3; ++t) {
            for (int v = 23; v <= 25; ++v)
                TeamWeek[t][v] = static_cast<float>(team);
            TeamWeek[t][29] = static_cast<float>(3 * team);
            TeamWeek[t][17] = team > 0 ? 3 : 0;
        }
        // The pairs are position, then team, the index order of the bowler table: Bob, Max and
        // Ann, the three with scores.
        for (auto [p, t] : {std::pair {1, 1}, {1, 2}, {2, 1}}) {
            BowlerWeek[p][t][16] = static_cast<float>(bowler);
            BowlerWeek[p][t][11] = bowler > 0 ? 3 : 0;
        }
    }

    tnxtest::TempLeagueFolder folder;
};

QByteArray Left(const QByteArray& name, const QByteArray& score)
{
    return Row({{4, name}, {35, score.rightJustified(4)}});
}

QByteArray LeftRight(const QByteArray& left, const QByteArray& leftScore, const QByteArray& right,
                     const QByteArray& rightScore)
{
    QByteArray line = left.isEmpty() ? QByteArray() : Left(left, leftScore);
    return line.leftJustified(43) + right + Blanks(74 - 43 - right.size()) + rightScore.rightJustified(4);
}

} // namespace

TEST_F(PresetNewsTest, HeadingAndThePlacesByCode)
{
    const QByteArray heading = Lines({Blanks(31) + "News Paper Report", "",
                                      Row({{1, "League Name:      Tuesday Trios"}, {58, "Date Bowled:09/14/2004"}}),
                                      "First Place Team: Alley Cats", "",
                                      Row({{10, "Scratch Game/Series"}, {34, "Teams/Bowlers"},
                                           {50, "Handicap Game/Series"}}),
                                      QByteArray(79, '=')});
    struct Case {
        const char* name;
        int teamCode, bowlerCode;
        float pct;
        int teamHandicap, bowlerHandicap;
        QByteArray body;
    } cases[] = {
        {"teams 1, classes 1", 1, 1, 0, 0, 0,
         Lines({Left("Alley Cats", "250"), Left("Pin Pals", "220"), Left("Gutter Kings", "190"),
                Left("Alley Cats", "720"), Left("Pin Pals", "630"), Left("Gutter Kings", "540"),
                Left("Max Moss", "210"), Left("Bob Carter", "570"), Left("Bob Carter", "200"),
                Left("Max Moss", "520"), Left("Ann Baker", "170"), Left("Ann Baker", "480")})},
        {"teams 3, classes 2", 3, 2, 80, 10, 20,
         Lines({LeftRight("Alley Cats", "250", "Alley Cats", "260"), LeftRight("Pin Pals", "220", "Pin Pals", "230"),
                LeftRight("Gutter Kings", "190", "Gutter Kings", "200"), "",
                LeftRight("Alley Cats", "720", "Alley Cats", "750"), LeftRight("Pin Pals", "630", "Pin Pals", "660"),
                LeftRight("Gutter Kings", "540", "Gutter Kings", "570"), "",
                LeftRight("", "", "Max Moss", "230"), LeftRight("", "", "Bob Carter", "630"),
                LeftRight("", "", "Bob Carter", "220"), LeftRight("", "", "Max Moss", "580"), "",
                LeftRight("", "", "Ann Baker", "190"), LeftRight("", "", "Ann Baker", "540"), ""})},
        {"no handicap scores: teams 3, classes 3", 3, 3, 80, 0, 0,
         Lines({Left("Alley Cats", "250"), Left("Pin Pals", "220"), Left("Gutter Kings", "190"),
                Left("Alley Cats", "720"), Left("Pin Pals", "630"), Left("Gutter Kings", "540"),
                Left("Max Moss", "210"), Left("Bob Carter", "200"), Left("Bob Carter", "570"),
                Left("Max Moss", "520"), Left("Ann Baker", "170"), Left("Ann Baker", "480")})},
        {"classes 3 without percentages, other codes print nothing", 0, 3, 0, 10, 20,
         Lines({Left("Max Moss", "210"), Left("Bob Carter", "200"), Left("Bob Carter", "570"),
                Left("Max Moss", "520"), Left("Ann Baker", "170"), Left("Ann Baker", "480")})},
    };
    // The table covers the codes and their effect on the order. Bowler codes 1 and 2 alternate
    // game and series place by place (Max 210, Bob 570, Bob 200, Max 520), while code 3 lists the
    // games first and then the series. Code 3 with percentages of 0 prints no handicap half,
    // although handicaps of 20 are set.
    for (const Case& c : cases) {
        TeamHighsCode = static_cast<int16_t>(c.teamCode);
        LeagueConst.BowlerHighsCode = static_cast<int16_t>(c.bowlerCode);
        LeagueConst.MaleHndcpPct = c.pct;
        LeagueConst.FemaleHndcpPct = 0;
        Handicaps(c.teamHandicap, c.bowlerHandicap);
        // Copied before the printout so the lists can be compared afterwards. The scratch file
        // must be gone too, so nothing is left in the league folder.
        const HiScoreTable season = HiScores;
        EXPECT_EQ(TextOf([] { PrintPresetNews(); }), heading + c.body) << c.name;
        EXPECT_TRUE(SameLists(HiScores, season)) << c.name;
        EXPECT_FALSE(QFile::exists(QDir::current().filePath("WeekHis.$$$"))) << c.name;
    }
}

// As a section of a sectioned report: the blue prefix, then the report's text.
TEST_F(PresetNewsTest, SectionOfASectionedReport)
{
    TeamHighsCode = 1;
    SetColorPars();
    OpenScreenRtf();
    // The section writes into a rich text file that is already open, so the caller opens it before
    // and closes it after; the file is read only once it is closed.
    PrintPresetNewsSection();
    CloseScreenRtf();
    const QByteArray rtf = ReadBufferFile("Screen.Rtf");
    EXPECT_TRUE(rtf.contains(ParBlue.toLatin1() + Blanks(31) + "News Paper Report\r\n\\par \r\n\\par League Name:"))
        << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\par " + Left("Alley Cats", "720") + "\r\n"));
}

// In a folder where "WeekHis.$$$" cannot be written, the season's lists still come back whole.
TEST_F(PresetNewsTest, ReadOnlyFolderKeepsTheSeasonsLists)
{
    TeamHighsCode = 1;
    // Created while the folder still allows it. Without write permission on the folder no new file
    // can be made, but an existing one can still be opened, so the report has somewhere to go
    // while the week's scratch file does not.
    QFile(QDir::current().filePath("Screen.Txt")).open(QIODevice::WriteOnly);
    const QString here = QDir::currentPath();
    const tnxtest::UnprivilegedRun run =
        tnxtest::runUnprivileged({here, here + "/Screen.Txt"}, [&](QByteArray& told) {
            if (!QFile::setPermissions(here, QFile::ReadOwner | QFile::ExeOwner))
                return 3;
            const HiScoreTable season = HiScores;
            told = TextOf([] { PrintPresetNews(); });
            const bool same = SameLists(HiScores, season);
            QFile::setPermissions(here, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            return same ? 1 : 0;
        });
    // Write permission is restored again out here, in case the callback never got that far. It
    // stands before the assertion, which would leave the test early, so that the temporary folder
    // can still be removed.
    QFile::setPermissions(here, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(run.ran) << "could not give the folder away or give up root rights";
    EXPECT_EQ(run.code, 1);
    // The report itself must also be complete, with the week's best series, and not just harmless
    // to the season's lists.
    EXPECT_TRUE(run.output.contains(Left("Alley Cats", "720"))) << run.output.constData();
}
