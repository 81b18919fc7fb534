// Placeholders of the set-up dialogs until they are built.
#include "setup/SetupServices.h"

#include "core/State.h"
#include "platform/Messages.h"

void ShowSplitSeason()
{
    plat::MsgBox(QStringLiteral("Splitting the season is not available yet."), plat::MB_ICONINFORMATION);
    SplitAsked = -1;
}

void ShowAverageInfo()
{
    plat::MsgBox(QStringLiteral("Entering a new bowler's average information is not available yet."),
                 plat::MB_ICONINFORMATION);
    RetCode = 27;
}
