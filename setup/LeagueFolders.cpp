/*
 * Makes, renames and fills league folders on disk, and maps league types to the configuration's
 * category flags. A new or changed name passes through cleaned, IsLeagueFolderName and
 * ExistingFolderNamed before the disk is touched. For the practice league, PracticeSampleFolder
 * picks one source, CopyPracticeSamples fills the folder and LoadPracticeLeague then opens it;
 * that last step and StuffCreateLeague work on the current folder and the shared LeagueConst.
 * Failures come back as return values, with a text in `error` where the caller passes one.
 */
#include "setup/LeagueFolders.h"

#include "core/Constants.h"
#include "platform/PasswordStore.h"
#include "core/Places.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "platform/Files.h"
#include "platform/Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

QStringList& sampleFolderOverride()
{
    // One list for the whole run, made on first use; while it is empty PracticeSampleFolders
    // builds the default search order.
    static QStringList folders;
    return folders;
}

// The name as the user meant it: a paste brings leading and trailing blanks along.
QString cleaned(const QString& name)
{
    return name.trimmed();
}

} // namespace

bool IsLeagueFolderName(const QString& name)
{
    const QString n = cleaned(name);
    if (n.isEmpty() || n.size() > kLeagueNameMax || n.startsWith(u'.'))
        return false;
    for (const QChar c : n) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringView(u"<>:\"/\\|?*").contains(c))
            return false;
    }
    return true;
}

QString ExistingFolderNamed(const QString& parent, const QString& name)
{
    const QString n = cleaned(name);
    // Files, hidden and system entries are listed too, because any of them would occupy the name.
    // The comparison below ignores case, so "monday" is taken once "Monday" exists, even on a file
    // system that tells them apart.
    const QStringList entries = QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (entry.compare(n, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

bool MakeLeagueFolder(const QString& parent, const QString& name)
{
    const QString n = cleaned(name);
    if (!IsLeagueFolderName(n) || !ExistingFolderNamed(parent, n).isEmpty())
        return false;
    QDir dir(parent);
    if (!dir.mkdir(n))
        return false;
    // Made where it was meant to be: directly beneath the data path.
    const QFileInfo made(dir.filePath(n));
    // Canonical paths resolve links, so both sides compare as real locations. If the new folder's
    // parent is not `parent`, the folder is removed again and the call fails; rmdir takes only an
    // empty folder, so it cannot delete contents.
    if (!made.isDir() || made.isSymLink() || QDir(made.canonicalFilePath() + QStringLiteral("/..")).canonicalPath()
                                                 != QDir(parent).canonicalPath()) {
        dir.rmdir(n);
        return false;
    }
    return true;
}

RenameOutcome RenameLeagueFolder(const QString& parent, const QString& from, const QString& to, QString* error)
{
    const QString target = cleaned(to);
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return RenameOutcome::Failed;
    };
    // Must come before the search for an existing target: renaming "Monday" to "monday" would
    // otherwise find the folder itself and be refused as a duplicate.
    if (target.compare(from, Qt::CaseInsensitive) == 0)
        return RenameOutcome::Unchanged;
    if (!IsLeagueFolderName(target))
        return fail(QStringLiteral("Bad file name or number"));
    if (!ExistingFolderNamed(parent, target).isEmpty())
        return fail(QStringLiteral("File already exists"));
    const QDir dir(parent);
    const QString oldPath = dir.absoluteFilePath(from);
    const QString newPath = dir.absoluteFilePath(target);
    if (!QFileInfo(oldPath).isDir() || QFileInfo(oldPath).isSymLink())
        return fail(QStringLiteral("Path not found"));
    std::error_code code;
    // The overload with an error code reports a refusal by the system through `code` instead of
    // throwing.
    std::filesystem::rename(QFile::encodeName(oldPath).toStdString(), QFile::encodeName(newPath).toStdString(), code);
    if (code)
        return fail(QString::fromLocal8Bit(code.message()));

    // The upload password is kept under the league folder's path.
    tnx::PasswordStore& store = tnx::passwordStore();
    QString secret;
    // The old entry is removed only after the password has been stored under the new path. If
    // loading or storing fails it stays where it was, and the result is still Renamed because the
    // folder has already moved.
    if (store.load(oldPath, secret) && store.store(newPath, secret))
        store.remove(oldPath);
    return RenameOutcome::Renamed;
}

QStringList PracticeSampleFolders()
{
    if (!sampleFolderOverride().isEmpty())
        return sampleFolderOverride();
    QStringList folders;
    if (!DataPath.isEmpty())
        folders << DataPath;
    const QString shipped = FindShipped(QStringLiteral("practice"));
    if (!shipped.isEmpty())
        folders << shipped;
    return folders;
}

void SetPracticeSampleFolders(const QStringList& folders)
{
    sampleFolderOverride() = folders;
}

QString PracticeSampleFolder()
{
    for (const QString& folder : PracticeSampleFolders())
        if (plat::fileExists(folder, QStringLiteral("Constant.Tqx")))
            return folder;
    return QString();
}

bool CopyPracticeSamples(const QString& sampleFolder, const QString& leagueFolder, QString* error)
{
    // Stops at the first failure; samples copied before it stay in the league folder.
    for (const PracticeSample& sample : kPracticeSamples) {
        const QString source = QString::fromLatin1(sample.source);
        const QString from = plat::findFile(sampleFolder, source);
        QFile in(from);
        if (!in.open(QIODevice::ReadOnly)) {
            if (error)
                *error = source + QStringLiteral(": ") + in.errorString();
            return false;
        }
        const QByteArray bytes = in.readAll();
        QString reason;
        // readAll has no failure result of its own, so the file's error state is checked before
        // the bytes are written. After a read error replaceFile is not called, `reason` stays
        // empty and the message comes from the file instead.
        if (in.error() != QFileDevice::NoError
            || !plat::replaceFile(plat::findFile(leagueFolder, QString::fromLatin1(sample.target)), bytes, &reason)) {
            if (error)
                *error = source + QStringLiteral(": ") + (reason.isEmpty() ? in.errorString() : reason);
            return false;
        }
    }
    return true;
}

bool LoadPracticeLeague()
{
    WeekFile = QString::fromLatin1(kPracticeWeekFile);
    if (!LoadConstants())
        return false;
    LeagueConst.PrintIniState = 2;
    // Cleared first so that a code left by an earlier operation is not taken for the result of
    // this load.
    RetCode = 0;
    LoadWeekFile();
    if (RetCode == 27 || RetCode == 2733) {
        if (RetCode == 2733)
            ShowBadWeekFile();
        return false;
    }
    LoadNextWeekSchedule();
    return true;
}

void StuffCreateLeague()
{
    if (plat::fileExists(QDir::currentPath(), QStringLiteral("Lanes.tqk")))
        return;
    LeagueConst.WeeksToBowl = 32;
    LeagueConst.StartDate = QStringLiteral("01/01/2003");
}

bool UnpackLeagueArchives(const QString& folder, QString* error)
{
    // Archives unpacked before a failing one leave their files in the folder.
    for (const QString& name : plat::listFiles(folder, QStringLiteral("*.zip"))) {
        QString reason;
        if (!plat::unpackArchive(QDir(folder).filePath(name), folder, nullptr, &reason)) {
            if (error)
                *error = name + QStringLiteral(" could not be unpacked") + QStringLiteral("\r\n") + reason;
            return false;
        }
    }
    return true;
}

std::array<int16_t, 4> LeagueTypeFlags(int index)
{
    switch (index) {
    case 0: return {1, 1, 0, 0};
    case 1: return {1, 0, 0, 0};
    case 2: return {0, 1, 0, 0};
    case 3: return {1, 1, 1, 1};
    default: return {0, 0, 0, 0};
    }
}

// An index outside 0 to 3 clears all four flags. The numbering differs from that of the overload
// taking a record, where 0 is all male and 2 is mixed.
void SetLeagueType(int index)
{
    const std::array<int16_t, 4> flags = LeagueTypeFlags(index);
    LeagueConst.AdultMale = flags[0];
    LeagueConst.AdultFemale = flags[1];
    LeagueConst.JrMale = flags[2];
    LeagueConst.JrFemale = flags[3];
}

// Any non-zero flag counts as set. Both adult groups with just one junior group give 3, and
// setting type 3 again would switch on both junior groups. Juniors without both adult groups have
// no type here and give -1.
int LeagueTypeFromFlags()
{
    const bool male = LeagueConst.AdultMale != 0;
    const bool female = LeagueConst.AdultFemale != 0;
    const bool junior = LeagueConst.JrMale != 0 || LeagueConst.JrFemale != 0;
    if (male && female)
        return junior ? 3 : 0;
    if (male && !junior)
        return 1;
    if (female && !junior)
        return 2;
    return -1;
}
