#include "pictures/PictureNames.h"

#include <QFileInfo>

#include "documents/SafeFiles.h"
#include "documents/TextEncoding.h"

namespace quorvane {

namespace {

bool UsablePath(QStringView line)
{
    if (line.size() > MaxPicturePathLength)
        return false;
    for (QChar c : line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

}  // namespace

bool IsListablePicture(const QString& path)
{
    if (path.isEmpty())
        return false;
    // QFileInfo stats the path without opening it, so a FIFO cannot block.
    const QFileInfo info(path);
    return info.isFile() && !info.isDir();
}

QStringList PictureNamesFromBytes(QByteArrayView bytes,
                                  const std::function<bool(const QString&)>& listable)
{
    const QString text = DecodeProjectText(bytes);
    QStringList entries;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QStringView line = QStringView(text).mid(start, end - start);
        if (!UsablePath(line))
            break;
        // An empty line names no file and is left out like a missing one.
        if (!line.isEmpty()) {
            QString path = line.toString();
            if (listable(path))
                entries << std::move(path);
        }
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return entries;
}

QStringList ReadPictureNames(const QString& path)
{
    const FileRead file = ReadRegularFile(path, MaxPictureNamesBytes);
    if (!file.Ok())
        return {};
    return PictureNamesFromBytes(file.Bytes);
}

QByteArray PictureNamesBytes(const QStringList& paths)
{
    QString text;
    for (const QString& p : paths)
        text += p + QLatin1String("\r\n");
    return EncodeProjectText(text);
}

QString WritePictureNames(const QString& path, const QStringList& paths)
{
    return WriteFileSafely(path, PictureNamesBytes(paths));
}

QString RelocatedPicName(const QString& picName, const QString& folder)
{
    if (picName.isEmpty())
        return picName;
    const qsizetype cut = qMax(picName.lastIndexOf(u'\\'), picName.lastIndexOf(u'/'));
    const QString fileName = picName.mid(cut + 1);
    const qsizetype back = folder.lastIndexOf(u'\\');
    const qsizetype slash = folder.lastIndexOf(u'/');
    const QChar separator = slash > back ? u'/' : u'\\';
    return folder + separator + fileName;
}

}  // namespace quorvane
