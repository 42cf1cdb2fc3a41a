// The viewer's start from a controller's command line, the finishing of the
// start once the window is on screen, and the demo's Back and Forward.
#include <QKeySequence>
#include <QScopeGuard>
#include <QShortcut>

#include "canvas/CanvasController.h"
#include "documents/FilesController.h"
#include "documents/Paths.h"
#include "scenes/SceneListController.h"
#include "session/EditorSession.h"
#include "shell/WindowPlacementController.h"
#include "ui/frmMain.h"
#include "viewer/CommandLine.h"
#include "viewer/DemoKeys.h"
#include "viewer/StartReadAhead.h"
#include "viewer/StartTrace.h"
#include "viewer/ViewerSession.h"

using namespace quorvane;

void frmMain::StartFromCommandLine(const QString& commandLine)
{
    // What was read ahead serves this start only.
    const auto startOver = qScopeGuard([this] { Canvas->EndReadAhead(); });
    KeepEditorLayout();  // for the operator's mode key
    ViewerMode = true;
    HoldStartDialogs = true;
    // The viewer's tool bar and hidden menus, also when no file opens.
    SetCommandAvailability(true, true);
    FileTabs->hide();
    Placement->Arrange(false);
    SetWindowTwips(std::nullopt, std::nullopt, 8730, 8700);
    setWindowTitle(QStringLiteral("Picture Quorvane"));

    const QStringList fields = SplitCommandLine(commandLine);
    const QString file = fields.value(0);
    StartTrace("viewer laid out");
    // The file goes by its own name, so that the demo and tutorial projects
    // find their pictures in the sample folder and the (hidden) tab is named.
    // A file that does not open has been told ("Cannot open"): the viewer
    // has nothing to show, and ends without its busy marker.
    if (!file.isEmpty() && !Files->OpenFile({.Path = file, .ActiveName = file}))
        Plat.EndProgram(FailedStartStatus);
    StartTrace("file opened, scene shown");

    if (fields.size() >= 2)
        ChooseSceneNamed(fields[1]);
    if (fields.size() >= 3)
        ApplyViewerSize(fields);
    if (IsKeyword(fields, 3, "ONTOP"))
        Placement->SetOnTop(true);
    HideForCorner(fields);
    if (fields.size() >= 6)
        TakeTimeOutField(fields[5]);
    if (fields.size() >= 7 && !fields[6].isEmpty())
        LaunchMode = fields[6];
    if (fields.size() >= 8 && !fields[7].isEmpty())
        setWindowTitle(fields[7]);

    LayOutLaunchMode(fields);
    Viewer->WriteStartMarkers();
}

void frmMain::ChooseSceneNamed(const QString& name)
{
    // No scene is named before a file opens.
    const int i = FileIsOpen() ? SceneNamedIn(CurrentScenes, name) : -1;
    if (i >= 0) {
        lstSceneNames->setCurrentRow(i);
        SceneList->Choose(0);
    }
}

void frmMain::ApplyViewerSize(const QStringList& fields)
{
    if (IsKeyword(fields, 2, "SMALL")) {
        Placement->Arrange(true);
        SetWindowTwips(std::nullopt, std::nullopt, 6450, 6600);
    } else if (IsKeyword(fields, 2, "HUGE")) {
        Placement->ArrangeHuge();
        SetWindowTwips(std::nullopt, std::nullopt, 12300, 10350);
    } else {
        Placement->Arrange(false);
        SetWindowTwips(std::nullopt, std::nullopt, 8730, 8350);
    }
}

// The window waits hidden until the start places it in its corner.
void frmMain::HideForCorner(const QStringList& fields)
{
    bool* corner = IsKeyword(fields, 4, "UL")   ? &PlaceUpperLeft
                   : IsKeyword(fields, 4, "UR") ? &PlaceUpperRight
                   : IsKeyword(fields, 4, "LL") ? &PlaceLowerLeft
                   : IsKeyword(fields, 4, "LR") ? &PlaceLowerRight
                                                : nullptr;
    if (corner) {
        *corner = true;
        StartHidden = true;
        hide();
    }
}

void frmMain::TakeTimeOutField(const QString& field)
{
    // A time-out that cannot be read gives no time-out, as an empty field
    // does, rather than a viewer without OK or busy marker; one too long to
    // count counts the longest it can. The controller's log is told.
    const std::optional<TimeOut> timeOut = field.isEmpty() ? std::nullopt : TimeOutOf(field);
    if (!timeOut) {
        if (!field.isEmpty())
            qWarning("%s", qUtf8Printable(QStringLiteral("The time-out \"%1\" is not a number "
                                                         "of seconds; the viewer has none.")
                                              .arg(field)));
        txtTimeOut->setText(QStringLiteral("Timeout disabled"));
    } else {
        if (timeOut->Clamped)
            qWarning("%s", qUtf8Printable(QStringLiteral("The time-out \"%1\" is longer than "
                                                         "%2 seconds; the viewer counts down "
                                                         "from %2.")
                                              .arg(field)
                                              .arg(MaxTimeOutTicks - 1)));
        txtTimeOut->show();
        // Every field read gives at least one tick (0 gives one).
        Viewer->TakeTimeOut(timeOut->Ticks);
    }
}

void frmMain::LayOutLaunchMode(const QStringList& fields)
{
    switch (LaunchKindOf(LaunchMode)) {
    case LaunchKind::Plain:
        SetTwips(cmdWindowSize, 1450, std::nullopt);
        cmdOK->show();
        cmdDemoBack->hide();
        cmdDemoForward->hide();
        cmdWindowSize->show();
        break;
    case LaunchKind::Demo:
        SetTwips(cmdWindowSize, 1450, std::nullopt);
        cmdOK->hide();
        SetTwips(cmdDemoBack, 2400, 0);
        SetTwips(cmdDemoForward, 2895, 0);
        cmdDemoBack->show();
        cmdDemoForward->show();
        cmdWindowSize->show();
        TakeDemoKeys();
        break;
    case LaunchKind::Locator:
        SetTwips(cmdSceneSearch, 1970, std::nullopt);
        cmdSceneSearch->show();
        SetTwips(cmdWindowSize, 1450, std::nullopt);
        cmdWindowSize->show();
        cmdOK->hide();
        cmdDemoBack->hide();
        cmdDemoForward->hide();
        txtInfoRead->hide();
        txtOperatorMsg->hide();
        UpdateCommands();  // a locator offers its scene list
        if (IsKeyword(fields, 2, "SMALL")) {
            SetTwips(lstSceneNames, std::nullopt, std::nullopt, std::nullopt, 4553);
            SetWindowTwips(std::nullopt, std::nullopt, 9150, 5450);
        } else if (IsKeyword(fields, 2, "HUGE")) {
            SetTwips(lstSceneNames, std::nullopt, std::nullopt, std::nullopt, 8400);
            SetWindowTwips(std::nullopt, std::nullopt, 15000, 9300);
        } else {
            SetWindowTwips(std::nullopt, std::nullopt, 11450, 7250);
            SetTwips(lstSceneNames, std::nullopt, std::nullopt, std::nullopt, 6353);
        }
        break;
    }
}

void frmMain::ApplyStartPlacement()
{
    const struct {
        bool* flag;
        Corner corner;
    } corners[] = {{&PlaceUpperLeft, Corner::UpperLeft},
                   {&PlaceUpperRight, Corner::UpperRight},
                   {&PlaceLowerLeft, Corner::LowerLeft},
                   {&PlaceLowerRight, Corner::LowerRight}};
    for (const auto& c : corners) {
        if (*c.flag) {
            StartHidden = false;
            show();
            Placement->PlaceInCorner(c.corner);
            *c.flag = false;
        }
    }

    const LaunchKind kind = LaunchKindOf(LaunchMode);
    if (EditorSession::SceneCount(*this) > 0) {
        if (ViewerMode) {
            if (kind == LaunchKind::Plain)
                cmdOK->setFocus();
            // Enter presses OK, as a default button does.
            cmdOK->setDefault(true);
            for (const QKeySequence key :
                 {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
                connect(new QShortcut(key, this), &QShortcut::activated, this, [this] {
                    // Like a default button: only while shown, and never
                    // while the edit panel takes the typing.
                    if (cmdOK->isDefault() && !cmdOK->isHidden() && cmdOK->isEnabled()
                        && frmSceneSave->isHidden())
                        cmdOK->click();
                });
        } else {
            lstSceneNames->setFocus();
        }
    }

    if (ViewerMode && kind != LaunchKind::Plain) {
        const int n = EditorSession::SceneCount(*this);
        const int i = lstSceneNames->currentRow();
        if (n == 1) {
            cmdDemoBack->setEnabled(false);
            cmdDemoForward->setEnabled(false);
        }
        if (i == n - 1)
            cmdDemoForward->setEnabled(false);
        if (i == 0)
            cmdDemoBack->setEnabled(false);
    }

    if (Viewer->TimeOutEnabled)
        tmrTimeOut->start();
    if (kind == LaunchKind::Locator)
        lstSceneNames->setFocus();
}

void frmMain::TakeDemoKeys()
{
    if (DemoKeyFilter)
        return;
    DemoKeyFilter = new DemoKeys(this, [this](DemoStep step) {
        // Only while the demo runs: in the editor the operator's mode key
        // brought up, the keys are the controls' own.
        if (!ViewerMode || LaunchKindOf(LaunchMode) != LaunchKind::Demo
            || !frmSceneSave->isHidden())
            return false;
        // A button that cannot step (the first or last scene) takes the key
        // all the same, as a click on it would do nothing.
        QPushButton* button = step == DemoStep::Forward ? cmdDemoForward : cmdDemoBack;
        if (button->isEnabled() && !button->isHidden())
            button->click();
        return true;
    });
}

void frmMain::cmdDemoBack_Click()
{
    const int n = EditorSession::SceneCount(*this);
    const int i = lstSceneNames->currentRow();
    if (n == 0 || i < 0)
        return;
    if (i == 1)
        cmdDemoBack->setEnabled(false);
    cmdDemoForward->setEnabled(true);
    if (i != 0) {
        lstSceneNames->setCurrentRow(i - 1);
        SceneList->Choose(0);
    } else {
        lstSceneNames->setCurrentRow(0);
        cmdDemoBack->setEnabled(false);
    }
}

void frmMain::cmdDemoForward_Click()
{
    const int n = EditorSession::SceneCount(*this);
    const int i = lstSceneNames->currentRow();
    if (n == 0)
        return;
    cmdDemoBack->setEnabled(true);
    if (i + 2 == n)
        cmdDemoForward->setEnabled(false);
    if (i + 1 == n)
        cmdDemoForward->setEnabled(false);
    else
        lstSceneNames->setCurrentRow(i + 1);
    SceneList->Choose(0);
}
