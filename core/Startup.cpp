#include "core/Startup.h"

#include "core/Notifier.h"
#include "core/Places.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFile>

void ReturnToDataPath()
{
    QDir::setCurrent(DataPath);
    WeekFile.clear();
    LeagueFolder.clear();
    emit LeagueNotifier().leagueLeft();
}

void GoToLeagueFolder()
{
    QDir::setCurrent(QDir(DataPath).filePath(LeagueFolder));
}

void AskEndProgram()
{
    AskYesNo(QStringLiteral("End Program"), QStringLiteral(" Exit Tenvora?"));
    if (MsgAnswer != plat::IDYES) {
        RetCode = 27;
        return;
    }
    RetCode = 0;
    if (DataChanged != 0)
        AskSaveData();
}

void DeleteScratchFiles()
{
    for (const char* name : {"Screen.Rtf", "Screen.Txt"}) {
        const QString path = plat::findFile(TempFolder(), QLatin1String(name));
        if (QFile::exists(path))
            QFile::remove(path);
    }
    const QString here = QDir::currentPath();
    for (const QString& name : plat::listFiles(here, QStringLiteral("*.$$$"))) {
        // A suspended start of a new league: the user resumes it when the league is opened.
        if (name.compare(QStringLiteral("00Start.$$$"), Qt::CaseInsensitive) == 0)
            continue;
        QFile::remove(QDir(here).filePath(name));
    }
}
