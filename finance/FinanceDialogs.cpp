// Placeholders of the finance dialogs until they are built.
#include "finance/FinanceDialogs.h"

#include "core/State.h"
#include "platform/Messages.h"

namespace {

void notYet(const char* sentence)
{
    plat::MsgBox(QString::fromUtf8(sentence), plat::MB_ICONINFORMATION);
    RetCode = 27;
}

} // namespace

void ShowFinance()
{
    notYet("The league financial sheet is not available yet.");
}
