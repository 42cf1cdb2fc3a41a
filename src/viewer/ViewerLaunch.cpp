// The viewer's start from a controller's command line, the placing of the
// window once it is on screen, and the demo's Back and Forward.
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>

#include "model/AppState.h"
#include "platform/Platform.h"
#include "session/EditorSession.h"
#include "viewer/CommandLine.h"
#include "viewer/DemoKeys.h"
#include "viewer/StartTrace.h"
#include "viewer/ViewerController.h"
#include "viewer/ViewerSession.h"

namespace quorvane {

namespace {

// The scene list's current row: the scene shown, none in an empty list.
int ShownRow(const AppState& session)
{
    return EditorSession::SceneCount(session) > 0 ? session.CurrentSceneIndex : -1;
}

}  // namespace

bool ViewerController::FileIsOpen() const
{
    // The upper bound of the path list is the number of open files.
    return Session.OpenFilePaths.size() > 1;
}

void ViewerController::StartFromCommandLine(const QString& commandLine)
{
    // What was read ahead serves this start only.
    const auto startOver = qScopeGuard([this] { Ask.EndReadAhead(); });
    KeepEditorLayout();  // for the operator's mode key
    Session.ViewerMode = true;
    HoldStartDialogs = true;
    // The viewer's tool bar and hidden menus, also when no file opens.
    Ask.AllowCommands(true, true);
    W.FileTabs.hide();
    Placement.Arrange(false);
    Place.SetWindow(std::nullopt, std::nullopt, 8730, 8700);
    Ask.SetTitle(QStringLiteral("Picture Quorvane"));

    const QStringList fields = SplitCommandLine(commandLine);
    const QString file = fields.value(0);
    StartTrace("viewer laid out");
    // A file that does not open has been told ("Cannot open"): the viewer
    // has nothing to show, and ends without its busy marker.
    if (!file.isEmpty() && !Ask.OpenFile(file))
        Plat.EndProgram(FailedStartStatus);
    StartTrace("file opened, scene shown");

    if (fields.size() >= 2)
        ChooseSceneNamed(fields[1]);
    if (fields.size() >= 3)
        ApplyViewerSize(fields);
    if (IsKeyword(fields, 3, "ONTOP"))
        Placement.SetOnTop(true);
    HideForCorner(fields);
    if (fields.size() >= 6)
        TakeTimeOutField(fields[5]);
    if (fields.size() >= 7 && !fields[6].isEmpty())
        Session.LaunchMode = fields[6];
    if (fields.size() >= 8 && !fields[7].isEmpty())
        Ask.SetTitle(fields[7]);

    LayOutLaunchMode(fields);
    Viewer.WriteStartMarkers();
}

void ViewerController::ChooseSceneNamed(const QString& name)
{
    // No scene is named before a file opens.
    const int i = FileIsOpen() ? SceneNamedIn(Session.CurrentScenes, name) : -1;
    if (i >= 0)
        Ask.ShowScene(i);
}

void ViewerController::ApplyViewerSize(const QStringList& fields)
{
    if (IsKeyword(fields, 2, "SMALL")) {
        Placement.Arrange(true);
        Place.SetWindow(std::nullopt, std::nullopt, 6450, 6600);
    } else if (IsKeyword(fields, 2, "HUGE")) {
        Placement.ArrangeHuge();
        Place.SetWindow(std::nullopt, std::nullopt, 12300, 10350);
    } else {
        Placement.Arrange(false);
        Place.SetWindow(std::nullopt, std::nullopt, 8730, 8350);
    }
}

// The window waits hidden until the start places it in its corner.
void ViewerController::HideForCorner(const QStringList& fields)
{
    const std::pair<const char*, Corner> corners[] = {{"UL", Corner::UpperLeft},
                                                      {"UR", Corner::UpperRight},
                                                      {"LL", Corner::LowerLeft},
                                                      {"LR", Corner::LowerRight}};
    std::optional<Corner> corner;
    for (const auto& [keyword, c] : corners)
        if (IsKeyword(fields, 4, keyword))
            corner = c;
    if (corner) {
        CornerToTake = corner;
        Hidden = true;
        Ask.ShowWindow(false);
    }
}

void ViewerController::TakeTimeOutField(const QString& field)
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
        W.txtTimeOut.setText(QStringLiteral("Timeout disabled"));
    } else {
        if (timeOut->Clamped)
            qWarning("%s", qUtf8Printable(QStringLiteral("The time-out \"%1\" is longer than "
                                                         "%2 seconds; the viewer counts down "
                                                         "from %2.")
                                              .arg(field)
                                              .arg(MaxTimeOutTicks - 1)));
        W.txtTimeOut.show();
        // Every field read gives at least one tick (0 gives one).
        Viewer.TakeTimeOut(timeOut->Ticks);
    }
}

void ViewerController::LayOutLaunchMode(const QStringList& fields)
{
    switch (LaunchKindOf(Session.LaunchMode)) {
    case LaunchKind::Plain:
        Place.Set(&W.cmdWindowSize, 1450, std::nullopt, std::nullopt, std::nullopt);
        W.cmdOK.show();
        W.cmdDemoBack.hide();
        W.cmdDemoForward.hide();
        W.cmdWindowSize.show();
        break;
    case LaunchKind::Demo:
        Place.Set(&W.cmdWindowSize, 1450, std::nullopt, std::nullopt, std::nullopt);
        W.cmdOK.hide();
        Place.Set(&W.cmdDemoBack, 2400, 0, std::nullopt, std::nullopt);
        Place.Set(&W.cmdDemoForward, 2895, 0, std::nullopt, std::nullopt);
        W.cmdDemoBack.show();
        W.cmdDemoForward.show();
        W.cmdWindowSize.show();
        TakeDemoKeys();
        break;
    case LaunchKind::Locator:
        Place.Set(&W.cmdSceneSearch, 1970, std::nullopt, std::nullopt, std::nullopt);
        W.cmdSceneSearch.show();
        Place.Set(&W.cmdWindowSize, 1450, std::nullopt, std::nullopt, std::nullopt);
        W.cmdWindowSize.show();
        W.cmdOK.hide();
        W.cmdDemoBack.hide();
        W.cmdDemoForward.hide();
        W.txtInfoRead.hide();
        W.txtOperatorMsg.hide();
        Ask.UpdateCommands();  // a locator offers its scene list
        if (IsKeyword(fields, 2, "SMALL")) {
            Place.Set(&W.lstSceneNames, std::nullopt, std::nullopt, std::nullopt, 4553);
            Place.SetWindow(std::nullopt, std::nullopt, 9150, 5450);
        } else if (IsKeyword(fields, 2, "HUGE")) {
            Place.Set(&W.lstSceneNames, std::nullopt, std::nullopt, std::nullopt, 8400);
            Place.SetWindow(std::nullopt, std::nullopt, 15000, 9300);
        } else {
            Place.SetWindow(std::nullopt, std::nullopt, 11450, 7250);
            Place.Set(&W.lstSceneNames, std::nullopt, std::nullopt, std::nullopt, 6353);
        }
        break;
    }
}

void ViewerController::ApplyStartPlacement()
{
    if (CornerToTake) {
        Hidden = false;
        Ask.ShowWindow(true);
        Placement.PlaceInCorner(*std::exchange(CornerToTake, std::nullopt));
    }

    const LaunchKind kind = LaunchKindOf(Session.LaunchMode);
    if (EditorSession::SceneCount(Session) > 0) {
        if (Session.ViewerMode) {
            if (kind == LaunchKind::Plain)
                W.cmdOK.setFocus();
            // Enter presses OK, as a default button does.
            W.cmdOK.setDefault(true);
            for (const QKeySequence key :
                 {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
                connect(new QShortcut(key, &W.Window), &QShortcut::activated, this, [this] {
                    // Like a default button: only while shown, and never
                    // while the edit panel takes the typing.
                    if (W.cmdOK.isDefault() && !W.cmdOK.isHidden() && W.cmdOK.isEnabled()
                        && !Ask.PanelOpen())
                        W.cmdOK.click();
                });
        } else {
            W.lstSceneNames.setFocus();
        }
    }

    if (Session.ViewerMode && kind != LaunchKind::Plain)
        OfferDemoSteps();

    if (Viewer.TimeOutEnabled)
        W.tmrTimeOut.start();
    if (kind == LaunchKind::Locator)
        W.lstSceneNames.setFocus();
}

// Neither step leads past the project's ends.
void ViewerController::OfferDemoSteps()
{
    const int n = EditorSession::SceneCount(Session);
    const int i = ShownRow(Session);
    if (n == 1) {
        OfferBack(false);
        OfferForward(false);
    }
    if (i == n - 1)
        OfferForward(false);
    if (i == 0)
        OfferBack(false);
}

void ViewerController::OfferBack(bool offered)
{
    BackOffered = offered;
    W.cmdDemoBack.setEnabled(offered);
}

void ViewerController::OfferForward(bool offered)
{
    ForwardOffered = offered;
    W.cmdDemoForward.setEnabled(offered);
}

void ViewerController::TakeDemoKeys()
{
    if (DemoKeyFilter)
        return;
    DemoKeyFilter = new DemoKeys(&W.Window, [this](DemoStep step) {
        // Only while the demo runs: in the editor the operator's mode key
        // brought up, the keys are the controls' own.
        if (!Session.ViewerMode || LaunchKindOf(Session.LaunchMode) != LaunchKind::Demo
            || Ask.PanelOpen())
            return false;
        // A button that cannot step (the first or last scene) takes the key
        // all the same, as a click on it would do nothing.
        const bool forward = step == DemoStep::Forward;
        QPushButton& button = forward ? W.cmdDemoForward : W.cmdDemoBack;
        if ((forward ? ForwardOffered : BackOffered) && !button.isHidden())
            button.click();
        return true;
    });
}

void ViewerController::cmdDemoBack_Click()
{
    const int n = EditorSession::SceneCount(Session);
    const int i = ShownRow(Session);
    if (n == 0 || i < 0)
        return;
    if (i == 1)
        OfferBack(false);
    OfferForward(true);
    if (i != 0)
        Ask.ShowScene(i - 1);
    else
        OfferBack(false);
}

void ViewerController::cmdDemoForward_Click()
{
    const int n = EditorSession::SceneCount(Session);
    const int i = ShownRow(Session);
    if (n == 0)
        return;
    OfferBack(true);
    if (i + 2 == n)
        OfferForward(false);
    if (i + 1 == n)
        OfferForward(false);
    else
        Ask.ShowScene(i + 1);
}

}  // namespace quorvane
