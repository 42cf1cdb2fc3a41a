// The start-up sequence: runs when the window is created, and again when the
// last open file is closed (with ClosingFile raised).
#include <QDir>
#include <QFile>

#include "documents/FilesController.h"
#include "canvas/PictureFiles.h"
#include "documents/SafeFiles.h"
#include "scenes/EditPanelController.h"
#include "scenes/SceneTextsController.h"
#include "shell/WebLinksController.h"
#include "shell/WindowLayout.h"
#include "shell/WindowPlacementController.h"
#include "ui/frmMain.h"
#include "viewer/ViewerController.h"

using namespace quorvane;

namespace {

// Halves go to the even neighbour.
qint16 RoundEven16(double v)
{
    return qint16(qBound(-32768.0, std::nearbyint(v), 32767.0));
}

}  // namespace

void frmMain::StartUp()
{
    HideViewerControls();
    ResetFilesAndDefaults();
    CheckScreen();
    lblTag[0]->hide();
    Facts.OnTop = false;
    DefaultArrowColor = QStringLiteral("Red");
    // A viewer's start is never held by a box about the list.
    WebLinks->LoadWebLinkList(CommandLine.isEmpty());
    RunGuardedStartStage();
    ResetEmptyCanvas();

    // A controller's command line makes this run a viewer, once: closing
    // the last file in the editor that the mode key brought up keeps the editor.
    if (!CommandLine.isEmpty() && !ClosingFile)
        Viewing->StartFromCommandLine(CommandLine);

    Timer3->setSingleShot(true);
    Timer3->start(1);
}

// Viewer-only controls start hidden.
void frmMain::HideViewerControls()
{
    txtTimeOut->hide();
    tmrTimeOut->stop();
    tmrTimeOut->setInterval(1000);
    cmdDemoBack->hide();
    cmdDemoForward->hide();
    cmdLaunchArchive->hide();
    cmdSceneSearch->hide();
    cmdWindowSize->show();
}

void frmMain::ResetFilesAndDefaults()
{
    const QString home = Plat.ProgramFolder();

    // Swap files of an earlier run.
    Files->ClearStaleSwapFiles();

    OpenDialogFolder = home + QStringLiteral("/zvqs");
    TwipsPerPixelX = qint16(Plat.TwipsPerPixel());
    Timer4->start(500);
    for (ProjectDocument& doc : Documents) {
        doc.SceneIndex = 0;
        doc.Scenes = SceneTable();
        doc.FirstSceneUnnamed = false;
    }
    NewFileCount = 0;

    // Back to the no-file tab strip.
    Files->ResetTabStrip();

    DefaultArrowSize = QStringLiteral("100%");
    CheckmarkSearchResults = true;
    UpdateCommands();
    TagOffsetX = 250;
    TagOffsetY = 120;
}

void frmMain::CheckScreen()
{
    const QSize screen = Plat.ScreenTwips();
    if (screen.width() < MinimumScreenWidth) {
        Plat.MsgBox(
            QStringLiteral("This program requires a minimum screen resolution of 800x600 pixels."));
        Plat.EndProgram(FailedStartStatus);
    }
    if (screen.width() < HugeScreenWidth) {
        Facts.HugeOffered = false;  // never offered again in this run
        UpdateCommands();
    }
}

// Any failure here means the arrow folder is missing.
void frmMain::RunGuardedStartStage()
{
    lblSceneName->hide();
    UpdateHistory(false, false, true, HistoryMode::Active, 0);
    if (!ClosingFile) {
        SetWindowTwips(std::nullopt, std::nullopt, 11460, 8800);
        Placement->Arrange(false);
    }
    if (!ReadRegularFile(Plat.ProgramFolder() + QStringLiteral("/arrows/red right arrow.ico"),
                         MaxPictureBytes)
             .Ok()) {
        Plat.MsgBox(QStringLiteral("Cannot locate Arrow folder. The Arrow folder must reside in "
                                   "the same folder as this application."));
        Plat.EndProgram(FailedStartStatus);
    }
    CheckProgramFolderWritable();
    SceneTexts->TakeDialogLookFromBox();
    ActiveFileName.clear();
    // Every editing command, the scene list among them, waits for a file.
    DisableEditingCommands();
    for (QPushButton* b : Panel->ActionButtons())
        b->hide();
    lstSceneScreen->hide();
    txtInfoScreen->hide();
    txtOperatorScreen->hide();
    CurrentSceneIndex = 0;
    frmSceneSave->hide();
    NewLine = QStringLiteral("\r\n");
    Timer1->stop();
}

// The scroll ranges of the empty canvas, and one fresh scene holding them.
void frmMain::ResetEmptyCanvas()
{
    const QRectF image = TwipsOf(Image1);
    {
        const QSignalBlocker quietH(hsbMovePicHoriz);
        const QSignalBlocker quietV(hsbMovePicVert);
        hsbMovePicHoriz->setRange(RoundEven16(-PictureAreaWidth), RoundEven16(image.width()));
        hsbMovePicHoriz->setValue(0);
        hsbMovePicHoriz->setSingleStep(RoundEven16(image.width() / 100));
        hsbMovePicVert->setRange(RoundEven16(-image.height()), RoundEven16(PictureAreaHeight));
        hsbMovePicVert->setValue(0);
        hsbMovePicVert->setSingleStep(RoundEven16(image.height() / 100));
    }

    CurrentScenes = SceneTable{FreshScene()};
    OpenFilePaths = QStringList{QString()};
    for (ProjectDocument& doc : Documents)
        doc.SwapName.clear();
    History.EmptyTabCopies();
    Scene& s = CurrentScenes[0];
    s.HorizMax = qint16(hsbMovePicHoriz->maximum());
    s.HorizValue = hsbMovePicHoriz->value();
    s.HorizChange = qint16(hsbMovePicHoriz->singleStep());
    s.VertMax = qint16(hsbMovePicVert->maximum());
    s.VertValue = qint16(hsbMovePicVert->value());
    s.VertChange = qint16(hsbMovePicVert->singleStep());
    s.HorizMin = RoundEven16(-image.width());
    s.VertMin = RoundEven16(-image.height());
    CurrentPicturePath = s.PicName;
}
