#pragma once
// The old folder list, over a QListWidget: the parents of the folder shown, from the top of its
// volume down, then its sub-folders, each indented by its depth; every item holds its folder's
// path (Qt::UserRole), so a double click can open it.
#include "platform/Volumes.h"

#include <QList>
#include <QString>

class QComboBox;
class QListWidget;

namespace plat {

// Shows `folder` in `list` (the item of the folder itself current). False when the folder cannot
// be listed; the list is then unchanged.
bool ShowFolder(QListWidget* list, const QString& folder, const QString& top);

// Shows `path` beneath the top of the volume of `volumes` that holds it (its index into `volume`,
// -1 for none: then beneath the root). The folder shown, cleaned; empty when it cannot be listed
// (the list and `volume` are then unchanged).
QString ShowFolderOf(QListWidget* list, const QList<Volume>& volumes, const QString& path, int& volume);

// The old drive list and folder list together: the drive list holds the volumes, the folder list
// shows a folder beneath the top of its volume, and the drive list follows the folder shown.
class DriveFolderLists {
public:
    DriveFolderLists() = default;
    DriveFolderLists(QComboBox* drives, QListWidget* folders) : drives_(drives), folders_(folders) {}

    // Refills the drive list (no change signalled); the drive of the folder shown stays chosen.
    void setVolumes(QList<Volume> volumes);
    const QList<Volume>& volumes() const { return volumes_; }
    // The drive chosen (an index into volumes(); -1 for none).
    int drive() const { return drive_; }
    void chooseDrive(int index);
    void chooseDriveOf(const QString& path);
    // Shows `path` in the folder list and chooses its drive. False when it cannot be listed
    // (nothing changes then). `changed`: it is not the folder shown before.
    bool show(const QString& path, bool& changed);
    // The folder shown (the old Dir1.Path).
    const QString& path() const { return path_; }

private:
    QComboBox* drives_ = nullptr;
    QListWidget* folders_ = nullptr;
    QList<Volume> volumes_;
    int drive_ = -1;
    QString path_;
};

// The index of the volume holding `path` (the longest mount point it lies beneath); -1 for none.
int VolumeOf(const QList<Volume>& volumes, const QString& path);

} // namespace plat
