#include "search/BookletPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <cmath>

#include "canvas/PictureCheck.h"
#include "canvas/PictureFiles.h"
#include "documents/SafeFiles.h"

namespace quorvane {

namespace {

// The PDF writer stores a colour picture as a JPEG of this quality; a trial
// at the same quality tells what a picture will add to the file.
constexpr int PdfJpegQuality = 94;

qint64 JpegBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(PdfJpegQuality);
    writer.write(image);
    return bytes.size();
}

QSize AtDpi(QSizeF inches, double dpi)
{
    return QSize(qMax(1, int(std::ceil(inches.width() * dpi))),
                 qMax(1, int(std::ceil(inches.height() * dpi))));
}

}  // namespace

std::optional<BookletPicture> BookletPicture::Read(const QString& path)
{
    FileRead file = ReadRegularFile(path, MaxPictureBytes);
    if (!file.Ok())
        return std::nullopt;
    const auto kind = PictureKindOf(file.Bytes);
    if (!kind || !PictureComplete(file.Bytes, *kind))
        return std::nullopt;
    BookletPicture picture;
    picture.Bytes = std::move(file.Bytes);
    picture.Format = PictureFormatName(*kind);
    QBuffer buffer(&picture.Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, picture.Format);
    const QSize size = reader.size();
    if (size.isValid()) {
        // The declared size decides before any pixel is decoded.
        if (size.isEmpty() || qint64(size.width()) * size.height() * 4 > MaxPictureBytes)
            return std::nullopt;
        picture.Natural = size;
        return picture;
    }
    // A kind whose header tells no size (an icon) is small: decode it now.
    const auto whole = ReadPictureBytes(picture.Bytes);
    if (!whole || whole->isNull())
        return std::nullopt;
    return Of(*whole);
}

BookletPicture BookletPicture::Of(const QImage& image)
{
    BookletPicture picture;
    picture.Natural = image.size();
    picture.Whole = image;
    return picture;
}

QImage BookletPicture::Decoded(QSize atMost) const
{
    const QSize wanted = Natural.width() > atMost.width() || Natural.height() > atMost.height()
                             ? Natural.scaled(atMost, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
                             : Natural;
    if (!Whole.isNull())
        return wanted == Natural
                   ? Whole
                   : Whole.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes = Bytes;  // shared, never copied: the buffer only reads
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, Format);
    reader.setAllocationLimit(int(MaxPictureBytes / (1024 * 1024)));
    // A JPEG decoder then skips the detail it would throw away: a quarter of
    // a phone photo's pixels are ever made.
    if (wanted != Natural)
        reader.setScaledSize(wanted);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return QImage();
    if (image.size() != wanted)
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage PrintPicture(const BookletPicture& picture, QSizeF drawnInches)
{
    QImage image = picture.Decoded(AtDpi(drawnInches, BookletPictureDpi));
    if (image.isNull())
        return image;
    const QSize least = AtDpi(drawnInches, BookletPictureLeastDpi);
    // A picture smaller than the least resolution stays as it is, whatever
    // it takes; a larger one loses pixels until it fits the budget. Bytes
    // grow more slowly than pixels shrink, so each try aims a little lower.
    for (int tries = 0; tries < 3; ++tries) {
        if (image.width() <= least.width() && image.height() <= least.height())
            break;
        const qint64 bytes = JpegBytes(image);
        if (bytes <= BookletPictureBudget)
            break;
        const double shrink = std::sqrt(double(BookletPictureBudget) / double(bytes)) * 0.95;
        QSize next = (QSizeF(image.size()) * shrink).toSize();
        if (next.width() < least.width() && next.height() < least.height())
            next = image.size().scaled(least, Qt::KeepAspectRatio);
        next = next.expandedTo(QSize(1, 1));
        if (next.width() >= image.width())
            break;
        image = image.scaled(next, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

}  // namespace quorvane
