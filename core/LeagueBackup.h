#pragma once
// Backing up, restoring and removing leagues: which files a backup or a restore copies and how
// each is copied, the backup folder used last, and the removal of a whole league folder. The
// dialogs and the flows that run them are in core/ui/ (frmCDrive, frmBackup, frmRemoveLeague,
// LeagueBackupFlows.h).
#include <QString>
#include <QStringList>

#include <vector>

// ---- Copies ----

enum class CopyDirection {
    Backup,  // from the league folder into the chosen folder
    Restore, // from the chosen folder into the league folder
};

struct LeagueFileCopy {
    QString source; // full path
    QString target; // full path; an existing file of the same name in any case is the one replaced
};

// The copies of a backup or restore, in order: every selected entry of `entries` (file names in
// the league folder for a backup, in the chosen folder for a restore); right after the first entry,
// when that one is selected, the program settings "QmInfoNx.Ini" between the chosen folder and the
// data path; last the print settings "PrintIniNx.Ini" of the league folder. Each settings file
// only when its source exists. `selected` runs beside `entries`; a missing flag counts as not
// selected.
std::vector<LeagueFileCopy> LeagueCopyList(CopyDirection direction, const QString& leagueFolder,
                                           const QString& chosenFolder, const QString& dataPath,
                                           const QStringList& entries, const std::vector<bool>& selected);

// Copies the bytes of `source` as they are to `target`, through a temporary file in the target's
// folder that is synced and renamed into place: an interrupted copy leaves no half-written file
// and the old target stays whole. False with the reason in `error`.
bool CopyWholeFile(const QString& source, const QString& target, QString* error = nullptr);

// The message of a copy that failed: "Permission denied" is told as the write-protected disk.
QString CopyFailureText(const QString& reason);

enum class CopyOutcome {
    Copied,  // every copy was made or skipped by the user
    Refused, // the chosen folder is the league folder: nothing was written
    Aborted, // the user stopped at a failing copy
};

// The whole copy of a backup or restore: refuses the league folder itself as the chosen folder;
// runs LeagueCopyList, asking Abort, Retry or Ignore at every copy that fails (Ignore skips the
// file, uncounted); deletes an obsolete "PrintIni.ini" of the league folder; says how many files
// were copied ("No files copied" or "<n> Files Copied"); and keeps the chosen folder as the backup
// folder used last. `copied`, when given, receives the count.
CopyOutcome CopyLeagueFileList(CopyDirection direction, const QString& leagueFolder, const QString& chosenFolder,
                               const QString& dataPath, const QStringList& entries,
                               const std::vector<bool>& selected, int* copied = nullptr);

// ---- The backup folder used last ("Drive A:") ----

// The folder kept in the program settings "QmInfoNx.Ini" of the data path; empty while none is
// kept (or what is kept is no absolute path).
QString KeptBackupFolder();
// Keeps `folder` in the program settings (re-read first, so nothing else in them changes). A
// path too long for the settings record keeps none. False when the settings could not be written.
bool KeepBackupFolder(const QString& folder);
// The text of the settings field and back (UTF-8 padded with zero bytes to 248 bytes).
QString BackupFolderFromField(const QByteArray& field);
QByteArray BackupFolderField(const QString& folder);

// ---- Removing a league ----

// The league folders beneath `dataPath`: the names of its sub-folders, hidden ones left out,
// sorted ignoring case.
QStringList LeagueFolderNames(const QString& dataPath);

// Whether `name` may be removed as a league folder of `dataPath`: not empty, not "." or "..",
// without a separator, and the folder lies directly in the data path. False with the reason.
bool IsRemovableLeagueName(const QString& dataPath, const QString& name, QString* reason = nullptr);

// Deletes the folder `folder` with everything inside it: one pass over a snapshot of its entries,
// sub-folders first by the same routine; a symbolic link (to a file or a folder, or broken) is
// removed as a link and never followed. What could not be removed is told once, by name, and
// left. True when the folder is gone.
bool DeleteFolderTree(QString& folder);
// The same without telling: the names (relative to `folder`) of what could not be removed.
QStringList RemoveFolderTree(const QString& folder);

// Deletes the league LeagueToRemove of the data path after two confirmations (No at either leaves
// everything). A name that is no league folder of the data path is refused and nothing is deleted.
void RemoveLeague();
