#include "core/ui/UiStart.h"

#include "core/Notifier.h"
#include "core/ui/MenuSupport.h"
#include "platform/ui/MessageBoxes.h"

#include <QCoreApplication>

void InstallUi()
{
    plat::installWidgetMessageBoxes();
    QObject::connect(&LeagueNotifier(), &Notifier::defaultPointerRestored, QCoreApplication::instance(),
                     [] { menus::defaultPointer(); });
}
