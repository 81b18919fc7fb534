// Entering averages and the calculate-or-keep marks over the season's week files.
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "setup/SeasonAverages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>

using tnxtest::LeagueBuilder;
using tnxtest::TempLeagueFolder;

namespace {

void loadWeek(const QString& name)
{
    WeekFile = name;
    RetCode = 0;
    LoadWeekFile();
    ASSERT_EQ(RetCode, 0) << name.toStdString();
}

void editWeek(const QString& name, const std::function<void()>& edit)
{
    loadWeek(name);
    edit();
    ASSERT_TRUE(SaveWeekFile());
}

float bookAverage(int recNo)
{
    RecNo = int16_t(recNo);
    GetBowlerRec();
    return BowlerRecBuf.BookAverage;
}

void setBookAverage(int recNo, float value)
{
    RecNo = int16_t(recNo);
    GetBowlerRec();
    BowlerRecBuf.BookAverage = value;
    PutBowlerRec();
}

void setTotals(WeekRow& row, float games, float pins, std::array<float, 3> night = {0, 0, 0})
{
    row[11] = games;
    row[10] = pins;
    row[3] = night[0];
    row[4] = night[1];
    row[5] = night[2];
    row[9] = night[0] + night[1] + night[2];
    row[12] = 0;
}

// Two teams of two, two subs, two weeks of three games, 21 games before an entering average:
// A (record 1) reaches 21 games with 3780 pins in week 2, B (2) reaches 23 with 4200 pins and
// 190, 200, 210 that night, C (3) jumps from 19 to 24 games, D (4) has 180.5 in his record;
// sub 1 (record 5) is hidden with 77. The start week holds 99 for A.
QStringList buildEnteringLeague()
{
    const QStringList weeks = LeagueBuilder()
                                  .teams(2)
                                  .positions(2)
                                  .subs(2)
                                  .weeks(2)
                                  .configure([](ConstantRec& c) {
                                      c.EntAvgGames = 21;
                                      c.GamesPerSession = 3;
                                  })
                                  .build();
    for (int n = 1; n <= 6; ++n)
        setBookAverage(n, n == 4 ? 180.5f : 0);
    editWeek(weeks[0], [] { BowlerWeek[1][1][12] = 99; });
    editWeek(weeks[1], [] {
        setTotals(BowlerWeek[1][1], 18, 3240);
        setTotals(BowlerWeek[2][1], 20, 3600);
        setTotals(BowlerWeek[1][2], 19, 3400);
        SubWeek[1][34] = 1;
        SubWeek[1][12] = 77;
    });
    editWeek(weeks[2], [] {
        setTotals(BowlerWeek[1][1], 21, 3780, {180, 180, 180});
        setTotals(BowlerWeek[2][1], 23, 4200, {190, 200, 210});
        setTotals(BowlerWeek[1][2], 24, 4300, {180, 180, 180});
        setTotals(BowlerWeek[2][2], 30, 5400, {180, 180, 180});
        SubWeek[1][34] = 1;
        SubWeek[1][12] = 77;
    });
    return weeks;
}

} // namespace

TEST(EnteringAverages, RecomputedAtTheThresholdAndCopiedIntoLaterWeeks)
{
    TempLeagueFolder folder;
    const QStringList weeks = buildEnteringLeague();
    const QByteArray startWeek = currentFolderFiles().at(weeks[0]);
    tnxtest::MessageScript msgs;

    ASSERT_TRUE(RecomputeEnteringAveragesAllWeeks());
    EXPECT_EQ(WeekFile, weeks[2]);
    EXPECT_EQ(BowlerWeek[1][1][12], 180); // 3780 / 21
    EXPECT_EQ(BowlerWeek[2][1][12], 180); // (4200 - 200 - 210) / 21 = 180.47
    EXPECT_EQ(BowlerWeek[1][2][12], 0);   // 24 games and none yet
    EXPECT_EQ(BowlerWeek[2][2][12], 180); // 180.5 in the record
    EXPECT_EQ(SubWeek[1][12], 77);        // hidden
    EXPECT_EQ(bookAverage(1), 180);
    EXPECT_EQ(bookAverage(2), 180);
    EXPECT_EQ(bookAverage(4), 180.5f);
    loadWeek(weeks[1]);
    EXPECT_EQ(BowlerWeek[1][1][12], 0);
    EXPECT_EQ(BowlerWeek[2][2][12], 180);
    EXPECT_EQ(currentFolderFiles().at(weeks[0]), startWeek);

    // The zeroing pass clears every week but the start week, hidden subs too.
    ASSERT_TRUE(ZeroEnteringAveragesAllWeeks());
    for (const QString& week : {weeks[1], weeks[2]}) {
        loadWeek(week);
        EXPECT_EQ(BowlerWeek[2][2][12], 0);
        EXPECT_EQ(SubWeek[1][12], 0);
    }
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(bookAverage(n), 0);
    EXPECT_EQ(currentFolderFiles().at(weeks[0]), startWeek);
    EXPECT_TRUE(msgs.prompts().isEmpty());
}

TEST(EnteringAverages, NoThresholdComputesNothing)
{
    for (int16_t games : {int16_t(0), int16_t(-3)}) {
        TempLeagueFolder folder;
        const QStringList weeks = buildEnteringLeague();
        LeagueConst.EntAvgGames = games;
        RecomputeEnteringAverages();
        EXPECT_EQ(BowlerWeek[1][1][12], 0);
        EXPECT_EQ(BowlerWeek[2][2][12], 180);
        EXPECT_EQ(bookAverage(1), 0);
    }
}

TEST(EnteringAverages, ListShowsWholeBookAveragesAndTheNextBowlerDue)
{
    TempLeagueFolder folder;
    buildEnteringLeague();
    const std::vector<EntAvgLine> lines = EntAvgLines();
    ASSERT_EQ(lines.size(), 5u); // four bowlers and the active sub
    RecNo = 4;
    GetBowlerRec();
    EXPECT_EQ(lines[3].text, BowlerName.leftJustified(30) + QString(19, u' ') + "180   30  ");
    EXPECT_EQ(lines[3].text.size(), 59);
    EXPECT_EQ(NextDueEntAvg(lines), 0); // A: 21 games, none yet
}

TEST(EnteringAverages, WeekThatDoesNotLoadIsReportedOnceAndPassedOver)
{
    TempLeagueFolder folder;
    const QStringList weeks = buildEnteringLeague();
    {
        QFile f(weeks[1]);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() / 2));
    }
    const QByteArray bad = currentFolderFiles().at(weeks[1]);
    tnxtest::MessageScript msgs;
    ASSERT_TRUE(RecomputeEnteringAveragesAllWeeks());
    ASSERT_EQ(msgs.prompts().size(), 1);
    EXPECT_TRUE(msgs.prompts()[0].startsWith(weeks[1] + "will not load properly"));
    EXPECT_EQ(currentFolderFiles().at(weeks[1]), bad);
    EXPECT_EQ(WeekFile, weeks[2]);
    EXPECT_EQ(BowlerWeek[1][1][12], 180);
    EXPECT_TRUE(DataMenusEnabled());
}

// A save that fails ends the walk: the week it failed on and the weeks after it keep their files,
// the records are never behind a saved week, and the walk run again finishes the job.
TEST(EnteringAverages, WalkEndedByAFailedSaveLeavesEveryFileWhole)
{
    // The newest week (its name is known once the league is built), or the master records.
    for (const QString& failing : {QString(), QStringLiteral("BowlrRec.Tqk")}) {
        TempLeagueFolder folder;
        const QStringList weeks = buildEnteringLeague();
        const QString file = failing.isEmpty() ? weeks[2] : failing;
        SCOPED_TRACE(file.toStdString());
        const auto before = currentFolderFiles();
        tnxtest::MessageScript msgs;
        plat::setWriteFault({plat::WriteFault::Fail, 10, file, false});
        EXPECT_FALSE(RecomputeEnteringAveragesAllWeeks());
        plat::clearWriteFault();
        EXPECT_EQ(msgs.prompts(), QStringList {file + " could not be saved\n\nNo space left on device"});
        auto after = currentFolderFiles();
        EXPECT_EQ(after.size(), before.size()) << "no file is left half-made";
        EXPECT_EQ(after.at(weeks[0]), before.at(weeks[0]));
        EXPECT_EQ(after.at(weeks[2]), before.at(weeks[2]));
        if (file == weeks[2])
            EXPECT_EQ(bookAverage(1), 180) << "the records are written before their week";
        else
            EXPECT_EQ(after.at(file), before.at(file));

        ASSERT_TRUE(RecomputeEnteringAveragesAllWeeks());
        EXPECT_EQ(BowlerWeek[1][1][12], 180);
        EXPECT_EQ(BowlerWeek[2][1][12], 180);
        EXPECT_EQ(bookAverage(2), 180);
    }
}

namespace {

// One team of one bowler (record 1), three games a night, four weeks: 0, 3, 6, 9 and 12 games,
// 170 a game up to 9 games and a 600 series in week 4; book average 165 in the start week.
QStringList buildKeepLeague(int keep)
{
    const QStringList weeks = LeagueBuilder()
                                  .teams(2)
                                  .positions(1)
                                  .subs(0)
                                  .weeks(4)
                                  .configure([keep](ConstantRec& c) {
                                      c.KeepAvgGames = int16_t(keep);
                                      c.GamesPerSession = 3;
                                      c.AvgDecimals = 0;
                                  })
                                  .build();
    setBookAverage(1, 0);
    for (int w = 0; w <= 4; ++w) {
        editWeek(weeks[w], [w] {
            WeekRow& row = BowlerWeek[1][1];
            if (w == 4)
                setTotals(row, 12, 1530 + 600, {200, 200, 200});
            else
                setTotals(row, 3 * w, 510 * w, w == 0 ? std::array<float, 3> {0, 0, 0} : std::array<float, 3> {170, 170, 170});
            row[12] = w == 0 ? 165 : 0;
            row[30] = 2;
        });
    }
    DataChanged = 0;
    return weeks;
}

} // namespace

TEST(CalcKeep, BookAverageKeptUnderTheCountThenCalculated)
{
    TempLeagueFolder folder;
    const QStringList weeks = buildKeepLeague(9);
    tnxtest::MessageScript msgs;
    ASSERT_TRUE(SetCalcKeepAllWeeks());
    EXPECT_TRUE(msgs.prompts().isEmpty());
    EXPECT_EQ(WeekFile, weeks[4]);
    for (int w = 0; w <= 4; ++w) {
        SCOPED_TRACE(w);
        loadWeek(weeks[w]);
        const WeekRow& row = BowlerWeek[1][1];
        if (w < 3) {
            EXPECT_EQ(row[30], 2);
            EXPECT_EQ(row[12], 165);
            EXPECT_EQ(row[13], 165);
            EXPECT_EQ(row[14], 165);
        } else {
            EXPECT_EQ(row[30], 1);
            EXPECT_EQ(row[14], w == 3 ? 170 : 177); // 2130 / 12
        }
    }
    // The prior average of week 4 is that of the 9 games before it.
    EXPECT_EQ(BowlerWeek[1][1][13], 170);
    EXPECT_EQ(bookAverage(1), 165);
}

TEST(CalcKeep, NoKeepCountCalculatesEveryWeekAndKeepsTheBookAverage)
{
    TempLeagueFolder folder;
    const QStringList weeks = buildKeepLeague(0);
    setBookAverage(1, 165);
    ASSERT_TRUE(SetCalcKeepAllWeeks());
    for (int w = 0; w <= 4; ++w) {
        loadWeek(weeks[w]);
        EXPECT_EQ(BowlerWeek[1][1][30], 1) << w;
    }
    EXPECT_EQ(BowlerWeek[1][1][14], 177);
    EXPECT_EQ(bookAverage(1), 165);
}

// A save that fails is told once, and the walk does not answer that every mark was set (the
// dialog would follow the failure with "have been set").
TEST(CalcKeep, AFailedSaveIsNotReportedAsDone)
{
    for (const QString& failing : {QStringLiteral("week"), QStringLiteral("BowlrRec.Tqk")}) {
        TempLeagueFolder folder;
        const QStringList weeks = buildKeepLeague(9);
        const QString file = failing == "week" ? weeks.last() : failing;
        SCOPED_TRACE(file.toStdString());
        tnxtest::MessageScript msgs;
        plat::setWriteFault({plat::WriteFault::Fail, 10, file, false});
        EXPECT_FALSE(SetCalcKeepAllWeeks());
        plat::clearWriteFault();
        EXPECT_EQ(msgs.prompts(), QStringList {file + " could not be saved\n\nNo space left on device"});
    }
}

TEST(CalcKeep, CancelAtTheSavePromptChangesNoWeek)
{
    TempLeagueFolder folder;
    buildKeepLeague(9);
    const auto before = currentFolderFiles();
    DataChanged = -1;
    tnxtest::MessageScript msgs;
    msgs.answer(plat::IDCANCEL);
    EXPECT_FALSE(SetCalcKeepAllWeeks());
    EXPECT_EQ(msgs.prompts(), QStringList {"Data has not been saved! Save it Now?"});
    EXPECT_EQ(currentFolderFiles(), before);
}
