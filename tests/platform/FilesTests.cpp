/*
 * Tries out file lookup, listing and replacement on real files in a temporary folder of each
 * test's own. The tests lay files down as raw bytes, call the platform function, then look at the
 * folder itself for names and contents. The two failing replacements are brought about by folder
 * rights and by a size limit; both expect the old bytes and no second file. Rights, size limit and
 * signal handler are changed for the attempt and put back afterwards.
 */
#include "platform/Files.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

void writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, so comparing with "old week" also fails when the
// file is gone.
QByteArray readRaw(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Files, FindFileIgnoresCase)
{
    QTemporaryDir dir;
    writeRaw(dir.filePath("LANES.TQK"), "x");
    EXPECT_EQ(QFileInfo(plat::findFile(dir.path(), "Lanes.tqk")).fileName(), "LANES.TQK");
    EXPECT_EQ(QFileInfo(plat::findFile(dir.path(), "Lanes.Tqk")).fileName(), "LANES.TQK");
    EXPECT_TRUE(plat::fileExists(dir.path(), "lanes.tqk"));
    // A file that does not exist keeps the spelling asked for.
    EXPECT_EQ(QFileInfo(plat::findFile(dir.path(), "Constant.Tqk")).fileName(), "Constant.Tqk");
    EXPECT_FALSE(plat::fileExists(dir.path(), "Constant.Tqk"));
}

TEST(Files, ListFilesMatchesAndSortsIgnoringCase)
{
    QTemporaryDir dir;
    for (const char* name : {"12jan13.tql", "05Oct12.TQL", "00Start.Tql", "99xxxxx.Tql", "05Oct12.Tqk", "x.tql.bak",
                             "00Start.$$$"})
        writeRaw(dir.filePath(name), "x");
    // A folder whose name fits the pattern must not be listed.
    QDir(dir.path()).mkdir("folder.tql");
    EXPECT_EQ(plat::listFiles(dir.path(), "*.tql"),
              QStringList({"00Start.Tql", "05Oct12.TQL", "12jan13.tql", "99xxxxx.Tql"}));
    // Ignoring case, "Tqk" sorts before "TQL" because k precedes l; by plain byte values "TQL"
    // would come first.
    EXPECT_EQ(plat::listFiles(dir.path(), "*.Tq?"),
              QStringList({"00Start.Tql", "05Oct12.Tqk", "05Oct12.TQL", "12jan13.tql", "99xxxxx.Tql"}));
    EXPECT_EQ(plat::listFiles(dir.path(), "*.$$$"), QStringList({"00Start.$$$"}));
}

// Folder permissions do not bind root, so under root the attempt runs in a child process that
// has given up its rights.
TEST(Files, ReplaceFileIntoReadOnlyFolderFailsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("05Oct12.Tql");
    writeRaw(path, "old week");
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                          | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readOnly));

    QString error;
    // The attempt may run in another process, where setting error would not reach this one. So the
    // outcome travels as the exit code and the message as the output bytes.
    const tnxtest::UnprivilegedRun run = tnxtest::runUnprivileged({}, [&](QByteArray& told) {
        const bool replaced = plat::replaceFile(path, "new week", &error);
        told = error.toUtf8();
        return replaced ? 1 : 0;
    });
    ASSERT_TRUE(run.ran) << "could not give up root rights";
    const bool replaced = run.code == 1;
    EXPECT_FALSE(run.output.isEmpty());
    // The folder needs its write right back before QTemporaryDir can remove what is in it.
    QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(readRaw(path), "old week");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"05Oct12.Tql"}));
}

// A write that runs out of room (a full disk, a quota) must leave the old file whole and no
// temporary file behind. The file-size limit stands in for the full disk and binds every user.
TEST(Files, ReplaceFileThatCannotBeWrittenKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("05Oct12.Tql");
    writeRaw(path, "old week");

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write return an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so the process may raise it again without special rights.
    small.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool ok = plat::replaceFile(path, QByteArray(4096, 'n'), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(readRaw(path), "old week");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"05Oct12.Tql"}));

    // With the limit lifted the same path can be replaced, so the failed attempt left nothing in
    // the way.
    ASSERT_TRUE(plat::replaceFile(path, "new week", &error)) << error.toStdString();
    EXPECT_EQ(readRaw(path), "new week");
}
