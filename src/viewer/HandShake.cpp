// The marker-file hand-shake with a controlling program, and the watch timer.
#include "ui/frmMain.h"
#include "viewer/FolderWatch.h"
#include "viewer/StartTrace.h"

void frmMain::cmdOK_Click()
{
    if (ViewerPreview)
        return mnuExit_Click();  // no controller: it ends as the editor ends
    Markers.Settle(quorvane::RunEnd::Confirmed);
    EndRun();
}

void frmMain::CheckAbortMarker()
{
    // Only a controller's viewer answers its abort marker.
    if (!ViewerMode || ViewerPreview || !Markers.AbortAsked())
        return;
    Markers.Settle(quorvane::RunEnd::Aborted);
    cmdOK_Click();
}

void frmMain::Timer4_Timer()
{
    // The folder watch sees an abort at once; this look is the fallback.
    if (AbortWatch)
        AbortWatch->Rearm();
    CheckAbortMarker();

    // The tutorial is read-only: its Save commands stay off while its tab is selected.
    const int tab = FileTabs->currentIndex();
    if (FileTabs->tabText(tab).toUpper() == QLatin1String("TUTOR")) {
        cmdSave->setEnabled(false);
        mnuSaveProject->setEnabled(false);
        mnuSaveAsProject->setEnabled(false);
    }

    FileTabs->setToolTip(QStringLiteral("Currently selected file: ") + OpenFilePaths.value(tab));
}

void frmMain::Timer3_Timer()
{
    Timer3->stop();
    quorvane::StartTrace("finishing tick");
    if (ViewerMode && !ViewerPreview)
        ArmAbortWatch();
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

// The busy marker is written and the count-down runs: a dialog now waits for the
// operator while the time-out and the abort still end the viewer.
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
    txtTimeOut->setText(QStringLiteral("Time remaining: ")
                        + QString::number(TimeOutTicks - TimeOutElapsed - 1));
    ++TimeOutElapsed;
    if (TimeOutElapsed >= TimeOutTicks) {
        tmrTimeOut->stop();
        Markers.Settle(quorvane::RunEnd::TimedOut);
        cmdOK_Click();
    }
}
