// Giving the current scene a picture: the canvas shows it, the scene keeps
// it, and the arrows and tags of the old picture go. The picture list's
// choice, a new scene's placeholder and a picture dropped on the canvas all
// come here.
#include "ui/frmMain.h"

using namespace quorvane;

void frmMain::ClearSceneMarks()
{
    UnloadCanvasElements();
    if (Scene* s = CanvasScene()) {
        s->ResetArrowArrays(0);
        s->ResetTagArrays(0);
    }
    TagCount = 0;
    ArrowCount = 0;
}

bool frmMain::ChoosePicture(const QString& path)
{
    Scene* s = CanvasScene();
    if (!s)
        return false;
    Image1->setScaledContents(false);
    if (!SetCanvasPicture(path)) {
        Plat.MsgBox(QStringLiteral("Picture file not found. Press OK to continue."));
        return false;
    }
    TakeNaturalPictureSize();
    s->PicName = path;
    CurrentPicturePath = path;
    s->ZoomBuffer = 0;

    // The bars start at the picture's top left corner; the horizontal maximum
    // is fixed, the minimum lets the whole picture scroll past.
    const QRectF picture = TwipsOf(Image1);
    hsbMovePicHoriz->setMaximum(7725);
    hsbMovePicHoriz->setMinimum(-int(picture.width()));
    hsbMovePicHoriz->setSingleStep(qMax(1, int(picture.width() / 100)));
    hsbMovePicHoriz->setValue(0);
    hsbMovePicVert->setMaximum(PictureAreaHeight);
    hsbMovePicVert->setMinimum(-int(picture.height()));
    hsbMovePicVert->setSingleStep(qMax(1, int(picture.height() / 100)));
    hsbMovePicVert->setValue(0);
    s = CanvasScene();
    s->HorizMax = qint16(hsbMovePicHoriz->maximum());
    s->HorizMin = qint16(hsbMovePicHoriz->minimum());
    s->HorizChange = qint16(hsbMovePicHoriz->singleStep());
    s->HorizValue = hsbMovePicHoriz->value();
    s->VertMax = qint16(hsbMovePicVert->maximum());
    s->VertMin = qint16(hsbMovePicVert->minimum());
    s->VertChange = qint16(hsbMovePicVert->singleStep());
    s->VertValue = qint16(hsbMovePicVert->value());
    SetScrollRanges();

    ClearSceneMarks();
    NamingNewScene = false;
    return true;
}

bool frmMain::ArrowsWouldBeLost()
{
    const Scene* s = CanvasScene();
    if (!s || CurrentPicturePath.isEmpty() || imgArrow.size() < 2)
        return false;
    const qsizetype last = qMin(imgArrow.size() - 1, s->ArrowVisible.size() - 1);
    for (qsizetype i = 0; i <= last; ++i) {
        if (s->ArrowVisible[i])
            return true;
    }
    return false;
}
