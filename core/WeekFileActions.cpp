#include "core/WeekFileActions.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/WeekFile.h"

namespace {

bool afterLoad()
{
    if (RetCode == 2733) {
        ShowBadWeekFile();
        AllowLoadingAnotherWeek();
        return false;
    }
    return RetCode != 27;
}

} // namespace

bool LoadWeekWithConfig()
{
    LoadConstants();
    LoadWeekFile();
    return afterLoad();
}

bool ReloadWeek()
{
    LoadWeekFile();
    return afterLoad();
}

bool LoadNewestRemainingWeek()
{
    const QStringList weeks = WeekFileList();
    if (weeks.isEmpty())
        return false;
    WeekFile = weeks.last();
    return LoadWeekWithConfig();
}
