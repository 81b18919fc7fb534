#include "core/Notifier.h"

Notifier& LeagueNotifier()
{
    static Notifier notifier;
    return notifier;
}
