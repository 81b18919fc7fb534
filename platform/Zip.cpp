#include "platform/Zip.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace plat {
namespace {

QString zipErrorText(zip_error_t* error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

QString openErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = zipErrorText(&error);
    zip_error_fini(&error);
    return text;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

bool packFolder(const QString& folder, const QString& zipPath, QString* error)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        setError(error, QStringLiteral("The folder %1 does not exist").arg(folder));
        return false;
    }
    const QString target = QFileInfo(zipPath).absoluteFilePath();

    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(target).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        setError(error, openErrorText(code));
        return false;
    }
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        // A leftover of a save that never finished is no league file.
        if (file.absoluteFilePath() == target || isTempFileName(file.fileName()))
            continue;
        zip_source_t* source = zip_source_file(archive, QFile::encodeName(file.absoluteFilePath()).constData(), 0, -1);
        if (!source || zip_file_add(archive, file.fileName().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            setError(error, file.fileName() + QStringLiteral(": ") + zipErrorText(zip_get_error(archive)));
            zip_discard(archive);
            return false;
        }
    }
    // libzip writes no archive without entries.
    if (zip_get_num_entries(archive, 0) == 0) {
        zip_discard(archive);
        setError(error, QStringLiteral("There are no files to pack in %1").arg(folder));
        return false;
    }
    if (zip_close(archive) < 0) {
        setError(error, zipErrorText(zip_get_error(archive)));
        zip_discard(archive);
        return false;
    }
    return true;
}

} // namespace plat
