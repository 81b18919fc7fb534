// Placeholders of the editing dialogs until they are built.
#include "roster/RosterDialogs.h"

#include "platform/Messages.h"

void ShowRosterChangeNotYet(const QString& caption)
{
    plat::MsgBox(QStringLiteral("\"%1\" is not available yet.").arg(QString(caption).remove(u'&')),
                 plat::MB_ICONINFORMATION);
}
