#pragma once
// A throw-away league folder that is the process's current folder while the test runs, as the
// program works inside the league folder. On destruction the former current folder comes back
// and the shared state is reset, so no test sees another's league.
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace tnxtest {

class TempLeagueFolder {
public:
    TempLeagueFolder();
    ~TempLeagueFolder();
    TempLeagueFolder(const TempLeagueFolder&) = delete;
    TempLeagueFolder& operator=(const TempLeagueFolder&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    QDir dir() const { return QDir(dir_.path()); }

private:
    QString previous_;
    QTemporaryDir dir_;
};

// A data path `dataPath` holding the league folder "Bowl", which becomes the program's league
// folder (DataPath, LeagueFolder) and the current folder. False when it could not be made.
bool EnterLeagueFolder(const QString& dataPath);

} // namespace tnxtest
