// Exit and closing the window. Nothing is saved on the way out, and the swap
// files of this run go with it: only a run that crashed leaves work for the
// next start to recover.
#include "ui/frmMain.h"
#include "viewer/ViewerSession.h"

using quorvane::Platform;
using quorvane::RunEnd;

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
    const bool controllersViewer = ViewerMode && !ViewerPreview;
    if (controllersViewer || !FileIsOpen()) {
        // Nothing to ask: the busy marker goes, in a run no controller
        // started too; the editor of a controller's run leaves the markers
        // as the viewer's end would.
        Viewer->End(
            {controllersViewer ? RunEnd::Closed : Viewer->EditorEnd().value_or(RunEnd::Closed),
             endStatus});
    }
    if (Plat.MsgBox(ExitQuestion(NewLine), Platform::Buttons::OkCancel) == Platform::Answer::Ok)
        Viewer->End({Viewer->EditorEnd(), endStatus});
    return false;
}

void frmMain::mnuExit_Click()
{
    const bool controllersViewer = ViewerMode && !ViewerPreview;
    if (!controllersViewer && FileIsOpen()
        && Plat.MsgBox(ExitQuestion(NewLine), Platform::Buttons::OkCancel) != Platform::Answer::Ok)
        return;
    Viewer->End({controllersViewer ? RunEnd::Closed : Viewer->EditorEnd()});
}
