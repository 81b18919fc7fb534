#include "FuzzLeague.h"

#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/PasswordStore.h"
#include "core/State.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tnxfuzz {

namespace {

// The keyring is another process: a fuzz run keeps secrets in memory so that no input waits on it.
class MemoryStore : public tnx::PasswordStore {
public:
    bool store(const QString& key, const QString& secret) override
    {
        secrets_[key] = secret;
        return true;
    }
    bool load(const QString& key, QString& secret) override
    {
        const auto it = secrets_.find(key);
        if (it == secrets_.end())
            return false;
        secret = it->second;
        return true;
    }
    bool remove(const QString& key) override
    {
        secrets_.erase(key);
        return true;
    }

private:
    std::map<QString, QString> secrets_;
};

QString makeFolder()
{
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QByteArray pattern = QDir(base).filePath(QStringLiteral("tnx-fuzz-XXXXXX")).toLocal8Bit();
    if (!mkdtemp(pattern.data())) {
        std::perror("tnx fuzz: cannot make a league folder");
        std::abort();
    }
    return QString::fromLocal8Bit(pattern);
}

} // namespace

FuzzLeague::FuzzLeague() : path_(makeFolder())
{
    tnx::setPasswordStore(std::make_unique<MemoryStore>());
    QDir::setCurrent(path_);
    DataPath = path_;
    ResetSharedState();
    InitNewLeagueConstants();
    LeagueConst.LeagueName = QStringLiteral("Fuzz League");
    if (!SaveConstants())
        std::abort();
    for (int team = 1; team <= 4; ++team) {
        RecNo = static_cast<int16_t>(team);
        ClearTeamRec();
        TeamRecBuf.TeamName = QStringLiteral("Team %1").arg(team);
        if (!PutTeamRec())
            std::abort();
    }
    for (int rec = 1; rec <= 14; ++rec) {
        RecNo = static_cast<int16_t>(rec);
        ClearBowlerRec();
        BowlerRecBuf.FirstName = QStringLiteral("First%1").arg(rec);
        BowlerRecBuf.LastName = QStringLiteral("Last%1").arg(rec);
        BowlerRecBuf.SexCode = static_cast<int16_t>(1 + rec % 2);
        if (!PutBowlerRec())
            std::abort();
    }
    for (const QString& name : QDir(path_).entryList(QDir::Files)) {
        QFile file(QDir(path_).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        files_[name] = file.readAll();
    }
}

void FuzzLeague::restore(bool masterFiles)
{
    QDir dir(path_);
    for (const QString& name : dir.entryList(QDir::Files))
        if (!files_.count(name))
            dir.remove(name);
    ResetSharedState();
    DataPath = path_;
    if (!masterFiles)
        return;
    for (const auto& [name, bytes] : files_)
        put(name, bytes);
    LoadConstants();
}

void FuzzLeague::put(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

qint64 FuzzLeague::madeSize(const QString& name) const
{
    const auto it = files_.find(name);
    return it == files_.end() ? -1 : it->second.size();
}

qint64 FuzzLeague::size(const QString& name)
{
    QFile file(name);
    return file.exists() ? file.size() : -1;
}

FuzzLeague& league()
{
    static FuzzLeague folder;
    // A normal end takes the folder away; a failing input leaves it for a look.
    static const bool cleanUp = std::atexit([] { QDir(league().path()).removeRecursively(); }) == 0;
    (void)cleanUp;
    return folder;
}

} // namespace tnxfuzz
