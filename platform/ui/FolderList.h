#pragma once
// The old folder list, over a QListWidget: the parents of the folder shown, from the top of its
// volume down, then its sub-folders, each indented by its depth; every item holds its folder's
// path (Qt::UserRole), so a double click can open it.
#include "platform/Volumes.h"

#include <QList>
#include <QString>

class QListWidget;

namespace plat {

// Shows `folder` in `list` (the item of the folder itself current). False when the folder cannot
// be listed; the list is then unchanged.
bool ShowFolder(QListWidget* list, const QString& folder, const QString& top);

// The index of the volume holding `path` (the longest mount point it lies beneath); -1 for none.
int VolumeOf(const QList<Volume>& volumes, const QString& path);

} // namespace plat
