// Start-up's swap-file step.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "documents/SwapRecovery.h"
#include "ui/frmMain.h"

using namespace quorvane;

void frmMain::ClearStaleSwapFiles()
{
    const QDir home(Plat.ProgramFolder());
    if (ClosingFile) {
        // This run's own swap files: their tabs were closed on the user's word.
        for (const QString& name :
             home.entryList({QStringLiteral("*_temp.bak")}, QDir::Files | QDir::Hidden))
            if (!SwapFilesKept.contains(name))
                QFile::remove(home.filePath(name));
        return;
    }
    const SwapRecovery recovery =
        RecoverSwapFiles(home.path(), QDateTime::currentDateTime(), SwapFilesKept);
    for (const QString& path : recovery.Kept)
        SwapFilesKept << QFileInfo(path).fileName();
    // A controller's viewer run must not wait on a box; its files are kept all the same.
    if (!recovery.Nothing() && !ControlledRun())
        Plat.MsgBox(SwapRecoveryMessage(recovery, NewLine));
}
