// The individual recap sheets: the cache's record bytes, when the cache is kept or rebuilt, and
// the sheets the print pass writes from it.
#include "reports/IndividualRecaps.h"

#include "SectionText.h"
#include "core/Constants.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/Files.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Reads a whole file of the current folder. A file that cannot be opened gives empty bytes, so a
// missing file shows up as a failed size or content check.
QByteArray ReadFile(const QString& name)
{
    QFile f(QDir::current().filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole file. The function returns nothing because ASSERT_TRUE can be used only in
// functions returning void.
void WriteFile(const QString& name, const QByteArray& bytes)
{
    ASSERT_TRUE(plat::replaceFile(QDir::current().filePath(name), bytes));
}

// A line of items at their columns, counted from 1.
QString Cols(std::initializer_list<std::pair<int, QString>> items)
{
    // Grows from left to right, so the items must come in column order. An item whose column is
    // already taken is simply appended, because leftJustified does not cut the line.
    QString line;
    for (const auto& [column, text] : items)
        line = line.leftJustified(column - 1) + text;
    return line;
}

// The text ends with CR LF, so the split leaves an empty string at the end. Expected lists
// therefore end with an empty line too.
QStringList ScreenLines()
{
    return QString::fromLatin1(ReadFile("Screen.Txt")).split(QStringLiteral("\r\n"));
}

// The row of the record bytes check: bowler record 12 with three games.
WeekRow BobsRow()
{
    // Cells not set below are zero. The handicaps in cells 15 and 16 differ, 29 and 31, so that
    // the checks can tell which of the two was used; the 31 is what the record takes.
    WeekRow row{};
    row[0] = 12;
    row[3] = 150;
    row[4] = 180;
    row[5] = 200;
    row[9] = 530;
    row[10] = 1985;
    row[11] = 12;
    row[12] = 160;
    row[14] = 165.4f;
    row[15] = 29;
    row[16] = 31;
    row[21] = 2;
    row[22] = 1;
    row[31] = 1;
    return row;
}

// Fixes the cache's byte layout: 111 bytes a record, numbers with the low byte first, texts padded
// with blanks. Other code finds fields by these offsets, for instance the id at byte 1, the week
// number at byte 3 and the name at byte 5.
TEST(RecapRecord, BowlerRecordBytesAndPacerMark)
{
    // The settings are passed in and not read from LeagueConst, so this test needs no league.
    ConstantRec config;
    config.SeriesGames = 3;
    // The last two arguments ask for pacer marks and for a team's current points.
    const QByteArray b = encodeRecapRec(
        MakeRecapRec(RecapKind::Bowler, BobsRow(), QStringLiteral("Bob Smith"), 5, QStringLiteral("10/05"), config, false, false));
    ASSERT_EQ(b.size(), 111);
    // Gives a slice of the record as hex pairs in file order.
    auto bytes = [&](int from, int count) { return b.mid(from, count).toHex(' ').toUpper(); };
    EXPECT_EQ(bytes(0, 1), "00");
    // F4 03 is 1012: a bowler's id is stored as 1000 plus his record number 12. That keeps it
    // apart from a team's id, which is the bare team number.
    EXPECT_EQ(bytes(1, 2), "F4 03");
    EXPECT_EQ(bytes(3, 2), "05 00");
    EXPECT_EQ(b.mid(5, 30), QByteArray("Bob Smith").leftJustified(30, ' '));
    EXPECT_EQ(bytes(35, 2), "00 00");
    EXPECT_EQ(b.mid(37, 10), QByteArray("10/05     "));
    EXPECT_EQ(bytes(47, 4), "00 00 00 40");
    EXPECT_EQ(bytes(51, 4), "00 00 80 3F");
    EXPECT_EQ(bytes(55, 2), "01 00");
    EXPECT_EQ(bytes(57, 6), "96 00 B4 00 C8 00");
    // The series as a 4-byte float, 530.0.
    EXPECT_EQ(bytes(69, 4), "00 80 04 44");
    EXPECT_EQ(bytes(77, 2), "0C 00");
    // The average as a float. The row's 165.4 has been cut to 165.0.
    EXPECT_EQ(bytes(79, 4), "00 00 25 43");
    EXPECT_EQ(bytes(87, 2), "00 00");
    // 6F 02 is 623, the series with handicap: 530 plus three games of 31. The scratch series, 530,
    // stands four bytes further on.
    EXPECT_EQ(bytes(89, 2), "6F 02");
    EXPECT_EQ(bytes(91, 2), "00 00");
    EXPECT_EQ(bytes(93, 2), "12 02");
    EXPECT_EQ(bytes(95, 2), "1F 00");
    EXPECT_EQ(b.mid(109, 2), QByteArray("B "));

    // A pacer is marked only while the marks are asked for; a sub who did not bowl keeps the
    // handicap he came in with and has no won or lost.
    WeekRow pacer = BobsRow();
    pacer[32] = 1;
    EXPECT_EQ(MakeRecapRec(RecapKind::Bowler, pacer, "Bob", 5, "10/05", config, true, false).Mark, "*");
    EXPECT_EQ(MakeRecapRec(RecapKind::Bowler, pacer, "Bob", 5, "10/05", config, false, false).Mark, " ");
    WeekRow sub = BobsRow();
    // A series of 0 means that he did not bowl. The row still holds 2 points won, so the 0
    // expected below shows that they are dropped.
    sub[9] = 0;
    const RecapRec s = MakeRecapRec(RecapKind::Sub, sub, "Bob", 5, "10/05", config, false, false);
    EXPECT_EQ(s.Hndcp, 31);
    EXPECT_EQ(s.Won, 0);
    // A team's record: its current points while they are asked for, its pins over its games.
    WeekRow team{};
    // For a team, cell 14 holds the current points and cell 12 the season's, so the 4 proves that
    // the right one was taken. The average is 5000 pins over the 30 games of cell 17: 166.67, cut
    // to 166.
    team[0] = 3;
    team[10] = 5000;
    team[12] = 20;
    team[14] = 4;
    team[17] = 30;
    const RecapRec t = MakeRecapRec(RecapKind::Team, team, "** Eagles", 5, "10/05", config, false, true);
    EXPECT_EQ(t.RecId, 3);
    EXPECT_EQ(t.Won, 4);
    EXPECT_EQ(t.Average, 166);
    EXPECT_EQ(t.Kind, "T");
}

// The box takes two digits, a slash, two digits, a slash and four digits, and refuses an empty
// text. The short date drops the year and writes a slash even where the date had dashes; the flag
// puts the day before the month.
TEST(RecapRecord, DatesOfTheBoxesAndOfTheSheets)
{
    EXPECT_TRUE(RecapDateFitsBox("09/07/2004"));
    for (const char* refused : {"", "          ", "9/7/2004", "09-07-2004", "0a/07/2004"})
        EXPECT_FALSE(RecapDateFitsBox(QString::fromLatin1(refused))) << refused;
    EXPECT_EQ(RecapShortDate("10/05/2004", false), "10/05");
    EXPECT_EQ(RecapShortDate("10/05/2004", true), "05/10");
    EXPECT_EQ(RecapShortDate("10-05-2004", false), "10/05");
}

// ---- The cache ----

// A week file of 8 teams of 4 with 10 listed subs: 50 records a week.
void WriteWeek(const QString& name, int weekNo)
{
    // Integers 1 and 4 give the number of teams and of listed subs, and integer 5 the week. The
    // rows below must agree with them: 8 teams, 32 bowlers and 10 subs make the 50 records.
    WeekText week;
    week.version = QStringLiteral("1.1.00");
    // The remainder keeps the day between 1 and 28, so every week number gives a valid September
    // date. Week 21, for example, is 09/22/2004.
    week.date = QStringLiteral("09/%1/2004").arg(weekNo % 28 + 1, 2, 10, QLatin1Char('0'));
    week.integers[1] = 8;
    week.integers[2] = 4;
    week.integers[3] = 4;
    week.integers[4] = 10;
    week.integers[5] = int16_t(weekNo);
    for (int t = 1; t <= 8; ++t) {
        WeekRow row{};
        row[0] = float(t);
        row[3] = 500;
        week.teams.push_back(row);
    }
    for (int b = 1; b <= 32; ++b) {
        WeekRow row{};
        row[0] = float(b);
        // The first game depends on the week, 101 in week 1 and 121 in week 21, so the weeks
        // differ in content.
        row[3] = float(100 + weekNo);
        week.bowlers.push_back(row);
    }
    for (int s = 1; s <= 10; ++s) {
        WeekRow row{};
        // Subs are numbered on after the 32 bowlers, from 33 to 42.
        row[0] = float(32 + s);
        week.subs.push_back(row);
    }
    WriteFile(name, EncodeWeekText(week));
}

// Runs the whole recap report against real week files and watches the cache file. At 50 records a
// week, 19 weeks stay just under the limit of 1000 records and 20 weeks just reach it.
class RecapCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The league has 2 teams while the week files hold 8. The expected sizes follow the week
        // files, not the league.
        tnxtest::LeagueBuilder().teams(2).weeks(0).build();
        for (int w = 1; w <= 21; ++w)
            WriteWeek(QStringLiteral("%1Sep.Tql").arg(w, 2, 10, QLatin1Char('0')), w);
    }
    void TearDown() override { CloseReportFiles(); }

    // Ticks the given number of weeks, counted from the first after the start week. The ticks run
    // parallel to the week list, so a test that adds a week must add a tick as well.
    RecapChoice Choice(int weeks)
    {
        RecapChoice c;
        c.weeks = SeasonWeekList().mid(1, weeks); // the picker lists no start week
        c.ticked.assign(size_t(c.weeks.size()), true);
        c.names = {QStringLiteral("** ")};
        return c;
    }
    // Marks the cache so a rebuild shows: week number 999 in its last record.
    void Mark()
    {
        // Bytes 3 and 4 of a record are its week number, and E7 03 is 999. The file keeps its
        // size, and a print pass alone leaves the mark in place, so the mark disappears just when
        // the cache is written anew.
        QByteArray cache = ReadFile(kRecapsFileName);
        ASSERT_GE(cache.size(), 111);
        cache[cache.size() - 111 + 3] = char(0xE7);
        cache[cache.size() - 111 + 4] = char(0x03);
        WriteFile(kRecapsFileName, cache);
    }
    // A missing or too short cache counts as not marked.
    bool Marked()
    {
        const QByteArray cache = ReadFile(kRecapsFileName);
        return cache.size() >= 111 && cache.mid(cache.size() - 111 + 3, 2) == QByteArray("\xE7\x03");
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
};

// 19 weeks of 50 records make 950, below the limit. The second run asks for exactly the same
// thing, and still the mark must be gone.
TEST_F(RecapCacheTest, BelowAThousandRecordsItIsRebuiltEveryRun)
{
    const RecapChoice nineteen = Choice(19);
    PrintIndividualRecaps(nineteen);
    EXPECT_EQ(ReadFile(kRecapsFileName).size(), 19 * 50 * 111);
    EXPECT_EQ(LeagueConst.RecapWeeksCached, 19);
    Mark();
    PrintIndividualRecaps(nineteen);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(msgs.prompts(), QStringList());
}

// Every case goes through the same steps: a first run, a mark, a second run that must keep the
// cache, then one change and a run that must rebuild it.
TEST_F(RecapCacheTest, FromAThousandRecordsItIsKeptUntilSomethingChanges)
{
    // The change may touch the choice, the settings or a file on disk, which is why it is a
    // function and not a value.
    struct Case {
        const char* change;
        std::function<void(RecapChoice&)> apply;
    };
    const Case cases[] = {
        {"a week saved", [](RecapChoice&) { ASSERT_TRUE(SaveWeekFile()); }},
        {"the week count", [](RecapChoice& c) { c.weeks << QStringLiteral("21Sep.Tql"); c.ticked.push_back(false); }},
        {"refresh ticked", [](RecapChoice&) { LeagueConst.RecapWeeksCached = 0; }},
        {"other weeks ticked", [](RecapChoice& c) { c.ticked[3] = false; }},
        {"pacers marked", [](RecapChoice& c) { c.marksPacers = true; }},
        {"current wins", [](RecapChoice& c) { c.currentWins = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Built anew for each case, so that the changes do not add up.
        RecapChoice choice = Choice(20);
        PrintIndividualRecaps(choice);
        EXPECT_EQ(ReadFile(kRecapsFileName).size(), 20 * 50 * 111);
        Mark();
        PrintIndividualRecaps(choice);
        // A kept cache still goes through a print pass, which negates the ids it prints. Record 2,
        // counted from 0, is team 3: it must read -3, while negating it twice would give 3 again.
        EXPECT_TRUE(Marked()) << "kept";
        // The ids the last run negated are made positive before the next print pass.
        EXPECT_EQ(plat::getInt16(ReadFile(kRecapsFileName), 2 * 111 + 1), -3);
        c.apply(choice);
        PrintIndividualRecaps(choice);
        EXPECT_FALSE(Marked()) << "rebuilt";
        // A kept cache of another run of the program is not trusted.
        Mark();
        // This variable remembers what the cache was built from. Emptying it is what a fresh start
        // of the program looks like, even though the file on disk is unchanged and large enough to
        // keep.
        RecapCacheBuiltFrom.clear();
        PrintIndividualRecaps(choice);
        EXPECT_FALSE(Marked());
    }
    EXPECT_EQ(msgs.prompts(), QStringList());
}

// Week 3 breaks off in its second line and week 5 ends after its first. Both are named in one
// message, the newest first, and the other four weeks are still printed without an error code.
TEST_F(RecapCacheTest, WeeksThatDoNotReadAreNamedOnceAndLeftOut)
{
    WriteFile("03Sep.Tql", "QM , 1.1.00 , 09/03/2004\r\n 1 2\r\n");
    WriteFile("05Sep.Tql", "QM , 1.1.00 , 09/05/2004\r\n");
    RecapChoice choice = Choice(6);
    PrintIndividualRecaps(choice);
    EXPECT_EQ(msgs.prompts(), QStringList{"These week files could not be read and are left out of the recap sheets:\r\n"
                                          "05Sep.Tql\r\n03Sep.Tql"});
    EXPECT_EQ(ReadFile(kRecapsFileName).size(), 4 * 50 * 111);
    EXPECT_EQ(RetCode, 0);

    // Another edition's tag: its message, no sheet, nothing kept for the next run.
    WriteFile("04Sep.Tql", "JD , 1.1.00 , 09/04/2004\r\n");
    // Forgets the first message, so that the comparison below sees this run's messages alone.
    msgs.forgetShown();
    // Opening and closing leaves an empty Screen.Txt. Otherwise the sheets of the first run would
    // still be there and hide whether this run wrote any.
    OpenScreenTxt();
    CloseScreenTxt();
    PrintIndividualRecaps(choice);
    EXPECT_EQ(msgs.prompts(), QStringList{kRecapOtherEdition});
    // Unlike an unreadable file, another edition's tag stops the whole report. Weeks 3 and 5 are
    // still damaged, yet they are not named this time.
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(ReadFile("Screen.Txt"), QByteArray());
    EXPECT_TRUE(RecapCacheBuiltFrom.isEmpty());
}

// ---- The sheets ----

class RecapSheetsTest : public ::testing::Test {
protected:
    // The thresholds are the lower ends of the six ranges counted at the foot of a bowler's sheet:
    // two for games and four for series. The highest game, 300, closes the second range, and three
    // times that, 900, closes the last.
    void SetUp() override
    {
        tnxtest::LeagueBuilder().teams(2).weeks(0).leagueName("Friday Mixers").build();
        ConstantRec& c = LeagueConst;
        c.StartDate = QStringLiteral("09/07/2004");
        c.WeekDate = QStringLiteral("04/26/2005");
        c.Threshold1 = 175;
        c.Threshold2 = 200;
        c.Threshold3 = 450;
        c.Threshold4 = 500;
        c.Threshold5 = 600;
        c.Threshold6 = 700;
        c.MaxGame = 300;
        c.GamesPerSession = 3;
        c.SeriesGames = 3;
        c.MaleHndcpBase = 200;
        // A global that another test sets to 1, so it must be put back before each test.
        RecapNoWonLost = 0;
        // Names as the picker lists them: a team with two stars, a bowler with five blanks in
        // front. Bowler records carry the name without the blanks.
        choice.names = {QStringLiteral("** Eagles"), QStringLiteral("     Bob Smith")};
    }
    void TearDown() override { CloseReportFiles(); }

    // Bob's week `w` (newest first in the cache, as the rebuild writes it) and the team's.
    void AddWeek(int w, std::array<int, 3> games, int handicap = 10)
    {
        // Bob is record 12. The season figures below depend on the week alone and are not summed
        // from the games, so the sheet can be seen to print them as they stand in the record.
        WeekRow bob{};
        bob[0] = 12;
        for (int g = 0; g < 3; ++g)
            bob[size_t(3 + g)] = float(games[size_t(g)]);
        bob[9] = float(games[0] + games[1] + games[2]);
        bob[10] = 500.0f * float(w);
        bob[11] = 3.0f * float(w);
        bob[12] = 160;
        bob[14] = 165.0f + float(w);
        // Both handicap cells get the same value, so these sheets do not depend on which of the
        // two is used.
        bob[15] = bob[16] = float(handicap);
        bob[21] = float(w);
        bob[22] = 0.5f;
        WeekRow team{};
        team[0] = 1;
        team[3] = 600;
        team[9] = 600;
        // The season's points are 2 and the current points 1, so a sheet shows which of them it
        // was given.
        team[12] = 2;
        team[14] = 1;
        const QString date = QStringLiteral("10/%1").arg(w, 2, 10, QLatin1Char('0'));
        // Newest first: each week goes in front.
        cache.prepend(encodeRecapRec(MakeRecapRec(RecapKind::Bowler, bob, "Bob Smith", int16_t(w), date, LeagueConst, false, false)));
        // The team goes in after Bob and so stands before him within the week. Whether the record
        // holds season or current points is settled here, so a test must set currentWins before it
        // adds weeks.
        cache.prepend(encodeRecapRec(MakeRecapRec(RecapKind::Team, team, "** Eagles", int16_t(w), date, LeagueConst, false, choice.currentWins)));
    }
    // The print pass negates ids in the cache it is given. A test that prints again needs a fresh
    // copy or newly added weeks.
    QStringList Print()
    {
        PrintRecapSheets(cache, choice);
        return ScreenLines();
    }
    // Counts from 1 like Cols, and gives 0 when the item is not in the line.
    static int Column(const QString& line, const QString& item) { return int(line.indexOf(item)) + 1; }

    QByteArray cache;
    RecapChoice choice;
    tnxtest::TempLeagueFolder folder;
};

// Compares a complete sheet. Week 3 has no games: it is still listed, but the averages per game
// leave it out. Game 1 gives (176 + 150) / 2 = 163, and game 2 gives (205 + 160) / 2 = 182.5, cut
// to 182.
TEST_F(RecapSheetsTest, ABowlersSheetWithItsHighsAndCounts)
{
    AddWeek(1, {176, 205, 199});
    AddWeek(2, {150, 160, 170});
    AddWeek(3, {0, 0, 0});
    // The same bowler twice, with and without the leading blanks. Both must lead to one and the
    // same sheet.
    choice.names = {QStringLiteral("     Bob Smith"), QStringLiteral("Bob Smith")};
    const QStringList lines = Print();
    const QString h1 = Cols({{8, "Game/Point"}, {56, "Grand"}, {64, "No"}, {71, "Hi S"}, {76, "Hi S"}, {81, "Hi H"}, {86, "Hi H"}});
    const QString h2 = Cols({{1, "Date"}, {9, "Won"}, {14, "Lost"}, {20, " Hndcp"}, {28, "Gm 1"}, {33, "Gm 2"}, {38, "Gm 3"},
                             {49, "Series"}, {56, "Total"}, {63, "Gms"}, {67, "Avg"}, {71, "Game"}, {76, "Ser"}, {81, "Game"}, {86, "Ser"}});
    // Week 1 sets all four highs, and neither later week beats them, so they are fixed here: game
    // 205, series 580, and with handicap 205 + 10 = 215 and 580 + 30 = 610.
    auto week = [](const char* date, const char* won, const char* g1, const char* g2, const char* g3, const char* series,
                   const char* pins, const char* games, const char* avg) {
        return Cols({{1, date}, {7, won}, {12, "    .5"}, {21, " 10"}, {28, g1}, {33, g2}, {38, g3}, {51, series}, {56, pins},
                     {62, games}, {66, avg}, {71, " 205"}, {76, " 580"}, {81, " 215"}, {86, " 610"}});
    };
    const QStringList expected = {
        Cols({{1, "Friday Mixers"}, {51, "From 09/07/2004 To 04/26/2005"}}),
        QStringLiteral("Bob Smith").leftJustified(30),
        h1,
        h2,
        QString(89, u'='),
        // Oldest week first; the highs so far, with the handicap of 10 a game.
        week("10/01", "  1.0", " 176", " 205", " 199", " 580", "  500", "  3", " 166"),
        week("10/02", "  2.0", " 150", " 160", " 170", " 480", " 1000", "  6", " 167"),
        week("10/03", "  3.0", "   0", "   0", "   0", "   0", " 1500", "  9", " 168"),
        QString(89, u'='),
        Cols({{1, "Averages for each game"}, {28, " 163"}, {33, " 182"}, {38, " 184"}}),
        Cols({{26, "Score    Date"}, {64, "Score    Date"}}),
        Cols({{26, "-----   -----"}, {64, "-----   -----"}}),
        Cols({{1, "High Game Handicap     ="}, {27, " 215"}, {34, "10/01"}, {40, "High Game Scratch     ="}, {65, " 205"}, {72, "10/01"}}),
        Cols({{1, "High Series Handicap   ="}, {27, " 610"}, {34, "10/01"}, {40, "High Series Scratch   ="}, {65, " 580"}, {72, "10/01"}}),
        "",
        Cols({{1, "Entering Avg  "}, {18, "160"}, {24, "Final Average"}, {40, "168"}, {48, "Change From Entering Avg"}, {73, "   8"}}),
        "",
        Cols({{1, "175-199"}, {14, "200-300"}, {28, "450-499"}, {42, "500-599"}, {56, "600-699"}, {70, "700-900"}}),
        Cols({{1, "-------"}, {14, "-------"}, {28, "-------"}, {42, "-------"}, {56, "-------"}, {70, "-------"}}),
        // 176 and 199; 205; the series 480 and 580.
        Cols({{3, "  2"}, {17, "  1"}, {31, "  1"}, {45, "  1"}, {59, "  0"}, {73, "  0"}}),
        "",
    };
    // The change from the entering average is 168 - 160 = 8. Week 2's games of 150, 160 and 170
    // lie below the lowest range and are not counted.
    EXPECT_EQ(lines, expected);
    // One sheet for a name ticked twice; every record of it negated.
    for (qsizetype i = 0; i < cache.size() / 111; ++i)
        EXPECT_EQ(plat::getInt16(cache, int(i * 111 + 1)) < 0, plat::getText(cache, int(i * 111 + 5), 30).startsWith("Bob"));
}

TEST_F(RecapSheetsTest, TheOptionsOfTheSheets)
{
    AddWeek(1, {176, 205, 199});
    AddWeek(2, {150, 160, 170});
    AddWeek(3, {0, 0, 0});

    // Copied before the first print, because printing negates ids in the cache.
    const QByteArray fresh = cache;
    // Team first, then its bowler; each sheet after the first begins with a form feed.
    const QStringList both = Print();
    EXPECT_EQ(both[2], Cols({{8, " Game/Point-Season"}, {56, "Grand"}, {64, "No"}, {71, "Hi S"}, {76, "Hi S"}, {81, "Hi H"}, {86, "Hi H"}}));
    EXPECT_EQ(both[3].left(25), Cols({{1, "Date"}, {9, " Won"}, {14, " Lost"}, {20, " Hndcp"}}));
    EXPECT_EQ(both[5].left(19), "10/01    2.0    .0 ");
    // Finds the bowler's sheet by its form feed. Everything before it belongs to the team.
    const qsizetype second = both.indexOf(QRegularExpression("^\f.*"));
    // The position is used as an index below, so a missing form feed must end the test here.
    ASSERT_GT(second, 0);
    EXPECT_EQ(both[second], "\fFriday Mixers" + QString(37, u' ') + "From 09/07/2004 To 04/26/2005");
    EXPECT_EQ(both.filter(QRegularExpression("^\f")).size(), 1);
    // The team sheet has no averages and counts.
    EXPECT_EQ(both.mid(0, second).filter("Entering Avg").size(), 0);

    struct Case {
        const char* option;
        std::function<void(RecapChoice&)> set;
        std::function<void(const QStringList&)> check;
    };
    const Case cases[] = {
        {"Ignore all weeks not bowled", [](RecapChoice& c) { c.skipNotBowled = true; },
         [](const QStringList& l) {
             EXPECT_EQ(l.filter(QRegularExpression("^10/0")).size(), 2);
             EXPECT_EQ(l.filter("10/03").size(), 0);
         }},
        {"Zero Hi scores weekly", [](RecapChoice& c) { c.weeklyHighs = true; },
         [](const QStringList& l) {
             EXPECT_TRUE(l[6].endsWith("170  480  180  510")) << l[6].toStdString();
             EXPECT_TRUE(l[7].endsWith("  0    0   10   30")) << l[7].toStdString();
         }},
        {"scratch highs only", [](RecapChoice& c) { c.scratchHighsOnly = true; },
         [](const QStringList& l) {
             EXPECT_EQ(l[2], Cols({{8, "Game/Point"}, {56, "Grand"}, {64, "No"}, {71, "Hi S"}, {76, "Hi S"}}));
             EXPECT_EQ(l[4], QString(79, u'='));
             EXPECT_TRUE(l[5].endsWith(" 205  580")) << l[5].toStdString();
         }},
        {"pacers", [](RecapChoice& c) { c.marksPacers = true; },
         [](const QStringList& l) {
             EXPECT_EQ(l[1], QStringLiteral("Bob Smith").leftJustified(30));
             EXPECT_EQ(l[2], QString(29, u' ') + "PreBowl or Pacer = *");
         }},
    };
    choice.names = {QStringLiteral("     Bob Smith")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // Each option starts from ids not yet negated and, through the saved copy, from an
        // unchanged choice.
        cache = fresh;
        RecapChoice saved = choice;
        c.set(choice);
        c.check(Print());
        choice = saved;
    }

    // Bowlers without won and lost: with the pacers' legend the first heading continues its line.
    cache = fresh;
    // Takes the won and lost columns off the bowler's sheet. Together with the pacers' legend, the
    // first heading line has neither "Game/Point" nor "Grand" on it.
    RecapNoWonLost = 1;
    choice.marksPacers = true;
    const QStringList noWonLost = Print();
    EXPECT_EQ(noWonLost[2], Cols({{30, "PreBowl or Pacer = *"}, {64, "No"}, {71, "Hi S"}, {76, "Hi S"}, {81, "Hi H"}, {86, "Hi H"}}));
    EXPECT_EQ(noWonLost[3].left(25), Cols({{1, "Date"}, {20, " Hndcp"}}));
    // The columns of won and lost stay blank instead of closing up, so the handicap keeps its
    // place in column 21.
    EXPECT_EQ(noWonLost[5].left(27), Cols({{1, "10/01"}, {21, " 10"}}) + "    ");
}

TEST_F(RecapSheetsTest, CurrentWinsAndTheGamesOfANight)
{
    // Set before the week is added, because the team's record receives its points at that moment.
    // The sheet then shows the current 1.0 where the season's figure would be 2.0.
    choice.currentWins = true;
    AddWeek(1, {176, 205, 199});
    choice.names = {QStringLiteral("** Eagles")};
    const QStringList team = Print();
    EXPECT_EQ(team[2], Cols({{8, " Game/Point-Current"}, {56, "Grand"}, {64, "No"}, {71, "Hi S"}, {76, "Hi S"}, {81, "Hi H"}, {86, "Hi H"}}));
    EXPECT_EQ(team[5].left(19), "10/01    1.0    .0 ");

    // One game a night still shows and counts games 1 to 3; a highest game of 0 counts as 300.
    cache.clear();
    // The cache was emptied first, since its team record was made with current points and has been
    // printed already.
    choice.currentWins = false;
    // SeriesGames stays at 3, and the sheet still shows three games. The zero MaxGame has to act
    // as 300, or the upper ends of the ranges would come out wrong.
    LeagueConst.GamesPerSession = 1;
    LeagueConst.MaxGame = 0;
    // A game of 300 tests the top of the range: together with 205 it makes the 2 under 200-300, so
    // the upper end belongs to the range.
    AddWeek(1, {176, 205, 300});
    choice.names = {QStringLiteral("     Bob Smith")};
    const QStringList bowler = Print();
    EXPECT_EQ(bowler[3].left(41), Cols({{1, "Date"}, {9, "Won"}, {14, "Lost"}, {20, " Hndcp"}, {28, "Gm 1"}, {33, "Gm 2"}, {38, "Gm 3"}}));
    EXPECT_EQ(bowler[5].left(41), Cols({{1, "10/01"}, {7, "  1.0"}, {12, "    .5"}, {21, " 10"}, {28, " 176"}, {33, " 205"}, {38, " 300"}}));
    const qsizetype ranges = bowler.indexOf(QRegularExpression("^175-199.*"));
    // Guards the lines read below, which are found relative to the ranges' heading.
    ASSERT_GT(ranges, 0);
    EXPECT_EQ(Column(bowler[ranges], "200-300"), 14);
    EXPECT_EQ(Column(bowler[ranges], "450-499"), 28);
    // The last range ends at 900, three games of 300.
    EXPECT_EQ(Column(bowler[ranges], "700-900"), 70);
    // The counts stand two lines below the ranges, after the dashes.
    EXPECT_EQ(bowler[ranges + 2].left(19), Cols({{3, "  1"}, {17, "  2"}}));
}

} // namespace
