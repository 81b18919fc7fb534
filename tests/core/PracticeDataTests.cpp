#include "support/PracticeLeague.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file beneath `root`, by its path relative to it, in name order.
QStringList filesBeneath(const QString& root)
{
    QStringList names;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(root).relativeFilePath(it.next());
    names.sort();
    return names;
}

} // namespace

// The shipped practice data must be exactly what the program's writers make today; when a file
// format or the version text changes, run MakePracticeLeague data/practice again.
TEST(PracticeData, ShippedFilesAreWhatTheWritersMake)
{
    tnxtest::TempLeagueFolder temp;
    const QString made = temp.filePath(QStringLiteral("made"));
    ASSERT_TRUE(tnxtest::writePracticeLeague(made));
    const QString shipped = QStringLiteral(TNX_DATA_DIR "/practice");
    const QStringList names = filesBeneath(made);
    EXPECT_EQ(names.size(), 17); // the eight samples, the read-me and the league made from them
    EXPECT_EQ(filesBeneath(shipped), names);
    for (const QString& name : names)
        EXPECT_EQ(bytesOf(shipped + u'/' + name), bytesOf(made + u'/' + name)) << name.toStdString();
    EXPECT_TRUE(bytesOf(made + QStringLiteral("/ReadmeNx.txt")).endsWith("\r\n"));
}
