// The top averages, men beside women: the entries and their average texts, the keys and the
// exchange pass, the number of places, one list in two halves, who is never listed, and the
// section with its dialog in the Stop mode.
#include "reports/TopAverages.h"

#include "SectionText.h"
#include "core/Notifier.h"
#include "core/State.h"
#include "support/LeagueBuilder.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

using tnxtest::Lines;
using tnxtest::Row;
using tnxtest::TextOf;

namespace {

const QByteArray kHeading =
    "No. Name               TPins Gms Avg      TOP AVERAGES  No. Name               TPins Gms Avg   ";

void SetRow(WeekRow& row, int sex, float average, float pins = 0, float games = 12, float handicap = 0)
{
    row[31] = static_cast<float>(sex);
    row[14] = average;
    row[10] = pins == 0 ? average * games : pins;
    row[11] = games;
    row[15] = handicap;
}

// Four teams of eight, bowlers named "T<team>P<position>"; team 4 is the blind team. Every row
// starts without an average; name option 1, no decimals, 10 places, at least 1 game, the Go mode.
class TopAveragesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder builder;
        builder.teams(4).positions(8);
        for (int t = 1; t <= 4; ++t)
            for (int p = 1; p <= 8; ++p)
                builder.bowler(t, p, QStringLiteral("T%1P%2").arg(t).arg(p), QString());
        builder
            .configure([](ConstantRec& c) {
                c.BlindTeamNo = 4;
                c.TopAvgNameOption = 1;
                c.TopAvgDecimals = 0;
                c.TopAvgCount = 10;
                c.TopAvgMinGames = 1;
                c.SortLowToHigh = 0;
                c.AltStandingsSet = 1;
                c.UseNicknames = 0;
            })
            .build();
        for (int t = 1; t <= 4; ++t)
            for (int p = 1; p <= 8; ++p)
                SetRow(BowlerWeek[p][t], 1, 0);
    }
    void TearDown() override { CloseReportFiles(); }

    // The names in the printed lines, left column and right column, in order ("-" where a
    // numbered place is empty).
    static std::pair<QStringList, QStringList> Columns(const QByteArray& text)
    {
        QStringList left;
        QStringList right;
        for (const QByteArray& line : text.split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            const auto name = [](const QByteArray& at) {
                const QByteArray n = at.left(15).trimmed();
                return n.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(n);
            };
            left << name(line.mid(4));
            if (line.size() > 57)
                right << name(line.mid(60));
        }
        return {left, right};
    }

    tnxtest::TempLeagueFolder folder;
};

// An entry without handicap: the name, "  0", pins, 12 games and the whole average.
QByteArray Entry(const char* name, int pins, const char* average)
{
    return QByteArray(name).leftJustified(15) + "  0 " + QByteArray::number(pins).rightJustified(5) + "  12 " +
        QByteArray(average).leftJustified(6);
}

QByteArrayList LinesOf(const QByteArray& text)
{
    QByteArrayList lines = text.split('\n');
    lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

} // namespace

TEST_F(TopAveragesTest, EntriesByNameOptionAndDecimals)
{
    WeekRow& bob = BowlerWeek[1][1];
    SetRow(bob, 1, 165.4f, 1985, 12, 31);
    bob[21] = 17.5f; // points won
    struct Case {
        int option, decimals;
        QString entry;
    };
    const Case cases[] = {
        {1, 0, QStringLiteral("Bob Smith       31  1985  12 165   ")},
        {1, 1, QStringLiteral("Bob Smith       31  1985  12 165.4 ")},
        {1, 2, QStringLiteral("Bob Smith       31  1985  12 165.41")},
        {1, 3, QStringLiteral("Bob Smith       31  1985  12 165.40")}, // the stored average
        {2, 0, QStringLiteral("Bob Smith     17.5  1985  12 165   ")},
        {3, 2, QStringLiteral("Bob Smith           1985  12 165.41")},
        {1, 7, QStringLiteral("Bob Smith       31  1985  12 165.41")},
    };
    for (const Case& c : cases) {
        LeagueConst.TopAvgNameOption = static_cast<int16_t>(c.option);
        LeagueConst.TopAvgDecimals = static_cast<int16_t>(c.decimals);
        EXPECT_EQ(TopAvgEntry(1, 1, QStringLiteral("Bob Smith")), c.entry) << c.option << "/" << c.decimals;
    }
    // Cut, never rounded; a name longer than its width is cut.
    LeagueConst.TopAvgNameOption = 1;
    SetRow(bob, 1, 185.96f, 4649, 25, 5);
    LeagueConst.TopAvgDecimals = 0;
    EXPECT_EQ(TopAvgEntry(1, 1, QStringLiteral("Maximilian Bartholomew")),
        QStringLiteral("Maximilian Bart  5  4649  25 185   "));
    LeagueConst.TopAvgDecimals = 1;
    EXPECT_EQ(TopAvgEntry(1, 1, QStringLiteral("A")).mid(29), QStringLiteral("185.9 "));
    // Without games the stored average stands.
    SetRow(bob, 1, 95.5f, 0, 0);
    EXPECT_EQ(TopAvgEntry(1, 1, QStringLiteral("A")).mid(29), QStringLiteral(" 95.5 "));
}

TEST(TopAvgKeys, TheAverageWithThePinsBehindIt)
{
    const QString entry = QStringLiteral("Bob Smith       31  1985  12 165.41");
    struct Case {
        int decimals;
        double key;
    };
    for (const Case& c : {Case {0, 16501985.0}, Case {1, 165.41985}, Case {2, 165.411985}, Case {3, 165.411985}}) {
        LeagueConst.TopAvgDecimals = static_cast<int16_t>(c.decimals);
        EXPECT_DOUBLE_EQ(TopAvgSortKey(entry), c.key) << c.decimals;
    }
    LeagueConst.TopAvgDecimals = 0;
}

TEST_F(TopAveragesTest, MenBesideWomenEachByAverageWithEqualKeysReversed)
{
    SetRow(BowlerWeek[1][1], 1, 180, 2160);
    SetRow(BowlerWeek[2][1], 2, 150, 1800);
    SetRow(BowlerWeek[3][1], 3, 190, 2280); // a junior boy
    SetRow(BowlerWeek[1][2], 1, 180, 2160); // the same key as T1P1, written after it
    SetRow(BowlerWeek[2][2], 4, 170, 2040); // a junior girl
    SetRow(BowlerWeek[3][2], 5, 200, 2400); // no category: in neither list
    SetRow(BowlerWeek[4][2], 1, 210, 2520, 0); // no games
    SetRow(BowlerWeek[1][4], 1, 250, 3000); // the blind team
    SetRow(BowlerWeek[5][1], 2, 0, 0);      // no average
    LeagueConst.TopAvgMinGames = 1;

    auto [left, right] = Columns(TextOf(PrintTopAverages));
    // The larger list has 4 bowlers with an average (the one without games counted): 4 places.
    EXPECT_EQ(LeagueConst.TopAvgCount, 4);
    EXPECT_EQ(left, (QStringList {"T1P3", "T2P1", "T1P1", "-"}));
    EXPECT_EQ(right, (QStringList {"T2P2", "T1P2", "-", "-"}));

    LeagueConst.SortLowToHigh = 1;
    std::tie(left, right) = Columns(TextOf(PrintTopAverages));
    EXPECT_EQ(left, (QStringList {"T2P1", "T1P1", "T1P3", "-"}));
    EXPECT_EQ(right, (QStringList {"T1P2", "T2P2", "-", "-"}));

    // Both lists: a numbered line for every place, then one empty line.
    const QByteArray text = TextOf(PrintTopAverages);
    EXPECT_TRUE(text.startsWith(Row({{1, "  1"}, {5, Entry("T2P1", 2160, "180")}, {57, "  1"},
                                     {61, Entry("T1P2", 1800, "150")}}) + "\r\n"));
    EXPECT_TRUE(text.endsWith(Row({{1, "  4"}, {57, "  4"}}).leftJustified(60) + "\r\n\r\n"));
}

TEST_F(TopAveragesTest, TheHourglassShowsWhileTheListsAreWorkedOut)
{
    QStringList told;
    Notifier& n = LeagueNotifier();
    const auto busy = QObject::connect(&n, &Notifier::busyPointerShown, [&] { told << "busy"; });
    const auto back = QObject::connect(&n, &Notifier::defaultPointerRestored, [&] { told << "default"; });
    SetRow(BowlerWeek[1][1], 1, 180, 2160);
    LeagueConst.TopAvgMinGames = 1;
    TextOf(PrintTopAverages);
    QObject::disconnect(busy);
    QObject::disconnect(back);
    EXPECT_EQ(told, (QStringList {"busy", "default"}));
}

TEST_F(TopAveragesTest, ThePlacesFollowTheLargerList)
{
    // 12 men and 8 women, 10 places: it stays 10 and the right column numbers 9 and 10 empty.
    for (int i = 0; i < 20; ++i)
        SetRow(BowlerWeek[i % 8 + 1][i / 8 + 1], i < 12 ? 1 : 2, 150.0f + static_cast<float>(i));
    LeagueConst.TopAvgCount = 10;
    const QByteArray text = TextOf(PrintTopAverages);
    EXPECT_EQ(LeagueConst.TopAvgCount, 10);
    const auto [left, right] = Columns(text);
    EXPECT_EQ(left.size(), 10);
    EXPECT_EQ(right.mid(7), (QStringList {"T2P5", "-", "-"}));
    const QByteArrayList lines = LinesOf(text);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[9], Row({{1, " 10"}, {5, Entry("T1P3", 1824, "152")}, {57, " 10"}}).leftJustified(60));
    EXPECT_EQ(lines[10], "");

    // 6 in the larger list: 10 places become 6, and so do 0 places.
    for (const int asked : {10, 0}) {
        for (int i = 0; i < 20; ++i)
            SetRow(BowlerWeek[i % 8 + 1][i / 8 + 1], i < 6 ? 1 : i < 10 ? 2 : 1, i < 10 ? 160 : 0);
        LeagueConst.TopAvgCount = static_cast<int16_t>(asked);
        TextOf(PrintTopAverages);
        EXPECT_EQ(LeagueConst.TopAvgCount, 6) << asked;
    }
}

TEST_F(TopAveragesTest, OneListPrintsInTwoHalvesTheLeftTakingTheOddPlace)
{
    for (int p = 1; p <= 6; ++p)
        SetRow(BowlerWeek[p][1], 1, 200.0f - static_cast<float>(p));
    SetRow(BowlerWeek[1][2], 1, 100);
    LeagueConst.TopAvgCount = 7;
    const QByteArray text = TextOf(PrintTopAverages);
    EXPECT_EQ(text, Lines({
                        Row({{1, "  1"}, {5, Entry("T1P1", 2388, "199")}, {57, "  5"}, {61, Entry("T1P5", 2340, "195")}}),
                        Row({{1, "  2"}, {5, Entry("T1P2", 2376, "198")}, {57, "  6"}, {61, Entry("T1P6", 2328, "194")}}),
                        Row({{1, "  3"}, {5, Entry("T1P3", 2364, "197")}, {57, "  7"}, {61, Entry("T2P1", 1200, "100")}}),
                        Row({{1, "  4"}, {5, Entry("T1P4", 2352, "196")}}),
                        "",
                        "",
                    }));
    // Fewer bowlers than the left half: the right half stays empty and every line is ended.
    LeagueConst.TopAvgCount = 4;
    const auto [left, right] = Columns(TextOf(PrintTopAverages));
    EXPECT_EQ(left, (QStringList {"T1P1", "T1P2"}));
    EXPECT_EQ(right, (QStringList {"T1P3", "T1P4"}));
}

TEST_F(TopAveragesTest, TheBlindTeamAnAverageOfZeroAndTooFewGamesAreNeverListed)
{
    SetRow(BowlerWeek[1][1], 1, 150, 1800);
    SetRow(BowlerWeek[2][1], 1, 0, 0);
    SetRow(BowlerWeek[3][1], 1, 190, 0, 9); // under the minimum
    SetRow(BowlerWeek[1][4], 1, 250);       // the blind team
    LeagueConst.TopAvgMinGames = 10;
    const auto [left, right] = Columns(TextOf(PrintTopAverages));
    EXPECT_EQ(left, (QStringList {"T1P1"}));
    EXPECT_EQ(right, QStringList());
}

TEST_F(TopAveragesTest, TheSectionAndItsDialogInTheStopMode)
{
    SetRow(BowlerWeek[1][1], 1, 150, 1800);
    SetRow(BowlerWeek[1][2], 2, 140, 1680);
    SetColorPars();
    OpenScreenRtf();
    PrintTopAvgSection();
    CloseScreenRtf();
    const QByteArray rtf = tnxtest::ReadBufferFile("Screen.Rtf");
    EXPECT_TRUE(rtf.contains(ParHeading.toLatin1() + kHeading + "\r\n" + ParBlue.toLatin1() + "  1 T1P1")) << rtf.constData();

    OpenScreenRtf();
    CloseScreenRtf();
    const QByteArray empty = tnxtest::ReadBufferFile("Screen.Rtf");
    LeagueConst.AltStandingsSet = 0;
    tnxtest::RequestScript requests;
    requests.answer("ShowTopAveragesDialog", [] { RetCode = 27; });
    OpenScreenRtf();
    PrintTopAvgSection();
    CloseScreenRtf();
    EXPECT_EQ(tnxtest::ReadBufferFile("Screen.Rtf"), empty);
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(TextOf(PrintTopAvgHeading), QByteArray());

    requests.answer("ShowTopAveragesDialog", [] { LeagueConst.TopAvgDecimals = 2; });
    EXPECT_EQ(TextOf(PrintTopAvgHeading), Lines({kHeading}));
    EXPECT_EQ(requests.shown().size(), 3);
    EXPECT_TRUE(TextOf(PrintTopAverages).contains("150.00"));
}
