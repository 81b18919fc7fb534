#pragma once
// League files are named case-insensitively: the system spells one file "Lanes.tqk" and
// "Lanes.Tqk", and leagues copied from Windows come in any case.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace plat {

// The path of the entry in `folder` whose name matches `name` ignoring case (an exact match
// wins); when none exists, folder + "/" + name, so that a new file gets the spelling asked for.
QString findFile(const QString& folder, const QString& name);
bool fileExists(const QString& folder, const QString& name);

// Names (not paths) of the files in `folder` matching the wildcard pattern ('*' and '?')
// ignoring case, sorted ignoring case, as the old file lists showed them. Temporary files of an
// unfinished save are never listed.
QStringList listFiles(const QString& folder, const QString& pattern);

// Every file is replaced through a temporary file beside it whose name ends in this; a kill
// during a save can leave one behind, and nothing else ever has the ending.
inline constexpr char kTempSuffix[] = ".tnxtmp";
bool isTempFileName(const QString& name);
// Removes the leftovers of saves that never finished from `folder`; the number removed. While the
// folder holds an unfinished commit list (below) nothing is removed: its temporaries are the new
// files that the list still has to put in place.
int removeTempFiles(const QString& folder);

// Replaces the whole file: writes a temporary file in the same folder, syncs it and renames it
// over the old one, so a failure never leaves a half-written file. On failure the old file is
// untouched, no temporary file is left and `error` says why in the system's words ("No space
// left on device").
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Scratch files that a joint save later moves into place (commitMoves): written whole beside
// their names and renamed, as replaceFile does, but not synced; syncFiles syncs each once before
// the moves, so a file on its way into a league folder costs one sync and is written once.
bool writeScratchFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
bool syncFiles(const QStringList& paths, QString* error = nullptr);

// Several files replaced together: every new file is written and synced beside its old one
// before any is renamed into place; when one cannot be written, no file changes. A rename that
// fails puts back the files already replaced. `failedPath` names the file that failed.
struct FileReplacement {
    QString path;
    QByteArray bytes;
};
// Two or more files are renamed under a commit list (below), so a kill between the renames is
// finished when the folder is next opened: all old files or all new ones, never a mix.
bool replaceFiles(const QList<FileReplacement>& files, QString* error = nullptr, QString* failedPath = nullptr);

// ---- Joint saves that survive a kill: the commit list (a roll-forward journal) ----
// A joint save first makes every new file whole under another name. Then it writes the list of
// its moves (from, to) into the folder as one file and syncs it; then it makes the moves; the
// list is removed last. A kill between the moves leaves the list, and finishJointSave, run when
// the folder is opened and before anything in it is read, makes every move whose source is still
// there. A move is a rename within one file system; a move without a source removes its target
// (a folder only when the moves before it emptied it).
// The list changes no league file's format and is hidden from listFiles.
inline constexpr char kCommitListName[] = "TnxCommit.tnxtmp";
struct FileMove {
    QString from; // empty: `to` is removed
    QString to;
};
// Writes the list, the moves and the removal of the list. False when the list could not be
// written (nothing moved) or a move failed: the list then stays, and the next finishJointSave
// makes the moves still to be made. `error` says why in the system's words.
bool commitMoves(const QString& folder, const QList<FileMove>& moves, QString* error = nullptr);
// Whether `folder` holds the list of a joint save that was cut short.
bool hasUnfinishedJointSave(const QString& folder);
// Finishes the joint save whose list `folder` holds, if any, and removes the list. True when no
// list is left; false (with the reason) when a move could not be made, the list kept.
bool finishJointSave(const QString& folder, QString* error = nullptr);

// Files already whole at each move's `from` (scratch files of writeScratchFile, in the same file
// system) put over their `to` together, as replaceFiles replaces: each synced once, then renamed
// under a commit list; when one cannot be synced or renamed, no file changes and the scratch files
// are removed. `emptiedFolders` (the scratch files' own folders) are listed too and removed after
// the renames, so a kill leaves none of them behind once the list is finished.
bool moveFilesIntoPlace(const QList<FileMove>& moves, const QStringList& emptiedFolders, QString* error = nullptr,
                        QString* failedPath = nullptr);
// Whether `path` is a file its owner has marked read-only (no write permission for the owner),
// as the old read-only attribute: such a file is refused, not replaced, whoever runs the program.
bool isReadOnlyFile(const QString& path);
// The system's words for a file that may not be written ("Permission denied").
QString permissionDeniedText();

// Moves a file to the desktop's trash. False when it could not be moved (it is then still there).
bool moveToTrash(const QString& path, QString* error = nullptr);

// ---- Test seam: a write that fails, or a process that dies, part-way through a save ----
struct WriteFault {
    enum Kind {
        Fail, // the write of the temporary file fails with "No space left on device"
        Kill, // the process ends at once (tests run the save in a child process)
        FailRename, // the temporary file is whole, but renaming it over the old one fails
    };
    Kind kind = Fail;
    qint64 afterBytes = 0;  // bytes of the temporary file written before the fault
    QString fileName;       // only saves of this file name (ignoring case); empty: every save
    bool beforeRename = false; // Kill only: once the temporary file is whole, before the rename
    // Kill only, in a joint save (fileName empty, or one of its files): once its commit list is
    // written and this many of its moves are made (0: before the first; all: before the list is
    // removed). -1: not a joint-save step.
    int afterMoves = -1;
};
// Arms the fault for the next save that matches it; it fires once. An empty optional disarms.
void setWriteFault(const WriteFault& fault);
void clearWriteFault();
// The exit code of a process that the Kill fault ended.
inline constexpr int kKilledExitCode = 86;

} // namespace plat
