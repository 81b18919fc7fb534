// The standing sheet's team standings: caption line with the officers' lanes, heading, lines.
#include "reports/TeamStandings.h"

#include "SectionText.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "support/LeagueBuilder.h"
#include "support/TempLeagueFolder.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>

using tnxtest::Blanks;
using tnxtest::Lines;
using tnxtest::Row;
using tnxtest::TextOf;

namespace {

class TeamStandingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here makes GoogleTest skip the test body, so no test runs on a
        // half-built league.
        ASSERT_TRUE(tnxtest::BuildLeagueWithSchedule());
        ResetOptions();
    }
    void TearDown() override { CloseReportFiles(); }

    // The options are globals, so the tables of cases call this before each case too; otherwise
    // one case's options would carry over to the next.
    static void ResetOptions()
    {
        // The caption names lanes for the week after this one, so 4 means the pairs of week 5.
        WeekNo = 4;
        ConstantRec& c = LeagueConst;
        c.PointsWonOnly = c.SortedWonLostOnly = c.SortOnCurrent = c.NoPctColumn = 0;
        c.NoTeamAverages = c.NoPinsScratchTotal = c.NoPinsHndcpTotal = c.NoScratchHighs = c.NoHndcpHighs = 0;
        c.ShowOfficerLanes = 0;
        c.TreasurerTeam = c.SecretaryTeam = 0;
        c.PctColumn = 1;
    }

    tnxtest::TempLeagueFolder folder;
};

// A prepared standings line whose division (characters 48 to 50) is `division`.
QString LineOfDivision(int team, int division)
{
    // The team number takes characters 1 to 3 and the dots 4 to 47, which puts the division at 48.
    // This holds for numbers of up to three digits.
    return QStringLiteral("%1").arg(team, 3) + QString(44, u'.') + QStringLiteral("%1").arg(division, 3)
        + QStringLiteral(" rest");
}

} // namespace

TEST_F(TeamStandingsTest, HeadingBlanksTheColumnsSwitchedOff)
{
    struct Case {
        const char* name;
        std::function<void(ConstantRec&)> set;
        QByteArray line;
    };
    // Captions switched off become blanks, so the rest keep their columns: the season's Won stands
    // at column 41 and the percentage caption at 52 in both of the first two cases.
    const Case cases[] = {
        {"every column, percentage", [](ConstantRec&) {},
            "Pos. No. Team Name          Won  Lost   Won  Lost  Pct PinsS PinsH Gms  Avg HiGS HiSS HiGH HiSH"},
        {"season won only", [](ConstantRec& c) { c.PointsWonOnly = c.SortedWonLostOnly = 1; },
            "Pos. No. Team Name                      Won        Pct PinsS PinsH Gms  Avg HiGS HiSS HiGH HiSH"},
        {"current pair only, divisions, no averages or handicap pins",
            [](ConstantRec& c) {
                // SortedWonLostOnly leaves one won-lost pair, and SortOnCurrent makes it the
                // current one instead of the season's.
                c.SortedWonLostOnly = c.SortOnCurrent = c.NoTeamAverages = c.NoPinsHndcpTotal = 1;
                c.PctColumn = 3;
            },
            "Pos. No. Team Name          Won  Lost              Div PinsS       Gms      HiGS HiSS HiGH HiSH"},
        {"Peterson points, no highs, no scratch pins, no percentage caption",
            [](ConstantRec& c) {
                c.PctColumn = 4;
                c.NoScratchHighs = c.NoHndcpHighs = c.NoPinsScratchTotal = 1;
            },
            "Pos. No. Team Name          Won  Lost   Won  Lost  Pet       PinsH Gms  Avg                    "},
        {"an unknown percentage caption keeps Div, switched off",
            [](ConstantRec& c) {
                c.PctColumn = 7;
                c.NoPctColumn = 1;
            },
            "Pos. No. Team Name          Won  Lost   Won  Lost      PinsS PinsH Gms  Avg HiGS HiSS HiGH HiSH"},
    };
    for (const Case& c : cases) {
        ResetOptions();
        c.set(LeagueConst);
        EXPECT_EQ(TextOf(PrintStandHeading), Lines({c.line})) << c.name;
    }
}

TEST_F(TeamStandingsTest, CaptionLineWithTheOfficersLanes)
{
    struct Case {
        const char* name;
        std::function<void(ConstantRec&)> set;
        QByteArray text;
    };
    // Week 5 pairs 1-6 2-5 3-8 4-7 on lanes 1-2, 3-4, 5-6, 7-8: team 5 in slot 4, team 7 in slot 8.
    const auto officers = [](ConstantRec& c) {
        // Two slots share a pair of lanes: slots 3 and 4 bowl on 3-4, slots 7 and 8 on 7-8.
        c.ShowOfficerLanes = 1;
        c.TreasurerTeam = 5;
        c.SecretaryTeam = 7;
    };
    // A bare Row has no line end: without an officer's lane the captions leave the line open, and
    // with one the line is ended. "Season" keeps column 43 when "Current" drops out beside it.
    const Case cases[] = {
        {"both captions", [](ConstantRec&) {}, Row({{31, "Current     Season"}})},
        {"sorted on the season only", [](ConstantRec& c) { c.SortedWonLostOnly = 1; }, Row({{43, "Season"}})},
        {"sorted on the current only", [](ConstantRec& c) { c.SortedWonLostOnly = c.SortOnCurrent = 1; },
            Row({{31, "Current"}})},
        {"points won only", [](ConstantRec& c) { c.PointsWonOnly = 1; }, Row({{29, "Current     Season"}})},
        {"points won only of the sorted pair: no caption",
            [](ConstantRec& c) { c.PointsWonOnly = c.SortedWonLostOnly = 1; }, ""},
        {"treasurer and secretary", officers,
            Lines({Row(
                {{1, "Treasurer is on lane  3- 4"}, {31, "Current     Season"}, {70, "Secretary is on lane  7- 8"}})})},
        {"officers' lanes switched off",
            [&officers](ConstantRec& c) {
                officers(c);
                c.ShowOfficerLanes = 0;
            },
            Row({{31, "Current     Season"}})},
        {"the treasurer's team does not bowl; the secretary is on the same team",
            [](ConstantRec& c) {
                // Team 9 is in no pair of week 5, so the treasurer's text is left out, while the
                // secretary's still starts at column 70.
                c.ShowOfficerLanes = 1;
                c.TreasurerTeam = 9;
                c.SecretaryTeam = 5;
            },
            Lines({Row({{31, "Current     Season"}, {70, "Secretary is on lane  3- 4"}})})},
    };
    for (const Case& c : cases) {
        ResetOptions();
        c.set(LeagueConst);
        EXPECT_EQ(TextOf(PrintCurSeasonCaption), c.text) << c.name;
    }

    // After the season's last week there is no coming week to name lanes for.
    ResetOptions();
    officers(LeagueConst);
    // Set after ResetOptions, which would put WeekNo back to 4.
    WeekNo = 10;
    EXPECT_EQ(TextOf(PrintCurSeasonCaption), Row({{31, "Current     Season"}}));
}

TEST_F(TeamStandingsTest, PositionsAndSpacing)
{
    struct Case {
        const char* name;
        int pctColumn;
        int doubleSpace;
        std::vector<int> divisions;
        std::vector<int> positions;
    };
    // With PctColumn 3 the position counts on while the division is the same as on the line before
    // and starts at 1 when it changes, so divisions 1, 2, 1 give three firsts. With PctColumn 1
    // the numbers run on across divisions.
    const Case cases[] = {
        {"by division", 3, 0, {1, 1, 2, 2, 2}, {1, 2, 1, 2, 3}},
        {"a division coming back starts again", 3, 0, {1, 2, 1}, {1, 1, 1}},
        {"by percentage, double spaced", 1, 1, {1, 1, 2}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        NumTeams = static_cast<int16_t>(c.divisions.size());
        LeagueConst.PctColumn = static_cast<int16_t>(c.pctColumn);
        DoubleSpaceTeams = static_cast<int16_t>(c.doubleSpace);
        // Standing lines count from 1, the case's divisions and positions from 0, hence the i - 1
        // below. Entry 0 stays empty.
        StandingLines.assign(NumTeams + 3, QString());
        QByteArray expected;
        for (int i = 1; i <= NumTeams; ++i) {
            StandingLines[i] = LineOfDivision(i, c.divisions[i - 1]);
            // The position is right-aligned in 3; two blanks before it are enough because the
            // cases stay below 10.
            expected += Lines({Blanks(2) + QByteArray::number(c.positions[i - 1]) + StandingLines[i].toLatin1()});
            // Double spacing puts an empty line after each team, the last included, while single
            // spacing puts one after the whole list. Three double-spaced teams thus give six line
            // ends, and so do five single-spaced ones.
            if (c.doubleSpace == 1)
                expected += "\r\n";
        }
        if (c.doubleSpace == 0)
            expected += "\r\n";
        EXPECT_EQ(TextOf(PrintStandLines), expected) << c.name;
    }
}

// The standings section runs the standings and copies them after the blue prefix.
TEST_F(TeamStandingsTest, StandingsSectionInRichText)
{
    NumTeams = 2;
    DoubleSpaceTeams = 0;
    SetColorPars();
    OpenScreenRtf();
    PrintStandSection();
    CloseScreenRtf();
    const QByteArray rtf = tnxtest::ReadBufferFile("Screen.Rtf");
    // The section itself fills StandingLines, so the expected text can be built only after the
    // run. The first line carries the blue prefix, the second just \par, and the closing empty
    // line becomes a \par of its own.
    EXPECT_EQ(rtf,
        Lines({kScreenRtfHeader, "\\par \\plain\\f2\\fs20\\cf1\\b   1" + StandingLines[1].toLatin1(),
            "\\par   2" + StandingLines[2].toLatin1(), "\\par ", "\\par }"}));
}
