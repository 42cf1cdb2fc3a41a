// New File and Open Tutorial.
#include <QFileInfo>

#include "canvas/CanvasController.h"
#include "documents/OpenFiles.h"
#include "documents/Paths.h"
#include "pictures/PictureListController.h"
#include "scenes/EditPanelController.h"
#include "search/SearchController.h"
#include "ui/frmMain.h"

using namespace quorvane;

void frmMain::NewFile()
{
    if (FileTabs->count() == MaxOpenFiles) {
        Plat.MsgBox(TenFilesNewMessage(NewLine));
        return;
    }
    StartNewFileTab();
    ClearForNewFile();

    // The commands stay off until the first scene is named in the
    // panel, which offers no Cancel.
    Panel->Open({.Use = PanelUse::NameScene, .OfferCancel = false});
    NamingNewScene = true;
    Pictures->ListWindow->PreviewSelection();

    RevertScenes = CurrentScenes;
    Canvas->AppendingScene = false;  // the first scene named becomes scene 0
    Search->ClearSearch();

    OpenFile({.Kind = OpenKind::NewFile, .Path = ActiveFileName});
    txtSceneSave->setFocus();
}

void frmMain::StartNewFileTab()
{
    const QString home = Plat.ProgramFolder();
    ++NewFileCount;
    const QString name =
        QStringLiteral("New") + QString::number(NewFileCount) + QStringLiteral(".zvq");
    ActiveFileName = home + QStringLiteral("/zvqs/") + name;
    const int active = ActiveTab;
    LastOpenedPath = LastOpenedPath.isEmpty() ? ActiveFileName : OpenFilePaths.value(active);
    LeaveActiveDocument(active, name);
    UpdateHistory(false, false, false, HistoryMode::SaveToTab, active);
    AddFileTab(ShortTabCaption(FileNameOfPath(ActiveFileName)));
    UpdateHistory(false, false, true, HistoryMode::Active, 0);
    SelectTabQuietly(FileTabs->count() - 1);
    SetCommandAvailability(true, true);
}

void frmMain::ClearForNewFile()
{
    Canvas->UnloadCanvasElements();
    CurrentSceneIndex = 0;
    UpdateHistory(false, false, true, HistoryMode::Active, 0);
    txtOperatorMsg->clear();
    CurrentScenes = SceneTable{FreshScene()};
    if (ActiveTab >= 0 && ActiveTab < TabSlotCount)
        Documents[size_t(ActiveTab)].FirstSceneUnnamed = true;
    Image1->setPixmap(QPixmap());

    {
        const QSignalBlocker quietH(hsbMovePicHoriz);
        const QSignalBlocker quietV(hsbMovePicVert);
        hsbMovePicHoriz->setRange(-PictureAreaWidth, 32767);
        hsbMovePicHoriz->setValue(0);
        hsbMovePicVert->setRange(-32767, PictureAreaHeight);
        hsbMovePicVert->setValue(0);
        hsbMovePicHoriz->setSingleStep(328);
        hsbMovePicVert->setSingleStep(328);
    }
    Scene& s = CurrentScenes[0];
    s.HorizMax = 32767;
    s.HorizMin = -32767;
    s.HorizValue = 0;
    s.HorizChange = 328;
    s.VertMax = PictureAreaHeight;
    s.VertMin = -32767;
    s.VertValue = 0;
    s.VertChange = 328;

    lstSceneNames->clear();
    txtSceneSave->clear();
    txtInfoRead->clear();
}

void frmMain::OpenTutorial()
{
    const QString path = Plat.ProgramFolder() + QStringLiteral("/zvqs/sample zvqs/tutor.zvq");
    if (!QFileInfo::exists(path)) {
        Plat.MsgBox(QStringLiteral("Cannot locate Tutor.zvq"));
        return;
    }
    // The names are the tutorial's only once it is accepted: a refused one
    // must not leave the active file saving as "tutor.zvq".
    const bool opened =
        OpenFile({.Path = path, .ActiveName = QStringLiteral("tutor.zvq"), .DialogName = path});
    // Only a tutorial that opened may name the tab: a refused one leaves the
    // active file's tab as it was.
    if (opened && ActiveTab == 0)
        FileTabs->setTabText(0, ShortTabCaption(QStringLiteral("tutor")));
}
