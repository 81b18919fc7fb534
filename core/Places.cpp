#include "core/Places.h"

#include "BuildConfig.h"
#include "core/State.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString InstallFolder()
{
    return QStringLiteral(TNX_INSTALL_DIR);
}

QString TempFolder()
{
    return QDir::tempPath();
}

QString TempScreenTxt()
{
    return QDir(TempFolder()).filePath(QStringLiteral("Screen.txt"));
}

QStringList ShippedFolders()
{
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    folders << InstallFolder() << QStringLiteral(TNX_SOURCE_DATA_DIR);
    return folders;
}

QString FindShipped(const QString& relative)
{
    for (const QString& folder : ShippedFolders()) {
        const QString path = QDir(folder).filePath(relative);
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

QStringList ConverterFolders()
{
    QStringList folders{DataPath};
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    folders << InstallFolder();
    return folders;
}

QString ConverterProgram()
{
    for (const QString& folder : ConverterFolders()) {
        if (folder.isEmpty())
            continue;
        const QFileInfo program(QDir(folder).filePath(QStringLiteral("ConvertJd2Qm")));
        if (program.isFile() && program.isExecutable())
            return program.absoluteFilePath();
    }
    return QString();
}
