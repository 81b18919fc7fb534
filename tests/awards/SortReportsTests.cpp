// The team and bowler sorts reports from week rows: each item's value, the candidates and the
// filters, the exchange order of equal keys, and the report's columns where names and numbers run
// long.
#include "awards/SortReports.h"

#include "support/QtPrint.h"

#include "core/State.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using Values = std::initializer_list<std::pair<int, float>>;

// Every value of the row but its record number (0) and sex code (31) cleared, then `values`.
void setRow(WeekRow& row, Values values)
{
    // Both values are read before row = {} zeroes the whole row. Values are applied last, so a
    // pair with index 0 or 31 would override the kept one.
    const float recNo = row[0];
    const float sex = row[31];
    row = {};
    row[0] = recNo;
    row[31] = sex;
    for (const auto& [index, value] : values)
        row[static_cast<size_t>(index)] = value;
}

// Starts from zeros, so unlike setRow the record number and sex code are 0 too unless they are
// given.
WeekRow rowOf(Values values)
{
    WeekRow row {};
    for (const auto& [index, value] : values)
        row[static_cast<size_t>(index)] = value;
    return row;
}

// The name is relative, so the text comes from the current directory. A file that can't be opened
// gives an empty list, which the size checks in the tests then catch.
QStringList screenLines()
{
    QFile file(QStringLiteral("Screen.Txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    // Text that ends in a line break splits into one extra empty string. Just that one is dropped,
    // so a blank line at the end of a report would still be counted.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// Columns count from 1, so column 40 means 39 blanks in front of the text.
QString padTo(int column, const QString& text)
{
    return QString(column - 1, u' ') + text;
}

// A report line from its items, each placed at its column (counted from 1).
QString placed(std::initializer_list<std::pair<int, const char*>> items)
{
    QString line;
    for (const auto& [column, text] : items) {
        // leftJustified pads but does not cut: with "  1" at column 1 and a name at column 5, one
        // blank is added between them. Items must be listed from left to right, as one whose
        // column is already passed is simply appended to the line.
        line = line.leftJustified(column - 1);
        line += QString::fromLatin1(text);
    }
    return line;
}

// ---- Team sorts ----

class TeamSortsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(4)
            .teamName(1, QStringLiteral("Strikers"))
            .teamName(2, QStringLiteral("Spares"))
            .teamName(3, QStringLiteral("Gutters"))
            .teamName(4, QStringLiteral("A Team Name Of Thirty Letters."))
            .build();
        // The rows are cleared after the build, so a test sees no week values but the ones it sets
        // itself.
        for (int t = 1; t <= 4; ++t)
            setRow(TeamWeek[static_cast<size_t>(t)], {});
        // The answer runs at the moment the report asks for ShowReport and takes the globals and
        // the screen file as they stand then. Each run adds to shown but replaces lines; if the
        // request never comes, both stay as they were.
        requests.answer(QStringLiteral("ShowReport"), [this] {
            shown << ReportName + QStringLiteral(" %1 %2").arg(PrintoutNo).arg(ReportIsText);
            lines = screenLines();
        });
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives the request
    // script and the captured lines.
    tnxtest::TempLeagueFolder folder;
    tnxtest::RequestScript requests;
    QStringList shown;
    QStringList lines;
};

TEST_F(TeamSortsTest, RanksHighToLowWithEqualValuesByHigherTeamFirst)
{
    // Teams count from 1 and the array from 0. Teams 2 and 3 share 600, which makes the tie that
    // the test is about.
    const float series[] = {650, 600, 600, 500};
    for (int t = 1; t <= 4; ++t)
        TeamWeek[static_cast<size_t>(t)][9] = series[t - 1];
    TeamSortsReport(1);
    EXPECT_EQ(shown, QStringList {"TeamSorts 35 -1"});
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Team Name                              Team Scratch Series (Week)");
    // The value fills five places from column 75: 74 characters of padded name plus "  650" make
    // the 79 checked next.
    EXPECT_EQ(lines[1], QStringLiteral("  1 Strikers").leftJustified(74) + "  650");
    EXPECT_EQ(lines[1].size(), 79);
    EXPECT_TRUE(lines[2].startsWith("  2 Gutters")) << "team 3 before team 2";
    EXPECT_TRUE(lines[3].startsWith("  3 Spares"));
    // A 30-character name still leaves the value at column 75.
    EXPECT_EQ(lines[4], QStringLiteral("  4 A Team Name Of Thirty Letters.").leftJustified(74) + "  500");
    EXPECT_EQ(RetCode, 0);
}

TEST_F(TeamSortsTest, LargeValuesStandWholeEndingAtColumn79)
{
    // The values have six, five and seven digits. Wider numbers start further left, after 73, 74
    // and 72 characters, so that each ends at column 79. All three are below 2^24, so a float
    // holds them exactly.
    TeamWeek[1][10] = 102000;
    TeamWeek[2][10] = 99999;
    TeamWeek[3][10] = 1234567;
    TeamSortsReport(5);
    ASSERT_EQ(lines.size(), 5);
    // padTo puts 39 blanks before the title, and replace then overwrites the first nine of them,
    // so the title stays at column 40.
    EXPECT_EQ(lines[0], padTo(40, "Team Total Pins Scratch (Year)").replace(0, 9, "Team Name"));
    EXPECT_EQ(lines[1], QStringLiteral("  1 Gutters").leftJustified(72) + "1234567");
    EXPECT_EQ(lines[2], QStringLiteral("  2 Strikers").leftJustified(73) + "102000");
    EXPECT_EQ(lines[3], QStringLiteral("  3 Spares").leftJustified(74) + "99999");
    // A team that bowled nothing is listed with 0, at the bottom.
    EXPECT_EQ(lines[4], QStringLiteral("  4 A Team Name Of Thirty Letters.").leftJustified(74) + "    0");
}

TEST(TeamSortValue, EachItemsValue)
{
    //                         games 1-3                    series      pins, with hdcp          highs (year)                      team hdcp
    const WeekRow row = rowOf({{3, 600}, {4, 0}, {5, 650}, {9, 1250}, {10, 20000}, {11, 22000}, {18, 700}, {19, 760}, {20, 1900},
                               {21, 2050}, {29, 100}});
    struct Case {
        int item;
        WeekRow row;
        int games;
        float value;
    };
    // Item 2 adds the team handicap to the series, 1250 + 100. Item 4 adds one game's share to the
    // best game, 650 + 33 = 683. Halves go to the even neighbour, so 101 / 2 and 99 / 2 both
    // become 50 and give 610 + 50 = 660. Without a bowled game item 4 is 0, not the handicap
    // alone, and a negative game does not pull item 3 below 0.
    const Case cases[] = {
        {1, row, 3, 1250},
        {2, row, 3, 1350},
        {3, row, 3, 650},
        {4, row, 3, 683}, // 100 / 3 = 33 a game
        {4, rowOf({{3, 600}, {4, 610}, {29, 101}}), 2, 660}, // 50.5 goes to 50
        {4, rowOf({{3, 600}, {4, 610}, {29, 99}}), 2, 660},  // 49.5 goes to 50
        {4, rowOf({{29, 99}}), 2, 0},                        // no game bowled
        {3, rowOf({{3, -20}}), 3, 0},
        {5, row, 3, 20000},
        {6, row, 3, 22000},
        {7, row, 3, 1900},
        {8, row, 3, 2050},
        {9, row, 3, 700},
        {10, row, 3, 760},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TeamSortValue(c.row, c.item, c.games), c.value) << "item " << c.item << " games " << c.games;
}

// ---- Bowler sorts ----

// Two teams of two and two subs, three games a night: Ann 1 and Bob 2 on team 1, Cal 3 and Dee 4
// on team 2, the subs Sue 5 and Sam 6. Every value but record number and sex is cleared.
class BowlerSortsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(2)
            .subs(2)
            .bowler(1, 1, "Ann", "Able", 2)
            .bowler(1, 2, "Bob", "Baker", 1)
            .bowler(2, 1, "Cal", "Cook", 1)
            .bowler(2, 2, "Dee", "Dunn", 2)
            .sub(1, "Sue", "Sub", 2)
            .sub(2, "Sam", "Spare", 1)
            .build();
        // setRow keeps the record number and sex code from the builder, which the lists of record
        // numbers and the sex filter in the tests depend on.
        for (int t = 1; t <= 2; ++t)
            for (int p = 1; p <= 2; ++p)
                setRow(bowler(t, p), {});
        for (int s = 1; s <= 2; ++s)
            setRow(SubWeek[static_cast<size_t>(s)], {});
        // Three games a night that all count, ranked high to low, is the starting point; tests
        // that need other settings change these globals themselves.
        LeagueConst.GamesPerSession = 3;
        LeagueConst.SeriesGames = 3;
        LeagueConst.SortLowToHigh = 0;
        // With a sex box off, bowlers of that sex are left out, so both must be on for the other
        // filters to be seen alone.
        options.box[kSortMale] = options.box[kSortFemale] = true;
        requests.answer(QStringLiteral("ShowReport"), [this] {
            shown << ReportName + QStringLiteral(" %1 %2").arg(PrintoutNo).arg(ReportIsText);
            lines = screenLines();
        });
    }

    // BowlerWeek is indexed by position first and team second, the reverse of this helper's
    // parameters. Swapping them would silently pick another bowler, as there are two of each.
    static WeekRow& bowler(int team, int position)
    {
        return BowlerWeek[static_cast<size_t>(position)][static_cast<size_t>(team)];
    }
    static WeekRow& sub(int index) { return SubWeek[static_cast<size_t>(index)]; }

    // Gives the record numbers in the order of collection, before any ranking: team bowlers first,
    // then subs. A bowler with several candidates appears once for each.
    std::vector<int> collected(int item) const
    {
        std::vector<int> recNos;
        for (const BowlerSortCandidate& c : CollectBowlerSorts(item, options))
            recNos.push_back(c.recNo);
        return recNos;
    }
    // Runs the same collection as collected() and then the ranking, so comparing the two shows
    // what the ranking alone changes.
    std::vector<int> ranked(int item) const
    {
        std::vector<int> recNos;
        for (const BowlerSortCandidate& c : RankBowlerSorts(CollectBowlerSorts(item, options)))
            recNos.push_back(c.recNo);
        return recNos;
    }
    // The keys come unranked and as doubles, and the tests compare them exactly.
    std::vector<double> keys(int item) const
    {
        std::vector<double> out;
        for (const BowlerSortCandidate& c : CollectBowlerSorts(item, options))
            out.push_back(c.key);
        return out;
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::RequestScript requests;
    // Tests change these options in place, and a change stays for the later calls of the same
    // test, which is why limits are set back to 0 between the steps.
    BowlerSortOptions options;
    QStringList shown;
    QStringList lines;
};

TEST_F(BowlerSortsTest, LimitsOnGamesScoresAndHandicapGames)
{
    // The minimum games: exactly T1 is listed, T1 - 1 is not.
    setRow(bowler(1, 1), {{9, 600}, {11, 21}});
    // One less than the first bowler in both series and games, so the same two rows test both
    // limits at their edge.
    setRow(bowler(1, 2), {{9, 599}, {11, 20}});
    options.minimumGames = 21;
    EXPECT_EQ(collected(1), std::vector<int> {1});
    // "Ignore series lower than" 600: 600 is listed, 599 not.
    options.minimumGames = 0;
    options.lowestScore = 600;
    EXPECT_EQ(collected(1), std::vector<int> {1});

    // The yearly handicap series with T3 = 9: 9 games drop a bowler, 10 are enough; the sex
    // boxes still decide.
    options.lowestScore = 0;
    // Item 9 takes its score from value 20 and the number of games from value 11. Bowler 1 has the
    // highest score but just 9 games, so bowlers 2 and 3 remain.
    options.handicapAfter = 9;
    setRow(bowler(1, 1), {{20, 650}, {11, 9}});
    setRow(bowler(1, 2), {{20, 640}, {11, 10}});
    setRow(bowler(2, 1), {{20, 630}, {11, 10}});
    EXPECT_EQ(collected(9), (std::vector<int> {2, 3}));
    EXPECT_EQ(collected(8), std::vector<int> {}) << "items 8 read value 19";
    setRow(bowler(1, 1), {{19, 650}, {11, 9}});
    EXPECT_EQ(collected(8), std::vector<int> {1}) << "T3 counts for items 9 and 11 only";
    // Bowlers 2 and 3 are men, so this empties the list; bowler 1 is a woman but no longer has a
    // value 20.
    options.box[kSortMale] = false;
    EXPECT_EQ(collected(9), std::vector<int> {});
}

TEST_F(BowlerSortsTest, SubsPrebowlersAndSexCodes)
{
    // Value 33 marks a prebowled night and value 34 a sub who is not active. Of the four rows
    // filled here, one bowler and one sub are prebowled, so each box set below changes the list by
    // known record numbers.
    setRow(bowler(1, 1), {{14, 170}, {11, 3}, {33, 1}}); // prebowled
    setRow(sub(1), {{14, 160}, {11, 3}, {33, 1}});       // prebowled
    setRow(sub(2), {{14, 150}, {11, 3}});
    setRow(bowler(2, 1), {{14, 180}, {11, 3}});
    // This has to follow setRow, which would keep the old code. Both sex boxes are on, yet bowler
    // 3 stays out of every list below.
    bowler(2, 1)[31] = 5; // no known sex code
    EXPECT_EQ(collected(5), std::vector<int> {}) << "no subs without box 16";
    options.box[kSortIncludeSubs] = true;
    EXPECT_EQ(collected(5), std::vector<int> {6});
    options.box[kSortPrebowl] = true;
    EXPECT_EQ(collected(5), (std::vector<int> {1, 5, 6}));
    sub(2)[34] = 1; // not active
    EXPECT_EQ(collected(5), (std::vector<int> {1, 5}));
}

TEST_F(BowlerSortsTest, WeeklyGamesGiveOneCandidateEachOrTheBestWithBox4)
{
    // The handicap of 10 counts for each game, so item 4 turns 210, 180 and 225 into 220, 190 and
    // 235. Keys keep the order of the games, not of their size.
    setRow(bowler(1, 1), {{3, 210}, {4, 180}, {5, 225}, {9, 615}, {11, 3}, {16, 10}});
    options.lowestScore = 150;
    EXPECT_EQ(keys(3), (std::vector<double> {210, 180, 225}));
    // The limit is applied game by game: 225 passes while 210 and 180 of the same bowler are
    // dropped.
    options.lowestScore = 220;
    EXPECT_EQ(keys(3), std::vector<double> {225});
    options.lowestScore = 150;
    options.box[kSortHighestGameOnly] = true;
    EXPECT_EQ(keys(3), std::vector<double> {225});
    EXPECT_EQ(keys(4), std::vector<double> {235});
    options.box[kSortHighestGameOnly] = false;
    EXPECT_EQ(keys(4), (std::vector<double> {220, 190, 235}));
}

TEST_F(BowlerSortsTest, SeriesKeys)
{
    struct Case {
        const char* what;
        int games, seriesGames, item;
        // An initializer_list does not own its numbers. They live as long as the cases array
        // because the braces initialise it directly; a Case copied out of this scope would be left
        // pointing at dead storage.
        Values row;
        double key;
    };
    // When fewer games count than are bowled, the first bowled ones are added up: 180 and 200
    // around an unbowled game 2, or 150 + 160 + 170 without the 300 of game 4. The handicap is
    // rounded differently: 3 x 10.5 = 31.5 becomes 32 and 2 x 10.5 is 21, but with 3 of 4 games
    // counting 10.5 goes to 10 first, so 480 + 30 = 510.
    const Case cases[] = {
        {"the night's series", 3, 3, 1, {{3, 180}, {5, 200}, {9, 380}}, 380},
        {"with the handicap of the night", 3, 3, 2, {{9, 600}, {16, 10.5f}}, 632}, // 31.5 to 32
        {"3 games counting 2: games 1 and 3", 3, 2, 1, {{3, 180}, {4, 0}, {5, 200}, {9, 380}}, 380},
        {"3 games counting 2: games 1 and 2", 3, 2, 1, {{3, 180}, {4, 190}, {5, 200}, {9, 570}}, 370},
        {"3 games counting 2: one game only", 3, 2, 1, {{4, 190}, {9, 190}}, 0},
        {"3 games counting 2, handicap", 3, 2, 2, {{3, 180}, {4, 190}, {9, 370}, {16, 10.5f}}, 391},
        {"4 games counting 3", 4, 3, 1, {{3, 150}, {4, 160}, {5, 170}, {6, 300}, {9, 780}}, 480},
        {"4 games counting 3, handicap", 4, 3, 2, {{3, 150}, {4, 160}, {5, 170}, {9, 480}, {16, 10.5f}}, 510},
    };
    for (const Case& c : cases) {
        LeagueConst.GamesPerSession = static_cast<int16_t>(c.games);
        LeagueConst.SeriesGames = static_cast<int16_t>(c.seriesGames);
        setRow(bowler(1, 1), c.row);
        // The other rows are still clear, so exactly one key must come back. The case with one
        // game of two expects a key of 0 but still a candidate.
        const std::vector<double> k = keys(c.item);
        EXPECT_EQ(k, std::vector<double> {c.key}) << c.what;
    }
}

TEST_F(BowlerSortsTest, OtherKeysAndTheirKeyFields)
{
    setRow(bowler(1, 1), {{10, 1000}, {11, 6}, {13, 150.9f}, {14, 166.7f}, {21, 12.5f}});
    setRow(bowler(1, 2), {{10, 1100}, {11, 6}, {13, 170}, {14, 160}, {21, 12.5f}});
    setRow(bowler(2, 1), {{10, 900}, {11, 6}, {14, 150}, {21, 0}});
    // Item 5 divides pins by games and does not use the stored average: bowler 2 has 160 in value
    // 14 but gets 1100 / 6. The casts matter, as the key has single precision and a double
    // quotient would not compare equal.
    EXPECT_EQ(keys(5), (std::vector<double> {static_cast<float>(1000.0f / 6), static_cast<float>(1100.0f / 6), 150}));
    // Item 13 is value 14 less value 13, rounded: 166.7 - 150.9 = 15.8 gives 16, and 160 - 170
    // gives -10. Bowler 4, with a cleared row, is still listed with 0.
    EXPECT_EQ(keys(13), (std::vector<double> {16, -10, 150, 0})) << "the record number is its key field";
    // Points times 100000 plus the pins: equal points are ranked by pins; no points, no entry.
    EXPECT_EQ(keys(12), (std::vector<double> {1251000, 1251100}));
    EXPECT_EQ(ranked(12), (std::vector<int> {2, 1}));
    // Beyond a Single's exact range the pins still tell two bowlers apart.
    bowler(1, 1)[21] = bowler(1, 2)[21] = 200;
    // 200 points give 20000000, above 2^24, where a float steps by 2 and 20010001 would fall onto
    // 20010000. The two keys would then be equal and bowler 2 would come out first, so the
    // expected order holds only if the key stays a double.
    bowler(1, 1)[10] = 10001;
    bowler(1, 2)[10] = 10000;
    EXPECT_EQ(ranked(12), (std::vector<int> {1, 2}));
}

TEST_F(BowlerSortsTest, EqualKeysComeOutInReverseCollectionOrderBothWays)
{
    options.box[kSortIncludeSubs] = true;
    for (WeekRow* row : {&bowler(1, 1), &bowler(1, 2), &bowler(2, 1), &bowler(2, 2), &sub(1), &sub(2)})
        setRow(*row, {{17, 200}, {11, 3}});
    // Collection order is 1 to 6, and bowler 4 alone has a different key. The ties come out as 6,
    // 5, 3, 2, 1 in both directions, so turning the high to low list around would be wrong for low
    // to high: it would give 1, 2, 3, 5, 6, 4.
    bowler(2, 2)[17] = 250;
    EXPECT_EQ(ranked(10), (std::vector<int> {4, 6, 5, 3, 2, 1}));
    LeagueConst.SortLowToHigh = 1;
    EXPECT_EQ(ranked(10), (std::vector<int> {6, 5, 3, 2, 1, 4}));
}

TEST_F(BowlerSortsTest, NothingToPrintLeavesTheBufferAlone)
{
    tnxtest::MessageScript msgs;
    QFile file(QStringLiteral("Screen.Txt"));
    // Known text is put in the screen file first, so that a report that opens or empties it would
    // be noticed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("last report\r\n");
    // Closing writes the text out before the report runs and before screenLines opens the same
    // file.
    file.close();
    BowlerSortsReport(1, options);
    EXPECT_EQ(msgs.prompts(), QStringList {"Nothing to print"});
    EXPECT_EQ(shown, QStringList {});
    // The file is read directly because lines is filled by the ShowReport answer, which must not
    // have run here.
    EXPECT_EQ(screenLines(), QStringList {"last report"});
}

TEST_F(BowlerSortsTest, TitlesHeadingsAndTheSubsLine)
{
    setRow(bowler(1, 1), {{3, 200}, {4, 210}, {5, 190}, {9, 600}, {10, 1800}, {11, 9}, {19, 640}, {21, 12.5f}});
    BowlerSortsReport(1, options);
    EXPECT_EQ(shown, QStringList {"BowlerSorts 27 -1"});
    // The lines below are read by index, so the test stops here if the report is too short.
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], padTo(26, "Bowler Scratch Series [Week]"));
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Order Bowler's");
    EXPECT_EQ(lines[3], "No.   Name");
    EXPECT_EQ(lines[4], QStringLiteral("  1 Ann Able").leftJustified(72) + "    600");
    // The rich-text copy holds the same lines.
    QFile rtf(QStringLiteral("Screen.Rtf"));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rtf.readAll().contains("\\par   1 Ann Able"));

    options.box[kSortIncludeSubs] = true;
    // The loop relies on the box constants between these two being consecutive numbers.
    for (int box = kSortTeamNumbers; box <= kSortHighScoreHeading; ++box)
        options.box[static_cast<size_t>(box)] = true;
    BowlerSortsReport(12, options);
    EXPECT_EQ(lines[0], padTo(22, "Sort on Top Individual Points Points"));
    EXPECT_EQ(lines[2], padTo(29, "[ Below are the high scores for the year ]").leftJustified(73) + "Points");
    EXPECT_EQ(lines[3], placed({{1, "Order"}, {7, "Bowler's"}, {23, "Team"}, {28, "Games"}, {35, "Pts"}, {39, "Total"},
                                {45, "Scratch"}, {53, "Hndcp"}, {59, "Scratch"}, {67, "Hndcp"}, {74, "Sorted"}}));
    EXPECT_EQ(lines[4], placed({{1, "No."}, {7, "Name"}, {23, "No."}, {28, "Bowled"}, {35, "Won"}, {39, "Pins"},
                                {45, "Game"}, {53, "Game"}, {59, "Series"}, {67, "Series"}, {74, "Column"}}));
    // The boxes set by the loop above are cleared, the one for the high score heading among them,
    // and the line about the high scores is still expected while subs are included.
    options.box = {};
    options.box[kSortMale] = options.box[kSortFemale] = options.box[kSortIncludeSubs] = true;
    BowlerSortsReport(13, options);
    EXPECT_EQ(lines[2], padTo(29, "[ Below are the high scores for the year ]").leftJustified(70) + "Over Avg");
    EXPECT_EQ(lines[4], placed({{1, "No."}, {7, "Name"}, {71, "Over Avg"}}));
}

TEST_F(BowlerSortsTest, TheColumnsOfAnEntry)
{
    options.box[kSortIncludeSubs] = true;
    for (int box = kSortTeamNumbers; box <= kSortHandicapSeries; ++box)
        options.box[static_cast<size_t>(box)] = true;
    //                      games                       series     pins           games     hdcp      highs (year)                                points
    setRow(bowler(2, 1), {{3, 200}, {4, 210}, {5, 190}, {9, 600}, {10, 123456}, {11, 90}, {14, 200}, {16, 12.4f}, {17, 279}, {18, 290}, {19, 701}, {20, 736},
                          {21, 12.5f}});
    setRow(sub(2), {{3, 150}, {9, 150}, {10, 450}, {11, 3}, {21, 1}});
    BowlerSortsReport(1, options);
    // Including subs adds a line to the four of heading, so the entries start at index 5 here and
    // not at 4.
    ASSERT_EQ(lines.size(), 7);
    // Team, games, points, the whole pins, the best game and best handicap game, the series
    // and the handicap series (600 + 12.4 x 3 = 637.2), then the key.
    EXPECT_EQ(lines[5], placed({{1, "  1"}, {5, "Cal Cook"}, {25, " 2"}, {28, "  90"}, {33, " 12.5"}, {39, "123456"},
                                {45, "  210"}, {53, "  222"}, {60, " 600"}, {67, "  637"}, {73, "    600"}}));
    // A sub has "Sub" in place of a team number. With no handicap, game and handicap game are both
    // 150, and so are the two series.
    EXPECT_EQ(lines[6], placed({{1, "  2"}, {5, "Sam Spare"}, {24, "Sub"}, {28, "   3"}, {33, "  1.0"}, {39, " 450"},
                                {45, "  150"}, {53, "  150"}, {60, " 150"}, {67, "  150"}, {73, "    150"}}));
    // The yearly items print the highs.
    BowlerSortsReport(11, options);
    // The highs are values 17 to 20, where item 1 worked out the figures of the night. The key is
    // value 18, the same 290 as in the handicap game column.
    EXPECT_EQ(lines[5], placed({{1, "  1"}, {5, "Cal Cook"}, {25, " 2"}, {28, "  90"}, {33, " 12.5"}, {39, "123456"},
                                {45, " 279"}, {53, " 290"}, {60, " 701"}, {67, " 736"}, {76, "290"}}));
    EXPECT_EQ(lines[5].size(), 78) << "items 11 and 13 end at column 78";
    // mid counts from 0, so 75 is column 76, where the three digits of the key begin.
    EXPECT_EQ(lines[5].mid(75), "290");
    BowlerSortsReport(13, options);
    // "Over Avg" at column 71 comes before the column headings, which go on on a line of their own.
    EXPECT_EQ(lines[5], placed({{23, "No."}, {28, "Bowled"}, {35, "Won"}, {39, "Pins"}, {45, "Game"}, {53, "Game"},
                                {59, "Series"}, {67, "Series"}}));
    // The extra heading line moves the first entry from index 5 to 6.
    EXPECT_EQ(lines[6].left(12), "  1 Cal Cook");
    EXPECT_EQ(lines[6].size(), 78);
    BowlerSortsReport(7, options);
    EXPECT_EQ(lines[5].size(), 79);
    EXPECT_EQ(lines[5].mid(72), "1371.73") << "123456 / 90";
}

TEST_F(BowlerSortsTest, SkippedNamesCountHowManyStopsAndLongNamesBreakTheLine)
{
    // A second folder is opened while the fixture's own is still there; being local, it is gone
    // before the fixture's is.
    tnxtest::TempLeagueFolder bigger;
    tnxtest::LeagueBuilder()
        .teams(4)
        .positions(3)
        .subs(0)
        .bowler(1, 2, "Blind", "", 1)
        .bowler(2, 1, "Maximilian", "Alexanderson", 1)
        .build();
    // The league has been built anew, so the settings made in SetUp are made again for it.
    LeagueConst.GamesPerSession = LeagueConst.SeriesGames = 3;
    LeagueConst.SortLowToHigh = 0;
    // Bowlers are numbered 1 to 12 across the teams and get 690, 680 and so on down to 580. No two
    // are equal, so a bowler's place is the same as this number.
    for (int t = 1; t <= 4; ++t)
        for (int p = 1; p <= 3; ++p)
            setRow(bowler(t, p), {{9, static_cast<float>(700 - 10 * ((t - 1) * 3 + p))}, {11, 3}});
    // setRow kept the sex codes of the build, so they are all set to 1 here and the sex filter
    // lets each of the twelve through.
    for (int t = 1; t <= 4; ++t)
        for (int p = 1; p <= 3; ++p)
            bowler(t, p)[31] = 1;
    options.howMany = 10;
    BowlerSortsReport(1, options);
    QStringList places;
    // The first four lines are headings, and the place stands in the first three characters of an
    // entry.
    for (const QString& line : lines.mid(4))
        places << line.left(3).trimmed();
    // Blind is second with 680: it prints no line but uses up place 2, so a limit of 10 gives nine
    // lines.
    EXPECT_EQ(places, QStringList({"1", "3", "4", "5", "6", "7", "8", "9", "10"}));

    // With the team numbers, a name of more than 20 characters puts the team on a new line.
    options.box[kSortTeamNumbers] = true;
    BowlerSortsReport(1, options);
    EXPECT_EQ(lines[4], QStringLiteral("  1 Bowler 1").leftJustified(24) + " 1" + QString(46, u' ') + "    690");
    // Maximilian Alexanderson has 22 characters, which with the four of the place runs past column
    // 25 where the team number stands. The name keeps its line, and team and key follow on the
    // next at their usual columns.
    EXPECT_EQ(lines[6], "  4 Maximilian Alexanderson");
    EXPECT_EQ(lines[7], QString(24, u' ') + " 2" + QString(46, u' ') + "    660");
    options.howMany = 0;
    BowlerSortsReport(1, options);
    EXPECT_EQ(lines.size(), 4) << "headings only";
}

} // namespace
