#include <QApplication>
#include <QProcessEnvironment>

#include "documents/CheckCommand.h"
#include "documents/FilesController.h"
#include "platform/QtPlatform.h"
#include "search/BookletCommand.h"
#include "shell/PlatformChoice.h"
#include "shell/StartUpController.h"
#include "ui/frmMain.h"
#include "viewer/CommandLine.h"
#include "viewer/EndSignals.h"
#include "viewer/RunStart.h"
#include "viewer/StartTrace.h"
#include "viewer/ViewerController.h"
#include "viewer/ViewerSession.h"

int main(int argc, char* argv[])
{
    // The forms that need no window come before anything of the window's.
    if (quorvane::IsCheckCommand(argc, argv))
        return quorvane::RunCheckCommand(argc, argv);
    quorvane::RunStartNs();  // first, where the system cannot tell when the run began
    if (const auto status = quorvane::RunBookletCommand(argc, argv))
        return *status;
    quorvane::StartTrace("main");
    // Placement needs X11 in a Wayland session. The choice is this program's
    // alone: what it starts later (a browser, a help viewer) gets the session
    // as it was.
    const auto chosenPlatform =
        quorvane::ChosenQtPlatform(QProcessEnvironment::systemEnvironment());
    if (chosenPlatform)
        qputenv("QT_QPA_PLATFORM", chosenPlatform->toLocal8Bit());
    QApplication app(argc, argv);
    if (chosenPlatform)
        qunsetenv("QT_QPA_PLATFORM");
    quorvane::StartTrace("application");
    QApplication::setApplicationName(QStringLiteral("Quorvane"));

    // A viewer that is told to end ends as its close box ends it, with the
    // status of a signal's end; an editor ends as it always did on these
    // signals, leaving a controller's markers as the viewer would when the
    // mode key had brought it up.
    frmMain* mainWindow = nullptr;
    quorvane::WatchEndSignals(&app, [&mainWindow](int signal) {
        if (!mainWindow)
            quorvane::EndBySignal(signal);
        if (mainWindow->ViewerMode && !mainWindow->ViewerPreview)
            mainWindow->Lifecycle->QueryUnload(quorvane::SignalEndStatus(signal));
        quorvane::ViewerSession& viewer = *mainWindow->Viewer;
        viewer.End({viewer.EditorEnd(), signal, quorvane::ExitWay::BySignal});
    });

    // What QApplication left of the arguments, as the system's bytes.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const quorvane::Launch launch = quorvane::LaunchOfArguments(arguments);
    quorvane::QtPlatform platform;
    frmMain window(platform, launch.CommandLine);
    mainWindow = &window;
    quorvane::StartTrace("window built");
    if (!window.Viewing->StartsHidden())
        window.show();
    quorvane::StartTrace("window shown");
    window.Files->OpenForEditing(launch.Files);
    return QApplication::exec();
}
