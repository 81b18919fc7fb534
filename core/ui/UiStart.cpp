#include "core/ui/UiStart.h"

#include "core/Notifier.h"
#include "core/Requests.h"
#include "core/ui/MenuSupport.h"
#include "platform/ui/MessageBoxes.h"
#include "roster/RosterDialogs.h"

#include <QCoreApplication>

void InstallUi()
{
    plat::installWidgetMessageBoxes();
    Requests requests;
    requests.editTeams = [] { ShowEditTeams(); };
    InstallRequests(std::move(requests));
    QObject::connect(&LeagueNotifier(), &Notifier::defaultPointerRestored, QCoreApplication::instance(),
                     [] { menus::defaultPointer(); });
}
