/*
 * Decides whether a path may join the open files and which swap file name it gets. RefusalOf
 * weighs the tab count against a scan of the path list, and its caller turns the answer into a
 * message or into silence. Nothing is stored here: each answer depends only on the arguments.
 */
#include "documents/OpenFiles.h"

#include "documents/Paths.h"

namespace quorvane {

int OpenFileCount(const QStringList& openFilePaths)
{
    // The spare entry is not counted, so a list of one entry means no open file; the qMax keeps an
    // empty list from giving -1.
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
    // k is compared with a tab index, so the path list has to stay in tab order.
    for (int k = 0; k < n; ++k)
        if (k != activeTab && openFilePaths[k] == path)
            return true;
    return false;
}

OpenRefusal RefusalOf(const QStringList& openFilePaths, int tabCount, const QString& path,
                      bool swapFile)
{
    // A swap file goes back into its own tab, so it never counts as one more.
    const bool beginsNew = path.startsWith(QLatin1String("New"));
    const bool alreadyOpen = PathAlreadyOpen(openFilePaths, path);
    const bool room =
        swapFile || tabCount < MaxOpenFiles || (tabCount == MaxOpenFiles && beginsNew);
    if (!path.isEmpty() && !alreadyOpen && room)
        return OpenRefusal::None;
    // This test precedes the one for AlreadyOpen, so with ten tabs a path such as "/a/plant.zvq"
    // is refused as TenFiles even when it is already open.
    if (!beginsNew && tabCount >= MaxOpenFiles && !swapFile)
        return OpenRefusal::TenFiles;
    if (alreadyOpen)
        return OpenRefusal::AlreadyOpen;
    return OpenRefusal::Silent;
}

QString SwapBaseName(const QString& fileName)
{
    QString base = fileName;
    // "a.zvq" has its dot at 5 - 4 = 1 and becomes "a"; ".zvq" is too short and stays whole, so
    // chopping never empties a name.
    if (base.size() > 4 && base.lastIndexOf(QLatin1Char('.')) == base.size() - 4)
        base.chop(4);
    if (base.isEmpty())
        base = QStringLiteral("untitled");
    return base;
}

QString SwapFileNameFor(const QString& projectPath, const QStringList& namesInUse)
{
    const QString base = SwapBaseName(FileNameOfPath(projectPath));
    // With "plant_temp.bak" in use the loop tries "plant_2_temp.bak", then "plant_3_temp.bak",
    // until a name is free.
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
