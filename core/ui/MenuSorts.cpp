// The Sorts menu of the main window.
#include "core/ui/frmTenvoraNx.h"

#include "awards/ui/frmSorts.h"
#include "core/State.h"

void frmTenvoraNx::mnuSortsSubMain_Click(int index)
{
    RetCode = static_cast<int16_t>(index == 1 ? 100 : 200);
    ShowSorts();
    RetCode = 0;
}
