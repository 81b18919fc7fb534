// Placeholders of the set-up dialogs until they are built.
#include "setup/SetupServices.h"

#include "platform/Messages.h"

void ShowScheduleFromMenu()
{
    plat::MsgBox(QStringLiteral("The schedule is not available yet."), plat::MB_ICONINFORMATION);
}
