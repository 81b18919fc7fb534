// Placeholders of the set-up dialogs until they are built.
#include "setup/SetupServices.h"

#include "core/State.h"
#include "core/UiServices.h"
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

void AskCombineSplit()
{
    RestoreDefaultPointer();
    if (SplitWeek != -1 || WeekFile.contains(u"99"))
        return;
    AskYesNo(QStringLiteral("Combine Split Season"),
             QStringLiteral("If you had a split season and would like to combine the halves or quarters\r\n"
                            "You can combine them now by clicking Yes and following the prompts\r\n\r\n"
                            "Would you like to combine the halves/quarters now?"));
    if (MsgAnswer == plat::IDYES)
        plat::MsgBox(QStringLiteral("Combining the halves or quarters of a split season is not available yet."),
                     plat::MB_ICONINFORMATION);
}
