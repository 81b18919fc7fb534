// Placeholders of the set-up dialogs until they are built.
#include "setup/SetupServices.h"

#include "core/State.h"
#include "platform/Messages.h"

void ShowSplitSeason()
{
    plat::MsgBox(QStringLiteral("Splitting the season is not available yet."), plat::MB_ICONINFORMATION);
    SplitAsked = -1;
}
