// Shows the current scene: for now its picture and its scene text. Arrows,
// tags, zoom and scroll state join it with the canvas work.
#include <QImageReader>

#include "documents/Paths.h"
#include "ui/frmMain.h"

void frmMain::ShowScene()
{
    ShowingScene = true;
    if (CurrentSceneIndex < 0 || CurrentSceneIndex >= CurrentScenes.size()) {
        ShowingScene = false;
        return;
    }
    quorvane::Scene& s = CurrentScenes[CurrentSceneIndex];
    QImageReader reader(s.PicName);
    const QImage picture = reader.read();
    Image1->setPixmap(QPixmap::fromImage(picture));
    SetTwips(Image1, 0, 0, picture.width() * PixelTwips, picture.height() * PixelTwips);
    CurrentPicturePath = s.PicName;
    s.SceneText.replace(QStringLiteral("~~"), QStringLiteral("\r"));
    txtOperatorMsg->setPlainText(s.SceneText);
    if (!ClosingFile && !SwitchingTabs)
        Picture2->show();
    ShowingScene = false;
}
