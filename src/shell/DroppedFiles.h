#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

namespace quorvane {

// What files dragged from a file manager are: project files to open, one
// picture for the scene, or nothing the program takes (a mix, a folder's
// contents of other kinds, anything not on this machine).
struct DroppedFiles {
    enum class Kind { None, Projects, Picture };
    Kind What = Kind::None;
    QStringList Paths;  // local paths, in the order dropped
};
DroppedFiles DroppedFilesOf(const QList<QUrl>& urls);

}  // namespace quorvane
