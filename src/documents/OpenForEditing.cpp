// Files handed to the editor by the desktop ("--edit <file>..."), opened as
// Open File opens a chosen file.
#include <QFileInfo>

#include "documents/Paths.h"
#include "ui/frmMain.h"

void frmMain::OpenForEditing(const QStringList& paths)
{
    // One command: the undo stacks follow the tabs once every file is in.
    const quorvane::UndoTransaction opening(Transactions, StepName(mnuOpenProject));
    for (const QString& given : paths) {
        // Saving writes back to this path, whatever the working folder is then.
        const QString path = QFileInfo(given).absoluteFilePath();
        if (OpenFile({.Path = path, .ActiveName = path, .DialogName = path}))
            OpenDialogFolder = quorvane::FolderOfPath(path, Plat.ProgramFolder());
    }
}
