// The start-up sequence: runs when the window is created, and again when the
// last open file is closed (with ClosingFile raised).
#include "shell/StartUpController.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>

#include <cmath>

#include "canvas/PictureFiles.h"
#include "documents/SafeFiles.h"
#include "model/AppState.h"
#include "platform/Platform.h"
#include "session/CommandFacts.h"
#include "shell/ProgramFolderCheck.h"
#include "shell/WindowLayout.h"

namespace quorvane {

namespace {

// Halves go to the even neighbour.
qint32 RoundEven32(double v)
{
    return qint32(qBound(-2147483648.0, std::nearbyint(v), 2147483647.0));
}

}  // namespace

StartUpController::StartUpController(AppState& session, Platform& platform, CommandFacts& facts,
                                     ViewerSession& viewer, QString commandLine, Widgets widgets,
                                     Hooks hooks)
    : Session(session), Plat(platform), Facts(facts), Viewer(viewer),
      CommandLine(std::move(commandLine)), W(widgets), Do(std::move(hooks))
{
}

bool StartUpController::FileIsOpen() const
{
    // The upper bound of the path list is the number of open files.
    return Session.OpenFilePaths.size() > 1;
}

void StartUpController::StartUp()
{
    HideViewerControls();
    ResetFilesAndDefaults();
    CheckScreen();
    W.TagTemplate.hide();
    Facts.OnTop = false;
    Session.DefaultArrowColor = QStringLiteral("Red");
    // A viewer's start is never held by a box about the list.
    Do.LoadWebLinkList(CommandLine.isEmpty());
    RunGuardedStartStage();
    ResetEmptyCanvas();

    // A controller's command line makes this run a viewer, once: closing
    // the last file in the editor that the mode key brought up keeps the editor.
    if (!CommandLine.isEmpty() && !Session.ClosingFile)
        Do.StartViewer(CommandLine);

    W.FinishTimer.setSingleShot(true);
    W.FinishTimer.start(1);
}

// Viewer-only controls start hidden.
void StartUpController::HideViewerControls()
{
    W.TimeOut.hide();
    W.TimeOutTimer.stop();
    W.TimeOutTimer.setInterval(1000);
    W.DemoBack.hide();
    W.DemoForward.hide();
    W.LaunchArchive.hide();
    W.SceneSearch.hide();
    W.WindowSize.show();
}

void StartUpController::ResetFilesAndDefaults()
{
    const QString home = Plat.ProgramFolder();

    // Swap files of an earlier run.
    Do.ClearStaleSwapFiles();

    Session.OpenDialogFolder = home + QStringLiteral("/zvqs");
    Session.TwipsPerPixelX = qint16(Plat.TwipsPerPixel());
    W.WatchTimer.start(500);
    for (ProjectDocument& doc : Session.Documents) {
        doc.SceneIndex = 0;
        doc.Scenes = SceneTable();
        doc.FirstSceneUnnamed = false;
    }
    Session.NewFileCount = 0;

    // Back to the no-file tab strip.
    Do.ResetTabStrip();

    Session.DefaultArrowSize = QStringLiteral("100%");
    Session.CheckmarkSearchResults = true;
    Do.UpdateCommands();
    Session.TagOffsetX = 250;
    Session.TagOffsetY = 120;
}

void StartUpController::CheckScreen()
{
    const QSize screen = Plat.ScreenTwips();
    if (screen.width() < MinimumScreenWidth) {
        Plat.MsgBox(
            QStringLiteral("This program requires a minimum screen resolution of 800x600 pixels."));
        Plat.EndProgram(FailedStartStatus);
    }
    if (screen.width() < HugeScreenWidth) {
        Facts.HugeOffered = false;  // never offered again in this run
        Do.UpdateCommands();
    }
}

// Any failure here means the arrow folder is missing.
void StartUpController::RunGuardedStartStage()
{
    W.SceneName.hide();
    Do.ResetHistory();
    if (!Session.ClosingFile) {
        Do.SizeWindow(11460, 8800);
        Do.ArrangeLarge();
    }
    if (!ReadRegularFile(Plat.ProgramFolder() + QStringLiteral("/arrows/red right arrow.ico"),
                         MaxPictureBytes)
             .Ok()) {
        Plat.MsgBox(QStringLiteral("Cannot locate Arrow folder. The Arrow folder must reside in "
                                   "the same folder as this application."));
        Plat.EndProgram(FailedStartStatus);
    }
    CheckProgramFolderWritable();
    Do.TakeDialogLook();
    Session.ActiveFileName.clear();
    // Every editing command, the scene list among them, waits for a file.
    Do.DisableEditingCommands();
    for (QPushButton* b : Do.PanelButtons())
        b->hide();
    W.SceneListCover.hide();
    W.InfoCover.hide();
    W.OperatorCover.hide();
    Session.CurrentSceneIndex = 0;
    W.Panel.hide();
    Session.NewLine = QStringLiteral("\r\n");
    W.BlinkTimer.stop();
}

// Told once, at the start, rather than as a failed swap or marker write later.
void StartUpController::CheckProgramFolderWritable()
{
    if (Session.ClosingFile)
        return;  // once, at the start
    const std::optional<QString> problem =
        ProgramFolderNotWritable(Plat.ProgramFolder(), Session.NewLine);
    if (!problem)
        return;
    if (ControlledRun()) {
        // No one may be there to answer a box: the controller's log is told,
        // and the operator still sees the scenes. The viewer tells the
        // operator once more when its busy marker cannot be written.
        qWarning("%s", qUtf8Printable(*problem));
        return;
    }
    Plat.MsgBox(*problem);
    Plat.EndProgram(FailedStartStatus);
}

// The scroll ranges of the empty canvas, and one fresh scene holding them.
void StartUpController::ResetEmptyCanvas()
{
    const QRectF image = Do.TwipsOf(&W.Picture);
    QScrollBar& horizontal = W.Horizontal;
    QScrollBar& vertical = W.Vertical;
    {
        const QSignalBlocker quietH(horizontal);
        const QSignalBlocker quietV(vertical);
        horizontal.setRange(RoundEven32(-Session.PictureAreaWidth), RoundEven32(image.width()));
        horizontal.setValue(0);
        horizontal.setSingleStep(RoundEven32(image.width() / 100));
        vertical.setRange(RoundEven32(-image.height()), RoundEven32(Session.PictureAreaHeight));
        vertical.setValue(0);
        vertical.setSingleStep(RoundEven32(image.height() / 100));
    }

    Session.CurrentScenes = SceneTable{FreshScene()};
    Session.OpenFilePaths = QStringList{QString()};
    for (ProjectDocument& doc : Session.Documents)
        doc.SwapName.clear();
    Session.History.EmptyTabCopies();
    Scene& s = Session.CurrentScenes[0];
    s.HorizMax = horizontal.maximum();
    s.HorizValue = horizontal.value();
    s.HorizChange = horizontal.singleStep();
    s.VertMax = vertical.maximum();
    s.VertValue = vertical.value();
    s.VertChange = vertical.singleStep();
    s.HorizMin = RoundEven32(-image.width());
    s.VertMin = RoundEven32(-image.height());
    Session.CurrentPicturePath = s.PicName;
}

}  // namespace quorvane
