/*
 * Runs a preview or a rename on a chosen week by pointing the global WeekFile at it for the length
 * of the call and setting WeekFile right again afterwards.
 */
#include "core/ui/WeekFileActions.h"

#include "core/State.h"
#include "core/WeekFileActions.h"
#include "core/ui/FormSlot.h"
#include "core/ui/frmReNameFile.h"
#include "platform/ui/Modal.h"
#include "reports/WeekPreview.h"
#include "reports/ui/ShowReport.h"

#include <QDialog>

void PreviewChosenWeek(QDialog& form, const QString& chosen)
{
    const QString former = WeekFile;
    WeekFile = chosen;
    HideKeepingLoop(form);
    const PreviewResult result = WeekPreview();
    if (result == PreviewResult::Built)
        ShowWeekPreviewPages();
    form.show();
    WeekFile = former;
    // With no week loaded before, there is nothing to reload.
    if (result != PreviewResult::Cancelled && !former.isEmpty())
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
    // Case is ignored: with "05.Tql" loaded, renaming "05.TQL" to "06.Tql" leaves "06.Tql" here,
    // while renaming another week gives back "05.Tql".
    WeekFile = renamed && former.compare(chosen, Qt::CaseInsensitive) == 0 ? renamedTo : former;
    return renamed;
}
