#pragma once
// Backing up and restoring a league's files through the drive dialog (frmCDrive) and the file
// dialog (frmBackup). The backup itself is the main window's BackupLeague (File >
// "&Backup  .Tq? Files...", and the offer after posting every fourth week).
#include "core/LeagueBackup.h"

// Restores files into the league folder (File > "&Restore .Tq? Files..." and the new-league
// options): OperationCode 11 a backup of this program, 12 a league of the previous edition.
// Afterwards the newest week of the restored league is loaded; a folder left without week files
// shows the new-league options; a league of an older edition ("Schedule.Tqk") asks the user to
// load a week.
void RestoreLeagueFiles();

// Copies the files selected in frmBackup between the league folder and the folder chosen in
// frmCDrive; both must be loaded. The caption "Restore Files" of frmCDrive copies into the league
// folder, any other out of it. The league folder is current afterwards.
CopyOutcome CopyLeagueFiles();
