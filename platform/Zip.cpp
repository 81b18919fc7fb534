#include "platform/Zip.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <vector>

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

bool unpackArchive(const QString& zipPath, const QString& folder, QStringList* written, QString* error)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        setError(error, openErrorText(code));
        return false;
    }
    struct Entry {
        QString name;
        QByteArray bytes;
    };
    std::vector<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) < 0) {
            setError(error, zipErrorText(zip_get_error(archive)));
            zip_discard(archive);
            return false;
        }
        const QString stored = QString::fromUtf8(st.name ? st.name : "");
        const QString name = ArchiveEntryFileName(stored);
        if (name.isEmpty())
            continue;
        // A symbolic link stored by a Unix zip carries the link's mode in its external attributes.
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(i), 0, &system, &attributes) == 0
            && system == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000)
            continue;
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!file) {
            setError(error, stored + QStringLiteral(": ") + zipErrorText(zip_get_error(archive)));
            zip_discard(archive);
            return false;
        }
        QByteArray bytes;
        char buffer[65536];
        zip_int64_t got = 0;
        while ((got = zip_fread(file, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<qsizetype>(got));
        if (got < 0) {
            setError(error, stored + QStringLiteral(": ") + zipErrorText(zip_file_get_error(file)));
            zip_fclose(file);
            zip_discard(archive);
            return false;
        }
        zip_fclose(file);
        entries.push_back({name, bytes});
    }
    zip_discard(archive);

    for (const Entry& entry : entries) {
        QString reason;
        if (!replaceFile(findFile(folder, entry.name), entry.bytes, &reason)) {
            setError(error, entry.name + QStringLiteral(": ") + reason);
            return false;
        }
        if (written)
            written->append(entry.name);
    }
    return true;
}

QString ArchiveEntryFileName(const QString& stored)
{
    QString name = stored;
    name.replace(u'\\', u'/');
    // "C:..." and "/..." are absolute; a ".." anywhere climbs out of the folder.
    if (name.startsWith(u'/') || (name.size() >= 2 && name[1] == u':'))
        return QString();
    const QStringList parts = name.split(u'/');
    for (const QString& part : parts)
        if (part == u"..")
            return QString();
    const QString last = parts.last();
    if (last.isEmpty() || last == u"." || last.contains(QChar(0)))
        return QString();
    return last;
}

} // namespace plat
