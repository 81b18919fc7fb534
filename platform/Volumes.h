#pragma once
// The places a backup can go: the mounted volumes of removable media (USB sticks, cards, discs),
// then the user's home folder. They take the place of the old drive letters.
#include <QList>
#include <QString>

#include <functional>

namespace plat {

struct Volume {
    QString name;     // what the user sees: the medium's label, or the last part of its path
    QString rootPath; // where it is mounted (the home folder itself for the home entry)
    bool removable = false;
};

// The mounted, ready volumes of removable media in the order of their paths, then the home folder.
QList<Volume> BackupVolumes();

// The places an older league can be read from: the mounted, ready volumes of removable media,
// then the home folder, then the root file system.
QList<Volume> MountedVolumes();

// Whether a mount point is one of removable media: the desktop mounts those below /media,
// /run/media or /mnt.
bool IsRemovableMountPoint(const QString& rootPath);

// Test seam: the removable media the desktop has mounted, in place of the real ones. An empty
// function restores the real list.
void setRemovableMediaHook(std::function<QList<Volume>()> hook);

} // namespace plat
