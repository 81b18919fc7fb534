#include "platform/ui/FolderList.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

namespace plat {

namespace {

// The folders from `top` down to `path` itself.
QStringList parentsOf(const QString& path, const QString& top)
{
    QStringList chain;
    QDir dir(path);
    for (;;) {
        chain.prepend(dir.absolutePath());
        if (QDir::cleanPath(dir.absolutePath()) == QDir::cleanPath(top) || !dir.cdUp())
            break;
    }
    return chain;
}

} // namespace

bool ShowFolder(QListWidget* list, const QString& folder, const QString& top)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    list->clear();
    int depth = 0;
    for (const QString& parent : parentsOf(clean, top)) {
        const QString name = depth == 0 ? QDir::toNativeSeparators(parent) : QFileInfo(parent).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + name, list);
        item->setData(Qt::UserRole, parent);
        ++depth;
    }
    const int here = list->count() - 1;
    QStringList subs = QDir(clean).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(subs.begin(), subs.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    for (const QString& sub : subs) {
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + sub, list);
        item->setData(Qt::UserRole, QDir(clean).filePath(sub));
    }
    list->setCurrentRow(here);
    return true;
}

QString ShowFolderOf(QListWidget* list, const QList<Volume>& volumes, const QString& path, int& volume)
{
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable())
        return QString();
    const QString folder = QDir::cleanPath(info.absoluteFilePath());
    const int holding = VolumeOf(volumes, folder);
    if (!ShowFolder(list, folder, holding >= 0 ? volumes[holding].rootPath : QDir::rootPath()))
        return QString();
    volume = holding;
    return folder;
}

int VolumeOf(const QList<Volume>& volumes, const QString& path)
{
    int best = -1;
    qsizetype bestLength = -1;
    const QString clean = QDir::cleanPath(path);
    for (int i = 0; i < volumes.size(); ++i) {
        const QString root = QDir::cleanPath(volumes[i].rootPath);
        if ((clean == root || clean.startsWith(root == u'/' ? root : root + u'/')) && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

void DriveFolderLists::setVolumes(QList<Volume> volumes)
{
    volumes_ = std::move(volumes);
    {
        const QSignalBlocker block(drives_);
        drives_->clear();
        for (const Volume& v : volumes_)
            drives_->addItem(v.name + QStringLiteral(" (") + QDir::toNativeSeparators(v.rootPath) + u')', v.rootPath);
    }
    chooseDriveOf(path_);
}

void DriveFolderLists::chooseDrive(int index)
{
    drive_ = index >= 0 && index < volumes_.size() ? index : -1;
    const QSignalBlocker block(drives_);
    drives_->setCurrentIndex(drive_);
}

void DriveFolderLists::chooseDriveOf(const QString& path)
{
    chooseDrive(path.isEmpty() ? -1 : VolumeOf(volumes_, path));
}

bool DriveFolderLists::show(const QString& path, bool& changed)
{
    int drive = drive_;
    const QString folder = ShowFolderOf(folders_, volumes_, path, drive);
    if (folder.isEmpty())
        return false;
    chooseDrive(drive);
    changed = folder != path_;
    path_ = folder;
    return true;
}

} // namespace plat
