// The Accessories menu of the main window.
#include "core/ui/frmTenvoraNx.h"

#include "core/UiServices.h"
#include "core/ui/WindowServices.h"

void frmTenvoraNx::mnuAccessories_Click(int index)
{
    if (index == 1)
        ShowHelpTopic(10810);
    else if (index == 2)
        ShowHelpTopic(10820);
    ShowStatusLine();
}
