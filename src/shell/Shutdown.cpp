// Exit and closing the window. Nothing is saved on the way out, and the swap
// files of this run go with it: only a run that crashed leaves work for the
// next start to recover.
#include "model/AppState.h"
#include "platform/Platform.h"
#include "shell/StartUpController.h"
#include "viewer/ViewerSession.h"

namespace quorvane {

namespace {

QString ExitQuestion(const QString& newLine)
{
    return QStringLiteral("If any file[s] need to be saved, click CANCEL and save them.") + newLine
           + newLine + QStringLiteral("Otherwise, click OK to exit.");
}

}  // namespace

// A controller's viewer ends at once; the editor, and the viewer the mode key
// shows in a run of the editor, ask while a file is open.
bool StartUpController::QueryUnload(int endStatus)
{
    const bool controllersViewer = Do.ShowsControllersViewer();
    if (controllersViewer || !FileIsOpen()) {
        // Nothing to ask: the busy marker goes, in a run no controller
        // started too; the editor of a controller's run leaves the markers
        // as the viewer's end would.
        Viewer.End(
            {controllersViewer ? RunEnd::Closed : Viewer.EditorEnd().value_or(RunEnd::Closed),
             endStatus});
    }
    if (Plat.MsgBox(ExitQuestion(Session.NewLine), Platform::Buttons::OkCancel)
        == Platform::Answer::Ok)
        Viewer.End({Viewer.EditorEnd(), endStatus});
    return false;
}

void StartUpController::mnuExit_Click()
{
    const bool controllersViewer = Do.ShowsControllersViewer();
    if (!controllersViewer && FileIsOpen()
        && Plat.MsgBox(ExitQuestion(Session.NewLine), Platform::Buttons::OkCancel)
               != Platform::Answer::Ok)
        return;
    Viewer.End({controllersViewer ? RunEnd::Closed : Viewer.EditorEnd()});
}

}  // namespace quorvane
