// The alternate standing sheet: the recipe, the composer with its order, Go and Stop modes and its
// message, the second standings table worked out by hand, and the whole sheet against its
// checked-in copy.
#include "reports/AltStandingSheet.h"

#include "SectionText.h"
#include "converter/ConfigConvert.h"
#include "core/InstallSettings.h"
#include "core/Standings.h"
#include "core/State.h"
#include "platform/Files.h"
#include "reports/Comments.h"
#include "reports/SubsList.h"
#include "reports/ThresholdCounts.h"
#include "support/Golden.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using tnxtest::Blanks;
using tnxtest::Lines;
using tnxtest::ReadBufferFile;
using tnxtest::Row;
using tnxtest::TextOf;

namespace {

const char kNothing[] = "Nothing to print. Select items from Alternate Standings";

// Team row values of the standings.
constexpr size_t kPinsScratch = 10, kPinsHandicap = 11, kSeasonWon = 12, kSeasonLost = 13, kCurrentWon = 14,
                 kCurrentLost = 15, kGames = 17;

QByteArray Fixed(int value, int width)
{
    return QByteArray::number(value).rightJustified(width, ' ');
}

QString TeamName(int t)
{
    return QStringLiteral("Team %1 of the Thursday Mixed").arg(t);
}

class AltSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 8 teams at week 4 with the hand-made schedule: week 6 pairs 1-7 2-8 3-5 4-6, week 8 is a
        // position round from lane 5.
        ASSERT_TRUE(tnxtest::BuildLeagueWithSchedule([](tnxtest::LeagueBuilder& b) {
            for (int t = 1; t <= 8; ++t)
                b.teamName(t, TeamName(t));
        }));
        ConstantRec& c = LeagueConst;
        c.AltStandingsSet = 1;
        c.BypassComments = 1;
        c.SortOnCurrent = 0;
        c.NoPinsScratchTotal = c.NoPinsHndcpTotal = 0;
        c.MostImprovedGender = 5;
        StartLane = 1;
        VersionText = QStringLiteral("6.05.1");
        UseInstallationIni(folder.filePath(QStringLiteral("none.ini")));
        WeekComments = QStringLiteral("Banquet on May 5th at the lanes.");
        SetColorPars();
    }
    void TearDown() override
    {
        CloseReportFiles();
        UseInstallationIni(QString());
    }

    // Team t first to last by season wins, each with figures of its own.
    static void SetStandings()
    {
        for (int t = 1; t <= 8; ++t) {
            WeekRow& row = TeamWeek[static_cast<size_t>(t)];
            row[kSeasonWon] = static_cast<float>(40 - 3 * t);
            row[kSeasonLost] = static_cast<float>(10 + 3 * t);
            row[kCurrentWon] = static_cast<float>(9 - t);
            row[kCurrentLost] = static_cast<float>(t);
            row[kPinsScratch] = static_cast<float>(30000 + 100 * t);
            row[kPinsHandicap] = static_cast<float>(40000 + 100 * t);
            row[kGames] = 48;
        }
    }

    // The buffer opened as the Print menu opens it, the recipe written, the composer run.
    static void Compose(const QByteArray& recipe)
    {
        ASSERT_TRUE(plat::replaceFile(QDir::current().filePath(QStringLiteral("Menu.Tqk")), recipe));
        OpenScreenRtf();
        OpenScreenTxt();
        RetCode = 0;
        PrintAltStandingSheet();
    }

    // The rich text the sections give when run one after the other by hand.
    template <typename Sections>
    static QByteArray RtfOf(Sections run)
    {
        OpenScreenRtf();
        OpenScreenTxt();
        run();
        CloseScreenRtf();
        return ReadBufferFile("Screen.Rtf");
    }

    tnxtest::TempLeagueFolder folder;
};

QByteArray Recipe(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    for (const char* line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

} // namespace

TEST(AltRecipe, ALineSelectsByItsExactTextAfterTheMark)
{
    const std::pair<const char*, int> cases[] = {
        {">Print Subs", 10},
        {"> Print Subs", 10},
        {">    Print Comments", 14},
        {">Print subs", 0},          // case counts
        {">Print Subs ", 0},         // so do trailing blanks
        {"Print Subs", 0},           // not selected
        {" >Print Subs", 0},         // the mark must come first
        {">Print Everything", 0},    // outside the catalogue
        {">Print Heading, League Name etc", 1},
        {">Print 175, 200, 450, 500, 600, 700's", 6},
        {">Print 175 200, 450 600 700  Games", 0}, // the older edition's text
        {">", 0},
        {"", 0},
    };
    for (const auto& [line, item] : cases)
        EXPECT_EQ(SelectedAltItem(QString::fromLatin1(line)), item) << line;
    EXPECT_EQ(DefaultMenuRecipe().size(), 14);
    EXPECT_EQ(EncodeMenuRecipe({QStringLiteral(">Print Subs"), QStringLiteral("Print Comments")}),
        ">Print Subs\r\nPrint Comments\r\n");
}

TEST_F(AltSheetTest, NothingSelectedOrNoRecipeSaysSoAndShowsNothing)
{
    QByteArray allUnselected;
    for (const QString& line : DefaultMenuRecipe())
        allUnselected += line.toLatin1() + "\r\n";
    const QByteArray recipes[] = {allUnselected, Recipe({"Print Subs", ">Print Everything", ">print subs"}), ""};
    for (const QByteArray& recipe : recipes) {
        tnxtest::MessageScript msgs;
        Compose(recipe);
        EXPECT_EQ(RetCode, 27) << recipe.constData();
        EXPECT_EQ(msgs.prompts(), QStringList {kNothing}) << recipe.constData();
        EXPECT_FALSE(RichTextReportOpen());
    }

    // A recipe never written (the dialog bypassed): the same message, the buffer closed.
    QFile::remove(QDir::current().filePath(QStringLiteral("Menu.Tqk")));
    tnxtest::MessageScript msgs;
    OpenScreenRtf();
    OpenScreenTxt();
    RetCode = 0;
    PrintAltStandingSheet();
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(msgs.prompts(), QStringList {kNothing});
    EXPECT_FALSE(RichTextReportOpen());
}

// The order of the recipe is the order of the sheet, whatever the catalogue's order; a line
// standing twice prints twice; unselected and unknown lines print nothing.
TEST_F(AltSheetTest, TheRecipesOrderIsThePrintOrder)
{
    tnxtest::MessageScript msgs;
    Compose(Recipe({">Print Comments", "Print Heading, League Name etc", "> Print Subs", ">Print subs", ">Print Comments"}));
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(msgs.prompts(), QStringList());
    const QByteArray composed = ReadBufferFile("Screen.Rtf");
    EXPECT_EQ(composed, RtfOf([] {
        PrintCommentsSection();
        PrintSubsSection();
        PrintCommentsSection();
    }));
    const qsizetype comments = composed.indexOf("Banquet on May 5th");
    ASSERT_GE(comments, 0);
    EXPECT_LT(comments, composed.indexOf("Sub's Name"));
}

// What the converter writes from an older edition's recipe selects the same sections.
TEST_F(AltSheetTest, ARecipeAsTheConverterWritesItSelectsItsSections)
{
    const QByteArray converted =
        conv::ConvertMenuRecipe(">Print 175 200, 450 600 700  Games\r\nPrint Standings1\r\n>Print Subs\r\n");
    Compose(converted);
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(ReadBufferFile("Screen.Rtf"), RtfOf([] {
        PrintCountsHeadSection();
        PrintCountsSection();
        PrintSubsSection();
    }));
}

TEST_F(AltSheetTest, StopModeAsksTheCountsTopAveragesAndRecapFirstAndACancelEndsTheSheet)
{
    QByteArray everything;
    for (const QString& line : DefaultMenuRecipe())
        everything += '>' + line.toLatin1() + "\r\n";
    LeagueConst.AltStandingsSet = 0;
    LeagueConst.BypassComments = 0;
    const QStringList asked = {"ShowConfigureAltStandings", "ShowTopAveragesDialog", "ShowRecapOptionsDialog",
        "ShowCommentEditor"};
    {
        tnxtest::RequestScript requests;
        Compose(everything);
        EXPECT_EQ(RetCode, 0);
        EXPECT_EQ(requests.shown(), asked);
        EXPECT_FALSE(RichTextReportOpen());
    }
    for (int cancelled = 0; cancelled < 4; ++cancelled) {
        tnxtest::RequestScript requests;
        tnxtest::MessageScript msgs;
        requests.answer(asked[cancelled], [] { RetCode = 27; });
        Compose(everything);
        EXPECT_EQ(RetCode, 27) << cancelled;
        // The sections after the first three cancels do not run; the comments are the last item.
        EXPECT_EQ(requests.shown(), asked.mid(0, cancelled + 1)) << cancelled;
        EXPECT_EQ(msgs.prompts(), QStringList()) << cancelled;
    }

    // Go mode asks nothing but the comments.
    LeagueConst.AltStandingsSet = 1;
    tnxtest::RequestScript requests;
    Compose(everything);
    EXPECT_EQ(requests.shown(), QStringList {"ShowCommentEditor"});
}

// ---- The second standings table ----

TEST_F(AltSheetTest, SecondTableHeadingPlacesThePinColumns)
{
    const QByteArray full = "Pos No Team Name                 Won   Lost   PinsS  PinsH  Pos    Next Week's Name & Schedule";
    ASSERT_EQ(full.size(), 94);
    EXPECT_EQ(full.indexOf("PinsS") + 1, 47);
    EXPECT_EQ(full.indexOf("PinsH") + 1, 54);
    EXPECT_EQ(TextOf(PrintStandings2Heading), Lines({full}));
    LeagueConst.NoPinsScratchTotal = 1;
    LeagueConst.NoPinsHndcpTotal = 1;
    QByteArray bare = full;
    bare.replace(46, 5, Blanks(5)).replace(53, 5, Blanks(5));
    EXPECT_EQ(TextOf(PrintStandings2Heading), Lines({bare}));
}

TEST_F(AltSheetTest, SecondTableLinesShowTheScheduleTwoWeeksOn)
{
    SetStandings();
    // Week 6 pairs 1-7 2-8 3-5 4-6 on lanes 1 to 8.
    const int pairing[9] = {0, 1, 7, 2, 8, 3, 5, 4, 6};
    const auto expected = [&](bool current) {
        QList<QByteArray> lines;
        for (int p = 1; p <= 8; ++p) {
            const int won = current ? 9 - p : 40 - 3 * p;
            const int lost = current ? p : 10 + 3 * p;
            lines << Row({{1, Fixed(p, 3)}, {5, Fixed(p, 2)}, {8, TeamName(p).left(18).toLatin1() + ' '},
                {32, Fixed(won, 5)}, {39, Fixed(lost, 5)}, {46, Fixed(30000 + 100 * p, 6)},
                {53, Fixed(40000 + 100 * p, 6)}, {62, Fixed(p, 2) + ':'}, {69, Fixed(pairing[p], 2)},
                {72, TeamName(pairing[p]).left(21).toLatin1()}});
        }
        QByteArray text;
        for (const QByteArray& l : lines)
            text += l + "\r\n";
        return text + "\r\n";
    };
    for (const bool current : {false, true}) {
        LeagueConst.SortOnCurrent = current ? 1 : 0;
        BuildStandings();
        EXPECT_EQ(TextOf(PrintStandings2Lines), expected(current)) << current;
        EXPECT_EQ(WeekNo, 4);
    }
}

TEST_F(AltSheetTest, SecondTablePositionRoundAndWholeHandicapPins)
{
    SetStandings();
    TeamWeek[1][kPinsHandicap] = 104321;
    LeagueConst.NoPinsScratchTotal = 1;
    BuildStandings();
    // Week 8, two after week 6, is a position round from lane 5: the leader bowls in slot 5.
    WeekNo = 6;
    const QByteArray text = TextOf(PrintStandings2Lines);
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 10);
    const auto name = [](int t) { return TeamName(t).left(21).toLatin1(); };
    EXPECT_EQ(lines[0], Row({{1, "  1"}, {5, " 1"}, {8, TeamName(1).left(18).toLatin1() + ' '}, {32, Fixed(37, 5)},
                            {39, Fixed(13, 5)}, {53, "104321<Position>"}, {72, name(5) + "\r"}}));
    EXPECT_EQ(lines[1].mid(52, 19), Fixed(40200, 6) + "  <Round>    ");
    EXPECT_EQ(lines[1].mid(71), name(6) + "\r");
    for (int p = 3; p <= 8; ++p) {
        EXPECT_EQ(lines[p - 1].mid(58, 13), Blanks(13)) << p;
        EXPECT_EQ(lines[p - 1].mid(71), name(p <= 4 ? p + 4 : p - 4) + "\r") << p;
    }
    EXPECT_EQ(lines[8], "\r");
}

// Every item in Go mode on a league with a schedule, highs, subs and comments: the whole sheet
// against its checked-in copy (read through once by hand).
TEST_F(AltSheetTest, AllFourteenItemsInGoMode)
{
    SetStandings();
    LeagueConst.LaneWeeksToShow = 2;
    QByteArray everything;
    for (const QString& line : DefaultMenuRecipe())
        everything += '>' + line.toLatin1() + "\r\n";
    tnxtest::RequestScript requests;
    tnxtest::MessageScript msgs;
    Compose(everything);
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(requests.shown(), QStringList());
    EXPECT_EQ(msgs.prompts(), QStringList());
    tnxtest::expectGolden(QDir::current().filePath(QStringLiteral("Screen.Rtf")),
        QStringLiteral(TNX_FIXTURES_DIR "/alt-standing-sheet/Screen.Rtf"));
}
