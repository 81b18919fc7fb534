#include "reports/ReportHandOff.h"

#include "core/State.h"
#include "editor/DocumentEditor.h"
#include "platform/Files.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void say(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
}

} // namespace

bool FormatReportForEditor()
{
    // The editor's own start and closing with RetCode 275, and no window: the report takes the
    // printout's print settings and is written as "Screen.Rtf"; the settings are only read.
    RetCode = 275;
    DocumentEditor editor;
    if (!editor.SetupEditor()) {
        if (RetCode == 275)
            RetCode = 0;
        return false;
    }
    return editor.Close();
}

QString EditorCopyFolderPath(const QString& tempFolder)
{
    // One folder per user: another user cannot put a file or a link where our copy goes.
    return QDir(tempFolder).filePath(QStringLiteral("TenvoraNx-%1").arg(::getuid()));
}

QString EditorCopyFolder(const QString& tempFolder, QString* error)
{
    const QString folder = EditorCopyFolderPath(tempFolder);
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        say(error, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        say(error, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        say(error, QStringLiteral("%1 is not a folder of this user.").arg(folder));
        return {};
    }
    return folder;
}

QString CopyReportForEditor(const QString& tempFolder, QString* error)
{
    const QString folder = EditorCopyFolder(tempFolder, error);
    if (folder.isEmpty())
        return {};
    QFile report(plat::findFile(QDir::currentPath(), QStringLiteral("Screen.Rtf")));
    if (!report.open(QIODevice::ReadOnly)) {
        say(error, report.errorString());
        return {};
    }
    const QByteArray bytes = report.readAll();
    if (report.error() != QFileDevice::NoError) {
        say(error, report.errorString());
        return {};
    }
    const QString copy = QDir(folder).filePath(QStringLiteral("Screen.Rtf"));
    if (!plat::replaceFile(copy, bytes, error))
        return {};
    return copy;
}
