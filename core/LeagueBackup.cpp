// Placeholders of the backup, restore and removal of leagues until they are built.
#include "core/LeagueBackup.h"

#include "core/State.h"
#include "platform/Messages.h"

namespace {

void notYet(const char* sentence)
{
    plat::MsgBox(QString::fromUtf8(sentence), plat::MB_ICONINFORMATION);
    RetCode = 27;
}

} // namespace

void BackupLeagueFiles()
{
    notYet("Backing up the league is not available yet.");
}

void RestoreLeagueFiles()
{
    notYet("Restoring backup files is not available yet.");
}

void ShowRemoveLeague()
{
    notYet("Deleting a league is not available yet.");
}

void UnloadRemoveLeague() {}

void RemoveLeague() {}
