#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace quorvane {

// The most a picture may take once decoded; anything larger is refused before
// the decoder allocates it, whatever its header claims.
constexpr qint64 MaxPictureBytes = 256LL * 1024 * 1024;

// A picture file read whole: an empty path gives an empty picture (a scene
// without one); a file that is missing, not a picture, damaged or too large
// gives nothing. Bitmaps, JPEG, PNG and icons are read.
std::optional<QImage> ReadPictureFile(const QString& path);
// The same for a picture's bytes.
std::optional<QImage> ReadPictureBytes(QByteArray bytes);

// The size ReadPictureFile(path) would give, from the picture's header
// without decoding it; nothing where ReadPictureFile gives nothing, an empty
// size for an empty path.
std::optional<QSize> ReadPictureSize(const QString& path);
// The picture decoded at `size` (its own size or less: the decoder scales as
// it reads), and of that only the part `clip` (in the coordinates of the
// picture at `size`) when it is valid. Nothing where ReadPictureFile gives
// nothing; an empty path gives an empty picture.
std::optional<QImage> ReadPictureFile(const QString& path, QSize size, QRect clip = {});

// The open dialogs' filter: every kind of file ReadPictureFile accepts.
extern const QString PictureFileFilter;

// The existing file that `path` names, its file-name part compared without
// regard to case; empty when there is none.
QString FindFileAnyCase(const QString& path);

}  // namespace quorvane
