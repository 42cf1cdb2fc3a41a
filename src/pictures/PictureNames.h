#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace quorvane {

// A list of a few thousand pictures takes well under a megabyte; a hundred
// thousand long paths still fit.
constexpr qint64 MaxPictureNamesBytes = 64LL * 1024 * 1024;
// No file system takes a longer path; a longer line is not a path at all.
constexpr qsizetype MaxPicturePathLength = 4096;

// True when path names a regular file (links followed). Folders, devices,
// FIFOs and sockets are not pictures and are never opened to find out.
bool IsListablePicture(const QString& path);

// One line of the PictureNames file, and whether the list shows it.
struct PictureLine {
    QString Text;
    bool Shown = false;
    bool operator==(const PictureLine&) const = default;
};

// The PictureNames file as read: every line in order, shown or not, so that
// writing the list back never drops a picture on a drive that is away today
// or a line the list cannot show. A file that exists but was not read (too
// large, not a regular file, unreadable) leaves Refused set; it must never be
// written over.
struct PictureNamesFile {
    QList<PictureLine> Lines;
    QString Refused;  // why the file was not read; empty when read or missing

    QStringList Shown() const;
    // A shown line at the end.
    void Append(const QString& path);
    // Removes the row-th shown line; other lines stay where they are.
    void RemoveShown(qsizetype row);
    QByteArray Bytes() const;
};

// The lines of the file's bytes (ended by CR LF, LF or CR). A line is shown
// when it can be a path (no control character, not longer than any path) and
// names a listable file; the others, blank ones included, are kept unshown.
PictureNamesFile
PictureNamesFileFromBytes(QByteArrayView bytes,
                          const std::function<bool(const QString&)>& listable = IsListablePicture);

// The file at path; a missing file gives an empty list that may be written.
PictureNamesFile ReadPictureNamesFile(const QString& path);

// The shown entries of the bytes, and of the file at path.
QStringList
PictureNamesFromBytes(QByteArrayView bytes,
                      const std::function<bool(const QString&)>& listable = IsListablePicture);
QStringList ReadPictureNames(const QString& path);

// The file's bytes for the list: every path followed by CR LF.
QByteArray PictureNamesBytes(const QStringList& paths);

// Replaces the file at path with the list, safely; returns why it could not,
// or an empty text when it was written.
QString WritePictureNames(const QString& path, const QStringList& paths);

// The picture path moved into folder, keeping its file name (the text after
// the last "\" or "/"). The two are joined with the separator the folder
// itself uses last, "\" when it has none. A path with no separator is a bare
// file name and moves whole; an empty path (a scene without a picture) stays
// empty.
QString RelocatedPicName(const QString& picName, const QString& folder);

}  // namespace quorvane
