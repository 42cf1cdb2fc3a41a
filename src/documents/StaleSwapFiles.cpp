// Start-up's swap-file step.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "documents/RunLock.h"
#include "documents/SwapRecovery.h"
#include "ui/frmMain.h"

using namespace quorvane;

void frmMain::ClearStaleSwapFiles()
{
    const QDir home(Plat.ProgramFolder());
    if (ClosingFile) {
        // This run's own swap files: their tabs were closed on the user's word.
        // Any other is a live run's or a crashed one's, kept for a later start.
        for (const QString& name : std::as_const(SwapNamesOfThisRun))
            if (!SwapFilesKept.contains(name))
                QFile::remove(home.filePath(name));
        SwapNamesOfThisRun.clear();
        return;
    }
    // While another run lives its swap files hold its open tabs: none is
    // stale. A start that finds no other run recovers whatever was left.
    if (ThisRun && !ThisRun->Alone())
        return;
    const SwapRecovery recovery =
        RecoverSwapFiles(home.path(), QDateTime::currentDateTime(), SwapFilesKept);
    for (const QString& path : recovery.Kept)
        SwapFilesKept << QFileInfo(path).fileName();
    // A controller's viewer run must not wait on a box; its files are kept all the same.
    if (!recovery.Nothing() && !ControlledRun())
        Plat.MsgBox(SwapRecoveryMessage(recovery, NewLine));
}
