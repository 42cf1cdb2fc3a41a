#include "canvas/PictureFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "canvas/PictureCheck.h"
#include "documents/SafeFiles.h"

namespace quorvane {

namespace {

const char* FormatName(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Bitmap:
        return "bmp";
    case PictureKind::Jpeg:
        return "jpeg";
    case PictureKind::Png:
        return "png";
    case PictureKind::Icon:
        return "ico";
    }
    return "";
}

}  // namespace

// The name patterns of the kinds PictureKindOf knows, in the dialog's form.
const QString PictureFileFilter =
    QStringLiteral("Pictures|*.bmp; *.dib; *.jpg; *.jpeg; *.jpe; *.jfif; *.png; *.ico");

std::optional<QImage> ReadPictureFile(const QString& path)
{
    if (path.isEmpty())
        return QImage();
    FileRead file = ReadRegularFile(path, MaxPictureBytes);
    if (!file.Ok())
        return std::nullopt;
    return ReadPictureBytes(std::move(file.Bytes));
}

std::optional<QImage> ReadPictureBytes(QByteArray bytes)
{
    if (bytes.size() > MaxPictureBytes)
        return std::nullopt;
    const auto kind = PictureKindOf(bytes);
    if (!kind || !PictureComplete(bytes, *kind))
        return std::nullopt;

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, FormatName(*kind));
    reader.setAllocationLimit(int(MaxPictureBytes / (1024 * 1024)));
    // The declared size decides before any pixel is decoded.
    const QSize size = reader.size();
    if (size.isValid()
        && (size.isEmpty() || qint64(size.width()) * size.height() * 4 > MaxPictureBytes))
        return std::nullopt;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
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
