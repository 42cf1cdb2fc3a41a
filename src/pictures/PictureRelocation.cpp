// Pointing every scene of the active file at a new picture folder. Only the
// table changes; the pictures themselves are neither moved nor checked.
#include "pictures/PictureNames.h"
#include "ui/frmMain.h"

using namespace quorvane;

void frmMain::mnuChangePictureLocations_Click()
{
    OpenEditPanel({.Use = PanelUse::NewPicturePath,
                   .Text = QString(),
                   .Caption = QStringLiteral("Enter new picture path (ex: C:\\PICS)")});
}

void frmMain::cmdNewPicPath_Click()
{
    // Taken as typed: a folder that does not exist yet is the user's business.
    const QString folder = txtSceneSave->toPlainText();
    for (Scene& s : CurrentScenes)
        s.PicName = RelocatedPicName(s.PicName, folder);
    CloseEditPanel();
}
