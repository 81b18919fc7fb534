// The counts listing of games and series over the league's marks: its heading and lines with
// every extra and last column, the order by average read from the printed characters, the
// grouping by team, the scratch file, who is listed, the sections and the recount's stand-in.
#include "reports/ThresholdCounts.h"

#include "SectionText.h"
#include "core/Constants.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/RecordFile.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using tnxtest::Lines;
using tnxtest::Row;
using tnxtest::TextOf;

namespace {

const QByteArray kDefaultHeading =
    "Bowlers                               Hndcp Gms Ser  Pins Avg H.G. H.S. 175 200 450 500 600 700";
// The values of kBob as printed, with the average 165.4 cut to 165. Tests below also take its
// length as the length of a whole line.
const QByteArray kBobLine =
    "Bob Smith                                31  12 540  1985 165 210  560    3   2   4   2   1   0";

// Field order matters, since the rows below are written as plain value lists; counts left empty
// are 0.
struct Bowling {
    float handicap, games, series, pins, average, highGame, highSeries;
    std::array<float, 6> counts;
};

// Changes just these entries, so the rest of the row keeps what it had. The six counts go to
// entries 24 to 29, in the order of the thresholds.
void SetRow(WeekRow& row, const Bowling& b)
{
    row[15] = b.handicap;
    row[11] = b.games;
    row[9] = b.series;
    row[10] = b.pins;
    row[14] = b.average;
    row[17] = b.highGame;
    row[19] = b.highSeries;
    for (int i = 0; i < 6; ++i)
        row[24 + i] = b.counts[static_cast<std::size_t>(i)];
}

const Bowling kBob {31, 12, 540, 1985, 165.4f, 210, 560, {3, 2, 4, 2, 1, 0}};

// Decodes record 1 of the file in the current folder, so a test can tell what was saved from what
// LeagueConst holds in memory.
ConstantRec ConfigOnDisk()
{
    QByteArray bytes;
    plat::RecordFile(QDir::current().filePath("Constant.Tqk"), ConstantRec::kSize).read(1, bytes);
    return decodeConstantRec(bytes);
}

// Two teams of four: Bob Smith, "blind" and an empty slot on team 1 (Amy Jones in slot 4); team 2
// holds Cy Young, "VACANT", Dee Dee and Eve Ames. In the Go mode with the defaults, extra column
// 2 and last column 1.
class ThresholdCountsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(4)
            .teamName(1, QStringLiteral("Pin Pals"))
            .teamName(2, QStringLiteral("Gutter Kings"))
            .bowler(1, 1, QStringLiteral("Bob"), QStringLiteral("Smith"))
            .bowler(1, 2, QStringLiteral("blind"), QString())
            .bowler(1, 3, QString(), QString())
            .bowler(1, 4, QStringLiteral("Amy"), QStringLiteral("Jones"), 2)
            .bowler(2, 1, QStringLiteral("Cy"), QStringLiteral("Young"))
            .bowler(2, 2, QStringLiteral("VACANT"), QString())
            .bowler(2, 3, QStringLiteral("Dee"), QStringLiteral("Dee"), 2)
            .bowler(2, 4, QStringLiteral("Eve"), QStringLiteral("Ames"), 2)
            .configure([](ConstantRec& c) {
                c.Threshold1 = 175;
                c.Threshold2 = 200;
                c.Threshold3 = 450;
                c.Threshold4 = 500;
                c.Threshold5 = 600;
                c.Threshold6 = 700;
                c.AltExtraColumn = 2;
                c.AltLastColumn = 1;
                c.AltGroupByTeam = 0;
                c.AltBlankBeforeTeam = 0;
                // 1 is the Go mode, in which the sections run without the dialog; 0 brings the
                // dialog up first.
                c.AltStandingsSet = 1;
                c.GamesPerSession = 3;
                c.UseNicknames = 0;
            })
            .build();
        // BowlerWeek takes the position first and then the team, the reverse of the builder's
        // bowler(team, position): [4][1] is Amy Jones, slot 4 of team 1.
        SetRow(BowlerWeek[1][1], kBob);
        SetRow(BowlerWeek[2][1], {0, 12, 450, 1800, 150, 180, 480, {}});
        SetRow(BowlerWeek[4][1], {20, 12, 500, 1985, 165.9f, 190, 520, {}}); // Bob's key
        SetRow(BowlerWeek[1][2], {10, 12, 600, 2100, 175, 230, 640, {}});
        // "VACANT" has the highest average, so it would head the list if it were not left out.
        SetRow(BowlerWeek[2][2], {0, 12, 600, 2400, 200, 200, 600, {}});
        SetRow(BowlerWeek[3][2], {25, 12, 420, 1700, 141.7f, 170, 470, {}});
        SetRow(BowlerWeek[4][2], {22, 12, 430, 1985, 165.4f, 180, 500, {}}); // Bob's key too
    }
    void TearDown() override { CloseReportFiles(); }

    tnxtest::TempLeagueFolder folder;
};

// Fits extra column 2, where the name has columns 1 to 39. An empty line gives an empty name.
QByteArray NameAt(const QByteArray& line)
{
    return line.left(39).trimmed();
}

} // namespace

TEST_F(ThresholdCountsTest, TheHeadingAndABowlersLineHold95Characters)
{
    EXPECT_EQ(TextOf(PrintCountsHeading), Lines({kDefaultHeading}));
    EXPECT_EQ(CountsLine(1, 1, QStringLiteral("Bob Smith")), QString::fromLatin1(kBobLine));
    // Average and pins as printed make one number: 165 x 100000 + 1985. Because the printed 165
    // counts, averages of 165.4 and 165.9 with the same pins tie.
    EXPECT_EQ(CountsSortKey(QString::fromLatin1(kBobLine)), 16501985.0);
}

TEST_F(ThresholdCountsTest, OneListFallsByAverageThenPinsAndEqualKeysComeOutReversed)
{
    const QByteArray text = TextOf(PrintCounts);
    QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.takeLast(), QByteArray()); // after the last line end
    // Splitting at \n leaves the \r on each line; it is checked and then removed, so that a line
    // can be compared with kBobLine.
    for (QByteArray& line : lines) {
        ASSERT_TRUE(line.endsWith('\r'));
        line.chop(1);
    }
    // Amy (165.9, 1985 pins) and Eve have Bob's key and were written after him: they come before
    // him, in reverse. Blind, vacant and the empty slot are not listed; one empty line ends it.
    QList<QByteArray> names;
    for (const QByteArray& line : lines)
        names << NameAt(line);
    // The keys fall from Cy's 17502100 over three of 16501985 to Dee's 14101700.
    EXPECT_EQ(names, (QList<QByteArray> {"Cy Young", "Eve Ames", "Amy Jones", "Bob Smith", "Dee Dee", ""}));
    EXPECT_EQ(lines[3], kBobLine);
    EXPECT_FALSE(plat::fileExists(QDir::currentPath(), QStringLiteral("Temp.$$$")));
}

TEST_F(ThresholdCountsTest, GroupedByTeamWithBlankLinesBetweenTheTeams)
{
    // Within a team the bowlers keep the order of their slots, not of their averages: Dee Dee with
    // 141 comes before Eve Ames with 165.
    LeagueConst.AltGroupByTeam = 1;
    for (const int blank : {0, 1}) {
        LeagueConst.AltBlankBeforeTeam = static_cast<int16_t>(blank);
        QByteArrayList names;
        for (const QByteArray& line : TextOf(PrintCounts).split('\n'))
            names << (line.startsWith('#') ? line.trimmed() : NameAt(line));
        QByteArrayList expected {"#1 Pin Pals", "Bob Smith", "Amy Jones"};
        if (blank == 1)
            expected << "";
        // Of the two empty entries at the end, one is the list's closing empty line and the other
        // the piece that split leaves after the last line end.
        expected << QByteArrayList {"#2 Gutter Kings", "Cy Young", "Dee Dee", "Eve Ames", "", ""};
        EXPECT_EQ(names, expected) << "blank line option " << blank;
    }
    // The loop leaves the blank line option at 1, so this also shows that no empty line comes
    // before the first team. The caption is padded to 33 characters.
    const QByteArray text = TextOf(PrintCounts);
    EXPECT_TRUE(text.startsWith("#1 Pin Pals" + tnxtest::Blanks(22) + "\r\n")) << text.left(40).constData();
}

TEST_F(ThresholdCountsTest, EveryExtraColumnWithItsCaption)
{
    WeekRow& bob = BowlerWeek[1][1];
    bob[21] = 8;  // won
    bob[22] = 4;  // lost
    bob[12] = 160; // book average
    bob[13] = 163.7f; // last week's average
    struct Case {
        int kind;
        QByteArray caption;         // between "Bowlers" and "Gms", from column 8 to 44
        QByteArray extra;           // from column 10 (after "Bob Smith") to 43
        float series = 540;
    };
    // The piece compared starts at column 8 of the heading, so column 39 there is column 32 here.
    const auto caption = [](int column, const char* text) { return Row({{column - 7, text}}).leftJustified(37); };
    const auto extra = [](std::initializer_list<std::pair<int, QByteArray>> items) {
        QByteArray line;
        // Pads up to the item's column, counted from column 10. With "  8.0" at 36 the text is 31
        // long, so " 31" at 41 needs 41 - 10 - 31 = 0 blanks. Items must therefore come in
        // ascending column order.
        for (const auto& [column, text] : items)
            line = (line + tnxtest::Blanks(column - 10 - static_cast<int>(line.size()))) + text;
        return line.leftJustified(34);
    };
    // The percentage is cut, not rounded: 8 won of 12 is .6666 and prints as .666. Kind 8 likewise
    // takes 163 from 163.7.
    const Case cases[] = {
        {1, tnxtest::Blanks(37), tnxtest::Blanks(34)},
        {2, caption(39, "Hndcp"), extra({{40, "  31"}})},
        {3, caption(37, "Percent"), extra({{39, ".666"}})},
        {4, caption(37, "Ent Avg"), extra({{39, "160"}})},
        {5, caption(33, "Last wk Ser"), extra({{39, " 540"}})},
        {6, caption(35, "Pts+Hndcp"), extra({{36, "  8.0"}, {41, " 31"}})},
        // (12 + 3) x (165 + 1) - 1985 = 505
        {7, caption(39, "Ser+1"), extra({{39, " 505"}})},
        // 540 - 163 x 3 = 51; without a series this week "****"
        {8, caption(33, "+/-Over Avg"), extra({{39, " +51"}})},
        {8, caption(33, "+/-Over Avg"), extra({{39, "****"}}), 0},
        {9, caption(33, "Ser+1 Hndcp"), extra({{36, "505"}, {39, "  31"}})},
        {10, caption(38, "Points"), extra({{38, "  8.0"}})},
    };
    for (const Case& c : cases) {
        LeagueConst.AltExtraColumn = static_cast<int16_t>(c.kind);
        // The cases share one row, so the series is set each time; otherwise the 0 of the "****"
        // case would stay for the next ones.
        bob[9] = c.series;
        const QByteArray heading = TextOf(PrintCountsHeading);
        EXPECT_EQ(heading.mid(7, 37), c.caption) << "kind " << c.kind;
        // Whatever the extra column, the captions from column 45 on stay as they are, and so do
        // the games at 44 to 47, checked below.
        EXPECT_EQ(heading.mid(44), kDefaultHeading.mid(44) + "\r\n") << "kind " << c.kind;
        const QByteArray line = CountsLine(1, 1, QStringLiteral("Bob Smith")).toLatin1();
        EXPECT_EQ(line.left(9), "Bob Smith") << "kind " << c.kind;
        EXPECT_EQ(line.mid(9, 34), c.extra) << "kind " << c.kind;
        EXPECT_EQ(line.mid(43, 4), "  12") << "kind " << c.kind;
    }
}

TEST_F(ThresholdCountsTest, PinsOverLastWeekOnItsEdges)
{
    WeekRow& bob = BowlerWeek[1][1];
    LeagueConst.AltExtraColumn = 8;
    bob[13] = 180;
    struct Case {
        float games, series;
        QByteArray text;
    };
    // The mark is 180 x 3 = 540. With 3 games, no more than a night's, the result is 0 although
    // 560 is 20 over. A series of 0 goes before that rule: the last case has 3 games too and still
    // gives "****".
    const Case cases[] = {
        {12, 520, " -20"}, // 520 - 180 x 3
        {12, 541, " +1"},  // right-aligned in 4 with its sign
        {12, 540, "   0"},
        {3, 560, "   0"},   // not above the games of a night
        {3, 0, "****"},
    };
    for (const Case& c : cases) {
        bob[11] = c.games;
        bob[9] = c.series;
        EXPECT_EQ(CountsLine(1, 1, QStringLiteral("Bob Smith")).toLatin1().mid(38, 4), c.text.rightJustified(4))
            << c.games << " games, series " << c.series;
    }
}

TEST_F(ThresholdCountsTest, TheLastColumnAndItsCaptionLine)
{
    WeekRow& bob = BowlerWeek[1][1];
    bob[12] = 158.6f; // book
    bob[21] = 17.5f;  // won
    struct Case {
        int kind;
        QByteArray captionLine; // empty: none
        QByteArray heading;     // columns 73-75
        QByteArray value;       // columns 71-75
    };
    const Case cases[] = {
        {1, "", "175", "    3"},
        {2, Row({{70, "Entering"}}), "Avg", " 58.6"}, // the book average's last four characters
        {3, Row({{72, "Total"}}), "Pts", " 17.5"},
        {4, Row({{67, "Pins over ent"}}), "Avg", "    7"}, // 165 - 158
        {5, Row({{70, "No of 111"}}), "Gms", "    3"},
    };
    for (const Case& c : cases) {
        LeagueConst.AltLastColumn = static_cast<int16_t>(c.kind);
        SetColorPars();
        OpenScreenRtf();
        PrintCountsHeadSection();
        CloseScreenRtf();
        const QByteArray rtf = tnxtest::ReadBufferFile("Screen.Rtf");
        // The caption line stands between the red prefix and the heading's own prefix. Kind 1 has
        // no such line, and the two prefixes then follow each other directly.
        const QByteArray red = ParRed.toLatin1() + (c.captionLine.isEmpty() ? QByteArray() : c.captionLine + "\r\n");
        EXPECT_TRUE(rtf.contains(red + ParHeading.toLatin1() + "Bowlers")) << "kind " << c.kind << "\n" << rtf.constData();
        EXPECT_EQ(TextOf(PrintCountsHeading).mid(72, 3), c.heading) << "kind " << c.kind;
        EXPECT_EQ(CountsLine(1, 1, QStringLiteral("Bob Smith")).toLatin1().mid(70, 5), c.value) << "kind " << c.kind;
    }
}

TEST_F(ThresholdCountsTest, ThresholdsTwoToSixAtZeroDropTheirColumns)
{
    // The first threshold is printed even at 0, together with its count of 3. The third at 0 loses
    // both caption and count, so Bob's 4 is not shown, and the columns after it keep their places.
    LeagueConst.Threshold1 = 0;
    LeagueConst.Threshold3 = 0;
    // A negative threshold is dropped like a zero one; being the last column, it leaves no blanks
    // behind and the line simply ends earlier.
    LeagueConst.Threshold6 = -5;
    EXPECT_EQ(TextOf(PrintCountsHeading),
        Lines({"Bowlers                               Hndcp Gms Ser  Pins Avg H.G. H.S.   0 200     500 600"}));
    EXPECT_EQ(CountsLine(1, 1, QStringLiteral("Bob Smith")),
        QStringLiteral("Bob Smith                                31  12 540  1985 165 210  560    3   2       2   1"));
}

TEST_F(ThresholdCountsTest, ALongNameIsCutBeforeTheNextColumnSoTheLineStaysWhole)
{
    const QString forty = QStringLiteral("Maximilian Bartholomew Fitzgerald-Jones!");
    ASSERT_EQ(forty.size(), 40);
    struct Case {
        int kind;
        int nameWidth;
    };
    // Each width ends just before the next field: the extra starts at column 40 for kind 2, 36 for
    // kind 6, 39 for kind 8 and 38 for kind 10. Kind 1 has no extra, so the name may run up to the
    // games at 44.
    for (const Case& c : {Case {1, 43}, Case {2, 39}, Case {6, 35}, Case {8, 38}, Case {10, 37}}) {
        LeagueConst.AltExtraColumn = static_cast<int16_t>(c.kind);
        const QString line = CountsLine(1, 1, forty + forty);
        EXPECT_FALSE(line.contains(u'\n')) << "kind " << c.kind;
        EXPECT_EQ(line.left(c.nameWidth), (forty + forty).left(c.nameWidth)) << "kind " << c.kind;
        EXPECT_EQ(line.size(), kBobLine.size()) << "kind " << c.kind;
        // The key is read from the printed line, so a name one character too long would shift the
        // average and pins it is made of.
        EXPECT_EQ(CountsSortKey(line), 16501985.0) << "kind " << c.kind;
    }
}

TEST_F(ThresholdCountsTest, BothSectionsInTheReportAndACancelledDialogAddsNothing)
{
    SetColorPars();
    OpenScreenRtf();
    RetCode = 0;
    PrintCountsHeadSection();
    PrintCountsSection();
    CloseScreenRtf();
    const QByteArray rtf = tnxtest::ReadBufferFile("Screen.Rtf");
    EXPECT_TRUE(rtf.contains(ParRed.toLatin1() + ParHeading.toLatin1() + kDefaultHeading + "\r\n" +
                             ParBlue.toLatin1() + "Cy Young"));

    // In the Stop mode the dialog comes first; cancelled, neither section writes anything.
    LeagueConst.AltStandingsSet = 0;
    // A report opened and closed with nothing between is the yardstick for a section that adds
    // nothing.
    OpenScreenRtf();
    CloseScreenRtf();
    const QByteArray empty = tnxtest::ReadBufferFile("Screen.Rtf");
    tnxtest::RequestScript requests;
    requests.answer("ShowConfigureAltStandings", [] { RetCode = 27; });
    OpenScreenRtf();
    PrintCountsHeadSection();
    PrintCountsSection();
    CloseScreenRtf();
    EXPECT_EQ(tnxtest::ReadBufferFile("Screen.Rtf"), empty);
    EXPECT_EQ(RetCode, 27);
    // Two sections ran but the dialog was shown once: after the cancel at the heading, the listing
    // does not ask again.
    EXPECT_EQ(requests.shown(), QStringList {"ShowConfigureAltStandings"});

    // Options changed in the dialog count for the heading and the listing.
    requests.answer("ShowConfigureAltStandings", [] { LeagueConst.AltExtraColumn = 1; });
    // AltStandingsSet is still 0, so the dialog comes up again. Its extra column 1 must reach both
    // sections: blanks up to "Gms" in the heading and up to the games in Bob's line.
    OpenScreenRtf();
    PrintCountsHeadSection();
    PrintCountsSection();
    CloseScreenRtf();
    const QByteArray after = tnxtest::ReadBufferFile("Screen.Rtf");
    EXPECT_TRUE(after.contains(Row({{1, "Bowlers"}, {45, "Gms"}}))) << after.constData();
    EXPECT_TRUE(after.contains(Row({{1, "Bob Smith"}, {44, "  12"}}))) << after.constData();
}

TEST(ThresholdBoxes, WholeNumbersOnly)
{
    struct Case {
        const char* text;
        bool ok;
        int16_t value;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and .5 gives 0. Blank text counts
    // as 0, while "-" and "." have no digit and are refused. 40000 is refused because int16_t ends
    // at 32767.
    const Case cases[] = {
        {"175", true, 175}, {"", true, 0},     {"  ", true, 0},     {"-5", true, -5},  {"2.5", true, 2},
        {"3.5", true, 4},   {".5", true, 0},   {" 200 ", true, 200}, {"-", false, 0},  {".", false, 0},
        {"1.2.3", false, 0}, {"1-2", false, 0}, {"abc", false, 0},   {"40000", false, 0},
    };
    for (const Case& c : cases) {
        // No case results in 99, so finding it after a refusal shows that the value was left
        // alone.
        int16_t value = 99;
        EXPECT_EQ(WholeNumberBox(QString::fromLatin1(c.text), value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 99) << c.text;
    }
}

TEST_F(ThresholdCountsTest, TheRecountCancelledPutsTheCodesBackAndWritesThem)
{
    // One code is a global of its own and the other sits in LeagueConst, so each is checked for
    // itself after the cancel.
    TeamHighsCode = 1;
    LeagueConst.BowlerHighsCode = 1;
    tnxtest::MessageScript msgs;
    tnxtest::RequestScript requests;
    RecountThresholds();
    // "Update High Games" cancelled: nothing is shown after it.
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(TeamHighsCode, 1);
    EXPECT_EQ(LeagueConst.BowlerHighsCode, 1);
    // The code was set in memory after the league was built, so it is read back from the file to
    // check the saved copy as well.
    EXPECT_EQ(ConfigOnDisk().BowlerHighsCode, 1);
    EXPECT_EQ(requests.shown(), QStringList {QStringLiteral("ShowUpdateHiGamesDialog")});
}
