// The standing sheet's bowler standings: heading, pair headers, bowler lines with the extra
// column, totals, the marked copy into the rich text, and the team rows left as they were.
#include "reports/BowlerStandings.h"

#include "SectionText.h"
#include "core/Averages.h"
#include "core/State.h"
#include "support/LeagueBuilder.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

using tnxtest::Blanks;
using tnxtest::Lines;
using tnxtest::Row;
using tnxtest::TextOf;

namespace {

using Values = std::initializer_list<std::pair<int, float>>;

// Bowler `slot` of `team` in a league of three bowlers a team: the builder's record number and
// the values given, every other value 0.
void SetBowler(int slot, int team, Values values)
{
    WeekRow& row = BowlerWeek[slot][team];
    row = {};
    row[0] = static_cast<float>((team - 1) * 3 + slot);
    for (const auto& [index, value] : values)
        row[index] = value;
}

// No bowler in the slot.
void NoBowler(int slot, int team)
{
    BowlerWeek[slot][team] = {};
}

QByteArray Padded(const char* text, int width)
{
    return QByteArray(text).leftJustified(width, ' ', true);
}

// The lines of "Screen.Txt" without their line ends.
QList<QByteArray> SplitLines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    for (QByteArray& l : lines)
        l.chop(1);
    return lines;
}

// The first pair of the body: from its marker to the blank line(s) after its totals.
QByteArray FirstPair(const QByteArray& body)
{
    const qsizetype totals = body.indexOf("~##~\r\n");
    qsizetype end = body.indexOf("\r\n", totals + 6) + 2; // the totals line
    while (body.mid(end, 2) == "\r\n")
        end += 2;
    return body.left(end);
}

// Eight teams at week 4 with the hand-made schedule; team 1 "Alley Cats" with Bob Smith in slot
// 1, team 5 "Pin Pals" with Ann Lee in slot 1, three bowlers a team, all of them bowling.
class BowlerStandingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tnxtest::BuildLeagueWithSchedule([](tnxtest::LeagueBuilder& b) {
            b.teamName(1, QStringLiteral("Alley Cats"))
                .teamName(5, QStringLiteral("Pin Pals"))
                .bowler(1, 1, QStringLiteral("Bob"), QStringLiteral("Smith"))
                .bowler(5, 1, QStringLiteral("Ann"), QStringLiteral("Lee"));
        }));
        ResetOptions();
        // Only the bowlers a test sets print.
        for (int team = 1; team <= NumTeams; ++team)
            for (int slot = 1; slot <= BowlersPerTeam; ++slot)
                NoBowler(slot, team);
        SetBowler(1, 1, {{10, 1985}, {11, 12}, {14, 165.4f}, {15, 31}});
        SetBowler(1, 5, {{10, 1640}, {11, 12}, {14, 136.7f}, {15, 8}});
    }
    void TearDown() override { CloseReportFiles(); }

    static void ResetOptions()
    {
        WeekNo = 4;
        NextToNameItem = 2;
        TotalAverages = TotalHandicaps = 0;
        ConstantRec& c = LeagueConst;
        c.AvgDecimals = 0;
        c.GamesPerSession = 3;
        c.TeamHndcpType = 1;
        c.TeamHndcpOnSheet = c.BookAverages = c.MinTeamAvg = c.ExtraLineTeams = 0;
        c.BowlersBySchedule = c.NoLaneNumbers = 0;
        c.TeamHndcpBase = 800;
        c.TeamHndcpPct = 0.9f;
        c.FullHndcpOver = c.MaxTeamHndcp = c.MinTeamHndcp = 0;
        c.Threshold3 = 200;
    }

    // Three bowlers on teams 1, 5 and 6 with the team averages of their rows.
    static void FullTeams()
    {
        SetBowler(1, 1, {{12, 160}, {14, 165.4f}, {15, 31}});
        SetBowler(2, 1, {{12, 148}, {14, 150.2f}, {15, 45}});
        SetBowler(3, 1, {{12, 139}, {14, 140.9f}, {15, 54}});
        for (const int team : {5, 6}) {
            SetBowler(1, team, {{12, 135}, {14, 136.7f}, {15, 57}});
            SetBowler(2, team, {{12, 178}, {14, 180.0f}, {15, 18}});
            SetBowler(3, team, {{12, 121}, {14, 120.5f}, {15, 71}});
        }
        CalcTeamAverages();
    }

    static QByteArray Body() { return TextOf(PrintBowlerStandings); }

    tnxtest::TempLeagueFolder folder;
};

} // namespace

TEST_F(BowlerStandingsTest, PairHeaderAndBowlerLines)
{
    const QByteArray header = Row({{1, "(Lane   1)"}, {13, Padded("#[1] Alley Cats", 35)}, {49, "(Lane   2)"},
        {60, Padded("#[5] Pin Pals", 35)}});
    const QByteArray bowlers =
        "Bob Smith                  31  1985  12 165    Ann Lee                      8  1640  12 136";
    EXPECT_EQ(FirstPair(Body()), Lines({"#~~#", header, bowlers, "~##~", Blanks(88), ""}));

    // The coming week's pairing: teams 1 and 6 on lanes 1 and 2. Without lane numbers the tags
    // stand where they stood.
    LeagueConst.BowlersBySchedule = 1;
    LeagueConst.NoLaneNumbers = 1;
    EXPECT_EQ(SplitLines(Body())[1], Row({{13, Padded("#[1] Alley Cats", 35)}, {60, Padded("#[6] Team 6", 35)}}));
}

TEST_F(BowlerStandingsTest, ExtraItemsAndNameWidths)
{
    struct Case {
        int item;
        Values values; // over the base row of Bob Smith
        int nameWidth;
        QByteArray itemText;
    };
    const Case cases[] = {
        {1, {}, 30, ""},
        {2, {}, 26, " 31"},
        {3, {{21, 12}}, 24, " 12.0"},
        {3, {{21, 7.5f}}, 24, "  7.5"},
        {6, {{26, 4}}, 26, "  4"},
        {10, {{21, 8}, {22, 4}}, 25, ".666"},
        {11, {{12, 158}}, 26, "158"},
        {12, {{9, 540}}, 26, "540"},
        {13, {{21, 12}}, 21, " 12.0 31"},
        {14, {}, 25, " 505"},
        {15, {{9, 540}, {13, 160.7f}}, 25, " +60"},
        {15, {{9, 450}, {13, 160.7f}}, 25, " -30"},
        {15, {{9, 0}, {13, 160.7f}}, 25, "****"},
        {15, {{9, 540}, {13, 160.7f}, {11, 3}}, 25, "   0"},
        {16, {}, 21, " 505  31"},
        {16, {{10, 2405}}, 21, " 85  31"},
        {17, {{13, 160.9f}}, 25, "  +5"},
        {17, {{13, 168.2f}}, 25, "  -3"},
        {18, {{17, 245}, {19, 650}}, 22, "245 650"},
    };
    for (const Case& c : cases) {
        NextToNameItem = static_cast<int16_t>(c.item);
        SetBowler(1, 1, {{10, 1985}, {11, 12}, {14, 165.4f}, {15, 31}});
        for (const auto& [index, value] : c.values)
            BowlerWeek[1][1][index] = value;
        // Every item ends at column 29, after the name cut or filled to its width.
        EXPECT_EQ(SplitLines(Body())[2].left(30), (Padded("Bob Smith", c.nameWidth) + c.itemText).leftJustified(30))
            << "item " << c.item << " " << c.itemText.constData();
    }
}

TEST_F(BowlerStandingsTest, AverageByDecimals)
{
    struct Case {
        int decimals;
        float average;
        QByteArray text; // from column 41
    };
    const Case cases[] = {
        {0, 165.4f, "165"},
        {1, 165.4f, "165.4"},
        {1, 99.5f, " 99.5"},
        {2, 165.4f, "165.40"},
        {3, 99.25f, " 99.25"},
    };
    for (const Case& c : cases) {
        LeagueConst.AvgDecimals = static_cast<int16_t>(c.decimals);
        BowlerWeek[1][1][14] = c.average;
        NoBowler(1, 5);
        EXPECT_EQ(SplitLines(Body())[2].mid(40), c.text) << c.decimals << " " << c.average;
    }
}

TEST_F(BowlerStandingsTest, HeadingCarriesTheExtraCaption)
{
    struct Case {
        int item;
        QByteArray line;
    };
    const Case cases[] = {
        {2, "Bowler's Name         Handicap  Pins Gms Avg    Bowler's Name         Handicap  Pins Gms Avg   "},
        {1, "Bowler's Name                   Pins Gms Avg    Bowler's Name                   Pins Gms Avg   "},
        {3, "Bowler's Name           Points  Pins Gms Avg    Bowler's Name           Points  Pins Gms Avg   "},
        // An item without a caption of its own keeps the last one.
        {19, "Bowler's Name           Points  Pins Gms Avg    Bowler's Name           Points  Pins Gms Avg   "},
        {6, "Bowler's Name   # of 200 Games  Pins Gms Avg    Bowler's Name   # of 200 Games  Pins Gms Avg   "},
        {18, "Bowler's Name Scratch Game&Ser  Pins Gms Avg    Bowler's Name Scratch Game&Ser  Pins Gms Avg   "},
    };
    for (const Case& c : cases) {
        NextToNameItem = static_cast<int16_t>(c.item);
        EXPECT_EQ(TextOf(PrintBowlerHeading), Lines({c.line})) << "item " << c.item;
    }
}

TEST_F(BowlerStandingsTest, TotalsOfScratchAndHandicapLeagues)
{
    struct Case {
        const char* name;
        std::function<void(ConstantRec&)> set;
        QByteArray totals;
    };
    // Team 1: handicaps 130, whole averages 455, book averages 447. Teams 5 and 6: 146, 436, 434.
    const Case cases[] = {
        {"scratch with book averages and total averages",
            [](ConstantRec& c) {
                c.BookAverages = 1;
                TotalAverages = 1;
            },
            Row({{10, "Book Avg 447"}, {40, " 455"}, {58, "Book Avg 434"}, {88, " 436  "}})},
        {"scratch without totals", [](ConstantRec&) {}, Row({{40, " "}, {88, " "}})},
        {"both teams from a base, on the sheet",
            [](ConstantRec& c) {
                c.TeamHndcpType = 3;
                c.TeamHndcpOnSheet = 1;
                TotalHandicaps = TotalAverages = 1;
            },
            Row({{2, "Team Hndcp"}, {13, " 310"}, {25, "  130"}, {40, " 455"}, {49, "Team Hndcp"}, {60, " 327"},
                {73, "  146"}, {88, " 436  "}})},
        {"difference to one team, not in schedule order",
            [](ConstantRec& c) {
                c.TeamHndcpType = 4;
                c.TeamHndcpOnSheet = 1;
                TotalHandicaps = TotalAverages = 1;
            },
            Row({{25, "  130"}, {40, " 455"}, {73, "  146"}, {88, " 436  "}})},
        {"difference to one team, in schedule order (teams 1 and 6)",
            [](ConstantRec& c) {
                c.TeamHndcpType = 4;
                c.TeamHndcpOnSheet = c.BowlersBySchedule = 1;
                TotalHandicaps = TotalAverages = 1;
            },
            Row({{2, "Team Hndcp"}, {13, "   0"}, {25, "  130"}, {40, " 455"}, {49, "Team Hndcp"}, {60, "  17"},
                {73, "  146"}, {88, " 436  "}})},
        {"sum of handicaps never shows a team handicap; book averages",
            [](ConstantRec& c) {
                c.TeamHndcpType = 2;
                c.TeamHndcpOnSheet = c.BowlersBySchedule = c.BookAverages = 1;
                TotalHandicaps = 1;
            },
            Row({{18, "Book Avg 447"}, {40, " "}, {66, "Book Avg 434"}, {88, " "}})},
        {"a minimum team average prints the team rows' average",
            [](ConstantRec& c) {
                c.TeamHndcpType = 3;
                c.TeamHndcpOnSheet = 1;
                c.MinTeamAvg = 460;
                TotalAverages = 1;
            },
            Row({{2, "Team Hndcp"}, {13, " 306"}, {40, " 460"}, {49, "Team Hndcp"}, {60, " 306"}, {88, " 460  "}})},
    };
    for (const Case& c : cases) {
        ResetOptions();
        FullTeams();
        c.set(LeagueConst);
        const QList<QByteArray> lines = SplitLines(FirstPair(Body()));
        ASSERT_EQ(lines.size(), 8) << c.name;
        EXPECT_EQ(lines[6], c.totals) << c.name;
    }
}

TEST_F(BowlerStandingsTest, OneSidedSlotsAndTheLastSlotRule)
{
    FullTeams();
    NextToNameItem = 1;
    TotalAverages = 1;
    LeagueConst.ExtraLineTeams = 1;
    NoBowler(2, 1); // slot 2 empty on both teams
    NoBowler(2, 5);
    BowlerWeek[3][5][0] = 0; // the right team is one bowler short in the last slot
    const QList<QByteArray> lines = SplitLines(FirstPair(Body()));
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[2],
        Row({{1, Padded("Bob Smith", 30)}, {31, "    0   0 165"}, {48, Padded("Ann Lee", 30)}, {79, "    0   0 136"}}));
    EXPECT_EQ(lines[3], Row({{1, Padded("Bowler 3", 30)}, {31, "    0   0 140"}}));
    EXPECT_EQ(lines[4], "~##~");
    // Slots 1 and 3 of the left team; the right team's totals are left out.
    EXPECT_EQ(lines[5], Row({{40, " 305"}}));
    EXPECT_EQ(lines[6] + lines[7], ""); // two blank lines after the pair
}

TEST_F(BowlerStandingsTest, TeamRowsAreLeftAsTheyWere)
{
    FullTeams();
    LeagueConst.TeamHndcpType = 3;
    LeagueConst.TeamHndcpOnSheet = 1;
    LeagueConst.MinTeamAvg = 460;
    for (int team = 1; team <= NumTeams; ++team)
        TeamWeek[team][29] = static_cast<float>(team * 10);
    std::array<WeekRow, kMaxTeams + 1> before = TeamWeek;

    OpenScreenRtf();
    PrintBowlerSection();
    CloseScreenRtf();
    for (int team = 1; team <= NumTeams; ++team) {
        EXPECT_EQ(TeamWeek[team][29], before[team][29]) << team;
        EXPECT_EQ(TeamWeek[team][31], before[team][31]) << team;
    }
    // What was printed is the pair's handicap, not the week's.
    EXPECT_TRUE(tnxtest::ReadBufferFile("Screen.Txt").contains(Row({{2, "Team Hndcp"}, {13, " 306"}})));
}

namespace {

// Two teams of two bowlers without a schedule.
class BowlerPairRtfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder().teams(2).positions(2).build();
        NextToNameItem = 1;
        LeagueConst.NoLaneNumbers = 1;
        LeagueConst.TeamHndcpType = 1;
        LeagueConst.ExtraLineTeams = 0;
        SetColorPars();
    }
    void TearDown() override { CloseReportFiles(); }

    static QByteArray SectionRtf()
    {
        OpenScreenRtf();
        PrintBowlerSection();
        CloseScreenRtf();
        return tnxtest::ReadBufferFile("Screen.Rtf");
    }

    tnxtest::TempLeagueFolder folder;
};

} // namespace

TEST_F(BowlerPairRtfTest, HeaderBlackBowlersBlueTotalsDarkRed)
{
    const QByteArray rtf = SectionRtf();
    const QList<QByteArray> txt = SplitLines(tnxtest::ReadBufferFile("Screen.Txt"));
    ASSERT_EQ(txt.size(), 7);
    EXPECT_EQ(txt[0], "#~~#");
    EXPECT_EQ(txt[4], "~##~");
    EXPECT_EQ(txt[6], "");
    const QByteArray black = "\\par \\plain\\f2\\fs20\\cf0\\b ";
    const QByteArray blue = "\\par \\plain\\f2\\fs20\\cf1\\b ";
    const QByteArray darkRed = "\\par \\plain\\f2\\fs20\\cf3\\b ";
    EXPECT_EQ(rtf,
        QByteArray(kScreenRtfHeader) + "\r\n" + black + " " + txt[1] + "\r\n" + blue + " " + txt[2] + "\r\n\\par  "
            + txt[3] + "\r\n" + darkRed + " " + txt[5] + "\r\n \r\n\\par }\r\n");
}

TEST_F(BowlerPairRtfTest, OneBowlerATeamHasNoHeader)
{
    BowlersPerTeam = 1;
    const QByteArray blue = "\\par \\plain\\f2\\fs20\\cf1\\b ";
    const QByteArray darkRed = "\\par \\plain\\f2\\fs20\\cf3\\b ";
    const QByteArray totals = Row({{40, " "}, {88, " "}});
    QByteArray rtf = SectionRtf();
    const QByteArray bowler = SplitLines(tnxtest::ReadBufferFile("Screen.Txt"))[1];
    EXPECT_EQ(tnxtest::ReadBufferFile("Screen.Txt"), Lines({"~#~#", bowler, "~##~", totals, ""}));
    EXPECT_EQ(rtf,
        QByteArray(kScreenRtfHeader) + "\r\n" + blue + " " + bowler + "\r\n" + darkRed + " " + totals
            + "\r\n \r\n\\par }\r\n");

    // A pair without bowlers leaves no mark that would print as text.
    BowlerWeek[1][1][0] = BowlerWeek[1][2][0] = 0;
    rtf = SectionRtf();
    EXPECT_EQ(tnxtest::ReadBufferFile("Screen.Txt"), Lines({"~##~", totals, ""}));
    EXPECT_FALSE(rtf.contains("~#~#"));
}
