// The Print menu's charts and lists against hand-placed lines: the handicap chart (single
// precision, its second page straight below the first), the series chart's two pages, the team
// captains, the nickname listing, the lane efficiency report and the sorts window's two tables.
#include "core/MasterRecords.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "platform/Grid.h"
#include "reports/Charts.h"
#include "reports/LaneEfficiency.h"
#include "reports/ReportBuffer.h"
#include "reports/SortTables.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/QtPrint.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

QString sp(int n)
{
    return QString(n, u' ');
}

// A line of hand-placed fields: each text starts at its column (from 1).
QString at(std::initializer_list<std::pair<int, QString>> fields)
{
    QString line;
    for (const auto& [column, text] : fields) {
        EXPECT_LE(line.size(), column - 1) << "fields overlap at column " << column;
        line = line.leftJustified(column - 1) + text;
    }
    return line;
}

class Charts : public ::testing::Test {
protected:
    void build(int teams = 2, int positions = 3)
    {
        tnxtest::LeagueBuilder()
            .teams(teams)
            .positions(positions)
            .subs(3)
            .weeks(2)
            .schedule(10)
            .leagueName(QStringLiteral("Tuesday Mixers"))
            .configure([](ConstantRec& c) {
                c.President = c.VicePres = c.Secretary = c.Treasurer = c.OptOfficer = c.Association = QString();
                c.SanctionNo = QString();
            })
            .build();
        LoadLaneNumbers();
    }

    // What the writer put into "Screen.Txt", by lines.
    QStringList written()
    {
        CloseReportFiles();
        return QString::fromLatin1(fileBytes(folder.filePath(QStringLiteral("Screen.Txt")))).split(QStringLiteral("\r\n"));
    }

    static void setPerson(int recNo, const char* first, const char* middle, const char* nick, const char* last,
                          const char* phone, int captain = 0)
    {
        RecNo = static_cast<int16_t>(recNo);
        GetBowlerRec();
        BowlerRecBuf.FirstName = QString::fromLatin1(first);
        BowlerRecBuf.MidInit = QString::fromLatin1(middle);
        BowlerRecBuf.NickName = QString::fromLatin1(nick);
        BowlerRecBuf.LastName = QString::fromLatin1(last);
        BowlerRecBuf.Phone = QString::fromLatin1(phone);
        BowlerRecBuf.Captain = static_cast<int16_t>(captain);
        PutBowlerRec();
    }

    tnxtest::TempLeagueFolder folder;
};

// The handicap chart's row of i: averages i, i + 50, ... with their handicaps.
QString handicapRow(std::initializer_list<std::pair<int, int>> pairs)
{
    constexpr int averageColumns[5] = {1, 16, 32, 48, 64};
    constexpr int handicapColumns[5] = {7, 23, 39, 54, 71};
    QString line;
    int k = 0;
    const auto number = [](int n) { return (n < 0 ? QString::number(n) : " " + QString::number(n)) + " "; };
    for (const auto& [average, handicap] : pairs) {
        line = line.leftJustified(averageColumns[k] - 1) + number(average);
        line = line.leftJustified(handicapColumns[k] - 1) + number(handicap);
        ++k;
    }
    return line;
}

} // namespace

TEST(ChartHandicap, IsTheBaseLessTheAverageTimesThePercentageInSinglePrecisionCutTowardsZero)
{
    struct Case {
        int average;
        float base, percentage;
        int handicap;
    };
    // 100 x .7 is 70 in single precision (69.99999... in double).
    for (const Case& c : {Case{150, 200, .8f, 40}, Case{200, 200, .8f, 0}, Case{210, 200, .8f, -8}, Case{150, 200, 80, 40},
                          Case{100, 200, .7f, 70}, Case{150, 200.5f, .8f, 40}, Case{150, 201.5f, .8f, 41}}) {
        SCOPED_TRACE(c.average * 1000 + c.handicap);
        EXPECT_EQ(ChartHandicap(c.average, c.base, c.percentage), c.handicap);
    }
}

TEST_F(Charts, TheHandicapChartAndItsSecondPageStraightBelow)
{
    build();
    OpenScreenTxt();
    HndcpPct = 80; // a percent
    HndcpBase = 200;
    RetCode = 0;
    PrintHndcpChart();
    EXPECT_FLOAT_EQ(HndcpPct, .8f);
    const QStringList one = written();
    const QString title = sp(23) + "Handicap = (200 - Average) X .8" + sp(21);
    const QString heading = "Avg   Hndcp    Avg    Hndcp    Avg    Hndcp    Avg   Hndcp     Avg    Hndcp";
    ASSERT_EQ(one.size(), 3 + 50 + 1);
    EXPECT_EQ(one[0], title);
    EXPECT_EQ(one[1], "");
    EXPECT_EQ(one[2], heading);
    EXPECT_EQ(one[3], handicapRow({{0, 160}, {50, 120}, {100, 80}, {150, 40}, {200, 0}}));
    EXPECT_EQ(one[13], handicapRow({{10, 152}, {60, 112}, {110, 72}, {160, 32}, {210, -8}}));
    EXPECT_EQ(one[52], handicapRow({{49, 120}, {99, 80}, {149, 40}, {199, 0}, {249, -39}}));
    EXPECT_EQ(one.last(), "");

    // "Print 2nd Page": averages 250 to 499 under the same three lines, with no page break.
    OpenScreenTxt();
    HndcpPct = .8f;
    RetCode = 3;
    PrintHndcpChart();
    const QStringList two = written();
    ASSERT_EQ(two.size(), 2 * 53 + 1);
    EXPECT_EQ(two.mid(0, 53), one.mid(0, 53));
    EXPECT_EQ(two[53], title);
    EXPECT_EQ(two[55], heading);
    EXPECT_EQ(two[56], handicapRow({{250, -40}, {300, -80}, {350, -120}, {400, -160}, {450, -200}}));
    EXPECT_EQ(two[105], handicapRow({{299, -79}, {349, -119}, {399, -159}, {449, -199}, {499, -239}}));
}

TEST_F(Charts, TheSeriesChartHasTwoPagesAfterAFormFeedWithoutALineEnd)
{
    build();
    OpenScreenTxt();
    ReportIsText = 0;
    PrintSeriesAvgChart();
    EXPECT_EQ(ReportIsText, -1);
    const QStringList lines = written();
    const QString title = sp(27) + "Averages for Specific Series" + sp(20);
    const QString heading = at({{1, "Series"}, {8, "Avg"}, {16, "Series"}, {24, "Avg"}, {32, "Series"}, {40, "Avg"},
                                {48, "Series"}, {55, "Avg"}, {64, "Series"}, {71, "Avg  "}});
    ASSERT_EQ(lines.size(), 2 * 53 + 1);
    EXPECT_EQ(lines[0], title);
    EXPECT_EQ(lines[2], heading);
    EXPECT_EQ(lines[3], handicapRow({{200, 66}, {250, 83}, {300, 100}, {350, 116}, {400, 133}}));
    EXPECT_EQ(lines[53], "\f" + title);
    EXPECT_EQ(lines[55], heading);
    EXPECT_EQ(lines[105], handicapRow({{499, 166}, {549, 183}, {599, 199}, {649, 216}, {699, 233}}));
}

TEST_F(Charts, TeamCaptainsListEveryCaptainOrSayNoneIsAssigned)
{
    build();
    setPerson(1, "Ann", "", "", "Arc", "(555)123-4567", 1);
    setPerson(3, "Cy", "", "", "Dunn", "", 1);
    setPerson(4, "Dee", "", "", "Ems", "(555)999-0000", 0);
    OpenScreenTxt();
    PrintTeamCaptains();
    const QStringList lines = QString::fromLatin1(fileBytes(folder.filePath(QStringLiteral("Screen.Txt")))).split("\r\n");
    const QStringList expected{
        sp(29) + "Listing of Team Captains",
        "",
        at({{1, "Team No."}, {10, "Team Name"}, {35, "Bowler's Name"}, {67, "Phone Number"}}),
        QString(79, u'='),
        at({{1, "  1"}, {5, QString("Team 1").leftJustified(30)}, {35, "Ann Arc"}, {63, "   (555)123-4567"}}),
        at({{35, "Cy Dunn"}, {63, sp(16)}}),
        at({{1, "  2"}, {5, QString("Team 2").leftJustified(30)}, {35, "No Captain Assigned"}}),
        "",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(Charts, TheNicknameListingLeavesOutPlaceholderNamesAndHiddenSubs)
{
    build();
    setPerson(1, "John", "Q", "Jack", "Doe", "(555)123-4567");
    setPerson(2, "vacant", "", "", "", "");
    setPerson(3, "Blind", "", "", "", "");
    setPerson(4, "DUMMY", "", "", "Two", "");
    setPerson(5, "Bartholomew", "", "Barty", "Montgomery-Smithers", "");
    WeekRow& john = BowlerWeek[1][1];
    john[10] = 2895; // pins
    john[11] = 18;
    john[12] = 0; // no entering average
    john[14] = 160.8333f;
    john[15] = 35;
    SubWeek[2][34] = 1; // hidden
    SubWeek[3][12] = 150;
    SubWeek[3][14] = 151.256f;
    LeagueConst.MaleHndcpPct = LeagueConst.FemaleHndcpPct = 0;
    LeagueConst.AvgDecimals = 1;
    LeagueConst.TopAvgDecimals = 2;
    OpenScreenTxt();
    PrintNicknameList();
    const QStringList lines = written();
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], sp(29) + "Nickname Listing");
    EXPECT_EQ(lines[1], at({{1, "Bowler's"}, {45, "Entering"}, {54, "Games"}, {75, "Total"}}));
    EXPECT_EQ(lines[2], at({{1, "Name"}, {32, "Phone Number"}, {45, "Average"}, {54, "Bowled"}, {67, "Average"}, {75, "Pins"}}))
        << "no handicap column without handicap percentages";
    EXPECT_EQ(lines[4], at({{1, "1."}, {5, QString("Team 1").leftJustified(30)}}));
    EXPECT_EQ(lines[5], at({{1, "John Q (Jack)  Doe"}, {32, "(555)123-4567"}, {56, " 18"}, {69, "160.8"}, {75, " 2895"}}));
    EXPECT_EQ(lines[6], at({{1, "2."}, {5, QString("Team 2").leftJustified(30)}}));
    EXPECT_EQ(lines[7].left(31), "Bartholomew (Barty)  Montgomer ") << "the name cut to 30";
    const QString all = lines.join('\n');
    for (const char* left : {"vacant", "Blind", "DUMMY"})
        EXPECT_FALSE(all.contains(QLatin1String(left))) << left;
    const int subs = static_cast<int>(lines.indexOf(QString(37, u'=') + "[Subs]" + QString(37, u'=')));
    ASSERT_GT(subs, 0);
    EXPECT_EQ(lines[subs - 1], "");
    EXPECT_EQ(subs, 10) << "the bowlers of team 2 but the dummy";
    // Subs 1 and 3; sub 2 is hidden. Subs take the top averages' decimals.
    ASSERT_EQ(lines.size(), subs + 3 + 1);
    EXPECT_EQ(lines[subs + 2].mid(47, 3), "150");
    EXPECT_EQ(lines[subs + 2].mid(67, 6), "151.26");

    // With a handicap percentage the column is there.
    LeagueConst.MaleHndcpPct = .8f;
    OpenScreenTxt();
    PrintNicknameList();
    const QStringList withHandicaps = written();
    EXPECT_EQ(withHandicaps[2], at({{1, "Name"}, {32, "Phone Number"}, {45, "Average"}, {54, "Bowled"}, {61, "Hndcp"},
                                    {67, "Average"}, {75, "Pins"}}));
    EXPECT_EQ(withHandicaps[5].mid(61, 3), " 35");
}

TEST_F(Charts, LaneEfficiencyPairsTheLanesAndCountsOnlyWhoBowledThisWeek)
{
    build(6, 3);
    LoadWeekPairing();
    for (int t = 1; t <= 6; ++t)
        for (int p = 1; p <= 3; ++p) {
            WeekRow& row = BowlerWeek[static_cast<size_t>(p)][static_cast<size_t>(t)];
            row[1] = 0;
            row[9] = 0;
        }
    for (int s = 1; s <= 3; ++s)
        SubWeek[static_cast<size_t>(s)][1] = SubWeek[static_cast<size_t>(s)][9] = 0;
    const auto bowled = [](int team, int position, float series, float prior) {
        WeekRow& row = BowlerWeek[static_cast<size_t>(position)][static_cast<size_t>(team)];
        row[1] = static_cast<float>(team);
        row[2] = static_cast<float>(position);
        row[9] = series;
        row[13] = prior;
    };
    LeagueConst.GamesPerSession = 3;
    // Slot 1: 150 + 160 + 170 = 480 against 165 + 170 + 170 = 505.
    const int first = MatchOrder[1];
    bowled(first, 1, 450, 165.7f);
    bowled(first, 2, 480, 170);
    bowled(first, 3, 511, 170.9f);
    // Slot 3: a sub in position 1 (200 against 180) and a bowler in 3 (150 against 150); position 2
    // holds a stale entry from another week whose row did not bowl tonight.
    const int third = MatchOrder[3];
    WeekRow& sub = SubWeek[1];
    sub[1] = static_cast<float>(third);
    sub[2] = 1001;
    sub[34] = 0;
    sub[9] = 600;
    sub[13] = 180;
    bowled(third, 3, 450, 150);
    BowlerWeek[2][static_cast<size_t>(third)][9] = 900;
    Lineup[2][static_cast<size_t>(third)] = 2;

    OpenScreenTxt();
    PrintLaneEfficiency();
    const QStringList lines = written();
    const int heading = static_cast<int>(
        lines.indexOf("   Lane  Cur. Last Efficiency              Lane  Cur. Last Efficiency  Combined"));
    ASSERT_GT(heading, 0) << "after the league heading";
    const QStringList expected{
        QString(79, u'='),
        "     1   480 / 505 = 0.950                   2       /       0.000        0.950",
        "     3   350 / 330 = 1.061                   4       /       0.000        1.061",
        "     5       /     = 0.000                   6       /       0.000        0.000",
        QString(79, u'='),
        at({{3, "League Average"}, {19, " 415 "}, {56, "Total Efficiency"}, {75, "0.335"}}),
        " Lane Efficiency = Current average divided by last weeks average for each lane ",
        "",
    };
    EXPECT_EQ(lines.mid(heading + 1), expected);
}

TEST_F(Charts, TheSortsTablesFollowTheGridsAndLeaveOutBowlersShortOfGames)
{
    build();
    tnxtest::RequestScript requests;
    QString shownText;
    QString shownRich;
    requests.answer(QStringLiteral("ShowReport"), [&] {
        shownText = QString::fromLatin1(fileBytes(folder.filePath(QStringLiteral("Screen.Txt"))));
        shownRich = QString::fromLatin1(fileBytes(folder.filePath(QStringLiteral("Screen.Rtf"))));
    });

    plat::Grid teams(5, 18, 3, 1);
    const QStringList teamRow{"1", "Pin Pals", "190", "230", "540", "650", "245", "260", "640", "700",
                              "9876", "11543", "20", "x", "18.5", "x", "x", "30"};
    for (int c = 0; c < 18; ++c)
        teams.setTextMatrix(3, c, teamRow[c]);
    teams.setTextMatrix(4, 1, QStringLiteral("Strikers"));
    PrintTeamHiSorts(teams);
    EXPECT_EQ(ReportName, "TeamHiSorts");
    EXPECT_EQ(PrintoutNo, 22);
    EXPECT_EQ(ReportIsText, -1);
    const QStringList team = shownText.split("\r\n");
    const QStringList teamExpected{
        sp(33) + "|          Weekly High           |      Yearly Highs      |                    ",
        sp(33) + "|Scr.|Hndcp|Scr.|Hndcp|Scr.|Hndcp|Scr.|Hndcp|    Total    |Curr.|Season|No Of|",
        at({{1, "No"}, {4, "Team Name"}, {34, "|Game|Game |Ser.|Ser. |Game|Game |Ser.|Ser. |PinsS |PinsH | Won | Won  |Games|"}}),
        at({{1, " 1|"}, {4, "Pin Pals"}, {34, "|"}, {35, " 190|"}, {41, " 230|"}, {46, " 540|"}, {52, " 650|"}, {58, " 245|"},
            {63, " 260|"}, {68, " 640|"}, {74, " 700|"}, {79, "  9876|"}, {86, " 11543|"}, {93, "   20|"}, {100, " 18.5|"},
            {107, "  30|"}}),
        at({{1, "  |"}, {4, "Strikers"}, {34, "|"}, {35, "    |"}, {41, "    |"}, {46, "    |"}, {52, "    |"}, {58, "    |"},
            {63, "    |"}, {68, "    |"}, {74, "    |"}, {79, "      |"}, {86, "      |"}, {93, "     |"}, {100, "     |"},
            {107, "    |"}}),
        "",
    };
    EXPECT_EQ(team, teamExpected);

    plat::Grid bowlers(6, 19, 3, 1);
    for (int r = 3; r < 6; ++r) {
        for (int c = 2; c <= 15; ++c)
            bowlers.setTextMatrix(r, c, QString::number(100 + c));
        bowlers.setTextMatrix(r, 1, QStringLiteral("  Bowler Number %1 With A Long Name").arg(r));
    }
    bowlers.setTextMatrix(3, 16, QStringLiteral("21"));
    bowlers.setTextMatrix(4, 16, QStringLiteral("20"));
    bowlers.setTextMatrix(5, 16, QStringLiteral("24"));
    PrintBowlerHiSorts(bowlers, 21);
    EXPECT_EQ(ReportName, "BowlerHiSorts");
    EXPECT_EQ(PrintoutNo, 24);
    const QStringList bowler = shownText.split("\r\n");
    const QString row = "|" + sp(1) + "102|" + "  103|" + " 104|" + "  105|" + " 106|" + "  107|" + " 108|" + "  109|" + "  110|"
                        + "  111|" + "   112|" + "    113|" + "  114|" + "    115|";
    const QStringList bowlerExpected{
        "                       |     Weekly Highs    |       Yearly Highs        |Game Points |       Miscellaneous       ",
        "",
        "                       |Scr.|Hndcp|Scr.|Hndcp|Scr.|Hndcp|Scr.|Hndcp|Total|Won and Lost|Current|Book |+- Book|# Of |",
        "No| Bowler's Name      |Game|Game |Ser.|Ser. |Game|Game |Ser.|Ser. |PinsS| Won | Lost |Average| Avg.|Average|Games|",
        "  1|Bowler Number 3 Wit" + row + "   21|",
        "  3|Bowler Number 5 Wit" + row + "   24|",
        "",
    };
    EXPECT_EQ(bowler, bowlerExpected) << "the grid's row numbers keep the gap of the bowler left out";
    EXPECT_TRUE(shownRich.contains("Bowler Number 5 Wit")) << "the bowler table's rich-text copy";
    EXPECT_EQ(requests.shown(), (QStringList{"ShowReport", "ShowReport"}));
}
