// A whole run over the hand-written older league of tests/fixtures/converter/old-league: two
// teams of three positions with an empty slot, three subs (one deleted holding a season high,
// one bowling in a slot as 1007), a start week, a week whose version is written "5,2" and a week
// that ends early.
#include "converter/ConvertRun.h"

#include "ConverterTestSupport.h"

#include "formats/Records.h"

#include "platform/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace conv;

namespace {

const QString kFixtures = QStringLiteral(TNX_FIXTURES_DIR "/converter");

tnxtest::OldRecord oldTeam(const char* name)
{
    tnxtest::OldRecord r = tnxtest::OldRecord::team();
    r.text("TeamName", name).text("TeamDate", "09/07/2004");
    return r;
}

// The folder's files and their bytes.
std::map<QString, QByteArray> contents(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        files[name] = convtest::readAll(folder + "/" + name);
    return files;
}

class ConvertRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(source.isValid() && dest.isValid());
        for (const QString& name : QDir(kFixtures + "/old-league").entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(kFixtures + "/old-league/" + name, source.filePath(name)));
        ASSERT_TRUE(tnxtest::writeOldRecords(source.filePath("TeamRec.Tnk"),
                                             {oldTeam("Pin Pals").bytes(), oldTeam("Gutter Gang").bytes(),
                                              oldTeam("Old Timers").bytes()}));
        ASSERT_TRUE(tnxtest::writeOldRecords(source.filePath("BowlrRec.Tnk"),
                                             tnxtest::oldPeople({"Ann", "Bob", "Cy", "Dee", "Ed", "Flo"}, "Lee")));
        ASSERT_TRUE(tnxtest::writeOldRecords(source.filePath("SubRec.Tnk"),
                                             tnxtest::oldPeople({"Gil", "Sub2", "Hal", "Sub4", "Sub5", "Sub6", "Ivy"}, "Lee")));
        DimConvertTables(tables);
    }

    ConvertReport run()
    {
        return ConvertWeekFiles(tables, source.path(), dest.path(), plat::listFiles(source.path(), "*.Tnl"),
                                [this](const QString& name) { told << name; });
    }

    std::map<int, QString> newPeople()
    {
        std::map<int, QString> names;
        const QByteArray bytes = convtest::readAll(dest.filePath("BowlrRec.Tqk"));
        for (int n = 1; n * BowlerRec::kSize <= bytes.size(); ++n) {
            const BowlerRec rec = decodeBowlerRec(bytes.mid((n - 1) * BowlerRec::kSize, BowlerRec::kSize));
            if (rec.RecNo != 0)
                names[rec.RecNo] = rec.FirstName.trimmed();
            EXPECT_TRUE(rec.RecNo == 0 || rec.RecNo == n);
        }
        return names;
    }

    QTemporaryDir source, dest;
    ConvertTables tables;
    QStringList told;
};

TEST_F(ConvertRun, ConvertsEveryWeekThatReadsAndReportsTheRest)
{
    const auto before = contents(source.path());
    const ConvertReport report = run();

    EXPECT_EQ(report.Fault, "");
    EXPECT_EQ(report.Converted, (QStringList{"00Start.Tql", "01JAN05.Tql"}));
    EXPECT_EQ(told, report.Converted);
    // The week that ends early (naming bowler 9 before it does) takes no part: subs follow bowler 5.
    EXPECT_EQ(tables.LastBowler, 5);
    EXPECT_EQ(report.lines(),
              (QStringList{"02Jan12.Tnl was not converted: the file ends early at line 9, in the row of team 2, position 2",
                           "BowlrRec.Tnk record 6 is named by no converted week",
                           "SubRec.Tnk records 2, 4-6 are named by no converted week",
                           "TeamRec.Tnk record 3 is named by no converted week"}));

    EXPECT_EQ(convtest::readAll(dest.filePath("01JAN05.Tql")), convtest::readAll(kFixtures + "/01JAN05.Tql"));
    const convtest::WeekLines start = convtest::splitWeek(convtest::readAll(dest.filePath("00Start.Tql")));
    EXPECT_EQ(start.first, "QM, 5.2 ,09/07/2004");
    EXPECT_EQ(start.lines[0][5], 0.0f) << "week 0 has no second week number";
    EXPECT_EQ(start.lines[0][3], 1.0f);

    // Subs 1, 3 (deleted, holding a high) and 7 behind bowler 5; old bowler 6 is named by no week.
    EXPECT_EQ(newPeople(),
              (std::map<int, QString>{{1, "Ann"}, {2, "Bob"}, {3, "Cy"}, {4, "Dee"}, {5, "Ed"}, {6, "Gil"}, {8, "Hal"}, {12, "Ivy"}}));
    const QByteArray teams = convtest::readAll(dest.filePath("TeamRec.Tqk"));
    ASSERT_EQ(teams.size(), 2 * TeamRec::kSize);
    EXPECT_EQ(decodeTeamRec(teams.mid(TeamRec::kSize)).TeamName, QString("Gutter Gang").leftJustified(30));

    // Nothing was written into the source folder, nothing else into the destination.
    EXPECT_EQ(contents(source.path()), before);
    EXPECT_EQ(QDir(dest.path()).entryList(QDir::Files),
              (QStringList{"00Start.Tql", "01JAN05.Tql", "BowlrRec.Tqk", "TeamRec.Tqk"}));
}

TEST_F(ConvertRun, KeepsRecordsNoWeekNamesAndReplacesTheWeeksItWrites)
{
    // A league converted before: a record of its own and an older copy of a week.
    QByteArray bowlers(20 * BowlerRec::kSize, '\0');
    BowlerRec kept;
    kept.RecNo = 20;
    kept.FirstName = QStringLiteral("Kept");
    bowlers.replace(19 * BowlerRec::kSize, BowlerRec::kSize, encodeBowlerRec(kept));
    ASSERT_TRUE(plat::replaceFile(dest.filePath("BowlrRec.Tqk"), bowlers));
    ASSERT_TRUE(plat::replaceFile(dest.filePath("01jan05.tql"), "old"));

    run();
    EXPECT_EQ(newPeople()[20], "Kept");
    EXPECT_EQ(newPeople()[12], "Ivy");
    // Replaced under the spelling it had.
    EXPECT_EQ(convtest::readAll(dest.filePath("01jan05.tql")), convtest::readAll(kFixtures + "/01JAN05.Tql"));
    EXPECT_FALSE(QDir(dest.path()).entryList(QDir::Files).contains("01JAN05.Tql"));
}

TEST_F(ConvertRun, MissingRecordsConvertEmptyAndAWeekThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(QFile::remove(source.filePath("SubRec.Tnk")));
    ASSERT_TRUE(QDir(dest.path()).mkdir("00Start.Tql"));
    const ConvertReport report = run();

    EXPECT_EQ(report.Converted, QStringList{"01JAN05.Tql"});
    ASSERT_EQ(report.NotConverted.size(), size_t(2));
    EXPECT_EQ(report.NotConverted[0].first, "00Start.Tnl");
    EXPECT_TRUE(report.NotConverted[0].second.startsWith("00Start.Tql could not be saved: "))
        << report.NotConverted[0].second.toStdString();
    EXPECT_EQ(report.NotConverted[1].first, "02Jan12.Tnl");
    EXPECT_EQ(report.EmptyRecords, (std::map<QString, std::set<int>>{{"SubRec.Tnk", {1, 3, 7}}}));
    EXPECT_TRUE(report.lines().contains("SubRec.Tnk does not hold records 1, 3, 7: converted empty"));
    // Bowler 5 only bowled in the week that could not be written.
    EXPECT_EQ(report.UnusedRecords.at("BowlrRec.Tnk"), (std::set<int>{5, 6}));
    EXPECT_EQ(newPeople().at(12), "");
}

TEST_F(ConvertRun, RefusesToWriteIntoTheSourceFolder)
{
    const auto before = contents(source.path());
    const ConvertReport report =
        ConvertWeekFiles(tables, source.path(), source.path() + "/.", plat::listFiles(source.path(), "*.Tnl"));
    EXPECT_EQ(report.lines(), QStringList{"The league cannot be converted into the folder it is read from"});
    EXPECT_EQ(contents(source.path()), before);
}

} // namespace
