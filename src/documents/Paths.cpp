/*
 * Works on paths purely as text, without asking the file system. Both kinds of separator count on
 * every platform, and the file-name and folder functions share one search for the last of them, so
 * they split a path at the same place.
 */
#include "documents/Paths.h"

namespace quorvane {

namespace {

qsizetype LastSeparator(const QString& path)
{
    return qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
}

}  // namespace

QString FileNameOfPath(const QString& path)
{
    // Without a separator the search gives -1, so mid(0) returns the whole text.
    return path.mid(LastSeparator(path) + 1);
}

QString ScenePicturePath(const QString& programFolder, const QString& projectPath,
                         const QString& picName)
{
    const QString project = FileNameOfPath(projectPath);
    if (project == QLatin1String("tutor.zvq") || project == QLatin1String("demomodefile.zvq"))
        return programFolder + QStringLiteral("/pictures/sample pictures/") + FileNameOfPath(picName);
    return picName;
}

QString FolderOfPath(const QString& path, const QString& programFolder)
{
    const qsizetype sep = LastSeparator(path);
    if (sep < 0)
        return programFolder;
    return path.left(sep);
}

QString ShortTabCaption(const QString& fileName)
{
    QString name = fileName;
    const qsizetype n = name.size();
    if (n > 4 && name.lastIndexOf(QLatin1Char('.')) == n - 4)
        name.chop(4);
    // The length is tested after the extension is gone: "Valves.zvq" fits as "Valves", while
    // "Valves2.zvq" becomes "Valv~2".
    if (name.size() <= 6)
        return name;
    return name.left(4) + QLatin1Char('~') + name.right(1);
}

QString ElidedPath(const QString& path)
{
    if (path.size() <= MaxPathInMessage)
        return path;
    const QString dots = QStringLiteral("...");
    qsizetype head = 100;
    // 260 - 100 - 3 leaves 157 for the end, so the result never exceeds the limit; each surrogate
    // adjustment below makes it one unit shorter.
    qsizetype tail = MaxPathInMessage - head - dots.size();
    // Never split a character that takes two UTF-16 units.
    if (path[head - 1].isHighSurrogate())
        --head;
    if (path[path.size() - tail].isLowSurrogate())
        --tail;
    return path.left(head) + dots + path.right(tail);
}

}  // namespace quorvane
