/*
 * Turns the bytes of a picture list into lines and back, and rewrites picture paths for another
 * folder. Reading goes through ReadRegularFile and DecodeProjectText to a split that marks each
 * line shown or unshown. Bytes joins the lines of both kinds again, while the functions that take
 * or return a QStringList carry plain paths without that mark.
 */
#include "pictures/PictureNames.h"

#include <QFileInfo>

#include "documents/SafeFiles.h"
#include "documents/TextEncoding.h"

namespace quorvane {

namespace {

// Asked before listable, so a line that is too long or holds a control character never gets as far
// as a file check.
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

QStringList PictureNamesFile::Shown() const
{
    QStringList shown;
    for (const PictureLine& line : Lines)
        if (line.Shown)
            shown << line.Text;
    return shown;
}

void PictureNamesFile::Append(const QString& path)
{
    Lines << PictureLine{path, true};
}

void PictureNamesFile::RemoveShown(qsizetype row)
{
    // The && leaves row alone on unshown lines, so it counts down over shown ones only. With A
    // shown, B unshown and C shown, row 1 passes A, skips B and removes C. A negative row, or one
    // past the last shown line, removes nothing.
    for (qsizetype i = 0; i < Lines.size(); ++i)
        if (Lines[i].Shown && row-- == 0) {
            Lines.removeAt(i);
            return;
        }
}

QByteArray PictureNamesFile::Bytes() const
{
    QString text;
    for (const PictureLine& line : Lines)
        text += line.Text + QLatin1String("\r\n");
    return EncodeProjectText(text);
}

PictureNamesFile PictureNamesFileFromBytes(QByteArrayView bytes,
                                           const std::function<bool(const QString&)>& listable)
{
    const QString text = DecodeProjectText(bytes);
    PictureNamesFile file;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        PictureLine line{text.mid(start, end - start)};
        // An empty line names no file and stays unshown like a missing one.
        line.Shown = !line.Text.isEmpty() && UsablePath(line.Text) && listable(line.Text);
        file.Lines << std::move(line);
        // Steps onto the LF of a CR LF pair, so that "a\r\nb" gives two lines with no empty one
        // between them.
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return file;
}

PictureNamesFile ReadPictureNamesFile(const QString& path)
{
    FileRead read = ReadRegularFile(path, MaxPictureNamesBytes);
    if (read.Failed == FileRead::Failure::Missing)
        return {};
    if (!read.Ok()) {
        // Lines stays empty here, so Refused is what tells SaveList not to replace the file with
        // an empty list.
        PictureNamesFile refused;
        refused.Refused = read.Reason;
        return refused;
    }
    return PictureNamesFileFromBytes(read.Bytes);
}

QStringList PictureNamesFromBytes(QByteArrayView bytes,
                                  const std::function<bool(const QString&)>& listable)
{
    return PictureNamesFileFromBytes(bytes, listable).Shown();
}

QStringList ReadPictureNames(const QString& path)
{
    return ReadPictureNamesFile(path).Shown();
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
    // With no separator cut is -1, and mid(0) takes the whole name.
    const qsizetype cut = qMax(picName.lastIndexOf(u'\\'), picName.lastIndexOf(u'/'));
    const QString fileName = picName.mid(cut + 1);
    const qsizetype back = folder.lastIndexOf(u'\\');
    const qsizetype slash = folder.lastIndexOf(u'/');
    // For D:\old\cat.bmp and the folder C:\PICS, back is 2 and slash -1, which gives
    // C:\PICS\cat.bmp.
    const QChar separator = slash > back ? u'/' : u'\\';
    return folder + separator + fileName;
}

}  // namespace quorvane
