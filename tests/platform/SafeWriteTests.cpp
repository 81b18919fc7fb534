// Saves that fail or are killed part-way must leave every file either all old or all new.
#include "platform/Files.h"
#include "platform/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

void writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readRaw(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `save` in a child process and returns its exit code (the Kill fault ends it).
template <class F>
int inChild(F save)
{
    const pid_t child = fork();
    if (child == 0)
        std::_Exit(save() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct FaultCase {
    const char* name;
    plat::WriteFault::Kind kind;
    qint64 afterBytes;
    bool beforeRename;
};

class SafeWrite : public ::testing::TestWithParam<FaultCase> {
protected:
    void TearDown() override { plat::clearWriteFault(); }
};

} // namespace

// One record file of each size the league keeps, written at every interesting point of failure:
// the old file stays byte for byte, or (a kill after the rename) the new one is whole.
TEST_P(SafeWrite, RecordWriteLeavesTheOldFileWhole)
{
    const FaultCase c = GetParam();
    for (const auto& [name, length, records] : {std::tuple{"Constant.Tqk", 2048, 1}, std::tuple{"TeamRec.Tqk", 72, 10},
                                                std::tuple{"BowlrRec.Tqk", 384, 970}}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QByteArray old(length * records, '\0');
        for (int i = 0; i < old.size(); ++i)
            old[i] = char('a' + i % 26);
        writeRaw(path, old);

        // A point past the end of a small file is its last byte.
        plat::setWriteFault({c.kind, std::min<qint64>(c.afterBytes, old.size() - 1), QString(), c.beforeRename});
        auto save = [&] {
            plat::RecordFile f(path, length);
            return f.write(records, QByteArray(length, 'N'));
        };
        if (c.kind == plat::WriteFault::Kill) {
            EXPECT_EQ(inChild(save), plat::kKilledExitCode);
            plat::clearWriteFault();
            EXPECT_EQ(readRaw(path), old);
            EXPECT_EQ(plat::removeTempFiles(dir.path()), 1);
        } else {
            plat::RecordFile f(path, length);
            EXPECT_FALSE(f.write(records, QByteArray(length, 'N')));
            EXPECT_EQ(f.errorString(), "No space left on device");
            EXPECT_EQ(readRaw(path), old);
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({name}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SafeWrite,
                         ::testing::Values(FaultCase{"FailAtOnce", plat::WriteFault::Fail, 0, false},
                                           FaultCase{"FailAfter40", plat::WriteFault::Fail, 40, false},
                                           FaultCase{"FailAfter1000", plat::WriteFault::Fail, 1000, false},
                                           FaultCase{"KillAfter40", plat::WriteFault::Kill, 40, false},
                                           FaultCase{"KillAfter1000", plat::WriteFault::Kill, 1000, false},
                                           FaultCase{"KillBeforeRename", plat::WriteFault::Kill, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SafeWriteFiles, SeveralFilesAreReplacedTogetherOrNotAtAll)
{
    QTemporaryDir dir;
    const QString week = dir.filePath("05Oct12.Tql");
    const QString config = dir.filePath("Constant.Tqk");
    writeRaw(week, "old week");
    writeRaw(config, "old config");

    plat::setWriteFault({plat::WriteFault::Fail, 3, "05Oct12.Tql", false});
    QString error;
    QString failed;
    EXPECT_FALSE(plat::replaceFiles({{config, "new config"}, {week, "new week"}}, &error, &failed));
    EXPECT_EQ(error, "No space left on device");
    EXPECT_EQ(failed, week);
    EXPECT_EQ(readRaw(week), "old week");
    EXPECT_EQ(readRaw(config), "old config");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // The configuration is already in place when the week's rename fails: it is put back.
    plat::setWriteFault({plat::WriteFault::FailRename, 0, "05Oct12.Tql", false});
    EXPECT_FALSE(plat::replaceFiles({{config, "new config"}, {week, "new week"}}, &error, &failed));
    EXPECT_EQ(error, "Permission denied");
    EXPECT_EQ(failed, week);
    EXPECT_EQ(readRaw(week), "old week");
    EXPECT_EQ(readRaw(config), "old config");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    ASSERT_TRUE(plat::replaceFiles({{config, "new config"}, {week, "new week"}}, &error));
    EXPECT_EQ(readRaw(week), "new week");
    EXPECT_EQ(readRaw(config), "new config");
}

// A joint save killed at each of its steps: up to the commit list nothing has changed and the
// next opening clears the leftovers; from the list on, the opening finishes it. Either way the
// folder holds all old files or all new ones, and nothing else.
TEST(SafeWriteFiles, AJointSaveKilledAtAnyStepIsAllOldOrAllNewOnceFinished)
{
    const QStringList names{"Lanes.tqk", "Constant.Tqk", "Lanes.bak"};
    const struct {
        const char* name;
        plat::WriteFault fault;
        bool finished; // the new files are expected
    } steps[] = {
        {"writing the second file", {plat::WriteFault::Kill, 3, "Constant.Tqk", false}, false},
        {"the last file whole, not renamed", {plat::WriteFault::Kill, 0, "Lanes.bak", true}, false},
        {"list written, nothing renamed", {plat::WriteFault::Kill, 0, QString(), false, 0}, true},
        {"one renamed", {plat::WriteFault::Kill, 0, QString(), false, 1}, true},
        {"two renamed", {plat::WriteFault::Kill, 0, "Lanes.bak", false, 2}, true},
        {"all renamed, list not removed", {plat::WriteFault::Kill, 0, QString(), false, 3}, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        QTemporaryDir dir;
        for (const QString& n : names)
            writeRaw(dir.filePath(n), "old " + n.toUtf8());
        plat::setWriteFault(step.fault);
        EXPECT_EQ(inChild([&] {
                      QList<plat::FileReplacement> files;
                      for (const QString& n : names)
                          files.append({dir.filePath(n), "new " + n.toUtf8()});
                      return plat::replaceFiles(files);
                  }),
                  plat::kKilledExitCode);
        plat::clearWriteFault();
        EXPECT_EQ(plat::hasUnfinishedJointSave(dir.path()), step.finished);

        // The opening: the list first, then the leftovers.
        QString error;
        ASSERT_TRUE(plat::finishJointSave(dir.path(), &error)) << error.toStdString();
        plat::removeTempFiles(dir.path());
        EXPECT_FALSE(plat::hasUnfinishedJointSave(dir.path()));
        QStringList sorted = names;
        sorted.sort();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), sorted);
        for (const QString& n : names)
            EXPECT_EQ(readRaw(dir.filePath(n)), (step.finished ? "new " : "old ") + n.toUtf8()) << n.toStdString();
    }
}

// The commit list on its own: moves into place from another folder, a removal, the leftovers kept
// while a list is unfinished, and a list that cannot be finished kept with the reason.
TEST(SafeWriteFiles, CommitListsMoveRemoveAndWaitForTheirOpening)
{
    QTemporaryDir dir;
    const QString staged = dir.filePath("staged");
    ASSERT_TRUE(QDir(dir.path()).mkdir("staged"));
    writeRaw(staged + "/Constant.Tqk", "new config");
    writeRaw(dir.filePath("Constant.Tqk"), "old config");
    writeRaw(dir.filePath("01Sep21.Tql"), "gone");
    ASSERT_TRUE(plat::commitMoves(dir.path(), {{staged + "/Constant.Tqk", dir.filePath("Constant.Tqk")},
                                               {QString(), dir.filePath("01Sep21.Tql")}}));
    EXPECT_EQ(readRaw(dir.filePath("Constant.Tqk")), "new config");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Constant.Tqk"}));
    EXPECT_TRUE(QDir(staged).entryList(QDir::Files).isEmpty());

    // Killed after the first of two moves: the temporary still to be moved outlives a clean-up.
    writeRaw(dir.filePath("A.Tqk.tnxtmp"), "new a");
    writeRaw(dir.filePath("B.Tqk.tnxtmp"), "new b");
    plat::setWriteFault({plat::WriteFault::Kill, 0, QString(), false, 1});
    EXPECT_EQ(inChild([&] {
                  return plat::commitMoves(dir.path(), {{dir.filePath("A.Tqk.tnxtmp"), dir.filePath("A.Tqk")},
                                                        {dir.filePath("B.Tqk.tnxtmp"), dir.filePath("B.Tqk")}});
              }),
              plat::kKilledExitCode);
    plat::clearWriteFault();
    EXPECT_EQ(plat::removeTempFiles(dir.path()), 0);
    EXPECT_EQ(plat::listFiles(dir.path(), "*"), QStringList({"A.Tqk", "Constant.Tqk"}));
    ASSERT_TRUE(plat::finishJointSave(dir.path()));
    EXPECT_EQ(readRaw(dir.filePath("B.Tqk")), "new b");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"A.Tqk", "B.Tqk", "Constant.Tqk"}));

    // A move that cannot be made (its target is a folder) keeps the list and says why.
    ASSERT_TRUE(QDir(dir.path()).mkdir("C.Tqk"));
    writeRaw(dir.filePath("C.Tqk/inside"), "x");
    writeRaw(dir.filePath("C.Tqk.tnxtmp"), "new c");
    QString error;
    EXPECT_FALSE(plat::commitMoves(dir.path(), {{dir.filePath("C.Tqk.tnxtmp"), dir.filePath("C.Tqk")}}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(plat::hasUnfinishedJointSave(dir.path()));
    error.clear();
    EXPECT_FALSE(plat::finishJointSave(dir.path(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFile::exists(dir.filePath("C.Tqk.tnxtmp")));
}

// Scratch files staged in a folder of their own move into place together with that folder gone:
// a rename that fails leaves every old file and no scratch, and a kill at any move is finished by
// the next opening into all new files and no staging folder.
TEST(SafeWriteFiles, StagedFilesMoveIntoPlaceTogetherAndTheirFolderGoes)
{
    const QStringList names{"Constant.Tqk", "TeamRec.Tqk", "01Sep14.Tql"};
    const auto stage = [&](const QTemporaryDir& dir) {
        EXPECT_TRUE(QDir(dir.path()).mkdir("Stage"));
        QList<plat::FileMove> moves;
        for (const QString& n : names) {
            writeRaw(dir.filePath(n), "old " + n.toUtf8());
            EXPECT_TRUE(plat::writeScratchFile(dir.filePath("Stage/" + n), "new " + n.toUtf8()));
            moves.append({dir.filePath("Stage/" + n), dir.filePath(n)});
        }
        return moves;
    };
    const auto contents = [&](const QTemporaryDir& dir) {
        QStringList got;
        for (const QString& n : QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            got << n + '=' + QString::fromUtf8(readRaw(dir.filePath(n)));
        return got;
    };
    QStringList allNew, allOld;
    for (const QString& n : QStringList{"01Sep14.Tql", "Constant.Tqk", "TeamRec.Tqk"}) {
        allNew << n + "=new " + n;
        allOld << n + "=old " + n;
    }
    {
        QTemporaryDir dir;
        const QList<plat::FileMove> moves = stage(dir);
        ASSERT_TRUE(plat::moveFilesIntoPlace(moves, {dir.filePath("Stage")}));
        EXPECT_EQ(contents(dir), allNew);
    }
    {
        QTemporaryDir dir;
        const QList<plat::FileMove> moves = stage(dir);
        plat::setWriteFault({plat::WriteFault::FailRename, 0, "01Sep14.Tql", false});
        QString error, failed;
        EXPECT_FALSE(plat::moveFilesIntoPlace(moves, {dir.filePath("Stage")}, &error, &failed));
        plat::clearWriteFault();
        EXPECT_EQ(failed, dir.filePath("01Sep14.Tql"));
        EXPECT_FALSE(plat::hasUnfinishedJointSave(dir.path()));
        EXPECT_TRUE(QDir(dir.filePath("Stage")).isEmpty());
        QDir(dir.path()).rmdir("Stage");
        EXPECT_EQ(contents(dir), allOld);
    }
    for (int moved = 0; moved <= 3; ++moved) {
        SCOPED_TRACE(moved);
        QTemporaryDir dir;
        const QList<plat::FileMove> moves = stage(dir);
        plat::setWriteFault({plat::WriteFault::Kill, 0, QString(), false, moved});
        EXPECT_EQ(inChild([&] { return plat::moveFilesIntoPlace(moves, {dir.filePath("Stage")}); }), plat::kKilledExitCode);
        plat::clearWriteFault();
        ASSERT_TRUE(plat::finishJointSave(dir.path()));
        EXPECT_EQ(contents(dir), allNew);
    }
}

TEST(SafeWriteFiles, LeftoversAreNeverListedAndAreRemoved)
{
    QTemporaryDir dir;
    writeRaw(dir.filePath("05Oct12.Tql"), "w");
    writeRaw(dir.filePath("12Oct12.Tql.tnxtmp"), "half");
    writeRaw(dir.filePath("BowlrRec.Tqk.TNXTMP"), "half");
    EXPECT_EQ(plat::listFiles(dir.path(), "*"), QStringList({"05Oct12.Tql"}));
    EXPECT_EQ(plat::removeTempFiles(dir.path()), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"05Oct12.Tql"}));
}

TEST(RecordBatch, GathersWritesAndReplacesTheFileOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("BowlrRec.Tqk");
    writeRaw(path, QByteArray(8 * 3, 'o'));
    {
        plat::RecordBatch batch(path);
        plat::RecordFile f(path, 8);
        ASSERT_TRUE(f.write(2, QByteArray(8, 'b')));
        ASSERT_TRUE(f.write(5, QByteArray(8, 'e')));
        QByteArray rec;
        ASSERT_TRUE(f.read(2, rec));
        EXPECT_EQ(rec, QByteArray(8, 'b'));
        EXPECT_EQ(f.recordCount(), 5);
        EXPECT_EQ(readRaw(path), QByteArray(8 * 3, 'o')) << "nothing reaches the disk before the commit";
        ASSERT_TRUE(batch.commit());
    }
    EXPECT_EQ(readRaw(path), QByteArray(8, 'o') + QByteArray(8, 'b') + QByteArray(8, 'o') + QByteArray(8, '\0')
                                 + QByteArray(8, 'e'));

    {
        plat::RecordBatch dropped(path);
        plat::RecordFile f(path, 8);
        ASSERT_TRUE(f.write(1, QByteArray(8, 'x')));
    }
    EXPECT_EQ(readRaw(path).left(8), QByteArray(8, 'o')) << "a batch without a commit changes nothing";

    plat::setWriteFault({plat::WriteFault::Fail, 10, QString(), false});
    plat::RecordBatch failing(path);
    plat::RecordFile f(path, 8);
    ASSERT_TRUE(f.write(1, QByteArray(8, 'x')));
    QString error;
    EXPECT_FALSE(failing.commit(&error));
    EXPECT_EQ(error, "No space left on device");
    EXPECT_EQ(readRaw(path).left(8), QByteArray(8, 'o'));
    plat::clearWriteFault();
}

// A routine that must have each step on disk before the next flushes its batch as it goes.
TEST(RecordBatch, FlushWritesWhatWasGatheredAndGoesOnGathering)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("BowlrRec.Tqk");
    writeRaw(path, QByteArray(8 * 2, 'o'));
    plat::RecordBatch batch(path);
    plat::RecordFile f(path, 8);
    ASSERT_TRUE(f.write(1, QByteArray(8, 'a')));
    QByteArray image;
    ASSERT_TRUE(plat::readRecords(path, image));
    EXPECT_EQ(image, QByteArray(8, 'a') + QByteArray(8, 'o'));
    EXPECT_EQ(readRaw(path), QByteArray(8 * 2, 'o'));
    ASSERT_TRUE(batch.flush());
    EXPECT_EQ(readRaw(path), image);

    batch.replace(QByteArray(8, 'a') + QByteArray(8, 'b'));
    QByteArray rec;
    ASSERT_TRUE(f.read(2, rec));
    EXPECT_EQ(rec, QByteArray(8, 'b'));
    plat::setWriteFault({plat::WriteFault::Fail, 10, QString(), false});
    QString error;
    EXPECT_FALSE(batch.flush(&error));
    EXPECT_EQ(error, "No space left on device");
    EXPECT_EQ(readRaw(path), image) << "the file is as the last flush left it";
    ASSERT_TRUE(plat::readRecords(path, rec));
    EXPECT_EQ(rec, image) << "what failed to be written is not read as if it had been";
    plat::clearWriteFault();
}

TEST(RecordFile, GrowingCompletesAShortLastRecord)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TeamRec.Tqk");
    writeRaw(path, "abcdefghij"); // one record of 8 and two bytes of a second
    plat::RecordFile f(path, 8);
    ASSERT_TRUE(f.write(4, QByteArray(8, 'z')));
    EXPECT_EQ(readRaw(path), QByteArray("abcdefghij", 10) + QByteArray(14, '\0') + QByteArray(8, 'z'));
}
