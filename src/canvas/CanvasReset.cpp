// ClearCanvas: an empty canvas and a blank scene record, named from the edit
// panel, ready for a picture.
#include "ui/frmMain.h"

using namespace quorvane;

void frmMain::ClearCanvas()
{
    UnloadCanvasElements();
    CurrentSceneIndex = AppendingScene ? qint16(CurrentScenes.size()) : qint16(0);
    AppendingScene = false;
    CurrentScenes.resize(qsizetype(CurrentSceneIndex) + 1);
    {
        Scene& s = CurrentScenes[CurrentSceneIndex];
        s = Scene{};
        s.ResetArrowArrays(0);
        s.ResetTagArrays(0);
        s.SceneName = txtSceneSave->toPlainText();
        s.PicName.clear();
    }
    Image1->setPixmap(QPixmap());

    // Not swallowed: a value that really changes runs the change handler,
    // against the new record.
    hsbMovePicHoriz->setMaximum(32767);
    hsbMovePicHoriz->setMinimum(-PictureAreaWidth);
    hsbMovePicHoriz->setValue(0);
    hsbMovePicVert->setMaximum(PictureAreaHeight);
    hsbMovePicVert->setMinimum(-32767);
    hsbMovePicVert->setValue(0);
    hsbMovePicHoriz->setSingleStep(328);
    hsbMovePicVert->setSingleStep(328);

    Scene& s = CurrentScenes[CurrentSceneIndex];
    s.HorizMax = qint16(hsbMovePicHoriz->maximum());
    s.HorizMin = -32767;
    s.HorizValue = hsbMovePicHoriz->value();
    s.VertMax = qint16(hsbMovePicVert->maximum());
    s.VertMin = -32767;
    s.VertValue = qint16(hsbMovePicVert->value());
    s.VertChange = qint16(hsbMovePicVert->singleStep());
    s.HorizChange = qint16(hsbMovePicHoriz->singleStep());

    txtSceneSave->clear();
    txtSceneSave->show();
}
