#pragma once
// Backing up, restoring and removing leagues (File menu). Not built yet: each of these says so
// and changes nothing; a dialog then leaves RetCode 27, as if the user had cancelled it.

// Backs up the league's files (the main window's BackupLeague: File > "&Backup  .Tq? Files...",
// and after posting every fourth week).
void BackupLeagueFiles();

// Restores backup files into the league folder; OperationCode tells what is restored.
void RestoreLeagueFiles();
// "Remove League": the league folder to delete, modal; RetCode 27 when cancelled, else
// LeagueToRemove names it. It stays loaded until UnloadRemoveLeague.
void ShowRemoveLeague();
void UnloadRemoveLeague();
// Deletes the league LeagueToRemove after two confirmations.
void RemoveLeague();
