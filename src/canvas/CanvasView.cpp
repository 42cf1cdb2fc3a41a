// Zoom and un-zoom steps, the picture scroll bars and the scroll ranges that
// follow the picture's size. One step adds or takes a tenth of the natural
// size; placed elements keep their own size while their anchors follow the
// picture (see ScreenPlace). The picture sits at minus the bars' values.
#include <QFrame>
#include <QLabel>
#include <QScrollBar>

#include "canvas/CanvasController.h"
#include "canvas/CanvasCoordinates.h"
#include "canvas/ZoomSteps.h"
#include "model/AppState.h"

namespace quorvane {

namespace {

// A value past the bar's range is refused, and the bar stays.
void TrySetBarValue(QScrollBar* bar, qint64 value)
{
    if (value < bar->minimum() || value > bar->maximum())
        return;
    bar->setValue(int(value));
}

// Loaded elements must have their entries. The whole group grows, so that all
// arrays of a group keep one upper bound; nothing is ever cut off.
void CoverLoadedElements(Scene& s, int arrows, int tags)
{
    if (s.ArrowBound() < arrows)
        s.SizeArrowArrays(arrows);
    if (s.TagBound() < tags)
        s.SizeTagArrays(tags);
}

}  // namespace

// sign +1 for a zoom step, -1 for an un-zoom step.
void CanvasController::ResizeAndMove(int sign)
{
    const QRectF picture = TwipsOf(Image1);
    const double width = AddTenth(picture.width(), sign * double(Session.PictureWidth));
    const double height = AddTenth(picture.height(), sign * double(Session.PictureHeight));
    // No picture is narrower than nothing; a record can ask for more steps out
    // than there is picture.
    if (width >= 0 && height >= 0)
        SetTwips(Image1, std::nullopt, std::nullopt, width, height);

    const Scene* s = CanvasScene();
    if (!s)
        return;
    // Arrows move by a tenth of their anchor's picture point; from their zoom-0
    // places this reaches the model's place for the new step exactly.
    for (int i = 1; i < imgArrow.size() && i <= s->ArrowBound(); ++i) {
        if (s->ArrowStartLeftArray[i] == NotPlaced)
            continue;
        const QRectF r = TwipsOf(imgArrow[i]);
        const double dx = sign * double(ArrowTipOffsetX(i) + s->ArrowStartLeftArray[i]);
        const double dy = sign * double(ArrowTipOffsetY(i) + s->ArrowStartTopArray[i]);
        PlaceCanvasElement(imgArrow[i], AddTenth(r.left(), dx), AddTenth(r.top(), dy));
    }
    // Tags are placed afresh by the model.
    const int h = hsbMovePicHoriz->value();
    const int v = hsbMovePicVert->value();
    for (int i = 1; i < lblTag.size() && i <= s->TagBound(); ++i) {
        if (s->lblTagStartLeft[i] == NotPlaced)
            continue;
        PlaceCanvasElement(lblTag[i],
                           ScreenPlace(s->lblTagStartLeft[i], Session.TagOffsetX, s->ZoomBuffer, h),
                           ScreenPlace(s->lblTagStartTop[i], Session.TagOffsetY, s->ZoomBuffer, v));
    }
}

// After a step made by the user the bars follow (ValueAfterZoomStep): a
// picture larger than the viewport keeps its centre, a smaller one moves by
// two small changes. `before` is the picture's size before the step.
void CanvasController::FollowWithBars(int sign, QSizeF before)
{
    const QRectF after = TwipsOf(Image1);
    // The centre kept may lie past the ranges of the size before the step.
    const bool large =
        after.width() > Session.PictureAreaWidth || after.height() > Session.PictureAreaHeight;
    const qint64 h = ValueAfterZoomStep(hsbMovePicHoriz->value(), hsbMovePicHoriz->singleStep(),
                                        sign, before.width(), after.width(),
                                        Session.PictureAreaWidth);
    if (large)
        SetScrollRanges();
    TrySetBarValue(hsbMovePicHoriz, h);
    // Read after the horizontal change, whose handler may have given the
    // vertical bar the small change of the new size.
    const qint64 v = ValueAfterZoomStep(hsbMovePicVert->value(), hsbMovePicVert->singleStep(), sign,
                                        before.height(), after.height(),
                                        Session.PictureAreaHeight);
    TrySetBarValue(hsbMovePicVert, v);
    if (Scene* s = CanvasScene()) {
        s->VertValue = hsbMovePicVert->value();
        s->HorizValue = hsbMovePicHoriz->value();
    }
}

void CanvasController::FinishZoomStep()
{
    if (!Session.ShowingScene)
        Picture2->show();
    Hook.FocusAfterZoom();
}

void CanvasController::ZoomIn()
{
    Scene* s = CanvasScene();
    if (!s)
        return;
    // A replayed step is already counted in the record.
    const bool replay = Replay;
    if (!replay) {
        if (!CanZoomIn(s->ZoomBuffer))
            return;
        ++s->ZoomBuffer;
    }
    Picture2->hide();
    if (!Session.ShowingScene)
        SetScrollRanges();
    const QSizeF before = TwipsOf(Image1).size();
    ResizeAndMove(+1);
    if (!replay)
        FollowWithBars(+1, before);
    FinishZoomStep();
}

void CanvasController::ZoomOut()
{
    Scene* s = CanvasScene();
    if (!s)
        return;
    const bool replay = Replay;
    if (!replay) {
        if (!CanZoomOut(s->ZoomBuffer, TwipsOf(Image1).width(), Session.PictureWidth))
            return;
        Picture2->hide();
        --s->ZoomBuffer;
    }
    if (!Session.ShowingScene)
        SetScrollRanges();
    const QSizeF before = TwipsOf(Image1).size();
    ResizeAndMove(-1);
    if (!replay)
        FollowWithBars(-1, before);
    FinishZoomStep();
}

void CanvasController::SetScrollRanges()
{
    const QRectF picture = TwipsOf(Image1);
    const BarRange h = ScrollRange(picture.width(), Session.PictureAreaWidth);
    hsbMovePicHoriz->setMaximum(h.Max);
    hsbMovePicHoriz->setSingleStep(h.SmallChange);
    hsbMovePicHoriz->setMinimum(h.Min);
    const BarRange v = ScrollRange(picture.height(), Session.PictureAreaHeight);
    hsbMovePicVert->setMaximum(v.Max);
    hsbMovePicVert->setSingleStep(v.SmallChange);
    hsbMovePicVert->setMinimum(v.Min);
    if (Scene* s = CanvasScene()) {
        s->HorizMax = hsbMovePicHoriz->maximum();
        s->HorizMin = hsbMovePicHoriz->minimum();
        s->HorizChange = hsbMovePicHoriz->singleStep();
        s->VertMax = hsbMovePicVert->maximum();
        s->VertMin = hsbMovePicVert->minimum();
        s->VertChange = hsbMovePicVert->singleStep();
    }
}

void CanvasController::FitPicture()
{
    Scene* s = CanvasScene();
    if (!s || Replay)
        return;
    const std::optional<int> zoom =
        FitZoomBuffer(Session.PictureWidth, Session.PictureHeight, Session.PictureAreaWidth,
                      Session.PictureAreaHeight);
    if (!zoom)
        return;
    Picture2->hide();
    s->ZoomBuffer = qint16(*zoom);
    const double width = ZoomedExtent(Session.PictureWidth, *zoom);
    const double height = ZoomedExtent(Session.PictureHeight, *zoom);
    SetTwips(Image1, std::nullopt, std::nullopt, width, height);
    SetScrollRanges();
    // Centred: a negative value puts the picture right of the viewport's edge.
    const qint32 h = RoundToInt32((width - Session.PictureAreaWidth) / 2.0);
    const qint32 v = RoundToInt32((height - Session.PictureAreaHeight) / 2.0);
    {
        const ReplayMode replay(*this);
        TrySetBarValue(hsbMovePicHoriz, h);
        TrySetBarValue(hsbMovePicVert, v);
    }
    // Everything is placed afresh by the model for the new step and values.
    HorizontalScrolled();
    VerticalScrolled();
    FinishZoomStep();
}

bool CanvasController::MayScroll() const
{
    return CanvasScene() && !Replay;
}

void CanvasController::HorizontalScrolled()
{
    if (Replay || !CanvasScene())
        return;
    CoverLoadedElements(*CanvasScene(), Session.ArrowCount, Session.TagCount);
    hsbMovePicHoriz->setPageStep(300);
    SetScrollRanges();
    Scene* s = CanvasScene();
    const int value = hsbMovePicHoriz->value();
    SetTwips(Image1, -value, std::nullopt);
    for (int i = 1; i < imgArrow.size() && i <= s->ArrowBound(); ++i)
        if (s->ArrowStartLeftArray[i] != NotPlaced)
            SetTwips(
                imgArrow[i],
                ScreenPlace(s->ArrowStartLeftArray[i], ArrowTipOffsetX(i), s->ZoomBuffer, value),
                std::nullopt);
    for (int i = 1; i < lblTag.size() && i <= s->TagBound(); ++i)
        if (s->lblTagStartLeft[i] != NotPlaced)
            SetTwips(lblTag[i],
                     ScreenPlace(s->lblTagStartLeft[i], Session.TagOffsetX, s->ZoomBuffer, value),
                     std::nullopt);
    s->HorizValue = value;
    s->Image1Left = RoundToInt32(TwipsOf(Image1).left());
    Picture2->show();
}

void CanvasController::VerticalScrolled()
{
    // Hidden before the replay is looked at: a replayed change leaves the
    // viewport for whoever set the bar to show.
    Picture2->hide();
    if (Replay || !CanvasScene())
        return;
    CoverLoadedElements(*CanvasScene(), Session.ArrowCount, Session.TagCount);
    hsbMovePicVert->setPageStep(300);
    SetScrollRanges();
    Scene* s = CanvasScene();
    const int value = hsbMovePicVert->value();
    SetTwips(Image1, std::nullopt, -value);
    for (int i = 1; i < imgArrow.size() && i <= s->ArrowBound(); ++i)
        if (s->ArrowStartLeftArray[i] != NotPlaced)
            SetTwips(
                imgArrow[i], std::nullopt,
                ScreenPlace(s->ArrowStartTopArray[i], ArrowTipOffsetY(i), s->ZoomBuffer, value));
    for (int i = 1; i < lblTag.size() && i <= s->TagBound(); ++i)
        if (s->lblTagStartTop[i] != NotPlaced)
            SetTwips(lblTag[i], std::nullopt,
                     ScreenPlace(s->lblTagStartTop[i], Session.TagOffsetY, s->ZoomBuffer, value));
    s->VertValue = value;
    s->Image1Top = RoundToInt32(TwipsOf(Image1).top());
    Picture2->show();
}

}  // namespace quorvane
