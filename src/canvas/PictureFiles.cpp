#include "canvas/PictureFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace quorvane
{

std::optional<QImage> ReadPictureFile(const QString& path)
{
    if (path.isEmpty())
        return QImage();
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(int(MaxPictureBytes / (1024 * 1024)));
    const QByteArray format = reader.format().toLower();
    if (!QList<QByteArray>{"bmp", "jpeg", "jpg", "png", "ico", "cur"}.contains(format))
        return std::nullopt;
    // The declared size decides before any pixel is decoded.
    const QSize size = reader.size();
    if (size.isValid() &&
        (size.isEmpty() || qint64(size.width()) * size.height() * 4 > MaxPictureBytes))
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

} // namespace quorvane
