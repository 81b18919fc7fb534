/*
 * Runs the converter as a single modal window over the current folder and hands back the window's
 * exit code. Leftovers of a broken run go first, then the window is built with the folder named in
 * the settings, loaded and shown. The settings file is looked up afresh at each request, and an
 * override wins over the folders searched.
 */
#include "converter/ui/ConverterMain.h"

#include "converter/ConvertLeague.h"
#include "converter/ui/frmConvert.h"
#include "platform/ui/Modal.h"

#include "BuildConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace conv {

namespace {

QString& iniOverride()
{
    static QString path;
    return path;
}

QString installationIni()
{
    if (!iniOverride().isEmpty())
        return iniOverride();
    // The first folder holding the file wins. The program's own folder is known only once an
    // application object exists.
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    folders << QStringLiteral(TNX_INSTALL_DIR) << QStringLiteral(TNX_SOURCE_DATA_DIR);
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(QStringLiteral("Installation.ini"));
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

} // namespace

QString OlderEditionFolder()
{
    const QString ini = installationIni();
    if (ini.isEmpty())
        return QString();
    return QSettings(ini, QSettings::IniFormat).value(QStringLiteral("Converter/OlderEditionFolder")).toString().trimmed();
}

void UseConverterIni(const QString& iniPath)
{
    iniOverride() = iniPath;
}

int ConverterMain()
{
    // A run that broke off left its staging folder; the league's own files were never touched.
    RemoveStaging(QDir::currentPath());
    frmConvert window(OlderEditionFolder());
    window.Form_Load();
    plat::RunModal(window);
    return window.ExitCode();
}

} // namespace conv
