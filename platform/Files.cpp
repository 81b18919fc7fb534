#include "platform/Files.h"

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

QString findFile(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    // Unsorted walk over the bare names (no file is looked at): this runs for every file the
    // program looks for and does not find, in folders of a hundred week files, several times for
    // every week a season-wide walk saves. Of several spellings the first in name order is taken.
    QString found;
    if (DIR* d = ::opendir(QFile::encodeName(dir.path()).constData())) {
        while (const dirent* entry = ::readdir(d)) {
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                continue;
            const QString e = QFile::decodeName(entry->d_name);
            if (e.compare(name, Qt::CaseInsensitive) == 0 && (found.isEmpty() || e < found))
                found = e;
        }
        ::closedir(d);
    }
    return dir.filePath(found.isEmpty() ? name : found);
}

bool fileExists(const QString& folder, const QString& name)
{
    return QFileInfo::exists(findFile(folder, name));
}

QStringList listFiles(const QString& folder, const QString& pattern)
{
    const QRegularExpression re(
        QRegularExpression::wildcardToRegularExpression(pattern, QRegularExpression::UnanchoredWildcardConversion),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression anchored(QRegularExpression::anchoredPattern(re.pattern()), re.patternOptions());
    QStringList out;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries)
        if (!isTempFileName(e) && anchored.match(e).hasMatch())
            out << e;
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return out;
}

namespace {

std::optional<WriteFault> g_fault;

QString systemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

bool faultMatches(const QString& path)
{
    return g_fault && g_fault->afterMoves < 0
           && (g_fault->fileName.isEmpty()
               || QFileInfo(path).fileName().compare(g_fault->fileName, Qt::CaseInsensitive) == 0);
}

// Writes the whole of `bytes` into `fd`, honouring an armed fault.
bool writeAll(int fd, const QString& path, const QByteArray& bytes, int* err)
{
    qint64 limit = bytes.size();
    bool faulted = false;
    bool kill = false;
    if (faultMatches(path) && g_fault->kind != WriteFault::FailRename && !g_fault->beforeRename) {
        faulted = g_fault->afterBytes < limit;
        kill = g_fault->kind == WriteFault::Kill;
        limit = std::min<qint64>(limit, std::max<qint64>(0, g_fault->afterBytes));
        g_fault.reset();
    }
    const char* p = bytes.constData();
    qint64 left = limit;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *err = errno;
            return false;
        }
        p += n;
        left -= n;
    }
    if (faulted) {
        if (kill) {
            ::fsync(fd);
            std::_Exit(kKilledExitCode);
        }
        *err = ENOSPC;
        return false;
    }
    return true;
}

bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

QString tempPathFor(const QString& path)
{
    return path + QLatin1String(kTempSuffix);
}

// Writes and syncs the temporary file of `path`. On failure nothing is left behind.
bool writeTemp(const QString& path, const QByteArray& bytes, QString* error, bool sync = true)
{
    const QString temp = tempPathFor(path);
    const QByteArray tempName = QFile::encodeName(temp);
    ::unlink(tempName.constData()); // a leftover of a save that was killed
    mode_t mode = 0666;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        mode = st.st_mode & 07777;
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        if (error)
            *error = systemError(errno);
        return false;
    }
    int err = 0;
    bool ok = writeAll(fd, path, bytes, &err);
    if (ok && sync && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(tempName.constData());
        if (error)
            *error = systemError(err);
        return false;
    }
    if (faultMatches(path) && g_fault->kind != WriteFault::FailRename && g_fault->beforeRename) {
        const WriteFault fault = *g_fault;
        g_fault.reset();
        if (fault.kind == WriteFault::Kill)
            std::_Exit(kKilledExitCode);
    }
    return true;
}

bool renameInto(const QString& from, const QString& path, QString* error)
{
    if (faultMatches(path) && g_fault->kind == WriteFault::FailRename) {
        g_fault.reset();
        if (error)
            *error = systemError(EACCES);
        return false;
    }
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(path).constData()) != 0) {
        if (error)
            *error = systemError(errno);
        return false;
    }
    return true;
}

bool renameTemp(const QString& path, QString* error)
{
    return renameInto(tempPathFor(path), path, error);
}

// ---- The commit list ----

const char kListHeader[] = "TenvoraNx commit list 1";
const char kListEnd[] = "end";

QString commitListPath(const QString& folder)
{
    return QDir(folder).filePath(QLatin1String(kCommitListName));
}

// A kill armed for a step of a joint save that holds one of `paths`.
void killAtMove(int done, const QStringList& paths)
{
    if (!g_fault || g_fault->kind != WriteFault::Kill || g_fault->afterMoves != done)
        return;
    const bool matches = g_fault->fileName.isEmpty() || std::any_of(paths.begin(), paths.end(), [](const QString& p) {
        return QFileInfo(p).fileName().compare(g_fault->fileName, Qt::CaseInsensitive) == 0;
    });
    if (matches)
        std::_Exit(kKilledExitCode);
}

// The list's own file is written whole beside it, synced and renamed into place, and the folder
// synced: a list is either wholly there or not there. The fault seam never touches it.
bool writeCommitList(const QString& folder, const QList<FileMove>& moves, QString* error)
{
    const QDir dir(folder);
    QByteArray text = QByteArray(kListHeader) + '\n';
    for (const FileMove& m : moves) {
        // Relative to the folder, so that a league folder moved or renamed before its next
        // opening still finishes the save.
        const QString from = m.from.isEmpty() ? QString() : dir.relativeFilePath(QFileInfo(m.from).absoluteFilePath());
        const QString to = dir.relativeFilePath(QFileInfo(m.to).absoluteFilePath());
        if (from.contains(u'\t') || from.contains(u'\n') || to.contains(u'\t') || to.contains(u'\n') || to.isEmpty()) {
            if (error)
                *error = systemError(EINVAL);
            return false;
        }
        text += (m.from.isEmpty() ? QByteArray("R\t") : "M\t" + from.toUtf8() + '\t') + to.toUtf8() + '\n';
    }
    text += QByteArray(kListEnd) + '\n';
    const QString path = commitListPath(folder);
    const QByteArray temp = QFile::encodeName(tempPathFor(path));
    ::unlink(temp.constData());
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (error)
            *error = systemError(errno);
        return false;
    }
    int err = 0;
    bool ok = true;
    const char* p = text.constData();
    qint64 left = text.size();
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            err = errno;
            ok = false;
            break;
        }
        p += n;
        left -= n;
    }
    if (ok && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (ok && ::rename(temp.constData(), QFile::encodeName(path).constData()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.constData());
        if (error)
            *error = systemError(err);
        return false;
    }
    syncFolder(folder);
    return true;
}

// The moves of the list in `folder`; false when it cannot be read or is not whole.
bool readCommitList(const QString& folder, QList<FileMove>& moves)
{
    QFile f(commitListPath(folder));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = f.readAll().split('\n');
    if (f.error() != QFileDevice::NoError || lines.size() < 3 || lines.front() != kListHeader)
        return false;
    const QDir dir(folder);
    bool ended = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (ended) {
            if (!line.isEmpty())
                return false;
            continue;
        }
        if (line == kListEnd) {
            ended = true;
            continue;
        }
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() == 3 && parts[0] == "M")
            moves.append({dir.filePath(QString::fromUtf8(parts[1])), dir.filePath(QString::fromUtf8(parts[2]))});
        else if (parts.size() == 2 && parts[0] == "R")
            moves.append({QString(), dir.filePath(QString::fromUtf8(parts[1]))});
        else
            return false;
    }
    return ended;
}

void removeCommitList(const QString& folder)
{
    QFile::remove(commitListPath(folder));
    syncFolder(folder);
}

// Makes the moves still to be made: a move whose source is gone was made before. The kill points
// of the fault seam are passed only by a save in progress (`withFaults`), never by a replay.
bool makeMoves(const QList<FileMove>& moves, bool withFaults, QString* error)
{
    QStringList paths;
    for (const FileMove& m : moves)
        paths << m.to;
    QStringList folders;
    for (qsizetype i = 0; i < moves.size(); ++i) {
        if (withFaults)
            killAtMove(int(i), paths);
        const FileMove& m = moves[i];
        const QByteArray to = QFile::encodeName(m.to);
        if (m.from.isEmpty()) {
            struct stat st {};
            if (::lstat(to.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
                // A scratch folder emptied by the moves before it; one that still holds anything
                // stays, and the save is whole all the same.
                ::rmdir(to.constData());
            } else if (::unlink(to.constData()) != 0 && errno != ENOENT) {
                if (error)
                    *error = systemError(errno);
                return false;
            }
        } else {
            const QByteArray from = QFile::encodeName(m.from);
            struct stat st {};
            if (::lstat(from.constData(), &st) == 0 && ::rename(from.constData(), to.constData()) != 0) {
                if (error)
                    *error = systemError(errno);
                return false;
            }
        }
        const QString folder = QFileInfo(m.to).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString& folder : folders)
        syncFolder(folder);
    if (withFaults)
        killAtMove(int(moves.size()), paths);
    return true;
}

} // namespace

void setWriteFault(const WriteFault& fault)
{
    g_fault = fault;
}

void clearWriteFault()
{
    g_fault.reset();
}

bool isTempFileName(const QString& name)
{
    return name.endsWith(QLatin1String(kTempSuffix), Qt::CaseInsensitive);
}

int removeTempFiles(const QString& folder)
{
    int removed = 0;
    if (hasUnfinishedJointSave(folder))
        return removed;
    const QDir dir(folder);
    for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isTempFileName(e) && QFile::remove(dir.filePath(e)))
            ++removed;
    return removed;
}

bool replaceFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return replaceFiles({FileReplacement{path, bytes}}, error);
}

bool writeScratchFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeTemp(path, bytes, error, false) && renameTemp(path, error);
}

bool syncFiles(const QStringList& paths, QString* error)
{
    for (const QString& path : paths) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0) {
            const int err = errno;
            if (fd >= 0)
                ::close(fd);
            if (error)
                *error = systemError(err);
            return false;
        }
        ::close(fd);
    }
    return true;
}

namespace {

// The new files, whole and synced at each move's `from`, renamed over their `to` together: the
// step that replaceFiles and moveFilesIntoPlace share. Two moves or more, or any removal, go under
// a commit list in the folder of the first target, so a kill between the renames is finished at
// the next opening; `removals` are made after the renames. A rename that fails puts back the
// files already replaced and removes the new files not yet moved.
bool placeFiles(const QList<FileMove>& moves, const QStringList& removals, QString* error, QString* failedPath)
{
    // The old contents are kept so that a rename failing half-way can put back what it replaced.
    // Their times come back with them: a file put back is the file as it was. The last file is
    // never put back (its rename is the last step), so its old contents are not read.
    QList<std::optional<QByteArray>> old;
    QList<QDateTime> oldTimes;
    for (qsizetype i = 0; i + 1 < moves.size(); ++i) {
        QFile in(moves[i].to);
        old.append(in.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(in.readAll()) : std::nullopt);
        oldTimes.append(QFileInfo(moves[i].to).lastModified());
    }
    const bool joint = moves.size() > 1 || !removals.isEmpty();
    const QString listFolder = joint ? QFileInfo(moves.front().to).absolutePath() : QString();
    QStringList paths;
    QList<FileMove> listed = moves;
    for (const FileMove& m : moves)
        paths << m.to;
    for (const QString& r : removals)
        listed.append({QString(), r});
    const auto dropSources = [&](qsizetype from) {
        for (qsizetype j = from; j < moves.size(); ++j)
            QFile::remove(moves[j].from);
    };
    if (joint && !writeCommitList(listFolder, listed, error)) {
        dropSources(0);
        if (failedPath)
            *failedPath = moves.front().to;
        return false;
    }
    for (qsizetype i = 0; i < moves.size(); ++i) {
        if (joint)
            killAtMove(int(i), paths);
        if (!renameInto(moves[i].from, moves[i].to, error)) {
            // The renames made are undone below: the list must not finish them at the next opening.
            if (joint)
                removeCommitList(listFolder);
            dropSources(i);
            for (qsizetype j = 0; j < i; ++j) {
                const QString& path = moves[j].to;
                if (!old[j]) {
                    QFile::remove(path);
                } else if (writeTemp(path, *old[j], nullptr) && renameTemp(path, nullptr)) {
                    QFile back(path);
                    if (back.open(QIODevice::ReadWrite))
                        back.setFileTime(oldTimes[j], QFileDevice::FileModificationTime);
                }
            }
            if (failedPath)
                *failedPath = moves[i].to;
            return false;
        }
    }
    QStringList folders;
    for (const FileMove& m : moves) {
        const QString folder = QFileInfo(m.to).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString& folder : folders)
        syncFolder(folder);
    if (joint) {
        killAtMove(int(moves.size()), paths);
        for (const QString& r : removals)
            QDir().rmdir(r);
        removeCommitList(listFolder);
    }
    return true;
}

} // namespace

bool replaceFiles(const QList<FileReplacement>& files, QString* error, QString* failedPath)
{
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!writeTemp(files[i].path, files[i].bytes, error)) {
            for (qsizetype j = 0; j < i; ++j)
                QFile::remove(tempPathFor(files[j].path));
            if (failedPath)
                *failedPath = files[i].path;
            return false;
        }
    }
    QList<FileMove> moves;
    for (const FileReplacement& f : files)
        moves.append({tempPathFor(f.path), f.path});
    return files.isEmpty() || placeFiles(moves, {}, error, failedPath);
}

bool moveFilesIntoPlace(const QList<FileMove>& moves, const QStringList& emptiedFolders, QString* error,
                        QString* failedPath)
{
    for (qsizetype i = 0; i < moves.size(); ++i) {
        if (!syncFiles({moves[i].from}, error)) {
            for (const FileMove& m : moves)
                QFile::remove(m.from);
            if (failedPath)
                *failedPath = moves[i].to;
            return false;
        }
    }
    if (moves.isEmpty()) {
        for (const QString& folder : emptiedFolders)
            QDir().rmdir(folder);
        return true;
    }
    return placeFiles(moves, emptiedFolders, error, failedPath);
}

bool commitMoves(const QString& folder, const QList<FileMove>& moves, QString* error)
{
    if (!writeCommitList(folder, moves, error))
        return false;
    if (!makeMoves(moves, true, error))
        return false;
    removeCommitList(folder);
    return true;
}

bool hasUnfinishedJointSave(const QString& folder)
{
    return QFileInfo::exists(commitListPath(folder));
}

bool finishJointSave(const QString& folder, QString* error)
{
    if (!hasUnfinishedJointSave(folder))
        return true;
    QList<FileMove> moves;
    if (!readCommitList(folder, moves)) {
        if (error)
            *error = QStringLiteral("%1 cannot be read").arg(QLatin1String(kCommitListName));
        return false;
    }
    if (!makeMoves(moves, false, error))
        return false;
    removeCommitList(folder);
    return true;
}

bool isReadOnlyFile(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

QString permissionDeniedText()
{
    return systemError(EACCES);
}

bool moveToTrash(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.exists()) {
        if (error)
            *error = QStringLiteral("File not found");
        return false;
    }
    if (!f.moveToTrash()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return !QFileInfo::exists(path);
}

} // namespace plat
