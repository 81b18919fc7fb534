// League folders: the name rule, making and renaming them, the practice samples, the league type.
#include "setup/LeagueFolders.h"

#include "platform/PasswordStore.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "formats/Records.h"
#include "platform/RecordFile.h"
#include "support/MemoryPasswordStore.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as the marker "<missing>", so a copy that was not made
// differs from one that is merely empty.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Hidden entries are listed too, so a stray ".x" folder would show up in a comparison. The order
// is case-sensitive, with capitals first: "bowling" stands after "Tuesday Mixed".
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A data path holding the shipped samples (and nothing else).
struct SampleDataPath {
    // The samples are copied under their source names, then the temporary folder becomes the one
    // place searched for them. The member temp is declared below but already exists when this body
    // runs, because members are constructed before the constructor's body.
    SampleDataPath()
    {
        DataPath = temp.path();
        for (const PracticeSample& s : kPracticeSamples)
            QFile::copy(QStringLiteral(TNX_DATA_DIR "/practice/") + QString::fromLatin1(s.source),
                        temp.filePath(QString::fromLatin1(s.source)));
        SetPracticeSampleFolders({temp.path()});
    }
    // The search list is shared by the whole program, so it is emptied here. The body runs before
    // temp is destroyed, so the list does not go on naming a deleted folder.
    ~SampleDataPath() { SetPracticeSampleFolders({}); }
    tnxtest::TempLeagueFolder temp;
};

} // namespace

TEST(LeagueFolderName, WholeNameIsCheckedWhateverAPasteBrought)
{
    // Fifty characters is the longest name accepted. This string passes below, and the same string
    // with one more x, 51 characters, is refused.
    const QString fifty(50, u'x');
    // Blanks around a name do not make it bad; a name of nothing but blanks does, as the list of
    // bad names shows.
    for (const QString& good : {QString("Thursday night mixed doubles"), fifty, QString("  Tuesday  "),
                                QString("A-B_c@d!e {1}~"), QString("Caf\u00e9")})
        EXPECT_TRUE(IsLeagueFolderName(good)) << good.toStdString();
    // Apart from the empty, blank and overlong ones, each of these either starts with a dot or
    // holds a separator, a wildcard, another reserved character or a control character. A paste
    // can bring a tab or a line break that is hard to see in an edit box.
    for (const QString& bad : {QString(), QString("   "), QString("."), QString(".."), QString(".x"), QString("../x"),
                               QString("a|b"), QString("a/b"), QString("a\\b"), QString("a:b"), QString("a*"),
                               QString("a?"), QString("<a>"), QString("a\"b"), QString("a\tb"), QString("a\nb"),
                               fifty + u'x'})
        EXPECT_FALSE(IsLeagueFolderName(bad)) << bad.toStdString();
}

TEST(LeagueFolderName, FolderIsMadeStrictlyBeneathTheParentAndNeverTwiceInAnyCase)
{
    tnxtest::TempLeagueFolder temp;
    // The parent lies one level down, so that a folder made through "../x" would land in temp,
    // where the listing further on would show it.
    ASSERT_TRUE(QDir(temp.path()).mkdir("data"));
    const QString data = temp.filePath("data");
    ASSERT_TRUE(QDir(data).mkdir("Bowling"));
    // A case-sensitive file system would accept "bowling" beside "Bowling", so the refusal cannot
    // be left to mkdir; it takes a comparison with the names already there.
    EXPECT_FALSE(MakeLeagueFolder(data, "bowling"));
    EXPECT_FALSE(MakeLeagueFolder(data, "../x"));
    EXPECT_FALSE(MakeLeagueFolder(data, ".x"));
    // The blanks that the name rule lets pass are cut off before the folder is made, as the next
    // listing shows.
    EXPECT_TRUE(MakeLeagueFolder(data, " Friday Fives "));
    EXPECT_EQ(entries(data), (QStringList{"Bowling", "Friday Fives"}));
    EXPECT_EQ(entries(temp.path()), QStringList{"data"});
    // The answer is the spelling on disk, not the one asked for.
    EXPECT_EQ(ExistingFolderNamed(data, "FRIDAY FIVES"), "Friday Fives");
}

TEST(LeagueFolderRename, CaseOnlyChangesNothingAndTheKeyringEntryMovesWithTheFolder)
{
    // The store works on this object rather than on a copy: the test adds an entry after
    // installing the store and later reads the moved entry from here.
    MemoryPasswordStore::Contents keyring;
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(keyring));
    tnxtest::TempLeagueFolder temp;
    const QDir data(temp.path());
    for (const char* name : {"bowling", "Tuesday", "Friday"})
        ASSERT_TRUE(data.mkdir(name));
    // A file inside "Friday" lets the end of the test show that the refused renames left the
    // folder's content alone as well as its name.
    QFile::copy(TNX_DATA_DIR "/practice/Constant.TQX", data.filePath("Friday/Constant.Tqk"));
    // Passwords are filed under the absolute path of the league folder, so a renamed folder would
    // lose its password unless the entry were moved to the new path.
    keyring.entries[data.absoluteFilePath("Tuesday")] = "secret";

    // Changing nothing but the case counts as neither a rename nor an error; the listing below
    // still has "bowling" in lower case.
    EXPECT_EQ(RenameLeagueFolder(data.path(), "bowling", "Bowling"), RenameOutcome::Unchanged);
    EXPECT_EQ(RenameLeagueFolder(data.path(), "Tuesday", "Tuesday Mixed"), RenameOutcome::Renamed);
    EXPECT_EQ(entries(data.path()), (QStringList{"Friday", "Tuesday Mixed", "bowling"}));
    EXPECT_EQ(keyring.entries, (std::map<QString, QString>{{data.absoluteFilePath("Tuesday Mixed"), "secret"}}));

    // Onto an existing folder (any case; on Linux a rename onto an empty folder would succeed).
    QString error;
    EXPECT_EQ(RenameLeagueFolder(data.path(), "Friday", "BOWLING", &error), RenameOutcome::Failed);
    EXPECT_EQ(error, "File already exists");
    // A name that breaks the name rule gets a different error text from a name that is taken.
    EXPECT_EQ(RenameLeagueFolder(data.path(), "Friday", "../Friday", &error), RenameOutcome::Failed);
    EXPECT_EQ(error, "Bad file name or number");
    EXPECT_EQ(entries(data.path()), (QStringList{"Friday", "Tuesday Mixed", "bowling"}));
    EXPECT_EQ(entries(data.filePath("Friday")), QStringList{"Constant.Tqk"});
    // The keyring is a local variable, so the store that uses it has to be replaced before the
    // test returns.
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
}

TEST(LeagueType, FlagsOfEachTypeAndTheTypeTheFlagsStandFor)
{
    // Each row is in the order adult male, adult female, junior male, junior female, and its index
    // is the type. Type 0 is both adult groups, types 1 and 2 are one adult group alone, type 3 is
    // all four.
    const std::array<int16_t, 4> flags[] = {{1, 1, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 1, 1}};
    for (int type = 0; type < 4; ++type) {
        // All flags start at 1, so a type has to clear the ones it lacks. Type 1, for instance,
        // must turn three of them off.
        LeagueConst.AdultMale = LeagueConst.AdultFemale = LeagueConst.JrMale = LeagueConst.JrFemale = 1;
        SetLeagueType(type);
        EXPECT_EQ((std::array<int16_t, 4>{LeagueConst.AdultMale, LeagueConst.AdultFemale, LeagueConst.JrMale,
                                          LeagueConst.JrFemale}),
                  flags[type]);
        EXPECT_EQ(LeagueTypeFromFlags(), type);
    }
    LeagueConst.AdultMale = LeagueConst.AdultFemale = 1;
    LeagueConst.JrFemale = 1;
    EXPECT_EQ(LeagueTypeFromFlags(), 3); // a junior flag beside both adults
    LeagueConst = {};
    // No flag at all, and below a junior flag without any adult, match none of the four types and
    // give -1.
    EXPECT_EQ(LeagueTypeFromFlags(), -1);
    LeagueConst.JrMale = 1;
    EXPECT_EQ(LeagueTypeFromFlags(), -1);
}

TEST(PracticeLeague, SamplesAreCopiedWholeAndTheWeekOpensWithoutFurtherDialogs)
{
    SampleDataPath data;
    EXPECT_EQ(PracticeSampleFolder(), data.temp.path());
    ASSERT_TRUE(MakeLeagueFolder(DataPath, kPracticeLeagueName));
    const QString league = data.temp.filePath(kPracticeLeagueName);
    ASSERT_TRUE(CopyPracticeSamples(DataPath, league));
    for (const PracticeSample& s : kPracticeSamples)
        EXPECT_EQ(bytesOf(QDir(league).filePath(s.target)), bytesOf(data.temp.filePath(s.source))) << s.target;
    // An exact count, so a stray file left behind by the copying would fail here.
    EXPECT_EQ(entries(league).size(), 8);

    // Both scripts must stand before the league is loaded, since they record the messages and
    // requests that the test later expects to be absent.
    tnxtest::MessageScript msgs;
    tnxtest::RequestScript requests;
    // LoadPracticeLeague takes no path; the league it opens is the one in the current folder.
    ASSERT_TRUE(QDir::setCurrent(league));
    ASSERT_TRUE(LoadPracticeLeague());
    EXPECT_EQ(WeekNo, 6);
    EXPECT_EQ(WeekFile, "06Sep24.tql");
    EXPECT_EQ(LeagueConst.WeekDate, "10/01/2026");
    EXPECT_EQ(LeagueConst.PrintIniState, 2);
    EXPECT_TRUE(requests.shown().isEmpty());
    EXPECT_TRUE(msgs.messages().empty());
    // The print settings are marked as present on disk with the next save.
    ASSERT_TRUE(SaveWeekFile());
    QByteArray rec;
    // The record is read straight from the file and decoded into a fresh value, so the check does
    // not depend on what LeagueConst holds in memory.
    ASSERT_TRUE(plat::RecordFile(QDir(league).filePath("Constant.Tqk"), ConstantRec::kSize).read(1, rec));
    EXPECT_EQ(decodeConstantRec(rec).PrintIniState, 2);
}

TEST(PracticeLeague, SamplesComeWholeFromOneFolderAndAMissingOneFailsTheCopy)
{
    SampleDataPath data;
    ASSERT_TRUE(QDir(data.temp.path()).mkdir("other"));
    const QString other = data.temp.filePath("other");
    // The folder listed first is still empty, so the search has to pass on to the second.
    SetPracticeSampleFolders({other, data.temp.path()});
    EXPECT_EQ(PracticeSampleFolder(), data.temp.path());
    // Moving this one sample is enough to turn the choice to "other", although the remaining
    // samples stay in the data folder.
    QFile::rename(data.temp.filePath("Constant.TQX"), QDir(other).filePath("constant.tqx"));
    EXPECT_EQ(PracticeSampleFolder(), other); // found in any case
    QString error;
    // "other" now has the constants but not the team records. The copy does not fetch the missing
    // file from the other folder; it fails and names it.
    EXPECT_FALSE(CopyPracticeSamples(other, data.temp.path() + "/x", &error));
    EXPECT_TRUE(error.startsWith("TeamRec.TQX: ")) << error.toStdString();
    QFile::remove(QDir(other).filePath("constant.tqx"));
    // With the constants sample gone from both folders neither one qualifies, even though the data
    // folder still has other samples.
    EXPECT_EQ(PracticeSampleFolder(), "");
}

TEST(StuffCreateLeague, AFolderWithoutScheduleGetsTheScheduleDefaultsInMemory)
{
    tnxtest::TempLeagueFolder temp;
    LeagueConst.WeeksToBowl = 10;
    LeagueConst.StartDate = "09/01/2026";
    StuffCreateLeague();
    EXPECT_EQ(LeagueConst.WeeksToBowl, 32);
    EXPECT_EQ(LeagueConst.StartDate, "01/01/2003");
    // The defaults of 32 weeks and 01/01/2003 were set in memory, and no file was written.
    EXPECT_TRUE(entries(temp.path()).isEmpty());
    LeagueConst.WeeksToBowl = 10;
    // An empty file is enough, and its name may be in any mix of case: its presence alone keeps
    // the 10 weeks from being replaced by the default.
    QFile lanes(temp.filePath("lanes.TQK"));
    ASSERT_TRUE(lanes.open(QIODevice::WriteOnly));
    lanes.close();
    StuffCreateLeague();
    EXPECT_EQ(LeagueConst.WeeksToBowl, 10);
}
