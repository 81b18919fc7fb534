// An older league converted into a new league folder and opened by the main program: the week
// loads with its version and counted subs, and the renumbered subs' rows, high scores and master
// records agree.
#include "support/OldLeagueFiles.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "converter/ConvertRun.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/WeekFile.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ConvertedLeague, OpensInTheMainProgram)
{
    QTemporaryDir source;
    ASSERT_TRUE(source.isValid());
    const QString fixtures = QStringLiteral(TNX_FIXTURES_DIR "/converter/old-league");
    for (const QString& name : QDir(fixtures).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(fixtures + "/" + name, source.filePath(name)));
    tnxtest::OldRecord team = tnxtest::OldRecord::team();
    team.text("TeamName", "Pin Pals");
    ASSERT_TRUE(tnxtest::writeOldRecords(source.filePath("TeamRec.Tnk"), {team.bytes(), team.bytes()}));
    ASSERT_TRUE(tnxtest::writeOldRecords(source.filePath("BowlrRec.Tnk"), tnxtest::oldPeople({"Ann", "Bob", "Cy", "Dee", "Ed"}, "Lee")));
    ASSERT_TRUE(tnxtest::writeOldRecords(source.filePath("SubRec.Tnk"),
                                         tnxtest::oldPeople({"Gil", "Sub2", "Hal", "Sub4", "Sub5", "Sub6", "Ivy"}, "Lee")));

    // The converter fills the folder that is current, the league folder.
    tnxtest::TempLeagueFolder league;
    conv::ConvertTables tables;
    conv::DimConvertTables(tables);
    const conv::ConvertReport report =
        conv::ConvertWeekFiles(tables, source.path(), QDir::currentPath(), plat::listFiles(source.path(), "*.Tnl"));
    ASSERT_EQ(report.Converted, (QStringList{"00Start.Tql", "01JAN05.Tql"}));

    WeekFile = QStringLiteral("01JAN05.Tql");
    {
        // The converted configuration names no league type: the program asks; closing the
        // question by the window frame sets no flag.
        tnxtest::ModalScript modal;
        modal.expect("frmLeagueType", [](QDialog& d) { d.close(); });
        LoadWeekFile();
    }
    ASSERT_EQ(RetCode, 0);
    EXPECT_FLOAT_EQ(LeagueConst.WeekFileVersion, 5.2f);
    EXPECT_EQ(WeekDate, "01/05/2005");
    EXPECT_EQ(NumTeams, 2);
    EXPECT_EQ(BowlersPerTeam, 3);
    EXPECT_EQ(NumSubs, 2); // the deleted sub is not counted
    EXPECT_EQ(WeekNo, 1);
    EXPECT_EQ(FiftyFiftyToday, 12.0f);
    EXPECT_EQ(FiftyFiftyToDate, 14.0f);
    EXPECT_EQ(TeamWeek[1][31], 512.5f);
    EXPECT_EQ(BowlerWeek[2][2][0], 12.0f); // sub 7 bowling in a slot, behind bowler 5
    EXPECT_EQ(SubWeek[1][0], 6.0f);
    EXPECT_EQ(SubWeek[2][0], 12.0f);
    EXPECT_EQ(HiScores[2][5].RecNo, 8); // the deleted sub's season high
    EXPECT_EQ(HiScores[2][5].Score, 248);
    EXPECT_EQ(WeekComments, ""); // comments are not carried

    for (const auto& [recNo, first] : std::vector<std::pair<int, QString>>{{6, "Gil"}, {8, "Hal"}, {12, "Ivy"}}) {
        RecNo = int16_t(recNo);
        ASSERT_TRUE(GetBowlerRec());
        EXPECT_EQ(BowlerName, first + " Lee");
    }
}

} // namespace
