// The weekly earned-awards check on small weeks whose rows and records the tests set: the lines it
// writes, the average each list tests with, the juniors' bands, triplicates, women holding the
// men's card, seniors, the blind team, the special thresholds, the headings per team, and the
// awards file that one run writes whole.
#include "awards/AwardTables.h"
#include "awards/AwardsDialogs.h"
#include "awards/AwardsFile.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// One person's night: the games (1 to 6), games to date with this week's (value 11), the book
// average (value 12) and the prior average (value 13).
struct Night {
    std::vector<float> games;
    float gamesToDate = 30;
    float book = 0;
    float prior = 0;
};

// Two teams of two, two subs: team 1 John Smith and Mary Jones (a woman), team 2 Tim Young (a
// junior boy) and Al Old, sub 1 Sue Sub (a junior girl), sub 2 Sam Spare. Every award list is
// included, the special awards are off (999), three games a night, juniors tracked after 9 games.
class AwardsCheck : public ::testing::Test {
protected:
    tnxtest::TempLeagueFolder folder;

    void SetUp() override
    {
        tnxtest::LeagueBuilder()
            .teams(2)
            .positions(2)
            .subs(2)
            .bowler(1, 1, "John", "Smith", 1)
            .bowler(1, 2, "Mary", "Jones", 2)
            .bowler(2, 1, "Tim", "Young", 3)
            .bowler(2, 2, "Al", "Old", 1)
            .sub(1, "Sue", "Sub", 4)
            .sub(2, "Sam", "Spare", 1)
            .build();
        for (int team = 1; team <= NumTeams; ++team)
            for (int slot = 1; slot <= BowlersPerTeam; ++slot)
                Clear(BowlerWeek[slot][team]);
        for (int sub = 1; sub <= NumSubs; ++sub)
            Clear(SubWeek[sub]);
        WeekDate = "03/07/2004";
        ConstantRec& c = LeagueConst;
        c.IncludeABCAwards = c.IncludeWIBCAwards = c.IncludeYABAAwards = 1;
        c.IncludeSpecialMale = c.IncludeSpecialFemale = 1;
        c.IncludeSeniorAwards = 0;
        for (int16_t ConstantRec::*t : {&ConstantRec::MaleHiGameSpecial, &ConstantRec::MaleHiSeriesSpecial,
                 &ConstantRec::MaleOverAvgGameSpecial, &ConstantRec::MaleOverAvgSeriesSpecial,
                 &ConstantRec::FemaleHiGameSpecial, &ConstantRec::FemaleHiSeriesSpecial,
                 &ConstantRec::FemaleOverAvgGameSpecial, &ConstantRec::FemaleOverAvgSeriesSpecial})
            c.*t = 999;
        c.GamesPerSession = 3;
        c.YabaTrackGames = 9;
        c.BlindTeamNo = 0;
        c.EuroDates = 0;
        plat::setToday(QDate(2004, 3, 7));
    }
    void TearDown() override
    {
        CloseAwardsFile();
        plat::setToday(QDate());
    }

    // Keeps the record number and the sex/age code; every other value 0.
    static void Clear(WeekRow& row)
    {
        const float recNo = row[0];
        const float sex = row[31];
        row = {};
        row[0] = recNo;
        row[31] = sex;
    }

    static void Set(WeekRow& row, const Night& night)
    {
        Clear(row);
        float series = 0;
        for (size_t g = 0; g < night.games.size(); ++g) {
            row[3 + g] = night.games[g];
            series += night.games[g];
        }
        row[9] = series;
        row[11] = night.gamesToDate;
        row[12] = night.book;
        row[13] = night.prior;
    }

    template <typename Edit>
    static void EditRecord(const WeekRow& row, Edit edit)
    {
        RecNo = static_cast<int16_t>(row[0]);
        ASSERT_TRUE(GetBowlerRec());
        edit(BowlerRecBuf);
        ASSERT_TRUE(PutBowlerRec());
    }

    // The lines one check of the loaded week writes.
    static QStringList Check()
    {
        OpenAwardsFile();
        SpecialAwardsWeek();
        QStringList lines = AwardsFileLines();
        CloseAwardsFile();
        return lines;
    }

    // "code:score" of every award line, in order.
    static QStringList Awards(const QStringList& lines)
    {
        QStringList awards;
        for (const QString& line : lines)
            if (!line.startsWith(u'='))
                awards << line.right(3) + u':' + line.mid(58, 3).trimmed();
        return awards;
    }
};

// Sets only the first slot of team 1 (John Smith, a man).
TEST_F(AwardsCheck, AnAwardIsItsHeadingLineAndAnAwardLineOf82Columns)
{
    Set(BowlerWeek[1][1], {{210, 180, 150}, 24, 0, 139.6f});
    const QStringList lines = Check();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "===================[Male 200 Game if Average is 140 or Less]===================100");
    EXPECT_EQ(lines[1], "1 03/07 John Smith          210   180   150   540    21   210  Cur. 139     210101");
    EXPECT_EQ(lines[1].size(), 82);

    LeagueConst.EuroDates = 1;
    EXPECT_EQ(Check()[1].mid(2, 5), "07/03");
}

TEST_F(AwardsCheck, TheFieldsAreWrittenOverALongNameAndNumbersKeepTheirLastThreeCharacters)
{
    WeekRow& row = BowlerWeek[1][1];
    EditRecord(row, [](BowlerRec& r) {
        r.FirstName = "Maximiliano";
        r.LastName = "Bartholomew-Fitzgerald";
    });
    Set(row, {{210, 180, 150}, 1024, 0, 139.6f});
    const QStringList lines = Check();
    ASSERT_EQ(lines.size(), 2);
    const QString name = "Maximiliano Bartholomew-Fitzgera"; // the last name's 20 characters
    EXPECT_EQ(lines[1].mid(8, 20), name.left(20));
    EXPECT_EQ(lines[1].mid(28, 3), "210");
    EXPECT_EQ(lines[1].mid(31, 3), name.mid(23, 3)); // between game 1 and game 2
    EXPECT_EQ(lines[1].mid(34, 3), "180");
    EXPECT_EQ(lines[1].mid(52, 3), "021"); // 1021 games before this week
    EXPECT_EQ(lines[1].size(), 82);
}

TEST_F(AwardsCheck, TheAverageRuleChoosesBookOrCurrentPerKindOfPerson)
{
    struct Case {
        const char* what;
        WeekRow* row;
        Night night;
        QStringList awards;
        const char* average; // columns 64 to 71 of the first award line
    };
    WeekRow* const john = &BowlerWeek[1][1];
    WeekRow* const tim = &BowlerWeek[1][2]; // a junior boy
    WeekRow* const sue = &SubWeek[1]; // a junior girl
    WeekRow* const sam = &SubWeek[2];
    const Case cases[] = {
        {"21 games without a book average", john, {{300, 100, 100}, 21, 0, 180}, {}, ""},
        {"22 games: the prior average", john, {{300, 100, 100}, 22, 0, 180}, {"122:300", "134:300"}, "Cur. 180"},
        {"21 games: the book average", john, {{210, 100, 100}, 21, 130, 180}, {"101:210"}, "Book 130"},
        {"140.4 is above 140", john, {{210, 100, 100}, 30, 0, 140.4f}, {}, ""},
        {"140.0", john, {{210, 100, 100}, 30, 0, 140.0f}, {"101:210"}, "Cur. 140"},
        {"225 earns 101 and 104", john, {{225, 100, 100}, 30, 0, 140}, {"101:225", "104:225"}, "Cur. 140"},
        {"226 earns 104 only", john, {{226, 100, 100}, 30, 0, 140}, {"104:226"}, "Cur. 140"},
        {"an average of 0.9", john, {{300, 300, 300}, 30, 0, 0.9f}, {}, ""},
        {"a sub at 21 games: book", sam, {{210, 100, 100}, 21, 130, 180}, {"101:210"}, "Book 130"},
        {"a sub at 22 games: prior", sam, {{210, 100, 100}, 22, 130, 140}, {"101:210"}, "Cur. 140"},
        {"a junior at the tracked games: book", tim, {{170, 100, 100}, 9, 60, 100}, {"313:170", "410:370", "437:170"},
            "Book  60"},
        {"a junior past them: prior", tim, {{170, 100, 100}, 10, 60, 100}, {"313:170", "410:370"}, "Cur. 100"},
        {"a junior sub: always the prior, no band yet", sue, {{170, 100, 100}, 5, 100, 60}, {"410:370", "437:170"},
            "Cur.  60"},
        {"a junior sub at the tracked games", sue, {{170, 100, 100}, 9, 100, 60}, {"313:170", "410:370", "437:170"},
            "Cur.  60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(*c.row, c.night);
        const QStringList lines = Check();
        EXPECT_EQ(Awards(lines), c.awards);
        if (!c.awards.isEmpty()) {
            EXPECT_EQ(lines[1].mid(63, 8), c.average);
        }
        Clear(*c.row);
    }
}

TEST_F(AwardsCheck, AJuniorEarnsTheOneBandOfHisBestGame)
{
    struct Case {
        float average;
        std::vector<float> games;
        QStringList awards;
    };
    const Case cases[] = {
        {220, {265, 100, 100}, {"328:265"}}, // "or More" in its heading, 220 or less in its test
        {221, {265, 100, 100}, {}},
        {250, {285, 100, 100}, {"331:285"}},
        {50, {79, 79, 0}, {}},
        {50, {80, 79, 0}, {"301:80"}},
        {250, {299, 300, 100}, {"336:300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.games[0]);
        Set(BowlerWeek[1][2], {c.games, 30, 0, c.average});
        EXPECT_EQ(Awards(Check()), c.awards);
    }
}

TEST_F(AwardsCheck, TriplicatesAndTheGamesOfANight)
{
    struct Case {
        int gamesPerNight;
        std::vector<float> games;
        QStringList awards;
    };
    const Case cases[] = {
        {3, {200, 200, 200}, {"137:200"}},
        {3, {0, 0, 0}, {}},
        {4, {180, 200, 200, 200}, {"137:200"}},
        {3, {180, 200, 200, 200}, {}},
        {4, {300, 0, 0, 0}, {"107:300", "122:300", "134:300"}}, // three games not bowled are no triplicate
        {3, {298, 298, 0}, {"107:298", "122:298", "128:298"}}, // one line for a 298 rolled twice
        {4, {150, 160, 170, 300}, {"107:300", "122:300", "134:300"}}, // the fourth game counts as a game
        {3, {150, 160, 170, 300}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gamesPerNight << " games, " << c.games[0] << ", " << c.games[1]);
        LeagueConst.GamesPerSession = static_cast<int16_t>(c.gamesPerNight);
        Set(BowlerWeek[1][1], {c.games, 30, 0, 170});
        EXPECT_EQ(Awards(Check()), c.awards);
    }
}

TEST_F(AwardsCheck, AWomanHoldingTheMensCardAlsoEarnsTheMensAwards)
{
    WeekRow& mary = BowlerWeek[2][1];
    Set(mary, {{225, 100, 100}, 30, 0, 140});
    EXPECT_EQ(Awards(Check()), QStringList({"201:225", "210:225"}));

    EditRecord(mary, [](BowlerRec& r) { r.SanctionMember = 1; });
    const QStringList lines = Check();
    EXPECT_EQ(Awards(lines), QStringList({"201:225", "210:225", "101:225", "104:225"}));
    for (const QString& line : lines) {
        if (!line.startsWith(u'=')) {
            EXPECT_TRUE(line.startsWith(u'2')) << line.toStdString();
        }
    }

    LeagueConst.IncludeWIBCAwards = 0;
    EXPECT_EQ(Awards(Check()), QStringList({"101:225", "104:225"}));
}

// The listing orders by the codes, so the ones that do not step by three stay as they are.
TEST_F(AwardsCheck, TheWomensTriplicateAndFirstSpecialAndTheJuniors600SeriesKeepTheirCodes)
{
    LeagueConst.FemaleHiGameSpecial = 200;
    Set(BowlerWeek[2][1], {{200, 200, 200}, 30, 0, 170}); // Mary Jones
    Set(BowlerWeek[1][2], {{200, 200, 210}, 30, 0, 180}); // Tim Young
    const QStringList lines = Check();
    EXPECT_EQ(Awards(lines), QStringList({"222:600", "243:200", "245:200", "421:610"}));
    EXPECT_TRUE(lines.contains("==================[Female High Game Special (200 And Over) ]===================244"));
}

// Only the senior list is included; every person rolls 75 pins over average.
TEST_F(AwardsCheck, SeniorsAreThoseAgedOver54OnTheDayOfTheCheck)
{
    LeagueConst.IncludeABCAwards = LeagueConst.IncludeWIBCAwards = LeagueConst.IncludeYABAAwards = 0;
    LeagueConst.IncludeSpecialMale = LeagueConst.IncludeSpecialFemale = 0;
    LeagueConst.IncludeSeniorAwards = 1;
    struct Person {
        WeekRow* row;
        const char* birthday;
    };
    const Person people[] = {
        {&BowlerWeek[1][1], "03/07/1949"}, // 55 today
        {&BowlerWeek[2][1], "13/45/1900"}, // no date, tested after a senior
        {&BowlerWeek[1][2], "03/08/1949"}, // 54, a junior's category
        {&BowlerWeek[2][2], "          "}, {&SubWeek[1], "03/07/1949"}, // 55, a junior sub
        {&SubWeek[2], "03/07/1940"}, // 64, nothing bowled
    };
    for (const Person& p : people) {
        EditRecord(*p.row, [&](BowlerRec& r) { r.Birthday = p.birthday; });
        if (p.row != &SubWeek[2])
            Set(*p.row, {{230, 150, 150}, 30, 0, 150});
    }
    const QStringList lines = Check();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(Awards(lines), QStringList({"501:230", "501:230"}));
    EXPECT_TRUE(lines[1].contains("John Smith")) << lines[1].toStdString();
    EXPECT_TRUE(lines[3].contains("Sue Sub")) << lines[3].toStdString();
    EXPECT_EQ(lines[1].mid(76, 3), " 80");

    // The check leaves the last row it tested, and its record with the age, in memory only.
    EXPECT_EQ(TempStr2, "Sub");
    EXPECT_EQ(TeamIdx, 2);
    EXPECT_EQ(BowlerIdx, 2);
    EXPECT_EQ(SubIdx, 2);
    EXPECT_EQ(RecNo, static_cast<int16_t>(SubWeek[2][0]));
    EXPECT_EQ(BowlerRecBuf.Age, 64);
    ASSERT_TRUE(GetBowlerRec());
    EXPECT_EQ(BowlerRecBuf.Age, 0);
}

TEST_F(AwardsCheck, TheBlindTeamAndThresholdsOf999AwardNothing)
{
    Set(BowlerWeek[1][2], {{300, 100, 100}, 30, 0, 180}); // Tim Young, team 2
    EditRecord(BowlerWeek[1][2], [](BowlerRec& r) { r.SexCode = 1; });
    Set(BowlerWeek[1][1], {{260, 100, 100}, 30, 0, 180});
    LeagueConst.IncludeABCAwards = 0;
    LeagueConst.BlindTeamNo = 2;
    EXPECT_EQ(Check(), QStringList());

    LeagueConst.MaleHiGameSpecial = 250;
    const QStringList lines = Check();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "===================[Male High Game Special (250 And Over) ]====================139");
    EXPECT_EQ(Awards(lines), QStringList({"140:260"}));

    LeagueConst.BlindTeamNo = 0;
    EXPECT_EQ(Awards(Check()), QStringList({"140:260", "140:300"}));
}

TEST_F(AwardsCheck, AHeadingOpensEachTeamsAwardsAndTheSubsOnce)
{
    LeagueConst.IncludeSpecialMale = 1;
    LeagueConst.MaleHiSeriesSpecial = 600;
    LeagueConst.IncludeWIBCAwards = 0;
    EditRecord(BowlerWeek[1][2], [](BowlerRec& r) { r.SexCode = 1; });
    EditRecord(BowlerWeek[2][1], [](BowlerRec& r) { r.SanctionMember = 1; });
    const Night series {{210, 200, 200}, 30, 0, 170}; // 610: 110 and 143
    for (WeekRow* row : {&BowlerWeek[1][1], &BowlerWeek[2][1], &BowlerWeek[1][2], &SubWeek[2]})
        Set(*row, series);
    const QString h110 = "=================[Male 600 Series if Average is 160 or Less]===================109";
    const QString h143 = "==================[Male High Series Special (600 And Over) ]===================142";
    const QStringList lines = Check();
    QStringList headings;
    for (const QString& line : lines)
        if (line.startsWith(u'='))
            headings << line;
    // Team 1's two bowlers under one heading; team 2 and the subs each start afresh.
    EXPECT_EQ(headings, QStringList({h143, h143, h143}));
    EXPECT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], h143);
    EXPECT_TRUE(lines[1].contains("John Smith"));
    EXPECT_TRUE(lines[2].contains("Mary Jones"));

    LeagueConst.MaleHiSeriesSpecial = 999;
    for (WeekRow* row : {&BowlerWeek[1][1], &BowlerWeek[2][1], &BowlerWeek[1][2], &SubWeek[2]})
        Set(*row, {{210, 200, 200}, 30, 0, 160});
    headings.clear();
    for (const QString& line : Check())
        if (line.startsWith(u'='))
            headings << line;
    EXPECT_EQ(headings, QStringList({h110, h110, h110}));
}

TEST_F(AwardsCheck, ClosingTheRunWritesTheAwardsFileWhole)
{
    tnxtest::MessageScript msgs;
    QFile old(QDir::current().filePath("AWARDS.$$$"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("from last time\r\n");
    old.close();
    EditRecord(BowlerWeek[1][1], [](BowlerRec& r) { r.FirstName = "Jos\u00e9"; });
    Set(BowlerWeek[1][1], {{210, 180, 150}, 24, 0, 139.6f});

    // One run collects two weeks.
    OpenAwardsFile();
    SpecialAwardsWeek();
    WeekDate = "03/14/2004";
    SpecialAwardsWeek();
    EXPECT_TRUE(CloseAwardsFile());
    const QByteArray heading = "===================[Male 200 Game if Average is 140 or Less]===================100\r\n";
    const QByteArray line = "1 03/07 Jos\xe9 Smith          210   180   150   540    21   210  Cur. 139     210101\r\n";
    QByteArray second = line;
    second.replace("03/07", "03/14");
    EXPECT_EQ(plat::listFiles(QDir::currentPath(), "*.$$$"), QStringList({"AWARDS.$$$"}));
    EXPECT_EQ(fileBytes("AWARDS.$$$"), heading + line + heading + second);
    EXPECT_TRUE(msgs.prompts().isEmpty());

    // A run whose file cannot be written says so and leaves the file as it was.
    OpenAwardsFile();
    SpecialAwardsWeek();
    plat::setWriteFault({plat::WriteFault::Fail, 10, "Awards.$$$"});
    EXPECT_FALSE(CloseAwardsFile());
    plat::clearWriteFault();
    EXPECT_EQ(msgs.prompts(), QStringList({"AWARDS.$$$ could not be saved\n\nNo space left on device"}));
    EXPECT_EQ(fileBytes("AWARDS.$$$"), heading + line + heading + second);

    // Lines written while no run is open go nowhere.
    SpecialAwardsWeek();
    EXPECT_FALSE(AwardsFileIsOpen());
    EXPECT_TRUE(AwardsFileLines().isEmpty());
}

} // namespace
