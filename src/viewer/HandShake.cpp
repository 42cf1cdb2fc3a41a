// The window's handlers of the hand-shake with a controlling program: OK, the
// watch timer and the count-down, each handing over to the viewer session;
// and the dialogs that wait for the end of the start.
#include "shell/StartUpController.h"
#include "ui/frmMain.h"
#include "viewer/StartTrace.h"
#include "viewer/ViewerSession.h"

using quorvane::RunEnd;

void frmMain::cmdOK_Click()
{
    if (ViewerPreview)
        return Lifecycle->mnuExit_Click();  // no controller: it ends as the editor ends
    Viewer->End({RunEnd::Confirmed});
}

void frmMain::Timer4_Timer()
{
    Viewer->WatchTick();

    // The tutorial is read-only: its Save commands stay off while its tab is selected.
    const bool wasLocked = Facts.SaveLocked;
    LearnSaveLock();
    if (Facts.SaveLocked != wasLocked)
        UpdateCommands();

    const int tab = ActiveTab;

    FileTabs->setToolTip(QStringLiteral("Currently selected file: ") + OpenFilePaths.value(tab));
}

void frmMain::Timer3_Timer()
{
    Timer3->stop();
    quorvane::StartTrace("finishing tick");
    Viewer->ArmAbortWatch();
    ApplyStartPlacement();
    ShowHeldStartDialogs();
}

void frmMain::ShowWhenStarted(std::function<void()> dialog)
{
    if (HoldStartDialogs)
        HeldStartDialogs << std::move(dialog);
    else
        dialog();
}

// The busy marker is written and the count-down runs: a dialog now waits for
// the operator while the time-out and the abort still end the viewer.
void frmMain::ShowHeldStartDialogs()
{
    HoldStartDialogs = false;
    for (const std::function<void()>& dialog : std::exchange(HeldStartDialogs, {}))
        dialog();
}

void frmMain::tmrTimeOut_Timer()
{
    if (!ViewerMode)
        return;  // the count-down waits while the operator's key has the editor on
    Viewer->CountDown();
}
