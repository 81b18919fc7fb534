#include "core/OpenLeague.h"

#include "core/InstallSettings.h"
#include "core/State.h"

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString UpdateSiteAddress()
{
    const QString site = Supplier().WebAddress;
    return site == DefaultSupplierInfo().WebAddress ? QStringLiteral("your supplier's web site") : site;
}

QString DuplicateWeekMessage(const QString& first, const QString& second)
{
    return QStringLiteral("Warning!!!  duplicate file or week numbers found.") + kCrLf + kCrLf
           + QStringLiteral("File Name      Week Number") + kCrLf
           + first + QStringLiteral("     ") + first.left(2) + kCrLf
           + second + QStringLiteral("     ") + second.left(2) + kCrLf + kCrLf
           + QStringLiteral("Please preview and delete or rename the extra file(s).");
}

void LeagueNameFromPath()
{
    const qsizetype cut = std::max(LeagueFolder.lastIndexOf(u'\\'), LeagueFolder.lastIndexOf(u'/'));
    LeagueFolder = cut < 0 ? QString() : LeagueFolder.mid(cut + 1);
    TempStr = LeagueFolder;
}
