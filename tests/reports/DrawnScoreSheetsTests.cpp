// The score sheets drawn on the printer, read from the recording: form A's names and numbers in
// the boxes of the bought form, two matches a page, and the card stock's whole cards, three a page.
#include "reports/ScoreSheets.h"

#include "core/Schedule.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/PrintSurface.h"
#include "platform/ReportLine.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/ScheduleFile.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A point of the recording in inches from the corner of the margins the sheets are drawn from.
QPointF InchesOf(const QPointF& twips)
{
    return QPointF((twips.x() - 360) / 1440.0, (twips.y() - 360) / 1440.0);
}

bool Near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// The texts of a page drawn at x (inches), in the order drawn, with their y.
std::vector<std::pair<double, QString>> TextsAt(const plat::PrintedPage& page, double x)
{
    std::vector<std::pair<double, QString>> out;
    for (const plat::PrintedText& t : page.texts)
        if (Near(InchesOf(t.at).x(), x))
            out.push_back({InchesOf(t.at).y(), t.text});
    return out;
}

// The y (inches) of the texts of a page equal to `text`.
std::vector<double> YsOf(const plat::PrintedPage& page, const QString& text)
{
    std::vector<double> out;
    for (const plat::PrintedText& t : page.texts)
        if (t.text == text)
            out.push_back(InchesOf(t.at).y());
    return out;
}

const QString kLeague = QStringLiteral("Tuesday Night Mixed").leftJustified(30);

// A league whose week-1 pairing puts team i in slot i on lane i, prepared as the dialog does.
class DrawnScoreSheets : public ::testing::Test {
protected:
    void SetUp() override { plat::setPrinterBackend(&printer); }
    void TearDown() override { plat::setPrinterBackend(nullptr); }

    void Build(int teams, int positions, int lineup = 3)
    {
        tnxtest::LeagueBuilder()
            .teams(teams)
            .positions(positions)
            .lineupSize(lineup)
            .leagueName(QStringLiteral("Tuesday Night Mixed"))
            .configure([](ConstantRec& c) {
                c.TeamHndcpOnSheet = 1;
                c.TeamHndcpType = 3;
                c.TeamHndcpPct = 0.9f;
                c.TeamHndcpBase = 600;
                c.FullHndcpOver = 0;
                c.MaxTeamHndcp = 0;
                c.MinTeamHndcp = 0;
                c.MinTeamAvg = 0;
                c.EuroDates = 0;
                c.NoBowlerName = 0;
                c.ScoreSheetFontSize = 10;
                c.ScoreSheetFontBold = 0;
            })
            .build();
        tnxtest::WriteSchedule(teams);
        LoadLaneNumbers();
        WeekNo = 1;
        ASSERT_TRUE(LoadWeekPairing());
        WeekDate = LaneRecord.WeekDate;
    }

    tnxtest::TempLeagueFolder folder;
    plat::RecordingPrinter printer;
};

// A printer that refuses to begin a new page.
class NoSecondPage : public plat::RecordingPrinter {
public:
    bool newPage(QString* error) override
    {
        *error = QStringLiteral("The printer is out of paper.");
        return false;
    }
};

} // namespace

// Six matches: three pages, the odd matches on the top halves, the even ones 5.5 in lower.
TEST_F(DrawnScoreSheets, FormASixMatchesTwoToAPage)
{
    Build(12, 12);
    ScoreSheetOptions = 1 | 2;
    ScoreSheetChoice choice;
    choice.Handicap = true;
    choice.Average = true;
    ASSERT_TRUE(DrawFormAScoreSheets(choice));
    ASSERT_EQ(printer.jobs.size(), 1u);
    const plat::PrintedJob& job = printer.jobs[0];
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.page.paperWidth, 12240);
    EXPECT_EQ(job.page.paperHeight, 15840) << "letter";
    ASSERT_EQ(job.pages.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        const plat::PrintedPage& page = job.pages[p];
        const std::vector<double> heads = YsOf(page, kLeague);
        ASSERT_EQ(heads.size(), 2u) << p;
        EXPECT_TRUE(Near(heads[0], 0) && Near(heads[1], 5.5)) << p;
        // The left team of match 2p + 1 on top, of 2p + 2 below.
        const auto names = TextsAt(page, 0.75);
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0].second.trimmed(), p == 0 ? "Team 1" : QStringLiteral("Team %1").arg(4 * p + 1));
        EXPECT_TRUE(Near(names[1].first, 5.5 + 0.333));
        EXPECT_EQ(names[1].second.trimmed(), QStringLiteral("Team %1").arg(4 * p + 3));

        // Nine rows of twelve roster positions, row i at y0 + 0.999 + 0.333 (i - 1).
        for (const double y0 : {0.0, 5.5}) {
            std::vector<double> rows;
            for (const auto& [y, text] : TextsAt(page, 0))
                if (y > y0 + 0.5 && y < y0 + 5)
                    rows.push_back(y);
            ASSERT_EQ(rows.size(), 9u) << p << " " << y0;
            for (int i = 1; i <= 9; ++i)
                EXPECT_TRUE(Near(rows[i - 1], y0 + 0.999 + 0.333 * (i - 1))) << i;
        }
    }
}

// Both options: the average 0.1665 in above the row, the handicap on it; one option alone puts
// its figure on the row.
TEST_F(DrawnScoreSheets, FormAAveragesAboveTheHandicaps)
{
    Build(2, 3);
    BowlerWeek[1][1][14] = 165.7f;
    BowlerWeek[1][1][15] = 22.6f;
    BowlerWeek[1][2][14] = 142;
    BowlerWeek[1][2][15] = 31;
    struct Case {
        bool handicap, average;
        std::vector<std::pair<double, QString>> left, right;
    };
    const double row = 0.999;
    const Case cases[] = {
        {true, true, {{row - 0.1665, "165A"}, {row, " 22H"}}, {{row - 0.1665, "142A"}, {row, " 31H"}}},
        {true, false, {{row, " 22H"}}, {{row, " 31H"}}},
        {false, true, {{row, "165A"}}, {{row, "142A"}}},
        {false, false, {}, {}},
    };
    for (const Case& c : cases) {
        printer.jobs.clear();
        ScoreSheetChoice choice;
        choice.Handicap = c.handicap;
        choice.Average = c.average;
        ASSERT_TRUE(DrawFormAScoreSheets(choice));
        for (const auto& [x, expected] : {std::pair {1.6, c.left}, std::pair {5.875, c.right}}) {
            auto got = TextsAt(printer.jobs[0].pages[0], x);
            got.resize(std::min<size_t>(got.size(), expected.size()));
            ASSERT_EQ(got.size(), expected.size()) << c.handicap << c.average << " " << x;
            for (size_t i = 0; i < got.size(); ++i) {
                EXPECT_TRUE(Near(got[i].first, expected[i].first)) << x << " " << got[i].first;
                EXPECT_EQ(got[i].second, expected[i].second);
            }
        }
    }
}

// Skipping the bottom match of page 1: match 3 begins page 2 instead of printing over match 1.
TEST_F(DrawnScoreSheets, FormASkippedBottomMatchStillEndsThePage)
{
    Build(8, 3);
    ScoreSheetOptions = 0;
    ScoreSheetChoice choice;
    choice.Selective = true;
    tnxtest::MessageScript msgs;
    msgs.answer({plat::IDNO, plat::IDYES, plat::IDNO, plat::IDNO});
    ASSERT_TRUE(DrawFormAScoreSheets(choice));
    ASSERT_EQ(msgs.prompts().size(), 4);
    EXPECT_EQ(msgs.prompts()[1], "Skip these two teams?\r\n\r\n" + QStringLiteral("Team 3").leftJustified(27) +
                                     u' ' + QStringLiteral("Team 4").leftJustified(30));
    const plat::PrintedJob& job = printer.jobs[0];
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(YsOf(job.pages[0], kLeague), std::vector<double> {0.0});
    const auto tops = TextsAt(job.pages[1], 0.75);
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_TRUE(Near(tops[0].first, 0.333));
    EXPECT_EQ(tops[0].second.trimmed(), "Team 5");
}

// Seven matches of card stock: pages of 3, 3 and 1 cards at y0 0.5, 3.75 and 7.0; six matches
// give two pages and no empty third one.
TEST_F(DrawnScoreSheets, CardsThreeToAPage)
{
    for (const int teams : {14, 12}) {
        printer.jobs.clear();
        Build(teams, 6, 6);
        ScoreSheetOptions = 1 | 2 | 4 | 8 | 16 | 32;
        RetCode = 0;
        ASSERT_TRUE(DrawCardScoreSheets());
        EXPECT_EQ(RetCode, 27);
        ASSERT_EQ(printer.jobs.size(), 1u);
        const plat::PrintedJob& job = printer.jobs[0];
        EXPECT_TRUE(job.ended);
        const std::vector<size_t> cards = teams == 14 ? std::vector<size_t> {3, 3, 1} : std::vector<size_t> {3, 3};
        ASSERT_EQ(job.pages.size(), cards.size()) << teams;
        for (size_t p = 0; p < cards.size(); ++p) {
            const std::vector<double> tops = YsOf(job.pages[p], QStringLiteral("LEAGUE"));
            ASSERT_EQ(tops.size(), cards[p]);
            for (size_t c = 0; c < tops.size(); ++c)
                EXPECT_TRUE(Near(tops[c] + 0.09375, std::array {0.5, 3.75, 7.0}[c])) << p << " " << c;
        }
    }
}

// One card: the lineup's sixth row on the "SCRATCH" band, the eight heavy boxes, the handicap
// column left empty for a handicap of 0, and the team handicap in the boxes of each game.
TEST_F(DrawnScoreSheets, CardRowsBoxesAndHandicaps)
{
    Build(2, 6, 6);
    ScoreSheetOptions = 1 | 2 | 4 | 32;
    BowlerWeek[6][1][15] = 0;
    BowlerWeek[5][1][15] = 17.8f;
    ASSERT_TRUE(DrawCardScoreSheets());
    const plat::PrintedPage& page = printer.jobs[0].pages[0];
    const double y0 = 0.5;

    // Lineup row i at y0 + 0.625 + 0.25 (i - 1): the sixth on the "SCRATCH" band.
    const auto names = TextsAt(page, 0.375);
    std::vector<double> nameRows;
    for (const auto& [y, text] : names)
        if (y > y0 + 0.5)
            nameRows.push_back(y);
    ASSERT_EQ(nameRows.size(), 6u);
    EXPECT_TRUE(Near(nameRows[5], y0 + 1.875));
    EXPECT_TRUE(Near(YsOf(page, QStringLiteral("SCRATCH"))[0], y0 + 1.875));

    // The handicap column: row 5 truncated, row 6 (handicap 0) empty.
    const auto handicaps = TextsAt(page, 1.96875);
    ASSERT_EQ(handicaps.size(), 5u);
    EXPECT_TRUE(Near(handicaps[4].first, y0 + 0.625 + 0.25 * 4));
    EXPECT_EQ(handicaps[4].second, " 17");

    // Eight boxes of 0.1875 in, pen width 3, at y0 + 2.5625.
    ASSERT_EQ(page.boxes.size(), 8u);
    const double xs[] = {2.3125, 2.75, 3.1875, 3.625, 6.4375, 6.875, 7.3125, 7.75};
    for (size_t i = 0; i < 8; ++i) {
        const QPointF at = InchesOf(page.boxes[i].box.topLeft());
        EXPECT_TRUE(Near(at.x(), xs[i]) && Near(at.y(), y0 + 2.5625)) << i;
        EXPECT_TRUE(Near(page.boxes[i].box.width(), 0.1875 * 1440));
        EXPECT_EQ(page.boxes[i].penWidth, 3);
    }
    // The heavy rules: pen width 4 at y0 + 0.3125, 0.5, 2.0, 2.25, 2.5.
    std::vector<double> heavy;
    for (const plat::PrintedLine& l : page.rules)
        if (l.penWidth == 4)
            heavy.push_back(InchesOf(l.from).y() - y0);
    ASSERT_EQ(heavy.size(), 5u);
    EXPECT_TRUE(Near(heavy[0], 0.3125) && Near(heavy[4], 2.5));

    // The labels in the printer's small font, the filling in Arial 10.
    for (const plat::PrintedText& t : page.texts) {
        if (t.text == "LEAGUE") {
            EXPECT_EQ(t.font, (plat::PrinterFont {QStringLiteral("System"), 7}));
        }
        if (t.text == kLeague) {
            EXPECT_EQ(t.font, (plat::PrinterFont {QStringLiteral("Arial"), 10}));
        }
    }
    // Method 3: the left team's handicap in the three game boxes and three times in the total.
    const auto box = TextsAt(page, 2.375);
    ASSERT_FALSE(box.empty());
    const float h = std::stof(box.back().second.toStdString());
    EXPECT_EQ(TextsAt(page, 3.8125).back().second, plat::TrimmedNumber(h * 3));
    EXPECT_TRUE(Near(box.back().first, y0 + 2.0625));
}

// Printing never changes the loaded week: the team averages and handicaps computed for the sheets
// are put back, with the team-handicap option too.
TEST_F(DrawnScoreSheets, TeamValuesStayAsTheyWere)
{
    Build(6, 3);
    LeagueConst.BlindTeamNo = 6;
    const auto before = TeamWeek;
    ScoreSheetOptions = 1 | 2 | 4 | 8 | 16 | 32;
    ScoreSheetChoice choice;
    choice.Handicap = choice.Average = true;
    ASSERT_TRUE(DrawFormAScoreSheets(choice));
    ASSERT_TRUE(DrawCardScoreSheets());
    for (int t = 0; t <= kMaxTeams; ++t)
        EXPECT_EQ(TeamWeek[t], before[t]) << t;
    // The blind team's handicap on form A is 0.
    EXPECT_EQ(TextsAt(printer.jobs[0].pages[1], 6.0)[1].second, "   0");
}

// A step the printer refuses is told once and ends the job; without a printer nothing is drawn.
TEST_F(DrawnScoreSheets, APrinterFailureIsToldOnceAndEndsTheJob)
{
    Build(14, 3);
    ScoreSheetOptions = 0;
    NoSecondPage jammed;
    plat::setPrinterBackend(&jammed);
    {
        tnxtest::MessageScript msgs;
        RetCode = 0;
        EXPECT_FALSE(DrawCardScoreSheets());
        EXPECT_EQ(RetCode, 27);
        EXPECT_EQ(msgs.prompts(), QStringList {"The printer is out of paper."});
        EXPECT_EQ(msgs.titles(), QStringList {"Printer Error"});
        ASSERT_EQ(jammed.jobs.size(), 1u);
        EXPECT_FALSE(jammed.jobs[0].ended);
    }
    {
        tnxtest::MessageScript msgs;
        EXPECT_FALSE(DrawFormAScoreSheets(ScoreSheetChoice()));
        EXPECT_EQ(msgs.prompts(), QStringList {"The printer is out of paper."});
    }
    plat::setPrinterBackend(nullptr);
    tnxtest::MessageScript msgs;
    EXPECT_FALSE(DrawCardScoreSheets());
    EXPECT_EQ(msgs.prompts(), QStringList {plat::noPrinterReason()});
}
