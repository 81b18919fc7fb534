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
    return g_fault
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
bool writeTemp(const QString& path, const QByteArray& bytes, QString* error)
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
    if (ok && ::fsync(fd) != 0) {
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

bool renameTemp(const QString& path, QString* error)
{
    if (faultMatches(path) && g_fault->kind == WriteFault::FailRename) {
        g_fault.reset();
        if (error)
            *error = systemError(EACCES);
        return false;
    }
    if (::rename(QFile::encodeName(tempPathFor(path)).constData(), QFile::encodeName(path).constData()) != 0) {
        if (error)
            *error = systemError(errno);
        return false;
    }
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
    // The old contents are kept so that a rename failing half-way can put back what it replaced.
    // Their times come back with them: a file put back is the file as it was. The last file is
    // never put back (its rename is the last step), so its old contents are not read.
    QList<std::optional<QByteArray>> old;
    QList<QDateTime> oldTimes;
    for (qsizetype i = 0; i + 1 < files.size(); ++i) {
        QFile in(files[i].path);
        old.append(in.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(in.readAll()) : std::nullopt);
        oldTimes.append(QFileInfo(files[i].path).lastModified());
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!renameTemp(files[i].path, error)) {
            for (qsizetype j = i; j < files.size(); ++j)
                QFile::remove(tempPathFor(files[j].path));
            for (qsizetype j = 0; j < i; ++j) {
                if (!old[j]) {
                    QFile::remove(files[j].path);
                } else if (writeTemp(files[j].path, *old[j], nullptr) && renameTemp(files[j].path, nullptr)) {
                    QFile back(files[j].path);
                    if (back.open(QIODevice::ReadWrite))
                        back.setFileTime(oldTimes[j], QFileDevice::FileModificationTime);
                }
            }
            if (failedPath)
                *failedPath = files[i].path;
            return false;
        }
    }
    QStringList folders;
    for (const FileReplacement& f : files) {
        const QString folder = QFileInfo(f.path).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString& folder : folders)
        syncFolder(folder);
    return true;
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
