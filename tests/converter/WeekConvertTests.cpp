// Old week files read into the tables and written in the current format: the row maps, the
// reader's stops, the header values and the renumbering of subs behind the bowlers.
#include "converter/WeekConvert.h"

#include "ConverterTestSupport.h"

#include "formats/Records.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace conv;

namespace {

// Checks the week conversion in stages: old rows mapped to new ones, old files read into an
// OldWeek, and weeks built in memory written out as text with the records they name. The writer
// tests take the text apart again with splitWeek and find each value by line and column. The
// Renumbering tests share one path, in which a short spec fills the week, the highest bowler
// number is raised from it and only then is the file built. That order matters because the new sub
// numbers are counted from the highest bowler.
const QString kOldLeague = QStringLiteral(TNX_FIXTURES_DIR "/converter/old-league");

// Each value tells its own old index, so 117 in a new row came from old index 17.
OldWeekRow oldRowCounting()
{
    OldWeekRow old{};
    for (int i = 0; i < kOldRowValues; ++i)
        old[i] = float(100 + i);
    return old;
}

// Copied into a vector so that a row can be compared with an expected list built piece by piece.
std::vector<float> values(const NewWeekRow& row) { return {row.begin(), row.end()}; }

TEST(WeekConvert, RowMapsPlaceEveryOldValue)
{
    OldWeekRow old = oldRowCounting();
    old[0] = 3;
    std::vector<float> team = {3};
    for (int i = 101; i <= 122; ++i)
        team.push_back(float(i));
    // Old values 23 to 28 are dropped: new index 23 takes old 29.
    for (int i = 129; i <= 134; ++i)
        team.push_back(float(i));
    // 789 is the sum of the six values just added, 129 to 134. Old values 39, 37 and 35 follow it
    // in that order, and the rest of the row stays zero.
    team.insert(team.end(), {789, 139, 137, 135});
    team.resize(kNewRowValues, 0);
    EXPECT_EQ(values(TeamRowOf(old)), team);

    // Index 39 (1 here) is the writer's: a bowler's record.
    old[0] = 7;
    std::vector<float> bowler = {7};
    for (int i = 101; i <= 116; ++i)
        bowler.push_back(float(i));
    // Old 17 is missing here because it moves to new index 38, and old 19 and 20 change places.
    bowler.insert(bowler.end(), {118, 120, 119});
    for (int i = 121; i <= 132; ++i)
        bowler.push_back(float(i));
    // Old value 33 is not carried over; its place must be zero.
    bowler.push_back(0);
    for (int i = 134; i <= 138; ++i)
        bowler.push_back(float(i));
    bowler.insert(bowler.end(), {117, 1, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(bowler.size(), size_t(kNewRowValues));
    NewWeekRow mapped = BowlerRowOf(old);
    mapped[39] = 1;
    EXPECT_EQ(values(mapped), bowler);

    // A sub row differs from a bowler row in two ways: old 19 and 20 keep their order, and index
    // 39 is still zero as the map returns it.
    std::vector<float> sub = bowler;
    sub[18] = 119;
    sub[19] = 120;
    sub[39] = 0;
    EXPECT_EQ(values(SubRowOf(old)), sub);
}

TEST(WeekConvert, ReaderTakesDateVersionHeaderRowsAndHighs)
{
    OldWeek week;
    ASSERT_TRUE(ReadOldWeekFile(kOldLeague + "/01JAN05.TNL", week).ok());
    EXPECT_EQ(week.WeekDate, "01/05/2005");
    EXPECT_FLOAT_EQ(week.Version, 5.2f); // written "5,2"
    EXPECT_EQ(week.teams(), 2);
    EXPECT_EQ(week.positions(), 3);
    EXPECT_EQ(week.subs(), 3);
    EXPECT_EQ(week.Item[24], 12.5f);
    EXPECT_EQ(week.Item[35], 0.0f);
    EXPECT_EQ(week.TeamRows[1][37], 512.5f);
    EXPECT_EQ(week.BowlerRows[2][2][0], 1007.0f);
    EXPECT_EQ(week.SubRows[1][0], 1001.0f); // a row written with commas
    EXPECT_EQ(week.SubRows[1][20], 250.0f);
    EXPECT_EQ(week.SubRows[2][0], 0.0f); // 2003, deleted: names no record
    EXPECT_EQ(week.SubRows[3][35], 1.0f);
    // Three sub rows were read, but the deleted one does not count.
    EXPECT_EQ(week.countedSubs(), 2);
    // The high-score list still names sub 3 as 1003, although its deleted row reads as 0. The
    // writer needs this number to keep the sub's record.
    EXPECT_EQ(week.HiScores[5][2].RecId, 1003);
    EXPECT_EQ(week.HiScores[7][2].Score, 540);

    // A quoted date, a version with a point, and week 0 whose second week number is not kept.
    ASSERT_TRUE(ReadOldWeekFile(kOldLeague + "/00Start.Tnl", week).ok());
    EXPECT_EQ(week.WeekDate, "09/07/2004");
    EXPECT_FLOAT_EQ(week.Version, 5.2f);
    EXPECT_EQ(week.Item[4], 0.0f);
    EXPECT_EQ(week.Item[5], 0.0f);
}

TEST(WeekConvert, ReaderStopsAtTheFirstFaultAndSaysWhere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray good = tnxtest::oldWeekText(2, 3, 1, 4);
    const QList<QByteArray> lines = good.split('\n');
    const auto withLine = [&](int index, const QByteArray& line) {
        QList<QByteArray> changed = lines;
        changed[index] = line + "\r";
        return changed.join('\n');
    };
    const QByteArray header = "\"09/07/2004\",5.2\r\n";
    const QByteArray counts = " 0  0  0  1  1  3  1  0  0  2  1  0  5  3  5 -1 -1  0  2  0  0  7 -1  0  0  0  0  0  0  0  0  0  0  0  0\r\n";
    const auto withCounts = [&](const char* c) { return header + QByteArray(c) + counts.mid(9); };

    struct Case {
        const char* name;
        QByteArray text;
        const char* stop;
    };
    const Case cases[] = {
        {"good", good, ""},
        {"item", withLine(4, " x1" + lines[4].mid(2).chopped(1)), "an item is no number at line 5, in the row of team 1, position 1"},
        {"highs", good.left(good.lastIndexOf("\r\n", good.size() - 50)), "the file ends early at line 30, in high-score list 20"},
        {"header", header + " 2  3 ", "the file ends early at line 2, in the header values"},
        {"empty", QByteArray(), "the file ends early at line 1, in the first line"},
        {"teams", withCounts(" 59  3  0"), "more than 58 teams at line 2, in the header values"},
        {"positions", withCounts(" 2  16  0"), "more than 15 positions at line 2, in the header values"},
        {"subs", withCounts(" 2  3  101"), "more than 100 subs at line 2, in the header values"},
        {"negative", withCounts(" 2 -3  0"), "a count is negative at line 2, in the header values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".Tnl");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.text);
        f.close();
        OldWeek week;
        // text() is empty when the file reads without a fault, which is what the "good" case
        // expects.
        EXPECT_EQ(ReadOldWeekFile(path, week).text(), QString::fromLatin1(c.stop));
    }
    OldWeek week;
    EXPECT_EQ(ReadOldWeekFile(dir.filePath("none.Tnl"), week).text(), "the file is missing");
}

// A week built in place: team 1 with the given bowler rows, the given sub rows (number, status)
// and high-score places (list, place, number).
struct WeekSpec {
    // The old number for each position from 1 on; the length also becomes the week's position
    // count, so a 0 still takes a row.
    std::vector<float> bowlers;
    std::vector<std::pair<float, float>> subs;
    std::vector<std::tuple<int, int, int>> highs;
};

// The spec counts from 0 and the week's tables from 1, hence the + 1 on positions and subs. A high
// score is 300 less its place, so place 1 holds 299 and place 2 holds 298, and a score shows which
// place it came from.
void fill(OldWeek& w, const WeekSpec& spec)
{
    w = OldWeek();
    w.WeekDate = QStringLiteral("01/05/2005");
    w.Version = 5.2f;
    w.Item[1] = 1;
    w.Item[2] = float(spec.bowlers.size());
    w.Item[3] = float(spec.subs.size());
    w.Item[4] = 3;
    w.Item[5] = 3;
    w.TeamRows[1][0] = 1;
    for (size_t p = 0; p < spec.bowlers.size(); ++p)
        w.BowlerRows[1][p + 1][0] = spec.bowlers[p];
    for (size_t s = 0; s < spec.subs.size(); ++s) {
        w.SubRows[s + 1][0] = spec.subs[s].first;
        w.SubRows[s + 1][35] = spec.subs[s].second;
    }
    for (const auto& [list, place, n] : spec.highs)
        w.HiScores[list][place] = {int16_t(n), int16_t(300 - place)};
}

// Each test gets a new fixture, so the highest bowler number is not carried from one test to the
// next.
class Renumbering : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(source.isValid() && dest.isValid());
        // Five subs on file: a sub numbered 7 lies past its end.
        ASSERT_TRUE(tnxtest::writeOldRecords(source.filePath("SubRec.Tnk"), convtest::oldPeople("Sub", 5)));
        // A thousand records, so that bowler 1000 is really on file for the test that uses it.
        ASSERT_TRUE(tnxtest::writeOldRecords(source.filePath("BowlrRec.Tnk"), convtest::oldPeople("Bowler", 1000)));
        DimConvertTables(tables);
    }

    NewWeekFile convert(const WeekSpec& spec)
    {
        fill(tables.Week, spec);
        // Must come before the build: with 120 as the highest bowler, sub 5 becomes 125.
        RaiseLastBowler(tables.Week, tables);
        RecordFiles files(source.path(), dest.path());
        // The old records are loaded before the build, which takes from them the names that
        // firstNames later checks.
        for (RecordImage* image : {&files.OldTeams, &files.OldBowlers, &files.OldSubs})
            EXPECT_TRUE(image->load());
        return BuildNewWeekFile(tables, files);
    }

    // Bowlers and renumbered subs come out in one map, keyed by new number; the number inside each
    // record must match its key.
    static std::map<int, QString> firstNames(const NewWeekFile& week)
    {
        std::map<int, QString> names;
        for (const auto& [n, bytes] : week.bowlerRecords) {
            const BowlerRec rec = decodeBowlerRec(bytes);
            EXPECT_EQ(rec.RecNo, n);
            names[n] = rec.FirstName.trimmed();
        }
        return names;
    }

    QTemporaryDir source, dest;
    ConvertTables tables;
};

TEST_F(Renumbering, SubsFollowTheHighestBowlerInRowsRecordsAndHighs)
{
    const NewWeekFile week = convert({{120, 1007},
                                      {{1005, 0}, {3004, 1}, {1009, 2}},
                                      {{5, 1, 1005}, {5, 2, 3004}, {9, 4, 1005}, {12, 1, 1007}, {12, 2, 120}}});
    ASSERT_EQ(week.fault, "");
    EXPECT_EQ(tables.LastBowler, 120);
    const convtest::WeekLines lines = convtest::splitWeek(week.text);
    EXPECT_EQ(lines.first, "QM, 5.2 ,01/05/2005");
    // Line two, one team, two bowlers, two subs and twenty high-score lists. The first list is
    // therefore at index 6, and list 5 at 6 + 4.
    ASSERT_EQ(lines.lines.size(), size_t(1 + 1 + 2 + 2 + 20));
    EXPECT_EQ(lines.lines[0][3], 2.0f) << "counted subs";
    // Bowler rows: 120 a bowler's record, 1007 a sub's (7 past the end of the sub file).
    EXPECT_EQ(lines.lines[2][0], 120.0f);
    // Column 39 tells whose record the row names: 1 for a bowler, 2 for a sub and 0 for none.
    EXPECT_EQ(lines.lines[2][39], 1.0f);
    // 1007 is sub 7, so it becomes 120 + 7; it does not itself raise the highest bowler.
    EXPECT_EQ(lines.lines[3][0], 127.0f);
    EXPECT_EQ(lines.lines[3][39], 2.0f);
    // Sub rows: 1005 and 3004; the deleted 1009 is not written.
    EXPECT_EQ(lines.lines[4][0], 125.0f);
    EXPECT_EQ(lines.lines[4][39], 2.0f);
    // 3004 also stands for sub 4: the thousands are dropped and 120 + 4 gives 124.
    EXPECT_EQ(lines.lines[5][0], 124.0f);
    EXPECT_EQ(lines.lines[5][39], 2.0f);
    const auto& highs5 = lines.lines[6 + 4];
    // Each place takes two columns, the number and then the score.
    EXPECT_EQ(std::vector<float>(highs5.begin(), highs5.begin() + 4), (std::vector<float>{125, 299, 124, 298}));
    // Place 4 starts at column 6, which is (4 - 1) * 2.
    EXPECT_EQ(lines.lines[6 + 8][6], 125.0f);
    EXPECT_EQ(std::vector<float>(lines.lines[6 + 11].begin(), lines.lines[6 + 11].begin() + 4),
              (std::vector<float>{127, 299, 120, 298}));

    EXPECT_EQ(firstNames(week), (std::map<int, QString>{{120, "Bowler120"}, {124, "Sub4"}, {125, "Sub5"}, {127, ""}}));
    // Sub 9 is absent because it is deleted and holds no high score; sub 7 is listed as used even
    // though the file has no record for it.
    EXPECT_EQ(week.oldSubs, (std::set<int>{4, 5, 7}));
    EXPECT_EQ(week.emptySubs, (std::set<int>{7}));
    EXPECT_EQ(week.oldBowlers, (std::set<int>{120}));
}

TEST_F(Renumbering, OneMapFromOldToNewNumbersEvenPastOneThousand)
{
    // Behind bowler 995, sub 6 becomes 1001, which is also an old sub number: renumbering in
    // place would move the high score of sub 6 onto sub 1 (996).
    const NewWeekFile week = convert({{995}, {{1001, 0}, {1006, 0}}, {{3, 1, 1006}, {3, 2, 1001}}});
    ASSERT_EQ(week.fault, "");
    const convtest::WeekLines lines = convtest::splitWeek(week.text);
    // 995 + 1 gives 996, and 995 + 6 gives 1001.
    EXPECT_EQ(lines.lines[3][0], 996.0f);
    EXPECT_EQ(lines.lines[4][0], 1001.0f);
    EXPECT_EQ(std::vector<float>(lines.lines[5 + 2].begin(), lines.lines[5 + 2].begin() + 4),
              (std::vector<float>{1001, 299, 996, 298}));
    // Record 1001 is empty because sub 6 lies past the five on file; finding Sub1 there would mean
    // a new number had been read as an old one.
    EXPECT_EQ(firstNames(week), (std::map<int, QString>{{995, "Bowler995"}, {996, "Sub1"}, {1001, ""}}));
    EXPECT_EQ(week.emptySubs, (std::set<int>{6}));
}

TEST_F(Renumbering, BowlerOneThousandKeepsItsRecordAndSubsFollowIt)
{
    // A deleted sub still holding a high score gets its record under its new number too.
    const NewWeekFile week = convert({{120, 1000}, {{1001, 0}, {1003, 2}}, {{4, 1, 1003}}});
    ASSERT_EQ(week.fault, "");
    // Bowler 1000 is noted by a flag of its own and leaves the highest number at 120.
    EXPECT_EQ(tables.LastBowler, 120);
    EXPECT_TRUE(tables.Bowler1000);
    const convtest::WeekLines lines = convtest::splitWeek(week.text);
    EXPECT_EQ(lines.lines[3][0], 1000.0f);
    EXPECT_EQ(lines.lines[3][39], 1.0f);
    // Sub 1 becomes 1000 + 1 and not 121, since subs are counted from 1000 once that bowler is
    // present.
    EXPECT_EQ(lines.lines[4][0], 1001.0f);
    // The deleted sub has no row, so the lists begin at index 5 and list 4 is at 5 + 3.
    EXPECT_EQ(lines.lines[5 + 3][0], 1003.0f);
    EXPECT_EQ(firstNames(week),
              (std::map<int, QString>{{120, "Bowler120"}, {1000, "Bowler1000"}, {1001, "Sub1"}, {1003, "Sub3"}}));
}

TEST_F(Renumbering, RowsNamingNoRecordAreWrittenAsTheyStand)
{
    // Neither 0 nor -2 names a record, so both must pass through without renumbering and add
    // nothing to the records.
    const NewWeekFile week = convert({{4, 0, -2}, {}, {}});
    ASSERT_EQ(week.fault, "");
    const convtest::WeekLines lines = convtest::splitWeek(week.text);
    EXPECT_EQ(lines.lines[3][0], 0.0f);
    EXPECT_EQ(lines.lines[3][39], 0.0f);
    EXPECT_EQ(lines.lines[4][0], -2.0f);
    EXPECT_EQ(lines.lines[4][39], 0.0f);
    EXPECT_EQ(firstNames(week), (std::map<int, QString>{{4, "Bowler4"}}));
}

TEST(WeekConvert, LineTwoTakesWholeNumbersHalfToEven)
{
    struct Case {
        float week, week2, charges, today, toDate;
        std::vector<float> expected; // positions 5, 6, 21, 22, 23
    };
    // The halves show the rounding: 12.5 and 2.5 go down to 12 and 2, 13.5 goes up to 14, and 0.5
    // becomes 0.
    const Case cases[] = {
        {4, 4, -1, 12.5f, 13.5f, {4, 4, -1, 12, 14}},
        {2, 1, 0.5f, 2.5f, 1234.4f, {2, 1, 0, 2, 1234}},
    };
    for (const Case& c : cases) {
        ConvertTables tables;
        DimConvertTables(tables);
        tables.Week.Item[4] = c.week;
        tables.Week.Item[5] = c.week2;
        tables.Week.Item[23] = c.charges;
        tables.Week.Item[24] = c.today;
        tables.Week.Item[25] = c.toDate;
        // The folder is only a name here: the images are not loaded, and the week is given no
        // bowler or sub to look up.
        RecordFiles files(QDir::tempPath() + "/none", QDir::tempPath() + "/none");
        const convtest::WeekLines lines = convtest::splitWeek(BuildNewWeekFile(tables, files).text);
        const std::vector<float>& l2 = lines.lines.at(0);
        ASSERT_EQ(l2.size(), size_t(kLineTwoValues));
        // Vector indexes are one less than the positions named in Case. Item 23 lands at index 20,
        // so the item numbers cannot be used as columns.
        EXPECT_EQ((std::vector<float>{l2[4], l2[5], l2[20], l2[21], l2[22]}), c.expected);
        // After the first 23 values the line is filled with 57 zeros, 80 values in all.
        EXPECT_EQ(std::vector<float>(l2.begin() + 23, l2.end()), std::vector<float>(57, 0.0f));
    }
}

TEST(WeekConvert, NewNamesEndInQl)
{
    // Only the last two letters change, always to a small "ql"; the first letter of the ending and
    // the name before it keep their case.
    EXPECT_EQ(NewWeekFileName("01Jan05.Tnl"), "01Jan05.Tql");
    EXPECT_EQ(NewWeekFileName("01JAN05.TNL"), "01JAN05.Tql");
    EXPECT_EQ(NewWeekFileName("00start.tnl"), "00start.tql");
}

} // namespace
