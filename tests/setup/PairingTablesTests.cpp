// The pairing tables shipped in data/pairing: what the generator writes today, and sound round
// robins that the first schedule can read.
#include "tools/PairingTables.h"

#include "core/State.h"
#include "setup/ScheduleModel.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <set>
#include <utility>

namespace {

// A table that cannot be opened comes back empty. It then differs from the generated text, and it
// has too few lines for the round robin check.
QByteArray Shipped(const QString& name)
{
    QFile f(QStringLiteral(TNX_DATA_DIR "/pairing/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// When the tables change on purpose, run MakePairingTables data/pairing again.
TEST(PairingTables, ShippedTablesAreWhatTheGeneratorWrites)
{
    int tables = 0;
    for (int teams = 2; teams <= 58; teams += 2, ++tables) {
        const QString name = QString::fromStdString(pairing::TableName(teams));
        EXPECT_EQ(name, QString::number(teams) + "Lanes.asn");
        // The whole content is compared, line ends included, so a table saved with other line
        // breaks fails too.
        EXPECT_EQ(Shipped(name).toStdString(), pairing::MakeTable(teams)) << name.toStdString();
    }
    // Even team counts from 2 to 58 make 29 tables. An odd count or one above 58 gives an empty
    // text.
    EXPECT_EQ(tables, 29);
    EXPECT_EQ(pairing::MakeTable(3), "");
    EXPECT_EQ(pairing::MakeTable(60), "");
}

TEST(PairingTables, EveryTableIsARoundRobin)
{
    for (int teams = 2; teams <= 58; teams += 2) {
        SCOPED_TRACE(teams);
        // Each line ends with a line break, so splitting leaves an empty last piece. The loop
        // below stops before it, and the marker therefore stands at the second index from the end.
        const QList<QByteArray> lines = Shipped(QString::number(teams) + "Lanes.asn").split('\n');
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines.last(), "") << "the last line ends with a line break";
        int weeks = 0;
        std::set<std::pair<int, int>> met;
        bool marker = false;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            ASSERT_TRUE(lines[i].endsWith('\r')) << "CR LF line ends";
            const QByteArray line = lines[i].chopped(1);
            // The first line is no week. It is checked only for not holding the marker, and does
            // not count.
            if (i == 0) {
                EXPECT_FALSE(line.contains("**//**"));
                continue;
            }
            if (line.contains("**//**")) {
                EXPECT_EQ(line, "**//**");
                EXPECT_EQ(i, lines.size() - 2) << "one cycle, ended by the marker";
                marker = true;
                break;
            }
            ++weeks;
            // A line may be longer than its pairings; what follows the two characters per team is
            // not looked at.
            ASSERT_GE(line.size(), 2 * teams);
            std::set<int> seen;
            for (int k = 0; k < teams; ++k) {
                const QByteArray field = line.mid(2 * k, 2);
                const int team = field.toInt();
                // Both characters must be digits, so a team below ten is written "01" and not with
                // a blank.
                EXPECT_TRUE(field[0] >= '0' && field[0] <= '9' && field[1] >= '0' && field[1] <= '9') << field.constData();
                EXPECT_TRUE(team >= 1 && team <= teams) << team;
                seen.insert(team);
            }
            // As many different numbers as teams, each from 1 to the team count, means that each
            // team bowls exactly once that week.
            EXPECT_EQ(static_cast<int>(seen.size()), teams) << "week " << weeks << " is no permutation";
            for (int k = 0; k < teams; k += 2) {
                const int a = line.mid(2 * k, 2).toInt();
                const int b = line.mid(2 * k + 2, 2).toInt();
                // Neighbouring fields are opponents. The lower number goes first, so 3 against 5
                // and 5 against 3 are the same pair, and insert reports false when the pair has
                // met before.
                EXPECT_TRUE(met.insert({std::min(a, b), std::max(a, b)}).second) << a << " and " << b << " meet twice";
            }
        }
        EXPECT_TRUE(marker);
        EXPECT_GE(weeks, 1);
        // Twelve teams, for example, need 11 weeks for their 12 * 11 / 2 = 66 pairs.
        EXPECT_EQ(weeks, teams - 1);
        EXPECT_EQ(static_cast<int>(met.size()), teams * (teams - 1) / 2) << "every pair meets once";
    }
}

TEST(PairingTables, TheShippedTableIsFoundWhenTheDataPathHasNone)
{
    tnxtest::TempLeagueFolder folder;
    DataPath = folder.path();
    // Canonical paths are compared because the same file can be reached through differently
    // written paths.
    EXPECT_EQ(QFileInfo(FindPairingTable(12)).canonicalFilePath(),
              QFileInfo(QStringLiteral(TNX_DATA_DIR "/pairing/12Lanes.asn")).canonicalFilePath());
    // The file is empty and its name is in another case, yet it is chosen: the search goes by the
    // name alone and returns the spelling on disk.
    QFile own(folder.filePath(QStringLiteral("12lanes.ASN")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    EXPECT_EQ(FindPairingTable(12), folder.filePath(QStringLiteral("12lanes.ASN"))) << "the data path's own comes first";
}

TEST(PairingTables, TheLeagueBuilderWritesAScheduleFromThem)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::LeagueBuilder().teams(6).weeks(1).schedule(20).build();
    // One row for each of the 20 weeks and a last one for the lane numbers. The columns are four
    // fixed ones and one for each of the six teams.
    EXPECT_EQ(LeagueConst.SchedRows, 21);
    EXPECT_EQ(LeagueConst.SchedCols, 10);
    EXPECT_EQ(LeagueConst.WeeksToBowl, 20);
    QFile lanes(folder.filePath(QStringLiteral("Lanes.tqk")));
    ASSERT_TRUE(lanes.open(QIODevice::ReadOnly));
    const QByteArray bytes = lanes.readAll();
    // Each row is a record of 93 bytes. From byte 33 on come one byte for the starting lane column
    // and one for each team. The last record starts at 20 * 93 = 1860 and has 0xFF in the first of
    // these bytes, followed by the lane numbers 1 to 6.
    ASSERT_EQ(bytes.size(), 21 * 93);
    EXPECT_EQ(bytes.mid(0, 12), "1 09/07/2004");
    EXPECT_EQ(bytes.mid(33, 7), QByteArray("\1\1\2\3\4\5\6", 7));
    EXPECT_EQ(bytes.mid(20 * 93 + 33, 7), QByteArray("\xFF\1\2\3\4\5\6", 7));
    EXPECT_TRUE(msgs.messages().empty());
}

} // namespace
