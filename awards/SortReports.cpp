// Placeholders of the sorts reports until they are built.
#include "awards/SortReports.h"

#include "platform/Messages.h"

void TeamSortsReport(int item)
{
    (void)item;
    plat::MsgBox(QStringLiteral("The team sorts report is not available yet."), plat::MB_ICONINFORMATION);
}

void BowlerSortsReport(int item)
{
    (void)item;
    plat::MsgBox(QStringLiteral("The bowler sorts report is not available yet."), plat::MB_ICONINFORMATION);
}
