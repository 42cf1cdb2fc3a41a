// Files handed to the editor by the desktop ("--edit <file>...", a drop from
// the file manager, File > Open Recent), opened as Open File opens a chosen file.
#include <QFileInfo>

#include "documents/OpenFiles.h"
#include "documents/Paths.h"
#include "ui/frmMain.h"

namespace {

// The folder the next Open File starts in. A file that Qt cannot name comes
// by its descriptor ("/proc/self/fd/N"); its folder is that of the link's
// target, unless Qt cannot name that either.
std::optional<QString> DialogFolderOf(const QString& path, const QString& home)
{
    if (!path.startsWith(QLatin1String("/proc/self/fd/")))
        return quorvane::FolderOfPath(path, home);
    const QString folder = quorvane::FolderOfPath(QFileInfo(path).symLinkTarget(), home);
    if (folder.contains(QChar::ReplacementCharacter) || !QFileInfo(folder).isDir())
        return std::nullopt;
    return folder;
}

}  // namespace

void frmMain::OpenForEditing(const QStringList& paths)
{
    // One command: the undo stacks follow the tabs once every file is in.
    const quorvane::UndoTransaction opening(Transactions, StepName(mnuOpenProject));
    for (const QString& given : paths) {
        // Saving writes back to this path, whatever the working folder is then.
        const QString path = QFileInfo(given).absoluteFilePath();
        if (OpenFile({.Path = path, .ActiveName = path, .DialogName = path}))
            OpenDialogFolder =
                DialogFolderOf(path, Plat.ProgramFolder()).value_or(OpenDialogFolder);
        else if (quorvane::OpenFileCount(OpenFilePaths) >= quorvane::MaxOpenFiles)
            break;  // told once: every further file would be refused alike
    }
}
