// The save that ends a posting: the week file, the configuration and the re-input snapshot taken
// for that week go to disk in one joint save. A kill at any step, a full disk or a rename that
// fails leaves all three of the night before or, once the next opening has finished the save, all
// three of the new night; a re-input then puts back the season before the newest saved week.
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include "core/OpenLeague.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/Files.h"
#include "scoring/Posting.h"
#include "scoring/RedoSnapshot.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a re-input puts back: every team's values 10 to 21, every bowler's and sub's values 10 to
// 45, the high-score lists.
struct Season {
    std::vector<float> values;
    std::vector<int> highs; // record number and score, place by place of every list
    bool operator==(const Season&) const = default;
};

Season seasonNow()
{
    Season s;
    for (int t = 1; t <= NumTeams; ++t) {
        for (int v = 10; v <= 21; ++v)
            s.values.push_back(TeamWeek[size_t(t)][size_t(v)]);
        for (int p = 1; p <= BowlersPerTeam; ++p)
            for (int v = 10; v < kWeekRowValues; ++v)
                s.values.push_back(BowlerWeek[size_t(p)][size_t(t)][size_t(v)]);
    }
    for (int k = 1; k <= NumSubs; ++k)
        for (int v = 10; v < kWeekRowValues; ++v)
            s.values.push_back(SubWeek[size_t(k)][size_t(v)]);
    for (const auto& place : HiScores)
        for (const HiScore& h : place)
            s.highs.insert(s.highs.end(), {h.RecNo, h.Score});
    return s;
}

// A night posted over the loaded week as the entry forms post one: the snapshot first, then the
// members (no games typed), then pins and games for every team's first bowler and every team.
void postNight(int week)
{
    WriteRedoSnapshot();
    // The entry forms count each member's series from the games typed: none here.
    for (int t = 1; t <= NumTeams; ++t)
        for (int p = 1; p <= BowlersPerTeam; ++p)
            BowlerWeek[size_t(p)][size_t(t)][9] = 0;
    for (int k = 1; k <= NumSubs; ++k)
        SubWeek[size_t(k)][9] = 0;
    BumpBowlerScores({});
    for (int t = 1; t <= NumTeams; ++t) {
        TeamWeek[size_t(t)][10] += float(500 + t);
        TeamWeek[size_t(t)][17] += 3;
        BowlerWeek[1][size_t(t)][10] += float(150 + t);
        BowlerWeek[1][size_t(t)][11] += 3;
    }
    WeekNo = int16_t(week);
    ReInputMode = -1;
}

// Runs `save` in a child process; its exit code (the Kill fault's when it ended it there).
int inChild(const std::function<bool()>& save)
{
    const pid_t child = fork();
    if (child == 0) {
        tnxtest::MessageScript msgs;
        std::_Exit(save() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    plat::clearWriteFault();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void putBack(const std::map<QString, QByteArray>& files)
{
    for (const auto& [name, bytes] : currentFolderFiles())
        if (!files.count(name))
            QFile::remove(name);
    for (const auto& [name, bytes] : files)
        writeFileBytes(name, bytes);
}

class PostingSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        weeks = tnxtest::LeagueBuilder().teams(4).positions(3).subs(2).weeks(2).build();
        // Week 2 posted over week 1 and saved: its snapshot names it.
        WeekFile = weeks[1];
        LoadWeekFile();
        seasonBefore2 = seasonNow();
        postNight(2);
        WeekFile = weeks[2];
        ASSERT_TRUE(SaveWeekFile());
        LoadNewestWeek();
        seasonBefore3 = seasonNow();
        before = currentFolderFiles();
    }
    void TearDown() override { plat::clearWriteFault(); }

    // Night 3 posted over the loaded week 2 and saved as a new week file.
    static bool postAndSaveNight3()
    {
        postNight(3);
        WeekFile = kWeek3;
        return SaveWeekFile();
    }
    // Re-entering the newest week as the Input menu does: reload it, put the snapshot back. The
    // season restored, or nothing when the snapshot was refused.
    static std::optional<Season> reInputNewest()
    {
        LoadNewestWeek();
        if (!RestoreRedoSnapshot())
            return std::nullopt;
        return seasonNow();
    }

    static inline const QString kWeek3 = QStringLiteral("03Sep28.Tql");
    tnxtest::TempLeagueFolder folder;
    QStringList weeks;
    Season seasonBefore2, seasonBefore3;
    std::map<QString, QByteArray> before;
};

} // namespace

// Killed at every file call of the save (part-way through each new file, once each is whole, and
// between the moves under the commit list): after the next opening the folder is the one before
// the night or the one after it, byte for byte, and the snapshot always belongs to the newest week.
TEST_F(PostingSave, AKilledSaveLeavesWeekConfigurationAndSnapshotOfOneNight)
{
    ASSERT_EQ(inChild(postAndSaveNight3), 0);
    const auto after = currentFolderFiles();
    ASSERT_EQ(after.size(), before.size() + 1);
    // The files of the joint save in the order written: the configuration when it changed, the
    // week, the snapshot.
    QStringList saved = {kWeek3, "RedoScores.tqk"};
    if (after.at("Constant.Tqk") != before.at("Constant.Tqk"))
        saved.prepend("Constant.Tqk");
    for (const auto& [name, bytes] : before) {
        if (!saved.contains(name)) {
            EXPECT_EQ(after.at(name), bytes) << name.toStdString();
        }
    }
    EXPECT_TRUE(after.at("RedoScores.tqk").endsWith("\r\n\"03Sep28.Tql\"\r\n"));
    // Entering night 3 once and re-entering it give the same files.
    ASSERT_EQ(reInputNewest(), seasonBefore3);
    ASSERT_TRUE(postAndSaveNight3());
    EXPECT_TRUE(currentFolderFiles() == after);
    putBack(before);

    std::vector<std::pair<plat::WriteFault, bool>> steps; // the fault, and whether the night is finished
    for (const QString& name : saved) {
        steps.push_back({{plat::WriteFault::Kill, 0, name, false}, false});
        steps.push_back({{plat::WriteFault::Kill, 40, name, false}, false});
        steps.push_back({{plat::WriteFault::Kill, 0, name, true}, false});
    }
    for (int moved = 0; moved <= saved.size(); ++moved)
        steps.push_back({{plat::WriteFault::Kill, 0, QString(), false, moved}, true});
    for (const auto& [fault, finished] : steps) {
        SCOPED_TRACE(testing::Message() << fault.fileName.toStdString() << " after " << fault.afterBytes
                                        << (fault.beforeRename ? " before its rename" : "") << " after moves "
                                        << fault.afterMoves);
        LoadNewestWeek();
        plat::setWriteFault(fault);
        EXPECT_EQ(inChild(postAndSaveNight3), plat::kKilledExitCode);
        tnxtest::MessageScript msgs;
        EXPECT_TRUE(CheckLeagueFiles());
        EXPECT_TRUE(currentFolderFiles() == (finished ? after : before));
        EXPECT_EQ(reInputNewest(), finished ? seasonBefore3 : seasonBefore2);
        EXPECT_EQ(msgs.prompts(), QStringList());
        putBack(before);
    }
}

// A full disk or a rename that fails at any of the three files: the posting's save is refused
// with the file and the system's reason, nothing on disk changes, and the night stays in memory
// with its snapshot, so that the next save writes both.
TEST_F(PostingSave, AFailedSaveChangesNoFileAndKeepsTheSnapshotForTheNextSave)
{
    LeagueConst.LeagueName = QStringLiteral("Renamed League").leftJustified(30); // the configuration is saved too
    const auto renamed = LeagueConst;
    for (const char* name : {"Constant.Tqk", "03Sep28.Tql", "RedoScores.tqk"})
        for (const auto kind : {plat::WriteFault::Fail, plat::WriteFault::FailRename}) {
            SCOPED_TRACE(testing::Message() << name << " kind " << kind);
            LoadNewestWeek();
            LeagueConst = renamed;
            tnxtest::MessageScript msgs;
            plat::setWriteFault({kind, 10, QLatin1String(name), false});
            EXPECT_FALSE(postAndSaveNight3());
            plat::clearWriteFault();
            const QString reason = kind == plat::WriteFault::Fail ? "No space left on device" : "Permission denied";
            EXPECT_EQ(msgs.prompts(), QStringList{QLatin1String(name) + " could not be saved\n\n" + reason});
            EXPECT_EQ(DataChanged, -1);
            EXPECT_TRUE(currentFolderFiles() == before);
            EXPECT_FALSE(PendingRedoSnapshot.isEmpty());
            ASSERT_TRUE(SaveWeekFile());
            EXPECT_TRUE(PendingRedoSnapshot.isEmpty());
            EXPECT_EQ(reInputNewest(), seasonBefore3);
            putBack(before);
        }
}

// A snapshot taken for another week than the one re-entered is refused by name, and the loaded
// week stays as it was; one without a name (an older program's) is taken.
TEST_F(PostingSave, ASnapshotOfAnotherWeekIsRefused)
{
    tnxtest::MessageScript msgs;
    QByteArray snapshot = before.at("RedoScores.tqk");
    ASSERT_TRUE(snapshot.endsWith("\r\n\"02Sep21.Tql\"\r\n"));
    writeFileBytes("RedoScores.tqk", snapshot.left(snapshot.lastIndexOf("\r\n\"")) + "\r\n\"01Sep14.Tql\"\r\n");
    LoadNewestWeek();
    const Season loaded = seasonNow();
    EXPECT_EQ(reInputNewest(), std::nullopt);
    EXPECT_EQ(msgs.prompts(), QStringList{"This week cannot be re-entered: RedoScores.tqk was taken for 01Sep14.Tql, "
                                          "not for 02Sep21.Tql. Nothing was changed."});
    EXPECT_EQ(seasonNow(), loaded);

    writeFileBytes("RedoScores.tqk", snapshot.left(snapshot.lastIndexOf("\r\n\"")));
    EXPECT_EQ(reInputNewest(), seasonBefore2);
    // A week loaded over an unsaved posting drops its snapshot: nothing is saved with another week.
    postNight(3);
    LoadNewestWeek();
    EXPECT_TRUE(PendingRedoSnapshot.isEmpty());
}
