#pragma once
// The week file: one text file per week holding every team, bowler and sub row, the season's
// high-score lists, the week's header values and its comments.
#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes the configuration record and the week file named by WeekFile in the current folder,
// with the re-input snapshot of a posting that waits for it (PendingRedoSnapshot): all of them or
// none. False when the week could not be written: the user was told, the old files are untouched
// and DataChanged keeps its value. A week file its owner marked read-only is refused so.
bool SaveWeekFile();
// Several weeks saved as one: while a JointWeekSave is open, SaveWeekFile keeps each week it
// saves (and the configuration) in memory instead of writing it, LoadWeekFile reads a week so kept
// in place of its file, and commit() writes them all in one joint save, so a failure or a kill
// leaves every one of them as it was. A JointWeekSave opened while another is open joins it: only
// the outer one writes. Closed without commit(), nothing is written.
class JointWeekSave {
public:
    JointWeekSave();
    ~JointWeekSave();
    JointWeekSave(const JointWeekSave&) = delete;
    JointWeekSave& operator=(const JointWeekSave&) = delete;
    // Writes what was saved; false when it could not be written (the user was told the file and
    // the reason, DataChanged is -1 and no file changed).
    bool commit();
    // Another file of the league folder that goes to disk in the same joint save (the master
    // records a walk over the weeks changed): kept by path, written whole by commit().
    void keepFile(const QString& path, const QByteArray& bytes);

private:
    bool outer_ = false;
};
// "RedoScores.tqk" as it is saved with its week: the snapshot posting took (PendingRedoSnapshot),
// then a line naming the week file it was taken for in the written form ("02Sep21.Tql"), so that
// a re-input can refuse the snapshot of another week.
QByteArray RedoSnapshotOfWeek(const QByteArray& snapshot, const QString& weekFileName);
inline constexpr char kRedoSnapshotName[] = "RedoScores.tqk";
// After the week file `oldName` was renamed `newName`: a snapshot of the current folder saved with
// that week names it anew, so that the week can still be entered again. False when the snapshot
// named it and could not be rewritten (a re-input of the week then refuses it by name).
bool RenameRedoSnapshotWeek(const QString& oldName, const QString& newName);

// The bytes SaveWeekFile writes for the loaded week, for a routine that commits the week together
// with other files (the configuration bytes are to be taken first, as SaveWeekFile does).
QByteArray WeekFileBytes();
// Reads the week file named by WeekFile; RetCode on return: 27 refused, 2733 unreadable,
// 1444 when it was 1444 on entry and the load went well, else 0.
//
// A file that fails to load is not taken at all: the tables, the header values and the comments
// stay as they were, DataChanged keeps its value and the data menus are disabled, so that
// nothing can be saved under the failed file's name until a week loads again.
void LoadWeekFile();
// Loads the configuration and the newest week of the current folder (after an abandoned input).
void LoadNewestWeek();

// The week files of the current folder ("*.tql" ignoring case) in name order, which is week order:
// the list of the load dialog, also used without showing it.
QStringList WeekFileList();
// The pending team-count week: a week saved after the number of teams changed, which the next
// posting takes over and deletes. It is no week of the season.
inline constexpr char kPendingWeekName[] = "99xxxxx.Tql";
bool IsPendingWeek(const QString& name);
// The weeks of the season: WeekFileList() without the pending week (any case), so that nothing
// lists, counts, carries through, prints or exports it as a week of its own.
QStringList SeasonWeekList();
// The pending week's name as the folder spells it; empty when there is none.
QString PendingWeekFile();
// The weeks a walk that rewrites every week goes through: the season's weeks, then the pending
// week when there is one, so that the next opening and the next posting find it in step and the
// walk ends with the newest week loaded.
QStringList SeasonWeeksAndPending();
// PrevWeekFile = the entry of `weeks` just before WeekFile; when WeekFile is not in the list, the
// last entry; when it is the first, the entry before the selected one (`selected`, -1 for none)
// or empty.
void FindPrevWeekFile(const QStringList& weeks, int selected);
// The same on the week files of the current folder with no entry selected, as the load dialog's
// list is when it is loaded without being shown.
void FindPrevWeekFile();

// Tells the user that the week file named by WeekFile did not load.
void ShowBadWeekFile();
// VersionText from the program's version numbers.
void MakeVersionText();
// The version text of a version: the major number, the minor number as tenths and the revision
// as hundredths, so 1, 3, 72 give "1.3.72" and 12, 4, 5 give "12.4.05".
QString VersionTextOf(int major, int minor, int revision);
