#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace quorvane {

// The largest size of the picture's shape that fits inside box, never less
// than one pixel either way; an empty size when either is empty.
QSize PreviewSize(QSize picture, QSize box);

// The picture at path decoded straight at PreviewSize, so that a phone photo
// never takes its full size in memory or time; nothing when the canvas could
// not show it either (missing, not a picture, damaged, too large).
std::optional<QImage> ReadPreviewPicture(const QString& path, QSize box);

}  // namespace quorvane
