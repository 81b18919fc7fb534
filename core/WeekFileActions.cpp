#include "core/WeekFileActions.h"

#include "core/Constants.h"
#include "core/FormSlot.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/WeekPreview.h"
#include "core/frmReNameFile.h"
#include "core/frmTenvoraNx.h"
#include "platform/ui/Modal.h"

#include <QAction>
#include <QDialog>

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

void DisableReInputItem()
{
    if (frmTenvoraNx* main = MainFormIfLoaded())
        if (QAction* reInput = main->mnuInput[2])
            reInput->setEnabled(false);
}

void AllowLoadingAnotherWeek()
{
    if (frmTenvoraNx* main = MainFormIfLoaded())
        if (QAction* open = main->mnuFiles[1])
            open->setEnabled(true);
}

void PreviewChosenWeek(QDialog& form, const QString& chosen)
{
    const QString former = WeekFile;
    WeekFile = chosen;
    HideKeepingLoop(form);
    const bool built = WeekPreview();
    if (built)
        ShowWeekPreviewPages();
    form.show();
    WeekFile = former;
    if (built && !former.isEmpty())
        ReloadWeek();
}

bool RenameChosenWeek(QDialog& form, const QString& chosen)
{
    const QString former = WeekFile;
    WeekFile = chosen;
    HideKeepingLoop(form);
    UnloadReNameFile(); // the dialog reads the name it renames when it is made
    plat::RunModal(ReNameFileForm());
    UnloadReNameFile();
    const QString renamedTo = WeekFile;
    const bool renamed = renamedTo != chosen;
    WeekFile = renamed && former.compare(chosen, Qt::CaseInsensitive) == 0 ? renamedTo : former;
    return renamed;
}
