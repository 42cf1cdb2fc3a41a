#include "canvas/PictureFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "canvas/PictureCheck.h"
#include "documents/SafeFiles.h"

namespace quorvane {

// The name patterns of the kinds PictureKindOf knows, in the dialog's form.
const QString PictureFileFilter =
    QStringLiteral("Pictures|*.bmp; *.dib; *.jpg; *.jpeg; *.jpe; *.jfif; *.png; *.ico");

namespace {

// The checks every read makes: the bytes are a whole picture of a kind we
// read, and the size its header declares fits the limit. The reader is
// left ready to decode.
bool OpenPicture(QByteArray& bytes, QBuffer& buffer, QImageReader& reader, QSize& size)
{
    if (bytes.size() > MaxPictureBytes)
        return false;
    const auto kind = PictureKindOf(bytes);
    if (!kind || !PictureComplete(bytes, *kind))
        return false;
    buffer.setBuffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    reader.setDevice(&buffer);
    reader.setFormat(PictureFormatName(*kind));
    reader.setAllocationLimit(int(MaxPictureBytes / (1024 * 1024)));
    // The declared size decides before any pixel is decoded.
    size = reader.size();
    return !size.isValid()
           || (!size.isEmpty() && qint64(size.width()) * size.height() * 4 <= MaxPictureBytes);
}

std::optional<QImage> Decode(QByteArray bytes, QSize size, QRect clip)
{
    QBuffer buffer;
    QImageReader reader;
    QSize natural;
    if (!OpenPicture(bytes, buffer, reader, natural))
        return std::nullopt;
    // Only a picture whose header gives its size can be read smaller.
    const bool smaller = natural.isValid() && size.isValid() && !size.isEmpty()
                         && (size.width() < natural.width() || size.height() < natural.height());
    if (smaller)
        reader.setScaledSize(size.boundedTo(natural));
    if (clip.isValid()) {
        if (smaller)
            reader.setScaledClipRect(clip);
        else
            reader.setClipRect(clip);
    }
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

}  // namespace

std::optional<QImage> ReadPictureFile(const QString& path)
{
    return ReadPictureFile(path, QSize(), QRect());
}

std::optional<QImage> ReadPictureBytes(QByteArray bytes)
{
    return Decode(std::move(bytes), QSize(), QRect());
}

std::optional<QImage> ReadPictureFile(const QString& path, QSize size, QRect clip)
{
    if (path.isEmpty())
        return QImage();
    FileRead file = ReadRegularFile(path, MaxPictureBytes);
    if (!file.Ok())
        return std::nullopt;
    return Decode(std::move(file.Bytes), size, clip);
}

std::optional<QSize> ReadPictureSize(const QString& path)
{
    if (path.isEmpty())
        return QSize();
    FileRead file = ReadRegularFile(path, MaxPictureBytes);
    if (!file.Ok())
        return std::nullopt;
    QBuffer buffer;
    QImageReader reader;
    QSize size;
    if (!OpenPicture(file.Bytes, buffer, reader, size))
        return std::nullopt;
    if (size.isValid())
        return size;
    // A kind whose header gives no size is read whole for it.
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image.size();
}

QString FindFileAnyCase(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return path;
    const QDir folder = info.dir();
    const QString wanted = info.fileName();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return QString();
}

}  // namespace quorvane
