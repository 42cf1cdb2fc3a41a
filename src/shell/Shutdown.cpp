// Exit and closing the window. Nothing is saved on the way out; the next
// start removes the swap files left behind.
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
        DeleteMarker(QStringLiteral("busy.txt"));
        Plat.EndProgram(endStatus);
    }
    if (Plat.MsgBox(ExitQuestion(NewLine), Platform::Buttons::OkCancel) == Platform::Answer::Ok) {
        LeaveHandShake();
        Plat.EndProgram(endStatus);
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
    Plat.EndProgram();
}
