// Team and bowler master records, the bowlers' display names and the program settings record.
#include "support/RecordTestSupport.h"

#include "BuildConfig.h"
#include "core/MasterRecords.h"
#include "platform/Files.h"

#include <QFileInfo>

#include <random>
#include <string>

namespace {

const QString kTeams = QStringLiteral("TeamRec.Tqk");
const QString kBowlers = QStringLiteral("BowlrRec.Tqk");

QByteArray randomBytes(std::mt19937& rng, int size)
{
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray b(size, '\0');
    for (char& c : b)
        c = char(byte(rng));
    return b;
}

// The expected bytes of a cleared record: blanks in every text, zero everywhere else.
QByteArray clearedFromLayout(const QString& record, int size)
{
    QByteArray b(size, '\0');
    for (const LayoutRow& row : readLayout(record))
        if (row.kind == u"Text")
            b.replace(row.offset, row.width, QByteArray(row.width, ' '));
    return b;
}

} // namespace

using MasterRecordsTest = LeagueFolderTest;

TEST_F(MasterRecordsTest, TeamRecordFieldsLandAtTheirBytes)
{
    ClearTeamRec();
    TeamRecBuf.TeamName = QStringLiteral("Pin Pals");
    TeamRecBuf.SponsorPaid = 1;
    RecNo = 2;
    ASSERT_TRUE(PutTeamRec());
    const QByteArray b = fileBytes(path(kTeams));
    ASSERT_EQ(b.size(), 144);
    EXPECT_EQ(b.left(72), QByteArray(72, '\0'));
    EXPECT_EQ(b.mid(72 + 0, 30), QByteArray("Pin Pals                      "));
    EXPECT_EQ(b.mid(72 + 38, 4), QByteArray("\x00\x00\x80\x3F", 4));
    EXPECT_EQ(b.mid(72 + 42, 10), QByteArray("00/00/0000"));
}

TEST_F(MasterRecordsTest, BowlerRecordFieldsLandAtTheirBytes)
{
    ClearBowlerRec();
    BowlerRecBuf.FirstName = QStringLiteral("Ann");
    BowlerRecBuf.SexCode = 2;
    BowlerRecBuf.BookAverage = 152.5f;
    BowlerRecBuf.EMail = QStringLiteral("ann@example.org");
    RecNo = 1;
    ASSERT_TRUE(PutBowlerRec());
    const QByteArray b = fileBytes(path(kBowlers));
    ASSERT_EQ(b.size(), 384);
    EXPECT_EQ(b.mid(0, 2), QByteArray("\x01\x00", 2)); // RecNo, set by the write
    EXPECT_EQ(b.mid(2, 15), QByteArray("Ann            "));
    EXPECT_EQ(b.mid(168, 2), QByteArray("\x02\x00", 2));
    EXPECT_EQ(b.mid(218, 40), QByteArray("ann@example.org").leftJustified(40, ' '));
    EXPECT_EQ(b.mid(304, 4), QByteArray("\x00\x80\x18\x43", 4));
}

TEST_F(MasterRecordsTest, ProgramSettingsFieldsLandAtTheirBytes)
{
    ProgramIni.ShowAboutBypass = 1;
    ASSERT_TRUE(SaveProgramIni());
    const QByteArray b = fileBytes(path(QStringLiteral("QmInfoNx.Ini")));
    ASSERT_EQ(b.size(), 256);
    EXPECT_EQ(b.mid(0, 2), QByteArray("\x01\x00", 2));
    // The version digits one after another, read as one number.
    const int16_t version = int16_t(std::stoi(std::to_string(TNX_VERSION_MAJOR) + std::to_string(TNX_VERSION_MINOR)
                                              + std::to_string(TNX_VERSION_PATCH)));
    EXPECT_EQ(ProgramVersionNumber(), version);
    EXPECT_EQ(b.mid(6, 2), QByteArray(reinterpret_cast<const char*>(&version), 2));
    EXPECT_EQ(b.mid(8), QByteArray(248, '\0'));
}

TEST_F(MasterRecordsTest, RandomRecordsReadAndWriteBackByteForByte)
{
    std::mt19937 rng(11);
    for (int n = 1; n <= 5; ++n) {
        // Bowler: the record holds its own number, as every write sets it.
        QByteArray bowler = randomBytes(rng, 384);
        bowler[0] = char(n);
        bowler[1] = 0;
        // A class above 199 reads as a man (tested with the sex-code refresh), so this one is kept.
        bowler[168] = char(n % 5);
        bowler[169] = 0;
        // Team: the reader sets the name back trimmed, so the random name has no blank or NUL.
        QByteArray team = randomBytes(rng, 72);
        for (int i = 0; i < 30; ++i)
            team[i] = char('!' + (static_cast<unsigned char>(team[i]) % 90));
        QByteArray settings = randomBytes(rng, 256);
        const int16_t version = ProgramVersionNumber();
        settings.replace(6, 2, QByteArray(reinterpret_cast<const char*>(&version), 2));

        writeFileBytes(path(kBowlers), QByteArray(384 * (n - 1), 'x') + bowler + QByteArray(384, 'y'));
        writeFileBytes(path(kTeams), QByteArray(72 * (n - 1), 'x') + team);
        writeFileBytes(path(QStringLiteral("QmInfoNx.Ini")), settings);
        RecNo = int16_t(n);
        ASSERT_TRUE(GetBowlerRec());
        ASSERT_TRUE(GetTeamRec());
        ASSERT_TRUE(LoadProgramIni());
        for (const QString& f : {kBowlers, kTeams, QStringLiteral("QmInfoNx.Ini")})
            QFile::remove(path(f));
        ASSERT_TRUE(PutBowlerRec());
        ASSERT_TRUE(PutTeamRec());
        ASSERT_TRUE(SaveProgramIni());
        EXPECT_EQ(fileBytes(path(kBowlers)).mid(384 * (n - 1)), bowler);
        EXPECT_EQ(fileBytes(path(kTeams)).mid(72 * (n - 1)), team);
        EXPECT_EQ(fileBytes(path(QStringLiteral("QmInfoNx.Ini"))), settings);
    }
}

TEST_F(MasterRecordsTest, DisplayNames)
{
    struct Case {
        const char* first;
        const char* mid;
        const char* last;
        const char* suffix;
        const char* nick;
        int16_t useNicknames;
        const char* name;
        const char* lastFirst;
        const char* nickName;
        const char* nickLastFirst;
    };
    const Case cases[] = {
        {"John", "", "Smith", "", "", 0, "John Smith", "Smith John", "John Smith", "Smith John"},
        {"John", "Q", "Smith", "Jr", "", 0, "John Q Smith Jr", "Smith John Q Jr", "John Q Smith Jr", "Smith John Q Jr"},
        {"John", "", "Smith", "Jr", "", 0, "John Smith Jr", "Smith John Jr", "John Smith Jr", "Smith John Jr"},
        {"John", "Q", "Smith", "", "", 0, "John Q Smith", "Smith John Q", "John Q Smith", "Smith John Q"},
        // With a nickname the blank before an empty suffix stays.
        {"John", "", "Smith", "", "Jack", 0, "John Smith", "Smith John", "Jack Smith ", "Smith Jack "},
        {"John", "Q", "Smith", "Jr", "Jack", 0, "John Q Smith Jr", "Smith John Q Jr", "Jack Smith Jr", "Smith Jack Jr"},
        {"John", "Q", "Smith", "Jr", "Jack", 1, "Jack Smith Jr", "Smith Jack Jr", "Jack Smith Jr", "Smith Jack Jr"},
        {"John", "", "Smith", "", "Jack", 1, "Jack Smith ", "Smith Jack ", "Jack Smith ", "Smith Jack "},
        {"John", "Q", "Smith", "Jr", "", 1, "John Q Smith Jr", "Smith John Q Jr", "John Q Smith Jr", "Smith John Q Jr"},
        {"", "", "", "", "", 1, "", "", "", ""},
    };
    ClearBowlerRec();
    int recNo = 0;
    for (const Case& c : cases) {
        BowlerRecBuf.FirstName = QString::fromLatin1(c.first);
        BowlerRecBuf.MidInit = QString::fromLatin1(c.mid);
        BowlerRecBuf.LastName = QString::fromLatin1(c.last);
        BowlerRecBuf.Suffix = QString::fromLatin1(c.suffix);
        BowlerRecBuf.NickName = QString::fromLatin1(c.nick);
        RecNo = int16_t(++recNo);
        ASSERT_TRUE(PutBowlerRec());
    }
    recNo = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << "|" << c.mid << "|" << c.last << "|" << c.suffix << "|"
                                        << c.nick << " nicknames " << c.useNicknames);
        LeagueConst.UseNicknames = c.useNicknames;
        RecNo = int16_t(++recNo);
        ASSERT_TRUE(GetBowlerRec());
        EXPECT_EQ(BowlerName, QString::fromLatin1(c.name));
        EXPECT_EQ(BowlerNameLastFirst, QString::fromLatin1(c.lastFirst));
        EXPECT_EQ(BowlerNickName, QString::fromLatin1(c.nickName));
        EXPECT_EQ(BowlerNickLastFirst, QString::fromLatin1(c.nickLastFirst));
    }
}

TEST_F(MasterRecordsTest, DisplayNamesFromNulFilledAndOddlyPaddedFields)
{
    QByteArray rec(384, '\0'); // every name field NUL: empty parts
    rec[0] = 1;
    QByteArray second(384, '\0');
    second[0] = 2;
    second.replace(2, 4, "Ann ");            // a blank before the NULs stays with the first name
    second.replace(17, 3, "Lee");
    second.replace(37, 1, " ");              // a blank middle initial is no part
    second.replace(38, 3, QByteArray("S \0", 3)); // the suffix is trimmed once more
    writeFileBytes(path(kBowlers), rec + second);

    RecNo = 1;
    ASSERT_TRUE(GetBowlerRec());
    EXPECT_EQ(BowlerName, QString());
    EXPECT_EQ(BowlerNameLastFirst, QString());
    EXPECT_EQ(BowlerNickName, QString());

    RecNo = 2;
    ASSERT_TRUE(GetBowlerRec());
    EXPECT_EQ(BowlerName, QStringLiteral("Ann  Lee S"));
    EXPECT_EQ(BowlerNameLastFirst, QStringLiteral("Lee Ann  S"));
}

TEST_F(MasterRecordsTest, BowlerZeroClearsTheBufferAndOnlyTheFirstName)
{
    BowlerRecBuf.FirstName = QStringLiteral("Ann");
    BowlerName = QStringLiteral("Ann Lee");
    BowlerNameLastFirst = QStringLiteral("Lee Ann");
    BowlerNickName = QStringLiteral("Annie Lee ");
    BowlerNickLastFirst = QStringLiteral("Lee Annie ");
    RecNo = 0;
    ASSERT_TRUE(GetBowlerRec());
    EXPECT_EQ(BowlerName, QString());
    EXPECT_EQ(BowlerNameLastFirst, QStringLiteral("Lee Ann"));
    EXPECT_EQ(BowlerNickName, QStringLiteral("Annie Lee "));
    EXPECT_EQ(BowlerNickLastFirst, QStringLiteral("Lee Annie "));
    EXPECT_EQ(BowlerRecBuf.FirstName, QString(15, u' '));
    EXPECT_FALSE(QFile::exists(path(kBowlers)));
}

TEST_F(MasterRecordsTest, ClearingLeavesNothingOfThePreviousRecord)
{
    std::mt19937 rng(3);
    BowlerRecBuf = decodeBowlerRec(randomBytes(rng, 384));
    ClearBowlerRec();
    EXPECT_EQ(encodeBowlerRec(BowlerRecBuf), clearedFromLayout(QStringLiteral("BowlerRec"), 384));

    const QByteArray team = randomBytes(rng, 72);
    TeamRecBuf = decodeTeamRec(team);
    ClearTeamRec();
    QByteArray expected(72, '\0');
    expected.replace(0, 30, QByteArray(30, ' '));
    expected.replace(34, 4, team.mid(34, 4)); // the two numbers at 34 and 36 stay
    expected.replace(42, 10, "00/00/0000");
    EXPECT_EQ(encodeTeamRec(TeamRecBuf), expected);
}

TEST_F(MasterRecordsTest, TeamNameIsTrimmedIntoTempStr)
{
    QByteArray rec(72, '\0');
    rec.replace(0, 10, "  Strikers"); // then NULs
    writeFileBytes(path(QStringLiteral("teamrec.tqk")), rec);

    RecNo = 1;
    ASSERT_TRUE(GetTeamRec());
    EXPECT_EQ(TempStr, QStringLiteral("Strikers"));
    EXPECT_EQ(TeamRecBuf.TeamName, QStringLiteral("Strikers").leftJustified(30, u' '));

    // Number 0 reads nothing and leaves the buffer's team in TempStr.
    TeamRecBuf.TeamName = QStringLiteral(" Spares ");
    RecNo = 0;
    ASSERT_TRUE(GetTeamRec());
    EXPECT_EQ(TempStr, QStringLiteral("Spares"));
    EXPECT_EQ(TeamRecBuf.TeamName, QStringLiteral("Spares").leftJustified(30, u' '));

    // Past the end: a zero record.
    RecNo = 9;
    ASSERT_TRUE(GetTeamRec());
    EXPECT_EQ(TempStr, QString());
    EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList{QStringLiteral("teamrec.tqk")});
}

TEST_F(MasterRecordsTest, WritingBowler250IntoTenRecordsGrowsWithZeroRecords)
{
    QByteArray ten;
    for (int i = 1; i <= 10; ++i)
        ten += QByteArray(384, char('a' + i));
    writeFileBytes(path(kBowlers), ten);

    ClearBowlerRec();
    BowlerRecBuf.LastName = QStringLiteral("Late");
    RecNo = 250;
    ASSERT_TRUE(PutBowlerRec());

    const QByteArray b = fileBytes(path(kBowlers));
    ASSERT_EQ(b.size(), 96000);
    EXPECT_EQ(b.left(3840), ten);
    EXPECT_EQ(b.mid(3840, 239 * 384), QByteArray(239 * 384, '\0'));
    EXPECT_EQ(b.mid(249 * 384, 2), QByteArray("\xFA\x00", 2));
    EXPECT_EQ(b.mid(249 * 384 + 17, 4), QByteArray("Late"));
}

// A report reads the master files once: reads come from that read, a record written meanwhile is
// read back at once and reaches the file when the report ends.
TEST_F(MasterRecordsTest, InMemoryReadsOnceAndWritesWhenItEnds)
{
    for (int16_t rec = 1; rec <= 3; ++rec) {
        RecNo = rec;
        ClearBowlerRec();
        BowlerRecBuf.LastName = QStringLiteral("Was%1").arg(rec);
        ASSERT_TRUE(PutBowlerRec());
    }
    const QByteArray before = fileBytes(path(kBowlers));
    {
        const MasterRecordsInMemory records;
        writeFileBytes(path(kBowlers), QByteArray()); // taken away behind the report's back
        RecNo = 2;
        ASSERT_TRUE(GetBowlerRec());
        EXPECT_EQ(BowlerRecBuf.LastName.trimmed(), "Was2");
        BowlerRecBuf.LastName = QStringLiteral("Now2");
        ASSERT_TRUE(PutBowlerRec());
        ClearBowlerRec();
        ASSERT_TRUE(GetBowlerRec());
        EXPECT_EQ(BowlerRecBuf.LastName.trimmed(), "Now2");
        EXPECT_EQ(fileBytes(path(kBowlers)), QByteArray());
    }
    const QByteArray after = fileBytes(path(kBowlers));
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.left(384), before.left(384));
    EXPECT_EQ(after.mid(384 + 17, 4), QByteArray("Now2"));
    EXPECT_EQ(after.mid(768), before.mid(768));
}

// A routine that must know its records were written commits them itself; one that gives up
// drops them, and the file stays as it was.
TEST_F(MasterRecordsTest, InMemoryCommitSaysWhetherTheRecordsWereWritten)
{
    RecNo = 1;
    ClearBowlerRec();
    BowlerRecBuf.LastName = QStringLiteral("Was");
    ASSERT_TRUE(PutBowlerRec());
    const QByteArray before = fileBytes(path(kBowlers));
    const auto rename = [](const char* name) {
        RecNo = 1;
        GetBowlerRec();
        BowlerRecBuf.LastName = QString::fromLatin1(name);
        PutBowlerRec();
    };
    {
        MasterRecordsInMemory records;
        rename("Dropped");
        records.drop();
    }
    EXPECT_EQ(fileBytes(path(kBowlers)), before);
    {
        MasterRecordsInMemory records;
        rename("Failed");
        plat::setWriteFault({plat::WriteFault::Fail, 0, kBowlers});
        EXPECT_FALSE(records.commit());
        plat::clearWriteFault();
    }
    EXPECT_EQ(fileBytes(path(kBowlers)), before);
    {
        MasterRecordsInMemory records;
        rename("Now");
        EXPECT_TRUE(records.commit());
        EXPECT_EQ(fileBytes(path(kBowlers)).mid(17, 3), QByteArray("Now"));
        writeFileBytes(path(kBowlers), QByteArray()); // reads still come from memory
        RecNo = 1;
        GetBowlerRec();
        EXPECT_EQ(BowlerRecBuf.LastName.trimmed(), "Now");
    }
    EXPECT_EQ(fileBytes(path(kBowlers)), QByteArray()); // nothing written a second time
}

TEST_F(MasterRecordsTest, FailedOrRefusedWritesAreReported)
{
    ClearBowlerRec();
    ClearTeamRec();
    RecNo = 0;
    EXPECT_FALSE(PutBowlerRec());
    EXPECT_FALSE(PutTeamRec());
    EXPECT_FALSE(QFile::exists(path(kBowlers)));
    EXPECT_FALSE(QFile::exists(path(kTeams)));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("BowlrRec.Tqk could not be saved\n\n")));
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("TeamRec.Tqk could not be saved\n\n")));

    messages.clear();
    ASSERT_TRUE(QDir::current().mkdir(kBowlers));
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("QmInfoNx.Ini")));
    RecNo = 3;
    EXPECT_FALSE(PutBowlerRec());
    EXPECT_FALSE(SaveProgramIni());
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("BowlrRec.Tqk could not be saved\n\n")));
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("QmInfoNx.Ini could not be saved\n\n")));
}

TEST_F(MasterRecordsTest, ProgramSettingsLiveInTheDataPathWhateverTheCase)
{
    QTemporaryDir data;
    DataPath = data.path();
    QByteArray rec(256, '\0');
    rec[0] = 1;
    writeFileBytes(data.filePath(QStringLiteral("qminfonx.ini")), rec);

    ASSERT_TRUE(LoadProgramIni());
    EXPECT_EQ(ProgramIni.ShowAboutBypass, 1);
    ProgramIni.ShowAboutBypass = 0;
    ASSERT_TRUE(SaveProgramIni());
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files), QStringList{QStringLiteral("qminfonx.ini")});
    EXPECT_EQ(fileBytes(data.filePath(QStringLiteral("qminfonx.ini"))).left(2), QByteArray("\x00\x00", 2));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("QmInfoNx.Ini"))));
}
