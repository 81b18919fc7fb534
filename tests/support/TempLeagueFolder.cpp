#include "support/TempLeagueFolder.h"

#include "core/State.h"

#include <gtest/gtest.h>

namespace tnxtest {

TempLeagueFolder::TempLeagueFolder() : previous_(QDir::currentPath())
{
    if (!dir_.isValid()) {
        ADD_FAILURE() << "cannot make a temporary folder: " << dir_.errorString().toStdString();
        return;
    }
    if (!QDir::setCurrent(dir_.path()))
        ADD_FAILURE() << "cannot change into " << dir_.path().toStdString();
}

TempLeagueFolder::~TempLeagueFolder()
{
    // Leave the folder before it is removed.
    QDir::setCurrent(previous_);
    ResetSharedState();
}

bool EnterLeagueFolder(const QString& dataPath)
{
    const QDir data(dataPath);
    if (!data.mkdir(QStringLiteral("Bowl")))
        return false;
    DataPath = dataPath;
    LeagueFolder = QStringLiteral("Bowl");
    return QDir::setCurrent(data.filePath(QStringLiteral("Bowl")));
}

} // namespace tnxtest
