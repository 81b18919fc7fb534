#include "core/LeagueBackup.h"

#include "core/MasterRecords.h"
#include "formats/Records.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kProgramSettings = QStringLiteral("QmInfoNx.Ini");
const QString kPrintSettings = QStringLiteral("PrintIniNx.Ini");
const QString kOldPrintSettings = QStringLiteral("PrintIni.ini");
const QString kWriteProtected =
    QStringLiteral("Write Protected Disk or you are not saving to a different drive or directory.");

bool selectedAt(const std::vector<bool>& selected, qsizetype i)
{
    return i >= 0 && static_cast<size_t>(i) < selected.size() && selected[static_cast<size_t>(i)];
}

// The copy of `name` from one folder to the other; the target keeps the spelling of a file that
// is already there in another case, so a restore never leaves two spellings of one league file.
LeagueFileCopy copyOf(const QString& fromFolder, const QString& toFolder, const QString& name)
{
    return {plat::findFile(fromFolder, name), plat::findFile(toFolder, name)};
}

bool sameFolder(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

void removeTree(const QString& path, const QString& shownAs, QStringList& failed)
{
    const QFileInfo info(path);
    // A link is removed as a link, whatever it points at (a folder, a file or nothing).
    if (info.isSymLink() || !info.isDir()) {
        const bool gone = QFile::remove(path) || !(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        if (!gone)
            failed << (shownAs.isEmpty() ? info.fileName() : shownAs);
        return;
    }
    // One pass over the entries as they were listed: the listing is not started again after each
    // removal, so an entry that cannot be removed is met once.
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        const QString name = shownAs.isEmpty() ? entry.fileName() : shownAs + u'/' + entry.fileName();
        removeTree(entry.filePath(), name, failed);
    }
    if (!QDir().rmdir(path))
        failed << (shownAs.isEmpty() ? QFileInfo(path).fileName() : shownAs);
}

// Asks Abort, Retry or Ignore about a copy that failed; the answer.
int askAboutCopy(const QString& reason, const QString& fileName)
{
    return plat::MsgBox(CopyFailureText(reason) + kCrLf + fileName,
                        plat::MB_ABORTRETRYIGNORE + plat::MB_ICONEXCLAMATION + plat::MB_DEFBUTTON2);
}

// After the copies: the obsolete print settings go, the count is told and the chosen folder kept.
void finishCopies(const QString& leagueFolder, const QString& chosenFolder, int count)
{
    const QString old = plat::findFile(leagueFolder, kOldPrintSettings);
    if (QFileInfo::exists(old))
        QFile::remove(old);
    plat::MsgBox(count == 0 ? QStringLiteral("No files copied") : QString::number(count) + QStringLiteral(" Files Copied"));
    KeepBackupFolder(chosenFolder);
}

// A restore puts the backup in place as a whole: every file is read first (a file that cannot be
// read is asked about as a copy is), then all of them replace the league's files in one joint
// save under the league folder's commit list. A failure or a kill leaves the league as it was, or,
// once the next opening finishes the commit list, the whole backup; never the backup's week beside
// the old configuration. A failing write asks as a copy does: Retry writes them all again, Ignore
// leaves the file named out, Abort changes nothing.
CopyOutcome restoreWhole(const QString& leagueFolder, const QString& chosenFolder, const QString& dataPath,
                         const QStringList& entries, const std::vector<bool>& selected, int& copied)
{
    // A restore cut short earlier is finished first, so that this one starts from a whole league.
    QString why;
    if (!plat::finishJointSave(leagueFolder, &why)) {
        if (askAboutCopy(why, QLatin1String(plat::kCommitListName)) != plat::IDIGNORE)
            return CopyOutcome::Aborted;
    }
    // The league's own files first: the commit list is kept in the folder of the first file.
    QList<plat::FileReplacement> files;
    qsizetype inLeague = 0;
    for (const LeagueFileCopy& copy : LeagueCopyList(CopyDirection::Restore, leagueFolder, chosenFolder, dataPath,
                                                     entries, selected)) {
        for (;;) {
            QFile in(copy.source);
            QString error;
            if (in.open(QIODevice::ReadOnly)) {
                QByteArray bytes = in.readAll();
                if (in.error() == QFileDevice::NoError) {
                    // Two spellings of one file in the backup go to one target: the later holds.
                    const auto same = std::find_if(files.begin(), files.end(), [&copy](const plat::FileReplacement& f) {
                        return f.path == copy.target;
                    });
                    if (same != files.end()) {
                        same->bytes = std::move(bytes);
                        break;
                    }
                    const plat::FileReplacement file{copy.target, std::move(bytes)};
                    if (sameFolder(QFileInfo(copy.target).absolutePath(), leagueFolder))
                        files.insert(inLeague++, file);
                    else
                        files.append(file);
                    break;
                }
            }
            error = in.errorString();
            const int answer = askAboutCopy(error, QFileInfo(copy.source).fileName());
            if (answer == plat::IDABORT)
                return CopyOutcome::Aborted;
            if (answer == plat::IDIGNORE)
                break;
        }
    }
    while (!files.isEmpty()) {
        QString error;
        QString failed;
        if (plat::replaceFiles(files, &error, &failed))
            break;
        const int answer = askAboutCopy(error, QFileInfo(failed).fileName());
        if (answer == plat::IDABORT)
            return CopyOutcome::Aborted;
        if (answer == plat::IDIGNORE)
            files.removeIf([&failed](const plat::FileReplacement& f) { return f.path == failed; });
    }
    copied = int(files.size());
    return CopyOutcome::Copied;
}

} // namespace

std::vector<LeagueFileCopy> LeagueCopyList(CopyDirection direction, const QString& leagueFolder,
                                           const QString& chosenFolder, const QString& dataPath,
                                           const QStringList& entries, const std::vector<bool>& selected)
{
    const bool restore = direction == CopyDirection::Restore;
    const QString& from = restore ? chosenFolder : leagueFolder;
    const QString& to = restore ? leagueFolder : chosenFolder;
    std::vector<LeagueFileCopy> copies;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!selectedAt(selected, i))
            continue;
        copies.push_back(copyOf(from, to, entries[i]));
        if (i == 0 && !dataPath.trimmed().isEmpty()) {
            // The program settings travel with the first entry of the list.
            const LeagueFileCopy settings = restore ? copyOf(chosenFolder, dataPath, kProgramSettings)
                                                    : copyOf(dataPath, chosenFolder, kProgramSettings);
            if (QFileInfo::exists(settings.source))
                copies.push_back(settings);
        }
    }
    const LeagueFileCopy print = copyOf(from, to, kPrintSettings);
    if (QFileInfo::exists(print.source))
        copies.push_back(print);
    return copies;
}

bool CopyWholeFile(const QString& source, const QString& target, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        if (error)
            *error = in.errorString();
        return false;
    }
    return plat::replaceFile(target, bytes, error);
}

QString CopyFailureText(const QString& reason)
{
    return reason.contains(QStringLiteral("Permission denied"), Qt::CaseInsensitive) ? kWriteProtected : reason;
}

CopyOutcome CopyLeagueFileList(CopyDirection direction, const QString& leagueFolder, const QString& chosenFolder,
                               const QString& dataPath, const QStringList& entries,
                               const std::vector<bool>& selected, int* copied)
{
    if (copied)
        *copied = 0;
    // Copying the league onto itself would only pretend to make a backup.
    if (chosenFolder.isEmpty() || sameFolder(leagueFolder, chosenFolder)) {
        plat::MsgBox(kWriteProtected, plat::MB_ICONEXCLAMATION);
        return CopyOutcome::Refused;
    }
    if (direction == CopyDirection::Restore) {
        int count = 0;
        const CopyOutcome outcome = restoreWhole(leagueFolder, chosenFolder, dataPath, entries, selected, count);
        if (copied)
            *copied = count;
        if (outcome == CopyOutcome::Copied)
            finishCopies(leagueFolder, chosenFolder, count);
        return outcome;
    }
    int count = 0;
    for (const LeagueFileCopy& copy : LeagueCopyList(direction, leagueFolder, chosenFolder, dataPath, entries, selected)) {
        for (;;) {
            QString error;
            if (CopyWholeFile(copy.source, copy.target, &error)) {
                ++count;
                break;
            }
            const int answer = plat::MsgBox(CopyFailureText(error) + kCrLf + QFileInfo(copy.source).fileName(),
                                            plat::MB_ABORTRETRYIGNORE + plat::MB_ICONEXCLAMATION + plat::MB_DEFBUTTON2);
            if (answer == plat::IDABORT) {
                if (copied)
                    *copied = count;
                return CopyOutcome::Aborted;
            }
            if (answer == plat::IDIGNORE)
                break;
        }
    }
    if (copied)
        *copied = count;
    finishCopies(leagueFolder, chosenFolder, count);
    return CopyOutcome::Copied;
}

QString BackupFolderFromField(const QByteArray& field)
{
    QByteArray text = field.left(field.indexOf('\0') < 0 ? field.size() : field.indexOf('\0'));
    // The old program left these bytes blank or zero.
    while (!text.isEmpty() && text.back() == ' ')
        text.chop(1);
    const QString folder = QString::fromUtf8(text);
    if (folder.isEmpty() || folder.contains(QChar::ReplacementCharacter) || !QDir::isAbsolutePath(folder))
        return QString();
    return folder;
}

QByteArray BackupFolderField(const QString& folder)
{
    // The width of the field in the settings record; a path that does not fit is not kept.
    constexpr int kWidth = 248;
    const QByteArray text = folder.toUtf8();
    QByteArray field = text.size() < kWidth ? text : QByteArray();
    field.resize(kWidth, '\0');
    return field;
}

QString KeptBackupFolder()
{
    // Without a data path there are no program settings to read.
    if (DataPath.trimmed().isEmpty())
        return QString();
    LoadProgramIni();
    return BackupFolderFromField(ProgramIni.BackupFolder);
}

bool KeepBackupFolder(const QString& folder)
{
    if (DataPath.trimmed().isEmpty())
        return false;
    LoadProgramIni();
    ProgramIni.BackupFolder = BackupFolderField(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    return SaveProgramIni();
}

QStringList LeagueFolderNames(const QString& dataPath)
{
    if (dataPath.isEmpty())
        return {};
    // Hidden folders are no leagues (the desktop keeps its own settings in them).
    QStringList names = QDir(dataPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return names;
}

bool IsRemovableLeagueName(const QString& dataPath, const QString& name, QString* reason)
{
    const auto refuse = [&](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (dataPath.trimmed().isEmpty())
        return refuse(QStringLiteral("No data folder is set."));
    if (name.trimmed().isEmpty() || name == u'.' || name == QStringLiteral("..") || name.contains(u'/')
        || name.contains(u'\\'))
        return refuse(QStringLiteral("\"") + name + QStringLiteral("\" is not a league folder."));
    const QFileInfo folder(QDir(dataPath).filePath(name));
    // The league itself may be a link; it must lie in the data path, wherever it points.
    if (QDir::cleanPath(folder.absolutePath()) != QDir::cleanPath(QFileInfo(dataPath).absoluteFilePath())
        || !(folder.isDir() || folder.isSymLink()))
        return refuse(QStringLiteral("\"") + name + QStringLiteral("\" is not a league folder of ")
                      + QDir::toNativeSeparators(dataPath) + u'.');
    return true;
}

QStringList RemoveFolderTree(const QString& folder)
{
    QStringList failed;
    removeTree(folder, QString(), failed);
    return failed;
}

bool DeleteFolderTree(QString& folder)
{
    const QStringList failed = RemoveFolderTree(folder);
    if (failed.isEmpty())
        return true;
    plat::MsgBox(QStringLiteral("These files and folders could not be removed:") + kCrLf + failed.join(kCrLf),
                 plat::MB_ICONEXCLAMATION, QStringLiteral("Remove League"));
    return false;
}

void RemoveLeague()
{
    QString why;
    if (!IsRemovableLeagueName(DataPath, LeagueToRemove, &why)) {
        plat::MsgBox(why + kCrLf + QStringLiteral("Nothing was removed."), plat::MB_ICONEXCLAMATION,
                     QStringLiteral("Remove League"));
        return;
    }
    QString folder = QDir(DataPath).filePath(LeagueToRemove);
    const int flags = plat::MB_YESNO + plat::MB_ICONSTOP + plat::MB_DEFBUTTON2;
    const QString title = QStringLiteral("Remove League");
    MsgAnswer = static_cast<int16_t>(plat::MsgBox(
        QStringLiteral("                     Remove Unwanted League and all files") + kCrLf + kCrLf
            + QStringLiteral("If you would like to keep any information for this league,") + kCrLf
            + QStringLiteral("it is recommended that you back up your league to a floppy disk ") + kCrLf
            + QStringLiteral("by going to files and backup league, before you use this option.") + kCrLf
            + QStringLiteral("all weeks and the league folder will be deleted.") + kCrLf + kCrLf
            + QStringLiteral(" Do you want to remove...") + LeagueToRemove,
        flags, title));
    if (MsgAnswer != plat::IDYES)
        return;
    MsgAnswer = static_cast<int16_t>(plat::MsgBox(QStringLiteral("Confirm Delete ") + LeagueToRemove + kCrLf
                                                      + QStringLiteral(" Do you want to continue?"),
                                                  flags, title));
    if (MsgAnswer != plat::IDYES)
        return;
    // The program must not stand inside the folder it removes.
    const QString here = QDir::currentPath();
    const QString doomed = QFileInfo(folder).canonicalFilePath();
    if (!doomed.isEmpty() && (here == doomed || here.startsWith(doomed + u'/')))
        QDir::setCurrent(DataPath);
    DeleteFolderTree(folder);
}
