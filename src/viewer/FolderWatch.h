#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace quorvane {

// Tells of every change in one folder, so that a marker file is seen the
// moment it is made rather than at the next tick of a timer. A watch is lost
// when the folder is removed or replaced; Rearm puts it back.
class FolderWatch : public QObject {
    Q_OBJECT
public:
    explicit FolderWatch(QString folder, QObject* parent = nullptr);

    // Watches the folder again when the watch was lost; returns whether the
    // folder is watched now. Cheap enough for every tick of a timer.
    bool Rearm();

signals:
    void Changed();

private:
    QFileSystemWatcher Watcher;
    QString Folder;
    // The watched folder itself: a new folder under the same name needs a new watch.
    quint64 Device = 0;
    quint64 Inode = 0;
};

}  // namespace quorvane
