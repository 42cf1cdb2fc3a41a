/*
 * Passes on one folder's changes and tells by device and inode whether the path still names the
 * folder being watched.
 */
#include "viewer/FolderWatch.h"

#include <QFile>

#include <sys/stat.h>

namespace quorvane {

FolderWatch::FolderWatch(QString folder, QObject* parent)
    : QObject(parent), Folder(std::move(folder))
{
    connect(&Watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::Changed);
    Rearm();
}

bool FolderWatch::Rearm()
{
    struct stat now {};
    const bool there =
        ::stat(QFile::encodeName(Folder).constData(), &now) == 0 && S_ISDIR(now.st_mode);
    const bool watched = Watcher.directories().contains(Folder);
    if (watched && there && quint64(now.st_dev) == Device && quint64(now.st_ino) == Inode)
        return true;
    // A replaced folder's path can still be listed, and addPath refuses a listed path, so the old
    // entry goes first.
    if (watched)
        Watcher.removePath(Folder);
    if (!there || !Watcher.addPath(Folder))
        return false;
    Device = quint64(now.st_dev);
    Inode = quint64(now.st_ino);
    return true;
}

}  // namespace quorvane
