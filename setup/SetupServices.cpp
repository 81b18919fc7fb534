// Placeholders of the set-up dialogs until they are built.
#include "setup/SetupServices.h"

#include "core/State.h"
#include "platform/Messages.h"

namespace {

void notYet(const char* sentence)
{
    plat::MsgBox(QString::fromUtf8(sentence), plat::MB_ICONINFORMATION);
    RetCode = 27;
}

} // namespace

void ShowStartSeason()
{
    notYet("Starting the league over is not available yet.");
}

void ShowEnteringAvg()
{
    notYet("Recomputing entering averages is not available yet.");
}

void ShowResetCalcKeep()
{
    notYet("Setting averages to calculate or keep is not available yet.");
}

void RunScheduleMoveCommand(int)
{
    plat::MsgBox(QStringLiteral("Pairing the teams by hand is not available yet."), plat::MB_ICONINFORMATION);
}

void ShowSplitSeason()
{
    plat::MsgBox(QStringLiteral("Splitting the season is not available yet."), plat::MB_ICONINFORMATION);
    SplitAsked = -1;
}
