#include "support/PracticeLeague.h"
#include "support/TempLeagueFolder.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The shipped practice league must be exactly what the program's writers make today; when a
// file format or the version text changes, run MakePracticeLeague data/practice again.
TEST(PracticeData, ShippedFilesAreWhatTheWritersMake)
{
    tnxtest::TempLeagueFolder temp;
    const QString made = temp.filePath(QStringLiteral("made"));
    ASSERT_TRUE(tnxtest::writePracticeLeague(made));
    const QString league = QString::fromLatin1(tnxtest::kPracticeLeagueFolder);
    const QDir shipped(QStringLiteral(TNX_DATA_DIR "/practice/") + league);
    const QDir fresh(made + u'/' + league);
    const QStringList names = fresh.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(shipped.entryList(QDir::Files, QDir::Name), names);
    for (const QString& name : names)
        EXPECT_EQ(bytesOf(shipped.filePath(name)), bytesOf(fresh.filePath(name))) << name.toStdString();
    // The data folder's read-me, which Print > "Readme F&ile" shows.
    const QString readme = QStringLiteral("ReadmeNx.txt");
    EXPECT_EQ(bytesOf(QStringLiteral(TNX_DATA_DIR "/practice/") + readme), bytesOf(made + u'/' + readme));
    EXPECT_TRUE(bytesOf(made + u'/' + readme).endsWith("\r\n"));
}
