// The small text services on fixed-length fields, the change mark, and the reset of the whole
// shared state between tests and leagues.
#include "support/QtPrint.h"

#include "core/State.h"

#include <gtest/gtest.h>

TEST(TrimNull, TrimsBlanksThenCutsAtTheFirstNul)
{
    const QChar nul(0);
    struct Case {
        QString in, out;
    };
    const Case cases[] = {
        {"    ", ""},
        {"", ""},
        {"  Smith  ", "Smith"},
        {QString("AB  ") + nul, "AB  "}, // blanks before the NUL stay
        {QString("AB") + nul + "CD", "AB"},
        {QString("  AB") + nul + "CD  ", "AB"},
        {QString(nul) + "AB", ""},
        {"\tAB\t", "\tAB\t"}, // blanks only
    };
    for (const auto& c : cases) {
        QString text = c.in;
        TrimNull(text);
        EXPECT_EQ(text, c.out) << "from " << c.in.toStdString();
    }
    TempStr = QString("Jones   ") + nul + nul;
    TrimNullTemp();
    EXPECT_EQ(TempStr, "Jones   ");
    TempStr.clear();
}

TEST(MarkChangedIf, MarksOnOneOrMoreAndNeverClears)
{
    struct Case {
        int count;
        int16_t before, after;
    };
    for (const Case c : {Case{0, 0, 0}, Case{0, -1, -1}, Case{-2, 0, 0}, Case{1, 0, -1}, Case{12, 0, -1}}) {
        DataChanged = c.before;
        MarkChangedIf(c.count);
        EXPECT_EQ(DataChanged, c.after) << "count " << c.count << " from " << c.before;
    }
    DataChanged = 0;
}

TEST(ResetSharedState, PutsEveryValueBackToItsStart)
{
    TeamWeek[1][0] = 1;
    BowlerWeek[15][58][45] = 1;
    SubWeek[100][1] = 1;
    Lineup[1][1] = 1001;
    LineupCount = {5, 5};
    HiScores[1][1] = {3, 200, 0};
    MatchOrder = {0, 1, 2};
    LaneNos[1] = 3;
    StandingLines = {"x"};
    LeagueConst.BowlerSlots = 5;
    LeagueConst.SitePassword = "secret";
    TeamRecBuf = decodeTeamRec(QByteArray(TeamRec::kSize, 'A'));
    BowlerRecBuf = decodeBowlerRec(QByteArray(BowlerRec::kSize, 'B'));
    ProgramIni = decodeProgramIniRec(QByteArray(ProgramIniRec::kSize, 'C'));
    for (int16_t* v : {&NumTeams, &BowlersPerTeam, &LineupSize, &NumSubs, &WeekNo, &WeekNo2, &StartLane,
                       &BowlerHdcpHighGames, &TeamHdcpHighGames, &NextToNameItem, &ScoreSheetType,
                       &ScoreSheetOptions, &ScoreSheetLines, &ScoreSheetBowlers, &TotalAverages,
                       &TotalHandicaps, &ShowAwardsAfterInput, &TeamHighsCode, &DoubleSpaceTeams,
                       &ReInputMode, &ByeDraw, &WeekFileReserved, &RetCode, &MsgAnswer, &MsgButtons,
                       &DataChanged, &RecNo,
                       &TeamIdx, &BowlerIdx, &SubIdx, &RecFound, &MakeupMode, &WeeksBatch, &RebuildSched,
                       &NewLeagueFlag, &StartupFlag, &AvgOption})
        *v = 7;
    for (float* v : {&ChargesInitialized, &FiftyFiftyToday, &FiftyFiftyToDate, &AgeYears})
        *v = 1.5f;
    for (QString* v : {&WeekDate, &WeekComments, &MsgTitle, &MsgPrompt, &TempStr, &ShellTarget, &DataPath,
                       &StartDir, &LeagueFolder, &WeekFile, &PrevWeekFile, &VersionText, &DateText, &BirthDateText})
        *v = "text";
    AverageInfo = {2, 9, 21};
    OperationCode = ConfigStartTab = 7;
    ReportName = "Save As";
    TempStr2 = "Sub";

    ResetSharedState();

    EXPECT_EQ(TeamWeek[1], WeekRow{});
    EXPECT_EQ(BowlerWeek[15][58], WeekRow{});
    EXPECT_EQ(SubWeek[100], WeekRow{});
    EXPECT_EQ(Lineup[1][1], 0);
    EXPECT_EQ(LineupCount, (std::array<int16_t, 2>{0, 0}));
    EXPECT_EQ(HiScores[1][1].RecNo, 0);
    EXPECT_EQ(HiScores[1][1].Score, 0);
    EXPECT_TRUE(MatchOrder.empty());
    EXPECT_EQ(LaneNos[1], 0);
    EXPECT_TRUE(StandingLines.empty());
    EXPECT_EQ(encodeConstantRec(LeagueConst), encodeConstantRec(ConstantRec{}));
    EXPECT_EQ(encodeTeamRec(TeamRecBuf), encodeTeamRec(TeamRec{}));
    EXPECT_EQ(encodeBowlerRec(BowlerRecBuf), encodeBowlerRec(BowlerRec{}));
    EXPECT_EQ(encodeProgramIniRec(ProgramIni), encodeProgramIniRec(ProgramIniRec{}));
    for (int16_t v : {NumTeams, BowlersPerTeam, LineupSize, NumSubs, WeekNo, WeekNo2, StartLane,
                      BowlerHdcpHighGames, TeamHdcpHighGames, NextToNameItem, ScoreSheetType, ScoreSheetOptions,
                      ScoreSheetLines, ScoreSheetBowlers, TotalAverages, TotalHandicaps, ShowAwardsAfterInput,
                      TeamHighsCode, DoubleSpaceTeams, ReInputMode, ByeDraw, WeekFileReserved, RetCode, MsgAnswer,
                      MsgButtons,
                      DataChanged, RecNo, TeamIdx, BowlerIdx, SubIdx, RecFound, MakeupMode, WeeksBatch,
                      RebuildSched, NewLeagueFlag, StartupFlag, AvgOption, OperationCode, ConfigStartTab})
        EXPECT_EQ(v, 0);
    for (float v : {ChargesInitialized, FiftyFiftyToday, FiftyFiftyToDate, AgeYears})
        EXPECT_EQ(v, 0.0f);
    for (const QString& v : {WeekDate, WeekComments, MsgTitle, MsgPrompt, TempStr, ShellTarget, DataPath, StartDir,
                             LeagueFolder, WeekFile, PrevWeekFile, VersionText, DateText, BirthDateText, ReportName})
        EXPECT_TRUE(v.isNull()) << v.toStdString();
    EXPECT_TRUE(TempStr2.isNull());
    EXPECT_EQ(AverageInfo.Option, -1);
    EXPECT_EQ(AverageInfo.KeepGames, 0);
    EXPECT_EQ(AverageInfo.EnteringAvgGames, 0);
}
