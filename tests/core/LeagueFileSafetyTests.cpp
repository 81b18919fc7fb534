// League files under failing saves and damaged inputs: a week and its configuration are saved
// together or not at all, and a damaged folder is reported without any file changing.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/OpenLeague.h"
#include "core/Schedule.h"
#include "core/Standings.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"

#include "platform/Files.h"
#include "platform/OldRuntime.h"

#include "setup/ScheduleModel.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

using tnxtest::LeagueBuilder;
using tnxtest::MessageScript;
using tnxtest::TempLeagueFolder;

namespace {

QByteArray readBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Every file of the league folder with its bytes.
std::map<QString, QByteArray> folderBytes()
{
    std::map<QString, QByteArray> all;
    for (const QString& name : QDir::current().entryList(QDir::Files | QDir::Hidden))
        all[name] = readBytes(name);
    return all;
}

// Runs `save` in a child process that the armed Kill fault ends part-way, then opens the league
// again, which clears what the killed save left.
void killedPartWay(const std::function<void()>& save)
{
    const pid_t child = fork();
    if (child == 0) {
        MessageScript msgs;
        save();
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    plat::clearWriteFault();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), plat::kKilledExitCode);
    CheckLeagueFiles();
}

class LeagueFileSafety : public ::testing::Test {
protected:
    void SetUp() override { weeks = LeagueBuilder().teams(4).positions(3).subs(2).weeks(2).build(); }
    void TearDown() override { plat::clearWriteFault(); }

    TempLeagueFolder folder;
    QStringList weeks;
};

} // namespace

// A save that fails or dies part-way through either file leaves the week and the configuration
// as they were, tells the user once and keeps the week marked unsaved.
TEST_F(LeagueFileSafety, AWeekAndItsConfigurationAreSavedTogetherOrNotAtAll)
{
    const struct {
        const char* file;
        plat::WriteFault::Kind kind;
        qint64 afterBytes;
        bool beforeRename;
    } cases[] = {
        {"02Sep21.Tql", plat::WriteFault::Fail, 0, false},   {"02Sep21.Tql", plat::WriteFault::Fail, 500, false},
        {"Constant.Tqk", plat::WriteFault::Fail, 1000, false}, {"02Sep21.Tql", plat::WriteFault::Kill, 500, false},
        {"Constant.Tqk", plat::WriteFault::Kill, 1000, false}, {"02Sep21.Tql", plat::WriteFault::Kill, 0, true},
    };
    ASSERT_EQ(WeekFile, "02Sep21.Tql");
    const auto before = folderBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " kind " << c.kind << " after " << c.afterBytes);
        LeagueConst.LeagueName = QStringLiteral("Renamed League").leftJustified(30);
        TeamWeek[1][5] += 1;
        DataChanged = -1;
        plat::setWriteFault({c.kind, c.afterBytes, QLatin1String(c.file), c.beforeRename});
        if (c.kind == plat::WriteFault::Kill) {
            killedPartWay([] { SaveWeekFile(); });
        } else {
            MessageScript msgs;
            EXPECT_FALSE(SaveWeekFile());
            EXPECT_EQ(msgs.prompts().size(), 1);
            EXPECT_TRUE(msgs.lastPrompt().startsWith(QLatin1String(c.file) + " could not be saved"))
                << msgs.lastPrompt().toStdString();
            EXPECT_TRUE(msgs.lastPrompt().contains("No space left on device")) << msgs.lastPrompt().toStdString();
            EXPECT_EQ(DataChanged, -1);
        }
        EXPECT_EQ(folderBytes(), before);
    }
    ASSERT_TRUE(SaveWeekFile());
    EXPECT_NE(readBytes("Constant.Tqk"), before.at("Constant.Tqk"));
    EXPECT_NE(readBytes("02Sep21.Tql"), before.at("02Sep21.Tql"));
}

// A week file its owner marked read-only is refused with the system's message, whoever runs the
// program, and neither it nor the configuration changes; once writable again it saves.
TEST_F(LeagueFileSafety, AReadOnlyWeekFileIsRefusedAndLeftAsItWas)
{
    const auto before = folderBytes();
    const QFileDevice::Permissions writable = QFile::permissions(WeekFile);
    ASSERT_TRUE(QFile::setPermissions(WeekFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    LeagueConst.LeagueName = QStringLiteral("Renamed League").leftJustified(30);
    TeamWeek[1][5] += 1;
    DataChanged = -1;
    {
        MessageScript msgs;
        EXPECT_FALSE(SaveWeekFile());
        EXPECT_EQ(msgs.prompts(), QStringList{"02Sep21.Tql could not be saved\n\nPermission denied"});
    }
    EXPECT_EQ(DataChanged, -1);
    EXPECT_EQ(folderBytes(), before);
    EXPECT_EQ(QFile::permissions(WeekFile) & QFileDevice::WriteOwner, QFileDevice::Permissions());
    ASSERT_TRUE(QFile::setPermissions(WeekFile, writable));
    EXPECT_TRUE(SaveWeekFile());
    EXPECT_NE(readBytes("02Sep21.Tql"), before.at("02Sep21.Tql"));
}

// Every save of every league file kind, failing or killed part-way: each file stays as it was, the
// user is told the file and the system's reason once, and the week stays unsaved.
TEST_F(LeagueFileSafety, EveryLeagueFileSaveLeavesTheOldFilesWhenItFails)
{
    weeks = LeagueBuilder().teams(4).positions(3).subs(2).weeks(2).schedule(10).build();
    DataPath = QDir::currentPath();
    ASSERT_TRUE(SaveProgramIni());
    const auto saveSchedule = [](bool replacing) {
        ScheduleModel schedule;
        ASSERT_TRUE(schedule.LoadLaneNos());
        schedule.Grid.SetTextMatrix(2, kNoteCol, QStringLiteral("Renamed"));
        schedule.ReplaceOnSave = replacing;
        schedule.SaveTheSchedule();
    };
    writeBytes("Lanes.bak", "an older schedule");
    const struct {
        const char* what;
        const char* file; // the file that fails
        std::function<void()> save;
    } saves[] = {
        {"configuration", "Constant.Tqk",
         [] {
             LeagueConst.LeagueName = QStringLiteral("Renamed League").leftJustified(30);
             SaveConstants();
         }},
        {"a team", "TeamRec.Tqk",
         [] {
             RecNo = 2;
             GetTeamRec();
             TeamRecBuf.TeamName = QStringLiteral("Renamed").leftJustified(30);
             PutTeamRec();
         }},
        {"a bowler", "BowlrRec.Tqk",
         [] {
             RecNo = 5;
             GetBowlerRec();
             BowlerRecBuf.Age = 77;
             PutBowlerRec();
         }},
        {"every bowler in one routine", "BowlrRec.Tqk",
         [] {
             MasterRecordsInMemory inMemory;
             for (RecNo = 1; RecNo <= 14; ++RecNo) {
                 GetBowlerRec();
                 BowlerRecBuf.Age = 77;
                 PutBowlerRec();
             }
         }},
        {"program settings", "QmInfoNx.Ini",
         [] {
             ProgramIni.ShowAboutBypass = 1;
             SaveProgramIni();
         }},
        {"schedule", "Lanes.tqk", [&] { saveSchedule(false); }},
        {"the schedule's configuration", "Constant.Tqk", [&] { saveSchedule(false); }},
        {"a new schedule, the old one kept aside", "Lanes.tqk", [&] { saveSchedule(true); }},
        {"the new schedule's backup", "Lanes.bak", [&] { saveSchedule(true); }},
    };
    const struct {
        const char* name;
        plat::WriteFault::Kind kind;
        qint64 afterBytes;
        bool beforeRename;
    } faults[] = {
        {"fail at once", plat::WriteFault::Fail, 0, false},
        {"fail after 40 bytes", plat::WriteFault::Fail, 40, false},
        {"killed after 40 bytes", plat::WriteFault::Kill, 40, false},
        {"killed before the rename", plat::WriteFault::Kill, 0, true},
    };
    const auto before = folderBytes();
    for (const auto& save : saves) {
        for (const auto& fault : faults) {
            SCOPED_TRACE(testing::Message() << save.what << ", " << fault.name);
            DataChanged = -1;
            plat::setWriteFault({fault.kind, fault.afterBytes, QLatin1String(save.file), fault.beforeRename});
            if (fault.kind == plat::WriteFault::Kill) {
                killedPartWay(save.save);
            } else {
                MessageScript msgs;
                save.save();
                plat::clearWriteFault();
                ASSERT_EQ(msgs.prompts().size(), 1);
                EXPECT_EQ(msgs.lastPrompt(), QLatin1String(save.file) + " could not be saved\n\nNo space left on device");
            }
            EXPECT_EQ(DataChanged, -1);
            EXPECT_EQ(folderBytes(), before);
            LoadConstants();
        }
    }
    // Without a fault each of them writes.
    std::set<QString> written;
    for (const auto& save : saves) {
        if (!written.insert(QLatin1String(save.file)).second)
            continue;
        SCOPED_TRACE(save.what);
        const QByteArray old = readBytes(save.file);
        save.save();
        EXPECT_NE(readBytes(save.file), old);
    }
}

// A joint save of league files killed at every step, in a child process: writing each file, each
// file whole before the renames, the commit list written, between every two renames and before
// the list is removed. After the next opening the folder is the one before the save or the one
// after it, byte for byte, never a mix, with nothing left over.
TEST_F(LeagueFileSafety, AJointSaveKilledAtEveryStepIsAllOldOrAllNewAfterTheNextOpening)
{
    weeks = LeagueBuilder().teams(4).positions(3).subs(2).weeks(2).schedule(10).build();
    writeBytes("Lanes.bak", "an older schedule");
    const auto saveSchedule = [](bool replacing) {
        ScheduleModel schedule;
        ASSERT_TRUE(schedule.LoadLaneNos());
        schedule.Grid.SetTextMatrix(2, kNoteCol, QStringLiteral("Renamed"));
        schedule.ReplaceOnSave = replacing;
        LeagueConst.LeagueName = QStringLiteral("Renamed League").leftJustified(30);
        ASSERT_TRUE(schedule.SaveTheSchedule());
    };
    const struct {
        const char* what;
        QStringList files; // in the order they are saved
        std::function<void()> save;
    } saves[] = {
        {"week and configuration", {"Constant.Tqk", "02Sep21.Tql"},
         [] {
             LeagueConst.LeagueName = QStringLiteral("Renamed League").leftJustified(30);
             TeamWeek[1][5] += 1;
             ASSERT_TRUE(SaveWeekFile());
         }},
        {"schedule and configuration", {"Lanes.tqk", "Constant.Tqk"}, [&] { saveSchedule(false); }},
        {"schedule, configuration and the old schedule kept aside", {"Lanes.tqk", "Constant.Tqk", "Lanes.bak"},
         [&] { saveSchedule(true); }},
    };
    const auto runInChild = [](const std::function<void()>& save) {
        const pid_t child = fork();
        if (child == 0) {
            MessageScript msgs;
            save();
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        plat::clearWriteFault();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const auto putBack = [](const std::map<QString, QByteArray>& files) {
        for (const QString& name : QDir::current().entryList(QDir::Files | QDir::Hidden))
            if (!files.count(name))
                QFile::remove(name);
        for (const auto& [name, bytes] : files)
            writeBytes(name, bytes);
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        const auto before = folderBytes();
        ASSERT_EQ(runInChild(save.save), 0);
        const auto after = folderBytes();
        for (const QString& name : save.files)
            EXPECT_NE(after.at(name), before.at(name)) << name.toStdString();
        EXPECT_EQ(after.size(), before.size());
        putBack(before);

        std::vector<std::pair<plat::WriteFault, bool>> steps; // the fault, and whether the save is finished
        for (const QString& name : save.files) {
            steps.push_back({{plat::WriteFault::Kill, 40, name, false}, false});
            steps.push_back({{plat::WriteFault::Kill, 0, name, true}, false});
        }
        for (int moved = 0; moved <= save.files.size(); ++moved)
            steps.push_back({{plat::WriteFault::Kill, 0, QString(), false, moved}, true});
        for (const auto& [fault, finished] : steps) {
            SCOPED_TRACE(testing::Message() << fault.fileName.toStdString() << " after " << fault.afterBytes
                                            << (fault.beforeRename ? " before its rename" : "") << " after moves "
                                            << fault.afterMoves);
            plat::setWriteFault(fault);
            EXPECT_EQ(runInChild(save.save), plat::kKilledExitCode);
            MessageScript msgs;
            EXPECT_TRUE(CheckLeagueFiles());
            EXPECT_TRUE(msgs.prompts().isEmpty());
            EXPECT_TRUE(folderBytes() == (finished ? after : before));
            putBack(before);
        }
    }
}

// Damaged folders are reported by name when the league opens, and nothing is written over them.
TEST_F(LeagueFileSafety, DamagedLeagueFilesAreReportedAndLeftAlone)
{
    const struct {
        const char* what;
        std::function<void()> damage;
        const char* line;
    } cases[] = {
        {"missing configuration", [] { QFile::remove("Constant.Tqk"); },
         "Constant.Tqk is missing: the league's settings are lost."},
        {"configuration cut", [] { writeBytes("Constant.Tqk", readBytes("Constant.Tqk").left(1000)); },
         "Constant.Tqk is damaged: it is shorter than its record."},
        {"team file cut", [] { writeBytes("TeamRec.Tqk", readBytes("TeamRec.Tqk").chopped(10)); },
         "TeamRec.Tqk is damaged: its last record is cut short."},
        {"bowler file cut", [] { writeBytes("BowlrRec.Tqk", readBytes("BowlrRec.Tqk").chopped(1)); },
         "BowlrRec.Tqk is damaged: its last record is cut short."},
        // Last: the list stays, and so do the temporaries it names.
        {"a commit list that cannot be read",
         [] {
             writeBytes(plat::kCommitListName, "not a list");
             writeBytes("02Sep21.Tql.tnxtmp", "a new week");
         },
         "A save that was cut short could not be finished: TnxCommit.tnxtmp cannot be read."},
    };
    const auto original = folderBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, bytes] : original)
            writeBytes(name, bytes);
        c.damage();
        const auto damaged = folderBytes();
        {
            MessageScript msgs;
            EXPECT_FALSE(CheckLeagueFiles());
            ASSERT_EQ(msgs.prompts().size(), 1);
            EXPECT_TRUE(msgs.lastPrompt().startsWith(QLatin1String(c.line))) << msgs.lastPrompt().toStdString();
            EXPECT_EQ(msgs.messages().front().title, "League Files");
        }
        // The newest week still loads; its repairs write no configuration of zeros.
        MessageScript quiet;
        LoadNewestWeek();
        EXPECT_EQ(folderBytes(), damaged);
    }
}

// Damaged files as they arrive from elsewhere, each put into a good league: every one gives its
// message, or loads without taking more than it holds, and no file of the folder changes. (The
// bad-week message has always run the file name into its first words.)
TEST_F(LeagueFileSafety, DamagedFixturesGiveTheirMessageAndChangeNoFile)
{
    enum Step { Open, LoadWeek, PairWeek1 };
    const struct {
        const char* fixture; // nullptr: the file is taken away
        const char* as;
        Step step;
        const char* message; // nullptr: the week loads and nothing is said
    } cases[] = {
        {nullptr, "Constant.Tqk", Open, "Constant.Tqk is missing: the league's settings are lost."},
        {"Constant-cut-at-1000-bytes.Tqk", "Constant.Tqk", Open, "Constant.Tqk is damaged: it is shorter than its record."},
        {"TeamRec-cut-inside-its-second-record.Tqk", "TeamRec.Tqk", Open, "TeamRec.Tqk is damaged: its last record is cut short."},
        {"BowlrRec-cut-inside-its-second-record.Tqk", "BowlrRec.Tqk", Open, "BowlrRec.Tqk is damaged: its last record is cut short."},
        {"week-record-number-30000.Tql", "02Sep21.Tql", LoadWeek, nullptr},
        {"week-record-number-minus-5.Tql", "02Sep21.Tql", LoadWeek, nullptr},
        {"week-record-number-1E+10.Tql", "02Sep21.Tql", LoadWeek, "02Sep21.Tqlwill not load properly"},
        {"week-date-empty-quotes.Tql", "02Sep21.Tql", LoadWeek, nullptr},
        {"Lanes-4teams-week-1-naming-team-32.tqk", "Lanes.tqk", PairWeek1, "There was an error with the schedule"},
    };
    const auto original = folderBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture ? c.fixture : c.as);
        for (const auto& [name, bytes] : original)
            writeBytes(name, bytes);
        QFile::remove("Lanes.tqk");
        if (c.fixture)
            writeBytes(c.as, readBytes(QStringLiteral(TNX_FIXTURES_DIR "/damaged/") + c.fixture));
        else
            QFile::remove(c.as);
        const auto damaged = folderBytes();

        MessageScript msgs;
        RetCode = 0;
        switch (c.step) {
        case Open:
            EXPECT_FALSE(CheckLeagueFiles());
            break;
        case LoadWeek:
            WeekFile = QString::fromLatin1(c.as);
            EXPECT_EQ(LoadWeekWithConfig(), c.message == nullptr);
            break;
        case PairWeek1:
            WeekNo = 1;
            EXPECT_FALSE(LoadWeekPairing());
            break;
        }
        if (c.message) {
            ASSERT_EQ(msgs.prompts().size(), 1) << msgs.prompts().join(" | ").toStdString();
            EXPECT_TRUE(msgs.lastPrompt().startsWith(QLatin1String(c.message))) << msgs.lastPrompt().toStdString();
        } else {
            EXPECT_TRUE(msgs.prompts().isEmpty()) << msgs.prompts().join(" | ").toStdString();
        }
        EXPECT_EQ(folderBytes(), damaged);
    }
}

// Row values that the program takes as Integers must fit them; a value that does not is a bad
// week, never a clamped one. Record numbers that name no record create none.
TEST_F(LeagueFileSafety, RowValuesOutOfRangeRefuseTheWeekAndNoRecordIsCreated)
{
    const struct {
        float value;
        bool loads;
    } cases[] = {{1e10f, false}, {-1e10f, false}, {30000.0f, true}, {-5.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        LoadNewestWeek();
        BowlerWeek[2][1][0] = c.value;
        ASSERT_TRUE(SaveWeekFile());
        const auto saved = folderBytes();
        RetCode = 0;
        {
            MessageScript msgs;
            LoadWeekFile();
        }
        EXPECT_EQ(RetCode == 2733, !c.loads);
        EXPECT_EQ(folderBytes(), saved) << "loading writes no record";
        for (const auto& [name, bytes] : saved)
            writeBytes(name, bytes);
        BowlerWeek[2][1][0] = 2; // back to the bowler the builder gave the place
        LeagueConst.LeagueName = LeagueConst.LeagueName;
        ASSERT_TRUE(SaveWeekFile());
    }
}

// What a save writes, the load takes back as it was; a text that cannot be written back is no
// week; a file cut inside its last number is cut short.
TEST_F(LeagueFileSafety, HeaderDatesAndCutFilesRoundTripOrAreRefused)
{
    LoadNewestWeek();
    WeekDate.clear();
    WeekComments.clear();
    ASSERT_TRUE(SaveWeekFile());
    const QByteArray emptyDate = readBytes(WeekFile);
    RetCode = 0;
    LoadWeekFile();
    ASSERT_NE(RetCode, 2733) << "a saved week always loads";
    EXPECT_EQ(WeekDate, "");
    ASSERT_TRUE(SaveWeekFile());
    EXPECT_EQ(readBytes(WeekFile), emptyDate);

    const QByteArray good = emptyDate;
    ASSERT_TRUE(good.endsWith(" \r\n\r\n")); // the last score, its blank, its line end, no comment
    const qsizetype lineEnd = good.indexOf("\r\n");
    const QByteArray rest = good.mid(lineEnd);
    const struct {
        const char* what;
        QByteArray bytes;
    } refused[] = {
        {"quoted date with a comma", "QM , 1.1.00 , \"10/05,2012\"" + rest},
        {"quoted date with outer blanks", "QM , 1.1.00 , \" 10/05/2012\"" + rest},
        {"quoted date holding a double quote", "QM , 1.1.00 , \"10/05/\"\"2012\"" + rest},
        {"quoted version holding a comma", "QM , \"1,1\" , 10/05/2012" + rest},
        {"quoted version holding a double quote", "QM , \"1.\"\"1\" , 10/05/2012" + rest},
        // The last high-score line, its trailing blank, its line end and the empty comment line.
        {"cut inside the last number", good.chopped(5)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        writeBytes(WeekFile, c.bytes);
        RetCode = 0;
        LoadWeekFile();
        EXPECT_EQ(RetCode, 2733);
        EXPECT_EQ(readBytes(WeekFile), c.bytes);
    }
}

TEST(LeagueValues, IntegersAndStandingsStayDefinedOnAnyLoadedValue)
{
    EXPECT_EQ(plat::TruncInteger(32767.9), 32767);
    EXPECT_EQ(plat::TruncInteger(-32768.9), -32768);
    EXPECT_EQ(plat::TruncInteger(1e10), 0);
    EXPECT_EQ(plat::TruncInteger(std::nan("")), 0);
    EXPECT_EQ(plat::CInt(2.5), 2);
    EXPECT_EQ(plat::CInt(40000.0), 0);

    QString pct;
    WinPercent(5, -2, pct); // a hand-edited negative lost count
    EXPECT_EQ(pct, "1000");
    WinPercent(5, -5, pct);
    EXPECT_EQ(pct, "1000");
    WinPercent(2, 2, pct);
    EXPECT_EQ(pct, ".500");
}
