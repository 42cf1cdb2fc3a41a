// Giving the current scene a picture: the picture list's choice, and the
// placeholder picture of a new scene left without a choice.
#include "documents/ProjectFile.h"
#include "ui/frmMain.h"
#include "ui/frmPictureList.h"

using namespace quorvane;

// Clears the marks in the scene's record as well as on the canvas. Bound 0 leaves just element 0
// in each array, and the counts drop to 0 even when there is no scene.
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

// Loads the picture before touching the scene's record: when that fails, PicName, the marks and
// both flags stay as they were and the list is not hidden. While UseHolderPicture is raised,
// chosenPath is ignored.
bool frmMain::ChoosePicture(const QString& chosenPath)
{
    Scene* s = CanvasScene();
    if (!s)
        return false;
    Image1->setScaledContents(false);
    const QString path = UseHolderPicture ? HolderPicturePath(Plat.ProgramFolder()) : chosenPath;
    if (!SetCanvasPicture(path)) {
        Plat.MsgBox(QStringLiteral("Picture file not found. Press OK to continue."));
        return false;
    }
    TakeNaturalPictureSize();
    s->PicName = path;
    CurrentPicturePath = path;
    // The flag serves one choice; left raised, it would turn the next chosen picture into the
    // placeholder.
    UseHolderPicture = false;
    s->ZoomBuffer = 0;

    // The bars start at the picture's top left corner; the horizontal maximum
    // is fixed, the minimum lets the whole picture scroll past.
    const QRectF picture = TwipsOf(Image1);
    hsbMovePicHoriz->setMaximum(7725);
    // A picture 12000 twips wide gives a minimum of -12000 and a step of 120; under 100 twips the
    // division gives 0, so qMax holds the step at 1.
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

    PictureListWindow->hide();
    // Placed after the load has succeeded, so the old picture's marks go only once the new picture
    // is in.
    ClearSceneMarks();
    NamingNewScene = false;
    return true;
}

bool frmMain::ArrowsWouldBeLost()
{
    const Scene* s = CanvasScene();
    // Fewer than two entries in imgArrow means there is at most element 0, which stands for no
    // arrow.
    if (!s || CurrentPicturePath.isEmpty() || imgArrow.size() < 2)
        return false;
    // The widget list and the flags can differ in length, so the loop ends with the shorter: 4
    // widgets and 3 flags check elements 0 to 2.
    const qsizetype last = qMin(imgArrow.size() - 1, s->ArrowVisible.size() - 1);
    for (qsizetype i = 0; i <= last; ++i) {
        if (s->ArrowVisible[i])
            return true;
    }
    return false;
}

void frmMain::PictureListChoice(const QString& path)
{
    ChooseListedPicture(path);
}

// Asks only when a visible arrow is at stake. False has two meanings: after Cancel the list is
// hidden, after a failed load it is not, so another picture can be picked.
bool frmMain::ChooseListedPicture(const QString& path)
{
    if (ArrowsWouldBeLost()
        && Plat.MsgBox(
               QStringLiteral(
                   "Warning, all arrow data will be lost for this scene if a new picture is "
                   "selected."),
               Platform::Buttons::OkCancel)
               == Platform::Answer::Cancel) {
        PictureListWindow->hide();
        return false;
    }
    return ChoosePicture(path);
}

// Leaving the list gives a scene still being named the placeholder picture; otherwise it just
// closes the list.
void frmMain::PictureListExit()
{
    if (!NamingNewScene) {
        PictureListWindow->hide();
        return;
    }
    // Has to be raised before the call, since ChoosePicture reads it to pick the path and lowers
    // it on success; the empty path passed is not used.
    UseHolderPicture = true;
    // Without the placeholder the user must still be able to choose a listed
    // picture, which a raised flag would turn into the placeholder again.
    if (!ChoosePicture(QString()))
        UseHolderPicture = false;
}

void frmMain::ShowPictureList()
{
    PictureListWindow->PrepareShowing();
    Plat.ShowModal(*PictureListWindow);
}

void frmMain::mnuManagePictureList_Click()
{
    ShowPictureList();
}

// Routes both ways out of the list back to this window, a choice and an exit. The callbacks
// capture this, so the list must not call them once the window is gone.
frmPictureList* frmMain::BuildPictureList()
{
    auto* list = new frmPictureList(Plat, this);
    list->ChooseSelectedPicture = [this](const QString& path) { PictureListChoice(path); };
    list->LeaveList = [this] { PictureListExit(); };
    return list;
}

void frmMain::ConnectPictureHandlers()
{
    ConnectCommand(cmdNewPicPath, QStringLiteral("Change Picture Locations"),
                   [this] { cmdNewPicPath_Click(); });
}
