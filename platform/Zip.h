#pragma once
// Packs the files of a folder into a zip archive with libzip; no outside zip program is run.
#include <QString>
#include <QStringList>

namespace plat {

// Packs every regular file directly inside `folder` (not its sub-folders, hidden files or
// symbolic links, and not the archive itself) into the archive `zipPath`, which is replaced
// whole: libzip writes a temporary file beside it and renames it only when everything was
// packed, so a failure leaves the former archive. Entry names are the files' names. False
// (with the reason in `error`) when the archive could not be written or there was no file to pack.
bool packFolder(const QString& folder, const QString& zipPath, QString* error = nullptr);

} // namespace plat

namespace plat {

// Unpacks the archive `zipPath` into `folder`: every file entry under its own name only (the
// folders stored with it are dropped, so "a/b/c" becomes "c"); a same-named file of the folder,
// in any letter case, is replaced whole through a temporary file. Entries that could lead out of
// the folder or name nothing (an absolute name, a "..", "", "." or ".." name) and symbolic links
// are skipped. The whole archive is read and checked before anything is written, so a broken
// archive writes nothing. False with the reason in `error`; `written` receives the names written.
bool unpackArchive(const QString& zipPath, const QString& folder, QStringList* written = nullptr,
                   QString* error = nullptr);

} // namespace plat

namespace plat {
// The name an archive entry is unpacked under: its last component; empty when it is skipped.
QString ArchiveEntryFileName(const QString& stored);
} // namespace plat
