// Placeholders of the editing dialogs until they are built.
#include "roster/RosterDialogs.h"

#include "core/State.h"
#include "platform/Messages.h"

namespace {

void notYet(const char* sentence)
{
    plat::MsgBox(QString::fromUtf8(sentence), plat::MB_ICONINFORMATION);
}

} // namespace

void ShowUpdateTeamScores()
{
    notYet("Updating a team's scores is not available yet.");
    RetCode = 27;
}
