#include "platform/Volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace plat {

bool IsRemovableMountPoint(const QString& rootPath)
{
    const QString path = QDir::cleanPath(rootPath);
    for (const char* base : {"/media/", "/run/media/", "/mnt/"})
        if (const QLatin1String b(base); path.startsWith(b) && path.size() > b.size())
            return true;
    return false;
}

namespace {

std::function<QList<Volume>()>& removableHook()
{
    static std::function<QList<Volume>()> hook;
    return hook;
}

QList<Volume> removableMedia()
{
    if (removableHook())
        return removableHook()();
    QList<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady() || !IsRemovableMountPoint(storage.rootPath()))
            continue;
        const QString label = storage.displayName();
        volumes.push_back({label.isEmpty() ? QFileInfo(storage.rootPath()).fileName() : label, storage.rootPath(), true});
    }
    std::sort(volumes.begin(), volumes.end(), [](const Volume& a, const Volume& b) { return a.rootPath < b.rootPath; });
    return volumes;
}

} // namespace

void setRemovableMediaHook(std::function<QList<Volume>()> hook)
{
    removableHook() = std::move(hook);
}

QList<Volume> BackupVolumes()
{
    QList<Volume> volumes = removableMedia();
    const QString home = QDir::homePath();
    volumes.push_back({QFileInfo(home).fileName().isEmpty() ? home : QFileInfo(home).fileName(), home, false});
    return volumes;
}

QList<Volume> MountedVolumes()
{
    QList<Volume> volumes = BackupVolumes();
    volumes.push_back({QDir::toNativeSeparators(QDir::rootPath()), QDir::rootPath(), false});
    return volumes;
}

} // namespace plat
