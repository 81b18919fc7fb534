#include "core/OpenLeague.h"

#include "core/InstallSettings.h"
#include "core/State.h"
#include "formats/Records.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFileInfo>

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

bool CheckLeagueFiles()
{
    const QString folder = QDir::currentPath();
    QStringList problems;
    // A joint save cut short by a kill is finished first, so nothing below (nor any week read
    // after) sees its old and new files side by side; its temporaries are the new files.
    QString why;
    if (!plat::finishJointSave(folder, &why))
        problems << QStringLiteral("A save that was cut short could not be finished: ") + why + u'.';
    plat::removeTempFiles(folder);
    const QString& crlf = kCrLf;
    const QString config = plat::findFile(folder, QStringLiteral("Constant.Tqk"));
    if (!QFileInfo::exists(config)) {
        if (!plat::listFiles(folder, QStringLiteral("*.tql")).isEmpty())
            problems << QStringLiteral("Constant.Tqk is missing: the league's settings are lost.");
    } else if (QFileInfo(config).size() < ConstantRec::kSize) {
        problems << QFileInfo(config).fileName() + QStringLiteral(" is damaged: it is shorter than its record.");
    }
    for (const auto& [name, size] : {std::pair{QStringLiteral("TeamRec.Tqk"), TeamRec::kSize},
                                     std::pair{QStringLiteral("BowlrRec.Tqk"), BowlerRec::kSize}}) {
        const QFileInfo info(plat::findFile(folder, name));
        if (info.exists() && info.size() % size != 0)
            problems << info.fileName() + QStringLiteral(" is damaged: its last record is cut short.");
    }
    if (problems.isEmpty())
        return true;
    plat::MsgBox(problems.join(crlf) + crlf + crlf
                     + QStringLiteral("Restore the league from your backup before you save this league."),
                 plat::MB_OK + plat::MB_ICONEXCLAMATION, QStringLiteral("League Files"));
    return false;
}
