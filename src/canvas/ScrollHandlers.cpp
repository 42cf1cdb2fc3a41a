// The picture scroll bars: the picture sits at minus their values, and every
// placed element is put afresh where the coordinate model says.
#include "canvas/CanvasCoordinates.h"
#include "ui/frmMain.h"

using namespace quorvane;

namespace {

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

void frmMain::hsbMovePicHoriz_Change()
{
    if (SuppressScrollEvents) {
        SuppressScrollEvents = false;
        return;
    }
    if (!CanvasScene())
        return;
    CoverLoadedElements(*CanvasScene(), ArrowCount, TagCount);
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
                     ScreenPlace(s->lblTagStartLeft[i], TagOffsetX, s->ZoomBuffer, value),
                     std::nullopt);
    s->HorizValue = value;
    s->Image1Left = RoundToInt16(TwipsOf(Image1).left());
    Picture2->show();
}

void frmMain::hsbMovePicVert_Change()
{
    // Hidden before the flag is looked at: a swallowed change leaves the
    // viewport for whoever set the bar to show.
    Picture2->hide();
    if (SuppressScrollEvents) {
        SuppressScrollEvents = false;
        return;
    }
    if (!CanvasScene())
        return;
    CoverLoadedElements(*CanvasScene(), ArrowCount, TagCount);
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
                     ScreenPlace(s->lblTagStartTop[i], TagOffsetY, s->ZoomBuffer, value));
    s->VertValue = qint16(value);
    s->Image1Top = RoundToInt16(TwipsOf(Image1).top());
    Picture2->show();
}
