#include "setup/ui/StartNewLeague.h"

#include "core/Averages.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "platform/Messages.h"
#include "setup/NewLeagueStart.h"
#include "setup/ui/frmAverageInfo.h"
#include "setup/ui/frmNewStart.h"

#include <QStringList>

namespace {

const QStringList kClosingLines = {
    QStringLiteral("Startup is now complete, you can printout your"),
    QStringLiteral("standing sheets, or go directly to input weekly"),
    QStringLiteral("scores now. your data is saved as 00Start.Tql"),
    QString(),
    QStringLiteral("We strongly recommend you backup your data at this time"),
    QStringLiteral("Go to Files and Backup Files from the main menu"),
};

} // namespace

void StartNewLeague()
{
    DeleteOldConfigWeek();
    if (!SuspendedStartExists() && WeekFileList().isEmpty()) {
        InitLeagueTables();
        RetCode = 0;
    }
    if (RetCode != 27) {
        TeamIdx = BowlerIdx = 1;
        RetCode = 0;
        WeekNo = 0;
        // The menus may have changed the code while the modeless wizard was open: the average
        // dialog is to ask for the league type and the game counts all the same.
        if (OperationCode != 7 && OperationCode != 8)
            OperationCode = 8;
        ShowAverageInfo();
        if (RetCode == 27)
            return;
        GetAvgOption();
        LeagueConst.BowlerSlots = static_cast<int16_t>(NumTeams * BowlersPerTeam);
        do {
            OperationCode = 0;
            if (!ShowNewStart())
                return;
        } while (RetCode != 26 && RetCode != 27);
        if (RetCode != 27) {
            SeedAndNumberStartWeek();
            WeekFile = QString::fromUtf16(kStartWeek);
            if (!SaveWeekFile()) {
                // Told already; the league stays in memory, unsaved.
                DataChanged = -1;
                ShowFileSaved();
                RetCode = 0;
                return;
            }
            ShowFileSaved();
            ShowScheduleDialog();
            if (RetCode == 27) {
                DataChanged = -1;
                ShowFileSaved();
            } else {
                // The closing message says the data is saved: what the schedule dialog changed
                // of the week is saved with it, and "File Saved" shows it.
                if (DataChanged != 0 && !SaveWeekFile()) {
                    DataChanged = -1;
                    ShowFileSaved();
                    RetCode = 0;
                    return;
                }
                ShowFileSaved();
                EnableDataMenus();
                plat::MsgBox(kClosingLines.join(QStringLiteral("\r\n")), plat::MB_OK, QStringLiteral("Startup Complete"));
            }
        }
    }
    RetCode = 0;
}
