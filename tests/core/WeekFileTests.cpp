// The week file: the hand-written golden week, the header forms, refusal and failure, the keep
// modes of the loader, the refresh after a load, the save and its failures, and the services
// around loading.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"

#include "platform/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <vector>

using tnxtest::LeagueBuilder;
using tnxtest::MessageScript;
using tnxtest::TempLeagueFolder;

namespace {

const QString kGolden = QStringLiteral("05Oct12.Tql");

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return f.readAll();
}

void writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray goldenBytes()
{
    return readBytes(QStringLiteral(TNX_FIXTURES_DIR "/week/05Oct12.Tql"));
}

// The lines of a file, each without its CR LF (the last entry is what follows the last CR LF).
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype from = 0;
    for (qsizetype at; (at = bytes.indexOf("\r\n", from)) >= 0; from = at + 2)
        lines << bytes.mid(from, at - from);
    lines << bytes.mid(from);
    return lines;
}

QByteArray joinLines(const QList<QByteArray>& lines)
{
    return lines.join("\r\n");
}

QByteArray withLine(const QByteArray& bytes, int index, const QByteArray& line)
{
    QList<QByteArray> lines = linesOf(bytes);
    lines[index] = line;
    return joinLines(lines);
}

// Line 2 of the golden file with one position changed.
QByteArray withHeaderValue(const QByteArray& bytes, int position, const QByteArray& value)
{
    QList<QByteArray> values = linesOf(bytes)[1].simplified().split(' ');
    values[position - 1] = value;
    return withLine(bytes, 1, " " + values.join("  ") + " ");
}

// The league of the golden week: 4 teams of 3, 2 subs, 3 games a night, mixed, and master records
// whose sex codes are those of the file, so that the refresh after the load changes nothing.
void buildGoldenLeague()
{
    LeagueBuilder b;
    b.teams(4).positions(3).subs(2).gamesPerNight(3);
    const int sex[] = {1, 2, 1, 1, 2, 4, 1, 3, 1, 2, 2, 1};
    for (int t = 1; t <= 4; ++t)
        for (int p = 1; p <= 3; ++p)
            b.bowler(t, p, QStringLiteral("First"), QStringLiteral("Last"), sex[(t - 1) * 3 + p - 1]);
    b.sub(1, QStringLiteral("Sub"), QStringLiteral("One"), 1).sub(2, QStringLiteral("Sub"), QStringLiteral("Two"), 2);
    b.build();
    // The golden week may be entered again: its re-input snapshot is there, so the menus keep
    // ReInputMode as the file has it.
    writeBytes(QStringLiteral("RedoScores.tqk"), QByteArray());
}

void loadGolden(const QByteArray& bytes)
{
    writeBytes(kGolden, bytes);
    WeekFile = kGolden;
    LoadWeekFile();
}

// Everything a load may change, to show that a failed load changed nothing.
struct Snapshot {
    std::array<WeekRow, kMaxTeams + 1> teams = TeamWeek;
    std::array<std::array<WeekRow, kMaxTeams + 1>, kMaxPositions + 1> bowlers = BowlerWeek;
    std::array<WeekRow, kMaxSubs + 1> subs = SubWeek;
    std::vector<int16_t> header = {NumTeams, BowlersPerTeam, LineupSize, NumSubs, WeekNo, WeekNo2, StartLane,
                                   BowlerHdcpHighGames, TeamHdcpHighGames, NextToNameItem, ScoreSheetType,
                                   ScoreSheetOptions, ScoreSheetLines, ScoreSheetBowlers, TotalAverages,
                                   TotalHandicaps, ShowAwardsAfterInput, TeamHighsCode, DoubleSpaceTeams,
                                   ReInputMode, ByeDraw, WeekFileReserved, DataChanged, NewLeagueFlag};
    std::vector<float> singles = {ChargesInitialized, FiftyFiftyToday, FiftyFiftyToDate, LeagueConst.WeekFileVersion};
    std::vector<int16_t> highs = flatHighs();
    QString date = WeekDate;
    QString comments = WeekComments;
    std::vector<int16_t> matchOrder = MatchOrder;

    static std::vector<int16_t> flatHighs()
    {
        std::vector<int16_t> out;
        for (const auto& place : HiScores)
            for (const HiScore& h : place)
                out.insert(out.end(), {h.RecNo, h.Score});
        return out;
    }
    bool operator==(const Snapshot&) const = default;
};

class WeekFileTest : public ::testing::Test {
protected:
    TempLeagueFolder folder;
};

} // namespace

// ---- The golden week ----

TEST_F(WeekFileTest, GoldenWeekLoadsToItsValues)
{
    buildGoldenLeague();
    DataChanged = -1;
    NewLeagueFlag = -1;
    DisableDataMenus();
    loadGolden(goldenBytes());

    EXPECT_EQ(RetCode, 0);
    EXPECT_TRUE(DataMenusEnabled());
    EXPECT_EQ(DataChanged, 0);
    EXPECT_EQ(NewLeagueFlag, 0);
    EXPECT_EQ(WeekDate, "10/12/2004");
    EXPECT_EQ(LeagueConst.WeekFileVersion, 1.3f);

    const std::vector<int16_t> header = {NumTeams, BowlersPerTeam, LineupSize, NumSubs, WeekNo, WeekNo2, StartLane,
                                         BowlerHdcpHighGames, NextToNameItem, ScoreSheetType, ScoreSheetOptions,
                                         ScoreSheetLines, ScoreSheetBowlers, TotalAverages, TotalHandicaps,
                                         ShowAwardsAfterInput, TeamHighsCode, DoubleSpaceTeams, TeamHdcpHighGames,
                                         ReInputMode, ByeDraw, WeekFileReserved};
    EXPECT_EQ(header, (std::vector<int16_t>{4, 3, 3, 2, 5, 5, 1, 9, 2, 3, 5, 1, 4, -1, 0, -1, 3, 0, 6, -1, 1, 7}));
    EXPECT_EQ(ChargesInitialized, -1.0f);
    EXPECT_EQ(FiftyFiftyToday, 12.5f);
    EXPECT_EQ(FiftyFiftyToDate, 62.75f);

    // Team rows: match order, points with halves, manual points, fractional average, handicap total.
    EXPECT_EQ(TeamWeek[1][1], 2.0f);
    EXPECT_EQ(TeamWeek[1][12], 9.5f);
    EXPECT_EQ(TeamWeek[1][29], 105.0f);
    EXPECT_EQ(TeamWeek[1][31], 512.5f);
    EXPECT_EQ(TeamWeek[1][34], 2.5f);
    EXPECT_EQ(TeamWeek[2][30], -1.0f);
    EXPECT_EQ(TeamWeek[2][32], 1.0f);
    EXPECT_EQ(TeamWeek[3][31], 556.3334f);
    EXPECT_EQ(TeamWeek[4][45], 0.0f);

    // Bowler rows, team by team: averages, a blind bowler's negative games, money with fractions.
    EXPECT_EQ(BowlerWeek[1][1][0], 1.0f);
    EXPECT_EQ(BowlerWeek[1][1][13], 172.6667f);
    EXPECT_EQ(BowlerWeek[1][1][14], 174.8f);
    EXPECT_EQ(BowlerWeek[1][1][36], -2.25f);
    EXPECT_EQ(BowlerWeek[1][1][40], 1.5f);
    EXPECT_EQ(BowlerWeek[3][2][0], 6.0f);
    for (int g = 3; g <= 5; ++g)
        EXPECT_EQ(BowlerWeek[3][2][g], -145.0f);
    EXPECT_EQ(BowlerWeek[3][2][31], 4.0f);
    EXPECT_EQ(BowlerWeek[3][3][35], 0.5f);
    EXPECT_EQ(BowlerWeek[3][3][36], -0.25f);
    EXPECT_EQ(BowlerWeek[3][4][0], 12.0f);
    EXPECT_EQ(BowlerWeek[3][4][34], 1.0f);

    // Sub rows: a sub bowling in team 2's first slot, a hidden one.
    EXPECT_EQ(SubWeek[1][1], 2.0f);
    EXPECT_EQ(SubWeek[1][2], 1001.0f);
    EXPECT_EQ(SubWeek[1][13], 171.1111f);
    EXPECT_EQ(SubWeek[2][34], 1.0f);

    // High scores: places by list, a suppressed place, empty places.
    EXPECT_EQ(HiScores[1][1].RecNo, 3);
    EXPECT_EQ(HiScores[1][1].Score, 720);
    EXPECT_EQ(HiScores[4][1].Score, 603);
    EXPECT_EQ(HiScores[2][3].Score, 1904);
    EXPECT_EQ(HiScores[3][8].RecNo, 8);
    EXPECT_EQ(HiScores[3][8].Score, -730);
    EXPECT_EQ(HiScores[1][13].Score, 0);
    EXPECT_EQ(HiScores[12][20].RecNo, 0);

    EXPECT_EQ(WeekComments, QString::fromUtf8("Congratulations to team 3 on a 2036 series \u00e9!\r\n"
                                              "Next week: position round, 6:30 sharp.\r\n"));
    EXPECT_EQ(MatchOrder, (std::vector<int16_t>{0, 1, 2, 3, 4, 0, 0}));
}

TEST_F(WeekFileTest, GoldenWeekSavesToTheSameBytes)
{
    buildGoldenLeague();
    const QByteArray golden = goldenBytes();
    loadGolden(golden);
    ASSERT_EQ(RetCode, 0);

    WeekFile = QStringLiteral("06Oct19.Tql");
    DataChanged = -1;
    ASSERT_TRUE(SaveWeekFile());
    EXPECT_EQ(DataChanged, 0);
    EXPECT_EQ(RetCode, 0);

    // Only the version text is the program's own.
    const QByteArray expected = withLine(golden, 0, "QM , " + VersionText.toLatin1() + " , 10/12/2004");
    const QByteArray saved = readBytes(QStringLiteral("06Oct19.Tql"));
    EXPECT_EQ(linesOf(saved), linesOf(expected));
    EXPECT_EQ(saved, expected);
}

// ---- Header line ----

TEST_F(WeekFileTest, HeaderLineFormsThatLoad)
{
    struct Case {
        const char* line;
        float version;
        const char* date;
    };
    const Case cases[] = {
        {"QM , 1.3.72 , 10/12/2004", 1.3f, "10/12/2004"},
        {"QM,1.3.72,10/12/2004", 1.3f, "10/12/2004"},
        {"   QM   ,  2.1.05  ,  10/12/2004", 2.1f, "10/12/2004"},
        {"QM , 1,3,72 , 10/12/2004", 1.3f, "10/12/2004"}, // a decimal comma in the version text
        {"QM , 1..00 , 10/12/2004", 1.0f, "10/12/2004"},
    };
    buildGoldenLeague();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        RetCode = 0;
        WeekDate.clear();
        loadGolden(withLine(goldenBytes(), 0, c.line));
        EXPECT_EQ(RetCode, 0);
        EXPECT_EQ(LeagueConst.WeekFileVersion, c.version);
        EXPECT_EQ(WeekDate, c.date);
        EXPECT_EQ(NumTeams, 4);
    }
}

TEST_F(WeekFileTest, WrongEditionTagIsRefusedWithTheDeleteOffer)
{
    struct Case {
        const char* tag;
        int answer;
    };
    const Case cases[] = {{"qm", plat::IDYES}, {"qm", plat::IDNO}, {"XX", plat::IDYES}, {"XX", plat::IDNO}};
    buildGoldenLeague();
    loadGolden(goldenBytes());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.answer == plat::IDYES ? " Yes" : " No"));
        const QString name = QStringLiteral("07Oct26.Tql");
        writeBytes(name, withLine(goldenBytes(), 0, QByteArray(c.tag) + " , 1.3.72 , 10/26/2004"));
        const Snapshot before;
        MessageScript msgs;
        msgs.answer(c.answer);
        EnableDataMenus();
        WeekFile = name;
        LoadWeekFile();

        EXPECT_EQ(RetCode, 27);
        EXPECT_FALSE(DataMenusEnabled());
        ASSERT_EQ(msgs.messages().size(), 2u);
        EXPECT_EQ(msgs.messages()[0].prompt,
                  "This file cannot be loaded, it needs to be converted to TenvoraNx format or deleted");
        EXPECT_EQ(msgs.messages()[0].buttons, plat::MB_OK);
        EXPECT_EQ(msgs.messages()[1].prompt, " Delete this file now?");
        EXPECT_EQ(plat::buttonGroup(msgs.messages()[1].buttons), plat::MB_YESNO);
        EXPECT_EQ(QFileInfo::exists(name), c.answer == plat::IDNO);
        EXPECT_TRUE(before == Snapshot());
    }
}

// ---- Failures ----

TEST_F(WeekFileTest, UnreadableFileGives2733AndLeavesTheLoadedWeek)
{
    buildGoldenLeague();
    const QByteArray golden = goldenBytes();
    const qsizetype bowlers = golden.indexOf("\r\n 5  2  2 ");
    const qsizetype highs = golden.indexOf("\r\n 3  730 ");
    ASSERT_GT(bowlers, 0);
    ASSERT_GT(highs, 0);
    QByteArray shortLine2 = linesOf(golden)[1];
    shortLine2.truncate(shortLine2.indexOf(" 3  0  0 ")); // ends before position 56

    struct Case {
        const char* what;
        QByteArray bytes; // empty name: no file at all
        bool exists = true;
    };
    const std::vector<Case> cases = {
        {"no file", {}, false},
        {"empty file", {}},
        {"header line only", "QM , 1.3.72 , 10/12/2004\r\n"},
        {"header without its date", withLine(golden, 0, "QM , 1.3.72")},
        {"line 2 with 55 values", withLine(golden, 1, shortLine2)},
        {"cut in the bowler rows", golden.left(bowlers + 20)},
        {"cut in the high scores", golden.left(highs + 10)},
        {"a word in a row", QByteArray(golden).replace("172.6667", "172.6x67")},
        {"more teams than the tables hold", withHeaderValue(golden, 1, "60")},
        {"a count that is no Integer", withHeaderValue(golden, 4, "40000")},
    };
    loadGolden(golden);
    ASSERT_EQ(RetCode, 0);
    DataChanged = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("07Oct26.Tql");
        QFile::remove(name);
        if (c.exists)
            writeBytes(name, c.bytes);
        const Snapshot before;
        EnableDataMenus();
        WeekFile = name;
        RetCode = 1444;
        LoadWeekFile();
        EXPECT_EQ(RetCode, 2733);
        EXPECT_FALSE(DataMenusEnabled());
        EXPECT_TRUE(before == Snapshot());
    }
}

TEST_F(WeekFileTest, ShowBadWeekFileNamesTheFile)
{
    MessageScript msgs;
    WeekFile = QStringLiteral("03Sep21.Tql");
    ShowBadWeekFile();
    EXPECT_EQ(msgs.lastPrompt(), "03Sep21.Tqlwill not load properly\r\n"
                                 "We will skip this file and try to continue\r\n"
                                 "Your options are as follows\r\n"
                                 "1. Delete the file, load in the prior week and enter that week again\r\n"
                                 "2. Restore the files from your backup\r\n"
                                 "3. Go to internet Utilities and email and send me your league\r\n"
                                 "Leave a message on how you got this message\r\n");
    EXPECT_EQ(msgs.lastButtons(), plat::MB_OK);
}

// ---- Line 2 ----

TEST_F(WeekFileTest, Line2BeyondPosition77IsIgnoredAndPosition26IsWrittenBack)
{
    buildGoldenLeague();
    QByteArray bytes = goldenBytes();
    bytes = withHeaderValue(bytes, 27, "9");  // read and discarded
    bytes = withHeaderValue(bytes, 78, "-8"); // beyond 77: skipped
    bytes = withLine(bytes, 1, linesOf(bytes)[1] + " 11  12  13 ");
    bytes = withHeaderValue(bytes, 26, "-321");
    loadGolden(bytes);
    ASSERT_EQ(RetCode, 0);
    EXPECT_EQ(WeekFileReserved, -321);
    EXPECT_EQ(TeamWeek[1][0], 1.0f);

    ASSERT_TRUE(SaveWeekFile());
    // Positions 27 to 80 are written as the program's own constants again.
    const QByteArray expected = linesOf(goldenBytes())[1].replace(" 1  7  0  0  0  1 ", " 1 -321  0  0  0  1 ");
    EXPECT_EQ(linesOf(readBytes(kGolden))[1], expected);
}

// ---- Keep modes ----

TEST_F(WeekFileTest, RetCode1444KeepsTheHighScoresInMemory)
{
    buildGoldenLeague();
    for (int list = 1; list <= kHiScoreLists; ++list)
        for (int place = 1; place <= kHiScorePlaces; ++place)
            HiScores[place][list] = {static_cast<int16_t>(list), static_cast<int16_t>(100 * list + place), 0};
    const std::vector<int16_t> kept = Snapshot::flatHighs();
    RetCode = 1444;
    loadGolden(goldenBytes());
    EXPECT_EQ(RetCode, 1444);
    EXPECT_EQ(Snapshot::flatHighs(), kept);
    EXPECT_EQ(TeamWeek[1][31], 512.5f); // the rest is read
}

TEST_F(WeekFileTest, MakeupModeKeepsTeamAndSlotOfEveryRowAndSkipsTheRefresh)
{
    buildGoldenLeague();
    for (int t = 1; t <= 4; ++t)
        for (int p = 1; p <= 3; ++p) {
            BowlerWeek[p][t][1] = 50.0f + t;
            BowlerWeek[p][t][2] = 60.0f + p;
        }
    SubWeek[1][1] = 71;
    SubWeek[1][2] = 1009;
    SubWeek[2][1] = 72;
    SubWeek[2][2] = 0;
    MatchOrder = {0, 2, 1};
    NewLeagueFlag = -1;
    MakeupMode = 1;
    DisableDataMenus();
    loadGolden(goldenBytes());

    EXPECT_EQ(RetCode, 0);
    for (int t = 1; t <= 4; ++t)
        for (int p = 1; p <= 3; ++p) {
            EXPECT_EQ(BowlerWeek[p][t][1], 50.0f + t);
            EXPECT_EQ(BowlerWeek[p][t][2], 60.0f + p);
        }
    EXPECT_EQ(SubWeek[1][1], 71.0f);
    EXPECT_EQ(SubWeek[1][2], 1009.0f);
    EXPECT_EQ(SubWeek[2][1], 72.0f);
    EXPECT_EQ(BowlerWeek[1][1][13], 172.6667f);
    EXPECT_EQ(BowlerWeek[1][1][14], 174.8f); // everything else comes from the file
    EXPECT_EQ(SubWeek[1][13], 171.1111f);
    EXPECT_EQ(TeamWeek[1][1], 2.0f);             // team rows keep nothing
    EXPECT_EQ(MatchOrder, (std::vector<int16_t>{0, 2, 1}));
    EXPECT_EQ(NewLeagueFlag, -1);
    EXPECT_FALSE(DataMenusEnabled());
}

TEST_F(WeekFileTest, WeeksBatchSkipsTheRefreshButSuspendedStartOnlyItsTail)
{
    struct Case {
        const char* what;
        QString name;
        int16_t weeksBatch;
        bool matchOrderReset;
    };
    const Case cases[] = {
        {"season-wide correction", QStringLiteral("05Oct12.Tql"), 1, false},
        {"suspended start-up", QStringLiteral("00Start.$$$"), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder own;
        buildGoldenLeague();
        // Master records that disagree with the file: a refresh would take their class.
        LeagueConst.AdultFemale = 0;
        LeagueConst.TeamPrecedence = LeagueConst.BowlerPrecedence = 0;
        MatchOrder = {0, 2, 1};
        NewLeagueFlag = -1;
        RebuildSched = -1;
        LeagueConst.PrintIniState = 0;
        WeeksBatch = c.weeksBatch;
        VersionText.clear();
        DisableDataMenus();
        writeBytes(c.name, goldenBytes());
        WeekFile = c.name;
        LoadWeekFile();

        EXPECT_EQ(RetCode, 0);
        EXPECT_EQ(WeekComments.left(15), "Congratulations");
        EXPECT_EQ(BowlerWeek[2][1][31], 2.0f); // not forced to men
        EXPECT_EQ(LeagueConst.TeamPrecedence, 0);
        EXPECT_EQ(TeamHighsCode, 3);
        EXPECT_EQ(NewLeagueFlag, -1);
        EXPECT_EQ(LeagueConst.PrintIniState, 0);
        EXPECT_TRUE(VersionText.isEmpty());
        EXPECT_FALSE(DataMenusEnabled());
        EXPECT_EQ(MatchOrder == (std::vector<int16_t>{0, 1, 2, 3, 4, 0, 0}), c.matchOrderReset);
    }
}

// ---- The refresh after a normal load ----

TEST_F(WeekFileTest, NormalLoadRefreshesClassesHandicapTotalsOptionsAndDates)
{
    buildGoldenLeague();
    LeagueConst.AdultFemale = 0; // men only: every class becomes 1
    LeagueConst.TeamPrecedence = 0;
    LeagueConst.BowlerPrecedence = 1;
    LeagueConst.StartDate = QStringLiteral("09-07-04");
    LeagueConst.WeekDate = QStringLiteral("          ");
    LeagueConst.AwardsText1 = QStringLiteral("10-5-2004");
    LeagueConst.EuroDates = 1;
    LeagueConst.PrintIniState = 0;
    RebuildSched = -1;
    ASSERT_TRUE(SaveConstants());
    QByteArray bytes = withLine(goldenBytes(), 0, "QM , 1.3.72 , 10-12-2004");
    bytes.replace(" 35  35  35  0  0  0  105 ", " 35  35  35  0  0  0  999 ");
    loadGolden(bytes);

    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(BowlerWeek[2][1][31], 1.0f);
    EXPECT_EQ(BowlerWeek[2][2][31], 1.0f);
    EXPECT_EQ(SubWeek[2][31], 1.0f);
    EXPECT_EQ(TeamWeek[1][29], 105.0f); // the three games' team handicaps
    EXPECT_EQ(LeagueConst.TeamPrecedence, 1);
    EXPECT_EQ(LeagueConst.SeriesGames, 3);
    EXPECT_EQ(LeagueConst.HighsToPrint, 3);
    EXPECT_EQ(LeagueConst.BowlerHighsCode, 2);
    EXPECT_EQ(TeamHighsCode, 2);
    EXPECT_EQ(TeamHdcpHighGames, 0);
    EXPECT_EQ(BowlerHdcpHighGames, 0);
    EXPECT_EQ(WeekDate, "10/12/2004");
    EXPECT_EQ(RebuildSched, -1); // the schedule dialog is not built yet and leaves it
    EXPECT_EQ(LeagueConst.PrintIniState, 1);

    // The repaired dates reached the configuration on disk.
    LoadConstants();
    QString start = LeagueConst.StartDate, week = LeagueConst.WeekDate, awards = LeagueConst.AwardsText1;
    TrimNull(start);
    TrimNull(week);
    TrimNull(awards);
    EXPECT_EQ(start, "09/07/2004");
    EXPECT_EQ(week, "00/00/0000");
    EXPECT_EQ(awards, "10/05/2004");
    EXPECT_EQ(LeagueConst.EuroDates, -1);
    EXPECT_EQ(LeagueConst.PrintIniState, 1);
}

TEST_F(WeekFileTest, WeekZeroLoadClearsTheSecondWeekCounter)
{
    buildGoldenLeague();
    QByteArray bytes = withHeaderValue(goldenBytes(), 5, "0");
    loadGolden(withHeaderValue(bytes, 6, "4"));
    EXPECT_EQ(WeekNo, 0);
    EXPECT_EQ(WeekNo2, 0);
}

// ---- Saving ----

TEST_F(WeekFileTest, CommentsReachAFixedPointAfterOneSave)
{
    struct Case {
        QString text;
        QString readBack;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("\r\n")},
        {QStringLiteral("one line"), QStringLiteral("one line\r\n")},
        {QStringLiteral("two\r\nlines\r\n"), QStringLiteral("two\r\nlines\r\n")},
        {QStringLiteral("ends with an empty line\r\n\r\n"), QStringLiteral("ends with an empty line\r\n\r\n")},
    };
    buildGoldenLeague();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        WeekFile = kGolden;
        WeekComments = c.text;
        ASSERT_TRUE(SaveWeekFile());
        const QByteArray first = readBytes(kGolden);
        LoadWeekFile();
        EXPECT_EQ(WeekComments, c.readBack);
        ASSERT_TRUE(SaveWeekFile());
        LoadWeekFile();
        ASSERT_TRUE(SaveWeekFile());
        EXPECT_EQ(readBytes(kGolden), first);
        EXPECT_EQ(WeekComments, c.readBack);
    }
}

TEST_F(WeekFileTest, SaveOfWeekZeroWritesTheSecondCounterThenClearsIt)
{
    buildGoldenLeague();
    loadGolden(goldenBytes());
    WeekNo = 0;
    WeekNo2 = 4;
    ASSERT_TRUE(SaveWeekFile());
    EXPECT_EQ(WeekNo2, 0);
    const QList<QByteArray> values = linesOf(readBytes(kGolden))[1].simplified().split(' ');
    EXPECT_EQ(values[4], "0");
    EXPECT_EQ(values[5], "4");
}

TEST_F(WeekFileTest, SaveDeletesThePrizeFundGridAndClearsTheRecapCache)
{
    buildGoldenLeague();
    writeBytes(QStringLiteral("prize.$$$"), "grid");
    LeagueConst.RecapWeeksCached = 5;
    DataChanged = -1;
    RetCode = 27;
    DisableDataMenus();
    ASSERT_TRUE(SaveWeekFile());
    EXPECT_TRUE(DataMenusEnabled());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("prize.$$$")));
    EXPECT_EQ(LeagueConst.RecapWeeksCached, 0);
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(DataChanged, 0);
    // The record on disk keeps the value it had when it was written.
    LoadConstants();
    EXPECT_EQ(LeagueConst.RecapWeeksCached, 5);
}

TEST_F(WeekFileTest, FailedSaveSaysSoAndKeepsEverything)
{
    struct Case {
        const char* what;
        QString blocked; // made a folder so that it cannot be written
        QString prompt;
    };
    const Case cases[] = {
        {"week file", QStringLiteral("06Oct19.Tql"), QStringLiteral("06Oct19.Tql could not be saved")},
        {"configuration", QStringLiteral("Constant.Tqk"), QStringLiteral("Constant.Tqk could not be saved")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempLeagueFolder own;
        buildGoldenLeague();
        loadGolden(goldenBytes());
        const QByteArray old = readBytes(kGolden);
        writeBytes(QStringLiteral("Prize.$$$"), "grid");
        if (c.blocked == QLatin1String("Constant.Tqk"))
            QFile::remove(c.blocked);
        ASSERT_TRUE(QDir().mkpath(c.blocked + QStringLiteral("/inside")));
        WeekFile = c.blocked == QLatin1String("Constant.Tqk") ? kGolden : c.blocked;
        WeekNo = 0;
        WeekNo2 = 3;
        DataChanged = -1;
        DisableDataMenus();
        bool saved = true;
        {
            MessageScript msgs;
            saved = SaveWeekFile();
            ASSERT_EQ(msgs.messages().size(), 1u);
            EXPECT_TRUE(msgs.lastPrompt().startsWith(c.prompt)) << msgs.lastPrompt().toStdString();
        }
        EXPECT_FALSE(saved);
        EXPECT_FALSE(DataMenusEnabled());
        EXPECT_EQ(DataChanged, -1);
        EXPECT_EQ(WeekNo2, 3);
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral("Prize.$$$")));
        EXPECT_EQ(readBytes(kGolden), old);
    }
}

TEST_F(WeekFileTest, LargestWeekWritesOneLinePerRow)
{
    LeagueBuilder().teams(58).positions(15).subs(100).build();
    const QList<QByteArray> lines = linesOf(readBytes(QStringLiteral("00Start.Tql")));
    // Header, line 2, 58 + 870 + 100 rows, 20 high-score lines, the empty comment line and what
    // follows its line end.
    ASSERT_EQ(lines.size(), 2 + 58 + 870 + 100 + 20 + 1 + 1);
    EXPECT_EQ(lines[2 + 1028 - 1].simplified().split(' ').size(), 46);
    EXPECT_EQ(lines[2 + 1028].simplified().split(' ').size(), 24);

    ResetSharedState();
    LoadConstants();
    WeekFile = QStringLiteral("00Start.Tql");
    LoadWeekFile();
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(BowlerWeek[15][58][0], 870.0f);
    EXPECT_EQ(SubWeek[100][0], 970.0f);
}

// ---- Around loading ----

TEST_F(WeekFileTest, SeasonWeeksLeaveOutThePendingTeamCountWeekInAnyCase)
{
    const QStringList weeks = LeagueBuilder().weeks(2).build();
    EXPECT_TRUE(PendingWeekFile().isEmpty());
    EXPECT_EQ(SeasonWeeksAndPending(), weeks);
    for (const char* pending : {"99xxxxx.Tql", "99XXXXX.TQL"}) {
        SCOPED_TRACE(pending);
        QFile::copy(weeks[1], QString::fromLatin1(pending));
        EXPECT_EQ(SeasonWeekList(), weeks);
        EXPECT_EQ(PendingWeekFile(), QString::fromLatin1(pending));
        EXPECT_EQ(SeasonWeeksAndPending(), weeks + QStringList{QString::fromLatin1(pending)});
        EXPECT_EQ(WeekFileList().size(), weeks.size() + 1); // the load dialog still lists it
        QFile::remove(QString::fromLatin1(pending));
    }
    // A week numbered 99 of its own is a week of the season.
    QFile::copy(weeks[1], QStringLiteral("99Jun01.Tql"));
    EXPECT_EQ(SeasonWeekList().size(), weeks.size() + 1);
}

TEST_F(WeekFileTest, LoadNewestWeekTakesTheLastWeekInNameOrder)
{
    const QStringList weeks = LeagueBuilder().weeks(3).build();
    ASSERT_EQ(weeks, (QStringList{"00Start.Tql", "01Sep14.Tql", "02Sep21.Tql", "03Sep28.Tql"}));
    QFile::rename(QStringLiteral("02Sep21.Tql"), QStringLiteral("02SEP21.TQL"));
    EXPECT_EQ(WeekFileList(), (QStringList{"00Start.Tql", "01Sep14.Tql", "02SEP21.TQL", "03Sep28.Tql"}));

    ResetSharedState();
    WeekNo = 9;
    LoadNewestWeek();
    EXPECT_EQ(WeekFile, "03Sep28.Tql");
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(WeekNo, 3);
    EXPECT_EQ(WeekDate, "09/28/2004");
    QString league = LeagueConst.LeagueName;
    TrimNull(league);
    EXPECT_EQ(league, "Builder League");
}

TEST_F(WeekFileTest, LoadNewestWeekOfAnEmptyFolderFails)
{
    LoadNewestWeek();
    EXPECT_TRUE(WeekFile.isEmpty());
    EXPECT_EQ(RetCode, 2733);
}

TEST(FindPrevWeekFile, PicksTheEntryBeforeTheLoadedWeek)
{
    const QStringList weeks = {"00Start.Tql", "01Sep14.Tql", "02Sep21.Tql", "03Sep28.Tql"};
    struct Case {
        const char* weekFile;
        int selected;
        const char* expected;
    };
    const Case cases[] = {
        {"02Sep21.Tql", -1, "01Sep14.Tql"},
        {"03Sep28.Tql", 1, "02Sep21.Tql"},
        {"", 3, "03Sep28.Tql"},          // no week loaded: the newest week
        {"09Nov02.Tql", -1, "03Sep28.Tql"}, // not in the list: the newest week
        {"00Start.Tql", -1, ""},         // the first: nothing before it
        {"00Start.Tql", 3, "02Sep21.Tql"}, // the first: the entry before the selected one stays
        {"00Start.Tql", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weekFile) + " " + std::to_string(c.selected));
        WeekFile = c.weekFile;
        PrevWeekFile = QStringLiteral("old");
        FindPrevWeekFile(weeks, c.selected);
        EXPECT_EQ(PrevWeekFile, c.expected);
    }
    FindPrevWeekFile(QStringList(), 2);
    EXPECT_TRUE(PrevWeekFile.isEmpty());
    ResetSharedState();
}

TEST(MakeVersionText, JoinsMajorMinorAndRevision)
{
    EXPECT_EQ(VersionTextOf(1, 3, 72), "1.3.72");
    EXPECT_EQ(VersionTextOf(12, 4, 5), "12.4.05");
}

TEST_F(WeekFileTest, BuilderWritesAWholeLeagueThroughTheRealWriters)
{
    const QStringList weeks = LeagueBuilder()
                                  .teams(6)
                                  .positions(4)
                                  .lineupSize(3)
                                  .subs(3)
                                  .weeks(2)
                                  .leagueName(QStringLiteral("Tuesday Mixed"))
                                  .teamName(2, QStringLiteral("Pin Pals"))
                                  .bowler(2, 1, QStringLiteral("Ann"), QStringLiteral("Lee"), 2)
                                  .sub(3, QStringLiteral("Sam"), QStringLiteral("Fox"), 1)
                                  .build();
    ASSERT_EQ(weeks, (QStringList{"00Start.Tql", "01Sep14.Tql", "02Sep21.Tql"}));

    ResetSharedState();
    LoadConstants();
    WeekFile = weeks[1];
    LoadWeekFile();
    ASSERT_EQ(RetCode, 0);
    EXPECT_EQ(NumTeams, 6);
    EXPECT_EQ(BowlersPerTeam, 4);
    EXPECT_EQ(LineupSize, 3);
    EXPECT_EQ(NumSubs, 3);
    EXPECT_EQ(WeekNo, 1);
    EXPECT_EQ(WeekComments, "Week 1 notes\r\nBowl again next week.\r\n");
    EXPECT_EQ(BowlerWeek[1][2][0], 5.0f);
    EXPECT_EQ(BowlerWeek[1][2][31], 2.0f);
    EXPECT_EQ(BowlerWeek[4][2][1], 0.0f); // beyond the lineup: not bowling
    EXPECT_EQ(SubWeek[3][0], 27.0f);

    RecNo = 2;
    GetTeamRec();
    EXPECT_EQ(TempStr, "Pin Pals");
    RecNo = 5;
    GetBowlerRec();
    EXPECT_EQ(BowlerName, "Ann Lee");
    RecNo = 27;
    GetBowlerRec();
    EXPECT_EQ(BowlerName, "Sam Fox");
    EXPECT_EQ(BowlerRecBuf.SexCode, 1);
}
