// Zoom and un-zoom steps, and the scroll ranges that follow the picture's size.
// One step adds or takes a tenth of the natural size; placed elements keep
// their own size while their anchors follow the picture (see ScreenPlace).
#include "canvas/CanvasCoordinates.h"
#include "canvas/ZoomSteps.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

// A value past the bar's range is refused, and the bar stays.
void TrySetBarValue(QScrollBar* bar, qint64 value)
{
    if (value < bar->minimum() || value > bar->maximum())
        return;
    bar->setValue(int(value));
}

// sign +1 for a zoom step, -1 for an un-zoom step.
void ResizeAndMove(frmMain& w, int sign)
{
    const QRectF picture = w.TwipsOf(w.Image1);
    const double width = AddTenth(picture.width(), sign * double(w.PictureWidth));
    const double height = AddTenth(picture.height(), sign * double(w.PictureHeight));
    // No picture is narrower than nothing; a record can ask for more steps out
    // than there is picture.
    if (width >= 0 && height >= 0)
        w.SetTwips(w.Image1, std::nullopt, std::nullopt, width, height);

    const Scene* s = w.CanvasScene();
    if (!s)
        return;
    // Arrows move by a tenth of their anchor's picture point; from their zoom-0
    // places this reaches the model's place for the new step exactly.
    for (int i = 1; i < w.imgArrow.size() && i <= s->ArrowBound(); ++i) {
        if (s->ArrowStartLeftArray[i] == NotPlaced)
            continue;
        const QRectF r = w.TwipsOf(w.imgArrow[i]);
        const double dx = sign * double(w.ArrowTipOffsetX(i) + s->ArrowStartLeftArray[i]);
        const double dy = sign * double(w.ArrowTipOffsetY(i) + s->ArrowStartTopArray[i]);
        w.PlaceCanvasElement(w.imgArrow[i], AddTenth(r.left(), dx), AddTenth(r.top(), dy));
    }
    // Tags are placed afresh by the model.
    const int h = w.hsbMovePicHoriz->value();
    const int v = w.hsbMovePicVert->value();
    for (int i = 1; i < w.lblTag.size() && i <= s->TagBound(); ++i) {
        if (s->lblTagStartLeft[i] == NotPlaced)
            continue;
        w.PlaceCanvasElement(w.lblTag[i],
                             ScreenPlace(s->lblTagStartLeft[i], w.TagOffsetX, s->ZoomBuffer, h),
                             ScreenPlace(s->lblTagStartTop[i], w.TagOffsetY, s->ZoomBuffer, v));
    }
}

// After a step made by the user the view moves two small changes: right and
// down after a zoom, left and up after an un-zoom.
void FollowWithBars(frmMain& w, int sign)
{
    TrySetBarValue(w.hsbMovePicHoriz,
                   qint64(w.hsbMovePicHoriz->value()) + sign * 2 * w.hsbMovePicHoriz->singleStep());
    TrySetBarValue(w.hsbMovePicVert,
                   qint64(w.hsbMovePicVert->value()) + sign * 2 * w.hsbMovePicVert->singleStep());
    if (Scene* s = w.CanvasScene()) {
        s->VertValue = qint16(w.hsbMovePicVert->value());
        s->HorizValue = w.hsbMovePicHoriz->value();
    }
}

void FinishStep(frmMain& w)
{
    if (!w.ShowingScene)
        w.Picture2->show();
    if (!w.cmdOK->isHidden())
        w.cmdOK->setFocus();
}

}  // namespace

void frmMain::cmdZoom_Click()
{
    Scene* s = CanvasScene();
    if (!s)
        return;
    if (SuppressScrollEvents) {
        SuppressScrollEvents = false;  // a replay: the step count is already in the record
    } else {
        if (!CanZoomIn(s->ZoomBuffer))
            return;
        ++s->ZoomBuffer;
    }
    Picture2->hide();
    if (!ShowingScene)
        SetScrollRanges();
    ResizeAndMove(*this, +1);
    if (ReplayingZoom)
        ReplayingZoom = false;
    else
        FollowWithBars(*this, +1);
    FinishStep(*this);
}

void frmMain::cmdUnZoom_Click()
{
    Scene* s = CanvasScene();
    if (!s)
        return;
    if (SuppressScrollEvents) {
        SuppressScrollEvents = false;
    } else {
        if (!CanZoomOut(s->ZoomBuffer, TwipsOf(Image1).width(), PictureWidth))
            return;
        Picture2->hide();
        --s->ZoomBuffer;
    }
    if (!ShowingScene)
        SetScrollRanges();
    ResizeAndMove(*this, -1);
    if (ReplayingZoom)
        ReplayingZoom = false;
    else
        FollowWithBars(*this, -1);
    FinishStep(*this);
}

void frmMain::SetScrollRanges()
{
    const QRectF picture = TwipsOf(Image1);
    const BarRange h = ScrollRange(picture.width(), PictureAreaWidth);
    hsbMovePicHoriz->setMaximum(h.Max);
    hsbMovePicHoriz->setSingleStep(h.SmallChange);
    hsbMovePicHoriz->setMinimum(h.Min);
    const BarRange v = ScrollRange(picture.height(), PictureAreaHeight);
    hsbMovePicVert->setMaximum(v.Max);
    hsbMovePicVert->setSingleStep(v.SmallChange);
    hsbMovePicVert->setMinimum(v.Min);
    if (Scene* s = CanvasScene()) {
        s->HorizMax = qint16(hsbMovePicHoriz->maximum());
        s->HorizMin = qint16(hsbMovePicHoriz->minimum());
        s->HorizChange = qint16(hsbMovePicHoriz->singleStep());
        s->VertMax = qint16(hsbMovePicVert->maximum());
        s->VertMin = qint16(hsbMovePicVert->minimum());
        s->VertChange = qint16(hsbMovePicVert->singleStep());
    }
}
