#pragma once

#include <QByteArray>
#include <QByteArrayView>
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

// The entries of the PictureNames file in bytes: one path a line, in order,
// duplicates kept. A line naming no listable file is left out; a line that
// cannot be a path (a control character, or longer than any path) ends the
// list there. Lines may end in CR LF, LF or CR.
QStringList
PictureNamesFromBytes(QByteArrayView bytes,
                      const std::function<bool(const QString&)>& listable = IsListablePicture);

// The list read from the file at path; a missing, unreadable or oversized
// file gives an empty list.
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
