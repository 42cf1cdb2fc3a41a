#include "documents/OpenFiles.h"

#include "documents/Paths.h"

namespace quorvane {

int OpenFileCount(const QStringList& openFilePaths)
{
    return qMax(0, int(openFilePaths.size()) - 1);
}

bool PathAlreadyOpen(const QStringList& openFilePaths, const QString& path)
{
    const int n = OpenFileCount(openFilePaths);
    for (int k = 0; k < n; ++k)
        if (openFilePaths[k].compare(path, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool PathOpenInOtherTab(const QStringList& openFilePaths, int activeTab, const QString& path)
{
    const int n = OpenFileCount(openFilePaths);
    for (int k = 0; k < n; ++k)
        if (k != activeTab && openFilePaths[k] == path)
            return true;
    return false;
}

QString SwapBaseName(const QString& fileName)
{
    QString base = fileName;
    if (base.size() > 4 && base.lastIndexOf(QLatin1Char('.')) == base.size() - 4)
        base.chop(4);
    if (base.isEmpty())
        base = QStringLiteral("untitled");
    return base;
}

QString SwapFileNameFor(const QString& projectPath, const QStringList& namesInUse)
{
    const QString base = SwapBaseName(FileNameOfPath(projectPath));
    QString name = base + QStringLiteral("_temp.bak");
    // Two files named alike in different folders must not share a swap file.
    for (int n = 2; namesInUse.contains(name, Qt::CaseInsensitive); ++n)
        name = base + QLatin1Char('_') + QString::number(n) + QStringLiteral("_temp.bak");
    return name;
}

QString TenFilesOpenMessage(const QString& newLine)
{
    return QStringLiteral("Only 10 files allowed open at the same time.") + newLine
           + QStringLiteral("Close one or more files before opening another.");
}

QString TenFilesNewMessage(const QString& newLine)
{
    return QStringLiteral("Only 10 files allowed open at the same time.") + newLine
           + QStringLiteral("Close one or more files before starting a new file.");
}

}  // namespace quorvane
