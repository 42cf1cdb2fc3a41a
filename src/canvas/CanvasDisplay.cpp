// Shows the current scene from its record: picture, arrows, tags, scroll
// state, scene text and zoom. The viewport stays hidden while the scene is
// built, so the finished scene appears at once.
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "canvas/CanvasController.h"
#include "canvas/CanvasCoordinates.h"
#include "canvas/PictureCache.h"
#include "canvas/PictureFiles.h"
#include "canvas/ZoomSteps.h"
#include "documents/Paths.h"
#include "model/AppState.h"
#include "platform/Platform.h"

namespace quorvane {

namespace {

// A value the bar cannot hold is refused, as the bar itself would.
void SetBarValue(QScrollBar* bar, qint64 value)
{
    if (value < bar->minimum() || value > bar->maximum())
        return;
    bar->setValue(int(value));
}

}  // namespace

void CanvasController::TakeNaturalPictureSize()
{
    const QSize px = Image1->NaturalSize();
    SetTwips(Image1, std::nullopt, std::nullopt, double(px.width()) * PixelTwips(),
             double(px.height()) * PixelTwips());
    Session.PictureWidth = float(TwipsOf(Image1).width());
    Session.PictureHeight = float(TwipsOf(Image1).height());
}

void CanvasController::MissingPicture()
{
    const QString home = Plat.ProgramFolder();
    const QString holder = home + QStringLiteral("/arrows/holder.jpg");
    Plat.SetBusyPointer(false);
    SetCanvasPicture(holder);
    TakeNaturalPictureSize();
    // Asked once the start is over, if this scene is still the one shown; a
    // picture chosen then is shown as the scene is.
    const qint16 scene = Session.CurrentSceneIndex;
    if (Hook.HoldUntilStarted([this, scene, holder] {
            if (Session.CurrentSceneIndex != scene || !CanvasScene())
                return;
            MissingPicture();
            if (CanvasScene() && CanvasScene()->PicName != holder)
                ShowScene();
        }))
        return;
    Plat.MsgBox(QStringLiteral("Locate the picture file: ") + ElidedPath(CanvasScene()->PicName));
    QString folder = FolderOfPath(CanvasScene()->PicName, home);
    if (!QDir(folder).exists())
        folder = home + QStringLiteral("/pictures");
    const QString chosen = Plat.OpenFileName(folder, PictureFileFilter);
    Scene* s = CanvasScene();
    if (!s)
        return;
    if (chosen.isEmpty()) {
        s->PicName = holder;
        return;
    }
    Hook.ListPicture(chosen);
    SetCanvasPicture(chosen);
    TakeNaturalPictureSize();
    s->PicName = chosen;
    Plat.MsgBox(QStringLiteral(
        "Reminder: To save the new location of this picture file be sure to save the project"));
}

void CanvasController::ShowScene()
{
    const QScopedValueRollback showing(Session.ShowingScene, true);
    Plat.SetBusyPointer(true);
    UnloadCanvasElements();
    if (!CanvasScene()) {
        if (!Session.ClosingFile)
            Plat.SetBusyPointer(false);
        return;
    }
    if (!ShowScenePicture())
        return;
    const int n = CanvasScene()->ArrowBound();
    CanvasScene()->SizeArrowArrays(n);
    for (int i = 1; i <= n; ++i)
        ShowSceneArrow(i);
    const int m = CanvasScene()->TagBound();
    CanvasScene()->SizeTagArrays(m);
    for (int i = 1; i <= m; ++i)
        ShowSceneTag(i);
    ApplySceneScrollState();
    Hook.ShowSceneText();
    ReplaySceneZoom();
    if (!Session.ClosingFile && !Session.SwitchingTabs)
        Picture2->show();
    Hook.FocusSceneList();
    if (!Session.ClosingFile) {
        // The shown picture first, at its final size; the worker reads the
        // neighbours after it, not beside it.
        Image1->DecodeShown();
        Plat.SetBusyPointer(false);
        ReadNeighboursAhead();
    }
}

void CanvasController::ReadNeighboursAhead()
{
    // Not while a viewer starts: its first pictures have a thread of their own.
    if (ReadAhead)
        return;
    QList<PictureCache::Wish> wishes;
    // A start decodes only the part it shows; the rest comes first.
    if (Image1->HoldsPart())
        wishes.append({Image1->File(), Image1->devicePixelRatioF()});
    for (const int step : {+1, -1}) {
        const int i = Session.CurrentSceneIndex + step;
        if (i < 0 || i >= Session.CurrentScenes.size())
            continue;
        const Scene& s = Session.CurrentScenes.at(i);
        const QString path =
            ScenePicturePath(Plat.ProgramFolder(), Session.ActiveFileName, s.PicName);
        if (path.isEmpty())
            continue;
        const int zoom = qBound(MinZoomBuffer, int(s.ZoomBuffer), MaxZoomBuffer);
        // Zoomed, the scene's picture is stretched to its zoomed size.
        wishes.append({path, (1.0 + zoom / 10.0) * Image1->devicePixelRatioF()});
    }
    PictureCache::Shared().ReadAhead(wishes);
}

bool CanvasController::ShowScenePicture()
{
    Picture2->hide();
    const bool loaded = SetCanvasPicture(
        ScenePicturePath(Plat.ProgramFolder(), Session.ActiveFileName, CanvasScene()->PicName));
    TakeNaturalPictureSize();
    if (!loaded)
        MissingPicture();
    if (!CanvasScene())
        return false;
    SetTwips(Image1, CanvasScene()->Image1Left, CanvasScene()->Image1Top);
    return true;
}

// Arrow i is rebuilt through the commands that make it, which also store the
// normal form of an unknown size, direction or colour text.
void CanvasController::ShowSceneArrow(int i)
{
    Session.SelectedIndex = qint16(i);
    QLabel* a = LoadArrowElement();
    ++Session.ArrowCount;
    a->raise();
    SetArrowSize(ArrowSizeOf(CanvasScene()->ArrowSizeArray[i]));
    const Scene& s = *CanvasScene();
    a->setVisible(s.ArrowVisible[i]);
    if (s.ArrowStartLeftArray[i] != NotPlaced)
        PlaceCanvasElement(a, double(s.ArrowStartLeftArray[i]) - s.HorizValue,
                           double(s.ArrowStartTopArray[i]) - s.VertValue);
    if (s.ArrowBlinkingArray[i]) {
        CanvasScene()->ArrowBlinkingArray[i] = false;
        ArrowCommand(ArrowAction::Blink);
    }
    ArrowCommand(DirectionAction(CanvasScene()->ArrowDirectionArray[i]));
    ArrowCommand(ColourAction(CanvasScene()->ArrowColorArray[i]));
    a->setToolTip(CanvasScene()->ArrowText[i]);
}

void CanvasController::ShowSceneTag(int i)
{
    Session.SelectedIndex = qint16(i);
    QLabel* g = LoadTagElement();
    ++Session.TagCount;
    g->raise();
    const Scene& s = *CanvasScene();
    g->setVisible(s.TagVisible[i]);
    SetTagCaption(g, s.TagVerbage[i].isEmpty() ? QStringLiteral("TAG") : s.TagVerbage[i]);
    g->setToolTip(s.TagToolTip[i]);
    if (s.lblTagStartLeft[i] == NotPlaced)
        PlaceCanvasElement(g, 10, 10);
    else
        PlaceCanvasElement(g, double(s.lblTagStartLeft[i]) - s.HorizValue,
                           double(s.lblTagStartTop[i]) - s.VertValue);
}

void CanvasController::ApplySceneScrollState()
{
    // The bars take the record's values; the changes they cause are replays.
    const Scene s = *CanvasScene();
    {
        const ReplayMode replay(*this);
        hsbMovePicHoriz->setMaximum(s.HorizMax);
        hsbMovePicHoriz->setMinimum(s.HorizMin);
        hsbMovePicHoriz->setSingleStep(qMax<int>(0, s.HorizChange));
        SetBarValue(hsbMovePicHoriz, s.HorizValue);
        hsbMovePicVert->setMaximum(s.VertMax);
        hsbMovePicVert->setMinimum(s.VertMin);
        hsbMovePicVert->setSingleStep(qMax<int>(0, s.VertChange));
        SetBarValue(hsbMovePicVert, s.VertValue);
    }
    Session.CurrentPicturePath = CanvasScene()->PicName;
}

// The zoom, replayed step by step. A count beyond the steps the zoom commands
// can make is held to them, so no record can make the display run away.
void CanvasController::ReplaySceneZoom()
{
    Scene* s = CanvasScene();
    s->ZoomBuffer = qBound(MinZoomBuffer, s->ZoomBuffer, MaxZoomBuffer);
    const int steps = s->ZoomBuffer;
    const ReplayMode replay(*this);
    for (int k = 0; k < qAbs(steps); ++k) {
        if (steps > 0)
            ZoomIn();
        else
            ZoomOut();
    }
}

}  // namespace quorvane
