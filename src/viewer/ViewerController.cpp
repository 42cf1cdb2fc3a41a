// The viewer's hand-shake with its controller as the window takes part in
// it (OK, the watch's look, the count-down, each handing over to the viewer
// session), the finishing of the start, and the dialogs that wait for it.
#include "viewer/ViewerController.h"

#include <QPushButton>
#include <QTimer>

#include "model/AppState.h"
#include "viewer/DemoKeys.h"
#include "viewer/ModeLayout.h"
#include "viewer/StartTrace.h"
#include "viewer/ViewerSession.h"

namespace quorvane {

ViewerController::ViewerController(AppState& session, Platform& platform, ViewerSession& viewer,
                                   Widgets widgets, Twips twips, Placing placing, Hooks hooks)
    : Session(session), Plat(platform), Viewer(viewer), W(widgets), Place(std::move(twips)),
      Placement(std::move(placing)), Ask(std::move(hooks))
{
    connect(&W.cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(&W.cmdDemoBack, &QPushButton::clicked, this, [this] { cmdDemoBack_Click(); });
    connect(&W.cmdDemoForward, &QPushButton::clicked, this, [this] { cmdDemoForward_Click(); });
    connect(&W.Timer3, &QTimer::timeout, this, [this] { FinishStart(); });
    connect(&W.tmrTimeOut, &QTimer::timeout, this, [this] { tmrTimeOut_Timer(); });
}

// The key filter lives on the window, which may outlast this controller.
ViewerController::~ViewerController()
{
    delete DemoKeyFilter;
}

void ViewerController::FinishStart()
{
    W.Timer3.stop();
    StartTrace("finishing tick");
    Viewer.ArmAbortWatch();
    ApplyStartPlacement();
    ShowHeldStartDialogs();
}

void ViewerController::ShowWhenStarted(std::function<void()> dialog)
{
    if (!HoldUntilStarted(dialog))
        dialog();
}

bool ViewerController::HoldUntilStarted(std::function<void()> dialog)
{
    if (!HoldStartDialogs)
        return false;
    HeldStartDialogs << std::move(dialog);
    return true;
}

// The busy marker is written and the count-down runs: a dialog now waits for
// the operator while the time-out and the abort still end the viewer.
void ViewerController::ShowHeldStartDialogs()
{
    HoldStartDialogs = false;
    for (const std::function<void()>& dialog : std::exchange(HeldStartDialogs, {}))
        dialog();
}

void ViewerController::cmdOK_Click()
{
    if (Session.ViewerPreview)
        return Ask.Exit();  // no controller: it ends as the editor ends
    Viewer.End({RunEnd::Confirmed});
}

void ViewerController::WatchTick()
{
    Viewer.WatchTick();
}

void ViewerController::tmrTimeOut_Timer()
{
    if (!Session.ViewerMode)
        return;  // the count-down waits while the operator's key has the editor on
    Viewer.CountDown();
}

}  // namespace quorvane
