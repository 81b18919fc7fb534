/*
 * Gives the menu handlers their common steps for message text, the mouse pointer, ending the
 * program and opening addresses. openAddress goes on only when addressIsSet, which tells the user
 * about an empty setting, returns true; the address then reaches OpenUrl through the shared
 * ShellTarget.
 */
#include "core/ui/MenuSupport.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTimer>

namespace menus {

QString joinLines(std::initializer_list<QString> lines)
{
    return QStringList(lines).join(QStringLiteral("\r\n"));
}

void defaultPointer()
{
    // Override cursors form a stack and each restore removes one, hence the loop.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void endProgram()
{
    // Set ahead of close(), whose handling runs within that call.
    TempStr = QStringLiteral("End Now");
    if (frmTenvoraNx* f = MainFormIfLoaded())
        f->close();
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

bool addressIsSet(const QString& address, const QString& what)
{
    if (!address.trimmed().isEmpty())
        return true;
    plat::MsgBox(QStringLiteral("No address is set for ") + what + QStringLiteral(".\r\n")
                     + QStringLiteral("It is a setting of the installation (Installation.ini)."),
                 plat::MB_ICONINFORMATION);
    return false;
}

void openAddress(const QString& address, const QString& what)
{
    if (!addressIsSet(address, what))
        return;
    ShellTarget = address;
    OpenUrl();
}

} // namespace menus
