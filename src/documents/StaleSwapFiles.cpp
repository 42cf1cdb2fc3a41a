// Start-up's swap-file step.
#include <QDateTime>
#include <QFileInfo>

#include "documents/RunLock.h"
#include "documents/SwapFiles.h"
#include "documents/SwapRecovery.h"
#include "ui/frmMain.h"

using namespace quorvane;

void frmMain::ClearStaleSwapFiles()
{
    const QString home = Plat.ProgramFolder();
    if (ClosingFile) {
        // This run's own swap files: their tabs were closed on the user's word.
        // Any other is a live run's or a crashed one's, kept for a later start.
        Swaps->RemoveAll();
        return;
    }
    // While another run lives its swap files hold its open tabs: none is
    // stale. A start that finds no other run recovers whatever was left.
    SwapRecovery recovery;
    if (!ThisRun || ThisRun->Alone()) {
        recovery = RecoverSwapFiles(home, QDateTime::currentDateTime(), SwapFilesKept);
        for (const QString& path : recovery.Kept)
            SwapFilesKept << QFileInfo(path).fileName();
    }
    // A controller's viewer must not wait on a box; the folders it made stay
    // marked, and the next editor start names them.
    if (ControlledRun())
        return;
    const QString message = SwapRecoveryMessage(ClaimUnreportedFolders(home), recovery, NewLine);
    if (!message.isEmpty())
        Plat.MsgBox(message);
}
