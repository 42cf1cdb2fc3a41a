// Exit and closing the window. Nothing is saved on the way out, and the swap
// files of this run go with it: only a run that crashed leaves work for the
// next start to recover.
#include "documents/SwapFiles.h"
#include "ui/frmMain.h"

using quorvane::Platform;

namespace {

QString ExitQuestion(const QString& newLine)
{
    return QStringLiteral("If any file[s] need to be saved, click CANCEL and save them.") + newLine
           + newLine + QStringLiteral("Otherwise, click OK to exit.");
}

}  // namespace

// A controller's viewer ends at once; the editor, and the viewer the mode key
// shows in a run of the editor, ask while a file is open. An end ends with
// endStatus.
bool frmMain::QueryUnload(int endStatus)
{
    if ((ViewerMode && !ViewerPreview) || !FileIsOpen()) {
        if (!ViewerMode)
            LeaveHandShake();
        Markers.Settle(quorvane::RunEnd::Closed);
        EndRun(endStatus);
    }
    if (Plat.MsgBox(ExitQuestion(NewLine), Platform::Buttons::OkCancel) == Platform::Answer::Ok) {
        LeaveHandShake();
        EndRun(endStatus);
    }
    return false;
}

void frmMain::mnuExit_Click()
{
    if ((!ViewerMode || ViewerPreview) && FileIsOpen()
        && Plat.MsgBox(ExitQuestion(NewLine), Platform::Buttons::OkCancel) != Platform::Answer::Ok)
        return;
    if (!ViewerMode)
        LeaveHandShake();
    EndRun();
}

void frmMain::EndRun(int status)
{
    // The user has let the open files' unsaved work go (or saved it).
    if (Swaps)
        Swaps->RemoveAll();
    Plat.EndProgram(status);
}
