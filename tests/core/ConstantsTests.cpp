// The configuration record on disk: its bytes, the two repairs of the reader, the upload
// password kept out of the file, and writes that fail.
#include "support/RecordTestSupport.h"

#include "core/Constants.h"

#include <QDateTime>
#include <QFileInfo>

#include <random>

namespace {

const QString kFile = QStringLiteral("Constant.Tqk");

// Text fields stay padded to their full width in memory, so comparisons go through a trimmed copy.
// Taking the argument by value keeps the field itself untouched.
QString trimmed(QString s)
{
    TrimNull(s);
    return s;
}

// A record of random bytes that the reader leaves as it is: no repair due, no password.
QByteArray randomRecord(std::mt19937& rng)
{
    // The distribution draws int because the standard library does not allow char types there; the
    // value is narrowed afterwards.
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray rec(ConstantRec::kSize, '\0');
    for (char& c : rec)
        c = char(byte(rng));
    // Blanks mean no password. Random bytes here would be taken for one, moved to the keyring and
    // blanked in the file, and the record would no longer come back unchanged.
    rec.replace(1028, 12, QByteArray(12, ' '));
    rec.replace(1068, 2, QByteArray("\x19\x00", 2)); // BeatTeamPins 25
    rec.replace(520, 2, QByteArray("\x09\x00", 2));  // EntAvgGames 9
    return rec;
}

} // namespace

using ConstantsTest = LeagueFolderTest;

// Fixes the layout other readers of the file rely on: texts padded with blanks, numbers with the
// low byte first. 0.8f is 3F4CCCCD, stored as CD CC 4C 3F. AskEditor is stored as a four-byte
// float, so 1 becomes 00 00 80 3F and not 01 00.
TEST_F(ConstantsTest, FieldsLandAtTheirBytes)
{
    LeagueConst.LeagueName = QStringLiteral("Tuesday Mixed");
    LeagueConst.MaleHndcpPct = 0.8f;
    LeagueConst.AskEditor = 1;
    LeagueConst.BeatTeamPins = 25;
    ASSERT_TRUE(SaveConstants());

    const QByteArray b = fileBytes(path(kFile));
    ASSERT_EQ(b.size(), 2048); // the file did not exist before
    EXPECT_EQ(b.mid(0, 30), QByteArray("Tuesday Mixed                 "));
    EXPECT_EQ(b.mid(284, 4), QByteArray("\xCD\xCC\x4C\x3F", 4));
    EXPECT_EQ(b.mid(1006, 4), QByteArray("\x00\x00\x80\x3F", 4));
    EXPECT_EQ(b.mid(1068, 2), QByteArray("\x19\x00", 2));
    EXPECT_TRUE(messages.isEmpty());
}

// Random bytes reach texts and numbers no real league would hold, so a conversion that loses
// anything shows up. The fixed seed makes a failure repeatable.
TEST_F(ConstantsTest, RandomRecordsReadAndWriteBackByteForByte)
{
    std::mt19937 rng(7);
    for (int n = 0; n < 10; ++n) {
        const QByteArray original = randomRecord(rng);
        writeFileBytes(path(kFile), original + QByteArray("tail kept"));
        ASSERT_TRUE(LoadConstants());
        QFile::remove(path(kFile));
        // The record is replaced by zeros before saving, so the bytes compared below must come
        // from memory and not from the old file. The tail is put back because saving has to leave
        // bytes past the record alone.
        writeFileBytes(path(kFile), QByteArray(2048, '\0') + QByteArray("tail kept"));
        ASSERT_TRUE(SaveConstants());
        EXPECT_EQ(fileBytes(path(kFile)), original + QByteArray("tail kept"));
    }
}

TEST_F(ConstantsTest, TextsReadTheSameWithNulOrBlankTail)
{
    QByteArray rec(2048, '\0');
    rec.replace(0, 4, "Bowl"); // the rest of the name stays NUL
    rec.replace(30, 15, "S-1            ");
    writeFileBytes(path(kFile), rec);
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(trimmed(LeagueConst.LeagueName), QStringLiteral("Bowl"));
    EXPECT_EQ(trimmed(LeagueConst.SanctionNo), QStringLiteral("S-1"));
}

// BeatTeamPins of 0 or less becomes 50, EntAvgGames of exactly 0 becomes 21, and one repair is
// enough to have the record written back. With nothing to repair the file must not be touched.
TEST_F(ConstantsTest, ReaderRepairsBeatTeamPinsAndEntAvgGamesAndWritesBackOnlyThen)
{
    struct Case {
        int16_t beatPins, entGames;
        int16_t wantPins, wantGames;
        bool written;
    };
    const Case cases[] = {
        {-5, 0, 50, 21, true},
        {0, 9, 50, 9, true},
        {25, 0, 25, 21, true},
        {25, 9, 25, 9, false},
        {25, -1, 25, -1, false}, // only 0 is repaired
    };
    const QDateTime old(QDate(2020, 1, 2), QTime(3, 4, 5));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.beatPins << " / " << c.entGames);
        QByteArray rec(2048, '\0');
        // Low byte first: -5 is FFFB, so FB goes to 1068 and FF to 1069. The mask keeps the sign
        // bits out of the byte.
        rec[1068] = char(c.beatPins & 0xFF);
        rec[1069] = char((c.beatPins >> 8) & 0xFF);
        rec[520] = char(c.entGames & 0xFF);
        rec[521] = char((c.entGames >> 8) & 0xFF);
        writeFileBytes(path(kFile), rec);
        {
            // The inner block closes the file before it is loaded, so the old date is in place by
            // then and no handle is left open on it.
            QFile f(path(kFile));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
        }

        ASSERT_TRUE(LoadConstants());
        EXPECT_EQ(LeagueConst.BeatTeamPins, c.wantPins);
        EXPECT_EQ(LeagueConst.EntAvgGames, c.wantGames);

        const QByteArray after = fileBytes(path(kFile));
        QByteArray expected = rec;
        if (c.written) {
            expected[1068] = char(c.wantPins & 0xFF);
            expected[1069] = char((c.wantPins >> 8) & 0xFF);
            expected[520] = char(c.wantGames & 0xFF);
            expected[521] = char((c.wantGames >> 8) & 0xFF);
            // A rewritten record has blanks in the password field, where the test file had NULs.
            expected.replace(1028, 12, QByteArray(12, ' '));
        }
        EXPECT_EQ(after, expected);
        // Comparing bytes cannot tell an untouched file from one rewritten with the same content;
        // the old date can.
        EXPECT_EQ(QFileInfo(path(kFile)).lastModified() == old, !c.written);
    }
}

TEST_F(ConstantsTest, MissingFileReadsAsZerosRepairedAndIsNotCreated)
{
    // A value from the league opened before. It must be gone after loading, or a folder without
    // the file would show the previous league's name.
    LeagueConst.LeagueName = QStringLiteral("Previous league");
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(trimmed(LeagueConst.LeagueName), QString());
    EXPECT_EQ(LeagueConst.BeatTeamPins, 50);
    EXPECT_EQ(LeagueConst.EntAvgGames, 21);
    EXPECT_EQ(LeagueConst.MaxMaleHndcp, 0);
    EXPECT_FALSE(QFile::exists(path(kFile)));
}

TEST_F(ConstantsTest, ShortFileReadsWithZeroTail)
{
    // 600 bytes reach past EntAvgGames at 520 but end before BeatTeamPins at 1068, so one field
    // comes from the file and the other from the zero tail.
    QByteArray rec(600, '\0');
    rec.replace(0, 4, "Tiny");
    rec[520] = 9;
    writeFileBytes(path(kFile), rec);
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(trimmed(LeagueConst.LeagueName), QStringLiteral("Tiny"));
    EXPECT_EQ(LeagueConst.EntAvgGames, 9);
    EXPECT_EQ(LeagueConst.BeatTeamPins, 50); // read as 0 past the end, then repaired and written
    EXPECT_EQ(fileBytes(path(kFile)).size(), 2048);
}

// The keyring gets the password trimmed, the file gets twelve blanks, and memory holds it padded
// to twelve again after the next load.
TEST_F(ConstantsTest, PasswordInTheFileMovesToTheKeyringAndTheFileIsBlanked)
{
    QByteArray rec(2048, '\0');
    rec.replace(1028, 12, "s3cret      ");
    // 25 pins and 9 games need no repair, so the rewrite of the file comes from the password
    // alone.
    rec[1068] = 25;
    rec[520] = 9;
    writeFileBytes(path(kFile), rec);

    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(trimmed(LeagueConst.SitePassword), QStringLiteral("s3cret"));
    EXPECT_EQ(keyring.entries[LeaguePasswordKey()], QStringLiteral("s3cret"));
    QByteArray expected = rec;
    expected.replace(1028, 12, QByteArray(12, ' '));
    EXPECT_EQ(fileBytes(path(kFile)), expected);

    // The next opening takes it from the keyring; the file keeps only blanks.
    LeagueConst = {};
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.SitePassword, QStringLiteral("s3cret      "));
    EXPECT_EQ(fileBytes(path(kFile)), expected);
}

TEST_F(ConstantsTest, SavingKeepsThePasswordInTheKeyringOnly)
{
    LeagueConst.BeatTeamPins = 25;
    LeagueConst.SitePassword = QStringLiteral("abc         ");
    ASSERT_TRUE(SaveConstants());
    EXPECT_EQ(fileBytes(path(kFile)).mid(1028, 12), QByteArray(12, ' '));
    EXPECT_EQ(keyring.entries[LeaguePasswordKey()], QStringLiteral("abc"));
    // Blanking applies to the bytes written, not to the field in memory; otherwise the first save
    // would lose the password for the running session.
    EXPECT_EQ(LeagueConst.SitePassword, QStringLiteral("abc         "));

    // An unchanged password is not handed to the keyring again on every save.
    const int calls = keyring.calls;
    ASSERT_TRUE(SaveConstants());
    EXPECT_EQ(keyring.calls, calls);

    // A cleared password is taken out of the keyring.
    LeagueConst.SitePassword = QString(12, u' ');
    ASSERT_TRUE(SaveConstants());
    EXPECT_EQ(keyring.entries.count(LeaguePasswordKey()), 0u);
}

// The file is blanked even when the keyring does not answer, so the password is kept out of it at
// the price of being asked for again. No message is shown for this.
TEST_F(ConstantsTest, WithoutAKeyringThePasswordStaysInMemoryOnly)
{
    keyring.answers = false;
    QByteArray rec(2048, '\0');
    rec.replace(1028, 12, "s3cret      ");
    rec[1068] = 25;
    rec[520] = 9;
    writeFileBytes(path(kFile), rec);

    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(trimmed(LeagueConst.SitePassword), QStringLiteral("s3cret"));
    EXPECT_EQ(fileBytes(path(kFile)).mid(1028, 12), QByteArray(12, ' '));
    EXPECT_TRUE(keyring.entries.empty());
    EXPECT_TRUE(messages.isEmpty());

    // Opened again: nothing kept anywhere, so the upload will have to ask for it.
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(trimmed(LeagueConst.SitePassword), QString());
}

TEST_F(ConstantsTest, FailedWriteIsReportedAndNotDone)
{
    // Opening a folder for writing fails whatever the user's rights are, which makes this a
    // dependable way to force the error.
    ASSERT_TRUE(QDir::current().mkdir(kFile)); // a folder where the file should be
    LeagueConst.BeatTeamPins = 25;
    EXPECT_FALSE(SaveConstants());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Constant.Tqk could not be saved\n\n"))) << messages[0].toStdString();
    // The text must go on after the blank line, so the reason for the failure is given too.
    EXPECT_GT(messages[0].size(), QStringLiteral("Constant.Tqk could not be saved\n\n").size());

    messages.clear();
    LeagueConst.LeagueName = QStringLiteral("Kept");
    EXPECT_FALSE(LoadConstants());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Constant.Tqk could not be read")));
    // A failed read leaves the constants as they were, unlike a missing file, which counts as a
    // record of zeros.
    EXPECT_EQ(LeagueConst.LeagueName, QStringLiteral("Kept"));
}

TEST_F(ConstantsTest, FileIsFoundWhateverItsCase)
{
    QByteArray rec(2048, '\0');
    rec.replace(0, 5, "Lower");
    rec[1068] = 25;
    rec[520] = 9;
    writeFileBytes(path(QStringLiteral("constant.tqk")), rec);
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(trimmed(LeagueConst.LeagueName), QStringLiteral("Lower"));
    ASSERT_TRUE(SaveConstants());
    // Saving must go to the file that was found. On a case-sensitive file system, writing to
    // Constant.Tqk instead would leave two files side by side.
    EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList{QStringLiteral("constant.tqk")});
}

// Start values overwrite some fields and leave others as they stand, so fields of both kinds are
// filled first. The bytes are checked after a save, low byte first: 999 is 03E7, stored as E7 03.
TEST_F(ConstantsTest, NewLeagueStartValues)
{
    LeagueConst.WeekDate = QStringLiteral("03/04/2005");
    LeagueConst.UseNicknames = 1;
    LeagueConst.LeagueName = QStringLiteral("Old name");
    InitNewLeagueConstants();
    ASSERT_TRUE(SaveConstants());
    const QByteArray b = fileBytes(path(kFile));

    EXPECT_EQ(b.mid(0, 30), QByteArray(30, ' '));
    EXPECT_EQ(b.mid(246, 10), QByteArray("01/01/2004"));
    EXPECT_EQ(b.mid(256, 10), QByteArray("03/04/2005")); // not a start value: kept
    EXPECT_EQ(b.mid(268, 2), QByteArray("\x07\x00", 2));
    EXPECT_EQ(b.mid(284, 4), QByteArray("\xCD\xCC\x4C\x3F", 4));
    EXPECT_EQ(b.mid(302, 2), QByteArray("\xE7\x03", 2)); // 999
    EXPECT_EQ(b.mid(340, 60), QByteArray("RICHEDIT").leftJustified(60, ' '));
    EXPECT_EQ(b.mid(520, 2), QByteArray("\x15\x00", 2));
    EXPECT_EQ(b.mid(616, 2), QByteArray("\xC2\x01", 2)); // 450
    EXPECT_EQ(b.mid(978, 20), QByteArray("0").leftJustified(20, ' '));
    EXPECT_EQ(b.mid(1006, 4), QByteArray("\x00\x00\x80\x3F", 4));
    EXPECT_EQ(b.mid(1014, 2), QByteArray("\x06\x00", 2));
    EXPECT_EQ(b.mid(1020, 2), QByteArray("\x01\x00", 2)); // not a start value: kept
    EXPECT_EQ(b.mid(1040, 4), QByteArray("0   "));
    EXPECT_EQ(b.mid(1068, 2), QByteArray("\x19\x00", 2));
}
