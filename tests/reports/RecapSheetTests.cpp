// The weekly highs, the true recap and the classic recap on small leagues whose rows are set by
// hand, each listing worked out by hand.
#include "reports/RecapSheet.h"
#include "reports/WeeklyHighs.h"

#include "SectionText.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/ReportLine.h"
#include "support/LeagueBuilder.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

using tnxtest::Blanks;
using tnxtest::Lines;
using tnxtest::Row;
using tnxtest::TextOf;

namespace {

// A row of the week as the tests set it: everything 0 but what is named.
struct RowValues {
    // Record number, or 0 for a place bowled by nobody with a record. The classic body then prints
    // "Vacant Male" for sex 1.
    int recNo = 0;
    int team = 0;
    int slot = 0;
    // At most six games fit: they go to elements 3 to 8, and element 9 belongs to the series.
    std::vector<float> games;
    float series = -1; // -1: the sum of the games
    float pins = 0;
    float seasonGames = 0;
    // Kept apart from curAvg because the listings differ in which of the two they print. The true
    // recap takes this one, cut to a whole number.
    float priorAvg = 0;
    float curAvg = 0;
    float nextHcp = 0;
    float hcp = 0;
    float pointsToDate = 0;
    // The code that sorts bowlers into groups: 1 for men, 2 for women, 4 for junior girls. The
    // weekly highs arrays use the same code as their index.
    float sex = 1;
    float status = 0;
    // Points won this week. The true recap prints these under "Points Won", not pointsToDate.
    float nightPoints = 0;
};

void SetRow(WeekRow& row, const RowValues& v)
{
    // Clearing first matters when a test sets a row a second time, as for Ed Gone's place: no
    // number of the earlier row can survive.
    row = {};
    row[0] = static_cast<float>(v.recNo);
    row[1] = static_cast<float>(v.team);
    row[2] = static_cast<float>(v.slot);
    float sum = 0;
    for (size_t g = 0; g < v.games.size(); ++g) {
        row[3 + g] = v.games[g];
        sum += v.games[g];
    }
    // An explicit 0 is kept as 0 and only a negative value asks for the sum. That is how a row can
    // hold a 290 game and still have no series.
    row[9] = v.series < 0 ? sum : v.series;
    row[10] = v.pins;
    row[11] = v.seasonGames;
    row[13] = v.priorAvg;
    row[14] = v.curAvg;
    row[15] = v.nextHcp;
    row[16] = v.hcp;
    row[21] = v.pointsToDate;
    row[31] = v.sex;
    row[34] = v.status;
    row[40] = v.nightPoints;
}

void ClearRows()
{
    // Every element is cleared, index 0 included, so that no bowler or sub outside the rows a
    // fixture sets can reach a listing.
    for (auto& position : BowlerWeek)
        for (WeekRow& row : position)
            row = {};
    for (WeekRow& row : SubWeek)
        row = {};
}

// Sets a team's own row. Its totals are given here and not added up from the bowlers, so a test
// must keep the two in step by hand.
void SetTeam(int team, std::vector<float> games, float pins, float teamGames, float pointsWon)
{
    WeekRow& row = TeamWeek[static_cast<size_t>(team)];
    row = {};
    row[0] = static_cast<float>(team);
    // Team rows share elements 3 to 10 with bowler rows but differ further on: 17 holds the team's
    // games, and 34 its points won, where a bowler's row has the status.
    row[1] = static_cast<float>(team);
    float sum = 0;
    for (size_t g = 0; g < games.size(); ++g) {
        row[3 + g] = games[g];
        sum += games[g];
    }
    row[9] = sum;
    row[10] = pins;
    row[17] = teamGames;
    row[34] = pointsWon;
}

// Pads a line of the true recap to its full width of 70. Trailing blanks are part of the
// comparison, so a line that ends early still needs them. The line must not be longer than 70.
QByteArray Fixed70(const QByteArray& line)
{
    return line + Blanks(70 - static_cast<int>(line.size()));
}

// Numbers right-aligned in `width`, one blank between them (games five columns apart).
QByteArray Spaced(std::initializer_list<int> numbers, int width = 4)
{
    QByteArray out;
    for (const int n : numbers) {
        // The blank goes before every number but the first, so nothing trails the last one. With
        // width 4 the numbers 85, 95, 90 give "  85   95   90".
        if (!out.isEmpty())
            out += ' ';
        out += plat::RightIn(width, n).toLatin1();
    }
    return out;
}

// The classic recap's series (73), season pins (79, in 5), games (86) and average (92).
QByteArray Rest(int series, int pins, int games, int average)
{
    // The columns are those of the whole line. Cutting off the first 72 characters makes the
    // result start at column 73, where ClassicLine and Totals put it back.
    return Row({{73, plat::RightIn(4, series).toLatin1()}, {79, plat::RightIn(5, pins).toLatin1()},
                   {86, plat::RightIn(4, games).toLatin1()}, {92, plat::RightIn(4, average).toLatin1()}})
        .mid(72);
}

QByteArray TeamHeader(const char* tag, const char* name)
{
    // The name is padded to 30 characters after the tag, so with "[1] " the header is 34
    // characters long, blanks included.
    return QByteArray(tag) + QByteArray(name).leftJustified(30);
}

// ---- Weekly highs ----

// Four teams of three, team 4 the blind team: Johnathan Smith (team 1) and Robert Jones (team 2)
// tie for the men's high game at 268, Ann Lee (team 1) is the only woman. A blind bowler's 300s
// and a man with no series but a 290 game never appear.
class WeeklyHighsTest : public ::testing::Test {
protected:
    // Also called from inside a test to start each case afresh. Whatever a case changes and a
    // later one depends on must therefore be set again here or by the builder.
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(4)
            .positions(3)
            .weeks(1)
            .bowler(1, 1, QStringLiteral("Johnathan"), QStringLiteral("Smith"))
            .bowler(1, 2, QStringLiteral("Ann"), QStringLiteral("Lee"), 2)
            .bowler(2, 1, QStringLiteral("Robert"), QStringLiteral("Jones"))
            .bowler(3, 1, QStringLiteral("Carl"), QStringLiteral("Ito"))
            .bowler(3, 2, QStringLiteral("Zero"), QStringLiteral("Series"))
            .bowler(4, 1, QStringLiteral("Blind"), QStringLiteral("Bowler"))
            .configure([](ConstantRec& c) {
                // Without this, team 4's 300 games would lead the men in every line: 300 beats
                // 268, a series of 900 beats 734, and 200 pins over average beats 60.
                c.BlindTeamNo = 4;
                c.MaleHndcpPct = 90;
                c.FemaleHndcpPct = 90;
                c.JrHndcpPct = 90;
                c.RecapTeamScratch = 0;
            })
            .build();
        ClearRows();
        // Record numbers: team t, position p is (t - 1) x 3 + p.
        SetRow(BowlerWeek[1][1], {.recNo = 1, .games = {200, 180, 150}, .seasonGames = 9, .priorAvg = 170.5f, .hcp = 68});
        // Ann's figures: game 221 + 20 = 241, series 571 + 3 x 20 = 631, over average 221 - 150 =
        // 71, over series 571 - 3 x 150 = 121.
        SetRow(BowlerWeek[2][1],
            {.recNo = 2, .games = {221, 190, 160}, .seasonGames = 9, .priorAvg = 150, .hcp = 20, .sex = 2});
        // Robert's 240 + 28 = 268 equals Johnathan's 200 + 68. His 240 - 180 = 60 leads the pins
        // over average, while his series of 530 stays 10 below three times his average.
        SetRow(BowlerWeek[1][2], {.recNo = 4, .games = {240, 150, 140}, .seasonGames = 9, .priorAvg = 180, .hcp = 28});
        // Carl has 150 + 30 = 180, well behind the leaders, until one case raises his first game.
        SetRow(BowlerWeek[1][3], {.recNo = 7, .games = {150, 150, 150}, .seasonGames = 9, .priorAvg = 160, .hcp = 30});
        // Series 0 must be given here, or SetRow would add up 290. That game is 190 over his
        // average of 100 and would otherwise lead that line.
        SetRow(BowlerWeek[2][3], {.recNo = 8, .games = {290, 0, 0}, .series = 0, .seasonGames = 9, .priorAvg = 100});
        SetRow(BowlerWeek[1][4], {.recNo = 10, .games = {300, 300, 300}, .seasonGames = 9, .priorAvg = 100});
    }

    // A member, so it exists before SetUp builds the league and lasts through the repeated calls
    // of SetUp within one test.
    tnxtest::TempLeagueFolder folder;
};

QByteArray HighsLine(const QByteArray& label, const QByteArray& left, int leftValue, const QByteArray& right,
    int rightValue)
{
    // Names start at columns 24 and 52. The values are right-aligned in five columns, ending at 49
    // and 78.
    return Row({{1, label}, {24, left}, {45, plat::RightIn(5, leftValue).toLatin1()}, {52, right},
        {74, plat::RightIn(5, rightValue).toLatin1()}});
}

} // namespace

TEST_F(WeeklyHighsTest, MenAndWomenInTwoColumnsWithTheTieJoined)
{
    // Johnathan's series is 530 + 3 x 68 = 734. His 20 pins over series show the average cut to a
    // whole number first: 530 - 3 x 170 = 20, where 170.5 would give 18.5. In the tied game each
    // name is cut to 9 characters.
    EXPECT_EQ(TextOf(PrintWeeklyHighs),
        Lines({HighsLine("High Handicap Game ", "Johnathan+Robert Jo", 268, "Ann Lee", 241),
            HighsLine("High Handicap Series", "Johnathan Smith", 734, "Ann Lee", 631),
            HighsLine("Most Pins over Average", "Robert Jones", 60, "Ann Lee", 71),
            HighsLine("Most Pins over Series", "Johnathan Smith", 20, "Ann Lee", 121), ""}));
    // The printing also leaves its results in shared arrays, indexed by the sex code. Codes that
    // nobody in the league has keep 0 and an empty name.
    EXPECT_EQ(WeekHiGameName[1], "Johnathan+Robert Jo");
    EXPECT_EQ(WeekHiGame[1], 268);
    EXPECT_EQ(WeekHiSeriesName[2], "Ann Lee");
    EXPECT_EQ(WeekHiGame[3], 0);
    EXPECT_EQ(WeekHiGameName[4], "");
}

TEST_F(WeeklyHighsTest, ThirdTieScratchKindLongHolderAndJuniorGirls)
{
    struct Case {
        const char* name;
        std::function<void()> set;
        QByteArray firstLines;
    };
    // In the first case 238 + 30 makes a third 268. The joined text "Johnathan+Robert Jo" is cut
    // to "Johnathan" before "+Carl Ito" is added, so the second holder drops out.
    const Case cases[] = {
        {"a third tie keeps 9 characters of the joined text",
            [] { BowlerWeek[1][3][3] = 238; },
            HighsLine("High Handicap Game ", "Johnathan+Carl Ito", 268, "Ann Lee", 241)},
        {"percentages 0 give the word Scratch, the handicap still counted",
            [] { LeagueConst.MaleHndcpPct = LeagueConst.FemaleHndcpPct = LeagueConst.JrHndcpPct = 0; },
            HighsLine("High Scratch Game ", "Johnathan+Robert Jo", 268, "Ann Lee", 241)},
        {"team scratch games: the games alone",
            [] { LeagueConst.RecapTeamScratch = 1; },
            HighsLine("High Handicap Game ", "Robert Jones", 240, "Ann Lee", 221)},
        {"a holder over 22 characters",
            [] {
                // RecNo chooses the record that GetBowlerRec reads into the shared buffer. Reading
                // before changing keeps the record's other fields when it is written back. The new
                // name has 15 + 1 + 8 = 24 characters, over the limit of 22.
                RecNo = 2;
                GetBowlerRec();
                BowlerRecBuf.FirstName = QStringLiteral("Annabelle Chris");
                BowlerRecBuf.LastName = QStringLiteral("Leeworth");
                PutBowlerRec();
            },
            HighsLine("High Handicap Game ", "Johnathan+Robert Jo", 268, "Too Many to Print", 241)},
    };
    for (const Case& c : cases) {
        SetUp();
        c.set();
        // Only the first line is compared, since each case changes the high game, its holder or
        // its label.
        const QByteArray text = TextOf(PrintWeeklyHighs);
        EXPECT_EQ(text.left(text.indexOf("\r\n")).toStdString(), c.firstLines.toStdString()) << c.name;
    }

    // Men and junior girls: two columns in both blocks, the empty sides with 0.
    SetUp();
    LeagueConst.AdultFemale = 0;
    LeagueConst.JrFemale = 1;
    // Ann's row moves to the junior girls' code. With no adult women her results go to the second
    // block, and the women's side of the first stays empty.
    BowlerWeek[2][1][31] = 4;
    EXPECT_EQ(TextOf(PrintWeeklyHighs),
        Lines({HighsLine("High Handicap Game ", "Johnathan+Robert Jo", 268, "", 0),
            HighsLine("High Handicap Series", "Johnathan Smith", 734, "", 0),
            HighsLine("Most Pins over Average", "Robert Jones", 60, "", 0),
            HighsLine("Most Pins over Series", "Johnathan Smith", 20, "", 0), "",
            HighsLine("High Handicap Game ", "", 0, "Ann Lee", 241),
            HighsLine("High Handicap Series", "", 0, "Ann Lee", 631),
            HighsLine("Most Pins over Average", "", 0, "Ann Lee", 71),
            HighsLine("Most Pins over Series", "", 0, "Ann Lee", 121)}));

    // Men only: one column.
    SetUp();
    LeagueConst.AdultFemale = 0;
    const QByteArray text = TextOf(PrintWeeklyHighs);
    // The line ends right after the men's value at column 49, with no blanks for a second column.
    EXPECT_EQ(text.left(text.indexOf("\r\n")), Row({{1, "High Handicap Game "}, {24, "Johnathan+Robert Jo"}, {45, "  268"}}));
}

TEST_F(WeeklyHighsTest, HeadingNamesBothColumnsOnlyForMenAndWomen)
{
    EXPECT_EQ(TextOf(PrintWeeklyHighsHeading),
        Lines({"High weekly bowlers   Male                        Female                                      "}));
    // Without women the heading keeps its width: the two captions give way to blanks.
    LeagueConst.AdultFemale = 0;
    EXPECT_EQ(TextOf(PrintWeeklyHighsHeading), Lines({"High weekly bowlers   " + Blanks(72)}));
}

namespace {

// Two teams of two and two subs in week 1, dated 09/14/2004: Pin Pals (Ann Lee, Bob Stone) against
// Alley Cats (Carl Ito and the sub Dan Sub; Ed Gone sat out). Lanes 7 and 8.
class RecapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(2)
            .subs(2)
            .weeks(1)
            .leagueName(QStringLiteral("Friday Mixed"))
            .teamName(1, QStringLiteral("Pin Pals"))
            .teamName(2, QStringLiteral("Alley Cats"))
            .bowler(1, 1, QStringLiteral("Ann"), QStringLiteral("Lee"), 2)
            .bowler(1, 2, QStringLiteral("Bob"), QStringLiteral("Stone"))
            .bowler(2, 1, QStringLiteral("Carl"), QStringLiteral("Ito"))
            .bowler(2, 2, QStringLiteral("Ed"), QStringLiteral("Gone"))
            .sub(1, QStringLiteral("Dan"), QStringLiteral("Sub"))
            .sub(2, QStringLiteral("Sid"), QStringLiteral("Spare"))
            .configure([](ConstantRec& c) {
                c.SeriesPoints = 1;
                c.TeamHndcpType = 1;
                c.RecapHndcpKind = 1;
                c.RecapOptions = 0;
                c.RecapTeamTotalsScratch = 0;
                c.BypassRecapOptions = 1;
            })
            .build();
        ClearRows();
        // Prior average 150.7 and current 150.2 both print as 150, so averages are cut, not
        // rounded. The handicaps 45 and 44 differ to show which one a listing takes.
        SetRow(BowlerWeek[1][1], {.recNo = 1, .team = 1, .slot = 1, .games = {85, 95, 90}, .pins = 1350,
                                     .seasonGames = 9, .priorAvg = 150.7f, .curAvg = 150.2f, .nextHcp = 44,
                                     .hcp = 45, .pointsToDate = 6.5f, .sex = 2, .nightPoints = 2});
        SetRow(BowlerWeek[2][1], {.recNo = 2, .team = 1, .slot = 2, .games = {95, 105, 100}, .pins = 1260,
                                     .seasonGames = 9, .priorAvg = 140, .curAvg = 140, .nextHcp = 54, .hcp = 54,
                                     .nightPoints = 1});
        SetRow(BowlerWeek[1][2], {.recNo = 3, .team = 2, .slot = 1, .games = {100, 90, 80}, .pins = 1485,
                                     .seasonGames = 9, .priorAvg = 165, .curAvg = 165, .nextHcp = 31, .hcp = 31,
                                     .nightPoints = 1});
        // Ed has a record and season figures but no games this week, so he gets no line in the
        // listings.
        SetRow(BowlerWeek[2][2], {.recNo = 4, .games = {0, 0, 0}, .pins = 1080, .seasonGames = 6, .priorAvg = 180,
                                     .curAvg = 180});
        // Dan's prior and current averages (150 and 145) and his two handicaps (45 and 49) differ,
        // so each expected line shows which was used. He bowls for team 2 although his row is kept
        // with the subs.
        SetRow(SubWeek[1], {.recNo = 5, .team = 2, .slot = 1002, .games = {90, 110, 90}, .pins = 870,
                               .seasonGames = 6, .priorAvg = 150, .curAvg = 145, .nextHcp = 49, .hcp = 45,
                               .nightPoints = 2});
        // Status 0 keeps Sid active, yet with no games he appears only when zero scores are asked
        // for.
        SetRow(SubWeek[2], {.recNo = 6, .games = {0, 0, 0}, .pins = 0, .status = 0});
        SetTeam(1, {180, 200, 190}, 5100, 9, 3);
        // The 4 points are one more than Carl's 1 and Dan's 2 together, so the total printed for
        // the team must come from this row.
        SetTeam(2, {190, 200, 170}, 5000, 9, 4);
        MatchOrder = {0, 1, 2, 0, 0};
        // With lanes set, PrintRecapSheet does not ask for the schedule. The last test sets a 0
        // here to bring the question up.
        LaneNos[1] = 7;
        LaneNos[2] = 8;
        ReportName = QStringLiteral("Recap Sheet");
    }
    // Closes the report files while the temporary folder still exists, as the fixture's members
    // are destroyed only after TearDown.
    void TearDown() override { CloseReportFiles(); }

    tnxtest::TempLeagueFolder folder;
};

const QByteArray kTrueHeading =
    Row({{1, " Bowler"}, {13, "Points Won"}, {24, "Avg"}, {28, "Hnd"}, {34, "G1"}, {39, "G2"}, {44, "G3"}, {65, "Series"}});

} // namespace

TEST_F(RecapTest, TrueRecapMatchByMatchWithWonLostAndTie)
{
    // A lineup entry left from another week names Bob again in slot 3.
    Lineup[3][1] = 2;
    const QByteArray title = Row({{1, "Friday Mixed"}, {33, "Week  [ 1 ]"}, {61, "09/14/2004"}});
    // Results by game: 180 to 190 is lost, 200 to 200 a tie, 190 to 170 won, and the series of 570
    // beats 560. The words are right-aligned under their numbers, so "Lost" starts one column
    // before "Won".
    const QByteArray pinPals[] = {
        Fixed70(Row({{30, "[1] Pin Pals"}, {61, "Lane No"}, {68, "  7"}})),
        kTrueHeading,
        Fixed70(Row({{2, "Ann Lee"}, {19, "   2 150"}, {32, Spaced({85, 95, 90})}, {67, " 270"}})),
        Fixed70(Row({{2, "Bob Stone"}, {19, "   1 140"}, {32, Spaced({95, 105, 100})}, {67, " 300"}})),
        Fixed70(Row({{19, "   3 290"}, {32, Spaced({180, 200, 190})}, {67, " 570"}})),
        Fixed70(Row({{32, "Lost"}, {38, "Tie"}, {43, "Won"}, {68, "Won"}})),
    };
    const QByteArray alleyCats[] = {
        Fixed70(Row({{30, "[2] Alley Cats"}, {61, "Lane No"}, {68, "  8"}})),
        kTrueHeading,
        Fixed70(Row({{2, "Carl Ito"}, {19, "   1 165"}, {32, Spaced({100, 90, 80})}, {67, " 270"}})),
        Fixed70(Row({{2, "[S]Dan Sub"}, {19, "   2 150"}, {32, Spaced({90, 110, 90})}, {67, " 290"}})),
        Fixed70(Row({{19, "   4 315"}, {32, Spaced({190, 200, 170})}, {67, " 560"}})),
        Fixed70(Row({{33, "Won"}, {38, "Tie"}, {42, "Lost"}, {67, "Lost"}})),
    };
    // Joins the sheet from the fixed lines and the two lines of results, the part that changes
    // between checks. One empty line parts the two teams and none follows the second.
    auto listing = [&](const QByteArray& leftResults, const QByteArray& rightResults) {
        QByteArray text = title + "\r\n";
        for (int i = 0; i < 5; ++i)
            text += pinPals[i] + "\r\n";
        text += leftResults + "\r\n\r\n";
        for (int i = 0; i < 5; ++i)
            text += alleyCats[i] + "\r\n";
        return text + rightResults + "\r\n";
    };
    EXPECT_EQ(TextOf(PrintTrueRecap), listing(pinPals[5], alleyCats[5]));

    // Without series points the series is not marked.
    LeagueConst.SeriesPoints = 0;
    EXPECT_EQ(TextOf(PrintTrueRecap), listing(Fixed70(Row({{32, "Lost"}, {38, "Tie"}, {43, "Won"}})),
                                          Fixed70(Row({{33, "Won"}, {38, "Tie"}, {42, "Lost"}}))));

    // Week 0: team-number order whatever the match order, the results blank.
    LeagueConst.SeriesPoints = 1;
    WeekNo = 0;
    MatchOrder = {0, 2, 1, 0, 0};
    const QByteArray week0 = TextOf(PrintTrueRecap);
    EXPECT_TRUE(week0.startsWith(Row({{1, "Friday Mixed"}, {33, "Week  [ 0 ]"}, {61, "09/14/2004"}}) + "\r\n" +
                                 pinPals[0] + "\r\n"));
    // One line of 70 blanks for each team's results. The separator between the teams is empty and
    // so is not counted.
    EXPECT_EQ(week0.count(Blanks(70) + "\r\n"), 2);
    EXPECT_FALSE(week0.contains("Lost") || week0.contains("Tie"));
}

TEST_F(RecapTest, TrueRecapHandicapTeamsNicknamesAndLongNames)
{
    LeagueConst.TeamHndcpType = 2;
    LeagueConst.MaleHndcpBase = 200;
    LeagueConst.UseNicknames = 1;
    for (int g = 0; g < 3; ++g) {
        // Elements 23 to 25 of a team's row hold its handicap for each game. Pin Pals then have
        // 280, 300, 290 against 250, 260, 230, and a series of 870 against 740.
        TeamWeek[1][23 + g] = 100;
        TeamWeek[2][23 + g] = 60;
    }
    // With 100 a game Pin Pals win every game and the series.
    RecNo = 1;
    GetBowlerRec();
    BowlerRecBuf.NickName = QStringLiteral("Annie");
    PutBowlerRec();
    RecNo = 2;
    GetBowlerRec();
    BowlerRecBuf.FirstName = QStringLiteral("Bartholomew");
    BowlerRecBuf.LastName = QStringLiteral("Stonewall");
    PutBowlerRec();
    const QList<QByteArray> lines = TextOf(PrintTrueRecap).split('\n');
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[3], Fixed70(Row({{2, "Annie Lee"}, {19, "   2 150  45"}, {32, Spaced({85, 95, 90})}, {67, " 270"}})) + "\r");
    // A name over 17 characters is overwritten by the points won.
    EXPECT_EQ(lines[4], Fixed70(Row({{2, "Bartholomew Stone"}, {19, "   1 140  54"}, {32, Spaced({95, 105, 100})}, {67, " 300"}})) +
                            "\r");
    EXPECT_EQ(lines[5], Fixed70(Row({{23, " 290"}, {32, Spaced({180, 200, 190})}, {67, " 570"}})) + "\r");
    EXPECT_EQ(lines[6], Fixed70(Row({{32, Spaced({100, 100, 100})}, {67, " 300"}})) + "\r");
    // The team's points move to this line, the total with handicap. The line of games alone keeps
    // only the average.
    EXPECT_EQ(lines[7], Fixed70(Row({{19, "   3"}, {32, Spaced({280, 300, 290})}, {67, " 870"}})) + "\r");
    EXPECT_EQ(lines[8], Fixed70(Row({{33, "Won"}, {38, "Won"}, {43, "Won"}, {68, "Won"}})) + "\r");
}

TEST_F(RecapTest, TrueRecapHeadingFollowsTheGamesOfTheNight)
{
    // The games present fill their columns from the left, and "Series" stays at column 65 however
    // many there are.
    LeagueConst.GamesPerSession = 1;
    EXPECT_EQ(TextOf(PrintTrueRecapHeading),
        Lines({Row({{1, " Bowler"}, {13, "Points Won"}, {24, "Avg"}, {28, "Hnd"}, {34, "G1"}, {65, "Series"}})}));
    LeagueConst.GamesPerSession = 6;
    EXPECT_EQ(TextOf(PrintTrueRecapHeading),
        Lines({Row({{1, " Bowler"}, {13, "Points Won"}, {24, "Avg"}, {28, "Hnd"}, {34, "G1"}, {39, "G2"}, {44, "G3"},
            {49, "G4"}, {54, "G5"}, {59, "G6"}, {65, "Series"}})}));
}

namespace {

// Starts at column 72, so that each caption ends where its number does: 76, 83, 89 and 95.
const QByteArray kClassicTail = "Total Gtotal Games   Avg";

// The number at column 37 is the bowler's handicap in all the calls below. Regular bowlers' names
// start at column 2 and subs' at column 1, with the "[S]" mark.
QByteArray ClassicLine(int column, const QByteArray& name, int point, std::initializer_list<int> games,
    const QByteArray& rest)
{
    return Row({{column, name}, {37, plat::RightIn(4, point).toLatin1()}, {42, Spaced(games)}, {73, rest}});
}

QByteArray Totals(std::initializer_list<int> games, const QByteArray& rest)
{
    return Row({{42, Spaced(games)}, {73, rest}});
}

} // namespace

TEST_F(RecapTest, ClassicHeadingByKindAndOptions)
{
    LeagueConst.MaleHndcpBase = 200;
    struct Case {
        int kind;
        int16_t winsToDate;
        bool handicaps;
        QByteArray caption;
    };
    // The three handicap captions all end at column 40, above the last digit of the handicap. Kind
    // 3 and a league without handicaps show none, and match points to date replace the caption
    // even for kind 1.
    const Case cases[] = {
        {1, 0, true, Row({{1, "Bowler"}, {30, "Prior Hndcp"}})},
        {2, 0, true, Row({{1, "Bowler"}, {32, "Cur Hndcp"}})},
        {3, 0, true, "Bowler"},
        {4, 0, true, Row({{1, "Bowler"}, {36, "Hndcp"}})},
        {1, 0, false, "Bowler"},
        {1, -1, true, Row({{1, "Bowler"}, {14, "Match Point"}})},
    };
    for (const Case& c : cases) {
        LeagueConst.RecapHndcpKind = static_cast<int16_t>(c.kind);
        LeagueConst.MaleHndcpBase = c.handicaps ? 200 : 0;
        RecapWinsToDate = c.winsToDate;
        EXPECT_EQ(TextOf(PrintRecapHeading),
            Lines({Row({{1, c.caption}, {44, "G1"}, {49, "G2"}, {54, "G3"}, {72, kClassicTail}}), QByteArray(95, '=')}))
            << c.kind;
    }
    // The alternate sheet's recap has no line of "=".
    ReportName = QStringLiteral("Alt Standing Sheet");
    // The last case's settings are still in force, so "Match Point" is expected here as well.
    EXPECT_EQ(TextOf(PrintRecapHeading),
        Lines({Row({{1, "Bowler"}, {14, "Match Point"}, {44, "G1"}, {49, "G2"}, {54, "G3"}, {72, kClassicTail}})}));
}

TEST_F(RecapTest, ClassicBodyTeamsSubsAndVacant)
{
    LeagueConst.MaleHndcpBase = 200;
    // Ed Gone's place was bowled by nobody with a record: games under a man's code.
    SetRow(BowlerWeek[2][2], {.recNo = 0, .games = {50, 60, 70}, .pins = 180, .seasonGames = 3, .curAvg = 60, .hcp = 70});
    // The sub's team and slot stay in his row; without "as they bowled" he prints with the subs.
    const QByteArray expected = Lines({
        TeamHeader("[1] ", "Pin Pals"),
        ClassicLine(2, "Ann Lee", 45, {85, 95, 90}, Rest(270, 1350, 9, 150)),
        ClassicLine(2, "Bob Stone", 54, {95, 105, 100}, Rest(300, 1260, 9, 140)),
        Totals({180, 200, 190}, Rest(570, 5100, 9, 290)),
        TeamHeader("[2] ", "Alley Cats"),
        ClassicLine(2, "Carl Ito", 31, {100, 90, 80}, Rest(270, 1485, 9, 165)),
        ClassicLine(2, "Vacant Male", 70, {50, 60, 70}, Rest(180, 180, 3, 60)),
        Totals({190, 200, 170}, Rest(560, 5000, 9, 225)),
        QByteArray(35, '=') + "[ Subs ]" + QByteArray(36, '='),
        ClassicLine(1, "[S]Dan Sub", 45, {90, 110, 90}, Rest(290, 870, 6, 145)),
        "",
        "",
    });
    // Ed's former place prints by its position in the team, though its row names no team or slot.
    // The team average 225 is 165 + 60, and Dan's line shows his current average, 145.
    EXPECT_EQ(TextOf(PrintRecapBody), expected);

    // "Print scores if zero" brings Ed Gone's empty row (no name, no games: still nothing) and
    // Sid Spare, who did not bowl; "by team number" with the match order reversed keeps 1, 2.
    LeagueConst.RecapOptions = 3;
    MatchOrder = {0, 2, 1, 0, 0};
    const QByteArray zeros = TextOf(PrintRecapBody);
    EXPECT_TRUE(zeros.startsWith("[1] Pin Pals"));
    EXPECT_TRUE(zeros.endsWith(Lines({ClassicLine(1, "[S]Sid Spare", 0, {0, 0, 0}, Rest(0, 0, 0, 0)), "", ""})));
    // By match order team 2 comes first.
    LeagueConst.RecapOptions = 0;
    // The match order still has team 2 first from the check before. Only the option changes.
    EXPECT_TRUE(TextOf(PrintRecapBody).startsWith("[2] Alley Cats"));

    // No active sub: the body ends with the last totals line.
    MatchOrder = {0, 1, 2, 0, 0};
    // Any active sub with games would bring the section back, so both get a status other than 0.
    // The two empty lines that close the subs' section go with it.
    SubWeek[1][34] = 1;
    SubWeek[2][34] = 1;
    const QByteArray noSubs = TextOf(PrintRecapBody);
    EXPECT_TRUE(noSubs.endsWith(Totals({190, 200, 170}, Rest(560, 5000, 9, 225)) + "\r\n")) << noSubs.constData();
    EXPECT_FALSE(noSubs.contains("[ Subs ]"));
}

TEST_F(RecapTest, ClassicAsTheyBowledPutsTheSubInHisTeam)
{
    LeagueConst.MaleHndcpBase = 200;
    LeagueConst.RecapHndcpKind = 4;
    LeagueConst.TeamHndcpType = 2;
    for (int g = 0; g < 3; ++g)
        TeamWeek[2][23 + g] = 10;
    // A lineup left from another week changes nothing.
    Lineup[2][1] = 1;
    // Dan's average is now the prior one, 150, making the team's 165 + 150 = 315. Team 2 gets a
    // line of handicaps, and its totals include them: 190 + 10 = 200, series 560 + 30 = 590. Team
    // 1 has no handicap and so no such line.
    const QByteArray expected = Lines({
        TeamHeader("[1] ", "Pin Pals"),
        ClassicLine(2, "Ann Lee", 45, {85, 95, 90}, Rest(270, 1350, 9, 150)),
        ClassicLine(2, "Bob Stone", 54, {95, 105, 100}, Rest(300, 1260, 9, 140)),
        Totals({180, 200, 190}, Rest(570, 5100, 9, 290)),
        TeamHeader("[2] ", "Alley Cats"),
        ClassicLine(2, "Carl Ito", 31, {100, 90, 80}, Rest(270, 1485, 9, 165)),
        ClassicLine(1, "[S]Dan Sub", 45, {90, 110, 90}, Rest(290, 870, 6, 150)),
        Row({{42, Spaced({10, 10, 10})}}),
        Totals({200, 210, 180}, Rest(590, 5000, 9, 315)),
    });
    EXPECT_EQ(TextOf(PrintRecapBody), expected);
}

TEST_F(RecapTest, TheSheetAsksForLanesAndOptionsAndACancelWritesNothing)
{
    LaneNos[1] = 0;
    LeagueConst.BypassRecapOptions = 0;
    LeagueConst.LaneWeeksToShow = 3;
    tnxtest::RequestScript requests;
    // The scripted answer runs in place of the dialog and leaves 27 in RetCode, as a cancel does.
    // The sheet must then stop before writing anything.
    requests.answer("ShowRecapOptionsDialog", [] { RetCode = 27; });
    EXPECT_TRUE(TextOf(PrintRecapSheet).isEmpty());
    EXPECT_EQ(requests.shown(), (QStringList {"ShowScheduleDialog", "ShowRecapOptionsDialog"}));
    // The cancelled run also sets the 3 given above back to 0.
    EXPECT_EQ(LeagueConst.LaneWeeksToShow, 0);

    // Bypassed: straight to the heading and the body; the match points to date are not asked for.
    RetCode = 0;
    // A value left from an earlier report. The sheet must set it back to 0, or the heading would
    // say "Match Point".
    RecapWinsToDate = -1;
    LaneNos[1] = 7;
    LeagueConst.BypassRecapOptions = 1;
    tnxtest::RequestScript bypassed;
    const QByteArray text = TextOf(PrintRecapSheet);
    EXPECT_EQ(bypassed.shown(), QStringList());
    EXPECT_EQ(RecapWinsToDate, 0);
    EXPECT_TRUE(text.contains("Date Bowled: 09/14/2004\r\n" + Row({{1, "Bowler"}, {44, "G1"}})));
    EXPECT_TRUE(text.contains(QByteArray(95, '=') + "\r\n[1] Pin Pals"));
}
