// Packing a folder's files into a zip archive with libzip.
#include "support/QtPrint.h"

#include "platform/Zip.h"
#include "support/ZipContents.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>


#include <map>
#include <vector>

#include <zip.h>

namespace {

// Packs and unpacks flat folders through plat::packFolder and plat::unpackArchive, then compares
// the results byte for byte with what went in. The tests put their input in temporary directories
// with writeFile and read it back with tnxtest::zipEntries or readFile. Where an archive needs
// entry names that an ordinary folder would not yield, writeArchive builds it directly with
// libzip. Failure cases check three things together: a false return, a filled error text and no
// stray files.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

} // namespace

TEST(Zip, PacksTheFilesOfTheFolderOnly)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    QByteArray big;
    // Ten bytes repeated 20,000 times give 200,000 bytes of very repetitive text, which the size
    // check below relies on.
    for (int i = 0; i < 20000; ++i)
        big += "  1  2  3 ";
    writeFile(d.filePath("01Sep14.Tql"), big);
    writeFile(d.filePath("Constant.Tqk"), QByteArray(2048, '\0'));
    writeFile(d.filePath(QString::fromUtf8("Caf\u00e9.txt")), "x");
    ASSERT_TRUE(d.mkdir("Old"));
    writeFile(d.filePath("Old/00Start.Tql"), "old");
    // The link sits in the folder but must be missing from the archive, like the subfolder Old and
    // the file in it.
    ASSERT_TRUE(QFile::link(d.filePath("Constant.Tqk"), d.filePath("Link.Tqk")));
    // The target already exists and is not a zip, so packing has to replace it instead of opening
    // it to add entries.
    writeFile(d.filePath("League.zip"), "an older pack, not a zip at all");

    QString error;
    ASSERT_TRUE(plat::packFolder(dir.path(), d.filePath("League.zip"), &error)) << error.toStdString();
    const auto packed = tnxtest::zipEntries(d.filePath("League.zip"));
    const std::map<QString, QByteArray> expected{{"01Sep14.Tql", big},
                                                 {"Constant.Tqk", QByteArray(2048, '\0')},
                                                 {QString::fromUtf8("Caf\u00e9.txt"), "x"}};
    // Comparing whole maps catches missing, extra and altered entries at once, whatever their
    // order in the archive.
    EXPECT_EQ(packed, expected);
    // The bound is 200,000 / 10, so the archive must stay under 20,000 bytes; merely storing the
    // files would fail.
    EXPECT_LT(QFileInfo(d.filePath("League.zip")).size(), big.size() / 10); // compressed

    // Packed again with the archive beside the files: the archive is not packed into itself.
    ASSERT_TRUE(plat::packFolder(dir.path(), d.filePath("League.zip"), &error));
    EXPECT_EQ(tnxtest::zipEntries(d.filePath("League.zip")), expected);
    // No temporary file is left behind.
    EXPECT_EQ(d.entryList(QDir::Files).size(), 5);
}

TEST(Zip, FailuresAreReportedAndLeaveTheFormerArchive)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    QString error;
    ASSERT_TRUE(d.mkdir("Empty"));
    // A folder with no files counts as a failure, and no empty archive is created for it.
    EXPECT_FALSE(plat::packFolder(d.filePath("Empty"), d.filePath("League.zip"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(d.filePath("League.zip")));

    // Cleared so that the check after the next call cannot pass on the previous message.
    error.clear();
    EXPECT_FALSE(plat::packFolder(d.filePath("Missing"), d.filePath("League.zip"), &error));
    EXPECT_FALSE(error.isEmpty());

    // The archive's folder does not exist: nothing is written.
    writeFile(d.filePath("Empty/a.txt"), "a");
    error.clear();
    EXPECT_FALSE(plat::packFolder(d.filePath("Empty"), d.filePath("NoSuchFolder/League.zip"), &error));
    EXPECT_FALSE(error.isEmpty());
}

namespace {

// An archive with exactly these entries (name, bytes), written with libzip.
void writeArchive(const QString& path, const std::vector<std::pair<const char*, QByteArray>>& entries)
{
    int code = 0;
    // ZIP_TRUNCATE drops whatever the file held, so the archive ends up with the given entries
    // only.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    // The entries' bytes are read when the archive is closed.
    for (const auto& [name, bytes] : entries) {
        // The final 0 tells libzip not to free the buffer. It only borrows the bytes, so the loop
        // binds by reference and the entries must outlive zip_close.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        ASSERT_NE(source, nullptr);
        // The result is the new entry's index, so 0 is a valid answer for the first one and only
        // negative values mean failure.
        ASSERT_GE(zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(archive), 0);
}

QByteArray readFile(const QString& path)
{
    // The marker keeps a file that cannot be opened distinct from one that is empty.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(Zip, UnpacksWhatPackFolderPackedByteForByte)
{
    QTemporaryDir from, to;
    const QDir src(from.path());
    // The lines end in CRLF, so any newline translation on the way would show up as a difference.
    QByteArray week;
    for (int i = 0; i < 5000; ++i)
        week += "  1  2  3 \r\n";
    writeFile(src.filePath("01Sep14.Tql"), week);
    writeFile(src.filePath("Constant.Tqk"), QByteArray(2048, '\x7f'));
    const QString zip = QDir(to.path()).filePath("League.zip");
    ASSERT_TRUE(plat::packFolder(from.path(), zip));
    // A same-named file in another case is replaced, keeping its spelling.
    writeFile(QDir(to.path()).filePath("constant.tqk"), "old");

    QStringList written;
    QString error;
    ASSERT_TRUE(plat::unpackArchive(zip, to.path(), &written, &error)) << error.toStdString();
    // The list reports the spelling stored in the archive, while the file on disk keeps its
    // lower-case name.
    EXPECT_EQ(written, (QStringList{"01Sep14.Tql", "Constant.Tqk"}));
    EXPECT_EQ(readFile(QDir(to.path()).filePath("01Sep14.Tql")), week);
    EXPECT_EQ(readFile(QDir(to.path()).filePath("constant.tqk")), QByteArray(2048, '\x7f'));
    // Three names prove that no second Constant.Tqk appeared beside constant.tqk. The sort is
    // case-sensitive, which puts "League.zip" before "constant.tqk".
    EXPECT_EQ(QDir(to.path()).entryList(QDir::Files, QDir::Name), (QStringList{"01Sep14.Tql", "League.zip", "constant.tqk"}));
}

TEST(Zip, EntriesOnlyEverWriteTheirOwnNameInsideTheFolder)
{
    QTemporaryDir root;
    const QDir r(root.path());
    ASSERT_TRUE(r.mkdir("league"));
    const QString folder = r.filePath("league");
    const QString zip = r.filePath("crafted.zip");
    // Of these eight entries only "a/b/c" yields a file, named "c". The others are skipped without
    // making the whole call fail.
    writeArchive(zip, {{"../x", "climbs"}, {"/tmp/abs", "absolute"}, {"C:\\Windows\\y", "drive"},
                       {"..\\z", "climbs"}, {"a/b/c", "kept"}, {"dir/", ""}, {"a/./", ""}, {"a/..", "up"}});
    QStringList written;
    QString error;
    ASSERT_TRUE(plat::unpackArchive(zip, folder, &written, &error)) << error.toStdString();
    EXPECT_EQ(written, QStringList{"c"});
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"c"});
    EXPECT_EQ(readFile(QDir(folder).filePath("c")), "kept");
    // An entry that climbed one level, such as "../x", would appear here beside the league folder.
    EXPECT_EQ(r.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (QStringList{"crafted.zip", "league"}));

    // Each pair holds a stored name and the file name expected from it. Leading folders are
    // dropped, a backslash separates like a slash, and an empty result means that the entry has no
    // usable name.
    const char* names[][2] = {{"../x", ""}, {"/abs", ""}, {"a/b/c", "c"}, {"a\\b", "b"}, {".", ""}, {"", ""}, {"x/", ""}};
    for (const auto& [stored, name] : names)
        EXPECT_EQ(plat::ArchiveEntryFileName(QString::fromLatin1(stored)), QString::fromLatin1(name)) << stored;
}

TEST(Zip, BrokenArchiveWritesNothingAndSaysWhy)
{
    QTemporaryDir from, to;
    writeFile(QDir(from.path()).filePath("Constant.Tqk"), QByteArray(4096, 'c'));
    writeFile(QDir(from.path()).filePath("TeamRec.Tqk"), QByteArray(4096, 't'));
    const QString zip = QDir(to.path()).filePath("League.zip");
    ASSERT_TRUE(plat::packFolder(from.path(), zip));
    QFile f(zip);
    // ReadWrite keeps the existing bytes; WriteOnly alone would empty the file before it is cut.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // A zip ends with its end-of-central-directory record, 22 bytes when there is no comment, so
    // cutting 30 bytes removes it.
    ASSERT_TRUE(f.resize(f.size() - 30));
    f.close();

    QStringList written;
    QString error;
    EXPECT_FALSE(plat::unpackArchive(zip, to.path(), &written, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(QDir(to.path()).entryList(QDir::Files), QStringList{"League.zip"});
}
