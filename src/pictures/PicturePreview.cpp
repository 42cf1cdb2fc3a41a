#include "pictures/PicturePreview.h"

#include <QBuffer>
#include <QImageReader>

#include "canvas/PictureCheck.h"
#include "canvas/PictureFiles.h"
#include "documents/SafeFiles.h"

namespace quorvane {

QSize PreviewSize(QSize picture, QSize box)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    const QSize fitted = picture.scaled(box, Qt::KeepAspectRatio);
    // A picture a few pixels across and thousands long still shows as a line.
    return fitted.expandedTo(QSize(1, 1));
}

std::optional<QImage> ReadPreviewPicture(const QString& path, QSize box)
{
    if (path.isEmpty() || box.isEmpty())
        return std::nullopt;
    // The same checks as the canvas makes, so that the list previews exactly
    // the pictures a scene can take.
    FileRead file = ReadRegularFile(path, MaxPictureBytes);
    if (!file.Ok())
        return std::nullopt;
    const auto kind = PictureKindOf(file.Bytes);
    if (!kind || !PictureComplete(file.Bytes, *kind))
        return std::nullopt;

    QBuffer buffer(&file.Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, PictureFormatName(*kind));
    reader.setAllocationLimit(int(MaxPictureBytes / (1024 * 1024)));
    const QSize natural = reader.size();
    if (natural.isValid()
        && (natural.isEmpty() || qint64(natural.width()) * natural.height() * 4 > MaxPictureBytes))
        return std::nullopt;
    // The JPEG decoder then works at a fraction of the size; the others decode
    // whole and are scaled by the reader.
    if (natural.isValid())
        reader.setScaledSize(PreviewSize(natural, box));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    // A header without a size: fitted once read.
    const QSize wanted = PreviewSize(image.size(), box);
    if (image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace quorvane
