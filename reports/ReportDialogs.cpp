// Placeholders of the report dialogs until they are built.
#include "reports/ReportDialogs.h"

#include "core/State.h"
#include "platform/Messages.h"

namespace {

void notYet(const char* sentence)
{
    plat::MsgBox(QString::fromUtf8(sentence), plat::MB_ICONINFORMATION);
}

} // namespace

void ShowAltStandings()
{
    notYet("Configuring the alternate standing sheet is not available yet.");
    RetCode = 27;
}
